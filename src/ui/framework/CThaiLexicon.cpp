// Reading, walking and building the packed word tree.
#include "ui/framework/CThaiLexicon.h"

#include "base/Numeric.h"
#include "core/File.h"
#include "core/Paths.h"

#include <algorithm>

namespace {

// Keeps the words in two forms: a tree of nodes that AddWord grows, and the packed block in m_trie
// that the lookups read. Added words are therefore found only after Pack, which rebuilds the block
// from the tree alone; ReadFile fills the block and leaves the tree empty. WalkText goes down the
// block from list to record to list, and IsWord, LongestMatch and BreakWords all rest on what it
// reports. WriteFile stores the block as it stands, so Pack comes before it.
constexpr std::string_view kFileName = "..\\ftwrk.lex";
constexpr size_t kFreeHeaderBytes = 256;
// The counts follow the free bytes and two 16-bit fields, 256 + 4 = 260; five 32-bit fields then
// bring the header to 280.
constexpr size_t kCountsOffset = 260;
constexpr size_t kHeaderSize = 280;

constexpr size_t kEntrySize = 3;
constexpr uint8_t kParentEndsWord = 0x80;
constexpr uint8_t kListEnd = 0x40;
// Six bits here and two whole bytes after them make up the 22-bit position.
constexpr uint8_t kPositionMask = 0x3F;

constexpr uint8_t kFirstCharacter = 32; // smaller bytes are chain lengths and flags
constexpr uint8_t kFlagEndsWord = 2;
constexpr uint8_t kFlagListFollows = 4;

// Position 0 is the root's list, so it cannot stand for "nothing found".
constexpr size_t kNowhere = SIZE_MAX;

// The character classes of code page 874.

bool IsThai(char byte)
{
    return InRange(static_cast<uint8_t>(byte), 0xA1, 0xEE);
}

// A vowel or tone mark that belongs to the letter before it.
bool ClingsToLetter(char byte)
{
    const uint8_t code = static_cast<uint8_t>(byte);
    return InRange(code, 0xD0, 0xDA) || InRange(code, 0xE5, 0xEE);
}

} // namespace

bool CThaiLexicon::Load()
{
    return ReadFile(kFileName);
}

// The old contents go first, tree included, so a failed read leaves nothing of them behind.
bool CThaiLexicon::ReadFile(std::string_view name)
{
    *this = {};
    const Bytes file = LoadFile(name).value_or(Bytes());
    if (file.size() < kHeaderSize)
        return false;
    ByteReader header(file);
    header.Skip(kCountsOffset);
    const uint32_t words = header.U32();
    const uint32_t nodes = header.U32();
    const uint32_t check = header.U32();
    const uint32_t length = header.U32();
    // The subtraction cannot wrap, because a file shorter than the header has already been turned
    // away.
    if (nodes + 2 * words != check || length > file.size() - kHeaderSize)
        return false;
    m_wordCount = words;
    m_nodeCount = nodes;
    m_trie.assign(file.begin() + kHeaderSize, file.begin() + kHeaderSize + length);
    return true;
}

// Whatever lies outside the block reads as the end of a list.
uint8_t CThaiLexicon::ByteAt(size_t position) const
{
    return position < m_trie.size() ? m_trie[position] : kListEnd;
}

// Entries ascend, so the first character that is not smaller settles the search. In a list of a
// and c, looking for b stops at c, while looking for d runs off the end; only the latter sets
// ranOffList, which LongestMatch depends on.
size_t CThaiLexicon::FindRecord(size_t list, uint8_t character, Walk& walk) const
{
    for (size_t entry = list; !(ByteAt(entry) & kListEnd); entry += kEntrySize) {
        const size_t record = (ByteAt(entry) & kPositionMask) << 16 | ByteAt(entry + 1) << 8 | ByteAt(entry + 2);
        // A chain record starts with its count, so its first character is one byte further on.
        const uint8_t first = ByteAt(ByteAt(record) < kFirstCharacter ? record + 1 : record);
        if (first >= character)
            return first == character ? record : kNowhere;
    }
    walk.ranOffList = true;
    return kNowhere;
}

// Gives the list that follows the chain, when the text matches all of it.
size_t CThaiLexicon::WalkChain(size_t record, std::string_view text, Walk& walk) const
{
    size_t at = record + 1;
    uint8_t flags = 0;
    for (int left = ByteAt(record); left > 0; --left) {
        if (walk.matched == CountOf(text) || ByteAt(at++) != static_cast<uint8_t>(text[walk.matched]))
            return kNowhere;
        ++walk.matched;
        // A byte below 32 here can only be a flag. The last character of a packed chain always has
        // one, since it either leads to a list or is a leaf that ends a word; the count of the
        // next record is thus never taken for a flag.
        flags = ByteAt(at) < kFirstCharacter ? ByteAt(at++) : 0;
        if (flags & kFlagEndsWord)
            walk.longestWord = walk.matched;
    }
    // These are the flags of the last character, and `at` has already passed them.
    return flags & kFlagListFollows ? at : kNowhere;
}

CThaiLexicon::Walk CThaiLexicon::WalkText(std::string_view text) const
{
    Walk walk;
    for (size_t list = 0; list != kNowhere;) {
        // This comes before the test for the end of the text, so that a word as long as the text
        // itself still counts. Even a list without children has an end byte to carry the bit.
        if (ByteAt(list) & kParentEndsWord)
            walk.longestWord = walk.matched;
        if (walk.matched == CountOf(text))
            break;
        const size_t record = FindRecord(list, static_cast<uint8_t>(text[walk.matched]), walk);
        if (record == kNowhere)
            break;
        if (ByteAt(record) < kFirstCharacter) {
            list = WalkChain(record, text, walk);
        } else {
            ++walk.matched;
            list = record + 1;
        }
    }
    return walk;
}

