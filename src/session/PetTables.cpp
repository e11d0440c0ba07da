// The fixed tables of pet names, moods and emotions.
#include "session/PetTables.h"

#include "base/CodePage.h"
#include "base/Numeric.h"
#include "core/ResMgr.h"
#include "script/CLuaBridge.h"
#include "session/CSession.h"

namespace {

// The name is a view, which is sound here because the table is built from literals that last as
// long as the program.
struct PetKey {
    int monsterId;
    std::string_view name;
};

// Looked up by id, so the order is free, but an id should occur once. A name may repeat: 1519 and
// 1631 share theirs. The spelling, capitals included, is handed out unchanged.
constexpr PetKey kPetKeys[] = {
    {1011, "chonchon"},      {1014, "spore"},
    {1019, "pecopeco"},      {1023, "ork_warrior"},
    {1026, "munak"},         {1029, "isis"},
    {1031, "poporing"},      {1035, "hunter_fly"},
    {1040, "GOLEM"},         {1042, "steel_chonchon"},
    {1049, "picky"},         {1052, "rocker"},
    {1056, "smokie"},        {1057, "yoyo"},
    {1063, "lunatic"},       {1077, "poison_spore"},
    {1101, "baphomet_j"},    {1107, "desert_wolf_babe"},
    {1109, "deviruchi"},     {1110, "dokebi"},
    {1113, "drops"},         {1122, "goblin_1"},
    {1123, "goblin_2"},      {1125, "goblin_4"},
    {1143, "MARIONETTE"},    {1148, "MEDUSA"},
    {1155, "petit"},         {1167, "savage_babe"},
    {1170, "sohee"},         {1179, "WHISPER"},
    {1188, "bon_gun"},       {1200, "zherlthsh"},
    {1208, "wander_man"},    {1242, "MARIN"},
    {1245, "gobline_xmas"},  {1275, "alice"},
    {1299, "GOBLIN_LEADER"}, {1370, "SUCCUBUS"},
    {1374, "INCUBUS"},       {1379, "NIGHTMARE_TERROR"},
    {1382, "diabolic"},      {1385, "deleter_"},
    {1401, "SHINOBI"},       {1404, "MIYABI_NINGYO"},
    {1416, "WICKED_NYMPH"},  {1495, "STONE_SHOOTER"},
    {1504, "DULLAHAN"},      {1505, "LOLI_RURI"},
    {1513, "CIVIL_SERVANT"}, {1519, "CHUNG_E"},
    {1586, "LEAF_CAT"},      {1630, "BACSOJIN_"},
    {1631, "CHUNG_E"},       {1815, "event_ricecake"},
    {1837, "IMP"},           {1879, "ECLIPSE_P"},
    {1963, "P_CHUNG_E"},     {2200, "J_TAINI"},
    {2210, "XMAS_LUNATIC"},  {2313, "TIKBALANG"},
    {2336, "DOMOVOI"},       {2398, "LITTLE_ZOZERU"},
    {3257, "male_zozeru"},   {3258, "female_zozeru"},
    {3261, "BLUE_UNICORN"},
};

// The position is the hunger step as counted by GetPetHungerLevel, so the order must follow
// kStepEnds.
constexpr std::string_view kHungerNames[] = {"hungry", "bit_hungry", "noting", "full", "so_full"};
// There are eleven situations here, while kEmotions has columns for seven.
constexpr std::string_view kSituationNames[] = {"feeding", "hunting",  "danger",   "dead",     "stand",  "perfor_s",
                                                "levelup", "perfor_1", "perfor_2", "perfor_3", "connect"};

constexpr int kStepCount = 5;
// Marks a gap in kEmotions and is also what GetPetEmotion returns when there is nothing to show.
constexpr int kNoEmotion = -1;

// The highest value of each step, in hundredths of the whole range.
constexpr int kStepEnds[kStepCount] = {10, 25, 75, 90, 100};

// By hunger step, intimacy step and situation.
constexpr int kEmotions[kStepCount][kStepCount][7] = {
    {
        {32, 32, 29, 29, 6, 23, 0},
        {32, 32, 29, 29, 6, 6, 4},
        {20, 32, -1, 32, 4, 20, 9},
        {33, -1, -1, 9, 20, 9, 5},
        {18, -1, -1, 20, 33, 2, 5},
    },
    {
        {20, 32, 29, 29, 32, 32, 0},
        {20, 32, -1, 32, 29, 32, 32},
        {33, -1, -1, 9, 20, 9, 5},
        {18, -1, -1, 20, 33, 2, 5},
        {15, -1, -1, 19, 3, 2, 21},
    },
    {
        {32, 32, -1, 32, 29, 4, 0},
        {20, -1, -1, 9, 9, 9, 20},
        {33, -1, -1, 20, 33, 2, 5},
        {18, -1, -1, 19, 18, 2, 21},
        {15, 21, -1, 23, 14, 33, 21},
    },
    {
        {32, -1, -1, 9, 9, 9, 0},
        {32, -1, -1, 20, 20, 20, 9},
        {20, -1, -1, 19, 21, 2, 5},
        {33, 21, 19, 23, 3, 33, 21},
        {18, 21, 26, 28, 30, 22, 18},
    },
    {
        {23, -1, -1, 20, 20, 20, 0},
        {32, -1, -1, 19, 20, 0, 0},
        {32, 21, 19, 23, 18, 33, 21},
        {20, 21, 26, 28, 3, 18, 18},
        {20, 21, 26, 28, 30, 18, 30},
    },
};

// kStepCount for a value outside the range.
int StepOf(int value, int scale)
{
    // Takes the first step whose end is not below the value: with a scale of 1, 25 is step 1 and
    // 26 is step 2. A scale of 10 stretches the range to 0 to 1000. A negative value fails at each
    // step and so runs through to kStepCount.
    int step = 0;
    while (step < kStepCount && !InRange(value, 0, kStepEnds[step] * scale))
        ++step;
    return step;
}

} // namespace

