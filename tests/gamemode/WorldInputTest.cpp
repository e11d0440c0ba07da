// What the mouse does in the world: walking, talking, fighting, aiming and looking around.
#include "gamemode/WorldInput.h"
#include "actor/CGameActor.h"
#include "net/PackedCell.h"
#include "script/SkillInfo.h"
#include "session/CSession.h"
#include "support/InGame.h"
#include "ui/controls/UIBalloonText.h"
#include "ui/framework/UIWindowMgr.h"
#include "world/CView.h"
#include "world/CWorld.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr uint16_t kMoveRequest = 0x0437;
constexpr uint16_t kActionRequest = 0x0369;
// A position on the screen, not a cell. Tests use it where the pointer must meet neither an actor
// nor a window.
constexpr Point kOpenGround{600, 300};

class Pointing : public InGame {
protected:
    // The cell is packed right behind the two-byte packet id. Only the latest request is read, so
    // a test must have caused one.
    Point AskedCell() const { return DecodePackedCell(LastSent(kMoveRequest), 2).cell; }
    // Returned by reference, because tests set the pose as well as read it.
    static CameraPose& Camera() { return Mode().View().m_target; }
};

// Reports its AI as running, so that it can be given orders, and otherwise does nothing. Tests
// read the orders from its AiMsg.
class ListeningCompanion : public CGameActor {
    bool OnProcess() override { return true; }
    void Render(const C3dMatrix&) override {}
    bool IsAIRunning() const override { return true; }
};

} // namespace

TEST_F(Pointing, AClickOnTheGroundAsksToWalkThere)
{
    Click(OnScreen({36, 29}));
    EXPECT_EQ(AskedCell(), (Point{36, 29}));
    EXPECT_EQ(Mode().View().m_cellCursor.cell, (Point{36, 29}));
}

TEST_F(Pointing, ABlockedOrTakenCellGivesWayToTheNearestFreeOne)
{
    // The cell asked for cannot be entered, so the one beside it is given instead.
    EXPECT_EQ(Mode().FindReachableCellToward({44, 32}), (Point{43, 32}));
    EXPECT_EQ(Mode().FindReachableCellToward({-40, 32}), std::nullopt) << "beyond the search's limit";
    EXPECT_EQ(Mode().StepTowardCell({50, 32}, {43, 32}), (Point{42, 32}));

    // Marks the cell as taken by somebody. The click on it must then ask for a neighbouring cell.
    Mode().SendMsg(GameMsg::AddStandCell, 5, 36, 32);
    Click(OnScreen({36, 32}));
    EXPECT_EQ(AskedCell(), (Point{37, 32}));
}

TEST_F(Pointing, HoldingTheButtonWalksOnButHastyClicksCountOnce)
{
    // Plays the server's answer to a walk, stamped with the present time.
    const auto confirm = [&] { Receive(Packet(0x0087).U32(Now()).Append(EncodeMoveData({kStart, {33, 32}, {8, 8}}))); };
    Click(OnScreen({36, 29}));
    confirm();
    // This press follows the first click at once and is swallowed as too hasty. Keeping the button
    // down brings the second request once time has passed.
    MouseDown(OnScreen({28, 29}));
    EXPECT_EQ(Sent(kMoveRequest).size(), 1u);
    Wait(620);
    EXPECT_EQ(Sent(kMoveRequest).size(), 2u);
}

TEST_F(Pointing, ThePlayerStaysPutWhenBusy)
{
    // Each entry imposes one reason to stay and lifts it again. The two window entries ignore
    // their argument, since the same toggle opens and closes.
    const std::function<void(bool)> holds[] = {
        [](bool on) { Mode().m_isPlayerDead = on; },
        [](bool on) { Mode().m_isNpcTalking = on; },
        // A progress bar lets the world take clicks during the talk, but the ground still waits for the NPC.
        [](bool on) { Mode().m_isNpcTalking = Session().m_player.progressBarRunning = on; },
        [](bool) { WindowMgr().ToggleWindow(WindowId::Storage); },
        [](bool) { WindowMgr().ToggleWindow(WindowId::ChatRoom); },
        [&](bool on) { on ? KeyDown(Key::Shift) : KeyUp(Key::Shift); },
    };
    for (const auto& hold : holds) {
        hold(true);
        Click(kOpenGround);
        hold(false);
        // Gives the next click enough distance from this one. Otherwise it could be dropped as
        // hasty, and the test would pass without trying the next reason.
        Wait(250);
    }
    EXPECT_THAT(Sent(kMoveRequest), IsEmpty());
}

