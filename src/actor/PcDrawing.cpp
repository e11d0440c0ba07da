// Draws a player character layer by layer.
#include "actor/CPc.h"
#include "actor/Surroundings.h"
#include "base/CodePage.h"
#include "base/Numeric.h"
#include "core/ClientInfo.h"
#include "core/ResMgr.h"
#include "graphics/Primitives.h"
#include "resource/ImfRes.h"
#include "resource/SprRes.h"
#include "script/Operators.h"
#include "session/ActorOption.h"
#include "session/CSession.h"
#include "session/JobRules.h"
#include "session/SpriteNames.h"

#include <algorithm>

namespace {

using enum PcLayer;

// This job is drawn raised by its hover offset, and keeps its shadow while sitting.
constexpr int kHoveringJob = 4048;
// Nearer than this, the layers get their full depth lifts.
constexpr float kCloseCamera = 320;

bool IsAccessory(PcLayer layer)
{
    return IsOneOf(layer, Accessory, Accessory2, Accessory3);
}

// Relies on the enum listing the weapon and the other held layers last.
bool IsHeldInHand(PcLayer layer)
{
    return layer >= Weapon;
}

// From back to front. Seen from behind, the shield is on the far side.
std::array<PcLayer, kPcLayerCount> LayerOrder(bool isHeadBehindBody, bool isFacingAway)
{
    std::array order{Body, Head, Accessory3, Accessory2, Accessory, Weapon, Trail, Shield};
    // Turns Body, Head, Accessory3 into Head, Accessory3, Body. The other two accessories stay in
    // front of the body.
    if (isHeadBehindBody)
        std::rotate(order.begin(), order.begin() + 1, order.begin() + 3);
    // Brings the shield from the end to the very start. Done second, so that it lies behind a head
    // that was itself put behind the body.
    if (isFacingAway)
        std::rotate(order.begin(), order.end() - 1, order.end());
    return order;
}

// Keeps the layers apart in the depth buffer, which a close camera needs most.
float DepthLift(PcLayer layer)
{
    constexpr float kLifts[kPcLayerCount] = {0, 0.000025f, 0.000027f, 0.00004f, 0.00003f, 0.00006f, 0, 0};
    // From further off, just the weapon keeps its lift. The table is indexed by the raw value of
    // the layer, so it must follow the order of the enum.
    return layer == Weapon || CameraDistance() < kCloseCamera ? kLifts[Raw(layer)] : 0;
}

// In some frames the kicking jobs spin round, and their head is then that of standing in another direction.
std::optional<int> SpunHeadAction(int action, int frame, int sex)
{
    // Eight directions make four pairs, and the two directions of a pair share their head poses.
    const int pair = action % 8 / 2;
    if (action >= kPcSkill) {
        constexpr int kSkillHeads[] = {0, 6, 4, 2};
        // Frame 1 alone is replaced. An action 5 past kPcSkill takes entry 2, which is head action
        // 4; anything further on uses the last entry.
        return frame == 1 ? std::optional(kSkillHeads[std::min((action - kPcSkill) / 2, 3)]) : std::nullopt;
    }
    constexpr int kKickHeads[4][2] = {{6, 5}, {6, 7}, {2, 1}, {2, 3}};
    // The two spinning frames are 4 and 5 for women, 3 and 4 otherwise. In pair 2 the head takes
    // action 2 and then 1; outside those frames nothing is replaced.
    const int step = frame - (sex == kFemale ? 4 : 3);
    return action >= kPcSecondAttack && InRange(step, 0, 1) ? std::optional(kKickHeads[pair][step]) : std::nullopt;
}

LayerSprite OrcFace()
{
    return {ResMgr().Get<CActRes>("이팩트\\orcface.act"_ko), ResMgr().Get<CSprRes>("이팩트\\orcface.spr"_ko)};
}

} // namespace

