// Reads imf files.
#include "resource/ImfRes.h"

#include "base/Numeric.h"
#include "resource/Reading.h"

// Reads draw priorities as lists within lists, by layer, action and frame, one byte for each
// frame, and searches them for the layer that holds a given priority.
bool CImfRes::Load(ByteView bytes)
{
    const auto readAction = [](ByteReader& in) { return ReadList(in, 1, &ByteReader::U8); };
    const auto readLayer = [=](ByteReader& in) { return ReadList(in, 4, readAction); };
    ByteReader reader = OpenTagged(bytes, kLayerOrderTag);
    m_layers = ReadList(reader, 4, readLayer);
    return reader.Ok() && CountOf(m_layers) <= kMaxLayers;
}

int CImfRes::FindLayer(int priority, int action, int frame) const
{
    for (int layer = 0; layer < CountOf(m_layers); ++layer) {
        const auto* frames = ElementAt(m_layers[layer], action);
        // A layer without this action or frame is passed over, so layers may differ in length.
        const uint8_t* found = frames ? ElementAt(*frames, frame) : nullptr;
        if (found && *found == priority)
            return layer;
    }
    return -1;
}
