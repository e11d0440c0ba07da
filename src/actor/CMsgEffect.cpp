// Starting a mark, following its owner, and its motion by kind. Times are in motion units.
#include "actor/CMsgEffect.h"

#include "actor/ActorMsg.h"
#include "actor/CGameActor.h"
#include "actor/Heading.h"
#include "actor/Surroundings.h"
#include "base/Clock.h"
#include "base/CodePage.h"
#include "base/Numeric.h"
#include "core/FrameTimer.h"
#include "gamemode/GameMsg.h"
#include "resource/ActRes.h"
#include "session/CSession.h"

using enum MarkKind;

namespace {

// Places a mark by its kind, keeps it with its owner and animates it until its time is up. The
// kind has to be known first, since placing, following and motion all branch on it. A step first
// lets Follow put the mark by its owner, then lets Step work out frame, height, zoom and colour,
// mostly from the motion time; a false result means the mark is finished. Falcons and wargs also
// count their own steps in m_tick, which paces their flight.
constexpr int kLastFlightTick = 35;
constexpr int kHeldEmotionAction = 10;
constexpr int kHeldEmotionMotion = 15;

} // namespace

CMsgEffect::CMsgEffect()
{
    m_fixedDepth = true;
    m_depthBias = -1;
}

CMsgEffect::~CMsgEffect()
{
    NotifyOwner();
}

void CMsgEffect::NotifyOwner()
{
    if (m_owner)
        m_owner->SendMsg(this, ActorMsg::MarkEnded);
}

bool CMsgEffect::IsWalker() const
{
    return IsOneOf(m_kind, Cart, Warg, YoungWarg);
}

// These keep their own height over the owner, and play on when it has gone.
bool CMsgEffect::IsAnchored() const
{
    return IsOneOf(m_kind, Miss, Damage, Critical, CriticalDamage, Lucky, SkillDamage, Total, BlueBurst);
}

void CMsgEffect::Render(const C3dMatrix& view)
{
    if (m_shown)
        CRenderObject::Render(view);
}

// A held emotion shows the first layer of its frame the right way round. The act is shared with every other user of
// the sprite, so the layer is turned here and not in the act.
std::optional<SPRITE_QUAD> CMsgEffect::RenderSprite(const SpriteAnchor& anchor, const ACT_LAYER& layer,
                                                    const SPR_IMG& image, const LayerPlacement& placement) const
{
    const bool isHeldFrame = m_kind == Emotion && m_isHeld && m_curAction == kHeldEmotionAction &&
                             m_curMotion == kHeldEmotionMotion && placement.index == 0;
    if (!isHeldFrame || !layer.isMirrored)
        return CRenderObject::RenderSprite(anchor, layer, image, placement);
    ACT_LAYER upright = layer;
    upright.isMirrored = false;
    return CRenderObject::RenderSprite(anchor, upright, image, placement);
}

MsgArg CMsgEffect::OnMsg(CGameObject* sender, ActorMsg msg, const MsgArgs& args)
{
    if (msg == ActorMsg::SetUpMark) {
        m_actorId = args[0].UInt();
        SetUp(args[1].As<MarkKind>());
    } else if (msg == ActorMsg::StartMark) {
        Start(args[0].Record<C3dVector>(), args[1].Text(), args[2].Text(), args[3].Int());
    } else if (msg == ActorMsg::StartDigit) {
        StartDigit(args[0].Record<C3dVector>(), args[1].Int(), args[2].Int());
    } else if (msg == ActorMsg::AttachMark) {
        Attach(dynamic_cast<CGameActor*>(sender));
    } else if (msg == ActorMsg::OwnerGone) {
        m_owner = nullptr;
        // Anchored kinds and bursts play out alone, while the others are flagged to end. The |=
        // keeps an end that was already asked for.
        m_isEnding |= !IsAnchored() && m_kind != Burst;
    } else if (msg == ActorMsg::EndMark) {
        m_isEnding = true;
    } else if (msg == ActorMsg::FlyTo && IsOneOf(m_kind, Falcon, Warg, YoungWarg)) {
        FlyTo(args[0].Record<C3dVector>());
    } else {
        // FlyTo for a kind that cannot fly also goes to the base class.
        return CAbleToMakeEffect::OnMsg(sender, msg, args);
    }
    return {};
}

