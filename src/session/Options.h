// Saved options. CSession::LoadOptionInfo and SaveOptionInfo keep them in "SaveData\OptionInfo.lua".
#pragma once

#include <string>
#include <string_view>

class CFile;

// What the option scripts hold under a key. They give -1 for a key that is not set, so -1 itself reads as the default.
int GetLuaOptionValue(std::string_view key, int fallback);
float GetLuaOptionFloat(std::string_view key, float fallback);
std::string GetLuaOptionString(std::string_view key, std::string_view fallback);

// A second store, in the settings file, that neither start-up nor shutdown uses.
void SaveOptionsToRegistry();
// False, after setting a few defaults, when nothing was ever saved there.
bool LoadOptionsFromRegistry();

// One line of the options file each: OptionInfoList["key"] = value, ending in CR LF.
bool WriteOptionInt(CFile& file, std::string_view key, int value);
bool WriteOptionFloat(CFile& file, std::string_view key, float value); // with six decimals
bool WriteOptionString(CFile& file, std::string_view key, std::string_view text);

// The text as a string literal for a saved script.
std::string LuaQuoted(std::string_view text);
