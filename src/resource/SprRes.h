// Sprite files, whose images an act file arranges, and the palettes that recolour them.
#pragma once

#include "core/Res.h"
#include "graphics/Sprite.h"
#include "resource/ActRes.h"

#include <vector>

class CSprRes : public CRes {
public:
    // Sprites loaded from now on keep only every other column, or row, of their images.
    static void SetHalving(bool halveWidth, bool halveHeight);

    bool Load(ByteView bytes) override;

    // Null when there is no such image.
    const SPR_IMG* GetImage(SpriteType type, int index) const;
    const SPR_IMG* GetImage(const ACT_LAYER& layer) const { return GetImage(layer.spriteType, layer.spriteIndex); }
    const SpritePalette& Palette() const { return m_palette; }

private:
    const std::vector<SPR_IMG>& Images(SpriteType type) const;

    SpritePalette m_palette;
    std::vector<SPR_IMG> m_paletteImages;
    std::vector<SPR_IMG> m_trueColourImages;
};

class CPaletteRes : public CRes {
public:
    bool Load(ByteView bytes) override;

    const SpritePalette& Palette() const { return m_palette; }

private:
    SpritePalette m_palette;
};