TEST_F(Pointing, ANameIsAskedForOnceAndShownWhileThePointerRests)
{
    const CGameActor& monster = SpawnMonster(kMonsterId, {36, 32});
    const NameBalloon& balloon = Mode().m_balloons.hover;
    MoveMouse(OnScreen(monster));
    // Several frames over the same monster must still lead to a single question.
    Frames(3);
    EXPECT_THAT(Sent(0x096a), ElementsAre(Packet(0x096a).U32(kMonsterId).Build()));
    ASSERT_TRUE(balloon.window);
    // The balloon is there before the name is known, but has no line yet.
    EXPECT_THAT(balloon.window->Lines(), IsEmpty());
    EXPECT_EQ(Mode().GetCursorAction(), CursorAction::Attack);

    // The part from '#' on belongs to the name that is sent but is not shown.
    Name(kMonsterId, "Mossling#2");
    // One level makes the difference: 21 and 20 lie on either side of the border between the two
    // colours.
    for (auto [level, colour] : {std::pair{21, 0x0000FFu}, {20, 0xC3C3FFu}}) {
        Mode().FindActor(kMonsterId)->m_bodyStateValue = level;
        Frames();
        ASSERT_TRUE(balloon.window);
        EXPECT_EQ(balloon.window->m_textColour, Bgr(colour));
    }
    EXPECT_THAT(balloon.window->Lines(), ElementsAre("Mossling"));

    // Away from the monster, both the balloon and the attack cursor must go.
    MoveMouse({100, 600});
    Frames();
    EXPECT_FALSE(balloon.window);
    EXPECT_EQ(Mode().GetCursorAction(), CursorAction::Normal);
}

TEST_F(Pointing, AClickOnAnNpcTalksAndDoesNotWalk)
{
    const CGameActor& npc = SpawnNpc(kNpcId, {36, 32});
    MouseDown(OnScreen(npc));
    // Longer than the wait that repeats a walk in the test of the held button, yet the NPC is
    // addressed only once.
    Wait(700);
    EXPECT_EQ(Mode().GetCursorAction(), CursorAction::Talk);
    EXPECT_THAT(Sent(0x0090), ElementsAre(Packet(0x0090).U32(kNpcId).U8(1).Build()));
    EXPECT_THAT(Sent(kMoveRequest), IsEmpty());
}

TEST_F(Pointing, AClickOnAMonsterAttacksUnlessThePlayerCarriesTooMuch)
{
    const CGameActor& monster = SpawnMonster(kMonsterId, {34, 32});
    Session().m_status.maxWeight = 1000;
    // Exactly nine tenths of the maximum is already too much; 899 of 1000, one less, may fight.
    Session().m_status.weight = 900;
    Click(OnScreen(monster));
    EXPECT_THAT(Sent(kActionRequest), IsEmpty());
    EXPECT_THAT(ChatTexts(), ElementsAre("You are carrying too much to fight or use skills."));

    Session().m_status.weight = 899;
    Click(OnScreen(monster));
    EXPECT_EQ(LastSent(kActionRequest).U32(3), kMonsterId);
    EXPECT_THAT(Sent(kMoveRequest), IsEmpty());
}

TEST_F(Pointing, ControlKeepsAttackingExceptInAGuildWar)
{
    const CGameActor& monster = SpawnMonster(kMonsterId, {34, 32});
    KeyDown(Key::Control);
    // Control stays down through both rounds. The first leaves the flag set, so the second shows
    // that a click in a war clears it.
    for (bool isWar : {false, true}) {
        Mode().World().m_guildWarFlag = isWar;
        Click(OnScreen(monster));
        EXPECT_EQ(Mode().m_input.isContinuousAttack, !isWar);
    }
}

