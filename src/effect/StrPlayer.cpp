// Plays a str animation.
#include "effect/StrPlayer.h"

#include "base/Numeric.h"
#include "core/ResMgr.h"
#include "graphics/CRenderer.h"

namespace {

// Turns the key frames of a loaded animation into textured quads on the screen. Load fetches the
// resource and makes one Layer for each source layer. Step then moves the layers' key indices and
// running states on by a frame, and Draw lays out the visible ones without changing them. Absolute
// keys replace a state and delta keys add to it, so a look depends on the steps before it.
constexpr C2dVector kCanvasMiddle{320, 240};
// 1024 units make a full turn, so an angle of 256 is 90 degrees.
constexpr float kAngleUnitsPerDegree = 1024.0f / 360;
constexpr float kLayerZ = 3.102122e-05f; // in front of the scene

// Types not listed here leave the index as it is. Once can give -1 for a layer without textures,
// which Draw raises to 0.
float NextTextureFrame(float frame, const STR_LAYER_STATE& delta, int textureCount, int framesSinceKey)
{
    using enum StrAniType;
    if (delta.aniType == Step)
        return frame + delta.texIndex;
    if (!IsOneOf(delta.aniType, Once, Loop, LoopBackwards, PingPong))
        return frame;
    // A layer without textures has no list to wrap round.
    if (textureCount < 1 && IsOneOf(delta.aniType, Loop, LoopBackwards))
        return 0;

    const float count = static_cast<float>(textureCount);
    const float next = delta.aniType == LoopBackwards ? frame - delta.delay : frame + delta.delay;
    if (delta.aniType == Once)
        return next >= count ? count - 1 : next;
    if (delta.aniType == Loop)
        return next >= count ? next - count * std::trunc(next / count) : next;
    if (delta.aniType == LoopBackwards) {
        // Whole turns of the list first: adding one length once would leave a step longer than the list below 0,
        // sinking further every step on the first texture.
        const float rest = next < 0 ? std::fmod(next, count) : next;
        return rest < 0 ? rest + count : rest;
    }

    // Back and forth over one texture is standing still.
    if (textureCount < 2)
        return 0;
    const int64_t travelled = ToInt(frame + delta.delay * static_cast<float>(framesSinceKey));
    const int64_t last = textureCount - 1;
    // Odd trips run backwards. With 4 textures last is 3: a distance of 4 is in trip 1 and gives 2
    // * 3 - 4 = 2, while 7 is in trip 2 and gives 7 - 6 = 1.
    const int64_t trips = travelled / last;
    return static_cast<float>(trips % 2 == 0 ? travelled - trips * last : (trips + 1) * last - travelled);
}

// Leaves texIndex to StepLayer, and the blend numbers as the last absolute key set them.
void AddDelta(STR_LAYER_STATE& state, const STR_LAYER_STATE& delta)
{
    using S = STR_LAYER_STATE;
    for (float S::*value :
         {&S::x, &S::y, &S::u, &S::v, &S::uSize, &S::vSize, &S::angle, &S::red, &S::green, &S::blue, &S::alpha})
        state.*value += delta.*value;
    for (size_t i = 0; i < state.cornerX.size(); ++i) {
        state.spareUv[i] += delta.spareUv[i];
        state.cornerX[i] += delta.cornerX[i];
        state.cornerY[i] += delta.cornerY[i];
    }
}

// In canvas pixels from the middle. Each corner keeps its texture coordinates, however the quad is flipped.
PRIM_QUAD LayOut(const STR_LAYER_STATE& state)
{
    constexpr int kSlots[] = {3, 0, 2, 1};
    const bool runsRight = state.cornerX[1] > state.cornerX[0];
    const bool runsDown = state.cornerY[2] > state.cornerY[1];
    const float radians = ToRadians(state.angle / kAngleUnitsPerDegree);
    const float s = MathSin(radians), c = MathCos(radians);

    PRIM_QUAD quad;
    for (int slot = 0; slot < 4; ++slot) {
        // The xor with 2 trades a corner for the one beside it, and with 1 for the one above or
        // below, so slots keep their side when the corners are mirrored. With cornerX[0] = 10 and
        // cornerX[1] = -10, slot 1 takes the x and u of corner 1.
        const int xCorner = kSlots[runsRight ? slot : slot ^ 2];
        const int yCorner = kSlots[runsDown ? slot : slot ^ 1];
        const float x = state.cornerX[xCorner], y = state.cornerY[yCorner];
        ScreenVertex& vertex = quad.vertices[slot];
        vertex.x = state.x - kCanvasMiddle.x + (x * c - y * s);
        vertex.y = state.y - kCanvasMiddle.y + (x * s + y * c);
        vertex.u = IsOneOf(xCorner, 1, 2) ? state.u + state.uSize : state.u;
        vertex.v = yCorner >= 2 ? state.v + state.vSize : state.v;
    }
    quad.SetColour({ToInt(state.alpha), ToInt(state.red), ToInt(state.green), ToInt(state.blue)});
    quad.blend = {BlendOfNumber(state.srcBlend, Blend::SrcAlpha), BlendOfNumber(state.destBlend, Blend::InvSrcAlpha)};
    return quad;
}

} // namespace

