// The quest book's lists, and the chapter rows of its trees.
#include "ui/social/UIQuestListWnd.h"

#include "base/Numeric.h"
#include "script/ItemTables.h"
#include "session/CSession.h"
#include "ui/controls/UICheckBox.h"
#include "ui/controls/UIScrollBar.h"
#include "ui/controls/UITextButton.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/social/CQuestMgr.h"
#include "ui/social/QuestRequests.h"
#include "ui/social/UINewQuestWnd.h"
#include "ui/social/UIQuestFild.h"

namespace {

constexpr int kRowTextWidth = 150;
constexpr TextStyle kRowStyle{.colour = kBlack, .height = 12};
constexpr Bgr kListBackground{0xEEEEEE};
constexpr std::string_view kMasked = "????????????";

// A row of tabs 2 to 5 may be opened; a masked one is only there to be seen.
constexpr int kOpens = 1;
// The list's OnMsg gets a row's value as args[1] of a click and opens the quest only for kOpens.
constexpr int kMaskedValue = 0;

// PlaceRows turns a depth into an indent of 10 pixels a step: chapters stand at 10, quests at 30.
enum Depth { kPageDepth = 0, kChapterDepth = 1, kQuestDepth = 3 };

const ButtonId kOpenBox = ButtonId::CheckBox;
constexpr Size kOpenBoxSize{18, 9};
const ButtonId kTitle = ButtonId::Ok;

std::string WithHeldCount(const std::string& title, int held)
{
    return held > 0 ? fmt::format("{}({})", title, held) : title;
}

} // namespace

void UIQuestListWnd::OnCreate(int width, int height)
{
    m_scroller.Attach(*this, {width - 12, 0}, height);
}

UITextButton* UIQuestListWnd::AddQuestRow(std::string_view title, int questId)
{
    UITextButton* row = AddChild(std::make_unique<UITextButton>());
    row->SetText(title, kRowStyle);
    // The quest's id serves as the control id. Clicks carry it as args[0], and
    // UIQuestItem::SetOpen reads it back to look up the held quest.
    row->SetId(static_cast<ButtonId>(questId));
    row->m_itemValue = kOpens;
    row->FitToWidth(kRowTextWidth, kRowStyle.height + 2);
    // Compared after the fit, so only a title that was really cut gets a tooltip.
    row->SetToolTip(row->ShownText() != title ? title : std::string_view());
    // The row's text is what it shows, so fitting it again when its chapter opens keeps it cut.
    row->SetTextStr(row->ShownText());
    return row;
}

void UIQuestListWnd::Rebuild()
{
    for (UIWindow* row : m_ownRows)
        DeleteChild(row);
    // Pages, chapters and quest rows are all children of this list, but only a page knows its
    // chapters and only a chapter its quest rows. They are therefore deleted from the innermost
    // outwards; a page deleted first would take the way to its rows with it.
    for (UIQuestFild* page : m_pages) {
        for (UIQuestItem* chapter : page->Chapters()) {
            for (UITextButton* quest : chapter->QuestRows())
                DeleteChild(quest);
            DeleteChild(chapter);
        }
        DeleteChild(page);
    }
    // The pointers are dead by now, and PlaceRows would call SetShow on what is still in m_rows.
    m_ownRows.clear();
    m_pages.clear();
    m_rows.clear();

    if (IsQuestList()) {
        for (int episode = 0; episode < QuestMgr().GetEpisodeCount(m_kind); ++episode) {
            // The page's OnCreate adds its chapters and their quest rows to this list. New pages
            // are closed, so a rebuild folds up the whole tree.
            auto* page = AddChild<UIQuestFild>({0, 0, 180, kRowHeight}, *this, episode);
            m_pages.push_back(page);
        }
        Layout();
        return;
    }

    for (const QUEST_INFO& quest : Session().m_quests) {
        // Tab 0 takes the quests whose active value is 1, tab 1 those with 0.
        if (quest.active != (m_kind == kActiveQuestsTab ? 1 : 0))
            continue;
        // A quest the scripts do not know is named by its row of the display table, or left out when it has no row.
        std::string name = QuestMgr().GetQuestText(static_cast<int>(quest.id));
        if (name == kQuestError) {
            const QUEST_DISPLAY& display = GetQuestIdDisplay(static_cast<int>(quest.id));
            if (!display.isListed)
                continue;
            name = display.title;
        }
        UITextButton* row = AddQuestRow(name, static_cast<int>(quest.id));
        m_ownRows.push_back(row);
        // Entered here because Layout does not collect the rows of these two tabs.
        m_rows.push_back({row, kQuestDepth});
    }
    PlaceRows();
}

