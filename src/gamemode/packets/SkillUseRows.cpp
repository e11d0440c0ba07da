// What each skill shows when it takes effect without damage. A skill without a row is left to the scripts.
#include "actor/EffectLink.h"
#include "actor/ObjectMakers.h"
#include "base/CodePage.h"
#include "base/Random.h"
#include "core/ClientInfo.h"
#include "effect/EffectId.h"
#include "effect/EffectMsg.h"
#include "gamemode/packets/SkillSteps.h"
#include "resource/Attr.h"
#include "resource/SoundMgr.h"
#include "script/Messages.h"

#include <cmath>
#include <numbers>

namespace {

using enum EffectId;
using enum Who;

// Serves both as a plain check and, without Do, as a step, because it already has the signature of
// a SkillStep. In the rows for 318 and 326 it stands after Pose, so the source strikes the pose
// whoever it is, while the effect behind it appears only when the source is the player.
bool IsByPlayer(const SkillScene& scene)
{
    // Asks about the id and not the actor, so it can be called while the source is null.
    return IsPlayerId(scene.sourceId);
}

// A step for the row of 54: a target gets Resurrection first, and one whose job is not a
// character's stops there, without YellowRingPulse. It reads the target unchecked, so Need(Target)
// has to come earlier in the same row.
bool TargetsCharacter(const SkillScene& scene)
{
    return IsPcJob(scene.target->GetDisplayJob());
}

// Ends the row for 71 before SlowPoison on any other service. The skill still has a row then, so
// this is not the same as leaving it out of the table. The scene is taken only to fit the
// signature of a step.
bool IsKoreanService(const SkillScene&)
{
    // Read each time the step runs, not when the table is built, so the table does not depend on
    // the configuration being loaded first.
    return Config().serviceType == ServiceType::Korea;
}

// Shows the number for 9 over the target. Like the other functions here that use an actor without
// a check, it relies on a Need earlier in its row.
void ShowSpRecovery(const SkillScene& scene)
{
    // An amount of 0 or less is shown as 1, so the number over the target is never zero or
    // negative. An amount of 25 stays 25.
    ShowGain(*scene.target, std::max(scene.amount, 1), kSpColour);
}

// The counterpart for 335, which shows the amount as it came: a 0 is passed on as 0 here, where
// ShowSpRecovery would make it 1. Keep the two apart for that reason.
void ShowSpGift(const SkillScene& scene)
{
    ShowGain(*scene.target, scene.amount, kSpColour);
}

// Shared by the six skills in the row that starts with 28. One amount picks the effect and is then
// shown as the number, so the two cannot disagree.
void ShowHealing(const SkillScene& scene)
{
    const int amount = scene.amount;
    // The tests run from the highest limit down, and each limit belongs to the stronger effect:
    // 4000 gives GreatHealColumn, 3999 and 2000 give HealColumn, 1999 and 200 give HealRings, and
    // 199 or less, zero included, gives HealLight. Put in rising order, the test for 200 would
    // catch 5000 as well.
    scene.target->LaunchEffect(amount >= 4000   ? GreatHealColumn
                               : amount >= 2000 ? HealColumn
                               : amount >= 200  ? HealRings
                                                : HealLight);
    ShowGain(*scene.target, amount, kHpColour);
}

// The gauge times the stance, but only the player gets to see it.
void AwaitCounter(const SkillScene& scene)
{
    // The type is 64 bits wide so that the multiplication below is done in 64 bits and a huge
    // amount from the server cannot overflow an int before Saturate gets to see it.
    constexpr int64_t kMsPerLevel = 400;
    // An amount of 5 makes 5 * 400 = 2000 ms. This uses the raw amount and not Level(), so it is
    // not held to the range of 1 to 10.
    scene.source->SendMsg(nullptr, ActorMsg::ShowCastGauge, Saturate(scene.amount * kMsPerLevel));
    scene.source->SetAction(ActorState::Aiming);
    // The removal has to come after SetAction: taken away earlier, the gauge would no longer be
    // there to time the stance. For the player nothing is removed and the gauge stays in view.
    if (!IsByPlayer(scene))
        scene.source->SendMsg(nullptr, ActorMsg::RemoveCastGauge);
}

// The last step of the row for 131, after SpringTrap has been launched on the unit. A source
// without a falcon is no error: the trap still shows and nothing flies.
void SendFalconToUnit(const SkillScene& scene)
{
    // Neither the source nor the result of Find is checked here, because the row opens with
    // Need(Source, Unit). Dropping Unit from that Need would let a null pointer through to m_pos.
    if (CRenderObject* falcon = scene.source->GetMark(MarkSlot::Falcon))
        falcon->SendMsg(nullptr, ActorMsg::FlyTo, &scene.Find(Unit)->m_pos);
}

// Writes a chat line for 211 when the player is the one who stole. It is run through Do, which
// gives it no say over the row, so the coin effects that follow it are shown for other sources
// too.
void AnnounceStolenCoins(const SkillScene& scene)
{
    constexpr int kStolen = 1617;
    // The arguments follow the order the message expects, first the name and then the amount. The
    // name is looked up by id through the mode, not read from the target actor.
    if (IsByPlayer(scene))
        PrintChat(FormatMsg(kStolen, scene.mode.GetActorName(scene.targetId), scene.amount), Bgr{0xC8C8FF},
                  ChatKind::Battle);
}

// The Throw step takes a value fixed when the table is built. Here the value depends on the level
// in the scene, which is known only when the skill is reported, so 231 needs a function of its
// own.
void ThrowPotion(const SkillScene& scene)
{
    // Level() stays within 1 to 10 whatever the packet says, while scene.amount would be passed on
    // as it came.
    LaunchActorEffect(ThrownPotionBottle, scene.source, scene.target, scene.Level());
}

// Belongs to 270, where it runs right before the Pose that plays frames 1 to 2 with a duration of
// 1000 ms. The Need(Source) at the head of that row is what allows the use of the source without a
// check.
void SlowPoseDown(const SkillScene& scene)
{
    scene.source->SetSeqFrame(30);
}

// Handles three cases for 411. With Blank443 on the source, BlueMagicPlates2 is launched, whether
// or not there are footprints. Without it, RunningFootprints is launched if it is missing. If the
// footprints are already there, nothing happens, so a repeated report does not double them.
void StartOrEndRun(const SkillScene& scene)
{
    // Blank443 is tested first and wins: a source that has both it and RunningFootprints takes
    // this branch.
    if (scene.source->HasEffect(Blank443))
        scene.source->LaunchEffect(BlueMagicPlates2);
    else if (!scene.source->HasEffect(RunningFootprints))
        scene.source->LaunchEffect(RunningFootprints);
}

// The level chooses the element, and their effects follow each other.
void ShowWindElement(const SkillScene& scene)
{
    // Level 1 gives Glyph1 itself and level 4 the id three after it. Since Level() ends at 10, the
    // highest id reached is Glyph1 + 9. Inserting or moving an EffectId within that stretch would
    // silently change what the levels show.
    scene.source->RestartEffect(EffectId{Raw(Glyph1) + scene.Level() - 1});
}

// The glow is not doubled, but the song is heard every time.
void LightMoonGlow(const SkillScene& scene)
{
    // The source is checked here because the row for 395 has no Need. With a Need(Source) in
    // front, a source out of sight would end the row and its Wave would be lost too.
    if (scene.source && !scene.source->HasEffect(FireIvyBurst))
        scene.source->LaunchEffect(FireIvyBurst);
}

// Sets ten ice effects in a ring around the source for 720 and 2204, one in each sector of 36
// degrees. The angle within a sector is random, so the ring looks uneven but no side of it stays
// empty. The row's Need covers the source.
void ScatterFrost(const SkillScene& scene)
{
    // Must divide 360 evenly: 360 / 36 gives ten full sectors. The same number limits the random
    // part of the angle, so a block stays inside its own sector.
    constexpr int kSectorDegrees = 36;
    constexpr float kRadius = 80;
    for (int sector = 0; sector < 360; sector += kSectorDegrees) {
        CVorEffect* effect = scene.source->LaunchEffect(IceBlocks3);
        // One effect that could not be made costs only its own sector, and the loop goes on with
        // the next.
        if (!effect)
            continue;
        // The sum is made in whole degrees and then turned into radians for cos and sin. Sector 72
        // with a random 10 gives 82 degrees, or about 1.43.
        const float angle = static_cast<float>(sector + RandBelow(kSectorDegrees)) * std::numbers::pi_v<float> / 180;
        // The angle turns in the x-z plane and y gets 0, so each block lies 80 units from the
        // source at the source's own height. At 82 degrees the offset is about (11, 0, 79).
        const C3dVector point =
            scene.source->m_pos + C3dVector{kRadius * std::cos(angle), 0, kRadius * std::sin(angle)};
        // All ten effects are launched on the source itself, and this message is what gives each
        // of them a different point.
        SendToEffect(effect, EffectMsg::SetTarget, &point);
    }
}

// Comes last in the row for 2054, behind UnlessShowing(Target, FrostOrbs). That step keeps a
// second pair from being added to the first, while the sound, which stands before it, is heard
// each time.
void LightTwoOrbs(const SkillScene& scene)
{
    // SetTarget carries a vector, and for this effect x holds the number of orbs instead of a
    // coordinate. The 2 is therefore not a place, and y and z are left at 0.
    const C3dVector count{2, 0, 0};
    SendToEffect(scene.target->LaunchEffect(FrostOrbs), EffectMsg::SetTarget, &count);
}

// The orb that became this blast stops circling the source before the blast is aimed.
SkillStep BlastOrb(EffectId blast)
{
    // The lambda runs long after BlastOrb has returned, so it must hold its own copy of the id. A
    // capture by reference would point to a parameter that is gone.
    return [blast](const SkillScene& scene) {
        // The rows for 2218 to 2221 have no Need, so either actor may be missing and each is
        // tested on its own. With no target there is no blast, but the source still loses its orb.
        CVorEffect* effect = scene.target ? scene.target->LaunchEffect(blast) : nullptr;
        // The spheres are cleared by the number of the blast, so the source's orb and the blast
        // share one id. Passing another id here would not match the orb that this blast stands
        // for.
        if (scene.source)
            scene.source->ClearSpheres(Raw(blast));
        // The effect is null without a target, so aiming is tied to the same condition as
        // launching.
        if (scene.target)
            SendToEffect(effect, EffectMsg::SetTarget, &scene.target->m_pos);
        // Lets the row go on even if neither actor was there, as for other steps on somebody out
        // of sight.
        return true;
    };
}

// Ties the source to the target by their ids for 2287. The row asks only for the source, so the
// target may be out of sight: nothing here touches its actor.
void LinkShadow(const SkillScene& scene)
{
    // An id of 0 names nobody. Leaving before the launch keeps a CloakCloud from appearing with
    // only one end.
    if (scene.sourceId == 0 || scene.targetId == 0)
        return;
    // Here SetTarget carries two ids, the source's in x and the target's in y, and no place at
    // all. The order matters to whoever reads them back.
    const C3dVector ends{static_cast<float>(scene.sourceId), static_cast<float>(scene.targetId), 0};
    // The target's id is also passed as an argument of its own, apart from the floats in the
    // vector.
    SendToEffect(scene.source->LaunchEffect(CloakCloud), EffectMsg::SetTarget, &ends, kNoArg, scene.targetId);
}

// Colours the source's own sprite for 2568 and does not launch an effect, so Clear and Renew,
// which work on effects, have no hold on it.
void GlowRed(const SkillScene& scene)
{
    scene.source->SetARGB(-1, 255, 0, 0);
}

// Three by three, the wider the higher the level.
void SpreadSong(const SkillScene& scene)
{
    // Without a loaded grid there is no cell size to measure by, so the check below leaves with
    // nothing placed. The sound for 5007 comes earlier in the row and has been asked for by then.
    const C3dAttr* grid = scene.mode.World().Attr();
    if (!IsMapEffect(FriggSong) || !grid)
        return;
    // The distance between neighbours is the amount plus two cells: 1 gives 3 cells and 5 gives 7,
    // so the whole square is 6 or 14 cells wide. The 2 keeps the copies apart even for an amount
    // of 0.
    const float spacing = (static_cast<float>(scene.amount) + 2) * grid->CellSize();
    // Goes from positive z to negative and, within each row, from negative x to positive. The pair
    // 0, 0 puts the middle copy on the source itself, and the other eight surround it at the
    // source's height.
    for (float row : {1.0f, 0.0f, -1.0f}) {
        for (float column : {-1.0f, 0.0f, 1.0f})
            MakeMapEffect(0, FriggSong, scene.source->m_pos + C3dVector{column * spacing, 0, row * spacing});
    }
}

// This one is heard from the side opposite the source.
void PlayTelekinesisWave(const SkillScene& scene)
{
    // This points from the source to the player. With the player at x = 100 and the source at x =
    // 130 it gives -30, though the source lies at +30 from the player. Swapping the operands would
    // move the sound to the source's side.
    const C3dVector offset = scene.mode.Player()->m_pos - scene.source->m_pos;
    // The height is passed as 0, so a difference in ground level between the two has no part in
    // where the sound comes from.
    SoundMgr().PlayWave("effect\\Wl_Telekinesis_Intense.wav", offset.x, 0, offset.z);
}

// Launches the copy for 5010 and sets it up with a single message. UnlessShowing stands before it
// in the row, so a source that already has a YellowHalluCopy does not get another.
void ShowYellowCopy(const SkillScene& scene)
{
    // The message goes to the effect just launched and brings both the preset Blank1058 and the
    // source's position, which is read without a check thanks to the row's Need(Source).
    SendToEffect(scene.source->LaunchEffect(YellowHalluCopy), EffectMsg::SetLevel, kEffectPreset, Blank1058,
                 &scene.source->m_pos);
}

// A plain list names single skills, and an inner pair such as {447, 458} a range with both ends.
// Steps run from left to right, so their place matters: 2017 shows the source's blast before
// Need(Target) can end the row, and in 2342 OrStop drops the sound if CloudStrike was not made. An
// empty list still counts as a row, which keeps the scripts out. The step lists live as long as
// this array, so build rows in place; a copied row would still point to the original's steps.
const SkillRow kRows[] = {
    // Nothing, not even from the script.
    {{12, 15, 18, 24, 264, 319, 601, {2222, 2224}, 2229, 2304, 2562}, {}},

    // One effect on the source.
    {{7}, {On(Source, MagnumBreakBlast)}},
    {{8}, {On(Source, Endure)}},
    {{31}, {On(Source, Aqua)}},
    {{32}, {On(Source, SignumFlash)}},
    {{33}, {On(Source, Angelus)}},
    {{45}, {On(Source, Concentration)}},
    {{73, 8238}, {On(Source, Kyrie)}},
    {{74, 8222}, {On(Source, Magnificat)}},
    {{75}, {On(Source, Gloria)}},
    {{81}, {On(Source, SightRasher)}},
    {{111, 459}, {On(Source, AdrenalineRush)}},
    {{114}, {On(Source, MaximizePower)}},
    {{142, 2016}, {On(Source, HealSparkle)}},
    {{155}, {On(Source, LoudShout)}},
    {{157}, {On(Source, EnergyCoat)}},
    {{162}, {On(Source, BlueRing)}},
    {{163}, {On(Source, BrownRing)}},
    {{164}, {On(Source, RedRing)}},
    {{165}, {On(Source, YellowRing)}},
    {{166}, {On(Source, PurpleRing)}},
    {{167}, {On(Source, WhiteRing)}},
    {{168}, {On(Source, BlackRing)}},
    {{169}, {On(Source, VioletRing)}},
    {{173, 724, 2267, 8016}, {On(Source, QuakeExplosion)}},
    {{196}, {On(Source, RisingSparks)}},
    {{201}, {On(Source, Keeping)}},
    {{205}, {On(Source, Defender)}},
    {{214}, {On(Source, LensFlares)}},
    {{252}, {On(Source, YellowRingWall)}},
    {{255}, {On(Source, Devotion)}},
    {{257, 8219}, {On(Source, BlackRingWall)}},
    {{262}, {On(Source, BlueHealColumn)}},
    {{276}, {On(Source, MagicRod)}},
    {{350, 506}, {On(Source, SoulChange)}},
    {{373}, {On(Source, ParticleStream2)}},
    {{378}, {On(Source, DeadlyPoisonSparks)}},
    {{380}, {On(Source, DetectPillars)}},
    {{383}, {On(Source, WindWalk)}},
    {{384}, {On(Source, Melt)}},
    {{390}, {On(Source, SwordGuard)}},
    {{403}, {On(Source, YellowFlash)}},
    {{406}, {On(Source, SlashFan)}},
    {{413}, {On(Source, StormKick)}},
    {{475}, {On(Source, PowerAura)}},
    {{504}, {On(Source, BlueGlowFlicker)}},
    {{505, 517}, {On(Source, RedGlowFlicker)}},
    {{516}, {On(Source, Desperado)}},
    {{539}, {On(Source, IceFall)}},
    {{541}, {On(Source, ThunderStormBolts)}},
    {{578}, {On(Source, BerserkBurst)}},
    {{{716, 717}}, {On(Source, GuardShield3)}},
    {{718}, {On(Source, DevilAnimation2)}},
    {{719}, {On(Source, FireWall)}},
    {{721}, {On(Source, WideWeb)}},
    {{1002}, {On(Source, ShortYellowFlash)}},
    {{2003}, {On(Source, BlueSpellStart)}},
    {{2027}, {On(Source, PoisonSounds)}},
    {{2036}, {On(Source, BlueSpellStart2)}},
    {{2046}, {On(Source, FlashBurst2)}},
    {{2209}, {On(Source, Stasis)}},
    {{2262}, {On(Source, SoulChange2)}},
    {{2268}, {On(Source, SoulChange3)}},
    {{2325}, {On(Source, HomingMotes3)}},
    {{2461}, {On(Source, WhiteRingPillar4)}},
    {{{2494, 2497}}, {On(Source, WhiteSpellRings)}},
    {{2561}, {On(Source, Desperado)}},
    {{5005}, {On(Source, LuxAnima)}},
    {{5008}, {On(Source, ElementalShield)}},
    {{5011}, {On(Source, Offertorium)}},
    {{5014}, {On(Source, FullThrottle)}},
    {{8004}, {On(Source, YellowFlash)}},
    {{8008}, {On(Source, BloodLust)}},
    {{{8010, 8011}}, {On(Source, RedSpellRings2)}},
    {{8026}, {On(Source, SilentBreeze)}},
    {{8039}, {On(Source, MagmaFlow)}},

    // One effect on the target.
    {{6}, {On(Target, Provoke)}},
    {{29, 690, 8240}, {On(Target, IncAgility)}},
    {{30}, {On(Target, DecAgility)}},
    {{34, 689, 8239}, {On(Target, Blessing)}},
    {{35}, {On(Target, Cure)}},
    {{50}, {On(Target, Steal)}},
    {{53}, {On(Target, Detoxication)}},
    {{66}, {On(Target, Impositio)}},
    {{67}, {On(Target, Suffragium)}},
    {{68}, {On(Target, Aspersio)}},
    {{72}, {On(Target, Recovery)}},
    {{76, 2057}, {On(Target, LexDivina)}},
    {{78}, {On(Target, LexAeterna)}},
    {{88}, {On(Target, FrostDiver)}},
    {{108}, {On(Target, RepairWeapon)}},
    {{112}, {On(Target, WeaponPerfection)}},
    {{138, 141}, {On(Target, EnchantPoisonSparks)}},
    {{139}, {On(Target, PoisonReactStart)}},
    {{215, 343}, {On(Target, StripWeapon)}},
    {{216}, {On(Target, StripShield)}},
    {{217}, {On(Target, StripArmor)}},
    {{218}, {On(Target, StripHelm)}},
    {{{234, 237}}, {On(Target, DoubleShockwave)}},
    {{256}, {On(Target, Providence)}},
    {{277}, {On(Target, SpellBreak)}},
    {{280, 1018}, {On(Target, EnchantFire)}},
    {{281, 1008}, {On(Target, EnchantIce)}},
    {{282, 1019}, {On(Target, EnchantWind)}},
    {{283, 1017}, {On(Target, EnchantEarth)}},
    {{289}, {On(Target, Dispel)}},
    {{342}, {On(Target, StopSprite)}},
    {{402}, {On(Target, RandomTint)}},
    {{408}, {On(Target, IvyPetals)}},
    {{536}, {On(Target, FireDragon)}},
    {{693}, {On(Target, FlowerLeaves)}},
    {{694}, {On(Target, Benedictio)}},
    {{1005}, {On(Target, BodyTrick)}},
    {{2041}, {On(Target, Blessing)}},
    {{2042}, {On(Target, IncAgility)}},
    {{2045}, {On(Target, Kyrie)}},
    {{2052}, {On(Target, FlakeStorm)}},
    {{2201}, {On(Target, WhiteImprison)}},
    {{2207}, {On(Target, PetrifySprite)}},
    {{2275}, {On(Target, SpannerBurst)}},
    {{5009}, {On(Target, FlashCombo)}},

    // Two effects.
    {{2015, 2018}, {On(Source, BerserkBurst2), On(Source, BlueSpellStart)}},
    {{2476}, {On(Source, StormKick), On(Source, TintedBluePillar)}},
    {{361, 691}, {On(Target, BodyGlow), On(Target, Assumptio)}},
    {{375}, {On(Target, SoulBurn), On(Target, MagicCrash)}},
    {{479}, {On(Target, DoubleShockwave), On(Target, BlueFlash)}},
    {{2026}, {On(Target, Detoxication), On(Target, MagentaFlash)}},
    {{2205}, {On(Target, Marsh), On(Target, TurnKick)}},
    {{2515}, {On(Target, SpinningSpell), On(Target, Suffragium)}},

    // Only a sound.
    {{306}, {Wave("effect\\자장가.wav"_ko)}},
    {{307}, {Wave("effect\\김서방돈.wav"_ko)}},
    {{308}, {Wave("effect\\영원의 혼돈.wav"_ko)}},
    {{309}, {Wave("effect\\전장의.wav"_ko)}},
    {{310}, {Wave("effect\\니벨룽겐의 반지.wav"_ko)}},
    {{311}, {Wave("effect\\로키.wav"_ko)}},
    {{312}, {Wave("effect\\심연속으로.wav"_ko)}},
    {{313}, {Wave("effect\\불사신.wav"_ko)}},
    {{320}, {Wave("effect\\석양의 어쌔신.wav"_ko)}},
    {{321}, {Wave("effect\\브라기의 시.wav"_ko)}},
    {{322}, {Wave("effect\\이둔의 사과.wav"_ko)}},
    {{327}, {Wave("effect\\흥얼거림.wav"_ko)}},
    {{328}, {Wave("effect\\나를잊지말아요.wav"_ko)}},
    {{329}, {Wave("effect\\행운의.wav"_ko)}},
    {{330}, {Wave("effect\\당신을 위한 서비스.wav"_ko)}},
    {{488}, {Wave("effect\\헤르모드의 지팡이.wav"_ko)}},
    {{500}, {Wave("effect\\플립.wav"_ko)}},
    {{508}, {Wave("effect\\크래커.wav"_ko)}},
    {{527}, {Wave("effect\\다다미뒤집기.wav"_ko)}},
    {{2240}, {Wave("wolf_attack.wav")}},
    {{2241}, {Wave("wolf_stand.wav")}},
    {{2285}, {Wave("effect\\reproduce.wav")}},
    {{2286}, {Wave("effect\\autoshadow.wav")}},
    {{2290}, {Wave("effect\\invisibility.wav")}},
    {{2482}, {Wave("effect\\G가시나무덫.wav"_ko)}},
    {{420}, {Wave("effect\\T_낙법.wav"_ko, -150)}},
    {{493}, {Wave("effect\\T_피링.wav"_ko, -100)}},
    {{692}, {Need(Source), Wave("effect\\2008cat.wav")}},
    {{695}, {Need(Source), Wave("dream_device_edq.wav")}},
    {{1013}, {Need(Source), Wave("effect\\ef_entry.wav")}},
    {{2035}, {Need(Source), Wave("effect\\HALLUCINATIONWALK.wav")}},
    {{2053}, {Need(Source), Wave("effect\\바실리카.wav"_ko)}},
    {{2206}, {Need(Source), Wave("effect\\wl_recognizedspell.wav")}},
    {{2420}, {Need(Target), Wave("effect\\세이렌의목소리.wav"_ko)}},

    // An effect on the source, and a sound.
    {{349}, {Need(Source), On(Source, SuperBurst3), Wave("effect\\mon_폭기.wav"_ko)}},
    {{387}, {Need(Source), On(Source, CartBoost), Wave("effect\\EF_IncAgility.wav")}},
    {{698}, {Need(Source), On(Source, SilentAngelus), Wave("effect\\wewish.wav")}},
    {{730}, {Need(Source), On(Source, TintedBluePillar), Wave("effect\\SR_CURSEDCIRCLE.wav")}},
    {{2001}, {Need(Source), On(Source, BerserkBurst2), Wave("effect\\닌자_던지기.wav"_ko)}},
    {{2013}, {Need(Source), On(Source, GreenFlash), Wave("_heal_effect.wav")}},
    {{2014}, {Need(Source), On(Source, BerserkBurst2), Wave("effect\\닌자_던지기.wav"_ko)}},
    {{2019}, {Need(Source), On(Source, GreenFlash), Wave("effect\\흡기.wav"_ko)}},
    {{2028}, {Need(Source), On(Source, MagentaFlash), Wave("effect\\t_낙법.wav"_ko)}},
    {{2264}, {Need(Source), On(Source, FlashBurst3), Wave("effect\\F_SIDESLIDE.wav")}},
    {{2265}, {Need(Source), On(Source, FlashBurst3), Wave("effect\\B_SIDESLIDE.wav")}},
    {{2269}, {Need(Source), On(Source, SparkleFountain1), Wave("effect\\ef_decagility.wav")}},
    {{2273}, {Need(Source), On(Source, BenedictionAura), Wave("effect\\mon_금강불괴.wav"_ko)}},
    {{2274}, {Need(Source), On(Source, BlueFlash), Wave("effect\\t_등록.wav"_ko)}},
    {{2289}, {Need(Source), On(Source, FreezingStick), Wave("effect\\bodypaint.wav")}},
    {{2291}, {Need(Source), On(Source, DoubleFlashBurst), Wave("effect\\deadlyinfect.wav")}},
    {{2311}, {Need(Source), On(Source, TintedBluePillar), Wave("effect\\LG_REFLECTDAMAGE.wav")}},
    {{2313}, {Need(Source), On(Source, TintedBluePillar), Wave("effect\\LG_REFLECTDAMAGE.wav")}},
    {{2315}, {Need(Source), On(Source, TintedBluePillar), Wave("effect\\LG_SHIELDSPELL.wav")}},
    {{2318}, {Need(Source), On(Source, HomingMotes1), Wave("effect\\LG_PRESTIGE.wav")}},
    {{2333}, {Need(Source), On(Source, TintedBluePillar), Wave("effect\\SR_CRESCENTELBOW.wav")}},
    {{2335}, {Need(Source), On(Source, TintedBluePillar), Wave("effect\\SR_LIGHTNINGWALK.wav")}},
    {{2338}, {Need(Source), On(Source, TintedBluePillar), Wave("effect\\SR_RAISINGDRAGON.wav")}},
    {{2347}, {Need(Source), On(Source, TintedBluePillar), Wave("effect\\샤프슈팅.wav"_ko)}},
    {{2348}, {Need(Source), On(Source, TintedBluePillar), Wave("effect\\mon_탄지신통.wav"_ko)}},
    {{2478}, {Need(Source), On(Source, CartBoost), Wave("effect\\G카트부스트.wav"_ko)}},

    // An effect on the target, and a sound.
    {{463}, {Need(Target), On(Target, SparkleFountain1), Wave("effect\\T_보조마법.wav"_ko)}},
    {{464}, {Need(Target), On(Target, BlueGlowSlow), Wave("effect\\T_치잉.wav"_ko)}},
    {{482}, {Need(Target), On(Target, RedFlash), Wave("effect\\마법력 증폭.wav"_ko)}},
    {{489}, {Need(Target), On(Target, BlueFlash), Wave("effect\\priest_slowpoison.wav")}},
    {{738, 2021}, {Need(Target), On(Target, MagentaFlash), Wave("effect\\수둔.wav"_ko)}},
    {{2039}, {Need(Target), On(Target, BlueSpellStart), Wave("effect\\AB_ancilla.wav")}},
    {{{2047, 2048}}, {Need(Target), On(Target, Cure), Wave("lauagnus.wav")}},
    {{2050}, {Need(Target), On(Target, CloudPuff12), Wave("effect\\AB_renovatio.wav")}},
    {{2292}, {Need(Target), On(Target, Enervation), Wave("effect\\enervation.wav")}},
    {{2293}, {Need(Target), On(Target, Gloom), Wave("effect\\groomy.wav")}},
    {{2294}, {Need(Target), On(Target, Ignorance), Wave("effect\\ignorance.wav")}},
    {{2295}, {Need(Target), On(Target, Laziness), Wave("effect\\laziness.wav")}},
    {{2296}, {Need(Target), On(Target, Unlucky), Wave("effect\\unlucky.wav")}},
    {{2297}, {Need(Target), On(Target, Weakness), Wave("effect\\weakness.wav")}},
    {{2350}, {Need(Target), On(Target, PinkSparkles), Wave("effect\\스윙댄스.wav"_ko)}},
    {{2351}, {Need(Target), On(Target, PinkSparkles), Wave("effect\\연인들을위한심포니.wav"_ko)}},
    {{2352}, {Need(Target), On(Target, PinkSparkles), Wave("effect\\AB_judex.wav")}},
    {{2381}, {Need(Target), On(Target, VioletSparkles), Wave("effect\\풍차를향해돌격.wav"_ko)}},
    {{2382}, {Need(Target), On(Target, VioletSparkles), Wave("effect\\메아리의노래.wav"_ko)}},
    {{2423}, {Need(Target), On(Target, StaggeredRings2), Wave("effect\\순환하는자연의소리.wav"_ko)}},
    {{2424}, {Need(Target), On(Target, SpinningSpell2), Wave("effect\\AB_ancilla.wav")}},
    {{2425}, {Need(Target), On(Target, VioletSparkles2), Wave("effect\\AB_renovatio.wav")}},
    {{2427}, {Need(Target), On(Target, ViolinistRing), Wave("effect\\마나의노래.wav"_ko)}},
    {{2428}, {Need(Target), On(Target, WargRing), Wave("effect\\워그와함께춤을.wav"_ko)}},
    {{2430}, {Need(Target), On(Target, SuccubusRing), Wave("effect\\새터데이나이트피버.wav"_ko)}},
    {{2431}, {Need(Target), On(Target, MineralRing), Wave("effect\\SR_LIGHTNINGWALK.wav")}},
    {{2432}, {Need(Target), On(Target, IceBeastRing), Wave("effect\\멜로디오브싱크.wav"_ko)}},
    {{2433}, {Need(Target), On(Target, FrostHoundRing), Wave("effect\\비욘드오브워크라이.wav"_ko)}},
    {{2434}, {Need(Target), On(Target, DollRing), Wave("effect\\언리미티드허밍보이스.wav"_ko)}},

    // All the others.
    {{9}, {Need(Target), Do(ShowSpRecovery)}},
    {{16}, {On(Target, StoneCurse), WaveAt(Target, "_stonecurse.wav")}},
    {{28, 334, 729, 2043, 2051, 8001}, {Need(Target), Do(ShowHealing)}},
    {{54}, {Need(Target), On(Target, Resurrection), TargetsCharacter, On(Target, YellowRingPulse)}},
    {{60, 495}, {Renew(Source, TwoHandQuicken)}},
    {{61}, {Need(Source), Do(AwaitCounter)}},
    {{71}, {IsKoreanService, On(Target, SlowPoison)}},
    {{113, 486}, {Renew(Source, OverthrustFlash)}},
    {{124}, {On(Unit, RemoveTrapSparks)}},
    {{131}, {Need(Source, Unit), On(Unit, SpringTrap), Do(SendFalconToUnit)}},
    {{175}, {Need(Source), On(Player, SelfDestruct).Toward(Source)}},
    {{211}, {Need(Target), Do(AnnounceStolenCoins), On(Target, CoinShower).Toward(Target), On(Target, StealCoin)}},
    {{231}, {Do(ThrowPotion)}},
    {{249, 356, 8204, 8220}, {Tell(Source, ActorMsg::ShowGuardEffect)}},
    {{258}, {Renew(Source, TwoHandQuicken2)}},
    {{268},
     {Need(Source), Wave("effect\\mon_맹룡과강.wav"_ko), Shake(), Renew(Source, SteelBurst),
      On(Source, YellowRingPillar), Pose(kPcSkill, 0, 0, 20)}},
    {{269}, {Pose(kPcSkill, 3, 3, 3000)}},
    {{270},
     {Need(Source), Shake(), Wave("effect\\mon_폭기.wav"_ko), Renew(Source, SuperBurst), On(Source, YellowRingPillar),
      Do(SlowPoseDown), Pose(kPcSkill, 1, 2, 1000)}},
    {{318}, {Pose(kPcSkill, 4, 5, 1800, true), IsByPlayer, On(Source, FrostJoke)}},
    {{326}, {Pose(kPcSkill, 0, 0, 1200), IsByPlayer, On(Source, Scream)}},
    {{335}, {Need(Target), On(Target, BlueHealColumn), Do(ShowSpGift)}},
    {{355},
     {Need(Source), Renew(Source, WhiteYellowRings), Renew(Source, BlueOutline), Pose(kPcReady, 0, 5, 1000),
      Wave("effect\\오라 블레이드.wav"_ko)}},
    {{357}, {Renew(Source, QuickenTint)}},
    {{359, 360, 8206}, {Need(Source), Renew(Source, RedTint), Shake(), Wave("effect\\버서크.wav"_ko)}},
    {{364},
     {Need(Source, Target), Pose(kPcSecondAttack, 0, 3, 1000), On(Source, ParticleStream).Toward(Target),
      On(Target, FadeToBlue)}},
    {{366}, {Need(Target), Renew(Target, BodyShine), Wave("effect\\마법력 증폭.wav"_ko)}},
    {{374},
     {Need(Source, Target), On(Source, SoulChangeAura).LinkedTo(Target), On(Source, BrownFlash), On(Target, BrownFlash),
      On(Source, FigureAnimation), On(Target, FigureAnimation)}},
    {{389}, {Tell(Source, ActorMsg::ShowSmoke)}},
    {{395}, {Do(LightMoonGlow), Wave("effect\\달빛.wav"_ko)}},
    {{396}, {Need(Source, Target), On(Source, GlowAura).LinkedTo(Target), On(Source, PinkGlow), On(Target, PinkGlow)}},
    {{411}, {Need(Source), Do(StartOrEndRun)}},
    {{425},
     {Need(Source), Wave("effect\\T_바람방출.wav"_ko), Clear(Source, StormSwirlShort), On(Source, StormSwirlShort),
      Do(ShowWindElement)}},
    {{426}, {On(Source, Landing), Clear(Source, Leap)}},
    {{{428, 430}},
     {Need(Source, Target), Renew(Source, SuperBurst2), Renew(Source, EndlessRedGlow), On(Source, WarmSparkles)}},
    {{{431, 433}}, {Renew(Source, ComfortRings), On(Source, SparkleFountain1)}},
    {{434}, {Need(Target), Wave("effect\\T_등록.wav"_ko), Renew(Target, SparkleFountain1)}},
    {{444}, {Need(Source), Wave("effect\\T_변신.wav"_ko), Shake()}},
    {{445, {447, 458}, 460, 461, 494, {572, 575}},
     {On(Target, SoulLetters).LinkedTo(Target), Renew(Target, BodyTrail)}},
    {{446}, {Need(Source, Target), Throw(ThrownBerserkPotion, 4), On(Target, BerserkBurst)}},
    {{462},
     {Need(Target), Wave("effect\\priest_resurrection.wav"), On(Target, SparkleFountain1),
      On(Target, BlueMagicPlates)}},
    {{465}, {Need(Target), Wave("effect\\T_마법반사.wav"_ko), Renew(Target, BodyPulse), On(Target, BlueGlowSlow)}},
    {{470}, {Need(Target), Wave("effect\\T_슈웃.wav"_ko, -50), Renew(Target, Shrink), On(Target, MonsterSprite7)}},
    {{471}, {Need(Target), Wave("effect\\T_공격력.wav"_ko), Renew(Target, BodyTrailFade)}},
    {{472},
     {Need(Target), Wave("effect\\T_방어형.wav"_ko), Shake(), Renew(Target, SteelBurst), On(Target, YellowRingPillar)}},
    {{476}, {On(Target, WeaponSpray).Toward(Target)}},
    {{487}, {On(Source, BlueFlash), Wave("effect\\ac_concentration.wav")}},
    {{513}, {On(Target, Disarm).Toward(Target)}},
    {{555}, {Tell(Source, ActorMsg::ShowSmoke), Tell(Target, ActorMsg::ShowSmoke), On(Target, Portal)}},
    {{707, 2011},
     {Need(Source), On(Source, BlueSpellStart), On(Source, MillenniumShield), Wave("effect\\ef_soulstrike.wav")}},
    {{720, 2204}, {Need(Source, Target), Do(ScatterFrost), Wave("jack_frost.wav")}},
    {{722}, {Need(Source), On(Target, SingleHitSpark).Toward(Source)}},
    {{735, 2492}, {Need(Source), On(Source, TintedBluePillar), Shake(), Wave("effect\\G하울링오브만드라고라.wav"_ko)}},
    {{1010},
     {Need(Source, Target), Pose(kPcSkill, 4, 5, 1800, true), Wave("amon_ra_die01.wav"),
      On(Source, SpriteHit2).Toward(Target)}},
    {{1011},
     {Need(Source, Target), Tell(Source, ActorMsg::ShowEmotion, 30), Wave("effect\\vallentine.wav"),
      On(Source, SpriteHit1).Toward(Target)}},
    {{2009}, {Need(Source), Shake(), On(Source, DragonHowl), Wave("dragon_h.wav")}},
    {{2017},
     {On(Source, MagnumBreakBlast), Need(Target), Shake(), Wave("effect\\mon_맹룡과강.wav"_ko),
      On(Target, YellowRingPillar2), On(Target, WhiteSparks)}},
    {{2020},
     {Need(Source, Target), On(Source, GreenFlash), On(Source, BlueSpellStart), On(Target, GreenFlash),
      On(Target, BlueSpellStart)}},
    {{2029},
     {Need(Source), Shake(), Wave("effect\\mon_맹룡과강.wav"_ko), On(Source, YellowRingPillar2),
      On(Source, WhiteSparks)}},
    {{2054}, {Need(Target), Wave("effect\\AB_duplelight.wav"), UnlessShowing(Target, FrostOrbs), Do(LightTwoOrbs)}},
    {{2217}, {On(Source, TetraVortex).Toward(Target)}},
    {{2218}, {BlastOrb(TetraVortexVariant1)}},
    {{2219}, {BlastOrb(TetraVortexVariant2)}},
    {{2220}, {BlastOrb(TetraVortexVariant3)}},
    {{2221}, {BlastOrb(TetraVortexVariant4)}},
    {{2230}, {Need(Target), On(Source, FireBallVolley).Toward(Target)}},
    {{2263}, {Need(Source), Wave("effect\\HOVERING.wav"), On(Source, SparkleFountain1), On(Source, FlashBurst3)}},
    {{2287}, {Need(Source), Wave("effect\\shadowform.wav"), On(Source, BlackSpellStart2), Do(LinkShadow)}},
    {{2298}, {On(Target, TrinketSpray).Toward(Target)}},
    {{2334},
     {Need(Source), On(Source, TintedBluePillar), Pose(kPcSkill, 3, 3, 3000), Wave("effect\\SR_CURSEDCIRCLE.wav")}},
    {{2337}, {Need(Source), On(Source, StormKick), On(Source, TintedBluePillar), Wave("effect\\SR_WINDMILL.wav")}},
    {{2341},
     {Need(Source, Target), On(Source, TintedBluePillar), On(Target, TintedBluePillar),
      Wave("effect\\SR_POWERVELOCITY.wav")}},
    {{2342},
     {Need(Source, Target), On(Source, TintedBluePillar), On(Source, CloudStrike).Toward(Target).OrStop(),
      Wave("effect\\SR_CRESCENTELBOW.wav")}},
    {{2345},
     {Need(Source, Target), On(Source, TintedBluePillar), On(Target, TintedBluePillar), Wave("_heal_effect.wav")}},
    {{2346},
     {Need(Source, Target), On(Source, TintedBluePillar), On(Target, TintedBluePillar),
      Wave("effect\\세크리파이스.wav"_ko)}},
    {{2383},
     {Need(Source, Target), On(Target, LightBeam).LinkedTo(Target), On(Source, LightBeam).LinkedTo(Source),
      Wave("effect\\하모나이즈.wav"_ko)}},
    {{2421},
     {Need(Target), On(Target, StaggeredRings2), On(Target, PlantRing), Wave("effect\\사망의골짜기에서.wav"_ko)}},
    {{2422}, {On(Target, WanderingNotes), Wave("effect\\안식의자장가.wav"_ko)}},
    {{2445},
     {Need(Source), On(Source, TintedBluePillar), On(Source, BlueSpellStart), Wave("effect\\S스펠피스트.wav"_ko),
      Wave("effect\\S파이어워크.wav"_ko), Wave("effect\\S일렉트릭워크.wav"_ko)}},
    {{2451},
     {Need(Source), Wave("effect\\S스트라이킹.wav"_ko), On(Source, TintedBluePillar), On(Source, BlueSpellStart)}},
    {{2455},
     {Need(Target), On(Target, TintedBluePillar), On(Target, BlueSpellStart), Wave("effect\\S포이즌버스터.wav"_ko),
      On(Target, LightBeams).LinkedTo(Target)}},
    {{2477},
     {Need(Source, Target), On(Source, TintedBluePillar), On(Source, FireBallSprites2).Toward(Target),
      Wave("effect\\G카트캐논.wav"_ko), On(Source, StreakLines).Toward(Target)}},
    {{2480}, {Need(Source, Target), Wave("effect\\S바큠익스트림.wav"_ko), On(Target, HitParticles).Toward(Source)}},
    {{2481}, {Wave("effect\\G스포어익스플로젼.wav"_ko), Throw(ThrownSpore, 4)}},
    {{2493},
     {Need(Source, Target), On(Source, TintedBluePillar), On(Source, StreakLines).Toward(Target).OrStop(),
      Wave("effect\\G스포어익스플로젼.wav"_ko)}},
    {{2517},
     {Need(Source), On(Source, TintedBluePillar), On(Source, Explosion4), Wave("effect\\SR_HOWLINGOFLION.wav")}},
    {{2553}, {MapEffectAt(Target, GunBurst)}},
    {{2559}, {MapEffectAt(Target, QuickDraw)}},
    {{2563}, {MapEffectAt(Source, Platinum)}},
    {{2564}, {On(Source, Landing), Clear(Source, QuickLeap)}},
    {{2565}, {On(Source, Desperado), MapEffectAt(Source, StormKick)}},
    {{2568}, {Need(Source), Do(GlowRed), On(Source, ChimneySmokePuff)}},
    {{2573}, {MapEffectAt(Unit, Boom)}},
    {{5002}, {WaveAt(Source, "effect\\ra_unlimit.wav")}},
    {{5007}, {Need(Source), WaveAt(Source, "effect\\wm_frigg_song.wav"), Do(SpreadSong)}},
    {{5010}, {Need(Source), UnlessShowing(Source, YellowHalluCopy), Do(ShowYellowCopy)}},
    {{5012}, {Need(Source), Do(PlayTelekinesisWave)}},
    {{8002}, {On(Source, SoulChange), On(Target, SoulChange)}},
    {{8005}, {Wave("effect\\h_castling.wav"), On(Source, Castling), On(Target, Castling)}},
    {{8006}, {Wave("effect\\h_defence.wav"), On(Source, HomunDefence), On(Target, HomunDefence)}},
};

} // namespace

// Gives a view of the table and not a copy, and it stays valid while the program runs. The steps
// are std::function objects built at startup, so do not call this from the initialiser of a global
// in another source file, which may run before the table is filled.
std::span<const SkillRow> SkillUseRows()
{
    return kRows;
}
