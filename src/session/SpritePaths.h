// The names of the files that make up a figure. An empty name means that there is nothing to load.
#pragma once

#include <string>
#include <string_view>

class CActRes;
class CSprRes;

enum class SpriteFile { Act, Spr };
enum class TrailKind { Blade, Glow };

// In place of a weapon's item id: the look that its class has in general.
constexpr int kAnyWeaponItem = -1;

// A style that does not exist becomes 13.
int ValidHeadStyle(int headStyle);
// The numbers 0 and 1 both mean the job's own colours, which are 1 for the reborn first jobs and 0 for all others.
int ValidBodyPalette(int palette, int job);

std::string GetBodyPath(SpriteFile file, int job, int sex);
// A style that does not exist is drawn as 13, and the caller's style becomes 13 too.
std::string GetHeadPath(SpriteFile file, int sex, int& headStyle);
std::string GetAccessoryPath(SpriteFile file, int sex, int headStyle, int accessory);
std::string GetAccessoryPath2(SpriteFile file, int sex, std::string_view accessoryName);
std::string GetRobePath(SpriteFile file, int job, int sex, int robe, bool altOutfit);
std::string GetShieldPath(SpriteFile file, int job, int sex, int shieldClass);
std::string GetWeaponPath(SpriteFile file, int job, int sex, int weaponClass, int itemId = kAnyWeaponItem);
std::string GetWeaponTrailPath(SpriteFile file, int job, int sex, int weaponClass, int itemId, TrailKind trail);

std::string GetImfPath(int job, int sex);
std::string GetHeadPalettePath(int headStyle, int job, int sex, int palette);
std::string GetBodyPalettePath(int job, int sex, int palette);

// The same three for the player's own look.
std::string GetPlayerImfName();
std::string GetPlayerHairPaletteName();
std::string GetPlayerBodyPaletteName();

// Null when the file cannot be loaded.
CActRes* GetNewAccessoryAct(int sex, std::string_view accessoryName);
CSprRes* GetNewAccessorySpr(int sex, std::string_view accessoryName);

// The sprite of whatever is no player character, without an extension.
std::string GetNpcSpriteStem(int job);
// Empty when there is no such file.
std::string GetMonsterActName(int job);
std::string GetMonsterSprName(int job);
