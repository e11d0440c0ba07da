// A party of one: the player may found one, change its rules and leave it. Nobody else plays here, so an invitation
// finds nobody.
#include "sample/server/MapServer.h"

namespace sample {
namespace {

// Keeps a party whose one member is the character himself, and tells the client of each change.
// The state lies with the character, and an empty name means that he is in none; the handlers for
// changing and leaving do nothing then. Found and ChangeRules store what was asked before they
// send it back.
constexpr size_t kNameWidth = 24;
constexpr size_t kMapWidth = 16;
constexpr int kLeader = 0;
constexpr int kOnline = 0;

struct Party {
    std::string name; // empty while the character is in none
    int exp = 0;
    int pickup = 0;
    int share = 0;
};

Party& PartyOf(Visitor& player)
{
    return player.m_character->State<Party>();
}

void SendRules(Visitor& player)
{
    const Party& party = PartyOf(player);
    player.Send(Reply(0x07d8, 8).U32(2, party.exp).U8(6, party.pickup).U8(7, party.share));
}

void SendMembers(Visitor& player)
{
    // One header and one member: 28 + 46 = 74 bytes. The member's fields are counted from the
    // header's end: id at 0, name at 4, map at 28, and the two flags at 44 and 45.
    constexpr size_t kHeader = 28, kMember = 46;
    const Party& party = PartyOf(player);
    if (party.name.empty())
        return;
    Reply list = Reply::Variable(0x00fb, kHeader + kMember);
    list.Text(4, kNameWidth, party.name).U32(kHeader, player.m_account->id);
    list.Text(kHeader + 4, kNameWidth, player.m_character->name);
    list.Text(kHeader + 28, kMapWidth, player.m_character->map + ".gat");
    player.Send(list.U8(kHeader + 44, kLeader).U8(kHeader + 45, kOnline));
}

void Found(Visitor& player, ByteView request)
{
    constexpr int kFounded = 0, kAlreadyInOne = 2;
    Party& party = PartyOf(player);
    const std::string name = request.Text(2, kNameWidth);
    // An empty name gets the same refusal, as storing it would mean no party at all.
    if (!party.name.empty() || name.empty())
        return player.Send(Reply(0x00fa, 3).U8(2, kAlreadyInOne));
    // The two rules follow the name's 24 bytes, which begin at 2. The third, exp, is not in this
    // request and starts at 0.
    party = {.name = name, .pickup = request.U8(26), .share = request.U8(27)};
    player.Send(Reply(0x00fa, 3).U8(2, kFounded));
    SendMembers(player);
    SendRules(player);
    Report(player, "founds the party " + name);
}

void ChangeRules(Visitor& player, ByteView request)
{
    Party& party = PartyOf(player);
    if (party.name.empty())
        return;
    party.exp = request.I32(2);
    party.pickup = request.U8(6);
    party.share = request.U8(7);
    SendRules(player);
}

void Leave(Visitor& player, ByteView)
{
    constexpr int kLeft = 0;
    Party& party = PartyOf(player);
    if (party.name.empty())
        return;
    // Clears the rules with the name, so SendMembers stays silent on the next map.
    party = {};
    Reply left(0x0105, 31);
    player.Send(left.U32(2, player.m_account->id).Text(6, kNameWidth, player.m_character->name).U8(30, kLeft));
    Report(player, "leaves the party");
}

void Invite(Visitor& player, ByteView request)
{
    constexpr int kNotFound = 7;
    player.Send(Reply(0x02c5, 30).Text(2, kNameWidth, request.Text(2, kNameWidth)).U32(26, kNotFound));
}

// The client forgets the members on every map.
void TellAgain(Visitor& player)
{
    SendMembers(player);
}

const Answers kAnswers{Stage::Map, {{0x01e8, Found}, {0x07d7, ChangeRules}, {0x0100, Leave}, {0x0802, Invite}}};
const Hook kRepeat{Event::MapLoaded, TellAgain};

} // namespace
} // namespace sample
