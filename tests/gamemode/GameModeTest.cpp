// The mode's own services: names, emblems, drags, the minimap, tooltips, timers and the looks of maps.
#include "actor/CGameActor.h"
#include "base/Numeric.h"
#include "core/File.h"
#include "core/ModeMgr.h"
#include "core/ModeMsg.h"
#include "core/Paths.h"
#include "gamemode/DebugLog.h"
#include "gamemode/GameHandlers.h"
#include "gamemode/LargeDigits.h"
#include "gamemode/MapLooks.h"
#include "gamemode/NameBalloons.h"
#include "gamemode/StatusIcons.h"
#include "graphics/CRenderer.h"
#include "sample/kit/Writers.h"
#include "script/CLuaBridge.h"
#include "script/Messages.h"
#include "session/CSession.h"
#include "session/ChatCommands.h"
#include "session/MapTables.h"
#include "support/InGame.h"
#include "ui/controls/UIBalloonText.h"
#include "ui/controls/UIGage.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/game/UIMinimapZoomWnd.h"
#include "world/CView.h"
#include "world/CWorld.h"

#include <filesystem>

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr Point kOpenGround{600, 300};
// Width in bytes of a name field in the packets built here. Text pads a shorter name to this
// width, so "Bran" arrives with its padding and has to be stored without it.
constexpr size_t kNameSize = 24;

// Puts an identified item into the session's inventory and returns the same record, so that a drag
// can be started from an item the inventory really holds. The index is what a drop packet names
// the item by.
ITEM_INFO GiveItem(int index, int count)
{
    ITEM_INFO item;
    item.SetItemId(501);
    item.m_itemIndex = index;
    item.m_count = count;
    item.m_isIdentified = true;
    Session().AddInventoryItem(item);
    return item;
}

// Each primitive is judged by its first vertex alone, so it counts once however many corners share
// the colour.
int CountDrawnIn(const std::vector<QueuedPrimitive>& drawn, Argb colour)
{
    return static_cast<int>(std::ranges::count(drawn, colour, [](const auto& it) { return it.vertices[0].colour; }));
}

} // namespace

TEST_F(InGame, AnUnknownCharacterIsAskedForNowAndThen)
{
    // An id that was never asked for reports an age equal to the full pause, so one comparison
    // with 2500 covers both a first request and a repeated one.
    EXPECT_EQ(Mode().GetCharNameRequestAge(7), 2500u) << "never asked for";
    // Three calls lead to one packet: id 0 means nobody and is not asked for, and the second call
    // for 7 falls within the pause after the first.
    for (uint32_t id : {0, 7, 7})
        EXPECT_EQ(Mode().GetCharName(id), "");
    EXPECT_EQ(Sent(0x0368).size(), 1u);
    m_clock.Advance(700);
    EXPECT_EQ(Mode().GetCharNameRequestAge(7), 700u);
    // 700 + 1800 = 2500 ms, so the age reaches the pause exactly, and that is already enough for a
    // second request.
    m_clock.Advance(1800);
    Mode().GetCharName(7);
    EXPECT_EQ(Sent(0x0368).size(), 2u);
}

TEST_F(InGame, NamesAreKeptWithoutTheirPaddingAndAnswersReplaceThem)
{
    EXPECT_EQ(Mode().GetActorName(Session().m_account.aid), kPlayerName);
    SpawnPc(kOtherPlayerId, kStart + Point{3, 0});
    // Names of actors and names of characters are held apart: 0x0095 answers for an actor in sight
    // and is read by GetActorName, 0x0194 answers for a character id and is read by GetCharName. A
    // later answer for the same id overwrites the earlier one.
    Receive(Packet(0x0095).U32(kOtherPlayerId).Text("Bran", kNameSize));
    Receive(Packet(0x0095).U32(kOtherPlayerId).Text("Brann", kNameSize));
    Receive(Packet(0x0194).U32(7).Text("Maker", kNameSize));
    EXPECT_EQ(Mode().GetActorName(kOtherPlayerId), "Brann");
    EXPECT_EQ(Mode().GetCharName(7), "Maker");
    EXPECT_EQ(Mode().FindActorIdByName("Brann"), kOtherPlayerId);
    // The search goes by the current names, so the replaced one finds nobody, which is reported as
    // id 0.
    EXPECT_EQ(Mode().FindActorIdByName("Bran"), 0u);

    // The command takes a name but the packet needs an id, so this works only for an actor whose
    // name has already been received.
    SubmitChatLine("/deal Brann");
    EXPECT_TRUE(WasSent(Packet(0x00e4).U32(kOtherPlayerId)));

    // The full answer carries four name fields, of which the first is the actor's own name and the
    // second the party's. An empty first field counts as an answer too and wipes the name known
    // before.
    Receive(Packet(0x0195)
                .U32(kOtherPlayerId)
                .Text("", kNameSize)
                .Text("Fellows", kNameSize)
                .Text("", kNameSize)
                .Text("", kNameSize));
    EXPECT_EQ(Mode().GetActorName(kOtherPlayerId), "");
    EXPECT_EQ(Mode().GetActorFullName(kOtherPlayerId).party, "Fellows");
    // All the lookups above were served from received names. An entry with an empty name still
    // counts as present, so reading it sends no new request.
    EXPECT_TRUE(Sent(0x0368).empty() && Sent(0x096a).empty());
}

