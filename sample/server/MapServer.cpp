// The map server: entering and leaving, the clock, the player's posture and the chat.
#include "sample/server/MapServer.h"

#include "base/Clock.h"

namespace sample {
namespace {

// Takes a connection from its login key to a character on a map, and answers the simple requests
// made there. Enter binds the account and the character, which the other handlers then use without
// checking. Each time the client has loaded a map, OnMapLoaded announces it, and that is what
// makes the other topics show their things. WarpTo, Tell and Report serve those topics too.
constexpr int kFacingSouth = 4;

struct Arrival {
    bool hasLoadedAMap = false;
};

void Enter(Visitor& visitor, ByteView request)
{
    Account* account = visitor.m_server.FindAccount(request.U32(2));
    if (!account || account->loginKey != request.U32(10))
        return visitor.Send(Reply(0x0074, 3));
    const auto character = std::ranges::find(account->characters, request.U32(6), &Character::id);
    if (character == account->characters.end())
        return visitor.Send(Reply(0x0074, 3));

    // The account's other connections are hung up before this one takes it over, so that two do
    // not play its characters at once.
    for (Visitor* other : visitor.m_server.Players()) {
        if (other->m_account == account)
            other->HangUp();
    }
    visitor.m_account = account;
    // Points into the account's own list, so what is changed in play stays with the account. The
    // character must not move in that list meanwhile.
    visitor.m_character = &*character;
    visitor.Send(Reply(0x0073, 11).U32(2, Now()).Place(6, character->cell, kFacingSouth));
}

void OnMapLoaded(Visitor& player, ByteView)
{
    // Event::Entered comes once a connection, and before the first Event::MapLoaded.
    if (!std::exchange(player.State<Arrival>().hasLoadedAMap, true))
        Announce(Event::Entered, player);
    Announce(Event::MapLoaded, player);
    Report(player, "is on " + player.m_character->map);
}

void TellTime(Visitor& player, ByteView)
{
    player.Send(Reply(0x007f, 6).U32(2, Now()));
}

// To the town's plaza, whole again; one who has fallen rises first. Or back to the list of characters.
void Restart(Visitor& player, ByteView request)
{
    constexpr int kToCharacters = 1;
    Character& who = *player.m_character;
    const bool hasFallen = who.hp <= 0;
    // Done before the choice is looked at, so that one who goes back to the list of characters is
    // not left fallen there.
    if (hasFallen) {
        who.hp = who.maxHp;
        who.map = kTown;
        who.cell = kTownStart;
    }
    if (request.U8(2) == kToCharacters)
        return player.Send(Reply(0x00b3, 3).U8(2, kToCharacters));
    if (hasFallen)
        player.Send(Reply(0x0148, 8).U32(2, player.m_account->id));
    who.hp = who.maxHp;
    WarpTo(player, kTown, kTownStart);
    SendStatus(player);
}

void Quit(Visitor& player, ByteView)
{
    player.Send(Reply(0x018b, 4));
}

void Act(Visitor& player, ByteView request)
{
    constexpr int kSit = 2;
    constexpr int kStand = 3;
    constexpr int kKeepAttacking = 7;
    const int action = request.U8(2);
    if (action == kSit || action == kStand)
        player.Send(Reply(0x008a, 29).U32(2, player.m_account->id).U32(10, Now()).U8(26, action));
    else
        Attack(player, request.U32(3), action == kKeepAttacking);
}

void EchoChat(Visitor& player, ByteView request)
{
    constexpr size_t kLongestLine = 255;
    const std::string line = request.Text(4, kLongestLine);
    Report(player, "says \"" + line + '"');
    Tell(player, line);
}

const Answers kAnswers{Stage::Map,
                       {
                           {0x022d, Enter},
                           {0x007d, OnMapLoaded},
                           {0x035f, TellTime},
                           {0x00b2, Restart},
                           {0x018a, Quit},
                           {0x0369, Act},
                           {0x00f3, EchoChat},
                       }};

} // namespace

void WarpTo(Visitor& player, std::string_view map, Point cell)
{
    // Comes first, so that a walk under way does not go on from the new cell.
    StopWalking(player);
    Character& character = *player.m_character;
    character.map = map;
    character.cell = cell;
    // Only the client's copy of the name gets the ending; comparisons with kTown or kField need
    // the bare one.
    player.Send(Reply(0x0091, 22).Text(2, 16, character.map + ".gat").U16(18, cell.x).U16(20, cell.y));
}

void Tell(Visitor& player, std::string_view text)
{
    player.Send(Reply::WithText(0x008e, 4, text));
}

void Report(Visitor& player, std::string_view deed)
{
    if (player.m_server.m_onDeed)
        player.m_server.m_onDeed(player.m_character->name + ' ' + std::string(deed));
}

} // namespace sample
