// What every frame window can do: drag, dock, fold, resize, scroll and draw its chrome.
#include "ProbeWnd.h"
#include "graphics/CDC.h"
#include "script/ItemInfo.h"
#include "session/CSession.h"
#include "support/WindowPlay.h"
#include "ui/controls/UIResizer.h"
#include "ui/controls/UIScrollBar.h"
#include "ui/framework/CSnapMgr.h"
#include "ui/framework/ItemDrawing.h"
#include "ui/framework/PaintObserver.h"
#include "ui/framework/UIFrameWnd.h"

using namespace testing;

namespace {

// Each side gives a least and a greatest length and the point its steps are counted from. The
// steps are 32 pixels: 280 - 32 = 248 and 280 + 32 = 312 are the outermost widths within 232 to
// 320, and 38 + 2 * 32 = 102 and 38 + 6 * 32 = 230 the outermost heights within 102 to 240.
constexpr ResizeRule kGrid{.width = SideRule{232, 320, 280}, .height = SideRule{102, 240, 38}};

// A plain frame window with a title, two buttons, a grip and a scroll bar. It notes the commands
// and scrolls it gets, and lifts inherited members to public so that tests can reach them.
class ListWnd : public UIFrameWnd {
public:
    using UIFrameWnd::AdoptLayoutAndSize;
    using UIFrameWnd::m_scroller;

    std::vector<ButtonId> commands;
    std::function<void()> onDraw;
    UIResizer* grip = nullptr;
    int scrolls = 0;

    void OnCreate(int width, int height) override
    {
        MakeMiniBtn();
        MakeCloseBtn();
        grip = MakeResizer();
        // The bar starts below the 17 pixels of title and is 38 shorter than the window.
        // FrameWindows::Open repeats these sums after it resizes, so change both together.
        m_scroller.Attach(*this, {width - 15, 17}, height - 38);
    }
    // The hook runs after title and body are painted, so what a test draws lies on top of them.
    void OnDraw() override
    {
        DrawBodyBg(DrawTitleBar("Goods", false));
        if (onDraw)
            onDraw();
    }

protected:
    // A pull on the grip arrives here as a Resize message. The rule is applied first, and the base
    // class then gets the same message.
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override
    {
        if (msg == WindowMsg::Resize)
            ResizeByRule(kGrid, args);
        return UIFrameWnd::OnMsg(sender, msg, args);
    }
    void OnCommand(ButtonId id, const MsgArgs&) override
    {
        // Noted before the fold, and for every id, so that None shows up in the log too.
        commands.push_back(id);
        if (id == ButtonId::Minimize)
            ToggleCollapsed();
    }
    void OnScrolled() override { ++scrolls; }
};

struct FrameWindows : Probed {
    // Replaces the probe that Probed::SetUp registered for this id, then gives the new window the
    // wanted size. The manager owns the window, so the reference is good until the window is
    // deleted or closed.
    ListWnd& Open(WindowId id, const Rect& bounds)
    {
        WindowMgr().Register<ListWnd>(id);
        ListWnd& window = *WindowMgr().MakeWindow<ListWnd>(id);
        window.Resize(bounds.Extent());
        // Resizing comes first because the chrome and the bar are placed from the new size.
        window.PlaceChrome();
        window.m_scroller.PlaceBar({bounds.width - 15, 17}, bounds.height - 38);
        window.Move(bounds.Origin());
        DragBy(window, {}); // docks it where it touches
        return window;
    }

    // Takes the window by its title: the point 60, 8 lies within the top 17 pixels, so it can be
    // grasped even when folded. Raising it first keeps an overlapping window from catching the
    // press.
    void DragBy(UIWindow& window, Point way)
    {
        WindowMgr().BringToTop(&window);
        const Point grasp = window.GetGlobalCoor({60, 8});
        Drag(grasp, grasp + way);
    }
};

// What one redraw of a window paints, and where in the window.
struct PaintLog final : PaintObserver {
    std::vector<std::pair<std::string, Point>> texts;
    std::vector<std::string> pictures;

