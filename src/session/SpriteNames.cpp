// Filling and reading the name tables of the figures.
#include "session/SpriteNames.h"

#include "base/Clock.h"
#include "base/CodePage.h"
#include "base/Numeric.h"
#include "resource/ActRes.h"
#include "script/CLuaBridge.h"
#include "session/CSession.h"
#include "session/DataTables.h"
#include "session/EmblemCache.h"
#include "session/ItemRules.h"
#include "session/JobNameRows.h"
#include "session/JobRules.h"

#include <algorithm>

namespace {

constexpr int kJobCount = 25018;
// Valid accessory ids run from 0 to 1999; GetAccessoryName gives the default name for others.
constexpr int kAccessoryCount = 2000;

SpriteNameTables& Names()
{
    return Session().Tables().spriteNames;
}

const std::string& DefaultAccessoryName()
{
    return "_병아리모자"_ko;
}

// Nothing when the call fails or the script has no text for the id.
std::optional<std::string> AskForName(std::string_view function, int id)
{
    // Being optional, it keeps a missing text apart from an empty one, and each caller chooses its
    // own substitute.
    std::optional<std::string> name;
    LuaBridge().Call(function, {id}, name);
    return name;
}

// A binary search, so the rows must be sorted by GetJobIndex of their job, not by the job number
// itself. There must be at least one row, as the first serves every job that has none.
const JobFileWords& WordsOf(int job)
{
    const std::span<const JobFileWords> rows = JobFileWordRows();
    const auto indexOf = [](const JobFileWords& row) { return GetJobIndex(row.job); };
    const auto found = std::ranges::lower_bound(rows, GetJobIndex(job), {}, indexOf);
    // The search stops at the first row that is not smaller, which need not be a match: with rows
    // for 3 and 7, a search for 5 stops at 7. Hence the second comparison.
    return found != rows.end() && indexOf(*found) == GetJobIndex(job) ? *found : rows.front();
}

} // namespace

void InitJobSpriteNames()
{
    SpriteNameTables& names = Names();
    names.homePalettes = IsService(ServiceType::Korea);
    // Slot 0 stays empty because the loop starts at 1, so accessory 0 has an empty name and not
    // the default one.
    names.accessoryNames.assign(kAccessoryCount, {});
    for (int id = 1; id < kAccessoryCount; ++id)
        names.accessoryNames[id] = AskForName("ReqAccName", id).value_or(DefaultAccessoryName());
    for (int weaponClass = 0; weaponClass < kWeaponClassCount; ++weaponClass)
        names.weaponNames[weaponClass] = AskForName("ReqWeaponName", weaponClass).value_or("");
}

// Fills the table in three layers, each written over the one before: the built-in ranges, the
// names for the running service, then the script's. Their order decides which name wins.
void InitJobDisplayNames()
{
    auto& names = Names().jobNames;
    names.clear();
    for (const JobNameRange& row : JobNameRows()) {
        for (int job = row.firstJob; job <= row.lastJob; ++job)
            names[job] = row.name;
    }
    for (const LocalJobName& row : LocalJobNameRows()) {
        if (IsService(row.service))
            names[row.job] = row.name;
    }

    // Both ends are included, and the ids between the ranges, such as 1000, are never asked for. A
    // job for which the script has no text keeps its earlier name.
    constexpr std::pair<int, int> kScriptedJobs[] = {{45, 125}, {400, 999}, {1001, 3998}, {10000, 19998}};
    for (const auto& [first, last] : kScriptedJobs) {
        for (int job = first; job <= last; ++job) {
            if (std::optional<std::string> name = AskForName("ReqJobName", job))
                names[job] = std::move(*name);
        }
    }
}

void InitShadowFactors()
{
    auto& factors = Session().Tables().npcRadiusTable;
    factors.clear();
    for (int job = 0; job < kJobCount; ++job) {
        // A negative factor or a failed call leaves the job without an entry, so readers of the
        // table must expect gaps.
        if (double factor = 0; LuaBridge().Call("ReqshadowFactor", {job}, factor) && factor >= 0)
            factors[job] = factor;
    }
}

// The reference points into the table or to a static text. InitJobDisplayNames clears the table,
// so do not keep it across that call.
const std::string& GetJobSpriteName(int job)
{
    static const std::string kUnknown = "Zozeru";
    const std::string* name = FindValue(Names().jobNames, job);
    return name ? *name : kUnknown;
}

std::string_view GetBodyJobName(int job)
{
    return WordsOf(job).body;
}

std::string_view GetImfJobName(int job)
{
    return WordsOf(job).imf;
}

// The word is used twice, as folder and as start of the file name: "abc" gives "abc\abc".
std::string GetWeaponJobFolder(int job)
{
    return fmt::format("{0}\\{0}", WordsOf(job).weaponFolder);
}

