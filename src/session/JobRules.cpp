// The job tables: classes of jobs, mounts, outfits, weapons and attack motions.
#include "session/JobRules.h"

#include "base/Numeric.h"
#include "session/CSession.h"
#include "session/IdSet.h"
#include "session/ItemRules.h"
#include "session/PlayerState.h"

namespace {

// Answers questions about job numbers with range tests and fixed tables. Mounts and outfits have
// job numbers of their own, and their tables are read in both directions. Sprites and attack
// motions are looked up by RowOfJob, which finds a job's row, and then by testing the weapon class
// against the sets in it. A weapon may arrive as a class or as packed item ids, and
// IsSecondAttackMotion reduces it to a class before the test. The table order matters wherever
// several rows could fit.
struct Mount {
    bool (*test)(uint32_t option);
    int job;
    int mounted;
};

// The first row that fits wins.
constexpr Mount kMounts[] = {
    {&CSession::IsOptionBit5, 7, 13},       {&CSession::IsOptionBit5, 14, 21},
    {&CSession::IsOptionBit5, 4008, 4014},  {&CSession::IsOptionBit5, 4030, 4036},
    {&CSession::IsOptionBit5, 4015, 4022},  {&CSession::IsOptionBit5, 4037, 4044},
    {&CSession::IsOptionBit5, 4066, 4082},  {&CSession::IsOptionBit5, 4073, 4083},
    {&CSession::IsOptionBit5, 4102, 4110},  {&CSession::IsOptionBit19, 4054, 4080},
    {&CSession::IsOptionBit19, 4060, 4081}, {&CSession::IsOptionBit19, 4096, 4109},
    {&CSession::IsOptionBit23, 4054, 4088}, {&CSession::IsOptionBit23, 4060, 4089},
    {&CSession::IsOptionBit24, 4054, 4090}, {&CSession::IsOptionBit24, 4060, 4091},
    {&CSession::IsOptionBit25, 4054, 4092}, {&CSession::IsOptionBit25, 4060, 4093},
    {&CSession::IsOptionBit26, 4054, 4094}, {&CSession::IsOptionBit26, 4060, 4095},
    {&CSession::IsOptionBit15, 4047, 4048}, {&CSession::IsOptionBit21, 4056, 4084},
    {&CSession::IsOptionBit21, 4062, 4085}, {&CSession::IsOptionBit21, 4098, 4111},
    {&CSession::IsOptionBit22, 4058, 4086}, {&CSession::IsOptionBit22, 4064, 4087},
    {&CSession::IsOptionBit22, 4100, 4112},
};

// Pairs a job with the job number of its other outfit. Two jobs may share an outfit, as 4054 and
// 4060 share 4202, so a search by outfit yields the earlier row.
struct Outfit {
    int job;
    int outfit;
};

constexpr Outfit kOutfits[] = {
    {0, 4124},    {1, 4116},    {2, 4130},    {3, 4122},    {4, 4126},    {5, 4119},    {6, 4141},    {7, 4199},
    {8, 4156},    {9, 4134},    {10, 4138},   {11, 4154},   {12, 4145},   {14, 4203},   {15, 4125},   {16, 4131},
    {17, 4142},   {18, 4137},   {19, 4149},   {20, 4147},   {23, 4128},   {24, 4115},   {25, 4114},   {4001, 4183},
    {4002, 4184}, {4003, 4185}, {4004, 4186}, {4005, 4187}, {4006, 4188}, {4007, 4189}, {4008, 4200}, {4009, 4157},
    {4010, 4136}, {4011, 4118}, {4012, 4150}, {4013, 4146}, {4015, 4204}, {4016, 4139}, {4017, 4135}, {4018, 4144},
    {4019, 4121}, {4020, 4153}, {4021, 4152}, {4023, 4158}, {4024, 4159}, {4025, 4160}, {4026, 4161}, {4027, 4162},
    {4028, 4163}, {4029, 4181}, {4030, 4207}, {4031, 4194}, {4032, 4195}, {4033, 4196}, {4034, 4164}, {4035, 4165},
    {4037, 4210}, {4038, 4166}, {4039, 4167}, {4040, 4168}, {4041, 4169}, {4042, 4170}, {4043, 4171}, {4045, 4172},
    {4046, 4155}, {4047, 4123}, {4048, 4123}, {4049, 4117}, {4054, 4202}, {4055, 4133}, {4056, 4198}, {4057, 4129},
    {4058, 4197}, {4059, 4140}, {4060, 4202}, {4061, 4133}, {4062, 4198}, {4063, 4129}, {4064, 4197}, {4065, 4140},
    {4066, 4201}, {4067, 4132}, {4068, 4148}, {4069, 4151}, {4070, 4127}, {4071, 4120}, {4072, 4143}, {4073, 4201},
    {4074, 4132}, {4075, 4148}, {4076, 4151}, {4077, 4127}, {4078, 4120}, {4079, 4143}, {4096, 4209}, {4097, 4173},
    {4098, 4206}, {4099, 4174}, {4100, 4205}, {4101, 4175}, {4102, 4208}, {4103, 4176}, {4104, 4177}, {4105, 4178},
    {4106, 4179}, {4107, 4180}, {4108, 4182}, {4190, 4192}, {4191, 4193}, {4211, 4213}, {4212, 4214}, {4215, 4216},
};

// An IdSet only refers to its ids and does not own them, so rows belong in tables that last, as
// here. Mind the braces: {{1, 9}} is the range 1 to 9, while {1, 9} would be two single ids.
struct JobClasses {
    IdSet jobs;
    IdSet classes;
};

// Jobs that are not listed show only weapon class 1.
constexpr JobClasses kWeaponSprites[] = {
    {{0, 23, 4001, 4023, 4045, 4190, 4191}, {1, 2, 6, 8, 10, 23}},
    {{1, 7, 13, 4002, 4008, 4014, 4024, 4030, 4036, 4054, 4060, 4080, 4081, {4088, 4096}, 4109}, {{1, 9}}},
    {{14, 21, 4015, 4022, 4037, 4044, 4066, 4073, 4082, 4083, 4102, 4110}, {{1, 8}}},
    {{2, 9, 4003, 4010, 4025, 4032, 4049, 4055, 4061, 4097}, {1, 10, 23}},
    {{3, 11, 4004, 4012, 4026, 4034, 4056, 4062, 4084, 4085, 4098, 4111}, {1, 11}},
    {{4, 4005, 4027}, {8, 10, 23}},
    {{5, 10, 4006, 4011, 4028, 4033, 4058, 4064, 4086, 4087, 4100, 4112}, {1, 2, 6, 7, 8}},
    {{6, 17, 4007, 4018, 4029, 4040, 4072, 4079, 4108}, {1, 2, 11}},
    {{8, 4009, 4031, 4057, 4063, 4099}, {8, 10, 15, 23}},
    {{12, 4013, 4035, 4059, 4065, 4101}, {1, 2, 6, 16, {25, 30}}},
    {{15, 4016, 4038, 4070, 4077, 4106}, {8, 10, 12, 23}},
    {{16, 4017, 4039, 4067, 4074, 4103}, {1, 2, 10, 15, 23}},
    {{18, 4019, 4041, 4071, 4078, 4107}, {1, 2, 6, 7, 8, 10, 23}},
    {{19, 4020, 4042, 4068, 4075, 4104}, {1, 11, 13}},
    {{24}, {{17, 21}}},
    {{25}, {22}},
    {{4047, 4048}, {15}},
};

// A job without a row shows no shield at all. Mounted numbers such as 13 have none, so for them
// HasShieldSprite answers false.
constexpr JobClasses kShieldSprites[] = {
    {{1, 7, 14, 4002, 4008, 4015, 4024, 4030, 4037, 4054, 4060, 4066, 4073, 4096, 4102}, {{1, 4}}},
    {{4,    5,    6,    8,    10,   12,   17,   18,   4005, 4006, 4007, 4009, 4011,
      4013, 4018, 4019, 4027, 4028, 4029, 4031, 4033, 4035, 4040, 4041, 4057, 4058,
      4059, 4063, 4064, 4065, 4071, 4072, 4078, 4079, 4099, 4100, 4101, 4107, 4108},
     {1, 2}},
    {{0,    2,    3,    9,    11,   16,   19,   20,   23,   4001, 4003, 4004, 4010, 4012, 4017,
      4020, 4021, 4023, 4025, 4026, 4032, 4034, 4039, 4042, 4043, 4045, 4055, 4056, 4061, 4062,
      4067, 4068, 4069, 4074, 4075, 4076, 4097, 4098, 4103, 4104, 4105, 4190, 4191},
     {1}},
};

// Also the border between the two forms of a weapon argument: ShownWeaponClass takes values above
// it for packed item ids.
constexpr int kLastWeaponClass = 30;
// Jobs for which the left hand counts as a weapon too. The same set selects the shorter factor in
// GetAttackMotionFactor.
constexpr IdSet kAssassinJobs = {12, 4013, 4035, 4059, 4065, 4101};
constexpr IdSet kAssassinWeapons = {16, {25, 30}};
// The two ranges leave out class 11 alone, so even -1 and 0 are in the set.
constexpr IdSet kAllButBow = {{INT32_MIN, 10}, {12, INT32_MAX}};

// The weapon classes with which a job plays its second attack.
struct SecondAttack {
    // A job belongs in one row only, because RowOfJob stops at the first that lists it and would
    // never reach a second.
    IdSet jobs;
    IdSet female;
    IdSet male;
};

// The sets for the two sexes can differ: with class 1, job 0 plays the second attack when female
// and the first when male, and with class 7 it is the other way round.
constexpr SecondAttack kSecondAttacks[] = {
    {{0, 23, 4001, 4023, 4045, 4190, 4191}, {1}, {2, 3, {6, 10}, 23}},
    {{2, 5, 4003, 4006, 4025, 4028}, {1}, {1}},
    {{1,    7,    13,   14,   21,   4002, 4008, 4014,         4015,         4022, 4024, 4030,
      4036, 4037, 4044, 4054, 4060, 4066, 4073, {4080, 4083}, {4088, 4096}, 4102, 4109, 4110},
     {4, 5},
     {4, 5}},
    {{3, 4004, 4026}, kAllButBow, kAllButBow},
    {{8, 4009, 4031, 4057, 4063, 4099}, {15}, {15}},
    {{6,    11,   17,   19,   20,   4007, 4012, 4018, 4020, 4021, 4029, 4034, 4040, 4042, 4043,
      4056, 4062, 4068, 4069, 4072, 4075, 4076, 4079, 4084, 4085, 4098, 4104, 4105, 4108, 4111},
     {11},
     {11}},
    {{9, 4010, 4032, 4049, 4055, 4061, 4097}, {10, 23}, {1}},
    {{10, 18, 4011, 4019, 4033, 4041, 4058, 4064, 4071, 4078, 4086, 4087, 4100, 4107, 4112}, {2, {6, 8}}, {2, {6, 8}}},
    {kAssassinJobs, kAssassinWeapons, kAssassinWeapons},
    {{15, 4016, 4038, 4070, 4077, 4106}, {0, 12}, {0, 12}},
    {{16, 4017, 4039, 4067, 4074, 4103}, {5, 10, 15, 23}, {5, 10, 15, 23}},
    {{24, 4215}, {{18, 21}}, {{18, 21}}},
    {{25}, {22}, {22}},
};

// Works for any row type with a member named jobs. Null means that the job is not listed, and each
// caller has its own answer to that: weapon class 1 for weapon sprites, false for shields and
// second attacks.
template <class Row, size_t N> const Row* RowOfJob(const Row (&rows)[N], int job)
{
    for (const Row& row : rows) {
        if (Contains(row.jobs, job))
            return &row;
    }
    return nullptr;
}

int ShownWeaponClass(int job, int weapon)
{
    // Values from -1 to 30 are classes already. Anything else packs two item ids, the right hand
    // in the low 16 bits and the left in the high: 0x051504B1 holds 1201 and 1301, a dagger and an
    // axe, which as a pair give class 29.
    if (InRange(weapon, -1, kLastWeaponClass))
        return weapon;
    const int rightHand = weapon & 0xFFFF;
    // Shifted as unsigned, so that a left-hand id above 0x7FFF does not come out negative.
    const int leftHand = static_cast<int>(static_cast<uint32_t>(weapon) >> 16);
    // A shield has view class -1 and fails this test, leaving the right hand to decide. For jobs
    // outside the set the left hand is ignored.
    if (Contains(kAssassinJobs, job) && GetItemViewClass(leftHand) > 0)
        return GetWeaponPairClass(rightHand, leftHand);
    return GetItemViewClass(rightHand);
}

} // namespace

