// The healing column: its bands turn and fade, and its sparks rise and take the bands' alpha once those fade.
#include "effect/CHealSp.h"

#include "base/CodePage.h"
#include "base/Numeric.h"
#include "base/Random.h"
#include "effect/CEffectMemoryMgr.h"
#include "effect/EffectKernels.h"
#include "effect/Particles.h"
#include "graphics/CTexMgr.h"

#include <algorithm>

namespace {

// Makes the band segments once in Init, while sparks come and go in Update for as long as the
// effect runs. Update steps the bands before the sparks, because StepBand leaves its alpha in
// m_ringAlpha and StepSpark copies it from there once the bands fade. Each segment overwrites that
// value, so the sparks follow the last one in the list, which belongs to the tallest and most
// opaque band.
constexpr int kStepsPerSecond = 60;
constexpr int kSparkFadeEnd = 30; // the spark's age by which it has faded

// fparam of a band particle
enum Band { kTopRadius, kFootRadius, kAlphaStep, kFadeStart, kTopAlpha, kTurn, kAlpha };
// fparam of a spark
enum Spark { kRadius, kHeading, kRise, kRiseChange, kFadeAge, kFadeStep };

} // namespace

CHealSp::CHealSp() : CEffect(14)
{
    // Must stay above m_fadeStart, since StepBand divides by the steps left between the two.
    m_life = 100;
}

void CHealSp::Init()
{
    struct BandLook {
        float radius, height;
        int topAlpha;
    };
    constexpr BandLook kBandLooks[kBands] = {{2.5f, 15, 16}, {3.5f, 25, 32}, {4.5f, 35, 64}};
    const CTexture* texture = TexMgr().GetTexture("effect\\alpha_down.tga");
    for (const BandLook& look : kBandLooks) {
        for (int i = 0; i < kSegments; ++i) {
            CParticle* particle = AllocParticle(m_pos.x, m_pos.y, m_pos.z, RenderFlags::kAlpha);
            if (!particle)
                continue;
            particle->SetTexture(texture);
            particle->SetColor(32, 176, 232);
            MarkParticle(*particle, m_typeId, i, 0);
            particle->m_speed = 5;
            // Equal radii make the band a straight cylinder.
            particle->m_fparam[kTopRadius] = particle->m_fparam[kFootRadius] = look.radius;
            particle->m_scale = look.height;
            // Each band reaches its top alpha after 30 steps, whatever that alpha is: 64 / 30 is
            // about 2.13 a step. The clamp in StepBand then holds it there until the fade.
            particle->m_fparam[kAlphaStep] = static_cast<float>(look.topAlpha) / 30;
            particle->m_fparam[kFadeStart] = static_cast<float>(m_fadeStart);
            particle->m_fparam[kTopAlpha] = static_cast<float>(look.topAlpha);
            particle->m_fparam[kTurn] = particle->m_fparam[kAlpha] = 0;
            m_rings.push_back(particle);
        }
    }
}

void CHealSp::Update()
{
    // With a new spark on each even age and a life of 30 steps, about fifteen are alive at once.
    if (m_age % 2 == 0)
        AddSpark();
    for (CParticle* particle : m_rings) {
        StepBand(*particle);
        ++particle->m_age;
    }
    for (auto at = m_sparks.begin(); at != m_sparks.end();) {
        CSpriteParticle& spark = **at;
        // A life of 0 means no end. Otherwise 0.5 x 60 = 30, so the spark is freed on reaching age
        // 30, before it is stepped again. The iterator from erase already points at the next
        // spark, hence the continue.
        if (spark.m_life != 0 && !(spark.m_life * kStepsPerSecond > static_cast<float>(spark.m_age))) {
            FreeParticle(&spark);
            at = m_sparks.erase(at);
            continue;
        }
        StepSpark(spark);
        ++spark.m_age;
        ++at;
    }
}

