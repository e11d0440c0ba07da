// Lines, words and numbers with commas.
#include "core/TextUtil.h"

#include "base/Text.h"

// Cuts text into lines and words and reads numbers from it. The lines are views into the caller's
// text and must not outlive it, while the words are copies.
std::vector<std::string_view> SplitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        std::string_view line = text.substr(0, text.find('\n'));
        // The cap covers a last line without a line feed: "ab" would otherwise step 3 bytes into
        // 2.
        text.remove_prefix(std::min(line.size() + 1, text.size()));
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> SplitWords(std::string_view line)
{
    std::vector<std::string> words;
    bool inWord = false;
    for (std::string_view character : Characters(line.substr(0, FindText(line, "//")))) {
        const bool isBlank = character.size() == 1 && std::string_view(" \t\r\n\v\f").find(character) != line.npos;
        if (!isBlank && !inWord)
            words.emplace_back();
        inWord = !isBlank;
        if (inWord)
            words.back() += character;
    }
    return words;
}

int32_t ParseCommaNumber(std::string_view text)
{
    // "1,234" is parsed as "1234".
    return ParseInt(ReplaceAll(text, ",", ""));
}