// Gives the motion for the head or an accessory of the jobs 4046 to 4048 while they spin, and the
// plain current motion otherwise. The flag tells the two apart, so that MotionOf can go on to an
// accessory's own animation.
const ACT_MOTION& CGameActor::GetRideMotion(int layer, const CActRes& act, bool& replaced) const
{
    std::optional<int> action;
    if (InRange(GetDisplayJob(), 4046, 4048) && !HasAltLook() && InRange(layer, Raw(Head), Raw(Accessory3)))
        action = SpunHeadAction(m_curAction, m_curMotion, GetSex());
    replaced = action.has_value();
    return action ? act.GetMotion(*action, 0) : act.GetMotion(m_curAction, m_curMotion);
}

// One drawing of one character.
class CPc::Drawing {
public:
    Drawing(CPc& pc, const C3dMatrix& view, bool weaponGlows = false);

    void DrawLayers();
    void DrawBodyAlone();
    void DrawMonsterLook();

private:
    // Both resources stay null when no robe is to be shown, and DrawRobe then does nothing.
    struct Robe {
        const CActRes* act = nullptr;
        const CSprRes* spr = nullptr;
        bool isOnTop = false;
    };

    const LayerSprite& SpriteOf(PcLayer layer) const;
    const SpritePalette& PaletteOf(PcLayer layer, const CSprRes& spr) const;
    int FlagsOf(PcLayer layer) const;
    const ACT_MOTION& MotionOf(PcLayer layer, const CActRes& act) const;
    const ACT_MOTION& HeadMotion(const CActRes& act) const;
    C2dVector HeadOffset() const;
    C2dVector OffsetOf(PcLayer layer, const ACT_MOTION& motion, const ACT_LAYER& clip) const;
    void NoteSound(const CActRes& act, const ACT_MOTION& motion);

    std::optional<SPRITE_QUAD> Place(const CSprRes& spr, const ACT_LAYER& clip, C2dVector offset = {});
    // True when the layer had a frame on the screen.
    bool DrawLayer(PcLayer layer);
    void Queue(PcLayer layer, SPRITE_QUAD quad, const SpritePalette& palette);
    int ApplyLayerEffects(PcLayer layer, SPRITE_QUAD& quad, const SpritePalette& palette);
    void AddHalos(PcLayer layer, const SPRITE_QUAD& quad, const SpritePalette& palette);
    void Displace(SPRITE_QUAD& quad) const;
    Robe FindRobe() const;
    void DrawRobe(const Robe& robe);
    void Finish() { m_pc.FinishDrawing(m_anchor, m_box, m_quadCount > 0); }

    CPc& m_pc;
    const PcLook& m_worn;
    const bool m_wearsOrcFace;
    mutable std::optional<LayerSprite> m_orcFace; // in place of the head while the option shows it, found or not
    const int m_job;
    const bool m_weaponGlows;
    const float m_hover;
    SpriteAnchor m_anchor;
    ScreenBox m_box;
    // Numbers the quads in the order they are placed, which is also their depth order, and tells
    // Finish whether anything was drawn.
    int m_quadCount = 0;
    // The head and every accessory sit on it, and nothing that a drawing does moves it.
    mutable std::optional<C2dVector> m_headOffset;
};

// The initialisers use members set before them, the hover the job and the box the anchor, so the
// order of declaration matters.
CPc::Drawing::Drawing(CPc& pc, const C3dMatrix& view, bool weaponGlows)
    : m_pc(pc), m_worn(pc.m_worn), m_wearsOrcFace(CSession::IsOptionBit11(pc.m_option)), m_job(pc.GetDisplayJob()),
      m_weaponGlows(weaponGlows), m_hover(m_job == kHoveringJob ? pc.GetHoverOffset() : 0),
      m_anchor(pc.ProjectAnchor(view)), m_box(ScreenBox::Empty(m_anchor.depth))
{
    // The scaling must come before any layer is placed, as each quad is made from this anchor.
    pc.ApplyLookScale(m_anchor.size);
    m_anchor.size *= GetBabyJobScale(m_job);
}

