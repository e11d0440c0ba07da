// The ground's light, walls, water and overlays, and picking its cells.
#include "base/CodePage.h"
#include "session/CSession.h"
#include "world/C3dGround.h"
#include "world/CWeather.h"
#include "world/OnFlatMap.h"

namespace {

using testing::ElementsAre;

// The colours come in vertex order. For a ground cell's top that is corners 0 to 3, coloured by
// the cell itself, the next column, the next row and the cell diagonally beyond.
std::vector<uint32_t> ColoursOf(const QueuedPrimitive& primitive)
{
    std::vector<uint32_t> colours;
    for (const ScreenVertex& vertex : primitive.vertices)
        colours.push_back(vertex.colour.value);
    return colours;
}

TEST_F(OnFlatMap, CornersTakeTheirCellsColoursAndWallsFaceTheLowerSide)
{
    // The direction leads towards the light, and negative y is up. Flat ground gets 0.6 of it, 153
    // or 0x99, and a wall facing the lower rows gets 0.8, 204 or 0xCC.
    m_map.world.light = {.direction = {0, -0.6f, -0.8f}, .diffuse = {1, 1, 1}};
    m_map.ground.textureNames.insert(m_map.ground.textureNames.end(), {"ground\\sand.bmp", "ground\\rock.bmp"});
    m_map.Top({16, 16}).textureIndex = 1;
    m_map.Top({17, 16}).colour = Argb(0xFFFF0000);
    m_map.Cell({17, 17}).topSurface = -1;
    // Heights grow downwards, so this cell stands ten units above rows 15 and 17 and needs a wall
    // on both sides.
    m_map.Cell({14, 16}).heights.fill(-10);
    m_map.ground.surfaces.push_back({.textureIndex = 2});
    // The tops of the 32 by 32 cells use surfaces 0 to 1023, so the surface just added is number
    // 1024.
    m_map.Cell({14, 15}).nextRowWall = m_map.Cell({14, 16}).nextRowWall = 32 * 32;
    Enter();

    const auto tops = DrawnWith("ground\\sand");
    ASSERT_EQ(tops.size(), 1u) << "once, though it lies in several leaves";
    // Corner 1 takes the red of cell (17, 16). Corner 3 is black because cell (17, 17) has no top
    // surface to give a colour.
    EXPECT_THAT(ColoursOf(tops[0]), ElementsAre(0xFF999999, 0xFF990000, 0xFF999999, 0xFF000000));

    // Keyed by the wall's shade. Screen y grows downwards, so the wall nearer the camera has the
    // larger value.
    std::map<uint32_t, float> bottomOfWall;
    for (const QueuedPrimitive& wall : DrawnWith("ground\\rock"))
        bottomOfWall[wall.vertices[0].colour.value] = std::max(wall.vertices[0].y, wall.vertices[2].y);
    ASSERT_THAT(bottomOfWall, ElementsAre(testing::Key(0xFF000000), testing::Key(0xFFCCCCCC)));
    EXPECT_GT(bottomOfWall[0xFFCCCCCC], bottomOfWall[0xFF000000]) << "the south wall is the sunny one";
}

// The corners that meet at a point of the grid are lit as one, but not across a step.
TEST_F(OnFlatMap, ACornerAtAStepTakesOnlyTheLightOfItsOwnSide)
{
    // Level ground gets 0.8 of this light, 204 or 0xCC. A slope that rises with x leans towards
    // the light and gets more.
    m_map.world.light = {.direction = {-0.6f, -0.8f, 0}, .diffuse = {1, 1, 1}};
    m_map.ground.textureNames.insert(m_map.ground.textureNames.end(), {"ground\\sand.bmp", "ground\\rock.bmp"});
    m_map.Top({16, 16}).textureIndex = 1;
    m_map.Top({17, 16}).textureIndex = 2;
    m_map.Cell({16, 16}).heights[1] = -10; // raised towards the light, above its neighbours' corners
    Enter();

    const auto sloped = DrawnWith("ground\\sand"), level = DrawnWith("ground\\rock");
    ASSERT_EQ(sloped.size(), 1u);
    ASSERT_EQ(level.size(), 1u);
    // Their corners 1 and 0 meet at the step; the level cell's corner there sees only level ground.
    EXPECT_THAT(ColoursOf(level[0]), ElementsAre(0xFFCCCCCC, 0xFFCCCCCC, testing::_, 0xFFCCCCCC));
    EXPECT_GT(Argb(ColoursOf(sloped[0])[1]).G(), 0xCC) << "the raised corner faces the light";
}

TEST_F(OnFlatMap, LightmapsShadeTheGroundAndWhoeverStandsOnIt)
{
    m_map.ground.lightmaps.resize(1025, m_map.ground.lightmaps[0]);
    // 51 / 255 leaves 0.2 of the full light.
    m_map.ground.lightmaps[1024].shadow.fill(51);
    m_map.ground.lightmaps[1024].colour.fill(Rgb(0x200000));
    // The four ground cells round the middle cover walking cells 30 to 33 in both directions, as a
    // ground cell is two walking cells wide.
    for (const Point cell : {Point{15, 15}, {16, 15}, {15, 16}, {16, 16}})
        m_map.Top(cell).lightmapIndex = 1024;
    m_map.grid.cells[31 * 64 + 31].heights.fill(-3); // a bridge
    Enter();

    const C3dGround& ground = *World().Ground();
    // The lightmap's red counts double on top of the shadow: 2 * 32 / 256 = 0.25.
    EXPECT_EQ(ground.GetCellLightColor({32, 32}), (C3dVector{0.2f + 0.25f, 0.2f, 0.2f}));
    // Cell (31, 31) is over darkened ground but three units above it, so the shade must not reach
    // it. Cells off the grid get full light too.
    for (const Point lit : {Point{31, 31}, {10, 10}, {-1, 0}, {64, 0}})
        EXPECT_EQ(ground.GetCellLightColor(lit), (C3dVector{1, 1, 1}));
    // These are world units from the middle of the map, not a cell, so (1, 1) falls on the
    // darkened ground cell (16, 16).
    EXPECT_EQ(ground.GetCellColor(1, 1), Rgb(0x400000));

    const Point pixel = ScreenPointOf({30, 32});
    Frames();
    // Green shows the shadow by itself, since this lightmap adds nothing but red.
    const int shaded = PixelAt(pixel).G();
    Session().m_options.lightMap = false;
    Frames();
    EXPECT_NEAR(shaded, PixelAt(pixel).G() * 0.2, 2);
}

TEST_F(OnFlatMap, WaterCoversLowGroundAndCyclesItsPictures)
{
    m_map.world.water = {.level = 0, .type = 8, .waveHeight = 0, .animationInterval = 2};
    // Larger heights lie lower, so this corner dips below the water level and one cell of water is
    // drawn.
    m_map.Cell({16, 16}).heights[3] = 4;
    Enter();
    // DrawnWith runs one frame, so a pass is a tick. Two ticks for each of 32 pictures make a
    // cycle of 64: tick 63 shows picture 31, tick 64 picture 0 again and tick 66 picture 1.
    for (int tick = 1; tick <= 66; ++tick) {
        const auto water = DrawnWith("워터"_ko);
        ASSERT_EQ(water.size(), 1u);
        EXPECT_EQ(water[0].textureName, "워터"_ko + fmt::format("\\water0{:02}.jpg", tick / 2 % 32));
        EXPECT_EQ(water[0].vertices[0].colour, Argb(0x90FFFFFF));
    }

    // Far above a bed that is out of view, and with numbers that must not overflow.
    for (GND_CELL& cell : m_map.ground.cells)
        cell.heights.fill(300);
    // An interval of zero must not be divided by, and the huge speed and pitch must still give
    // usable wave heights.
    m_map.world.water = {.level = 5, .waveSpeed = -1e30f, .wavePitch = 1e30f, .animationInterval = 0};
    Enter();
    // The two are initialised from left to right, so they hold two successive frames.
    const auto before = DrawnWith("워터"_ko), after = DrawnWith("워터"_ko);
    ASSERT_GT(before.size(), 50u);
    EXPECT_NE(before[0].vertices[0].y, after[0].vertices[0].y) << "it ripples";

    // However long a picture is to stay, it stays that long.
    m_map.world.water.animationInterval = 2'000'000;
    Enter();
    C3dGround& ground = *World().Ground();
    // Ticks the water directly, since drawing a frame for each of two million ticks would take far
    // too long. The count carries on from one call to the next.
    const auto pictureAfter = [&](int ticks) {
        for (int tick = 0; tick < ticks; ++tick)
            ground.UpdateWater();
        return ground.GetWaterTexture()->Name();
    };
    EXPECT_EQ(pictureAfter(1'500'000), "워터"_ko + "\\water000.jpg");
    // 1,500,000 + 600,000 ticks pass the interval of 2,000,000 once.
    EXPECT_EQ(pictureAfter(600'000), "워터"_ko + "\\water001.jpg");
}

TEST_F(OnFlatMap, WaterDrawnBeforeItsFirstTickTakesThatTickFirst)
{
    // With an interval of one tick the picture's number tells whether a tick was taken.
    m_map.world.water = {.level = 0, .type = 8, .waveHeight = 0, .animationInterval = 1};
    m_map.Cell({16, 16}).heights[3] = 4;
    Enter();
    C3dGround& ground = *World().Ground();
    ground.SetWater(m_map.world.water);
    Renderer().ClearRenderLists();
    // Called without a frame, so nothing else has ticked the water since SetWater. Had drawing not
    // taken the tick itself, the picture would still be number 000.
    ground.RenderCellsAndWater(View().ViewMatrix(), {{0, 0}, {31, 31}}, false);
    EXPECT_EQ(ground.GetWaterTexture()->Name(), "워터"_ko + "\\water001.jpg");
}

TEST_F(InWorld, TheCellUnderThePointerIsFoundAndMarked)
{
    for (const Point cell : {sample::kYardStart, {33, 20}, {7, 57}, {44, 30}, {0, 0}, {63, 63}}) {
        for (const float longitude : {0.0f, 130.0f}) {
            View().m_target.longitude = longitude;
            MoveTo(cell);
            const Point pixel = ScreenPointOf(cell);
            // The way there and back: the cell is projected to a pixel, and the ray through that
            // pixel must find the same cell, also at the grid's two far corners and with the
            // camera turned.
            EXPECT_EQ(World().PickCell(Renderer().UnProject(pixel.x, pixel.y, View().ViewMatrix())), cell);

            View().m_cellCursor = {cell, Argb(0x6600FFAA)};
            Frames();
            const auto drawn = Drawn();
            const auto mark = std::ranges::find(drawn, "grid.tga", &QueuedPrimitive::textureName);
            ASSERT_NE(mark, drawn.end());
            // Vertices 0 and 3 are opposite corners, so their mean lies about in the middle of the
            // mark. Perspective and whole pixels account for the tolerance.
            EXPECT_NEAR((mark->vertices[0].x + mark->vertices[3].x) / 2, pixel.x, 1);
            EXPECT_NEAR((mark->vertices[0].y + mark->vertices[3].y) / 2, pixel.y, 1);
        }
    }
    // This ray starts above the ground and goes further up, so it meets no cell.
    EXPECT_EQ(World().PickCell({{0, -50, 0}, {0, -1, 0}}), std::nullopt);
    // The first is on the grid but has its last flag set. The other two lie one column off either
    // side.
    for (const CellCursor& unseen : {CellCursor{{63, 63}, {}, true}, {{-1, 63}}, {{64, 63}}}) {
        View().m_cellCursor = unseen;
        Frames();
        EXPECT_FALSE(WasDrawn("grid.tga"));
    }
}

TEST_F(OnFlatMap, ACellIsFoundByColumnAndRowAndNoneOffTheGrid)
{
    m_map.Cell({5, 7}).heights.fill(-3);
    m_map.Cell({7, 5}).topSurface = -1;
    Enter();
    const C3dGround& ground = *World().Ground();
    ASSERT_TRUE(ground.GetCellAddress(5, 7) && ground.GetCellAddress(7, 5));
    // Cells (5, 7) and (7, 5) were made different, so swapped column and row would show.
    EXPECT_EQ(ground.GetCellAddress(5, 7)->heights[3], -3);
    EXPECT_EQ(ground.GetCellAddress(7, 5)->top, C3dGround::kNoSurface);
    const int width = ground.Width(), height = ground.Height();
    // Both coordinates need their own check. In a row by row array, column -1 of row 1 would land
    // on the last cell of row 0, and column width of row 0 on the first cell of row 1.
    for (auto [x, y] : {std::pair{-1, 1}, {width, 0}, {0, height}, {0, -1}})
        EXPECT_EQ(ground.GetCellAddress(x, y), nullptr) << x << ", " << y;
}

TEST_F(OnFlatMap, ARayStraightDownFindsItsCellNearTheEdgeOfALeaf)
{
    // 64 ground cells make 128 walking cells a side, which column 127 below needs.
    m_map = FlatMap(64);
    Enter();
    // A leaf is four cells wide, so each of these lies three quarters of the way out from the middle of its leaf.
    for (const Point cell : {Point{3, 3}, {4, 67}, {127, 60}})
        EXPECT_EQ(World().PickCell({CellToWorld(cell) - C3dVector{0, 50, 0}, {0, 1, 0}}), cell);
}

TEST_F(OnFlatMap, ACellMarkLiesOnTheSlopeOfItsOwnCell)
{
    const std::array<float, 4> slope{-2, -4, -2, -4};
    // The ground itself stays flat at 0, so a mark that followed the ground instead of the walking
    // grid would miss the expected points.
    m_map.grid.cells[32 * 64 + 33].heights = slope; // the east half of a ground cell
    Enter();
    View().m_cellCursor = {{33, 32}, Argb(0xFFFFFFFF)};
    Frames();
    const auto drawn = Drawn();
    const auto mark = std::ranges::find(drawn, "grid.tga", &QueuedPrimitive::textureName);
    ASSERT_NE(mark, drawn.end());
    for (int corner = 0; corner < 4; ++corner) {
        // Column 33 begins one cell of 5 units east of the map's middle, so x runs from 5 to 10
        // and z from 0 to 5.
        const C3dVector point{5.0f + 5.0f * float(corner % 2), slope[corner], 5.0f * float(corner / 2)};
        const ScreenVertex expected = Renderer().ProjectVertex(point, View().ViewMatrix());
        EXPECT_NEAR(mark->vertices[corner].x, expected.x, 0.01f) << corner;
        EXPECT_NEAR(mark->vertices[corner].y, expected.y, 0.01f) << corner;
    }
}

// Where the walking grid ends short of the ground, a mark takes the ground cell's slope, halved with its corners.
TEST_F(OnFlatMap, ACellMarkBeyondTheWalkingGridLiesOnTheGround)
{
    // Columns now end at 32, so cell (33, 32) has ground but no walking cell.
    m_map.grid.width = 33;
    m_map.grid.cells.resize(size_t(33) * m_map.grid.height);
    m_map.Cell({16, 16}).heights = {0, -4, -2, -6};
    LeaveMap();
    ResMgr().UnloadUnlocked();
    m_map.WriteTo(m_folder);
    // The steps are those of Enter, but half of a width of 33 would put the player in column 16,
    // far from the mark.
    EnterMap(FlatMap::kName, {32, 32});
    View().m_cellCursor = {{33, 32}, Argb(0xFFFFFFFF)};
    Frames();
    const auto drawn = Drawn();
    const auto mark = std::ranges::find(drawn, "grid.tga", &QueuedPrimitive::textureName);
    ASSERT_NE(mark, drawn.end());
    // The east half of the upper rows: the corners at half width are means, (0 - 4) / 2 = -2 and,
    // in the middle of the cell, (0 - 4 - 2 - 6) / 4 = -3. On the east edge stand -4 and (-4 - 6)
    // / 2 = -5.
    const float heights[4] = {-2, -4, -3, -5};
    for (int corner = 0; corner < 4; ++corner) {
        const C3dVector point{5.0f + 5.0f * float(corner % 2), heights[corner], 5.0f * float(corner / 2)};
        const ScreenVertex expected = Renderer().ProjectVertex(point, View().ViewMatrix());
        EXPECT_NEAR(mark->vertices[corner].x, expected.x, 0.01f) << corner;
        EXPECT_NEAR(mark->vertices[corner].y, expected.y, 0.01f) << corner;
    }
}

TEST_F(OnFlatMap, DarknessFallsAndLiftsAgain)
{
    m_map.world.light.ambient = {0.2f, 0.2f, 0.2f};
    Enter();
    const auto colourAfter = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame)
            Weather().UpdateLight();
        return DrawnWith(FlatMap::kTexture).at(0).vertices[0].colour;
    };
    Weather().SetDark();
    // Far more steps than the fall takes, so this is the darkest state: red sinks to 0.6 while
    // blue stays full.
    const Argb night = colourAfter(500);
    EXPECT_NEAR(night.R(), 0.6 * 255, 2);
    EXPECT_EQ(night.B(), 255);
    Weather().ClearDark();
    // Half of the 0.4 that red had lost is back by now. The next 60 steps more than cover the
    // rest, and the colour stops at white.
    EXPECT_NEAR(colourAfter(49).R(), 0.8 * 255, 2);
    EXPECT_EQ(colourAfter(60), Argb(0xFFFFFFFF));

    Weather().StartLightning();
    // Even with no step asked for, DrawnWith runs one frame.
    EXPECT_NEAR(colourAfter(0).R(), 0.36 * 255, 1);
    EXPECT_EQ(colourAfter(1).R(), 255);
    EXPECT_EQ(colourAfter(1200).R(), 255);
}

} // namespace
