// The route guide on the small test map, with a graph of a few maps made here.
#include "base/Chunks.h"
#include "core/Paths.h"
#include "graphics/CRenderer.h"
#include "guide/CNaviMgr.h"
#include "net/PacketView.h"
#include "replay/CReplayMgr.h"
#include "session/CSession.h"
#include "session/ChatCommands.h"
#include "support/InGame.h"
#include "ui/framework/UIWindowMgr.h"
#include "world/CPathFinder.h"

#include <gmock/gmock.h>

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// The tests also compare the end of the drawn trail with this cell and place a second gate four
// cells below it.
constexpr Point kGateCell{40, 32};   // on the yard, leads to the meadow
constexpr Point kPaidCell{32, 44};   // on the yard, leads straight to the cave
constexpr Point kMeadowExit{20, 20}; // on the meadow, leads to the cave

// The link and map pointers only borrow. The navigation manager owns the maps and scrolls, and
// each map owns its links, so a test that clears the graph must not use these members afterwards.
// With no options on, the one way to the cave is gate, then meadow exit; the paid link is a
// shortcut of one leg that has to be switched on.
class NaviRoute : public InGame {
protected:
    // The base set-up comes first because it brings up the game with the sample tables loaded;
    // their graph is then cleared so that only the maps made here can be part of a route. Maps
    // come before links, since a link is built from pointers to both of its maps.
    void SetUp() override
    {
        InGame::SetUp();
        CNaviMgr& navi = NaviMgr();
        navi.ClearGraph();
        // The yard carries the sample map's name because the guide finds the player's place in the
        // graph by the name of the current map.
        m_yard = AddMap(std::string(sample::kYard), 64, 64);
        m_meadow = AddMap("meadow", 40, 40);
        m_cave = AddMap("cave", 30, 30);
        m_gate = AddLink(*m_yard, 1, navi_type::kWarp, kGateCell, *m_meadow, {10, 10});
        m_meadowExit = AddLink(*m_meadow, 2, navi_type::kWarp, kMeadowExit, *m_cave, {5, 5});
        m_paid = AddLink(*m_yard, 3, navi_type::kLinkPaid, kPaidCell, *m_cave, {5, 5});
        // Legs are joined only by such exits, not by standing on the same map. Without this edge
        // of 15 cells the gate would still lead to the meadow, but no route would go on to the
        // cave.
        m_gate->AddExit({m_meadowExit, 15});
    }

    // The map's number is the count before it is added, so numbers follow the order of adding. The
    // returned pointer stays good when more maps are added, because the list holds owning pointers
    // and not the maps themselves.
    CNavi_Map* AddMap(std::string name, int width, int height)
    {
        NaviMgr().AddMap(std::make_unique<CNavi_Map>(NaviMgr().GetMapCount(), name, name + " land", width, height, 0));
        return NaviMgr().Maps().back().get();
    }

    // The id goes into the name as well, so a chat line such as "Take link 3," shows which link
    // the guide chose.
    static CNavi_Link* AddLink(CNavi_Map& owner, int id, int type, Point cell, CNavi_Map& to, Point arrival)
    {
        auto link = std::make_unique<CNavi_Link>(type, 0, "link " + std::to_string(id), "", cell, &owner, &to, arrival);
        link->SetId(id);
        // The raw pointer has to be taken before the move, which leaves the local owner empty.
        CNavi_Link* added = link.get();
        owner.AddLink(std::move(link));
        return added;
    }

    // A scroll is built with no owner map and no cell, and it is handed to the manager instead of
    // to a map. It can be used from any map the player is on.
    CNavi_Link* AddScrollTo(CNavi_Map& to)
    {
        auto scroll =
            std::make_unique<CNavi_Link>(navi_type::kScroll, 0, "scroll", "", Point{}, nullptr, &to, Point{5, 5});
        CNavi_Link* added = scroll.get();
        NaviMgr().AddScroll(std::move(scroll));
        return added;
    }

    // The flags are bits: 1 allows paid links, 2 scrolls and 4 escorts, so the default of 0 leaves
    // plain warps. A cell of -1, -1 stands for no cell, as a target that is a whole map has none.
    static bool GuideTo(std::string_view map, int flags = 0, int kind = navi_step::kMap, Point cell = {-1, -1})
    {
        return NaviMgr().Navigate(
            {.name = std::string(map), .kind = kind, .flags = flags, .quiet = 1, .x = cell.x, .y = cell.y});
    }

    CNavi_Map* m_yard = nullptr;
    CNavi_Map* m_meadow = nullptr;
    CNavi_Map* m_cave = nullptr;
    CNavi_Link* m_gate = nullptr;
    CNavi_Link* m_meadowExit = nullptr;
    CNavi_Link* m_paid = nullptr;
};

