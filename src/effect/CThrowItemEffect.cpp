// The thrown items, with a row for each type id.
#include "effect/CThrowItemEffect.h"

#include "actor/CGameActor.h"
#include "base/CodePage.h"
#include "base/Numeric.h"
#include "effect/CEffectMemoryMgr.h"
#include "effect/CEffectMgr.h"
#include "effect/Particles.h"

#include <algorithm>
#include <cmath>

namespace {

// Throws items whose look and flight come from one table row per type id. Init settles the number
// of items and the target, then makes the particles item by item, the head before its copies;
// SetupParticle fills each from the row, and Aim works out direction, distance and flight length.
// On each step StepParticle passes position, spin and alpha down the list through m_trail, so that
// order must be kept. Arc, life, delay and flight steps belong to the effect and not to a
// particle, so all its items share them.
constexpr int kInverseSrcAlpha = 6;
constexpr int kAdditive = 2;
constexpr int kFanned = 981;      // eight kunai in a fan, and the thrower spins
constexpr int kSpheres = 989;     // the owner's spirit spheres
constexpr int kMostSteps = 100;   // a flight that would take longer keeps the steps it had
constexpr float kArrived = 1.05f; // of the flight, after which an item fades
constexpr float kShortThrow = 8;  // without a target, to the owner's -x
constexpr float kByDistance = 0;  // the speed is the distance over 25

struct Colour {
    int r = 255, g = 255, b = 255;
};

// The defaults are those of a knife, and a row names just what differs. Designated initialisers
// must follow the order of the fields here.
struct ThrowRow {
    int typeId;
    std::string_view texture;
    float arc = 1;
    int life = 200;
    float scale = 2;
    Colour colour;
    int angle = 330;
    float speed = 3;
    float lift = -8; // of the start above the effect's place; negative is up
    int items = 1;
    int startDelay = 0;
    bool byCount = false; // colour and blend from the count
    bool additive = false;
};

// A potion's row; only the picture differs.
constexpr ThrowRow Potion(int typeId, std::string_view texture)
{
    return {.typeId = typeId,
            .texture = texture,
            .arc = 30,
            .life = 300,
            .scale = 1.5f,
            .angle = 0,
            .speed = kByDistance,
            .byCount = true};
}

// A knife's row; only the picture differs.
constexpr ThrowRow Knife(int typeId, std::string_view texture)
{
    return {.typeId = typeId, .texture = texture, .colour = {255, 200, 255}};
}

// Flies like a potion for speed, size and life, but nearly flat, in plain white, and after a delay
// in steps.
constexpr ThrowRow Firebomb(int typeId, std::string_view texture, int startDelay)
{
    return {.typeId = typeId,
            .texture = texture,
            .life = 300,
            .scale = 1.5f,
            .angle = 0,
            .speed = kByDistance,
            .startDelay = startDelay};
}

const ThrowRow kRows[] = {
    {.typeId = 298,
     .texture = "유저인터페이스\\item\\빈병.bmp"_ko,
     .arc = 30,
     .life = 300,
     .scale = 1.5f,
     .colour = {135, 255, 135},
     .angle = 0,
     .speed = kByDistance},
    Potion(299, "유저인터페이스\\item\\빈포션병.bmp"_ko),
    {.typeId = 308,
     .texture = "유저인터페이스\\item\\돌.bmp"_ko,
     .arc = 10,
     .life = 300,
     .scale = 1,
     .angle = 0,
     .speed = 2},
    Firebomb(539, "유저인터페이스\\item\\화염병.bmp"_ko, 5),
    Potion(541, "유저인터페이스\\item\\버서크포션.bmp"_ko),
    Knife(600, "유저인터페이스\\item\\베넘나이프.bmp"_ko),
    Knife(613, "유저인터페이스\\item\\수리검.bmp"_ko),
    Knife(614, "유저인터페이스\\item\\쿠나이_독.bmp"_ko),
    Knife(615, "유저인터페이스\\item\\풍마_열화.bmp"_ko),
    Knife(616, "effect\\coin_a.bmp"),
    Potion(914, "유저인터페이스\\item\\폭탄버섯포자.bmp"_ko),
    Firebomb(980, "유저인터페이스\\item\\염산병.bmp"_ko, 10),
    {.typeId = kFanned,
     .texture = "유저인터페이스\\item\\쿠나이_독.bmp"_ko,
     .scale = 3,
     .colour = {255, 200, 255},
     .speed = 1.5f,
     .items = 8},
    {.typeId = 982,
     .texture = "effect\\coin_a.bmp",
     .arc = 10,
     .scale = 2.5f,
     .colour = {255, 200, 0},
     .speed = 2,
     .items = 10},
    {.typeId = 983,
     .texture = "유저인터페이스\\item\\쿠나이_화.bmp"_ko,
     .scale = 3,
     .colour = {255, 200, 255},
     .speed = 1},
    // The picture and the number come from the owner's spheres.
    {.typeId = kSpheres, .arc = 0, .speed = 1.5f, .lift = -15, .additive = true},
};

// Null for an id without a row. The pointer goes into the static table, so it may be kept.
const ThrowRow* FindThrowRow(int typeId)
{
    const auto row = std::ranges::find(kRows, typeId, &ThrowRow::typeId);
    return row == std::end(kRows) ? nullptr : &*row;
}

// By the owner's sphere kind: water, stone, fire, lightning.
constexpr std::string_view kSphereTextures[] = {"effect\\WaterOrb.bmp", "effect\\StoneOrb.bmp", "effect\\FireOrb.bmp",
                                                "effect\\LightningOrb.bmp"};
constexpr int kWater = 1;

const EffectTypes<CThrowItemEffect> kTypes{298, 299, 308, 539, 541, 600, 613, 614,
                                           615, 616, 914, 980, 981, 982, 983, 989};
// Checks the number of rows against the sixteen ids above, but not which ids they hold, so a new
// type needs a row, an id and a new number here.
static_assert(std::size(kRows) == 16);

} // namespace

