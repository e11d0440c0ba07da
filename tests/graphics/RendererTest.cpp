// What the renderer puts on the screen, and in which order.
#include "graphics/CDC.h"
#include "graphics/CRenderer.h"
#include "graphics/CTexMgr.h"
#include "graphics/ScreenDraw.h"
#include "platform/Window.h"
#include "support/SteppedClock.h"

#include <gmock/gmock.h>

#include <numeric>
#include <random>

namespace {

using testing::ElementsAre;

constexpr int kWidth = 160, kHeight = 120;
constexpr Argb kBlack{0xFF000000}, kWhite{0xFFFFFFFF}, kRed{0xFFFF0000}, kGreen{0xFF00FF00}, kBlue{0xFF0000FF};

testing::AssertionResult Looks(Argb actual, Argb expected, int tolerance = 3)
{
    const int error = std::max({std::abs(actual.R() - expected.R()), std::abs(actual.G() - expected.G()),
                                std::abs(actual.B() - expected.B())});
    if (error <= tolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << fmt::format("is {:08X}, not {:08X}", actual.value, expected.value);
}

Image Stripes(std::initializer_list<Argb> colours)
{
    Image image({static_cast<int>(colours.size()), 1});
    std::ranges::copy(colours, image.Row(0));
    return image;
}

// Ten pixels wide from x, and as high as the screen.
PRIM_QUAD Column(int x, float depth, Argb colour)
{
    return PRIM_QUAD::OfPixels(x, 0, 10, kHeight).SetDepths(1 / depth, 1 / depth).SetColour(colour);
}

class Queue : public testing::Test {
protected:
    Queue() { m_renderer.SetRasterising(false); }

    SteppedClock m_clock;
    CRenderer m_renderer{kWidth, kHeight};
};

class Drawing : public testing::Test {
protected:
    Image Show()
    {
        m_renderer.Clear(true);
        EXPECT_TRUE(m_renderer.DrawScene());
        m_renderer.Flip();
        return m_renderer.ReadPixels();
    }

    std::unique_ptr<Display> m_display = Display::Open(Display::Kind::Offscreen);
    std::unique_ptr<Window> m_window = Window::Create({.area = {0, 0, kWidth, kHeight}});
    CRenderer m_renderer{kWidth, kHeight};
};

} // namespace

TEST_F(Queue, PickingRayPassesThroughTheProjectedPoint)
{
    const C3dMatrix view = C3dMatrix().MakeLookAt({0, -200, -200}, {0, 0, 0}, {0, 1, 0});
    const C3dRay ray = m_renderer.UnProject(120, 20, view);
    const C3dVector onGround = ray.At(-ray.origin.y / ray.direction.y);
    EXPECT_GT(onGround.x, 0); // east is right and north is up
    EXPECT_GT(onGround.z, 0);

    const ScreenVertex vertex = m_renderer.ProjectVertex(onGround, view);
    EXPECT_NEAR(vertex.x, 120, 0.01);
    EXPECT_NEAR(vertex.y, 20, 0.01);
    EXPECT_NEAR(m_renderer.ProjectVertex({0, GetSin(15) / (1 + GetCos(15)) * 10, 10}, {}).y, kHeight, 0.01);
    EXPECT_NEAR(m_renderer.ProjectVertex({0, 0, 1500}, {}).z, 1, 1e-6);
    EXPECT_TRUE(std::isfinite(m_renderer.ProjectVertex({1, 1, 0}, {}).x));
}

TEST_F(Queue, FlagsAndDepthSettleTheDrawingOrder)
{
    struct Row {
        int flags;
        float depth;
        int place;
    };
    for (const Row& row : {Row{0x201, 1.000001f, 11},
                           {0x201, 1, 12},
                           {0x201, 1.000001f, 13},
                           {0x203, 100, 10},
                           {0x200, 200, 9},
                           {-1, 100, 7},
                           {5, 200, 8},
                           {3, 100, 6},
                           {1, 100, 4},
                           {1, 100, 5},
                           {1, 200, 3},
                           {0x101, 100, 2},
                           {0x1000, 100, 1},
                           {0x800, 100, 0}})
        m_renderer.AddPrimitive(Column(0, row.depth, Argb(row.place)), row.flags);

    uint32_t place = 0;
    for (const QueuedPrimitive& primitive : m_renderer.QueuedPrimitives())
        EXPECT_EQ(primitive.vertices[0].colour.value, place++);
    EXPECT_EQ(place, 14u);
}

// Long lists as a busy frame has them: far to near, the lists by texture grouped by picture, and equal places in the
// order queued, wherever the depths and the textures lie. Half the depths are shared, half differ in every digit.
TEST_F(Queue, LongListsKeepTheirOrderAndTheirTies)
{
    constexpr int kCount = 600;
    const CTexture textures[] = {CTexture(Stripes({kRed})), CTexture(Stripes({kGreen})), CTexture(Stripes({kBlue}))};
    const float depths[] = {-3, 2, 10, 10.5f, std::nextafter(10.5f, 11.0f), 100, 700, 1400, 1e30f};
    std::mt19937 random(5);
    struct Queued {
        int flags;
        float rhw;
        int texture;
    };
    std::vector<Queued> queued;
    for (int index = 0; index < kCount; ++index) {
        const Queued item{.flags = index % 3 == 0 ? RenderFlags::kAdditive : RenderFlags::kAlpha,
                          .rhw = index % 2 ? 1 / depths[random() % std::size(depths)]
                                           : 1 / (1 + static_cast<float>(random() % 1'000'000) / 64),
                          .texture = static_cast<int>(random() % std::size(textures))};
        m_renderer.AddPrimitive(Column(0, 1, Argb(static_cast<uint32_t>(index)))
                                    .SetDepths(item.rhw, item.rhw)
                                    .SetTexture(&textures[item.texture]),
                                item.flags);
        queued.push_back(item);
    }
    // The textures of a frame are told apart in the order in which it first met them.
    std::vector<int> firstMet;
    for (const Queued& item : queued) {
        if (std::ranges::find(firstMet, item.texture) == firstMet.end())
            firstMet.push_back(item.texture);
    }
    const auto metAt = [&](int texture) { return std::ranges::find(firstMet, texture) - firstMet.begin(); };
    std::vector<uint32_t> expected(kCount);
    std::iota(expected.begin(), expected.end(), 0u);
    std::ranges::stable_sort(expected, [&](uint32_t a, uint32_t b) {
        const Queued &first = queued[a], &second = queued[b];
        if (first.flags != second.flags)
            return first.flags == RenderFlags::kAlpha;
        return first.flags == RenderFlags::kAlpha ? first.rhw < second.rhw
                                                  : metAt(first.texture) < metAt(second.texture);
    });

    std::vector<uint32_t> order;
    for (const QueuedPrimitive& primitive : m_renderer.QueuedPrimitives())
        order.push_back(primitive.vertices[0].colour.value);
    EXPECT_EQ(order, expected);
    EXPECT_TRUE(m_renderer.DrawScene());
    order.clear();
    for (const QueuedPrimitive& primitive : m_renderer.DrawnPrimitives())
        order.push_back(primitive.vertices[0].colour.value);
    EXPECT_EQ(order, expected);
}

TEST_F(Queue, SceneWithoutADeviceFailsAndStillEnds)
{
    int ends = 0;
    m_renderer.SetSceneEndCallback([&] {
        ++ends;
        DrawScreenBox(0, 0, 5, 5, kBlue); // too late for any frame
    });
    m_renderer.SetRasterising(true);
    DrawScreenBox(0, 0, 5, 5, kRed);
    DrawScreenBox(0, 0, 5, 5, kRed.WithAlpha(0));

    EXPECT_FALSE(m_renderer.DrawScene());
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(m_renderer.QueuedPrimitives().empty());
    EXPECT_EQ(m_renderer.DrawnPrimitives().size(), 1u);
}

TEST_F(Queue, SpriteCacheTellsPalettesApartAndForgetsUnusedPages)
{
    const SPR_IMG image{.width = 2, .height = 1, .indices = {0, 1}};
    SpritePalette red{.colours = {kGreen, kRed}}, blue = red;
    blue.colours[1] = kBlue;
    for (const SpritePalette* palette : {&red, &blue}) {
        EXPECT_FALSE(m_renderer.FindSpriteTexture(image, *palette));
        const SpriteTexture place = m_renderer.AddSpriteTexture(image, *palette);
        EXPECT_EQ(place.texture->Pixels().At(place.area.Origin()).A(), 0);
        EXPECT_EQ(place.texture->Pixels().At(place.area.Origin() + Point{1, 0}), palette->colours[1]);
    }

    for (int i = 0; i < 2; ++i) {
        m_renderer.DrawScene();
        SleepFor(SpriteCache::kPageLifetimeMs);
        m_renderer.DrawScene();
        EXPECT_TRUE(m_renderer.FindSpriteTexture(image, red));
    }
    m_renderer.DrawScene();
    SleepFor(SpriteCache::kPageLifetimeMs + 1);
    m_renderer.DrawScene();
    EXPECT_FALSE(m_renderer.FindSpriteTexture(image, red));

    const SPR_IMG wide{.width = SpriteCache::kPageSide + 1, .height = 1};
    EXPECT_LT(m_renderer.GetSpriteTexture(wide, red).uv.right, 1);
}

TEST_F(Queue, SpriteCacheKeepsEveryPlaceAsItGrowsAndAsAPageGoes)
{
    constexpr int kImages = 3000;
    const SpritePalette palette{.colours = {kBlack, kRed}};
    std::vector<SPR_IMG> images(kImages, SPR_IMG{.width = 1, .height = 1, .indices = {1}});
    std::vector<Rect> areas;
    for (const SPR_IMG& image : images)
        areas.push_back(m_renderer.AddSpriteTexture(image, palette).area);
    const SPR_IMG wide{.width = SpriteCache::kPageSide + 1, .height = 1, .indices = std::vector<uint8_t>(2049, 1)};
    const SpriteTexture widePlace = m_renderer.AddSpriteTexture(wide, palette);
    for (int i = 0; i < kImages; ++i)
        ASSERT_EQ(m_renderer.FindSpriteTexture(images[i], palette).area, areas[i]) << i;

    // Only the wide image's page is used while the first one grows old.
    m_renderer.DrawScene();
    SleepFor(SpriteCache::kPageLifetimeMs + 1);
    EXPECT_TRUE(m_renderer.FindSpriteTexture(wide, palette));
    m_renderer.DrawScene();
    EXPECT_FALSE(m_renderer.FindSpriteTexture(images[0], palette));
    EXPECT_FALSE(m_renderer.FindSpriteTexture(images[kImages - 1], palette));
    const SpriteTexture kept = m_renderer.FindSpriteTexture(wide, palette);
    EXPECT_EQ(kept.texture, widePlace.texture);
    EXPECT_EQ(kept.area, widePlace.area);
}

TEST_F(Queue, ImagesInColourShareAPageWhateverThePalette)
{
    SPR_IMG digits[2] = {{.width = 2, .height = 1}, {.width = 1, .height = 1}};
    digits[0].texture = std::make_shared<CTexture>(Stripes({kRed, kGreen}), TextureKind::Sprite);
    digits[1].texture = std::make_shared<CTexture>(Stripes({kBlue}), TextureKind::Sprite);
    const SpritePalette red{.colours = {kBlack, kRed}}, blue{.colours = {kBlack, kBlue}};

    const SpriteTexture first = m_renderer.GetSpriteTexture(digits[0], red);
    const SpriteTexture second = m_renderer.GetSpriteTexture(digits[1], red);
    EXPECT_EQ(first.texture, second.texture);
    EXPECT_EQ(first.texture->Pixels().At(first.area.Origin() + Point{1, 0}), kGreen);
    EXPECT_EQ(second.texture->Pixels().At(second.area.Origin()), kBlue);
    EXPECT_EQ(m_renderer.GetSpriteTexture(digits[0], blue).area, first.area);
}

TEST_F(Queue, OverlayClockCountsAndEnds)
{
    m_renderer.Overlay() = {9999, ScreenOverlay::Kind::Clock};
    m_renderer.DrawOverlay();
    EXPECT_FALSE(m_renderer.QueuedPrimitives().empty());
    EXPECT_EQ(m_renderer.Overlay().counter, 0);
}

TEST(Textures, LoadOncePerNameAndFallBackToOnePixel)
{
    CTexMgr textures;
    std::vector<std::string> asked;
    textures.SetLoader([&](std::string_view name) -> std::optional<Image> {
        asked.emplace_back(name);
        if (name == "missing.bmp")
            return std::nullopt;
        return Stripes({kRed, name.ends_with(".tga") ? kRed.WithAlpha(100) : kColourKey});
    });

    const CTexture* keyed = textures.GetTexture("effect\\a.bmp");
    EXPECT_EQ(textures.GetTexture("Effect/A.BMP"), keyed);
    EXPECT_FALSE(keyed->HasAlpha());
    EXPECT_TRUE(textures.GetTexture("b.tga")->HasAlpha());
    EXPECT_EQ(textures.GetTexture("missing.bmp"), textures.DefaultTexture());
    EXPECT_EQ(textures.GetTexture("missing.bmp")->Width(), 1);
    EXPECT_THAT(asked, ElementsAre("effect\\a.bmp", "b.tga", "missing.bmp"));
}

TEST_F(Drawing, EachListBlendsAndHidesInItsOwnWay)
{
    struct Row {
        int flags;
        float depth;
        Argb seen;
        BlendPair blend = {Blend::Zero, Blend::Zero};
    };
    const Row rows[] = {
        {0, 100, kRed},             // opaque ignores the vertex alpha
        {1, 100, Argb(0xFF80007F)}, // and this one the record's blend pair
        {1, 300, kBlue},            // behind the wall
        {3, 100, Argb(0xFF8000FF)}, // additive
        {5, 100, kBlack},           // its own blend pair
        {5, 100, Argb(0xFF8000FF), {Blend::SrcAlpha, Blend::DestAlpha}},
        {0x101, 100, Argb(0xFF80007F)},
        {0x101, 9.99f, Argb(0xFF80007F)}, // a fixed-depth layer just inside the near plane
        {0x201, 300, kBlue},
        {0x201, 1, Argb(0xFF80007F)},
    };
    int x = 0;
    for (const Row& row : rows) {
        PRIM_QUAD quad = Column(x, row.depth, kRed.WithAlpha(128));
        quad.blend = row.blend;
        m_renderer.AddPrimitive(quad, row.flags);
        m_renderer.AddPrimitive(Column(x, 200, kBlue), RenderFlags::kOpaque);
        x += 10;
    }
    const Image screen = Show();
    for (int i = 0; i < std::ssize(rows); ++i)
        EXPECT_TRUE(Looks(screen.At({10 * i + 5, 5}), rows[i].seen)) << "row " << i;
}

// Once a new device has shown its first frame, the driver is made ready for the usual states before the next frame is
// drawn; that frame clears nothing and shows that the readying drew nothing.
TEST_F(Drawing, TheFrameAfterTheFirstShowsOnlyWhatItDraws)
{
    m_renderer.AddPrimitive(Column(70, 100, kRed), RenderFlags::kOpaque);
    Show();
    m_renderer.AddPrimitive(Column(20, 100, kGreen), RenderFlags::kOpaque);
    ASSERT_TRUE(m_renderer.DrawScene());
    const Image screen = m_renderer.ReadPixels();
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const Argb seen = x >= 70 && x < 80 ? kRed : x >= 20 && x < 30 ? kGreen : kBlack;
            ASSERT_TRUE(Looks(screen.At({x, y}), seen, 0)) << x << ", " << y;
        }
    }
}

