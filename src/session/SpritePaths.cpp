// Puts the names of a figure's files together.
#include "session/SpritePaths.h"

#include "base/CodePage.h"
#include "base/Numeric.h"
#include "core/ResMgr.h"
#include "resource/SprRes.h"
#include "session/CSession.h"
#include "session/JobRules.h"
#include "session/SpriteNames.h"

namespace {

template <class... Parts> std::string Path(const std::string& pattern, const Parts&... parts)
{
    return fmt::format(fmt::runtime(pattern), parts...);
}

const char* Extension(SpriteFile file)
{
    return file == SpriteFile::Act ? "act" : "spr";
}

std::string WeaponStem(int job, int sex, int weaponClass, int itemId)
{
    const std::string weapon =
        itemId == kAnyWeaponItem ? std::string(GetWeaponSpriteName(weaponClass)) : GetWeaponName(itemId);
    return "인간족\\"_ko + fmt::format("{}_{}{}", GetWeaponJobFolder(job), GetSexName(sex), weapon);
}

std::string MonsterFileIfAny(SpriteFile file, int job)
{
    std::string name = "몬스터\\"_ko + fmt::format("{}.{}", GetJobSpriteName(job), Extension(file));
    return ResMgr().IsExist(name) ? name : std::string();
}

} // namespace

int ValidHeadStyle(int headStyle)
{
    return InRange(headStyle, 0, kHeadStyleCount - 1) ? headStyle : 13;
}

int ValidBodyPalette(int palette, int job)
{
    if (palette >= 2)
        return palette;
    return InRange(InRange(job, 4001, 4022) ? job : GetJobOfAltOutfit(job), 4001, 4007) ? 1 : 0;
}

std::string GetBodyPath(SpriteFile file, int job, int sex)
{
    return Path("인간족\\몸통\\{0}\\{1}_{0}.{2}"_ko, GetSexName(sex), GetBodyJobName(job), Extension(file));
}

std::string GetHeadPath(SpriteFile file, int sex, int& headStyle)
{
    sex = sex == kFemale ? kFemale : kMale; // any number but the female one draws the male head
    headStyle = ValidHeadStyle(headStyle);
    const int number = GetHairNumber(headStyle, sex);
    return Path("인간족\\머리통\\{0}\\{1}_{0}.{2}"_ko, GetSexName(sex), number, Extension(file));
}

std::string GetAccessoryPath(SpriteFile file, int sex, int headStyle, int accessory)
{
    // This one is drawn for each hair style, up to a point.
    constexpr int kFittedHelmet = 185;
    constexpr int kLastFittedStyle = 27;
    const std::string_view name = GetAccessoryName(accessory);
    if (accessory == 0 || name.empty() || (accessory == kFittedHelmet && headStyle > kLastFittedStyle))
        return {};
    if (accessory == kFittedHelmet)
        return Path("악세사리\\{0}\\{0}_벨무트{1}.{2}"_ko, GetSexName(sex), GetHairNumber(headStyle, sex),
                    Extension(file));
    return Path("악세사리\\{0}\\{0}{1}.{2}"_ko, GetSexName(sex), name, Extension(file));
}

std::string GetAccessoryPath2(SpriteFile file, int sex, std::string_view accessoryName)
{
    return Path("sprite\\악세사리\\{0}\\{0}{1}.{2}"_ko, GetSexName(sex), accessoryName, Extension(file));
}

std::string GetRobePath(SpriteFile file, int job, int sex, int robe, bool altOutfit)
{
    const std::string name = robe > 0 ? GetRobeSprName(robe) : std::string();
    if (name.empty())
        return {};
    const std::string_view body = GetBodyJobName(altOutfit ? GetAltOutfitJob(job) : job);
    return Path("sprite\\로브\\{0}\\{1}\\{2}_{1}.{3}"_ko, name, GetSexName(sex), body, Extension(file));
}

std::string GetShieldPath(SpriteFile file, int job, int sex, int shieldClass)
{
    if (shieldClass == 0 || !HasShieldSprite(job, shieldClass))
        return {};
    return Path("방패\\{}_{}{}.{}"_ko, GetWeaponJobFolder(job), GetSexName(sex), GetShieldName(shieldClass),
                Extension(file));
}

std::string GetWeaponPath(SpriteFile file, int job, int sex, int weaponClass, int itemId)
{
    return fmt::format("{}.{}", WeaponStem(job, sex, weaponClass, itemId), Extension(file));
}

std::string GetWeaponTrailPath(SpriteFile file, int job, int sex, int weaponClass, int itemId, TrailKind trail)
{
    const std::string& word = trail == TrailKind::Blade ? "_검광"_ko : "_발광"_ko;
    return fmt::format("{}{}.{}", WeaponStem(job, sex, weaponClass, itemId), word, Extension(file));
}

std::string GetImfPath(int job, int sex)
{
    return fmt::format("{}_{}.imf", GetImfJobName(job), GetSexName(sex));
}

std::string GetHeadPalettePath(int headStyle, int job, int sex, int palette)
{
    const int number = GetHairNumber(GetDefaultHeadStyle(headStyle, job), sex);
    return Path("머리\\머리{}_{}_{}.pal"_ko, number, GetSexName(sex), palette);
}

std::string GetBodyPalettePath(int job, int sex, int palette)
{
    return Path("몸\\{}_{}_{}.pal"_ko, GetBodyPaletteJobName(GetJobOfAltOutfit(job)), GetSexName(sex),
                ValidBodyPalette(palette, job));
}

std::string GetPlayerImfName()
{
    const CharacterLook& look = Session().m_player.look;
    return GetImfPath(look.job, look.sex);
}

std::string GetPlayerHairPaletteName()
{
    const CharacterLook& look = Session().m_player.look;
    return GetHeadPalettePath(look.headStyle, look.job, look.sex, look.headPalette);
}

std::string GetPlayerBodyPaletteName()
{
    const CharacterLook& look = Session().m_player.look;
    return GetBodyPalettePath(look.job, look.sex, look.bodyPalette);
}

CActRes* GetNewAccessoryAct(int sex, std::string_view accessoryName)
{
    return ResMgr().Get<CActRes>(GetAccessoryPath2(SpriteFile::Act, sex, accessoryName));
}

CSprRes* GetNewAccessorySpr(int sex, std::string_view accessoryName)
{
    return ResMgr().Get<CSprRes>(GetAccessoryPath2(SpriteFile::Spr, sex, accessoryName));
}

std::string GetNpcSpriteStem(int job)
{
    const std::string& name = GetJobSpriteName(job);
    if (IsNpcJob(job))
        return "NPC\\" + name;
    if (IsHiredFighterJob(job))
        return "인간족\\몸통\\"_ko + name;
    return InRange(job, 6001, 6052) ? "homun\\" + name : "몬스터\\"_ko + name;
}

std::string GetMonsterActName(int job)
{
    return MonsterFileIfAny(SpriteFile::Act, job);
}

std::string GetMonsterSprName(int job)
{
    return MonsterFileIfAny(SpriteFile::Spr, job);
}
