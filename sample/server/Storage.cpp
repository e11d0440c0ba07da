// The storage that the guide opens: what the character has kept there since the first day, moved to and from the bag.
#include "sample/server/MapServer.h"

#include <algorithm>
#include <map>

namespace sample {
namespace {

struct Kept {
    int itemId;
    int type;
    int count;
};

constexpr int kCapacity = 600;
constexpr int kTakenOutFrom = 100; // the bag's index of what was taken out of storage slot n is this + n
constexpr Kept kFirstDay[] = {{501, 0, 20}, {512, 0, 6}, {901, 3, 15}};

struct Vault {
    bool isStocked = false;
    std::map<int, Kept> stored;   // by storage index
    std::map<int, Kept> takenOut; // by inventory index
};

Vault& VaultOf(Visitor& player)
{
    Vault& vault = player.m_character->State<Vault>();
    if (!std::exchange(vault.isStocked, true)) {
        int index = 1;
        for (const Kept& kept : kFirstDay)
            vault.stored[index++] = kept;
    }
    return vault;
}

void SendCount(Visitor& player, const Vault& vault)
{
    player.Send(Reply(0x00f2, 6).U16(2, static_cast<int64_t>(vault.stored.size())).U16(4, kCapacity));
}

// Takes up to `count` pieces out of a row, and forgets the row once it is empty. Gives how many were taken.
int Take(std::map<int, Kept>& rows, int index, int count)
{
    const auto found = rows.find(index);
    if (found == rows.end() || count < 1)
        return 0;
    const int taken = std::min(count, found->second.count);
    if ((found->second.count -= taken) == 0)
        rows.erase(found);
    return taken;
}

void Put(std::map<int, Kept>& rows, int index, const Kept& kept, int count)
{
    const auto [row, isNew] = rows.try_emplace(index, Kept{kept.itemId, kept.type, 0});
    row->second.count += count;
}

void StoreFromBag(Visitor& player, ByteView request)
{
    Vault& vault = VaultOf(player);
    const int bagIndex = request.U16(2);
    const auto found = vault.takenOut.find(bagIndex);
    if (found == vault.takenOut.end())
        return;
    const Kept kept = found->second;
    const int moved = Take(vault.takenOut, bagIndex, request.U32(4));
    const int index = bagIndex - kTakenOutFrom;
    Put(vault.stored, index, kept, moved);
    player.Send(Reply(0x00af, 6).U16(2, bagIndex).U16(4, moved));
    player.Send(Reply(0x01c4, 22).U16(2, index).U32(4, moved).U16(8, kept.itemId).U8(10, kept.type).U8(11, 1));
    SendCount(player, vault);
}

void TakeToBag(Visitor& player, ByteView request)
{
    Vault& vault = VaultOf(player);
    const int index = request.U16(2);
    const auto found = vault.stored.find(index);
    if (found == vault.stored.end())
        return;
    const Kept kept = found->second;
    const int moved = Take(vault.stored, index, request.U32(4));
    const int bagIndex = index + kTakenOutFrom;
    Put(vault.takenOut, bagIndex, kept, moved);
    player.Send(Reply(0x00f6, 8).U16(2, index).U32(4, moved));
    player.Send(Reply(0x00a0, 23).U16(2, bagIndex).U16(4, moved).U16(6, kept.itemId).U8(8, 1).U8(21, kept.type));
    SendCount(player, vault);
}

void CloseStorage(Visitor& player, ByteView)
{
    player.Send(Reply(0x00f8, 2));
}

const Answers kAnswers{Stage::Map, {{0x07ec, StoreFromBag}, {0x0364, TakeToBag}, {0x0193, CloseStorage}}};

} // namespace

void OpenStorage(Visitor& player)
{
    constexpr size_t kRecordSize = 10;
    const Vault& vault = VaultOf(player);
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
