// The texts that the windows of players' shops share.
#include "ui/item/MerchantLists.h"

#include "base/Chunks.h"
#include "base/Format.h"
#include "base/MsgArg.h"
#include "base/Numeric.h"
#include "script/Messages.h"

namespace {

constexpr int kMsgLimit = 1735;

} // namespace

// The message is always given the amount as a text, commas and all, whatever the amount's source.
std::string MoneyLimitText(int64_t limit)
{
    return FormatMsg(kMsgLimit, GroupDigits(limit));
}

void WalkSavedState(const MsgArg& state, std::initializer_list<int> openingTags,
                    const std::function<bool(const TaggedChunk&)>& each)
{
    const Bytes bytes = state.Record<Bytes>();
    ChunkReader reader{ByteView(bytes)};
    const std::optional<int> first = reader.PeekTag();
    if (!first || std::ranges::find(openingTags, *first) == openingTags.end() || !reader.Enter(*first))
        return;
    while (const std::optional<TaggedChunk> chunk = reader.Next()) {
        if (!each(*chunk))
            return;
    }
}
