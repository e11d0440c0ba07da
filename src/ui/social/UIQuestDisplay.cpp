// The quest tracker.
#include "ui/social/UIQuestDisplay.h"

#include "base/CodePage.h"
#include "base/Numeric.h"
#include "script/ItemTables.h"
#include "script/Messages.h"
#include "session/CSession.h"
#include "ui/framework/SavedLayout.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/social/CQuestMgr.h"
#include "ui/social/QuestRequests.h"
#include "ui/social/UINewQuestWnd.h"

namespace {

// Draws the active quests as text on the screen and offers a menu for the one whose title is
// right-clicked. ShownEntries works out the entries and their positions afresh for both drawing
// and clicking, so the two agree. A click stores the quest id in m_selected, opens the menu
// through a message, and the menu's answer then acts on that id. Visibility follows the session
// option, which a saved layout overrides.
constexpr Bgr kTitleColour{0x00D6E1};
constexpr int kMsgComplete = 2030;
constexpr int kMsgShowInBook = 1622;
constexpr int kMsgSwitchActive = 351;
constexpr size_t kLongestSummary = 30;
constexpr int kTitleBand = 10;

// The tracker's entries: the active quests in list order, each as tall as its objectives need.
struct Entry {
    // Points into the session's quest list, so an entry must not outlive a change to that list.
    const QUEST_INFO* quest;
    int top;
};

// Must match the offsets in OnDraw. Three objectives start at 28, 41 and 54, so the last 12-pixel
// line ends at 66, within 80. Other counts draw no objectives and need only title and summary.
int EntryHeight(const QUEST_INFO& quest)
{
    switch (quest.huntCount) {
    case 1:
        return 50;
    case 2:
    case 3:
        return 80;
    default:
        return 40;
    }
}

std::vector<Entry> ShownEntries()
{
    std::vector<Entry> entries;
    int top = 0;
    for (const QUEST_INFO& quest : Session().m_quests) {
        if (quest.active != 1)
            continue;
        // Tested after inactive quests are skipped, so only active ones use up places.
        if (CountOf(entries) == UIQuestDisplay::kMostShown)
            break;
        entries.push_back({&quest, top});
        // Heights add up: quests with 1, 3 and 0 objectives start at 0, 50 and 130.
        top += EntryHeight(quest);
    }
    return entries;
}

// At most 30 bytes, never half of a double-byte character.
std::string Summary(std::string_view text)
{
    // Colour codes go first, so they do not count towards the limit. A text of 30 bytes stays
    // whole; one of 31 is cut and gets the dots.
    std::string plain = StripColorCodes(text);
    if (plain.size() <= kLongestSummary)
        return plain;
    return TruncateText(plain, static_cast<int>(kLongestSummary)) + "...";
}

// A row of the display table names the quest, even with an empty title. Without one, the quest scripts' title: the
// table is read on one service only.
std::string TitleOf(uint32_t questId, const QUEST_DISPLAY& display)
{
    if (display.isListed)
        return display.title;
    if (std::string title = QuestMgr().GetQuestText(static_cast<int>(questId)); title != kQuestError)
        return title;
    // Quest ids are signed 32-bit numbers.
    return std::string("알 수 없는 퀘스트, ID="_kotext) + std::to_string(static_cast<int32_t>(questId));
}

void DrawShadowed(UIWindow& window, Point at, std::string_view text, Bgr colour)
{
    window.TextOut(at + Point{1, 1}, text, {.colour = kBlack, .height = 12});
    window.TextOut(at, text, {.colour = colour, .height = 12});
}

} // namespace

