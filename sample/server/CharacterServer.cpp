// The character server: the list, making and deleting, and the hand-over to the map server.
#include "base/Clock.h"
#include "sample/server/Answers.h"

namespace sample {
namespace {

constexpr int kSlotCount = 9;
constexpr size_t kRecordSize = 144;
constexpr uint32_t kDeleteDelaySeconds = 10;
constexpr int kDone = 1;

void PutRecord(Reply& reply, size_t at, const Character& who)
{
    reply.U32(at, who.id)
        .U32(at + 4, who.exp)
        .U32(at + 8, who.money)
        .U32(at + 12, who.jobExp)
        .U32(at + 16, who.jobLevel);
    reply.U16(at + 40, who.statusPoints).U32(at + 42, who.hp).U32(at + 46, who.maxHp);
    reply.U16(at + 50, who.sp).U16(at + 52, who.maxSp).U16(at + 54, who.speed).U16(at + 56, who.job);
    reply.U16(at + 58, who.hairStyle).U16(at + 60, who.weapon).U16(at + 62, who.level).U16(at + 64, who.skillPoints);
    reply.U16(at + 68, who.shield).U16(at + 70, who.headgear).U16(at + 74, who.hairColour);
    reply.Text(at + 78, 24, who.name);
    for (size_t stat = 0; stat < who.stats.size(); ++stat)
        reply.U8(at + 102 + stat, who.stats[stat]);
    reply.U8(at + 108, who.slot).Text(at + 112, 16, who.map + ".gat").U32(at + 128, who.deleteTime);
}

template <class Field, class Value>
Character* FindCharacter(Account& account, Field Character::*field, const Value& value)
{
    const auto found = std::ranges::find(account.characters, value, field);
    return found == account.characters.end() ? nullptr : &*found;
}

Character* NamedAt2(Visitor& visitor, ByteView request)
{
    return FindCharacter(*visitor.m_account, &Character::id, request.U32(2));
}

void Enter(Visitor& visitor, ByteView request)
{
    visitor.Send(request.Sub(2, 4).Span());
    Account* account = visitor.m_server.FindAccount(request.U32(2));
    if (!account || account->loginKey != request.U32(6))
        return visitor.Send(Reply(0x006c, 3));
    visitor.m_account = account;

    Reply list = Reply::Variable(0x006b, 27 + kRecordSize * account->characters.size());
    size_t at = 27;
    for (const Character& character : account->characters)
        PutRecord(list, std::exchange(at, at + kRecordSize), character);
    visitor.Send(Reply::Variable(0x082d, 29).U8(4, kSlotCount).U8(7, kSlotCount).U8(8, kSlotCount));
    visitor.Send(list);
    visitor.Send(Reply(0x08b9, 12).U32(6, account->id)); // no second password
}

void Make(Visitor& visitor, ByteView request)
{
    constexpr int kNameTaken = 0;
    constexpr int kBadSlot = 3;
    constexpr int kStartingMoney = 1'000; // a sword and some tonics from the guide
    Character made;
    made.money = kStartingMoney;
    made.name = request.Text(2, 23);
    made.slot = request.U8(26);
    made.hairColour = request.U16(27);
    made.hairStyle = request.U16(29);
    for (Account& account : visitor.m_server.m_accounts) {
        if (FindCharacter(account, &Character::name, made.name))
            return visitor.Send(Reply(0x006e, 3).U8(2, kNameTaken));
    }
    if (made.slot >= kSlotCount || FindCharacter(*visitor.m_account, &Character::slot, made.slot))
        return visitor.Send(Reply(0x006e, 3).U8(2, kBadSlot));

    made.id = visitor.m_server.NewId();
    Reply accepted(0x006d, 2 + kRecordSize);
    PutRecord(accepted, 2, visitor.m_account->characters.emplace_back(made));
    visitor.Send(accepted);
}

void ReserveDeletion(Visitor& visitor, ByteView request)
{
    Character* character = NamedAt2(visitor, request);
    if (character)
        character->deleteTime = static_cast<uint32_t>(WallTime()) + kDeleteDelaySeconds;
    visitor.Send(Reply(0x0828, 14).U32(2, request.U32(2)).U32(6, character ? kDone : 0).U32(10, kDeleteDelaySeconds));
}

void CancelDeletion(Visitor& visitor, ByteView request)
{
    Character* character = NamedAt2(visitor, request);
    if (character)
        character->deleteTime = 0;
    visitor.Send(Reply(0x082c, 10).U32(2, request.U32(2)).U32(6, character ? kDone : 0));
}

// Any address or birth date will do.
void Delete(Visitor& visitor, ByteView request)
{
    constexpr int kNotDeletable = 1;
    const Character* character = NamedAt2(visitor, request);
    if (!character || std::ranges::count(visitor.m_server.Players(), character, &Visitor::m_character) > 0)
        return visitor.Send(Reply(0x0070, 3).U8(2, kNotDeletable));
    visitor.m_account->characters.remove_if([character](const Character& each) { return &each == character; });
    visitor.Send(Reply(0x006f, 2));
}

void Play(Visitor& visitor, ByteView request)
{
    const Character* character = FindCharacter(*visitor.m_account, &Character::slot, int{request.U8(2)});
    if (!character)
        return visitor.Send(Reply(0x02ca, 3));
    visitor.Send(Reply(0x0071, 28)
                     .U32(2, character->id)
                     .Text(6, 16, character->map + ".gat")
                     .Address(22, visitor.m_server.Port(Stage::Map)));
}

const Answers kAnswers{Stage::Character,
                       {
                           {0x0065, Enter},
                           {0x0066, Play},
                           {0x0970, Make},
                           {0x0827, ReserveDeletion},
                           {0x082b, CancelDeletion},
                           {0x01fb, Delete},
                           {0x0829, Delete},
                       }};

} // namespace
} // namespace sample