TEST_F(Pointing, OtherPlayersAreTargetsOnlyWhereTheMapSaysSo)
{
    CGameActor& other = SpawnPc(kOtherPlayerId, {35, 32});
    CWorld& world = Mode().World();
    // Moves the pointer anew each time, so that the cursor is judged by the flags just changed.
    const auto cursor = [&] {
        MoveMouse(OnScreen(other));
        return Mode().GetCursorAction();
    };
    EXPECT_EQ(cursor(), CursorAction::Normal);
    world.m_pvpFlag = true;
    EXPECT_EQ(cursor(), CursorAction::Attack);
    // On a battlefield the team decides, even with the other flag still set: the other player
    // becomes a target only once his team differs.
    world.m_battleFieldFlag = true;
    EXPECT_EQ(cursor(), CursorAction::Normal);
    other.m_team = 2;
    EXPECT_EQ(cursor(), CursorAction::Attack);
}

TEST_F(Pointing, ShiftAndTheRightButtonFollowUntilTheNextClick)
{
    const CGameActor& other = SpawnPc(kOtherPlayerId, {37, 32});
    KeyDown(Key::Shift);
    RightClick(OnScreen(other));
    KeyUp(Key::Shift);
    EXPECT_EQ(Mode().m_follow.actorId, kOtherPlayerId);
    // The follower walks to the leader's side, within one cell of him, and need not ask for his
    // very cell.
    EXPECT_TRUE(IsWithinCellRange(AskedCell(), {37, 32}, 1));

    Click(kOpenGround);
    // Zero means that nobody is followed.
    EXPECT_EQ(Mode().m_follow.actorId, 0u);
}

TEST_F(Pointing, AWaitingSkillIsNamedAndUsedByOneClick)
{
    const CGameActor& monster = SpawnMonster(kMonsterId, {33, 32});
    const Balloons& balloons = Mode().m_balloons;
    Mode().m_targeting = {.clickState = ClickState::Enemy, .skillId = 291, .level = 3};
    MoveMouse(OnScreen(monster));
    // Two balloons accompany an aimed skill: its name and a hint on what to do.
    ASSERT_TRUE(balloons.skillName && balloons.skillHint);
    EXPECT_THAT(balloons.skillName->Lines(), ElementsAre("????"));
    EXPECT_EQ(Mode().GetCursorAction(), CursorAction::SkillTargetValid);

    // The click spends the skill, and the name goes with it.
    Click(OnScreen(monster));
    EXPECT_FALSE(balloons.skillName);

    Wait(1300);
    Mode().m_targeting = {.clickState = ClickState::Ground, .skillId = 21, .level = 2};
    Click(OnScreen({32, 31}));
    EXPECT_FALSE(Mode().m_targeting.IsWaiting());
    // Neither the click on the monster nor the one on the ground may also count as a wish to walk.
    EXPECT_THAT(Sent(kMoveRequest), IsEmpty());
}

TEST_F(Pointing, AltAndTheRightButtonCommandTheHomunculus)
{
    constexpr uint32_t kHomunculusId = 77;
    const CGameActor& monster = SpawnMonster(kMonsterId, {36, 32});
    // The world takes ownership of the companion. The reference stays bound to its message, so
    // each later order can be read here without asking again.
    const AiMsg& order =
        *Mode().World().AddActor(kHomunculusId, std::make_unique<ListeningCompanion>()).GetAiMsg(kHomunculusAi);
    Session().m_homun.id = kHomunculusId;
    Session().m_homun.inSight = true;
    KeyDown(Key::Alt);

    // An order for a place is of kind 1 and carries the cell.
    RightClick(OnScreen({28, 30}));
    EXPECT_EQ((std::array{order.kind, order.x, order.y}), (std::array{1, 28, 30}));
    // The kind is still that of the walk order before; only the second click on the same monster
    // turns it into an attack, kind 3.
    RightClick(OnScreen(monster));
    EXPECT_EQ(order.kind, 1) << "the first click only marks";
    RightClick(OnScreen(monster));
    EXPECT_EQ(order.kind, 3);
    EXPECT_EQ(order.targetId, kMonsterId);

    // Sets the mark once more, so that there is something to forget when Alt is released.
    RightClick(OnScreen(monster));
    ASSERT_TRUE(Session().m_homun.orders.hasTarget);
    KeyUp(Key::Alt);
    RightClick(OnScreen(monster));
    EXPECT_FALSE(Session().m_homun.orders.hasTarget) << "a press without Alt forgets the mark";
}

