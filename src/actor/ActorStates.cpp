// How an actor shows the states that the server reports: options, ailments, its level's aura and its spheres.
#include "actor/CGameActor.h"
#include "actor/EffectLink.h"
#include "actor/Surroundings.h"
#include "base/Clock.h"
#include "base/Numeric.h"
#include "core/FrameTimer.h"
#include "effect/EffectId.h"
#include "effect/EffectMsg.h"
#include "session/ActorOption.h"
#include "session/CSession.h"
#include "session/JobRules.h"

#include <algorithm>

namespace {

// What an administrator may do to the concealed.
constexpr int kAdminPicksHidden = 7;
// Keeps m_visible on for an actor concealed by option bit 6. The cloak of bit 2 doesn't ask for it
// and switches m_visible off for everybody.
constexpr int kAdminSeesInvisible = 8;

// Ties one option bit to the messages for its appearing and vanishing. ApplyOptions calls changed
// with the old and new options, and test with the new ones to choose between on and off.
struct OptionLook {
    bool (*changed)(uint32_t oldOption, uint32_t newOption);
    bool (*test)(uint32_t option);
    ActorMsg on;
    ActorMsg off;
};

// The messages go out in table order, once for each changed bit. Swapping bit 19 for bit 23 in one
// report therefore sends ReloadLookAfterMount first and ReloadLook second.
constexpr OptionLook kOptionLooks[] = {
    {&CSession::IsOptionBit4Changed, &CSession::IsOptionBit4, ActorMsg::ShowFalcon, ActorMsg::RemoveFalcon},
    {&CSession::IsOptionBit20Changed, &CSession::IsOptionBit20, ActorMsg::ShowWarg, ActorMsg::RemoveWarg},
    {&CSession::IsOptionBit19Changed, &CSession::IsOptionBit19, ActorMsg::ReloadLook, ActorMsg::ReloadLookAfterMount},
    {&CSession::IsOptionBit23Changed, &CSession::IsOptionBit23, ActorMsg::ReloadLook, ActorMsg::ReloadLookAfterMount},
    {&CSession::IsOptionBit24Changed, &CSession::IsOptionBit24, ActorMsg::ReloadLook, ActorMsg::ReloadLookAfterMount},
    {&CSession::IsOptionBit25Changed, &CSession::IsOptionBit25, ActorMsg::ReloadLook, ActorMsg::ReloadLookAfterMount},
    {&CSession::IsOptionBit26Changed, &CSession::IsOptionBit26, ActorMsg::ReloadLook, ActorMsg::ReloadLookAfterMount},
    {&CSession::IsOptionBit21Changed, &CSession::IsOptionBit21, ActorMsg::ReloadLook, ActorMsg::ReloadLookAfterMount},
    {&CSession::IsOptionBit22Changed, &CSession::IsOptionBit22, ActorMsg::ReloadLook, ActorMsg::ReloadLookAfterMount},
    {&CSession::IsOptionBit5Changed, &CSession::IsOptionBit5, ActorMsg::ReloadLook, ActorMsg::ReloadLookAfterMount},
    {&CSession::IsOptionBit15Changed, &CSession::IsOptionBit15, ActorMsg::ReloadLook, ActorMsg::ReloadLookAfterMount},
};

// What a body state does to an actor while it lasts. EnterBodyState applies show, colour, isRigid
// and startSound; LeaveBodyState uses remove, endSound and blocksItems.
struct BodyLook {
    BodyState state;
    std::optional<ActorMsg> show = {};
    std::optional<ActorMsg> remove = {};
    std::optional<Rgb> colour = {};
    // Stops the actor's motion where it is.
    bool isRigid = false;
    bool blocksItems = false; // a request to use one goes unanswered meanwhile
    const char* startSound = nullptr;
    const char* endSound = nullptr;
};

// Normal has no row, so entering or leaving it does nothing by itself; SetState handles what
// Normal needs.
constexpr BodyLook kBodyLooks[] = {
    {.state = BodyState::Stone,
     .colour = Rgb::Of(64, 64, 64),
     .isRigid = true,
     .blocksItems = true,
     .endSound = "_stone_explosion.wav"},
    {.state = BodyState::Frozen,
     .show = ActorMsg::ShowIce,
     .remove = ActorMsg::RemoveIce,
     .colour = Rgb::Of(0, 128, 255),
     .isRigid = true,
     .blocksItems = true,
     .startSound = "_stonecurse.wav",
     .endSound = "_frozen_explosion.wav"},
    {.state = BodyState::Stunned,
     .show = ActorMsg::ShowStun,
     .remove = ActorMsg::RemoveStun,
     .blocksItems = true,
     .startSound = "_stun.wav"},
    {.state = BodyState::Asleep, .show = ActorMsg::FallAsleep, .remove = ActorMsg::WakeUp, .blocksItems = true},
    {.state = BodyState::Petrifying, .colour = Rgb::Of(128, 128, 128)},
    {.state = BodyState::Burning, .show = ActorMsg::StartMachineEffect, .remove = ActorMsg::StopMachineEffect},
};

void Tell(CGameActor& actor, ActorMsg msg)
{
    actor.SendMsg(&actor, msg);
}

// Replaces the colour but keeps the present alpha, so a fading actor doesn't turn opaque. The last
// caller wins, which makes the order of calls matter in SetState and ApplyHealthState.
void LockColour(CGameActor& actor, Rgb colour)
{
    actor.m_colourLocked = true;
    actor.m_colour = ToArgb(colour, actor.m_colour.A());
}

void UnlockColour(CGameActor& actor)
{
    actor.m_colourLocked = false;
    actor.SetARGB(-1, 255, 255, 255);
}

// Takes away, or brings back, whatever would give a concealed actor away.
void ShowBelongings(CGameActor& actor, bool shown)
{
    // Cart and falcon are only mentioned for actors that have them, so nobody gains one by coming
    // out of hiding.
    if (actor.HasCart())
        Tell(actor, shown ? ActorMsg::ShowCart : ActorMsg::RemoveCart);
    if (CSession::IsOptionBit4(actor.m_option))
        Tell(actor, shown ? ActorMsg::ShowFalcon : ActorMsg::RemoveFalcon);
    if (!shown) {
        // The word window is closed here but not opened again below; only the emblem comes back.
        actor.HideEmblem();
        actor.HideWordWnd();
        return;
    }
    actor.ShowEmblem();
    // The flag remembers that an aura is due. StopStateEffects took the aura away when the actor
    // hid and left the flag set, so UpdateBodyState can start it again.
    if (actor.m_bodyStateDirty)
        actor.UpdateBodyState();
}

// Hiding and cloaking. A cloak takes the HP gauge away before the rank marker, hiding the other way round.
void ApplyHidden(CGameActor& actor, bool isHidden, bool isCloak)
{
    // The local player skips both branches below: its pickable flag, gauge and rank marker stay as
    // they are, and only m_visible2 and its belongings change.
    actor.m_visible2 = !isHidden;
    if (!actor.IsLocalPlayer() && !isHidden) {
        actor.m_pickable = true;
    } else if (!actor.IsLocalPlayer() && !Session().IsAdminFeature(kAdminPicksHidden)) {
        // Reached only when the viewer lacks the administrator's feature; with it, hidden actors
        // can still be picked and keep their gauge and marker.
        actor.m_pickable = false;
        if (isCloak)
            Tell(actor, ActorMsg::RemoveHpGauge);
        actor.SendMsg(&actor, ActorMsg::StopEffect, EffectId::RankMarker);
        if (!isCloak)
            Tell(actor, ActorMsg::RemoveHpGauge);
    }
    ShowBelongings(actor, !isHidden);
}

// The smoke shows both on hiding and on coming out. The extra effect belongs to hiding only, and
// job 25 goes without it.
void ShowHidingPuff(CGameActor& actor, bool isHiding)
{
    constexpr int kNinjaJob = 25;
    Tell(actor, ActorMsg::ShowSmoke);
    if (!isHiding)
        ForgetItemUse();
    else if (actor.GetDisplayJob() != kNinjaJob)
        actor.LaunchEffect(EffectId::Bash);
}

// Undoes what EnterBodyState did. SetState calls it before entering the next state, so going from
// Frozen to Stone first clears the blue and the frozen motion, and then Stone's grey and stillness
// are set and last.
void LeaveBodyState(CGameActor& actor, const BodyLook& look, bool show)
{
    if (look.remove)
        Tell(actor, *look.remove);
    // Ice needs more undoing than its remove message: the shattering, the colour and the frozen
    // motion. Stone has no such step; its motion is released in SetState once the state is Normal.
    if (look.state == BodyState::Frozen) {
        Tell(actor, ActorMsg::ShatterIce);
        UnlockColour(actor);
        actor.m_motionDone = true;
        actor.m_motionFrozen = false;
    }
    // Without show only the sound is left out; messages, colours and flags are handled all the
    // same.
    if (look.endSound && show)
        PlaySoundAt(look.endSound, actor.m_pos);
    if (look.blocksItems)
        ForgetItemUse();
}

void EnterBodyState(CGameActor& actor, const BodyLook& look, bool show)
{
    if (look.show)
        Tell(actor, *look.show);
    if (look.colour)
        LockColour(actor, *look.colour);
    // Both flags are set together: m_motionFrozen holds the actor still, and LeaveBodyState or
    // SetState clears it again while m_motionDone stays set.
    if (look.isRigid)
        actor.m_motionDone = actor.m_motionFrozen = true;
    if (look.startSound && show)
        PlaySoundAt(look.startSound, actor.m_pos);
}

// The player sees the world through its ailment.
void VeilScreen(CGameActor& actor, EffectId veil, bool on)
{
    // Other actors' ailments must not cover the player's view.
    if (!actor.IsLocalPlayer())
        return;
    if (!on)
        actor.StopEffect(veil);
    else if (!actor.HasEffect(veil))
        actor.LaunchEffect(veil);
}

// Runs on every state report, even when nothing changed, so each mark is told to show or to go
// each time. It only ever locks colours; SetState unlocks them when no ailment is left.
void ApplyHealthState(CGameActor& actor)
{
    const auto has = [&](uint32_t bits) { return (actor.m_healthState & bits) != 0; };
    const auto sound = [&](uint32_t bits, const char* name) {
        if (has(bits))
            PlaySoundAt(name, actor.m_pos);
    };
    // Heavy poison takes precedence over plain poison, and plain poison doesn't colour the actor
    // while DoubleFlashBurst is on it.
    if (has(kHealthHeavyPoison))
        LockColour(actor, Rgb::Of(255, 50, 255));
    else if (has(kHealthPoison) && !actor.HasEffect(EffectId::DoubleFlashBurst))
        LockColour(actor, Rgb::Of(255, 128, 255));
    sound(kHealthPoison | kHealthHeavyPoison, "_poison.wav");
    // Both poisons share one veil, so it stays until neither is left.
    VeilScreen(actor, EffectId::PoisonPillar, has(kHealthPoison | kHealthHeavyPoison));

    Tell(actor, has(kHealthCurse) ? ActorMsg::ShowCurse : ActorMsg::RemoveCurse);
    // Comes after the poison so that an actor with both is shown in the curse's red.
    if (has(kHealthCurse))
        LockColour(actor, Rgb::Of(200, 50, 50));
    sound(kHealthCurse, "_curse.wav");
    sound(kHealthSilence, "_silence.wav");
    Tell(actor, has(kHealthSilence) ? ActorMsg::ShowSilence : ActorMsg::RemoveSilence);
    Tell(actor, has(kHealthGuarded) ? ActorMsg::ShowGuardMark : ActorMsg::RemoveGuardMark);
    sound(kHealthConfusion, "_confusion.wav");
    sound(kHealthBlind, "_blind.wav");
    VeilScreen(actor, EffectId::LightPillar, has(kHealthBlind));
}

// Gives the aura for a job at exactly its top level, and nothing below or above it. A third job
// gets ShowAura150 at 175 but nothing at 99, because its branch returns before the last line. The
// numbers in the message names are not the levels tested.
std::optional<ActorMsg> AuraOfLevel(int job, int level)
{
    const auto at = [level](int highest, ActorMsg aura) {
        return level == highest ? std::optional(aura) : std::nullopt;
    };
    if (IsThirdJob(job))
        return at(175, ActorMsg::ShowAura150);
    if (IsSuperNoviceEx(job) || IsKagerouOboroRebellion(job))
        return at(160, ActorMsg::ShowAura150);
    // Other homunculi are caught here only at level 150 and otherwise fall through to the level 99
    // test; jobs 6048 to 6052 never reach that test.
    if (IsHomunculusBaseJob(job) && (level == 150 || IsJob6048To6052(job)))
        return at(150, ActorMsg::ShowAura175);
    return at(99, ActorMsg::ShowAura99);
}

// Starts the aura's effects once. They stay on record in m_stateEffectsOn until StopStateEffects
// clears it, so repeated messages don't pile up effects.
void ShowAura(CGameActor& actor, ActorMsg aura)
{
    // Set before the early return on purpose: a concealed actor gets no aura now, but
    // ShowBelongings finds the flag and asks again when it reappears.
    actor.m_bodyStateDirty = true;
    if (actor.m_stateEffectsOn || actor.IsConcealed())
        return;
    const int job = actor.GetDisplayJob();
    EffectId glow = EffectId::Level99Rings; // only with the aura option
    EffectId motes =
        IsBabyJob(job) || (job < 1638 && !IsAnySuperNovice(job)) ? EffectId::Level99Orb2 : EffectId::Level99Orb1;
    if (aura == ActorMsg::ShowAura150)
        std::tie(glow, motes) = std::pair(EffectId::Level150Aura, EffectId::Level150SubAura);
    else if (aura == ActorMsg::ShowAura175)
        std::tie(glow, motes) = std::pair(EffectId::Level175Aura, EffectId::Level175SubAura);
    else if (InRange(job, 1324, 1363) || InRange(job, 1938, 1955) || job == 1732) // treasure chests
        return;
    else if (InRange(job, 1638, 1663))
        glow = EffectId::None;

    // Set only after the treasure chests have been turned away, since nothing was started for
    // them.
    actor.m_stateEffectsOn = true;
    // The option governs the glow alone; the motes are shown either way.
    if (Session().m_options.aura && glow != EffectId::None)
        MakeMapEffect(actor.Gid(), glow, actor.m_pos);
    MakeMapEffect(actor.Gid(), motes, actor.m_pos);
}

// Saves the colour only while none is saved. A second tint on top of the first would otherwise
// save the first tint as the original. EndTint empties the saved colour so that the next tint
// saves afresh.
void Tint(CGameActor& actor, int red, int green, int blue)
{
    actor.m_colourLocked = true;
    if (actor.m_savedColour == Argb())
        actor.m_savedColour = actor.m_colour;
    actor.m_colour = actor.m_tint = Argb(255, red, green, blue);
}

// By sphere kind, from 1.
constexpr EffectId kElementOrbs[] = {EffectId::WaterOrb, EffectId::StoneOrb, EffectId::FireOrb, EffectId::LightningOrb};

} // namespace