void CMsgEffect::SetUp(MarkKind kind)
{
    m_kind = kind;
    if (IsWalker()) {
        m_hasShadow = true;
        m_shadowScale = kind == Warg ? 2 : 1;
    }
    // Kinds not named here keep the fixed depth and the bias of -1 from the constructor, unless
    // their start sets another bias.
    if (IsWalker() || IsOneOf(kind, Falcon, Ice, Burst, Curse)) {
        m_fixedDepth = false;
        m_depthBias = IsOneOf(kind, Ice, Burst, Curse) ? 5 : 0;
    }
    if (kind == Anger)
        SetARGB(127, 255, 0, 0);
    else if (kind == Curse)
        SetARGB(127, -1, -1, -1);
}

void CMsgEffect::StartAbove(const C3dVector& point, float height, int motion, int depthBias)
{
    // The anchor keeps the point itself, without the height. m_baseY takes the raised position,
    // and Rise measures from it.
    m_anchor = point;
    m_pos = point - C3dVector{0, height, 0};
    m_baseY = m_pos.y;
    m_curMotion = motion;
    m_depthBias = depthBias;
}

void CMsgEffect::Start(const C3dVector& point, std::string_view spr, std::string_view act, int action)
{
    constexpr int kHeldAction = 1000;
    m_visible = true;
    m_motionStartTime = Now();
    if (!spr.empty()) {
        SetSpr(spr);
        SetAct(act);
    }
    // 1000 is a signal and not an action number: it picks action 10 in a loop and holds one frame
    // of it. An action of 3 simply plays action 3 once.
    m_isHeld = action == kHeldAction;
    SetMotionSpeed(m_isHeld ? kHeldEmotionAction : action, m_isHeld ? PlayMode::Loop : PlayMode::Once);
    if (m_isHeld)
        m_colour = Argb(0xFFFF0000);

    switch (m_kind) {
    case Burst:
        m_pos = point;
        break;
    case Pulse:
    case HighPulse:
        m_curMotion = 1;
        m_visible = false;
        break;
    case Miss:
        StartAbove(point, 12, 0, -5);
        m_zoom = m_startZoom = 5;
        break;
    case Critical:
    case BlueBurst:
        StartAbove(point, 12, 1, -5);
        m_zoom = m_startZoom = 3;
        m_colour = Argb(0xFFAAAAAA);
        break;
    case Still:
        StartAbove(point, 12, 0, -5);
        break;
    case Guard:
        StartAbove(point, 2, 0, -5);
        m_zoom = m_startZoom = 1;
        break;
    default:
        // Walkers start on the point and the rest 20 above it; for most kinds with an owner,
        // Follow replaces this on the next step.
        m_pos = point - C3dVector{0, IsWalker() ? 0.0f : 20.0f, 0};
    }
}

void CMsgEffect::StartDigit(const C3dVector& point, int digit, int offset)
{
    // Other kinds ignore the message and stay as they were.
    if (!IsOneOf(m_kind, Damage, CriticalDamage, SkillDamage, Total, Heal))
        return;
    SetSprAndAct("이팩트\\숫자"_ko);
    m_baseAction = m_curAction = 0;
    // The digit is also the frame number, so 7 shows frame 7; a value outside 0 to 9 falls back to
    // frame 0.
    StartAbove(point, m_kind == Total ? 27 : 12, InRange(digit, 0, 9) ? digit : 0, -2);
    m_visible = true;
    m_zoom = m_startZoom = 5;
    m_xOffset = offset;
    m_motionStartTime = Now();
}

void CMsgEffect::Attach(CGameActor* owner)
{
    m_owner = owner;
    if (owner && (IsWalker() || m_kind == Falcon)) {
        const int heading = ToInt(owner->m_heading);
        // Puts the mark 5 units off the owner, which gives it a direction to trail along; TrailAt
        // does nothing at distance 0.
        m_pos.x = owner->m_pos.x - 5 * GetSin(heading);
        m_pos.z = owner->m_pos.z + 5 * GetCos(heading);
    } else if (owner && m_kind == Burst) {
        m_pos = owner->m_pos;
    }
}

