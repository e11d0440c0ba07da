// The OpenGL 3.3 calls behind the drawing device.
#include "platform/GlDevice.h"

#include "base/Numeric.h"
#include "base/Report.h"
#include "platform/Window.h"

#include <epoxy/gl.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

// Holds texture names waiting to be deleted. The device and its textures share ownership, so a
// texture destroyed after its device still finds a bin to write to. Its address also serves as the
// device's identity in Holds.
struct GlTexture::Bin {
    std::mutex mutex;
    std::vector<GLuint> names;
};

namespace {

// The values must match the `layout(location = ...)` numbers in the vertex shader, because
// CreateBuffers passes them to the driver as they are.
enum Attribute : GLuint { kPosition, kColour, kUv, kLightmapUv };

// The back buffer's first row is the top of the screen. Undoing the division by w gives the device what it needs to
// texture in perspective and to clip triangles that reach behind the eye.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec4 colour;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec2 lightmapUv;
uniform vec2 screen;
out vec4 vColour;
out vec2 vUv;
out vec2 vLightmapUv;
out float vDistance;

void main()
{
    float w = position.w == 0.0 ? 1.0 : 1.0 / position.w;
    float z = w > 0.0 ? max(position.z, 0.000001) : position.z;
    gl_Position = vec4(vec3((position.xy + 0.5) / screen, z) * 2.0 - 1.0, 1.0) * w;
    vColour = colour;
    vUv = uv;
    vDistance = w;
#if LIGHTMAP
    vLightmapUv = lightmapUv;
#endif
})";

// The order of the steps counts. Cutout tests the texel alone, Visible the texel times the vertex
// colour, and fog comes last so that it covers the lightmap's light too. With fog from 10 to 30,
// fogRange is (10, 0.05), and a pixel at distance 20 takes half of the fog's colour. A channel of
// 0.8 under light.a 0.5 and added light 0.2 becomes 0.6.
constexpr const char* kFragmentShader = R"(
uniform sampler2D picture;
uniform sampler2D lightmap;
uniform vec2 fogRange; // the start, and 1 / the length
uniform vec3 fogColour;
in vec4 vColour;
in vec2 vUv;
in vec2 vLightmapUv;
in float vDistance;
out vec4 result;

void main()
{
    vec4 texel = texture(picture, vUv);
    result = texel * vColour;
#if CUTOUT
    if (texel.a < 0.5)
        discard;
#elif VISIBLE
    if (result.a < 0.03)
        discard;
#endif
#if LIGHTMAP
    vec4 light = texture(lightmap, vLightmapUv);
    result.rgb = min(result.rgb * light.a + light.rgb, 1.0);
#endif
#if FOG
    result.rgb = mix(result.rgb, fogColour, clamp((vDistance - fogRange.x) * fogRange.y, 0.0, 1.0));
#endif
})";

struct Program {
    GLuint name = 0; // 0 when it did not build
    // A location stays -1 when the features leave that uniform out of the program, and the driver
    // ignores a value set at -1.
    GLint fogRange = -1;
    GLint fogColour = -1;
};

// Each combination of features has a program of its own: a software driver pays for a branch in every pixel.
struct Features {
    bool lightmap, fog;
    DrawState::AlphaTest alphaTest;
    // The ordering makes the struct usable as a key of the program map. A new feature added as a
    // field separates programs by itself, but also needs its own #define in BuildProgram.
    auto operator<=>(const Features&) const = default;
};

