// The detached chat windows, and the manager's list of them.
#include "ui/game/chat/UISubChatHisWnd.h"

#include "base/Numeric.h"
#include "base/Text.h"
#include "core/ClientInfo.h"
#include "script/Messages.h"
#include "session/CSession.h"
#include "ui/controls/UIChatHisBox.h"
#include "ui/controls/UIEditCtrl.h"
#include "ui/controls/UIResizer.h"
#include "ui/framework/UIWindowMgr.h"

namespace {

// Runs the chat tabs that live in windows of their own, together with the manager's map of those
// windows and a small strip of two switches. A detached window stores no key. It looks itself up
// in the map through RecordKey whenever it needs its record, which holds its name, place and size.
// Moving, resizing and renaming write to that record at once. Removing a tab must shift the
// records and the map alike, since both are addressed by the same index. Attaching is only asked
// for here, by a message to the chat window.
constexpr int kMsgNameTooLong = 1577;
constexpr int kTitleMargin = 10;
constexpr int kLeastTitleWidth = 25;
constexpr int kRoomForButtons = 50;
constexpr int kGripInset = 15;
constexpr int kSwitchSize = 32;
constexpr Size kDefaultSize{300, 95};
constexpr ResizeRule kResizeRule{.width = SideRule{280, 512}, .height = SideRule{74, 384}};

bool IsUnlocked()
{
    return Session().m_chat.canDragWnd;
}

int UntitledWidth()
{
    if (IsService(ServiceType::America, ServiceType::Philippines, ServiceType::India))
        return 110;
    return IsService(ServiceType::France) ? 90 : 71;
}

} // namespace

// A window that already exists under the key is only shown again, and the rect is then ignored.
// For a new one, an origin of {-1, -1} means that no place is known: key 2 then starts at {120,
// 140}. A width or height that is not between 1 and the screen's falls back to the default for
// that side alone.
UIWindow* UIWindowMgr::MakeSubChatWnd(int key, Rect rect)
{
    if (!m_subChatWnds[key]) {
        const Size screen = ScreenSize();
        if (rect.Origin() == Point{-1, -1})
            rect = Rect::Of({100 + 10 * key, 100 + 20 * key}, rect.Extent());
        const Size size{InRange(rect.width, 1, screen.width) ? rect.width : kDefaultSize.width,
                        InRange(rect.height, 1, screen.height) ? rect.height : kDefaultSize.height};
        UIWindow* window = AddWindow(std::make_unique<UISubChatHisWnd>());
        // The window enters the map before Create and Move, because both may look for its record
        // by way of RecordKey, which searches this map.
        m_subChatWnds[key] = window;
        window->Create(size);
        // Only an origin past the edge is corrected. On a screen 1024 wide, a window 300 wide with
        // x at 1900 is put at 724.
        window->Move(
            {rect.x > screen.width ? screen.width - size.width : rect.x, rect.y > screen.height ? 100 : rect.y});
    }
    m_subChatWnds[key]->SetShow(true);
    return m_subChatWnds[key].Get();
}

// The later windows move down by one, as their records do.
void UIWindowMgr::DeleteSubChatWnd(int key)
{
    if (!m_subChatWnds.contains(key))
        return;
    // The map is emptied first and then filled again, so no entry is overwritten while it is still
    // needed. Without key 1, the keys 0, 1, 2, 3 become 0, 1, 2, with the old 2 and 3 in the last
    // two places.
    for (const auto& [each, window] : std::exchange(m_subChatWnds, {})) {
        if (each != key)
            m_subChatWnds[each > key ? each - 1 : each] = window;
        else if (window)
            PostDeleteWnd(window.Get());
    }
}

// The search goes by the window's address, since its key drops when an earlier window is deleted.
// Ask again after such a change rather than keeping the result. A window outside the map gets a
// key with no index set, so callers must still check what FindChatTab returns.
ChatTabKey UISubChatHisWnd::RecordKey() const
{
    for (const auto& [key, window] : WindowMgr().SubChatWnds()) {
        if (window.Get() == this)
            return {key, false};
    }
    return {.isAttached = false};
}

int UISubChatHisWnd::TitleWidth() const
{
    const CHAT_TAB_INFO* record = FindChatTab(RecordKey());
    // A name 60 pixels wide gives a title of 70; one of 10 would give 20 and is raised to 25.
    return record ? std::max(GetTextWidth(record->name) + kTitleMargin, kLeastTitleWidth) : UntitledWidth();
}

void UISubChatHisWnd::OnCreate(int width, int height)
{
    AddTitleButton("stickon", ButtonId::AttachChat);
    AddTitleButton("battle_option2", ButtonId::Option);
    AddTitleButton("wnd_mini", ButtonId::Minimize);
    m_history = AddChild<UIChatHisBox>({5, 20, width - 8, height - kGripInset - kChatTitleHeight - 4});
    m_cornerGrip = AddChild<UIResizer>({width - kGripInset, height - kGripInset, 14, 14}, ResizeEdge::BottomRight,
                                       "btn_resize.bmp");
    // The edit's place also tells whether a rename is going on: OnMsg takes any position other
    // than kOffScreen to mean that it is.
    m_nameEdit = AddChild<UIEditCtrl2>(Rect::Of(kOffScreen, {100, 19}));
    LayoutTitleButtons();
}

