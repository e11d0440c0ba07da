// Clusters of four sparks, each of which flares up, dies away and comes back somewhere else: ids 35 and 99.
#include "effect/prim/PrimMotion.h"
#include "effect/prim/QuadWriter.h"

namespace {

constexpr int kSparkCount = 4;

// A spark's four entries of m_values.
struct Spark {
    float &age, &brightness, &texture, &direction;
};

Spark SparkOf(PRIM_PART& part, int index)
{
    float* values = &part.m_values[4 * index];
    return {values[0], values[1], values[2], values[3]};
}

void Twinkle(PRIM_PART& part, int index)
{
    constexpr float kFlareEnd = 10, kFlare = 25, kFade = 12;
    constexpr int kTextureCount = 5;
    const Spark spark = SparkOf(part, index);
    spark.age += 1;
    if (spark.age < kFlareEnd) {
        spark.brightness += kFlare;
        return;
    }
    spark.brightness -= kFade;
    if (spark.brightness < kFade) {
        spark.age = spark.brightness = 0;
        spark.direction = RandBelow(360);
        spark.texture = RandBelow(kTextureCount);
        Bubble(part, index).y = -3 - RandBelow(8);
    }
}

void StepSparks(CEffectPrim& prim)
{
    StoreCameraAngles(prim);
    FollowOwner(prim);
    for (PRIM_PART& part : ActiveParts(prim)) {
        ++part.m_tick;
        for (int i = 0; i < kSparkCount; ++i)
            Twinkle(part, i);
    }
}

// Textures 0 and 2 point the other way than the rest. The single sparks ask the texture value itself, the haloed ones
// its whole index.
bool IsMirrored(const CEffectPrim& prim, const Spark& spark, bool byWholeIndex = false)
{
    const int seenAt = ToInt(spark.direction - prim.m_parts[0].m_hold);
    const bool facesViewer = (seenAt > -80 && seenAt < 70) || seenAt < -270 || seenAt > 270;
    const bool pointsOtherWay = byWholeIndex ? IsOneOf(ToInt(spark.texture), 0, 2) : IsOneOf(spark.texture, 0.0f, 2.0f);
    return facesViewer != pointsOtherWay;
}

// Puts the spark on its circle around the part's middle, at the height that its step gave it.
C3dVector& PlaceSpark(PRIM_PART& part, int index)
{
    constexpr float kOrbit = 4;
    C3dVector& place = Bubble(part, index);
    place = Direction(ToInt(SparkOf(part, index).direction)) * kOrbit + C3dVector{0, place.y, 0};
    return place;
}

void RenderSparks(CEffectPrim& prim, QuadWriter& out)
{
    Tint colour{100, 100, 255};
    for (PRIM_PART& part : ActiveParts(prim)) {
        if (part.m_vertexFlags[4] == 1)
            colour = {255, 20, 20}; // for the later parts too
        const Quad square = FacingSquare(prim, kFixedSquareAngle, part.m_scale);
        for (int i = 0; i < kSparkCount; ++i) {
            const Spark spark = SparkOf(part, i);
            const C3dVector& place = PlaceSpark(part, i);
            out.DrawQuad(Moved(IsMirrored(prim, spark) ? Mirrored(square) : square, place),
                         {.alpha = ToInt(spark.brightness), .colour = colour, .texture = ToInt(spark.texture)});
        }
    }
}

// 99: each spark three times, larger and darker each time, and never brighter than its part is old.
void RenderSparkHalos(CEffectPrim& prim, QuadWriter& out)
{
    constexpr float kScales[] = {1, 1.2f, 2};
    struct Scheme {
        Tint passes[3];
    };
    constexpr Scheme kBlue{{{100, 100, 255}, {0, 0, 120}, {0, 0, 120}}};
    constexpr Scheme kGrey{{{90, 90, 80}, {60, 60, 50}, {30, 30, 20}}};
    constexpr Scheme kRed{{{255, 100, 100}, {120, 0, 0}, {120, 0, 0}}};
    for (PRIM_PART& part : ActiveParts(prim)) {
        const int kind = part.m_vertexFlags[4];
        const Scheme& scheme = kind == 0 ? kBlue : kind == 1 ? kGrey : kRed;
        for (int pass = 0; pass < 3; ++pass) {
            const Quad square = FacingSquare(prim, kFixedSquareAngle, part.m_scale * kScales[pass]);
            for (int i = 0; i < kSparkCount; ++i) {
                const Spark spark = SparkOf(part, i);
                const C3dVector& place = PlaceSpark(part, i);
                out.DrawQuad(Moved(IsMirrored(prim, spark, true) ? Mirrored(square) : square, place),
                             {.alpha = std::min(ToInt(spark.brightness), part.m_tick),
                              .colour = scheme.passes[pass],
                              .texture = ToInt(spark.texture)});
            }
        }
    }
}

const PrimRows kRows{
    {{35, 99}, StepSparks},
    {.ids = {35}, .render = RenderSparks},
    {.ids = {99}, .render = RenderSparkHalos},
};

} // namespace
