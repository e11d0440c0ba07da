// Loading and pacing of a companion's script.
#include "actor/CMercenaryAI.h"

#include "actor/CGameActor.h"
#include "actor/CompanionFunctions.h"
#include "base/Clock.h"
#include "base/Numeric.h"
#include "platform/Dialogs.h"
#include "script/LuaChunk.h"
#include "script/NLuaState.h"
#include "session/CSession.h"
#include "session/JobRules.h"

#include <fmt/format.h>

namespace {

// Loads a companion's Lua script on one step and on later steps calls its AI function with the
// companion's id, at least 140 ms apart. Whether m_state exists decides between the two. A failure
// drops the state and notes which script was chosen, which holds back another load while that
// choice stands.
constexpr uint32_t kRunIntervalMs = 140;

constexpr int kBeingFed = 29;
constexpr uint32_t kFeedingMs = 3000;
constexpr int kEatingAction = 56;
constexpr int kEvolvedEatingAction = 48;

} // namespace

CMercenaryAI::CMercenaryAI(int who) : m_who(who) {}
CMercenaryAI::~CMercenaryAI() = default;

void CMercenaryAI::Process(CGameActor& companion)
{
    // Without this, frames run from inside a script call would enter the same Lua state again, or
    // replace it during the call.
    if (m_isInScript)
        return;
    const BusyScope busy(companion);
    if (m_state) {
        Run(companion);
    } else if (m_failedChoice != WantsUserScript()) {
        // An empty m_failedChoice equals neither choice, so the first load goes ahead. After a
        // failed user script it holds true, and loading waits until that option is off.
        LoadScript();
    }
}

bool CMercenaryAI::WantsUserScript() const
{
    return m_who == kHomunculusAi ? Session().m_options.homunUserAI : Session().m_options.merUserAI;
}

void CMercenaryAI::LoadScript()
{
    m_failedChoice.reset();
    m_state = std::make_unique<NLuaState>();
    m_state->OpenLibraries(NLuaState::Precompiled::Refused);
    RegisterCompanionFunctions(*m_state, m_who);

    const std::string path =
        fmt::format("./AI/{}{}", WantsUserScript() ? "USER_AI/" : "", m_who == kHomunculusAi ? "AI.lua" : "AI_M.lua");
    if (LoadChunkFile(m_state->Get(), path))
        CallProtected(0);
    else
        Fail();
}

void CMercenaryAI::Run(CGameActor& companion)
{
    if (IsOneOf(companion.m_state, ActorState::Attack, ActorState::Skill)) {
        // The script waits for the blow or skill to play out, or its next order could cut the
        // motion short.
        if (!companion.m_motionDone)
            return;
        companion.SetAction(ActorState::Stand);
    }

    if (m_pauseStart && ElapsedSince(*m_pauseStart) > m_pauseLength) {
        // The notice is cleared together with the pause; left standing, it would start another one
        // on the next step.
        companion.SetAction(ActorState::Stand);
        (m_who == kHomunculusAi ? Session().m_homunculusAiNotice : Session().m_mercenary.pendingAction) = 0;
        m_pauseStart.reset();
    } else if (!m_pauseStart && BeginSpecialAction(companion)) {
        // Just the step that starts a pause ends here; later ones go on to the interval check.
        return;
    }

    if (m_lastRun && ElapsedSince(*m_lastRun) < kRunIntervalMs)
        return;
    m_lastRun = Now();
    PushGlobal(m_state->Get(), "AI");
    lua_pushnumber(m_state->Get(), companion.Gid());
    CallProtected(1);
}

bool CMercenaryAI::BeginSpecialAction(CGameActor& companion)
{
    const HomunculusState& homunculus = Session().m_homun;
    const int notice = Session().m_homunculusAiNotice;
    if (m_who != kHomunculusAi || notice == 0)
        return false;
    m_pauseStart = Now();
    // A notice other than feeding keeps length 0, so its pause ends once more than 0 ms have
    // passed.
    m_pauseLength = 0;
    if (notice == kBeingFed) {
        companion.SetMotionSpeed(IsJob6048To6052(homunculus.job) ? kEvolvedEatingAction : kEatingAction,
                                 PlayMode::Loop);
        m_pauseLength = kFeedingMs;
    }
    return true;
}

void CMercenaryAI::CallProtected(int argumentCount)
{
    m_isInScript = true;
    bool hasFailed = false;
    { // the limit ends before a failure closes the state
        const LuaStepLimit limit(m_state->Get());
        hasFailed = lua_pcall(m_state->Get(), argumentCount, 0, 0) != 0;
    }
    m_isInScript = false;
    if (hasFailed)
        Fail();
}

// The error's text is on top of the stack.
void CMercenaryAI::Fail()
{
    const std::string error = TextAt(m_state->Get(), -1);
    // The text is copied out before its state closes. State and choice are settled before the box
    // opens, so that a step taken while it is up neither runs nor reloads the script.
    m_state.reset();
    m_failedChoice = WantsUserScript();
    ShowErrorBox("AI.lua error", error + '\n');
}
