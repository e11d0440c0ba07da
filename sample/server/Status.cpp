// The character's numbers, and the spending of status points. The formulas only have to look plausible.
#include "sample/server/MapServer.h"

#include <algorithm>

namespace sample {
namespace {

constexpr int kFirstStatKind = 13;
constexpr int kHighestStat = 99;

// A stat of 1 to 10 costs 2 points to raise, 11 costs 3, and 98 costs 2 + 97 / 10 = 11. From 99 on
// the cost is 0, which RaiseStat reads as no raise at all.
int RaiseCost(int stat)
{
    return stat < kHighestStat ? 2 + (stat - 1) / 10 : 0;
}

Reply CombatValues(Character& who)
{
    const auto [strength, agility, vitality, intellect, dexterity, luck] = who.stats;
    const Bonuses worn = WornBonuses(who);
    Reply reply(0x00bd, 44);
    reply.U16(2, who.statusPoints);
    // Each stat fills two bytes, its value at 4 + 2n and its next cost at 5 + 2n, so the six of
    // them end at byte 15, just before the derived values.
    for (size_t stat = 0; stat < who.stats.size(); ++stat)
        reply.U8(4 + 2 * stat, who.stats[stat]).U8(5 + 2 * stat, RaiseCost(who.stats[stat]));
    reply.U16(16, strength + dexterity / 5).U16(18, worn.attack).U16(20, 2 * intellect).U16(22, intellect);
    reply.U16(24, vitality).U16(26, worn.defence).U16(28, intellect);
    reply.U16(32, who.level + dexterity).U16(34, who.level + agility).U16(36, 1 + luck / 10).U16(38, 1 + luck / 3);
    return reply.U16(40, 600 - 3 * agility);
}

void RaiseStat(Visitor& player, ByteView request)
{
    Character& who = *player.m_character;
    // A kind below 13 turns into a huge unsigned number here, so the one comparison below refuses
    // both ends.
    const auto index = static_cast<size_t>(request.U16(2) - kFirstStatKind);
    if (index >= who.stats.size())
        return;
    const int cost = RaiseCost(who.stats[index]);
    const bool isRaised = cost > 0 && cost <= who.statusPoints;
    if (isRaised) {
        who.statusPoints -= cost;
        ++who.stats[index];
    }
    // A refusal is answered too, with the unchanged stat. SendStatus follows because costs and
    // derived values depend on the stat.
    player.Send(Reply(0x00bc, 6).U16(2, request.U16(2)).U8(4, isRaised).U8(5, who.stats[index]));
    SendStatus(player);
}

const Answers kAnswers{Stage::Map, {{0x00bb, RaiseStat}}};
const Hook kStatus{Event::MapLoaded, SendStatus}; // the client forgets its weights while a map loads

} // namespace

void SendStatus(Visitor& player)
{
    struct Value {
        uint16_t id;
        int kind;
        int value;
    };
    Character& who = *player.m_character;
    // Both ids share one layout of 8 bytes, so a new value needs just a row. A strength of 10
    // gives a weight limit of 23000, and level 5 needs 250 experience.
    const Value values[] = {
        {0x00b0, 6, who.maxHp},
        {0x00b0, 5, who.hp},
        {0x00b0, 8, who.maxSp},
        {0x00b0, 7, who.sp},
        {0x00b0, 12, who.skillPoints},
        {0x00b0, 25, 20'000 + 300 * who.stats[0]}, // the weight limit, in tenths
        {0x00b1, 1, who.exp},
        {0x00b1, 2, who.jobExp},
        {0x00b1, 20, who.money},
        {0x00b1, 22, 10 * who.level * who.level}, // the experience for the next level
        {0x00b1, 23, 10 * who.jobLevel * who.jobLevel},
    };
    for (const auto& [id, kind, value] : values)
        player.Send(Reply(id, 8).U16(2, kind).U32(4, value));
    player.Send(CombatValues(who));
    player.Send(Reply(0x013a, 4).U16(2, 1)); // the attack range
    SendWeight(player);
}

void SendParameter(Visitor& player, Parameter kind, int value)
{
    player.Send(Reply(0x00b0, 8).U16(2, static_cast<int>(kind)).U32(4, value));
}

void SetHp(Visitor& player, int hp)
{
    Character& who = *player.m_character;
    // std::clamp requires that maxHp is not below 0.
    who.hp = std::clamp(hp, 0, who.maxHp);
    SendParameter(player, Parameter::Hp, who.hp);
}

} // namespace sample