TEST_F(Drawing, BodiesHideEffectsExceptThroughTheirHoles)
{
    const SPR_IMG image{.width = 2, .height = 1, .indices = {0, 1}};
    const SpritePalette palette{.colours = {kGreen, kRed}};
    const SpriteTexture place = m_renderer.GetSpriteTexture(image, palette);
    m_renderer.AddPrimitive(PRIM_QUAD::OfPixels(0, 0, 2, 1).SetDepths(0.01f, 0.01f).SetTexture(place.texture, place.uv),
                            RenderFlags::kBody);
    m_renderer.AddPrimitive(Column(0, 200, kBlue), RenderFlags::kOwnBlend);
    m_renderer.ClearSpriteCache(); // the frame keeps what it needs

    const Image screen = Show();
    EXPECT_TRUE(Looks(screen.At({0, 0}), kBlue));
    EXPECT_TRUE(Looks(screen.At({1, 0}), kRed));
}

TEST_F(Drawing, GroundIsTextureTimesShadowPlusLightThenFog)
{
    const CTexture grass(Stripes({Argb(0xFF00C800)}));
    const CTexture light(Stripes({Argb(0x80400000)}), TextureKind::Lightmap);
    m_renderer.SetFog({.start = 100, .end = 300, .colour = kBlue});
    m_renderer.EnableFog(true);
    const auto addGround = [&](int x, float depth) {
        m_renderer.AddLightmapQuad({Column(x, depth, kWhite).vertices, {}, &grass, &light});
    };
    m_renderer.AddPrimitive(Column(30, 50, kWhite).SetTexture(&light), RenderFlags::kGroundLight);
    m_renderer.AddPrimitive(Column(30, 50, kWhite).SetTexture(&grass), RenderFlags::kGround);
    m_renderer.AddPrimitive(Column(40, 400, kRed), RenderFlags::kAdditive);
    addGround(0, 50);
    addGround(10, 200);
    m_renderer.EnableLightmaps(false);
    addGround(20, 50);

    const Image screen = Show();
    EXPECT_TRUE(Looks(screen.At({5, 5}), Argb(0xFF406400)));
    EXPECT_TRUE(Looks(screen.At({15, 5}), Argb(0xFF203280)));
    EXPECT_TRUE(Looks(screen.At({25, 5}), Argb(0xFF00C800)));
    EXPECT_TRUE(Looks(screen.At({35, 5}), Argb(0xFF406400)));
    EXPECT_TRUE(Looks(screen.At({45, 5}), kBlack));
}

