// What a render routine draws with: one primitive's output for one frame.
#pragma once

#include "effect/prim/PrimShapes.h"
#include "effect/prim/PrimTable.h"
#include "graphics/Primitives.h"

// Only the low byte of each channel counts.
struct Tint {
    int red = 255, green = 255, blue = 255;
};

// It takes effect only for a primitive with RenderFlags::kOwnBlend.
enum class BlendKind { Add = 0, Alpha = 1, Opaque = 10 };

struct QuadStyle {
    int alpha = 255; // its low byte: some routines count on the wrap
    Tint colour;
    BlendKind blend = BlendKind::Add;
    int texture = 0;
    bool absolute = false; // the corners are points of the world, not offsets from the primitive
    bool flat = false;     // in front of the whole scene
    float uLeft = 0;       // corners 0 and 3
    float uRight = 1;      // corners 1 and 2
    float vTop = 1;        // corners 0 and 1
    float vBottom = 0;     // corners 2 and 3
};

// Whatever has no texture or a corner that is not finite is dropped, and so is all after the first 255 quads, drawn
// or not.
class QuadWriter {
public:
    QuadWriter(const CEffectPrim& prim, const C3dMatrix& view);

    const C3dMatrix& View() const { return m_view; }

    // These three yield to the effect's colour and blend overrides.
    void DrawQuad(const Quad& corners, const QuadStyle& style);
    // One of the 21 strips of a ring's texture, in the colour of the preset that m_size names. Strips 100 to 102 are
    // three wider ones around the middle.
    void DrawRingQuad(const Quad& corners, int strip, int alpha, int texture = 0);
    void DrawBandQuad(const Quad& corners, int strip, int alpha, BlendKind blend, Tint colour);
    Tint ApplyColorOverride(Tint colour) const;

    // For the routines that make their own vertices. No override applies, and the limit is 512 triangles.
    ScreenVertex Project(const C3dVector& point, Argb colour, float u, float v) const;
    void DrawTriangle(const std::array<ScreenVertex, 3>& vertices, int texture, int renderFlags,
                      BlendPair blend = kBlendAlpha);

private:
    BlendPair BlendOf(BlendKind kind) const;

    const CEffectPrim& m_prim;
    const CVorEffect* m_effect; // null once it is gone
    const C3dMatrix& m_view;
    int m_triangles = 0;
};
