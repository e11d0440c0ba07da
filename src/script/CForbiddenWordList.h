// The word filter. Matching ignores the case of ASCII letters and never starts inside a double-byte character.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class CForbiddenWordList {
public:
    // Adds the file's words to those already listed.
    bool Load(std::string_view fileName = "manner.txt");
    void AddWord(std::string_view word);

    bool IsClean(std::string_view text) const;
    bool HasWord(std::string_view text) const { return !IsClean(text); }
    // Puts one star for each character of a listed word, and the whole text into lower case.
    void MaskText(std::string& text) const;

private:
    const std::string* WordAtStart(std::string_view lowerCaseText) const;

    std::vector<std::string> m_words; // in lower case; of two that match, the earlier one counts
};

CForbiddenWordList& ForbiddenWords();

// Characters, not bytes.
int CountTextChars(std::string_view text);