void UIQuestListWnd::Layout()
{
    // On the player's own tabs the rows change only in Rebuild, so placing them is enough.
    if (!IsQuestList())
        return PlaceRows();
    // Collected from the top down: one open episode with three chapters, of which one is open with
    // four quests, gives 1 + 3 + 4 = 8 rows. What lies under a closed page or chapter is left out.
    m_rows.clear();
    m_rowCount = 0;
    for (UIQuestFild* page : m_pages) {
        m_rows.push_back({page, kPageDepth});
        if (!page->IsOpen())
            continue;
        for (UIQuestItem* chapter : page->Chapters()) {
            m_rows.push_back({chapter, kChapterDepth});
            ++m_rowCount;
            if (!chapter->IsOpen())
                continue;
            for (UITextButton* quest : chapter->QuestRows()) {
                m_rows.push_back({quest, kQuestDepth});
                ++m_rowCount;
            }
        }
    }
    PlaceRows();
}

// The rows above the first one shown are hidden; the others stand one under the other.
void UIQuestListWnd::PlaceRows()
{
    m_scroller.SetRows(CountOf(m_rows), Height() / kRowHeight);
    // Only windows in m_rows are hidden here. One that has just dropped out of it is not reached,
    // which is why UIQuestFild::SetOpen hides its chapters itself.
    for (const Row& row : m_rows)
        row.window->SetShow(false);
    int y = 0;
    // With a first row of 3, rows 0 to 2 stay hidden, row 3 stands at y = 0 and row 4 at y = 20.
    // Rows past the bottom edge are placed and shown as well.
    for (size_t index = static_cast<size_t>(m_scroller.First()); index < m_rows.size(); ++index, y += kRowHeight) {
        m_rows[index].window->Move({m_rows[index].depth * 10, y});
        m_rows[index].window->SetShow(true);
    }
    Invalidate();
}

void UIQuestListWnd::OnDraw()
{
    ClearDC(kListBackground);
}

// Three rows a notch, whatever the height, and only while there is somewhere to go.
void UIQuestListWnd::OnWheel(int notches)
{
    constexpr int kWheelRows = 3;
    m_scroller.WheelRows(notches, kWheelRows);
}

MsgArg UIQuestListWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    // The scroller sees each message first. A result of 0 means that it took the message but the
    // rows did not move, so they are not placed again.
    if (const std::optional<int> moved = m_scroller.OnMsg(msg, args)) {
        if (*moved != 0)
            PlaceRows();
        return *moved;
    }
    switch (msg) {
    case WindowMsg::KeyUp:
    case WindowMsg::KeyDown:
        if (!m_scroller.IsScrollable())
            return {};
        // Sent to this window itself, so that a key takes the same way through the scroller above
        // as any other scrolling.
        return SendMsg(sender, WindowMsg::ScrollRows, msg == WindowMsg::KeyUp ? -1 : 1);
    case WindowMsg::TextClicked:
        // A click on a masked row falls through to the redraw and shows nothing. The book is
        // looked up each time, since the window may not be there.
        if (args[1].Int() == kOpens) {
            if (auto* book = WindowMgr().GetWindow<UINewQuestWnd>(WindowId::Quest))
                book->ShowQuestInfo(args[0].Int());
        }
        Invalidate();
        return {};
    case WindowMsg::TextRightClicked:
        // Only asks for the switch; the rows stay as they are until Rebuild runs again.
        RequestQuestSwitch(static_cast<uint32_t>(args[0].Int()));
        return {};
    default:
        return UIWindow::OnMsg(sender, msg, args);
    }
}

UIQuestItem::UIQuestItem(UIQuestListWnd& list, int episode, int chapter)
    : m_list(list), m_episode(episode), m_chapter(chapter)
{
}