// Compile errors are not looked at here: a shader that failed to compile makes the link fail, and
// BuildProgram reports that.
void AttachShader(GLuint program, GLenum kind, const std::string& preamble, const char* body)
{
    const GLuint shader = glCreateShader(kind);
    // The driver joins the two strings. The preamble has to come first, as #version must stand
    // before any other code and the #defines before the #if lines that test them.
    const char* parts[] = {preamble.c_str(), body};
    glShaderSource(shader, CountOf(parts), parts, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // This only marks the shader for deletion. It lives on while it is attached and goes when the
    // program is deleted.
    glDeleteShader(shader);
}

// Leaves the new program in use. The screen size and the lightmap's unit are stored in the program
// once, which is enough because a device never changes its size. On failure it returns a Program
// whose name is 0.
Program BuildProgram(const Features& features, Size screen)
{
    // Every flag is written as 0 or 1, so the shaders can test it with #if. Fogged cutout without
    // a lightmap gives LIGHTMAP 0, FOG 1, CUTOUT 1, VISIBLE 0. CUTOUT and VISIBLE are never both
    // 1, since they come from one value.
    const std::string preamble = fmt::format(
        "#version 330 core\n#define LIGHTMAP {:d}\n#define FOG {:d}\n#define CUTOUT {:d}\n#define VISIBLE {:d}\n",
        features.lightmap, features.fog, features.alphaTest == DrawState::AlphaTest::Cutout,
        features.alphaTest == DrawState::AlphaTest::Visible);
    const GLuint name = glCreateProgram();
    AttachShader(name, GL_VERTEX_SHADER, preamble, kVertexShader);
    AttachShader(name, GL_FRAGMENT_SHADER, preamble, kFragmentShader);
    glLinkProgram(name);

    GLint isLinked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        char log[512] = {};
        glGetProgramInfoLog(name, sizeof log, nullptr, log);
        Report(fmt::format("The graphics driver refused a shader: {}", log));
        glDeleteProgram(name);
        return {};
    }
    // glUniform calls write to the program in use, so this has to come before them. The sampler
    // `picture` is not set, because uniforms start at 0 and that is the unit it reads.
    glUseProgram(name);
    glUniform2f(glGetUniformLocation(name, "screen"), screen.width, screen.height);
    glUniform1i(glGetUniformLocation(name, "lightmap"), 1);
    return {name, glGetUniformLocation(name, "fogRange"), glGetUniformLocation(name, "fogColour")};
}

// Turns a stored blend number into the driver's factor. With the screen's alpha taken as 1,
// DestAlpha becomes GL_ONE, InvDestAlpha becomes GL_ZERO, and SrcAlphaSaturate, the lesser of the
// source alpha and 1 - 1, becomes GL_ZERO.
GLenum FactorOf(Blend blend)
{
    // The back buffer counts as opaque, which settles the factors that read its alpha.
    constexpr GLenum kFactors[] = {
        GL_ZERO, GL_ONE,  GL_SRC_COLOR, GL_ONE_MINUS_SRC_COLOR, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA,
        GL_ONE,  GL_ZERO, GL_DST_COLOR, GL_ONE_MINUS_DST_COLOR, GL_ZERO};
    // Blend starts at 1 and the table at 0: InvSrcAlpha is 6, so it reads entry 5,
    // GL_ONE_MINUS_SRC_ALPHA. The table must keep the order of the enum. When no entry is found
    // the factor is GL_ONE.
    const GLenum* factor = ElementAt(kFactors, Raw(blend) - Raw(Blend::Zero));
    return factor ? *factor : GL_ONE;
}

void Switch(GLenum feature, bool isOn)
{
    if (isOn)
        glEnable(feature);
    else
        glDisable(feature);
}

float Unit(int channel)
{
    return static_cast<float>(channel) / 255;
}

// With a buffer bound, OpenGL reads its pointer arguments as byte offsets into that buffer, and
// this makes the cast for them.
const void* Offset(size_t bytes)
{
    return reinterpret_cast<const void*>(bytes);
}

bool HasClipControl()
{
    // epoxy gives the version as ten times the major number plus the minor one, so 45 is OpenGL
    // 4.5, where clip control became part of the core.
    constexpr int kClipControlVersion = 45;
    return epoxy_gl_version() >= kClipControlVersion || epoxy_has_gl_extension("GL_ARB_clip_control");
}

// A buffer keeps its storage from frame to frame and only grows. Its whole old contents are given up before it is
// written, so that a driver never waits for, or copies, what an earlier frame still draws from it.
struct StreamBuffer {
    GLuint name = 0;
    size_t capacity = 0; // bytes

