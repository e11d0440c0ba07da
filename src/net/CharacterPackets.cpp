// The answers of the character server: the list, and making, deleting, renaming and choosing a character.
#include "base/Clock.h"
#include "core/ClientInfo.h"
#include "core/Paths.h"
#include "net/CLoginMode.h"
#include "net/LoginSupport.h"
#include "net/Send.h"
#include "script/Messages.h"
#include "session/CSession.h"
#include "session/TextRules.h"
#include "ui/framework/SendToWindow.h"
#include "ui/framework/UIWindowMgr.h"

#include <fmt/format.h>

namespace {

// Turns the character server's packets into the list in m_chars, the counts in the session's
// roster and a request for the next state. Whole lists are decoded by DecodeCharacters and stored
// through SetCharacters, which limits and counts them; a paged list first gathers in m_pagedChars
// until a page that is not full ends it. Refusals look up a message by the server's code and show
// it before the state changes. Rename answers work through the character window instead, by
// pressing one of its buttons.
constexpr size_t kRecordSize = CHARACTER_INFO::kSize;
constexpr int kSucceeded = 1;
constexpr int kMsgNameTaken = 10;
constexpr int kMsgWrongAddress = 301;
constexpr int kMsgUnknownError = 1816;
constexpr int kMsgDatabaseError = 1817;

// These tables pair a server's code with a message number. A code without a row gets the fallback
// given to MessageOfCode: a 5 in Hc_RefuseEnter leads to message 9.
constexpr CodeMessage kEnterRefusals[] = {{1, 208}, {111, 1865}};
constexpr CodeMessage kMakeRefusals[] = {{0, kMsgNameTaken}, {1, 298}, {2, 1272}, {3, 1355}, {11, 1363}, {12, 2018}};
constexpr CodeMessage kDeleteRefusals[] = {{0, kMsgWrongAddress}, {1, 1356}, {2, 1928}};
constexpr CodeMessage kReserveFailures[] = {{3, kMsgDatabaseError}, {4, 1818}, {5, 1819}};
constexpr CodeMessage kDeleteFailures[] = {{2, 1820}, {3, kMsgDatabaseError}, {4, 1821}, {5, 1822},
                                           {6, 2369}, {7, kMsgWrongAddress}};
constexpr CodeMessage kSelectRefusals[] = {{0, 1350}, {1, 1351}, {2, 1352}, {3, 1353}, {4, 1354}, {5, 1364}};

// After the box, a button of the character window is pressed; Close stands for closing the rename window.
struct RenameOutcome {
    int code;
    int message;
    ButtonId then;
};

using enum ButtonId;

constexpr RenameOutcome kRenameOutcomes[] = {
    {0, 1214, RenameDone}, {1, 1218, Cancel}, {2, 1219, Cancel}, {3, 1215, Rename},
    {4, 1220, Rename},     {5, 2022, Cancel}, {6, 2023, Cancel}, {10, 2024, Cancel},
};

// The same code can lead elsewhere than in the table above: 3 shows message 1215 in both, but
// presses Rename there and closes the rename window here. Codes 7 to 9 have rows here alone.
constexpr RenameOutcome kNewerRenameOutcomes[] = {
    {0, 1214, RenameDone}, {1, 1218, Close},  {2, 1219, Cancel}, {3, 1215, Close},  {4, 1220, Rename}, {5, 2022, Close},
    {6, 2023, Close},      {7, 2027, Rename}, {8, 2028, Rename}, {9, 2029, Rename}, {10, 2024, Close},
};

void Click(ButtonId id)
{
    SendToWindow(WindowId::SelectChar, WindowMsg::Command, id);
}

void TellRenameOutcome(std::span<const RenameOutcome> rows, int code)
{
    const RenameOutcome* row = FindRow(rows, &RenameOutcome::code, code);
    // The box comes first for every known code. If TellMessage answers false the follow-up is
    // dropped, except after a successful rename, which the character window still has to hear of.
    // An unknown code does nothing.
    if (!row || (!TellMessage(row->message) && row->then != RenameDone))
        return;
    if (row->then == Close)
        WindowMgr().DeleteWindow(WindowId::ChangeName);
    else
        Click(row->then);
}

// Most lists name the map by its world file; one keeps the name as the server sent it.
enum class MapName { World, AsSent };

CHARACTER_INFO DecodeCharacter(ByteView record, MapName map = MapName::World)
{
    CHARACTER_INFO character = CHARACTER_INFO::Decode(record, Session().GetSex());
    if (map == MapName::World)
        character.mapName = MakeRswName(character.mapName);
    return character;
}

std::vector<CHARACTER_INFO> DecodeCharacters(const PacketView& packet, size_t offset, MapName map = MapName::World)
{
    std::vector<CHARACTER_INFO> characters;
    for (ByteView record : packet.Records(offset, kRecordSize))
        characters.push_back(DecodeCharacter(record, map));
    return characters;
}

} // namespace

