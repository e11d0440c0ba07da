// Cells on the wire: ten bits for each coordinate, the most significant bit first.
#pragma once

#include "base/Bytes.h"
#include "base/Geometry.h"

#include <array>

struct PackedCell {
    Point cell;
    int direction = 0; // four bits, of which the server uses 0 to 7
};

struct PackedMove {
    Point from;
    Point to;
    Point sub; // where in the first cell the walk starts, in sixteenths
};

PackedCell DecodePackedCell(ByteView bytes, size_t offset);
PackedMove DecodePackedMove(ByteView bytes, size_t offset);

// Each value is cut to its bits.
std::array<uint8_t, 3> EncodePosDir(const PackedCell& place);
std::array<uint8_t, 6> EncodeMoveData(const PackedMove& move);
