// Projection, queuing and the course of a frame.
#include "graphics/CRenderer.h"

#include "base/Clock.h"
#include "graphics/RenderFrame.h"
#include "graphics/ScreenDraw.h"

#include <fmt/format.h>

#include <malloc.h>
#include <utility>

namespace {

constexpr float kHalfFieldOfView = 7.5f; // degrees, upwards
constexpr float kLeastDepth = 0.001f;    // keeps a point level with the eye from dividing by zero

} // namespace

CRenderer::CRenderer(int width, int height)
    : m_frame(std::make_unique<RenderFrame>()), m_lastFrame(std::make_unique<RenderFrame>()), m_secondStartTime(Now())
{
    SetSize(width, height);
}

CRenderer::~CRenderer()
{
    // The device goes last, so that it can delete the textures that these let go.
    m_frame.reset();
    m_lastFrame.reset();
    m_sprites.Clear();
    m_surfaces.Forget();
}

bool CRenderer::OpenDevice()
{
    if (!m_device && !m_hasDeviceFailed) {
        m_device = GlDevice::Create(m_size);
        m_hasDeviceFailed = !m_device;
        m_readiness = Readiness::New;
    }
    return m_device != nullptr;
}

void CRenderer::SetSize(int width, int height)
{
    const Size size{std::max(width, 1), std::max(height, 1)};
    if (std::exchange(m_size, size) == size)
        return;
    m_scale = static_cast<float>(m_size.height) / 2 * VerticalFactor();
    m_spriteFactors.uprightSlope = m_spriteFactors.groundSlope = SpriteFactors().uprightSlope / GetYRatio();
    // The sprite and surface pages keep no copy of their own, so what the device held of them goes with it; they fill
    // again.
    if (std::exchange(m_device, nullptr)) {
        m_sprites.Clear();
        m_surfaces.Forget();
    }
    m_hasDeviceFailed = m_isLastFrameRasterised = m_isPictureInBackBuffer = m_isPictureInWindow = false;
    m_hasSentEarly = false;
    m_frame->DropEarly();
}

float CRenderer::HorizontalFactor() const
{
    return static_cast<float>(m_size.height) / static_cast<float>(m_size.width) * VerticalFactor();
}

float CRenderer::VerticalFactor() const
{
    return 1 / std::tan(ToRadians(kHalfFieldOfView));
}

void CRenderer::ProjectPoint(const C3dVector& point, const C3dMatrix& view, float& x, float& y, float& rhw) const
{
    const C3dVector seen = point * view;
    rhw = 1 / (std::abs(seen.z) < kLeastDepth ? -kLeastDepth : seen.z);
    x = static_cast<float>(m_size.width) / 2 + seen.x * m_scale * rhw;
    y = static_cast<float>(m_size.height) / 2 + seen.y * m_scale * rhw;
}

void CRenderer::ProjectVertex(const C3dVector& point, const C3dMatrix& view, ScreenVertex& vertex) const
{
    ProjectPoint(point, view, vertex.x, vertex.y, vertex.rhw);
    vertex.z = CalcZDepth(vertex.rhw);
}

ScreenVertex CRenderer::ProjectVertex(const C3dVector& point, const C3dMatrix& view, Argb colour, float u,
                                      float v) const
{
    ScreenVertex vertex{.colour = colour, .u = u, .v = v};
    ProjectVertex(point, view, vertex);
    return vertex;
}

C3dRay CRenderer::UnProject(int x, int y, const C3dMatrix& view) const
{
    const C3dMatrix toWorld = C3dMatrix().MakeInverse(view);
    const C3dVector seen{(static_cast<float>(x) - static_cast<float>(m_size.width) / 2) / m_scale,
                         (static_cast<float>(y) - static_cast<float>(m_size.height) / 2) / m_scale, 1};
    return {toWorld.translation, toWorld.Rotate(seen).Normalized()};
}

void CRenderer::AddPrimitive(const PRIM_QUAD& quad, int flags)
{
    m_frame->Add(quad.vertices, quad.texture, quad.blend, flags);
}

void CRenderer::AddPrimitive(const RENDER_PRIM& triangles, int flags)
{
    if (const size_t count = triangles.vertices.size() / 3 * 3; count > 0)
        m_frame->Add(triangles.vertices.first(count), triangles.texture, triangles.blend, flags);
}

void CRenderer::AddTrianglePrimitive(const PRIM_TRIANGLE& triangle, int flags)
{
    m_frame->Add(triangle.vertices, triangle.texture, triangle.blend, flags);
}

