// The reader of the data tables whose fields end in '#'. A field that begins with "//" is a comment to the line's end.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class TableMode {
    Fields, // only '#' ends a field; the rest of a line is dropped
    Lines,  // a carriage return ends one too, unless it is empty; a bare line feed still drops it
};

struct TextField {
    std::string_view text;
    bool closed = false; // ended by '#', not by the end of its line
};

// The fields point into the text.
std::vector<TextField> SplitTextTable(std::string_view text, TableMode mode);

// These take the language's copy of the data file when there is one, and give nothing when it cannot be read.
std::optional<std::string> LoadTableText(std::string_view fileName);
std::optional<std::vector<std::string>> LoadTextTable(std::string_view fileName, TableMode mode = TableMode::Fields);

// Turns the Korean service's stored table texts into plain ones and back. No byte substitution ships with this
// client, so those tables have to be stored plain.
std::string DescrambleTableText(std::string_view text);
