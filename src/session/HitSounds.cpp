// Chooses a blow's sound from what hit and what was hit.
#include "session/HitSounds.h"

#include "base/Numeric.h"
#include "base/Random.h"
#include "script/CLuaBridge.h"
#include "session/CSession.h"
#include "session/DataTables.h"
#include "session/ItemRules.h"

#include <algorithm>

namespace {

// Turns job, weapon and element numbers into the name of a wav file. InitWeaponHitSounds fills the
// session's table from the script, one entry per weapon class, and GetWeaponHitSoundName reads it,
// so the filling has to come first. Swing sounds come from a fixed table of class ranges instead.
// Blows with no weapon class or special element end in PlainHit, which the weapon, armour and
// element lookups share.
constexpr const char* kDefaultHitSound = "_hit_mace.wav";

constexpr int kMetalJobs[] = {1,    7,    14,   15,   4002, 4008, 4015, 4016, 4024, 4030, 4037,
                              4038, 4047, 4048, 4051, 4054, 4060, 4066, 4070, 4073, 4077};
constexpr int kLeatherJobs[] = {3,    6,    11,   12,   17,   19,   20,   24,   25,   4004, 4007, 4012, 4013,
                                4018, 4020, 4021, 4026, 4029, 4034, 4035, 4040, 4042, 4043, 4046, 4050, 4056,
                                4059, 4062, 4065, 4068, 4069, 4072, 4075, 4076, 4079, 4211, 4212};
// Searched by halving.
static_assert(std::ranges::is_sorted(kMetalJobs) && std::ranges::is_sorted(kLeatherJobs));

std::string AnyOf(std::string_view stem, int variants)
{
    // The draw counts from 0 and the files from 1: "_hit_fist" with 4 variants gives
    // "_hit_fist1.wav" to "_hit_fist4.wav".
    return fmt::format("{}{}.wav", stem, RandBelow(variants) + 1);
}

std::string PlainHit()
{
    return AnyOf("_enemy_hit_normal", 4);
}

} // namespace

void InitWeaponHitSounds()
{
    auto& sounds = Session().Tables().weaponHitSounds;
    // Each class starts with the default, which stays where the script call fails or gives an
    // empty name.
    sounds.assign(kWeaponClassCount, kDefaultHitSound);
    for (int weaponClass = 0; weaponClass < kWeaponClassCount; ++weaponClass) {
        if (std::string name; LuaBridge().Call("ReqWeaponHitWaveName", {weaponClass}, name) && !name.empty())
            sounds[weaponClass] = name;
    }
}

std::string GetArmorHitSoundName(int job)
{
    // Numbers outside the player ranges sound like a blow without a weapon, which -1 asks for.
    if (job < 0 || InRange(job, 30, 4000))
        return GetWeaponHitSoundName(-1);
    if (std::ranges::binary_search(kMetalJobs, job))
        return "player_metal.wav";
    return std::ranges::binary_search(kLeatherJobs, job) ? "player_wooden_male.wav" : "player_clothes.wav";
}

std::string GetWeaponHitSoundName(int weapon)
{
    constexpr int kKickingJob = 4046;
    // Mapped first, since the argument may be an item id and the tests below need a class.
    const int weaponClass = GetRealWeaponId(weapon);
    if (weaponClass == -1)
        return PlainHit();
    // Class 0 draws a fist variant, except for job 4046, which goes on to the table entry of class
    // 0.
    if (weaponClass == 0 && Session().GetJobWithMount() != kKickingJob)
        return AnyOf("_hit_fist", 4);
    const std::string* name = ElementAt(Session().Tables().weaponHitSounds, weaponClass);
    return name ? *name : kDefaultHitSound;
}

std::string GetWeaponAttackSoundName(int weaponClass)
{
    constexpr struct {
        int firstClass;
        int lastClass;
        const char* sound;
    } kSwings[] = {
        {1, 3, "_attack_sword.wav"}, {4, 5, "_attack_spear.wav"}, {6, 7, "_attack_axe.wav"},
        {10, 10, "_attack_rod.wav"}, {11, 11, "_attack_bow.wav"}, {23, 23, "_attack_rod.wav"},
    };
    if (weaponClass == -1)
        return PlainHit();
    // Both ends of a range count: class 5 gives the spear, while 8 fits no row and gets the mace
    // below.
    for (const auto& swing : kSwings) {
        if (InRange(weaponClass, swing.firstClass, swing.lastClass))
            return swing.sound;
    }
    return "_attack_mace.wav";
}

std::string GetEnemyHitSoundName(int element)
{
    constexpr int kFire = 3;
    constexpr int kWind = 4;
    if (element == kFire)
        return AnyOf("_enemy_hit_fire", 2);
    return element == kWind ? AnyOf("_enemy_hit_wind", 2) : PlainHit();
}
