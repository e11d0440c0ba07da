// The effect and the motion with which a skill begins, and the effects of its hit.
#include "session/SkillEffects.h"

#include "base/CodePage.h"
#include "base/Numeric.h"
#include "effect/EffectId.h"
#include "resource/SoundMgr.h"
#include "script/CLuaBridge.h"
#include "session/CSession.h"
#include "session/IdSet.h"

namespace {

using enum EffectId;

// Chooses the look of a skill's start in a fixed order: the script's effect, then the built-in
// row, then this default. The effects of its damage take another path: their rows are spread into
// two tables indexed by skill id, which InitSkillEffectTables fills for the lookups. Only a skill
// with no row gets this default here; a row with None shows no effect.
constexpr EffectId kDefaultEffect = Bash;
// The motion when a skill is used, unless the script or a row names another.
constexpr int kUseMotion = 7;
// The same for the start of a cast.
constexpr int kCastMotion = 8;
// A row with this motion keeps the default or the script's. That differs from -1, which tells the actor not to move.
constexpr int kKeep = -2;

// One look shared by a set of skills. The wave is played as soon as the row is applied; an empty
// one means no sound.
struct BeginRow {
    EffectId effect;
    int motion;
    IdSet skills;
    std::string_view wave = {};
};

// Looks for the moment of use. The first row that lists a skill wins, so an id added twice takes
// the earlier row. An inner pair is a range with both ends: {{431, 433}} covers three skills,
// while {2327, 2330} lists just two. The first row is not redundant, although it names None and
// the usual motion: without it those skills would fall back to the default effect.
const BeginRow kUseRows[] = {
    {None,
     7,
     {28,   34,           136,          156,          157,  243,          244,          247,  334,          335,
      337,  {344, 346},   365,          {373, 375},   381,  389,          402,          403,  408,          425,
      427,  434,          {462, 465},   {467, 472},   485,  487,          489,          493,  689,          720,
      731,  {735, 738},   2001,         2008,         2009, {2012, 2014}, {2019, 2021}, 2051, {2202, 2204}, 2211,
      2212, 2214,         2217,         2230,         2231, 2237,         2243,         2244, 2246,         2286,
      2287, {2289, 2297}, {2299, 2304}, 2309,         2310, 2315,         2316,         2318, 2319,         2321,
      2322, 2325,         {2350, 2352}, {2381, 2383}, 2413, 2414,         {2417, 2420}, 2422, 2426,         2429,
      2443, 2444,         {2446, 2460}, 2477,         2479, 2483,         2492,         2518, 5004,         8009,
      8012, 8401}},
    {None, kKeep, {51,         55,   60,         63,         64,   {93, 108}, {110, 114},   {126, 135},
                   {137, 141}, 153,  {158, 192}, {234, 237}, 258,  264,       {271, 273},   371,
                   383,        459,  479,        486,        495,  544,       654,          663,
                   {666, 668}, 675,  676,        678,        721,  724,       2033,         2040,
                   2055,       2056, 2326,       2328,       2329, 2332,      2335,         2338,
                   2341,       8425, 8426,       8428,       8430, 8431,      {8433, 8435}, 8442}},
    {None, 2, {47,   56,           58,         61,         62,   109,  212,  214,  219,        253,  263,  266,
               267,  338,          367,        368,        370,  372,  379,  382,  {397, 399}, 406,  484,  502,
               503,  507,          {512, 515}, {518, 520}, 661,  674,  712,  728,  732,        1001, 1005, 1016,
               2002, {2004, 2006}, 2017,       2022,       2023, 2030, 2031, 2036, 2037,       2233, 2236, 2259,
               2261, 2280,         2284,       2288,       2298, 2314, 2317, 2320, 2324,       2342, 2476}},
    {CastingRing,
     kKeep,
     {{9, 27}, {30, 33}, 35, 54, {65, 92}, {340, 342}, 400, 483, 669, 694, 723, 1006, 2533, 2534, 2536, 2537, 8222}},
    {None, 23, {416, 445, {447, 458}, 460, 461, 494, {572, 575}, 2333, 2340}},
    {None, 0, {29,  151, 196, 209, 249, 252, 257, 268,  304,  349, 350,
               356, 380, 384, 387, 411, 444, 690, 8204, 8219, 8220}},
    {Bash, 5, {{115, 125}, 688, 2238, 2239, {2249, 2254}}},
    {Bash, 7, {357, {359, 362}, 405, 482, 691, 8206, {8414, 8424}}},
    {None, -1, {446, 478, 490, 2215, {2218, 2221}, {2240, 2242}, 2415, 2416, 2481, 2482, 2485, 2486, 2490, 2516}},
    {None, 16, {{306, 313}, 325, {327, 330}, 395, 396, 488, 1011}},
    {None, 36, {{523, 526}, 531, 534, {539, 543}, {3006, 3008}}},
    {None, 12, {59, 149, 152, {229, 232}, 250, 251, 480, 1004, 2480, 2493}},
    {None, 35, {{527, 529}, 532, {535, 538}}},
    {None, 9, {316, 324, 394, 530, 2258, 2307, 2308, 2312}},
    {Bash, 0, {256, 261, 269, 369, 401, 730, 1015, 2334}},
    {None, 32, {417, 2311, {2344, 2348}}},
    {Bash, 2, {5, 7, 42, 46, 366, 499, 1009}},
    {None, 38, {501, {504, 506}, 516, 517}},
    {WhiteSpellRings, 7, {{2494, 2497}, 8407, 8409}},
    {None, 17, {317, {319, 322}}},
    {None, 39, {500, 2256, 2260, 2271, 2272}},
    {BlueSpellStart, 7, {2034, 2262, 8404, 8406}},
    {None, 21, {412, 2015, 2285}},
    {None, 24, {418, 2018, 2343}},
    {None, 33, {{431, 433}}},
    {None, 34, {{428, 430}}},
    {Bash, 11, {707, 2003, 2011}},
    {BlueSpellStart, -1, {{2263, 2265}}},
    {BlueSpellStart, 43, {2268, 2273, 2274}},
    {None, 18, {2327, 2330}},
    {None, 22, {414, 2478}},
    {None, 25, {420, 2323}},
    {None, 27, {421, 2336}},
    {None, 30, {413, 2337}},
    {None, 31, {415, 2313}},
    {None, 40, {508, 521}},
    {BlueSpellStart, 39, {2257, 2445}},
    {None, 1, {364}},
    {None, 20, {426}},
    {None, 26, {419}},
    {None, 5, {1013}},
    {Brandish2, 2, {57}},
    {Bash, -1, {2028}},
    {AgiDexUp, kKeep, {45}},
    {BlueSpellStart, 12, {2278}},
    {BlueSpellStart, 2, {2279}},
    {BlueSpellStart, 25, {2269}},
    {BlueSpellStart, 5, {2267}},
    {BlackSpellStart, kKeep, {347}},
    {FireHit, kKeep, {719}},
    {RedGlowQuick, -1, {2520}},
    {RedGlowQuick, 44, {2270}},
    {CastingRingGreen, 7, {8410}},
    {CastingRingWhite, 43, {2275}},
    {MagentaFlash, 2, {2029}},
    {MagentaFlash, 7, {2027}},
    {PoisonSounds, 7, {2032}},
};

// Looks for the start of a cast, read like the rows above but independent of them: skill 2278 has
// CastingRing and motion 8 here, yet BlueSpellStart and motion 12 on use. A plain CastingRing
// takes the colour of the element later, whereas a row that names a coloured ring keeps it. Skills
// 2419, 2352 and 2431 stand apart from rows with the same look because each has its own wave.
const BeginRow kCastRows[] = {
    {CastingRing,
     kKeep,
     {{9, 28},      {30, 33}, 35,   54,   {66, 70},     {72, 92},   108,        156,        157,  {254, 256},
      261,          262,      266,  267,  277,          {279, 283}, {285, 290}, {339, 342}, 365,  {373, 375},
      {400, 403},   405,      482,  484,  669,          694,        707,        723,        729,  731,
      738,          1006,     1015, 2001, {2004, 2006}, 2008,       2011,       2012,       2014, 2015,
      {2018, 2021}, 2036,     2038, 2040, 2043,         2044,       2046,       2050,       2051, 2053,
      2054,         2057,     2278, 2301, 2533,         2534,       2536,       2537,       5004, 8222}},
    {None, kKeep, {51,         55,  60,  63,  64,  93,  {158, 192}, 258, 272, 273, 338, 347, 368,
                   {370, 372}, 398, 399, 495, 654, 663, {666, 668}, 675, 676, 678, 721, 724, 1016}},
    {BlueSpellStart,
     kKeep,
     {411, 427, 434, 444, 445, {447, 458}, {460, 465}, {467, 472}, 494, {572, 575}, 2039, 2299, 2300, 2302, 2303}},
    {CastingRing,
     7,
     {29, 690, 708, 720, 728, {2201, 2205}, 2207, {2210, 2214}, 2216, 2230, 2233, 2236, 2237, 2243, 2244, 2246, 2454}},
    {CastingRing, -1, {736, 2256, 2258, 2260, 2262, 2268, {2446, 2453}, {2455, 2460}}},
    {SpellCircle, -1, {{2326, 2330}, 2332, 2338, 2340, 2341, {2343, 2348}, 2517, 2518}},
    {Bash, 5, {{115, 125}, 688, 2239, 2253, 2254}},
    {CastingRingWhite, 7, {737, 2206, 2231, {2313, 2315}, {2317, 2321}, 2324, 2325}},
    {CastingRingWhite, kKeep, {361, 362, 367, 383, 480, 483, 489, 691, 2013, 2052, 2515}},
    {CastingRing, 0, {34, {230, 232}, {234, 237}, 268, 479, 689}},
    {BlueSpellStart, 7, {2209, 2240, 2286, {2292, 2298}}},
    {SpellCircle3, 16, {2350, 2351, 2413, 2414, 2417, 2418, 2420, 2422, 2424, 2425}},
    {WhiteSpellRings, -1, {735, {2476, 2478}, 2480, 2492, {2494, 2497}}},
    {CastingRingViolet, kKeep, {141, {344, 346}, 350, 379, 406, 661, 712}},
    {BlueSpellStart, 41, {{503, 505}, {512, 515}, 517}},
    {SpellCircle6, 16, {{2426, 2430}, {2432, 2434}}},
    {Bash, 2, {5, 7, 42, 46, 110, 499, 1009}},
    {None, 0, {196, 209, 249, 270, 349, 8220}},
    {None, 2, {47, 56, 58, 62, 2055}},
    {RedSpellRings, kKeep, {334, 336, {408, 410}}},
    {CastingRingFire, 7, {2222, 8401, 8425, 8426, 8428}},
    {BubbleFan, kKeep, {2041, 2042, 2045, 2047, 2048}},
    {WhiteSpellRings, 7, {2479, 2482, 2483, 2486, 2490}},
    {BlueSpellStart, 42, {{518, 521}}},
    {CastingSpin, 0, {389, 555, 2290, 2304}},
    {CastingRingBlue, 7, {2224, 8430, 8431, 8433}},
    {None, -1, {2241, 2242, 2520}},
    {None, 11, {61, 152, 1004}},
    {None, 7, {136, 2022, 2056}},
    {RedSpellRings, 0, {243, 244, 247}},
    {BlueSpellStart, 37, {525, 532, 543}},
    {CastingRingBlue, 37, {{537, 539}}},
    {CastingRingFire, 37, {{534, 536}}},
    {CastingRingGreen, 7, {2229, 2323, 8442}},
    {CastingRingYellow, 37, {{540, 542}}},
    {CastingRingYellow, 7, {2223, 8434, 8435}},
    {CastingRingWhite, -1, {2271, 2273, 2275}},
    {CastingRingWhite, 0, {1001, 1010, 1014}},
    {CastingRing, 2, {2002, 2259, 2261}},
    {BlueSpellStart, 0, {425, 493}},
    {CastingRingFire, -1, {2270, 2443}},
    {CastingRingWhite, 18, {382, 394}},
    {SpellCircle4, 16, {2421, 2423}},
    {SpellCircle7, 16, {2381, 2382}},
    {WhiteSpellRings, 12, {2481, 2485}},
    {CastingRing, 28, {478, 490}},
    {None, 12, {59}},
    {None, 16, {1011}},
    {None, 19, {426}},
    {None, 46, {2564}},
    {None, 5, {151}},
    {Brandish2, 2, {57}},
    {Bash, 11, {149}},
    {HeartRings, kKeep, {335}},
    {AgiDexUp, kKeep, {45}},
    {BlueSpellStart, -1, {2274}},
    {BlueSpellStart, 16, {2383}},
    {BlueSpellStart, 18, {2288}},
    {LongYellowFlash, 11, {397}},
    {CastingRingBlue, kKeep, {1008}},
    {CastingRingBlue, -1, {2272}},
    {CastingRingFire, kKeep, {1018}},
    {CastingRingGreen, kKeep, {1017}},
    {CastingRingYellow, kKeep, {1019}},
    {CastingRingYellow, -1, {2444}},
    {ThrownPotion1, 7, {496}},
    {ThrownPotion2, 7, {497}},
    {ThrownPotion3, 7, {498}},
    {CastingRingViolet, 0, {475}},
    {AttackSpin, -1, {2267}},
    {AttackSpin, 2, {2280}},
    {RingFan, 7, {2217}},
    {BlackSpellStart2, 7, {2287}},
    {BubbleFan, 7, {2322}},
    {SpellCircle3, 16, {2419}, "effect\\나락의노래.wav"_ko},
    {SpellCircle3, 16, {2352}, "effect\\달빛세레나데.wav"_ko},
    {SpellCircle6, 16, {2431}, "effect\\레라드의이슬.wav"_ko},
    {HomingMotes, 7, {2316}},
    {CastingRing, 12, {446}},
};

// By element, from 1.
constexpr EffectId kElementRings[] = {CastingRingBlue,   CastingRingGreen,  CastingRingFire,
                                      CastingRingYellow, CastingRingViolet, CastingRingWhite};

// Has no motion, since these effects only accompany damage. A skill without a row gets None here,
// not the default effect.
struct EffectRow {
    EffectId effect;
    IdSet skills;
};

// Effects on the attacker. The rows are read only while the table is built, so the lookups never
// search them.
const EffectRow kAttackerEffects[] = {
    {SoulStrike, {13}},
    {Bash, {7, {50, 53}}},
    {SightRasher, {81}},
    {StormGust, {89, 664, 723}},
    {ShockwaveTrap, {84, 341}},
    {FirePillar, {80}},
    {RepairWeapon, {108}},
    {WeaponPerfection, {112}},
    {MaximizePower, {114}},
    {BlackRing, {168}},
    {RedRing, {164}},
    {BlueRing, {162}},
    {YellowRing, {165}},
    {VioletRing, {169}},
    {BrownRing, {163}},
    {WhiteRing, {167}},
    {PurpleRing, {166}},
    {QuakeExplosion, {173}},
    {SelfDestruct, {175}},
    {DarkSoulStrike, {340}},
    {BlackSpellStart, {663, {666, 668}, 678}},
    {WideWeb, {724}},
};

// Effects on the struck actor, independent of the attacker's: skill 7 shows Bash on the attacker
// and MagnumBreakBlast on the target. Id 0 has a row of its own and is a valid index.
const EffectRow kHitEffects[] = {
    {RingSparkBurst, {0}},
    {HitFlash, {{1, 6}, {8, 11}, 13,  17,  {22, 41}, {43, 53}, 135,  267,  273,  371,  372, 382,
                394,    499,     689, 690, 1001,     1009,     2031, 2033, 2329, 2448, 2518}},
    {HitBurst3, {1016}},
    {HitBurst4, {59}},
    {CoinDrop, {42}},
    {MagnumBreakBlast, {7}},
    {StoneCurse, {16}},
    {FrostDiver, {15, 88}},
    {FireHit, {80, 81, 83, 186, 534, 654}},
    {IceShardBurst, {89, 184, 537, 720, 723, 2203, 2204, 2447}},
    {WindHit, {85, 187}},
    {LockOn, {93}},
    {BlueYellowRings, {62, 115}},
    {Gloria, {75}},
    {Magnificat, {74}},
    {SparkWaves, {56, 58, 397}},
    {Impositio, {66}},
    {LexAeterna, {78}},
    {LexDivina, {76}},
    {Suffragium, {67}},
    {ThunderBlast, {84}},
    {BlitzBeat, {129, 381}},
    {SonicBlowFlash, {136, 272, 2005, 2022}},
    {VenomDust, {140}},
    {EnchantPoisonSparks, {176}},
    {StoneShards, {137}},
    {YellowRingPulse, {54}},
    {EarthHit, {{90, 92}, 185}},
    {HolyHit, {68, 77, 79, 156, 189, 2038}},
    {CartRevolution, {153}},
    {MentalBreak, {159}},
    {MagicalHit, {192, 736, 2449}},
    {QuakeExplosion, {2304}},
    {BlueRingSparks2, {190}},
    {ComboHit1, {171}},
    {Homing, {172}},
    {PoisonAttack, {188}},
    {SilenceAttack, {178}},
    {StunAttack, {179}},
    {PetrifyAttack, {180}},
    {CurseMark, {181}},
    {SleepAttack, {182}},
    {Blank198, {191}},
    {DarkBreath, {202}},
    {HitParticles, {199, 2210}},
    {HitParticles2, {200}},
    {ThunderBlast2, {341}},
    {SingleHitSpark, {722}},
};

// Serves both kinds of row, as it needs nothing but their skills member. It searches from the top
// and gives null when no row lists the skill, which each caller turns into its own fallback.
template <class Row, size_t count> const Row* RowOf(const Row (&rows)[count], int skillId)
{
    for (const Row& row : rows) {
        if (Contains(row.skills, skillId))
            return &row;
    }
    return nullptr;
}

// The motion passed in is what the caller has settled on so far, from its constant or from the
// script. Applying a row can play a sound, so this should happen once for each start of a skill.
SkillUseInfo ApplyRow(const BeginRow* row, int motion)
{
    if (!row)
        return {kDefaultEffect, motion};
    if (!row->wave.empty())
        SoundMgr().PlayWave(row->wave);
    // Only kKeep lets the incoming motion through. A row with -1 hands on -1: skill 446 on use
    // gives no effect and leaves the actor's motion alone, while skill 45 gives AgiDexUp with the
    // usual 7.
    return {row->effect, row->motion == kKeep ? motion : row->motion};
}

} // namespace