void CRenderer::AddLightmapQuad(const LIGHTMAP_QUAD& quad)
{
    if (quad.lightmap && m_areLightmapsEnabled)
        m_frame->AddLit(quad);
    else
        m_frame->Add(quad.vertices, quad.texture, {}, RenderFlags::kGround);
}

void CRenderer::ClearRenderLists()
{
    const FrameSettings settings = m_frame->settings;
    m_frame->Reset();
    m_frame->settings = settings;
}

SpriteTexture CRenderer::GetSpriteTexture(const SPR_IMG& image, const SpritePalette& palette)
{
    return m_sprites.Add(image, palette);
}

SpriteTexture CRenderer::FindSpriteTexture(const SPR_IMG& image, const SpritePalette& palette)
{
    return m_sprites.Find(image, palette);
}

SpriteTexture CRenderer::AddSpriteTexture(const SPR_IMG& image, const SpritePalette& palette)
{
    return m_sprites.Add(image, palette);
}

void CRenderer::CompactHeap()
{
    m_sprites.Clear();
    malloc_trim(0);
}

void CRenderer::Clear(bool clearColour)
{
    if (clearColour)
        m_frame->settings.clearColour = Argb(0xFF000000);
}

void CRenderer::ClearToBackground()
{
    m_frame->settings.clearColour = m_background;
}

bool CRenderer::DrawScene()
{
    m_frame->settings.isTrilinear = m_isTrilinear;
    m_frame->settings.screen = m_size;
    if (m_isFogEnabled)
        m_frame->settings.fog = DeviceFog{m_fog.start, m_fog.end, m_fog.colour};
    std::swap(m_frame, m_lastFrame);
    KeepPreviousPicture(std::exchange(m_isLastFrameRasterised, false));
    // A frame that is only kept is still sorted, so that it costs the processor what a drawn one does.
    if (!m_isRasterising)
        m_lastFrame->Prepare();
    const bool isDrawn = !m_isRasterising || RasteriseLastFrame();
    m_sprites.Age();
    m_surfaces.EndFrame();

    // What the callback queues belongs to no frame: the lists are emptied after it.
    if (m_onSceneEnd)
        m_onSceneEnd();
    m_frame->Reset();
    return isDrawn;
}

// Only a frame that clears the picture, drawn where the driver is ready for it, is sent early. The previous picture
// and geometry on the device are drawn over; what needs them again sends its geometry again and draws it whole.
void CRenderer::SendGroundAndModels()
{
    if (!m_isRasterising || !m_device || m_readiness == Readiness::Shown || !m_frame->settings.clearColour)
        return;
    FrameSettings now = m_frame->settings;
    now.isTrilinear = m_isTrilinear;
    now.screen = m_size;
    if (m_isFogEnabled)
        now.fog = DeviceFog{m_fog.start, m_fog.end, m_fog.colour};
    m_earlyTarget = m_device->CanDrawIntoWindow() ? DrawTarget::Window : DrawTarget::BackBuffer;
    m_device->SetTarget(m_earlyTarget);
    m_frame->SendEarly(*m_device, now);
    if (!m_frame->HasSentEarly())
        return;
    m_hasSentEarly = true;
    if (m_earlyTarget == DrawTarget::Window)
        m_isPictureInWindow = false;
    else
        m_isPictureInBackBuffer = false;
}

void CRenderer::UndoEarlySend(const RenderFrame& redrawn)
{
    if (!std::exchange(m_hasSentEarly, false))
        return;
    m_frame->DropEarly();
    m_lastFrame->DropEarly();
    redrawn.SendGeometry(*m_device);
}

bool CRenderer::RasteriseLastFrame()
{
    if (!OpenDevice())
        return false;
    if (!std::exchange(m_isLastFrameRasterised, true)) {
        m_lastTarget = TargetOfLastFrame();
        if (m_lastTarget != m_earlyTarget)
            m_lastFrame->DropEarly();
        m_device->SetTarget(m_lastTarget);
        // The driver builds the code for the usual states once the device's first frame is on the screen, so that
        // this holds up no first picture; the frame then brings its own geometry back. Its code depends on the
        // buffers drawn into, so it is readied where the frames go.
        if (m_readiness == Readiness::Shown) {
            m_device->Prepare(m_lastFrame->UsualStates(m_isTrilinear));
            m_readiness = Readiness::Ready;
        }
        m_statistics = m_lastFrame->Rasterise(*m_device);
        m_hasSentEarly = false;
        m_isPictureInBackBuffer = m_lastTarget == DrawTarget::BackBuffer;
        m_isPictureInWindow = m_lastTarget == DrawTarget::Window;
    }
    return true;
}

