// Guild emblems kept between runs, one file for each server and guild.
#pragma once

#include "base/Bytes.h"

constexpr std::string_view kEmblemFolder = "_tmpEmblem";

// The name inside the emblem folder, for the chosen server. It is safe whatever that server calls itself.
std::string EmblemFileName(int guildId, int version);

// Stores the emblem as it was received, in place of the guild's other versions.
void SaveEmblemFile(ByteView emblem, int guildId, int version);