TEST_F(Pointing, AMercenarySkillAimedAtTheGroundIsHandedToTheMercenaryWhateverItsScriptDoes)
{
    constexpr uint32_t kMercenaryId = 78;
    const AiMsg& order =
        *Mode().World().AddActor(kMercenaryId, std::make_unique<ListeningCompanion>()).GetAiMsg(kMercenaryAi);
    Session().m_mercenary.id = kMercenaryId;
    Session().m_mercenary.inSight = true;
    // A skill in the mercenary's range of ids. The click must reach the companion as one order of
    // kind 8 with the cell, the skill and its level.
    Mode().m_targeting = {.clickState = ClickState::Ground, .skillId = 8208, .level = 2};
    Click(OnScreen({30, 31}));
    EXPECT_EQ((std::array{order.kind, order.x, order.y, order.skillId, order.skillLevel}),
              (std::array{8, 30, 31, 8208, 2}));
}

TEST_F(Pointing, TheRightButtonTurnsAndTiltsAndADoubleClickTurnsBack)
{
    Drag({500, 300}, {580, 300}, MouseButton::Right);
    // Outdoors 80 pixels to the right turn the camera by 80 degrees.
    EXPECT_EQ(Camera().longitude, 80);
    Mode().m_isOutdoor = false;
    Drag({500, 300}, {580, 300}, MouseButton::Right);
    // Indoors the turn is held at 65, although the same drag is repeated from 80.
    EXPECT_EQ(Camera().longitude, 65);
    Mode().m_isOutdoor = true;

    KeyDown(Key::Shift);
    Drag({500, 300}, {500, 400}, MouseButton::Right);
    KeyUp(Key::Shift);
    // With Shift the drag tilts instead, and stops at the steepest angle.
    EXPECT_EQ(Camera().latitude, -65);

    // Without Shift a double click resets the turn.
    DoubleClick(kOpenGround, MouseButton::Right);
    EXPECT_EQ(Camera().longitude, 0);
}

TEST_F(Pointing, TiltingWhileTheButtonIsHeldKeepsTheCursorOfTheTurn)
{
    MouseDown({500, 300}, MouseButton::Right);
    MoveMouse({540, 300});
    EXPECT_EQ(Mode().GetCursorAction(), CursorAction::Rotate);
    // Shift changes what the drag does, but the cursor chosen at its start stays until the button
    // is released.
    KeyDown(Key::Shift);
    MoveMouse({540, 340});
    EXPECT_EQ(Mode().GetCursorAction(), CursorAction::Rotate);
    KeyUp(Key::Shift);
    MouseUp({540, 340}, MouseButton::Right);
    EXPECT_EQ(Mode().GetCursorAction(), CursorAction::Normal);
}

TEST_F(Pointing, TurningTheCameraOverAMonsterKeepsItsCursor)
{
    const CGameActor& monster = SpawnMonster(kMonsterId, {36, 32});
    const Point at = OnScreen(monster);
    // Pressed two pixels beside the target point, so that the next move is a real drag which ends
    // over the monster.
    MouseDown(at - Point{2, 0}, MouseButton::Right);
    MoveMouse(at);
    EXPECT_EQ(Mode().GetCursorAction(), CursorAction::Attack);
    // Over open ground the drag gets its own cursor back.
    MoveMouse(kOpenGround);
    EXPECT_EQ(Mode().GetCursorAction(), CursorAction::Rotate);
    MouseUp(kOpenGround, MouseButton::Right);
}