    // Replaces the buffer's contents from its start and leaves it bound to `target`. Empty data
    // keeps the old contents and returns early, because mapping a range of length 0 is an error.
    template <class T> void Fill(GLenum target, std::span<const T> data)
    {
        glBindBuffer(target, name);
        if (data.empty())
            return;
        if (data.size_bytes() > capacity) {
            // Growing by at least half keeps a slowly rising size from reallocating every frame.
            // From 1000 bytes, a need of 1200 gives 1500, and a need of 2000 gives 2000. The first
            // fill allocates just what it needs.
            capacity = std::max(data.size_bytes(), capacity + capacity / 2);
            glBufferData(target, static_cast<GLsizeiptr>(capacity), nullptr, GL_STREAM_DRAW);
        }
        void* storage = glMapBufferRange(target, 0, static_cast<GLsizeiptr>(data.size_bytes()),
                                         GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_BUFFER_BIT);
        // A driver may refuse to map the buffer; the data is then copied in by the slower call,
        // with the same result.
        if (!storage) {
            glBufferSubData(target, 0, static_cast<GLsizeiptr>(data.size_bytes()), data.data());
            return;
        }
        std::memcpy(storage, data.data(), data.size_bytes());
        glUnmapBuffer(target);
    }
};

} // namespace

struct GlDevice::Objects {
    GLuint framebuffer = 0, colourBuffer = 0, depthBuffer = 0;
    GLuint vertexArray = 0;
    StreamBuffer vertices, lightmapCoords, indices;
    // The first index follows the order of DrawState::Filter, which CreateSamplers and Draw both
    // rely on.
    GLuint samplers[3][2] = {}; // by filter, then by whether the texture repeats
    // Filled by UseProgram as features turn up. A program that did not build keeps its entry, with
    // the name 0.
    std::map<Features, Program> programs;
};

void GlTexture::Release()
{
    // Taking the bin out of the texture makes a second Release do nothing. The local pointer also
    // outlives the lock, so the mutex cannot be destroyed while it is held, even if this was the
    // bin's last owner. The driver is not called, as this may run on a thread without the GL
    // context.
    if (const auto bin = std::exchange(m_bin, nullptr)) {
        const std::lock_guard lock(bin->mutex);
        bin->names.push_back(m_name);
    }
}

std::unique_ptr<GlDevice> GlDevice::Create(Size size)
{
    if (!Window::Exists() || !MainWindow().MakeGlCurrent())
        return nullptr;
    // From here on a failure destroys the half-built device. That works because names not yet
    // created are 0, which the driver's delete calls ignore.
    std::unique_ptr<GlDevice> device(new GlDevice(size));
    if (!device->CreateBackBuffer()) {
        Report(fmt::format("The graphics driver has no back buffer of {} x {}", size.width, size.height));
        return nullptr;
    }
    device->CreateBuffers();
    device->CreateSamplers();
    // The context outlives a device, and an earlier one may have left the clip space turned over for the window.
    if (HasClipControl())
        glClipControl(GL_LOWER_LEFT, GL_NEGATIVE_ONE_TO_ONE);
    // Asked once, as the formats of the window's buffers are taken to be fixed. The size of the
    // view can change, so CanDrawIntoWindow checks that anew.
    device->m_isWindowLikeBackBuffer = device->IsWindowLikeBackBuffer();
    return device;
}

// Makes no GL call; Create does the setup that can fail.
GlDevice::GlDevice(Size size)
    : m_size(size), m_bin(std::make_shared<GlTexture::Bin>()), m_gl(std::make_unique<Objects>())
{
}

GlDevice::~GlDevice()
{
    if (!Window::Exists()) // everything has gone with the context
        return;
    DeleteReleasedTextures();
    for (const auto& [features, program] : m_gl->programs)
        glDeleteProgram(program.name);
    for (const auto& pair : m_gl->samplers)
        glDeleteSamplers(CountOf(pair), pair);
    for (const StreamBuffer* buffer : {&m_gl->vertices, &m_gl->lightmapCoords, &m_gl->indices})
        glDeleteBuffers(1, &buffer->name);
    for (GLuint buffer : {m_gl->colourBuffer, m_gl->depthBuffer})
        glDeleteRenderbuffers(1, &buffer);
    glDeleteVertexArrays(1, &m_gl->vertexArray);
    glDeleteFramebuffers(1, &m_gl->framebuffer);
}

