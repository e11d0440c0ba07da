// The window tree, its composition and what it paints.
#include "ProbeWnd.h"
#include "core/ClientInfo.h"
#include "gamemode/DragInfo.h"
#include "graphics/CDC.h"
#include "graphics/CRenderer.h"
#include "resource/BitmapRes.h"
#include "ui/framework/PaintObserver.h"

using testing::ElementsAre;
using WindowTree = Probed;

namespace {

// Checks the window tree from hit tests to the pixels and quads that reach the screen. Probe
// windows take their painting and mouse handling from lambdas, so each test decides what a window
// does and then runs frames or clicks. Results are read at three places: a window's own surface,
// the finished screen, and the queue of quads drawn in the last frame. Sprites appear only in that
// queue, while text positions are caught by a paint observer.
constexpr Bgr kRed = Bgr::Of(255, 0, 0);
constexpr Bgr kGreen = Bgr::Of(0, 255, 0);

Bgr ColourAt(UIWindow* window, Point at)
{
    // Reads the surface of the window and not the screen, so what lies over or behind it on the
    // screen does not show.
    return ToBgr(window->Surface()->Pixels().At(at));
}

// The smallest rectangle around the pixels of a colour.
Rect InkOf(UIWindow* window, Bgr colour)
{
    // The right edge starts at -1 and stays there when no pixel has the colour, which gives an
    // empty rectangle.
    int left = INT_MAX, top = INT_MAX, right = -1, bottom = -1;
    for (int y = 0; y < window->Height(); ++y) {
        for (int x = 0; x < window->Width(); ++x) {
            if (ColourAt(window, {x, y}) != colour)
                continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x);
            bottom = std::max(bottom, y);
        }
    }
    // The edges on the right and below are exclusive, so one is added to the last pixel found.
    return right < 0 ? Rect{} : Rect::FromEdges(left, top, right + 1, bottom + 1);
}

} // namespace

TEST_F(WindowTree, HitsTheTopmostShownTarget)
{
    ProbeWnd* window = Add({100, 100, 50, 50});
    // Children are placed relative to their parent. On the screen this one covers 110 to 130, the
    // next 120 to 140 and the inner one 120 to 125, so (121, 121) lies in all of them.
    ProbeWnd* under = window->AddChild<ProbeWnd>({10, 10, 20, 20});
    ProbeWnd* over = window->AddChild<ProbeWnd>({20, 20, 20, 20});
    ProbeWnd* inner = over->AddChild<ProbeWnd>({0, 0, 5, 5});

    EXPECT_EQ(WindowMgr().HitTest({100, 100}), window);
    // The window ends before x 150, as 100 + 50 is no longer part of it.
    EXPECT_EQ(WindowMgr().HitTest({150, 120}), nullptr);
    EXPECT_EQ(WindowMgr().HitTest({121, 121}), inner);
    // A window that is no target takes its children out as well, so the inner one is not hit
    // either.
    over->isHitTarget = false;
    EXPECT_EQ(WindowMgr().HitTest({121, 121}), under);
    under->SetShow(false);
    EXPECT_EQ(WindowMgr().HitTest({121, 121}), window);
}

