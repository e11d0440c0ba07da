// The list of Thai words, as a packed prefix tree, by which a text without spaces is broken into words.
//
// The block starts with the root's list. A list is a three-byte entry for each child, in ascending order, and an end
// byte; the top bit of each says that a word ends at the list's parent. An entry holds the 22-bit position of a record:
// one character and its list, or a count below 32 and a chain of so many characters, each followed by a flag byte
// where a word ends or a list follows.
#pragma once

#include "base/Bytes.h"

#include <string_view>
#include <vector>

class CThaiLexicon {
public:
    static constexpr int kEmptyMatch = 1000;

    // A file that is missing or damaged leaves the lexicon empty.
    bool Load();
    bool ReadFile(std::string_view name); // under the data folder

    int WordCount() const { return static_cast<int>(m_wordCount); }
    bool IsWord(std::string_view text) const;
    // The bytes of the longest word that the text starts with. When a character sorts after all that could follow, the
    // bytes matched so far, word or not; kEmptyMatch for an empty text.
    int LongestMatch(std::string_view text) const;
    // The lengths of the pieces: the longest known words, runs of other writing, and unknown stretches.
    std::vector<int> BreakWords(std::string_view text) const;

    // Building. AddWord is false for a word that is there already or holds a control character.
    bool AddWord(std::string_view word);
    void Pack();
    bool WriteFile(std::string_view name) const; // appends, under the client folder

private:
    struct Node {
        uint8_t character = 0;
        bool endsWord = false;
        std::vector<Node> children = {};
    };

    struct Walk {
        int matched = 0;
        int longestWord = 0;
        bool ranOffList = false;
    };

    uint8_t ByteAt(size_t position) const;
    Walk WalkText(std::string_view text) const;
    size_t FindRecord(size_t list, uint8_t character, Walk& walk) const;
    size_t WalkChain(size_t record, std::string_view text, Walk& walk) const;
    int WordLengthAt(std::string_view text) const;
    void PackList(const Node& parent);
    void PackRecord(const Node& first);

    Node m_root;
    uint32_t m_wordCount = 0;
    uint32_t m_nodeCount = 0;
    Bytes m_trie;
};
