// The least that an actor can be, with a sprite whose every measure is known.
#pragma once

#include "actor/CGameActor.h"

class TempClientFolder;

// Every action has four frames of 96 ms. Each shows one image of 20 x 40 that stands centred on the foot; the blow of
// an attack lands on frame 1, and frame 2 of the walk plays "step.wav".
class PlainActor : public CGameActor {
public:
    static constexpr int kFrameMs = 96;
    static constexpr int kMotionMs = 4 * kFrameMs;

    // The pair of that stem under "data/sprite/", or by default the actor's own and a shadow.
    static void WriteSprites(TempClientFolder& folder, std::string_view stem = {});

    void SetJobLook(int job, int sex) override;
    bool OnProcess() override;
};
