// Player characters, their copies, townsfolk and monsters: what they wear, how they are drawn and how they go.
#include "actor/CMsgEffect.h"
#include "actor/CNpc.h"
#include "actor/CPlayer.h"
#include "actor/PcCopies.h"
#include "base/CodePage.h"
#include "base/Numeric.h"
#include "core/ClientInfo.h"
#include "core/ResMgr.h"
#include "effect/EffectId.h"
#include "gamemode/CGameMode.h"
#include "graphics/CRenderer.h"
#include "resource/SprRes.h"
#include "session/ActorOption.h"
#include "session/CSession.h"
#include "session/CUIResourceMgr.h"
#include "session/JobRules.h"
#include "support/InGame.h"
#include "ui/controls/UIGage.h"
#include "ui/framework/ScreenLayout.h"
#include "world/CView.h"
#include "world/CWorld.h"

#include <ranges>

using testing::IsEmpty;
using enum PcLayer;

namespace {

// The shift binds tighter than the or, so 1101 fills the low 16 bits and 2101 the high ones. With
// 2101 below 32768 the int stays positive.
constexpr int kSwordAndShield = 2101 << 16 | 1101;
constexpr int kSouth = 4; // towards the camera

// Spawns figures into a running game and looks for their layers among the primitives that were
// drawn. CornerOf depends on the last frame, so a test runs Frames or Wait after a change before
// it asks again.
class Figures : public InGame {
protected:
    CPc& SpawnSwordsman()
    {
        ACTOR_ENTRY_INFO entry{{.id = kOtherPlayerId, .job = 1, .sex = kMale, .speed = 150, .hair = 2}, 35, 32, kSouth};
        entry.weapon = kSwordAndShield;
        entry.accessory2 = 1;
        CPc& pc = Mode().World().AddActor(entry.id, std::make_unique<CPc>());
        // The packed message goes with a weapon field that carries sword and shield in one number;
        // both layers get their file from it.
        pc.SendMsg(nullptr, ActorMsg::EnterStandingPacked, &entry, 0);
        // Without a frame nothing of the figure would be drawn yet, and CornerOf would find no
        // layer.
        Frames();
        return pc;
    }

    static std::string FileOf(const CPc& pc, PcLayer layer) { return pc.GetLayerSprName(layer); }

    // Where the last frame showed a layer's current image in its own colours.
    std::optional<ScreenVertex> CornerOf(const CPc& pc, PcLayer layer) const
    {
        // The head's image lies in clip 1 of its motion, that of the other layers in clip 0.
        return CornerOf(pc, pc.Look()[layer], layer == Head ? 1 : 0);
    }

    // Finds a layer by its texture and the u and v of its first corner, and returns the first
    // match. The texture is asked for with the sprite's own palette, so a layer drawn in other
    // colours counts as not found. So does a clip without an image.
    std::optional<ScreenVertex> CornerOf(const CPc& pc, const LayerSprite& sprite, int clipIndex) const
    {
        const ACT_LAYER& clip = sprite.act->GetMotion(pc.m_curAction, pc.m_curMotion).GetLayer(clipIndex);
        const SPR_IMG* image = sprite.spr->GetImage(clip);
        if (!image)
            return std::nullopt;
        const SpriteTexture texture = Renderer().GetSpriteTexture(*image, sprite.spr->Palette());
        // A scratch quad yields the texture coordinates as SetTexture lays them out, so the exact
        // float comparison below can hold.
        const ScreenVertex wanted = PRIM_QUAD().SetTexture(texture.texture, texture.uv).vertices[0];
        for (const QueuedPrimitive& drawn : Drawn()) {
            const ScreenVertex& corner = drawn.vertices[0];
            if (drawn.texture == texture.texture && corner.u == wanted.u && corner.v == wanted.v)
                return corner;
        }
        return std::nullopt;
    }
};

} // namespace