// Returns true when the message was one of these and false when the caller must look elsewhere.
// The arguments are read by position, so senders must keep their order and types.
bool CGameActor::OnStateMsg(ActorMsg msg, const MsgArgs& args)
{
    switch (msg) {
    case ActorMsg::SetState:
        SetState(args[0].Int(), args[1].UInt(), args[2].UInt(), true);
        // The fourth argument isn't part of the state itself and is stored apart from SetState.
        m_pickTag = args[3].Int();
        return true;
    case ActorMsg::SetStatusLook:
        ShowStatusLook(args[0].Int(), args[1].Bool(), args[2].Int());
        return true;
    case ActorMsg::ShowAura99:
    case ActorMsg::ShowAura150:
    case ActorMsg::ShowAura175:
        ShowAura(*this, msg);
        return true;
    case ActorMsg::Tint:
        Tint(*this, args[0].Int(), args[1].Int(), args[2].Int());
        return true;
    case ActorMsg::EndTint:
        m_savedColour = {};
        m_colourLocked = false;
        return true;
    case ActorMsg::ShowExitEffect:
        LaunchEffect(EffectId::HealLight);
        return true;
    case ActorMsg::ShowGuardEffect:
        LaunchEffect(EffectId::GuardShield);
        return true;
    case ActorMsg::ShowMvp:
        // It hangs over the actor like a mark.
        if (auto* mvp = dynamic_cast<CRenderObject*>(AsGameObject(LaunchEffect(EffectId::Mvp)))) {
            // Registered among the attached objects before it is told to attach, with this actor
            // as the sender.
            m_attached.push_back(mvp);
            mvp->SendMsg(this, EffectMsg::Attach);
        }
        return true;
    case ActorMsg::StartMachineEffect:
        LaunchEffect(EffectId::BurningMark);
        return true;
    case ActorMsg::StopMachineEffect:
        SendMsg(this, ActorMsg::StopEffect, EffectId::BurningMark);
        return true;
    default:
        return false;
    }
}

