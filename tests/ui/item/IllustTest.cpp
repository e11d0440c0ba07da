// The picture that the game shows over the scene, at its place and in its frame.
#include "support/WindowPlay.h"
#include "ui/framework/UIPicture.h"
#include "ui/item/UIIllustWnd.h"
#include "ui/item/WithItems.h"

namespace {

class Illust : public WithItems {
protected:
    Illust() { m_realWindows.push_back(WindowId::Illust); }

    UIIllustWnd* Shown(std::string_view name, int place)
    {
        Mode().SendMsg(GameMsg::SetNpcImage, name, place);
        Frames(2);
        return WindowMgr().GetWindow<UIIllustWnd>(WindowId::Illust);
    }
};

TEST_F(Illust, APlainPictureLetsTheMousePassAndAFramedOneCloses)
{
    UIIllustWnd* picture = Shown("guide", 0);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Extent(), (Size{160, 200}));
    EXPECT_NE(WindowMgr().HitTest(MiddleOf(*picture)), picture);

    picture = Shown("smith", 3);
    ASSERT_TRUE(picture);
    EXPECT_THAT(picture->BitmapPath(), testing::EndsWith("Illust\\smith.bmp"));
    EXPECT_GT(picture->Height(), 200);
    EXPECT_TRUE(picture->IsInSubtree(WindowMgr().HitTest(MiddleOf(*picture))));
    // Asked for again as it stands, the picture stays where the player moved it.
    picture->Move({100, 100});
    ASSERT_EQ(Shown("smith", 3), picture);
    EXPECT_EQ(picture->Position(), (Point{100, 100}));
    ClickButton(*this, picture, ButtonId::Close);
    Frames(2);
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::Illust));
}

// An open window is told only the title bar before a new titled frame, so the close button it had is still there.
TEST_F(Illust, AnotherFrameKeepsOneCloseButton)
{
    struct Case {
        std::string_view name;
        int place;
        bool isTitled;
    };
    const int titleHeight = PictureSize("basic_interface\\titlebar_left.bmp").height;
    for (const Case& test : {Case{"smith", 4, false}, {"smith", 3, true}, {"guide", 3, true}, {"smith", 4, false}}) {
        UIIllustWnd* picture = Shown(test.name, test.place);
        ASSERT_TRUE(picture);
        EXPECT_EQ(std::ranges::count(picture->Children(), ButtonId::Close, &UIWindow::ControlId), 1) << test.name;
        EXPECT_EQ(picture->Height(), 200 + (test.isTitled ? titleHeight : 0)) << test.name;
    }
}

TEST_F(Illust, ACardPictureIsTheFallbackAndNamesStayInTheirFolders)
{
    UIIllustWnd* picture = Shown("card_wisp", 1);
    ASSERT_TRUE(picture);
    EXPECT_THAT(picture->BitmapPath(), testing::EndsWith("cardbmp\\card_wisp.bmp"));
    EXPECT_EQ(picture->Extent(), (Size{300, 400}));

    for (std::string_view name : {"..\\cardbmp\\card_wisp", "\\card_wisp", "c:card_wisp", "x/../../card_wisp"}) {
        picture = Shown(name, 1);
        ASSERT_TRUE(picture);
        EXPECT_TRUE(picture->BitmapPath().empty()) << name;
        EXPECT_EQ(picture->Extent(), (Size{300, 400})) << name;
    }
}

} // namespace
