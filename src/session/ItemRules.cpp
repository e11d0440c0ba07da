// Item types, weapon classes and the mapping from wear locations to equipment slots.
#include "session/ItemRules.h"

#include "base/Numeric.h"
#include "script/CLuaBridge.h"
#include "script/ItemTables.h"
#include "session/CSession.h"
#include "session/IdSet.h"

namespace {

// Derives an item's tab, name colour, weapon class and equipment slots from its type, id or wear
// location. Wear locations are bit masks in which bit n stands for slot n; costume masks are first
// translated to ordinary ones by table. Weapon classes come from the item table, from the pair
// table for two hands, or from the script.
struct CostumeLocation {
    int location;
    int base; // the ordinary location whose slots it takes
};

constexpr CostumeLocation kCostumeLocations[] = {
    {0x400, 0x100},  {0x800, 0x200},  {0xC00, 0x300},  {0x1000, 0x1},   {0x1400, 0x101},
    {0x1800, 0x201}, {0x1C00, 0x301}, {0x2000, 0x4},   {0x4000, 0x2},   {0x10000, 0x10},
    {0x20000, 0x2},  {0x40000, 0x20}, {0x80000, 0x40}, {0x100000, 0x8}, {0x200000, 0x80},
};

constexpr IdSet kDaggers = {{1200, 1249}, {13000, 13099}};
constexpr IdSet kSwords = {{1100, 1149}, {13400, 13499}};
constexpr IdSet kAxes = {{1300, 1349}};
constexpr IdSet kAnything = {{INT32_MIN, INT32_MAX}};

struct WeaponPair {
    IdSet first;
    IdSet second;
    int weaponClass;
};

// The first fitting row wins, so a kAnything row must follow the narrower rows for the same first
// weapon. 1101 with 1301 gives 30, and 1101 with an empty hand, 0, gives 2.
constexpr WeaponPair kWeaponPairs[] = {
    {kSwords, kSwords, 26},   {kSwords, kAxes, 30},    {kSwords, kAnything, 2},
    {kDaggers, kDaggers, 25}, {kDaggers, kSwords, 28}, {kDaggers, kAxes, 29},
    {kDaggers, kAnything, 1}, {kAxes, kAxes, 27},      {kAxes, kAnything, 6},
};

} // namespace

bool IsUsableItemType(int type)
{
    return IsOneOf(type, 0, 1, 2, 18);
}

bool IsEquipItemType(int type)
{
    return Contains({4, 5, 8, 9, {11, 15}}, type);
}

bool IsEtcItemType(int type)
{
    return IsOneOf(type, 3, 6, 7, 10, 16, 17, 19);
}

Argb GetItemNameColor(const ITEM_INFO& item)
{
    // The order sets the priority: the grey of an unidentified item hides a card colour, which in
    // turn hides the yellow of a bound item.
    if (!item.m_isIdentified)
        return Argb(0xFFAAAAAA);
    // The card colour comes as it is, with no alpha of its own.
    if (const Rgb colour = item.GetNameColor(); colour.value != 0)
        return Argb(colour.value);
    return Argb(item.m_equipState == kBoundToCharacter ? 0xFFFFFF00 : 0xFFFFFFFF);
}

int GetItemViewClass(int itemId)
{
    // ShownWeaponClass needs the -1 to tell a shield in the left hand from a second weapon;
    // HasShieldSprite asks for the raw class instead.
    return InRange(itemId, 2101, 2199) ? -1 : GetItemViewClassRaw(itemId);
}

int GetItemViewClassRaw(int itemId)
{
    return GetItemDesc(itemId).classNumber;
}

int GetWeaponPairClass(int firstWeapon, int secondWeapon)
{
    // A lone weapon is moved to the first place, whichever hand holds it. With both hands empty no
    // row fits and the result is 0.
    if (firstWeapon == 0)
        std::swap(firstWeapon, secondWeapon);
    for (const WeaponPair& pair : kWeaponPairs) {
        if (Contains(pair.first, firstWeapon) && Contains(pair.second, secondWeapon))
            return pair.weaponClass;
    }
    return 0;
}

int GetRealWeaponId(int weapon)
{
    int real = weapon;
    return LuaBridge().Call("GetRealWeaponId", {weapon}, real) ? real : weapon;
}

bool IsCostumeLocation(int location)
{
    return FindRow(kCostumeLocations, &CostumeLocation::location, location);
}

std::array<int, 3> GetEquipSlotIndexes(int location)
{
    if (location == kAmmunitionLocation)
        return {kAmmunitionSlot, -1, -1};
    // The whole mask must match a row. 0x1C00 becomes 0x301, whose bits 0, 8 and 9 give the slots
    // {0, 8, 9}; a location without a row is used as it is.
    if (const CostumeLocation* costume = FindRow(kCostumeLocations, &CostumeLocation::location, location))
        location = costume->base;

    std::array<int, 3> slots{-1, -1, -1};
    size_t found = 0;
    for (int slot = 0; slot < kEquipSlotCount && found < slots.size(); ++slot) {
        if (location & 1 << slot)
            slots[found++] = slot;
    }
    return slots;
}