// Takes over a full report. The new values are stored first, because the helpers read the members
// and get the old ones only as arguments. Options and body state act on a change, while ailments
// are applied every time.
void CGameActor::SetState(int bodyState, uint32_t option, uint32_t healthState, bool show)
{
    const BodyState oldBodyState = std::exchange(m_bodyState, BodyState{bodyState});
    const uint32_t oldOption = std::exchange(m_option, option);
    m_healthState = healthState;

    if (oldOption != option)
        ApplyOptions(oldOption, show);
    if (oldBodyState != m_bodyState) {
        if (const BodyLook* look = FindRow(kBodyLooks, &BodyLook::state, oldBodyState))
            LeaveBodyState(*this, *look, show);
        if (const BodyLook* look = FindRow(kBodyLooks, &BodyLook::state, m_bodyState))
            EnterBodyState(*this, *look, show);
    }
    // Must come after the body state so that an ailment's colour lies over the body's, and before
    // the check below, which may take the colour away.
    ApplyHealthState(*this);

    // Releases whatever a rigid state had stopped, Stone included.
    if (m_bodyState == BodyState::Normal)
        m_motionFrozen = false;
    const bool isDiscoloured = healthState & (kHealthPoison | kHealthCurse | kHealthHeavyPoison) ||
                               IsPetrifiedOrFrozen() || m_bodyState == BodyState::Petrifying;
    // This is where a cured poison or curse loses its colour. If only one of two ailments ends,
    // ApplyHealthState has just painted the one that remains.
    if (!isDiscoloured)
        UnlockColour(*this);

    // On the first map the statuses arrive after the player was made; by the third report they are all known.
    constexpr int kSettledReports = 3;
    // The counter moves only for the local player and stops at 3, since the comparison is made
    // before the increment. The statuses are thus reapplied at most once, on the third report, and
    // only on the first map.
    if (IsLocalPlayer() && m_stateReports < kSettledReports && ++m_stateReports == kSettledReports &&
        Session().m_map.enteredCount <= 1)
        ReapplyStatusEffects();
}