void CHealSp::AddSpark()
{
    const int heading = Rand() % 360;
    CSpriteParticle* spark = AllocSpriteParticle(m_pos.x, m_pos.y, m_pos.z, RenderFlags::kAlpha);
    if (!spark)
        return;
    spark->m_life = 0.5f;
    spark->m_scale = 0.55f;
    spark->m_fparam[kRadius] = 3;
    spark->m_fparam[kHeading] = static_cast<float>(heading);
    // Negative y is up. The rise slows from 1.2 to 0.4 a step over 30 steps, which lifts the spark
    // by about 23.6 in all.
    spark->m_fparam[kRise] = -1.2f;
    spark->m_fparam[kRiseChange] = 0.026666667f;
    spark->m_fparam[kFadeAge] = 20;
    spark->m_fparam[kFadeStep] = 0;
    // StepSpark adds the radius of 3 along the same heading, so the spark stands 6 from the
    // centre, outside the widest band at 4.5.
    spark->m_spriteOffset = {3 * GetSin(heading), 0, 3 * GetCos(heading)};
    spark->SetSpr("이팩트\\particle2.spr"_ko);
    spark->SetAct("이팩트\\particle2.act"_ko);
    spark->m_alpha = 254;
    m_sparks.push_back(spark);
}

// The bands turn 10 degrees per step, starting at 5, and fade from the fade start to the end of the effect's life.
void CHealSp::StepBand(CParticle& particle)
{
    std::array<float, 21>& f = particle.m_fparam;
    const float turn = f[kTurn] + particle.m_speed;
    f[kTurn] += 2 * particle.m_speed;
    particle.m_matrix = C3dMatrix().MakeYRotation(GetRadian(ToInt(turn)));
    // Both sides are whole numbers, so the float comparison is exact and holds at one age. There
    // an alpha of 64 with 20 steps left gives -3.2 a step.
    if (static_cast<float>(m_age) == f[kFadeStart])
        f[kAlphaStep] = -(f[kAlpha] / static_cast<float>(m_life - m_age));
    f[kAlpha] = std::clamp(f[kAlpha] + f[kAlphaStep], 0.0f, f[kTopAlpha]);
    m_ringAlpha = ToInt(f[kAlpha]);
    particle.m_alpha = m_ringAlpha;
}

void CHealSp::StepSpark(CSpriteParticle& spark) const
{
    std::array<float, 21>& f = spark.m_fparam;
    f[kRise] += f[kRiseChange];
    spark.m_spriteOffset.y += f[kRise];
    const int heading = ToInt(f[kHeading]);
    spark.m_pos =
        m_pos + spark.m_spriteOffset + C3dVector{f[kRadius] * GetSin(heading), 0, f[kRadius] * GetCos(heading)};
    if (m_age < m_fadeStart) {
        float alpha = static_cast<float>(spark.m_alpha);
        // At age 20 an alpha of 254 with 10 steps left gives -25.4 a step, which brings the spark
        // to about nothing when its life ends.
        if (static_cast<float>(spark.m_age) == f[kFadeAge])
            f[kFadeStep] = -(alpha / static_cast<float>(kSparkFadeEnd - spark.m_age));
        alpha = std::clamp(alpha + f[kFadeStep], 0.0f, 255.0f);
        spark.m_alpha = ToInt(alpha);
    } else {
        spark.m_alpha = m_ringAlpha;
    }
}

// Segment i of a band spans 36 degrees, from the lower radius on the ground to the upper one at the band's height.
void CHealSp::Render()
{
    for (CParticle* particle : m_rings) {
        const int from = 36 * particle->m_index;
        const int to = 36 * (particle->m_index + 1);
        const float lower = particle->m_fparam[kFootRadius];
        const float upper = particle->m_fparam[kTopRadius];
        const float top = -particle->m_scale;
        SetCorner(*particle, 0, {lower * GetCos(from), 0, lower * GetSin(from)});
        SetCorner(*particle, 1, {lower * GetCos(to), 0, lower * GetSin(to)});
        SetCorner(*particle, 2, {upper * GetCos(from), top, upper * GetSin(from)});
        SetCorner(*particle, 3, {upper * GetCos(to), top, upper * GetSin(to)});
        // Each segment takes a quarter of the texture's width, so ten segments repeat it two and a
        // half times around the band.
        const float uLeft = static_cast<float>(particle->m_index % 4) * 0.25f;
        particle->BuildQuadFrom({.vTop = 1, .vBottom = 0, .uLeft = uLeft, .uRight = uLeft + 0.25f});
    }
    for (CSpriteParticle* spark : m_sparks)
        spark->UpdateAndRender();
}

void CHealSp::ReleaseParticles()
{
    FreeParticles(m_rings);
    FreeParticles(m_sparks);
}
