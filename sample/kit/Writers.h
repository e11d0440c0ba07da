// A writer for each of the game's own file formats. Pictures are in platform/ImageCodec.h and sounds in Synth.h.
#pragma once

#include "base/Bytes.h"
#include "base/Image.h"
#include "resource/ActRes.h"
#include "resource/Attr.h"
#include "resource/EZeffectRes.h"
#include "resource/GndRes.h"
#include "resource/ImfRes.h"
#include "resource/ModelRes.h"
#include "resource/SkinnedModel.h"
#include "resource/WorldRes.h"

namespace sample {

using Palette = std::array<Argb, 256>; // entry 0 is transparent

struct IndexedImage {
    Size size;
    Bytes indices;
};

struct SpriteData {
    Palette palette{};
    std::vector<IndexedImage> paletteImages;
    std::vector<Image> trueColourImages;
};

Bytes WriteSpr(const SpriteData& sprite);
Bytes WritePal(const Palette& palette);
Bytes WriteAct(const ActData& act);
Bytes WriteImf(const ImfData& layers);
Bytes WriteEbm(const Image& emblem);
Bytes WriteGat(const AttrData& grid);
Bytes WriteGnd(const GroundData& ground);
Bytes WriteRsw(const WorldData& world);
Bytes WriteRsm(const ModelData& model);
Bytes WriteRma(const ModelAnimationData& animation);
Bytes WriteStr(const std::vector<STR_LAYER>& layers);
// The meshes keep their order. Bones are written by position, rotation and scale.
Bytes WriteGr2(const SkinnedModelData& model);

} // namespace sample
