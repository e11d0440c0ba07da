// What follows from a job id: the kind of being, its mounted and outfit forms, its weapons and its attack motions.
#pragma once

#include <cstdint>

bool IsPcJob(int job);
bool IsNpcJob(int job);
bool IsMonsterJob(int job);
bool IsOrdinaryNpcSprite(int job); // all but the three that stand for no figure
bool IsJob1285To1287(int job);     // the monsters that wear a guild's emblem

bool IsThirdJob(int job);
bool IsBabyJob(int job);
bool IsSuperNovice(int job);
bool IsSuperNoviceEx(int job);
bool IsAnySuperNovice(int job);
bool IsKagerouOrOboro(int job);
bool IsKagerouOboroRebellion(int job);
// With the flag set, the jobs that exist only for sex 0; with it clear, those only for sex 1. Asked with a
// character's sex, it tells whether the job is of the other sex.
bool IsPairedJob(int job, int flag);

bool IsHomunculusJob(int job); // mercenaries too
bool IsHomunculusSJob(int job);
bool IsHomunculusBaseJob(int job);
bool IsJob6048To6052(int job);   // the evolved homunculi
bool IsHiredFighterJob(int job); // the mercenaries, who are drawn like characters
bool IsMercenaryJob(int id);     // 9001 to 9099; among item ids these are the pet eggs

float GetBabyJobScale(int job);
int GetMountedJob(int job, uint32_t option);
int GetUnmountedJob(int job);
int GetAltOutfitJob(int job);
int GetJobOfAltOutfit(int job);   // only the outfits that need their job's palettes
int GetJobWearingOutfit(int job); // of any outfit body: the first job that it dresses

// A style of 0 becomes the job's own, in place.
void GetDefaultHeadStyle(int& style, int job);
// The row of the per-job name and sound tables.
int GetJobIndex(int job);

bool HasWeaponSprite(int job, int weaponClass);
bool HasShieldSprite(int job, int shield); // a shield class, or an item id
// The weapon is a class, or the item ids of the right hand (low 16 bits) and the left.
bool IsSecondAttackMotion(int job, int sex, int weapon);
float GetAttackMotionFactor(int job, int sex, int weaponClass, bool secondMotion);
// Of an actor's states: standing or flinching.
bool IsState0Or4(int state);