// Leaves the back buffer bound, matching the initial m_target. False means that the driver cannot
// draw into this pair of buffers at this size.
bool GlDevice::CreateBackBuffer()
{
    glGenFramebuffers(1, &m_gl->framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, m_gl->framebuffer);
    const auto attach = [this](GLuint& buffer, GLenum format, GLenum attachment) {
        glGenRenderbuffers(1, &buffer);
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorage(GL_RENDERBUFFER, format, m_size.width, m_size.height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    attach(m_gl->colourBuffer, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(m_gl->depthBuffer, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    // The viewport belongs to the context, not to the framebuffer, so it holds for the window too.
    // That fits because the window is only a target while its view is exactly m_size at the
    // origin.
    glViewport(0, 0, m_size.width, m_size.height);
    // Equal depth passes, so geometry drawn again in the same place, such as a second layer over a
    // surface, is not rejected by the first.
    glDepthFunc(GL_LEQUAL);
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

bool GlDevice::IsWindowLikeBackBuffer() const
{
    // A bound on the loop that empties the error queue, so that a driver which keeps answering
    // with errors cannot hold the program here.
    constexpr int kMostErrors = 8;
    // Turning the window's clip space over is what lets it be rasterised as the back buffer is.
    if (!HasClipControl())
        return false;
    // The starting values are the ones that fail the test below, so a query that goes unanswered
    // counts against the window.
    GLint red = 0, green = 0, blue = 0, depth = 0, sampleBuffers = 1;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_BACK_LEFT, GL_FRAMEBUFFER_ATTACHMENT_RED_SIZE, &red);
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_BACK_LEFT, GL_FRAMEBUFFER_ATTACHMENT_GREEN_SIZE, &green);
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_BACK_LEFT, GL_FRAMEBUFFER_ATTACHMENT_BLUE_SIZE, &blue);
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE, &depth);
    glGetIntegerv(GL_SAMPLE_BUFFERS, &sampleBuffers);
    // A window without one of these buffers answers with an error, and its size stays 0.
    for (int errors = 0; glGetError() != GL_NO_ERROR && errors < kMostErrors; ++errors) {
    }
    glBindFramebuffer(GL_FRAMEBUFFER, m_gl->framebuffer);
    constexpr GLint kChannelBits = 8, kDepthBits = 24;
    // Alpha is not compared, because nothing depends on the stored value: FactorOf treats the
    // screen as opaque and ReadPixels overwrites it.
    return red == kChannelBits && green == kChannelBits && blue == kChannelBits && depth == kDepthBits &&
           sampleBuffers == 0;
}

// The vertex array stays bound for the device's life, so the layout is described once. Each
// glVertexAttribPointer call remembers the buffer bound at that moment, which is why the binding
// changes before the lightmap coordinates. StreamBuffer may later replace the storage, since the
// name stays the same.
void GlDevice::CreateBuffers()
{
    glGenVertexArrays(1, &m_gl->vertexArray);
    glBindVertexArray(m_gl->vertexArray);
    for (StreamBuffer* buffer : {&m_gl->vertices, &m_gl->lightmapCoords, &m_gl->indices})
        glGenBuffers(1, &buffer->name);

    constexpr GLsizei kStride = sizeof(ScreenVertex);
    glBindBuffer(GL_ARRAY_BUFFER, m_gl->vertices.name);
    glVertexAttribPointer(kPosition, 4, GL_FLOAT, GL_FALSE, kStride, Offset(offsetof(ScreenVertex, x)));
    // GL_BGRA matches a pixel of 0xAARRGGBB as it lies in little-endian memory, and GL_TRUE scales
    // each byte from 0..255 to 0..1.
    glVertexAttribPointer(kColour, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, kStride, Offset(offsetof(ScreenVertex, colour)));
    glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, kStride, Offset(offsetof(ScreenVertex, u)));
    glBindBuffer(GL_ARRAY_BUFFER, m_gl->lightmapCoords.name);
    glVertexAttribPointer(kLightmapUv, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    // The lightmap coordinates are left off here. Draw turns them on for lit draws alone, as their
    // array may end before the vertices do.
    for (Attribute attribute : {kPosition, kColour, kUv})
        glEnableVertexAttribArray(attribute);
}

// A sampler bound to a unit overrides the filter and wrap settings of the texture there, so one
// texture can be drawn in different ways without being changed.
void GlDevice::CreateSamplers()
{
    constexpr GLint kMinFilters[] = {GL_NEAREST, GL_LINEAR, GL_LINEAR_MIPMAP_LINEAR};
    for (int filter = 0; filter < CountOf(kMinFilters); ++filter) {
        for (bool repeats : {false, true}) {
            GLuint& sampler = m_gl->samplers[filter][repeats];
            glGenSamplers(1, &sampler);
            glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, kMinFilters[filter]);
            // Enlarging never uses the smaller levels, and a mipmap filter is not accepted here,
            // so trilinear falls back to linear.
            glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER,
                                kMinFilters[filter] == GL_NEAREST ? GL_NEAREST : GL_LINEAR);
            for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
                glSamplerParameteri(sampler, axis, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
        }
    }
    // Every lightmap is read linearly and clamped, so unit 1 keeps this sampler and Draw only
    // chooses the one for unit 0.
    glBindSampler(1, m_gl->samplers[Raw(DrawState::Filter::Linear)][false]);
}