TEST_F(Drawing, FloorReachingBehindTheEyeKeepsItsPerspective)
{
    // Five units below the eye, from 100 behind it to 300 ahead; the texture turns from red to green at 100.
    Image halves({64, 1}, kRed);
    std::fill_n(halves.Row(0) + 32, 32, kGreen);
    const CTexture texture(halves);
    const auto corner = [&](float x, float z) {
        return m_renderer.ProjectVertex({x, 5, z}, {}, kWhite, (z + 100) / 400);
    };
    m_renderer.AddPrimitive(
        PRIM_QUAD{{corner(-90, 300), corner(90, 300), corner(-90, -100), corner(90, -100)}, &texture},
        RenderFlags::kOpaque);

    const Image screen = Show();
    const auto rowOf = [&](float z) { return static_cast<int>(corner(0, z).y); };
    EXPECT_TRUE(Looks(screen.At({80, 10}), kBlack));
    EXPECT_TRUE(Looks(screen.At({80, rowOf(115)}), kGreen));
    EXPECT_TRUE(Looks(screen.At({80, rowOf(85)}), kRed));
    EXPECT_TRUE(Looks(screen.At({80, kHeight - 1}), kRed));
}

TEST_F(Drawing, FogThickensWithDistanceAlongARecedingFloor)
{
    // Five units below the eye, from 50 to 600 ahead; the fog runs from 100 to 300.
    m_renderer.SetFog({.start = 100, .end = 300, .colour = kBlue});
    m_renderer.EnableFog(true);
    const auto corner = [&](float x, float z) { return m_renderer.ProjectVertex({x, 5, z}, {}, kRed); };
    m_renderer.AddPrimitive(PRIM_QUAD{{corner(-90, 600), corner(90, 600), corner(-90, 50), corner(90, 50)}},
                            RenderFlags::kOpaque);

    const Image screen = Show();
    for (float distance : {60.0f, 120.0f, 200.0f, 280.0f, 500.0f}) {
        const int row = static_cast<int>(std::lround(corner(0, distance).y));
        const float seen = 5 * m_renderer.ProjectionScale() / (static_cast<float>(row) - kHeight / 2.0f);
        const float fog = std::clamp((seen - 100) / 200, 0.0f, 1.0f);
        const auto channel = [](float share) { return static_cast<int>(std::lround(255 * share)); };
        EXPECT_TRUE(Looks(screen.At({80, row}), Argb(255, channel(1 - fog), 0, channel(fog)))) << distance;
    }
}

