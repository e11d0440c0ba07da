// The str particle: a str animation played around the particle's place on the screen.
#include "effect/Particles.h"

#include "graphics/CRenderer.h"
#include "world/Scene.h"

CEZ2STRParticle::CEZ2STRParticle(float x, float y, float z, int renderFlags) : CParticle(x, y, z, renderFlags) {}

void CEZ2STRParticle::Reset()
{
    CParticle::Reset();
    m_frame = 0;
    m_loop = false;
}

void CEZ2STRParticle::SetAnimation(std::string_view name)
{
    m_path = name;
    m_folder = FolderOf(name);
    m_player.Load(name, m_folder);
    StartAnimation();
}

void CEZ2STRParticle::StartAnimation()
{
    if (!m_player.IsLoaded())
        return;
    m_frame = 0;
    m_player.Rewind();
}

// A layer with fewer than two keys never finishes, nor does one whose last two keys share a frame; such an animation
// would never end and, once on, would stay over its owner, and outlive it, until the map is left. So it also ends once
// its last key frame has passed, which is where every other animation ends too.
bool CEZ2STRParticle::HasEnded() const
{
    return m_player.IsFinished() || m_frame > m_player.LastKeyFrame();
}

bool CEZ2STRParticle::UpdateAnimation(float offsetX, float offsetY, float offsetZ)
{
    if (!m_player.IsLoaded())
        return false;
    if (HasEnded()) {
        if (!m_loop) {
            m_life = -1;
            return false;
        }
        StartAnimation();
    }
    const ScreenVertex foot = Renderer().ProjectVertex(m_pos, CameraViewMatrix());
    m_anchor = {foot.x + offsetX, foot.y + offsetY};
    static_cast<void>(offsetZ); // the layers lie in front of the scene whatever the depth
    m_player.Step(m_frame);
    ++m_frame;
    return true;
}

void CEZ2STRParticle::Render(const C3dMatrix& view) const
{
    if (m_player.IsLoaded())
        m_player.Draw(m_pos, m_anchor, view);
}
