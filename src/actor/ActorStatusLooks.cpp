// What an actor shows while a numbered status is on it: blessings, curses, stances and disguises.
#include "actor/CGameActor.h"
#include "actor/EffectLink.h"
#include "actor/Surroundings.h"
#include "base/CodePage.h"
#include "base/Numeric.h"
#include "effect/EffectId.h"
#include "effect/EffectMsg.h"
#include "graphics/CRenderer.h"
#include "session/CSession.h"
#include "session/JobRules.h"
#include "ui/controls/UIGage.h"
#include "world/CView.h"
#include "world/CWeather.h"

namespace {

using enum EffectId;

// The effects of a row are stopped when its status ends, and also when it begins again.
enum class Kind {
    Lasting,  // launched on the actor
    StopOnly, // launched by the skill, not by the status
    Once,     // launched and never stopped
    // Both map kinds return from ApplyRow before the actor's own effects are touched. A Map row
    // passes the start and the end on to the manager; a MapOnce row passes on only the start.
    Map,      // made by the effect manager
    MapOnce,
};

// The order of the fields matters: short rows such as {95, StopSprite, Kind::StopOnly} fill them
// by position.
struct StatusLook {
    int status;
    EffectId effect;
    Kind kind = Kind::Lasting;
    // 0 means that nothing is sent, so a row cannot hand an effect a code of 0.
    int code = 0; // the colour or marker that the effect is given
    // Read only when code is not 0. It tells the effect how to take the number: 128 is a preset
    // for status 25 but a marker for status 86.
    int codeKind = kEffectPreset;
};

// A status may have several rows, which apply in order.
constexpr StatusLook kStatusLooks[] = {
    {.status = 2, .effect = BlurCopies, .code = 130},
    {.status = 25, .effect = BlurCopies, .code = 128},
    {.status = 31, .effect = BlurCopies, .code = 169},
    {.status = 68, .effect = BlurCopies, .code = 250},
    {86, SuperBurst},
    {.status = 86, .effect = BlurCopies, .code = 128, .codeKind = kEffectMarker},
    {87, SteelBurst},
    {95, StopSprite, Kind::StopOnly},
    {103, WhiteYellowRings},
    {103, BlueOutline},
    {105, QuickenTint},
    {107, RedTint},
    {110, BodyGlow, Kind::StopOnly},
    {113, BodyShine},
    {121, GlowAura, Kind::StopOnly},
    {121, PinkGlow},
    {122, PinkGlow},
    {123, FireIvyBurst},
    {153, BodyPulse},
    {159, SparkleFountain2, Kind::Once},
    {.status = 161, .effect = BlurCopies, .code = 130},
    {165, SuperBurst2},
    {165, EndlessRedGlow},
    {166, SuperBurst2},
    {166, EndlessRedGlow},
    {167, SuperBurst2},
    {167, EndlessRedGlow},
    {.status = 188, .effect = BlurCopies, .code = 128},
    {198, SightOrb},
    {200, StopSprite2},
    {201, StopSprite2},
    {207, BlurImages},
    {232, SuperBurst2},
    {232, EndlessRedGlow},
    {235, SteelBurst},
    {263, MonsterSprite4},
    {328, VenomMark},
    {330, MagicCirclePlate},
    {.status = 334, .effect = HalluCopies, .code = Raw(HalluCopies)},
    {350, FrostOrbs},
    {351, FrostMark},
    {358, BlurImagesFast},
    {360, EndlessCloaking},
    {379, EndlessCloaking},
    {394, CloakCloud, Kind::StopOnly},
    {394, CloakFade},
    {405, HomingMotes2, Kind::Once},
    {422, Manhole},
    {433, StopSprite},
    {434, SpinningKiss},
    {437, IceCrystalMark},
    {439, StaggeredRings3},
    {441, StaggeredRings4},
    {.status = 445, .effect = RedHalluCopies, .code = Raw(RedHalluCopies)},
    {451, StaggeredRings5},
    {452, StaggeredRings6},
    {453, StaggeredRings7},
    {464, RedTint},
    {473, BodyGlow, Kind::StopOnly},
    {606, GreyTint},
    {645, RedCross, Kind::Map},
    {646, FireIvyBurst},
    {655, GreyTint},
    {656, AfterImages},
    {657, EndlessBlueGlow},
    {659, GreyTint, Kind::StopOnly},
    {660, EndlessRedGlow},
    {675, CherryBlossom, Kind::Map},
    {676, Guardian},
    {713, GoldTint},
    {716, OffertoriumRing},
    {717, Telekinesis},
    {718, MoonStar, Kind::Map},
    {719, StrangeLights, Kind::Map},
    {722, CommonFloor, Kind::Map},
    {728, SuperStar, Kind::Map},
    {730, DarkCrow},
    {734, IllusionDoping},
    {735, SpiderWeb},
    {736, Chill},
    {737, Burnt},
    {754, QuickDraw, Kind::MapOnce},
    {755, CrimsonMark, Kind::Map},
    {755, Defender2, Kind::Map},
    {756, Defender2},
    {757, Defender2, Kind::StopOnly},
    {757, Boom, Kind::MapOnce},
    {760, WhiteTint},
    {779, Note, Kind::Map},
};

// Applies one row when its status begins or ends. The effect is found by its id alone, not by the
// status that launched it, so rows with the same effect act on the same one: 165, 166 and 167 all
// stop and launch EndlessRedGlow.
void ApplyRow(CGameActor& actor, const StatusLook& look, bool on)
{
    if (IsOneOf(look.kind, Kind::Map, Kind::MapOnce)) {
        if (on || look.kind == Kind::Map)
            StartOrStopMapEffect(actor.Gid(), look.effect, on);
        return;
    }
    // Stopping before launching keeps a status that is told twice from piling up copies. A Once
    // row skips this, so each start adds another effect and the end removes none.
    if (look.kind != Kind::Once)
        actor.StopEffects(look.effect);
    if (!on || look.kind == Kind::StopOnly)
        return;
    // Null when effects are switched off, or for BlurCopies when the actor's m_effectGate is
    // closed. SendToEffect is given the pointer either way.
    CVorEffect* effect = actor.LaunchEffect(look.effect);
    if (look.code != 0)
        SendToEffect(effect, EffectMsg::SetLevel, look.codeKind, look.code);
}

void PlayDead(CGameActor& actor, bool on)
{
    actor.m_actionLock = on;
    if (on) {
        // A look job above 0 means that the actor is drawn as something else, so it falls with the
        // monster's death action in place of a person's.
        actor.SetMotionSpeed(actor.GetLookJob() > 0 ? int{kMonsterDead} : kPcDead, PlayMode::Once);
    } else {
        // The end also resets fields that the start left alone. Without m_pickable, AddPickBox
        // would go on leaving the actor out of the pick tree if something else had cleared it.
        actor.m_state = ActorState::Stand;
        actor.m_farDepth = false;
        actor.m_pickable = true;
        actor.SetAction(ActorState::Stand);
    }
    actor.m_motionFrozen = on;
}

// Swaps one outline effect for another. A repeated start changes nothing, since the outline
// already there is kept.
void ShowOutline(CGameActor& actor, bool on)
{
    if (on && !actor.HasEffect(GreenOutlineIn))
        actor.LaunchEffect(GreenOutlineIn);
    // Each outline that is stopped gets one closing effect of its own. The loop ends because
    // StopEffect takes the effect off the actor's list at once, so HasEffect soon finds none.
    while (!on && actor.HasEffect(GreenOutlineIn)) {
        actor.StopEffect(GreenOutlineIn);
        actor.LaunchEffect(GreenOutlineOut);
    }
}

// The price of a skill that darkens its user's sight, by the level learnt.
void DimSight(CGameActor& actor)
{
    constexpr int kSkill = 441;
    const int level = Session().GetPlayerSkill(kSkill).m_level;
    // Level 0, a skill not learnt, would give the id before LevelPillar1, and 11 the id after the
    // tenth, so both are turned away.
    if (!InRange(level, 1, 10))
        return;
    // The ten veils must have consecutive ids: level 3 gives LevelPillar1 + 2.
    const EffectId veil{Raw(LevelPillar1) + level - 1};
    // The veil stands for the whole set: while it is there, neither the rings nor the sound are
    // started again.
    if (actor.HasEffect(veil))
        return;
    actor.LaunchEffect(veil);
    actor.LaunchEffect(DarkRings);
    PlaySoundAt("effect\\_blind.wav", actor.m_pos);
}

// Shows a counter from 1 to 10, with one effect id for each number.
void CountSpins(CGameActor& actor, bool on, int count)
{
    constexpr int kMost = 10;
    // A count out of range returns before anything is cleared, so the counter shown before stays.
    // At the end the count is not looked at.
    if (on && !InRange(count, 1, kMost))
        return;
    // The number shown before is not remembered, so all ten ids are cleared. Going from 3 to 4
    // stops SpinCounter1 + 2 and launches SpinCounter1 + 3.
    for (int index = 0; index < kMost; ++index)
        actor.StopEffects(EffectId{Raw(SpinCounter1) + index});
    if (on)
        actor.LaunchEffect(EffectId{Raw(SpinCounter1) + count - 1});
}

void WearOutfit(CGameActor& actor, bool on)
{
    // The outfit has no other job to offer here, so the look, the sprite and the palette are left
    // as they are.
    if (on && GetAltOutfitJob(actor.GetJob()) == actor.GetJob())
        return;
    actor.SetAltLook(on);
    // Putting the outfit on changes only the sprite and leaves m_job alone. Taking it off goes
    // through SetJob, which sets m_job and then the sprite from it.
    if (on)
        actor.SetSprJob(actor.GetDisplayJob());
    else // a look told while it was worn has made the outfit the job
        actor.SetJob(GetJobWearingOutfit(actor.GetJob()));
    // Comes last, when the sprite for the new look has been chosen.
    actor.SetBodyPalette();
}

// Puts a look job into one of the slots 0 to 2, which statuses 621, 651 and 665 use in that order;
// -1 empties the slot. Slot 3 is not reached from here.
void Disguise(CGameActor& actor, int kind, bool on, int job)
{
    actor.SetLookJob(on ? job : -1, kind);
    // SetLookJob has just put the actor's own sprite back and set the action anew. A dead actor is
    // then given the person's death motion, since the disguise may have used another.
    if (!on && actor.m_state == ActorState::Dead)
        actor.SetMotionSpeed(kPcDead, PlayMode::Once);
}

// The type is stored before the messages go out, so their handlers already see the new one. The
// old cart is removed even if the type is the same, and a concealed actor keeps its type but shows
// no cart.
void ChangeCart(CGameActor& actor, int type)
{
    actor.m_cartType = type;
    actor.SendMsg(&actor, ActorMsg::RemoveCart);
    if (actor.HasCart() && !actor.IsConcealed())
        actor.SendMsg(&actor, ActorMsg::ShowCart);
}

// What only the player's own statuses do to the picture.
void ApplyToPlayer(CGameActor& player, int status, bool on)
{
    switch (status) {
    case 34:
        // The start replaces the whole overlay, whatever kind was there. The end only sets the
        // counter to 0 and leaves the kind.
        if (on)
            Renderer().Overlay() = {.counter = 10000, .kind = ScreenOverlay::Kind::UpsideDown};
        else
            Renderer().Overlay().counter = 0;
        if (CView* view = CurrentView())
            view->SetShakeAmplitude({0, 0, 0});
        break;
    case 149:
    case 160:
        on ? Weather().SetDark() : Weather().ClearDark();
        break;
    case 152:
        DimSight(player);
        break;
    case 264:
        Renderer().Overlay() = {.counter = 1, .kind = ScreenOverlay::Kind::Clock};
        break;
    case 360:
        // The gauge may not exist. The cloaking effect of 360 comes from its row and so shows on
        // other actors too, while the two bars are for the player alone.
        if (UIPcGage* gauge = player.GetHpGauge())
            gauge->SetTwoBars(on);
        break;
    default:
        break;
    }
}

// What no row can say. It follows the rows of the same status.
void ApplySpecial(CGameActor& actor, int status, bool on, int value)
{
    constexpr const char* kBoosts[] = {"FLEE UP!", "ATK UP!", "HP UP!", "SP UP!", "DEX UP!"};
    // Statuses 277 to 281 pick the five texts: 279 gives index 2, "HP UP!". Other statuses fall
    // outside the array and give null. The subtraction is done in 64 bits so that a very low
    // status cannot overflow.
    if (const auto* boost = ElementAt(kBoosts, int64_t{status} - 277)) {
        actor.SendMsg(&actor, ActorMsg::ShowBalloon, *boost);
        actor.LaunchEffect(SoulChange);
    }
    // Five statuses map to the sphere kinds 0 to 4, so 365 is kind 2.
    if (InRange(status, 363, 367))
        actor.SetSphereLook(status - 363, on, value);

    switch (status) {
    case 29:
        PlayDead(actor, on);
        break;
    case 97:
        ShowOutline(actor, on);
        break;
    case 133: // a run ends
        // Must be asked before StopEffects, which takes the footprints away. An actor that left
        // none gets no closing effect.
        if (actor.HasEffect(RunningFootprints))
            actor.LaunchEffect(Blank443);
        actor.StopEffects(RunningFootprints);
        break;
    case 134: // a run ends at a wall
        PlaySoundAt("effect\\T_벽튕김.wav"_ko, actor.m_pos);
        actor.LaunchEffect(BodyShake);
        actor.StopEffects(RunningFootprints);
        break;
    case 149:
        if (!on)
            actor.StopEffects(BodyTrail);
        break;
    case 339:
        CountSpins(actor, on, value);
        break;
    case 350:
        // Relies on the row of 350 having run already: it stopped any old FrostOrbs and, at a
        // start, launched the new one. The effect is given the address of the actor's position,
        // not a copy of it.
        SendToEffect(actor.FindEffect(FrostOrbs), EffectMsg::SetTarget, &actor.m_pos);
        break;
    case 416:
    case 417:
        actor.m_motionFrozen = actor.m_colourLocked = on;
        // Only the colour changes, to dark grey and back to white. The alpha is carried over, so
        // an actor that is partly transparent stays so.
        actor.m_colour = ToArgb(Rgb(on ? 0x404040 : 0xFFFFFF), actor.m_colour.A());
        break;
    case 422:
        if (on)
            PlaySoundAt("effect\\manhole.wav", actor.m_pos);
        break;
    case 435:
        actor.SendMsg(&actor, on ? ActorMsg::FallAsleep : ActorMsg::WakeUp);
        break;
    case 571:
        SetLightningAura(actor, on, value);
        break;
    case 613:
        WearOutfit(actor, on);
        break;
    case 621:
        Disguise(actor, 0, on, value);
        break;
    case 646:
        SetEffectColour(actor.FindEffect(FireIvyBurst), 180, 180, -1);
        break;
    case 651:
        Disguise(actor, 1, on, value);
        break;
    case 659:
        // The row of 659 only clears GreyTint. The orbs belong to the effect manager under the
        // actor's gid, so StopEffects would not find them.
        on ? MakeMapEffect(actor.Gid(), FogOrbs, {}, 10) : StopMapEffect(actor.Gid(), FogOrbs);
        break;
    case 665:
        Disguise(actor, 2, on, value);
        break;
    case 672:
        actor.m_titleKind = value;
        break;
    case 673:
        ChangeCart(actor, on ? value : 0);
        break;
    case 696:
        // The flag itself becomes the kind, 1 or 0, and the value is cleared at the end.
        actor.SetExtra(on, on ? value : 0);
        break;
    case 710:
        if (on)
            actor.SendMsg(&actor, ActorMsg::Tint, 50, 150, 255);
        break;
    default:
        break;
    }
}

} // namespace

// Entry point for a status that begins or ends. The order is fixed: the table first, then the
// player's own picture, then the special cases, some of which look up effects that the table has
// just launched.
void CGameActor::ShowStatusLook(int status, bool on, int value)
{
    constexpr int kCharactersOnly = 445;
    // Judged by the job the actor is drawn as, costume and mount included, not by m_job.
    if (status == kCharactersOnly && !IsPcJob(GetDisplayJob()))
        return;
    // The whole table is searched, so the rows of a status need not stand together, but their
    // order among themselves counts.
    for (const StatusLook& look : kStatusLooks) {
        if (look.status == status)
            ApplyRow(*this, look, on);
    }
    if (IsLocalPlayer())
        ApplyToPlayer(*this, status, on);
    ApplySpecial(*this, status, on, value);
}