TEST_F(InGame, AFriendWaitingForANameIsToldOnceItComes)
{
    Session().m_options.loginOutMsg = true;
    // The notice is keyed by character id and is used up by the first name that arrives for it:
    // the answer for 5 leaves it waiting, and the second answer for 7 adds no further chat line.
    Mode().m_names.pendingNameNotices[7] = 1;
    Receive(Packet(0x0194).U32(5).Text("Other", kNameSize));
    EXPECT_TRUE(m_chatLines.empty());
    Receive(Packet(0x0194).U32(7).Text("Maker", kNameSize));
    Receive(Packet(0x0194).U32(7).Text("Maker", kNameSize));
    EXPECT_EQ(ChatTexts(), std::vector{FormatMsg(485, "Maker")});
}

TEST_F(InGame, AFullNameIsAskedForOnceUntilTheMapIsReset)
{
    // The first call sends the request and leaves an empty entry behind; the next two find that
    // entry and return it without asking.
    for (int call = 0; call < 3; ++call)
        EXPECT_EQ(Mode().GetActorFullName(kNpcId).name, "");
    EXPECT_EQ(Sent(0x096a).size(), 1u);
    // Unlike a character's name, a full name is not asked for again just because the pause has run
    // out. An existing entry blocks the request however old it is.
    m_clock.Advance(2500);
    Mode().GetActorFullName(kNpcId);
    EXPECT_EQ(Sent(0x096a).size(), 1u) << "the empty entry waits for the answer";
    // Resetting the map drops the entries. The pause has already passed here, so nothing else
    // holds the next request back.
    Mode().MakeMapSettings();
    Mode().GetActorFullName(kNpcId);
    EXPECT_EQ(Sent(0x096a).size(), 2u);
    EXPECT_TRUE(WasSent(Packet(0x096a).U32(kNpcId)));

    // One that leaves sight and comes back at once is asked for again when the pause is over.
    SpawnNpc(kNpcId, kStart + Point{2, 0});
    // Leaving sight removes the entry but not the time of the last request, so the call right
    // after it is held back by the pause. That call must not leave an empty entry, or the one made
    // 2500 ms later would find it and stay silent.
    Receive(Packet(0x0080).U32(kNpcId).U8(0));
    Mode().GetActorFullName(kNpcId);
    EXPECT_EQ(Sent(0x096a).size(), 2u);
    m_clock.Advance(2500);
    Mode().GetActorFullName(kNpcId);
    EXPECT_EQ(Sent(0x096a).size(), 3u);
}

TEST_F(InGame, EmblemsAreRequestedOnceEachAndFiveSecondsApart)
{
    // Guild 4 is queued three times but requested once: the three rounds below see 4, then 9, then
    // nothing.
    for (int guild : {4, 4, 9, 4})
        Mode().SendMsg(GameMsg::QueueEmblem, guild);
    for (uint32_t guild : {4, 9, 0}) {
        // The records are cleared in each round because LastSent would otherwise find the request
        // of the round before.
        ClearRecords();
        m_clock.Advance(5001);
        Frames(2);
        // The guild id follows the two bytes of the packet id, hence offset 2. When no such packet
        // went out the value reads as 0, which is what the third round expects.
        EXPECT_EQ(LastSent(0x0151).U32(2), guild);
    }
}

TEST_F(InGame, AMarkerFollowsItsActorAndLeavesAStandingOneAlone)
{
    CGameActor& enemy = SpawnPc(kOtherPlayerId, kStart + Point{2, 0});
    Mode().MakeWordDisplayWnd(enemy);
    Frames();
    UIWindow* marker = enemy.m_overhead.wordWnd.Get();
    ASSERT_TRUE(marker);
    // On a 1024 x 768 screen: 8 pixels left of the feet and 160 above them, at the actor's scale.
    const float scale = enemy.m_screenScale;
    EXPECT_EQ(marker->Position(), (Point{static_cast<int>(enemy.m_screenPos.x - 8 * scale),
                                         static_cast<int>(enemy.m_screenPos.y - 160 * scale)}));

    // The marker is moved away by hand while its actor stands still. If its position were set anew
    // in every frame, it would jump back over the actor within the next three.
    marker->Move({300, 300});
    Frames(3);
    EXPECT_EQ(marker->Position(), (Point{300, 300}));
}

TEST_F(InGame, AScreenshotIsToldByThePathThatFindsIt)
{
    Session().SetPlayerName("Brann");
    SendToMode(ModeMsg::Screenshot);
    Frames(2);
    // The path in the chat line is relative to the client's folder and is made of the player's
    // name and a three-digit number that starts at 000. The file is then looked up by that same
    // path.
    ASSERT_THAT(ChatTexts(), Contains("ScreenShot/screenBrann000.jpg is saved."));
    EXPECT_TRUE(std::filesystem::is_regular_file(ClientFolder() + "/ScreenShot/screenBrann000.jpg"));
}

TEST_F(InGame, AnNpcsPictureStaysUntilTheTalkEnds)
{
    // The talk flag and the dialog are set up by hand, so that closing the talk has a flag, a
    // dialog and a picture to clear away.
    Mode().m_isNpcTalking = true;
    WindowMgr().MakeWindow(WindowId::SayDialog);
    Mode().SendMsg(GameMsg::SetNpcImage, "smith", 2);
    Frames(3);
    const std::vector<WindowMessage> loads = MessagesTo(WindowId::Illust, WindowMsg::LoadIllust);
    // Three frames pass but the picture is loaded once, so the request is not repeated while the
    // window stays open. The name is sent without an extension, and ".bmp" is added on the way.
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0].args[0].Text(), "smith.bmp");

    Mode().SendMsg(GameMsg::CloseNpcWnds);
    Frames(2);
    EXPECT_FALSE(Mode().m_isNpcTalking || WindowMgr().IsOpen(WindowId::Illust) ||
                 WindowMgr().IsOpen(WindowId::SayDialog));
}