// Expects m_option to hold the new value already. Bits 1 and 2 are handled before bit 6, which
// reads the m_visible2 they set.
void CGameActor::ApplyOptions(uint32_t oldOption, bool show)
{
    // Bits that are set now and weren't before: from 0101 to 0110 it is 0010. A bit that was lost
    // doesn't count.
    const uint32_t gained = m_option & ~oldOption;
    if ((CSession::IsOptionBit0(gained) || CSession::IsOptionBit13(gained)) && CurrentPlayerActor())
        PlaySoundAt("effect\\EF_Sight.wav", m_pos);
    if (CSession::IsOptionBit1Changed(oldOption, m_option)) {
        // Stops the aura both on hiding and on reappearing; in the second case ApplyHidden starts
        // it anew through ShowBelongings.
        StopStateEffects();
        if (show)
            ShowHidingPuff(*this, CSession::IsOptionBit1(m_option));
        ApplyHidden(*this, CSession::IsOptionBit1(m_option), false);
    }
    if (CSession::IsOptionBit2Changed(oldOption, m_option)) {
        StopStateEffects();
        if (show && !CSession::IsOptionBit2(m_option))
            ForgetItemUse();
        // A cloak clears m_visible as well, while hiding by bit 1 touches only m_visible2.
        m_visible = !CSession::IsOptionBit2(m_option);
        ApplyHidden(*this, CSession::IsOptionBit2(m_option), true);
    }
    for (const OptionLook& look : kOptionLooks) {
        if (look.changed(oldOption, m_option))
            Tell(*this, look.test(m_option) ? look.on : look.off);
    }
    if (CSession::IsOptionBit6Changed(oldOption, m_option)) {
        const bool isInvisible = CSession::IsOptionBit6(m_option);
        StopStateEffects();
        m_visible = !isInvisible || Session().IsAdminFeature(kAdminSeesInvisible);
        // Losing bit 6 isn't enough to be picked again: another actor that is still hidden or
        // cloaked stays out of reach.
        m_pickable = !isInvisible && (m_visible2 || IsLocalPlayer());
        if (!m_visible)
            SendMsg(this, ActorMsg::StopEffect, EffectId::RankMarker);
        // The local player keeps its own marks even while invisible.
        SetMarksShown(m_visible || IsLocalPlayer());
        ShowBelongings(*this, !isInvisible);
    }
}

