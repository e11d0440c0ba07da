// Puts together the names of the files that make up a player character: body, head, headgear, robe, weapon and its
// trail, shield, the two palettes and the layer offsets. An empty name means that there is nothing to load. The words
// come from the session's name tables and from the data scripts; the manager keeps none of its own. Callers go
// through the session's getters (CSession.h).
#pragma once

#include "base/Singleton.h"

#include <string>
#include <string_view>

// Of the two files of a sprite, the action file ("act") and the sprite file ("spr").
enum class SpriteFile { Act, Spr };
enum class TrailKind { Blade, Glow };

// In place of a weapon's item id: the look that its class has in general.
constexpr int kAnyWeaponItem = -1;

// A style that does not exist becomes 13.
int ValidHeadStyle(int headStyle);
// The numbers 0 and 1 both mean the job's own colours, which are 1 for the reborn first jobs and 0 for all others.
int ValidBodyPalette(int palette, int job);

class CUIResourceMgr : public Singleton<CUIResourceMgr> {
public:
    // Makes the one instance. False, changing nothing, while one exists; false too, leaving none, when the new one
    // was not made ready.
    static bool CreateInstance();
    static void DestroyInstance();

    CUIResourceMgr();
    virtual ~CUIResourceMgr();

    std::string GetBodyPath(SpriteFile file, int job, int sex) const;
    // A style that does not exist is drawn as 13, and the caller's style becomes 13 too.
    std::string GetHeadPath(SpriteFile file, int sex, int& headStyle) const;
    std::string GetAccessoryPath(SpriteFile file, int sex, int headStyle, int accessory) const;
    // The headgear parts of the newer sprite folder, by name.
    std::string GetAccessoryPath2(SpriteFile file, int sex, std::string_view accessoryName) const;
    std::string GetRobePath(SpriteFile file, int job, int sex, int robe, bool altOutfit) const;
    std::string GetShieldPath(SpriteFile file, int job, int sex, int shieldClass) const;
    std::string GetWeaponPath(SpriteFile file, int job, int sex, int weaponClass, int itemId = kAnyWeaponItem) const;
    std::string GetWeaponTrailPath(SpriteFile file, int job, int sex, int weaponClass, int itemId,
                                   TrailKind trail) const;
    std::string GetImfPath(int job, int sex) const;
    std::string GetHeadPalettePath(int headStyle, int job, int sex, int palette) const;
    std::string GetBodyPalettePath(int job, int sex, int palette) const;
    // The robe's folder, as the data scripts name it; empty when they name none.
    std::string GetRobeSprName(int robe) const;

private:
    bool m_isReady = false;
};

inline CUIResourceMgr& UIResourceMgr()
{
    return CUIResourceMgr::GetInstance();
}
