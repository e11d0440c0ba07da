// Makes a pair of spr and act files out of drawings.
#pragma once

#include "sample/generator/Folder.h"
#include "sample/kit/Canvas.h"
#include "sample/kit/Writers.h"

namespace sample {

// Fifteen shades, dark to light, for each of at most seventeen inks. The same list with one ink exchanged makes the
// palette that recolours just that ink.
Palette ShadedPalette(const std::vector<Ink>& inks);
const Palette& WorldPalette(); // of the inks in Ink.h

class SpriteBuilder {
public:
    explicit SpriteBuilder(const Palette& palette = WorldPalette());

    // Keeps the drawing, trimmed, and gives the layer that shows it with `anchor` on the sprite's position. A palette
    // image has hard edges and the nearest colours; a true-colour one keeps its alpha.
    ACT_LAYER AddImage(const Canvas& drawing, Point anchor, SpriteType type = SpriteType::Palette);
    ACT_LAYER AddImage(const IndexedImage& drawing, Point anchor);
    // The same image seen in a mirror through the anchor.
    ACT_LAYER Mirrored(ACT_LAYER layer) const;

    void AddAction(ACT_ACTION action) { m_act.actions.push_back(std::move(action)); }
    int AddEvent(std::string name); // gives the index for a motion

    // As "sprite\" + stem + ".spr" and ".act".
    void AddTo(Folder& folder, std::string_view stem) const;
    void AddToEach(Folder& folder, const std::vector<std::string>& stems) const;
    const SpriteData& Sprite() const { return m_sprite; }
    const ActData& Act() const { return m_act; }

private:
    uint8_t NearestIndex(Argb colour);

    SpriteData m_sprite;
    ActData m_act;
    Bytes m_nearest; // by colour at five bits a channel; 0 until worked out
};

} // namespace sample
