// The storage that the guide opens: what the character has kept there since the first day, moved to and from the bag
// and the cart.
#include "sample/server/MapServer.h"

namespace sample {
namespace {

constexpr int kCapacity = 600;
constexpr int kTakenOutFrom = 100; // the bag's index of what was taken out of storage slot n is this + n
constexpr Stack kFirstDay[] = {{501, 0, 20}, {512, 0, 6}, {901, 3, 15}};

struct Vault {
    bool isStocked = false;
    Stacks stored; // by storage index
};

// The vault hangs on the character, not on the visit. The flag, rather than an empty map, decides
// about stocking, so a storage that the player has emptied is not filled again.
Vault& VaultOf(Visitor& player)
{
    Vault& vault = player.m_character->State<Vault>();
    if (!std::exchange(vault.isStocked, true)) {
        int index = 1;
        for (const Stack& kept : kFirstDay)
            vault.stored[index++] = kept;
    }
    return vault;
}

void SendCount(Visitor& player, const Vault& vault)
{
    player.Send(Reply(0x00f2, 6).U16(2, static_cast<int64_t>(vault.stored.size())).U16(4, kCapacity));
}

// The client is told the pieces added, not the new total of the slot. The count of used slots
// follows, since the stack may have opened a new one.
void Put(Visitor& player, int index, const Stack& stack)
{
    Vault& vault = VaultOf(player);
    AddStack(vault.stored, index, stack);
    player.Send(Reply(0x01c4, 22).U16(2, index).U32(4, stack.count).U16(8, stack.itemId).U8(10, stack.type).U8(11, 1));
    SendCount(player, vault);
}

void StoreFromBag(Visitor& player, ByteView request)
{
    PutInStorage(player, TakeFromBag(player, request.U16(2), static_cast<int>(request.U32(4))));
}

void TakeToBag(Visitor& player, ByteView request)
{
    const int index = request.U16(2);
    // The storage gives first and the bag receives what really came out, whatever count was asked
    // for. Slot 3 lands at bag index 103.
    const Stack stack = TakeFromStorage(player, index, static_cast<int>(request.U32(4)));
    PutInBag(player, index + kTakenOutFrom, stack);
}

void CloseStorage(Visitor& player, ByteView)
{
    player.Send(Reply(0x00f8, 2));
}

const Answers kAnswers{Stage::Map, {{0x07ec, StoreFromBag}, {0x0364, TakeToBag}, {0x0193, CloseStorage}}};

} // namespace

Stack TakeFromStorage(Visitor& player, int index, int count)
{
    Vault& vault = VaultOf(player);
    const Stack taken = TakeStack(vault.stored, index, count);
    // Nothing taken means no packets and an empty Stack, which PutInStorage and the cart's
    // counterpart ignore.
    if (taken.count < 1)
        return {};
    player.Send(Reply(0x00f6, 8).U16(2, index).U32(4, taken.count));
    SendCount(player, vault);
    return taken;
}

void PutInStorage(Visitor& player, const Stack& stack)
{
    // The check comes before RowFor, so a failed take upstream never claims a slot.
    if (stack.count > 0)
        Put(player, RowFor(VaultOf(player).stored, stack.itemId), stack);
}

void OpenStorage(Visitor& player)
{
    constexpr size_t kRecordSize = 10;
    const Vault& vault = VaultOf(player);
    // The size must match the loop below: 4 bytes of head and 10 for each stack, so three stacks
    // make 34.
    Reply list = Reply::Variable(0x00a5, 4 + kRecordSize * vault.stored.size());
    size_t at = 4;
    for (const auto& [index, kept] : vault.stored) {
        list.U16(at, index).U16(at + 2, kept.itemId).U8(at + 4, kept.type).U8(at + 5, 1).U16(at + 6, kept.count);
        at += kRecordSize;
    }
    player.Send(list);
    SendCount(player, vault);
}

} // namespace sample