void UISubChatHisWnd::LayoutTitleButtons()
{
    LineUpTitleButtons(
        Width(), {FindButton(ButtonId::Minimize), FindButton(ButtonId::AttachChat), FindButton(ButtonId::Option)});
}

void UISubChatHisWnd::Resize(Size size)
{
    UIWindow::Resize(size);
    // The children are null until OnCreate has made them, so an earlier resize does the base
    // class's part only.
    if (!m_history)
        return;
    m_history->SetSize({size.width - 8, size.height - kChatTitleHeight - 4}, true);
    m_cornerGrip->Move({size.width - kGripInset, size.height - kGripInset});
    LayoutTitleButtons();
    if (CHAT_TAB_INFO* record = FindChatTab(RecordKey())) {
        record->width = size.width;
        record->height = size.height;
    }
}

void UISubChatHisWnd::Move(Point to)
{
    UIFrameWnd::Move(to);
    if (CHAT_TAB_INFO* record = FindChatTab(RecordKey())) {
        // The record takes the place where the window ended up, which need not be the one asked
        // for.
        record->x = X();
        record->y = Y();
    }
}

void UISubChatHisWnd::OnLBtnDown(Point at)
{
    if (!IsUnlocked())
        return;
    TellChatOptions(RecordKey(), ChatOptionRequest::Show);
    UIFrameWnd::OnLBtnDown(at);
}

void UISubChatHisWnd::OnLBtnDblClk(Point at)
{
    // Only the title tab starts a rename, not the empty strip to its right. The edit opens blank
    // over the old name, and Submit ends the rename.
    if (!IsUnlocked() || !Rect::FromEdges(1, 1, TitleWidth(), kChatTitleHeight).Contains(at))
        return;
    m_nameEdit->SetText({});
    m_nameEdit->Resize({TitleWidth() - kTitleMargin, 14});
    m_nameEdit->Move({5, 2});
    WindowMgr().SetFocusEdit(m_nameEdit);
}

void UISubChatHisWnd::OnLBtnUp(Point at)
{
    UIFrameWnd::OnLBtnUp(at);
    const UIWindow* chat = WindowMgr().GetWindow(WindowId::Chat);
    // What counts is the window's left edge and its bottom edge. With the chat window spanning x 0
    // to 600 and y 400 to 600, a window dropped with x at 100 and its bottom at 450 asks to
    // attach; with its bottom at 380 it stays.
    if (IsUnlocked() && chat && InRange(X(), chat->X(), chat->Bounds().Right()) &&
        InRange(Bounds().Bottom(), chat->Y(), chat->Bounds().Bottom()))
        AskToAttach();
}

void UISubChatHisWnd::AskToAttach()
{
    if (UIWindow* chat = WindowMgr().GetWindow(WindowId::Chat))
        chat->SendMsg(this, WindowMsg::AttachSubChat);
}

void UISubChatHisWnd::EndRename(bool isAbandoned)
{
    // The text must be copied before the edit is cleared. Parking the edit off screen then marks
    // the rename as over.
    const std::string name = isAbandoned ? std::string() : m_nameEdit->GetText();
    m_nameEdit->SetText({});
    m_nameEdit->Move(kOffScreen);
    WindowMgr().FocusChatEdit();
    Invalidate();
    // The buttons need their share of the title row. In a window 280 wide, a name of 219 pixels
    // passes and one of 220 is refused.
    if (GetTextWidth(name) + kTitleMargin >= Width() - kRoomForButtons)
        TellPlayer(GetMsgString(kMsgNameTooLong));
    else if (CHAT_TAB_INFO* record = FindChatTab(RecordKey()); record && !name.empty())
        record->name = name; // an empty edit keeps the old name
    TellChatOptions(RecordKey(), ChatOptionRequest::Show);
}

MsgArg UISubChatHisWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    switch (msg) {
    case WindowMsg::Submit:
        // A Submit during a rename belongs to the name edit, and a first argument of 1 abandons
        // it. Any other Submit is handed on to the chat window.
        if (sender == m_nameEdit && m_nameEdit->Position() != kOffScreen)
            EndRename(args[0].Int() == 1);
        else if (UIWindow* chat = WindowMgr().GetWindow(WindowId::Chat))
            chat->SendMsg(this, WindowMsg::Submit);
        break;
    case WindowMsg::HistoryPageUp:
    case WindowMsg::HistoryPageDown:
        TurnPage(m_history, msg);
        break;
    case WindowMsg::Resize:
        if (IsUnlocked())
            ResizeByRule(kResizeRule, args);
        break;
    case WindowMsg::ApplyLayout:
        if (AdoptLayout(args[0])) {
            Move(m_layout->rect.Origin());
            Resize(m_layout->rect.Extent());
        }
        break;
    case WindowMsg::AddChatLine: {
        const std::string_view speaker = CutToBytes(args[2].Text(), kMostSpeakerBytes);
        m_history->StoreMessage(args[0].Text(), args[1].As<Bgr>(), speaker);
        m_history->AddWrappedText(args[0].Text(), args[1].As<Bgr>(), speaker);
        break;
    }
    default:
        return UIFrameWnd::OnMsg(sender, msg, args);
    }
    return {};
}

