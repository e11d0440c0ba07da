// The list of battle fields, their details, the apply buttons and their checks, and the help page.
#include "ui/party/UIEntryQueueWnd.h"

#include "base/Numeric.h"
#include "base/Text.h"
#include "gamemode/CGameMode.h"
#include "guide/CEntryQueueMgr.h"
#include "script/Messages.h"
#include "session/CGuildInfo.h"
#include "session/CSession.h"
#include "ui/controls/UIStatic.h"
#include "ui/controls/UITextViewer.h"
#include "ui/framework/MessageBoxStyle.h"
#include "ui/framework/UIPicture.h"
#include "ui/framework/UIWindowMgr.h"

namespace {

using namespace entry_queue;

// Shows the battle fields in a list with the details of the selected one, and applies for it
// alone, as a party or as a guild. The selected row lives in EntryQueueMgr, not in the window:
// OnCreate picks the first row, a click in the list box comes back as QueueRowSelected and
// ShowEntry stores the new row. An apply button leads from OnCommand to Apply, which runs the
// checks for its kind, asks the player and then sends the row's name. The help page and the two
// text pane helpers stand apart from that path.
constexpr ButtonId kApplyIndividual{0};
constexpr ButtonId kApplyParty{1};
constexpr ButtonId kApplyGuild{2};
constexpr ButtonId kHelp{3};
constexpr ButtonId kLeave{4};
// Shares the value 0 with kApplyIndividual; the two do not clash because they reach the OnCommand
// of different windows.
constexpr ButtonId kHelpClose{0};

constexpr int kMsgTitle = 1539;
// The titles use consecutive numbers, 2139 to 2145 for the seven lines, so a further line would
// run into the first apply question, 2146.
constexpr int kMsgFirstLineTitle = 2139;
constexpr int kMsgChoose = 2149;
constexpr int kMsgHelpTitle = 2125;
// Nine consecutive texts, 2116 to 2124, which end just before the help title, 2125.
constexpr int kMsgFirstHelpLine = 2116;
constexpr int kHelpLines = 9;

constexpr int kNoBattleMap = 2155;
constexpr int kHasPenalty = 2156;
constexpr int kNoParty = 2157;
constexpr int kNotPartyLeader = 2158;
constexpr int kPartyTooLarge = 2159;
constexpr int kNoGuild = 2160;
constexpr int kNotGuildMaster = 2161;
constexpr int kGuildTooLarge = 2162;

// A recent deserter carries this status.
constexpr int kDeserterStatus = 668;

constexpr Point kPicturePlace{157, 25};
constexpr Point kFirstTitle{157, 165};
constexpr int kLineStep = 20;
constexpr int kLabelHeight = 25;
constexpr int kValueWidth = 157;
constexpr TextStyle kLabelStyle{.height = 12};

// Ties a button to the kind that is sent and the question asked before it. OnCommand searches the
// table by id and Apply by kind, so both have to be unique in it.
struct ApplyButton {
    ButtonId id;
    int kind;
    int question;
};
constexpr ApplyButton kApplyButtons[] = {
    {kApplyIndividual, kIndividual, 2146},
    {kApplyParty, kParty, 2147},
    {kApplyGuild, kGuild, 2148},
};

std::string Cut(std::string_view text)
{
    return std::string(CutToBytes(text, kTextLength));
}

std::string InfoText(const ENTRY_QUEUE_INFO& row)
{
    switch (row.infoKind) {
    case 1:
        return FormatMsg(2151, row.infoValue1);
    case 2:
        return FormatMsg(2152, row.infoValue1);
    case 3:
        return FormatMsg(2153, row.infoValue1, row.infoValue2);
    default:
        return GetMsgString(2154);
    }
}

// Detail lines 1 to 7, in the order of their titles.
std::array<std::string, UIEntryQueueWnd::kLines> DetailTexts(const ENTRY_QUEUE_INFO& row)
{
    // The order has to match the title messages, since ShowEntry pairs texts and titles by index.
    // limitA is also the limit that the party and guild checks use.
    return {row.displayName, row.detailText4, FormatMsg(2150, row.limitA, row.limitB), InfoText(row), row.detailText1,
            row.detailText2, row.detailText3};
}

// Returns false so that a check can tell the player and fail in one statement.
bool Refuse(int message)
{
    TellPlayer(GetMsgString(message));
    return false;
}

// These conditions hold for all three kinds: the party and guild checks call this first and stop
// if it fails, its message having already been shown.
bool CanApplyIndividual()
{
    if (Session().IsMapProperty19() == 1)
        return Refuse(kNoBattleMap);
    if (CGameMode::HasTimeLimit(kDeserterStatus))
        return Refuse(kHasPenalty);
    return true;
}

// A limit below the number of members refuses; both are taken unsigned, so a negative limit admits every party.
bool IsOverLimit(int limit, int members)
{
    // A limit of 5 admits 5 members and refuses 6; a limit of 0 refuses a single one; -1 becomes
    // 4294967295 and refuses nobody.
    return static_cast<uint32_t>(limit) < static_cast<uint32_t>(members);
}

bool CanApplyParty(const ENTRY_QUEUE_INFO* row)
{
    if (!CanApplyIndividual())
        return false;
    const CSession& session = Session();
    if (session.GetPartyMemberCount() == 0)
        return Refuse(kNoParty);
    if (!session.m_party.isLeader)
        return Refuse(kNotPartyLeader);
    // With no battle field selected the application fails without a message, after the party
    // itself has been checked.
    if (!row)
        return false;
    // Counts the members with state 0, not the full number tested above, so a party larger than
    // the limit can still pass.
    if (IsOverLimit(row->limitA, session.CountPartyMembersWithState0()))
        return Refuse(kPartyTooLarge);
    return true;
}

bool CanApplyGuild(const ENTRY_QUEUE_INFO* row)
{
    if (!CanApplyIndividual())
        return false;
    const CGuildInfo& guild = g_guildInfo;
    // Guild ids start at 1 here; zero and negative values mean no guild.
    if (guild.m_guildId < 1)
        return Refuse(kNoGuild);
    if (!guild.m_isMaster)
        return Refuse(kNotGuildMaster);
    if (!row)
        return false;
    // Compares the online count, so members who are offline do not use up the limit.
    if (IsOverLimit(row->limitA, guild.m_onlineCount))
        return Refuse(kGuildTooLarge);
    return true;
}

bool CanApply(int kind)
{
    // The pointer is fetched before any message box. That works because each refusal returns right
    // after its box, so the row is not read once a box has run.
    const ENTRY_QUEUE_INFO* row = EntryQueueMgr().GetSelectedRow();
    switch (kind) {
    case kParty:
        return CanApplyParty(row);
    case kGuild:
        return CanApplyGuild(row);
    default:
        return CanApplyIndividual();
    }
}

// Without a selected row it refuses without asking.
bool ConfirmApply(int question)
{
    // Fetched anew rather than passed on from CanApply; the question text is built in full before
    // the box opens.
    const ENTRY_QUEUE_INFO* row = EntryQueueMgr().GetSelectedRow();
    return row && AskPlayer(Cut(row->displayName + " " + GetMsgString(question)));
}

} // namespace

