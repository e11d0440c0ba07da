// The effects and sounds of a skill at the moment of its use: the script's, or else a row of the built-in table.
#include "session/SkillEffects.h"

#include "actor/CGameActor.h"
#include "actor/EffectLink.h"
#include "actor/ObjectMakers.h"
#include "base/CodePage.h"
#include "base/Numeric.h"
#include "effect/EffectId.h"
#include "effect/EffectMsg.h"
#include "effect/skill/CVorEffect.h"
#include "gamemode/GameMsg.h"
#include "resource/SoundMgr.h"
#include "script/CLuaBridge.h"
#include "session/CSession.h"
#include "world/Scene.h"

namespace {

using enum EffectId;

// The script

bool Ask(std::string_view function, int skillId)
{
    // A failed call counts as a no, and so does a false answer. Callers therefore cannot tell a
    // script without the function from one that refuses the skill.
    bool answer = false;
    return LuaBridge().Call(function, {skillId}, answer) && answer;
}

// Plays the wave that the script names for the skill. A failed call or an empty name leaves it
// silent, and the caller is not told which of the two it was.
void PlayScriptWave(std::string_view function, int skillId)
{
    std::string name;
    if (LuaBridge().Call(function, {skillId}, name) && !name.empty())
        SoundMgr().PlayWave(name);
}

// False when the script cannot say how many there are.
bool ForEachScriptEffect(std::string_view countFunction, std::string_view idFunction, int skillId, auto show)
{
    int count = 0;
    // Only a failed count ends in false. A count of 0 skips the loop and still returns true, which
    // tells the caller that the script has spoken for this skill and simply has nothing to show.
    if (!LuaBridge().Call(countFunction, {skillId}, count))
        return false;
    // The script numbers its effects from 1, so the last index asked for is the count itself: a
    // count of 3 asks for 1, 2 and 3.
    for (int index = 1; index <= count; ++index) {
        // Set anew on each turn, so that an id found for one index cannot be shown again for the
        // next when the script gives none. An index left at None is passed over and the loop goes
        // on.
        int id = Raw(None);
        LuaBridge().Call(idFunction, {skillId, index}, id);
        if (id != Raw(None))
            show(EffectId{id});
    }
    return true;
}

// An actor as it was when the script was first asked; a script's error box runs frames in which it may go.
struct Subject {
    // Accepts null: the id is then 0, the position is a default one and the handle is empty, so
    // callers can build a Subject before they check their pointers.
    explicit Subject(CGameActor* given)
        : actor(given), id(given ? given->Gid() : 0), position(given ? given->m_pos : C3dVector{})
    {
    }

    // The handle must be tested again after every script call. The id and position beside it are
    // copies, so map effects can still be made from them when the actor has gone.
    Handle<CGameActor> actor;
    uint32_t id;
    C3dVector position;
};

// Shows the caster's half of the script's effects, then the target's. True means that the script
// has dealt with the skill, and PlaySkillEffectSound then leaves the built-in table alone. False
// means that the script has no effects for it or could not count the caster's. aimedAt is the id
// handed to the caster's map effects.
bool ShowScriptEffects(int skillId, const Subject& caster, const Subject& target, uint32_t aimedAt)
{
    if (!Ask("HaveSkillEffectInfo", skillId))
        return false;
    PlayScriptWave("GetEffectWaveFileName", skillId);
    const bool isCounted = ForEachScriptEffect("GetEffectNum", "GetEffectID", skillId, [&](EffectId id) {
        if (IsMapEffect(id)) {
            // Map effects are made from the saved id and position and need no living actor, so
            // they come before the test of the handle.
            MakeAimedMapEffect(caster.id, id, caster.position, aimedAt);
            return;
        }
        // Held weakly: the script's error box runs frames, in which the effect may end.
        const Handle<CVorEffect> effect = caster.actor ? caster.actor->LaunchEffect(id) : nullptr;
        // The order counts: asking IsOnTarget may itself run frames, so the target's handle is
        // tested after the question and not before. The effect gets the position saved at the
        // start, not the place to which the target may have moved since.
        if (effect && Ask("IsOnTarget", skillId) && target.actor)
            SendToEffect(effect.Get(), EffectMsg::SetTarget, &target.position);
    });
    if (!isCounted)
        return false;

    PlayScriptWave("GetTargetEffectWaveFileName", skillId);
    // The result is dropped here: once the caster's effects have been counted, the skill is the
    // script's, even if the target's cannot be. Effects that belong on an actor are left out when
    // the target has gone, while map effects still appear at its saved position.
    ForEachScriptEffect("GetTargetEffectNum", "GetTargetEffectID", skillId, [&](EffectId id) {
        if (IsMapEffect(id))
            MakeMapEffect(target.id, id, target.position);
        else if (target.actor)
            target.actor->LaunchEffect(id);
    });
    return true;
}

// The built-in table

// TargetId is a point whose y carries the target's id, for effects that follow it.
enum Who { Nobody, Caster, Target, TargetId };

// One instruction of the built-in table, carried out by Run. The kind decides which of the other
// fields are read: a sound uses just the wave, a shake none of them, and a throw takes the effect
// but always goes from caster to target, whatever "on" says.
struct Step {
    enum class Kind { Launch, Sound, Shake, Throw, Place, SkipIfShowing, ArrowShower };
    // Stands for the count given to PlaySkillEffectSound, which is not known while the table is
    // built. It must differ from 0, since a launch with the number 0 sends no level at all.
    static constexpr int kCallersCount = -1;

