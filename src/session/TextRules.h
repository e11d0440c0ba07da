// Tests on names and typed texts, and the small texts made from ids.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

bool HasEdgeSpace(std::string_view name);
bool IsAsciiText(std::string_view text);
bool HasControlCharacter(std::string_view text);
// Takes the commas out of the text; true when only digits and spaces are left.
bool IsNumberText(std::string& text);

// 0 when `name` could pass for `known` ('I' for 'l', a letter or two changed, added or put in front), else 1. The
// order matters.
int CompareLookAlikeNames(std::string_view name, std::string_view known);

// "town.gat" gives "town.rsw"; a name of four bytes or fewer stays as it is.
std::string MakeRswName(std::string_view mapFileName);

// The code that lets players tell namesakes apart without learning the id itself.
std::string FormatIdCode(uint32_t id);

// Turns the male forms of address in a Korean talk text into the female ones.
std::string AddressAsFemale(std::string_view text);