// Copies the result list in the order in which the legs are taken, so that a test can compare a
// whole route by link identity.
std::vector<CNavi_Link*> Legs()
{
    std::vector<CNavi_Link*> legs;
    for (int i = 0; i < NaviMgr().GetResultListSize(); ++i)
        legs.push_back(NaviMgr().GetResultEntry(i));
    return legs;
}

} // namespace

TEST_F(NaviRoute, AMapTwoWarpsAwayIsReachedThroughTheMeadow)
{
    EXPECT_TRUE(GuideTo("cave"));
    // The paid link would need one leg only, but flags of 0 rule it out.
    EXPECT_THAT(Legs(), ElementsAre(m_gate, m_meadowExit));
    EXPECT_EQ(NaviMgr().GetCurrentLeg(), 0);
    EXPECT_TRUE(NaviMgr().IsDrawingPath());
    // The local path covers the current map alone, so it ends at the first leg's warp and not in
    // the cave.
    EXPECT_EQ(NaviMgr().GetLocalPath().steps.back().cell, kGateCell);
    EXPECT_THAT(ChatTexts(), ElementsAre("[Guide] Follow the red trail to the next warp.", "Take link 1,",
                                         "which leads to meadow."));
}

// With paid links allowed, the route of one leg beats the one of two legs, because the number of
// legs is compared before the cost.
TEST_F(NaviRoute, FewerLegsWinOverAFewerCells)
{
    constexpr int kPaidLinks = 1;
    EXPECT_TRUE(GuideTo("cave", kPaidLinks));
    EXPECT_THAT(Legs(), ElementsAre(m_paid));
}

TEST_F(NaviRoute, ParallelWarpsAreFollowedFromTheCheapestOnly)
{
    // Forty warps between the same two maps each way would make 40^n nodes if every copy went on.
    CNavi_Map* far = AddMap("far", 20, 20);
    std::vector<CNavi_Link*> there;
    // The column repeats after twenty links, so each cell carries two of them; the ids from 100 to
    // 139 keep them apart.
    for (int i = 0; i < 40; ++i)
        there.push_back(AddLink(*m_cave, 100 + i, navi_type::kWarp, {i % 20, 2}, *m_meadow, {10, 10}));
    CNavi_Link* toFar = AddLink(*m_meadow, 200, navi_type::kWarp, {30, 30}, *far, {1, 1});
    // The way on to the far map costs 50 while each way back costs 10, so the search has the cheap
    // detours in hand before it gets to the goal.
    m_meadowExit->AddExit({toFar, 50});
    // Each of the forty links leads back to the meadow exit, which makes a cycle out of every
    // pair. The search has to come to an end in spite of them.
    for (CNavi_Link* link : there) {
        m_meadowExit->AddExit({link, 10});
        link->AddExit({m_meadowExit, 10});
    }
    EXPECT_TRUE(GuideTo("far"));
    EXPECT_THAT(Legs(), ElementsAre(m_gate, m_meadowExit, toFar));
}

// Both routes have two legs and equal distances to their first gate, so the exit distance alone
// decides. Against the 15 of the first gate, 16 loses, 15 ties and 14 wins.
TEST_F(NaviRoute, BetweenRoutesOfEqualLegsTheCheaperWinsAndTheEarlierOnATie)
{
    // A second gate to the meadow as far from the player as the first, with an exit of its own there.
    CNavi_Link* sideGate = AddLink(*m_yard, 4, navi_type::kWarp, kGateCell + Point{0, 4}, *m_meadow, {12, 12});
    CNavi_Link* sideExit = AddLink(*m_meadow, 5, navi_type::kWarp, {24, 20}, *m_cave, {6, 6});
    for (auto [distance, legs] : {std::pair{16, std::vector{m_gate, m_meadowExit}},
                                  {15, {m_gate, m_meadowExit}}, // a tie: the first gate's node came first
                                  {14, {sideGate, sideExit}}}) {
        // Clearing first leaves the side gate with one exit, that of this row; otherwise the
        // distance of an earlier row could still take part.
        sideGate->ClearExits();
        sideGate->AddExit({sideExit, distance});
        EXPECT_TRUE(GuideTo("cave"));
        EXPECT_EQ(Legs(), legs) << distance;
    }
}