// Takes the list by value, so a caller may pass m_chars itself after changing it. Going through
// here keeps characterCount equal to the size of the list.
void CLoginMode::SetCharacters(std::vector<CHARACTER_INFO> characters)
{
    m_chars = std::move(characters);
    // The smaller of the two sizes means that this can cut but not add blank records: 50 become
    // 42, and 3 stay 3.
    m_chars.resize(std::min(m_chars.size(), kMostCharacters));
    Session().m_roster.characterCount = CountOf(m_chars);
}

// The state of the second password follows, and opens the character window.
void CLoginMode::Hc_AcceptEnter(const PacketView& packet)
{
    constexpr size_t kFirstRecord = 27;
    m_billingInfo = BillingInfo::Decode(packet.Sub(4));
    SetCharacters(DecodeCharacters(packet, kFirstRecord));
    // A packet that ends before its first record is broken too.
    if (const auto rest = static_cast<ptrdiff_t>(packet.Size()) - static_cast<ptrdiff_t>(kFirstRecord);
        rest % static_cast<ptrdiff_t>(kRecordSize) != 0) {
        // The sizes are subtracted as signed numbers, so a packet of 20 bytes gives -7 instead of
        // wrapping round. The box is a notice and no more: the characters stored above stay.
        TellPlayer(fmt::format("CHARACTER_INFO size error!! character num : {}  CHARACTER_INFO size : {}",
                               m_chars.size(), kRecordSize));
    }
}

void CLoginMode::Hc_AcceptEnterHeader(const PacketView& packet)
{
    CharacterRoster& roster = Session().m_roster;
    roster.normalSlots = packet.U8(4);
    roster.premiumSlots = packet.U8(5);
    roster.billingSlots = packet.U8(6);
    roster.firstBound = packet.U8(7);
    roster.secondBound = packet.U8(8);
    m_billingInfo = BillingInfo::Decode(packet.Sub(9));
    // Characters left from a list that did not reach its last page would otherwise be joined to
    // the new one. The characters themselves come in later packets.
    m_pagedChars.clear();
    SetCharacters({});
}

void CLoginMode::Hc_RefuseEnter(const PacketView& packet)
{
    constexpr int kMsgAccessDenied = 9;
    StartOverAfter(MessageOfCode(kEnterRefusals, packet.U8(2), kMsgAccessDenied));
}

void CLoginMode::Hc_CharListPageCount(const PacketView& packet)
{
    // One request goes out for each page, without a page number. The server's count is held to 42,
    // so 1000 sends 42 requests, while zero or a negative count sends none.
    for (int page = 0; page < std::min<int>(packet.I32(2), kMostCharacters); ++page)
        SendPacket(Packet(0x09A1));
}

void CLoginMode::Hc_CharListPage(const PacketView& packet)
{
    constexpr size_t kFullPage = 3;
    if (packet.Sub(4).Size() % kRecordSize != 0)
        return TellPlayer(fmt::format("CHARACTER_INFO size error!! CHARACTER_INFO size : {}", kRecordSize));
    std::vector<CHARACTER_INFO> page = DecodeCharacters(packet, 4);
    // Tested before anything is added, so a page that goes over the limit is refused whole: 42
    // gathered and 1 more make 43.
    if (const size_t total = m_pagedChars.size() + page.size(); total > kMostCharacters)
        return TellPlayer(fmt::format("CHARACTER_INFO Cnt Over {} / {}", total, kMostCharacters));

    for (CHARACTER_INFO& character : page) {
        // Zero means that no deletion is pending and must stay zero. Otherwise 3600 seconds left
        // become the wall time plus 3600, the same form that Hc_DeleteReserveResult stores.
        if (character.deleteTime != 0) // pages carry the time that is left
            character.deleteTime += WallTime();
        m_pagedChars.push_back(character);
    }
    // A full page means that more follow. Seven characters come as 3, 3 and 1; six need an empty
    // third page to end the list.
    if (page.size() == kFullPage)
        return;
    SetCharacters(std::exchange(m_pagedChars, {}));
    // The list that Hc_DeleteResult was waiting for is complete.
    m_charDeleted = false;
    GoTo(LoginState::ChooseChar);
}