std::string_view GetBodyPaletteJobName(int job)
{
    const JobFileWords& words = WordsOf(job);
    // The words for abroad are used when the service is not Korea and the row has them.
    return Names().homePalettes || words.paletteAbroad.empty() ? words.palette : words.paletteAbroad;
}

std::string_view GetSexName(int sex)
{
    return sex == kMale ? "남"_ko : "여"_ko;
}

int GetHairNumber(int headStyle, int sex)
{
    // The later styles have their own number.
    constexpr int kMaleNumbers[] = {2, 2, 1, 7, 5, 4, 3, 6, 8, 9, 10, 12, 11};
    // Both arrays need the same length, or the choice between them below does not compile. Style 4
    // gives 5 for a male and 1 for a female.
    constexpr int kFemaleNumbers[] = {2, 2, 4, 7, 1, 5, 3, 6, 12, 10, 9, 11, 8};
    if (const int* number = ElementAt(sex == kFemale ? kFemaleNumbers : kMaleNumbers, headStyle))
        return *number;
    // Styles past the arrays stand for themselves, and those outside the valid range get 2.
    return InRange(headStyle, 0, kHeadStyleCount - 1) ? headStyle : 2;
}

std::string_view GetAccessoryName(int accessory)
{
    const std::string* name = ElementAt(Names().accessoryNames, accessory);
    return name ? *name : DefaultAccessoryName();
}

std::string_view GetWeaponSpriteName(int weaponClass)
{
    const std::string* name = ElementAt(Names().weaponNames, GetRealWeaponId(weaponClass));
    return name ? *name : std::string_view();
}

std::string GetWeaponName(int itemId)
{
    return AskForName("ReqWeaponNameByClassNum", GetItemViewClassRaw(itemId)).value_or("");
}

std::string_view GetShieldName(int shieldClass)
{
    static const std::string_view kNames[] = {"", "_가드"_ko, "_버클러"_ko, "_쉴드"_ko, "_미러쉴드"_ko};
    const std::string_view* name = ElementAt(kNames, shieldClass);
    return name ? *name : std::string_view();
}

bool IsRobeDrawnOnTop(int robe, int sex, int job, int shownJob, int action, int motion)
{
    // The robe is drawn on top unless the script says otherwise. The newer function is given the
    // job as shown, the older one the plain job.
    bool isOnTop = true;
    if (Session().m_hasNewLayerScripts)
        LuaBridge().Call("_New_DrawOnTop", {robe, sex, shownJob, action, motion}, isOnTop);
    else
        LuaBridge().Call("DrawOnTop", {robe, sex, job, action, motion}, isOnTop);
    return isOnTop;
}

bool DrawOnTop(int action, int motion, bool altOutfit)
{
    const CharacterLook& look = Session().m_player.look;
    const int shownJob = altOutfit ? GetAltOutfitJob(look.job) : look.job;
    return IsRobeDrawnOnTop(look.robe, look.sex, look.job, shownJob, action, motion);
}

// Picks the accessory's own motion when it has several for each frame of the body. Otherwise it
// returns null and leaves frame untouched.
const ACT_MOTION* GetAccessoryMotion(const CActRes& bodyAct, const CActRes& accessoryAct, int action, int bodyFrame,
                                     uint32_t startTime, int& frame)
{
    const int bodyCount = CountOf(bodyAct.GetAction(action).motions);
    const int ownCount = CountOf(accessoryAct.GetAction(action).motions);
    // The test for 0 has to come first, as the remainder would otherwise divide by zero. With 3
    // body motions, 12 of the accessory's pass, while 3 or 10 give null.
    if (bodyCount == 0 || bodyCount >= ownCount || ownCount % bodyCount != 0)
        return nullptr;

    constexpr float kMotionUnitMs = 24;
    const int perBodyFrame = ownCount / bodyCount;
    const int wholeDelay = ToInt(accessoryAct.GetDelay(action));
    const float delay = wholeDelay == 0 ? CActRes::kDefaultDelay : static_cast<float>(wholeDelay);
    // With a delay of 4, a step lasts 96 ms, so 480 ms make 5 steps. At 4 motions per body frame
    // that wraps to 1, and body frame 2 gives 1 + 2 * 4 = 9.
    const int step = ToInt(static_cast<float>(ElapsedSince(startTime)) / kMotionUnitMs / delay);
    frame = Saturate(Wrap(step, perBodyFrame) + int64_t{bodyFrame} * perBodyFrame);
    return &accessoryAct.GetMotion(action, frame);
}

std::string GetGraffitiFileName(int id, int version)
{
    // Without a positive version the picture comes from the effect textures, otherwise from the
    // emblem files.
    if (version <= 0)
        return fmt::format("..\\data\\texture\\effect\\flagGraffiti{}.ebm", id);
    return EmblemFileName(id, version);
}
