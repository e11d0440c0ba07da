// Parts that are particles of their own: each a small square that faces the camera, with its own motion. Hopping
// sparks (94), a fading sprite (95), rising bubbles (96), groups and bursts of three motes (111 and 115), drifting
// motes (123) and mist (130).
#include "effect/prim/PrimMotion.h"
#include "effect/prim/QuadWriter.h"

namespace {

using enum BlendKind;

Quad FacingSquareAt(const CEffectPrim& prim, const PRIM_PART& part, const C3dVector& place)
{
    return FacingSquare(prim, kFixedSquareAngle, part.m_scale, place);
}

// 94: a spark that hops once along m_count, m_radius a tick, up to 50 times as high, from Vec 0's height.

void StepHops(CEffectPrim& prim)
{
    constexpr int kHopTicks = 90;
    StoreCameraAngles(prim);
    for (PRIM_PART& part : ActiveParts(prim)) {
        const int tick = ++part.m_tick;
        const float speed = part.m_radius;
        if (tick <= kHopTicks) {
            C3dVector& spark = part.Vec(2);
            spark.x += GetCos(part.m_count) * speed;
            spark.z += GetSin(part.m_count) * speed;
            spark.y = part.m_offset.y - GetSin(2 * tick) * speed * 50;
        }
        if (tick <= 25)
            part.m_alpha += 2;
        if (tick > 70)
            Lower(part.m_alpha, 1);
    }
}

void RenderHops(CEffectPrim& prim, QuadWriter& out)
{
    for (PRIM_PART& part : ActiveParts(prim))
        out.DrawQuad(FacingSquareAt(prim, part, part.Vec(2)), {.alpha = part.m_alpha, .blend = Alpha});
}

// 95: part 0 fades in over 30 ticks and then slowly out, at the height of Vec 2.

void StepFadingSprite(CEffectPrim& prim)
{
    StoreCameraAngles(prim);
    PRIM_PART& part = prim.m_parts[0];
    if (!part.IsActive())
        return;
    const int tick = ++part.m_tick;
    float& pulse = part.m_values[kBreathingAngle];
    if (pulse >= 360)
        pulse -= 360;
    if (tick <= 30)
        Raise(part.m_alpha, 10);
    else
        Lower(part.m_alpha, 3);
    part.m_offset.y = part.Vec(2).y;
}

// 96: a bubble at Vec 2 that rises by m_radius a tick and wanders once above its start.

void StepRisingBubbles(CEffectPrim& prim)
{
    StoreCameraAngles(prim);
    for (PRIM_PART& part : ActiveParts(prim)) {
        if (++part.m_tick < 30)
            part.m_alpha += 5;
        else
            Lower(part.m_alpha, 2);
        WanderPairs(part, 2, 3, 2);
        C3dVector& bubble = part.Vec(2);
        if (bubble.y < 0) {
            bubble.x += WanderSine(part, 0) * 0.03f;
            bubble.z += WanderSine(part, 1) * 0.03f;
        }
        bubble.y -= part.m_radius;
    }
}

void RenderRisingBubbles(CEffectPrim& prim, QuadWriter& out)
{
    for (PRIM_PART& part : ActiveParts(prim)) {
        const Quad square = FacingSquareAt(prim, part, part.Vec(2));
        if (square[0].y > 0)
            continue; // still under its start
        const int kind = part.m_vertexFlags[0];
        out.DrawQuad(square, {.alpha = part.m_alpha,
                              .colour = kind == 2   ? Tint{105, 105, 225}
                                        : kind == 3 ? Tint{55, 55, 55}
                                                    : Tint{}});
    }
}

// 111 and 115: three motes to a part, at Vec 2, 0 and 3, with their alphas in m_values 12 to 14 and their colour
// scheme in m_values[15].

constexpr int kMotes = 3;
constexpr int kMoteAlphas = 12;
constexpr int kMoteScheme = 15;
constexpr int kMotePlaces[kMotes] = {2, 0, 3};

C3dVector& Mote(PRIM_PART& part, int index)
{
    return part.Vec(kMotePlaces[index]);
}

// Drifts a mote by its wander pair, the sines times the step times `reach`, while it is above its start; the signs
// give the way along x and z.
C3dVector& DriftMote(PRIM_PART& part, int index, float step, C2dVector signs, float reach = 1)
{
    C3dVector& mote = Mote(part, index);
    if (mote.y < 0) {
        mote.x += signs.x * (WanderSine(part, 2 * index) * step * reach);
        mote.z += signs.y * (WanderSine(part, 2 * index + 1) * step * reach);
    }
    return mote;
}

// The first rises, the second sinks, the third drifts level.
void StepMoteGroups(CEffectPrim& prim)
{
    StoreCameraAngles(prim);
    FollowOwner(prim);
    for (PRIM_PART& part : ActiveParts(prim)) {
        const int tick = ++part.m_tick;
        WanderPairs(part, 6, 3, 2);
        for (int i = 0; i < kMotes; ++i) {
            float& alpha = part.m_values[kMoteAlphas + i];
            if (tick < 10)
                alpha += 20;
            if (tick > 30)
                Lower(alpha, 3.0f);
        }
        const float s = part.m_radius;
        DriftMote(part, 0, s, {1, 1}).y -= s;
        DriftMote(part, 1, s, {-1, -1}).y += s;
        DriftMote(part, 2, s, {1, -1}, 1.2f);
    }
}

// Each mote flies along the elevation in m_values 2, 6 and 10 and the azimuth in 0, 4 and 8; after 25 ticks they
// slow down and fade.
void StepMoteBursts(CEffectPrim& prim)
{
    StoreCameraAngles(prim);
    FollowOwner(prim);
    for (PRIM_PART& part : ActiveParts(prim)) {
        const int tick = ++part.m_tick;
        const float s = part.m_radius;
        for (int i = 0; i < kMotes; ++i) {
            const int elevation = ToInt(part.m_values[4 * i + 2]), azimuth = ToInt(part.m_values[4 * i]);
            const float level = GetCos(elevation);
            Mote(part, i) += {GetSin(azimuth) * level * s, -GetSin(elevation) * s, GetCos(azimuth) * level * s};
        }
        if (tick <= 25)
            continue;
        part.m_radius *= 0.9f;
        for (int i = 0; i < kMotes; ++i)
            Lower(part.m_values[kMoteAlphas + i], 6.0f);
    }
}

void RenderLayerTriplets(CEffectPrim& prim, QuadWriter& out)
{
    constexpr Tint kSchemes[][kMotes] = {
        {{80, 80, 255}, {80, 80, 255}, {80, 80, 255}},       {{255, 200, 200}, {255, 200, 200}, {255, 200, 200}},
        {{255, 160, 160}, {255, 160, 160}, {255, 160, 160}}, {{255, 120, 120}, {255, 120, 120}, {255, 120, 120}},
        {{40, 40, 255}, {10, 10, 255}, {70, 70, 255}},
    };
    for (PRIM_PART& part : ActiveParts(prim)) {
        const float scheme = part.m_values[kMoteScheme];
        const auto* colours =
            scheme == static_cast<float>(ToInt(scheme)) ? ElementAt(kSchemes, ToInt(scheme)) : nullptr;
        if (!colours)
            continue;
        for (int i = 0; i < kMotes; ++i) {
            const Quad square = FacingSquareAt(prim, part, Mote(part, i));
            if (square[0].y > 0)
                continue;
            out.DrawQuad(square,
                         {.alpha = std::max(ToInt(part.m_values[kMoteAlphas + i]), 0), .colour = (*colours)[i]});
        }
    }
}

// 123: a mote that drifts about, fades in, and fades out after the tick in m_angle. RenderTintedSquares draws it.

void StepDriftingMotes(CEffectPrim& prim)
{
    StoreCameraAngles(prim);
    FollowOwner(prim);
    for (PRIM_PART& part : ActiveParts(prim)) {
        const int tick = ++part.m_tick;
        if (tick < 50)
            part.m_alpha += 5;
        if (tick > part.m_angle)
            Lower(part.m_alpha, 5, std::numeric_limits<int16_t>::min()); // unseen below 0, but never wrapping round
        WanderPairs(part, 2);
        part.m_offset.x += WanderSine(part, 0) * 0.1f;
        part.m_offset.z += WanderSine(part, 1) * 0.1f;
        float& pulse = part.m_values[kBreathingAngle];
        pulse += 0.1f;
        if (pulse >= 360)
            pulse -= 360;
        Turn(part.m_spin, 1);
    }
}

// 130: four blobs of mist to a part, which wander within 30 units, flicker now and then, and fade and start again
// elsewhere when they stray. In the rising variant only the first blob of the first part moves, and it rises.

constexpr int kBlobs = 4;
constexpr int kRisingVariant = 1; // in m_vertexFlags[0]
constexpr int kBlobColour = 5;    // in m_vertexFlags
constexpr int kBlobFlickers = 7;  // in m_vertexFlags, one a blob
constexpr int kBlobAlphas = 11;   // in m_vertexFlags, one a blob
constexpr int kMistReach = 30;
constexpr int kBlobAlphaCap = 120;

struct Blob {
    C3dVector& place;
    int8_t& alpha;
    int8_t& flicker;
};

Blob BlobOf(PRIM_PART& part, int index)
{
    return {Bubble(part, index), part.m_vertexFlags[kBlobAlphas + index], part.m_vertexFlags[kBlobFlickers + index]};
}

// Blobs 1 and 2 stray at 30 units either way; blobs 3 and 4 only past 30, and then along z only while inside along x.
bool HasStrayed(int index, const C3dVector& place)
{
    const int x = std::abs(ToInt(place.x)), z = std::abs(ToInt(place.z));
    if (index < 2)
        return x >= kMistReach || z >= kMistReach;
    return x > kMistReach || (x < kMistReach && z > kMistReach);
}

void Flicker(const Blob& blob, bool isRising)
{
    const int chance = RandBelow(isRising ? 20 : 125);
    if (chance == 0 && blob.alpha > 100 && blob.flicker == 0)
        blob.flicker = 1;
    if (blob.flicker < 1)
        return;
    ++blob.flicker;
    if (blob.flicker <= 90)
        Lower(blob.alpha, 6);
    else if (blob.flicker < kBlobAlphaCap)
        Raise(blob.alpha, 4, kBlobAlphaCap);
    else
        blob.flicker = 0;
}

void StepBlob(PRIM_PART& part, int index, bool isRising)
{
    constexpr C2dVector kWays[kBlobs] = {{1, 1}, {-1, -1}, {1, -1}, {-1, 1}};
    const float step = isRising ? 0.03f : 0.05f;
    const Blob blob = BlobOf(part, index);
    if (isRising)
        blob.place.y += WanderSine(part, 0) * step;
    else
        blob.place += C3dVector{kWays[index].x * step * WanderSine(part, 2 * index), 0,
                                kWays[index].y * step * WanderSine(part, 2 * index + 1)};
    const bool strayed = (isRising && part.m_tick > 3000) || HasStrayed(index, blob.place);
    if (!strayed) {
        Flicker(blob, isRising);
        return;
    }
    Lower(blob.alpha, 2, std::numeric_limits<int8_t>::min());
    if (blob.alpha > 1)
        return;
    if (isRising) {
        blob.place = {};
        part.m_tick = 0;
        return;
    }
    const int x = RandBelow(31);
    const int z = RandBelow(31);
    blob.place.x = x - 15.0f;
    blob.place.z = z - 15.0f;
}

void StepMist(CEffectPrim& prim)
{
    StoreCameraAngles(prim);
    FollowOwner(prim);
    for (PRIM_PART& part : prim.m_parts) {
        ++part.m_tick;
        if (!part.IsActive())
            continue;
        const bool isRising = part.m_vertexFlags[0] == kRisingVariant;
        for (int i = 0; i < (isRising ? 1 : kBlobs); ++i) {
            int8_t& alpha = part.m_vertexFlags[kBlobAlphas + i];
            if (alpha < kBlobAlphaCap)
                ++alpha;
        }
        WanderPairs(part, 2 * kBlobs, 3, 2);
        StepBlob(part, 0, isRising);
        if (isRising)
            return;
        for (int i = 1; i < kBlobs; ++i)
            StepBlob(part, i, false);
    }
}

void RenderMist(CEffectPrim& prim, QuadWriter& out)
{
    for (PRIM_PART& part : ActiveParts(prim)) {
        const int colour = part.m_vertexFlags[kBlobColour];
        const Tint tint = colour == 7    ? Tint{250, 70, 100}
                          : colour == 8  ? Tint{250, 250, 10}
                          : colour == 10 ? Tint{250, 250, 250}
                                         : Tint{70, 120, 100};
        for (int i = 0; i < kBlobs; ++i) {
            const Blob blob = BlobOf(part, i);
            out.DrawQuad(FacingSquareAt(prim, part, blob.place),
                         {.alpha = 2 * std::max<int>(blob.alpha, 0), .colour = tint});
        }
    }
}

const PrimRows kRows{
    {{94}, StepHops, RenderHops}, {{95}, StepFadingSprite},      {{96}, StepRisingBubbles, RenderRisingBubbles},
    {{111}, StepMoteGroups},      {{115}, StepMoteBursts},       {.ids = {111, 115}, .render = RenderLayerTriplets},
    {{123}, StepDriftingMotes},   {{130}, StepMist, RenderMist},
};

} // namespace
