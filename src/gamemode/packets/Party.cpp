// The player's party: its members, its rules, and the calls for one.
#include "actor/CGameActor.h"
#include "base/Clock.h"
#include "gamemode/packets/SocialAnswers.h"
#include "ui/framework/MessageBoxStyle.h"
#include "ui/party/CPartyBookingData.h"
#include "ui/party/UISeekPartyMBWnd.h"
#include "ui/party/UISeekPartyWnd.h"

namespace {

// Keeps the session's picture of the party in step with the server: its members, leader, sharing
// rules and marks on the map, and also the search for a party. Member packets pass through
// AddMember, which builds the record and notes whether the player leads. Changes of the rules are
// stored first and then announced in chat through PrintRule. The booking handlers change the
// session's booking data and redraw the list window. Leaving clears the party's state, its marks
// and the windows that go with it.
constexpr int kOffline = 1;
constexpr int kMsgEachHisOwn = 287, kMsgShared = 288, kMsgExpRule = 292;

void Zc_PartyCreateAck(CGameMode&, const PacketView& packet)
{
    constexpr ResultLine kResults[] = {{0, 77, kChatCyan}, {1, 78}, {2, 79}, {3, 1387}};
    ShowChat();
    TellResult(kResults, packet.U8(2));
    // Only success opens the messenger; the other results leave just their line in the chat.
    if (packet.U8(2) == 0)
        WindowMgr().MakeWindow(WindowId::Messenger);
}

void PrintRule(int rule, int choice, std::string_view remark = {})
{
    constexpr int kMsgPartySettings = 291;
    // The remark follows the choice directly, so it has to bring its own brackets. By default it
    // is empty and adds nothing.
    PrintChat(fmt::format("{} - {} : {}{}", GetMsgString(kMsgPartySettings), GetMsgString(rule), GetMsgString(choice),
                          remark),
              kChatYellow, ChatKind::PartySettings);
}

void PrintRuleChoice(int rule, int option, int whenOn = kMsgShared)
{
    // Values other than 0 and 1 print nothing. Option 1 prints message 288 unless the caller gives
    // another text, as the pickup rule does with 290.
    if (option == 0 || option == 1)
        PrintRule(rule, option == 0 ? kMsgEachHisOwn : whenOn);
}

// True when sharing is out of the question, which the caller then says in its own way.
bool TakeExpRule(int option)
{
    constexpr int kCannotShare = 2;
    // The option is stored before it is judged, so a 2 reaches the session and the settings window
    // as well.
    Session().m_party.expShare = option;
    SendToWindow(WindowId::PartySetting, WindowMsg::Refresh);
    ShowChat();
    PrintRuleChoice(kMsgExpRule, option);
    return option == kCannotShare;
}

void Zc_PartyExpOption(CGameMode&, const PacketView& packet)
{
    constexpr int kMsgCannotShare = 373;
    if (TakeExpRule(static_cast<int>(packet.U32(2))))
        PrintChatMsg(kMsgCannotShare, kChatYellow, ChatKind::PartySettings);
}

void Zc_PartyOptions(CGameMode&, const PacketView& packet)
{
    constexpr int kMsgPickupRule = 293, kMsgByAnybody = 290, kMsgItemRule = 738, kMsgLevelsApart = 1535;
    Session().m_party.itemPickup = packet.U8(6);
    Session().m_party.itemShare = packet.U8(7);
    // Here the refusal is shown as the each-his-own choice with the reason in brackets, whereas
    // Zc_PartyExpOption prints a message of its own.
    if (TakeExpRule(static_cast<int>(packet.U32(2))))
        PrintRule(kMsgExpRule, kMsgEachHisOwn, fmt::format("({})", GetMsgString(kMsgLevelsApart)));
    PrintRuleChoice(kMsgPickupRule, packet.U8(6), kMsgByAnybody);
    PrintRuleChoice(kMsgItemRule, packet.U8(7));
}

void Zc_PartyInviteSetting(CGameMode&, const PacketView& packet)
{
    constexpr int kMsgRefusing = 1325, kMsgAccepting = 1326;
    Session().m_options.refusePartyInvites = packet.U8(2);
    PrintChatMsg(packet.U8(2) ? kMsgRefusing : kMsgAccepting, kChatPaleYellow);
}

void Zc_PartyMemberPos(CGameMode& mode, const PacketView& packet)
{
    // The player's own position is skipped, so marks are set only for the others.
    if (!IsPlayerId(packet.U32(2)))
        mode.SendMsg(GameMsg::SetPartyMark, packet.U32(2), packet.I16(32), packet.I16(34));
}

void Zc_PartyInvite(CGameMode&, const PacketView& packet)
{
    const std::string name = MaskedNameAt(packet, 6);
    // The name is stored as soon as the invitation arrives, before the player has answered it.
    Session().m_party.name = name;
    WindowMgr().MakeAndSend(WindowId::JoinPartyAccept, WindowMsg::SetPartyInvitation, packet.U32(2), name);
}

// The older packet ends after the result's low byte.
void Zc_PartyInviteAck(CGameMode&, const PacketView& packet)
{
    constexpr int kRefused = 1, kJoined = 2, kNamingResult = 8;
    constexpr int kMsgRefused = 2060, kMsgJoined = 2061, kMsgNamingResult = 1388;
    // Results 1, 2 and 8 are absent because their texts need the name and are handled by the
    // branches below.
    constexpr ResultLine kFailures[] = {{0, 80}, {3, 83}, {4, 608}, {5, 1324}, {7, 71}, {9, 1871}};
    const std::string name = packet.Text(2, kNameSize);
    const int result = GetPacketId(packet) == 0x00fd ? packet.U8(26) : packet.I32(26);
    ShowChat();
    if (result == kRefused)
        PrintChat(name + GetMsgString(kMsgRefused), kChatRed);
    else if (result == kJoined)
        PrintChat(name + GetMsgString(kMsgJoined), kChatCyan);
    else if (result == kNamingResult) // the only refusal whose text takes the name
        PrintChat(FormatMsg(kMsgNamingResult, name), kChatRed);
    else
        TellResult(kFailures, result);
}

// The map's name follows the member's.
MEMBER_INFO AddMember(uint32_t aid, const ByteView& names, int role, int state)
{
    MEMBER_INFO member;
    member.m_isValid = true;
    member.m_aid = aid;
    member.m_characterName = MaskedNameAt(names, 0);
    member.m_mapName = names.Text(kNameSize, kMapNameSize);
    member.m_role = role;
    member.m_state = state;
    // This can only raise the flag. LeaveParty lowers it, and a change of leader sets it either
    // way.
    if (IsPlayerId(aid) && role == MEMBER_INFO::kLeader)
        Session().m_party.isLeader = true;
    Session().AddPartyMember(member);
    return member;
}

void Zc_PartyList(CGameMode&, const PacketView& packet)
{
    // The list is complete in itself, so the old members go first; otherwise someone no longer in
    // it would stay.
    Session().ClearParty();
    Session().m_party.name = MaskedNameAt(packet, 4);
    // A record is 46 bytes: four of id, 24 of name, 16 of map, then one each for role and state at
    // 44 and 45.
    for (const ByteView& record : packet.Records(28, 46))
        AddMember(record.U32(0), record.Sub(4), record.U8(44), record.U8(45));
    Session().RefreshMessengerGroupWnd();
}

std::string_view WithoutFileType(std::string_view map)
{
    // Three characters go and the dot stays, so "town.gat" and "town.rsw" both become "town." and
    // count as the same map. Names of four characters or fewer are returned whole.
    return map.size() > 4 ? map.substr(0, map.size() - 3) : map;
}

// A member who is away loses the mark before the list takes the news.
void Zc_PartyMemberInfo(CGameMode& mode, const PacketView& packet)
{
    const uint32_t aid = packet.U32(2);
    const int state = packet.U8(14);
    Session().m_party.name = MaskedNameAt(packet, 15);
    const std::string map = packet.Text(63, kMapNameSize);
    // Being here takes both: online, and on the player's map. File types are ignored on either
    // side.
    const bool isHere = state != kOffline && WithoutFileType(map) == WithoutFileType(mode.GetMapName());
    if (!isHere && !IsPlayerId(aid))
        mode.SendMsg(GameMsg::DelPartyMark, aid);
    // The slice begins at the member's name, which puts the map at 39 + 24 = 63, the same field
    // that was read above.
    AddMember(aid, packet.Sub(39), packet.I32(6), state);
    Session().RefreshMessengerGroupWnd();
}

void Zc_PartyMemberInfo2(CGameMode& mode, const PacketView& packet)
{
    // This packet is the other one with two more bytes at 79 and 80, so those are read here and
    // the rest is left to Zc_PartyMemberInfo.
    Session().m_party.itemPickup = packet.U8(79) != 0;
    Session().m_party.itemShare = packet.U8(80) != 0;
    Zc_PartyMemberInfo(mode, packet);
    // A member out of sight has no actor to mark, and the list is up to date without it.
    if (CGameActor* actor = mode.FindActor(packet.U32(2)))
        actor->SetTrackedOnMinimap(true);
}

void LeaveParty(CGameMode& mode)
{
    constexpr int kMsgLeft = 84;
    Session().m_party.isLeader = false;
    // The session's party is emptied before the windows and the marks that depend on it are
    // removed.
    Session().ClearParty();
    ShowAndPrintChatMsg(kMsgLeft, kChatCyan);
    WindowMgr().DeleteWindow(WindowId::PartySetting);
    mode.SendMsg(GameMsg::ClearPartyMarks);
    // The dungeon window goes together with the party.
    WindowMgr().DeleteWindow(WindowId::MemorialDungeon);
}

void Zc_PartyMemberLeft(CGameMode& mode, const PacketView& packet)
{
    constexpr int kExpelled = 1;
    constexpr ResultLine kRefusals[] = {Shown(2, 1872), Shown(3, 1873)};
    const int reason = packet.U8(30);
    // Reasons 2 and 3 mean that nobody left, so the function returns before it touches the list or
    // the marks.
    if (TellResult(kRefusals, reason))
        return;
    if (reason <= kExpelled) {
        const std::string listedName = MaskedNameAt(packet, 6);
        // The id is looked up by name, so this has to come before the member is removed from the
        // list.
        mode.SendMsg(GameMsg::DelPartyMark, Session().GetPartyAidByName(listedName));
        Session().RemovePartyMember(listedName);
    }
    // The name is compared as it came, not in the masked form that the list uses.
    if (packet.Text(6, kNameSize) == Session().GetPlayerName())
        LeaveParty(mode);
    Session().RefreshMessengerGroupWnd();
    if (CGameActor* actor = mode.FindActor(packet.U32(2)))
        actor->SetTrackedOnMinimap(false);
}

void Zc_PartyLeaderChanged(CGameMode&, const PacketView& packet)
{
    constexpr int kMember = 1, kMsgNewLeader = 1552;
    CSession& session = Session();
    // This is a copy, so the name and id stay valid while the roles change below.
    const MEMBER_INFO leader = session.GetPartyMemberByAid(packet.U32(6));
    // A leader who is not in the list changes nothing, and the old one keeps the role.
    if (!leader.m_isValid)
        return;
    // The old leader steps down first. Were both ids the same, the second call would win and the
    // role would remain.
    session.SetPartyMemberRole(packet.U32(2), kMember);
    session.SetPartyMemberRole(leader.m_aid, MEMBER_INFO::kLeader);
    // The flag is assigned rather than raised, so the player can lose the lead here as well as
    // gain it.
    session.m_party.isLeader = IsPlayerId(leader.m_aid);
    PrintChat(FormatMsg(kMsgNewLeader, leader.m_characterName), kChatYellow, ChatKind::PartySettings);
    session.RefreshMessengerGroupWnd();
}

void Zc_BookingRegisterAck(CGameMode&, const PacketView& packet)
{
    constexpr int kDuplicate = 2, kMsgDuplicate = 1941, kMsgFailed = 1826;
    // Each result but 0 is a failure that leaves the form open, and 2 has a message of its own.
    if (const int result = packet.I16(2); result != 0) {
        TellPlayer(GetMsgString(result == kDuplicate ? kMsgDuplicate : kMsgFailed));
        return;
    }
    Session().PartyBooking().registeredTick = Now();
    // The requested jobs are read from the form, so this must happen before the form is deleted
    // below.
    if (const auto* form = WindowMgr().GetWindow<UISeekPartyMBWnd>(WindowId::SeekPartyForm))
        UISeekPartyWnd::SetRecruitJobs(form->RequestedJobs());
    // The form goes only once the next window exists, so a failure to create it does not leave the
    // player without either.
    if (WindowMgr().MakeWindow(WindowId::SeekParty))
        WindowMgr().DeleteWindow(WindowId::SeekPartyForm);
}

PARTY_BOOKING_RECORD BookingRecordAt(const PacketView& packet, size_t offset)
{
    return PARTY_BOOKING_RECORD::Read(packet.Sub(offset, PARTY_BOOKING_RECORD::kSize));
}

void Zc_BookingSearchResult(CGameMode&, const PacketView& packet)
{
    constexpr int kMsgNoResults = 1827;
    constexpr size_t kFirstRecord = 5;
    CPartyBookingData& booking = Session().PartyBooking();
    // The search counts as done even if the list was closed in the meantime, though its records
    // are then dropped.
    booking.searched = true;
    if (!WindowMgr().IsOpen(WindowId::SeekPartyList))
        return;
    std::vector<PARTY_BOOKING_RECORD> records;
    for (const ByteView record : packet.Records(kFirstRecord, PARTY_BOOKING_RECORD::kSize))
        records.push_back(PARTY_BOOKING_RECORD::Read(record));
    if (records.empty()) {
        TellPlayer(GetMsgString(kMsgNoResults));
        // AddEntries is not called for an empty answer, so the sign that more can be fetched is
        // taken back here.
        booking.SetMoreOnServer(false);
    } else {
        // Byte 4 tells whether the server holds further entries beyond these.
        booking.AddEntries(records, packet.U8(4) != 0);
    }
    RedrawWindow(WindowId::SeekPartyList);
}

void Zc_BookingDeleteAck(CGameMode&, const PacketView& packet)
{
    constexpr int kFailed = 2, kNothingToDelete = 3, kMsgFailed = 1828, kMsgNothingToDelete = 1829;
    const int result = packet.U16(2);
    if (result == kFailed || result == kNothingToDelete)
        TellPlayer(GetMsgString(result == kFailed ? kMsgFailed : kMsgNothingToDelete));
    // Results 0 and 1 close the window silently, 3 closes it after a message, and 2 shows a
    // message but keeps the window. Values above 3 do nothing.
    if (result < kFailed || result == kNothingToDelete)
        WindowMgr().DeleteWindow(WindowId::SeekParty);
}

void Zc_BookingNewEntry(CGameMode&, const PacketView& packet)
{
    // A new entry has the same record layout as a search result, but starts at byte 2.
    Session().PartyBooking().AddNewEntry(BookingRecordAt(packet, 2));
    RedrawWindow(WindowId::SeekPartyList);
}

void Zc_BookingUpdateEntry(CGameMode&, const PacketView& packet)
{
    std::array<int16_t, PARTY_BOOKING_RECORD::kJobCount> jobs{};
    // The jobs are two bytes each from offset 6, so job 3 is read at 6 + 2 * 3 = 12.
    for (size_t job = 0; job < jobs.size(); ++job)
        jobs[job] = packet.I16(6 + 2 * job);
    // Only the jobs of the entry are sent, and the id at 2 says which entry they belong to.
    Session().PartyBooking().UpdateEntry(packet.U32(2), jobs);
    RedrawWindow(WindowId::SeekPartyList);
}

void Zc_BookingDeleteEntry(CGameMode&, const PacketView& packet)
{
    Session().PartyBooking().RemoveEntry(packet.U32(2));
    RedrawWindow(WindowId::SeekPartyList);
}

// Both invitation packets use one handler, as do both answers to an invitation, where the handler
// checks the packet number to read the result.
const PacketHandlers kHandlers{
    {0x00fa, Zc_PartyCreateAck},      {0x0101, Zc_PartyExpOption},     {0x07d8, Zc_PartyOptions},
    {0x02c9, Zc_PartyInviteSetting},  {0x02df, Zc_PartyMemberPos},     {0x00fe, Zc_PartyInvite},
    {0x02c6, Zc_PartyInvite},         {0x00fd, Zc_PartyInviteAck},     {0x02c5, Zc_PartyInviteAck},
    {0x00fb, Zc_PartyList},           {0x0104, Zc_PartyMemberInfo},    {0x01e9, Zc_PartyMemberInfo2},
    {0x0105, Zc_PartyMemberLeft},     {0x07fc, Zc_PartyLeaderChanged}, {0x0803, Zc_BookingRegisterAck},
    {0x0805, Zc_BookingSearchResult}, {0x0807, Zc_BookingDeleteAck},   {0x0809, Zc_BookingNewEntry},
    {0x080a, Zc_BookingUpdateEntry},  {0x080b, Zc_BookingDeleteEntry},
};

} // namespace