// The caller puts its default into motion before the call, and it stays there unless the script
// names another. A result of None sends the caller on to its own rows.
EffectId CSession::GetBeginSkillEffect(int skillId, int& motion)
{
    bool isListed = false;
    int effect = Raw(None);
    int scriptMotion = -1;
    // The script is asked for details only if the call works and it says that it knows the skill.
    // Otherwise the effect stays None and the motion is untouched.
    if (LuaBridge().Call("HaveSkillEffectInfo", {skillId}, isListed) && isListed) {
        LuaBridge().Call("GetBeginEffectID", {skillId}, effect);
        LuaBridge().Call("GetBeginMotionType", {skillId}, scriptMotion);
    }
    // Here -1 means that the script named no motion, so it cannot be used to ask for a motionless
    // start. The motion is taken over even if the effect is None.
    if (scriptMotion != -1)
        motion = scriptMotion;
    return EffectId{effect};
}

SkillUseInfo CSession::GetSkillUseInfo(int skillId)
{
    int motion = kUseMotion;
    const EffectId scripted = GetBeginSkillEffect(skillId, motion);
    // A scripted effect bypasses the rows and their sounds. If the script gives only a motion, say
    // 12, a kKeep row or a missing row uses 12, but a row with its own motion overrides it.
    return scripted != None ? SkillUseInfo{scripted, motion} : ApplyRow(RowOf(kUseRows, skillId), motion);
}