TEST_F(Drawing, StretchedCutOutHasNoFringeAndRepeatsOnlyWhenAsked)
{
    const CTexture cutOut(Stripes({kGreen, kColourKey})), stripes(Stripes({kRed, kBlue}));
    DrawScreenBox(0, 0, 40, 1, kGreen);
    cutOut.DrawSurfaceStretch(0, 0, 40, 1);
    stripes.DrawSurfaceStretch(0, 1, 40, 1);
    m_renderer.AddPrimitive(PRIM_QUAD::OfPixels(0, 2, 4, 1).SetTexture(&stripes, {0, 0, 2, 1}), RenderFlags::kScreen);

    const Image screen = Show();
    EXPECT_TRUE(Looks(screen.At({20, 0}), kGreen));
    EXPECT_TRUE(Looks(screen.At({0, 1}), kRed));
    EXPECT_TRUE(Looks(screen.At({2, 2}), kRed));
}

TEST_F(Drawing, ReductionAveragesNamedTexturesUntilReloaded)
{
    CTexMgr textures;
    textures.SetLoader([](std::string_view) { return Stripes({kRed, kBlue}); });
    m_renderer.SetTrilinearFilter(true);
    for (auto [divisor, seen] : {std::pair{2, Argb(0xFF7F007F)}, {1, kRed}}) {
        textures.SetReduction(divisor);
        textures.ReloadTextures();
        textures.GetTexture("a.bmp")->DrawSurfaceStretch(0, 0, 2, 1);
        EXPECT_TRUE(Looks(Show().At({0, 0}), seen));
    }
}