void CThrowItemEffect::Init()
{
    const CGameActor* owner = FindOwner();
    if (const ThrowRow* row = FindThrowRow(m_typeId); row && m_typeId != kSpheres)
        m_itemCount = row->items;
    else if (m_typeId == kSpheres && owner) {
        // The clamp turns a negative count into no items and bounds the number of particles made.
        m_itemCount = std::clamp(owner->m_spheres.sphereCount, 0, kMostItems);
        // A sphere is a head alone, without fading copies.
        m_trailLength = 1;
    }
    // With no target, the place to fly to has to be set before the particles are made, because Aim
    // reads it from SetupParticle.
    if (IsOneOf(m_typeId, kFanned, 983) && m_targetId == 0)
        m_targetPos = m_pos - C3dVector{kShortThrow, 0, 0};

    for (int item = 0; item < m_itemCount; ++item) {
        for (int i = 0; i < m_trailLength; ++i) {
            CParticle* particle = AllocParticle(m_pos.x, m_pos.y, m_pos.z, RenderFlags::kOwnBlend);
            if (!particle)
                continue;
            // The index is the place in the trail, 0 for the head, and the sub-index is the item.
            // StepParticle and Aim tell particles apart by these two.
            MarkParticle(*particle, m_typeId, i, item);
            SetupParticle(*particle);
            m_particles.push_back(particle);
        }
    }
}

void CThrowItemEffect::SetupParticle(CParticle& particle)
{
    const ThrowRow* row = FindThrowRow(m_typeId);
    const CGameActor* owner = m_typeId == kSpheres ? FindOwner() : nullptr;
    // Without a row, or without the owner that the spheres need, the particle is aimed but gets no
    // look, speed or life from here.
    if (!row || (m_typeId == kSpheres && !owner)) {
        Aim(particle);
        return;
    }
    float scale = row->scale;
    if (m_typeId == kSpheres) {
        const int kind = owner->m_spheres.sphereKind;
        // Kinds count from 1 and the table from 0. The subtraction is done in 64 bits so that the
        // lowest int cannot overflow.
        if (const std::string_view* texture = ElementAt(kSphereTextures, int64_t{kind} - 1))
            particle.SetTexture(*texture);
        if (kind == kWater)
            scale = 1;
    } else {
        particle.SetTexture(row->texture);
    }
    m_arcHeight = row->arc;
    m_life = row->life;
    particle.m_scale = scale;
    particle.SetColor(row->colour.r, row->colour.g, row->colour.b);
    particle.m_angle = static_cast<float>(row->angle);
    // Aim runs twice on this path: first to get the distance that sets the speed, then below to
    // count steps with that speed. A distance of 50 gives speed 2 and 26 steps.
    if (row->speed == kByDistance) {
        Aim(particle); // for the distance
        particle.m_speed = particle.m_fparam[0] / 25;
    } else {
        particle.m_speed = row->speed;
    }
    particle.m_moveOffset = m_pos + C3dVector{0, row->lift, 0};
    particle.m_destBlend = row->additive ? kAdditive : kInverseSrcAlpha;
    // Comes after the row's colour and blend, which it replaces.
    if (row->byCount)
        ApplyCountColour(particle);
    particle.m_alpha = 255;
    m_startDelay = row->startDelay;
    Aim(particle);
}

void CThrowItemEffect::ApplyCountColour(CParticle& particle) const
{
    constexpr Colour kByCount[] = {{255, 135, 135}, {255, 205, 135}, {255, 255, 135},
                                   {255, 255, 255}, {135, 135, 255}, {255, 255, 255}};
    constexpr int kAdditiveCount = 6;
    // A count of -1 is taken as 1. One outside 1 to 6 gets white, and 6 differs from 4 in its
    // additive blend alone.
    const int count = m_count == -1 ? 1 : m_count;
    const Colour* colour = ElementAt(kByCount, int64_t{count} - 1);
    const Colour chosen = colour ? *colour : Colour{};
    particle.SetColor(chosen.r, chosen.g, chosen.b);
    particle.m_destBlend = count == kAdditiveCount ? kAdditive : kInverseSrcAlpha;
}