void UIQuestDisplay::OnDraw()
{
    ClearDC();
    for (const auto& [quest, top] : ShownEntries()) {
        const QUEST_DISPLAY& display = GetQuestIdDisplay(static_cast<int>(quest->id));
        const std::string title = TitleOf(quest->id, display);
        DrawShadowed(*this, {0, top}, title, kTitleColour);
        if (const std::string summary = Summary(display.summary); !summary.empty())
            DrawShadowed(*this, {0, top + 15}, summary, kWhite);
        // The same range as in EntryHeight; a count outside it has no room reserved for
        // objectives.
        if (quest->huntCount < 1 || quest->huntCount > 3)
            continue;
        for (int index = 0; index < quest->huntCount; ++index) {
            const QuestHunt& hunt = quest->hunts[static_cast<size_t>(index)];
            // A skipped objective leaves its line blank, because the positions below follow the
            // index.
            if (hunt.needed <= 0)
                continue;
            const std::string name = StripColorCodes(hunt.name);
            // At 10 of 10 the completion message replaces the numbers; at 9 of 10 the line ends in
            // ( 9 / 10 ).
            const std::string line = hunt.count == hunt.needed
                                         ? fmt::format("{} ( {} )", name, GetMsgString(kMsgComplete))
                                         : fmt::format("{} ( {} / {} )", name, hunt.count, hunt.needed);
            DrawShadowed(*this, {10, top + 28 + 13 * index}, line, kWhite);
        }
    }
}

// Only a drawn title takes the click.
void UIQuestDisplay::OnRBtnUp(Point at)
{
    // Zero means no quest, so a click beside the titles clears the earlier selection and opens no
    // menu.
    uint32_t selected = 0;
    for (const auto& [quest, top] : ShownEntries()) {
        // Both ends count: an entry at 50 takes clicks from 50 to 60. Entries are at least 40
        // tall, so two bands never overlap.
        if (at.y >= top && at.y <= top + kTitleBand)
            selected = quest->id;
    }
    // The exchange stores the new id and returns the old one, so the window is redrawn only when
    // the selection changes.
    if (std::exchange(m_selected, selected) != selected)
        Invalidate();
    if (m_selected != 0)
        SendMsg(this, WindowMsg::OpenContextMenu);
}

void UIQuestDisplay::OpenMenu()
{
    m_menu.Clear();
    WindowMgr().DeleteWindow(WindowId::Menu); // a menu that is open already gives way to this one
    if (m_selected != 0) {
        m_menu.Add(GetMsgString(kMsgShowInBook), Command::ShowInBook);
        m_menu.Add(GetMsgString(kMsgSwitchActive), Command::SwitchActive);
        m_menu.Open(WindowId::QuestDisplay);
    }
}

MsgArg UIQuestDisplay::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    switch (msg) {
    case WindowMsg::ApplyLayout:
        m_layout = args[0].Ptr<WNDINFO>();
        // The saved flag wins over the current option. Without a record the option stands, and the
        // window follows it either way.
        if (m_layout)
            Session().m_options.showQuestDisplay = m_layout->questDisplay != 0;
        SetShow(Session().m_options.showQuestDisplay);
        return {};
    case WindowMsg::OpenContextMenu:
        OpenMenu();
        return {};
    case WindowMsg::MenuSelected:
        switch (m_menu.CommandAt(args[0].Int()).value_or(Command{})) {
        case Command::SwitchActive:
            // The id is still that of the right click that opened the menu, as nothing else here
            // changes m_selected.
            RequestQuestSwitch(m_selected);
            Invalidate();
            break;
        case Command::ShowInBook:
            // MakeWindow comes first because the pane that shows the quest belongs to the book.
            if (auto* book = WindowMgr().MakeWindow<UINewQuestWnd>(WindowId::Quest))
                book->ShowQuestInfo(static_cast<int>(m_selected));
            break;
        }
        return {};
    default:
        return UIWindow::OnMsg(sender, msg, args);
    }
}

void UIQuestDisplay::StoreInfo()
{
    // Only the flag is saved, and only once ApplyLayout has supplied a record.
    if (m_layout)
        m_layout->questDisplay = Session().m_options.showQuestDisplay;
}