void UIQuestItem::OnCreate(int, int)
{
    // Kept without the count, because ShowTitle adds a fresh count to it each time.
    m_title = QuestMgr().GetChapter(m_list.Kind(), m_episode, m_chapter).title;
    m_openBox = AddChild<UICheckBox>({0, 2}, kOpenBox);
    m_openBox->SetBitmaps("basic_interface\\txtdown_btn_a.bmp", "basic_interface\\txtup_btn_a.bmp");
    m_openBox->Resize(kOpenBoxSize);
    m_titleButton = AddChild(std::make_unique<UITextButton>());
    m_titleButton->SetText(m_title, kRowStyle);
    m_titleButton->SetId(kTitle);
    m_titleButton->Move({15, 0});
    // Comes last, because it ends in ShowTitle, which needs the title button.
    FillQuests();
}

void UIQuestItem::FillQuests()
{
    const int kind = m_list.Kind();
    m_heldCount = 0;
    const int questEnd = QuestMgr().GetQuestCount(kind, m_episode, m_chapter);
    for (int quest = 0; quest < questEnd - 1; ++quest) {
        const QUEST_TITLE_INFO info = QuestMgr().GetQuestInfo(kind, m_episode, m_chapter, quest);
        // Quests without an entry get no row, so a position in m_questRows need not be the quest's
        // index in the chapter.
        if (info.title == kQuestError)
            continue;
        UITextButton* row = m_list.AddQuestRow(info.title, info.questId);
        // A chapter starts closed, and its rows wait for SetOpen.
        row->SetActive(false);
        m_questRows.push_back(row);
        if (FindHeldQuest(static_cast<uint32_t>(info.questId)))
            ++m_heldCount;
    }
    ShowTitle();
}

void UIQuestItem::ShowTitle()
{
    m_titleButton->SetTextStr(WithHeldCount(m_title, m_heldCount));
    m_titleButton->m_hasOutline = m_heldCount > 0;
    // Fitted after the text is set, because the count changes its width.
    m_titleButton->FitToText();
    m_titleButton->Invalidate();
}

// The first quest of a chapter is always named; the later ones only once the player holds them.
void UIQuestItem::SetOpen(bool open)
{
    // Set before the call to Layout below, which reads it to decide whether the quest rows are
    // listed.
    m_isOpen = open;
    // Counted anew on opening and on closing, so the title takes in quests accepted or finished
    // since the last time.
    m_heldCount = 0;
    // Of three quests with only the third held, the first shows its name without an outline, the
    // second is masked, the third shows its name with an outline, and the chapter's title ends in
    // (1).
    for (size_t position = 0; position < m_questRows.size(); ++position) {
        UITextButton& row = *m_questRows[position];
        row.SetActive(open);
        // Reset for each row first, so that a mask from an earlier opening does not keep a quest
        // shut that the player now holds.
        row.m_itemValue = kOpens;
        const bool held = FindHeldQuest(static_cast<uint32_t>(row.ControlId())) != nullptr;
        if (held)
            ++m_heldCount;
        else if (position > 0) {
            // The whole title stays out of the tooltip too, or the mask would give it away.
            row.SetTextStr(kMasked);
            row.SetToolTip({});
            row.m_itemValue = kMaskedValue;
        }
        row.m_hasOutline = held;
        row.FitToText();
        row.Invalidate();
    }
    ShowTitle();
    m_list.Layout();
    Invalidate();
}

MsgArg UIQuestItem::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    // A click on the box is passed on as a click on the title, so both open and close the chapter
    // through the same branch.
    if (msg == WindowMsg::Command && args[0].Int() == Raw(kOpenBox))
        SendMsg(this, WindowMsg::TextClicked, Raw(kTitle));
    if (msg == WindowMsg::TextClicked) {
        if (args[0].Int() == Raw(kTitle)) {
            SetOpen(!m_isOpen);
            // Sets the box from the chapter's state, so it also follows when the title was
            // clicked.
            m_openBox->SetCheck(m_isOpen);
        }
        return {};
    }
    return UIWindow::OnMsg(sender, msg, args);
}