// Drawn much smaller than itself, a picture shows its smallest levels, which must follow its pixels.
TEST_F(Drawing, ShrunkenPictureShowsItsNewPixels)
{
    m_renderer.SetTrilinearFilter(true);
    CTexture picture(Image({8, 8}, kRed), TextureKind::Picture);
    for (Argb colour : {kRed, kBlue, kGreen}) {
        picture.Update({0, 0}, Image({8, 8}, colour));
        picture.DrawSurfaceStretch(0, 0, 1, 1);
        EXPECT_TRUE(Looks(Show().At({0, 0}), colour));
    }
}

// Each page holds many lightmaps side by side, so averaging would mix them.
TEST_F(Drawing, MadePicturesAreReducedButLightmapPagesAreNot)
{
    CTexMgr textures;
    textures.SetReduction(2);
    m_renderer.SetTrilinearFilter(true);
    for (auto [kind, seen] : {std::pair{TextureKind::Picture, Argb(0xFF7F007F)}, {TextureKind::Lightmap, kRed}}) {
        textures.CreateTextureFromPixels(Stripes({kRed, kBlue}), kind)->DrawSurfaceStretch(0, 0, 2, 1);
        EXPECT_TRUE(Looks(Show().At({0, 0}), seen)) << static_cast<int>(kind);
    }
}

TEST_F(Drawing, WindowIsShownPixelForPixelAndUploadedOnlyWhenItsPixelsChange)
{
    CDCBitmap window(3, 2);
    window.PutPixels({0, 1}, Stripes({kRed, kColourKey, kGreen.WithAlpha(0)}), false);
    for (int uploads : {1, 0}) {
        window.DrawToScreen(7, 9, 3, 2, kWhite);
        const Image screen = Show();
        EXPECT_EQ(m_renderer.Statistics().uploads, uploads);
        EXPECT_THAT(std::vector(screen.Row(10) + 6, screen.Row(10) + 11),
                    ElementsAre(kBlack, kRed, kBlack, kGreen, kBlack));
        EXPECT_EQ(screen.At({7, 11}), kBlack);
    }
    for (int uploads : {1, 0}) {
        window.Clear(ToBgr(kBlue)); // the second time a redraw that changes no pixel
        window.DrawToScreen(7, 9, 3, 2, kWhite.WithAlpha(128));
        EXPECT_TRUE(Looks(Show().At({7, 9}), Argb(0xFF000080)));
        EXPECT_EQ(m_renderer.Statistics().uploads, uploads);
    }
}

// Window surfaces and the plain boxes between them are drawn from one page, each surface texel for pixel; a surface
// taller than the page's shelves has a page of its own.
TEST_F(Drawing, WindowsAndBoxesShareAPageAndShowTexelForPixel)
{
    CDCBitmap left(7, 5), right(30, 9), tall(4, 600);
    left.Clear(ToBgr(kRed));
    left.PutPixels({2, 2}, Stripes({kColourKey, kGreen}), false);
    right.Clear(ToBgr(kGreen));
    tall.Clear(ToBgr(kBlue));
    left.DrawToScreen(3, 4, 7, 5, kWhite);
    DrawScreenBox(50, 50, 10, 10, kWhite.WithAlpha(128));
    right.DrawToScreen(80, 10, 30, 9, kWhite);
    tall.DrawToScreen(150, 0, 4, 600, kWhite);

    const Image screen = Show();
    EXPECT_EQ(m_renderer.Statistics().draws, 2);
    EXPECT_THAT(std::vector(screen.Row(6) + 2, screen.Row(6) + 11),
                ElementsAre(kBlack, kRed, kRed, kBlack, kGreen, kRed, kRed, kRed, kBlack));
    EXPECT_EQ(screen.At({3, 9}), kBlack);
    EXPECT_TRUE(Looks(screen.At({55, 55}), Argb(0xFF808080)));
    for (Point at : {Point{80, 10}, {109, 18}})
        EXPECT_EQ(screen.At(at), kGreen);
    EXPECT_EQ(screen.At({110, 18}), kBlack);
    EXPECT_EQ(screen.At({153, kHeight - 1}), kBlue);
}

