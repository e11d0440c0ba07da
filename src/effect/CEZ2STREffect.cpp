// The str animation effect, and the file that each of its type ids plays.
#include "effect/CEZ2STREffect.h"

#include "actor/CGameActor.h"
#include "base/CodePage.h"
#include "base/Numeric.h"
#include "effect/CEffectMemoryMgr.h"
#include "effect/CEffectMgr.h"
#include "effect/Particles.h"
#include "session/JobRules.h"
#include "world/Scene.h"

#include <algorithm>

namespace {

// Plays one str animation per effect on a single pooled particle. The type id chooses a table row,
// and that row names the file and says whether it loops and whether it sits above the owner. Init
// takes the particle, Update places it and advances it, Render draws it and ReleaseParticles gives
// it back. The row is looked up again by m_typeId on each call, so the id must be set before Init
// and stay the same afterwards.
constexpr float kUsualLift = -80; // screen pixels above the foot

struct StrRow {
    int typeId;
    std::string_view file;
    bool loops = false;
    bool overHead = false;
};

// An id added here also needs an entry in kTypes, or the manager gets no factory for it from this
// class.
const StrRow kStrRows[] = {
    {204, "빨간포션.str"_ko},
    {205, "주홍포션.str"_ko},
    {206, "노란포션.str"_ko},
    {207, "하얀포션.str"_ko},
    {208, "파란포션.str"_ko},
    {209, "초록포션.str"_ko},
    {210, "fruit.str"},
    {211, "fruit_.str"},
    {992, "술식전개3.str"_ko},
    {993, "술식전개4.str"_ko},
    {994, "술식전개2.str"_ko},
    {995, "술식전개5.str"_ko},
    {996, "jyumonjikiri.str"},
    {997, "setsudan.str"},
    {998, "red_cross.str", true},
    {999, "ez_cure.str"},
    {1001, "허무의그림자.str"_ko},
    {1008, "술식해방.str"_ko},
    {1009, "불길한붉은달빛.str"_ko},
    {1010, "초승달2.str"_ko},
    {1011, "흐린달빛환상2.str"_ko},
    {1034, "moonstar.str", true, true},
    {1035, "strangelights.str", true, true},
    {1036, "superstar.str", true, true},
    {1061, "RL_C_MAKER\\deffender.str"},
    {1062, "RL_HAMER_GOD\\hogg2.str"},
    {1063, "RL_MESS_SPIRAL\\S5.str"},
    {1064, "RL_FIRE_RAIN\\fire_rain.str"},
    {1066, "RL_BANISHING_BUSTER\\vanishing1.str"},
    {1067, "RL_SLUGSHOT\\slug.str"},
    {1068, "RL_D_TAIL\\DTDT.str"},
    {1074, "RL_EXPLOSION\\boom.str"},
    {1075, "RL_C_MAKER\\cm.str", true, true},
    {1076, "RL_QUICK_DRAW\\qd2.str"},
    {1077, "RL_P_ALTER\\platinum.str"},
    {1078, "RL_STORM\\S_STORM.str"},
    {1079, "EFST_DECORATION_OF_MUSIC\\note_1.str", true, true},
    // Not registered: the safety wall makes its own.
    {13, "SafetyWall.str"},
};

constexpr int kUnregisteredRows = 1;

// Null for an id without a row, so callers test the result before reading it.
const StrRow* FindRow(int typeId)
{
    const auto row = std::ranges::find(kStrRows, typeId, &StrRow::typeId);
    return row == std::end(kStrRows) ? nullptr : &*row;
}

const EffectTypes<CEZ2STREffect> kTypes{204,  205,  206,  207,  208,  209,  210,  211,  992,  993,  994,  995,  996,
                                        997,  998,  999,  1001, 1008, 1009, 1010, 1011, 1034, 1035, 1036, 1061, 1062,
                                        1063, 1064, 1066, 1067, 1068, 1074, 1075, 1076, 1077, 1078, 1079};

// 38 rows less the unregistered one make 37. The build stops when the row count changes, but the
// ids themselves are not compared with kTypes.
static_assert(std::size(kStrRows) - kUnregisteredRows == 37);

} // namespace

void CEZ2STREffect::Init()
{
    m_particle = AllocStrParticle(m_pos.x, m_pos.y, m_pos.z, 1);
    if (!m_particle)
        return;
    const StrRow* row = FindRow(m_typeId);
    m_particle->m_loop = row && row->loops;
    m_particle->MakeUnitQuad();
    SetAnimationById(*m_particle, m_typeId);
}

void CEZ2STREffect::SetAnimationById(CEZ2STRParticle& particle, int typeId) const
{
    if (const StrRow* row = FindRow(typeId))
        particle.SetAnimation(row->file);
}

void CEZ2STREffect::Update()
{
    if (!m_particle)
        return;
    // PlaceOverHead shifts the particle and not the effect, so each step starts again from m_pos;
    // otherwise the shift would add up step by step.
    m_particle->m_pos = m_pos;
    const float lift = PlaceOverHead(*m_particle) ? 0 : kUsualLift;
    m_particle->UpdateAnimation(0, lift, 0);
    ++m_particle->m_age;
}

// An adult owner with the alternative look and type 1034 gives 18 + 5 - 7 = 16 units of rise.
// Without a live owner the base is 0 and the rise negative, so 1034 stays where it is, while 1035
// and 1036 still move because of their sideways shift of 5.
bool CEZ2STREffect::PlaceOverHead(CEZ2STRParticle& particle) const
{
    const StrRow* row = FindRow(m_typeId);
    if (!row || !row->overHead)
        return false;
    const CGameActor* actor = FindLiveObject(m_ownerId);
    const int shift = IsOneOf(m_typeId, 1035, 1036) ? 5 : 0;
    int base = 0;
    if (actor)
        base = (IsBabyJob(actor->GetDisplayJob()) ? 16 : 18) + (actor->HasAltLook() ? 5 : 0);
    const int rise = base - (m_typeId == 1035 ? 2 : 7);
    if (shift <= 0 && rise <= 0)
        return false;

    // The offsets are added in camera space, so they run along the screen's axes however the
    // camera is turned; the inverse matrix then brings the point back to the world.
    const C3dMatrix& view = CameraViewMatrix();
    C3dVector inView = particle.m_pos * view;
    inView.x += static_cast<float>(shift);
    inView.y -= static_cast<float>(rise);
    particle.m_pos = inView * C3dMatrix().MakeInverse(view);
    return true;
}

void CEZ2STREffect::Render()
{
    if (m_particle)
        m_particle->Render(C3dMatrix(CameraViewMatrix()));
}

void CEZ2STREffect::ReleaseParticles()
{
    // The member is null before the particle goes back, so a second call does nothing and Update
    // and Render skip it.
    FreeParticle(std::exchange(m_particle, nullptr));
}

// A once-only effect ends in the step after its animation. One whose file is missing never starts, so it has no end
// of its own and stays, drawing nothing, until its owner's effects go.
bool CEZ2STREffect::IsAlive()
{
    const StrRow* row = FindRow(m_typeId);
    // A looping effect with owner 0 counts as having a living owner, so it ends only when it is
    // removed from outside.
    if (row && row->loops)
        return IsOwnerAlive();
    // Without a particle there is nothing to keep.
    if (!m_particle)
        return false;
    // An m_life of 1.5 keeps the effect for 90 steps. The particle's age grows only in Update, so
    // time spent culled does not count.
    return m_particle->m_life == 0 || static_cast<float>(m_particle->m_age) < m_particle->m_life * 60;
}
