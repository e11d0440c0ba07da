// Interpolation between the key frames of a model node.
#include "graphics/KeyLists.h"

#include <algorithm>

namespace {

template <class Value, class Mix>
Value Sample(const std::vector<AnimationKey<Value>>& keys, int time, const Value& withoutKeys, Mix mix)
{
    if (keys.empty())
        return withoutKeys;
    // A linear search stays sound when a file's keys are out of order.
    const auto next = std::find_if(keys.begin(), keys.end(), [time](const auto& key) { return key.time > time; });
    if (next == keys.begin())
        return next->value;
    const auto& previous = *(next - 1);
    if (next == keys.end())
        return previous.value;
    const double start = previous.time;
    return mix(previous.value, next->value, static_cast<float>((time - start) / (next->time - start)));
}

} // namespace

C3dMatrix PosKeyList::GetMatrix(int time) const
{
    return C3dMatrix().MakeTranslate(Sample(keys, time, {}, Lerp));
}

C3dMatrix RotKeyList::GetMatrix(int time) const
{
    return C3dMatrix().MakeRotation(Sample(keys, time, {}, Slerp));
}

C3dMatrix ScaleKeyList::GetMatrix(int time) const
{
    const C3dVector scale = Sample(keys, time, {1, 1, 1}, Lerp);
    return C3dMatrix().MakeScale(scale.x, scale.y, scale.z);
}
