// A sprite drawn flat on the screen, on top of what has been queued: the cursor, a dragged icon, large digits.
#pragma once

#include "base/Colour.h"
#include "base/Geometry.h"

#include <string>

class CActRes;
class CSprRes;

// For one drawing: it does not keep the files loaded. When one is missing, nothing is drawn.
class ScreenSprite {
public:
    explicit ScreenSprite(const std::string& stem); // stem + ".act" and stem + ".spr"

    const CActRes* Act() const { return m_act; }
    void DrawActMotion(Point at, int action, int motion, float zoom = 1, Argb colour = Argb(0xFFFFFFFF)) const;

private:
    const CActRes* m_act;
    const CSprRes* m_sprite;
};