TEST_F(Pointing, ASkillChosenWhileTheCameraTurnsShowsTheAimingCursor)
{
    MouseDown({500, 300}, MouseButton::Right);
    MoveMouse({540, 300});
    Mode().m_targeting = {.clickState = ClickState::Enemy, .skillId = 5, .level = 1};
    // The cursor is chosen again on this move. An aimed skill outranks the turn, although the
    // button is still down.
    MoveMouse({560, 300});
    EXPECT_EQ(Mode().GetCursorAction(), CursorAction::SkillTarget);
    MouseUp({560, 300}, MouseButton::Right);
}

TEST_F(Pointing, IndoorsTheCameraStaysSteepAndNearAndADoubleClickResetsOnlyWhatIsHeld)
{
    Mode().m_isOutdoor = false;
    Camera().distance = 250;
    KeyDown(Key::Shift);
    Drag({500, 300}, {500, 100}, MouseButton::Right);
    KeyUp(Key::Shift);
    EXPECT_EQ(Camera().latitude, -60) << "without Control the bounds cross";

    KeyDown(Key::Control);
    // Control turns the same drag into a zoom. 300 is the farthest the camera goes indoors.
    Drag({500, 300}, {500, 0}, MouseButton::Right);
    KeyUp(Key::Control);
    EXPECT_EQ(Camera().distance, 300);

    Mode().m_isOutdoor = true;
    Camera().longitude = 30;
    KeyDown(Key::Shift);
    // With Shift held the double click resets only the tilt, to -50, and leaves the turn of 30 as
    // it was.
    DoubleClick(kOpenGround, MouseButton::Right);
    KeyUp(Key::Shift);
    EXPECT_EQ(Camera().latitude, -50);
    EXPECT_EQ(Camera().longitude, 30);
}

TEST_F(Pointing, TheWheelZoomsWithinLimitsAndTheNextMapKeepsIt)
{
    // Eight notches each way run into the nearest and the farthest distance outdoors.
    for (auto [notch, limit] : {std::pair{-1, 230}, {1, 400}}) {
        for (int turn = 0; turn < 8; ++turn)
            Wheel(kOpenGround, notch);
        EXPECT_EQ(Camera().distance, limit);
    }
    // With this option the wheel uses a slot of the shortcut window instead of zooming. The
    // distance of 400 on the next map confirms that this notch did not zoom.
    Session().m_options.quickSpell2 = true;
    WindowMgr().MakeWindow(WindowId::Shortcut);
    Wheel(kOpenGround, -1);
    EXPECT_EQ(MessagesTo(WindowId::Shortcut, WindowMsg::UseSlot).at(0).args[0].Int(), 6);

    Enter(sample::kYard, kStart);
    EXPECT_EQ(Mode().View().Distance(), 400);
}

TEST_F(Pointing, TheWheelTiltsWithShiftWithinTheBoundsOfThePlace)
{
    struct Case {
        bool outdoor;
        bool control;
        float from;
        int notch;
        float to;
    };
    // A notch of 1 makes the view flatter and -1 steeper. All cases share one camera, so place,
    // angle and distance are set anew for each.
    const Case cases[] = {
        {true, false, -50, 1, -50},   // flatter than -50 only with Control
        {true, true, -50, 1, -45},    // the camera is near enough
        {true, false, -60, -1, -65},  // five degrees a notch
        {true, false, -65, -1, -65},  // the steepest
        {false, false, -60, 1, -60},  // indoors the bounds cross
        {false, false, -60, -1, -60}, // and the upper one wins
        {false, true, -40, 1, -35},   // Control lets the camera go flatter there too
    };
    for (const Case& test : cases) {
        // Start and direction in one number: from -60 with notch -1 gives -160.
        SCOPED_TRACE(test.from + 100 * test.notch);
        Mode().m_isOutdoor = test.outdoor;
        Camera().latitude = test.from;
        Camera().distance = 250;
        KeyDown(Key::Shift);
        if (test.control)
            KeyDown(Key::Control);
        Wheel(kOpenGround, test.notch);
        // Released in every case, also where it was not pressed, so that no key carries over to
        // the next one.
        KeyUp(Key::Control);
        KeyUp(Key::Shift);
        EXPECT_EQ(Camera().latitude, test.to);
        // The session keeps the new angle as well as the view.
        EXPECT_EQ(Session().m_camera.current.latitude, test.to);
        EXPECT_EQ(Camera().distance, 250);
    }
}

