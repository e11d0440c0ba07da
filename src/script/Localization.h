// Which copy of a file the player's language and skin call for.
#pragma once

#include <string>
#include <string_view>

// The language folder's copy of a data file when there is one, else the name itself.
std::string GetLocalizedPath(std::string_view name);

// For a path that begins with the interface folder: the skin's or the language's copy, else the path itself.
// Each path is looked up once until the skin, the language or the service changes, or ForgetLocalizedUIPaths.
std::string GetLocalizedUIPath(std::string_view path);
// For a new list of skins or a new choice among them: the skin's folder may hold other pictures now.
void ForgetLocalizedUIPaths();

// "|" and the first font's charset as two hexadecimal digits.
std::string GetMessageCharsetTag();
