// Draws the sky around the eye, and the flare along the line to the sun.
#include "world/CSkyBox.h"

#include "base/Numeric.h"
#include "core/ResMgr.h"
#include "graphics/CRenderer.h"
#include "graphics/CTexMgr.h"
#include "world/C3dActor.h"
#include "world/CWeather.h"

#include <fmt/format.h>

namespace {

// Queues a textured box, an optional sky model and a string of flares on each Render, in that
// order. Faces and flares are worked out afresh from the eye, so they keep no state; the model is
// acquired once by the constructor and then moved along with the camera. The flares take their
// direction from the weather's light.
constexpr float kHalfSide = 850; // the corners stay just within the far plane
constexpr float kModelScale = 30;
constexpr float kFlareRadius = 290; // pixels, at size 1

// Corners as in AxisBox: top left, top right, bottom left and bottom right, seen from inside.
struct SkyFace {
    const char* texture;
    int corners[4];
};

// The box has no floor picture, so DrawFaces queues five quads.
constexpr SkyFace kFaces[] = {
    {"effect\\skybox_back.bmp", {1, 0, 3, 2}}, {"effect\\skybox_front.bmp", {4, 5, 6, 7}},
    {"effect\\skybox_left.bmp", {0, 4, 2, 6}}, {"effect\\skybox_right.bmp", {5, 1, 7, 3}},
    {"effect\\skybox_top.bmp", {0, 1, 4, 5}},
};

struct Flare {
    int image;
    float place; // towards the sun
    float size;
    float intensity;
};

constexpr Flare kFlares[] = {
    {2, 181.8f, 0.45f, 0},    {1, 98.1f, 0.3f, 0},     {1, 95.4f, 0.67f, 1.0f}, {1, 92.7f, 0.06f, 0.6f},
    {3, 90.0f, 0.15f, 0.4f},  {1, 4.5f, 0.7f, 0.3f},   {3, 1.8f, 0.07f, 0.3f},  {0, 0, 0.06f, 0.3f},
    {4, -2.25f, 0.15f, 0.5f}, {4, -3.6f, 0.03f, 0.6f}, {4, -5.4f, 0.06f, 0.4f}, {4, -90.0f, 0.04f, 0.2f},
};

void DrawFaces(const C3dMatrix& view, const C3dVector& eye)
{
    constexpr C3dVector kHalf{kHalfSide, kHalfSide, kHalfSide};
    // Centred on the eye, so no movement brings a face nearer. A corner is 850 * 1.732, about 1472
    // units, away.
    const AxisBox box{eye - kHalf, eye + kHalf};
    for (const SkyFace& face : kFaces) {
        PRIM_QUAD quad;
        for (int i = 0; i < 4; ++i)
            quad.vertices[i] = Renderer().ProjectVertex(box.Corner(face.corners[i]), view);
        Renderer().AddPrimitive(quad.SetTexture(TexMgr().GetTexture(face.texture)), RenderFlags::kOpaque);
    }
}

void DrawLensFlare(const C3dMatrix& view, const C3dVector& eye, const C3dVector& forward)
{
    constexpr float kReferenceDistance = 1.01f; // the flares are strung through a point just before the eye
    const C3dVector sun = Weather().GetLightDirection() + C3dVector{eye.x, 0, eye.z};
    const C3dVector toSun = (sun - eye).Normalized();
    for (const Flare& flare : kFlares) {
        const C3dVector position = eye + forward * kReferenceDistance + toSun * flare.place;
        // Points level with the eye or behind it are dropped before they are projected. Looking
        // straight at the sun, place 4.5 lies 5.51 ahead and is drawn, while -2.25 lies 1.24
        // behind and is not. This relies on forward having unit length.
        if (Dot(eye - position, forward) >= 0)
            continue;
        const ScreenVertex centre = Renderer().ProjectVertex(position, view);
        // The radius is in pixels and ignores depth: size 0.45 gives 130.5 wherever the flare
        // lands.
        const float radius = kFlareRadius * flare.size;
        const int level = ToInt(255 * flare.intensity);
        PRIM_QUAD quad = PRIM_QUAD::OfRect(centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius);
        quad.SetTexture(TexMgr().GetTexture(fmt::format("effect\\flare{}.bmp", flare.image)));
        quad.SetColour({255, level, level, level}).blend = kBlendAdditive;
        Renderer().AddPrimitive(quad, RenderFlags::kOwnBlend);
    }
}

} // namespace

CSkyBox::CSkyBox()
{
    // Without the file or a first node m_model stays null, and Render draws only the faces and the
    // flare.
    ResRef<C3dModelRes> model = ResMgr().Acquire<C3dModelRes>("skybox.rsm");
    if (!model || !model->FirstNode())
        return;
    const WORLD_MODEL placement{.scale = {kModelScale, kModelScale, kModelScale}, .animationSpeed = 1 / 30.0f};
    m_model = std::make_unique<C3dActor>(std::move(model), placement);
    m_model->ApplyLight({.direction = {0, 1, 0}, .diffuse = {1, 1, 1}, .ambient = {1, 1, 1}}, nullptr);
    m_model->SetNodeValue(0);
}

// Defined here because the header only forward-declares C3dActor, and unique_ptr needs the
// complete type to delete it.
CSkyBox::~CSkyBox()
{
    ReleaseModel();
}

void CSkyBox::ReleaseModel()
{
    m_model.reset();
}

void CSkyBox::Render(const C3dMatrix& view, const C3dVector& eye, const C3dVector& lookAt)
{
    DrawFaces(view, eye);
    if (m_model) {
        // The model follows the eye in x and z but stays at height 0, so it shifts in the picture
        // when the eye rises or sinks.
        m_model->SetPosition({eye.x, 0, eye.z});
        m_model->Render(view, true);
    }
    DrawLensFlare(view, eye, (lookAt - eye).Normalized());
}