// Needs the GL context, so it runs from the device's own calls: at each Clear and when the device
// is destroyed. The lock keeps out other threads that are releasing textures meanwhile.
void GlDevice::DeleteReleasedTextures()
{
    const std::lock_guard lock(m_bin->mutex);
    if (!m_bin->names.empty())
        glDeleteTextures(CountOf(m_bin->names), m_bin->names.data());
    m_bin->names.clear();
}

bool GlDevice::Holds(const GlTexture& texture, Size size) const
{
    // An empty or released texture has no bin, so it never matches. Neither does one made by an
    // earlier device, whose name would mean nothing here.
    return texture.m_bin == m_bin && texture.m_size == size;
}

void GlDevice::Allocate(GlTexture& texture, Size size)
{
    // An old name goes to the bin and is deleted at a later Clear. The new storage has undefined
    // contents until Upload fills it.
    texture.Release();
    texture.m_bin = m_bin;
    texture.m_size = size;
    glGenTextures(1, &texture.m_name);
    glBindTexture(GL_TEXTURE_2D, texture.m_name);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.width, size.height, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
}

void GlDevice::Upload(GlTexture& texture, const Image& picture, const Rect& area)
{
    Upload(texture, picture, area, area.Origin());
}

void GlDevice::Upload(GlTexture& texture, const Image& picture, const Rect& area, Point to)
{
    glBindTexture(GL_TEXTURE_2D, texture.m_name);
    // The driver has to step by the picture's full width, not the area's. For an area at (10, 20),
    // 16 wide, in a picture 256 wide, it starts at Row(20) + 10 and finds each next row 256 pixels
    // on.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, picture.Width());
    glTexSubImage2D(GL_TEXTURE_2D, 0, to.x, to.y, area.width, area.height, GL_BGRA, GL_UNSIGNED_BYTE,
                    picture.Row(area.y) + area.x);
    // The smaller levels no longer match the picture, so the next MakeMipmaps or trilinear Draw
    // makes them again.
    texture.m_hasMipmaps = false;
}

void GlDevice::MakeMipmaps(GlTexture& texture)
{
    if (std::exchange(texture.m_hasMipmaps, true))
        return;
    glBindTexture(GL_TEXTURE_2D, texture.m_name);
    glGenerateMipmap(GL_TEXTURE_2D);
}

// The back buffer starts black. It is cleared when it is first used, so that the memory of a device that draws into
// the window is never touched.
void GlDevice::UseBackBuffer()
{
    if (std::exchange(m_isBackBufferCleared, true))
        return;
    glBindFramebuffer(GL_FRAMEBUFFER, m_gl->framebuffer);
    glClearColor(0, 0, 0, 1);
    // A draw may have left depth writes off, and glClear respects that mask: without this line the
    // depth buffer would keep its old contents.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT | GL_COLOR_BUFFER_BIT);
    // SetTarget may have chosen the window in the meantime, as when ReadPixels asks for the back
    // buffer, so the current target is bound again.
    glBindFramebuffer(GL_FRAMEBUFFER, m_target == DrawTarget::Window ? 0 : m_gl->framebuffer);
}

void GlDevice::Clear(std::optional<Argb> colour)
{
    DeleteReleasedTextures();
    // Still needed when no colour is given: the clear below then leaves the picture alone, and it
    // has to be black the first time.
    if (m_target == DrawTarget::BackBuffer)
        UseBackBuffer();
    if (colour)
        glClearColor(Unit(colour->R()), Unit(colour->G()), Unit(colour->B()), 1);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT | (colour ? GL_COLOR_BUFFER_BIT : 0));
}

void GlDevice::SetFog(const DeviceFog& fog)
{
    // Only stored here. UseProgram hands it over at each fogged draw, so a change affects the
    // draws that follow and none before.
    m_fog = fog;
}