// Asks for the aura that the job and level call for by a message to itself, which ends in
// ShowAura. Without one the flag is cleared, so that reappearing doesn't ask again.
void CGameActor::UpdateBodyState()
{
    if (const std::optional<ActorMsg> aura = AuraOfLevel(m_job, m_bodyStateValue))
        Tell(*this, *aura);
    else
        m_bodyStateDirty = false;
}

// Ends the aura and related effects and lets ShowAura start them again. It leaves m_bodyStateDirty
// alone, since the aura may be due once the actor is back.
void CGameActor::StopStateEffects()
{
    using enum EffectId;
    m_stateEffectsOn = false;
    for (const EffectId id :
         {Level99Rings, Level99Orb1, Level99Orb2, Level175Aura, Level175SubAura, Level150Aura, Level150SubAura})
        SendMsg(this, ActorMsg::StopEffect, id);
    for (const EffectId id : {ShockPair, BubbleSwirl, ShockDiscs, Level99Rings, Level99Rings2, Level99Disc2, GhostLight,
                              GhostLight, Level99Disc, Level99Light, Level99Light})
        StopEffect(id);
}

void CGameActor::StartFadeOut()
{
    // Two milliseconds for each of the 255 steps of alpha; ProcessFadeOut halves the time left, so
    // the two must change together.
    constexpr uint32_t kFadeMs = 510;
    SetGid(kNoActor);
    m_stateEffectsOn = m_hasShadow = m_pickable = false;
    // An end time of 0 means that no fade is running, so a clock sum that wraps round to exactly 0
    // is moved to 1.
    m_fadeEndTime = std::max(Now() + kFadeMs, 1u);
}

