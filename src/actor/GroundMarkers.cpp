// The walk marker and the target circle.
#include "actor/GroundMarkers.h"

#include "actor/ActorMsg.h"
#include "base/Clock.h"
#include "base/Numeric.h"
#include "core/FrameTimer.h"
#include "graphics/CTexMgr.h"
#include "session/IdSet.h"
#include "world/C3dGround.h"
#include "world/Scene.h"

#include <algorithm>
#include <cmath>

namespace {

// Keeps two ground markers that are steered by messages. The walk marker is one lasting object
// that is shown, moved and hidden, at once or after a countdown. The target circle gets its cell,
// caster, end time and skill in separate messages; the skill decides its size through the table
// below, and the size in turn its turning speed. It lives until its end time has passed.
struct ScopeSize {
    int cells;
    IdSet skills;
};

const ScopeSize kScopeSizes[] = {
    {3, {11, 25, 47, 69, 80, 86, 88, 110, 129, 130, 137, 140, 381, 483, 2261}},
    {5, {17, 21, 70, 91, 92, 484, 2005, 2032, 2044}},
    {7, {79, 478, 733, 2237, 2450, 2452, 2453, 2454, 5006, 5013}},
    {9, {83, 89, 723, 731, 2008, 2260, 2446, 2447, 5004}},
    {11, {85, 736, 2449}},
    {18, {708, 2213}},
};

int ScopeSizeOf(int skillId)
{
    for (const ScopeSize& row : kScopeSizes) {
        if (Contains(row.skills, skillId))
            return row.cells;
    }
    // A skill without a row still gets a circle, since SetScopeSkill adds 2 to this.
    return 0;
}

} // namespace

CMousePointer::CMousePointer()
{
    constexpr int kWalkMarkAction = 3;
    m_fixedDepth = true;
    m_visible = false;
    m_motionStartTime = Now();
    SetSprAndAct("cursors");
    SetMotionSpeed(kWalkMarkAction, PlayMode::Loop);
}

bool CMousePointer::OnProcess()
{
    m_curAction = m_baseAction;
    // The remainder repeats the animation: time 950 at a delay of 100 is step 9, which with 4
    // motions shows motion 1.
    m_curMotion = ToInt(GetMotionTime() / m_motionDelay) % GetMotionCount();
    // 0 means that no hiding is pending. A countdown of 3 hides the marker on the third pass.
    if (m_hideCountdown != 0 && --m_hideCountdown == 0)
        m_visible = false;
    return true;
}

MsgArg CMousePointer::OnMsg(CGameObject*, ActorMsg msg, const MsgArgs& args)
{
    if (msg == ActorMsg::PlacePointer) {
        m_pos = OnGround({args[0].Float(), 0, args[1].Float()});
        m_visible = true;
        // Cancels a hiding still pending from the previous click, which would otherwise take the
        // new marker away.
        m_hideCountdown = 0;
        m_colour = args[2].Bool() ? Argb(0xFFFF0000) : kNeutralColour;
    } else if (msg == ActorMsg::HidePointer && args[0].Bool()) {
        m_hideCountdown = args[0].Int();
    } else if (msg == ActorMsg::HidePointer) {
        m_visible = false;
    }
    return {};
}

bool CGroundScope::OnProcess()
{
    return !HasPassed(m_endTime + 1);
}

void CGroundScope::Render(const C3dMatrix& view)
{
    const C3dGround* ground = CurrentGround();
    if (!ground)
        return;
    const float sine = std::sin(m_turn);
    const float cosine = std::cos(m_turn);
    const auto uvAt = [&](int column, int row) {
        // Moves the origin to the middle of the picture, so that the turn goes round its centre,
        // and back by 0.5 afterwards.
        const float x = static_cast<float>(column) / m_size - 0.5f;
        const float y = static_cast<float>(row) / m_size - 0.5f;
        // A turned corner reaches beyond the picture, which would repeat there.
        return C2dVector{std::clamp(x * cosine - y * sine + 0.5f, 0.0f, 1.0f),
                         std::clamp(x * sine + y * cosine + 0.5f, 0.0f, 1.0f)};
    };

    const CTexture* texture = TexMgr().GetTexture("effect\\magic_target.tga");
    // The alpha swings between 88 and 168 as the circle turns.
    const Argb colour = kNeutralColour.WithAlpha(128 + ToInt(40 * sine));
    for (int y = 0; y < m_size; ++y) {
        for (int x = 0; x < m_size; ++x) {
            // Size 5 covers -2 to 2 around the cell; an even size such as 20 covers -10 to 9.
            ground->DrawCellTexture(view, m_cell + Point{x - m_size / 2, y - m_size / 2}, colour, texture,
                                    {uvAt(x, y), uvAt(x + 1, y), uvAt(x, y + 1), uvAt(x + 1, y + 1)});
        }
    }
    // One step for each drawn frame in which time has advanced, so the circle rests while no ticks
    // pass.
    if (FrameTicks() > 0)
        m_turn += m_turnStep;
}

MsgArg CGroundScope::OnMsg(CGameObject* sender, ActorMsg msg, const MsgArgs& args)
{
    switch (msg) {
    case ActorMsg::PlaceScope:
        m_cell = {args[0].Int(), args[1].Int()};
        return {};
    case ActorMsg::SetScopeOwner:
        m_casterId = args[0].UInt();
        return {};
    case ActorMsg::SetScopeEnd:
        m_endTime = args[0].UInt();
        return {};
    case ActorMsg::SetScopeSkill:
        // A row of 3 cells gives size 5 and a step of 0.1 radians, a row of 18 gives 20 and 0.025:
        // larger circles turn more slowly. The added 2 also keeps the divisor above 0.
        m_size = ScopeSizeOf(args[0].Int()) + 2;
        m_turnStep = 0.5f / m_size;
        return {};
    default:
        return CAbleToMakeEffect::OnMsg(sender, msg, args);
    }
}