    Kind kind;
    Who on = Caster;
    EffectId effect = None;
    int number = 0; // the count of a launch, the life of a placed effect, the steps to skip
    // A view, which does not own its text. The steps of the table live until the program ends, so
    // the text behind them has to last as long.
    std::string_view wave = {};
    Who toward = Nobody;

    // Toward and WithCount return changed copies and keep the remaining fields, so they can be
    // chained in either order. A field added to Step has to be added to both lists, or it falls
    // back to its default in chained steps.
    Step Toward(Who who) const { return {kind, on, effect, number, wave, who}; }
    // Without an argument the effect gets the caller's count, as for skill 267. With one it gets
    // that fixed number: skill 2055 sends 3 whatever the caller passes.
    Step WithCount(int count = kCallersCount) const { return {kind, on, effect, count, wave, toward}; }
};

Step On(Who who, EffectId effect)
{
    return {Step::Kind::Launch, who, effect};
}
Step Wave(std::string_view name)
{
    return {.kind = Step::Kind::Sound, .wave = name};
}
Step Thrown(EffectId effect)
{
    return {Step::Kind::Throw, Caster, effect};
}
// The effect is put at the spot where the actor stands when the step runs. The launcher gets a
// position and not the actor.
Step Placed(Who at, EffectId effect, int life)
{
    return {Step::Kind::Place, at, effect, life};
}
// The next steps run only when the actor does not show the effect already.
Step Unless(Who who, EffectId effect, int steps)
{
    return {Step::Kind::SkipIfShowing, who, effect, steps};
}

constexpr Step kShake{Step::Kind::Shake};
constexpr Step kArrowShower{Step::Kind::ArrowShower};

// The list refers to an array that it does not own. For the rows of kShows that array lives as
// long as the table, but a SkillShow that copies a temporary list would be left pointing at
// nothing once the statement ends.
struct SkillShow {
    int skillId;
    std::initializer_list<Step> steps;
};

// One row to a skill, in rising order of the id; keep both when adding one. Steps run from left to
// right, and the order matters after Unless, which counts the steps behind it. In row 2320,
// Unless(Caster, FastSpin, 3) passes over the blue pillar, the spin and its wave when the caster
// is already spinning, while the white ring and CrushPillars2 still come.
const SkillShow kShows[] = {
    {14, {On(Target, IceArrows).WithCount()}},
    {15, {On(Caster, IceBlocks).Toward(Target)}},
    {17, {On(Caster, FireBall).Toward(Target)}},
    {19, {On(Target, FireArrows).WithCount()}},
    {20, {On(Target, Lightning).WithCount()}},
    {21, {On(Target, ThunderStorm)}},
    {28, {On(Target, SmallHealRings)}},
    {47, {kArrowShower}},
    {56, {On(Caster, Pierce).Toward(Caster).WithCount()}},
    {57, {On(Target, Brandish).Toward(Target)}},
    {58, {On(Caster, SpearStab).Toward(Target)}},
    {59, {On(Caster, SpearVolley).Toward(Target), On(Caster, SpearBoomerang).Toward(Caster)}},
    {62, {On(Caster, Bowling).Toward(Caster)}},
    {77, {On(Caster, BashRing).Toward(Target)}},
    {84, {On(Caster, ShockwaveTrap).Toward(Target)}},
    {86, {On(Caster, WaterBall).Toward(Target)}},
    {90, {On(Target, EarthSpikeRise).Toward(Target)}},
    {136, {On(Caster, StoneCurseFlash).Toward(Target), On(Caster, SonicBlow).Toward(Caster)}},
    {137, {On(Caster, FrostDiverStones).Toward(Target)}},
    {149, {On(Target, ThunderShower)}},
    {152, {Thrown(ThrownStone)}},
    {153, {On(Caster, CartRevolution)}},
    {160, {On(Caster, SpearVolley).Toward(Target)}},
    {212, {On(Caster, BackStab).Toward(Target)}},
    {219, {On(Target, Intimidate).Toward(Caster)}},
    {230, {Thrown(ThrownBottle)}},
    {250, {On(Target, ShieldCharge)}},
    {251, {On(Caster, BoomerangShield).Toward(Target)}},
    {253, {On(Target, HolyCross)}},
    {254, {On(Caster, GrandCross)}},
    {263, {On(Caster, CloudHit).Toward(Target)}},
    {266, {On(Caster, ThunderSparks).Toward(Target), On(Caster, SpriteHit).Toward(Target)}},
    {267, {On(Caster, IvyShot).Toward(Target).WithCount()}},
    {271, {kShake, Wave("effect\\mon_아수라 패황권.wav"_ko), On(Target, LensGlow)}},
    {337, {On(Caster, BoomerangAxe).Toward(Target)}},
    {338, {On(Target, HolyCross)}},
    {339, {On(Caster, DarkGrandCross)}},
    {341, {On(Caster, ShockwaveTrap).Toward(Target)}},
    {344, {On(Target, StripArmor)}},
    {345, {On(Target, StripHelm)}},
    {346, {On(Target, StripShield)}},
    {365, {On(Target, MagicCrash)}},
    {367, {On(Target, FallingCross)}},
    {368, {On(Caster, SacrificePillars)}},
    {379, {On(Caster, SonicWave).Toward(Target)}},
    {381, {On(Target, OwnerSpin)}},
    {382, {On(Caster, SharpShooting).Toward(Target)}},
    {394, {On(Caster, ArrowVolley).Toward(Target)}},
    {397, {On(Target, MagnumRings)}},
    {398, {On(Caster, HeadCrush)}},
    {399, {On(Caster, BeatJoint)}},
    {400, {On(Target, NapalmFlash)}},
    {415, {On(Target, StampKick), On(Target, WhiteColumn3)}},
    {417, {On(Target, TurnKick), On(Target, WhiteColumnLate)}},
    {419, {On(Target, DoubleKick), On(Target, WhiteColumnTurned).Toward(Caster)}},
    {421, {On(Caster, FlyingKick), On(Caster, StreakLines).Toward(Target), On(Target, BodyShakeLong)}},
    {467, {On(Caster, WindSlash).Toward(Target), On(Target, BodyShakeLate)}},
    {468, {On(Caster, EnergyRelease).Toward(Target), On(Target, WhiteColumnLate)}},
    {469,
     {On(Target, BodyGlowCopies), On(Caster, WindKick).Toward(TargetId), On(Target, WhiteColumn3),
      On(Target, FreezePlate)}},
    {480, {On(Target, BoomerangShield2)}},
    {485, {On(Target, LightRays)}},
    {490, {Placed(Target, BlackFireWallRing, 100)}},
    {501, {On(Target, RedGlowQuick)}},
    {502, {On(Target, TripleAction)}},
    {503, {On(Target, BullsEye)}},
    {507, {On(Target, MagicalBullet)}},
    {512, {On(Target, TrackingShot)}},
    {514, {On(Caster, PiercingShot).Toward(Target)}},
    {515, {On(Target, RapidShower)}},
    {518, {On(Target, DustShot)}},
    {519, {On(Caster, FullBuster).Toward(Target)}},
    {520, {On(Caster, SpreadShot).Toward(Target)}},
    {523, {Thrown(ThrownShuriken)}},
    {524, {Thrown(ThrownKunai)}},
    {525, {Thrown(ThrownGreatShuriken)}},
    {526, {Thrown(ThrownCoin)}},
    {528, {On(Target, MistSlash)}},
    {530, {On(Target, ShadowSlash)}},
    {534, {On(Target, PetalArrow)}},
    {537, {On(Target, EarthSpikeRise2).Toward(Target)}},
    {540, {On(Caster, WindCurrent).Toward(TargetId).WithCount()}},
    {542, {On(Caster, WindBurst).Toward(Target)}},
    {544, {On(Target, FlashSlash)}},
    {653, {On(Caster, Earthquake)}},
    {654, {Wave("effect\\EF_FireWall.wav")}},
    {659, {On(Caster, DragonFear)}},
    {661, {On(Caster, SlashFan)}},
    {665, {On(Caster, WidePoisonPillar)}},
    {666, {Wave("_stonecurse.wav")}},
    {667, {Wave("amon_ra_die01.wav"), On(Caster, FearAnimation)}},
    {668, {Wave("effect\\widesleep.wav")}},
    {669, {On(Caster, SightOrbs)}},
    {672, {On(Target, ClockPlate)}},
    {673, {On(Target, CriticalWound)}},
    {674, {On(Target, Intimidate).Toward(Target)}},
    {675, {On(Caster, Keeping)}},
    {676, {On(Caster, GuardShield2)}},
    {712, {On(Caster, SlashFan)}},
    {714, {On(Target, DancingBlade)}},
    {715,
     {On(Target, CloudStrikeWide).Toward(Caster), On(Target, CloudStrikeWide).Toward(Caster),
      Wave("effect\\LG_CANNONSPEAR.wav")}},
    {716, {On(Caster, GuardShield3)}},
    {728, {On(Target, ArrowStorm)}},
    {731, {Wave("dragon_breath.wav")}},
    {732, {On(Target, WhiteFlash3).Toward(Caster)}},
    {737, {On(Caster, CastingRingWhite)}},
    {1004, {Thrown(ThrownVenomKnife)}},
    {2002, {Wave("effect\\기공포.wav"_ko), On(Caster, BlueBubbleJet).Toward(Target)}},
    {2004, {On(Caster, HundredSpears).Toward(Target), On(Caster, SilentShakingCombo).Toward(Target)}},
    {2005, {On(Caster, GreenFlashBurst)}},
    {2006, {Wave("effect\\wl_jackfrost.wav"), On(Caster, IgnitionBreak)}},
    {2008, {Wave("dragon_breath.wav")}},
    {2012, {kShake, On(Target, MonsterSprite7), Wave("_enemy_hit_wind2.wav")}},
    {2022,
     {On(Caster, MagentaFlash), On(Caster, GreenMagicPlates2), On(Caster, ThrowStreaks).Toward(Target),
      On(Caster, StoneCurseFlash).Toward(Target), On(Caster, SonicBlow).Toward(Caster)}},
    {2023, {On(Caster, FlyingKick), On(Caster, StreakLines).Toward(Target), On(Target, BodyShakeLong)}},
    {2030, {On(Target, WeaponSpray2).Toward(Target)}},
    {2031, {On(Caster, MagentaFlash), On(Target, MonsterSprite7), Wave("effect\\EF_PoisonAttack.wav")}},
    {2034, {On(Caster, MagentaFlash), Wave("effect\\mon_맹룡과강.wav"_ko), On(Caster, PurpleRingPillar)}},
    {2037, {On(Caster, SwordKick).Toward(TargetId), On(Target, WhiteColumn3), On(Target, BodyShakeLate)}},
    {2038, {Wave("effect\\AB_judex.wav"), On(Target, PulseAndBurst)}},
    {2040,
     {Wave("effect\\AB_adoramus.wav"), On(Target, DecAgility), On(Target, CloudPuff12), On(Target, Adoramus),
      On(Target, BodyGlowCopies)}},
    {2055, {On(Caster, IvyShot).Toward(Target).WithCount(3)}},
    {2056, {On(Caster, IvyShot).Toward(Target).WithCount(3)}},
    {2202, {On(Target, SoulExpansion), On(Target, WhiteFlashes).Toward(Target)}},
    {2211, {On(Target, CrimsonRock)}},
    {2212, {On(Target, HellInferno), On(Target, RedRingBurst)}},
    {2214, {On(Target, ChainLightning)}},
    {2215, {On(Target, ChainLightning)}},
    {2218, {On(Caster, TetraVortex).Toward(Target)}},
    {2225, {On(Target, FireHit)}},
    {2226, {On(Target, WindHit)}},
    {2227, {On(Target, IceShardBurst)}},
    {2228, {On(Target, EarthHit)}},
    {2233, {On(Target, ArrowStorm)}},
    {2236, {On(Target, AimedBolt)}},
    {2237, {On(Caster, Concentration2)}},
    {2243, {Wave("wug_strike.wav")}},
    {2244, {Wave("wug_bite.wav")}},
    {2246, {Wave("were_wolf_attack.wav")}},
    {2256, {Wave("effect\\맹호경파산.wav"_ko), On(Caster, RocketPunch).Toward(Target)}},
    {2257, {kShake, Wave("effect\\맹호경파산.wav"_ko)}},
    {2258, {On(Caster, DesperadoSound)}},
    {2270, {On(Caster, FlashBurst4), On(Caster, InfraredScan)}},
    {2271, {On(Target, TargetFlash)}},
    {2272, {On(Caster, MagneticField)}},
    {2278, {On(Caster, BoomerangBattleAxe).Toward(Target)}},
    {2279, {On(Target, PowerSwing)}},
    {2280, {Unless(Caster, IceSwirl, 1), On(Caster, IceSwirl)}},
    {2284, {On(Target, WhiteFlash3).Toward(Caster)}},
    {2288, {On(Target, TriangleFlash).Toward(Caster), On(Target, TriangleFlash).Toward(Target)}},
    {2307,
     {On(Caster, TintedBluePillar), On(Caster, StreakLines).Toward(Target), On(Caster, CloudStrike).Toward(Target),
      Wave("effect\\LG_CANNONSPEAR.wav")}},
    {2308, {On(Caster, CrushPillars2), Wave("effect\\LG_BANISHINGPOINT.wav")}},
    {2309, {kShake, On(Caster, Explosion10), Wave("effect\\LG_TRAMPLE.wav")}},
    {2310, {On(Caster, ShieldPress)}},
    {2312, {On(Caster, PinpointAttack).Toward(Target)}},
    {2314, {On(Caster, CastingRingWhite), On(Caster, CrushPillars), Wave("effect\\LG_RAGEBURST.wav")}},
    {2320,
     {Unless(Caster, FastSpin, 3), On(Caster, TintedBluePillar), On(Caster, FastSpin),
      Wave("effect\\LG_MOONSLASHER.wav"), On(Caster, CastingRingWhite), On(Caster, CrushPillars2)}},
    {2321, {On(Caster, CastingRingWhite)}},
    {2322, {On(Target, Benedictio)}},
    {2323, {On(Caster, TintedBluePillar), Placed(Caster, EarthSpikeStones, 260), Wave("effect\\LG_EARTHDRIVE.wav")}},
    {2324,
     {On(Caster, TintedBluePillar), On(Target, TintedBluePillar), On(Target, BlueRingBurst), On(Target, Explosion4),
      On(Target, ShieldPress), Wave("effect\\LG_HESPERUSLIT.wav")}},
    {2326, {On(Caster, CrushPillars2), On(Caster, TintedBluePillar), Wave("effect\\SR_DRAGONCOMBO.wav")}},
    {2327,
     {Unless(Caster, FastSpin, 3), On(Caster, TintedBluePillar), On(Caster, FastSpin),
      Wave("effect\\SR_SKYNETBLOW.wav"), On(Target, RedGlowQuick), On(Target, BodyShakeLate)}},
    {2330, {On(Caster, TintedBluePillar), On(Target, CrushLensGlow), Wave("effect\\SR_TIGERCANNON.wav")}},
    {2332, {On(Caster, TintedBluePillar), Wave("effect\\SR_RAMPAGEBLASTER.wav")}},
    {2336,
     {On(Caster, FlyingKick), On(Caster, TintedBluePillar), On(Caster, LineBurst).Toward(Target),
      On(Target, BodyShakeLong), Wave("effect\\SR_KNUCKLEARROW.wav")}},
    {2340, {On(Caster, TintedBluePillar), Wave("effect\\흡기.wav"_ko)}},
    {2343, {On(Caster, TintedBluePillar), On(Caster, CrushPillars2), Wave("effect\\SR_GATEOFHELL.wav")}},
    {2344, {On(Caster, CrushPillars2), On(Caster, TintedBluePillar), Wave("effect\\mon_탄지신통.wav"_ko)}},
    {2413, {On(Caster, MelodyFlash).Toward(Target), Wave("effect\\metalic.wav")}},
    {2426, {On(Caster, LineFlash).Toward(Target), kShake, On(Target, TurnKick), Wave("effect\\LG_EARTHDRIVE.wav")}},
    {2429, {On(Target, MelodySpray).Toward(Target), On(Target, BodyGlowCopies), Wave("effect\\metalic.wav")}},
    {2448, {Wave("effect\\S포이즌버스터.wav"_ko), On(Target, FlyingSprite10)}},
    {5004, {Wave("dragon_breath.wav")}},
    {8009, {On(Target, Moonlight1)}},
    {8012, {On(Target, Moonlight3), On(Target, BodyGlowCopies)}},
    {8024, {On(Target, EraserCutter)}},
    {8025, {On(Caster, SonicWave2).Toward(Target)}},
    {8028, {On(Target, SonicClaw)}},
    {8030, {On(Target, MidnightFrenzy)}},
    {8036, {On(Target, Tinder)}},
    {8037, {On(Target, Tinder)}},
    {8038, {On(Target, Tinder)}},
    {8241, {On(Target, InvincibleOff)}},
    {8401, {On(Target, YellowRingWall), On(Target, GuardShield)}},
    {8404, {On(Caster, BlueSpellStart), On(Target, BlueSpellStart)}},
    {8407, {On(Target, WindWalk)}},
    {8410, {On(Caster, Keeping), On(Target, Keeping)}},
    {8413, {Wave("effect\\EF_FireWall.wav"), On(Caster, RedRingPillar4), On(Target, Pyrotechnic)}},
    {8414, {Wave("effect\\ef_firehit.wav"), On(Caster, RedRingPillar4), On(Target, Heater)}},
    {8415, {Wave("effect\\EF_FireArrow1.wav"), On(Caster, RedRingPillar4), kShake, On(Target, Tropic)}},
    {8416, {Wave("effect\\EF_FrostDiver2.wav"), On(Caster, TintedBluePillar), On(Target, AquaPlay)}},
    {8417, {Wave("effect\\EF_FrostDiver.wav"), On(Caster, TintedBluePillar), On(Target, Cooler)}},
    {8418,
     {Wave("effect\\EF_IceArrow1.wav"), On(Caster, TintedBluePillar), On(Caster, Explosion4), On(Target, ChillyAir)}},
    {8419, {Wave("effect\\EF_ThunderStorm.wav"), On(Caster, YellowRingPillar4), On(Target, Gust)}},
    {8420, {Wave("effect\\EF_LightBolt1.wav"), On(Caster, YellowRingPillar4), On(Target, Blast)}},
    {8421, {Wave("effect\\EF_LightBolt3.wav"), On(Caster, YellowRingPillar4), kShake, On(Target, WildStorm)}},
    {8422, {Wave("_stonecurse.wav"), On(Caster, BrownRingPillar4), On(Target, Petrology)}},
    {8423, {Wave("evil_cloud_hermit_attack.wav"), On(Caster, BrownRingPillar4), On(Target, CursedSoil)}},
    {8424, {Wave("effect\\wizard_earthspike.wav"), On(Caster, BrownRingPillar4), kShake, On(Target, Upheaval)}},
    {8425, {On(Target, FireArrows).WithCount()}},
    {8426, {Wave("effect\\화염진.wav"_ko), On(Caster, FireBall).Toward(Target), On(Target, MagnumBreakBlast)}},
    {8428, {On(Target, FlyingSprite9), On(Target, MagnumBreakBlast), Wave("effect\\폭염룡.wav"_ko)}},
    {8430, {On(Target, IceArrows).WithCount()}},
    {8431, {On(Target, FlyingSprite20)}},
    {8433, {On(Target, IceRingBurst), On(Caster, StreakLines).Toward(Target)}},
    {8434, {Wave("effect\\기공포.wav"_ko), On(Caster, GreenBubbleJet).Toward(Target)}},
    {8435, {On(Target, TurnKick), Unless(Target, IceSwirl, 1), On(Target, IceSwirl)}},
    {8437, {Wave("effect\\맹호경파산.wav"_ko), On(Caster, GreenRocketPunch).Toward(Target)}},
    {8442, {On(Target, FallingStones)}},
};

// Sends nine arrows from one point: one to the exact target position and one to each of the eight
// cells around the target's cell. All share the same delay.
void ShowerArrows(const C3dVector& from, const C3dVector& to)
{
    constexpr float kDelay = 18;
    // The offset {0, 0} is missing on purpose of the count: the arrow for the middle cell is
    // launched separately, at the exact position.
    constexpr Point kAround[] = {{1, 0}, {1, 1}, {1, -1}, {-1, 0}, {-1, 1}, {-1, -1}, {0, 1}, {0, -1}};
    LaunchArrow(from, to, kDelay);
    // The position is turned into a cell, shifted, and turned back into a point on the ground. For
    // a target in cell (100, 50), the offset {1, -1} sends an arrow to cell (101, 49).
    for (const Point offset : kAround)
        LaunchArrow(from, OnGround(CellToWorld(WorldToCell(to.x, to.z) + offset)), kDelay);
}

// Starts the effect first and then sends it messages, since there is nothing to receive them
// before. The target message goes ahead of the level, and each is left out when the step does not
// ask for it.
void Launch(const Step& step, int count, CGameActor& caster, CGameActor& target)
{
    // Anything but Caster means the target here, so a step meant for the caster has to say so or
    // keep the default.
    CVorEffect* effect = (step.on == Caster ? caster : target).LaunchEffect(step.effect);
    if (step.toward == TargetId) {
        // The id also goes whole beside the point: as a float, ids above 2^24 would name another actor.
        const C3dVector point{0, static_cast<float>(target.Gid()), 0};
        // The float in y is exact just up to 2^24: the id 16777217 would become 16777216. The
        // whole number sent along keeps the two apart.
        SendToEffect(effect, EffectMsg::SetTarget, &point, kNoArg, target.Gid());
    } else if (step.toward != Nobody) {
        // This is the actor's position at the time of the launch. With Toward(Caster) on an effect
        // of the caster, as for skill 62, the effect is given its own actor's place.
        const C3dVector& point = (step.toward == Caster ? caster : target).m_pos;
        SendToEffect(effect, EffectMsg::SetTarget, &point);
    }
    // A number of 0 leaves the effect at its own level, -1 sends the caller's count, and any other
    // value is sent as it stands.
    if (step.number != 0)
        SendToEffect(effect, EffectMsg::SetLevel, step.number == Step::kCallersCount ? count : step.number);
}

// Returns the number of following steps to skip.
int Run(const Step& step, int count, CGameActor& caster, CGameActor& target)
{
    // Read by the kinds Place and SkipIfShowing. Launch chooses its actor itself, and Throw and
    // ArrowShower always use both.
    const CGameActor& subject = step.on == Caster ? caster : target;
    switch (step.kind) {
    case Step::Kind::Launch:
        Launch(step, count, caster, target);
        break;
    case Step::Kind::Sound:
        SoundMgr().PlayWave(step.wave);
        break;
    case Step::Kind::Shake:
        SendToGame(GameMsg::Shake);
        break;
    case Step::Kind::Throw:
        LaunchActorEffect(step.effect, &caster, &target);
        break;
    case Step::Kind::Place:
        MakeDummyEffectLauncher(subject.m_pos, step.effect, step.number);
        break;
    case Step::Kind::SkipIfShowing:
        // The question is put when the step is reached, so an effect launched by an earlier step
        // of the same row can count as showing too.
        return subject.HasEffect(step.effect) ? step.number : 0;
    case Step::Kind::ArrowShower:
        ShowerArrows(caster.m_pos, target.m_pos);
        break;
    }
    return 0;
}

} // namespace