void CLoginMode::Hc_CharList2(const PacketView& packet)
{
    SetCharacters(DecodeCharacters(packet, 4, MapName::AsSent));
    GoTo(LoginState::ChooseChar);
}

// The records fill the end of the packet.
void CLoginMode::Hc_MergedCharList(const PacketView& packet)
{
    constexpr size_t kHeaderSize = 24;
    m_billingInfo = BillingInfo::Decode(packet.Sub(4));
    // Bytes that do not make up a whole record are skipped after the header, not at the end: with
    // 5 bytes left over, the first record starts at 24 + 5 = 29.
    SetCharacters(DecodeCharacters(packet, kHeaderSize + packet.Sub(kHeaderSize).Size() % kRecordSize));
    Session().m_roster.mergeCount = CountOf(m_chars);
    GoTo(LoginState::ChooseMergedChar);
}

void CLoginMode::Hc_BlockCharacter(const PacketView& packet)
{
    std::vector<BlockedCharacter>& blocked = Session().m_roster.blocked;
    // The packet replaces the former list, so one without entries leaves nobody blocked.
    blocked.clear();
    for (ByteView record : packet.Records(4, 24, kMostCharacters))
        blocked.push_back({record.U32(0), record.Text(4)});
}

void CLoginMode::Hc_AcceptMakeChar(const PacketView& packet)
{
    Login().chosen = DecodeCharacter(packet.Sub(2));
    m_chars.push_back(Login().chosen);
    // Applies the limit and brings the count up to date. The new character stands last, so with 42
    // already held it is the one that is cut.
    SetCharacters(m_chars);
    GoTo(LoginState::ChooseChar);
}

void CLoginMode::Hc_RefuseMakeChar(const PacketView& packet)
{
    constexpr int kMsgMakeRefused = 11;
    TellMessage(MessageOfCode(kMakeRefusals, packet.U8(2), kMsgMakeRefused));
    GoTo(LoginState::ChooseChar);
}

// The packet is not read. The character to remove is the one in Login().chosen, which must
// therefore stay the same from the request to this answer.
void CLoginMode::Hc_AcceptDeleteChar(const PacketView&)
{
    // The one record of the slot goes; the count falls with it, so that a slot without one hides no other character.
    if (const auto deleted = std::ranges::find(m_chars, Login().chosen.slot, &CHARACTER_INFO::slot);
        deleted != m_chars.end())
        m_chars.erase(deleted);
    SetCharacters(m_chars);
    GoTo(LoginState::ChooseChar);
}

void CLoginMode::Hc_RefuseDeleteChar(const PacketView& packet)
{
    constexpr int kMsgDeleteRefused = 12;
    constexpr int kMsgWrongPassword = 303;
    const int message = MessageOfCode(kDeleteRefusals, packet.U8(2), kMsgDeleteRefused);
    // Code 0 gives message 301, which becomes 303 in Korea; the other codes give the same message
    // for every service.
    TellMessage(message == kMsgWrongAddress && IsService(ServiceType::Korea) ? kMsgWrongPassword : message);
    GoTo(LoginState::ChooseChar);
}

void CLoginMode::SetDeleteTime(uint32_t gid, int64_t time)
{
    if (CHARACTER_INFO* character = FindRow(m_chars, &CHARACTER_INFO::gid, gid))
        character->deleteTime = time;
    // Asked for even when no character has this gid. Entering the state again opens the character
    // window anew, with the changed time.
    GoTo(LoginState::ChooseChar);
}

void CLoginMode::Hc_DeleteReserveResult(const PacketView& packet)
{
    constexpr int kAlreadyReserved = 2;
    // The packet carries the seconds left, and the list holds the moment itself. A result of 2
    // passes without a box or a change.
    if (const int result = packet.I32(6); result == kSucceeded)
        SetDeleteTime(packet.U32(2), WallTime() + packet.I32(10));
    else if (result != kAlreadyReserved)
        TellMessage(MessageOfCode(kReserveFailures, result, kMsgUnknownError));
}

void CLoginMode::Hc_DeleteResult(const PacketView& packet)
{
    if (const int result = packet.I32(6); result == kSucceeded)
        m_charDeleted = true;
    else
        TellMessage(MessageOfCode(kDeleteFailures, result, kMsgUnknownError));
    // After a success the state waits for the new list, whose last page clears the flag. A failure
    // goes back at once, unless the flag is already set, which can also happen while the box runs
    // frames.
    if (!m_charDeleted)
        GoTo(LoginState::ChooseChar);
}

