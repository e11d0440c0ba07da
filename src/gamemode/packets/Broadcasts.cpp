// What the server tells everybody: broadcasts, rare finds, event music, and marks on the minimap.
#include "base/Clock.h"
#include "base/Text.h"
#include "gamemode/Notices.h"
#include "gamemode/packets/Answers.h"
#include "gamemode/packets/ItemRecords.h"
#include "resource/SoundMgr.h"
#include "script/CForbiddenWordList.h"
#include "ui/controls/UIBalloonText.h"

#include <charconv>

namespace {

// Turns server announcements into chat lines, balloon notices, music and minimap marks. The text
// handlers put their line in the chat and in one of the mode's balloons, then restack the balloons
// so that they don't cover each other. A plain broadcast first goes through ReadBroadcast, which
// settles its text, colour, kind, sender and balloon. The mark handlers store records in the mode
// under an id, so a later packet with the same id replaces the record.
constexpr size_t kMostBroadcastBytes = 1023;

// A name is at least one character, so the search starts after the first.
size_t FindAfterFirstChar(std::string_view text, std::string_view wanted)
{
    // A first character may take several bytes, so its own length is the starting offset. Empty
    // text is answered before CharLength is asked about a character that isn't there.
    return text.empty() ? text.npos : FindText(text, wanted, CharLength(text, 0));
}

bool HasNameTag(std::string_view text)
{
    return FindAfterFirstChar(text, "#") != text.npos;
}

// "Name#tag: words" becomes "Name: words". A '#' among the words is no tag.
std::string WithoutNameTag(std::string_view text)
{
    const size_t tag = FindAfterFirstChar(text, "#");
    const size_t colon = FindAfterFirstChar(text, ":");
    const bool hasColon = colon != text.npos;
    // A colon ahead of the '#' ends the name, so "Bob: take #2" comes back unchanged.
    if (!HasNameTag(text) || (hasColon && colon < tag))
        return std::string(text);
    // Without a colon everything from the '#' on is dropped: "Bob#2" becomes "Bob".
    return fmt::format("{}{}", text.substr(0, tag), hasColon ? text.substr(colon) : "");
}

struct Broadcast {
    std::string text = {};
    Bgr colour = kChatYellow;
    ChatKind kind = ChatKind::Unfiltered;
    std::string sender = {};
    // True shows the notice in notice2, false in notice.
    bool inUpperBalloon = true;
};

// Four letters at the start of the text choose its style, and may bring fields of their own.
Broadcast ReadBroadcast(ByteView body)
{
    constexpr size_t kPrefixSize = 4;
    constexpr size_t kColourSize = 6;
    const auto colourAt = [&](size_t offset) {
        const std::string digits = body.Text(offset, kColourSize);
        uint32_t value = 0;
        // Parsing stops at the first character that is no hex digit, and value stays 0 if there is
        // none at the start, which gives black.
        std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
        return ToBgr(Rgb(value));
    };

    // Lower case makes "TOOL" and "tool" choose the same style.
    const std::string prefix = ToLower(body.Text(0, kPrefixSize));
    if (prefix == "tool")
        return {.text = body.Text(kPrefixSize + kColourSize), .colour = colourAt(kPrefixSize)};
    if (prefix == "blue" || prefix == "블루"_ko)
        return {.text = body.Text(kPrefixSize), .colour = kChatCyan};
    if (prefix == "micc") {
        // The sender's name and then six colour digits stand between the prefix and the words.
        return {.text = body.Text(kPrefixSize + kNameSize + kColourSize),
                .colour = colourAt(kPrefixSize + kNameSize),
                .kind = ChatKind::General,
                .sender = body.Text(kPrefixSize, kNameSize),
                .inUpperBalloon = false};
    }
    if (prefix == "ssss")
        return {.text = body.Text(kPrefixSize), .kind = ChatKind::Siege, .inUpperBalloon = false};
    // No style matched, so the four bytes tested above belong to the words and the text is read
    // again from its start.
    const std::string text = body.Text(0);
    return {.text = WithoutNameTag(text), .inUpperBalloon = !HasNameTag(text)};
}

void Zc_Broadcast(CGameMode& mode, const PacketView& packet)
{
    const Broadcast line = ReadBroadcast(packet.Sub(4, kMostBroadcastBytes));
    ShowChat();
    // A siege line gets no copy in the battle view, but the notice below is shown for it as well.
    if (line.kind == ChatKind::Siege)
        PrintChat(line.text, line.colour, line.kind);
    else
        PrintInBothViews(line.text, line.colour, line.kind, line.sender);
    ShowNotice(line.inUpperBalloon ? mode.m_balloons.notice2 : mode.m_balloons.notice, line.text, line.colour);
    StackNotices(mode.m_balloons);
}

void Zc_Broadcast2(CGameMode& mode, const PacketView& packet)
{
    constexpr int kSmallestFont = 6, kLargestFont = 64; // the balloon's surface grows with it
    std::string text = packet.Text(16);
    // Masked before anything is shown, so the balloon and both chat views carry the same text.
    if (ForbiddenWords().HasWord(text))
        ForbiddenWords().MaskText(text);
    text = WithoutNameTag(text);
    const Bgr colour = ToBgr(Rgb(packet.U32(4)));

    NoticeBalloon& notice = mode.m_balloons.notice;
    ShowNotice(notice, text, colour);
    // A height of 0 becomes 6 and one of 500 becomes 64. The notice is placed afterwards, once its
    // size is settled.
    OpenNotice(notice).SetFontHeight(std::clamp<int>(packet.U16(10), kSmallestFont, kLargestFont));
    PlaceNotice(notice);
    StackNotices(mode.m_balloons); // so that a broadcast above it stays readable
    ShowChat();
    PrintInBothViews(text, colour, ChatKind::Unfiltered);
}

// The name that an item has before it is appraised.
std::string SeenNameOf(int itemId)
{
    ITEM_INFO item;
    item.SetItemId(itemId);
    return item.GetDisplayName();
}

void Zc_ItemObtainNotice(CGameMode& mode, const PacketView& packet)
{
    enum Source { kFromBox, kFromText, kUntold };
    constexpr int kMsgObtainedFrom = 1628, kMsgObtained = 1868;
    const int kind = packet.U8(4);
    const std::string item = SeenNameOf(packet.U16(5));
    const std::string finder = packet.Text(8, packet.U8(7));
    // What follows the name depends on its length: with 5 bytes of name, `rest` starts at 13.
    const ByteView rest = packet.Sub(8 + packet.U8(7));

    std::string source;
    if (kind == kFromBox)
        source = SeenNameOf(rest.U16(1));
    else if (kind == kFromText)
        source = rest.Text(1, rest.U8(0));
    // A kind above 2 also takes the message with a source, and the source is then empty.
    const std::string line =
        kind == kUntold ? FormatMsg(kMsgObtained, finder, item) : FormatMsg(kMsgObtainedFrom, finder, source, item);
    PrintChat(line, kChatYellow);
    ShowNotice(mode.m_balloons.notice, line, kChatOrange);
    StackNotices(mode.m_balloons);
}

void Zc_PlayMusic(CGameMode&, const PacketView& packet)
{
    const std::string name = packet.Text(2, kNameSize);
    // With music off the temporary flag stays as it was, since no track is started.
    if (!SoundMgr().isBgmOn || !StaysInFolder(name))
        return;
    SoundMgr().PlayBgm(fmt::format("bgm\\{}.mp3", name), 1);
    SoundMgr().isTempBgm = true;
}

void Zc_Compass(CGameMode& mode, const PacketView& packet)
{
    constexpr int kRemove = 2;
    const int type = packet.I32(6);
    const uint32_t id = packet.U8(18);
    if (type == kRemove) {
        mode.RemoveCompassMark(id);
        return;
    }
    mode.m_marks.compass[id] = {
        .cell = {packet.I32(10), packet.I32(14)}, .type = type, .colour = ToArgb(Rgb(packet.U32(19))), .time = Now()};
}

void Zc_QuestNpcMark(CGameMode& mode, const PacketView& packet)
{
    constexpr int kNoEffect = 9999;
    const int effect = packet.I16(10);
    // Effect 9999 does not erase the record; it is kept with a cell that lies on no map.
    mode.m_marks.quests[packet.U32(2)] = {
        .cell = effect == kNoEffect ? Point{-1, -1} : CellAt(packet, 6), .effect = effect, .icon = packet.I16(12)};
}

const PacketHandlers kHandlers{
    {0x009a, Zc_Broadcast}, {0x01c3, Zc_Broadcast2}, {0x07fd, Zc_ItemObtainNotice},
    {0x07fe, Zc_PlayMusic}, {0x0144, Zc_Compass},    {0x0446, Zc_QuestNpcMark},
};

} // namespace