// Goes through the layers from back to front. A robe beneath comes before everything; a robe on
// top comes right after the body, so that the layers still to come are drawn over it.
void CPc::Drawing::DrawLayers()
{
    const Robe robe = FindRobe();
    if (!robe.isOnTop)
        DrawRobe(robe);

    const int action = m_pc.m_curAction;
    const bool isHeadBehindBody = m_worn.imf && m_worn.imf->FindLayer(1, action, m_pc.m_curMotion) == Raw(Head);
    // The weapon, its trail and the shield show in the ready pose and in the actions from
    // kPcAttack up to kPcSkill.
    const bool showsArms = InRange(action, kPcReady, kPcReady + 7) || InRange(action, kPcAttack, kPcSkill - 1);
    // Directions 2 to 5 of the current action are those seen from behind.
    for (const PcLayer layer : LayerOrder(isHeadBehindBody, InRange(action - m_pc.m_baseAction, 2, 5))) {
        // A held layer that is not shown skips DrawLayer altogether, so its trail notes no sound
        // either.
        const bool isDrawn = (showsArms || !IsHeldInHand(layer)) && DrawLayer(layer);
        if (layer == Body && isDrawn && robe.isOnTop)
            DrawRobe(robe);
    }
    Finish();
}

// Uses the first clip of the body and goes round Queue, so no look effects or flash copies are
// added.
void CPc::Drawing::DrawBodyAlone()
{
    if (const LayerSprite& body = m_worn[Body]) {
        if (const auto quad = Place(*body.spr, MotionOf(Body, *body.act).GetLayer(0))) {
            m_box.Grow(*quad);
            QueueSprite(*quad, PaletteOf(Body, *body.spr), RenderFlags::kBody, m_anchor);
        }
    }
    Finish();
}

void CPc::Drawing::DrawMonsterLook()
{
    if (const LayerSprite& body = m_worn[Body]) {
        // Fallen or held, it shows and keeps the last frame of the monster's pose of that state, facing the first way.
        if (m_pc.m_state == ActorState::Dead || m_pc.m_actionLock) {
            // Written back to the character itself, so the pose lasts beyond this drawing.
            m_pc.m_curAction = GetSetActionBase(m_pc.m_state);
            m_pc.m_curMotion = body.act->GetMotionCount(m_pc.m_curAction) - 1;
        }
        const ACT_MOTION* motion = &body.act->GetMotion(m_pc.m_curAction, m_pc.m_curMotion);
        // An empty frame would leave nothing to see, so the first frame of the first action stands
        // in for it.
        if (motion->layers.empty())
            motion = &body.act->GetMotion(0, 0);
        for (const ACT_LAYER& clip : motion->layers) {
            if (const auto quad = Place(*body.spr, clip)) {
                m_box.Grow(*quad);
                // Seen from further off, the figure is pushed back a little in depth; close up it
                // keeps its own.
                Queue(Body, CameraDistance() < kCloseCamera ? *quad : quad->Nearer(-0.0000025f), body.spr->Palette());
            }
        }
    }
    Finish();
}

// Loads the orc face when it is first asked for. Drawing and offsets both come through here, so
// the accessories sit on the face that is shown.
const LayerSprite& CPc::Drawing::SpriteOf(PcLayer layer) const
{
    if (layer != Head || !m_wearsOrcFace)
        return m_worn[layer];
    if (!m_orcFace)
        m_orcFace = OrcFace();
    return *m_orcFace;
}

const SpritePalette& CPc::Drawing::PaletteOf(PcLayer layer, const CSprRes& spr) const
{
    if (layer == Body)
        return m_pc.GetBodyPalette(spr);
    // The hair colours dye whatever head is worn, the orc face too.
    const bool isDyed = layer == Head && m_worn.headPalette != 0 && m_worn.hairColours;
    // A hair palette of 0 means undyed, and the sprite then keeps its own colours.
    return isDyed ? m_worn.hairColours->Palette() : spr.Palette();
}

