// The names of the sounds that blows make. Where a sound has variants, one is drawn at random.
#pragma once

#include <string>

// Start-up, once the data scripts are loaded.
void InitWeaponHitSounds();

std::string GetArmorHitSoundName(int job);
// An item id or a weapon class; -1 for a blow without a weapon of its own, such as a monster's.
std::string GetWeaponHitSoundName(int weapon);
std::string GetWeaponAttackSoundName(int weaponClass);
std::string GetEnemyHitSoundName(int element);