// Runs the route search directly with hand-made options. Both party types need paid links to be on
// and, besides that, a mode of their own: 2 for the first and 1 for the second. An escort link
// looks at the escort option and is not opened by paid links.
TEST_F(NaviRoute, LinkTypesNeedTheirOptions)
{
    const struct {
        int type;
        NaviOptions options;
        bool taken;
    } kCases[] = {
        {navi_type::kLinkPaid, {}, false},
        {navi_type::kLinkPaid, {.paidLinks = true}, true},
        {navi_type::kLinkEscort, {.paidLinks = true}, false},
        {navi_type::kLinkEscort, {.escorts = true}, true},
        {navi_type::kLinkPartyA, {.paidLinks = true, .mode = 1}, false},
        {navi_type::kLinkPartyA, {.paidLinks = true, .mode = 2}, true},
        {navi_type::kLinkPartyA, {.mode = 2}, false},
        {navi_type::kLinkPartyB, {.paidLinks = true, .mode = 1}, true},
        {navi_type::kLinkPartyB, {.paidLinks = true, .mode = 2}, false},
        {navi_type::kLastLink, {}, true},
    };
    ASSERT_TRUE(GuideTo("cave"));
    // The start links are gathered once, while the shortcut is still a paid link and paid links
    // are off. The rows can nevertheless choose it later, so options and types are judged in the
    // search and not while gathering.
    ASSERT_TRUE(NaviMgr().FindStartLinks());
    // The straight link to the cave is taken when it may be, else the way through the meadow.
    for (const auto& row : kCases) {
        m_paid->SetType(row.type);
        std::vector<CNavi_Link*> legs;
        EXPECT_GT(NaviMgr().FindCheapestRoute(legs, true, row.options), 0);
        // This must stop the test, as the next line reads the first leg.
        ASSERT_FALSE(legs.empty());
        EXPECT_EQ(legs.front() == m_paid, row.taken) << row.type << " " << row.options.mode;
    }
}

// Checks which cells of the path are drawn, in which colours, and when the path is searched anew.
TEST_F(NaviRoute, TheTrailIsDrawnAroundThePlayerWithOneBrightCell)
{
    // Picks the trail out of everything drawn by its texture name and takes the first corner's
    // colour for the whole cell.
    const auto trail = [this] {
        std::vector<Argb> colours;
        for (const QueuedPrimitive& primitive : Drawn())
            if (primitive.textureName.find("Navi_grid_") != std::string::npos)
                colours.push_back(primitive.vertices.front().colour);
        return colours;
    };
    const auto count = [](const std::vector<Argb>& colours, uint32_t colour) {
        return std::ranges::count(colours, Argb(colour));
    };
    // A target two cells away gives a path of three cells. The first and the last are left out, so
    // one remains.
    EXPECT_TRUE(GuideTo(sample::kYard, 0, navi_step::kCell, kStart + Point{2, 0}));
    Frames(1);
    EXPECT_EQ(trail().size(), 1u) << "neither end of a path is drawn";

    // Twelve diagonal steps lead there. Step 12 is the target and is not drawn, and step 11 is
    // more than ten cells from the player, which leaves steps 1 to 10.
    const Point target = kStart + Point{-12, 12};
    EXPECT_TRUE(GuideTo(sample::kYard, 0, navi_step::kCell, target));
    Frames(1);
    const std::vector<Argb> near = trail();
    EXPECT_EQ(near.size(), 10u) << "ten cells of the player";
    EXPECT_EQ(count(near, 0xAAFF0000), 1);
    EXPECT_EQ(count(near, 0x77990000), 9);

    // Far from every drawn cell, the trail starts again from the player.
    const Point away = kStart + Point{14, -14};
    // The player is put 14 cells from the old start in the direction away from the target, so the
    // whole old trail is out of drawing range. The path must then begin at the new cell and still
    // end at the same target.
    Receive(Packet(0x0088).U32(kPlayerId).U16(away.x).U16(away.y));
    Frames(1);
    ASSERT_FALSE(NaviMgr().GetLocalPath().steps.empty());
    EXPECT_EQ(NaviMgr().GetLocalPath().steps.front().cell, away);
    EXPECT_EQ(NaviMgr().GetLocalPath().steps.back().cell, target);
}