// A surface let go of while its frame is queued keeps its place until the frame is drawn; the next surface there shows
// its own pixels, the key colour included.
TEST_F(Drawing, SurfacePlaceIsTakenAgainOnlyAfterItsFrame)
{
    CDCBitmap kept(10, 10);
    kept.Clear(ToBgr(kGreen));
    {
        CDCBitmap passing(10, 10);
        passing.Clear(ToBgr(kRed));
        passing.DrawToScreen(0, 0, 10, 10, kWhite);
    }
    kept.DrawToScreen(20, 0, 10, 10, kWhite);
    Image screen = Show();
    EXPECT_EQ(screen.At({5, 5}), kRed);
    EXPECT_EQ(screen.At({25, 5}), kGreen);

    CDCBitmap hollow(10, 10); // all key colour
    DrawScreenBox(0, 0, 10, 10, kBlue);
    hollow.DrawToScreen(0, 0, 10, 10, kWhite);
    kept.DrawToScreen(20, 0, 10, 10, kWhite);
    screen = Show();
    EXPECT_EQ(screen.At({5, 5}), kBlue);
    EXPECT_EQ(screen.At({25, 5}), kGreen);
}

// The pages live on the device alone, so a new device has every surface sent again, changed or not.
TEST_F(Drawing, SurfacesAreSentAgainToANewDevice)
{
    CDCBitmap window(6, 6);
    window.Clear(ToBgr(kGreen));
    for (int width : {kWidth, kWidth - 10, kWidth}) {
        m_renderer.SetSize(width, kHeight);
        window.DrawToScreen(2, 2, 6, 6, kWhite);
        EXPECT_EQ(Show().At({4, 4}), kGreen) << width;
    }
}

TEST_F(Drawing, MixedQueueIsMergedAndRasterisedOnlyOnDemand)
{
    const CTexture textures[] = {CTexture(Stripes({kRed})), CTexture(Stripes({kGreen}))};
    const SPR_IMG images[] = {{.width = 1, .height = 1, .indices = {1}}, {.width = 1, .height = 2, .indices = {1, 1}}};
    const SpritePalette palette{};
    m_renderer.SetRasterising(false);
    for (int i = 0; i < 10; ++i) {
        m_renderer.AddPrimitive(Column(10 * i, 200, kWhite).SetTexture(&textures[i % 2]), RenderFlags::kOpaque);
        const SpriteTexture place = m_renderer.GetSpriteTexture(images[i % 2], palette);
        m_renderer.AddPrimitive(Column(110, 100 + i, kWhite).SetTexture(place.texture, place.uv), RenderFlags::kBody);
    }
    EXPECT_TRUE(m_renderer.DrawScene());
    m_renderer.Flip();
    EXPECT_EQ(m_renderer.Statistics().draws, 0);

    EXPECT_EQ(m_renderer.ReadPixels().At({15, 5}), kGreen);
    EXPECT_EQ(m_renderer.Statistics().draws, 3);
    EXPECT_EQ(m_renderer.Statistics().triangles, 40);
}

// Columns of two pictures in turn take a draw for each picture, as long as none covers another; where they do, the
// later one stays on top. Drawn again from what the device holds, the frame looks the same.
TEST_F(Drawing, OrderedListsMergeWhatDoesNotOverlap)
{
    const CTexture red(Stripes({kRed})), green(Stripes({kGreen}));
    const auto screenColumn = [&](int x, const CTexture& texture) {
        m_renderer.AddPrimitive(Column(x, 1, kWhite).SetDepths(kScreenRhw, kScreenRhw).SetTexture(&texture),
                                RenderFlags::kScreen);
    };
    for (int x : {0, 40}) {
        screenColumn(x, red);
        screenColumn(x + 20, green);
    }
    for (const CTexture* texture : {&red, &green, &red})
        screenColumn(100, *texture);

    const Image picture = Show();
    EXPECT_EQ(m_renderer.Statistics().draws, 3);
    for (auto [x, colour] : {std::pair{5, kRed}, {25, kGreen}, {45, kRed}, {65, kGreen}, {105, kRed}})
        EXPECT_TRUE(Looks(picture.At({x, 5}), colour)) << x;

    m_renderer.RedrawLastFrame();
    EXPECT_EQ(m_renderer.ReadPixels(), picture);
}