void UISubChatHisWnd::OnCommand(ButtonId id, const MsgArgs& args)
{
    // The key is taken before anything is removed. Once DeleteSubChatWnd has run, this window is
    // out of the map and RecordKey can no longer find it.
    const ChatTabKey key = RecordKey();
    if (id == ButtonId::Option) {
        TellChatOptions(key, ChatOptionRequest::Toggle);
    } else if (id == ButtonId::SpeakerName) {
        WindowMgr().SelectWhisperName(args[1].Text());
    } else if (id == ButtonId::AttachChat) {
        // Without a record there is nothing to take away, so Minimize has no effect on such a
        // window.
        AskToAttach();
    } else if (id == ButtonId::Minimize && FindChatTab(key)) {
        TakeChatTab(key);
        WindowMgr().DeleteSubChatWnd(key.index);
        TellChatOptions(key, ChatOptionRequest::Removed);
    }
}

void UISubChatHisWnd::OnDraw()
{
    constexpr int kTop = kChatTitleHeight;
    const auto [width, height] = Extent();
    const int title = TitleWidth();
    ClearDC();
    if (const CHAT_TAB_INFO* record = FindChatTab(RecordKey())) {
        // The name is drawn twice, the white copy one pixel up and to the left, so that the first
        // shows as its shadow.
        TextOut({5, 4}, record->name);
        TextOut({4, 3}, record->name, {.colour = kWhite});
    }
    // The outline is a tab on top of a body. White runs along the top and left, grey along the
    // right and bottom, and single grey pixels round the corners. With a title of 70 in a width of
    // 300, the body's top line starts at 70 and is 227 long.
    for (const Rect& lit :
         {Rect{2, 0, title - 5, 1}, {1, 1, 1, 1}, {0, 2, 1, height - 4}, {title, kTop, width - title - 3, 1}})
        FillRect(lit, kWhite);
    for (const Rect& side :
         {Rect{title - 1, 2, 1, 15}, {width - 1, kTop + 2, 1, height - 20}, {2, height - 1, width - 4, 1}})
        FillRect(side, kChatEdgeGrey);
    for (Point corner : {Point{title - 3, 0},
                         {title - 2, 1},
                         {width - 3, kTop},
                         {width - 2, kTop + 1},
                         {1, height - 2},
                         {width - 2, height - 2}})
        FillRect(Rect::Of(corner, {1, 1}), kChatEdgeGrey);
}

void UISubChatHisWnd::DrawTransBackground()
{
    // The tab and the body are shaded apart, which leaves the area right of the tab clear.
    Shade({1, 1, TitleWidth() - 2, kChatTitleHeight});
    Shade(Rect::FromEdges(1, kChatTitleHeight + 1, Width() - 1, Height() - 1));
}

void UISubChatMiniWnd::OnCreate(int, int)
{
    // The size handed in is ignored: the strip is 64 by 32, one square for each switch.
    Resize({2 * kSwitchSize, kSwitchSize});
}

void UISubChatMiniWnd::OnLBtnDown(Point at)
{
    ChatPlacement& chat = WindowMgr().m_layout.chat;
    // The reference points into the manager's layout, so the flip changes the stored setting
    // itself. The left square stands for the status flag, the rest for the battle flag.
    uint8_t& isOn = InRange(at.x, 1, kSwitchSize) ? chat.statusSubChatOn : chat.battleSubChatOn;
    isOn = !isOn;
    SendMsg(this, WindowMsg::Command, ButtonId::Hover); // the strip's own notice of a press; nothing acts on it
    Invalidate();
}

void UISubChatMiniWnd::OnDraw()
{
    const ChatPlacement& chat = WindowMgr().m_layout.chat;
    ClearDC();
    DrawPicture({0, 0}, chat.statusSubChatOn ? "basic_interface\\st_a.tga" : "basic_interface\\st_b.tga");
    DrawPicture({kSwitchSize, 0}, chat.battleSubChatOn ? "basic_interface\\bt_a.tga" : "basic_interface\\bt_b.tga");
}

void UISubChatMiniWnd::OnCommand(ButtonId id, const MsgArgs& args)
{
    // The place received is where the strip's bottom left corner goes, hence the height taken off
    // y.
    if (id == ButtonId::FollowChat)
        Move({args[1].Int(), args[2].Int() - kSwitchSize});
    else if (id == ButtonId::Minimize)
        OnLBtnDown({args[1].Int() == 0 ? 1 : kSwitchSize + 1, 0});
}
