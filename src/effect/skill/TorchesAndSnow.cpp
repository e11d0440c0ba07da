// Flickering pictures that stand on the ground: torches of dust and coloured flame at a character, a red torch and
// snow flakes at a point given to the effect. Each is a flip-book of numbered textures.
#include "effect/skill/TorchesAndSnow.h"

#include "effect/skill/Building.h"

namespace {

using enum EffectId;

// A new primitive's parts are off, at tick 0 and alpha 0: the builders switch on those they use.

// Indices into a part.
constexpr int kGroundIndex = 4;   // of m_extra: the height it stands at
constexpr int kTextureIndex = 2;  // of m_vertexFlags: the picture of a flake; 4 makes a torch flicker
constexpr int kKindIndex = 4;     // of m_vertexFlags
constexpr int kFlickerLevels = 4; // as m_vertexFlags[kTextureIndex] of a torch

struct TorchKind {
    std::string_view textures; // a series numbered from 01
    int count;
    int alpha;
};

constexpr TorchKind kTorchKinds[] = {
    {"effect\\dust%02d.bmp", 9, 100},
    {"effect\\torch_red%02d.bmp", 13, 130},
    {"effect\\torch_green%02d.bmp", 13, 130},
    {"effect\\torch_violet%02d.bmp", 13, 130},
};

// The map may size the torch by its first parameter.
void MakeTorchSet(CVorEffect& effect, int kind)
{
    if (!FollowAndStart(effect))
        return;
    const TorchKind& look = kTorchKinds[kind];
    CEffectPrim& prim = LaunchStandard(effect, 128);
    prim.AddTextureSeries(look.textures, 1, look.count);
    prim.m_size = 0;
    PRIM_PART& part = prim.m_parts[0];
    part.m_active = 1;
    part.m_tick = 0;
    part.m_scale = effect.m_param[0] > 0 ? effect.m_param[0] : 20;
    part.m_extra[kGroundIndex] = effect.m_pos.y - 10;
    part.m_vertexFlags[kTextureIndex] = kFlickerLevels;
    part.m_spin = 135;
    part.m_values[8] = part.m_values[10] = 0;
    part.m_alpha = static_cast<int16_t>(look.alpha);
    part.m_offset.x = effect.m_pos.x;
    part.m_offset.z = effect.m_pos.z;
    part.m_angle = static_cast<int16_t>(RandBelow(360));
    part.m_vertexFlags[0] = 0;
    part.m_vertexFlags[kKindIndex] = static_cast<int8_t>(kind);
}

// How the target point faces the effect, turned by `turn`.
int16_t TurnedFacing(const CVorEffect& effect, int turn)
{
    return static_cast<int16_t>(Wrap(GroundDirAngle(effect.m_targetPos, effect.m_pos) + turn, 360));
}

// Stands at the target point and faces away from the effect.
void MakeRedTorch(CVorEffect& effect, int kind)
{
    if (effect.m_frame != 0)
        return;
    FollowOwner(effect);
    CEffectPrim& prim = LaunchStandard(effect, 133);
    prim.AddTextureSeries(kTorchKinds[1].textures, 1, kTorchKinds[1].count);
    prim.m_size = 0;
    prim.m_offset = effect.m_targetPos;
    PRIM_PART& part = prim.m_parts[0];
    part.m_active = 1;
    part.m_tick = 0;
    part.m_scale = 12;
    part.m_extra[kGroundIndex] = effect.m_pos.y - 12;
    part.m_vertexFlags[kTextureIndex] = kFlickerLevels;
    part.m_values[8] = part.m_values[10] = 0;
    part.m_spin = 135;
    part.m_alpha = 0;
    part.m_count = TurnedFacing(effect, 180);
    part.m_offset = {effect.m_targetPos.x, effect.m_pos.y - 12, effect.m_targetPos.z};
    part.m_angle = static_cast<int16_t>(RandBelow(360));
    part.m_vertexFlags[0] = 0;
    part.m_vertexFlags[kKindIndex] = static_cast<int8_t>(kind);
}

constexpr KindRow kTorches[] = {
    {Torch0, kEndless, 0},
    {Torch1, kEndless, 1},
    {Torch2, kEndless, 2},
    {Torch3, kEndless, 3},
};

const EffectRows kTorchRows{kTorches, [](CVorEffect& effect) { MakeTorchSet(effect, RowOf(kTorches, effect).kind); }};

const EffectRows kRows{
    {RedTorch, 200, [](CVorEffect& effect) { MakeRedTorch(effect, 0); }},
};

} // namespace

void MakeSnowFlakes(CVorEffect& effect, int kind)
{
    if (!FollowAndStart(effect))
        return;
    CEffectPrim& prim = LaunchStandard(
        effect, 134,
        {"effect\\E9_snow.tga", "effect\\E9_snow01.tga", "effect\\E9_snow02.tga", "effect\\E9_snow03.tga"});
    prim.m_size = 0;
    for (PRIM_PART& part : prim.m_parts) {
        part.m_active = 1;
        part.m_tick = 0;
        part.m_scale = 2.5f + 0.08f * static_cast<float>(RandBelow(21));
        part.m_extra[kGroundIndex] = effect.m_pos.y - 12;
        part.m_vertexFlags[kTextureIndex] = static_cast<int8_t>(RandBelow(4));
        part.m_values[10] = 0;
        part.m_spin = static_cast<int16_t>(RandBelow(360));
        part.m_values[8] = 0;
        part.m_alpha = 0;
        prim.m_offset = effect.m_targetPos;
        part.m_count = TurnedFacing(effect, 160 + RandBelow(41));
        part.m_offset = {effect.m_targetPos.x, effect.m_pos.y - 12, effect.m_targetPos.z};
        part.m_angle = static_cast<int16_t>(RandBelow(360));
        part.m_vertexFlags[0] = 3;
        part.m_vertexFlags[kKindIndex] = static_cast<int8_t>(kind);
        part.m_vertexFlags[5] = static_cast<int8_t>(60 - RandBelow(21));
    }
}
