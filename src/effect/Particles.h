// Particles: the textured, coloured quads that the map effects are drawn from. They come from the pools of
// CEffectMemoryMgr and go back there; the owning effect moves, fades and queues them.
#pragma once

#include "core/Res.h"
#include "effect/StrPlayer.h"
#include "graphics/Math3d.h"
#include "graphics/Primitives.h"

#include <array>
#include <string>
#include <string_view>

class CActRes;
class CSprRes;
class CTexture;

// Index into the pools, and the pool that a particle goes back to.
enum class ParticlePool : int { Plain = 0, Sprite = 1, Str = 2 };

constexpr int kParticleFlagActColours = 0x200; // a sprite particle takes colour and alpha from the act layer

// The seven arguments of BuildQuad packed in one block, in the same order, for BuildQuadFrom. The flags are bytes:
// any value but 0 is set. Unset fields draw the whole texture, facing the camera, depth kept.
struct QUAD_BUILD {
    uint8_t ownPlacement = 0;
    float vTop = 0, vBottom = 1, uLeft = 0, uRight = 1;
    uint8_t primOption = 0; // the renderer's quads carry no option byte, so it changes nothing drawn
    uint8_t keepDepth = 1;
};

class CParticle {
public:
    CParticle(float x, float y, float z, int renderFlags);
    virtual ~CParticle() = default;
    CParticle(const CParticle&) = delete;
    CParticle& operator=(const CParticle&) = delete;

    void Reset();
    // -1 keeps a channel.
    void SetColor(int16_t r, int16_t g, int16_t b);
    // The default texture when the file cannot be loaded.
    void SetTexture(std::string_view name);
    void SetTexture(const CTexture* texture) { m_texture = texture; }
    static void MakeUnitQuad(std::array<ScreenVertex, 4>& corners);
    void MakeUnitQuad() { MakeUnitQuad(m_vertex); }
    // The packed colour into all four, and (uLeft, vTop), (uRight, vTop), (uLeft, vBottom), (uRight, vBottom).
    void SetVertexColorAndUV(std::array<ScreenVertex, 4>& corners, float vTop, float vBottom, float uLeft,
                             float uRight) const;
    Argb PackedColour() const;

    // SetVertexColorAndUV on the particle's own corners.
    void SetUV(float vTop, float vBottom, float uLeft, float uRight);
    void CopyQuadToPrim() { m_prim.vertices = m_vertex; }

    // Projects m_vertex and queues it with m_renderFlags. With ownPlacement, m_matrix places the quad; otherwise it
    // faces the camera at m_pos. Without keepDepth every corner lies at depth 0. Each call queues its own copy, so
    // one particle can draw several quads in a frame. Nothing when all four corners are at the origin. Most effects
    // draw the whole texture, depth kept: the defaults.
    void BuildQuad(bool ownPlacement = false, float vTop = 0, float vBottom = 1, float uLeft = 0, float uRight = 1,
                   uint8_t primOption = 0, bool keepDepth = true);
    void BuildQuadFrom(const QUAD_BUILD& build);

    int m_effectType = 0;
    int m_kind = 0;  // 1, 2 or 4, as the effect likes
    int m_index = 0; // within the effect: ring, row or texture number
    int m_subIndex = 0;
    const CTexture* m_texture = nullptr;
    int m_renderFlags;
    float m_scale = 1;
    C3dVector m_pos;
    C3dVector m_dir; // direction or velocity; cleared only at construction
    int16_t m_red = 255, m_green = 255, m_blue = 255;
    int m_alpha = 255;
    std::array<int, 3> m_iparam{};    // most classes keep two whole-degree angles in [1] and [2]
    std::array<float, 21> m_fparam{}; // meaning per class; not reset
    std::array<uint8_t, 24> m_bparam{};
    float m_speed = 0;
    float m_angle = 0; // degrees
    float m_life = 0;  // seconds of 60 steps; -1 once a str animation has ended
    C3dVector m_moveOffset;
    C3dVector m_baseOffset; // cleared only at construction
    int m_age = 0;          // steps
    int m_flags = 0;
    PRIM_QUAD m_prim; // the last quad built
    C3dMatrix m_auxMatrix;
    C3dMatrix m_matrix;                   // applied first when the quad is built
    std::array<ScreenVertex, 4> m_vertex; // model corners, as a strip: top left, top right, bottom left, bottom right
    std::array<C3dVector, 4> m_corner{};
    int m_srcBlend = 5;  // source alpha
    int m_destBlend = 2; // one: additive
    ParticlePool m_poolKind = ParticlePool::Plain;
};

// Draws the current frame of an act and sprite, one quad per layer.
class CSpriteParticle : public CParticle {
public:
    CSpriteParticle(float x, float y, float z, int renderFlags);
    ~CSpriteParticle() override;

    // Forgets the files without unlocking them: ReleaseFiles does that.
    void Reset();
    void SetSpr(std::string_view name);
    void SetAct(std::string_view name);
    void ReleaseFiles();
    // Once per drawn frame: advances the act frame and queues the layers.
    void UpdateAndRender();

    CSprRes* Spr() const { return m_spr; }
    CActRes* Act() const { return m_act; }

    C3dVector m_spriteOffset;
    float m_spin = 0;           // added to m_angle each step by the sprite effects
    float m_frameDelay = 0;     // steps per act frame, whole part
    float m_frameDelayStep = 0; // not reset
    int m_action = 0;
    int m_frame = 0;

private:
    CSprRes* m_spr = nullptr; // locked while held
    CActRes* m_act = nullptr;
};

// Plays a str animation around its screen position.
class CEZ2STRParticle : public CParticle {
public:
    CEZ2STRParticle(float x, float y, float z, int renderFlags);

    void Reset();
    // A file with a folder part takes its textures from that folder.
    void SetAnimation(std::string_view name);
    void StartAnimation();
    void ReleaseAnimation() { m_player.Unload(); }
    // One step; false without an animation and once it has ended without m_loop.
    bool UpdateAnimation(float offsetX, float offsetY, float offsetZ);
    void Render(const C3dMatrix& view) const;

    bool HasAnimation() const { return m_player.IsLoaded(); }
    const std::string& Path() const { return m_path; }
    const std::string& Folder() const { return m_folder; }
    int Frame() const { return m_frame; }

    bool m_loop = false;

private:
    bool HasEnded() const;

    StrPlayer m_player;
    C2dVector m_anchor; // on the screen
    int m_frame = 0;
    std::string m_path;
    std::string m_folder; // up to and including the last separator
};

// Queues every particle of a list with BuildQuad's defaults: the whole texture, depth kept.
template <class List> void BuildQuads(const List& particles, bool ownPlacement = false)
{
    for (CParticle* particle : particles)
        particle->BuildQuad(ownPlacement);
}

// The directory part of a file name in code page 949, separator included; empty without one.
std::string_view FolderOf(std::string_view path);
