// Runs the Lua script that steers the player's homunculus or mercenary. See docs/companion-scripts.md.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

class CGameActor;
class NLuaState;

class CMercenaryAI {
public:
    explicit CMercenaryAI(int who); // kHomunculusAi or kMercenaryAi
    ~CMercenaryAI();

    // The companion's step: loads the script when there is none, and otherwise runs it. A script that fails is
    // reported once, and rests until the player chooses the other script.
    void Process(CGameActor& companion);
    bool IsRunning() const { return m_state != nullptr; }

private:
    bool WantsUserScript() const;
    void LoadScript();
    void Run(CGameActor& companion);
    bool BeginSpecialAction(CGameActor& companion);
    void CallProtected(int argumentCount);
    void Fail();

    int m_who;
    std::unique_ptr<NLuaState> m_state;
    std::optional<bool> m_failedChoice; // WantsUserScript() at the failure
    std::optional<uint32_t> m_pauseStart;
    uint32_t m_pauseLength = 0;
    std::optional<uint32_t> m_lastRun;
    bool m_isInScript = false; // a request may open a box, which runs frames
};
