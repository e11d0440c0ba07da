// Wearing and taking off: the server takes any piece where the client asks to wear it, and remembers where. A piece
// that it knows changes the character's looks and numbers.
#include "sample/server/MapServer.h"

namespace sample {
namespace {

constexpr uint32_t kRightHand = 2;
constexpr uint32_t kLeftHand = 32;

struct Piece {
    int itemId = 0;
    uint32_t location = 0;
};

struct Worn {
    std::map<int, Piece> byIndex; // of the inventory
};

// The item worn in one of the hands, or 0.
int HeldIn(const Worn& worn, uint32_t hand)
{
    for (const auto& [index, piece] : worn.byIndex) {
        if ((piece.location & hand) != 0)
            return piece.itemId;
    }
    return 0;
}

// What the others see in the hands: the right hand's item, and the left hand's above it.
void ShowHands(Visitor& player)
{
    constexpr int kWeaponLook = 2;
    Character& who = *player.m_character;
    const Worn& worn = who.State<Worn>();
    const int weapon = HeldIn(worn, kRightHand);
    const int shield = HeldIn(worn, kLeftHand);
    if (weapon == who.weapon && shield == who.shield)
        return;
    who.weapon = weapon;
    who.shield = shield;
    player.Send(Reply(0x01d7, 11).U32(2, player.m_account->id).U8(6, kWeaponLook).U32(7, weapon | shield << 16));
}

// The bonuses that have changed since they were `before`.
void SendBonuses(Visitor& player, const Bonuses& before)
{
    const Bonuses now = WornBonuses(*player.m_character);
    if (now.attack != before.attack)
        SendParameter(player, Parameter::AttackBonus, now.attack);
    if (now.defence != before.defence)
        SendParameter(player, Parameter::DefenceBonus, now.defence);
}

void TakeOffAt(Visitor& player, std::map<int, Piece>::iterator piece)
{
    constexpr int kTakenOff = 1;
    player.Send(Reply(0x00ac, 7).U16(2, piece->first).U16(4, piece->second.location).U8(6, kTakenOff));
    player.m_character->State<Worn>().byIndex.erase(piece);
}

void Wear(Visitor& player, ByteView request)
{
    constexpr int kWorn = 0;
    const int index = request.U16(2);
    const uint32_t location = request.U32(4);
    if (location == 0)
        return;
    Character& who = *player.m_character;
    const Bonuses before = WornBonuses(who);
    auto& pieces = who.State<Worn>().byIndex;
    // What was worn there comes off first, or the client would lose sight of it.
    for (auto piece = pieces.begin(); piece != pieces.end();) {
        const auto next = std::next(piece);
        if (piece->first != index && (piece->second.location & location) != 0)
            TakeOffAt(player, piece);
        piece = next;
    }
    pieces[index] = {InBag(player, index).itemId, location};
    player.Send(Reply(0x0999, 11).U16(2, index).U32(4, location).U8(10, kWorn));
    ShowHands(player);
    SendBonuses(player, before);
    Report(player, "wears the piece at " + std::to_string(index));
}

void TakeOff(Visitor& player, ByteView request)
{
    auto& pieces = player.m_character->State<Worn>().byIndex;
    const auto found = pieces.find(request.U16(2));
    if (found == pieces.end())
        return;
    const Bonuses before = WornBonuses(*player.m_character);
    TakeOffAt(player, found);
    ShowHands(player);
    SendBonuses(player, before);
}

const Answers kAnswers{Stage::Map, {{0x0998, Wear}, {0x00ab, TakeOff}}};

} // namespace

uint32_t WornLocation(Character& who, int index)
{
    const auto& pieces = who.State<Worn>().byIndex;
    const auto found = pieces.find(index);
    return found == pieces.end() ? 0 : found->second.location;
}

Bonuses WornBonuses(Character& who)
{
    Bonuses bonuses;
    for (const auto& [index, piece] : who.State<Worn>().byIndex) {
        const ItemFacts facts = FactsOf(piece.itemId);
        bonuses.attack += facts.attack;
        bonuses.defence += facts.defence;
    }
    return bonuses;
}

} // namespace sample
