// What follows from an item's type, id and wear location.
#pragma once

#include "base/Colour.h"

#include <array>

struct ITEM_INFO;

// The three tabs of the inventory.
bool IsUsableItemType(int type);
bool IsEquipItemType(int type);
bool IsEtcItemType(int type);

Argb GetItemNameColor(const ITEM_INFO& item);

int GetItemViewClass(int itemId); // -1 for shields
int GetItemViewClassRaw(int itemId);
// The weapon class shown for the item ids of both hands.
int GetWeaponPairClass(int firstWeapon, int secondWeapon);
// The class whose sprites and sounds stand in for a weapon class or item; the argument when the scripts do not say.
int GetRealWeaponId(int weapon);

// Values of ITEM_INFO::m_equipState.
constexpr int kBindsWhenWorn = 1;
constexpr int kBoundToCharacter = 2;

constexpr int kAmmunitionLocation = 0x8000;

bool IsCostumeLocation(int location);
// The slots that a wear location fills, in ascending order and padded with -1; kAmmunitionSlot for ammunition.
std::array<int, 3> GetEquipSlotIndexes(int location);