// Returns false once the fade is over and true otherwise, also for an actor that isn't fading.
bool CGameActor::ProcessFadeOut()
{
    if (m_fadeEndTime == 0)
        return true;
    if (HasPassed(m_fadeEndTime))
        return false;
    // The time left gives the alpha: 510 ms make 255 and 200 ms make 100. The check above keeps
    // the unsigned subtraction from wrapping once the end has passed.
    m_colour = m_colour.WithAlpha(std::min((m_fadeEndTime - Now()) / 2, 255u));
    return true;
}

// Drops the override colour when more than 100 ms have gone by since m_createTime, then moves the
// colour a step on each call until it is neutral.
void CGameActor::ProcessColour()
{
    constexpr uint32_t kFlashMs = 100;
    if (m_useOverrideColour && ElapsedSince(m_createTime) > kFlashMs) {
        m_overrideColour = kNoOverride;
        m_useOverrideColour = false;
    }
    if (m_colour != kNeutralColour)
        AddARGB(8, 8, 8, 8);
}

// Launches the sparkles of option bits 0 and 13 again whenever the last ones have lived out their
// time. The counter goes up by one per call, so lifetimes are measured in calls.
void CGameActor::ProcessOptionSparkles()
{
    if (FrameTicks() > 0 && m_drawn) {
        m_lookFlags = 0;
        m_drawn = false;
    }
    if (!CSession::IsOptionBit0(m_option) && !CSession::IsOptionBit13(m_option)) {
        m_sparkleCounter = 36000; // so that the first ones come at once
        return;
    }
    constexpr std::pair<bool (*)(uint32_t), EffectId> kSparkles[] = {{&CSession::IsOptionBit0, EffectId::SightOrbs},
                                                                     {&CSession::IsOptionBit13, EffectId::OrbSpiral}};
    for (const auto& [test, id] : kSparkles) {
        // Both options share the counter, and launching for bit 0 resets it before bit 13 is
        // tested.
        if (test(m_option) && m_sparkleCounter >= GetEffectLifetime(id)) {
            m_sparkleCounter = 0;
            // The level runs from 1 to 10 with the clock, one step per tick, so successive
            // launches differ.
            SendToEffect(LaunchEffect(id), EffectMsg::SetLevel, Now() / kTickMs % 10 + 1);
        }
    }
    ++m_sparkleCounter;
}

