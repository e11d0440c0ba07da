// The fading of corpses and the flight of projectiles.
#include "actor/PassingObjects.h"

#include "actor/EffectLink.h"
#include "base/Clock.h"
#include "base/CodePage.h"
#include "base/Numeric.h"
#include "session/IdSet.h"

namespace {

constexpr float kChestHeight = 10;

struct SpriteRow {
    IdSet jobs;
    std::string_view stem;
};

const SpriteRow kBullets[] = {
    {{1500, 1555}, "PARASITE_BULLET"},
    {{1495}, "STONE_SHOOTER_BULLET"},
    {{1498}, "WOOTAN_SHOOTER_BULLET"},
    {{1410, 1550}, "PEACH_TREE_BULLET"},
    {{1412, 1531}, "GINSENG_BULLET"},
    {{1664}, "CANON_BULLET"},
    {{1665}, "CANON_BULLET_1"},
    {{1666}, "CANON_BULLET_2"},
    {{1667}, "CANON_BULLET_3"},
    {{1688, 2021}, "LADY_TANEE_BULLET"},
    {{1865}, "RAGGED_ZOMBIE_BULLET"},
    {{2364}, "PETAL_BULLET"},
    {{2475}, "MG_CORRUPTION_ROOT_BULLET"},
};

constexpr int kQuickRootJob = 1068;

const SpriteRow kRootAttacks[] = {
    {{kQuickRootJob}, "hydra_atk"}, {{1704, 1709}, "tha_odium_ef"},       {{1781}, "drosera_bullet"},
    {{1884, 1886}, "MAVKA_BULLET"}, {{{1957, 1961}}, "ENTWEIHEN_BULLET"}, {{1988}, "NEPENTHES_BULLET"},
};

std::string MonsterSprite(std::span<const SpriteRow> rows, int job, std::string_view stem)
{
    for (const SpriteRow& row : rows)
        stem = Contains(row.jobs, job) ? row.stem : stem;
    return "몬스터\\"_ko + std::string(stem);
}

} // namespace

CCorpse::CCorpse()
{
    m_visible = true;
    m_farDepth = true;
    m_motionStartTime = Now();
}

bool CCorpse::OnProcess()
{
    const int alpha = ToInt(255 - GetMotionTime());
    m_curAction = m_baseAction + GetDirection(m_heading);
    m_curMotion = GetMotionCount() - 1;
    SetARGB(std::max(alpha, 0), -1, -1, -1);
    return GetMotionTime() < 255;
}

CArrowEffect::CArrowEffect(const C3dVector& from, const C3dVector& to, CRenderObject* target, float delay,
                           int shooterJob)
    : m_start(from - C3dVector{0, kChestHeight, 0}), m_destination(to), m_target(target), m_delay(delay)
{
    SetSprAndAct(MonsterSprite(kBullets, shooterJob, "skel_archer_arrow"));
    m_pos = m_start;
    m_visible = false;
    m_motionStartTime = Now();
}

void CArrowEffect::TakeOff()
{
    constexpr float kLongFlightTime = 8;
    constexpr float kLeastSpeed = 5;
    const C3dVector aim = (m_target ? m_target->m_pos : m_destination) - C3dVector{0, kChestHeight, 0};
    const C3dVector way = aim - m_start;
    m_flightTime = std::min(kLongFlightTime, way.Length() / kLeastSpeed);
    m_velocity = m_flightTime > 0 ? way * (1 / m_flightTime) : C3dVector{};
    TurnTo(aim.x, aim.z);
    m_visible = true;
}

bool CArrowEffect::OnProcess()
{
    constexpr int kStillSteps = 8;
    const float time = GetMotionTime() - m_delay;
    if (time < 0)
        return true;
    if (m_steps++ == 0)
        TakeOff();
    m_curAction = GetDirection(m_heading);
    if (m_steps > kStillSteps)
        m_curMotion = std::min(m_curMotion + 1, GetMotionCount() - 1);
    m_pos = m_start + m_velocity * time;
    return time <= m_flightTime;
}

CMandraAttackEffect::CMandraAttackEffect(const C3dVector& at, int monsterJob, float delay) : m_delay(delay)
{
    SetSprAndAct(MonsterSprite(kRootAttacks, monsterJob, "mandragora_atk"));
    m_pos = at;
    m_motionStartTime = Now();
    SetMotionSpeed(0, PlayMode::Once);
    if (monsterJob == kQuickRootJob)
        SetMotionDelay(2);
}

bool CMandraAttackEffect::OnProcess()
{
    const float time = GetMotionTime() - m_delay;
    const int frame = ToInt(time / m_motionDelay);
    m_visible = time >= 0;
    m_curMotion = std::clamp(frame, 0, GetMotionCount() - 1);
    return frame < GetMotionCount();
}

void CDummyEffectLauncher::Start(const C3dVector& position, EffectId effect, int life, int extra)
{
    constexpr int kUsualLife = 300;
    constexpr int kLifeWithExtra = 333;
    m_pos = position;
    m_motionStartTime = Now();
    m_life = static_cast<float>(life != 0 ? life : kUsualLife);
    CVorEffect* launched = LaunchEffect(effect);
    if (life == kLifeWithExtra) {
        const C3dVector carrier{0, 0, static_cast<float>(extra)};
        SendToEffect(launched, EffectMsg::SetTarget, &carrier);
    }
}
