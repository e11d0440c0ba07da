// The old quest list window.
#include "ui/game/UIQuestWnd.h"

#include "script/ItemTables.h"
#include "script/Messages.h"
#include "session/CSession.h"
#include "session/ItemFiles.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UICheckBox.h"
#include "ui/controls/UIStatic.h"
#include "ui/controls/UITab.h"
#include "ui/framework/UIPicture.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/social/QuestRequests.h"

#include <fmt/format.h>

namespace {

constexpr int kMsgTitle = 1317;
constexpr int kMsgTracker = 2019;
// The numbers follow the order of the tabs in the strip, and they are also stored in the window's
// layout, so a new order would change what a stored tab means.
constexpr int kActiveTab = 0;
constexpr int kInactiveTab = 1;
constexpr int kAllTab = 2;
constexpr int kListTop = 20;
constexpr ButtonId kView = ButtonId::Ok;
// The tab strip stands over the top of the left side; the left border shows only below the height of a short window.
constexpr int kLeftBorderTop = 99;
constexpr int kBorderTile = 8;
constexpr int kShortHeight = 120;

bool IsOnTab(const QUEST_INFO& quest, int tab)
{
    // The flag is compared with exactly 1 or 0; a quest with another value would show on the tab
    // for all quests alone.
    return tab == kAllTab || quest.active == (tab == kActiveTab ? 1 : 0);
}

} // namespace

void UIQuestWnd::OnCreate(int width, int height)
{
    MakeScrollBarAndGrip();
    m_tabs = AddChild<UITab>({0, kTitleBarHeight, 20, 94}, UITab::Family::Quests, 3);
    MakeBaseBtn();
    MakeMiniBtn("Ctrl+U");
    MakeCloseBtn("Alt+U");
    AddButtons(
        {{"btn_view", kView, {width - 107, height - 24}}, {"btn_close", ButtonId::Close, {width - 61, height - 24}}});
    // Placed for the size that it is made with, and left there, as the tracker's switch always was.
    // It shows the option as it stands; only the player's click switches the tracker.
    m_trackerBox = AddChild<UICheckBox>({0, 0, 100, 20}, ButtonId::QuestTracker, Session().m_options.showQuestDisplay);
    m_trackerBox->SetBitmapsAndText("basic_interface\\grp_online.bmp", "basic_interface\\grp_offline.bmp", {});
    m_trackerLabel = AddChild<UIStaticText>({0, 0, 90, 15}, GetMsgString(kMsgTracker));
    // Arrange uses the tracker's box and label without a null check, so it can run only once they
    // have been made.
    m_orgHeight = height;
    Arrange();
}

// Whole rows of 40 pixels, and the widths of the item windows.
ResizeRule UIQuestWnd::SizeRule() const
{
    return {.width = kWidthRule,
            .height = SideRule{.least = 200, .most = 380, .origin = 0, .step = kRowHeight, .extra = 6}};
}

void UIQuestWnd::Arrange()
{
    const int width = Width();
    const int height = Height();
    // The 40 pixels taken off leave room for the title and the button bar, and the division drops
    // a partial row. At a height of 246 there are 5 rows, from 20 to 220, and the buttons begin at
    // 222.
    SetRowCount((height - 40) / kRowHeight);
    PlaceScrollBar(kTitleBarHeight, height - 46);
    if (UIButton* view = FindButton(kView))
        view->Place({width - 107, height - 24});
    // The close button of the title bar can have the same id as the one in the button bar, so an
    // id alone is not enough. Only the one below the title bar follows the window's size.
    for (UIWindow* child : Children()) {
        if (child->ControlId() == ButtonId::Close && child->Y() > kTitleBarHeight)
            child->Move({width - 61, height - 24});
    }
    // The tracker's switch stays in the button bar, where every size of the window shows it.
    m_trackerBox->Move({20, height - 22});
    m_trackerLabel->Move({37, height - 18});
    // While the window is folded its height is not the one to come back to, so the last full
    // height is kept for StoreInfo.
    if (!IsCollapsed())
        m_orgHeight = height;
    Refresh();
}

std::vector<const QUEST_INFO*> UIQuestWnd::TabQuests() const
{
    // The pointers lead into the session's own list and hold only as long as it is unchanged. The
    // callers therefore build this list anew each time and do not keep it.
    std::vector<const QUEST_INFO*> quests;
    for (const QUEST_INFO& quest : Session().m_quests) {
        if (IsOnTab(quest, m_curTab))
            quests.push_back(&quest);
    }
    return quests;
}

void UIQuestWnd::Refresh()
{
    // The scroller has its own count of rows, so this must follow each change of the tab, the
    // quests or the window's height.
    m_scroller.SetRows(static_cast<int>(TabQuests().size()), RowCount());
    Invalidate();
}

// The strip has already turned to the tab it reports.
void UIQuestWnd::ShowTab(int tab)
{
    // The tab may also come from a stored layout, so it is brought into range: 7 would become 2.
    m_curTab = std::clamp(tab, 0, kAllTab);
    Refresh();
}

