// The friend option window.
#include "ui/social/UIFriendOptionWnd.h"

#include "script/Messages.h"
#include "session/CSession.h"
#include "ui/controls/UICheckBox.h"
#include "ui/framework/UIWindowMgr.h"

namespace {

// Builds three check boxes from a table and writes a box's new state into the session's options
// when the box reports a click. Creation stores the boxes in table order, and the message handler
// relies on that order to find the option from the sender's position. Reordering or adding a row
// therefore needs no change in the handler, but m_boxes must have room for every row.
constexpr int kMsgTitle = 355;
constexpr Bgr kLine{0xC0C0C0};

struct Switch {
    int label;
    int y;
    // A pointer to member, so one row serves both to read the option at creation and to write it
    // on a click.
    bool SessionOptions::*option;
};

constexpr Switch kSwitches[] = {
    {361, 21, &SessionOptions::showWhisperWnd},
    {359, 37, &SessionOptions::showWhisperWndForFriends},
    {362, 53, &SessionOptions::playWhisperOpenSound},
};

} // namespace

void UIFriendOptionWnd::OnCreate(int width, int)
{
    for (size_t index = 0; index < std::size(kSwitches); ++index) {
        const Switch& row = kSwitches[index];
        const std::string& label = GetMsgString(row.label);
        // The label's width and twelve pixels for the picture, but no wider than the window leaves it.
        constexpr int kPictureRoom = 12;
        auto* box = AddChild<UICheckBox>({6, row.y}, ButtonId::CheckBox, Session().m_options.*row.option, label);
        box->Resize({std::min(GetTextWidth(label, {.height = 12}) + kPictureRoom, width - 15), 12});
        m_boxes[index] = box;
    }
    MakeCloseBtn("Alt+I");
}

void UIFriendOptionWnd::OnDraw()
{
    DrawTitleBar(GetMsgString(kMsgTitle), false);
    DrawBodyBg();
    const int barHeight = DrawButtonBar();
    FillRect({0, Height() - barHeight, Width(), 1}, kLine);
}

void UIFriendOptionWnd::OnCommand(ButtonId id, const MsgArgs&)
{
    if (id == ButtonId::Close)
        WindowMgr().DeleteWindow(WindowId::FriendOption);
}

// The three boxes share one id; the sender tells the option.
MsgArg UIFriendOptionWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    if (msg == WindowMsg::Command && args[0].As<ButtonId>() == ButtonId::CheckBox) {
        // A sender that is not one of the boxes changes no option, yet its command still counts as
        // handled.
        if (const auto box = std::ranges::find(m_boxes, sender); box != m_boxes.end())
            Session().m_options.*kSwitches[static_cast<size_t>(box - m_boxes.begin())].option = args[1].Bool();
        return {};
    }
    return UIFrameWnd::OnMsg(sender, msg, args);
}