bool IsPcJob(int job)
{
    return Contains({{0, 29}, {4001, 5999}}, job);
}

bool IsNpcJob(int job)
{
    return Contains({{45, 999}, {10001, 19998}}, job);
}

bool IsMonsterJob(int job)
{
    return InRange(job, 1001, 3999);
}

bool IsOrdinaryNpcSprite(int job)
{
    // Rules out three numbers and checks no range, so a player's or monster's job passes as well;
    // IsNpcJob tells whether it is an NPC at all.
    return !IsOneOf(job, 45, 104, 111);
}

bool IsJob1285To1287(int job)
{
    return InRange(job, 1285, 1287);
}

bool IsThirdJob(int job)
{
    // The first range takes in the mounted numbers, such as 4080; most of the later entries are
    // outfit numbers, such as 4202 for 4054.
    return Contains({{4054, 4112}, 4120, 4127, 4129, 4132, 4133, 4140, 4143, 4148, 4151,
                     {4173, 4180}, 4182, 4197, 4198, 4201, 4202, 4205, 4206, 4208, 4209},
                    job);
}

bool IsBabyJob(int job)
{
    // Outfits count as well: 4158, for instance, is the outfit of 4023.
    return Contains({{4023, 4045}, {4096, 4112}, {4158, 4182}, 4191, {4193, 4196}, {4205, 4210}}, job);
}