// Clears the element orbs before anything else, so a count of 0 or a hidden actor ends with none
// of them. In those cases m_spheres keeps its former kind and count.
void CGameActor::SetSpheres(int kind, int count)
{
    constexpr int kSpiritKind = 5;
    for (const EffectId orb : kElementOrbs)
        SendMsg(this, ActorMsg::StopEffect, orb);
    if (count < 1 || CSession::IsOptionBit1(m_option) || CSession::IsOptionBit2(m_option))
        return;
    m_spheres.sphereKind = kind;
    m_spheres.sphereCount = count;

    // Kinds 1 to 4 give places 0 to 3; kind 0 or 5 falls outside, and the result is null. The
    // subtraction is done in 64 bits so that the lowest int can't overflow.
    const EffectId* element = ElementAt(kElementOrbs, int64_t{kind} - 1);
    const EffectId id = element ? *element : EffectId::SpiritSpheres;
    if (!IsMapEffect(EffectId::SpiritSpheres)) {
        // The number of spheres travels in the x of a vector, because SetTarget takes a point.
        const C3dVector number{static_cast<float>(count), 0, 0};
        SendToEffect(LaunchEffect(id), EffectMsg::SetTarget, &number);
    } else if (element || kind == kSpiritKind) {
        MakeMapEffect(m_gid, id, m_pos, count);
    }
}

// Fills or empties one slot of the summoned orbs. A slot holds the kind shown, or 0 when empty; an
// index outside the slots is ignored, and so is a kind of 0 or one the slot already has.
void CGameActor::SetSphereLook(int index, bool on, int kind)
{
    using enum EffectId;
    // Indexed by the lowest two bits of the kind, so kind 4 wraps to the fire orb in front, and 1,
    // 2 and 3 are lightning, water and stone. The order differs from kElementOrbs and kSpent, so
    // the tables can't be shared.
    constexpr EffectId kSummoned[] = {FireOrb, LightningOrb, WaterOrb, StoneOrb};
    int* slot = ElementAt(m_spheres.lookSlots, index);
    if (!slot)
        return;
    if (!on) {
        *slot = 0;
        // The older of a fire and a lightning orb goes first; a water or a stone orb only when neither is left.
        CVorEffect* shown = FindEffect({FireOrb, LightningOrb});
        if (!shown)
            shown = HasEffect(WaterOrb) ? FindEffect(WaterOrb) : FindEffect(StoneOrb);
        if (shown)
            StopEffect(GetEffectId(*shown));
    } else if (kind != 0 && kind != *slot) {
        const C3dVector one{1, 0, 0};
        SendToEffect(LaunchEffect(kSummoned[kind & 3]), EffectMsg::SetTarget, &one);
        *slot = kind;
    }
}

// Skills 970 to 973 stop the fire, water, lightning and stone orb in that order. Any other skill
// stops none, but the slots are emptied in every case.
void CGameActor::ClearSpheres(int skillId)
{
    using enum EffectId;
    constexpr int kFirstSkill = 970;
    constexpr EffectId kSpent[] = {FireOrb, WaterOrb, LightningOrb, StoneOrb};
    if (const EffectId* orb = ElementAt(kSpent, int64_t{skillId} - kFirstSkill))
        StopEffect(*orb);
    m_spheres.lookSlots = {};
}