void CMsgEffect::FlyTo(const C3dVector& target)
{
    const C3dVector way = target - m_pos;
    // A tenth of the way per step: a target 50 away in x gives steps of 5.
    m_flightStep = {way.x / 10, way.y / 10, way.z / 10};
    m_isFlying = true;
    // A falcon is marked as away, so that it glides back to its owner after the flight. A warg
    // counts its leap from 0, since both its frame and its reach depend on m_tick.
    if (m_kind == Falcon)
        m_hasArrived = false;
    else
        m_tick = 0;
}

bool CMsgEffect::OnProcess()
{
    // The tick counts and fixed moves below advance once per step, so frames without a tick must
    // not reach them.
    if (FrameTicks() == 0)
        return true;
    if (m_isEnding) {
        // A falcon also marks the last leg of its flight so.
        if (m_kind != Falcon || !m_shown || !m_isFlying)
            return false;
        // StepFalcon raises the ending flag from tick 25 while the flight goes on. Past tick 35
        // both flags are cleared, and the falcon returns to following if it still has an owner;
        // without one it ends.
        if (m_tick > kLastFlightTick) {
            m_isFlying = m_isEnding = false;
            return static_cast<bool>(m_owner);
        }
    }
    if (m_owner)
        Follow(*m_owner);
    if (!IsAnchored() && !IsOneOf(m_kind, Falcon, Heal))
        PlayMotionSounds();
    return Step(GetMotionTime());
}

void CMsgEffect::Hover(const CGameActor& owner, float height)
{
    m_pos = owner.m_pos - C3dVector{0, height, 0};
}

void CMsgEffect::Follow(const CGameActor& owner)
{
    const float overHead = m_isHeld ? 10 : 20;
    switch (m_kind) {
    case Emotion:
    case Mvp:
    case Sleep:
    case Stun:
    case Silence:
        return Hover(owner, overHead);
    case Quest:
    case JobQuest:
    case EventQuest:
        Hover(owner, overHead);
        m_pos.x -= 3;
        return;
    case Anger:
    case Pulse:
        return Hover(owner, 15);
    case HighPulse:
    case Cursor:
        return Hover(owner, 20);
    case Ice:
        return Hover(owner, 0);
    case Shield:
        return Hover(owner, 25);
    case Costume:
        return Hover(owner, owner.m_peakValue + 10.0f);
    case Curse: {
        Hover(owner, 15);
        m_heading = owner.m_heading;
        const int direction = GetDirection(m_heading);
        // The action number is the base plus the direction, so the mark turns with its owner.
        // Directions 2 to 5 take the opposite depth bias from the rest, which moves the mark to
        // the other side of the owner in depth.
        m_curAction = m_baseAction + direction;
        m_depthBias = InRange(direction, 2, 5) ? 3 : -3;
        return;
    }
    case Cart:
        return FollowAsCart(owner);
    case Warg:
    case YoungWarg:
        return FollowAsWarg(owner);
    case Falcon:
        return FollowAsFalcon(owner);
    default:
        if (IsAnchored() || IsOneOf(m_kind, Guard, Heal)) {
            // The anchor moves along with the owner, so a bouncing number spreads from where the
            // owner is now, and from its last place once it has gone. The height is left to Rise.
            m_anchor = owner.m_pos;
            m_pos = {m_anchor.x, m_pos.y, m_anchor.z};
        }
    }
}

// Moves along the line to the owner until it is that far away.
void CMsgEffect::TrailAt(const CGameActor& owner, float distance)
{
    const float now = GetDistance(owner.m_pos.x, owner.m_pos.z);
    // At distance 0 there is no direction to pull along, and the division below would fail.
    if (now <= 0)
        return;
    // Scales the offset from the owner: at 8 units away with a distance of 5, the offset is
    // multiplied by 5/8 and m_travelled grows by 3.
    m_pos.x = owner.m_pos.x + (m_pos.x - owner.m_pos.x) * distance / now;
    m_pos.z = owner.m_pos.z + (m_pos.z - owner.m_pos.z) * distance / now;
    m_travelled += now - distance;
}

