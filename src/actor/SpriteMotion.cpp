// Which frame of its act file a sprite object shows, and the sounds of the frames that it passes.
#include "actor/CRenderObject.h"
#include "actor/Surroundings.h"
#include "base/Clock.h"
#include "base/CodePage.h"
#include "base/Numeric.h"
#include "core/ResMgr.h"
#include "resource/ActRes.h"
#include "script/CSpriteDataInfoMgr.h"

#include <algorithm>

namespace {

// Chooses the action and frame that an object shows, either from the time since its motion began
// or from a sequence stepped by calls. SetMotionSpeed sets up a motion and stops any sequence;
// ProcessMotion then adds the facing direction to the base action and works out the frame, or
// leaves both to StepSequence while a sequence runs. StepSequence shows the present state before
// advancing it, by step or by run. PlayMotionSounds belongs after ProcessMotion, as it compares
// the new frame with the last one it dealt with.
void AdvanceSteps(MotionSequence& sequence)
{
    if (sequence.seqLoopStart + 1 < CountOf(sequence.steps))
        ++sequence.seqLoopStart;
    else if (sequence.seqLoop)
        sequence.seqLoopStart = 0;
    else
        sequence.seqFinished = true;
}

// A loop without an end action swings back one frame at its end, and keeps the turn in the end frame.
void AdvanceRun(MotionSequence& sequence)
{
    int& frame = sequence.seqFrame;
    const bool swings = sequence.seqLoop && sequence.seqEndAction == 0;
    // In a swinging loop seqEndFrame serves as a mark that the turn has begun. With loop start 2
    // and last frame 5 the frames run 5, 3, 2, 3, 4, 5.
    if (swings && sequence.seqEndFrame != 0) {
        --frame;
        sequence.seqEndFrame = 0;
    } else if (frame < sequence.seqLast) {
        ++frame;
    } else if (swings) {
        frame = sequence.seqLoopStart + 1;
        sequence.seqEndFrame = 1;
    } else if (sequence.seqLoop) {
        frame = sequence.seqLoopStart;
    } else {
        frame = sequence.seqLast;
        sequence.seqFinished = true;
    }
}

MotionFrame ShownFrame(const MotionSequence& sequence)
{
    // The kind is tested first, so a finished list of steps goes on showing its last step, while a
    // finished run shows its end action and frame.
    if (sequence.kind == MotionSequence::Kind::Steps)
        return sequence.steps[sequence.seqLoopStart];
    if (sequence.seqFinished)
        return {sequence.seqEndAction, sequence.seqEndFrame};
    return {sequence.seqAction, sequence.seqFrame};
}

} // namespace

void CRenderObject::SetMotionSpeed(int action, PlayMode mode)
{
    const CActRes* act = GetAct();
    SetMotionDelay(act ? act->GetDelay(action) : CActRes::kDefaultDelay);
    if (m_motionDelay < 1)
        SetMotionDelay(1);
    // m_speedFactor must be set before this call, which uses it up and resets it below.
    // m_holdFactor is reset too, so it takes effect only if set afterwards.
    SetMotionDelay(m_motionDelay * m_speedFactor);

    // The direction is not in m_curAction yet; ProcessMotion adds it. m_motionStartTime is left
    // alone here.
    m_baseAction = m_curAction = action;
    m_holdFactor = m_speedFactor = 1;
    m_curMotion = 0;
    m_motionDone = false;
    m_sequence.Stop();
    m_playMode = mode;
}

void CRenderObject::SetMotionDelay(float delay)
{
    const float scaled = delay * ReplayDelayFactor();
    // A delay of zero or less is ignored and the old one stays, because ProcessMotion divides by
    // it.
    if (scaled > 0)
        m_motionDelay = scaled;
}

void CRenderObject::SetMotionDelayFactor(float factor)
{
    if (const CActRes* act = GetAct())
        SetMotionDelay(act->GetDelay(m_baseAction) * factor);
}

float CRenderObject::GetMotionTime() const
{
    return static_cast<float>(ElapsedSince(m_motionStartTime)) / kMotionUnitMs;
}

int CRenderObject::GetMotionCount() const
{
    const CActRes* act = GetAct();
    return act ? act->GetMotionCount(m_curAction) : 1;
}

