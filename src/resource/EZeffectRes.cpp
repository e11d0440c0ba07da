// Reads str files and finds their textures.
#include "resource/EZeffectRes.h"

#include "base/Numeric.h"
#include "graphics/CTexMgr.h"
#include "resource/Reading.h"

#include <fmt/format.h>

namespace {

// Turns the bytes of a str file into layers of key frames and hands out the textures that the
// layers name. Load also builds m_textures in the shape of the name lists, with one empty slot for
// each name; GetTextureInFolder fills a slot on first use and answers from it later. Both tables
// are indexed by the same layer and index, so they must keep the same shape.
constexpr size_t kKeyFrameSize = 124;
// Two 32-bit counts, as in a layer without names or keys.
constexpr size_t kLeastLayerSize = 8;

STR_KEYFRAME ReadKeyFrame(ByteReader& reader)
{
    STR_KEYFRAME key{.frame = reader.I32(), .isDelta = reader.I32() != 0};
    STR_LAYER_STATE& state = key.values;
    for (float* value : {&state.x, &state.y, &state.u, &state.v, &state.uSize, &state.vSize})
        *value = reader.FiniteF32();
    ReadFloats(reader, state.spareUv);
    ReadFloats(reader, state.cornerX);
    ReadFloats(reader, state.cornerY);
    state.texIndex = reader.FiniteF32();
    state.aniType = StrAniType{reader.I32()};
    for (float* value : {&state.delay, &state.angle, &state.red, &state.green, &state.blue, &state.alpha})
        *value = reader.FiniteF32();
    for (int* value : {&state.srcBlend, &state.destBlend, &state.renderKind})
        *value = reader.I32();
    return key;
}

STR_LAYER ReadLayer(ByteReader& reader)
{
    return {.textureNames = ReadTexts(reader), .keys = ReadList(reader, kKeyFrameSize, ReadKeyFrame)};
}

} // namespace

bool CEZeffectRes::Load(ByteView bytes)
{
    ByteReader reader = OpenTagged(bytes, kEffectTag);
    m_layers = ReadList(reader, kLeastLayerSize, ReadLayer);
    for (const STR_LAYER& layer : m_layers)
        m_textures.emplace_back(layer.textureNames.size());
    return reader.Ok() && CountOf(m_layers) <= kMaxLayers;
}

const CTexture* CEZeffectRes::GetTextureInFolder(int layer, std::string_view folder, int index) const
{
    FoundTexture* found = ElementAt(m_textures, layer) ? ElementAt(m_textures[layer], index) : nullptr;
    if (!found)
        return TexMgr().DefaultTexture();
    // A slot keeps one folder only, so asking for another folder looks the texture up again and
    // replaces it.
    if (!found->texture || found->folder != folder) {
        const std::string& name = m_layers[layer].textureNames[index];
        // With no folder, "fire" becomes "effect\fire.bmp", while "fire.tga" keeps its extension.
        const char* extension = name.find('.') == std::string::npos ? ".bmp" : "";
        *found = {TexMgr().GetTexture(fmt::format("effect\\{}{}{}", folder, name, extension)), std::string(folder)};
    }
    return found->texture;
}