void CMsgEffect::FaceAndStand(const CGameActor& owner, float height)
{
    TurnTo(owner.m_pos.x, owner.m_pos.z);
    // The ground is read at the mark's own place, after any move, so on a slope the mark may stand
    // higher or lower than its owner.
    m_pos.y = GroundHeight(m_pos.x, m_pos.z) - height;
}

void CMsgEffect::FollowAsCart(const CGameActor& owner)
{
    constexpr float kShaftLength = 5;
    m_curAction = m_baseAction + GetCameraRelativeDir(m_heading, true);
    if (GetDistance(owner.m_pos.x, owner.m_pos.z) > kShaftLength) {
        TrailAt(owner, kShaftLength);
        // The frame comes from the distance covered and not from time, so the cart's motion stops
        // when the cart does. With a motion delay of 4, 10 units give 9.2 / 4 and so frame 2.
        m_curMotion = Wrap(ToInt(m_travelled * 0.23f * 4 / m_motionDelay), GetMotionCount());
    }
    FaceAndStand(owner, 0);
}

void CMsgEffect::FollowAsWarg(const CGameActor& owner)
{
    constexpr float kLeash = 15;
    const float distance = GetDistance(owner.m_pos.x, owner.m_pos.z);
    const int direction = GetCameraRelativeDir(m_heading, true);
    const bool ownerStands = owner.m_state == ActorState::Stand;
    if (m_isFlying) {
        // FaceAndStand turns the warg towards its owner, so four of the eight directions are added
        // to show it leaping away: direction 6 becomes 2.
        m_curAction = m_baseAction + kMonsterAttack + (direction + 4) % 8;
    } else if (distance > kLeash) {
        // Closes 0.7 per step, so 20 becomes 19.3. When that would reach the leash, the distance
        // is set to 14.9, just inside it: 15.5 becomes 14.9 and not 14.8.
        TrailAt(owner, distance - 0.7f > kLeash ? distance - 0.7f : kLeash - 0.1f);
        // Within 16 units of a standing owner the last bit of the way is covered in the standing
        // pose.
        m_curAction = m_baseAction + (ownerStands && distance < kLeash + 1 ? kMonsterStand : kMonsterWalk) + direction;
    } else if (IsOneOf(owner.m_state, ActorState::Flinch, ActorState::Dead)) {
        m_curAction = m_baseAction + (owner.m_state == ActorState::Dead ? kMonsterDead : kMonsterFlinch) + direction;
    } else if (ownerStands || distance <= kLeash - 1) {
        // Between 14 and 15 units from a walking owner no branch applies and the last action
        // stays. Since the pull ends at 14.9, the warg would otherwise flicker between walking and
        // standing.
        m_curAction = m_baseAction + direction;
    }
    FaceAndStand(owner, 0);
}

void CMsgEffect::FollowAsFalcon(const CGameActor& owner)
{
    constexpr int kGlidingMotion = 8;
    // StepFalcon moves it during a flight; trailing here would pull it back to its owner.
    if (m_isFlying)
        return;
    const float distance = GetDistance(owner.m_pos.x, owner.m_pos.z);
    m_curAction = m_baseAction + GetCameraRelativeDir(m_heading, true);
    if (!m_hasArrived) {
        // Closes a twenty-fifth of the gap per step, so 100 becomes 96, on one gliding frame.
        // Arrival is judged by the distance before this move.
        TrailAt(owner, distance - distance / 25);
        m_curMotion = kGlidingMotion;
        m_hasArrived = distance <= 25;
    } else if (distance > 3) {
        // Beyond 12 units it closes 1 per step, and nearer a twentieth of the gap: 10 becomes 9.5.
        // Within 3 it keeps its place.
        TrailAt(owner, distance - (distance > 12 ? 1 : distance / 20));
    }
    FaceAndStand(owner, 25);
}