std::string_view GetPetTalkName(int monsterId)
{
    const PetKey* key = FindRow(kPetKeys, &PetKey::monsterId, monsterId);
    // Monsters without a row share one name, so the result is not empty.
    return key ? key->name : "zozeru";
}

std::string_view GetHungerStateName(int hungerStep)
{
    const std::string_view* name = ElementAt(kHungerNames, hungerStep);
    // An unknown step reads as the hungriest.
    return name ? *name : kHungerNames[0];
}

std::string_view GetPetSituationName(int situation)
{
    const std::string_view* name = ElementAt(kSituationNames, situation);
    return name ? *name : "normal";
}

int GetPetHungerLevel(int hunger)
{
    // The remainder turns the 5 for a value outside 0 to 100 into step 0, so the result can index
    // the tables of five.
    return StepOf(hunger, 1) % kStepCount;
}

int GetPetIntimacyLevel(int intimacy)
{
    // The division drops the last digit, so 259 counts as 25 and lands in step 1.
    // GetIntimacyStateText stretches the bounds instead and has 251 to 259 in step 2.
    return GetPetHungerLevel(intimacy / 10);
}

const std::string& GetHungerStateText(int hunger)
{
    // The sixth text answers for values outside the range, where StepOf gives 5. The texts are
    // built at the first call and live on, so the returned reference stays valid.
    static const std::string kTexts[] = {"배고픔"_kotext, "출출함"_kotext,      "보통"_kotext,
                                         "배부름"_kotext, "아주 배부름"_kotext, "몰라요."_kotext};
    return kTexts[StepOf(hunger, 1)];
}

const std::string& GetIntimacyStateText(int intimacy)
{
    static const std::string kTexts[] = {"서먹서먹함"_kotext, "어색함"_kotext, "보통"_kotext,
                                         "친함"_kotext,       "절친함"_kotext, "저는 모릅니다아아아."_kotext};
    // Intimacy runs to 1000, hence the scale of 10; a value beyond it picks the sixth text.
    return kTexts[StepOf(intimacy, 10)];
}

int GetPetTalkEntry(int first, int second, int third)
{
    // Each part takes one decimal digit, so second and third must stay below 10 or entries would
    // collide: 2, 1 and 3 with sex 1 give 2131.
    return first * 1000 + second * 100 + third * 10 + Session().GetSex();
}

int GetPetEmotion(int hungerStep, int intimacyStep, int situation)
{
    // Each index is checked before the next level is entered, so a bad step or situation ends in
    // kNoEmotion.
    const auto* byIntimacy = ElementAt(kEmotions, hungerStep);
    const auto* bySituation = byIntimacy ? ElementAt(*byIntimacy, intimacyStep) : nullptr;
    const int* emotion = bySituation ? ElementAt(*bySituation, situation) : nullptr;
    // The table value gets a 2 as its last digit: steps 0 and 0 with situation 0 hold 32, which
    // gives 322. A gap is tested first, or it would come out as -8.
    return emotion && *emotion != kNoEmotion ? *emotion * 10 + 2 : kNoEmotion;
}

bool IsPetAccessory(int itemId)
{
    // The preset makes a script call that gives no answer count as no.
    bool answer = false;
    LuaBridge().Call("IsPetAccessory", {itemId}, answer);
    return answer;
}

std::string GetPetAccActName(int accessoryId)
{
    std::string name;
    LuaBridge().Call("GetPetAccActName", {accessoryId}, name);
    // The script's name is used only if that file exists; an empty or unknown one gives the stock
    // motion.
    return !name.empty() && ResMgr().IsExist(name) ? name : "몬스터\\chocho_방독면.act"_ko;
}

std::string GetPetIllustName(int monsterId)
{
    std::string name;
    LuaBridge().Call("GetPetIllustName_V3", {monsterId, true}, name);
    // The stock picture stands in for an empty name alone; unlike above, the file's existence is
    // not checked.
    return name.empty() ? "UserInterface\\illust\\PET_NOIMAGE.bmp" : name;
}