TEST_F(Figures, TheHeadSitsOnTheBodyAndArmsShowOnlyInAFight)
{
    CPc& pc = SpawnSwordsman();
    ASSERT_TRUE(CornerOf(pc, Body) && CornerOf(pc, Head) && CornerOf(pc, Accessory2));
    const float standingHead = CornerOf(pc, Head)->y;
    // Screen y grows downwards, so a hat whose corner is above the head's gives a positive
    // distance.
    const float hatAboveHead = standingHead - CornerOf(pc, Accessory2)->y;
    EXPECT_LT(standingHead, CornerOf(pc, Body)->y - 20);
    EXPECT_FALSE(CornerOf(pc, Weapon) || CornerOf(pc, Shield));

    pc.SetAction(ActorState::Sit);
    Frames();
    // Sitting moves the head down by more than 10, and the next check shows that the hat came
    // along, since its distance to the head is unchanged.
    EXPECT_GT(CornerOf(pc, Head)->y, standingHead + 10);
    EXPECT_NEAR(CornerOf(pc, Head)->y - CornerOf(pc, Accessory2)->y, hatAboveHead, 0.01f);

    pc.SetAction(ActorState::Attack);
    // Long enough for the blow to end by itself: the state is back to Stand, yet weapon and shield
    // stay drawn, unlike before the fight.
    Wait(1000);
    EXPECT_EQ(pc.m_state, ActorState::Stand);
    EXPECT_TRUE(CornerOf(pc, Weapon) && CornerOf(pc, Shield)) << "it stays on guard";
    EXPECT_EQ(std::ranges::count(SoundNames(), "_attack_sword.wav"), 1);

    pc.SetHeadPaletteId(3);
    Frames();
    // The head is still worn, but CornerOf searches with the sprite's own palette and so misses
    // the dyed one.
    EXPECT_FALSE(CornerOf(pc, Head)) << "the hair is dyed";
    EXPECT_THAT(Reports(), IsEmpty());
}

TEST_F(Figures, TheShieldOutlastsAReloadAndACostumeCoversTheBody)
{
    CPc& pc = SpawnSwordsman();
    // A reload has to derive both layers again from the one packed number; losing its high half
    // would leave the shield without a file.
    pc.SendMsg(nullptr, ActorMsg::ReloadLook);
    EXPECT_EQ(FileOf(pc, Weapon), "인간족\\검사\\검사_남_sword.spr"_ko);
    EXPECT_EQ(FileOf(pc, Shield), "방패\\검사\\검사_남_가드.spr"_ko);
    pc.SetSprShield(1);
    EXPECT_EQ(FileOf(pc, Shield), "") << "the server names a shield by its item";

    // The costume is an option bit, and the body file changes with the reload that follows it.
    // Clearing the option and reloading again must bring back the very same file.
    pc.SetState(0, kOptionWedding, 0, true);
    pc.SendMsg(nullptr, ActorMsg::ReloadLookAfterCostume);
    EXPECT_NE(FileOf(pc, Body), "인간족\\몸통\\남\\검사_남.spr"_ko);
    pc.SetState(0, 0, 0, true);
    pc.SendMsg(nullptr, ActorMsg::ReloadLookAfterCostume);
    EXPECT_EQ(FileOf(pc, Body), "인간족\\몸통\\남\\검사_남.spr"_ko);

    // A monster's look replaces the whole figure by one body sprite, so the head is no longer
    // drawn even though the character still has one.
    pc.SetLookJob(1002, 0);
    Frames();
    EXPECT_EQ(FileOf(pc, Body), "몬스터\\mossling.spr"_ko);
    EXPECT_TRUE(CornerOf(pc, Body));
    EXPECT_FALSE(CornerOf(pc, Head));
}

TEST_F(Figures, ALookToldInTheOtherOutfitOrACostumeDressesTheJob)
{
    CPc& pc = SpawnSwordsman();
    constexpr int kOutfitLook = 613;
    constexpr int kSwordsmanOutfit = 4116;
    ACTOR_ENTRY_INFO entry{{.id = kOtherPlayerId, .job = 1, .sex = kMale, .hair = 2}, 35, 32, kSouth};
    // The outfit is told before the entry, so the entry's job 1 must be turned into 4116 on
    // arrival instead of overwriting the outfit.
    pc.SendMsg(nullptr, ActorMsg::SetStatusLook, kOutfitLook, true, 0);
    pc.SendMsg(nullptr, ActorMsg::EnterStanding, &entry, 0);
    EXPECT_EQ(pc.GetJob(), kSwordsmanOutfit);
    EXPECT_THAT(Reports(), testing::Contains(testing::HasSubstr("페코페코_기사_남.imf"))) << "the outfit's layer order";

    // Switching the outfit off takes effect without a new entry: job and body file go back to the
    // plain swordsman's.
    pc.SendMsg(nullptr, ActorMsg::SetStatusLook, kOutfitLook, false, 0);
    EXPECT_EQ(pc.GetJob(), 1);
    EXPECT_EQ(FileOf(pc, Body), "인간족\\몸통\\남\\검사_남.spr"_ko);

    // The same entry now carries the wedding option, and the job becomes 22 although the entry
    // still says 1.
    entry.effectState = kOptionWedding;
    pc.SendMsg(nullptr, ActorMsg::EnterStandingPacked, &entry, 0);
    EXPECT_EQ(pc.GetJob(), 22);

    // A mounted knight has no other outfit, and stays on its mount.
    pc.SetAltLook(true);
    entry.job = 7;
    entry.effectState = kOptionMount;
    // Both forms of the placing message must leave the job at 7 while the display job is 13, the
    // mounted form. Setting the alternative look beforehand must not disturb either.
    for (const ActorMsg msg : {ActorMsg::PlaceStandingPacked, ActorMsg::PlaceStanding}) {
        pc.SendMsg(nullptr, msg, &entry, 0);
        EXPECT_EQ(pc.GetJob(), 7);
        EXPECT_EQ(pc.GetDisplayJob(), 13);
    }
}