int CPc::Drawing::FlagsOf(PcLayer layer) const
{
    constexpr int kSolidHelmet = 185;
    // The order of the tests decides. The glow or blue outline of a weapon comes first, the
    // additive look reaches just the layers that are not held, and the helmet counts after both.
    if (layer == Weapon && (m_weaponGlows || m_pc.m_lookFlags & kLookBlueOutline))
        return RenderFlags::kOwnBlend;
    if (!IsHeldInHand(layer) && m_pc.m_lookFlags & kLookAdditive)
        return RenderFlags::kOwnBlend;
    if (layer == Accessory3 && m_worn.accessories[2] == kSolidHelmet)
        return RenderFlags::kOpaque;
    return IsAccessory(layer) ? RenderFlags::kAlpha : RenderFlags::kBody;
}

const ACT_MOTION& CPc::Drawing::HeadMotion(const CActRes& act) const
{
    bool replaced = false;
    // The flag is dropped here, because the head uses the motion whether it was replaced or not.
    return m_pc.GetRideMotion(Raw(Head), act, replaced);
}

// An accessory tries three sources in turn: the spinning head's pose, its own animation, and last
// the frame of the character. Other layers share the character's frame, apart from the head, which
// may spin.
const ACT_MOTION& CPc::Drawing::MotionOf(PcLayer layer, const CActRes& act) const
{
    const int action = m_pc.m_curAction;
    const int frame = m_pc.m_curMotion;
    if (layer == Head)
        return HeadMotion(act);
    if (!IsAccessory(layer))
        return act.GetMotion(action, frame);
    bool replaced = false;
    if (const ACT_MOTION& ridden = m_pc.GetRideMotion(Raw(layer), act, replaced); replaced)
        return ridden;
    // The worn head is asked here, even while the orc face is shown in its place.
    if (const CActRes* head = m_worn[Head].act.Get()) {
        int ownFrame = 0;
        if (const ACT_MOTION* own = GetAccessoryMotion(*head, act, action, frame, m_pc.m_motionStartTime, ownFrame))
            return *own;
    }
    return act.GetMotion(action, frame);
}

// Works the offset out once for a drawing, as the head and each accessory ask for it. Without a
// head or a body it starts from zero and has just the spin circle applied.
C2dVector CPc::Drawing::HeadOffset() const
{
    if (m_headOffset)
        return *m_headOffset;
    C2dVector offset;
    if (const LayerSprite& head = SpriteOf(Head); head && m_worn[Body])
        GetAttachOffset(MotionOf(Body, *m_worn[Body].act), HeadMotion(*head.act), offset);
    m_pc.OffsetOnSpinCircle(Raw(Head), offset);
    m_headOffset = offset;
    return offset;
}

// The head sits on the body's attach point, and the accessories on the head's.
C2dVector CPc::Drawing::OffsetOf(PcLayer layer, const ACT_MOTION& motion, const ACT_LAYER& clip) const
{
    if (layer == Head)
        return HeadOffset();
    C2dVector offset;
    if (IsAccessory(layer)) {
        if (const LayerSprite& head = SpriteOf(Head))
            GetAttachOffset(HeadMotion(*head.act), motion, offset);
        const C2dVector head = HeadOffset();
        // Divides by the clip's own scale: 10 pixels at a scale of 2 become 5. A scale of 0 leaves
        // the pixels as they are, to avoid dividing by zero.
        const auto unscaled = [](float pixels, float scale) { return scale != 0 ? pixels / scale : pixels; };
        offset = {unscaled(offset.x + head.x, clip.scaleX), unscaled(offset.y + head.y, clip.scaleY)};
    }
    m_pc.OffsetOnSpinCircle(Raw(layer), offset);
    return offset;
}

// A frame is drawn many times, and heard once.
void CPc::Drawing::NoteSound(const CActRes& act, const ACT_MOTION& motion)
{
    const std::string& event = act.GetEventName(motion.eventIndex);
    std::optional<MotionFrame>& sounded = m_pc.m_soundedFrame;
    if (event.find(".wav") == std::string::npos) {
        // Compared by the base action, so that turning during a frame does not repeat the sound. A
        // frame without a sound clears the memory, and the same frame can be heard again on the
        // next round.
        sounded.reset();
    } else if (!sounded || sounded->action != m_pc.m_baseAction || sounded->frame != m_pc.m_curMotion) {
        sounded = {m_pc.m_baseAction, m_pc.m_curMotion};
        // Kept for later; nothing is played while drawing.
        m_pc.m_pendingSound = event;
    }
}

