// The scroll bars' looks, thumbs and pointer.
#include "Panel.h"
#include "support/WindowPlay.h"
#include "ui/controls/UIScrollBar.h"
#include "ui/framework/PaintObserver.h"

#include <fmt/format.h>

using namespace testing;

namespace {

// What one window paints, as "picture x,y" within it.
class PlacedPictures final : public PaintObserver {
public:
    // Being told of pictures lasts for one forced paint: Invalidate makes the window draw even
    // when nothing has changed, and by the end of the constructor the list is complete.
    explicit PlacedPictures(UIWindow& window) : m_window(window)
    {
        SetPaintObserver(this);
        window.Invalidate();
        window.DrawToParent();
        // The observer is taken back here because the object is often a temporary, and a later
        // paint would otherwise call into one that is gone.
        SetPaintObserver(nullptr);
    }

    // Kept in the order of painting, so the tests also check which picture lies over which.
    std::vector<std::string> placed;

    void OnText(const UIWindow&, Point, std::string_view) override {}
    void OnPicture(const UIWindow& painter, Point at, std::string_view name) override
    {
        // Pictures of child windows drawn in the same pass are left out. The name is cut after its
        // last backslash; without one, rfind gives npos, adding 1 wraps to 0 and the whole name
        // stays.
        if (&painter == &m_window)
            placed.push_back(fmt::format("{} {},{}", name.substr(name.rfind('\\') + 1), at.x, at.y));
    }

private:
    UIWindow& m_window;
};

struct ScrollBars : Panel {
    // T picks the kind of bar. The panel holds the new child, so the reference is good for the
    // length of the test.
    template <class T = UIScrollBar> T& Bar(Orientation orientation = Orientation::Vertical, int length = 100)
    {
        auto& bar = *m_panel->AddChild<T>();
        bar.CreateBar({20, 20}, orientation, length);
        return bar;
    }
};

TEST_F(ScrollBars, TheTrackIsTiledBetweenTheArrowsAndTheThumbBuiltOfPieces)
{
    UIScrollBar& bar = Bar();
    bar.SetRange(9, 50, 100);
    bar.SetPos(9); // a thumb of 37 pixels at the end of the track
    std::vector<std::string> expected = {"scroll0up.bmp 0,1"};
    // Tiles start every 13 pixels from 13 to 78. One more at 74 then ends flush with the track, at
    // 74 + 13 = 87.
    for (int y = 13; y <= 78; y += 13)
        expected.push_back(fmt::format("scroll0mid.bmp 0,{}", y));
    expected.insert(expected.end(), {"scroll0mid.bmp 0,74", "scroll0down.bmp 0,86", "scroll0bar_up.bmp 0,50"});
    // The thumb reaches from 50 to 87. Its end piece sits at 83, painted last so that it covers
    // what the middle piece at 82 has too much.
    for (int y = 54; y < 83; y += 4)
        expected.push_back(fmt::format("scroll0bar_mid.bmp 0,{}", y));
    expected.push_back("scroll0bar_down.bmp 0,83");
    EXPECT_THAT(PlacedPictures(bar).placed, ElementsAreArray(expected));

    UIScrollBar& slider = Bar(Orientation::Horizontal, 40);
    // The track is 40 - 26 = 14 pixels, and a quarter of it would be 3. The least thumb of 8 is
    // used instead: two end pieces of 4, at 13 and 17, with no middle.
    slider.SetRange(3, 1, 4);
    EXPECT_THAT(PlacedPictures(slider).placed,
                ElementsAre("scroll1left.bmp 1,0", "scroll1mid.bmp 13,0", "scroll1mid.bmp 14,0",
                            "scroll1right.bmp 26,0", "scroll1bar_left.bmp 13,0", "scroll1bar_right.bmp 17,0"));
}

TEST_F(ScrollBars, EachKindSizesItsThumbByItsOwnRule)
{
    UIScrollBar& standard = Bar();
    const struct {
        // Of a track of 74 pixels, 10 in 100 would be 7 and is raised to 8, 50 in 100 is 37, and a
        // total of 0 fills the whole track.
        int page, total, thumb;
    } cases[] = {{10, 100, 8}, {50, 100, 37}, {0, 0, 74}};
    for (auto [page, total, thumb] : cases) {
        standard.SetRange(5, page, total);
        EXPECT_EQ(standard.GetThumbSize(), thumb) << page << " of " << total;
    }

    // The pale bar keeps its least thumb only until it is first drawn.
    auto& pale = Bar<UIScrollBar3>();
    pale.SetRange(5, 5, 100);
    EXPECT_EQ(pale.GetThumbSize(), 8);
    // Listing the pictures draws the bar, so the check for 8 has to come before this line and the
    // one for 4 after it.
    EXPECT_THAT(PicturesOf(pale), ElementsAre("dialscr_up1.bmp", "dialscr_down1.bmp"));
    EXPECT_EQ(pale.GetThumbSize(), 4);

    auto& slider = Bar<UIScrollBar4>(Orientation::Horizontal);
    // This kind has a fixed thumb of 12 whatever the page, and its positions start at 0 with no
    // arrow before them. The last position is therefore 100 - 12 = 88.
    slider.SetRange(5, 1, 100);
    EXPECT_EQ(slider.GetThumbSize(), 12);
    EXPECT_EQ(slider.GetThumbPos(), 0);
    slider.SetPos(5);
    EXPECT_EQ(slider.GetThumbPos(), 88);
}

TEST_F(ScrollBars, ABarDrawnAcrossItsKindShowsNothing)
{
    auto& dark = Bar<UIScrollBar2>(Orientation::Horizontal);
    auto& thin = Bar<UIScrollBar4>(Orientation::Vertical);
    // The list's type is spelled out because the two addresses have different types, from which
    // none could be deduced.
    for (UIScrollBar* bar : std::initializer_list<UIScrollBar*>{&dark, &thin}) {
        bar->SetRange(5, 1, 6);
        EXPECT_THAT(PicturesOf(*bar), IsEmpty());
        EXPECT_EQ(Painted(*bar, Bgr::Of(255, 0, 255)), bar->LocalBounds()) << "all the colour key";
    }
    // Creating the same bar again the other way round brings its pictures back, so it was the
    // orientation that kept it empty.
    dark.CreateBar({20, 20}, Orientation::Vertical, 100);
    EXPECT_THAT(PicturesOf(dark), ElementsAre("dialscr_up.bmp", "dialscr_down.bmp"));
}

TEST_F(ScrollBars, CrossingFromOnePartToAnotherRedraws)
{
    UIScrollBar& bar = Bar();
    bar.SetRange(9, 50, 100); // the thumb from 13 to 50
    // The first Frames uses up draws still pending, so the difference counts only what the move
    // caused. It is the panel's draws that are counted, as a bar that changes has its parent drawn
    // again.
    const auto redrawsOn = [&](int y) {
        Frames();
        const int before = m_panel->draws;
        MoveMouse(bar.GetGlobalCoor({6, y}));
        Frames();
        return m_panel->draws - before;
    };
    // From 20 to 40 the pointer stays on the thumb, from 60 to 70 on the bare track, and 95 is on
    // the lower arrow. Only the moves that change the part cost a draw.
    EXPECT_EQ(redrawsOn(20), 1);
    EXPECT_EQ(redrawsOn(40), 0);
    EXPECT_EQ(redrawsOn(60), 1) << "the track is no part";
    EXPECT_EQ(redrawsOn(70), 0);
    EXPECT_EQ(redrawsOn(95), 1);
    EXPECT_EQ(Stage().GetCursorAction(), CursorAction::Hand);
}

TEST_F(ScrollBars, ARangeBelowThePositionBringsTheThumbBack)
{
    UIScrollBar& bar = Bar();
    // Position 5 of 5 puts the thumb at 13 + 37 = 50, and position 8 would put it at 13 + 37 * 8 /
    // 5 = 72.
    bar.SetRange(5, 10, 20); // a thumb of 37 pixels, at 50 for position 5
    bar.SetPos(8);           // kept as it is: the thumb lies past the track, from 72
    Frames();
    // SetPos does not limit the position, but SetRange does, even when the range is the one
    // already set.
    bar.SetRange(5, 10, 20);
    EXPECT_EQ(bar.GetPos(), 5);
    Frames();
    // Row 60 is inside a thumb at 50 but above one at 72. If SetRange had not asked for a redraw,
    // this pixel would still be track and would change after the forced one below.
    const Argb shown = bar.Surface()->Pixels().At({6, 60});
    bar.Invalidate();
    Frames();
    EXPECT_EQ(shown, bar.Surface()->Pixels().At({6, 60}));
}

TEST_F(ScrollBars, ADragAsksForWholeStepsOfTheFreeTrack)
{
    UIScrollBar& bar = Bar(Orientation::Vertical, 100); // a free track of 74 - 14 = 60
    // Six positions, 0 to 5, share the 60 free pixels, which makes 10 pixels a step.
    bar.SetRange(5, 14, 74);
    ASSERT_EQ(bar.GetFreeTrack(), 60);
    // The window answers with the number of steps asked for, as if it had scrolled by all of them.
    m_panel->onMsg = [](WindowMsg, const MsgArgs& args) { return MsgArg(args[0].Int()); };
    MouseDown(bar.GetGlobalCoor({6, 15}));
    // From the press at 15, 24 is a pixel short of a step and 25 completes it. The next step
    // counts from 25, so 34 is short and 35 completes it; going back to 5 is 30 pixels, or three
    // steps at once.
    for (int y : {24, 25, 34, 35, 5})
        MoveMouse(bar.GetGlobalCoor({6, y}));
    MouseUp(bar.GetGlobalCoor({6, 5}));
    EXPECT_THAT(m_panel->messages, ElementsAre("7 1", "7 1", "7 -3"));
    EXPECT_FALSE(WindowMgr().GetCapture());
}

} // namespace