TEST_F(Figures, OnlyAGuardOrAMountHoldsTheReadyStance)
{
    CPc& pc = SpawnSwordsman();
    // Walking first makes the figure enter Stand anew, so that the base action is chosen again
    // under the flags set just before.
    const auto standAfterWalking = [&] {
        pc.SetAction(ActorState::Walk);
        pc.SetAction(ActorState::Stand);
        return pc.m_baseAction;
    };
    pc.m_pickTag = 1;
    EXPECT_EQ(standAfterWalking(), kPcStand) << "fighting other players is no stance";
    pc.m_pickTag = 0;
    // The tag is cleared first, so the ready stance can come from nothing but the mount option.
    pc.SetJob(7);
    pc.m_option = kOptionMount;
    EXPECT_EQ(standAfterWalking(), kPcReady);
}

TEST_F(Figures, StandingUpRemembersTheSeatItLeft)
{
    CPc& pc = SpawnSwordsman();
    pc.SetAction(ActorState::Sit);
    pc.SetAction(ActorState::Stand);
    EXPECT_EQ(pc.m_prevIdleState, ActorState::Sit);
    EXPECT_EQ(pc.m_state, ActorState::Stand);
    // Actions come in groups of eight, one for each direction, so the remainder is the direction
    // shown. It must match the heading after standing up.
    EXPECT_EQ(pc.m_curAction % 8, pc.GetDirection(pc.m_heading));
}

TEST_F(Figures, ACastingPoseGoesRoundItsFramesUntilTheCastEnds)
{
    // Each row is a job with the first and last frame of its loop: job 25 goes from 2 to 5, job 24
    // from 0 to 3.
    for (auto [job, first, last] : {std::tuple{25, 2, 5}, {24, 0, 3}}) {
        // Adding the job to the id keeps the two figures apart, as the first is still in the world
        // when the second arrives.
        ACTOR_ENTRY_INFO entry{
            {.id = static_cast<int>(kOtherPlayerId) + job, .job = job, .sex = kMale, .hair = 2}, 35, 32, kSouth};
        CPc& pc = Mode().World().AddActor(entry.id, std::make_unique<CPc>());
        pc.SendMsg(nullptr, ActorMsg::EnterStanding, &entry, 0);
        Frames();
        pc.SetAction(ActorState::Skill);
        std::vector<int> frames;
        for (int frame = 0; frame < 40; ++frame) {
            Frames();
            frames.push_back(pc.m_curMotion);
        }
        EXPECT_EQ(std::ranges::max(frames), last) << job;
        // Searching for the first frame only behind the last one proves a return: 2, 3, 4, 5, 2
        // passes, while a pose that stops at 5 does not.
        const auto top = std::ranges::find(frames, last);
        EXPECT_NE(std::find(top, frames.end(), first), frames.end()) << job << " comes round again";
        EXPECT_EQ(pc.m_state, ActorState::Skill) << job;
    }
}

TEST_F(Figures, ARobeUnderTheBodyWaitsForTheBodysFirstFrame)
{
    // Runs no frame itself, so that both figures are drawn for the first time in the same Frames
    // call below.
    const auto spawn = [&](uint32_t id, int direction) -> CPc& {
        ACTOR_ENTRY_INFO entry{
            {.id = static_cast<int>(id), .job = 1, .sex = kMale, .hair = 2, .robe = 1}, 35, 32, direction};
        CPc& pc = Mode().World().AddActor(entry.id, std::make_unique<CPc>());
        pc.SendMsg(nullptr, ActorMsg::EnterStandingPacked, &entry, 0);
        return pc;
    };
    // The sample's robes go over the body while its wearer shows the camera its back.
    const CPc& away = spawn(kOtherPlayerId, 0);
    const CPc& towards = spawn(kOtherPlayerId + 1, kSouth);
    // Loads the robe by its path, because CornerOf needs a sprite and its motions to know which
    // image to look for.
    const LayerSprite robe{ResMgr().Get<CActRes>(UIResourceMgr().GetRobePath(SpriteFile::Act, 1, kMale, 1, false)),
                           ResMgr().Get<CSprRes>(UIResourceMgr().GetRobePath(SpriteFile::Spr, 1, kMale, 1, false))};
    ASSERT_TRUE(robe);
    Frames();
    // Directions 3 to 5 are those seen from behind. The check makes sure that the two figures
    // really fall on different sides before their robes are compared.
    ASSERT_TRUE(InRange(away.m_curAction % 8, 3, 5) && !InRange(towards.m_curAction % 8, 3, 5));
    EXPECT_TRUE(CornerOf(away, robe, 0)) << "over the body, right after it";
    EXPECT_FALSE(CornerOf(towards, robe, 0)) << "under a body that was never drawn";
    // The first frame has drawn the body, so in the second one the robe beneath it appears too.
    Frames();
    EXPECT_TRUE(CornerOf(towards, robe, 0));
    EXPECT_THAT(Reports(), IsEmpty());
}

