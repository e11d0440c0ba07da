// Finding routes and walking them, and picking among screen boxes.
#include "sample/kit/Writers.h"
#include "world/CActorPickNode.h"
#include "world/CPathFinder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>

namespace {

// Places within a cell are in sixteenths, so 8 is the centre.
constexpr Point kMiddle{8, 8};

struct Routes : testing::Test {
    // The first row is y = 0. '#' is a wall and '~' a cliff.
    void Lay(const std::vector<std::string>& rows)
    {
        // The first row sets the width, so the rows must be equally long. A 'w' is a third kind of
        // cell, which can be walked on.
        AttrData grid{int(rows[0].size()), int(rows.size())};
        for (const std::string& row : rows) {
            for (const char cell : row)
                grid.cells.push_back({.type = CellType{cell == '#' ? 1 : cell == '~' ? 5 : cell == 'w' ? 3 : 0}});
        }
        // The grid passes through the file format, so the finder works on what C3dAttr reads from
        // it.
        ASSERT_TRUE(m_attr.Load(sample::WriteGat(grid)));
        m_finder.SetAttr(&m_attr);
    }

    std::vector<Point> Route(Point start, Point goal)
    {
        // Stays empty on failure. m_path cannot tell, because a failed search leaves the earlier
        // route in it.
        std::vector<Point> cells;
        if (m_finder.FindPath(1000, start, kMiddle, goal, 100, m_path)) {
            for (const PathStep& step : m_path.steps)
                cells.push_back(step.cell);
        }
        return cells;
    }