TEST_F(Pointing, TheWheelZoomsOverAWindowOnlyWithControlAndNeverWhileASkillIsAimed)
{
    // Covers the corner of the screen up to 200 by 200, so {100, 100} lies on it and the open
    // ground does not. The window manager owns it.
    UIWindow& pane = *WindowMgr().AddWindow(std::make_unique<UIWindow>());
    pane.Create({200, 200});
    pane.Move({0, 0});
    Mode().m_isOutdoor = false;
    Camera().distance = 290;
    Wheel({100, 100}, 1);
    // The window keeps the wheel from the camera until Control is held.
    EXPECT_EQ(Camera().distance, 290);
    KeyDown(Key::Control);
    Wheel({100, 100}, 1);
    KeyUp(Key::Control);
    EXPECT_EQ(Camera().distance, 300) << "the farthest indoors";
    // Indoors the nearest distance is 230, the same as outdoors.
    Camera().distance = 240;
    Wheel(kOpenGround, -1);
    EXPECT_EQ(Camera().distance, 230);

    KeyDown(Key::Shift);
    Wheel({100, 100}, -1);
    KeyUp(Key::Shift);
    EXPECT_EQ(Camera().latitude, -60) << "the tilt takes no heed of the window";
    EXPECT_EQ(Camera().distance, 230);

    Mode().m_targeting = {.clickState = ClickState::Enemy, .skillId = 5, .level = 1};
    // The notch would otherwise move the camera out from 230, so the unchanged distance shows that
    // aiming blocks the zoom.
    Wheel(kOpenGround, 1);
    EXPECT_EQ(Camera().distance, 230);
}

TEST_F(Pointing, ASeatedStarGazerSeesThreeTimesAsFar)
{
    constexpr int kStarGazer = 4047;
    Session().m_player.look.job = kStarGazer;
    Mode().m_isOutdoor = false;
    Camera().distance = 290;
    Camera().latitude = -40;
    Player().m_state = ActorState::Sit;
    Wheel(kOpenGround, 1);
    // One notch adds 24.3 and passes the usual indoor limit of 300.
    EXPECT_FLOAT_EQ(Camera().distance, 314.3f);
    // The tilt was flatter than allowed without Control, and the wheel brings it back to -50.
    EXPECT_EQ(Camera().latitude, -50);
    // At 24.3 a notch thirty more would lead to 1,043.3, so the limit of 900, three times 300,
    // must hold the camera.
    for (int turn = 0; turn < 30; ++turn)
        Wheel(kOpenGround, 1);
    EXPECT_EQ(Camera().distance, 900);

    // The wider limit goes with the seat: the next notch, though it leads outwards, pulls the
    // camera in from 900 to 300.
    Player().m_state = ActorState::Stand;
    Wheel(kOpenGround, 1);
    EXPECT_EQ(Camera().distance, 300);
}

TEST_F(Pointing, ThePositionTextNamesTheMapWithoutItsExtension)
{
    const Point cell = Mode().Player()->GetCell();
    // The map name itself keeps the extension; only the text for the player drops it.
    EXPECT_EQ(Mode().GetMapName(), fmt::format("{}.rsw", sample::kYard));
    EXPECT_EQ(Mode().GetPositionText(), fmt::format("Location: {} ( {} , {} )", sample::kYard, cell.x, cell.y));
}