TEST_F(Figures, OnlyThePlayersOwnStandingEndsItsHeldAttack)
{
    CPc& other = SpawnSwordsman();
    // A reference to the live flag, so the checks below see what the actors do to it.
    bool& isLocked = Mode().m_input.attackLock;
    isLocked = true;
    // The other character goes first and the player last. This round shows that the lock ends, but
    // not who ended it, so the steps after the loop repeat it with the other character alone.
    for (CPc* pc : {&other, static_cast<CPc*>(&Player())}) {
        pc->SetAction(ActorState::Attack);
        pc->SetAction(ActorState::Stand);
    }
    EXPECT_FALSE(isLocked);
    isLocked = true;
    other.SetAction(ActorState::Attack);
    other.SetAction(ActorState::Stand);
    EXPECT_TRUE(isLocked);
}

// The blow of a bow lands once the arrow has flown, whether or not the target is still in sight.
TEST_F(Figures, ABowsBlowWaitsForTheArrowWithOrWithoutATarget)
{
    constexpr int kArcher = 3, kBow = 11, kArrowFlight = 8;
    // Id 0 stands for no target. The expected frame is the same for both rounds.
    for (const uint32_t target : {kPlayerId, 0u}) {
        ACTOR_ENTRY_INFO entry{{.id = kOtherPlayerId, .job = kArcher, .sex = kMale, .speed = 150}, 35, 32, kSouth};
        entry.weapon = kBow;
        CPc& archer = Mode().World().AddActor(entry.id, std::make_unique<CPc>());
        archer.SendMsg(nullptr, ActorMsg::EnterStandingPacked, &entry, 0);
        archer.m_targetId = target;
        archer.SetAction(ActorState::Attack);
        // An attack can come out as the second motion, which has a factor of its own, so the
        // expected value follows the state that was chosen.
        const bool isSecond = archer.m_state == ActorState::SecondAttack;
        EXPECT_FLOAT_EQ(archer.m_attackFrame,
                        GetAttackMotionFactor(kArcher, kMale, kBow, isSecond) + kArrowFlight / archer.m_motionDelay)
            << "target " << target;
        // Frees the id, which the next round uses again.
        Mode().World().RemoveActor(entry.id);
    }
}

TEST_F(Figures, AGameMasterWearsTheUniform)
{
    // The id is listed before the figure enters, so its first look is already the uniform.
    Config().connection.yellowAids.push_back(kOtherPlayerId);
    CPc& pc = SpawnSwordsman();
    EXPECT_EQ(FileOf(pc, Body), "인간족\\몸통\\남\\운영자_남.spr"_ko);
    EXPECT_EQ(FileOf(pc, Weapon), "인간족\\운영자\\운영자_남_검.spr"_ko);
    EXPECT_EQ(FileOf(pc, Trail), "");

    // Taking the weapon away leaves the sword's file in place, so the uniform does not depend on
    // what is carried.
    pc.SetSprWeapon2(0);
    EXPECT_EQ(FileOf(pc, Weapon), "인간족\\운영자\\운영자_남_검.spr"_ko) << "the sword is the uniform's";
    pc.SetLookJob(1002, 0);
    EXPECT_EQ(FileOf(pc, Body), "인간족\\몸통\\남\\운영자_남.spr"_ko) << "so is the body in a monster's look";
}

