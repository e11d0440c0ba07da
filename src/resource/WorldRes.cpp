// Reads rsw files.
#include "resource/WorldRes.h"

#include "resource/Reading.h"

namespace {

// Reads a map file into one WorldData, front to back. Members in a braced list are evaluated from
// left to right, so the order of the initialisers is the order of the bytes in the file, and
// moving one changes what is read. Each fixed-size record has its own reader, which ReadList is
// given together with the size of the record. Failures stay in the reader until Load checks it at
// the end.
constexpr size_t kModelSize = 248;
// 80 of text, 12 of position, two values of 4 and four parameters of 4 make 116.
constexpr size_t kEffectSourceSize = 116;
// Two texts of 80, 12 of position and five values of 4 make 192.
constexpr size_t kSoundSourceSize = 192;
// Four vectors of 12 bytes.
constexpr size_t kNodeBoundsSize = 48;

WORLD_WATER ReadWater(ByteReader& reader)
{
    return {.level = reader.FiniteF32(),
            .type = reader.I32(),
            .waveHeight = reader.FiniteF32(),
            .waveSpeed = reader.FiniteF32(),
            .wavePitch = reader.FiniteF32(),
            .animationInterval = reader.I32()};
}

WORLD_MODEL ReadModel(ByteReader& reader)
{
    // 40 + 80 + 80 bytes of text, three vectors of 12 and three values of 4 make kModelSize, 248.
    return {.name = reader.Text(40),
            .modelName = reader.Text(80),
            .nodeName = reader.Text(80),
            .position = ReadVector(reader),
            .rotation = ReadVector(reader),
            .scale = ReadVector(reader),
            .animationType = reader.I32(),
            .blockType = reader.I32(),
            .animationSpeed = reader.FiniteF32()};
}

WORLD_EFFECT_SOURCE ReadEffectSource(ByteReader& reader)
{
    WORLD_EFFECT_SOURCE source{.name = reader.Text(80),
                               .position = ReadVector(reader),
                               .effectId = reader.I32(),
                               .emissionRate = reader.FiniteF32()};
    ReadFloats(reader, source.parameters);
    return source;
}

WORLD_SOUND_SOURCE ReadSoundSource(ByteReader& reader)
{
    return {.name = reader.Text(80),
            .waveName = reader.Text(80),
            .position = ReadVector(reader),
            .volume = reader.FiniteF32(),
            .width = reader.I32(),
            .height = reader.I32(),
            .range = reader.FiniteF32(),
            .cycleSeconds = reader.FiniteF32()};
}

WORLD_NODE_BOUNDS ReadNodeBounds(ByteReader& reader)
{
    // In the order of the struct: maximum, minimum, half size, centre.
    return {ReadVector(reader), ReadVector(reader), ReadVector(reader), ReadVector(reader)};
}

} // namespace

bool C3dWorldRes::Load(ByteView bytes)
{
    ByteReader reader = OpenTagged(bytes, kWorldTag);
    m_data = {.attrFile = reader.CountedText(),
              .groundFile = reader.CountedText(),
              .light = {ReadVector(reader), ReadVector(reader), ReadVector(reader)},
              .extents = {reader.I32(), reader.I32(), reader.I32(), reader.I32()},
              .water = ReadWater(reader),
              .models = ReadList(reader, kModelSize, ReadModel),
              .effectSources = ReadList(reader, kEffectSourceSize, ReadEffectSource),
              .soundSources = ReadList(reader, kSoundSourceSize, ReadSoundSource),
              .storedTree = ReadList(reader, kNodeBoundsSize, ReadNodeBounds)};
    // The tree is absent or complete: 1 + 4 + 16 + 64 + 256 + 1024 = 1365 nodes. With another
    // count the load fails, though m_data has been replaced by then.
    return reader.Ok() && (m_data.storedTree.empty() || m_data.storedTree.size() == WorldData::kTreeNodeCount);
}
