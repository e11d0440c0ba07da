// The switches of the one-to-one windows.
#include "session/CSession.h"
#include "support/InGame.h"
#include "support/WindowPlay.h"
#include "ui/controls/UICheckBox.h"
#include "ui/framework/UIWindowMgr.h"

namespace {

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
    for (UIWindow* child : window.Children()) {
        if (auto* box = dynamic_cast<UICheckBox*>(child))
            boxes.push_back(box);
    }
    ASSERT_EQ(boxes.size(), 3u);
    for (auto [box, checked] : {std::pair{0, true}, {1, false}, {2, true}}) {
        EXPECT_EQ(boxes[static_cast<size_t>(box)]->IsChecked(), checked) << box;
        EXPECT_LE(boxes[static_cast<size_t>(box)]->Width(), window.Width() - 15) << box;
    }
    Screenshot("/tmp/friend-option-switches.png");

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
