// The quest book.
#include "ui/social/UINewQuestWnd.h"

#include "base/Numeric.h"
#include "script/Messages.h"
#include "session/CSession.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UICheckBox.h"
#include "ui/controls/UIStatic.h"
#include "ui/controls/UITab.h"
#include "ui/framework/CSnapMgr.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/social/UIQuestFild.h"
#include "ui/social/UIQuestInfoWnd.h"
#include "ui/social/UIQuestListWnd.h"

namespace {

// Builds the quest book from a column of tabs, six lists, an information pane and a front page,
// and routes messages between them. OnCreate makes all the children once and ends in SelectTab,
// which from then on decides which of them are visible. Tabs 0 to 5 show a list beside the pane;
// tab 6 shows the front page instead. A refresh from outside rebuilds the active list and the
// pane, while one the book sends to itself only redraws. The tracker switch is shared with the
// session options and the saved layout, so SetTrackerShown changes them together.
constexpr int kFirstTabMsg = 2184;
constexpr int kMsgTracker = 2019;
constexpr Size kTrackerBox{100, 20};
constexpr int kContentTop = 20;
constexpr int kBottomMargin = 32;
constexpr Bgr kFrameLine{0xC3C3C3};
constexpr Bgr kCurrentTabFill{0xE1E7FC};
constexpr TabLook kTabLook{.style = TabStyle::OpensRight, .thickness = 17, .margin = 10, .equalLengths = true};
constexpr std::string_view kBars = "basic_interface\\skill_";
constexpr int kBarEnd = 12; // the ends of the bars; their middles repeat every 5 pixels
constexpr int kBarStep = 5;
constexpr int kRowHeight = 40; // of the frame's item rows

// The lists of tabs 2 to 5 are built first: that fills the quest titles by id that tabs 0 and 1 show.
constexpr int kBuildOrder[] = {2, 3, 4, 5, 0, 1};

// Rounds up so that repeated pieces leave no gap: 576 pixels in steps of 5 need 116 pieces, not
// 115. A divisor of zero gives 0, and the drawing loop is then skipped.
int CeilDiv(int value, int divisor)
{
    return divisor > 0 ? (value + divisor - 1) / divisor : 0;
}

} // namespace

// The labels are fetched here because OnCreate hands them to the tab control and OnDraw prints the
// current one. Tab 3, for example, takes message 2187.
UINewQuestWnd::UINewQuestWnd()
{
    for (int tab = 0; tab < kTabCount; ++tab)
        m_tabLabels[static_cast<size_t>(tab)] = GetMsgString(kFirstTabMsg + tab);
}

void UINewQuestWnd::OnCreate(int width, int height)
{
    m_tabs = AddChild<UITabControl>({0, 6});
    m_tabs->Init(kTabLook);
    // The frame keeps a scroll bar of item rows that the book never fills: it stands empty beside the pane.
    m_scroller.Attach(*this, {width - 15, 17}, height - 46);
    MakeBaseBtn()->Move({22, 5});
    MakeCloseBtn("Alt+U");
    AddButton({.picture = "btn_close", .id = ButtonId::Close, .at = {width - 61, height - 24}});
    // ToggleHeight returns to this height when the book is folded, so it needs a value before the
    // first fold.
    m_unfoldedHeight = height;
    m_visibleRows = (height - 40) / kRowHeight;
    m_scroller.SetRows(0, m_visibleRows);
    for (const std::string& label : m_tabLabels)
        m_tabs->AddTab(label);

    const int listLeft = m_tabs->Width() + 3;
    for (int tab : kBuildOrder) {
        // Each list is stored under its tab number, not its place in the build order, so m_lists
        // can be indexed by tab. All start hidden; the SelectTab call at the end shows the right
        // one.
        UIQuestListWnd* list = AddChild<UIQuestListWnd>({listLeft, kContentTop, 192, 370}, tab);
        list->SetShow(false);
        list->Rebuild();
        m_lists[static_cast<size_t>(tab)] = list;
    }
    m_info = AddChild<UIQuestInfoWnd>({213, kContentTop, 383, 370});
    m_frontPage = AddChild<UIQuestFildMain>({m_tabs->Width() + 4, 22, 574, 367});
    m_frontPage->SetShow(false);

    const bool trackerShown = Session().m_options.showQuestDisplay;
    m_trackerBox = AddChild<UICheckBox>({40, height - 28}, ButtonId::QuestTracker, trackerShown);
    m_trackerBox->SetBitmaps("basic_interface\\grp_leader.bmp", "basic_interface\\grp_stun.bmp");
    m_trackerBox->Resize(kTrackerBox); // a strip under the label, wider than its picture
    AddChild<UIStaticText>({57, height - 24, 90, 15}, GetMsgString(kMsgTracker));
    // Run once at creation so that the tracker window and the layout record agree with the option
    // the check box was just given.
    SetTrackerShown(trackerShown);
    SelectTab(0);
}

