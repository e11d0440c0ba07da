// Act files: actions made of motions (frames), each a stack of layers that show the images of a sprite file.
#pragma once

#include "base/Colour.h"
#include "core/Res.h"

#include <string>
#include <vector>

enum class SpriteType { Palette = 0, TrueColour = 1 };

struct ACT_LAYER {
    int x = 0; // from the anchor to the image's top left corner, in pixels before scaling
    int y = 0;
    int spriteIndex = -1; // -1 shows nothing
    bool isMirrored = false;
    Argb colour{0xFFFFFFFF};
    float scaleX = 1;
    float scaleY = 1;
    int angle = 0; // degrees
    SpriteType spriteType = SpriteType::Palette;
};

// Two sprites, such as a body and a head, are joined by laying points of the same kind on each other.
struct ACT_ATTACH_POINT {
    int x = 0;
    int y = 0;
    int kind = 0;
};

struct ACT_MOTION {
    std::vector<ACT_LAYER> layers;
    std::vector<ACT_ATTACH_POINT> attachPoints;
    int eventIndex = -1;

    int LayerCount() const { return static_cast<int>(layers.size()); }
    const ACT_LAYER& GetLayer(int index) const; // an empty layer when out of range
};

struct ACT_ACTION {
    std::vector<ACT_MOTION> motions;
    float delay = 0; // ticks of 24 ms per motion; 0 for the default
};

struct ActData {
    std::vector<ACT_ACTION> actions;
    std::vector<std::string> events;
};

// An index out of range gives an empty action, motion or name.
class CActRes : public CRes {
public:
    static constexpr float kDefaultDelay = 4;

    bool Load(ByteView bytes) override;

    int GetActionCount() const { return static_cast<int>(m_data.actions.size()); }
    const ACT_ACTION& GetAction(int action) const;
    int GetMotionCount(int action) const; // at least 1, so that it can be divided by
    const ACT_MOTION& GetMotion(int action, int motion) const;
    float GetDelay(int action) const;
    const std::string& GetEventName(int index) const;

private:
    ActData m_data;
};
