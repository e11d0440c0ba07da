// The mode's messages that are nothing but a packet made of their arguments.
#include "base/Text.h"
#include "gamemode/GameHandlers.h"
#include "net/Send.h"
#include "session/CSession.h"

namespace {

// One field of a request: how it is written, and from which argument.
struct Field {
    // End is the default kind, so places in a request that a row leaves out write nothing.
    enum class Kind { End, U8, U16, U32, Text, FullText, NumberInText, Flag16, Zero, AccountId, CharacterId };

    Kind kind = Kind::End;
    // Position among the message's arguments, not a value. Kinds that take no argument leave it at
    // 0.
    size_t argument = 0;
    // Bytes in the packet, read for Text, FullText and Zero; the other kinds have a fixed size.
    size_t width = 0;
};

using enum Field::Kind;

// The helpers below name an argument by position, while their order in a row is the order in the
// packet. NpcSelect's {Long(1), Byte(0)} writes args[1] in four bytes, then args[0] in one.
constexpr Field Byte(size_t argument)
{
    return {U8, argument};
}
constexpr Field Word(size_t argument)
{
    return {U16, argument};
}
constexpr Field Long(size_t argument)
{
    return {U32, argument};
}
constexpr Field Chars(size_t argument, size_t width)
{
    return {Text, argument, width};
}
// A field that the text may fill to its last byte, with no zero after it.
constexpr Field FullChars(size_t argument, size_t width)
{
    return {FullText, argument, width};
}
// The same 24 that Requests.h calls kNameField. That header is not included here, so a change of
// width has to be made in both places.
constexpr Field Name(size_t argument)
{
    return Chars(argument, 24);
}
// A name passed on as the 24 bytes that hold it, which it may fill.
constexpr Field WholeName(size_t argument)
{
    return FullChars(argument, 24);
}
constexpr Field Zeros(size_t width)
{
    return {Zero, 0, width};
}
// These two hold no id, just the kind. The id is read from the session when a packet is written,
// so a constant can stand for it.
constexpr Field kOwnAccount{AccountId};
constexpr Field kOwnCharacter{CharacterId};

// Three fields are the limit; a row with a fourth does not compile until the array grows.
struct Request {
    GameMsg msg;
    uint16_t id;
    Field fields[3] = {};
};

// One row is a whole handler: message, packet id, then fields in packet order. A row fits when the
// packet needs no condition and changes no state; otherwise the message belongs in a handler of
// its own. MapMove, for example, writes 16 bytes of text and two 16-bit numbers, 20 bytes after
// the id. Several messages may share an id, as RemoveCart, RemoveFalcon and Dismount do, but a
// message should have one row. The table has static storage, which the handlers rely on.
constexpr Request kRequests[] = {
    // NPCs and leaving
    {GameMsg::NpcNext, 0x00b9, {Long(0)}},
    {GameMsg::NpcSelect, 0x00b8, {Long(1), Byte(0)}},
    {GameMsg::LeaveNpcShop, 0x09d4},
    {GameMsg::LeaveLimitedShop, 0x09d8},
    {GameMsg::Restart, 0x00b2, {Byte(0)}},
    {GameMsg::Revive, 0x0292},
    {GameMsg::RequestDisconnect, 0x018a, {Zeros(2)}},

    // The character
    // A map file name of sixteen bytes fills its field.
    {GameMsg::WarpSelect, 0x011b, {Word(1), FullChars(0, 16)}},
    {GameMsg::RememberWarpPoint, 0x011d},
    {GameMsg::RemoveCart, 0x012a},
    {GameMsg::RemoveFalcon, 0x012a},
    {GameMsg::Dismount, 0x012a},
    {GameMsg::ChangeCart, 0x01af, {Word(0)}},
    {GameMsg::SelectAutoSpell, 0x01ce, {Long(0)}},
    {GameMsg::SelectListedSkill, 0x0443, {Long(1), Word(0)}},
    {GameMsg::HeadShake, 0x01e7},
    {GameMsg::AgreeStarPlace, 0x0254, {Byte(0)}},
    {GameMsg::SetEquipOpen, 0x02d8, {Zeros(4), Long(0)}},
    {GameMsg::RequestHuntingList, 0x0279},
    {GameMsg::RequestRanking, 0x097c, {Word(0)}},
    {GameMsg::RequestRemainingTime, 0x01c0},
    {GameMsg::DrawCollection, 0x08b5, {Long(0)}},
    {GameMsg::SendValuePair, 0x0a06, {Word(0), Word(1)}},

    // Items
    {GameMsg::IdentifyItem, 0x0178, {Word(0)}},
    {GameMsg::InsertCard, 0x017c, {Word(1), Word(0)}},
    {GameMsg::MakeArrow, 0x01ae, {Word(0)}},
    {GameMsg::MakeListedItem, 0x025b, {Word(1), Word(0)}},
    {GameMsg::RefineWeapon, 0x0222, {Long(0)}},
    {GameMsg::TradeOk, 0x00eb},
    {GameMsg::TradeCancel, 0x00ed},
    {GameMsg::TradeCommit, 0x00ef},
    {GameMsg::CloseVending, 0x012e},
    {GameMsg::CloseBuyingStore, 0x0817},

    // Other players
    {GameMsg::ChatRoomSetOwner, 0x00e0, {Long(1), Name(0)}},
    {GameMsg::ChatRoomKick, 0x00e2, {Name(0)}},
    {GameMsg::LeaveParty, 0x0100},
    {GameMsg::SetPartyExpOption, 0x0102, {Long(0)}},
    {GameMsg::PartyOptions, 0x07d7, {Long(0), Byte(1), Byte(2)}},
    {GameMsg::ChangePartyLeader, 0x07da, {Long(0)}},
    {GameMsg::RemoveFriend, 0x0203, {Long(0), Long(1)}},
    {GameMsg::RequestAdoption, 0x01f9, {Long(0)}},

    // Guilds
    {GameMsg::RequestGuildRights, 0x014d},
    {GameMsg::RequestGuildPage, 0x014f, {Long(0)}},
    {GameMsg::RequestGuildMemberInfo, 0x0157, {Long(0)}},
    {GameMsg::GuildReply, 0x016b, {Long(0), Long(1)}},
    {GameMsg::GuildAlly, 0x0170, {Long(0), kOwnAccount, kOwnCharacter}},
    {GameMsg::GuildAllyReply, 0x0172, {Long(0), Long(1)}},
    {GameMsg::GuildOppose, 0x0180, {Long(0)}},
    {GameMsg::EndGuildRelation, 0x0183, {Long(0), Long(1)}},

    // Companions
    {GameMsg::RenamePet, 0x01a5, {Name(0)}},
    {GameMsg::SelectPetEgg, 0x01a7, {Word(0)}},
    {GameMsg::RequestPetEggInfo, 0x01a8, {Word(0)}},
    {GameMsg::CatchPet, 0x019f, {Long(0)}},
    {GameMsg::PetCommand, 0x01a1, {Byte(0)}},
    {GameMsg::HomunMenu, 0x0361, {Zeros(2), Byte(0)}},
    {GameMsg::RenameHomun, 0x0231, {Name(0)}},
    {GameMsg::MercenaryCommand, 0x029f, {Byte(0)}},

    // Mail and auctions
    {GameMsg::RequestMailList, 0x023f},
    {GameMsg::ResetMailAttachment, 0x0246, {Word(0)}},
    {GameMsg::OpenMail, 0x0241, {Long(0)}},
    {GameMsg::DeleteMail, 0x0243, {Long(0)}},
    {GameMsg::ReturnMail, 0x0273, {Long(0), WholeName(1)}},
    {GameMsg::TakeMailAttachment, 0x0244, {Long(0)}},
    {GameMsg::AuctionReset, 0x024b, {Word(0)}},
    {GameMsg::AuctionPlaceItem, 0x024c, {Word(0), Long(1)}},
    {GameMsg::AuctionRegister, 0x024d, {Long(0), Long(1), Word(2)}},
    {GameMsg::AuctionCancel, 0x024e, {Long(0)}},
    {GameMsg::AuctionBid, 0x024f, {Long(0), Long(1)}},
    {GameMsg::AuctionOwnList, 0x025c, {Word(0)}},
    {GameMsg::AuctionEnd, 0x025d, {Long(0)}},

    // Game masters
    {GameMsg::KickChar, 0x00cc, {Long(0)}},
    {GameMsg::KickAll, 0x00ce},
    {GameMsg::MapMove, 0x0140, {Chars(0, 16), Word(1), Word(2)}},
    {GameMsg::ChangeCellType, 0x0198, {Word(0), Word(1), {Flag16, 2}}},
    {GameMsg::ChangeOwnOption, 0x019d, {Long(0)}},
    {GameMsg::RemoveAccount, 0x0843, {{NumberInText, 0}}},
    {GameMsg::ShiftToChar, 0x01bb, {Name(0)}},
    {GameMsg::RecallAccount, 0x0842, {{NumberInText, 0}}},
    {GameMsg::SummonChar, 0x01bd, {Name(0)}},
    {GameMsg::MuteByName, 0x0212, {WholeName(0)}},
    {GameMsg::OpenBargainTool, 0x09b4, {kOwnAccount}},
};

// Appends one field to the packet, so calling it in row order gives the packet its layout. A new
// Kind needs a case here, since an unhandled one would add nothing and shift the fields after it.
void Write(Packet& packet, const Field& field, const MsgArg& value)
{
    switch (field.kind) {
    // Writes nothing but does not end the loop in AddRequests, which goes on to the remaining
    // places.
    case End:
        break;
    // The three number kinds read the argument at 64 bits; the kind alone decides how many bytes
    // are written.
    case U8:
        packet.U8(value.Int64());
        break;
    case U16:
        packet.U16(value.Int64());
        break;
    case U32:
        packet.U32(value.Int64());
        break;
    case Text:
        packet.Text(value.Text(), field.width);
        break;
    case FullText:
        packet.UnterminatedText(value.Text(), field.width);
        break;
    // The argument is text that holds a number, as RemoveAccount and RecallAccount get it: the
    // text "2000001" goes out as the number 2000001 in four bytes, not as characters.
    case NumberInText:
        packet.U32(ParseInt64(value.Text()));
        break;
    // A truth value in two bytes: 1 for true, 0 for false.
    case Flag16:
        packet.U16(value.Bool());
        break;
    case Zero:
        packet.Zeros(field.width);
        break;
    // Taken from the session at this moment, so it is right for whoever is logged in when the
    // message comes.
    case AccountId:
        packet.U32(Session().m_account.aid);
        break;
    case CharacterId:
        packet.U32(Session().m_player.gid);
        break;
    }
}

// Returns a value just so that it can initialise kAdded.
bool AddRequests()
{
    // The loop variable has to be a reference. The handler captures it by reference and so refers
    // to the table's own row; with a copy per turn it would refer to something gone after the
    // loop.
    for (const Request& request : kRequests) {
        AddMessageHandler(request.msg, [&request](CGameMode&, const MsgArgs& args) {
            Packet packet(request.id);
            // Runs over all three places, including unused ones. Those have argument 0, so args[0]
            // is looked up even for a message without arguments, and Write then ignores it.
            for (const Field& field : request.fields)
                Write(packet, field, args[field.argument]);
            SendPacket(packet);
        });
    }
    return true;
}

// Initialising this adds the handlers during static initialisation, so AddMessageHandler must be
// able to take them that early, whatever the order in which source files are initialised.
const bool kAdded = AddRequests();

} // namespace