TEST_F(Figures, OnlyAListedGameMasterWearsTheSecondUniformAlone)
{
    constexpr uint32_t kSecondUniformId = 2919549;
    Config().serviceType = ServiceType::Korea;
    ACTOR_ENTRY_INFO entry{{.id = kSecondUniformId, .job = 1, .sex = kMale, .speed = 150, .hair = 2}, 35, 32, kSouth};
    CPc& pc = Mode().World().AddActor(entry.id, std::make_unique<CPc>());
    pc.SendMsg(nullptr, ActorMsg::EnterStandingPacked, &entry, 0);
    Frames();
    // The id alone is not enough: until it is listed, the figure keeps its head.
    EXPECT_TRUE(CornerOf(pc, Head)) << "not a game master here";

    // Listing the id works on a figure already in the world, and the next frame leaves out its
    // head without a new entry.
    Config().connection.yellowAids.push_back(kSecondUniformId);
    Frames();
    EXPECT_TRUE(CornerOf(pc, Body));
    EXPECT_FALSE(CornerOf(pc, Head));
}

TEST_F(Figures, AGaugeFirstHangsAFixedDistanceUnderTheFeet)
{
    CPc& pc = SpawnSwordsman();
    // Doubles the figure's scale just before the gauge is made. The expected offset does not
    // contain the scale, so a gauge that followed it would end up elsewhere.
    pc.m_screenScale = 2;
    pc.SendMsg(nullptr, ActorMsg::ShowHpGauge, 50, 100);
    ASSERT_TRUE(pc.GetHpGauge());
    // The 30 to the left are plain pixels, while the 12 downwards are adapted to the screen
    // height. No frame runs in between, so this is the gauge's very first position.
    const Point underFoot{-30, ScaleToScreenHeight(12)};
    EXPECT_EQ(pc.GetHpGauge()->Position(), pc.m_screenPos + underFoot);
}

TEST_F(Figures, AnyLookIsSafe)
{
    uint32_t id = 5000;
    // The two ends of int, -1 and values scattered between them go into nearly every field at
    // once, so look-ups by job, hair, weapon or direction meet numbers they may have no entry for.
    for (const int value : {INT_MIN, -1, 45, 104, 111, 185, 4048, 6020, INT_MAX}) {
        ACTOR_ENTRY_INFO entry{{.job = value,
                                .sex = value,
                                .hair = value,
                                .weapon = value,
                                .accessory = value,
                                .shield = value,
                                .headPalette = value,
                                .bodyPalette = value,
                                .headDirection = value,
                                .robe = value},
                               33,
                               33,
                               value,
                               value,
                               value};
        // The same values arrive in both entry forms, and once more as an Npc. Ids count up from
        // 5001, so nobody replaces anybody.
        for (const ActorMsg msg : {ActorMsg::EnterStanding, ActorMsg::EnterStandingPacked}) {
            entry.id = ++id;
            Mode().World().AddActor(id, std::make_unique<CPc>()).SendMsg(nullptr, msg, &entry);
        }
        entry.id = ++id;
        Mode().World().AddActor(id, std::make_unique<CNpc>()).SendMsg(nullptr, ActorMsg::EnterStanding, &entry);
    }
    for (int state = 0; state <= 13; ++state) {
        for (CGameActor* actor : Mode().World().Actors()) {
            // Odd states run with every look flag set, even ones with none.
            actor->m_lookFlags = state % 2 ? ~0u : 0;
            actor->SetAction(ActorState{state == 3 ? 0 : state});
        }
        Frames();
    }
    // Nine values with three actors each make 27, so none was lost on the way through the states.
    EXPECT_EQ(Mode().World().Actors().size(), 27u);
}

TEST_F(Figures, CopiesKeepThePoseAndFadeAway)
{
    CPc& pc = SpawnSwordsman();
    pc.SetAction(ActorState::Sit);
    // Copied while the original sits. The original stands up afterwards, and the copy must still
    // show the sitting action at its end.
    CBlurPC blur(pc);
    EXPECT_EQ(blur.GetLayerSprNames(), pc.GetLayerSprNames());
    EXPECT_EQ(blur.GetLayerActNames(), pc.GetLayerActNames());
    pc.SetAction(ActorState::Stand);
    blur.SendMsg(nullptr, ActorMsg::SetCopyColour, 255, 255, 0);
    const auto stepsLeft = [](CGameObject& copy) {
        int steps = 0;
        // Counts the steps for which the copy wants to live on. The limit of 1000 keeps a copy
        // that never ends from hanging the test.
        while (copy.OnProcess() && steps < 1000)
            ++steps;
        return steps;
    };
    EXPECT_EQ(stepsLeft(blur), 22);
    EXPECT_EQ(blur.m_baseAction, kPcSit);

    CHalluPC decoy(pc);
    // Makes 109 steps, which leaves the decoy one short of the burst that the 110th brings.
    for (int age = 1; age < 110; ++age)
        decoy.OnProcess();
    EXPECT_FALSE(decoy.HasEffect(EffectId::FlakeBurst3));
    EXPECT_EQ(decoy.m_colour.A(), 255 - 16); // one fading step so far, at 108
    decoy.OnProcess();
    EXPECT_TRUE(decoy.HasEffect(EffectId::FlakeBurst3));
    // Fifteen fades, at steps 108, 112 and so on up to 164, take alpha from 255 to 15. With 110
    // steps already made, 54 remain.
    EXPECT_EQ(stepsLeft(decoy), 108 + 4 * 14 - 110); // alpha 255 loses 16 every fourth step from 108 on
    // The copies must not take over the original's id: a search for it still finds the character
    // itself.
    EXPECT_EQ(FindActor(kOtherPlayerId), &pc);

    CBlurPC cut(pc);
    // These arguments bring alpha to 0 at once, so the very next step ends the copy.
    cut.SendMsg(nullptr, ActorMsg::SetCopyFade, 0, 1);
    EXPECT_EQ(cut.m_colour.A(), 0);
    EXPECT_FALSE(cut.OnProcess());
}

