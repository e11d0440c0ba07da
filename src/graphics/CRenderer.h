// The renderer: projects points, collects the frame's primitives and draws them. See docs/rendering.md.
#pragma once

#include "base/Singleton.h"
#include "graphics/Math3d.h"
#include "graphics/Primitives.h"
#include "graphics/SpriteCache.h"
#include "graphics/SurfacePages.h"
#include "platform/GlDevice.h"

#include <functional>
#include <string>
#include <vector>

class RenderFrame;

// How flat sprites are given depth. The camera sets these every frame.
struct SpriteFactors {
    float uprightSlope = 0.16f;   // an upright edge lies at depth + slope * (edge y - anchor y)
    float groundSlope = 0.16f;    // one that lies on the ground, at depth - slope * (edge y - anchor y)
    float layerStep = 0.000009f;  // reciprocal depth between two layers of a sprite
    float scaleDepth = 0.000036f; // reciprocal depth, per unit of screen scale, that lifts a body off the ground
};

struct FogParameters {
    float start = 0; // world units from the eye
    float end = 0;
    Argb colour;
    float density = 0; // the map tables carry it, but linear fog has no use for it
};

struct SceneLight {
    C3dVector direction, diffuse, ambient;
};

struct ScreenOverlay {
    enum class Kind : uint8_t { None, Clock, UpsideDown };
    int counter = 0; // 0 while there is none
    Kind kind = Kind::None;

    bool IsUpsideDown() const { return counter != 0 && kind == Kind::UpsideDown; }
};

// A copy of a queued primitive, for tests and tools.
struct QueuedPrimitive {
    RenderList list = RenderList::Opaque;
    int flags = 0;
    std::vector<ScreenVertex> vertices; // four for a quad, otherwise three for each triangle
    const CTexture* texture = nullptr;  // to compare only: it may be gone
    std::string textureName;
    const CTexture* lightmap = nullptr;
    BlendPair blend; // as it is drawn
};

// What the device was asked to do for one frame.
struct DrawStatistics {
    int triangles = 0;
    int draws = 0;
    int uploads = 0;
};

class CRenderer : public Singleton<CRenderer> {
public:
    // Makes no GL call: the device is opened by the first frame that is rasterised.
    CRenderer(int width, int height);
    ~CRenderer();

    // Opens the device on the main window now. False when there is none to be had.
    bool OpenDevice();

    // The screen.
    void SetSize(int width, int height);
    int Width() const { return m_size.width; }
    int Height() const { return m_size.height; }
    Size ScreenSize() const { return m_size; }
    // Against the 640 x 480 screen that sizes in pixels were chosen for.
    float GetXRatio() const { return static_cast<float>(m_size.width) / 640; }
    float GetYRatio() const { return static_cast<float>(m_size.height) / 480; }

    // Projection, with a vertical field of view of 15 degrees.
    float HorizontalFactor() const; // the side planes of the view lie where x * factor = z
    float VerticalFactor() const;
    float ProjectionScale() const { return m_scale; } // pixels per world unit at depth 1, across and down alike
    // Writes x, y, z and rhw, and leaves the rest of the vertex.
    void ProjectVertex(const C3dVector& point, const C3dMatrix& view, ScreenVertex& vertex) const;
    ScreenVertex ProjectVertex(const C3dVector& point, const C3dMatrix& view, Argb colour = Argb(0xFFFFFFFF),
                               float u = 0, float v = 0) const;
    void ProjectPoint(const C3dVector& point, const C3dMatrix& view, float& x, float& y, float& rhw) const;
    // Screen pixels per sprite pixel at a reciprocal depth.
    float GetProjectedSize(float rhw) const { return m_scale * rhw / 7; }
    // From the eye, with a direction of unit length.
    C3dRay UnProject(int x, int y, const C3dMatrix& view) const;

    // Queuing; `flags` are RenderFlags.
    void AddPrimitive(const PRIM_QUAD& quad, int flags);
    void AddPrimitive(const RENDER_PRIM& triangles, int flags);
    void AddTrianglePrimitive(const PRIM_TRIANGLE& triangle, int flags);
    void AddLightmapQuad(const LIGHTMAP_QUAD& quad);
    void ClearRenderLists();

    // The image's place in the cache, where it is put when missing. Images in colour are packed there too, so that
    // the digits of a number or the marks over a crowd are not a draw each.
    SpriteTexture GetSpriteTexture(const SPR_IMG& image, const SpritePalette& palette);
    SpriteTexture FindSpriteTexture(const SPR_IMG& image, const SpritePalette& palette);
    SpriteTexture AddSpriteTexture(const SPR_IMG& image, const SpritePalette& palette);
    void AgeSpriteCache() { m_sprites.Age(); }
    void ClearSpriteCache() { m_sprites.Clear(); }
    void CompactHeap();

    // Window surfaces are drawn from shared pages; a place is the surface's own for as long as it is valid.
    SurfacePlace TakeSurfacePlace(Size size) { return m_surfaces.Take(size); }
    // A white texel that draws as no texture does, on the page of the windows; null while there is none.
    const CTexture* SurfaceWhite(UvRect& uv) const { return m_surfaces.WhiteTexture(uv); }