// An id can be set once: -1 is accepted and leaves the id open, 7 then fixes it, and 8 is refused.
// A type outside the range of its kind is not refused but replaced by the kind's basic type.
TEST_F(NaviRoute, ObjectsKeepTheirFirstIdAndTheirKindOfType)
{
    CNavi_Object npc(100, 5 * 65536 + 291, "Guide", "", {3, 4}, m_meadow);
    EXPECT_TRUE(npc.SetId(-1) && npc.SetId(7)) << "-1 is no id yet";
    EXPECT_FALSE(npc.SetId(8));
    EXPECT_EQ(npc.GetId(), 7);
    EXPECT_EQ(npc.GetValue(), 5 * 65536 + 291);
    npc.SetType(300);
    EXPECT_EQ(npc.GetType(), navi_type::kBareObject);
    // For a packed monster the same number is read as two halves: 5 * 65536 + 291 gives 291 from
    // the low 16 bits and 5 from the high ones. The NPC above keeps it whole.
    const CNavi_Object monster(navi_type::kPackedMonster, 5 * 65536 + 291, "Wolf", "WOLF", {}, m_meadow);
    EXPECT_EQ(monster.GetValue(), 291);
    EXPECT_EQ(monster.GetValueHigh(), 5);

    // Link types run from 200 to 206. The values just outside, 199 and 207, are both stored as
    // 200.
    for (auto [type, stored] : {std::pair{199, 200}, {207, 200}, {204, 204}, {200, 200}, {206, 206}}) {
        m_gate->SetType(type);
        EXPECT_EQ(m_gate->GetType(), stored) << type;
    }

    // The same cells between maps of the same names are the same link, whatever else differs.
    const CNavi_Link copy(navi_type::kLinkPaid, 9, "other", "", kGateCell, m_yard, m_meadow, {10, 10});
    EXPECT_EQ(m_yard->FindSameLink(copy), m_gate);
    // The flag tells an id from a position in the list. The yard holds the gate at position 0 and
    // the paid link, with id 3, at position 1, so position 5 finds nothing.
    EXPECT_EQ(m_yard->FindLink(5, false), nullptr);
    EXPECT_EQ(m_yard->FindLink(3, true), m_paid);
    EXPECT_EQ(m_yard->FindLink(1, false), m_paid);
}

TEST_F(NaviRoute, AScrollStandsOnWhicheverMapThePlayerIsOn)
{
    const CNavi_Link* scroll = AddScrollTo(*m_cave);
    EXPECT_EQ(scroll->GetOwner(), m_yard);
    // Changing the session's map name is enough, so the owner is looked up at each call and not
    // stored in the scroll. A name that the graph does not hold gives no owner.
    Session().m_map.name = "meadow";
    EXPECT_EQ(scroll->GetOwner(), m_meadow);
    Session().m_map.name = "mars";
    EXPECT_EQ(scroll->GetOwner(), nullptr);

    // It stands on no map of its own, so it is the same link as no other scroll.
    Session().m_map.name = "meadow";
    const CNavi_Link twin(navi_type::kScroll, 0, "twin", "", Point{}, nullptr, m_cave, Point{5, 5});
    EXPECT_FALSE(scroll->IsSameLink(twin));
}

// The heading is the same for each row, and the lines after it depend on the type of the first
// leg. In the second row the first leg is the paid link and not the gate, because paid links are
// allowed there; in the third, only escorts are.
TEST_F(NaviRoute, TheFirstLegsTypeSaysHowToUseIt)
{
    constexpr int kPaidLinks = 1;
    constexpr int kEscorts = 4;
    const struct {
        int gateType;
        int flags;
        std::vector<std::string> lines;
    } kCases[] = {
        {navi_type::kLink, 0, {"Walk on along the trail."}},
        {navi_type::kWarp, kPaidLinks, {"Take link 3,", "and ask to go to cave."}},
        {navi_type::kLinkEscort, kEscorts, {"Take link 1,", "and let the escort take you on."}},
    };
    for (const auto& [gateType, flags, lines] : kCases) {
        m_gate->SetType(gateType);
        // Chat lines pile up over requests, so each row starts with an empty list.
        m_chatLines.clear();
        EXPECT_TRUE(GuideTo("cave", flags));
        std::vector<std::string> expected{"[Guide] Follow the red trail to the next warp."};
        expected.insert(expected.end(), lines.begin(), lines.end());
        EXPECT_EQ(ChatTexts(), expected) << gateType;
    }
}

// A kind above the monster kind is refused without a word, and a missing NPC is refused with one
// line. Neither may touch the target, the steps or the legs of the guide that is already running.
TEST_F(NaviRoute, RequestsThatCannotStartLeaveTheGuideAsItWas)
{
    ASSERT_TRUE(GuideTo("cave"));
    // The planted step would show if a refused request cleared the route list.
    NaviMgr().m_steps = {{.kind = navi_step::kMap, .target = m_meadow}};
    m_chatLines.clear();
    EXPECT_FALSE(GuideTo("meadow", 0, navi_step::kMonster + 1));
    EXPECT_FALSE(GuideTo("meadow", 0, navi_step::kNpc, {3, 3}));
    EXPECT_THAT(ChatTexts(), ElementsAre("[Guide] The guide knows no such NPC or monster there."));
    EXPECT_EQ(NaviMgr().GetGuideTarget().target.Map(), m_cave);
    EXPECT_EQ(NaviMgr().GetStepCount(), 1);
    EXPECT_THAT(Legs(), ElementsAre(m_gate, m_meadowExit));

    // This is a copy of the target taken before the list is emptied, so the comparison below is
    // with the state from before the failed selection.
    const NaviTarget shown = NaviMgr().GetSearchTarget().target;
    NaviMgr().m_steps.clear();
    EXPECT_FALSE(NaviMgr().SelectStep(0));
    EXPECT_EQ(NaviMgr().GetSearchTarget().target, shown) << "the panel keeps its target";
}

