// The decorative fonts that come with the game, for balloons and signboards.
#pragma once

#include <memory>
#include <string>
#include <string_view>

class FontFile;

// Embedded fonts are numbered from here, in the order they were loaded.
constexpr int kFirstEmbedFontType = 20;

// Starts with no fonts loaded.
bool CreateEmbedFont();
void ReleaseEmbedFont();

// The web address that the fonts were issued for.
void SetEmbedFontName(std::string_view address);

// From "System\Font". A file that is missing or unreadable is reported, and its type draws in the interface font.
bool LoadEmbedFontFile(std::string_view fileName);

// Null when the type is not an embedded font that loaded.
std::shared_ptr<FontFile> GetEmbedFont(int type);