bool StrPlayer::Load(std::string_view name, std::string_view textureFolder)
{
    // Clears m_lastKeyFrame too, so the maximum below belongs to this animation alone.
    Unload();
    m_strRes = ResMgr().Get<CEZeffectRes>(name);
    if (!m_strRes)
        return false;
    m_textureFolder = textureFolder;
    m_layers.resize(m_strRes->Layers().size());
    for (const STR_LAYER& layer : m_strRes->Layers()) {
        for (const STR_KEYFRAME& key : layer.keys)
            m_lastKeyFrame = std::max(m_lastKeyFrame, key.frame);
    }
    Rewind();
    return true;
}

void StrPlayer::Rewind()
{
    // An empty layer 0 could never finish and would hold up IsFinished; of 5 layers, 4 are then
    // waited for.
    const bool hasEmptyBackdrop = !m_layers.empty() && m_strRes->Layers()[0].keys.empty();
    m_strDoneLayers = 0;
    m_strLayersToFinish = CountOf(m_layers) - hasEmptyBackdrop;
    for (Layer& layer : m_layers)
        layer.key = 0;
}

void StrPlayer::Step(int frame)
{
    for (size_t i = 0; i < m_layers.size(); ++i)
        StepLayer(m_layers[i], m_strRes->Layers()[i], frame);
}

void StrPlayer::StepLayer(Layer& layer, const STR_LAYER& source, int frame)
{
    const STR_KEYFRAME* key = ElementAt(source.keys, layer.key);
    layer.isVisible = key && frame >= key->frame;
    if (!layer.isVisible)
        return;

    const auto nextKeyIsAt = [&](int number) {
        const STR_KEYFRAME* next = ElementAt(source.keys, layer.key + 1);
        // kFinished + 1 is 0, so without the first test a finished layer would take its first key
        // for the next one.
        return layer.key != kFinished && next && next->frame == number;
    };
    const int framesSinceKey = Saturate(int64_t{frame} - key->frame);
    // On the key's own frame the next key must wait: a delta key sharing that frame would
    // otherwise be taken before the absolute values are set.
    if (framesSinceKey != 0 && nextKeyIsAt(frame)) {
        key = &source.keys[++layer.key];
        if (key == &source.keys.back()) {
            // The last key still gives this frame its look, as `key` already points at it.
            layer.key = kFinished;
            ++m_strDoneLayers;
        }
    }

    if (key->isDelta) {
        AddDelta(layer.state, key->values);
        layer.state.texIndex =
            NextTextureFrame(layer.state.texIndex, key->values, CountOf(source.textureNames), framesSinceKey);
    } else {
        layer.state = key->values;
        // With keys at 0 (absolute), 0 (delta) and 30, frame 0 sets the state and moves on to the
        // delta, frames 1 to 29 add it, and frame 30 takes the third key.
        if (nextKeyIsAt(key->frame))
            ++layer.key;
    }
}

void StrPlayer::Draw(const C3dVector& position, C2dVector anchor, const C3dMatrix& view) const
{
    CRenderer& renderer = Renderer();
    const ScreenVertex foot = renderer.ProjectVertex(position, view);
    const float scale = renderer.GetProjectedSize(foot.rhw);
    const bool isUpsideDown = renderer.Overlay().IsUpsideDown();

    // Layer 0 is the backdrop against which the animation was made.
    for (int i = 1; i < CountOf(m_layers); ++i) {
        if (!m_layers[i].isVisible)
            continue;
        const STR_LAYER_STATE& state = m_layers[i].state;
        PRIM_QUAD quad = LayOut(state);
        for (ScreenVertex& vertex : quad.vertices) {
            // With the foot at 300, the anchor at 280 and 10 below it, y is 290, or 600 - 280 - 10
            // = 310 upside down.
            const float below = scale * vertex.y;
            vertex.x = anchor.x + scale * vertex.x;
            // Upside down, the layer is mirrored about the owner's height on the screen.
            vertex.y = isUpsideDown ? 2 * foot.y - anchor.y - below : anchor.y + below;
            vertex.z = kLayerZ;
            vertex.rhw = foot.rhw;
        }
        quad.texture = m_strRes->GetTextureInFolder(i, m_textureFolder, std::max(0, ToInt(state.texIndex)));
        renderer.AddPrimitive(quad, RenderFlags::kOwnBlend);
    }
}