TEST_F(WindowTree, ChildrenReachTheScreenAndOnlyDirtyWindowsRedraw)
{
    ProbeWnd* window = Add({10, 10, 40, 40});
    window->onDraw = [=] { window->FillRect({-5, -5, 35, 99}, kRed); };
    // Reaches 10 pixels past the right edge of its parent. Its green starts at 20 + 5 = 25 and is
    // cut at 40, which leaves the 15 columns checked below.
    ProbeWnd* child = window->AddChild<ProbeWnd>({20, 0, 30, 10});
    child->onDraw = [=] { child->FillRect({5, 0, 99, 10}, kGreen); };
    // A child whose corner lies left of its parent is left out entirely, so its green must not
    // appear even where the two overlap.
    ProbeWnd* outside = window->AddChild<ProbeWnd>({-1, 20, 10, 10});
    outside->onDraw = [=] { outside->ClearDC(kGreen); };
    Frames(3);

    EXPECT_EQ(InkOf(window, kGreen), (Rect{25, 0, 15, 10}));
    EXPECT_EQ(PixelAt({32, 12}), ToArgb(kRed)); // through the child's key colour
    EXPECT_EQ(PixelAt({49, 19}), ToArgb(kGreen));
    // This is (35, 20) in the window, beyond the red that ends at column 30, and the unpainted
    // part lets the background through.
    EXPECT_EQ(PixelAt({45, 30}), StageMode::kBackground);

    Renderer().SetRasterising(true);
    Frames(2);
    EXPECT_EQ(Renderer().Statistics().uploads, 0);
    child->Invalidate();
    Frames();
    EXPECT_EQ(Renderer().Statistics().uploads, 0) << "redrawn to the same pixels";
    child->onDraw = [=] { child->FillRect({5, 0, 99, 10}, kRed); };
    child->Invalidate();
    Frames();
    EXPECT_EQ(Renderer().Statistics().uploads, 1);
    // The parent was painted once at the start. The child was painted then and once after each of
    // its two invalidations.
    EXPECT_EQ(std::pair(window->draws, child->draws), std::pair(1, 3));
}

TEST_F(WindowTree, AHandlerMayDeleteItsOwnWindowAndItsSiblings)
{
    ProbeWnd* window = Add({0, 0, 50, 50});
    ProbeWnd* button = window->AddChild<ProbeWnd>({0, 0, 10, 10});
    // The handle turns empty when its window goes, which the plain pointer cannot show.
    const Handle<ProbeWnd> watched = button;
    WindowMgr().SetFocusEdit(button);
    button->onDown = [=] {
        WindowMgr().SetCapture(button);
        window->DeleteChildren();
        // The button is used after its own deletion, so it has to stay in memory until the handler
        // is done.
        button->Invalidate();
    };
    Click({5, 5});
    EXPECT_FALSE(watched || WindowMgr().GetCapture() || WindowMgr().GetFocusEdit());

    ProbeWnd* first = window->AddChild<ProbeWnd>({0, 0, 10, 10});
    // The first child deletes both while the tree is being painted, so the walk must notice that
    // the second is gone.
    window->AddChild<ProbeWnd>({0, 0, 10, 10})->onDraw = [] { ADD_FAILURE() << "drawn after its deletion"; };
    first->onDraw = [=] { window->DeleteChildren(); };
    Frames(2);
    EXPECT_TRUE(window->Children().empty());
}

