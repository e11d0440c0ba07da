// Puts the names of a player character's files together.
#include "session/CUIResourceMgr.h"

#include "base/CodePage.h"
#include "base/Numeric.h"
#include "script/CLuaBridge.h"
#include "session/JobRules.h"
#include "session/PlayerState.h"
#include "session/SpriteNames.h"

#include <memory>
#include <optional>

namespace {

// Builds the relative file names of a character's sprites, palettes and layer offsets from job,
// sex, style and item numbers. A getter looks up the words for its numbers, sets them into a
// pattern and ends the name with the extension. The headgear, robe and shield getters first test
// whether there is anything to draw and otherwise return an empty string. Weapon and trail share
// one stem, so their names cannot drift apart. The single instance is owned by the pointer here,
// which CreateInstance fills and DestroyInstance empties.
std::unique_ptr<CUIResourceMgr> g_uiResourceMgr;

// The pattern is known only at run time, so fmt cannot check it while compiling: a placeholder
// without an argument throws. Numbered placeholders let one word stand in both the folder and the
// file name.
template <class... Parts> std::string Path(const std::string& pattern, const Parts&... parts)
{
    return fmt::format(fmt::runtime(pattern), parts...);
}

const char* Extension(SpriteFile file)
{
    return file == SpriteFile::Act ? "act" : "spr";
}

// Returns the name without its extension, so that the trail word can still go behind it. No
// separator is put between the sex and the weapon's name.
std::string WeaponStem(int job, int sex, int weaponClass, int itemId)
{
    const std::string weapon =
        itemId == kAnyWeaponItem ? std::string(GetWeaponSpriteName(weaponClass)) : GetWeaponName(itemId);
    return "인간족\\"_ko + fmt::format("{}_{}{}", GetWeaponJobFolder(job), GetSexName(sex), weapon);
}

} // namespace

bool CUIResourceMgr::CreateInstance()
{
    if (Exists())
        return false;
    auto made = std::make_unique<CUIResourceMgr>();
    // Tested before the move, so an instance that is not ready dies with the local pointer and the
    // global one stays empty.
    if (!made->m_isReady)
        return false;
    g_uiResourceMgr = std::move(made);
    return true;
}

void CUIResourceMgr::DestroyInstance()
{
    g_uiResourceMgr.reset();
}

CUIResourceMgr::CUIResourceMgr()
{
    m_isReady = true;
}

CUIResourceMgr::~CUIResourceMgr() = default;

int ValidHeadStyle(int headStyle)
{
    return InRange(headStyle, 0, kHeadStyleCount - 1) ? headStyle : 13;
}

int ValidBodyPalette(int palette, int job)
{
    if (palette >= 2)
        return palette;
    // Reached for palettes below 2, negative ones included. A job from 4001 to 4022 is taken as it
    // is, any other is first mapped from its outfit. Job 4001 gives 1, job 4008 gives 0.
    return InRange(InRange(job, 4001, 4022) ? job : GetJobOfAltOutfit(job), 4001, 4007) ? 1 : 0;
}

std::string CUIResourceMgr::GetBodyPath(SpriteFile file, int job, int sex) const
{
    return Path("인간족\\몸통\\{0}\\{1}_{0}.{2}"_ko, GetSexName(sex), GetBodyJobName(job), Extension(file));
}

std::string CUIResourceMgr::GetHeadPath(SpriteFile file, int sex, int& headStyle) const
{
    sex = sex == kFemale ? kFemale : kMale; // any number but the female one draws the male head
    // Written back through the reference before the hair number is looked up, so the caller's
    // style and the returned name agree.
    headStyle = ValidHeadStyle(headStyle);
    const int number = GetHairNumber(headStyle, sex);
    return Path("인간족\\머리통\\{0}\\{1}_{0}.{2}"_ko, GetSexName(sex), number, Extension(file));
}