void UINewQuestWnd::SelectTab(int tab)
{
    // The number can come straight from a message, so it is clamped before it indexes anything: -1
    // becomes 0 and 9 becomes 6.
    m_currentTab = std::clamp(tab, 0, kTabCount - 1);
    m_tabs->SetSelected(m_currentTab);
    for (int index = 0; index < m_tabs->GetTabCount(); ++index)
        m_tabs->SetTabFill(index, index == m_currentTab ? std::optional(kCurrentTabFill) : std::nullopt);
    for (UIQuestListWnd* list : m_lists)
        list->SetShow(false);
    const bool isFrontPage = m_currentTab == kFrontPageTab;
    m_frontPage->SetShow(isFrontPage);
    m_info->SetShow(!isFrontPage);
    // The front page has no entry in m_lists, which ends at index 5; indexing it with tab 6 would
    // run past the array.
    if (!isFrontPage)
        m_lists[static_cast<size_t>(m_currentTab)]->SetShow(true);
    InvalidateAll();
}

void UINewQuestWnd::OnDraw()
{
    // The frame starts at the right edge of the tab column, so every horizontal position below is
    // counted from there.
    const int left = m_tabs->Width();
    const int width = Width(), height = Height();
    ClearDC();
    FillRect({left, kContentTop, width - left, height - kBottomMargin - kContentTop}, kWhite);
    DrawRoundBox({left, 0, width - left, height}, kFrameLine);
    DrawRoundBox({left + 2, 2, width - left - 4, height - 4}, kFrameLine);

    const std::string bars(kBars);
    DrawPicture({left, 0}, bars + "upbar_left.bmp");
    DrawPicture({width - PictureSize(bars + "upbar_right.bmp").width, 0}, bars + "upbar_right.bmp");
    for (int step = 0; step < CeilDiv(width - left - 2 * kBarEnd, kBarStep); ++step)
        DrawPicture({left + kBarEnd + kBarStep * step, 0}, bars + "upbar_mid.bmp");
    const Size bottomRight = PictureSize(bars + "botbar_right.bmp");
    const Size bottomMid = PictureSize(bars + "botbar_mid.bmp");
    const int bottom = height - PictureSize(bars + "botbar_left.bmp").height;
    DrawPicture({left, bottom}, bars + "botbar_left.bmp");
    DrawPicture({width - bottomRight.width, height - bottomRight.height}, bars + "botbar_right.bmp");
    for (int step = 0; step < CeilDiv(width - left - 2 * kBarEnd, bottomMid.width); ++step)
        DrawPicture({left + kBarEnd + kBarStep * step, height - bottomMid.height}, bars + "botbar_mid.bmp");

    const std::string& label = m_tabLabels[static_cast<size_t>(m_currentTab)];
    // The white copy goes first, one pixel right and down, so that the black text lies on top of
    // it.
    TextOut({41, 6}, label, {.colour = kWhite, .height = 12});
    TextOut({40, 5}, label, {.colour = kBlack, .height = 12});
}

void UINewQuestWnd::OnProcess()
{
    // The front page is processed only while it is showing. The null test covers calls made before
    // OnCreate has built it.
    if (m_frontPage && m_frontPage->GetShow())
        m_frontPage->OnProcess();
}

void UINewQuestWnd::OnLBtnDown(Point at)
{
    // Only a press in the top 17 pixel rows, 0 to 16, reaches the base class; lower ones are
    // dropped here.
    if (at.y <= 16)
        UIFrameWnd::OnLBtnDown(at);
}