// Shows the script's effects without asking LaunchZC_USE_SKILL first and without falling back on
// the table. Either actor may be null. A caster that aims at itself passes 0 as the id aimed at,
// where LaunchSkillEffect passes the target's id in every case.
bool CSession::GetSkillEffectInfo(int skillId, CGameActor* caster, CGameActor* target)
{
    const Subject aim(target);
    return ShowScriptEffects(skillId, Subject(caster), aim, caster == target ? 0 : aim.id);
}

// Returns true when the script has shown the skill. When the script answers yes to
// LaunchZC_USE_SKILL, or the call fails, nothing is shown here and the result is false, which
// sends PlaySkillEffectSound on to the table.
bool CSession::LaunchSkillEffect(int skillId, CGameActor* caster, CGameActor* target)
{
    // Both are taken before the first script call, because that call may already run frames in
    // which an actor goes. The null test further down comes too late to save their ids and
    // positions.
    const Subject source(caster);
    const Subject aim(target);
    bool isOnNotice = false;
    return caster && target && LuaBridge().Call("LaunchZC_USE_SKILL", {skillId}, isOnNotice) && !isOnNotice &&
           ShowScriptEffects(skillId, source, aim, aim.id);
}

// The counterpart for skills aimed at a place. There is no actor: map effects get the id 0 and the
// others a launcher of their own at the position.
bool CSession::GetGroundSkillEffectInfo(int skillId, const C3dVector& position)
{
    constexpr int kLastEffectId = 1084;
    if (!Ask("HaveSkillEffectInfo", skillId))
        return false;
    PlayScriptWave("GetEffectWaveFileName", skillId);
    // An id from the script may be any number, so it is checked against 0 to 1084 before its
    // lifetime is looked up; ids outside are passed over. The launcher lives 10 longer than its
    // effect: a lifetime of 100 gives 110. The result is true even when the effects cannot be
    // counted.
    ForEachScriptEffect("GetGroundEffectNum", "GetGroundEffectID", skillId, [&](EffectId id) {
        if (IsMapEffect(id))
            MakeMapEffect(0, id, position);
        else if (InRange(Raw(id), 0, kLastEffectId))
            MakeDummyEffectLauncher(position, id, GetEffectLifetime(id) + 10);
    });
    return true;
}

// Tries the script first and the built-in table second, so a skill never gets a full show from
// both. A skill with neither shows nothing. The count reaches just those table steps that ask for
// it through WithCount().
void CSession::PlaySkillEffectSound(int skillId, int count, CGameActor* caster, CGameActor* target)
{
    // The handles are made before the script runs, since afterwards the plain pointers may refer
    // to actors that are gone.
    const Handle<CGameActor> source = caster;
    const Handle<CGameActor> aim = target;
    // The order of the tests matters: the script is called first, and the handles then tell
    // whether both actors have outlived it. Past this line the plain pointers may be used again.
    if (LaunchSkillEffect(skillId, caster, target) || !source || !aim)
        return;
    if (const SkillShow* show = FindRow(kShows, &SkillShow::skillId, skillId)) {
        // Run returns how many steps to leave out, and the loop's own increment then moves on by
        // one more. In row 8435, with IceSwirl showing, the second step returns 1: the pointer
        // moves to the third and then to the end. A skip must never be larger than the number of
        // steps behind it.
        for (const Step* step = show->steps.begin(); step < show->steps.end(); ++step)
            step += Run(*step, count, *caster, *target);
    }
}