bool IsSuperNovice(int job)
{
    // 4128 and 4172 are the outfits of 23 and 4045.
    return IsOneOf(job, 23, 4045, 4128, 4172);
}

bool IsSuperNoviceEx(int job)
{
    return InRange(job, 4190, 4193);
}

bool IsAnySuperNovice(int job)
{
    return IsSuperNovice(job) || IsSuperNoviceEx(job);
}

bool IsKagerouOrOboro(int job)
{
    return InRange(job, 4211, 4214);
}

bool IsKagerouOboroRebellion(int job)
{
    return InRange(job, 4211, 4215);
}

bool IsHomunculusJob(int job)
{
    return InRange(job, 6001, 6052);
}

bool IsHomunculusSJob(int job)
{
    return InRange(job, 6018, 6052);
}

bool IsHomunculusBaseJob(int job)
{
    // The numbers 6048 to 6052 pass this test and IsHomunculusSJob alike, so the two do not
    // exclude each other.
    return InRange(job, 6001, 6016) || IsJob6048To6052(job);
}

bool IsJob6048To6052(int job)
{
    return InRange(job, 6048, 6052);
}

bool IsHiredFighterJob(int job)
{
    // Overlaps IsHomunculusSJob from 6018 to 6046, so where a caller asks both, the order of the
    // questions decides.
    return InRange(job, 6017, 6046);
}