void GlDevice::SetGeometry(std::span<const ScreenVertex> vertices, std::span<const LightmapCoords> lightmapCoords,
                           std::span<const uint32_t> indices)
{
    // Everything drawn afterwards reads these buffers, so each call replaces the geometry as a
    // whole. The index buffer's binding is kept by the vertex array, where glDrawElements finds
    // it.
    m_gl->vertices.Fill(GL_ARRAY_BUFFER, vertices);
    m_gl->lightmapCoords.Fill(GL_ARRAY_BUFFER, lightmapCoords);
    m_gl->indices.Fill(GL_ELEMENT_ARRAY_BUFFER, indices);
}

bool GlDevice::UseProgram(const DrawState& state)
{
    const Features features{state.lightmap != nullptr, state.isFogged, state.alphaTest};
    // A failed build stays in the map with the name 0, so it is reported once and not tried again
    // at every draw. Draws with those features are then skipped.
    auto [known, isNew] = m_gl->programs.try_emplace(features);
    if (isNew)
        known->second = BuildProgram(features, m_size);
    const Program& program = known->second;
    if (!program.name)
        return false;

    glUseProgram(program.name);
    if (state.isFogged) {
        // Keeps the division finite when start and end coincide. With both at 100 the factor is
        // 1000, so the fog closes within 0.001 beyond that distance.
        constexpr float kShortestFog = 0.001f;
        // Light that is added fades out with distance; towards the fog's colour it would glow as a rectangle.
        const bool addsLight = FactorOf(state.blend.dest) == GL_ONE;
        const Argb colour = addsLight ? Argb{} : m_fog.colour;
        glUniform2f(program.fogRange, m_fog.start, 1 / std::max(m_fog.end - m_fog.start, kShortestFog));
        glUniform3f(program.fogColour, Unit(colour.R()), Unit(colour.G()), Unit(colour.B()));
    }
    return true;
}

void GlDevice::Draw(const DrawState& state, size_t firstIndex, size_t indexCount)
{
    // Checked before anything is bound, so a draw that is skipped leaves the back buffer uncleared
    // and the driver's state as it was.
    if (!state.texture || !UseProgram(state))
        return;
    if (m_target == DrawTarget::BackBuffer)
        UseBackBuffer();

    if (state.lightmap) {
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, state.lightmap->m_name);
        // Unit 0 must be the active one again, as the other methods bind their textures to
        // whichever unit is active.
        glActiveTexture(GL_TEXTURE0);
        glEnableVertexAttribArray(kLightmapUv);
    }
    glBindTexture(GL_TEXTURE_2D, state.texture->m_name);
    if (state.filter == DrawState::Filter::Trilinear && !std::exchange(state.texture->m_hasMipmaps, true))
        glGenerateMipmap(GL_TEXTURE_2D); // in case MakeMipmaps was not asked first
    glBindSampler(0, m_gl->samplers[Raw(state.filter)][state.repeats]);

    Switch(GL_BLEND, state.blend != kBlendReplace);
    glBlendFunc(FactorOf(state.blend.source), FactorOf(state.blend.dest));
    // Switching the depth test off also stops depth writes, so a draw with Ignore neither reads
    // nor changes the depth buffer.
    Switch(GL_DEPTH_TEST, state.depth != DrawState::Depth::Ignore);
    glDepthMask(state.depth == DrawState::Depth::TestAndWrite);

    // The offset is in bytes: starting at index 30 means byte 120.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   Offset(firstIndex * sizeof(uint32_t)));
    // Left on, an unlit draw could make the driver read lightmap coordinates past the end of their
    // array.
    if (state.lightmap)
        glDisableVertexAttribArray(kLightmapUv);
}

void GlDevice::Flush()
{
    glFlush();
}