    // Declared before m_finder, which is given its address, so it is destroyed after it.
    C3dAttr m_attr;
    CPathFinder m_finder;
    CPathInfo m_path;
};

TEST_F(Routes, GoRoundWallsWithoutCuttingCorners)
{
    Lay({".#.", ".~.", ".w."});
    // From (0, 1) the diagonal to (1, 2) would brush the cliff at (1, 1), so the route goes by (0,
    // 2).
    const std::vector<Point> round{{0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}, {2, 1}, {2, 0}};
    EXPECT_EQ(Route({0, 0}, {2, 0}), round);
    EXPECT_EQ(Route({1, 0}, {2, 0}).size(), 2u) << "a walker may leave a blocked cell";
    // The start may even lie off the grid, as long as the goal can be walked on.
    EXPECT_EQ(Route({-1, 1}, {0, 1}).size(), 2u);

    // The goals are the start itself, a wall, a cliff and a cell off the grid. The extreme values
    // would overflow a plain int difference between start and goal.
    for (const auto& [start, goal] : {std::pair<Point, Point>{{0, 0}, {0, 0}},
                                      {{0, 0}, {1, 0}},
                                      {{0, 0}, {1, 1}},
                                      {{0, 0}, {INT_MAX, 0}},
                                      {{INT_MIN, INT_MAX}, {0, 0}}})
        EXPECT_THAT(Route(start, goal), testing::IsEmpty());
    EXPECT_EQ(m_path.steps.size(), 2u) << "a failure keeps the old route";
}

TEST_F(Routes, EndAt149CellsUnlessUnbounded)
{
    Lay({std::string(200, '.')});
    // The start counts as a cell, so column 148 is the 149th and column 149 is one too many.
    EXPECT_EQ(Route({0, 0}, {148, 0}).size(), 149u);
    EXPECT_THAT(Route({0, 0}, {149, 0}), testing::IsEmpty());
    m_finder.SetUnbounded(true);
    EXPECT_EQ(Route({0, 0}, {199, 0}).size(), 200u);

    // A wall through both rows leaves no way, and the search must end by itself although the bound
    // was lifted.
    Lay({"..#.", "..#."});
    EXPECT_THAT(Route({0, 0}, {3, 0}), testing::IsEmpty());
}

TEST_F(Routes, AreTimedFromWhereTheWalkerStands)
{
    Lay({"#####", "#...#", "##..#", "###.#"});
    // Sixteenth 0 is half a cell west of the centre. At 100 ms a cell the first step takes 150 ms,
    // the diagonal 141 and the last 100, which gives arrivals at 1150, 1291 and 1391.
    ASSERT_TRUE(m_finder.FindPath(1000, {1, 1}, {0, 8}, {3, 3}, 100, m_path));
    ASSERT_EQ(m_path.steps.size(), 4u);

    struct Moment {
        uint32_t time;
        int segment;
        float x, y;
        int dir;
        uint32_t arrival;
    };
    // Until 1050 the walker is reported at the centre of (1, 1), even before the route starts at
    // 1000.
    for (const Moment& expected : {Moment{900, 0, 1, 1, 0, 1150},
                                   {1050, 0, 1, 1, 0, 1150},
                                   {1100, 0, 1.5f, 1, 6, 1150},
                                   {1150, 1, 2, 1, 6, 1291},
                                   {1341, 2, 3, 2.5f, 0, 1391},
                                   {1391, -1, 3, 3, 0, 1391}}) {
        SCOPED_TRACE(expected.time);
        float x = 0, y = 0;
        int dir = -1;
        uint32_t arrival = 0;
        EXPECT_EQ(m_path.GetPos(expected.time, x, y, dir), expected.segment);
        EXPECT_FLOAT_EQ(x, expected.x);
        EXPECT_FLOAT_EQ(y, expected.y);
        EXPECT_EQ(dir, expected.dir);
        EXPECT_EQ(m_path.GetNextStep(expected.time, arrival, x, y), expected.segment);
        EXPECT_EQ(arrival, expected.arrival);
    }

    float x = 0, y = 0;
    int dir = 0;
    EXPECT_EQ(m_path.GetPos(1100, x, y, dir), CPathInfo::kArrived) << "it never goes back";
    ASSERT_TRUE(m_finder.FindPath(1000, {0, 1}, {8, 8}, {1, 1}, 100, m_path));
    EXPECT_EQ((C2dVector{m_path.startX, m_path.startY}), (C2dVector{0.5f, 1}))
        << "in the first column the sixteenths alone";
    // This start is 50 ms before the 32-bit clock wraps, so at time 0 half of the first 100 ms
    // step is done.
    ASSERT_TRUE(m_finder.FindPath(0xFFFFFFCE, {1, 1}, kMiddle, {3, 1}, 100, m_path));
    EXPECT_EQ(m_path.GetPos(0, x, y, dir), 0) << "the clock wraps on the way";
    EXPECT_FLOAT_EQ(x, 1.5f);
}

TEST(PickTree, PrefersItsOwnQuadrantUntilClearedAndThenTheHighestPriority)
{
    CActorPickNode tree;
    const auto fill = [&] {
        // Boxes 1 and 4 reach across the middle at x = 50, so no quadrant holds them. Box 2 fits
        // the upper right quadrant and box 3 the upper left.
        tree.AddActor({.left = 10, .top = 10, .depthKey1 = 5, .right = 90, .bottom = 40, .id = 1});
        tree.AddActor({.left = 60, .top = 10, .depthKey1 = 1, .right = 80, .bottom = 40, .id = 2});
        tree.AddActor({.left = 10, .top = 10, .right = 30, .bottom = 40, .depthKey2 = 5, .id = 3});
        tree.AddActor({.left = 10, .top = 60, .depthKey1 = 1, .right = 90, .bottom = 90, .depthKey2 = -1, .id = 4});
    };
    const auto pick = [&](float x, float y) { return tree.PickAt(x, y).value_or(PICK_BOX()).id; };

    tree.Create(1, 0, 0, 100, 100);
    fill();
    // Box 2 wins from its quadrant although box 1 has the higher priority. At x = 85 box 2 has
    // ended and box 1 is found.
    EXPECT_EQ(pick(70, 20), 2u);
    EXPECT_EQ(pick(85, 20), 1u);
    tree.Clear();
    EXPECT_EQ(pick(70, 20), 0u);
    fill();
    // Clear drops the quadrants along with the boxes, so box 1 now competes directly and wins by 5
    // to 1.
    EXPECT_EQ(pick(70, 20), 1u);
    // The two depth keys add up: 5 + 0 for box 1 equals 0 + 5 for box 3. Box 4 has 1 - 1 = 0 and
    // is not picked.
    EXPECT_EQ(pick(20, 20), 1u) << "the first of two equals";
    EXPECT_EQ(pick(90, 20), 0u) << "on the edge";
    EXPECT_EQ(pick(20, 70), 0u) << "without priority";
}

} // namespace