SkillUseInfo CSession::GetSkillCastInfo(int skillId, int element, int casterJob)
{
    // This skill has no cast row, so without the branch below it would get the default effect.
    constexpr int kSkillWithJobLook = 271;
    // Job 4015 still gets AsuraStrike; 4016 and above get AsuraStrike2.
    constexpr int kFirstJobOfSecondLook = 4016;

    int motion = kCastMotion;
    // Returns before the element is looked at, so a ring chosen by the script keeps its colour.
    if (const EffectId scripted = GetBeginSkillEffect(skillId, motion); scripted != None)
        return {scripted, motion};
    if (skillId == kSkillWithJobLook)
        return {casterJob < kFirstJobOfSecondLook ? AsuraStrike : AsuraStrike2, motion};

    SkillUseInfo info = ApplyRow(RowOf(kCastRows, skillId), motion);
    // Element 1 picks index 0, the blue ring, and element 6 the white one; 0 or 7 finds no entry
    // and the plain ring stays. The subtraction is done in 64 bits, so even the lowest int cannot
    // overflow. Effects other than CastingRing are left alone.
    if (const EffectId* ring = ElementAt(kElementRings, int64_t{element} - 1); ring && info.effect == CastingRing)
        info.effect = *ring;
    return info;
}

namespace {

// Spreads the rows out by skill id once, so that a lookup for a hit is a single index instead of a
// search through the sets.
template <size_t count> std::vector<int> MakeEffectTable(const EffectRow (&rows)[count])
{
    // Ids 0 to 5300 have a place. A row for a higher id would have no effect until this is raised.
    constexpr int kSkillIds = 5301;
    // Starts with None everywhere, so ids that no row lists need no further handling.
    std::vector<int> table(kSkillIds, Raw(None));
    for (int skillId = 0; skillId < kSkillIds; ++skillId) {
        if (const EffectRow* row = RowOf(rows, skillId))
            table[skillId] = Raw(row->effect);
    }
    return table;
}

EffectId EffectAt(const std::vector<int>& table, int skillId)
{
    // A negative id, one past the end or a table not yet filled gives None.
    const int* effect = ElementAt(table, skillId);
    return effect ? EffectId{*effect} : None;
}

} // namespace

void CSession::InitSkillEffectTables()
{
    // The numbers in the member names do not follow those of the lookups: GetSkillTableValue reads
    // this table and GetSkillTableValue2 the next. Swapping them would exchange the attacker's
    // effects with the target's. Running this again simply replaces both.
    m_skillTable3 = MakeEffectTable(kAttackerEffects);
    m_skillTable2 = MakeEffectTable(kHitEffects);
}

EffectId GetSkillTableValue(int skillId)
{
    // Skill 81 gives SightRasher here, and skill 12, which has no row, None.
    return EffectAt(Session().m_skillTable3, skillId);
}

EffectId GetSkillTableValue2(int skillId)
{
    // Skill 81 gives FireHit here, for the actor that was struck.
    return EffectAt(Session().m_skillTable2, skillId);
}

bool LaunchesOnSkillNotice(int skillId)
{
    // Starts as false and the outcome of the call is not checked, so a script that sets no answer
    // leaves the effects to the caster's motion.
    bool answer = false;
    LuaBridge().Call("LaunchZC_USE_SKILL", {skillId}, answer);
    return answer;
}
