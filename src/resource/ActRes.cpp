// Reads act files.
#include "resource/ActRes.h"

#include "base/Numeric.h"
#include "resource/Reading.h"

#include <algorithm>

namespace {

// Three 16-bit numbers, the mirror byte, a 32-bit colour, two floats, the angle and the type byte:
// 6 + 1 + 4 + 8 + 2 + 1 = 22. It must change together with ReadLayer.
constexpr size_t kLayerSize = 22;
constexpr size_t kAttachPointSize = 6;
// A motion without layers or points still has two count bytes and a 16-bit event index.
constexpr size_t kLeastMotionSize = 4;
constexpr size_t kLeastActionSize = 8;

// The empty element is shared and lasts for the whole run, but a reference to a real element lasts
// only as long as its vector; do not keep one across a Load.
template <class T> const T& ElementOrEmpty(const std::vector<T>& elements, int index)
{
    static const T empty;
    const T* element = ElementAt(elements, index);
    return element ? *element : empty;
}

ACT_LAYER ReadLayer(ByteReader& reader)
{
    // Braced initializers run from left to right, so the order of the members is the order of the
    // bytes in the file. Only the lowest bit of the mirror byte counts: 3 mirrors, 2 does not.
    return {.x = reader.I16(),
            .y = reader.I16(),
            .spriteIndex = reader.I16(),
            .isMirrored = (reader.U8() & 1) != 0,
            .colour = Argb(reader.U32()),
            .scaleX = reader.FiniteF32(),
            .scaleY = reader.FiniteF32(),
            .angle = reader.I16(),
            .spriteType = reader.U8() == 0 ? SpriteType::Palette : SpriteType::TrueColour};
}

ACT_ATTACH_POINT ReadAttachPoint(ByteReader& reader)
{
    return {.x = reader.I16(), .y = reader.I16(), .kind = reader.I16()};
}

ACT_MOTION ReadMotion(ByteReader& reader)
{
    return {.layers = ReadArray(reader, reader.U8(), kLayerSize, ReadLayer),
            .attachPoints = ReadArray(reader, reader.U8(), kAttachPointSize, ReadAttachPoint),
            .eventIndex = reader.I16()};
}

ACT_ACTION ReadAction(ByteReader& reader)
{
    return {.motions = ReadList(reader, kLeastMotionSize, ReadMotion), .delay = reader.FiniteF32()};
}

} // namespace

const ACT_LAYER& ACT_MOTION::GetLayer(int index) const
{
    return ElementOrEmpty(layers, index);
}

bool CActRes::Load(ByteView bytes)
{
    ByteReader reader = OpenTagged(bytes, kActTag);
    m_data = {.actions = ReadList(reader, kLeastActionSize, ReadAction), .events = ReadTexts(reader)};
    return reader.Ok();
}

const ACT_ACTION& CActRes::GetAction(int action) const
{
    return ElementOrEmpty(m_data.actions, action);
}

int CActRes::GetMotionCount(int action) const
{
    // An unknown action has no motions and so gives 1; GetMotion then answers index 0 with an
    // empty motion.
    return std::max(CountOf(GetAction(action).motions), 1);
}

const ACT_MOTION& CActRes::GetMotion(int action, int motion) const
{
    return ElementOrEmpty(GetAction(action).motions, motion);
}

float CActRes::GetDelay(int action) const
{
    const float delay = GetAction(action).delay;
    // Zero, a negative delay and an unknown action all end up at 4 ticks, which is 96 ms.
    return delay > 0 ? delay : kDefaultDelay;
}

const std::string& CActRes::GetEventName(int index) const
{
    return ElementOrEmpty(m_data.events, index);
}
