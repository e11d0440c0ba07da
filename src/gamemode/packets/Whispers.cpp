// Private lines between two characters, and blocking them.
#include "gamemode/Notices.h"
#include "gamemode/packets/Answers.h"
#include "session/TextRules.h"
#include "ui/framework/UIWindowMgr.h"

namespace {

// Turns whisper packets into lines on the screen and tells how the player's own whispers and
// blocks fared. Both incoming packets are read into one record, which passes the block list and is
// offered to a whisper window; if no window takes it, it is printed in the chat. The automatic
// reply comes after either route. An acknowledgement carries neither name nor text, so the sending
// side must have stored both in the mode's chat memory beforehand. A count of pending greetings,
// shared through the session, keeps some answers quiet.
struct Whisper {
    uint32_t senderId = 0; // 0 from the older packet
    std::string sender;
    std::string text;
    // Lets the whisper past the block list and adds a notice on the screen.
    bool isFromAdmin = false;
};

// The partner is the one the conversation is with and the speaker is the one who said this line;
// for the player's own whispers they differ. True means that a window took the line and the chat
// should not repeat it.
bool OfferToWhisperWindow(std::string_view partner, std::string_view speaker, std::string_view text, Bgr colour,
                          uint32_t partnerId)
{
    return WindowMgr().OnWhisperReceived(partner, fmt::format("{} : {}", speaker, text), colour, partnerId);
}

// An automatic answer is never answered, or two absent players would talk for ever.
void AutoReply(CGameMode& mode, const Whisper& whisper)
{
    constexpr int kMsgAutoReplyMark = 941;
    const std::string mark = GetMsgString(kMsgAutoReplyMark);
    // The mark is what AutoReply puts before its own text, so an incoming line that begins with it
    // is known to be automatic.
    if (!Session().m_options.autoReply || whisper.text.starts_with(mark))
        return;
    WindowMgr().SetLastChatLine(mark + Session().m_chat.autoReplyText);
    mode.SendMsg(GameMsg::Whisper, whisper.sender);
}

// Reached when the sender is neither an admin nor found by the friend and member checks in
// IntroduceSender. A hit in these two other lookups is therefore suspicious. At most one warning
// is printed, the one about friends first.
void WarnOfLookAlike(std::string_view name)
{
    constexpr int kMsgLikeFriend = 917, kMsgLikeMember = 919;
    if (Session().IsFriendName(name))
        PrintInBothViews(GetMsgString(kMsgLikeFriend), kChatYellow);
    else if (Session().IsGuildMemberName2(name))
        PrintInBothViews(GetMsgString(kMsgLikeMember), kChatYellow);
}

// Square brackets mark a sender who is known; before a stranger's line there may be a warning.
std::string IntroduceSender(const Whisper& whisper)
{
    // Adds the id code after the name, in the brackets given. The older packet has no id, so its
    // senders appear by name alone.
    const auto named = [&](char open, char close) {
        if (whisper.senderId == 0)
            return whisper.sender;
        return fmt::format("{} {}{}{}", whisper.sender, open, FormatIdCode(whisper.senderId), close);
    };
    // The order of the tests decides the label: an admin who is also a friend is introduced as a
    // friend.
    if (WindowMgr().IsFriendName(whisper.sender))
        return fmt::format("[ Friend {} ]", named('(', ')'));
    if (whisper.isFromAdmin)
        return fmt::format("[ {} ]", named('(', ')'));
    if (Session().IsGuildMemberName(whisper.sender))
        return fmt::format("[ Member {} ]", named('(', ')'));
    WarnOfLookAlike(whisper.sender);
    return fmt::format("( From {} )", named('[', ']'));
}

void ShowAdminNotice(CGameMode& mode, std::string_view line)
{
    ShowNotice(mode.m_balloons.notice2, line, kChatYellow);
    StackNotices(mode.m_balloons);
}

void PrintWhisper(CGameMode& mode, const Whisper& whisper)
{
    // IntroduceSender may print a warning, so it has to run before the line is printed.
    const std::string line = fmt::format("{} : {}", IntroduceSender(whisper), whisper.text);
    if (whisper.sender == Session().GetPlayerName())
        return;
    ShowChat();
    PrintChat(line, kChatYellow, whisper.isFromAdmin ? ChatKind::Unfiltered : ChatKind::Whisper, whisper.sender);
    WindowMgr().AddWhisperName(whisper.sender);
    if (whisper.isFromAdmin)
        ShowAdminNotice(mode, line);
    // Reached only for whispers that no window took.
    LogChatLine(mode, line);
}

void ShowWhisper(CGameMode& mode, const Whisper& whisper)
{
    if (Session().IsBlockedName(whisper.sender) && !whisper.isFromAdmin)
        return;
    const bool isTaken = OfferToWhisperWindow(whisper.sender, whisper.sender, whisper.text, kRoomInk, whisper.senderId);
    if (!isTaken)
        PrintWhisper(mode, whisper);
    // Runs whether a window took the whisper or the chat printed it.
    AutoReply(mode, whisper);
    // PrintWhisper has already shown the notice for admin lines that went to the chat; without
    // isTaken they would get it twice.
    if (isTaken && whisper.isFromAdmin)
        ShowAdminNotice(mode, fmt::format("[ {} ] : {}", whisper.sender, whisper.text));
}

void Zc_WhisperRecv(CGameMode& mode, const PacketView& packet)
{
    ShowWhisper(mode, {0, packet.Text(4, kNameSize - 1), packet.Text(32), packet.U32(28) != 0});
}

void Zc_WhisperRecv2(CGameMode& mode, const PacketView& packet)
{
    // The id in front moves the name to 8, and the admin flag is a single byte at 32 instead of
    // four bytes at 28.
    ShowWhisper(mode, {packet.U32(4), packet.Text(8, kNameSize - 1), packet.Text(33), packet.U8(32) != 0});
}

// The answers to a greeting of all friends would flood the chat.
bool TakeGreetingAnswer()
{
    // A reference, so that the count in the session goes down. Each answer uses up one greeting,
    // and with none left answers are shown as usual.
    int& pending = Session().m_chat.pendingGreetings;
    if (pending <= 0)
        return false;
    --pending;
    return true;
}

void ShowDeliveredWhisper(CGameMode& mode, uint32_t targetId)
{
    const std::string name = mode.m_chat.lastWhisperName;
    const std::string text = mode.m_chat.lastWhisperText;
    if (OfferToWhisperWindow(name, Session().GetPlayerName(), text, kOwnRoomInk, targetId))
        return;
    const std::string code = FormatIdCode(targetId);
    const bool isKnown = WindowMgr().IsFriendName(name) || Session().IsGuildMemberName(name);
    const std::string line = isKnown ? fmt::format("[ To {} ({}) ] : {}", name, code, text)
                                     : fmt::format("( To {} ({}) : {}", name, code, text);
    // An answer to a greeting stays out of the chat but is still logged below.
    if (!TakeGreetingAnswer()) {
        ShowChat();
        PrintChat(line, kChatYellow, ChatKind::Whisper, name);
    }
    LogChatLine(mode, line);
}

void Zc_WhisperAck(CGameMode& mode, const PacketView& packet)
{
    enum Result { kDelivered, kOffline, kIgnored, kAllIgnored };
    // Ignored is result 2, which gives 148 + 2 - 1 = 149, and all ignored gives 150.
    constexpr int kMsgOffline = 148; // the other two refusals follow it
    const int result = packet.U8(2);
    if (result == kDelivered) {
        ShowDeliveredWhisper(mode, packet.U32(3));
        return;
    }
    // A friend who is offline is passed over in silence during a greeting.
    if (result == kOffline && TakeGreetingAnswer())
        return;
    // A result beyond the known ones is worded as offline, and also logged.
    const bool isKnown = result <= kAllIgnored;
    const std::string line = fmt::format("({}){}", mode.m_chat.lastWhisperName,
                                         GetMsgString(kMsgOffline + (isKnown ? result - kOffline : 0)));
    ShowAndPrintChat(line, kChatYellow, ChatKind::Whisper);
    if (!isKnown)
        LogChatLine(mode, line);
}

// The rows are for blocking and for unblocking, the columns for the results.
template <size_t kResults>
void TellBlockResult(CGameMode& mode, const PacketView& packet, const int (&messages)[2][kResults],
                     const std::string& name)
{
    ShowChat();
    // Cleared before the result is looked at, so an unknown one does not leave the request
    // pending.
    mode.m_pending.whisperBlock = false;
    // Both bytes come from the packet and serve as indices, so both are checked first. In the
    // table of Zc_WhisperBlockAck, bytes 1 and 2 give message 198.
    if (packet.U8(2) < 2 && packet.U8(3) < kResults)
        PrintChat(name + GetMsgString(messages[packet.U8(2)][packet.U8(3)]), kChatYellow);
}

void Zc_WhisperBlockAck(CGameMode& mode, const PacketView& packet)
{
    TellBlockResult(mode, packet, {{193, 194, 195}, {196, 197, 198}}, mode.m_chat.lastWhisperBlockName);
}

void Zc_WhisperSettingAck(CGameMode& mode, const PacketView& packet)
{
    // This setting concerns everybody, so no name goes in front, and the table has two results
    // instead of three.
    TellBlockResult(mode, packet, {{58, 59}, {60, 61}}, "");
}

void Zc_WhisperBlockList(CGameMode&, const PacketView& packet)
{
    constexpr int kMsgNobody = 62, kMsgBlocked = 63;
    const std::vector<ByteView> names = packet.Records(4, kNameSize);
    // The heading comes first and tells an empty list from one with names.
    ShowAndPrintChatMsg(names.empty() ? kMsgNobody : kMsgBlocked, kChatCyan);
    for (const ByteView& name : names)
        PrintChat(name.Text(0), kChatCyan);
}

const PacketHandlers kHandlers{
    {0x0097, Zc_WhisperRecv},     {0x09de, Zc_WhisperRecv2},      {0x09df, Zc_WhisperAck},
    {0x00d1, Zc_WhisperBlockAck}, {0x00d2, Zc_WhisperSettingAck}, {0x00d4, Zc_WhisperBlockList},
};

} // namespace
