// What the resource readers share. Every function fails the reader on bad input, to be asked once at the end.
#pragma once

#include "base/Bytes.h"
#include "graphics/KeyLists.h"
#include "resource/FileTag.h"

#include <cstdint>
#include <functional>
#include <vector>

// A reader that stands after the tag, or has failed when the file opens with another.
ByteReader OpenTagged(ByteView file, const FileTag& tag);

inline void Require(ByteReader& reader, bool condition)
{
    if (!condition)
        reader.Fail();
}

// Reads `count` elements, none of which takes fewer than `leastSize` bytes.
template <class Read> auto ReadArray(ByteReader& reader, uint64_t count, size_t leastSize, Read read)
{
    std::vector<std::invoke_result_t<Read, ByteReader&>> elements;
    // Nested lists could each claim all the bytes left, so only so much is taken on trust.
    constexpr size_t kMostReserved = 1024;
    const size_t checkedCount = reader.CheckCount(count, leastSize);
    elements.reserve(checkedCount < kMostReserved ? checkedCount : kMostReserved);
    while (elements.size() < checkedCount && reader.Ok())
        elements.push_back(std::invoke(read, reader));
    return elements;
}

// The same after a 32-bit count.
template <class Read> auto ReadList(ByteReader& reader, size_t leastSize, Read read)
{
    return ReadArray(reader, reader.U32(), leastSize, read);
}

std::vector<std::string> ReadTexts(ByteReader& reader);
void ReadFloats(ByteReader& reader, std::span<float> values);
C3dVector ReadVector(ByteReader& reader);
C3dQuaternion ReadRotation(ByteReader& reader);
// Both refuse keys that go back in time.
PosKeyList ReadPositionKeys(ByteReader& reader);
RotKeyList ReadRotationKeys(ByteReader& reader);