std::optional<SPRITE_QUAD> CPc::Drawing::Place(const CSprRes& spr, const ACT_LAYER& clip, C2dVector offset)
{
    const SPR_IMG* image = spr.GetImage(clip);
    if (!image)
        return std::nullopt;
    // The count goes up after success alone, so a clip without an image or off the screen leaves
    // its number to the next one.
    const LayerPlacement placement{.index = m_quadCount, .depthOrder = m_quadCount, .offset = offset};
    const std::optional<SPRITE_QUAD> quad = m_pc.RenderSprite(m_anchor, clip, *image, placement);
    if (!quad)
        return std::nullopt;
    ++m_quadCount;
    // Moves the finished quad up by the hover height; the anchor itself stays on the ground.
    return quad->Moved(0, -m_hover);
}

bool CPc::Drawing::DrawLayer(PcLayer layer)
{
    const LayerSprite& sprite = SpriteOf(layer);
    // A layer with fewer frames than the character has reached is left out for that frame, and no
    // other frame takes its place.
    if (!sprite || m_pc.m_curMotion >= sprite.act->GetMotionCount(m_pc.m_curAction))
        return false;
    const ACT_MOTION& motion = MotionOf(layer, *sprite.act);
    // Comes before the placing, so the sound is noted even when the trail has no image on the
    // screen.
    if (layer == Trail)
        NoteSound(*sprite.act, motion);

    // The head takes its second clip, the others their first.
    const ACT_LAYER& clip = motion.GetLayer(layer == Head ? 1 : 0);
    const std::optional<SPRITE_QUAD> quad = Place(*sprite.spr, clip, OffsetOf(layer, motion, clip));
    if (!quad)
        return false;
    // The weapon, shield and accessories do not widen the character's box on the screen.
    if (IsOneOf(layer, Body, Head))
        m_box.Grow(*quad);
    // With the alternative look the weapon is placed and counted but not queued, and still reports
    // true.
    if (layer != Weapon || !m_pc.HasAltLook())
        Queue(layer, quad->Nearer(DepthLift(layer)), PaletteOf(layer, *sprite.spr));
    return true;
}

void CPc::Drawing::Queue(PcLayer layer, SPRITE_QUAD quad, const SpritePalette& palette)
{
    // Takes the quad by value, because the effects move and recolour it; the queue and the flash
    // copies then both get the changed one.
    const int flags = m_pc.m_lookFlags != 0 ? ApplyLayerEffects(layer, quad, palette) : FlagsOf(layer);
    QueueSprite(quad, palette, flags, m_anchor);
    m_pc.RenderFlashCopies(quad, palette);
    if (layer == Body)
        m_pc.m_bodyFlags = flags;
}

// Queues the copies that go under a layer, changes its quad, and gives its RenderFlags.
int CPc::Drawing::ApplyLayerEffects(PcLayer layer, SPRITE_QUAD& quad, const SpritePalette& palette)
{
    const uint32_t look = m_pc.m_lookFlags;
    int flags = FlagsOf(layer);
    if (layer == Weapon && look & kLookWeaponFlicker) {
        // Switches at each drawing, so the extra copy shows in every other one.
        m_pc.m_isWeaponFlickerOn = !m_pc.m_isWeaponFlickerOn;
        if (m_pc.m_isWeaponFlickerOn)
            AddSpriteQuad(quad, palette, RenderFlags::kOwnBlend);
    }
    AddHalos(layer, quad, palette);
    // A figure that is flying off or coming down gets no glow or pulse copies.
    if (!(look & (kLookLeap | kLookLanding))) {
        m_pc.RenderGlowCopies(quad, palette);
        m_pc.RenderPulseCopy(quad, palette, flags);
    }
    m_pc.ShakeRect(quad);
    Displace(quad);
    // Comes after Displace, so this faint grey replaces whatever alpha was set there. The head and
    // the accessories keep their colours.
    if (look & kLookToppled && (layer == Body || IsHeldInHand(layer))) {
        quad.colour = Argb(0x1E373737);
        flags = RenderFlags::kOwnBlend;
    }
    return flags;
}

