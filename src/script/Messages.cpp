// The message table and its charset tags.
#include "script/Messages.h"

#include "base/Numeric.h"
#include "base/Text.h"
#include "core/ClientInfo.h"
#include "script/BuiltInMessages.h"
#include "script/Localization.h"
#include "script/TextTable.h"

namespace {

constexpr size_t kLongestTaggedMessage = 259;

const std::string kMissing(kNoMessage);

struct MessageTable {
    std::vector<std::string> texts;
    // Stays empty on the Korean service, where GetMsgFileLine therefore gives kMissing for every
    // line.
    std::vector<std::string> fileLines;
    // A map keeps its strings in place when others are added, so references already given out stay
    // valid.
    std::map<int, std::string> tagged;
    // Shared by all ids out of range: the next one overwrites the text an earlier caller refers
    // to.
    std::string outOfRange;
};

MessageTable g_messages;

const std::string& EntryOf(const std::vector<std::string>& texts, int index)
{
    const std::string* text = ElementAt(texts, index);
    return text ? *text : kMissing;
}

const std::string& Tagged(int id, const std::string& text)
{
    // A first request inserts an empty string, which marks the tagged text as not yet built.
    std::string& cached = g_messages.tagged[id];
    // On the Emirates service the player can change the language while playing.
    if (cached.empty() || IsService(ServiceType::Emirates))
        cached = CutToBytes(GetMessageCharsetTag() + text, kLongestTaggedMessage);
    return cached;
}

} // namespace

void LoadMsgStringTable()
{
    g_messages = {};
    if (IsService(ServiceType::Korea)) {
        // Ids that the built-in list skips keep kMissing, which GetMsgString leaves untagged.
        g_messages.texts.assign(kMessageCount, kMissing);
        for (const BuiltInMessage& message : BuiltInMessages())
            g_messages.texts[message.id] = message.text;
    } else if (auto fields = LoadTextTable("msgStringTable.txt")) {
        // The right-hand assignment runs first: fileLines takes the fields, then texts copies
        // them.
        g_messages.texts = g_messages.fileLines = std::move(*fields);
    }
}

const std::string& GetMsgStringRaw(int id)
{
    if (InRange(id, 0, kMessageCount - 1))
        return EntryOf(g_messages.texts, id);
    return g_messages.outOfRange = fmt::format("NO MSG : {}", id);
}

const std::string& GetMsgString(int id)
{
    // Id 2607 gives "NO MSG : 2607", which differs from kNoMessage, hence the second range test.
    const std::string& text = GetMsgStringRaw(id);
    // Chat commands are compared with what the player types, so they carry no tag.
    if (!Config().multiLanguage || !InRange(id, 0, kMessageCount - 1) || text.starts_with('/') || text == kNoMessage)
        return text;
    return Tagged(id, text);
}

const std::string& GetMsgFileLine(int line)
{
    return EntryOf(g_messages.fileLines, line);
}