bool CThaiLexicon::IsWord(std::string_view text) const
{
    // The walk cannot tell a root that ends a word, the empty one, from a root that does not.
    if (text.empty())
        return (ByteAt(0) & kParentEndsWord) != 0;
    return WalkText(text).longestWord == CountOf(text);
}

int CThaiLexicon::LongestMatch(std::string_view text) const
{
    if (text.empty())
        return kEmptyMatch;
    const Walk walk = WalkText(text);
    // With only "abc" and "abd" packed, "abz" gives 2, because z runs off the list of c and d;
    // "aba" stops at c and gives 0, as no word has ended.
    return walk.ranOffList ? walk.matched : walk.longestWord;
}

// The longest word that does not part a letter from its marks; 0 when there is none.
int CThaiLexicon::WordLengthAt(std::string_view text) const
{
    int length = WalkText(text).longestWord;
    // Searching one byte less than the rejected length forces a shorter word, so the loop must
    // end. The mark is looked for in the full text, not in the shortened one.
    while (length > 0 && length < CountOf(text) && ClingsToLetter(text[length]))
        length = WalkText(text.substr(0, length - 1)).longestWord;
    return length;
}

std::vector<int> CThaiLexicon::BreakWords(std::string_view text) const
{
    std::vector<int> lengths;
    for (; !text.empty(); text.remove_prefix(lengths.back())) {
        int length = WordLengthAt(text);
        if (length == 0) {
            // An unknown stretch takes at least one byte, so the outer loop always advances and
            // the lengths add up to the whole text. It ends where the writing changes between Thai
            // and other, or where a known word starts.
            do
                ++length;
            while (length < CountOf(text) && IsThai(text[length]) == IsThai(text[0]) &&
                   WordLengthAt(text.substr(length)) == 0);
        }
        lengths.push_back(length);
    }
    return lengths;
}

bool CThaiLexicon::AddWord(std::string_view word)
{
    // Bytes below 32 would read as counts or flags in the block. They are refused before the tree
    // is touched, so a refused word leaves no nodes behind.
    if (std::ranges::any_of(word, [](uint8_t byte) { return byte < kFirstCharacter; }))
        return false;
    Node* node = &m_root;
    for (const uint8_t character : word) {
        // Inserting at the lower bound keeps the children sorted, which FindRecord needs in order
        // to stop early.
        auto child = std::ranges::lower_bound(node->children, character, {}, &Node::character);
        if (child == node->children.end() || child->character != character) {
            child = node->children.insert(child, {.character = character});
            ++m_nodeCount;
        }
        node = &*child;
    }
    // A word that is there already has added no nodes on the way, so both counts still hold.
    if (node->endsWord)
        return false;
    node->endsWord = true;
    ++m_wordCount;
    return true;
}

void CThaiLexicon::Pack()
{
    m_trie.clear();
    PackList(m_root);
}

// Room for all entries and the end byte is taken first; each position is filled in once its
// record's start is known. Indices are used because the block may move in memory as it grows.
// Position 0x012345 is stored as 01 23 45, with the word mark in the top bit of the first byte.
void CThaiLexicon::PackList(const Node& parent)
{
    const uint8_t mark = parent.endsWord ? kParentEndsWord : 0;
    size_t entry = m_trie.size();
    m_trie.resize(entry + kEntrySize * parent.children.size());
    m_trie.push_back(kListEnd | mark);
    for (const Node& child : parent.children) {
        const size_t record = m_trie.size();
        m_trie[entry++] = mark | (record >> 16 & kPositionMask);
        m_trie[entry++] = static_cast<uint8_t>(record >> 8);
        m_trie[entry++] = static_cast<uint8_t>(record);
        PackRecord(child);
    }
}

void CThaiLexicon::PackRecord(const Node& first)
{
    std::vector<const Node*> chain{&first};
    // A chain stops at 31 characters, so that its count stays below 32; what remains goes into a
    // list of one entry.
    while (chain.back()->children.size() == 1 && chain.size() + 1 < kFirstCharacter)
        chain.push_back(&chain.back()->children.front());
    if (chain.size() == 1) {
        m_trie.push_back(first.character);
        return PackList(first);
    }

    // For "ab" and "abc" the chain is the count 3, then a, b, flag 2, c, flag 2, with no list
    // after it.
    const bool listFollows = !chain.back()->children.empty();
    m_trie.push_back(static_cast<uint8_t>(chain.size()));
    for (const Node* node : chain) {
        m_trie.push_back(node->character);
        if (const int flags =
                (node->endsWord ? kFlagEndsWord : 0) | (listFollows && node == chain.back() ? kFlagListFollows : 0))
            m_trie.push_back(static_cast<uint8_t>(flags));
    }
    if (listFollows)
        PackList(*chain.back());
}

bool CThaiLexicon::WriteFile(std::string_view name) const
{
    constexpr uint16_t kSignature = 0x02FF;
    constexpr uint16_t kVersion = 2;
    ByteWriter file;
    file.Zeros(kFreeHeaderBytes).U16(kSignature).U16(kVersion);
    // The third number is the sum that ReadFile checks against the two counts.
    file.U32(m_wordCount).U32(m_nodeCount).U32(m_nodeCount + 2 * m_wordCount).U32(CountOf(m_trie)).U32(1);
    file.Append(m_trie);
    return AppendToFile(name, AsText(file.Data()));
}