// A frame goes straight into the window, which spares copying the back buffer there, unless it draws over a picture
// that the window does not hold.
DrawTarget CRenderer::TargetOfLastFrame() const
{
    const bool drawsOver = !m_lastFrame->settings.clearColour;
    const bool intoWindow = drawsOver ? IsPictureInWindowToStay() : m_device->CanDrawIntoWindow();
    return intoWindow ? DrawTarget::Window : DrawTarget::BackBuffer;
}

bool CRenderer::IsPictureInWindowToStay() const
{
    return m_isPictureInWindow && m_device->WindowKeepsPicture() && m_device->CanDrawIntoWindow();
}

// The previous frame, just set aside, can still be drawn again: the device holds its geometry and textures until the
// next frame is rasterised. When its picture would be lost otherwise, it is drawn again into the back buffer, once:
// for a frame that draws over it, or for frames that are only kept and may be rasterised later.
void CRenderer::KeepPreviousPicture(bool wasRasterised)
{
    if (!wasRasterised || !m_device || m_isPictureInBackBuffer || IsPictureInWindowToStay())
        return;
    const bool drawsOver = !m_lastFrame->settings.clearColour;
    if (m_isRasterising && !drawsOver)
        return;
    RedrawIntoBackBuffer(*m_frame);
}

void CRenderer::RedrawIntoBackBuffer(const RenderFrame& frame)
{
    UndoEarlySend(frame);
    m_device->SetTarget(DrawTarget::BackBuffer);
    frame.Redraw(*m_device);
    m_isPictureInBackBuffer = true;
}

void CRenderer::RedrawLastFrame()
{
    if (m_device && m_isLastFrameRasterised) {
        UndoEarlySend(*m_lastFrame);
        m_device->SetTarget(m_lastTarget);
        m_lastFrame->Redraw(*m_device);
    }
}

// Called after the scene, so what it queues is seen a frame later.
void CRenderer::DrawOverlay()
{
    constexpr int kFrameMs = 16;
    constexpr int kClockFrames = 10'000; // counts from here on belong to the upside-down effect
    constexpr int kClockTop = 8;
    if (m_overlay.kind != ScreenOverlay::Kind::Clock || m_overlay.counter <= 0)
        return;

    const int seconds = m_overlay.counter * kFrameMs / 1000;
    const std::string digits = fmt::format("{}:{:02}", seconds / 60, seconds % 60);
    const int x = (m_size.width - GetScreenTextExtent(digits).width) / 2;
    DrawScreenText(x + 1, kClockTop + 1, digits, Bgr(0));
    DrawScreenText(x, kClockTop, digits, Bgr(0xFFFFFF));
    if (++m_overlay.counter >= kClockFrames)
        m_overlay = {};
}

void CRenderer::Flip()
{
    if (m_frame->settings.clearColour) // a screen that was cleared and shown without a scene
        DrawScene();
    if (m_isRasterising && RasteriseLastFrame()) {
        const bool isInWindow = m_isPictureInWindow && m_lastTarget == DrawTarget::Window;
        if (!isInWindow && !m_isPictureInBackBuffer) // shown once already from a window that lost it
            RedrawIntoBackBuffer(*m_lastFrame);
        m_device->Present(isInWindow ? DrawTarget::Window : DrawTarget::BackBuffer);
        m_isPictureInWindow = isInWindow && m_device->WindowKeepsPicture();
        if (m_readiness == Readiness::New)
            m_readiness = Readiness::Shown;
    }

    ++m_frameCount;
    if (ElapsedSince(m_secondStartTime) >= 1000) {
        m_framesPerSecond = m_frameCount - std::exchange(m_secondStartFrame, m_frameCount);
        m_secondStartTime = Now();
    }
}

void CRenderer::SetLight(const C3dVector& direction, const C3dVector& diffuse, const C3dVector& ambient)
{
    m_light = {direction, diffuse, ambient};
}

Image CRenderer::ReadPixels()
{
    if (!RasteriseLastFrame())
        return Image();
    if (m_isPictureInWindow && m_device->CanDrawIntoWindow())
        return m_device->ReadPixels(DrawTarget::Window);
    if (!m_isPictureInBackBuffer)
        RedrawIntoBackBuffer(*m_lastFrame);
    return m_device->ReadPixels(DrawTarget::BackBuffer);
}

std::vector<QueuedPrimitive> CRenderer::QueuedPrimitives() const
{
    return m_frame->Primitives();
}

std::vector<QueuedPrimitive> CRenderer::DrawnPrimitives() const
{
    return m_lastFrame->Primitives();
}
