// The words from which the names of figures' files are made; CUIResourceMgr.h and SpritePaths.h put them together. An
// id outside a table gives that table's default.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class CActRes;
struct ACT_MOTION;

constexpr int kWeaponClassCount = 31;
constexpr int kHeadStyleCount = 30;

// What the data scripts answered at start-up, and the job names of this service.
struct SpriteNameTables {
    std::unordered_map<int, std::string> jobNames;
    std::vector<std::string> accessoryNames;
    std::array<std::string, kWeaponClassCount> weaponNames;
    bool homePalettes = true; // the body palettes of the Korean service, as chosen when the tables were filled
};

// Start-up, once the data scripts are loaded.
void InitJobSpriteNames();
void InitJobDisplayNames();
void InitShadowFactors();

// Of a player's job the name that is shown; of any other the stem of its sprite's files.
const std::string& GetJobSpriteName(int job);

// These take a job id or its index.
std::string_view GetBodyJobName(int job);
std::string_view GetImfJobName(int job);
std::string GetWeaponJobFolder(int job); // the folder, and the start of the file's name
std::string_view GetBodyPaletteJobName(int job);

std::string_view GetSexName(int sex);
int GetHairNumber(int headStyle, int sex);
std::string_view GetAccessoryName(int accessory);
std::string_view GetWeaponSpriteName(int weaponClass);
std::string GetWeaponName(int itemId);
std::string_view GetShieldName(int shieldClass);

// Whether a robe covers the body in a frame. Only the newer scripts know the outfits and mounts: they are asked about
// `shownJob`, the older ones about `job`.
bool IsRobeDrawnOnTop(int robe, int sex, int job, int shownJob, int action, int motion);
// The same for the player's own look.
bool DrawOnTop(int action, int motion, bool altOutfit);

// An accessory with several frames for each of the body's plays them by the clock. Null for any other.
const ACT_MOTION* GetAccessoryMotion(const CActRes& bodyAct, const CActRes& accessoryAct, int action, int bodyFrame,
                                     uint32_t startTime, int& frame);

// A guild's emblem as painted on the ground; without a version, one of the stock flags.
std::string GetGraffitiFileName(int id, int version);