std::string CUIResourceMgr::GetAccessoryPath(SpriteFile file, int sex, int headStyle, int accessory) const
{
    // This one is drawn for each hair style, up to a point.
    constexpr int kFittedHelmet = 185;
    constexpr int kLastFittedStyle = 27;
    const std::string_view name = GetAccessoryName(accessory);
    // With accessory 185, style 27 still gets a name and style 28 gets none. Other accessories
    // ignore the style.
    if (accessory == 0 || name.empty() || (accessory == kFittedHelmet && headStyle > kLastFittedStyle))
        return {};
    if (accessory == kFittedHelmet)
        return Path("악세사리\\{0}\\{0}_벨무트{1}.{2}"_ko, GetSexName(sex), GetHairNumber(headStyle, sex),
                    Extension(file));
    return Path("악세사리\\{0}\\{0}{1}.{2}"_ko, GetSexName(sex), name, Extension(file));
}

// The result already starts with the sprite folder, unlike that of GetAccessoryPath. An empty
// accessoryName does not give an empty path here.
std::string CUIResourceMgr::GetAccessoryPath2(SpriteFile file, int sex, std::string_view accessoryName) const
{
    return Path("sprite\\악세사리\\{0}\\{0}{1}.{2}"_ko, GetSexName(sex), accessoryName, Extension(file));
}

std::string CUIResourceMgr::GetRobePath(SpriteFile file, int job, int sex, int robe, bool altOutfit) const
{
    // Zero and negative robes never reach the script.
    const std::string name = robe > 0 ? GetRobeSprName(robe) : std::string();
    if (name.empty())
        return {};
    const std::string_view body = GetBodyJobName(altOutfit ? GetAltOutfitJob(job) : job);
    return Path("sprite\\로브\\{0}\\{1}\\{2}_{1}.{3}"_ko, name, GetSexName(sex), body, Extension(file));
}

std::string CUIResourceMgr::GetShieldPath(SpriteFile file, int job, int sex, int shieldClass) const
{
    if (shieldClass == 0 || !HasShieldSprite(job, shieldClass))
        return {};
    return Path("방패\\{}_{}{}.{}"_ko, GetWeaponJobFolder(job), GetSexName(sex), GetShieldName(shieldClass),
                Extension(file));
}

std::string CUIResourceMgr::GetWeaponPath(SpriteFile file, int job, int sex, int weaponClass, int itemId) const
{
    return fmt::format("{}.{}", WeaponStem(job, sex, weaponClass, itemId), Extension(file));
}

std::string CUIResourceMgr::GetWeaponTrailPath(SpriteFile file, int job, int sex, int weaponClass, int itemId,
                                               TrailKind trail) const
{
    const std::string& word = trail == TrailKind::Blade ? "_검광"_ko : "_발광"_ko;
    return fmt::format("{}{}.{}", WeaponStem(job, sex, weaponClass, itemId), word, Extension(file));
}

std::string CUIResourceMgr::GetImfPath(int job, int sex) const
{
    return fmt::format("{}_{}.imf", GetImfJobName(job), GetSexName(sex));
}

std::string CUIResourceMgr::GetHeadPalettePath(int headStyle, int job, int sex, int palette) const
{
    // headStyle is this method's own copy, so nothing done to it here reaches the caller, unlike
    // in GetHeadPath.
    GetDefaultHeadStyle(headStyle, job);
    const int number = GetHairNumber(headStyle, sex);
    return Path("머리\\머리{}_{}_{}.pal"_ko, number, GetSexName(sex), palette);
}

std::string CUIResourceMgr::GetBodyPalettePath(int job, int sex, int palette) const
{
    // The name needs the job behind an outfit, but the palette check takes the job unmapped,
    // because it does its own mapping.
    return Path("몸\\{}_{}_{}.pal"_ko, GetBodyPaletteJobName(GetJobOfAltOutfit(job)), GetSexName(sex),
                ValidBodyPalette(palette, job));
}

std::string CUIResourceMgr::GetRobeSprName(int robe) const
{
    std::optional<std::string> name;
    // When the script supplies no name the optional stays empty and becomes an empty string, which
    // GetRobePath tests for.
    LuaBridge().Call("ReqRobSprName", {robe}, name);
    return name.value_or("");
}