// The list

void UIEntryQueueListBox::AddEntry(std::string_view text, int id)
{
    // The text is the key, so a second entry with the same text gets neither an id nor a line, and
    // the first id stays.
    if (m_ids.try_emplace(std::string(text), id).second)
        AddItem(text);
}

// Finds the id through the line's text, so it does not depend on the order of the lines. A line
// outside the list, or a text without an id, gives -1.
int UIEntryQueueListBox::GetEntryId(int line) const
{
    const auto found = m_ids.find(LineText(line));
    return found != m_ids.end() && line >= 0 && line < LineCount() ? found->second : -1;
}

void UIEntryQueueListBox::OnLBtnUp(Point)
{
    // The line travels as the second argument, which is where the window's OnMsg reads it.
    if (Selection() != kNoLine)
        SendToParent(WindowMsg::QueueRowSelected, static_cast<int>(ControlId()), Selection());
}

// The list of battle fields

void UIEntryQueueWnd::OnCreate(int, int)
{
    constexpr Size kSize{350, 350};
    Resize(kSize);
    MakeBaseBtn();
    MakeCloseBtn();

    m_list = AddChild<UIEntryQueueListBox>({10, 40, 130, 270});
    m_list->m_background = Bgr::Of(240, 240, 240);
    CEntryQueueMgr& queue = EntryQueueMgr();
    for (const auto& [id, row] : queue.Rows())
        m_list->AddEntry(row.displayName, row.id);
    // An empty queue stores a null selection, replacing one left from earlier; the value texts
    // then stay blank and no picture is drawn.
    queue.SetSelectedRow(queue.Rows().empty() ? nullptr : &queue.Rows().begin()->second);

    for (int line = 0; line < kLines; ++line) {
        const std::string title = GetMsgString(kMsgFirstLineTitle + line);
        const Point at{kFirstTitle.x, kFirstTitle.y + kLineStep * line};
        // The title is made as wide as its text because ShowEntry places the value by the title's
        // right edge.
        m_titles[line] = AddChild<UIStaticText>({at.x, at.y, GetTextWidth(title, kLabelStyle), kLabelHeight});
        m_titles[line]->SetText(title);
    }
    for (UIStaticText*& value : m_values) // placed by ShowEntry
        value = AddChild<UIStaticText>({0, 0, kValueWidth, kLabelHeight});
    if (const ENTRY_QUEUE_INFO* row = queue.GetSelectedRow())
        ShowEntry(*row);

    const int bottom = kSize.height - 24;
    AddButtons({{.picture = "battle_field\\apply_individual", .id = kApplyIndividual, .at = {8, bottom}},
                {.picture = "battle_field\\apply_party", .id = kApplyParty, .at = {101, bottom}},
                {.picture = "battle_field\\apply_guild", .id = kApplyGuild, .at = {194, bottom}},
                {.picture = "battle_field\\btn_help", .id = kHelp, .at = {kSize.width - 62, bottom}}});
}

