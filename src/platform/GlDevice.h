// The drawing device: textured triangles in screen space, through OpenGL. No other file makes a drawing call.
#pragma once

#include "base/Colour.h"
#include "base/Geometry.h"
#include "base/Image.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

// A projected point. Pixel centres lie on whole numbers, so the first pixel spans -0.5 to 0.5.
struct ScreenVertex {
    float x = 0, y = 0;
    float z = 0;   // 0 at the near plane, 1 at the far one
    float rhw = 1; // 1 / distance in front of the eye; negative behind it
    Argb colour{0xFFFFFFFF};
    float u = 0, v = 0;
};

struct LightmapCoords {
    float u = 0, v = 0;
};

// The numbers are those stored in effect files.
enum class Blend : uint8_t {
    Zero = 1,
    One,
    SrcColour,
    InvSrcColour,
    SrcAlpha,
    InvSrcAlpha,
    DestAlpha, // the screen's alpha is always 1
    InvDestAlpha,
    DestColour,
    InvDestColour,
    SrcAlphaSaturate,
};

struct BlendPair {
    Blend source = Blend::SrcAlpha;
    Blend dest = Blend::InvSrcAlpha;
    bool operator==(const BlendPair&) const = default;
};

constexpr BlendPair kBlendReplace{Blend::One, Blend::Zero};
constexpr BlendPair kBlendAlpha{Blend::SrcAlpha, Blend::InvSrcAlpha};
constexpr BlendPair kBlendAdditive{Blend::SrcAlpha, Blend::One};

// Linear between two distances from the eye.
struct DeviceFog {
    float start = 0, end = 0;
    Argb colour;
};

// A texture in the driver. It may be destroyed on any thread, and after its device.
class GlTexture {
public:
    GlTexture() = default;
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;
    ~GlTexture() { Release(); }

private:
    friend class GlDevice;
    struct Bin;

    void Release();

    std::shared_ptr<Bin> m_bin; // where the device collects the names to delete
    unsigned m_name = 0;
    Size m_size;
    bool m_hasMipmaps = false;
};

struct DrawState {
    enum class Filter : uint8_t { Nearest, Linear, Trilinear };
    enum class Depth : uint8_t { Ignore, Test, TestAndWrite };
    enum class AlphaTest : uint8_t {
        None,
        Cutout,  // drops texels under half alpha, whatever the vertex colour
        Visible, // drops only what is too faint to see
    };

    GlTexture* texture = nullptr;
    GlTexture* lightmap = nullptr; // alpha is shadow, colour is added light
    BlendPair blend = kBlendReplace;
    Filter filter = Filter::Linear;
    Depth depth = Depth::Ignore;
    AlphaTest alphaTest = AlphaTest::None;
    bool repeats = false;
    bool isFogged = false;

    bool operator==(const DrawState&) const = default;
};

// Where a frame is drawn.
enum class DrawTarget : uint8_t {
    BackBuffer, // the device's own, which stays readable after it has been shown; showing copies it to the window
    Window,     // the window's own buffers, which showing only swaps
};

// Draws into a back buffer of its own, or straight into the window where that gives the same pixels.
class GlDevice {
public:
    // Null, with the reason on standard error, when the main window has no usable GL context.
    static std::unique_ptr<GlDevice> Create(Size size);
    ~GlDevice();

    // Whether the texture has storage of that size on this device.
    bool Holds(const GlTexture& texture, Size size) const;
    void Allocate(GlTexture& texture, Size size);
    // Copies `area` of the picture to the same place in the texture, or with its top left corner at `to`.
    void Upload(GlTexture& texture, const Image& picture, const Rect& area);
    void Upload(GlTexture& texture, const Image& picture, const Rect& area, Point to);
    // Fills in the smaller levels that trilinear filtering reads, unless they are up to date. Asked before a frame's
    // first draw, it keeps the driver from setting the frame aside halfway to make them.
    void MakeMipmaps(GlTexture& texture);

    // Clears the depth buffer, and the picture too when a colour is given.
    void Clear(std::optional<Argb> colour);
    void SetFog(const DeviceFog& fog);
    // The frame's triangles. `lightmapCoords` runs parallel to the vertices, at least as far as the last lit one.
    void SetGeometry(std::span<const ScreenVertex> vertices, std::span<const LightmapCoords> lightmapCoords,
                     std::span<const uint32_t> indices);
    void Draw(const DrawState& state, size_t firstIndex, size_t indexCount);
    // Hands what is drawn so far to the driver, whose threads start on it while more is drawn.
    void Flush();
    // Readies the driver for draws in these states without drawing a pixel. A software driver builds code of its own
    // for every state the first time it is drawn in, which otherwise holds up the first frame that uses it. The
    // states' textures are not drawn from: the device stands in small ones of its own, and only whether a state has
    // a lightmap counts. It leaves the geometry of its own in place of the frame's.
    void Prepare(std::span<const DrawState> states);

    // Whether a frame drawn into the window now comes out as it would in the back buffer: the window's buffers are of
    // the back buffer's formats, and the view is neither scaled nor moved.
    bool CanDrawIntoWindow() const;
    // Where what follows is drawn. The window is only drawn into while CanDrawIntoWindow.
    void SetTarget(DrawTarget target);
    // Whether the window still holds what was drawn into it once that has been shown.
    bool WindowKeepsPicture() const;

    // Shows the frame that was drawn into `drawn`.
    void Present(DrawTarget drawn);
    static void Finish(); // waits until everything asked for is drawn
    // The picture that `from` holds, its first row the top of the screen.
    Image ReadPixels(DrawTarget from = DrawTarget::BackBuffer);

private:
    struct Objects;

    GlDevice(Size size);
    bool CreateBackBuffer();
    bool IsWindowLikeBackBuffer() const;
    void UseBackBuffer();
    void CreateBuffers();
    void CreateSamplers();
    void DeleteReleasedTextures();
    bool UseProgram(const DrawState& state);

    Size m_size;
    DrawTarget m_target = DrawTarget::BackBuffer;
    bool m_isWindowLikeBackBuffer = false;
    bool m_isBackBufferCleared = false;
    DeviceFog m_fog;
    std::shared_ptr<GlTexture::Bin> m_bin;
    std::unique_ptr<Objects> m_gl;
};