void CLoginMode::Hc_DeleteCancelResult(const PacketView& packet)
{
    if (const int result = packet.I32(6); result == kSucceeded)
        SetDeleteTime(packet.U32(2), 0);
    else
        TellMessage(result == 2 ? kMsgDatabaseError : kMsgUnknownError);
}

void CLoginMode::Hc_NotifyZoneServer(const PacketView& packet)
{
    constexpr size_t kExtensionSize = 4;
    const std::string file = packet.Text(6, 16);
    // Checked before anything is stored. A name must be longer than its extension, or the
    // subtraction below would leave nothing or wrap round; "abcd.gat" has 8 characters and leaves
    // "abcd".
    if (file.size() <= kExtensionSize || !IsPlainFileName(file))
        return FailToConnect();
    Session().m_player.gid = packet.U32(2);
    AdoptCharacter();
    WindowMgr().PostDeleteWnd(WindowMgr().GetWindow(WindowId::SelectChar));
    Session().m_map.name = file.substr(0, file.size() - kExtensionSize);
    Login().mapServer = DecodeServerAddress(packet, 22);
    // The character server is done with; entering the next state connects to the address just
    // stored.
    Connection().Disconnect();
    GoTo(LoginState::ConnectMapServer);
}

void CLoginMode::Hc_RefuseSelectChar(const PacketView& packet)
{
    // Zero is the fallback here, so an unknown code shows no box.
    if (const int message = MessageOfCode(kSelectRefusals, packet.U8(2), 0))
        TellMessage(message);
    // Asked after the box, since the connection can be lost while it is up. Without a connection
    // there is no server to choose a character from.
    GoTo(Connection().IsOpen() ? LoginState::ChooseChar : LoginState::EnterAccount);
}

void CLoginMode::Hc_MapStates(const PacketView& packet)
{
    constexpr size_t kEntrySize = 20;
    constexpr int kMsgNoMap = 1811;
    if (packet.Sub(4).Size() % kEntrySize != 0) {
        TellPlayer(fmt::format("mismatch MapState size(size = {})", kEntrySize));
        return GoTo(LoginState::ChooseChar);
    }
    m_mapStates.clear();
    for (int index = 0; ByteView entry : packet.Records(4, kEntrySize)) {
        if (entry.U32(0) == 0)
            m_mapStates.push_back({index, entry.Text(4)});
        // Counts the entries that are left out too, because the index is the place in the server's
        // list: states 0, 1 and 0 keep the indexes 0 and 2.
        ++index;
    }
    if (!m_mapStates.empty())
        return GoTo(LoginState::ChooseMap);
    TellMessage(kMsgNoMap);
    GoTo(LoginState::ChooseChar);
}

void CLoginMode::Hc_RenameCheck(const PacketView& packet)
{
    constexpr int kMsgConfirmRename = 1213;
    const CharacterRoster& roster = Session().m_roster;
    // The packet is read for nothing but this flag; the name and gid in question are those
    // remembered in the roster. A free name that the player turns down leads back to renaming, as
    // does a taken one once its box is answered.
    const bool isFree = packet.U16(2) != 0;
    if (isFree && AskPlayer(FormatMsg(kMsgConfirmRename, roster.renameName)))
        SendPacket(Packet(0x028F).U32(roster.renameGid));
    else if (isFree || TellMessage(kMsgNameTaken))
        Click(Rename);
}

void CLoginMode::Hc_RenameResult(const PacketView& packet)
{
    TellRenameOutcome(kRenameOutcomes, packet.I16(2));
}

void CLoginMode::Hc_RenameResult2(const PacketView& packet)
{
    // The code is 32 bits wide here, against 16 in Hc_RenameResult.
    TellRenameOutcome(kNewerRenameOutcomes, packet.I32(2));
}

void CLoginMode::Hc_UpdateCharInfo(const PacketView& packet)
{
    const CHARACTER_INFO updated = DecodeCharacter(packet.Sub(2));
    // Both the slot and the gid of the character being renamed must match before the whole record
    // is replaced; otherwise the packet is ignored and the state stays.
    if (CHARACTER_INFO* character = FindCharacter(updated.slot);
        character && character->gid == Session().m_roster.renameGid) {
        *character = updated;
        GoTo(LoginState::ChooseChar);
    }
}

void CLoginMode::Hc_SlotMoveResult(const PacketView& packet)
{
    constexpr int kMsgMoveFailed = 2017;
    // Here 1 stands for failure, not success as kSucceeded does in the deletion answers. Other
    // values are passed over, and the list is not touched.
    if (packet.I16(4) == 1)
        TellMessage(kMsgMoveFailed);
}
