// Packets that only put a numbered message into the chat.
#include "base/Text.h"
#include "core/ClientInfo.h"
#include "gamemode/packets/Answers.h"
#include "net/LoginSupport.h"
#include "session/SpriteNames.h"

namespace {

// Message numbers, taken from a packet, fixed in a handler or looked up by a code, become coloured
// chat lines here. Some helpers open the chat first and some print in both views, so the choice of
// helper decides where a line is seen. A code without a row in its table prints nothing. Long
// lines are cut only after they are put together, so the limit counts the inserted texts too.
// Nothing is remembered between packets, and the one game state changed is the pending item use.
constexpr Bgr kBlessingColour{0x9B9BFF};

void PrintMessage(int message, Bgr colour)
{
    // These five messages are red whatever the caller passes, so a colour sent by the server has
    // no effect on them.
    const bool isWarning = IsOneOf(message, 1221, 1222, 1879, 1880, 2182);
    ShowChat();
    PrintInBothViews(GetMsgString(message), isWarning ? kChatRed : colour);
}

void Zc_Message(CGameMode&, const PacketView& packet)
{
    PrintMessage(packet.U16(2), kChatWhite);
}

void Zc_ColorMessage(CGameMode&, const PacketView& packet)
{
    PrintMessage(packet.U16(2), Bgr(packet.U32(4)));
}

void Zc_MessageValue(CGameMode&, const PacketView& packet)
{
    constexpr size_t kMostBytes = 500;
    // The packet chooses both the message and its value; an empty result prints no line at all.
    if (const std::string line = FormatServerChosenMsg(packet.U16(2), packet.U32(4)); !line.empty())
        PrintChat(CutToBytes(line, kMostBytes), kChatYellow);
}

void Zc_FormatMessage(CGameMode&, const PacketView& packet)
{
    constexpr size_t kMostBytes = 260;
    const std::string& format = GetMsgString(packet.U16(4));
    std::array<std::string, 3> texts;
    size_t count = 0;
    size_t offset = 6;
    // The number of %s in the message decides how many texts are read. They lie one behind another
    // from offset 6 with one byte after each: a text "ab" at 6 puts the next at 6 + 2 + 1 = 9.
    for (size_t at = FindText(format, "%s"); at != format.npos; at = FindText(format, "%s", at + 2)) {
        // Tested before the array is written: a message with a fourth %s is dropped whole, with
        // nothing printed.
        if (count == texts.size())
            return;
        texts[count] = packet.Text(offset);
        offset += texts[count++].size() + 1;
    }
    // All three texts are handed over each time; those the message did not ask for are still
    // empty.
    PrintChat(CutToBytes(FormatList(format, {texts[0], texts[1], texts[2]}, Unfitting::Nothing), kMostBytes),
              kChatWhite);
}

void Zc_SkillMessage(CGameMode&, const PacketView& packet)
{
    PrintChat(fmt::format("[{}] {}", GetSkillName(packet.U16(2)), GetMsgString(packet.I32(4))), Bgr(0xFFCDCD),
              ChatKind::SkillFailure);
}

void Zc_RankMessage(CGameMode&, const PacketView& packet)
{
    constexpr CodeMessage kKinds[] = {{21, 889}, {22, 890}, {23, 891}, {24, 892}, {25, 893}, {28, 894},
                                      {29, 895}, {30, 896}, {31, 897}, {32, 898}, {40, 915}};
    // The 0 stands for no message, so a code between the rows, such as 26, stays silent.
    if (const int message = MessageOfCode(kKinds, packet.I32(2), 0))
        PrintChatMsg(message, kBlessingColour, ChatKind::Status);
}

void Zc_RankMessage2(CGameMode&, const PacketView& packet)
{
    constexpr ResultLine kKinds[] = {{0, 899, kBlessingColour}, {1, 900, kBlessingColour}, {2, 916, kBlessingColour}};
    TellResult(kKinds, packet.I32(2));
}

void Zc_UserCount(CGameMode&, const PacketView& packet)
{
    constexpr int kMsgUserCount = 178;
    // On this service only admins get the message with the number itself; others get a label made
    // from it.
    if (IsService(ServiceType::China) && !IsAdminAID(Session().m_account.aid))
        ShowAndPrintChat(GetUserCountLabel(packet.U32(2)), kChatYellow);
    else
        ShowAndPrintChat(FormatMsg(kMsgUserCount, packet.U32(2)), kChatYellow);
}

void Zc_KickResult(CGameMode&, const PacketView& packet)
{
    constexpr int kMsgKicked = 151, kMsgNotKicked = 152;
    ShowAndPrintChatMsg(packet.U8(2) != 0 ? kMsgKicked : kMsgNotKicked, Bgr(0x0032FF));
}

void Zc_MvpExp(CGameMode&, const PacketView&)
{
    constexpr int kMsgBestFighter = 145, kMsgExtraExp = 146;
    constexpr size_t kMostBytes = 255;
    // Both messages are joined first, so the 255 bytes are for the two together.
    ShowAndPrintChat(CutToBytes(GetMsgString(kMsgBestFighter) + GetMsgString(kMsgExtraExp), kMostBytes), kChatCyan);
}

void Zc_MvpNoItem(CGameMode&, const PacketView&)
{
    constexpr int kMsgRewardTooHeavy = 147;
    ShowAndPrintChatMsg(kMsgRewardTooHeavy, kChatRed);
}

void Zc_NameNotice(CGameMode& mode, const PacketView& packet)
{
    constexpr int kMsgSeeksParty = 1930;
    const std::string line =
        FormatMsg(kMsgSeeksParty, packet.U32(30), packet.Text(2, kNameSize), GetJobSpriteName(packet.I32(26)));
    // An open chat room takes the line even while public chat is muted; the mute counts only when
    // no room is open.
    if (WindowMgr().IsOpen(WindowId::ChatRoom))
        PrintInChatRoom(line, kRoomInk);
    else if (!IsPublicChatMuted())
        PrintChat(line, kChatCyan, ChatKind::Public);
    // Logged in every case, also when the mute kept the line off the screen.
    LogChatLine(mode, line);
}

void Zc_ItemListMessage(CGameMode&, const PacketView& packet)
{
    constexpr int kMsgItemsMissing = 2087;
    constexpr size_t kMostBytes = 511;
    std::string names;
    // The separator goes in front of a name once the text holds something, so two items give "A,
    // B" and a single one has no comma. An empty list still prints the message, with no names in
    // it.
    for (const ByteView& id : packet.Records(4, 2))
        names += (names.empty() ? "" : ", ") + GetItemDesc(id.U16(0)).identified.name;
    ShowAndPrintChat(CutToBytes(FormatMsg(kMsgItemsMissing, names), kMostBytes), kChatRed);
}

void TellInBothViews(std::span<const ResultLine> rows, int code)
{
    if (const ResultLine* row = FindRow(rows, &ResultLine::code, code))
        PrintInBothViews(GetMsgString(row->message), row->colour);
}

void Zc_MapNotice(CGameMode& mode, const PacketView& packet)
{
    constexpr int kItemForbidden = 3;
    constexpr ResultLine kKinds[] = {
        {0, 500}, {1, 501, kChatCyan}, {2, 1334, kChatCyan}, {kItemForbidden, 1335, kChatCyan}};
    TellInBothViews(kKinds, packet.U16(2));
    // The look-up above does not say which row it found, so the code is tested again. Only this
    // notice ends the pending item use.
    if (packet.U16(2) == kItemForbidden)
        mode.m_pending.itemUse = false;
}

void Zc_MemoResult(CGameMode&, const PacketView& packet)
{
    // Rows that give no colour take the default of ResultLine.
    constexpr ResultLine kResults[] = {{0, 217, kChatCyan}, {1, 214}, {2, 216}, {3, 2535}};
    TellInBothViews(kResults, packet.U8(2));
}

const PacketHandlers kHandlers{
    {0x0291, Zc_Message},         {0x09cd, Zc_ColorMessage}, {0x07e2, Zc_MessageValue}, {0x02c2, Zc_FormatMessage},
    {0x07e6, Zc_SkillMessage},    {0x0215, Zc_RankMessage},  {0x0216, Zc_RankMessage2}, {0x00c2, Zc_UserCount},
    {0x00cd, Zc_KickResult},      {0x010b, Zc_MvpExp},       {0x010d, Zc_MvpNoItem},    {0x07dd, Zc_NameNotice},
    {0x08b1, Zc_ItemListMessage}, {0x0189, Zc_MapNotice},    {0x011e, Zc_MemoResult},
};

} // namespace