// A picture that covers one of an earlier draw but not the latest stays on top of it: red, green over the middle, blue
// at the side, then red over the green again.
TEST_F(Drawing, OrderedListsKeepAnOverlapWithAnyLaterDraw)
{
    const CTexture red(Stripes({kRed})), green(Stripes({kGreen})), blue(Stripes({kBlue}));
    for (auto [x, texture] : {std::pair{0, &red}, {100, &green}, {40, &blue}, {100, &red}})
        m_renderer.AddPrimitive(Column(x, 1, kWhite).SetDepths(kScreenRhw, kScreenRhw).SetTexture(texture),
                                RenderFlags::kScreen);

    const Image picture = Show();
    EXPECT_EQ(m_renderer.Statistics().draws, 4);
    for (auto [x, colour] : {std::pair{5, kRed}, {45, kBlue}, {105, kRed}})
        EXPECT_TRUE(Looks(picture.At({x, 5}), colour)) << x;
}

// Turned pictures whose bounds overlap, though they do not, are merged all the same: red, green and red again take two
// draws, and each shows where it lies. Moved onto the green one in a later frame, the last red one is drawn over it.
TEST_F(Drawing, TurnedPicturesMergeWhereOnlyTheirBoundsOverlap)
{
    const CTexture red(Stripes({kRed})), green(Stripes({kGreen}));
    const auto diamond = [&](float x, float y, const CTexture& texture) {
        constexpr float kReach = 20;
        PRIM_QUAD quad = PRIM_QUAD::OfRect(0, 0, 0, 0).SetDepths(kScreenRhw, kScreenRhw).SetTexture(&texture);
        const C2dVector corners[] = {{x, y - kReach}, {x + kReach, y}, {x - kReach, y}, {x, y + kReach}};
        for (size_t i = 0; i < quad.vertices.size(); ++i) {
            quad.vertices[i].x = corners[i].x;
            quad.vertices[i].y = corners[i].y;
        }
        m_renderer.AddPrimitive(quad, RenderFlags::kScreen);
    };
    for (int frame = 0; frame < 2; ++frame) {
        diamond(30, 30, red);
        diamond(70, 70, green);
        diamond(90, 40, red);
        const Image picture = Show();
        EXPECT_EQ(m_renderer.Statistics().draws, 2);
        for (auto [at, colour] :
             {std::pair{Point{30, 30}, kRed}, {{70, 70}, kGreen}, {{90, 40}, kRed}, {{50, 50}, kBlack}})
            EXPECT_TRUE(Looks(picture.At(at), colour)) << at.x;
    }

    diamond(30, 30, red);
    diamond(70, 70, green);
    diamond(75, 70, red);
    EXPECT_TRUE(Looks(Show().At({72, 70}), kRed));
    EXPECT_EQ(m_renderer.Statistics().draws, 3);
}

// Effects behind the eye, which the device clips whole, and pictures that reach far beyond the screen were each entered
// in every cell of the grid that finds overlaps, so that three thousand of them asked for half a gigabyte. Those
// behind the eye are in no cell, the others only in the screen's, and a far-reaching picture still stays over what it
// covers.
TEST_F(Drawing, ItemsBehindTheEyeOrFarBeyondTheScreenTakeOnlyTheScreensCells)
{
    const CTexture red(Stripes({kRed})), green(Stripes({kGreen}));
    const auto queue = [&](PRIM_QUAD quad, const CTexture& texture) {
        m_renderer.AddPrimitive(quad.SetColour(kWhite).SetTexture(&texture), RenderFlags::kOwnBlend);
    };
    const PRIM_QUAD behind = PRIM_QUAD::OfPixels(20, 20, 40, 40).SetDepths(-0.02f, -0.02f);
    const PRIM_QUAD beyond = PRIM_QUAD::OfPixels(-50'000, -50'000, 100'000, 100'000).SetDepths(0.5f, 0.5f);
    m_renderer.SetRasterising(false);
    for (int i = 0; i < 3000; ++i)
        queue(i % 3 ? behind : beyond, i % 2 ? red : green);
    EXPECT_TRUE(m_renderer.DrawScene());
    m_renderer.Flip();

    m_renderer.SetRasterising(true);
    queue(beyond, red);
    queue(behind, green);
    queue(Column(100, 0.5f, kWhite), green);
    queue(beyond, red);
    const Image picture = Show();
    for (int x : {5, 25, 105})
        EXPECT_TRUE(Looks(picture.At({x, 30}), kRed)) << x;
}

// After its first upload only the device holds a sprite page; an image added later is sent on its own, and the images
// of both times are drawn from the one page.
TEST_F(Drawing, SpritePageKeepsNoCopyOnceDrawnAndSendsLaterImages)
{
    const SPR_IMG red{.width = 10, .height = 10, .indices = std::vector<uint8_t>(100, 1)};
    const SPR_IMG green{.width = 10, .height = 10, .indices = std::vector<uint8_t>(100, 2)};
    const SpritePalette palette{.colours = {kBlack, kRed, kGreen}};
    const auto queue = [&](const SPR_IMG& image, int x) {
        const SpriteTexture place = m_renderer.GetSpriteTexture(image, palette);
        m_renderer.AddPrimitive(PRIM_QUAD::OfPixels(x, 20, 10, 10).SetTexture(place.texture, place.uv),
                                RenderFlags::kBody);
        return place.texture;
    };

    const CTexture* page = queue(red, 10);
    EXPECT_TRUE(Looks(Show().At({15, 25}), kRed));
    EXPECT_TRUE(page->Pixels().IsEmpty());

    EXPECT_EQ(queue(red, 10), page);
    EXPECT_EQ(queue(green, 40), page);
    const Image picture = Show();
    EXPECT_EQ(m_renderer.Statistics().uploads, 1);
    EXPECT_TRUE(Looks(picture.At({15, 25}), kRed));
    EXPECT_TRUE(Looks(picture.At({45, 25}), kGreen));
    EXPECT_EQ(picture.At({35, 25}), kBlack);
}