bool IsMercenaryJob(int id)
{
    return InRange(id, 9001, 9099);
}

bool IsPairedJob(int job, int flag)
{
    // Flag 0 asks for one half of the pairs and any other value for the other half: 19 and 20,
    // 4020 and 4021, and so on.
    if (flag == 0)
        return IsOneOf(job, 19, 4020, 4042, 4068, 4075, 4104);
    return IsOneOf(job, 20, 4021, 4043, 4069, 4076, 4105);
}

float GetBabyJobScale(int job)
{
    if (!IsBabyJob(job))
        return 1.0f;
    // Three results are possible: job 7 is no baby and gives 1.0, 4025 gives 0.75 and 4030 gives
    // 0.82.
    return Contains({{4023, 4029}, 4045, 4191}, job) ? 0.75f : 0.82f;
}

int GetMountedJob(int job, uint32_t option)
{
    // With several option bits set, the row order decides: job 4054 with bits 19 and 23 becomes
    // 4080, not 4088. A job without a fitting row comes back unchanged, so an already mounted
    // number stays as it is.
    for (const Mount& mount : kMounts) {
        if (mount.job == job && mount.test(option))
            return mount.mounted;
    }
    return job;
}

int GetUnmountedJob(int job)
{
    // Each mounted number stands in one row, so the way back is unambiguous even though 4054 has
    // five mounts: 4092 leads to 4054.
    const Mount* mount = FindRow(kMounts, &Mount::mounted, job);
    return mount ? mount->job : job;
}