bool CMsgEffect::PlayOnce(float frames)
{
    // The frame wraps while the result tells that the motion has run out. With 6 motions, 5.9
    // shows frame 5 and gives true; 6 shows frame 0 and gives false. Callers that drop the result
    // therefore get a loop.
    m_curMotion = Wrap(ToInt(frames), GetMotionCount());
    return frames < GetMotionCount();
}

bool CMsgEffect::StepEmotion(float time)
{
    if (m_isHeld) {
        m_curMotion = kHeldEmotionMotion;
        SetARGB(255, 250, 80, 80);
        return true;
    }
    const bool goesOn = PlayOnce(time / m_motionDelay);
    // Sent just for the player's own emotion, and when it has played to its end; one stopped by
    // EndMark returns from OnProcess before this.
    if (!goesOn && m_actorId == Session().m_account.aid)
        SendToGame(GameMsg::EmotionDone);
    return goesOn;
}

void CMsgEffect::Rise(float height, float alpha)
{
    m_curAction = m_baseAction;
    m_pos.y = m_baseY - height;
    // Alpha is kept from going negative: a BlueBurst at time 120 would have 210 - 240 = -30.
    SetARGB(std::max(ToInt(alpha), 0), -1, -1, -1);
}

void CMsgEffect::Grow(float step, float most)
{
    // A zoom at or over the limit is set to it, so a Total, which starts at 5, has its limit of 3
    // from the first step.
    m_zoom = m_zoom < most ? m_zoom + step : most;
}

// Checked before the step, so that the last step may take it a little below the floor, and the next sets it there.
void CMsgEffect::Shrink(float zoom, float least)
{
    if (m_zoom > least)
        m_zoom = zoom;
    else if (m_zoom < least)
        m_zoom = least;
}

bool CMsgEffect::StepBounce(float time, const Bounce& bounce)
{
    // A spread of 0 means not chosen yet. The side is picked once from the owner's heading and
    // then kept, so that a later turn does not bend the path: heading 45 gives minus drift in x
    // and plus drift in z. Without an owner the number stays over the anchor.
    if (m_spread.x == 0 && m_owner) {
        const int heading = ToInt(m_owner->m_heading);
        m_spread = {InRange(heading, 0, 179) ? -bounce.drift : bounce.drift,
                    InRange(heading, 90, 269) ? -bounce.drift : bounce.drift};
    }
    m_pos.x = m_anchor.x + m_spread.x * (time / 3 + 3);
    m_pos.z = m_anchor.z + m_spread.y * (time / 3 + 3);
    // A parabola over m_baseY: 8 below it at time 0, highest at time 30 with 30 - 8 - 4/3, about
    // 20.7 above, then falling. The first step goes without m_lift; the later ones sit 4/3 lower.
    Rise(time * (2 - time / 30) - 8 - m_lift, bounce.firstAlpha - bounce.fadeRate * time);
    m_lift = 4.0f / 3;
    // From a start zoom of 5 at a rate of 0.24, a floor of 1.2 is reached near time 16.
    Shrink(m_startZoom - bounce.shrinkRate * time, bounce.leastZoom);
    return time <= 70;
}

void CMsgEffect::StepFalcon()
{
    constexpr int kLastDiveTick = 10;
    constexpr int kFirstClimbTick = 25;
    if (m_isFlying && m_owner) {
        TurnTo(m_owner->m_pos.x, m_owner->m_pos.z);
        // The half turn makes the falcon face away from its owner throughout the flight.
        m_heading = ReduceHeading(m_heading - 180);
        m_curAction = 8 + GetCameraRelativeDir(m_heading, true);
        m_curMotion = 0;
        // Height changes up to tick 10, holds from 11 to 24 and changes again from 25, while x and
        // z move on every flying step.
        const bool isLevel = m_tick > kLastDiveTick && m_tick < kFirstClimbTick;
        m_pos += C3dVector{m_flightStep.x, isLevel ? 0 : m_flightStep.y, m_flightStep.z};
        if (m_tick >= kFirstClimbTick) {
            m_isEnding = true;
            m_flightStep.y *= -1.9f;
        }
    } else {
        m_isFlying = false;
        if (Wrap(m_tick, ToInt(m_motionDelay)) == 0) {
            // Adds 1 once per motion delay when the falcon is with its owner and 0 while it glides
            // back, so its wings stay still on the way.
            m_curMotion += m_hasArrived;
            m_tick = 0;
        }
        if (m_curMotion >= GetMotionCount())
            m_curMotion = 0;
    }
    ++m_tick;
}