void CRenderObject::ProcessMotion()
{
    // An action takes a run of entries, one for each direction: base 16 with direction 3 shows
    // action 19.
    m_curAction = m_baseAction + GetDirection(m_heading);
    const CActRes* act =
        m_state == ActorState::Ritual ? ResMgr().Get<CActRes>("인간족\\몸통\\여\\아크비숍_여2.Act"_ko) : GetAct();
    if (m_sequence.IsRunning()) {
        StepSequence();
        return;
    }

    // Without an act file an action counts as one frame, so that an actor without a sprite still finishes dying.
    const int count = act ? act->GetMotionCount(m_curAction) : 1;
    const float frames = GetMotionTime() / m_motionDelay;
    if (m_motionDone || m_motionFrozen) {
        // The action may have changed with the direction, so the held frame is kept within the new
        // count.
        m_curMotion = std::min(m_curMotion, count - 1);
    } else if (m_playMode == PlayMode::Loop) {
        m_curMotion = ToInt(frames) % count;
    } else if (m_playMode == PlayMode::Once) {
        const int listed = act ? SpriteDataInfoMgr().GetMotionCount(act->GetName(), m_curAction) : 0;
        // A count listed for this act and action takes precedence over the one in the file.
        const int length = listed > 0 ? listed : count;
        const float passes = frames / length;
        // With length 6 the last frame, 5, is held from frames = 6 on. A hold factor of 2 delays
        // m_motionDone until frames = 12.
        m_curMotion = passes >= 1 ? length - 1 : ToInt(frames) % length;
        m_motionDone = passes >= 1 && passes >= m_holdFactor;
    }
}

void CRenderObject::StepSequence()
{
    MotionSequence& sequence = m_sequence;
    const MotionFrame shown = ShownFrame(sequence);
    m_baseAction = shown.action;
    m_curAction = shown.action + GetDirection(m_heading);
    m_curMotion = shown.frame;

    // Without an end time the sequence stops once its final state has been shown, and the timed
    // path takes over with the base action set above.
    if (sequence.seqFinished && sequence.seqEndTime == 0) {
        sequence.Stop();
        m_playMode = PlayMode::Once;
    }
    if (!sequence.seqAdvance)
        return;
    if (HasPassed(sequence.seqEndTime)) {
        sequence.Stop();
        sequence.seqEndTime = 0;
        m_playMode = PlayMode::Once;
        m_motionDone = true;
    }
    // The tick is tested before it is counted, so with 4 ticks a frame it advances at ticks 0, 4
    // and 8. The lower limit of 1 prevents a division by zero.
    if (!sequence.seqFinished && sequence.seqTick % std::max(sequence.seqTicksPerFrame, 1) == 0) {
        if (sequence.kind == MotionSequence::Kind::Steps)
            AdvanceSteps(sequence);
        else
            AdvanceRun(sequence);
    }
    ++sequence.seqTick;
}

void CRenderObject::PlayMotionSounds()
{
    if (m_curMotion == m_soundMotion && m_baseAction == m_soundAction)
        return;
    const int count = GetMotionCount();
    // Catches up on every frame passed since the last call: from 2 to 5 it plays 3, 4 and 5. A new
    // action begins at frame 1, so its frame 0 is silent until the motion wraps.
    int next = m_baseAction == m_soundAction ? m_soundMotion + 1 : 1;
    if (m_curMotion < next - 1) { // the motion has wrapped round
        // Finishes the old round before starting the new one: with 8 frames, going from 6 to 1
        // plays 7, then 0 and 1.
        for (; next < count; ++next)
            PlayMotionSound(next);
        next = 0;
    }
    for (next = std::max(next, 0); next <= m_curMotion && next < count; ++next)
        PlayMotionSound(next);
    m_soundAction = m_baseAction;
    m_soundMotion = m_curMotion;
}

void CRenderObject::PlayMotionSound(int motion) const
{
    const CActRes* act = GetAct();
    if (!act)
        return;
    const std::string& event = act->GetEventName(act->GetMotion(m_curAction, motion).eventIndex);
    // Events that do not name a wave file are passed over.
    if (event.find(".wav") != std::string::npos)
        PlaySoundAt(event, m_pos);
}
