// The chat window's controls, its height and its look.
#include "ui/game/chat/UINewChatWnd.h"

#include "base/Numeric.h"
#include "session/CSession.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UIChatEditCtrl.h"
#include "ui/controls/UIChatHisBox.h"
#include "ui/controls/UIResizer.h"
#include "ui/controls/UITab.h"
#include "ui/framework/SendToWindow.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/game/chat/ChatTabs.h"

namespace {

// The window's height is a level: 0 leaves just the input line, and higher levels add the title
// strip and lines of text. Stepping, dragging, sticking and restoring all go through
// SetHeightLevel, which resizes the window and then places the histories, title buttons and input
// line anew. Controls out of use are moved off the screen. Whether the input line shows is a
// separate matter, decided by the typing mode that the window manager holds. StoreInfo copies
// level and place into the shared layout, from which RestorePlace reads them.
constexpr int kLineHeight = 14;
constexpr int kLevelsPerStep = 3;
constexpr int kIconTop = 4;
constexpr int kIconBottom = 14;
constexpr Point kTabsAt{3, 0};
constexpr Point kHistoryAt{5, 18};
constexpr Bgr kEditBackground = Bgr::Of(240, 240, 240);
// Black with an alpha of 0x99, or 60 percent.
constexpr Argb kBackTabShade{0x99000000};

constexpr TabLook kTabLook{.style = TabStyle::OpensDown,
                           .thickness = kChatTitleHeight,
                           .margin = 10,
                           .equalLengths = true,
                           .noFill = true,
                           .canRename = true,
                           .selectedLine = kWhite,
                           .line = kChatEdgeGrey,
                           .selectedText = kWhite,
                           .text = kWhite};

ChatPlacement& Placement()
{
    // A reference into the window manager's layout: writing through it changes the shared record,
    // but only StoreInfo saves the file here.
    return WindowMgr().m_layout.chat;
}

std::string_view ChatModePicture()
{
    return WindowMgr().m_typingMode ? "basic_interface\\chatmode_on.bmp" : "basic_interface\\chatmode_off.bmp";
}

} // namespace

UINewChatWnd::UINewChatWnd()
{
    m_enterButton = ButtonId::Ok;
    // Each new window starts stuck, whatever the layout held before.
    Placement().stickOn = true;
}

void UINewChatWnd::OnCreate(int width, int height)
{
    // Estimates a level from the starting height, in steps of 42 pixels and at most 4: a height of
    // 132 gives 42 / 42 + 1 = 2, and 216 or more gives 4.
    if (height > kInputHeight)
        m_level = std::min((height - 90) / (kLevelsPerStep * kLineHeight) + 1, 4);

    m_tabs = AddChild<UITabControl>(Rect::Of(kTabsAt, {}));
    m_tabs->Init(kTabLook);
    m_detachButton = AddTitleButton("stickoff", ButtonId::DetachChat);
    m_optionsButton = AddTitleButton("battle_option2", ButtonId::Option);
    m_newTabButton = AddTitleButton("battle_option", kNewChatTab);
    m_closeTabButton = AddTitleButton("wnd_mini", ButtonId::Minimize);
    // Entries of chatWndOption become tabs in this window; those of chatWndList get windows of
    // their own at their stored places.
    for (const auto& [key, tab] : Session().m_chat.chatWndOption)
        AddTabControls(tab.name);
    for (const auto& [key, tab] : Session().m_chat.chatWndList)
        WindowMgr().MakeSubChatWnd(key, {tab.x, tab.y, tab.width, tab.height});

    // The input controls must exist before UpdateInputLine, which moves them without a null check.
    CreateInputLine();
    AddChild<UIResizer>({3, kChatTitleHeight, width - 26, 6}, ResizeEdge::Top);
    // Where the typing mode may not be switched, it has to be on, or the input line would stay off
    // the screen.
    if (!WindowMgr().m_typingModeAllowed)
        WindowMgr().m_typingMode = true;
    UpdateInputLine();
    WindowMgr().SetFocusEdit(m_chatEdit);
}