void CMsgEffect::StepWarg()
{
    constexpr int kLeapTicks = 8;
    // Frames come from m_tick, which FlyTo sets to 0, so a leap begins on its first frame.
    PlayOnce(m_tick / m_motionDelay);
    // Eight steps of a tenth each carry the warg four fifths of the way, so it stops short of the
    // target.
    if (m_isFlying && m_tick < kLeapTicks)
        m_pos += m_flightStep;
    // The last frame ends the leap, and Follow takes over again on the next step.
    if (m_curMotion == GetMotionCount() - 1)
        m_isFlying = false;
    ++m_tick;
}

bool CMsgEffect::Step(float time)
{
    constexpr int kPulsePeriod = 34;
    // No fade up to time 90, then 8 per unit: 80 at time 100 and 240 at 120, which leaves a Total
    // an alpha of 10 at its end.
    const int lateFade = time > 90 ? ToInt((time - 90) * 8) : 0;
    switch (m_kind) {
    case Emotion:
        return StepEmotion(time);
    case Message:
    case Mvp:
    case Lucky:
        return PlayOnce(time / m_motionDelay);
    case Burst:
        return PlayOnce(1.2f * time);
    case Anger:
    case Ice:
    case Curse:
    case Sleep:
    case Stun:
    case Silence:
    case Cursor:
    case Quest:
    case JobQuest:
    case EventQuest:
    case Shield:
    case Costume:
        // The result is dropped, so these loop until the mark is told to end or loses its owner.
        PlayOnce(time / m_motionDelay);
        return true;
    case Pulse:
    case HighPulse:
        // Prompts the owner when the whole part of the time is a multiple of 34: 0, 34, 68 and so
        // on.
        if (m_owner && ToInt(time) % kPulsePeriod == 0)
            m_owner->SendMsg(nullptr, ActorMsg::MarkPulse);
        return true;
    case Miss:
        Rise(0.54f * time, 250 - 3 * time);
        m_zoom = 1;
        return time <= 80;
    case Damage:
    case SkillDamage:
        // In order: drift, least zoom, shrink rate, first alpha, fade rate. At time 70 the alpha
        // is 250 - 238 = 12, so the number is nearly gone when it ends.
        return StepBounce(time, {0.8f, 1.2f, 0.24f, 250, 3.4f});
    case CriticalDamage:
        return StepBounce(time, {0.5f, 1.3f, 0.24f, 250, 3.4f});
    case Critical:
        // Stops on the last frame; going on would wrap to the first while the mark is still
        // bouncing.
        if (m_curMotion < GetMotionCount() - 1)
            PlayOnce(0.5f * time);
        return StepBounce(time, {0.5f, 1, 0.144f, 255, 3.45f});
    case Total:
        Rise(0.1f * time, 250.0f - lateFade);
        Grow(0.18f * time, 3);
        return time <= 120;
    case BlueBurst:
        m_curMotion = 0;
        SetARGB(-1, 150, 150, 255);
        Rise(0.1f * time + 15, 210.0f - lateFade);
        Grow(0.15f * time, 2);
        return time <= 120;
    case Guard:
        // The tick is used here to play the sound on the first step alone.
        if (m_tick++ == 0)
            PlaySoundAt("effect\\kyrie_guard.wav", m_pos);
        Rise(0, 250);
        m_curMotion = std::min(m_curMotion + 1, GetMotionCount() - 1);
        m_zoom = 1.2f;
        return time <= 10;
    case Heal:
        Rise(0.18f * time, 250 - 2 * time);
        Shrink(m_startZoom - 0.24f * time, 1);
        return time <= 120;
    case Falcon:
        StepFalcon();
        return true;
    case Warg:
    case YoungWarg:
        StepWarg();
        return true;
    default:
        // Cart and Still arrive here: they have no timed motion and stay until told to end or
        // their owner goes.
        return true;
    }
}