TEST_F(WindowTree, AFadeSpeedsUpAndStopsAtItsTarget)
{
    ProbeWnd window;
    window.SetFadeTarget(128);
    // The steps grow by one every 16 ms: 255 - 1 = 254, then 2, 3 and 4 less.
    for (int alpha : {254, 252, 249, 245}) {
        m_clock.Advance(16);
        EXPECT_EQ(window.GetTransColor(), Argb(alpha, 255, 255, 255));
    }
    // After a minute the step would be far too large, so this shows that the fade is held at its
    // target.
    m_clock.Advance(60'000);
    EXPECT_EQ(window.GetTransColor().A(), 128);
}

TEST_F(WindowTree, BoxesAndPicturesAreClipped)
{
    ProbeWnd* window = Add({0, 0, 8, 7});
    window->DrawRoundBox({0, 0, 8, 7}, kRed);
    std::string picture;
    // Reads row by row: the remainder of i by 8 is the column and the quotient is the row.
    for (int i = 0; i < 8 * 7; ++i)
        picture += ColourAt(window, {i % 8, i / 8}) == kRed ? '#' : '.';
    EXPECT_EQ(picture, "...##..."
                       ".##..##."
                       ".#....#."
                       "#......#"
                       ".#....#."
                       ".##..##."
                       "...##...");

    const CBitmapRes* button = FindPicture("btn_ok.bmp");
    ASSERT_TRUE(button);
    // The size returned is that of the whole picture, although its left and upper parts are cut
    // away.
    EXPECT_EQ(window->DrawPicture({-10, -5}, "btn_ok.bmp"), button->Extent());
    // With the corner at (-10, -5), the window's pixel (7, 6) shows the picture's pixel (17, 11).
    EXPECT_EQ(ColourAt(window, {7, 6}), ToBgr(button->GetColor(17, 11)));
    EXPECT_EQ(window->DrawPicture({}, "no_such_picture.bmp"), Size{});
}

TEST_F(WindowTree, ASysBoxHasItsCornersAndItsBody)
{
    ProbeWnd* window = Add({0, 0, 75, 50});
    window->DrawSysBox();
    const CBitmapRes* corner = FindPicture("sysbox_rd.bmp");
    const CBitmapRes* edge = FindPicture("sysbox_mu.bmp");
    // The corner piece ends at the lower right of the window, so the last column and the tenth row
    // from below are the same in both.
    EXPECT_EQ(ColourAt(window, {74, 40}), ToBgr(corner->GetColor(corner->Width() - 1, corner->Height() - 10)));
    EXPECT_EQ(ColourAt(window, {60, 0}), ToBgr(edge->GetColor(4, 0)));
    EXPECT_EQ(ColourAt(window, {37, 25}), BodyColour());
}

TEST_F(WindowTree, ColourCodesPaintTheirRunsSideBySide)
{
    ProbeWnd* window = Add({0, 0, 200, 20});
    // Neither "^_^" nor the five digits of "^12345" make a colour code, so both are painted as
    // text. The colour returned is the one last in force.
    EXPECT_EQ(window->TextOutColor({0, 0}, "^_^^FF0000red^00FF00green^12345", {.colour = kWhite}), kGreen);
    EXPECT_LE(InkOf(window, kWhite).Right(), InkOf(window, kRed).x);
    EXPECT_NEAR(InkOf(window, kGreen).x, GetTextWidth("^_^") + GetTextWidth("red"), 1);
    EXPECT_NEAR(InkOf(window, kGreen).width, GetTextWidth("green^12345"), 2);

    window->ClearDC();
    // The given x is the right end here. The first run stands there, and the next one goes to its
    // left.
    window->TextOutColorRtl({200, 0}, "^FF0000red^00FF00green");
    EXPECT_NEAR(InkOf(window, kRed).Right(), 200, 2);
    EXPECT_LE(InkOf(window, kGreen).Right(), InkOf(window, kRed).x);

    window->ClearDC();
    window->TextOutPrice({5, 0}, "1,000,000", 1'000'000);
    // The price is painted in black and in green one pixel apart, so the green reaches one column
    // further.
    EXPECT_EQ(InkOf(window, kGreen).Right(), InkOf(window, kBlack).Right() + 1);
}

TEST_F(WindowTree, ACentredTextIsMovedByHalfItsSpareRoomCutTowardZero)
{
    struct : PaintObserver {
        std::vector<int> lefts;
        void OnText(const UIWindow&, Point at, std::string_view) override { lefts.push_back(at.x); }
        void OnPicture(const UIWindow&, Point, std::string_view) override {}
    } drawn;
    const int wide = GetTextWidth("abcB"); // odd, and wider than the box: it overhangs by 2.5 pixels on the left
    ASSERT_TRUE(wide % 2 == 1 && wide > 20) << wide;
    const int narrow = GetTextWidth("a");

    ProbeWnd* window = Add({0, 0, 100, 20});
    SetPaintObserver(&drawn);
    window->TextOutCentered({10, 0}, "abcB", 20);
    window->TextOutCentered({10, 0}, "a", 20);
    window->TextOutCentered({10, 0}, "abcB", 0);
    // The observer is a local object and must be taken out before the test returns.
    SetPaintObserver(nullptr);
    // Integer division cuts the negative half toward zero: a width of 25 would give 10 - 2 = 8,
    // where rounding down would give 7. A box without width leaves the text at its starting point.
    EXPECT_THAT(drawn.lefts, ElementsAre(10 - (wide - 20) / 2, 10 + (20 - narrow) / 2, 10));
}

TEST_F(WindowTree, ClearingARectangleGoesByItsEdgesRightAndBottomLeftOut)
{
    ProbeWnd* window = Add({0, 0, 20, 20});
    window->ClearDC(kGreen);
    // The last two numbers are edges and not a size, so columns 2 to 4 and rows 3 to 6 turn red.
    window->ClearDCRect(kRed, 2, 3, 5, 7);
    EXPECT_EQ(InkOf(window, kRed), Rect::FromEdges(2, 3, 5, 7));
}

TEST_F(WindowTree, ARightAlignedTextCutShortKeepsTheWholeTextsAlignment)
{
    struct : PaintObserver {
        std::vector<std::pair<int, std::string>> texts;
        void OnText(const UIWindow&, Point at, std::string_view text) override { texts.emplace_back(at.x, text); }
        void OnPicture(const UIWindow&, Point, std::string_view) override {}
    } drawn;
    ProbeWnd* window = Add({0, 0, 100, 20});
    SetPaintObserver(&drawn);
    // Only three letters are painted, but they start where the whole text would.
    window->TextOutRight({90, 0}, "abcdef", {}, 3);
    window->TextOutRight({90, 0}, "abcdef");
    SetPaintObserver(nullptr);
    const int whole = 90 - GetTextWidth("abcdef");
    EXPECT_THAT(drawn.texts,
                ElementsAre(std::pair(whole, std::string("abc")), std::pair(whole, std::string("abcdef"))));
}

TEST_F(WindowTree, ASpriteTurnedByLessThanADegreeIsNotMirrored)
{
    SPR_IMG image;
    image.width = image.height = 10;
    image.indices.assign(100, 1);
    const SpritePalette palette{};
    ProbeWnd* window = Add({100, 200, 50, 50});
    window->onDraw = [&] {
        // The half-transparent white serves as a mark by which the sprite's quad is found in the
        // queue.
        window->DrawSprite({20, 30}, {.image = &image, .isMirrored = true}, palette, Argb(0x80FFFFFF), 1, 0.5f);
    };
    Frames();
    int sprites = 0;
    for (const QueuedPrimitive& quad : Drawn()) {
        if (quad.vertices[0].colour != Argb(0x80FFFFFF))
            continue;
        ++sprites;
        // The left edge is 100 + 20 + 0.5 and the right one lies 9 further. A mirrored quad would
        // have the two swapped, so the flag has no effect at this small angle.
        EXPECT_EQ(std::pair(quad.vertices[0].x, quad.vertices[1].x), std::pair(120.5f, 129.5f));
    }
    EXPECT_EQ(sprites, 1);
}

// In single precision the order of the sums shows in the last bit: the offset is scaled, then the layer's factor is
// applied, the base point added and half a pixel last.
TEST_F(WindowTree, ASpriteCornerScalesItsOffsetThenAddsTheBaseThenHalfAPixel)
{
    SPR_IMG image;
    image.width = image.height = 10;
    image.indices.assign(100, 1);
    const SpritePalette palette{};
    ProbeWnd* window = Add({8, 0, 50, 50});
    const int offset = -27;
    const float scale = 0.0137f;
    const float factor = 1.3f;
    window->onDraw = [&] {
        window->DrawSprite({}, {.image = &image, .offset = {offset, 0}, .scaleX = factor}, palette, Argb(0x80FFFFFF),
                           scale);
    };
    Frames();
    // Comes to about 8.02. The brackets repeat the order that the painting must follow, and the
    // two assertions below make sure that another order would give another float.
    const float left = (8 + offset * scale * factor) + 0.5f;
    ASSERT_NE(left, 8.5f + offset * scale * factor) << "these numbers must round apart for the test to show anything";
    ASSERT_NE(left, (8 + offset * (scale * factor)) + 0.5f);
    int sprites = 0;
    for (const QueuedPrimitive& quad : Drawn()) {
        if (quad.vertices[0].colour == Argb(0x80FFFFFF)) {
            ++sprites;
            EXPECT_EQ(quad.vertices[0].x, left);
        }
    }
    EXPECT_EQ(sprites, 1);
}

TEST_F(WindowTree, AVerticalTextIsCentredInTheColumnOfItsWidestCharacterTagIncluded)
{
    struct : PaintObserver {
        std::vector<std::pair<int, std::string>> texts;
        void OnText(const UIWindow&, Point at, std::string_view text) override { texts.emplace_back(at.x, text); }
        void OnPicture(const UIWindow&, Point, std::string_view) override {}
    } drawn;
    // With this switched on, "|00" is a charset tag and not text.
    Config().multiLanguage = true;
    const int narrow = GetTextWidth("i");
    // The column is as wide as the widest character, and those of the tag count although they are
    // not painted.
    const int column = std::max(GetTextWidth("0"), GetTextWidth("|"));
    ASSERT_GT(column, narrow);
    ProbeWnd* window = Add({0, 0, 100, 60});
    SetPaintObserver(&drawn);
    window->TextOutVertical({10, 0}, "|00ii");
    SetPaintObserver(nullptr);
    const int x = 10 + (column - narrow) / 2;
    EXPECT_THAT(drawn.texts, ElementsAre(std::pair(x, std::string("i")), std::pair(x, std::string("i"))));
}

TEST_F(WindowTree, SpritesLieOverTheirWindowForOneFrame)
{
    SPR_IMG image;
    image.width = image.height = 10;
    image.indices.assign(100, 1);
    const SpritePalette palette{};
    ProbeWnd* window = Add({100, 200, 50, 50});
    window->onDraw = [&] {
        window->DrawSprite({20, 30}, {.image = &image, .offset = {-4, -6}, .isMirrored = true}, palette,
                           Argb(0x80FFFFFF), 2);
    };
    const auto spriteIn = [this]() -> std::optional<QueuedPrimitive> {
        for (const QueuedPrimitive& quad : Drawn()) {
            if (quad.vertices[0].colour == Argb(0x80FFFFFF))
                return quad;
        }
        return {};
    };
    Frames();
    const std::optional<QueuedPrimitive> quad = spriteIn();
    ASSERT_TRUE(quad);
    // The left edge is 120 - 4 * 2 + 0.5 = 112.5 and the right one 9 * 2 further at 130.5.
    // Mirroring puts the right one first. The top is 230 - 6 * 2 + 0.5 = 218.5.
    EXPECT_EQ(std::pair(quad->vertices[0].x, quad->vertices[0].y), std::pair(130.5f, 218.5f));
    EXPECT_EQ(std::pair(quad->vertices[3].x, quad->vertices[3].y), std::pair(112.5f, 236.5f));
    // The window is not dirty any more and does not paint again, so no sprite is queued for this
    // frame.
    Frames();
    EXPECT_FALSE(spriteIn());
}

TEST_F(WindowTree, ReplaysRecordEventsButNoPasswords)
{
    ProbeWnd* room = Make(WindowId::ChatRoomMake);
    ProbeEdit* title = room->AddChild<ProbeEdit>();
    ProbeEdit* password = room->AddChild<ProbeEdit>();
    title->text = "hi";
    password->text = "secret";
    password->isMasked = true;
    // Nothing is written while no replay is being recorded, and the returned size is 0.
    EXPECT_EQ(room->RecordReplayEditTexts(), 0u);
    EXPECT_TRUE(m_replay.records.empty());

    m_replay.isRecording = true;
    EXPECT_EQ(Make(WindowId::MakeChar)->RecordReplayEditTexts(), 14u)
        << "no edit, so only the bare header and no record";
    EXPECT_EQ(room->RecordReplayEditTexts(), 24u);
    // The record has a header of 14 bytes, whose third field is the full length of 24 and whose
    // last is the number of edits. Each edit follows as a length and its text. The masked one is
    // written with length 0, so "secret" never gets into the replay.
    ASSERT_THAT(
        m_replay.records,
        ElementsAre(ByteWriter().U16(0x08AE).U16(902).U16(24).U32(27).U32(2).U32(2).Append("hi").U32(0).Take()));
    title->text = "other";
    // Skips the first 10 bytes, so reading starts at the number of edits: 4 + 4 + 2 + 4 = 14 bytes
    // are used. The empty text of the masked edit leaves the password as it was.
    EXPECT_EQ(room->RestoreEditTexts(ByteSpan(m_replay.records[0]).subspan(10)), 14u);
    EXPECT_EQ(std::pair(title->text, password->text), (std::pair<std::string, std::string>("hi", "secret")));

    // Longer than a record may be, which is cut at 4096 bytes in all.
    title->text.assign(5000, 'x');
    DRAG_INFO drag;
    EXPECT_EQ(room->RecordReplayEditTexts(), 4096u);
    room->RecordReplayMsg(ButtonId::Ok);
    room->RecordReplayText(1, title->text);
    room->RecordReplayText2(1, 2, "text");
    WindowMgr().DropOnWindow(room->Position(), drag); // this window's drops are not recorded
    WindowMgr().DropOnWindow(Make(WindowId::Inventory)->Position(), drag);
    Make(WindowId::Navigation);
    std::vector<std::pair<int, size_t>> kinds;
    // The kind of a record is its second 16-bit field, at byte 2.
    for (const Bytes& record : m_replay.records)
        kinds.emplace_back(ByteView(record).U16(2), record.size());
    using testing::Pair;
    EXPECT_THAT(kinds, ElementsAre(Pair(902, 24), Pair(902, 4096), Pair(900, 26), Pair(907, 114), Pair(908, 118),
                                   Pair(901, 372), Pair(909, 10)));
}

TEST_F(WindowTree, TheScreenImageTakesEachPictureWhole)
{
    // The screen image is known by its size: a textured quad that spans the whole 1024 by 768. The
    // size of its texture tells which picture it holds.
    const auto screenImage = [this]() -> std::optional<Size> {
        for (const QueuedPrimitive& quad : Drawn()) {
            if (quad.texture && quad.vertices.size() == 4 && quad.vertices[3].x - quad.vertices[0].x == 1024 &&
                quad.vertices[3].y - quad.vertices[0].y == 768)
                return quad.texture->Extent();
        }
        return {};
    };
    const CBitmapRes* first = FindPicture("btn_ok.bmp");
    const CBitmapRes* second = FindPicture("sysbox_rd.bmp");
    ASSERT_TRUE(first && second);
    // With equal sizes the second round could not show that the texture was made anew.
    ASSERT_NE(first->Extent(), second->Extent());
    for (const CBitmapRes* picture : {first, second}) {
        WindowMgr().SetScreenImage(picture);
        Frames();
        EXPECT_EQ(screenImage(), picture->Extent());
    }
    WindowMgr().ClearScreenImage();
    Frames();
    EXPECT_EQ(screenImage(), std::nullopt);
}

TEST_F(WindowTree, APictureDrawnOverTheScreenLeavesItsKeyColourOut)
{
    const CBitmapRes* picture = FindPicture("btn_ok.bmp");
    ASSERT_TRUE(picture);
    // The corner must have the key colour, or the check for the pixel beneath would mean nothing.
    ASSERT_EQ(picture->Pixels().At({0, 0}), Argb(0xFFFF00FF));
    Frames();
    // Has to be read before the picture is drawn there.
    const Argb under = PixelAt({100, 50});
    WindowMgr().DrawBitmapAt({100, 50}, picture);
    // Brings the queued picture to the pixels without running another frame.
    Renderer().DrawScene();
    EXPECT_EQ(PixelAt({100, 50}), under);
    EXPECT_EQ(PixelAt({121, 60}), picture->Pixels().At({21, 10}));
    EXPECT_EQ(PixelAt({141, 60}), picture->Pixels().At({41, 10}));
}
