// The effects that are an animation and perhaps a few sounds. EffectTable.cpp names their files.
#include "actor/CGameActor.h"
#include "effect/skill/Building.h"
#include "session/HitSounds.h"

namespace {

using enum EffectId;

// Plays stored animations for skill, item and status effects, adding sounds, camera shakes and
// owner tints at set ticks. A plain effect is just a table row: each table is tied further down to
// one step function, which looks the row up on each tick, compares its ticks with m_frame and then
// advances the animation. Effects that need a random choice, a tint or a shifted place have a step
// of their own in the last table. A step that returns PlayStr's result lets the end of the
// animation finish the effect; the others leave that to the lifetime.
struct Cue {
    int tick;
    std::string_view sound;
    float height = 0;
};

// Heard from where the effect was launched.
struct SoundStr {
    EffectId id;
    int lifetime;
    // An initializer_list does not own its elements. The brace-initialised rows of a
    // namespace-scope table keep them alive for the whole program, but a row built by a
    // constructor or returned from a function would be left pointing at dead arrays.
    std::initializer_list<Cue> cues;
    // May be left out of a row; the list is then empty and the camera is not shaken.
    std::initializer_list<int> shakeTicks;
};

// A cue or shake has to come before the row's lifetime runs out to take effect. LordStorm, for
// one, still shakes at tick 250, so its lifetime can't be cut to that of ThunderStorm, 104.
const SoundStr kSoundStrs[] = {
    {ThunderStorm, 104, {{0, "effect\\magician_thunderstorm.wav"}}},
    {Angelus, 999, {{0, "effect\\EF_Angelus.wav"}}},
    {Envenom, 999, {{0, "effect\\thief_invenom.wav"}}},
    {Cure, 999, {{0, "effect\\Acolyte_cure.wav"}}},
    {Provoke, 999, {{5, "effect\\swordman_provoke.wav"}, {30, "effect\\swordman_provoke.wav"}}},
    {Mvp, 999, {{0, "effect\\st_mvp.wav"}}},
    {SkidTrap, 9999, {{0, "effect\\hunter_skidtrap.wav"}}},
    {Gloria, 999, {{0, "effect\\priest_gloria.wav", 1}}},
    {Magnificat, 999, {{0, "effect\\priest_magnificat.wav"}}},
    {Resurrection, 999, {{0, "effect\\priest_resurrection.wav"}}},
    {Recovery, 999, {{0, "effect\\priest_recovery.wav"}}},
    {Sanctuary, 999, {{0, "effect\\priest_sanctuary.wav"}}},
    {Impositio, 999, {{60, "effect\\priest_impositio.wav"}}},
    {LexAeterna, 999, {{15, "effect\\priest_lexaeterna.wav"}}},
    {LexDivina,
     999,
     {{0, "effect\\priest_lexdivina.wav"},
      {20, "effect\\priest_lexdivina.wav"},
      {35, "effect\\priest_lexdivina.wav"},
      {60, "effect\\priest_lexdivina.wav"},
      {70, "effect\\priest_lexdivina.wav"}}},
    {Suffragium, 999, {{0, "effect\\priest_suffragium.wav"}}},
    {LordStorm,
     9999,
     {{0, "effect\\wizard_meteo.wav"},
      {0, "effect\\hunter_blastmine.wav"},
      {10, "effect\\hunter_blastmine.wav"},
      {20, "effect\\wizard_meteo.wav"},
      {50, "effect\\wizard_meteo.wav"},
      {80, "effect\\wizard_meteo.wav"},
      {100, "effect\\wizard_meteo.wav"},
      {130, "effect\\wizard_meteo.wav"},
      {140, "effect\\wizard_meteo.wav"},
      {180, "effect\\wizard_meteo.wav"},
      {200, "effect\\wizard_meteo.wav"}},
     {50, 100, 150, 200, 250}},
    {Benedictio, 9999, {{0, "effect\\priest_benedictio.wav"}}},
    {Meteor, 9999, {{0, "effect\\wizard_meteor.wav"}}, {40}},
    {FirePillar, 9999, {{75, "effect\\wizard_fire_pillar_a.wav"}}},
    {FirePillarBomb, 9999, {{0, "effect\\wizard_fire_pillar_b.wav"}}},
    {RepairWeapon, 9999, {{20, "effect\\black_weapon_repair_a.wav"}, {55, "effect\\black_weapon_repair_a.wav"}}},
    {CrashEarth, 9999, {{30, "effect\\wizard_fire_pillar_b.wav"}}, {35}},
    {WeaponPerfection, 999, {{0, "effect\\black_weapon_perfection.wav"}}},
    {MaximizePower,
     999,
     {{0, "effect\\black_maximize_power_circle.wav"},
      {40, "effect\\black_maximize_power_sword.wav"},
      {47, "effect\\black_maximize_power_sword.wav"},
      {65, "effect\\black_maximize_power_sword_bic.wav"}}},
    {BlastMine, 9999, {{20, "effect\\hunter_blastmine.wav"}}},
    {Claymore, 9999, {{0, "effect\\hunter_claymoretrap.wav"}}},
    {FreezingTrap, 9999, {{0, "effect\\hunter_freezingtrap.wav"}}},
    {SpringTrap, 9999, {{0, "effect\\hunter_springtrap.wav"}}},
    {Kyrie, 999, {{0, "effect\\priest_kyrie_eleison_b.wav"}, {15, "effect\\priest_kyrie_eleison_a.wav"}}},
    {Magnus, 9999, {{0, "effect\\priest_magnus.wav", 1}}},
    {VenomDust, 9999, {{0, "effect\\assasin_poisonreact.wav"}}},
    {PoisonReact, 9999, {{0, "effect\\assasin_poisonreact.wav"}}},
    {VenomSplasher, 9999, {{10, "effect\\assasin_venomsplasher.wav"}}},
    {AutoCounter, 9999, {{0, "effect\\knight_autocounter.wav"}}},
    {Concentration, 999, {{0, "effect\\ac_concentration.wav"}}},
    {RefineSuccess, 999, {{15, "effect\\bs_refinesuccess.wav"}}},
    {RefineFailed, 999, {{5, "effect\\bs_refinefailed.wav"}}},
    {PowerSwing, 999, {{30, "effect\\wizard_fire_pillar_b.wav"}}, {35}},
    {FullThrottle, 100, {{0, "effect\\all_full_throttle.wav"}}},
    {FlashCombo, 999, {{0, "effect\\sr_flashcombo.wav"}}},
    {LuxAnima, 999, {{0, "effect\\rk_luxanima.wav"}}},
    {ElementalShield, 999, {{0, "effect\\so_elemental_shield.wav"}}},
    {Offertorium, 999, {{0, "effect\\ab_offertorium.wav"}}},
    {IllusionDoping, 999, {{0, "effect\\gn_illusiondoping.wav"}}},
};

// Runs once a tick and keeps no state of its own: what is due follows from m_frame alone.
bool PlaySoundStr(CVorEffect& effect)
{
    // The table named here has to be the one this function is paired with in kSoundStrRows, or the
    // effect's row is looked up in the wrong place.
    const SoundStr& row = RowOf(kSoundStrs, effect);
    for (const Cue& cue : row.cues) {
        // Tested for equality, so that a cue sounds in one tick and not in all later ones. The
        // loop doesn't stop at the first match, since cues may share a tick: LordStorm starts two
        // sounds at tick 0.
        if (cue.tick == effect.m_frame)
            PlaySoundAtEffect(effect, cue.sound, cue.height);
    }
    // Shakes are independent of the cues. CrashEarth sounds at tick 30 and shakes at 35; Meteor
    // sounds at 0 and shakes at 40.
    if (std::ranges::count(row.shakeTicks, effect.m_frame) > 0)
        ShakeCamera();
    // Comes last, so the sounds and shakes of this tick are out before the animation can report
    // its end.
    return PlayStr(effect);
}

// Heard from where the owner is by then.
struct OwnerSoundStr {
    EffectId id;
    int lifetime;
    // One cue and not a list: an effect that needs several sounds or a shake belongs in
    // kSoundStrs.
    Cue cue;
    // True keeps the effect going after its animation has ended, until the lifetime is over.
    bool outlivesAnimation = false;
};

// Gives the bare true at the end of a row a readable name.
constexpr bool kStays = true;

// The third number of a cue is the height handed to the sound call; rows without one use 0. Melt
// and Assumptio are the two that outlive their animation, for up to 250 and 300 ticks.
const OwnerSoundStr kOwnerSoundStrs[] = {
    {RedPotion, 100, {0, "_heal_effect.wav", -80}},
    {OrangePotion, 100, {0, "_heal_effect.wav", -80}},
    {YellowPotion, 100, {0, "_heal_effect.wav", -80}},
    {WhitePotion, 100, {0, "_heal_effect.wav", -80}},
    {BluePotion, 100, {0, "effect\\흡기.wav"_ko, -80}},
    {GreenPotion, 100, {0, "effect\\흡기.wav"_ko, -80}},
    {HealingFruit, 100, {0, "_heal_effect.wav", -80}},
    {SpiritFruit, 100, {0, "effect\\흡기.wav"_ko, -80}},
    {SpellBreak, 999, {0, "effect\\sage_spell breake.wav"}},
    {EnchantFire, 999, {10, "_enemy_hit_wind1.wav", -150}},
    {EnchantIce, 999, {10, "_enemy_hit_wind1.wav", -150}},
    {EnchantWind, 999, {10, "_enemy_hit_wind1.wav", -150}},
    {EnchantEarth, 999, {10, "_enemy_hit_wind1.wav", -150}},
    {StripWeapon, 300, {6, "effect\\복호격.wav"_ko}},
    {StripShield, 300, {6, "effect\\복호격.wav"_ko}},
    {StripArmor, 300, {6, "effect\\복호격.wav"_ko}},
    {StripHelm, 300, {6, "effect\\복호격.wav"_ko}},
    {ChainCombo, 300, {0, "effect\\mon_연환.wav"_ko}},
    {BrewSuccess, 90, {0, "effect\\p_success.wav"}},
    {BrewFailed, 90, {0, "effect\\p_failed.wav"}},
    {LoudShout, 300, {0, "effect\\고성방가.wav"_ko}},
    {Melt, 250, {0, "effect\\black_overthrust.wav"}, kStays},
    {Assumptio, 300, {0, "effect\\아숨프티오.wav"_ko}, kStays},
    {Moonlight1, 100, {0, "effect\\h_moonlight_1.wav"}},
    {Moonlight2, 100, {0, "effect\\h_moonlight_2.wav"}},
    {Moonlight3, 100, {0, "effect\\h_moonlight_3.wav"}},
    {HomunLevelUp, 100, {0, "levelup.wav"}},
    {CookSuccess, 100, {45, "_heal_effect.wav"}},
    {CookFailed, 100, {50, "caramel_die.wav"}},
};

bool PlayOwnerSoundStr(CVorEffect& effect)
{
    const OwnerSoundStr& row = RowOf(kOwnerSoundStrs, effect);
    if (row.cue.tick == effect.m_frame)
        PlaySoundAtOwner(effect, row.cue.sound, row.cue.height);
    // PlayStr has to stand on the left. With the operands swapped, a row that stays would
    // short-circuit the test and its animation would not be advanced at all.
    return PlayStr(effect) || row.outlivesAnimation;
}

// Serves two tables. Whether an effect stays after its animation depends on which of them holds
// its row, not on a field.
struct SilentStr {
    EffectId id;
    int lifetime;
};

// These are stepped by PlayStr, so the lifetime is an upper limit and the animation may finish
// sooner.
constexpr SilentStr kSilentStrs[] = {
    {StoneCurse, 999},     {FireWall, 40},         {Lightning, 200},
    {WindHit, 40},         {ArrowShot, 999},       {Brandish, 999},
    {Bubbles, 9999},       {GasPush, 9999},        {PoisonReactStart, 9999},
    {Freeze, 9999},        {Frozen, 9999},         {IceCrash, 9999},
    {SandMan, 9999},       {Pneuma, 9999},         {SonicBlow, 999},
    {Brandish2, 999},      {ShockWaveHit, 999},    {EarthHit, 999},
    {Pierce, 999},         {Bowling, 999},         {SpearStab, 999},
    {SpearBoomerang, 999}, {HolyHit, 100},         {JobChange, 999},
    {LevelUp, 999},        {JobLevelUp, 999},      {TamingSuccess, 999},
    {TamingFailed, 999},   {EnergyCoat, 9999},     {MentalBreak, 9999},
    {MagicalHit, 9999},    {ComboHit1, 9999},      {ComboHit2, 9999},
    {ComboHit3, 9999},     {ComboHit4, 9999},      {ComboHit5, 9999},
    {Homing, 9999},        {PoisonAttack, 9999},   {SilenceAttack, 9999},
    {StunAttack, 9999},    {PetrifyAttack, 9999},  {SleepAttack, 9999},
    {Pong, 9999},          {Defender, 9999},       {Keeping, 9999},
    {Dispel, 999},         {StealCoin, 300},       {AngelAnimation, 200},
    {DevilAnimation, 200}, {HomunDefence, 60},     {FireHit2, 50},
    {SilentAngelus, 999},  {PoisonMist, 60},       {EraserCutter, 100},
    {LavaSlide, 40},       {SonicClaw, 100},       {Tinder, 100},
    {MidnightFrenzy, 100}, {VolcanicAsh, 40},      {Guardian, 200},
    {Bubbles2, 100},       {Dust, 20000},          {DancingBlade, 40},
    {InvincibleOff, 999},  {DevilAnimation2, 999}, {Chill, 9999},
};

// These are stepped by PlayStrAndStay, so the lifetime decides how long the picture is seen: 24
// ticks for DragonHowl, 200 for SoulBurn. Moving a row to kSilentStrs would let its animation end
// it.
constexpr SilentStr kStayingStrs[] = {
    {SlowPoison, 80},       {CartBoost, 150},    {SoulBurn, 200},    {FigureAnimation, 200}, {RiceCake, 100},
    {Ramadan, 100},         {Medallion, 100},    {Firecracker, 100}, {TrackingAim, 100},     {BullsEye, 100},
    {FearAnimation, 28},    {FlowerLeaves, 100}, {Mobile2, 100},     {Mobile1, 100},         {Mobile3, 100},
    {FestivalFirework, 70}, {Adoramus, 100},     {DragonHowl, 24},   {Festival1, 100},       {Festival2, 100},
    {Hundred, 100},
};

// Shared by both quicken steps below, so a change here is heard in each.
constexpr std::string_view kQuickenSound = "effect\\knight_twohandquicken.wav";

// Has its own step because the sound's name comes from a function and not from a table.
bool StepFireHit(CVorEffect& effect)
{
    constexpr int kFireElement = 3;
    if (effect.m_frame == 0)
        PlaySoundAtEffect(effect, GetEnemyHitSoundName(kFireElement));
    return PlayStr(effect);
}

// One is launched on every cell of the mire, so few of them sound.
bool StepQuagmire(CVorEffect& effect)
{
    // The tick is tested first, so one number is drawn per effect and not one per tick.
    // RandBelow(12) gives 0 to 11, so on average one cell in twelve sounds: about two on a mire of
    // 25 cells.
    if (effect.m_frame == 0 && RandBelow(12) == 0)
        PlaySoundAtEffect(effect, "effect\\wizard_quagmire.wav", -100);
    return PlayStr(effect);
}

void StepQuicken(CVorEffect& effect)
{
    if (effect.m_frame == 0) {
        PlaySoundAtEffect(effect, kQuickenSound);
        // Replaces whatever lifetime the effect has by its first tick with the 9999 that both of
        // its rows also name.
        effect.m_lifeTime = 9999;
    }
    PlayStrAndStay(effect);
}

void StepQuickenTint(CVorEffect& effect)
{
    if (effect.m_frame == 0)
        PlaySoundAtEffect(effect, kQuickenSound);
    // Outside the test for tick 0, so the tint is applied afresh on each tick for as long as the
    // effect lives.
    TintOwner(effect, 255, 255, 160);
    PlayStrAndStay(effect);
}

bool StepTintedConcentration(CVorEffect& effect)
{
    // Even ticks add kLookAdditive and odd ticks pass 0, so the owner flickers between two looks
    // during this span. Outside it the owner isn't tinted here.
    if (IsDuring(effect, 10, 40))
        TintOwner(effect, 155, 155, 255, effect.m_frame % 2 == 0 ? uint32_t{kLookAdditive} : 0);
    if (effect.m_frame == 0)
        PlaySoundAtEffect(effect, "effect\\ac_concentration.wav");
    return PlayStr(effect);
}

void PlaySageRodSound(CVorEffect& effect)
{
    // The 0 is the tick at which it sounds, so the caller can call this on each tick without a
    // test.
    SoundAt(effect, 0, "effect\\sage_magic rod.wav");
}

// The animation stays on its last frame until the lifetime ends.
void StepMagicRod(CVorEffect& effect)
{
    // The result is dropped on purpose. Returning it would let the end of the animation finish the
    // effect before its 499 ticks are over.
    PlayStr(effect);
    PlaySageRodSound(effect);
}

bool StepHolyCross(CVorEffect& effect)
{
    // Played at the listener, so the place of the cross has no part in how it is heard.
    if (effect.m_frame == 0)
        PlaySoundAtListener("effect\\cru_holy cross.wav");
    return PlayStr(effect);
}

bool StepOffertoriumRing(CVorEffect& effect)
{
    // Asked for again on each tick, and may be null; the ring is then drawn without the actor's
    // bias.
    const CGameActor* actor = OwnerActor(effect);
    // Heights grow downwards, so -5 lifts the ring by five units and the actor's bias lifts it
    // further: a bias of 2 gives -7.
    return effect.ProcessStrAnim({0, -5.0f - (actor ? actor->GetDepthBias() : 0), 0});
}

// A template, so that each shift is a plain function that fits into a row. A negative Down lifts
// the animation: -20 raises Devotion by 20 units, and 40 lowers DarkCrow by 40. As a constant,
// Down may also stand in the braces as a float, where a variable int would be refused as
// narrowing.
template <int Down> bool PlayStrShifted(CVorEffect& effect)
{
    return effect.ProcessStrAnim({0, Down, 0});
}

// These objects have to stay below their tables: within one source file, namespace-scope objects
// are initialised in the order they are defined.
const EffectRows kSoundStrRows(kSoundStrs, PlaySoundStr);
const EffectRows kOwnerSoundStrRows(kOwnerSoundStrs, PlayOwnerSoundStr);
const EffectRows kSilentStrRows(kSilentStrs, PlayStr);
const EffectRows kStayingStrRows(kStayingStrs, PlayStrAndStay);
// Steps that return bool and steps that return nothing can be mixed here. StepQuicken,
// StepQuickenTint and StepMagicRod return nothing, so their animations can't end the effect.
const EffectRows kRows{
    {FireHit, 50, StepFireHit},
    {Quagmire, 150, StepQuagmire},
    {TwoHandQuicken, 9999, StepQuicken},
    {TwoHandQuicken2, 9999, StepQuicken},
    {QuickenTint, 99999, StepQuickenTint},
    {Concentration2, 999, StepTintedConcentration},
    {HolyCross, 499, StepHolyCross},
    {MagicRod, 499, StepMagicRod},
    {ShockWave, 32797, PlayStrLooped},
    {BlueShockWave, 32797, PlayStrLooped},
    {SelfDestruct, 9999, PlayStrAtTarget},
    {Devotion, 150, PlayStrShifted<-20>},
    {DarkCrow, 9999, PlayStrShifted<40>},
    {Telekinesis, 9999, PlayStrAtOrigin},
    {MagmaEruption, 999, PlayStrShifted<-25>},
    {OffertoriumRing, 9999, StepOffertoriumRing},
};

} // namespace