// Being on the map already counts as success: the request returns true, says so in the chat and
// leaves no legs, even with an older target still set.
TEST_F(NaviRoute, AMapTargetOnTheCurrentMapEndsTheGuide)
{
    NaviMgr().SetTarget(m_cave, -1, -1); // left from an earlier request
    EXPECT_TRUE(GuideTo(sample::kYard));
    EXPECT_THAT(ChatTexts(), ElementsAre("[Guide] You have reached the map."));
    EXPECT_THAT(Legs(), testing::IsEmpty());
}

TEST_F(NaviRoute, ACellOnThisMapIsWalkedToAndArrivalEndsIt)
{
    EXPECT_TRUE(GuideTo(sample::kYard, 0, navi_step::kCell, {20, 50}));
    EXPECT_THAT(ChatTexts(), ElementsAre("[Guide] Follow the red trail to the place."));
    EXPECT_TRUE(NaviMgr().IsFinalApproach());
    // Eight cells off on one axis is still under way. Seven off on both axes is an arrival,
    // although that is farther in a straight line, so the larger of the two axis distances is what
    // counts.
    NaviMgr().OnPlayerWalk(20 + 8, 50);
    EXPECT_TRUE(NaviMgr().IsDrawingPath());
    NaviMgr().OnPlayerWalk(20 + 7, 50 - 7);
    EXPECT_FALSE(NaviMgr().IsDrawingPath());
    EXPECT_EQ(NaviMgr().m_guideMode, 0); // a quiet guide leaves no target shown
}

// Starting a guide uses a tighter limit than walking does: one cell away, diagonals included, is
// already there, while two cells away still gets a trail.
TEST_F(NaviRoute, StandingBesideTheTargetCellIsArriving)
{
    EXPECT_TRUE(GuideTo(sample::kYard, 0, navi_step::kCell, {kStart.x + 1, kStart.y - 1}));
    EXPECT_TRUE(GuideTo(sample::kYard, 0, navi_step::kCell, {kStart.x + 2, kStart.y}));
    EXPECT_THAT(ChatTexts(), ElementsAre("[Guide] You are there.", "[Guide] Follow the red trail to the place."));
}

TEST_F(NaviRoute, AScrollToTheTargetIsReadWhereThePlayerStands)
{
    constexpr int kScrolls = 2;
    AddScrollTo(*m_cave);
    EXPECT_TRUE(GuideTo("cave", kScrolls));
    // The scroll is the only leg, and with no walk to it the route costs 1.
    EXPECT_EQ(NaviMgr().GetRouteCost(), 1);
    EXPECT_THAT(ChatTexts(), ElementsAre("[Guide] Read the scroll first."));
    EXPECT_FALSE(NaviMgr().IsDrawingPath()); // nothing to walk to, not the map's corner
    // The panel's target is the leg to use now, while the cave remains the goal of the guide.
    EXPECT_EQ(NaviMgr().GetSearchTarget().kind, navi_step::kLeg);
}

TEST_F(NaviRoute, UnreachableTargetsAreTold)
{
    // An unknown map name fails silently, whereas a known map without a route is told in the chat.
    EXPECT_FALSE(GuideTo("nowhere"));
    EXPECT_THAT(ChatTexts(), testing::IsEmpty());
    // The gate can still be reached, but nothing leads on from the meadow, and the paid link is
    // not allowed with flags of 0.
    m_gate->ClearExits();
    EXPECT_FALSE(GuideTo("cave"));
    EXPECT_THAT(ChatTexts(), ElementsAre("[Guide] No route leads there."));

    // A kind below 0 names nothing to go to: the guide starts over and cannot reach it.
    m_chatLines.clear();
    EXPECT_FALSE(GuideTo("cave", 0, -1));
    EXPECT_THAT(ChatTexts(), ElementsAre("[Guide] The target cannot be reached."));
    // Unlike a kind that is too high, this one replaces the target before it fails.
    EXPECT_EQ(NaviMgr().GetGuideTarget().kind, -1);
}

