// The session's names of a player character's files, each built by the resource-path manager.
#include "core/ResMgr.h"
#include "resource/SprRes.h"
#include "session/CSession.h"
#include "session/CUIResourceMgr.h"

using enum SpriteFile;

// The Act and Spr getters of a part differ only in the kind of file, so a caller that gives both
// the same arguments gets two names that belong together.
std::string CSession::GetBodyActName(int job, int sex) const
{
    return UIResourceMgr().GetBodyPath(Act, job, sex);
}

std::string CSession::GetBodySprName(int job, int sex) const
{
    return UIResourceMgr().GetBodyPath(Spr, job, sex);
}

// The job has no influence on the head. The style is a non-const reference, so it must be a
// variable, and a caller that needs the old value should keep a copy.
std::string CSession::GetHeadActName(int, int sex, int& headStyle) const
{
    return UIResourceMgr().GetHeadPath(Act, sex, headStyle);
}

std::string CSession::GetHeadSprName(int, int sex, int& headStyle) const
{
    return UIResourceMgr().GetHeadPath(Spr, sex, headStyle);
}

// The job is ignored here too; the name follows from the sex, the head style and the accessory.
std::string CSession::GetAccessoryActName(int, int sex, int headStyle, int accessory) const
{
    return UIResourceMgr().GetAccessoryPath(Act, sex, headStyle, accessory);
}

std::string CSession::GetAccessorySprName(int, int sex, int headStyle, int accessory) const
{
    return UIResourceMgr().GetAccessoryPath(Spr, sex, headStyle, accessory);
}

// Unlike the accessory, the shield depends on the job.
std::string CSession::GetShieldActName(int job, int sex, int shieldClass) const
{
    return UIResourceMgr().GetShieldPath(Act, job, sex, shieldClass);
}

std::string CSession::GetShieldSprName(int job, int sex, int shieldClass) const
{
    return UIResourceMgr().GetShieldPath(Spr, job, sex, shieldClass);
}

std::string CSession::GetRobeActName(int job, int sex, int robe, bool altOutfit) const
{
    return UIResourceMgr().GetRobePath(Act, job, sex, robe, altOutfit);
}

std::string CSession::GetRobeSprName(int job, int sex, int robe, bool altOutfit) const
{
    return UIResourceMgr().GetRobePath(Spr, job, sex, robe, altOutfit);
}

// The weapon class and the item id are both handed on, so neither can stand in for the other at
// the call.
std::string CSession::GetWeaponActName(int job, int sex, int weaponClass, int itemId) const
{
    return UIResourceMgr().GetWeaponPath(Act, job, sex, weaponClass, itemId);
}

std::string CSession::GetWeaponSprName(int job, int sex, int weaponClass, int itemId) const
{
    return UIResourceMgr().GetWeaponPath(Spr, job, sex, weaponClass, itemId);
}

// The trail kind has to be the same here and in the Spr getter, or the two names belong to
// different trails.
std::string CSession::GetWeaponTrailActName(int job, int sex, int weaponClass, int itemId, TrailKind trail) const
{
    return UIResourceMgr().GetWeaponTrailPath(Act, job, sex, weaponClass, itemId, trail);
}

std::string CSession::GetWeaponTrailSprName(int job, int sex, int weaponClass, int itemId, TrailKind trail) const
{
    return UIResourceMgr().GetWeaponTrailPath(Spr, job, sex, weaponClass, itemId, trail);
}

// The last argument is ignored, so characters of the same job and sex share one name whatever
// their head style.
std::string CSession::GetImfName(int job, int sex, int) const
{
    return UIResourceMgr().GetImfPath(job, sex);
}

// The head style comes before the job here, while the body getters begin with the job. As all are
// plain integers, swapped arguments still compile.
std::string CSession::GetHairPaletteName(int headStyle, int job, int sex, int palette) const
{
    return UIResourceMgr().GetHeadPalettePath(headStyle, job, sex, palette);
}

std::string CSession::GetBodyPaletteName(int job, int sex, int palette) const
{
    return UIResourceMgr().GetBodyPalettePath(job, sex, palette);
}

// The look is read on each call and nothing is kept, so a name fetched earlier does not follow a
// change of job or sex.
std::string CSession::GetPlayerImfName() const
{
    const CharacterLook& look = m_player.look;
    return GetImfName(look.job, look.sex, look.headStyle);
}

// Takes the head palette of the look; GetPlayerBodyPaletteName takes the body palette, which is a
// separate number.
std::string CSession::GetPlayerHairPaletteName() const
{
    const CharacterLook& look = m_player.look;
    return GetHairPaletteName(look.headStyle, look.job, look.sex, look.headPalette);
}

std::string CSession::GetPlayerBodyPaletteName() const
{
    const CharacterLook& look = m_player.look;
    return GetBodyPaletteName(look.job, look.sex, look.bodyPalette);
}

// Returns the loaded resource and not its name, and finds the accessory by name instead of by
// number. The resource type must fit the file kind: CActRes with Act.
CActRes* CSession::GetNewAccessoryAct(int sex, std::string_view accessoryName) const
{
    return ResMgr().Get<CActRes>(UIResourceMgr().GetAccessoryPath2(Act, sex, accessoryName));
}

// The same lookup for the image, so CSprRes goes with Spr.
CSprRes* CSession::GetNewAccessorySpr(int sex, std::string_view accessoryName) const
{
    return ResMgr().Get<CSprRes>(UIResourceMgr().GetAccessoryPath2(Spr, sex, accessoryName));
}