void UINewChatWnd::CreateInputLine()
{
    // The positions given here do not matter, as UpdateInputLine sets the real ones.
    m_chatEdit = AddChild<UIChatEditCtrl>({0, 0, 460, 16},
                                          EditStyle{.maxLength = kMostChatLineBytes, .background = kEditBackground});
    m_whisperEdit = AddChild<UIWhisperEditCtrl>(
        {0, 0, 90, 16}, EditStyle{.maxLength = kMostSpeakerBytes, .background = kEditBackground});
    m_inputGrip = AddChild<UIResizer>({}, ResizeEdge::Left, "basic_interface\\dialog_mid.bmp");
    AddButtons({{.picture = "basic_interface\\dialog_btn",
                 .id = ButtonId::WhisperList,
                 .endings = {"0.bmp", "1.bmp", "2.bmp"}},
                {.picture = "basic_interface\\sys_base", .id = ButtonId::ChatHeight, .endings = kOffOn},
                {.picture = "basic_interface\\sys_base", .id = ButtonId::ChatMode, .endings = kOffOn}});
}

UIChatHisBox* UINewChatWnd::History(int tab) const
{
    // A tab number out of range gives null, so callers have to check or compare the result.
    return tab >= 0 && tab < CountOf(m_histories) ? m_histories[tab] : nullptr;
}

int UINewChatWnd::TabWidth() const
{
    // The check avoids a division by zero while there are no tabs. The remainder is dropped: 200
    // pixels for 3 tabs make 66 each.
    return m_histories.empty() ? 0 : m_tabs->Width() / CountOf(m_histories);
}

Size UINewChatWnd::HistorySize() const
{
    const int height = Height() - kChatTitleHeight - kInputHeight - 4;
    // At level 0 the difference is negative, so a positive height takes its place. At level 1 it
    // comes to 4 lines of 14 less 4, which is 52.
    return {Width() - 8, height < 0 ? kInputHeight : height};
}

int UINewChatWnd::ChatModeX() const
{
    // This hangs on the options button, which is off the screen at level 0; both users return at
    // that level before they ask.
    return m_optionsButton->X() - PictureSize(ChatModePicture()).width - 2;
}

void UINewChatWnd::Move(Point to)
{
    UIFrameWnd::Move(to);
    // The small companion window is told the new lower right corner on every move, including those
    // made by SetHeightLevel.
    SendToWindow(WindowId::SubChatMini, WindowMsg::Command, ButtonId::FollowChat, Bounds().Right(), Bounds().Bottom());
}

void UINewChatWnd::SetShow(bool show)
{
    UIWindow::SetShow(show);
    if (show) {
        Invalidate();
        WindowMgr().UpdateSnapRect(this);
    } else {
        // A hidden window must not go on attracting others that snap to it.
        WindowMgr().RemoveSnapRect(this);
    }
    for (UIChatHisBox* history : m_histories)
        history->SetShow(show);
    for (const auto& [key, window] : WindowMgr().SubChatWnds()) {
        // The map may hold entries without a window.
        if (window)
            window->SetShow(show);
    }
}

void UINewChatWnd::StoreInfo()
{
    Placement().status = m_level;
    Placement().height = Height();
    Placement().position = Position();
    SaveLayoutFile();
}

void UINewChatWnd::RestorePlace()
{
    // The level comes first, because the test for the screen and the fallback both need the
    // restored height.
    SetHeightLevel(Placement().status);
    // A place off the screen is replaced by the lower left corner, in the layout too: a height of
    // 150 on a screen 768 high gives y 618.
    if (!IsOnScreen(Rect::Of(Placement().position, Extent())))
        Placement().position = {0, ScreenSize().height - Height()};
    Move(Placement().position);
}

void UINewChatWnd::SetHeightLevel(int level)
{
    WindowMgr().DeleteWindow(WindowId::ComboBox);
    // While this window holds the mouse the level stays, though an open combo box has already been
    // closed.
    if (HasCapture())
        return;
    // Levels wrap round at both ends: one above the top gives 0, and -1 gives the top.
    m_level = level > kTopLevel ? 0 : level < 0 ? kTopLevel : level;

    // The bottom edge stays, unless that would push the title above the screen, out of the player's reach.
    const int bottom = Bounds().Bottom();
    // Level 1 shows 4 lines and each further level one more, so level 4 has 7 lines, or 98 pixels,
    // plus title and input. The bottom edge had to be read before this changes the height.
    Resize({Width(), kInputHeight + (m_level > 0 ? kChatTitleHeight + (m_level + 3) * kLineHeight : 0)});
    // With the bottom at 700, a new height of 300 puts the top at 400; with the bottom at 100 the
    // top stops at 0 and the bottom moves down.
    Move({X(), std::max(0, std::min(bottom, ScreenSize().height) - Height())});
    if (m_level > 0) {
        for (UIChatHisBox* history : m_histories)
            history->Resize(HistorySize());
    }
    // These three read the new level and size, so they come after the resize.
    PlaceHistories();
    LayoutTitleButtons();
    UpdateInputLine();
}