TEST_F(NaviRoute, SavedStateGivesBackTheRouteAndTheOptions)
{
    ASSERT_TRUE(NaviMgr().Navigate({.name = "cave", .kind = navi_step::kMap, .flags = 4, .quiet = 1}));
    // The mode is set directly, apart from the request's flags, to see that it is saved along with
    // them.
    NaviMgr().m_options.mode = 2;
    Bytes saved;
    NaviMgr().SaveState(saved);
    // The reset makes sure that what is checked below comes out of the saved bytes.
    NaviMgr().ResetRoute(true);

    // The result is the number of bytes read, here all of them.
    EXPECT_EQ(NaviMgr().RestoreState(saved), static_cast<int>(saved.size()));
    EXPECT_THAT(Legs(), ElementsAre(m_gate, m_meadowExit));
    EXPECT_FALSE(NaviMgr().m_options.paidLinks);
    EXPECT_FALSE(NaviMgr().m_options.scrolls);
    EXPECT_TRUE(NaviMgr().m_options.escorts);
    EXPECT_EQ(NaviMgr().m_options.mode, 2);
    EXPECT_EQ(NaviMgr().GetGuideTarget().target.Map(), m_cave);
}

// Records one guide request into a replay file, reads it back as a raw event and runs it a second
// time.
TEST_F(NaviRoute, ARecordedGuideRequestIsAPackedEventThatGuidesAgain)
{
    MakeDirectoryPath("Replay");
    ReplayMgr().ResetInfo();
    ASSERT_TRUE(ReplayMgr().SetHeaderInfo(0, 0, "Elowen", "yard", 0, kStart, 0, 0, 0, 0));
    ASSERT_TRUE(ReplayMgr().OpenFile("Replay\\guide.vrp", kReplayWrite));
    ReplayMgr().SetState(kReplayRecording);
    ReplayMgr().WriteHeader(kHeaderFirst);
    ReplayMgr().MarkRecordStart();
    // The request has to fall between the start of the recording and the return to idle, since it
    // is the one event the file is meant to hold.
    EXPECT_TRUE(GuideTo("cave", 4));
    ReplayMgr().SetState(kReplayIdle);
    ReplayMgr().StoreRecordedLength();
    ASSERT_TRUE(ReplayMgr().CloseFile());

    ASSERT_TRUE(ReplayMgr().OpenFile("Replay\\guide.vrp", kReplayRead));
    ReplayMgr().SetState(kReplayLoaded);
    ReplayMgr().RewindToChunk();
    ReplayMgr().SetState(kReplayPlaying);
    Bytes event;
    ASSERT_TRUE(ReplayMgr().ReadRecord(event));
    // A header of 6 bytes comes first. The name fills bytes 6 to 35, so the kind stands at 36 and
    // the two single bytes follow at 40 and 41.
    ASSERT_EQ(event.size(), 54u);
    const PacketView record(event);
    EXPECT_EQ(record.U16(0), 2222);
    EXPECT_EQ(record.U16(2), 910);
    EXPECT_EQ(record.Text(6, 30), "cave");
    EXPECT_EQ(record.I32(36), navi_step::kMap);
    EXPECT_EQ(record.U8(40), 4) << "the flags";
    EXPECT_EQ(record.U8(41), 1) << "quiet";
    ReplayMgr().SetState(kReplayIdle);
    ReplayMgr().CloseFile();

    // Without the reset, the legs from the recorded run would still be there and would satisfy the
    // checks.
    NaviMgr().ResetRoute(true);
    EXPECT_TRUE(NaviMgr().Navigate(CNaviMgr::ReadNavigateEvent(record)));
    EXPECT_THAT(Legs(), ElementsAre(m_gate, m_meadowExit));
    EXPECT_TRUE(NaviMgr().m_options.escorts);
}

TEST_F(NaviRoute, AnEmptyStateSavesOnlyItsFixedChunks)
{
    Bytes saved;
    NaviMgr().SaveState(saved);
    std::vector<int> tags;
    ChunkReader chunks(saved);
    while (const auto chunk = chunks.Next())
        tags.push_back(chunk->tag);
    // The order is part of the check: 8000 opens the state and 8001 closes it, while 8012 comes
    // after 8023. Chunks that hold a target or legs are absent because nothing is set.
    EXPECT_THAT(tags, ElementsAre(8000, 8002, 8003, 8004, 8005, 8009, 8010, 8011, 8013, 8014, 8016, 8017, 8018, 8019,
                                  8020, 8023, 8012, 8001));
    // Three bytes that do not begin with the opening tag, and a tag cut in half, both give -1. The
    // tag is stored low byte first, so 0x40, 0x1F reads as 0x1F40, which is 8000.
    EXPECT_EQ(NaviMgr().RestoreState(Bytes{1, 2, 3}), -1);
    EXPECT_EQ(NaviMgr().RestoreState(Bytes{0x40}), -1);
    EXPECT_EQ(NaviMgr().RestoreState(Bytes{0x40, 0x1F, 0, 0}), 4); // 8000 with its length cut off
}

