// Imf files: which of a character's body and head is drawn in front, frame by frame.
#pragma once

#include "core/Res.h"

#include <vector>

// Priorities by layer (0 the body, 1 the head), action and frame.
using ImfData = std::vector<std::vector<std::vector<uint8_t>>>;

class CImfRes : public CRes {
public:
    static constexpr int kMaxLayers = 15;

    bool Load(ByteView bytes) override;

    // The first layer that has this priority in the frame; -1 when none has.
    int FindLayer(int priority, int action, int frame) const;

private:
    ImfData m_layers;
};
