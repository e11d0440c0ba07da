// The minimap's zoom and mark buttons, and the facility marks placed over the minimap.
#include "guide/CNaviMgr.h"
#include "script/CTownInfoMgr.h"
#include "support/InGame.h"
#include "support/WindowPlay.h"
#include "ui/controls/UIButton.h"
#include "ui/framework/SendToWindow.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/game/UIMinimapZoomWnd.h"

namespace {

constexpr ButtonId kFacilities{415};

class MinimapZoom : public InGame {
protected:
    MinimapZoom()
    {
        m_map = sample::kTown;
        m_startCell = sample::kTownStart;
        m_realWindows = {WindowId::MinimapZoom};
    }

    // Makes the window on first use instead of in the fixture's setup, so that a test can add
    // facilities beforehand. Later calls return the open window.
    static UIMinimapZoomWnd& Window()
    {
        if (!WindowMgr().IsOpen(WindowId::MinimapZoom))
            WindowMgr().MakeWindow(WindowId::MinimapZoom);
        return *WindowMgr().GetWindow<UIMinimapZoomWnd>(WindowId::MinimapZoom);
    }
    // The zoom lives in the shared window layout and not in the window, so tests can also set it
    // there directly.
    static float Zoom() { return WindowMgr().m_layout.minimap.zoom; }
    static int ShownMarks()
    {
        return static_cast<int>(
            std::ranges::count_if(Window().Marks(), [](auto& mark) { return mark.second->GetShow(); }));
    }
};

TEST_F(MinimapZoom, ZoomStepsStopAtTheirLimits)
{
    Window();
    EXPECT_EQ(Zoom(), 4.0f);
    // Each step multiplies by 3/4. After 1.265625 the next would be about 0.95, so it stops at 1,
    // and one more click leaves it there.
    for (float expected : {3.0f, 2.25f, 1.6875f, 1.265625f, 1.0f, 1.0f}) {
        ClickButton(*this, WindowId::MinimapZoom, ButtonId::Minus);
        EXPECT_FLOAT_EQ(Zoom(), expected);
    }
    // A step up multiplies by 4/3: 3 gives exactly 4, while 3.5 would give about 4.67 and is held
    // at 4.
    for (float from : {3.0f, 3.5f}) {
        WindowMgr().m_layout.minimap.zoom = from;
        ClickButton(*this, WindowId::MinimapZoom, ButtonId::Plus);
        EXPECT_FLOAT_EQ(Zoom(), 4.0f) << from;
    }
}

TEST_F(MinimapZoom, TheTownsFacilitiesBecomeMarksThatTheMinimapPlaces)
{
    UIMinimapZoomWnd& window = Window();
    ASSERT_EQ(window.Marks().size(), 7u);
    EXPECT_EQ(window.Marks().begin()->second->ControlId(), ButtonId(UIMinimapZoomWnd::kFirstMarkId));
    // The window only makes the marks; the minimap places and shows them while frames run.
    Frames(2);
    EXPECT_GT(ShownMarks(), 0) << "the minimap shows those in its view";
    for (const auto& [index, mark] : window.Marks())
        EXPECT_FALSE(mark->BitmapSize().IsEmpty()) << "the picture of facility " << index;
    const UIBitmapButton& store = *window.Marks().at(0);
    // The first facility may lie outside the minimap's view, and its position is checked only when
    // it is shown.
    if (store.GetShow()) {
        EXPECT_TRUE(window.LocalBounds().Contains(store.Position()));
    }

    ClickButton(*this, WindowId::MinimapZoom, kFacilities);
    Frames(2);
    EXPECT_EQ(ShownMarks(), 0);
    EXPECT_FALSE(WindowMgr().m_layout.minimap.showFacilities);
    ClickButton(*this, WindowId::MinimapZoom, kFacilities);
    Frames(2);
    EXPECT_GT(ShownMarks(), 0);
}

TEST_F(MinimapZoom, AMarkGuidesToItsFacility)
{
    Window();
    ASSERT_TRUE(NaviMgr().GetGuideTarget().text.empty());
    // The command carries the id of the second mark, as a click on it would. The target was empty
    // before, so the text must come from this command.
    SendToWindow(WindowId::MinimapZoom, WindowMsg::Command, ButtonId(UIMinimapZoomWnd::kFirstMarkId + 1));
    EXPECT_EQ(NaviMgr().GetGuideTarget().kind, navi_step::kCell);
    EXPECT_FALSE(NaviMgr().GetGuideTarget().text.empty()) << "the town is the guide's target";
}

TEST_F(MinimapZoom, AFacilityWithoutAPictureEndsTheList)
{
    constexpr int kTypeWithoutPicture = 99;
    constexpr int kInn = 5;
    // Both entries go in before the window is made. The one without a picture stops the list, so
    // the inn behind it gets no mark although its type is an ordinary one, and the last id stays
    // at the first plus 6.
    TownInfoMgr().InsertTownInfo(sample::kTown, "Nothing to see", 30, 30, kTypeWithoutPicture);
    TownInfoMgr().InsertTownInfo(sample::kTown, "Late inn", 40, 40, kInn);
    UIMinimapZoomWnd& window = Window();
    ASSERT_EQ(window.Marks().size(), 7u);
    EXPECT_EQ(window.Marks().rbegin()->second->ControlId(), ButtonId(UIMinimapZoomWnd::kFirstMarkId + 6));
}

TEST_F(MinimapZoom, MarkMessagesForUnknownIndexesDoNothing)
{
    UIMinimapZoomWnd& window = Window();
    // The indexes lie beyond the seven marks, below zero, past the last mark's id and below the
    // first mark's id. Each must be turned away before it is used to look up a mark.
    SendToWindow(WindowId::MinimapZoom, WindowMsg::Command, ButtonId::ShowMapMark, 99, 10, 10);
    SendToWindow(WindowId::MinimapZoom, WindowMsg::Command, ButtonId::HideMapMark, -4);
    SendToWindow(WindowId::MinimapZoom, WindowMsg::Command, ButtonId(UIMinimapZoomWnd::kFirstMarkId + 50));
    SendToWindow(WindowId::MinimapZoom, WindowMsg::Command, ButtonId(3));
    EXPECT_EQ(window.Marks().size(), 7u);
}

} // namespace