// A scroll belongs to no map, and its leg is dropped on restoring, but the target outlives it.
TEST_F(NaviRoute, AScrollLegAndAnUnknownMapAreNotRestored)
{
    constexpr int kScrolls = 2;
    AddScrollTo(*m_cave);
    ASSERT_TRUE(GuideTo("cave", kScrolls));
    Bytes saved;
    NaviMgr().SaveState(saved);
    NaviMgr().RestoreState(saved);
    EXPECT_THAT(Legs(), testing::IsEmpty());
    EXPECT_EQ(NaviMgr().GetGuideTarget().target.Map(), m_cave);

    // A state written by hand, with a map target the graph does not know between the opening and
    // the closing mark. The target comes back as an empty cell target and not as a map without a
    // pointer.
    ByteWriter unknownMap;
    unknownMap.U32(navi_step::kMap).Append("mars");
    ChunkWriter chunks;
    chunks.Mark(8000).Chunk(8008, unknownMap.Data()).Mark(8001);
    NaviMgr().RestoreState(chunks.Data());
    EXPECT_EQ(NaviMgr().GetGuideTarget().kind, navi_step::kCell);
    EXPECT_FALSE(NaviMgr().GetGuideTarget().target);
}

// An NPC saved under the monster kind comes back as it was saved, as a monster target.
TEST_F(NaviRoute, ARestoredTargetKeepsItsKindAndObject)
{
    auto npc = std::make_unique<CNavi_Object>(100, 46, "Guide", "", Point{10, 10}, m_meadow);
    CNavi_Object* guide = npc.get();
    m_meadow->AddNpc(std::move(npc));
    // Both steps point to the same object, so only the stored kind can tell them apart after the
    // restore.
    NaviMgr().m_steps = {{.kind = navi_step::kNpc, .target = guide}, {.kind = navi_step::kMonster, .target = guide}};
    Bytes saved;
    NaviMgr().SaveState(saved);
    NaviMgr().RestoreState(saved);
    ASSERT_EQ(NaviMgr().GetStepCount(), 2);
    EXPECT_EQ(NaviMgr().GetRouteStep(0).kind, navi_step::kNpc);
    EXPECT_EQ(NaviMgr().GetRouteStep(1).kind, navi_step::kMonster);
    // The object is found again in the graph; it is the same one and not a copy.
    EXPECT_EQ(NaviMgr().GetRouteStep(1).target.Object(), guide);
}

TEST_F(NaviRoute, RouteFileLinesBecomeSteps)
{
    CNaviMgr& navi = NaviMgr();
    // Every word after the cell is added with a space before it, which is why the text begins with
    // one. A cell without a slash or an unknown map adds no step.
    EXPECT_TRUE(navi.AddStepFromTokens({"meadow", "120/45", "by", "the", "pond"}));
    EXPECT_FALSE(navi.AddStepFromTokens({"meadow", "120"}));
    EXPECT_FALSE(navi.AddStepFromTokens({"mars", "1/1"}));
    ASSERT_EQ(navi.GetStepCount(), 1);
    EXPECT_EQ(navi.GetRouteStep(0).text, " by the pond");

    Bytes steps;
    navi.SerializeSteps(steps);
    // The 4 bytes in front are followed by 36 fixed bytes for the step and then its text without
    // padding; " by the pond" has 12 characters.
    EXPECT_EQ(steps.size(), 4u + 36 + 12);
    navi.ClearRouteSteps();
    EXPECT_TRUE(navi.RestoreSteps(steps));
    ASSERT_EQ(navi.GetStepCount(), 1);
    EXPECT_EQ(navi.GetRouteStep(0).target.Map(), m_meadow);
    EXPECT_EQ(navi.GetRouteStep(0).x, 120);
    // A recorded step names a map; one whose kind reads its target as an NPC, a monster or a leg is not taken for
    // one, and any other kind comes back as it was recorded.
    for (auto [kind, kept] : {std::pair{navi_step::kNpc, 0},
                              {navi_step::kMonster, 0},
                              {navi_step::kLeg, 0},
                              {navi_step::kMap, 1},
                              {4, 1}}) {
        // The kind is the first field of a step, so its low byte comes right after the 4 leading
        // bytes.
        steps[4] = static_cast<uint8_t>(kind);
        EXPECT_TRUE(navi.RestoreSteps(steps));
        ASSERT_EQ(navi.GetStepCount(), kept) << kind;
        // Asking for a step beyond the end of the list gives an empty step.
        EXPECT_EQ(navi.GetRouteStep(0).kind, kept ? kind : navi_step::kEmpty);
    }
    // A list of no steps is valid and replaces the step left by the last row.
    EXPECT_TRUE(navi.RestoreSteps(Bytes(4, 0)));
    EXPECT_EQ(navi.GetStepCount(), 0);
}

