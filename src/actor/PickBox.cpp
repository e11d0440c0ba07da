// Offers an object to the pointer for the next frame.
#include "actor/PickBox.h"

#include "base/Numeric.h"
#include "graphics/CRenderer.h"

#include <algorithm>

namespace {

// A box already large enough keeps its edges. Otherwise half the shortfall goes on each side, so
// the centre stays put: 20 to 26 with a minimum of 16 has a margin of 5 and becomes 15 to 31.
void Widen(float& first, float& last, int minimum)
{
    const int size = ToInt(last - first);
    if (size >= minimum)
        return;
    const int margin = (minimum - size) / 2;
    first -= margin;
    last += margin;
}

} // namespace

void AddToPickTree(const ScreenBox& box, const PickOffer& offer)
{
    PICK_BOX pick{.left = std::min(box.left, box.right),
                  .top = box.top,
                  .depthKey1 = offer.priority + box.depth,
                  .right = std::max(box.left, box.right),
                  .bottom = box.bottom,
                  .depthKey2 = offer.priority + box.depth,
                  .id = offer.id,
                  .job = offer.job,
                  .kind = offer.kind,
                  .tag = offer.tag};
    // The horizontal ratio scales the minimum for height as well as width: at a ratio of 2, 20
    // becomes 40 for both.
    const int minimum = ToInt(Renderer().GetXRatio() * offer.minimumSize);
    Widen(pick.left, pick.right, minimum);
    Widen(pick.top, pick.bottom, minimum);
    ActorPickTree().AddActor(pick);
}