TEST_F(Figures, ACopyOfACostumedFigureTakesTheJobItShows)
{
    CPc& pc = SpawnSwordsman();
    pc.m_option = kOptionWedding;
    CBlurPC blur(pc);
    // The copy's own job is already the shown one, so it stays in costume whatever becomes of the
    // original's option.
    EXPECT_EQ(blur.GetJob(), pc.GetDisplayJob());
    EXPECT_EQ(blur.GetDisplayJob(), pc.GetDisplayJob());
}

TEST_F(Figures, AMonsterFallsAndAPortalTakesNoCell)
{
    Spawn({{.id = kNpcId, .job = CNpc::kPortalJob}, 36, 36});
    EXPECT_FALSE(Mode().IsStandCellTaken({36, 36}));

    // A handle rather than a reference, because the actor is gone after its fall and the handle
    // then tests false.
    const Handle<CGameActor> monster = &SpawnMonster(kMonsterId, {34, 32});
    EXPECT_TRUE(Mode().IsStandCellTaken({34, 32}));
    monster->SendMsg(nullptr, ActorMsg::Die);
    Wait(1000);
    EXPECT_FALSE(monster);
    // The cell is checked on both sides of the death: taken while the monster stands there, free
    // again once it is gone.
    EXPECT_FALSE(Mode().IsStandCellTaken({34, 32}));
    EXPECT_THAT(Reports(), IsEmpty());
}

TEST_F(Figures, OnlyThePlacesThatStandForNoFigureStayUnseen)
{
    constexpr int kTownsman = 86, kMonster = 1002;
    constexpr std::pair<int, bool> kJobs[] = {{CNpc::kPortalJob, false},
                                              {CNpc::kEffectSpotJob, false},
                                              {CNpc::kClickAreaJob, false},
                                              {CNpc::kTriggerJob, true},
                                              {kTownsman, true},
                                              {kMonster, true}};
    int id = kNpcId;
    // Each job gets an id of its own, counted up before use, while all of them may share one cell.
    for (auto [job, isSeen] : kJobs)
        EXPECT_EQ(Spawn({{.id = ++id, .job = job}, 36, 36}).m_visible, isSeen) << job;
}

TEST_F(Figures, APortalWidensToTenCellsAndLightsOnlyOnce)
{
    CGameActor& portal = Spawn({{.id = kNpcId, .job = CNpc::kPortalJob}, 36, 36, 0, 4, 30});
    // The entry says 4 and 30: the 4 is raised to ten, the 30 is kept as it is.
    EXPECT_EQ(portal.m_entryValue1, 10);
    EXPECT_EQ(portal.m_entryValue2, 30);
    ASSERT_TRUE(portal.HasEffect(EffectId::ParticleFountain));
    // Stopped by hand, so that an effect found after the changes of state could only be a new one.
    portal.StopEffect(EffectId::ParticleFountain);
    for (ActorState again : {ActorState::Stand, ActorState::Walk, ActorState::Stand})
        portal.SetAction(again);
    EXPECT_FALSE(portal.HasEffect(EffectId::ParticleFountain));
}