// A playback loads a recorded route as the navigation window loaded it: the combo box goes and the list is filled.
TEST_F(NaviRoute, ARecordedRouteListBecomesTheRouteOfThePlayback)
{
    CNaviMgr& navi = NaviMgr();
    ASSERT_TRUE(navi.AddStepFromTokens({"meadow", "120/45", "by", "the", "pond"}));
    Bytes steps;
    navi.SerializeSteps(steps);
    navi.ClearRouteSteps();
    WindowMgr().MakeWindow(WindowId::ComboBox);
    WindowMgr().MakeWindow(WindowId::Navigation);

    ReplayMgr().SetState(kReplayPlaying);
    // The length counts the three leading 16-bit fields, 6 bytes, together with the steps.
    Receive(Packet::Unframed(0x08AE).U16(911).U16(6 + steps.size()).Append(steps));
    ReplayMgr().SetState(kReplayIdle);

    ASSERT_EQ(navi.GetStepCount(), 1);
    EXPECT_EQ(navi.GetRouteStep(0).target.Map(), m_meadow);
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::ComboBox));
    EXPECT_EQ(MessagesTo(WindowId::Navigation, WindowMsg::FillRouteList).size(), 1u);
}

TEST_F(NaviRoute, TheChatCommandGuidesAndRefusesABadCell)
{
    SubmitChatLine("/navi yard 20/50");
    Frames(1);
    EXPECT_THAT(ChatTexts(), testing::IsEmpty()); // no such map
    SubmitChatLine("/navi cave 5/5");
    Frames(1);
    EXPECT_THAT(ChatTexts(), ElementsAre("[Guide] The target cannot be reached.")); // the cave has no grid file
    m_chatLines.clear();
    // A coordinate may be 500 at most, so 501 makes the cell unreadable and the usage line is
    // shown instead of a guide.
    SubmitChatLine("/navi cave 501/5");
    Frames(1);
    EXPECT_THAT(ChatTexts(), ElementsAre(HasSubstr("/navi <map>")));
}

TEST_F(NaviRoute, TheTrailInThePictureKeepsTheFractionOfTheCentring)
{
    // 64 x 50 cells in 126 pixels: the shorter side is centred 13.78 pixels down, and the target cell (20, 50)
    // lands at y 126 - (98.44 + 13.78), not at the 14 that a whole-pixel offset gives.
    NaviMgr().ClearGraph();
    // The lower height makes the picture wider than tall, so that there is an offset to centre by.
    // The column has none: 20 * 126 / 64 is 39.375 and is cut to 39.
    AddMap(std::string(sample::kYard), 64, 50);
    EXPECT_TRUE(GuideTo(sample::kYard, 0, navi_step::kCell, {20, 50}));
    ASSERT_FALSE(NaviMgr().m_panel.picturePath.empty());
    EXPECT_EQ(NaviMgr().m_panel.picturePath.back(), (Point{39, 13}));
}

TEST_F(NaviRoute, OnlyAKindThatNamesAMapGivesTheTargetsMap)
{
    auto npc = std::make_unique<CNavi_Object>(101, 0, "keeper", "", Point{3, 3}, m_cave);
    CNavi_Object* keeper = npc.get();
    m_cave->AddNpc(std::move(npc));
    // The target is the same in each row, so the kind alone decides whether its map is told. For
    // kind 5 the text is empty and the target counts as being on no map.
    for (auto [kind, mapName] : {std::pair{navi_step::kNpc, "cave"}, {navi_step::kMonster, "cave"}, {5, ""}}) {
        NaviMgr().m_steps = {{.kind = kind, .target = keeper}};
        NaviMgr().SelectStep(0);
        EXPECT_EQ(NaviMgr().GetTargetText(), mapName) << kind;
        EXPECT_EQ(NaviMgr().IsSearchTargetOnMap("cave"), *mapName != 0) << kind;
    }
}