TEST_F(Pointing, TheAimedSkillIsNamedAtOnceAndTheHintStays)
{
    // 291 and 303 are the two ends of a range that is shown without names; 290 and 304 lie just
    // outside it. The large ids are calls that are no real skills and have fixed titles.
    const std::pair<int, std::string> cases[] = {
        {290, GetSkillName(290)},
        {291, "????"},
        {303, "????"},
        {304, GetSkillName(304)},
        {10000, "Capture Monster"},
        {40000, "Capture Monster"},
        {20000, "Please Marry Me"},
        {20001, "Be my Baby"},
    };
    const Balloons& balloons = Mode().m_balloons;
    Mode().m_targeting = {.clickState = ClickState::Ground, .skillId = 1, .level = 1};
    Frames();
    ASSERT_TRUE(balloons.skillHint);
    // Kept to compare addresses: while the title changes with each skill, the hint must remain the
    // same window and not be built again.
    const UITransBalloonText* hint = balloons.skillHint.Get();
    EXPECT_THAT(hint->Lines(), ElementsAre(testing::StartsWith("Click a target."), "cancels."));
    for (const auto& [skill, title] : cases) {
        Mode().m_targeting.skillId = skill;
        Frames();
        ASSERT_TRUE(balloons.skillName);
        EXPECT_THAT(balloons.skillName->Lines(), ElementsAre(title)) << skill;
        EXPECT_EQ(balloons.skillHint.Get(), hint);
    }
    // With nothing aimed, both balloons go on the next frame.
    Mode().m_targeting = {};
    Frames();
    EXPECT_FALSE(balloons.skillName || balloons.skillHint);
}

TEST_F(Pointing, AFollowEndsTenSecondsAfterTheLeaderWasLastSeen)
{
    Mode().m_follow.actorId = kOtherPlayerId; // out of sight from the start
    // Just short of ten seconds; the 200 after it make 10,100 and cross the limit.
    Wait(9'900);
    EXPECT_EQ(Mode().m_follow.actorId, kOtherPlayerId);
    Wait(200);
    EXPECT_EQ(Mode().m_follow.actorId, 0u);
}

TEST_F(Pointing, AHomunculusIsAimedAtOnlyWhereItIsAFoeAndEitherButtonAttacksIt)
{
    constexpr uint32_t kHomunculusId = 88;
    const CGameActor& homunculus =
        Spawn({{.id = static_cast<int>(kHomunculusId), .job = 6001, .speed = 150, .hair = 1}, 35, 32});
    Mode().m_targeting = {.clickState = ClickState::Enemy, .skillId = 291, .level = 3};
    MoveMouse(OnScreen(homunculus));
    EXPECT_EQ(Mode().GetCursorAction(), CursorAction::Normal) << "not a skill target";
    // The skill must be put away first, or the cursor would be judged by the aiming and not by the
    // attack.
    Mode().m_targeting = {};

    Mode().World().m_pvpFlag = true;
    MoveMouse(OnScreen(homunculus));
    EXPECT_EQ(Mode().GetCursorAction(), CursorAction::Attack);
    // The homunculus is remembered as the target while the pointer merely rests on it.
    EXPECT_EQ(Mode().m_input.attackTargetId, kHomunculusId);
    RightClick(OnScreen(homunculus));
    EXPECT_EQ(LastSent(kActionRequest).U32(3), kHomunculusId);
}

// An actor whose job is neither a player's, an NPC's nor a monster's gets no cursor of its own.
TEST_F(Pointing, AnActorOfNoKnownKindChangesNoCursor)
{
    const CGameActor& stranger = Spawn({{.id = 3'000'001, .job = 30, .speed = 150}, 35, 32});
    // Even where players may fight each other, this actor must not become a target.
    Mode().World().m_pvpFlag = true;
    // The pass is built by hand with the actor already picked, so the handler is tried directly,
    // without the mouse.
    InputPass pass{.mode = Mode(), .pick = PICK_BOX{.id = stranger.Gid(), .job = 30}};
    HandleWorldClick(pass);
    // The cursor stays unset and the mouse unclaimed.
    EXPECT_FALSE(pass.cursor);
    EXPECT_EQ(pass.claim, MouseClaim::Free);
}