TEST_F(Figures, AChangedQuestMarkReplacesTheOldOne)
{
    SpawnNpc(kNpcId, {34, 34});
    // Sets the mark kind, lets three frames carry it out and counts all objects in the world. A
    // mark then shows as one object more than the bare count.
    const auto objectsWithMark = [&](int kind) {
        Mode().m_marks.quests[kNpcId].effect = kind;
        Frames(3);
        int count = 0;
        for ([[maybe_unused]] const CGameObject& object : Mode().World().Objects())
            ++count;
        return count;
    };
    const int bare = objectsWithMark(9999);
    EXPECT_EQ(objectsWithMark(0), bare + 1);
    // From kind 0 to kind 1 the count must stay the same; an old mark left behind would make it
    // bare + 2.
    EXPECT_EQ(objectsWithMark(1), bare + 1);
    EXPECT_EQ(objectsWithMark(9999), bare);
}

// Records what a monster tells itself.
class SelfTalkingMonster : public CNpc {
public:
    std::vector<ActorMsg> toSelf;

protected:
    // Notes the messages whose sender is the monster itself, which leaves out those the test sends
    // with a null sender. Everything is passed on to CNpc, so the monster behaves as usual.
    MsgArg OnMsg(CGameObject* sender, ActorMsg msg, const MsgArgs& args) override
    {
        if (sender == this)
            toSelf.push_back(msg);
        return CNpc::OnMsg(sender, msg, args);
    }
};

TEST_F(Figures, EachStepTellsAnActorWhetherACompanionIsToAttackIt)
{
    ACTOR_ENTRY_INFO entry{{.id = static_cast<int>(kMonsterId), .job = 1002}, 34, 32};
    auto& monster = Mode().World().AddActor(entry.id, std::make_unique<SelfTalkingMonster>());
    monster.SendMsg(nullptr, ActorMsg::EnterStanding, &entry, 0);
    const auto told = [&](ActorMsg msg) { return std::ranges::count(monster.toSelf, msg); };
    const auto marks = [&] {
        int count = 0;
        for (const CGameObject& object : Mode().World().Objects())
            count += dynamic_cast<const CMsgEffect*>(&object) != nullptr;
        return count;
    };
    Frames(3);
    // With no companion order in place, each of the three steps tells the monster to drop its
    // mark, even though it has none.
    EXPECT_EQ(told(ActorMsg::RemoveCommandTarget), 3);

    const int bare = marks();
    Session().m_homun.id = kNpcId;
    // The order names this monster as its target, so from the next step on the message changes to
    // the showing one.
    Session().m_homun.orders = {.target = kMonsterId, .hasTarget = true};
    Frames(2);
    EXPECT_EQ(told(ActorMsg::ShowCommandTarget), 2);
    // Two messages arrived but one object was added, so a repeated message must not make a second
    // mark.
    EXPECT_EQ(marks(), bare + 1) << "one mark however often it is told";
}

TEST_F(Figures, AMonsterComingToAHaltEndsBothCompanionsCellOrders)
{
    constexpr int kTownsman = 86, kMonster = 1002;
    uint32_t id = kNpcId;
    for (auto [job, isEnded] : {std::pair{kMonster, true}, {kTownsman, false}}) {
        CGameActor& actor = Spawn({{.id = static_cast<int>(++id), .job = job}, 34, 32});
        // Walking comes first so that the later Stand is a real halt. The orders are set in
        // between, which leaves the halt as the step that can end them.
        actor.SetAction(ActorState::Walk);
        Session().m_homun.orders = {.cell = {7, 9}, .hasCell = true};
        Session().m_mercenary.orders = {.cell = {3, 4}, .hasCell = true};
        actor.SetAction(ActorState::Stand);
        EXPECT_EQ(Session().m_homun.orders.hasCell, !isEnded) << job;
        EXPECT_EQ(Session().m_mercenary.orders.hasCell, !isEnded) << job;
        // A monster's halt also resets the cell to an empty Point, while a townsman's leaves 3, 4
        // untouched.
        EXPECT_EQ(Session().m_mercenary.orders.cell, (isEnded ? Point{} : Point{3, 4})) << job;
    }
}

TEST_F(Figures, GlowCopiesLieJustBehindTheirLayer)
{
    CPc& pc = SpawnSwordsman();
    // Empties the queue, so that the quads examined below come from this one figure.
    Renderer().ClearRenderLists();
    pc.m_lookFlags = kLookGlow;
    pc.Render(CurrentView()->ViewMatrix());
    const auto quads = Renderer().QueuedPrimitives();
    // Glow quads are told apart by their colour: white with an alpha of 0x64 or 0x78.
    const auto isGlow = [](const QueuedPrimitive& quad) {
        return IsOneOf(quad.vertices[0].colour, Argb(0x64FFFFFF), Argb(0x78FFFFFF));
    };
    int glows = 0;
    for (const QueuedPrimitive& glow : quads | std::views::filter(isGlow)) {
        // The layer belonging to a glow is the quad with the same texture and first texture
        // coordinates that is not a glow itself.
        const auto layer = std::ranges::find_if(quads, [&](const QueuedPrimitive& quad) {
            return !isGlow(quad) && quad.texture == glow.texture && quad.vertices[0].u == glow.vertices[0].u &&
                   quad.vertices[0].v == glow.vertices[0].v;
        });
        ASSERT_NE(layer, quads.end());
        // A smaller rhw means farther from the camera, so the glow lies behind its layer by a
        // hair. The tolerance is a fiftieth of that distance.
        EXPECT_NEAR(glow.vertices[0].rhw - layer->vertices[0].rhw, -0.00005f, 1e-6);
        ++glows;
    }
    EXPECT_GE(glows, 4) << "two for each of body, head and hat";
}

