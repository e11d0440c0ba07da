// Splitting of '#'-ended tables.
#include "script/TextTable.h"

#include "core/File.h"
#include "script/Localization.h"

// Cuts table text into '#'-ended fields in one pass, and loads the tables by localized path.
// SplitTextTable returns views into the text, so LoadTextTable copies each one into a string of
// its own before the loaded text goes away.
std::vector<TextField> SplitTextTable(std::string_view text, TableMode mode)
{
    std::vector<TextField> fields;
    size_t start = 0;
    for (size_t at = 0; at < text.size(); ++at) {
        const char byte = text[at];
        if (byte != '#' && byte != '\r' && byte != '\n')
            continue;
        const std::string_view field = text.substr(start, at - start);
        const bool isComment = field.starts_with("//");
        // The start stays put here, so a comment swallows each '#' up to the end of its line.
        if (byte == '#' && isComment)
            continue;
        if (byte == '#' || (byte == '\r' && mode == TableMode::Lines && !field.empty() && !isComment))
            fields.push_back({field, byte == '#'});
        // In Lines mode "a#b\r\n" gives "a" closed and "b" not closed; text after the last
        // terminator gives no field.
        start = at + 1;
    }
    return fields;
}

std::optional<std::string> LoadTableText(std::string_view fileName)
{
    return LoadTextFile(GetLocalizedPath(fileName));
}

std::optional<std::vector<std::string>> LoadTextTable(std::string_view fileName, TableMode mode)
{
    const auto text = LoadTableText(fileName);
    if (!text)
        return std::nullopt;
    std::vector<std::string> fields;
    for (const TextField& field : SplitTextTable(*text, mode))
        fields.emplace_back(field.text);
    return fields;
}

std::string DescrambleTableText(std::string_view text)
{
    return std::string(text);
}