// A frame is drawn straight into the window where it can be, and a window on a desktop loses its picture once it is
// shown. Edges through the centres of pixels, a picture stretched over a turned quad and a fade that darkens the shown
// frame twice come out the same to the bit, read back from a window that keeps its picture or from one that lost it,
// and the same when shown again.
TEST_F(Drawing, PictureStaysTheSameWhetherTheWindowKeepsItOrNot)
{
    const CTexture stripes(Stripes({kRed, kGreen, kBlue, kWhite}));
    const auto scene = [&] {
        m_renderer.Clear(true);
        m_renderer.AddPrimitive(PRIM_QUAD::OfRect(10, 10, 30, 20).SetColour(kWhite), RenderFlags::kScreen);
        PRIM_TRIANGLE triangle{};
        for (ScreenVertex& corner : triangle.vertices)
            corner = {.z = 0.5f, .rhw = 1, .colour = kGreen};
        triangle.vertices[0].x = 40, triangle.vertices[0].y = 30;
        triangle.vertices[1].x = 90, triangle.vertices[1].y = 30;
        triangle.vertices[2].x = 60, triangle.vertices[2].y = 70.5f;
        m_renderer.AddTrianglePrimitive(triangle, RenderFlags::kOpaque);
        m_renderer.AddPrimitive(PRIM_QUAD::OfPixels(100, 40, 50, 50)
                                    .SetTexture(&stripes)
                                    .SetDepths(1.0f / 50, 1.0f / 60)
                                    .Rotate(33, 125, 65),
                                RenderFlags::kOpaque);
    };
    const auto darken = [&] {
        DrawScreenBox(0, 0, kWidth, kHeight, Argb(0x80000000));
        m_renderer.DrawScene();
        m_renderer.Flip();
    };
    const auto play = [&](bool keepsPicture) {
        m_window->SetKeepsPicture(keepsPicture);
        std::vector<Image> pictures;
        scene();
        pictures.push_back(Show());
        darken();
        darken();
        pictures.push_back(m_renderer.ReadPixels());
        m_renderer.Flip();
        pictures.push_back(m_renderer.ReadPixels());
        scene();
        m_renderer.DrawScene();
        m_renderer.Flip();
        m_renderer.Flip();
        pictures.push_back(m_renderer.ReadPixels());
        return pictures;
    };

    const std::vector<Image> kept = play(true);
    EXPECT_TRUE(Looks(kept[0].At({20, 15}), kWhite));
    EXPECT_TRUE(Looks(kept[1].At({20, 15}), Argb(0xFF404040), 2));
    EXPECT_EQ(kept[2], kept[1]);
    EXPECT_EQ(kept[3], kept[0]);
    EXPECT_EQ(play(false), kept);
}

// The ground and the models may be drawn while the rest of the frame is queued. What is queued or changed after that
// still shows: the frame comes out as it does when it is drawn at once, and the frame shown before stays readable.
TEST_F(Drawing, FrameSentInPartEarlyShowsWhatWasQueuedAfter)
{
    m_renderer.SetFog({.start = 100, .end = 300, .colour = kBlue});
    CTexture picture(Image({1, 1}, kWhite), TextureKind::Picture);
    const auto ground = [&] {
        m_renderer.Clear(true);
        m_renderer.AddPrimitive(Column(10, 200, kRed).SetTexture(&picture), RenderFlags::kOpaque);
        m_renderer.AddPrimitive(Column(40, 200, kGreen), RenderFlags::kGround);
    };
    const auto before = [&] {
        m_renderer.EnableFog(false);
        picture.Update({0, 0}, Image({1, 1}, kWhite));
        ground();
        return Show();
    };
    struct Row {
        const char* what;
        std::function<void()> after; // queued or changed once the ground was sent
    };
    const Row rows[] = {
        {"windows only", [&] { m_renderer.AddPrimitive(PRIM_QUAD::OfRect(60, 10, 90, 20), RenderFlags::kScreen); }},
        {"a model more", [&] { m_renderer.AddPrimitive(Column(100, 200, kWhite), RenderFlags::kOpaque); }},
        {"fog", [&] { m_renderer.EnableFog(true); }},
        {"a picture drawn",
         [&] {
             picture.Update({0, 0}, Image({1, 1}, kBlue));
         }},
    };
    Show();
    Show(); // the driver is ready now, and a frame may be sent early from here on
    for (const Row& row : rows) {
        before();
        ground();
        row.after();
        const Image atOnce = Show();
        for (bool isReadBetween : {false, true}) {
            const Image shown = before();
            ground();
            m_renderer.SendGroundAndModels();
            if (isReadBetween) {
                EXPECT_EQ(m_renderer.ReadPixels(), shown) << row.what << ": the frame before";
            }
            row.after();
            EXPECT_EQ(Show(), atOnce) << row.what << (isReadBetween ? ", read between" : "");
        }
    }
}