void UINewQuestWnd::ShowQuestInfo(int questId)
{
    // Fills the pane without changing the tab.
    m_info->ShowQuest(questId, false);
}

void UINewQuestWnd::LayoutCurrentList()
{
    if (UIQuestListWnd* list = GetListWnd(m_currentTab))
        list->Layout();
}

UIQuestListWnd* UINewQuestWnd::GetListWnd(int tab) const
{
    // Gives null for the front page and for numbers out of range, and also for a list OnCreate has
    // not stored yet, which includes one still inside its first Rebuild. Callers must test the
    // result.
    return tab >= 0 && tab < kListCount ? m_lists[static_cast<size_t>(tab)] : nullptr;
}

void UINewQuestWnd::SetTrackerShown(bool shown)
{
    // The option and the record are written before the window is made, because the tracker copies
    // the flag of the layout it receives back into the option. A stale record would undo the
    // switch.
    Session().m_options.showQuestDisplay = shown;
    WindowMgr().m_layout[LayoutId::QuestDisp].questDisplay = shown;
    if (shown)
        WindowMgr().MakeWindow(WindowId::QuestDisplay);
    else
        WindowMgr().DeleteWindow(WindowId::QuestDisplay);
}

// Folds to a strip and back, to the height from before folding.
void UINewQuestWnd::ToggleHeight()
{
    const int old = Height();
    int height = m_unfoldedHeight;
    // The height itself tells whether the book is folded. At 420 pixels, 420 is remembered and the
    // strip height applied; the next call finds the strip height and restores 420.
    if (old != kTitleBarHeight) {
        m_unfoldedHeight = old;
        height = kTitleBarHeight;
    }
    Resize({Width(), height});
    WindowMgr().UpdateSnapRect(this);
    WindowMgr().BringToTop(this);
    // The snap manager gets the signed change, negative when folding, and is not called if the
    // height stayed the same.
    if (height != old)
        SnapMgr().OnResizeWnd(this, height - old);
    Invalidate();
}

void UINewQuestWnd::OnCommand(ButtonId id, const MsgArgs& args)
{
    switch (id) {
    case ButtonId::Close:
        Close();
        break;
    case ButtonId::Minimize:
        ToggleHeight();
        break;
    case ButtonId::QuestTracker:
        SetTrackerShown(args[1].Bool());
        break;
    default:
        break;
    }
}

MsgArg UINewQuestWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    switch (msg) {
    case WindowMsg::TabSelected:
        SelectTab(args[0].Int());
        // Sent with the book as its own sender, so the refresh below skips the rebuilding:
        // choosing a tab changes no quest data.
        SendMsg(this, WindowMsg::RefreshItems);
        return {};
    case WindowMsg::RefreshItems:
        // The player's quests changed: the active list and the pane follow at once.
        if (sender != this) {
            m_lists[kActiveQuestsTab]->Rebuild();
            m_info->SendMsg(this, WindowMsg::RefreshItems);
        }
        m_scroller.SetRows(0, m_visibleRows);
        InvalidateAll();
        return {};
    case WindowMsg::RebuildQuestTab:
        // GetListWnd screens the number, so a request for the front page or an unknown tab does
        // nothing.
        if (UIQuestListWnd* list = GetListWnd(args[0].Int())) {
            list->Rebuild();
            list->Invalidate();
        }
        return {};
    case WindowMsg::ApplyLayout:
        if (WNDINFO* record = AdoptLayout(args[0])) {
            // The saved number does not select a tab. It is only held here until StoreInfo writes
            // it back.
            m_stateValue = record->curTab;
            m_trackerBox->SetCheck(Session().m_options.showQuestDisplay);
            SendMsg(this, WindowMsg::RefreshItems);
            Move(record->rect.Origin());
        }
        return {};
    default:
        return UIFrameWnd::OnMsg(sender, msg, args);
    }
}

void UINewQuestWnd::StoreInfo()
{
    if (!m_layout)
        return;
    m_layout->rect = Bounds();
    // Stored apart from the rectangle, since a folded book's bounds hold only the strip height.
    m_layout->orgHeight = m_unfoldedHeight;
    m_layout->curTab = m_stateValue;
}
