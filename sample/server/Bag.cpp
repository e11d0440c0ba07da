// What the character carries apart from the tonics, which the fights and the guide's shop count on their own.
#include "sample/server/MapServer.h"

#include <algorithm>
#include <map>

namespace sample {
namespace {

constexpr int kTonic = 501;

struct Bag {
    std::map<int, Stack> stacks; // by inventory index
};

} // namespace

Stack TakeFromBag(Visitor& player, int index, int count)
{
    Stack taken;
    if (index == kTonicIndex) {
        taken = {kTonic, 0, std::clamp(count, 0, Tonics(player))};
        Tonics(player) -= taken.count;
    } else {
        auto& stacks = player.m_character->State<Bag>().stacks;
        const auto found = stacks.find(index);
        if (found == stacks.end())
            return {};
        taken = found->second;
        taken.count = std::clamp(count, 0, found->second.count);
        if ((found->second.count -= taken.count) == 0)
            stacks.erase(found);
    }
    if (taken.count > 0)
        player.Send(Reply(0x00af, 6).U16(2, index).U16(4, taken.count));
    return taken.count > 0 ? taken : Stack{};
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
        auto& stacks = player.m_character->State<Bag>().stacks;
        const auto [row, isNew] = stacks.try_emplace(index, Stack{stack.itemId, stack.type, 0});
        row->second.count += stack.count;
    }
    player.Send(Reply(0x00a0, 23)
                    .U16(2, index)
                    .U16(4, stack.count)
                    .U16(6, stack.itemId)
                    .U8(8, 1)
                    .U8(21, stack.type));
}

} // namespace sample
