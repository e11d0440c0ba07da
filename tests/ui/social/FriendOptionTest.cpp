// The switches of the one-to-one windows.
#include "script/Messages.h"
#include "session/CSession.h"
#include "support/InGame.h"
#include "support/WindowPlay.h"
#include "ui/controls/UICheckBox.h"
#include "ui/framework/UIText.h"
#include "ui/framework/UIWindowMgr.h"

namespace {

// Checks that each box in the option window shows the session's value when the window is made and
// writes a click back to that same option. The options are therefore set before the window is
// created.
class FriendOptions : public InGame {
protected:
    FriendOptions() { m_realWindows = {WindowId::FriendOption}; }
};

TEST_F(FriendOptions, EachBoxShowsAndSetsItsOwnOption)
{
    SessionOptions& options = Session().m_options;
    options.showWhisperWnd = true;
    options.showWhisperWndForFriends = false;
    options.playWhisperOpenSound = true;
    UIWindow& window = *WindowMgr().MakeWindow(WindowId::FriendOption);
    Frames();
    std::vector<UICheckBox*> boxes;
    // Boxes are gathered in child order, which the rows and clicks below rely on.
    for (UIWindow* child : window.Children()) {
        if (auto* box = dynamic_cast<UICheckBox*>(child))
            boxes.push_back(box);
    }
    ASSERT_EQ(boxes.size(), 3u);
    struct Row {
        int label;
        bool checked;
    };
    // Each box is its label's width and twelve pixels, at most the window's width less 15, and 12 high.
    for (size_t index = 0; const Row& row : {Row{361, true}, {359, false}, {362, true}}) {
        const UICheckBox& box = *boxes[index++];
        EXPECT_EQ(box.IsChecked(), row.checked) << row.label;
        // A label 60 pixels wide gives a box of 72, unless the window's width less 15 is smaller.
        EXPECT_EQ(box.Extent(), (Size{std::min(GetTextWidth(GetMsgString(row.label)) + 12, window.Width() - 15), 12}))
            << row.label;
    }
    Screenshot("/tmp/friend-option-switches.png");

    // The first box is left alone, so a click that changed the wrong option would show up there.
    Click(boxes[1]->GetGlobalCoor({3, 3}));
    Click(boxes[2]->GetGlobalCoor({3, 3}));
    EXPECT_TRUE(options.showWhisperWnd) << "untouched";
    EXPECT_TRUE(options.showWhisperWndForFriends);
    EXPECT_FALSE(options.playWhisperOpenSound);

    ClickButton(*this, window, ButtonId::Close);
    Frames();
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::FriendOption));
}

} // namespace
