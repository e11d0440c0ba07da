// The names over the actor under the pointer and over the one followed or fought.
#include "gamemode/NameBalloons.h"
#include "actor/CGameActor.h"
#include "actor/GroundMarkers.h"
#include "gamemode/CGameMode.h"
#include "gamemode/Overlays.h"
#include "sample/kit/Writers.h"
#include "session/CSession.h"
#include "support/InGame.h"
#include "support/WindowPlay.h"
#include "ui/controls/UIBalloonText.h"
#include "ui/framework/ScreenLayout.h"

namespace {

// Gives access to the balloon under the pointer. Its window can disappear between frames, so the
// tests check it before reading from it.
class NameBalloons : public InGame {
protected:
    const NameBalloon& Hover() const { return Mode().m_balloons.hover; }
};

TEST_F(NameBalloons, AMonstersNameTellsHowItsLevelComparesWithThePlayers)
{
    Session().m_status.level = 40;
    const CGameActor& monster = SpawnMonster(kMonsterId, kStart + Point{3, 0});
    Name(kMonsterId, "Mossling");
    MoveMouse(OnScreen(monster));
    // Against level 40 the middle colour covers 15 levels below to 10 above: 25 and 50 still have
    // it, 24 and 51 are the first outside.
    for (auto [level, colour] : {std::pair{51, 0x0000FFu}, {50, 0xC3C3FFu}, {25, 0xC3C3FFu}, {24, 0x9B9B9Bu}}) {
        // The monster's level is read from this field in each frame, so the colour changes without
        // moving the pointer again.
        Mode().FindActor(kMonsterId)->m_bodyStateValue = level;
        Frames();
        ASSERT_TRUE(Hover().window);
        EXPECT_EQ(Hover().window->m_textColour, Bgr(colour)) << level;
    }
}

TEST_F(NameBalloons, AnActorWhoseNameIsNotYetKnownLeavesTheBalloonAsItWas)
{
    const CGameActor& named = SpawnMonster(kMonsterId, kStart + Point{3, 0});
    const CGameActor& unnamed = SpawnNpc(kNpcId, kStart + Point{-3, 0});
    Name(kMonsterId, "Mossling");
    MoveMouse(OnScreen(named));
    Frames();
    // With no name to show, the earlier balloon is neither emptied nor removed, even after three
    // frames.
    MoveMouse(OnScreen(unnamed));
    Frames(3);
    ASSERT_TRUE(Hover().window);
    EXPECT_THAT(Hover().window->Lines(), testing::ElementsAre("Mossling"));
}

TEST_F(NameBalloons, ABalloonNotShownAgainFollowsItsActorForOnePassAndThenGoes)
{
    CGameActor& monster = SpawnMonster(kMonsterId, kStart + Point{3, 0});
    Name(kMonsterId, "Mossling");
    MoveMouse(OnScreen(monster));
    Frames();
    ASSERT_TRUE(Hover().window);
    const Point shown = Hover().window->Position();

    // The actor is shifted on the screen by hand and UpdateBalloons called directly, with no frame
    // in between to show the balloon again. The first pass moves it along by the same 40 pixels
    // and the second removes it.
    monster.m_screenPos += Point{40, 0};
    UpdateBalloons(Mode());
    ASSERT_TRUE(Hover().window);
    EXPECT_EQ(Hover().window->Position(), (shown + Point{40, 0}));
    UpdateBalloons(Mode());
    EXPECT_FALSE(Hover().window);
}

TEST_F(NameBalloons, ABalloonAtTheBottomOfTheScreenStaysOnIt)
{
    // One whose balloon, hung below the name, would reach past the edge.
    const Size screen = ScreenSize();
    std::optional<Point> lowest;
    // Tries cells along both axes from the start until one is drawn within the lowest 40 rows of
    // the screen, where a balloon below the name needs to be pushed up.
    for (int step = -12; step <= 12 && !lowest; ++step) {
        for (Point cell : {kStart + Point{0, step}, kStart + Point{step, 0}}) {
            if (OnScreen(cell).y > screen.height - 40 && OnScreen(cell).y < screen.height)
                lowest = cell;
        }
    }
    ASSERT_TRUE(lowest);
    const CGameActor& monster = SpawnMonster(kMonsterId, *lowest);
    Name(kMonsterId, "Mossling");
    MoveMouse(OnScreen(monster));
    Frames();
    ASSERT_TRUE(Hover().window);
    // The balloon is held so that its lower edge lies 3 pixels past that of the screen.
    EXPECT_EQ(Hover().window->Y(), screen.height - Hover().window->Height() + 3);
}

TEST_F(NameBalloons, AWarpPortalIsNamedOnlyAsATargetAndHasNoMarkerUnderIt)
{
    CGameActor& portal = SpawnNpc(kNpcId, kStart + Point{3, 0});
    portal.SetJob(kWarpPortalJob);
    Name(kNpcId, "To the caves");
    MoveMouse(OnScreen(portal));
    Frames(2);
    EXPECT_FALSE(Hover().window);

    // The marker is shown first, so that finding it hidden at the end is the work of
    // RefreshTargetBalloon and not its state from before.
    Mode().ShowPointerAt(portal.m_pos.x, portal.m_pos.z, false);
    Mode().m_follow.actorId = kNpcId;
    Mode().RefreshTargetBalloon();
    ASSERT_TRUE(Mode().m_balloons.target.window);
    EXPECT_EQ(Mode().m_balloons.target.window->Lines().front(), "To the caves");
    EXPECT_FALSE(Mode().m_mousePointer->m_visible);
}

// A guild that has no emblem version yet is shown with its plain flag picture, as the guild flags show it.
TEST_F(NameBalloons, AGuildWithoutAnEmblemVersionShowsItsFlag)
{
    m_folder.Write("data/texture/effect/flagGraffiti5.ebm", sample::WriteEbm(Image({24, 24}, Argb(0xFF406080))));
    Session().m_options.showEmblem = true;
    CGameActor& other = SpawnPc(kOtherPlayerId, kStart + Point{3, 0});
    // Guild 5 with emblem version 0. The picture is chosen by the guild's id, hence the 5 in the
    // file name written above.
    other.SetGuildInfo(5, 0);
    Name(kOtherPlayerId, "Wren");
    MoveMouse(OnScreen(other));
    Frames();
    ASSERT_TRUE(Hover().window);
    EXPECT_THAT(PicturesOf(Hover().window.Get()), testing::Contains("flaggraffiti5.ebm"));
}

} // namespace