// Both callers pass a row held by the manager. Keep it so, since the row's address is handed on as
// the selection and read again later by drawing and applying.
void UIEntryQueueWnd::ShowEntry(const ENTRY_QUEUE_INFO& row)
{
    EntryQueueMgr().SetSelectedRow(&row);
    const auto texts = DetailTexts(row);
    for (int line = 0; line < kLines; ++line) {
        const std::string text = Cut(texts[line]);
        const Rect title = m_titles[line]->Bounds();
        m_values[line]->Resize({GetTextWidth(text, kLabelStyle), kLabelHeight});
        m_values[line]->SetText(text);
        // The value starts 5 pixels after its title: a title at x 157 that is 60 wide puts it at
        // 222.
        m_values[line]->Move({title.x + title.width + 5, title.y});
        m_values[line]->Invalidate();
    }
    Invalidate();
}

int UIEntryQueueWnd::GetListSelection() const
{
    // Before OnCreate has made the list there is no selection to report.
    return m_list ? m_list->Selection() : UIListBox::kNoLine;
}

void UIEntryQueueWnd::OnDraw()
{
    DrawTitleBar(GetMsgString(kMsgTitle), true);
    DrawBodyBg();
    DrawButtonBar(2);
    if (const ENTRY_QUEUE_INFO* row = EntryQueueMgr().GetSelectedRow())
        DrawPicture(kPicturePlace, "battle_field\\" + row->imageName);
    TextOutShadow({10, 23}, GetMsgString(kMsgChoose), kLabelStyle, Bgr{0xC0C0C0});
}

MsgArg UIEntryQueueWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    if (msg == WindowMsg::QueueRowSelected) {
        const int line = args[1].Int();
        // A line that leads to no row is ignored, and the selection and details stay as they are.
        if (const ENTRY_QUEUE_INFO* row = EntryQueueMgr().FindRow(m_list->GetEntryId(line))) {
            m_list->SetSelection(line); // a replay selects it so
            ShowEntry(*row);
        }
        return {};
    }
    if (msg == WindowMsg::GetQueueLine)
        return GetListSelection();
    return UIFrameWnd::OnMsg(sender, msg, args);
}

void UIEntryQueueWnd::OnCommand(ButtonId id, const MsgArgs& args)
{
    // FindRow gives null for an id that is not in the table, and the other buttons are then tried.
    if (const ApplyButton* button = FindRow(kApplyButtons, &ApplyButton::id, id)) {
        Apply(button->kind);
    } else if (id == kHelp) {
        WindowMgr().ToggleWindow(WindowId::EntryQueueHelp);
    } else if (id == kLeave || id == ButtonId::Close) {
        RecordReplayMsg(args);
        Close();
    }
}

// The checks and the question run message boxes, during which packets may change the selection.
void UIEntryQueueWnd::Apply(int kind)
{
    // Dereferenced without a test, so kind must be one of the table's; OnCommand takes it from
    // there.
    const ApplyButton& button = *FindRow(kApplyButtons, &ApplyButton::kind, kind);
    if (!CanApply(kind) || !ConfirmApply(button.question))
        return;
    // Read again after the boxes, because a row fetched earlier may be gone; without a selection
    // nothing is sent.
    if (const ENTRY_QUEUE_INFO* chosen = EntryQueueMgr().GetSelectedRow())
        EntryQueueMgr().SendApply(kind, chosen->name);
}

// The text panes

UITextViewer* AddQueueViewer(UIWindow& window, const Rect& bounds)
{
    auto* viewer = window.AddChild<UITextViewer>(bounds);
    viewer->m_background = BodyColour();
    viewer->Invalidate();
    return viewer;
}

// Lines are split at 38 bytes, and keeping the value here gives the panes that use this helper the
// same wrapping.
void AddQueueLine(UITextViewer& viewer, std::string_view text)
{
    constexpr TextSplit kSplit{.bytesPerLine = 38};
    viewer.AddText(text, kSplit);
}

// The help page

void UIEntryQueueHelpWnd::OnCreate(int, int)
{
    constexpr Size kSize{280, 280};
    Resize(kSize);
    UITextViewer* viewer = AddQueueViewer(*this, {10, 22, 270, 225});
    // Message numbers follow the line index, so the help texts must stay consecutive and
    // kHelpLines must match their count.
    for (int line = 0; line < kHelpLines; ++line)
        AddQueueLine(*viewer, Cut(GetMsgString(kMsgFirstHelpLine + line)));
    AddButton({.picture = "btn_close", .id = kHelpClose, .at = {kSize.width - 46, kSize.height - 24}});
}

void UIEntryQueueHelpWnd::OnDraw()
{
    DrawTitleBar(GetMsgString(kMsgHelpTitle), true);
    DrawBodyBg();
}

void UIEntryQueueHelpWnd::OnCommand(ButtonId id, const MsgArgs&)
{
    if (id == kHelpClose)
        Close();
}