    // Observes exactly one redraw. Everything is invalidated first so that the whole window is
    // painted again, and the observer is taken away at once because the log is often a temporary.
    explicit PaintLog(UIWindow& window)
    {
        SetPaintObserver(this);
        window.InvalidateAll();
        window.DrawToParent();
        SetPaintObserver(nullptr);
    }
    void OnText(const UIWindow&, Point at, std::string_view text) override { texts.emplace_back(text, at); }
    void OnPicture(const UIWindow&, Point, std::string_view name) override
    {
        // Keeps what follows the last backslash. For a name without one, rfind gives npos, and
        // npos + 1 wraps to 0, so the whole name stays.
        pictures.emplace_back(name.substr(name.rfind('\\') + 1));
    }
    std::vector<std::string> SysBoxPieces() const
    {
        std::vector<std::string> pieces;
        for (const std::string& name : pictures) {
            if (name.starts_with("sysbox_"))
                pieces.push_back(name.substr(7, 2));
        }
        return pieces;
    }
};

TEST_F(FrameWindows, ASysBoxTilesItsEdgesEveryFourteenPixelsAndItsCornersCoverTheRest)
{
    ListWnd& window = Open(WindowId::Bank, {300, 300, 203, 134});
    using Pieces = std::vector<std::string>;
    // The edges fill what two 14 pixel corners leave, rounded up to whole tiles. A width of 42
    // leaves 14, one tile; 43 leaves 15, two tiles; a height of 28 leaves none, so "lm" and "rm"
    // are missing. At 20 x 20 there is no room for edges, and the corners are still drawn.
    const std::pair<Size, Pieces> cases[] = {
        {{42, 28}, {"mu", "lu", "ru", "md", "ld", "rd"}},
        {{43, 42}, {"mu", "mu", "lu", "ru", "lm", "rm", "md", "md", "ld", "rd"}},
        {{20, 20}, {"lu", "ru", "ld", "rd"}},
    };
    for (const auto& [size, pieces] : cases) {
        window.onDraw = [&] { window.DrawSysBox(Rect::Of({10, 20}, size)); };
        EXPECT_EQ(PaintLog(window).SysBoxPieces(), pieces) << size.width << " x " << size.height;
    }
}

TEST_F(FrameWindows, AButtonBarLaysTheLeftPiecesOfAllItsRowsThenTheRightOnesThenTheMiddles)
{
    ListWnd& window = Open(WindowId::Bank, {300, 300, 203, 134});
    window.onDraw = [&] { window.DrawButtonBar(0, 2); };
    std::vector<std::string> bar = PaintLog(window).pictures;
    // Title, body and button pictures are in the log as well, so they are dropped before the order
    // is checked.
    std::erase_if(bar, [](const std::string& name) { return !name.starts_with("btnbar_"); });
    // Guards the iterators below, and makes sure that some middles remain, since Each also holds
    // for an empty range.
    ASSERT_GT(bar.size(), 5u);
    EXPECT_THAT(std::vector(bar.begin(), bar.begin() + 4),
                ElementsAre("btnbar_left.bmp", "btnbar_left.bmp", "btnbar_right.bmp", "btnbar_right.bmp"));
    EXPECT_THAT(std::vector(bar.begin() + 4, bar.end()), Each(std::string("btnbar_mid.bmp")));
}

TEST_F(FrameWindows, ADraggedWindowIsTranslucentAndSnapsToTheScreen)
{
    ListWnd& window = Open(WindowId::Bank, {300, 300, 280, 134});
    // The press is 60, 8 into the window, so a pointer at 71, 208 asks for 11, 200. Eleven pixels
    // from the edge is too far to snap.
    MouseDown({360, 308});
    MoveMouse({71, 208});
    Wait(600);
    EXPECT_EQ(window.Position(), (Point{11, 200}));
    EXPECT_EQ(window.GetTransColor().A(), 128);

    // Now the window would stand at x 7, which is near enough to be pulled to 0.
    MoveMouse({67, 208});
    MouseUp({67, 208});
    // With the button up, the window must no longer follow the pointer.
    MoveMouse({500, 500});
    Wait(600);
    EXPECT_EQ(window.Position(), (Point{0, 200}));
    EXPECT_EQ(window.GetTransColor().A(), 255);
}

TEST_F(FrameWindows, OnlyTheMasterTakesDockedWindowsAlong)
{
    Session().m_options.windowSnap = true;
    ListWnd& master = Open(WindowId::BasicInfo, {200, 200, 220, 100});
    // Opened 4 pixels to the right and 6 below the master's lower left corner; the closing drag in
    // Open pulls it to 200, 300.
    ListWnd& below = Open(WindowId::Inventory, {204, 306, 280, 102});
    // Its left edge at 480 meets the right edge of the window below (200 + 280), not the master's
    // at 420, so it hangs on the master through that window.
    ListWnd& chained = Open(WindowId::SoundOption, {480, 330, 200, 60});
    // Its left edge lies on the master's right edge at 420, and yet it must stay behind: sharing a
    // line with the master does not by itself make a window part of the group.
    ListWnd& stranger = Open(WindowId::Bank, {420, 100, 200, 120});
    ASSERT_EQ(below.Position(), (Point{200, 300}));

    DragBy(master, {-50, 60});
    EXPECT_EQ(below.Position(), (Point{150, 360}));
    EXPECT_EQ(chained.Position(), (Point{430, 390}));
    EXPECT_EQ(stranger.Position(), (Point{420, 100}));

    // The lowest window comes within reach of the screen's edge and pulls the others.
    DragBy(master, {0, 300});
    // The lower window would reach from 660 to 762. The last 6 pixels are added for the whole
    // group, which puts the master at 566 and its bottom at 666, still touching.
    EXPECT_EQ(below.Bounds().Bottom(), 768);
    EXPECT_EQ(master.Bounds().Bottom(), below.Y());

    const Point left = chained.Position();
    // Takes out the middle link. The reference to that window must not be used from here on.
    WindowMgr().DeleteWindow(WindowId::Inventory);
    DragBy(master, {-40, -40});
    EXPECT_EQ(chained.Position(), left);
    // A window other than the master moves alone. The master stays at 110, 526, where the drag
    // from 150, 566 left it.
    DragBy(chained, {100, -100});
    EXPECT_EQ(master.Position(), (Point{110, 526}));
}

TEST_F(FrameWindows, TryingTheGroupsSnapLeavesTheDockedWindowsWhereTheyWere)
{
    Session().m_options.windowSnap = true;
    ListWnd& master = Open(WindowId::BasicInfo, {200, 200, 220, 100});
    ListWnd& below = Open(WindowId::Inventory, {200, 300, 280, 102});
    // Without this link the test would pass for nothing, because an unlinked window stays put
    // anyway.
    ASSERT_TRUE(SnapMgr().IsLinked(&below));
    SnapMgr().OnBeginDrag(&master);
    // The result is not looked at; what counts is that working out the limit for the group moves
    // none of its members.
    SnapMgr().LimitDrag(&master, {-30, 40});
    EXPECT_EQ(below.Position(), (Point{200, 300}));
}

TEST_F(FrameWindows, FoldingKeepsAColumnClosed)
{
    ListWnd& upper = Open(WindowId::Inventory, {400, 100, 280, 117});
    ListWnd& master = Open(WindowId::BasicInfo, {100, 300, 280, 117});
    // Folding takes 117 pixels down to 17, so a gap of 100 has to be closed. At the top of the
    // screen the master moves up to 17; above the master the folded window comes down from 200 to
    // 300; at the bottom both go down by 100, so that 751 + 17 is again 768. Folding the master in
    // mid-screen moves nothing.
    const struct {
        const char* name;
        int top;
        ListWnd& folded;
        int upperY, masterY;
    } cases[] = {
        {"hanging from the top", 0, upper, 0, 17},
        {"above the master", 200, upper, 300, 317},
        {"the master itself", 200, master, 200, 317},
        {"standing on the bottom", 534, master, 634, 751},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        upper.Move({400, each.top});
        master.Move({400, each.top + 117});
        // Move only sets positions; this drag of no distance lets the two windows dock.
        DragBy(upper, {});
        ClickButton(*this, each.folded, ButtonId::Minimize);
        EXPECT_EQ(each.folded.Height(), 17);
        EXPECT_EQ(upper.Y(), each.upperY);
        EXPECT_EQ(master.Y(), each.masterY);

        // Unfolding must restore both windows exactly. The next case relies on it, since it uses
        // the same windows and sets only their positions.
        ClickButton(*this, each.folded, ButtonId::Minimize);
        EXPECT_EQ(upper.Bounds(), (Rect{400, each.top, 280, 117}));
        EXPECT_EQ(master.Bounds(), (Rect{400, each.top + 117, 280, 117}));
    }
}

TEST_F(FrameWindows, TheGripResizesInStepsAndTheSizeComesBackFolded)
{
    ListWnd& window = Open(WindowId::Inventory, {300, 300, 280, 134});
    // Each pull starts from the size the last one left. 31 is short of a step, so nothing changes.
    // Far out, the size stops at 312 x 230 and far in at 248 x 102. Then 102 + 70 = 172 falls back
    // to the step at 166.
    for (auto [way, size] : {std::pair{Point{31, 31}, Size{280, 134}},
                             {{200, 200}, {312, 230}},
                             {{-200, -200}, {248, 102}},
                             {{32, 70}, {280, 166}}}) {
        // The grip moves with the corner, so its place is worked out anew for each pull.
        Drag(MiddleOf(*window.grip), MiddleOf(*window.grip) + way);
        EXPECT_EQ(window.Extent(), size);
        EXPECT_EQ(window.FindChild(ButtonId::Close)->X(), size.width - 14);
    }

    window.ToggleCollapsed();
    window.Close();
    // Lets the closing take effect before a window of the same id is made; the old reference ends
    // here.
    Frames();
    ListWnd& again = *WindowMgr().MakeWindow<ListWnd>(WindowId::Inventory);
    again.AdoptLayoutAndSize(&WindowMgr().m_layout[LayoutId::Item]);
    // The window returns folded to 17 pixels, while its full height is remembered for unfolding.
    EXPECT_EQ(again.Bounds(), (Rect{300, 300, 280, 17}));
    EXPECT_EQ(again.FullHeight(), 166);
}

// Until a window names its buttons, Return and Cancel press None, which its handler takes for no button.
TEST_F(FrameWindows, ReturnAndCancelPressTheButtonsTheWindowNamed)
{
    ListWnd& window = Open(WindowId::Bank, {300, 300, 280, 134});
    Press(Key::Return);
    window.SendMsg(nullptr, WindowMsg::Cancel);
    EXPECT_THAT(window.commands, ElementsAre(ButtonId::None, ButtonId::None));

    window.commands.clear();
    // Only after this do the two keys have buttons to press, so the same input now gives Ok and
    // Cancel.
    window.AddOkCancel();
    Press(Key::Return);
    window.SendMsg(nullptr, WindowMsg::Cancel);
    EXPECT_THAT(window.commands, ElementsAre(ButtonId::Ok, ButtonId::Cancel));
}

TEST_F(FrameWindows, RowsScrollByWheelArrowsTrackAndThumb)
{
    ListWnd& window = Open(WindowId::Bank, {300, 300, 280, 164});
    RowScroller& rows = window.m_scroller;
    const UIScrollBar& bar = *rows.Bar(); // a track of 100, and a thumb of 25
    // 58 cells at 3 to a row make 20 rows, of which 5 show, so the first row can be at most 15.
    // The thumb has 75 free pixels for those 15 rows, 5 for each.
    rows.SetCells(58, 3, 5);
    const auto onBar = [&](int y) { return bar.GetGlobalCoor({6, y}); };

    // One notch moves three rows. The click below the thumb then moves four, one less than a page,
    // and the double click on the arrow counts as two steps back. That makes four scrolls in all.
    Wheel(MiddleOf(window), -1);
    EXPECT_EQ(rows.First(), 3);
    Click(onBar(105));
    EXPECT_EQ(rows.First(), 7);
    DoubleClick(onBar(5));
    EXPECT_EQ(rows.First(), 5);
    EXPECT_EQ(window.scrolls, 4);
    // 159 / 32 is 4, and with the first row at 5 this is row 9. At 160 the point is past the fifth
    // visible row, so there is no row.
    EXPECT_EQ(rows.RowAt(159, 32), 9);
    EXPECT_EQ(rows.RowAt(160, 32), std::nullopt);

    // Past the end and back, the thumb is again under the pointer.
    MouseDown(onBar(50));
    MoveMouse(onBar(400));
    EXPECT_EQ(rows.First(), 15);
    // Ten pixels below the grasp are two rows, so 5 becomes 7, however far the pointer strayed in
    // between.
    MoveMouse(onBar(60));
    EXPECT_EQ(rows.First(), 7);

    // Four rows fit into five, so there is nothing left to scroll. This happens in the middle of a
    // drag: the list must go back to its top, let go of the mouse and stop drawing the bar.
    rows.SetRows(4, 5);
    MouseUp(onBar(60));
    EXPECT_EQ(rows.First(), 0);
    EXPECT_FALSE(WindowMgr().GetCapture());
    EXPECT_THAT(PicturesOf(window), Each(Not(StartsWith("scroll"))));
}

TEST_F(FrameWindows, BarsSpanTheWindowAndItemsShowTheirCount)
{
    ListWnd& window = Open(WindowId::Bank, {300, 300, 203, 134});
    ITEM_INFO item;
    item.SetItemId(501);
    window.onDraw = [&] {
        // Checked on every redraw while this hook is set.
        EXPECT_EQ(window.DrawButtonBar(0, 2), 21);
        DrawItemIconWithCount(window, {44, 21}, item);
    };
    EXPECT_THAT(TextsOf(window), ElementsAre("Goods"));
    item.m_count = 12;
    EXPECT_THAT(TextsOf(window), ElementsAre("Goods", "12"));
    // The black digits come last, over their outline; from a thousand on they start at the icon's edge.
    for (auto [count, x] : {std::pair{999, 44 + 14}, {1000, 44}}) {
        item.m_count = count;
        EXPECT_EQ(PaintLog(window).texts.back(), std::pair(std::to_string(count), Point{x, 21 + 15}));
    }
    window.onDraw = [&] { DrawItemIconWithCount(window, {44, 21}, item, false, CountLook::Small); };
    // The count is still 1000 from the last turn of the loop; the small look starts further right
    // and lower.
    EXPECT_EQ(PaintLog(window).texts.back(), std::pair(std::string("1000"), Point{44 + 16, 21 + 20}));

    // These are the pixels that the redraw just above left on the surface. The loop leaves out
    // twelve columns at either side of the 203 pixel width.
    const Image& pixels = window.Surface()->Pixels();
    for (int y : {1, 134 - 40, 134 - 19}) {
        for (int x = 12; x < 191; ++x)
            ASSERT_EQ(pixels.At({x, y}), pixels.At({100, y})) << x << ", " << y;
    }
    EXPECT_EQ(pixels.At({100, 134 - 40}), pixels.At({100, 134 - 19}));
    EXPECT_EQ(ToBgr(pixels.At({100, 134 - 43})), BodyColour());
    EXPECT_THAT(Reports(), IsEmpty());
}

} // namespace