void GlDevice::Prepare(std::span<const DrawState> states)
{
    // Pictures of the same format and kind as those drawn: the driver's code depends on that, not on the texels.
    // They are opaque white, so that a draw which did cover a pixel would show.
    const Image white({4, 4}, Argb(0xFFFFFFFF));
    // These go to the bin when the function returns, and the next Clear deletes them.
    GlTexture picture, mipmapped, lightmap;
    for (GlTexture* texture : {&picture, &mipmapped, &lightmap}) {
        Allocate(*texture, white.Extent());
        Upload(*texture, white, white.Bounds());
    }
    // A triangle without area: the driver gets ready for it and covers no pixel.
    const ScreenVertex vertices[3] = {};
    const LightmapCoords lightmapCoords[3] = {};
    const uint32_t indices[3] = {0, 1, 2};
    SetGeometry(vertices, lightmapCoords, indices);
    // A copy, so that the caller's states keep their own textures. Going through Draw also builds
    // the programs that the states need.
    for (DrawState state : states) {
        // Trilinear draws get a texture of their own because Draw gives it smaller levels;
        // `picture` stays without them, as a second kind of texture.
        state.texture = state.filter == DrawState::Filter::Trilinear ? &mipmapped : &picture;
        if (state.lightmap)
            state.lightmap = &lightmap;
        Draw(state, 0, std::size(indices));
    }
}

bool GlDevice::CanDrawIntoWindow() const
{
    // The viewport is asked for each time, since it can change while the device lives.
    return m_isWindowLikeBackBuffer && MainWindow().Viewport() == Rect::Of({}, m_size);
}

bool GlDevice::WindowKeepsPicture() const
{
    return MainWindow().KeepsPicture();
}

void GlDevice::SetTarget(DrawTarget target)
{
    // The early return also keeps glClipControl from being called where it does not exist: without
    // it CanDrawIntoWindow is false, so the target stays the back buffer.
    if (std::exchange(m_target, target) == target)
        return;
    const bool isWindow = target == DrawTarget::Window;
    glBindFramebuffer(GL_FRAMEBUFFER, isWindow ? 0 : m_gl->framebuffer);
    // The back buffer's first row is the top of the screen, the window's the bottom. With its clip space turned over,
    // the driver lays the window out in its memory as it does the back buffer, so every edge covers the same pixels.
    glClipControl(isWindow ? GL_UPPER_LEFT : GL_LOWER_LEFT, GL_NEGATIVE_ONE_TO_ONE);
}

void GlDevice::Present(DrawTarget drawn)
{
    if (drawn == DrawTarget::BackBuffer) {
        // If nothing was drawn yet, this makes the frame black instead of showing undefined
        // memory.
        UseBackBuffer();
        const auto view = MainWindow().Viewport();
        const bool isScaled = view.width != m_size.width || view.height != m_size.height;
        glBindFramebuffer(GL_READ_FRAMEBUFFER, m_gl->framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        // A view away from the corner leaves a border that the copy does not cover, so the whole
        // window is cleared first.
        if (view.x != 0 || view.y != 0) {
            glClearColor(0, 0, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT);
        }
        // The destination's vertical ends are swapped to turn the picture over. With a view 600
        // high at y = 0, source row 0 lands at 600, the window's top. Linear filtering is used
        // only if the size differs, so an unscaled picture is copied exactly.
        glBlitFramebuffer(0, 0, m_size.width, m_size.height, view.x, view.y + view.height, view.x + view.width, view.y,
                          GL_COLOR_BUFFER_BIT, isScaled ? GL_LINEAR : GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, m_target == DrawTarget::Window ? 0 : m_gl->framebuffer);
    }
    MainWindow().SwapBuffers();
}

void GlDevice::Finish()
{
    glFinish();
}

Image GlDevice::ReadPixels(DrawTarget from)
{
    Image picture(m_size);
    const bool isWindow = from == DrawTarget::Window;
    if (!isWindow)
        UseBackBuffer();
    // Only the read binding changes, so drawing still goes to its target; the last bind puts
    // reading back in step with it.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, isWindow ? 0 : m_gl->framebuffer);
    glReadPixels(0, 0, m_size.width, m_size.height, GL_BGRA, GL_UNSIGNED_BYTE, picture.Pixels().data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_target == DrawTarget::Window ? 0 : m_gl->framebuffer);
    if (isWindow) { // its rows come from the bottom up
        // Swaps rows from both ends towards the middle. Of 5 rows, 0 changes with 4 and 1 with 3,
        // while row 2 stays.
        for (int top = 0, bottom = m_size.height - 1; top < bottom; ++top, --bottom)
            std::swap_ranges(picture.Row(top), picture.Row(top) + m_size.width, picture.Row(bottom));
    }
    // Blending leaves arbitrary alpha in the buffer, so every pixel is made opaque here.
    for (Argb& pixel : picture.Pixels())
        pixel.value |= 0xFF000000;
    return picture;
}
