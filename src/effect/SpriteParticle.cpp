// The sprite particle: the current frame of an act, one quad per layer, standing up towards the camera.
#include "effect/Particles.h"

#include "core/ResMgr.h"
#include "graphics/CRenderer.h"
#include "resource/ActRes.h"
#include "resource/SprRes.h"
#include "world/Scene.h"

namespace {

// Keeps a sprite file and an act file locked while a particle uses them, and draws the act's
// current frame as quads turned to the camera. SetSpr and SetAct go through Replace, which unlocks
// the file held so far before it fetches the new one, and locks that unless the lookup gave null.
// UpdateAndRender needs both files; it may move the frame on by the particle's age, then adds a
// quad for each layer that has an image.
template <class T> void Replace(T*& held, std::string_view name)
{
    if (held)
        held->Unlock();
    held = ResMgr().Get<T>(name);
    if (held)
        held->Lock();
}

} // namespace

CSpriteParticle::CSpriteParticle(float x, float y, float z, int renderFlags) : CParticle(x, y, z, renderFlags) {}

CSpriteParticle::~CSpriteParticle()
{
    ReleaseFiles();
}

// Forgets both files without unlocking them, so a particle that still holds files needs
// ReleaseFiles first, or their locks are never given back.
void CSpriteParticle::Reset()
{
    CParticle::Reset();
    m_spriteOffset = {};
    m_spin = 0;
    m_frameDelay = 0;
    m_spr = nullptr;
    m_act = nullptr;
    m_action = 0;
    m_frame = 0;
}

void CSpriteParticle::SetSpr(std::string_view name)
{
    Replace(m_spr, name);
}

void CSpriteParticle::SetAct(std::string_view name)
{
    Replace(m_act, name);
}

void CSpriteParticle::ReleaseFiles()
{
    if (m_spr)
        m_spr->Unlock();
    if (m_act)
        m_act->Unlock();
    // Cleared so that a second call, such as the one from the destructor, does not unlock the same
    // file twice.
    m_spr = nullptr;
    m_act = nullptr;
}

void CSpriteParticle::UpdateAndRender()
{
    if (!m_spr || !m_act)
        return;
    const int delay = static_cast<int>(m_frameDelay);
    // The test for 0 comes first because a delay below 1 truncates to 0 and cannot be a divisor.
    // With a delay of 4 the frame moves on in draws at ages 0, 4 and 8, so it depends on draw
    // calls as well as on age.
    if (delay == 0 || m_age % delay == 0)
        m_frame = (m_frame + 1) % m_act->GetMotionCount(m_action);

    CRenderer& renderer = Renderer();
    const C3dMatrix& view = CameraViewMatrix();
    float screenX = 0, screenY = 0, rhw = 0;
    // Only rhw is used further on; it sets one pixel size for all layers, taken at the depth of
    // the particle's position.
    renderer.ProjectPoint(m_pos, view, screenX, screenY, rhw);
    // A sprite pixel is k / (scale x rhw) world units, across and down alike.
    const float pixelSize = renderer.GetProjectedSize(rhw);
    const float scaleAtDepth = renderer.ProjectionScale() * rhw;
    const C3dMatrix facing =
        C3dMatrix().MakeXRotation(ToRadians(CameraLatitude())).AppendYRotation(ToRadians(CameraLongitude()));

    const ACT_MOTION& motion = m_act->GetMotion(m_action, m_frame);
    for (const ACT_LAYER& layer : motion.layers) {
        const SPR_IMG* image = m_spr->GetImage(layer);
        if (!image)
            continue;
        const SpriteTexture picture = renderer.GetSpriteTexture(*image, m_spr->Palette());
        // Replaces the particle's own alpha as well, so a fade made by an effect shows only on
        // particles without this flag.
        if (m_flags & kParticleFlagActColours) {
            SetColor(layer.colour.R(), layer.colour.G(), layer.colour.B());
            m_alpha = layer.colour.A();
        }
        SetUV(picture.uv.top, picture.uv.bottom, picture.uv.left, picture.uv.right);
        PRIM_QUAD quad;
        quad.vertices = m_vertex;

        // Multiplied from the pixels on, in the order the sprites were tuned in.
        const auto toWorld = [&](float pixels, float layerScale) {
            return pixels * m_scale * layerScale * pixelSize / scaleAtDepth;
        };
        const float width = toWorld(static_cast<float>(image->DrawnWidth()), layer.scaleX);
        const float height = toWorld(static_cast<float>(image->DrawnHeight()), layer.scaleY);
        // The halves are integer divisions: an image 33 wide with layer.x 4 gives 16 + 4 = 20
        // pixels, which are then scaled like the width.
        const C3dVector offset{
            toWorld(static_cast<float>(image->DrawnWidth() / 2) + static_cast<float>(layer.x), layer.scaleX),
            toWorld(static_cast<float>(image->DrawnHeight() / 2) + static_cast<float>(layer.y), layer.scaleY), 0};
        // Applied from left to right: size, roll in the picture's own plane, turn to the camera,
        // move into the world. m_matrix comes after that move, so a rotation in it would swing the
        // sprite around the world origin, not around itself.
        const C3dMatrix transform = C3dMatrix().MakeScale(width / 2, height / 2, 1) *
                                    C3dMatrix().MakeZRotation(ToRadians(static_cast<float>(layer.angle) + m_angle)) *
                                    facing * C3dMatrix().MakeTranslate(m_pos + offset) * m_matrix * view;
        for (ScreenVertex& vertex : quad.vertices)
            renderer.ProjectVertex({vertex.x, vertex.y, vertex.z}, transform, vertex);
        quad.texture = picture.texture;
        // Compared as a whole value, not as a bit: exactly 5 adds the picture to what is behind
        // it, any other value mixes by alpha.
        quad.blend = {Blend::SrcAlpha, m_renderFlags == 5 ? Blend::One : Blend::InvSrcAlpha};
        renderer.AddPrimitive(quad, m_renderFlags);
    }
}
