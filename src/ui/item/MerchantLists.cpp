// The texts that the windows of players' shops share.
#include "ui/item/MerchantLists.h"

#include "base/Chunks.h"
#include "base/Format.h"
#include "base/MsgArg.h"
#include "base/Numeric.h"
#include "script/Messages.h"
#include "ui/controls/UIStatic.h"

namespace {

// Builds and places the money limit label of the shop windows, outlines their titles and walks a
// replay's saved state. Making the label shows a limit of 0 at once, and each later change of text
// resizes and places it again.
constexpr int kMsgLimit = 1735;

} // namespace

// The message is always given the amount as a text, commas and all, whatever the amount's source.
std::string MoneyLimitText(int64_t limit)
{
    return FormatMsg(kMsgLimit, MakeCommaNumber(limit));
}

void OutlineTitle(UIStaticText& title)
{
    title.m_hasShadow = false;
    title.m_hasOutline = true;
    title.Invalidate();
}

UIStaticText* MakeMoneyLimitLabel(UIWindow& window)
{
    constexpr int kFirstWidth = 160;
    // The first width does not last, since ShowMoneyLimit fits the label to its text right away.
    UIStaticText* label = window.AddChild<UIStaticText>({0, 0, kFirstWidth, 15});
    ShowMoneyLimit(*label, 0);
    return label;
}

void ShowMoneyLimit(UIStaticText& label, int64_t limit)
{
    label.SetTextAndResize(MoneyLimitText(limit));
    PlaceMoneyLimit(label);
}

void PlaceMoneyLimit(UIStaticText& label)
{
    constexpr int kLeft = 12;
    constexpr int kAboveFoot = 21;
    if (UIWindow* window = label.Parent()) {
        // Counted from the foot: in a window 200 high the label's top is at 179.
        label.Move({kLeft, window->Height() - kAboveFoot});
        window->Invalidate();
    }
}

void WalkSavedState(const MsgArg& state, std::initializer_list<int> openingTags,
                    const std::function<bool(const TaggedChunk&)>& each)
{
    // The reader works on a view, so the bytes stay in a local that outlives it.
    const Bytes bytes = state.Record<Bytes>();
    ChunkReader reader{ByteView(bytes)};
    const std::optional<int> first = reader.PeekTag();
    // Without an opening tag from the list, `each` is never called.
    if (!first || std::ranges::find(openingTags, *first) == openingTags.end() || !reader.Enter(*first))
        return;
    while (const std::optional<TaggedChunk> chunk = reader.Next()) {
        if (!each(*chunk))
            return;
    }
}
