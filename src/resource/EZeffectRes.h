// Str files: effect animations made of layers of key-framed, textured quads on a canvas of 640 x 480.
#pragma once

#include "core/Res.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

class CTexture;

// How a delta key moves through a layer's textures.
enum class StrAniType : int32_t { Still = 0, Step = 1, Once = 2, Loop = 3, LoopBackwards = 4, PingPong = 5 };

// The look of a layer; in a delta key, the change per step.
struct STR_LAYER_STATE {
    float x = 0, y = 0; // the effect's owner stands at (320, 240)
    float u = 0, v = 0, uSize = 0, vSize = 0;
    std::array<float, 4> spareUv{}; // carried along, not drawn with
    std::array<float, 4> cornerX{};
    std::array<float, 4> cornerY{};
    float texIndex = 0;
    StrAniType aniType = StrAniType::Still;
    float delay = 0;                               // textures per step
    float angle = 0;                               // 1024 to the turn
    float red = 0, green = 0, blue = 0, alpha = 0; // 0 to 255
    int srcBlend = 0;
    int destBlend = 0;
    int renderKind = 0;
};

struct STR_KEYFRAME {
    int frame = 0;
    bool isDelta = false; // adds its values at every step instead of setting them
    STR_LAYER_STATE values;
};

struct STR_LAYER {
    std::vector<std::string> textureNames;
    std::vector<STR_KEYFRAME> keys;
};

class CEZeffectRes : public CRes {
public:
    static constexpr int kMaxLayers = 60;

    bool Load(ByteView bytes) override;

    const std::vector<STR_LAYER>& Layers() const { return m_layers; }

    // From "effect\", or a folder in it that ends in a separator. An index out of range gives the default texture.
    const CTexture* GetTexture(int layer, int index) const { return GetTextureInFolder(layer, {}, index); }
    const CTexture* GetTextureInFolder(int layer, std::string_view folder, int index) const;

private:
    struct FoundTexture {
        const CTexture* texture = nullptr;
        std::string folder;
    };

    std::vector<STR_LAYER> m_layers;
    mutable std::vector<std::vector<FoundTexture>> m_textures; // by layer and index, filled on first use
};