void CPc::Drawing::AddHalos(PcLayer layer, const SPRITE_QUAD& quad, const SpritePalette& palette)
{
    const uint32_t look = m_pc.m_lookFlags;
    const auto addHalo = [&](const SPRITE_QUAD& grown, float nearer, Argb colour) {
        if (const SPRITE_QUAD halo = grown.Nearer(nearer).Coloured(colour); halo.IsOnScreen())
            AddSpriteQuad(halo, palette, RenderFlags::kOwnBlend);
    };
    // About its middle, so that it shows on every side.
    const auto enlarged = [&quad](float times) {
        // Half of the growth goes to each side: a quad 100 wide at 1.02 gains 1 on the left and 1
        // on the right.
        const float x = (quad.right - quad.left) * (times - 1) / 2;
        const float y = (quad.bottom - quad.top) * (times - 1) / 2;
        SPRITE_QUAD copy = quad;
        copy.left -= x;
        copy.right += x;
        copy.top -= y;
        copy.bottom += y;
        return copy;
    };
    if (look & kLookLanding)
        return;
    // The glow and the outlines lie behind the layer, so that only their rims show: added over it, the glow would
    // wash the figure out to white.
    if (look & kLookGlow && !(look & kLookLeap) && !IsHeldInHand(layer)) {
        // With a swell of 2 the two glows grow by 5 and by 9, times the zoom. The wider one is the
        // stronger.
        const float swell = m_pc.StepGlow();
        addHalo(quad.Grown(CameraZoom() * (swell + 3)), -0.00005f, Argb(0x64FFFFFF));
        addHalo(quad.Grown(CameraZoom() * (2 * swell + 5)), -0.00005f, Argb(0x78FFFFFF));
    }
    if (look & (kLookTrail | kLookGreenOutline)) {
        // When both looks are set, the colour of the trail wins.
        const Argb colour = ToArgb(Rgb(look & kLookTrail ? 0x3737FF : 0x056405), m_pc.m_tintAlpha);
        addHalo(enlarged(1.01f), -0.000025f, colour);
        addHalo(enlarged(1.02f), -0.00004f, colour);
    }
}

// Flying off, coming back down, and sinking into the ground.
void CPc::Drawing::Displace(SPRITE_QUAD& quad) const
{
    const uint32_t look = m_pc.m_lookFlags;
    const auto raise = [&](int pixels, int alpha) {
        quad = quad.Moved(0, -CameraZoom() * pixels).Coloured(quad.colour.WithAlpha(std::clamp(alpha, 0, 255)));
    };
    // A count of 5 lifts the figure by 100 at an alpha of 155; from 13 on it is fully transparent,
    // thanks to the clamp.
    if (look & kLookLeap)
        raise(20 * m_pc.m_lookCount, 255 - 20 * m_pc.m_lookCount);
    // Level 10 is 300 up and still invisible; at level 25 the figure is down and opaque.
    if (look & kLookLanding)
        raise(std::max(500 - 20 * m_pc.m_tintLevel, 0), 17 * m_pc.m_tintLevel - 170);
    if (look & kLookToppled)
        quad = quad.Moved(0, CameraZoom() * 60);
}