// Growing runs 0, 1, 4 ... 13 and back to 0; shrinking runs 0, 15, 13, 10 ...
void UINewChatWnd::StepHeight(bool grows)
{
    const int sign = grows ? 1 : -1;
    // From 0, shrinking passes -1, which SetHeightLevel wraps to the top level.
    if (m_level == 0)
        return SetHeightLevel(sign);
    const int level = m_level + sign * kLevelsPerStep;
    // Rounds to the series 1, 4, 7 and so on: from 5, growing gives 8 / 3 * 3 + 1 = 7, and from
    // 15, shrinking gives 12 / 3 * 3 + 1 = 13. From 1, shrinking falls below 1 and gives 0.
    SetHeightLevel(level < 1 ? 0 : level / kLevelsPerStep * kLevelsPerStep + 1);
}

void UINewChatWnd::DragHeight(int height)
{
    const int spare = height - kChatTitleHeight - 4 * kLineHeight;
    // Too little room for four lines collapses the window; 30 spare pixels give 30 / 14 + 1 = 3.
    // The cap at the top keeps a long drag from wrapping to 0.
    const int level = spare < 0 ? 0 : std::min(spare / kLineHeight + 1, kTopLevel);
    // Small mouse moves within one level cause no new layout.
    if (level != m_level)
        SetHeightLevel(level);
}

void UINewChatWnd::SetStickOn(bool on)
{
    Placement().stickOn = on;
    if (on) {
        m_currentTab = 0;
        m_tabs->SetSelected(0);
        m_levelWhenStuck = std::max(m_levelWhenStuck, 1);
    } else {
        // The level is kept before the window collapses, so level 7 comes back as 7. If it was 0,
        // sticking again raises it to 1.
        m_levelWhenStuck = m_level;
    }
    SetHeightLevel(on ? m_levelWhenStuck : 0);
}

void UINewChatWnd::PlaceHistories()
{
    for (UIChatHisBox* history : m_histories) {
        const bool isInView = m_level > 0 && history == History(m_currentTab);
        // Histories of other tabs are moved away, not hidden, so SetShow can treat them all alike.
        // The window's width is taken off as well, to put them further left.
        history->Move(isInView ? kHistoryAt : kOffScreen - Point{Width(), 0});
        history->Invalidate();
    }
    m_tabs->Move(m_level > 0 ? kTabsAt : kOffScreen);
    m_tabs->Invalidate();
}

void UINewChatWnd::LayoutTitleButtons()
{
    const auto buttons = {m_closeTabButton, m_newTabButton, m_detachButton, m_optionsButton};
    if (m_level > 0)
        return LineUpTitleButtons(LockX(), buttons);
    for (UIBitmapButton* button : buttons)
        button->Move(kOffScreen);
}

void UINewChatWnd::UpdateInputLine()
{
    const auto place = [&](UIWindow* control, int x, int aboveBottom) {
        // Heights count from the bottom edge, so the line follows each resize: in a window 200
        // high the edit fields sit at 180.
        control->Move(WindowMgr().m_typingMode ? Point{x, Height() - aboveBottom} : kOffScreen);
    };
    place(m_whisperEdit, 6, 20);
    place(m_chatEdit, 110, 20);
    place(m_inputGrip, 3, m_inputGrip->Height());
    place(FindButton(ButtonId::WhisperList), 97, 21);
    place(FindButton(ButtonId::ChatHeight), 586, 17);
    place(FindButton(ButtonId::ChatMode), 572, 17);
    Invalidate();
}