int GetAltOutfitJob(int job)
{
    const Outfit* row = FindRow(kOutfits, &Outfit::job, job);
    return row ? row->outfit : job;
}

int GetJobOfAltOutfit(int job)
{
    // The search result is used without a null check, so every id in this set must have a row in
    // kOutfits. At present 4117 leads to 4049, 4183 to 4189 lead to 4001 to 4007, and 4200 leads
    // to 4008.
    return Contains({4117, {4183, 4189}, 4200}, job) ? FindRow(kOutfits, &Outfit::outfit, job)->job : job;
}

int GetJobWearingOutfit(int job)
{
    // Covers every outfit in the table, unlike GetJobOfAltOutfit. A shared outfit gives the first
    // job listed: 4202 gives 4054, never 4060.
    const Outfit* row = FindRow(kOutfits, &Outfit::outfit, job);
    return row ? row->job : job;
}

void GetDefaultHeadStyle(int& style, int job)
{
    // Changes the caller's value, and only when it is 0: job 3 gets style 4, while job 0 and those
    // above 6 get 1.
    if (style == 0)
        style = InRange(job, 1, 6) ? job + 1 : 1;
}

int GetJobIndex(int job)
{
    constexpr int kLaterJobsOffset = 3950;
    // Closes most of the gap between the two player ranges: 29 stays 29 and 4001 becomes 51. The
    // results are distinct for player jobs only, as 51 itself would also give 51.
    return job > kLaterJobsOffset ? job - kLaterJobsOffset : job;
}

bool HasWeaponSprite(int job, int weaponClass)
{
    // These jobs have no row in the table and would otherwise be held to class 1; here any class
    // will do.
    if (InRange(job, 4050, 4052))
        return true;
    const JobClasses* row = RowOfJob(kWeaponSprites, job);
    return row ? Contains(row->classes, weaponClass) : weaponClass == 1;
}

bool HasShieldSprite(int job, int shield)
{
    constexpr int kLastNonItem = 2000;
    const JobClasses* row = RowOfJob(kShieldSprites, job);
    // Above 2000 the argument is an item id and is turned into its class; up to there it is the
    // class itself. The raw lookup is needed because the other one gives -1 for shields.
    return row && Contains(row->classes, shield > kLastNonItem ? GetItemViewClassRaw(shield) : shield);
}

bool IsSecondAttackMotion(int job, int sex, int weapon)
{
    const SecondAttack* row = RowOfJob(kSecondAttacks, job);
    if (!row)
        return false;
    // Two steps: packed item ids become a class, and the script then maps that class to the one
    // whose motions it shares. The sets are tested against the mapped class.
    const int weaponClass = GetRealWeaponId(ShownWeaponClass(job, weapon));
    const bool female = Contains(row->female, weaponClass);
    const bool male = Contains(row->male, weaponClass);
    if (sex == kFemale)
        return female;
    // A sex that is neither value gets the second motion only where both sets agree.
    return sex == kMale ? male : female && male;
}

float GetAttackMotionFactor(int job, int sex, int weaponClass, bool secondMotion)
{
    // The tests run from top to bottom and the first hit returns. Jobs 5 and 6 differ only in the
    // first motion; in the second they fall through to 6.0.
    if (!secondMotion && job == 5)
        return 5.85f;
    if (!secondMotion && job == 6)
        return 5.75f;
    if (secondMotion && sex == kMale && IsOneOf(job, 0, 23, 4045, 4190, 4191))
        return 5.85f;
    // The class is compared as given, without a mapping, so item ids do not belong here. Job 12 in
    // its second motion gets 3.0 with class 26 but 6.0 with class 1.
    if (secondMotion && Contains(kAssassinJobs, job) && Contains(kAssassinWeapons, weaponClass))
        return 3.0f;
    return 6.0f;
}

bool IsState0Or4(int state)
{
    return IsOneOf(state, 0, 4);
}
