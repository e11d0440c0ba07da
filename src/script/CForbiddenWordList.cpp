// Finding and masking of forbidden words.
#include "script/CForbiddenWordList.h"

#include "base/Text.h"
#include "script/TextTable.h"

namespace {

// Blanks and tabs go from the front, only blanks from the back.
std::string_view TrimWord(std::string_view word)
{
    // For a word of blanks alone the search gives npos, and the minimum then removes the whole
    // word.
    word.remove_prefix(std::min(word.find_first_not_of(" \t"), word.size()));
    // "ab " has its last letter at 1, so 3 - 2 = 1 byte goes. In an empty word npos + 1 wraps to 0
    // and nothing is removed.
    word.remove_suffix(word.size() - (word.find_last_not_of(' ') + 1));
    return word;
}

} // namespace

bool CForbiddenWordList::Load(std::string_view fileName)
{
    const auto entries = LoadTextTable(fileName, TableMode::Lines);
    if (!entries)
        return false;
    for (const std::string& entry : *entries)
        AddWord(entry);
    return true;
}

void CForbiddenWordList::AddWord(std::string_view word)
{
    // Reloading the tables reads the file again into the same list; a word listed twice changes no answer.
    if (std::string lowerCase = ToLower(TrimWord(word)); !lowerCase.empty())
        m_words.push_back(std::move(lowerCase));
}

const std::string* CForbiddenWordList::WordAtStart(std::string_view lowerCaseText) const
{
    // The first match in list order wins, not the longest: with "ab" listed before "abc", the text
    // "abc" matches "ab".
    for (const std::string& word : m_words) {
        if (lowerCaseText.starts_with(word))
            return &word;
    }
    return nullptr;
}

bool CForbiddenWordList::IsClean(std::string_view text) const
{
    const std::string lowerCase = ToLower(text);
    // Moves on by whole characters, so the second byte of a double-byte character is not tried as
    // a start.
    for (std::string_view rest = lowerCase; !rest.empty(); rest.remove_prefix(CharLength(rest, 0))) {
        if (WordAtStart(rest))
            return false;
    }
    return true;
}

void CForbiddenWordList::MaskText(std::string& text) const
{
    const std::string lowerCase = ToLower(text);
    // The text is rebuilt from the lower-case copy, which must therefore be made first.
    text.clear();
    for (std::string_view rest = lowerCase; !rest.empty();) {
        const std::string* word = WordAtStart(rest);
        // A matched word is skipped whole, so no later match overlaps it: with "abc" listed,
        // "xabcy" becomes "x***y".
        const size_t length = word ? word->size() : CharLength(rest, 0);
        if (word)
            text.append(CountTextChars(*word), '*');
        else
            text.append(rest, 0, length);
        rest.remove_prefix(length);
    }
}

CForbiddenWordList& ForbiddenWords()
{
    static CForbiddenWordList list;
    return list;
}

int CountTextChars(std::string_view text)
{
    int count = 0;
    for ([[maybe_unused]] std::string_view character : Characters(text))
        ++count;
    return count;
}
