// The one resolver from the game's file names to the disk, and the disk operations built on it.
//
// A game name is relative to the client folder, separates folders with "\" or "/", may come in any letter case and
// is in code page 949 or the service's code page. No name reaches anything outside the client folder. Everything
// here but SetClientFolder may be called from any thread.
#pragma once

#include "base/Bytes.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The disk path under which all game names lie; the working directory until it is set.
void SetClientFolder(std::string diskPath);
const std::string& ClientFolder();

// The one spelling shared by all names of a file: lower case, single backslashes, "." and ".." worked out.
// Nothing for a name that climbs out of the client folder or holds a zero byte.
std::optional<std::string> NormalizePath(std::string_view name);

// The disk path of an existing file or folder.
std::optional<std::string> FindOnDisk(std::string_view name);
// The disk path to write to: existing parts keep the spelling they have on disk. Creates nothing.
std::optional<std::string> DiskPathForWriting(std::string_view name);

// Whether what a disk path names really lies in the client folder, with every link on the way followed, also one that
// leads to nothing yet. Scripts reach only such paths. The client's own reading follows links anywhere, since a
// player may keep a data folder on another disk.
bool IsReallyInClientFolder(const std::string& diskPath);

bool IsDiskFile(std::string_view name);
bool IsDiskFolder(std::string_view name);

// Replaces the file as a whole or not at all. These three fail when the file's folder is missing, and a failure is
// told on standard error once for each name.
bool SaveFile(std::string_view name, ByteView bytes);
bool SaveFile(std::string_view name, std::string_view text);
bool AppendToFile(std::string_view name, std::string_view text);
// For other writers: says once for each name that a file could not be written, and that any older one is kept.
void ReportUnwritten(std::string_view name);

bool DeleteDiskFile(std::string_view name);
bool RenameDiskFile(std::string_view from, std::string_view to);

// Creates each missing level of the folder.
bool MakeDirectoryPath(std::string_view folder);
// Deletes the folder with all below it, silently. Links are removed, not followed; the client folder itself stays.
void DeleteFolderTree(std::string_view folder);

// The names, without the folder and in alphabetical order, that match a pattern of "*" and "?" in any letter case.
std::vector<std::string> ListFiles(std::string_view folder, std::string_view pattern = "*");
std::vector<std::string> ListFolders(std::string_view folder);

// Whether a name from a server, a replay or the player is sure to stay in the folder it is put under: not empty,
// and without separators, ".." or control characters. SanitizeFileName (base/Text.h) mends a name instead.
bool IsPlainFileName(std::string_view name);
