// Placing the current frame of a primitive's act on the screen.
#pragma once

#include "effect/prim/CEffectPrim.h"
#include "resource/SprRes.h"

// The frame as the camera sees it at one point of the world.
class SpritePlacement {
public:
    // The order in which an edge's factors are multiplied, which decides its last bit: the projected scale times the
    // size, the layer's zoom and then its offset; or the offset times the size, the zoom and then the projected scale.
    enum class Product { ScaleFirst, OffsetFirst };

    SpritePlacement(const CEffectPrim& prim, const C3dMatrix& view, const C3dVector& position, float size,
                    Product product = Product::ScaleFirst);

    // Calls draw(layer, quad) for each layer that is on the screen. The quad stands upright in depth, is turned by
    // m_roll and has the layer's colour.
    template <class Draw> void ForEachLayer(Draw draw) const
    {
        for (const ACT_LAYER& layer : m_layers) {
            if (const std::optional<SPRITE_QUAD> quad = Place(layer))
                draw(layer, *quad);
        }
    }

    void Queue(const SPRITE_QUAD& quad, int renderFlags) const;

private:
    std::optional<SPRITE_QUAD> Place(const ACT_LAYER& layer) const;

    const CSprRes* m_spr;
    std::span<const ACT_LAYER> m_layers; // none when a file is missing or the point is behind the eye
    float m_roll;
    float m_distance;
    float m_x = 0, m_y = 0;
    float m_projected = 0, m_size = 0;
    Product m_product;
};