// An open picture window is told the new picture and its frame, and is not made again, which would reset the frame.
TEST_F(InGame, ANewPictureInTheOpenWindowGetsItsFrameOnce)
{
    // Reduces what the picture window was told to a list of strings in order of arrival, frame
    // numbers as digits and pictures by file name. One comparison then checks both the content and
    // the order.
    const auto told = [&] {
        std::vector<std::string> messages;
        for (const WindowMessage& message : MessagesTo(WindowId::Illust)) {
            if (message.msg == WindowMsg::SetIllustFrame)
                messages.push_back(std::to_string(message.args[0].Int()));
            else if (message.msg == WindowMsg::LoadIllust)
                messages.emplace_back(message.args[0].Text());
        }
        return messages;
    };
    // This first picture creates the window; the two rounds below need it open already.
    Mode().SendMsg(GameMsg::SetNpcImage, "smith", 0);
    Frames();
    ASSERT_TRUE(WindowMgr().IsOpen(WindowId::Illust));
    // Position 3 gives frame -2 before the picture and frame 3 after it, while position 1 gives
    // just -1 before the picture. The frame sent ahead of the picture is thus part of the expected
    // order.
    for (auto [position, expected] :
         {std::pair<int, std::vector<std::string>>{3, {"-2", "mage.bmp", "3"}}, {1, {"-1", "mage.bmp"}}}) {
        m_windowMessages.clear();
        Mode().SendMsg(GameMsg::SetNpcImage, "mage", position);
        Frames();
        EXPECT_EQ(told(), expected) << position;
    }
}

TEST_F(InGame, DroppingOnTheGroundDependsOnWhatIsOpen)
{
    // Clearing the records first makes each check see the answers to its own drop alone. The whole
    // stack is dragged, so the count decides whether the player still has to be asked how many.
    const auto drop = [&](int count) {
        ClearRecords();
        Mode().SetDragItem(DragSource::Inventory, GiveItem(2, count), count);
        Mode().SendMsg(GameMsg::DropDrag, kOpenGround.x, kOpenGround.y);
    };
    WindowMgr().DeleteWindow(WindowId::Inventory);
    drop(1);
    EXPECT_THAT(ChatTexts(), ElementsAre("Open the inventory to drop an item."));

    WindowMgr().MakeWindow(WindowId::Inventory);
    WindowMgr().MakeWindow(WindowId::Equip);
    // The inventory is open now, so the refusal comes from the equipment window alone. A refused
    // drop ends the drag as well.
    drop(1);
    EXPECT_THAT(ChatTexts(), ElementsAre("Close the equipment window before dropping an item."));
    EXPECT_EQ(Mode().m_dragInfo.m_dragType, DragSource::None);

    WindowMgr().DeleteWindow(WindowId::Equip);
    // A stack of five is not dropped at once: the drag stays alive and no packet goes out until
    // DropCount brings the number. The packet then holds index 2 and the chosen count 3, not the
    // five that were dragged.
    drop(5);
    EXPECT_TRUE(Mode().IsDragAwaitingCount());
    EXPECT_THAT(Sent(0x0362), IsEmpty());
    Mode().SendMsg(GameMsg::DropCount, 3);
    EXPECT_TRUE(WasSent(Packet(0x0362).U16(2).U16(3)));
    EXPECT_FALSE(Mode().IsDragAwaitingCount());
}

TEST_F(InGame, WornAmmunitionCannotBeDropped)
{
    WindowMgr().MakeWindow(WindowId::Inventory);
    // With the equipment window closed, the refusal that depends on it cannot come first and hide
    // the one for ammunition.
    WindowMgr().DeleteWindow(WindowId::Equip);
    Mode().SetDragItem(DragSource::Inventory, GiveItem(2, 1), 1);
    // Ammunition counts as worn when its inventory index equals this one, here 2 for both. The
    // refusal appears in a message box, not in the chat as those about open windows do.
    Session().m_equipedArrowIndex = 2;
    Mode().SendMsg(GameMsg::DropDrag, kOpenGround.x, kOpenGround.y);
    EXPECT_THAT(m_boxTexts, ElementsAre("Take the ammunition off before moving it."));
    EXPECT_EQ(Mode().m_dragInfo.m_dragType, DragSource::None);
    EXPECT_THAT(Sent(0x0362), IsEmpty());
}