void CThrowItemEffect::SetCount(int count)
{
    // ApplyCountColour works from m_count, so the base class takes the count before the particles
    // are recoloured.
    CEffect::SetCount(count);
    const ThrowRow* row = FindThrowRow(m_typeId);
    if (!row || !row->byCount)
        return;
    for (CParticle* particle : m_particles)
        ApplyCountColour(*particle);
}

// Direction and distance are measured on the ground. The height difference is kept apart, and
// StepParticle spreads it over the flight.
void CThrowItemEffect::Aim(CParticle& particle)
{
    const float dx = m_targetPos.x - m_pos.x;
    const float dz = m_targetPos.z - m_pos.z;
    m_heightDelta = m_targetPos.y - m_pos.y;
    int direction = ToInt(AngleFromVector2D(dx, dz));
    // Eight items stand 45 degrees apart, so the fan is a full circle around the direction of the
    // target.
    if (m_typeId == kFanned)
        direction += 360 / m_itemCount * particle.m_subIndex; // the fan always has its eight items
    particle.m_iparam[1] = Wrap(static_cast<int16_t>(direction), 360);
    particle.m_fparam[0] = std::sqrt(dx * dx + dz * dz);
    // Looks for the first step whose travel passes the distance: 50 at speed 3 takes 17 steps, as
    // 17 x 3 = 51. At speed 0 none does, and the count stays as it was.
    for (int steps = 0; steps < kMostSteps; ++steps) {
        if (static_cast<float>(steps) * particle.m_speed > particle.m_fparam[0]) {
            m_flightSteps = steps;
            break;
        }
    }
}

// Each copy starts where the particle before it got to in this step and then takes its own step, so it lies one step
// further along, fainter, with the same spin.
void CThrowItemEffect::StepParticle(CParticle& particle)
{
    if (m_age < m_startDelay)
        return;
    if (particle.m_index == 0)
        particle.m_angle = static_cast<float>(ToInt(particle.m_angle + 45) % 360);
    else
        m_trail.HandOver(particle, true);

    // A flight of no steps is over from the start, so its items only fade where they are: 0 / 0 would move them once.
    const float t = m_flightSteps > 0 ? static_cast<float>(m_age) / static_cast<float>(m_flightSteps) : INFINITY;
    float lift = 0;
    // Arrived items stop moving and lose 20 alpha a step, so a head at 255 is gone after 13 steps.
    // The floor of 0 keeps faint copies from going negative here.
    if (t > kArrived) {
        particle.m_alpha = std::max(particle.m_alpha - 20, 0);
    } else {
        const int direction = particle.m_iparam[1];
        const float distance = particle.m_fparam[0];
        // A target right at the start has no slope to climb.
        const float climb = distance > 0 ? particle.m_speed / distance * m_heightDelta : 0;
        particle.m_moveOffset +=
            C3dVector{GetCos(direction) * particle.m_speed, climb, GetSin(direction) * particle.m_speed};
        // Highest halfway, at t = 0.5. The lift goes into the matrix and not into m_moveOffset, so
        // it does not add up from step to step.
        lift = GetSin(ToInt(180 * t)) * m_arcHeight;
    }
    // Must come before the return below: even an unseen particle has to hand its own state on, or
    // the next copy would follow an older one.
    m_trail.Remember(particle);
    if (particle.m_alpha <= 0)
        return;

    const C3dVector& at = particle.m_moveOffset;
    particle.m_matrix =
        C3dMatrix().MakeScale(particle.m_scale, particle.m_scale, 1) *
        C3dMatrix().MakeXRotation(ToRadians(CameraLatitudeDegrees())).AppendYRotation(ToRadians(particle.m_angle)) *
        C3dMatrix().MakeTranslate(at.x, at.y - lift, at.z);

    // Limited to the first item's head, or the owner would turn once for each of the 32 particles
    // in a step. The turning ends when that head has faded.
    if (m_typeId == kFanned && particle.m_index == 0 && particle.m_subIndex == 0) {
        if (CGameActor* owner = FindOwner())
            owner->m_heading = static_cast<float>((ToInt(owner->m_heading) + 45) % 360);
    }
}

void CThrowItemEffect::Update()
{
    for (CParticle* particle : m_particles) {
        particle->m_pos = m_pos;
        StepParticle(*particle);
        ++particle->m_age;
    }
}

void CThrowItemEffect::Render()
{
    BuildQuads(m_particles, true);
}

void CThrowItemEffect::ReleaseParticles()
{
    FreeParticles(m_particles);
}