// A disguise has no casting frames of its own, so it shows its first pose while the cast lasts.
TEST_F(Figures, ADisguisedMonkStillHoldsItsCastingPose)
{
    constexpr int kMonk = 15;
    ACTOR_ENTRY_INFO entry{{.id = static_cast<int>(kOtherPlayerId), .job = kMonk, .sex = kMale}, 35, 32, kSouth};
    CPc& pc = Mode().World().AddActor(entry.id, std::make_unique<CPc>());
    pc.SendMsg(nullptr, ActorMsg::EnterStanding, &entry, 0);
    pc.SetLookJob(1002, 0);
    pc.SetAction(ActorState::Skill);
    Frames();
    // The sequence must run even though the monster's sprite lacks the casting action, and the
    // current action still names the character's own pose.
    EXPECT_TRUE(pc.m_sequence.IsRunning());
    EXPECT_EQ(pc.m_curAction, kPcSkill);
    Renderer().ClearRenderLists();
    pc.Render(CurrentView()->ViewMatrix());
    EXPECT_GE(Renderer().QueuedPrimitives().size(), 2u) << "its shadow and the disguise";
}

TEST_F(Figures, ADisguisedFigureLiesInItsMonstersDeathPose)
{
    CPc& pc = SpawnSwordsman();
    pc.SetLookJob(1002, 0);
    pc.m_heading = 135; // not the direction that the death pose shows
    pc.SetAction(ActorState::Dead);
    // Enough frames for the fall to reach its end, where it must stay.
    Frames(40);
    const CActRes& act = *pc.Look()[Body].act;
    // The action is exactly the base one, with no direction added despite the heading of 135.
    EXPECT_EQ(pc.m_curAction, kMonsterDead);
    EXPECT_EQ(pc.m_curMotion, act.GetMotionCount(kMonsterDead) - 1);
}

TEST_F(Figures, TheOrcFaceTakesTheHairColours)
{
    ACTOR_ENTRY_INFO entry{{.id = kOtherPlayerId, .job = 1, .sex = kMale, .hair = 2, .headPalette = 1}, 35, 32, kSouth};
    CPc& pc = Mode().World().AddActor(entry.id, std::make_unique<CPc>());
    pc.SendMsg(nullptr, ActorMsg::EnterStandingPacked, &entry, 0);
    // The face comes with the state, after the entry has already brought hair palette 1.
    pc.SetState(0, kOptionOrcFace, 0, true);
    Frames();
    ASSERT_TRUE(pc.Look().hairColours);
    const CActRes* act = ResMgr().Get<CActRes>("이팩트\\orcface.act"_ko);
    const CSprRes* spr = ResMgr().Get<CSprRes>("이팩트\\orcface.spr"_ko);
    ASSERT_TRUE(act && spr);
    // The face is taken from clip 1, the one that CornerOf uses for a head.
    const SPR_IMG* face = spr->GetImage(act->GetMotion(pc.m_curAction, pc.m_curMotion).GetLayer(1));
    ASSERT_TRUE(face);
    // Matches as CornerOf does, but with a palette of the caller's choice, since the question here
    // is in which colours the image was drawn.
    const auto isDrawnIn = [&](const SpritePalette& palette) {
        const SpriteTexture texture = Renderer().GetSpriteTexture(*face, palette);
        const ScreenVertex wanted = PRIM_QUAD().SetTexture(texture.texture, texture.uv).vertices[0];
        return std::ranges::any_of(Drawn(), [&](const QueuedPrimitive& drawn) {
            return drawn.texture == texture.texture && drawn.vertices[0].u == wanted.u &&
                   drawn.vertices[0].v == wanted.v;
        });
    };
    EXPECT_TRUE(isDrawnIn(pc.Look().hairColours->Palette()));
    // The counter-check: in the sprite's own colours the face must not turn up, or the match above
    // would prove nothing.
    EXPECT_FALSE(isDrawnIn(spr->Palette()));
}