TEST_F(InGame, TheMinimapShowsWhatIsNearAndPointsToWhatIsFar)
{
    // Three colours that differ from each other, so that the marks can be told apart among the
    // drawn primitives by colour alone.
    constexpr Argb kNear{0xFF112233}, kFar{0xFF445566}, kCompass{0xFF778899};
    WindowMgr().MakeWindow(WindowId::MinimapZoom);
    MinimapMarks& marks = Mode().m_marks;
    // At the starting zoom the member at 34, 34 lies within the window and the one at 60, 60
    // outside it. A party member out of view is left out, whereas a quest out of view turns into
    // an arrow and the boss is held at the edge.
    marks.party = {{1, {{34, 34}, kNear}}, {2, {{60, 60}, kFar}}};
    marks.quests[3] = {.cell = {2, 32}, .icon = 1};
    marks.compass[4] = {.cell = {30, 30}, .colour = kCompass, .time = Now()};
    marks.bossCell = {60, 2};
    marks.showBoss = true;
    Frames();
    EXPECT_TRUE(WasDrawn("map_arrow.bmp") && WasDrawn("quest_arrow1.bmp") && !WasDrawn("quest_1.bmp"));
    EXPECT_TRUE(WasDrawn("bossmonster.bmp")) << "held at the edge in its own picture";
    // There is one quest, so exactly one arrow may be drawn, whatever its number.
    EXPECT_EQ(std::ranges::count_if(
                  Drawn(), [](const auto& it) { return it.textureName.find("quest_arrow") != std::string::npos; }),
              1);
    EXPECT_EQ(CountDrawnIn(Drawn(), kNear), 1);
    EXPECT_EQ(CountDrawnIn(Drawn(), kFar), 0);
    // A compass mark in view is made of two primitives in its colour, so 2 stands for one mark.
    EXPECT_EQ(CountDrawnIn(Drawn(), kCompass), 2);

    // The wider zoom brings the far cells into view: the quest changes from its arrow to its own
    // picture, and the far member is drawn. The half second added to the clock falls into the dark
    // phase of the compass mark.
    WindowMgr().m_layout.minimap.zoom = 1;
    m_clock.Advance(500);
    Frames();
    EXPECT_TRUE(WasDrawn("quest_1.bmp"));
    EXPECT_EQ(CountDrawnIn(Drawn(), kFar), 1);
    EXPECT_EQ(CountDrawnIn(Drawn(), kCompass), 0) << "it blinks";

    // With the 500 ms from before, the mark is now at least 15.5 seconds old. It is then removed
    // from the marks themselves, not merely left undrawn.
    m_clock.Advance(15'000);
    Frames();
    EXPECT_THAT(marks.compass, IsEmpty());
}

TEST_F(InGame, OnlyTheLevelNameBalloonStylesOutliveTheMap)
{
    // UpperRight comes back as Below, while Above comes back as it was. The second pair shows that
    // the placement is really carried over and not just reset to Below each time.
    for (auto [saved, next] : {std::pair{BalloonPlacement::UpperRight, BalloonPlacement::Below},
                               {BalloonPlacement::Above, BalloonPlacement::Above}}) {
        Mode().m_balloons.placement = saved;
        // Saving has to come before entering, since the placement is looked at again after the map
        // change.
        SaveNameBalloonPos(Mode());
        Enter(sample::kYard, kStart);
        EXPECT_EQ(Mode().m_balloons.placement, next);
    }
}

TEST_F(InGame, AStatusIconTellsTheTimeThatIsLeft)
{
    const Point icon{Renderer().Width() - 30, 180};
    // 3,725,500 ms are 1 h 2 min 5 s and a half. The second status has no end, so its time text is
    // empty.
    g_timeLimitList = {{.id = 12, .endTime = Now() + 3'725'500}, {.id = 1, .endTime = TimedStatus::kNoLimit}};
    // The icons stand in the order of this list, so 12 is at the first place and 1 below it.
    Session().m_statusIconOrder = {12, 1};
    const Handle<UITransBalloonText>& tooltip = Mode().m_balloons.stateTooltip;
    MoveMouse(icon);
    ASSERT_TRUE(tooltip);
    EXPECT_THAT(tooltip->Lines(), ElementsAre("Fleet Foot", testing::_, "1 h 2 min 5 s"));
    m_clock.Advance(5000);
    Frames();
    // Five seconds on, a whole 1 h 2 min is left, and a part that is zero is dropped from the text
    // instead of being shown as "0 s".
    EXPECT_EQ(tooltip->Lines().back(), "1 h 2 min");

    // 21 pixels further down the pointer is in the gap below the first icon. The tooltip window is
    // kept there but hidden, so a live handle does not mean that something is shown.
    MoveMouse(icon + Point{0, 21});
    ASSERT_TRUE(tooltip);
    EXPECT_FALSE(tooltip->GetShow()) << "between two icons";
    EXPECT_EQ(GetTimeLimitText(1), "");
}

// The script is asked for the lines once; after that only the line of the time is asked again. The ammunition's
// lines are its own, but its time is the script's as any other's.
TEST_F(InGame, AStatusTooltipKeepsItsLinesAndRenewsOnlyItsTime)
{
    m_folder.Write("data/LuaFiles514/counting.lua",
                   "asked, timed = 0, {} "
                   "function GetTimeLimitInfo(id) timed[#timed + 1] = id return 1, 2 end "
                   "function GetStateIconDescript(id, line) "
                   "  if line == 1 then asked = asked + 1 return 'asked ' .. asked, 1, 1, 1 end "
                   "  if line == 2 then return 'left %s', 1, 1, 1 end return '' end "
                   "function TimedIds() return table.concat(timed, ' ') end");
    ASSERT_TRUE(LuaBridge().LoadFile("counting"));
    g_timeLimitList = {{.id = 12, .endTime = Now() + 9'500}, {.id = 695, .endTime = Now() + 4'500}};
    Session().m_statusIconOrder = {12, 695};
    const Handle<UITransBalloonText>& tooltip = Mode().m_balloons.stateTooltip;
    const Point icon{Renderer().Width() - 30, 180};
    MoveMouse(icon);
    m_clock.Advance(3000);
    Frames(3);
    ASSERT_TRUE(tooltip);
    // 9500 - 3000 leaves 6500 ms, shown as 6. The two blanks before it come from the script's line
    // and from the time text, which begins with one. "asked 1" proves that several frames did not
    // fetch the line again.
    EXPECT_THAT(tooltip->Lines(), ElementsAre("asked 1", "left  6 " + GetMsgString(1808)));

    // The next icon stands 35 pixels lower. The last id recorded must be 695, as its time has to
    // come through the script even though its lines do not.
    MoveMouse(icon + Point{0, 35});
    std::string timed;
    LuaBridge().Call("TimedIds", {}, timed);
    EXPECT_THAT(timed, testing::EndsWith("695"));
}

// A status of kind 42 shows as 12. The count steps when the clock's second does.
TEST_F(InGame, TheTimeLeftCountsWholeSecondsOfTheClock)
{
    // Brings the clock to 600 ms past a full second whatever it showed before: with Now() ending
    // in 250 it advances by 1350. The advance is at least 601 ms, so time does not run backwards.
    m_clock.Advance(1600 - Now() % 1000);
    // From 600 past a second, 2500 ms later is 100 past the third second after it. Counted in
    // seconds of the clock that is 3, although just two whole seconds lie between.
    g_timeLimitList = {{.id = 42, .endTime = Now() + 2500}};
    int matched = 0;
    EXPECT_EQ(GetTimeLimitText(12, &matched), " 3 " + GetMsgString(1808));
    // The second argument returns the kind that was actually found, which may differ from the one
    // asked for. When nothing matches, it holds the id asked for.
    EXPECT_EQ(matched, 42);
    EXPECT_EQ(GetTimeLimitText(7, &matched), "");
    EXPECT_EQ(matched, 7);
}

TEST_F(InGame, AScriptsTimeLineIsNoFormat)
{
    m_folder.Write("data/LuaFiles514/odd.lua",
                   "function GetStateIconDescript(id, line) return line == 3 and '%d %s%% %s%n' or "
                   "line < 3 and 'x' or '', 1, 1, 1 end");
    ASSERT_TRUE(LuaBridge().LoadFile("odd"));
    g_timeLimitList = {{.id = 12, .endTime = Now() + 5500}};
    Session().m_statusIconOrder = {12};
    MoveMouse({Renderer().Width() - 30, 180});
    ASSERT_TRUE(Mode().m_balloons.stateTooltip);
    EXPECT_EQ(Mode().m_balloons.stateTooltip->Lines().back(), "%d  5 s% %s%n");
}

TEST_F(InGame, ACountdownRunsOutAndRaisesGoOneAFrame)
{
    // For this kind the value is the moment at which the countdown ends, not a duration.
    Session().m_map.timer = {.shown = true, .kind = 2, .value = Now() + 100};
    Mode().m_pendingStatPoints[kVit] = 3;
    Frames(2);
    EXPECT_TRUE(Session().m_map.timer.shown);
    // Two frames send two of the three raises. The rest of the wait sends the last one and then no
    // more, so the total stays at 3, each a raise of one point for stat 15.
    EXPECT_EQ(Sent(0x00bb).size(), 2u);
    Wait(200);
    EXPECT_FALSE(Session().m_map.timer.shown);
    EXPECT_THAT(Sent(0x00bb), testing::AllOf(testing::SizeIs(3), testing::Each(Packet(0x00bb).U16(15).U8(1).Build())));
}

TEST_F(InGame, AFrameCountGoesWithTheLastFrameOfItsOne)
{
    // Thirty frames to a count: 31 shows 1 twice and then goes, without a frame of 0.
    Session().m_map.timer = {.shown = true, .kind = 3, .value = 31};
    // After the first frame 30 are left, still a full count; the second leaves 29, which would
    // read as 0, and so the timer is hidden.
    Frames(1);
    EXPECT_TRUE(Session().m_map.timer.shown);
    Frames(1);
    EXPECT_FALSE(Session().m_map.timer.shown);
}

TEST_F(InGame, ARepeatingSoundWaitsForItsActor)
{
    // The sound is due at once but its actor is not there yet, so the first wait passes in
    // silence.
    Mode().m_repeatSounds.push_back({.waveName = "drip.wav", .actorId = kNpcId, .period = 100, .nextTime = Now()});
    Wait(150);
    EXPECT_THAT(SoundNames(), IsEmpty());
    const CGameActor& npc = SpawnNpc(kNpcId, {30, 32});
    // Two periods fit into 200 ms. The rounds that passed while the actor was absent are not made
    // up for, or there would be more than two sounds.
    Wait(200);
    EXPECT_THAT(SoundNames(), ElementsAre("drip.wav", "drip.wav"));
    // It comes from the actor's side of the player.
    const C3dVector offset = npc.m_pos - Player().m_pos;
    // With no distance along x, the comparison below would also hold for a sound without any
    // position.
    ASSERT_NE(offset.x, 0);
    EXPECT_EQ(m_record.sounds[0].x, offset.x);
    EXPECT_EQ(m_record.sounds[0].z, offset.z);
}

TEST_F(InGame, AShakeIsShortUsualOrAsLongAsAskedFromTheUsualLengthOn)
{
    // Value 1 asks for the short shake of 200 ms. 0 and 600 both give the usual 650, as a request
    // below the usual length is raised to it, and 900 is taken as it stands.
    for (const auto& [value, milliseconds] : {std::pair{1, 200}, {0, 650}, {600, 650}, {900, 900}}) {
        SCOPED_TRACE(value);
        Mode().SendMsg(GameMsg::Shake, value);
        m_clock.Advance(milliseconds - 1);
        // The view has to be updated between moving the clock and asking, as in both halves of
        // this check. The shake lasts through the millisecond before its end and is over at the
        // end itself.
        Mode().View().FollowPlayer();
        EXPECT_TRUE(Mode().View().IsShaking());
        m_clock.Advance(1);
        Mode().View().FollowPlayer();
        EXPECT_FALSE(Mode().View().IsShaking());
    }
}

TEST_F(Client, LogLinesAreAppended)
{
    CGameMode::AppendLogLine("trace.txt", "one", false);
    CGameMode::AppendLogLine("trace.txt", "two", false);
    // The second call must keep what the first one wrote, and each line is closed by a carriage
    // return and a line feed.
    EXPECT_EQ(LoadTextFile("trace.txt", FileRoot::Client), "one\r\ntwo\r\n");
}

TEST(LargeDigits, ShowEveryGroupBelowTheHighest)
{
    // The highest group that is not zero decides where the text begins, and the groups below it
    // are kept even when zero. 3,605,000 ms are 1 h 0 min 5 s and so keep "00" in the middle;
    // 86,400,000 ms are exactly one day, followed by three zero groups.
    const std::pair<uint32_t, std::string_view> cases[] = {
        {59'000, "59"}, {3'725'000, "01:02:05"}, {3'605'000, "01:00:05"}, {86'400'000, "01:00:00:00"}};
    for (auto [milliseconds, text] : cases)
        EXPECT_EQ(FormatDuration(milliseconds), text);
}

TEST(MapLooks, InstancesShareTheNameOfTheirMap)
{
    // Of the characters before the last at-sign, the three ahead of the final one are cut out:
    // "0012@" becomes "2@". With fewer than four characters there, as in "012@", the name stays
    // whole. The long name shows that the result ends at 15 characters.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"0012@cave.rsw", "2@cave.rsw"},
        {"ab@0015@tower.rsw", "ab@5@tower.rsw"}, // only the last at-sign counts
        {"012@cave.rsw", "012@cave.rsw"},
        {"@cave.rsw", "@cave.rsw"},
        {"0019@a_very_long_name.rsw", "9@a_very_long_n"},
        {"", ""},
    };
    for (auto [world, base] : cases)
        EXPECT_EQ(GetBaseMapName(world), base) << world;
}

TEST(MapLooks, GoByTheNameOfTheWorld)
{
    struct Case {
        std::string_view world;
        uint32_t background;
        std::vector<int> effects;
    };
    // The two towers differ just in the digit before the at-sign and still get different looks.
    // "yuno2.rsw" shows that a listed name at the start is not enough, and "a" is shorter than the
    // extension itself. An unlisted world gets colour 0 and no effects.
    const Case cases[] = {
        {"yuno.rsw", 0xFF99CCFF, {1}},
        {"que_qaru05.rsw", 0xFF99CCFF, {2}},
        {"dali02.rsw", 0xFF061523, {9}},
        {"0015@tower.rsw", 0xFF330033, {8}},
        {"0016@tower.rsw", 0, {7}},
        {"yuno2.rsw", 0, {}},
        {"a", 0, {}},
    };
    for (const Case& it : cases) {
        EXPECT_EQ(GetMapBackground(it.world), Argb(it.background)) << it.world;
        EXPECT_EQ(GetMapEffectKinds(it.world), it.effects) << it.world;
    }
}

TEST_F(InGame, ASkillReachesAsFarAsItsListSaysPlusWhatTheScriptAddsForTheLevel)
{
    // The script returns one range for the level used and one for the learnt level, and the
    // difference between them is added to the range in the skill list.
    m_folder.Write("data/LuaFiles514/range.lua",
                   "function GetSkillAttackRange(id, level, learnt) return level * 10, learnt * 10 end");
    ASSERT_TRUE(LuaBridge().LoadFile("range"));
    Session().AddPlayerSkill({.m_isValid = true, .m_skillId = 5, .m_level = 3, .m_attackRange = 9}, false);
    // The skill is learnt at level 3 with range 9. Level 5 gives 9 + (50 - 30) = 29 and level 1
    // gives 9 + (10 - 30) = -11, so a negative result is passed on and not raised to zero.
    const std::array<std::array<int, 3>, 5> cases{{
        {5, 3, 9},     // at the learnt level
        {5, 5, 29},    // two levels above it
        {5, 1, -11},   //
        {999, 4, 1},   // a skill that nobody has
        {10000, 9, 5}, // taming reaches as far whatever the scripts say
    }};
    for (auto [skill, level, range] : cases)
        EXPECT_EQ(CGameMode::GetSkillAttackRange(skill, level), range) << skill << " at " << level;
}

TEST(GameMessages, TheModeTakesItsOwnIdsAndLeavesTheRestToItsBase)
{
    constexpr int kLastId = 291;
    // Besides these, 209 to 245 are the base's.
    constexpr int kBaseIds[] = {2,   3,   8,   28,  39,  68,  155, 163, 181, 182, 184,
                                188, 189, 248, 249, 252, 256, 258, 259, 280, 281, 285};
    // Taken but without effect: the base does as little.
    constexpr int kIdleIds[] = {36, 85, 98, 160, 161, 167, 290};
    int taken = 0;
    // The loop starts at 0 and runs one past the last id, so that both ends of the table are
    // checked for ids that must find no handler.
    for (int id = 0; id <= kLastId + 1; ++id) {
        const bool isBase = id == 0 || id > kLastId || InRange(id, 209, 245) || std::ranges::count(kBaseIds, id) > 0 ||
                            std::ranges::count(kIdleIds, id) > 0;
        EXPECT_EQ(FindMessageHandler(static_cast<GameMsg>(id)) != nullptr, !isBase) << id;
        taken += FindMessageHandler(static_cast<GameMsg>(id)) != nullptr;
    }
    // Of the 291 ids from 1 on, 37 lie in the range from 209 to 245, 22 are listed for the base
    // and 7 are idle: 291 - 37 - 22 - 7 = 225. A new handler changes both this number and the
    // lists above.
    EXPECT_EQ(taken, 225);
}

TEST_F(InGame, IdleAndUnknownMessagesAnswerNothingAndLeaveTheModeAlone)
{
    // A sample of each group: 0 and 292 beyond the ends, 3 and both ends of the base's range, and
    // the seven idle ids. The arguments are not zero, so an answer that merely echoed one of them
    // would show.
    for (int id : {0, 3, 36, 85, 98, 160, 161, 167, 209, 245, 290, 292}) {
        EXPECT_EQ(Mode().SendMsg(static_cast<GameMsg>(id), 1, 2, 3, 4).Int(), 0) << id;
        EXPECT_TRUE(IsRunning() && ModeMgr().IsInGame()) << id;
    }
    EXPECT_THAT(SentIds(), IsEmpty());
}

TEST_F(InGame, AStaleDragEndsWithoutAWord)
{
    WindowMgr().MakeWindow(WindowId::Inventory);
    // Three ways for a drag to go stale: its item has left the inventory, the last item request is
    // too recent, or it started from the equipment.
    const std::function<void()> staleDrags[] = {
        [] {
            Mode().SetDragItem(DragSource::Inventory, GiveItem(2, 1), 1);
            Session().ClearInventory();
        },
        [] {
            Mode().SetDragItem(DragSource::Inventory, GiveItem(2, 1), 1);
            // One millisecond short of the required gap, the latest moment at which a drop is
            // still held back.
            Mode().m_requestTimes.item = Now() - (RequestTimes::kItemGapMs - 1);
        },
        [] { Mode().SetDragItem(DragSource::Equip, GiveItem(3, 1), 1, 4); },
    };
    for (const auto& startDrag : staleDrags) {
        startDrag();
        Mode().SendMsg(GameMsg::DropDrag, kOpenGround.x, kOpenGround.y);
        EXPECT_EQ(Mode().m_dragInfo.m_dragType, DragSource::None);
        EXPECT_EQ(Mode().m_dragInfo.m_name, "501") << "only its kind is cleared";
    }
    EXPECT_THAT(ChatTexts(), IsEmpty());
    EXPECT_THAT(m_boxTexts, IsEmpty());
    EXPECT_THAT(Sent(0x0362), IsEmpty());
}

// A window that reads a drop looks only at what the drag start sets; the rest of the last drag stays behind.
TEST_F(InGame, ADragStartKeepsTheFieldsItDoesNotSet)
{
    // Fills the skill fields and two others with values that can be recognised, so that the checks
    // below can tell a field that was reset from one that was left alone.
    Mode().SetDragSkill(DragSource::SkillList, 5, "SK_BASH", 4, 2);
    Mode().m_dragInfo.m_discountPrice = 12;
    Mode().m_dragInfo.m_itemType = 3;
    // Even though no drag results, the call has already written slot, name and level. The skill's
    // name, the skill flag, the price and the item type still come from the drag before.
    Mode().SetDragItem(DragSource::Inventory, ITEM_INFO{}, 1); // an empty record drags nothing
    const DRAG_INFO& drag = Mode().m_dragInfo;
    EXPECT_EQ(drag.m_dragType, DragSource::None);
    EXPECT_EQ(drag.m_slot, -1);
    EXPECT_EQ(drag.m_name, "");
    EXPECT_EQ(drag.m_skillLevel, 0);
    EXPECT_EQ(drag.m_skillName, "SK_BASH");
    EXPECT_TRUE(drag.m_isSkill);
    EXPECT_EQ(drag.m_discountPrice, 12);
    EXPECT_EQ(drag.m_itemType, 3);

    // A real item clears the skill flag but leaves the old skill name in place, so a reader has to
    // check the flag before using that name.
    Mode().SetDragItem(DragSource::Inventory, GiveItem(2, 1), 1);
    EXPECT_FALSE(drag.m_isSkill);
    EXPECT_EQ(drag.m_skillName, "SK_BASH");
    Mode().SetDragSkill(DragSource::SkillList, 6, "SK_HEAL", 1);
    EXPECT_EQ(drag.m_name, "SK_HEAL");
    EXPECT_EQ(drag.m_count, 0);
    EXPECT_TRUE(drag.m_isSkill);
}

TEST_F(InGame, AnItemLetGoOffTheShortcutBarStaysOnIt)
{
    // The item is in the inventory, so the refusal is due to where the drag started. The drag ends
    // with a chat line and no drop packet.
    Mode().SetDragItem(DragSource::Shortcut, GiveItem(2, 1), 1, 3);
    Mode().SendMsg(GameMsg::DropDrag, kOpenGround.x, kOpenGround.y);
    EXPECT_THAT(ChatTexts(), ElementsAre("Drop an item from the inventory, not from the shortcut bar."));
    EXPECT_EQ(Mode().m_dragInfo.m_dragType, DragSource::None);
    EXPECT_THAT(Sent(0x0362), IsEmpty());
}

TEST_F(InGame, TheGaugeHangsUnderThePlayerAndOverHimWhileTheScreenIsUpsideDown)
{
    ASSERT_TRUE(Mode().m_playerGauge);
    // Toggling destroys the gauge and toggling again makes a new one, so it must be fetched from
    // the mode each time and not held by reference across the message.
    Mode().SendMsg(GameMsg::ToggleGauge);
    EXPECT_FALSE(Mode().m_playerGauge);
    Mode().SendMsg(GameMsg::ToggleGauge);
    ASSERT_TRUE(Mode().m_playerGauge);
    EXPECT_EQ(Mode().m_playerGauge->Width(), 60);
    EXPECT_EQ(Mode().m_playerGauge->Height(), 9);

    const auto offset = [this] {
        Frames();
        return Mode().m_playerGauge->Position() - Player().m_screenPos;
    };
    // 12 pixels of a screen 480 high, at the player's scale.
    const int below = static_cast<int>(12 * Renderer().Height() / 480 * Player().m_screenScale);
    // The gauge is 60 wide, so -30 centres it on the player. The vertical distance keeps its size
    // and merely changes sign when the screen is upside down.
    EXPECT_EQ(offset(), (Point{-30, below}));
    Renderer().Overlay() = {.counter = 100, .kind = ScreenOverlay::Kind::UpsideDown};
    EXPECT_EQ(offset(), (Point{-30, -below}));
}

TEST_F(InGame, PartyMembersAreMarkedInTheirOwnColoursAndGuildMembersInOne)
{
    constexpr uint32_t kMember = 70, kStranger = 71;
    // Adding a member returns the colour chosen for him, which his mark has to take over. The
    // stranger is not in the party list, so his party mark keeps colour 0; a guild mark has a
    // fixed colour and needs no such list.
    const Argb colour = Session().AddPartyMember({.m_isValid = true, .m_aid = kMember, .m_characterName = "Bryn"});
    Mode().SendMsg(GameMsg::SetPartyMark, kMember, 10, 11);
    Mode().SendMsg(GameMsg::SetPartyMark, kStranger, 12, 13);
    Mode().SendMsg(GameMsg::SetGuildMark, kStranger, 14, 15);
    const MinimapMarks& marks = Mode().m_marks;
    // Without this the member's colour could be 0 as well, and the checks would not tell him from
    // the stranger.
    EXPECT_NE(colour, Argb(0));
    EXPECT_EQ(marks.party.at(kMember).colour, colour);
    EXPECT_EQ(marks.party.at(kStranger).colour, Argb(0));
    EXPECT_EQ(marks.guild.at(kStranger).colour, Argb(0xFFFFA6D2));
    EXPECT_EQ(marks.guild.at(kStranger).cell, (Point{14, 15}));

    Mode().SendMsg(GameMsg::DelPartyMark, kMember);
    EXPECT_THAT(marks.party, ElementsAre(testing::Key(kStranger)));
    Mode().SendMsg(GameMsg::ClearPartyMarks);
    Mode().SendMsg(GameMsg::ClearGuildMarks);
    EXPECT_TRUE(marks.party.empty() && marks.guild.empty());
}

TEST_F(InGame, ThePointsStandBeforeTheStrokeAndTheRankAfterIt)
{
    Mode().World().m_pvpFlag = true;
    Player().SendMsg(nullptr, ActorMsg::SetRank, 12, 345); // (points, rank)
    Frames();
    // The stroke between the two numbers stands 80 pixels from the right edge, and all positions
    // below are measured from it.
    const int stroke = Renderer().Width() - 80;
    std::vector<float> before, after;
    for (const QueuedPrimitive& glyph : Drawn()) {
        const auto [left, right] = std::ranges::minmax(glyph.vertices, {}, &ScreenVertex::x);
        const auto [top, bottom] = std::ranges::minmax(glyph.vertices, {}, &ScreenVertex::y);
        const float x = (left.x + right.x) / 2;
        const float y = (top.y + bottom.y) / 2;
        // Leaves the untextured glyphs in the lowest 60 rows, from 100 pixels left of the stroke
        // on. Those within 10 pixels of the stroke go into neither list, which keeps the stroke
        // itself out of the count.
        if (!glyph.textureName.empty() || y < Renderer().Height() - 60 || x < stroke - 100)
            continue;
        if (x < stroke - 10)
            before.push_back(x);
        else if (x > stroke + 10)
            after.push_back(x);
    }
    // 12 points make two glyphs and rank 345 makes three. The rightmost glyph of each number is
    // its units, whose place is checked below.
    ASSERT_EQ(before.size(), 2u);
    ASSERT_EQ(after.size(), 3u);
    EXPECT_NEAR(std::ranges::max(before), stroke - 25, 2); // the units of the points
    EXPECT_NEAR(std::ranges::max(after), stroke + 75, 2);  // the units of the rank
}

TEST_F(InGame, ANameAlreadyKnownForThePlayerIsKeptOnEntering)
{
    // The name is set before OnInit runs again, so it would be lost if entering simply wrote the
    // player's own name over it.
    Mode().m_names.actorNames[Session().m_account.aid] = "Alias";
    Mode().OnInit(m_map + ".rsw");
    EXPECT_EQ(Mode().GetActorName(Session().m_account.aid), "Alias");
}

namespace {

// The test map made twice as wide as it is high.
class OnAWideMap : public InGame {
protected:
    // The constructor runs before GoogleTest calls SetUp, so the wide map and the start cell are
    // in place by then. All 64 x 32 cells are value-initialised and therefore alike.
    OnAWideMap()
    {
        m_folder.Write("data/test_yard.gat", sample::WriteGat({64, 32, std::vector<ATTR_CELL>(64 * 32)}));
        m_startCell = {32, 4};
    }
};

} // namespace

// The window is centred on where the player is drawn on the picture, so that the arrow never leaves it.
TEST_F(OnAWideMap, ThePlayersArrowStaysOnTheMinimapAtTheClosestZoom)
{
    WindowMgr().MakeWindow(WindowId::MinimapZoom);
    WindowMgr().m_layout.minimap.zoom = UIMinimapZoomWnd::kMostZoom;
    Frames();
    const std::vector<QueuedPrimitive> drawn = Drawn();
    const auto picture = std::ranges::find_if(
        drawn, [](const QueuedPrimitive& it) { return it.textureName.ends_with("map\\test_yard.bmp"); });
    // The iterator is dereferenced next, so the test has to stop here if the picture was not
    // drawn.
    ASSERT_NE(picture, drawn.end());
    const auto [top, bottom] = std::ranges::minmax(picture->vertices, {}, &ScreenVertex::v);
    // The picture is square, so the map fills its middle half, from 0.25 to 0.75. The player at
    // row 4 of 32 is an eighth up from the lower edge: 0.75 - 0.5 / 8 = 0.6875. The window spans a
    // quarter, 0.125 to either side. Centred on 1 - 4/32 = 0.875 instead, it would begin at 0.75
    // and miss the arrow.
    EXPECT_FLOAT_EQ(top.v, 0.5625f) << "centred on the player, drawn at 0.6875 of the picture";
    EXPECT_FLOAT_EQ(bottom.v, 0.8125f);
    EXPECT_TRUE(WasDrawn("map_arrow.bmp"));
}