CPc::Drawing::Robe CPc::Drawing::FindRobe() const
{
    const int action = m_pc.m_curAction;
    // A fallen character shows no robe, and an id of 0 or less means that none is worn.
    if (m_worn.robe <= 0 || InRange(action, kPcDead, kPcDead + 7))
        return {};
    const int sex = m_pc.GetSex();
    const std::string act = Session().GetRobeActName(m_job, sex, m_worn.robe, m_pc.HasAltLook());
    const std::string spr = Session().GetRobeSprName(m_job, sex, m_worn.robe, m_pc.HasAltLook());
    // Both files must exist, as many looks may lack a robe of their own; otherwise the robe is
    // left out.
    if (!ResMgr().IsExist(act) || !ResMgr().IsExist(spr))
        return {};
    const int shownJob = m_pc.HasAltLook() ? GetAltOutfitJob(m_job) : m_job;
    return {ResMgr().Get<CActRes>(act), ResMgr().Get<CSprRes>(spr),
            IsRobeDrawnOnTop(m_worn.robe, sex, m_pc.GetJob(), shownJob, action, m_pc.m_curMotion)};
}

void CPc::Drawing::DrawRobe(const Robe& robe)
{
    // The flags come from the last body queued. A robe on top has them from this drawing and one
    // beneath from an earlier drawing, so until they are set no robe appears.
    if (!robe.act || !robe.spr || !m_pc.m_bodyFlags)
        return;
    constexpr float kNudge = 0.0000065f;
    // A robe beneath is pushed back by a nudge, unless the camera's latitude is below -40. The
    // actions 58 to 61 add the same amount, which brings it back to 0 and puts a robe on top in
    // front.
    float lift = !robe.isOnTop && CameraLatitude() >= -40 ? -kNudge : 0;
    if (InRange(m_pc.m_curAction, 58, 61))
        lift += kNudge;
    for (const ACT_LAYER& clip : robe.act->GetMotion(m_pc.m_curAction, m_pc.m_curMotion).layers) {
        if (std::optional<SPRITE_QUAD> quad = Place(*robe.spr, clip)) {
            // Follows the body when it flies, lands or sinks, but takes none of the other layer
            // effects.
            Displace(*quad);
            QueueSprite(quad->Nearer(lift), robe.spr->Palette(), *m_pc.m_bodyFlags, m_anchor);
        }
    }
}

void CPc::Render(const C3dMatrix& view)
{
    if (CSession::IsOptionBit14(m_option))
        MakeFootprintEffect(false);
    if (m_lookFlags & kLookFootprints)
        MakeFootprintEffect(true);

    // Either flag can hide the character, but option bit 6 keeps it from counting as hidden here.
    const bool isHidden = !(m_visible && m_visible2) && !CSession::IsOptionBit6(m_option);
    if (isHidden && SeesHiddenActors()) {
        // A viewer who may see the hidden gets a black figure. It goes straight to the layers,
        // past the visibility tests and the shadow in RenderFigure.
        SetARGB(-1, 0, 0, 0);
        RenderLayers(view, false);
    } else {
        RenderFigure(view);
    }
}

// Chooses how a figure is drawn, after its shadow. The flag lets a hovering job keep its shadow
// while sitting; copies pass false.
void CPc::RenderFigure(const C3dMatrix& view, bool hoverKeepsShadow)
{
    const bool isHovering = hoverKeepsShadow && GetDisplayJob() == kHoveringJob;
    const bool isOnTheGround = m_state == ActorState::Dead || (m_state == ActorState::Sit && !isHovering);
    // Depends on m_visible alone, so a figure hidden through m_visible2 still casts its shadow.
    if (m_visible && !isOnTheGround)
        RenderShadow(view);

    // Nothing is drawn, yet the screen position must keep up with the view.
    if (!m_visible || !m_visible2)
        UpdateScreenPos(view);
    else if (IsYellowAID(m_gid) && IsOperatorJob(m_gid)) // the second uniform
        Drawing(*this, view).DrawBodyAlone();
    else if (m_hasPlainBody)
        RenderBody(view);
    else
        RenderLayers(view, false);
}

void CPc::RenderLayers(const C3dMatrix& view, bool weaponGlows)
{
    Drawing drawing(*this, view, weaponGlows);
    // A look job above 0 replaces the whole figure by a monster's sprite, with no head, robe or
    // weapon layers.
    if (GetLookJob() > 0)
        drawing.DrawMonsterLook();
    else
        drawing.DrawLayers();
}
