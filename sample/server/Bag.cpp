// What the character carries apart from the tonics, which the fights and the guide's shop count on their own; what it
// all weighs; and what the player drops on the ground, to pick up again.
#include "sample/server/MapServer.h"

#include "base/Clock.h"
#include "base/Numeric.h"

#include <algorithm>

namespace sample {
namespace {

constexpr int kTonic = 501;
constexpr int kRightHand = 2;

// The weights of tonics and loot are those that their descriptions give.
constexpr ItemFacts kFacts[] = {
    {.itemId = kTonic, .weight = 50},
    {.itemId = 512, .weight = 50},
    {.itemId = 901, .weight = 10},
    {.itemId = 1101, .weight = 600, .location = kRightHand, .attack = 25},
};

struct Bag {
    Stacks stacks; // by inventory index
};

// A piece on the ground of one map, for as long as the player stays connected.
struct Dropped {
    std::string map;
    Point cell;
    Stack stack;
};

struct Ground {
    std::map<uint32_t, Dropped> pieces; // by ground id
};

void Show(Visitor& player, uint32_t id, const Dropped& piece, bool isFalling)
{
    constexpr int kCellMiddle = 8;
    const auto& [map, cell, stack] = piece;
    if (isFalling) {
        Reply drop(0x009e, 17);
        drop.U32(2, id).U16(6, stack.itemId).U8(8, 1).U16(9, cell.x).U16(11, cell.y);
        return player.Send(drop.U8(13, kCellMiddle).U8(14, kCellMiddle).U16(15, stack.count));
    }
    Reply lying(0x009d, 17);
    lying.U32(2, id).U16(6, stack.itemId).U8(8, 1).U16(9, cell.x).U16(11, cell.y).U16(13, stack.count);
    player.Send(lying.U8(15, kCellMiddle).U8(16, kCellMiddle));
}

void Drop(Visitor& player, ByteView request)
{
    const int index = request.U16(2);
    const Stack stack = TakeFromBag(player, index, request.U16(4));
    if (stack.count < 1)
        return player.Send(Reply(0x00af, 6).U16(2, index)); // nothing dropped, and the client may ask again
    const Character& who = *player.m_character;
    const uint32_t id = player.m_server.NewId();
    const Dropped& piece = player.State<Ground>().pieces[id] = {who.map, who.cell, stack};
    Show(player, id, piece, true);
    Report(player, "drops item " + std::to_string(stack.itemId));
}

// The client has forgotten what lay about.
void ShowWhatLiesHere(Visitor& player)
{
    for (const auto& [id, piece] : player.State<Ground>().pieces) {
        if (piece.map == player.m_character->map)
            Show(player, id, piece, false);
    }
}

bool IsEquipment(int type)
{
    return type == 4 || type == 5 || type == 8 || type == 9 || (type >= 11 && type <= 15);
}

// The bag as the client is told it: the tonics, which are counted apart, are one of its stacks.
Stacks BagOf(Visitor& player)
{
    Stacks stacks = player.m_character->State<Bag>().stacks;
    if (Tonics(player) > 0)
        stacks[kTonicIndex] = {kTonic, 0, Tonics(player)};
    return stacks;
}

// The equipment, worn or not.
Reply EquipmentList(Visitor& player, const Stacks& stacks)
{
    constexpr size_t kPieceSize = 20;
    const auto pieces = std::ranges::count_if(stacks, [](const auto& row) { return IsEquipment(row.second.type); });
    Reply equipment = Reply::Variable(0x00a4, 4 + kPieceSize * static_cast<size_t>(pieces));
    size_t at = 4;
    for (const auto& [index, stack] : stacks) {
        if (!IsEquipment(stack.type))
            continue;
        equipment.U16(at, index).U16(at + 2, stack.itemId).U8(at + 4, stack.type).U8(at + 5, 1);
        equipment.U16(at + 6, FactsOf(stack.itemId).location).U16(at + 8, WornLocation(*player.m_character, index));
        at += kPieceSize;
    }
    return equipment;
}

// All that the character carries, as a new connection is told it: the equipment worn or not, then the rest.
void Unpack(Visitor& player)
{
    constexpr size_t kItemSize = 10;
    const Stacks stacks = BagOf(player);
    const auto pieces = std::ranges::count_if(stacks, [](const auto& row) { return IsEquipment(row.second.type); });
    Reply items = Reply::Variable(0x00a3, 4 + kItemSize * (stacks.size() - static_cast<size_t>(pieces)));
    size_t at = 4;
    for (const auto& [index, stack] : stacks) {
        if (IsEquipment(stack.type))
            continue;
        items.U16(at, index).U16(at + 2, stack.itemId).U8(at + 4, stack.type).U8(at + 5, 1);
        items.U16(at + 6, stack.count);
        at += kItemSize;
    }
    player.Send(EquipmentList(player, stacks));
    player.Send(items);
}

// The client empties its equipment slots whenever a map loads, so every map after the first hears again of what is
// worn. With nothing worn its empty slots are right already.
struct Unpacked {
    bool hasArrived = false;
};

void RepeatEquipment(Visitor& player)
{
    const Stacks stacks = BagOf(player);
    const bool wearsAny =
        std::ranges::any_of(stacks, [&](const auto& row) { return WornLocation(*player.m_character, row.first) != 0; });
    if (std::exchange(player.State<Unpacked>().hasArrived, true) && wearsAny)
        player.Send(EquipmentList(player, stacks));
}

const Answers kAnswers{Stage::Map, {{0x0362, Drop}}};
const Hook kUnpack{Event::Entered, Unpack};
const Hook kRepeatEquipment{Event::MapLoaded, RepeatEquipment};
const Hook kGround{Event::MapLoaded, ShowWhatLiesHere};

} // namespace

ItemFacts FactsOf(int itemId)
{
    const ItemFacts* facts = FindRow(kFacts, &ItemFacts::itemId, itemId);
    return facts ? *facts : ItemFacts{.itemId = itemId};
}

Stack TakeStack(Stacks& stacks, int index, int count)
{
    const auto found = stacks.find(index);
    if (found == stacks.end() || count < 1)
        return {};
    Stack taken = found->second;
    taken.count = std::min(count, found->second.count);
    if ((found->second.count -= taken.count) == 0)
        stacks.erase(found);
    return taken;
}

void AddStack(Stacks& stacks, int index, const Stack& stack)
{
    const auto [row, isNew] = stacks.try_emplace(index, Stack{stack.itemId, stack.type, 0});
    row->second.count += stack.count;
}

int RowFor(const Stacks& stacks, int itemId)
{
    const auto same = std::ranges::find(stacks, itemId, [](const auto& row) { return row.second.itemId; });
    if (same != stacks.end())
        return same->first;
    return stacks.empty() ? 1 : stacks.rbegin()->first + 1;
}

Stack InBag(Visitor& player, int index)
{
    if (index == kTonicIndex)
        return Tonics(player) > 0 ? Stack{kTonic, 0, Tonics(player)} : Stack{};
    const Stacks& stacks = player.m_character->State<Bag>().stacks;
    const auto found = stacks.find(index);
    return found == stacks.end() ? Stack{} : found->second;
}

void SendWeight(Visitor& player)
{
    int weight = Tonics(player) * FactsOf(kTonic).weight;
    for (const auto& [index, stack] : player.m_character->State<Bag>().stacks)
        weight += stack.count * FactsOf(stack.itemId).weight;
    SendParameter(player, Parameter::Weight, weight);
}

Stack TakeFromBag(Visitor& player, int index, int count, bool tellsPieces)
{
    Stack taken;
    if (index == kTonicIndex) {
        taken = {kTonic, 0, std::clamp(count, 0, Tonics(player))};
        Tonics(player) -= taken.count;
    } else {
        taken = TakeStack(player.m_character->State<Bag>().stacks, index, count);
    }
    if (taken.count < 1)
        return {};
    if (tellsPieces)
        player.Send(Reply(0x00af, 6).U16(2, index).U16(4, taken.count));
    SendWeight(player);
    return taken;
}

int BagRowFor(Visitor& player, int itemId)
{
    constexpr int kFirstFreeRow = 100; // above what the character starts with and the guide's goods
    if (itemId == kTonic)
        return kTonicIndex;
    const Stacks& stacks = player.m_character->State<Bag>().stacks;
    const int row = RowFor(stacks, itemId);
    // What cannot be worn joins the stack that the bag holds of it, wherever that lies; each worn piece has a row.
    const bool isHeld = stacks.contains(row) && stacks.at(row).itemId == itemId;
    if (isHeld && FactsOf(itemId).location == 0)
        return row;
    return std::max(kFirstFreeRow, isHeld ? stacks.rbegin()->first + 1 : row);
}

void PutInBag(Visitor& player, int index, const Stack& stack)
{
    if (stack.count < 1)
        return;
    if (index == kTonicIndex) {
        if (stack.itemId != kTonic)
            return;
        Tonics(player) += stack.count;
    } else {
        AddStack(player.m_character->State<Bag>().stacks, index, stack);
    }
    Reply item(0x00a0, 23);
    item.U16(2, index).U16(4, stack.count).U16(6, stack.itemId).U8(8, 1);
    player.Send(item.U16(19, FactsOf(stack.itemId).location).U8(21, stack.type));
    SendWeight(player);
}

bool PickUpDropped(Visitor& player, uint32_t groundId)
{
    constexpr int kPickUp = 1;
    auto& pieces = player.State<Ground>().pieces;
    const auto found = pieces.find(groundId);
    if (found == pieces.end() || found->second.map != player.m_character->map)
        return false;
    const Stack stack = found->second.stack;
    pieces.erase(found);
    player.Send(Reply(0x008a, 29).U32(2, player.m_account->id).U32(6, groundId).U32(10, Now()).U8(26, kPickUp));
    player.Send(Reply(0x00a1, 6).U32(2, groundId));
    PutInBag(player, BagRowFor(player, stack.itemId), stack);
    return true;
}

} // namespace sample
