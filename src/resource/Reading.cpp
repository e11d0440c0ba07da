// Reads the fields that several formats have in common.
#include "resource/Reading.h"

#include <algorithm>

namespace {

// Builds the parts that the formats share from the reader and the list templates. A failed check
// marks the reader but still returns a value, so results count only once the reader is known to be
// good. Animation keys are a time and then a value; equal times pass, falling ones do not.
template <class Value>
std::vector<AnimationKey<Value>> ReadKeys(ByteReader& reader, size_t keySize, Value (*readValue)(ByteReader&))
{
    auto keys = ReadList(reader, keySize, [=](ByteReader& in) { return AnimationKey<Value>{in.I32(), readValue(in)}; });
    Require(reader, std::ranges::is_sorted(keys, {}, &AnimationKey<Value>::time));
    return keys;
}

} // namespace

ByteReader OpenTagged(ByteView file, const FileTag& tag)
{
    ByteReader reader(file);
    // Reads magic, major and minor in file order. A tag of 1.2 takes versions 1.0 to 1.2, but
    // neither 1.3 nor 2.0.
    Require(reader, reader.Text(tag.magic.size()) == tag.magic && reader.U8() == tag.major && reader.U8() <= tag.minor);
    return reader;
}

std::vector<std::string> ReadTexts(ByteReader& reader)
{
    return ReadList(reader, 2, &ByteReader::CountedText);
}

void ReadFloats(ByteReader& reader, std::span<float> values)
{
    for (float& value : values)
        value = reader.FiniteF32();
}

C3dVector ReadVector(ByteReader& reader)
{
    return {reader.FiniteF32(), reader.FiniteF32(), reader.FiniteF32()};
}

C3dQuaternion ReadRotation(ByteReader& reader)
{
    return C3dQuaternion{reader.FiniteF32(), reader.FiniteF32(), reader.FiniteF32(), reader.FiniteF32()}.Normalized();
}

PosKeyList ReadPositionKeys(ByteReader& reader)
{
    // A 4-byte time and three floats.
    return {ReadKeys(reader, 16, ReadVector)};
}

RotKeyList ReadRotationKeys(ByteReader& reader)
{
    // A 4-byte time and four floats.
    return {ReadKeys(reader, 20, ReadRotation)};
}