    // A frame is: clear, queue, DrawScene, Flip. The depth buffer is cleared for every scene.
    void Clear(bool clearColour); // to black
    void ClearToBackground();
    bool DrawScene(); // false when there is no device; the lists are emptied either way
    // The ground and the models are queued: the driver may start drawing them while the rest of the frame is queued.
    void SendGroundAndModels();
    void DrawOverlay();
    void Flip();
    // Runs at the end of every DrawScene, failed or not, before the lists are emptied.
    void SetSceneEndCallback(std::function<void()> callback) { m_onSceneEnd = std::move(callback); }
    int FrameCount() const { return m_frameCount; }
    int FramesPerSecond() const { return m_framesPerSecond; }

    // What the map, the camera and the options set.
    void SetBackgroundColour(Argb colour) { m_background = colour; }
    Argb BackgroundColour() const { return m_background; }
    void SetFog(const FogParameters& fog) { m_fog = fog; }
    const FogParameters& Fog() const { return m_fog; }
    void EnableFog(bool enable) { m_isFogEnabled = enable; }
    bool IsFogEnabled() const { return m_isFogEnabled; }
    void EnableLightmaps(bool enable) { m_areLightmapsEnabled = enable; }
    bool AreLightmapsEnabled() const { return m_areLightmapsEnabled; }
    void SetTrilinearFilter(bool enable) { m_isTrilinear = enable; }
    bool IsTrilinearFilter() const { return m_isTrilinear; }
    // Vertices arrive lit; the light is kept for those who light them.
    void SetLight(const C3dVector& direction, const C3dVector& diffuse, const C3dVector& ambient);
    const SceneLight& Light() const { return m_light; }
    void SetViewDirection(const C3dVector& direction) { m_viewDirection = direction; }
    const C3dVector& ViewDirection() const { return m_viewDirection; }
    void SetSpriteFactors(const SpriteFactors& factors) { m_spriteFactors = factors; }
    const SpriteFactors& GetSpriteFactors() const { return m_spriteFactors; }
    ScreenOverlay& Overlay() { return m_overlay; }

    // While this is off, DrawScene only keeps the frame, and it is rasterised if its pixels are asked for.
    void SetRasterising(bool rasterise) { m_isRasterising = rasterise; }
    // Draws the last rasterised frame once more from what is already on the device: the driver's share of it alone.
    void RedrawLastFrame();
    // The frame of the last DrawScene; the empty image without a device.
    Image ReadPixels();
    std::vector<QueuedPrimitive> QueuedPrimitives() const; // so far in this frame, in drawing order
    std::vector<QueuedPrimitive> DrawnPrimitives() const;  // of the last DrawScene, in drawing order
    const DrawStatistics& Statistics() const { return m_statistics; }

private:
    bool RasteriseLastFrame();
    DrawTarget TargetOfLastFrame() const;
    bool IsPictureInWindowToStay() const;
    void KeepPreviousPicture(bool wasRasterised);
    void RedrawIntoBackBuffer(const RenderFrame& frame);
    void UndoEarlySend(const RenderFrame& redrawn);

    Size m_size;
    float m_scale = 0;
    std::unique_ptr<GlDevice> m_device;
    bool m_hasDeviceFailed = false;
    bool m_isRasterising = true;
    enum class Readiness { New, Shown, Ready }; // of the driver for the usual states, on this device
    Readiness m_readiness = Readiness::New;

    std::unique_ptr<RenderFrame> m_frame;
    std::unique_ptr<RenderFrame> m_lastFrame;
    bool m_isLastFrameRasterised = false;
    // Where the picture of the last rasterised frame is held. A frame drawn straight into the window leaves the back
    // buffer as it was, and a desktop's window loses the picture once it is shown: what reads the picture or draws
    // over it then has it drawn again into the back buffer, from the geometry still on the device.
    DrawTarget m_lastTarget = DrawTarget::BackBuffer;
    // Part of the frame being queued is drawn, over the previous picture and in place of its geometry.
    bool m_hasSentEarly = false;
    DrawTarget m_earlyTarget = DrawTarget::BackBuffer;
    bool m_isPictureInBackBuffer = false;
    bool m_isPictureInWindow = false;
    SpriteCache m_sprites;
    SurfacePages m_surfaces;
    std::function<void()> m_onSceneEnd;
    DrawStatistics m_statistics;

    int m_frameCount = 0;
    int m_framesPerSecond = 0;
    int m_secondStartFrame = 0;
    uint32_t m_secondStartTime = 0;

    Argb m_background;
    FogParameters m_fog;
    bool m_isFogEnabled = false;
    bool m_areLightmapsEnabled = true;
    bool m_isTrilinear = false;
    SceneLight m_light;
    C3dVector m_viewDirection{0, 0, 1};
    SpriteFactors m_spriteFactors;
    ScreenOverlay m_overlay;
};

inline CRenderer& Renderer()
{
    return CRenderer::GetInstance();
}