MsgArg UIQuestWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    switch (msg) {
    case WindowMsg::TabSelected:
        ShowTab(args[0].Int());
        return {};
    case WindowMsg::RefreshItems:
        Refresh();
        return {};
    case WindowMsg::ApplyLayout:
        if (const WNDINFO* layout = AdoptFoldingLayout(args[0])) {
            ShowTab(layout->curTab);
            // Here nobody has clicked the strip, so it has to be turned by hand. It gets m_curTab,
            // which ShowTab has already brought into range, and not the stored number.
            m_tabs->SetCurrent(m_curTab);
        }
        return {};
    // Answered here so that a drop does not reach the item window's own handling; the rows are
    // quests, not items.
    case WindowMsg::FinishDrop:
        return 0;
    default:
        return UIItemBaseWnd::OnMsg(sender, msg, args);
    }
}

void UIQuestWnd::OnCommand(ButtonId id, const MsgArgs&)
{
    if (id == kView) {
        ViewSelected();
    } else if (id == ButtonId::Close) {
        Close();
    } else if (id == ButtonId::Minimize) {
        ToggleCollapsed();
        WindowMgr().BringToTop(this);
    } else if (id == ButtonId::QuestTracker) {
        ToggleTracker();
    }
}

void UIQuestWnd::ViewSelected() const
{
    // An id of 0 stands for no selection. The selection outlasts a change of tab, so the quest
    // viewed need not be in the rows now shown.
    if (m_selQuestId != 0)
        WindowMgr().MakeAndSend(WindowId::QuestDetail, WindowMsg::ShowQuest, m_selQuestId);
}

void UIQuestWnd::ToggleTracker()
{
    bool& shown = Session().m_options.showQuestDisplay;
    shown = !shown;
    // DeleteWindow's result tells whether the display was open; one is made only if there was none
    // to close.
    if (!WindowMgr().DeleteWindow(WindowId::QuestDisplay))
        WindowMgr().MakeWindow(WindowId::QuestDisplay);
}

void UIQuestWnd::StoreInfo()
{
    UIItemBaseWnd::StoreInfo();
    if (m_layout) {
        // The base class deals with the common fields first, and m_layout can be null. The full
        // height is stored, so a window folded at that moment can still open to its old size.
        m_layout->orgHeight = m_orgHeight;
        m_layout->curTab = m_curTab;
    }
}

const QUEST_INFO* UIQuestWnd::QuestAt(Point at) const
{
    const std::vector<const QUEST_INFO*> quests = TabQuests();
    // Without a visible row the upper bound below would be -1, under the lower one, which
    // std::clamp does not allow.
    if (quests.empty() || RowCount() <= 0)
        return nullptr;
    // A point above the list counts as the first row and one below it as the last. With y at 105
    // the row is 2, and if the scroller starts at 3 the quest is number 5 of the tab.
    const int row = std::clamp(at.y < kListTop ? 0 : (at.y - kListTop) / kRowHeight, 0, RowCount() - 1);
    const size_t index = static_cast<size_t>(m_scroller.First() + row);
    return index < quests.size() ? quests[index] : nullptr;
}

void UIQuestWnd::OnLBtnDown(Point at)
{
    if (IsOnTitleBar(at))
        return UIFrameWnd::OnLBtnDown(at);
    if (const QUEST_INFO* quest = QuestAt(at)) {
        m_selQuestId = quest->id;
        Invalidate();
    }
}

void UIQuestWnd::OnLBtnDblClk(Point)
{
    // The point is not needed: the first press of the double click has already selected the quest
    // under it.
    ViewSelected();
}

void UIQuestWnd::OnRBtnDown(Point at)
{
    const QUEST_INFO* quest = QuestAt(at);
    if (!quest)
        return;
    RequestQuestSwitch(quest->id);
    m_selQuestId = quest->id;
}

void UIQuestWnd::OnDraw()
{
    DrawTitleBar(GetMsgString(kMsgTitle), true);
    if (IsCollapsed())
        return;
    FillRect({0, kTitleBarHeight, Width(), Height() - kChromeHeight}, BodyColour()); // the ground behind the rows
    DrawFrame(false);
    // Tiles of 8 pixels run from 99 down: at a height of 246 they start at 99, 107 and so on to
    // 219. At 120 or less there are none.
    for (int y = kLeftBorderTop; y < kLeftBorderTop + Height() - kShortHeight; y += kBorderTile)
        DrawPicture({0, y}, "basic_interface\\itemwin_left.bmp");
    const int width = Width();
    int y = kListTop;
    const std::vector<const QUEST_INFO*> quests = TabQuests();
    for (size_t index = m_scroller.First(); index < quests.size() && y < kListTop + RowCount() * kRowHeight; ++index) {
        const QUEST_INFO& quest = *quests[index];
        const QUEST_DISPLAY& display = GetQuestIdDisplay(static_cast<int>(quest.id));
        std::string text;
        if (display.isListed) {
            DrawPicture({40, y}, GetItemBmpName(display.iconName), Blit::Keyed);
            text = display.title;
        } else {
            text = fmt::format("ID={} , active={}", static_cast<int32_t>(quest.id), quest.active); // ids print signed
        }
        // The bar is filled before the text is written, or it would cover it. It starts at 88, to
        // the right of the icon's left edge at 40.
        if (quest.id == m_selQuestId)
            FillRect({88, y - 2, width - 110, kRowHeight}, Bgr(0xC8C8C8));
        const bool active = quest.active == 1;
        // The paler copy, one pixel right and down, is the shadow and must come before the text
        // that lies over it.
        TextOut({101, y + 1}, text, {.colour = Bgr(active ? 0x969696 : 0xC8C8C8)});
        TextOut({100, y}, text, {.colour = active ? kBlack : Bgr(0x464646)});
        y += kRowHeight;
    }
}