void UINewChatWnd::ToggleInputLine()
{
    UIWindowMgr& manager = WindowMgr();
    // Where switching is not allowed this is false, so the mode below is set to true and the line
    // stays open.
    const bool isOpen = manager.m_typingMode && manager.m_typingModeAllowed;
    // Text not yet sent keeps the line open.
    if (isOpen && !m_chatEdit->GetText().empty())
        return;
    manager.m_typingMode = !isOpen;
    UpdateInputLine();
    // Also on closing: left in the name field, the focus would lose the name to the Return that follows.
    manager.SetFocusEdit(m_chatEdit);
    m_chatEdit->SetText({});
    if (!manager.m_typingModeAllowed)
        SetHeightLevel(m_level);
}

void UINewChatWnd::OnLBtnDown(Point at)
{
    constexpr int kStripBottom = 20;
    UIWindowMgr& manager = WindowMgr();
    // Presses outside the strip of 1 to 20 hand the focus to the chat line and go on to the frame;
    // those inside the strip stop here.
    if (at.y < 1 || at.y > kStripBottom) {
        if (!m_chatEdit->HasFocus())
            manager.SetFocusEdit(m_chatEdit);
        return UIFrameWnd::OnLBtnDown(at);
    }
    if (m_level == 0 || at.y >= kIconBottom)
        return;
    // The icon has no control of its own, so its area is tested by hand. The flag belongs to the
    // session, not to this window.
    if (at.x > LockX() && at.x < LockX() + 9) {
        Session().m_chat.canDragWnd = !Session().m_chat.canDragWnd;
        Invalidate();
    }
    if (manager.m_typingModeAllowed && at.x > ChatModeX() && at.x < ChatModeX() + 14) {
        manager.m_typingMode = !manager.m_typingMode;
        UpdateInputLine();
    }
}

void UINewChatWnd::OnPreDraw()
{
    // The name being typed is drawn with the tabs, so a change in the edit field has to repaint
    // them.
    if (m_tabs->RenameEdit()->IsDirty())
        m_tabs->Invalidate();
    UIChatFrameWnd::OnPreDraw();
}

void UINewChatWnd::OnDraw()
{
    constexpr std::string_view kInputPicture = "basic_interface\\dialog_bg.bmp";
    ClearDC();
    FillRect({4, Height() - kInputHeight, Width() - 8, 1}, kChatEdgeGrey);
    if (Placement().stickOn && Height() > kChatTitleHeight + kInputHeight)
        DrawHistoryEdges();
    if (WindowMgr().m_typingMode)
        DrawPicture({0, Height() - PictureSize(kInputPicture).height}, kInputPicture);
    // The icons below belong to the title strip, which level 0 does not have.
    if (m_level == 0)
        return;
    if (WindowMgr().m_typingModeAllowed)
        DrawPicture({ChatModeX(), kIconTop}, ChatModePicture());
    DrawPicture({LockX(), kIconTop}, Session().m_chat.canDragWnd ? "basic_interface\\unlock_dragwnd.bmp"
                                                                 : "basic_interface\\lock_dragwnd.bmp");
}

void UINewChatWnd::DrawHistoryEdges()
{
    constexpr int kTop = kChatTitleHeight;
    const int tabsEnd = kTabsAt.x + TabWidth() * CountOf(m_histories);
    FillRect({3, kTop, 1, Height()}, kWhite);
    // The top line starts where the last tab ends.
    FillRect(Rect::FromEdges(tabsEnd, kTop, Width() - 6, kTop + 1), kWhite);
    // Two single pixels slant the upper right corner: at a width of 600 they are at 594 and 595,
    // and the right edge runs down at 596.
    FillRect({Width() - 6, kTop, 1, 1}, kChatEdgeGrey);
    FillRect({Width() - 5, kTop + 1, 1, 1}, kChatEdgeGrey);
    FillRect({Width() - 4, kTop + 2, 1, Height()}, kChatEdgeGrey);
}

void UINewChatWnd::DrawTransBackground()
{
    if (m_level == 0)
        return;
    for (int tab = 0; tab < CountOf(m_histories); ++tab) {
        // One pixel stays free between tabs: with a width of 60 the first is shaded from 4 to 62
        // and the second starts at 64.
        const int left = 4 + tab * TabWidth();
        if (tab == m_currentTab)
            Shade({left, 1, TabWidth() - 1, kChatTitleHeight});
        else
            Shade({left, 2, TabWidth() - 1, kChatTitleHeight - 1}, kBackTabShade);
    }
    Shade(Rect::FromEdges(4, kChatTitleHeight + 1, Width() - 4, Height()));
}
