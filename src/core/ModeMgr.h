// The main loop: runs one mode after another until the program ends.
#pragma once

#include "base/Singleton.h"
#include "core/Mode.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

class CGameMode;
class CLoginMode;
class ModeHost;

enum class ModeType { Login = 0, Game = 1 };

using ModeFactory = std::function<std::unique_ptr<CMode>(ModeType)>;

class CModeMgr : public Singleton<CModeMgr> {
public:
    // The host outlives the manager.
    CModeMgr(ModeHost& host, ModeFactory factory);
    ~CModeMgr();

    void Run(ModeType type, std::string_view worldName);

    // Run, a pass at a time: Start makes the first mode; Step runs one pass and, when the mode has ended in it,
    // replaces the mode. False once the program has ended.
    void Start(ModeType type, std::string_view worldName);
    bool Step();
    // Ends the current mode at once, without a fade. Not from within the mode.
    void LeaveMode();

    // One frame of the current mode, for a modal loop.
    void RunFrame();

    // Both take effect when the current pass is over, so a mode is never deleted under its own handlers.
    void Switch(ModeType type, std::string_view worldName);
    void Quit();
    // False after Quit, and once the main window was closed.
    bool IsRunning() const;

    // A mode is current from before its OnInit until after its OnExit. All of these are null in between.
    CMode* GetCurrentMode() const { return m_mode.get(); }
    CMode* GetMode(ModeType type) const { return m_type == type ? m_mode.get() : nullptr; }
    bool IsInGame() const { return GetMode(ModeType::Game); }

    // Templates only so that the class is needed where they are called, not here.
    template <class Mode = CGameMode> Mode* GetGameMode() const { return dynamic_cast<Mode*>(m_mode.get()); }
    template <class Mode = CLoginMode> Mode* GetLoginMode() const { return dynamic_cast<Mode*>(m_mode.get()); }

    ModeHost& Host() const { return m_host; }

private:
    void EnterMode();
    void ReplaceMode();

    ModeHost& m_host;
    ModeFactory m_factory;
    std::unique_ptr<CMode> m_mode;
    ModeType m_type = ModeType::Login;
    ModeType m_nextType = ModeType::Login;
    std::string m_nextWorld;
    bool m_hasQuit = false;
};

inline CModeMgr& ModeMgr()
{
    return CModeMgr::GetInstance();
}

// For windows: these go to the current mode and do nothing without one.
void SetCursorAction(CursorAction action);
void ShowTooltip(std::string_view text, int x, int y, Rgb colour = CMode::kTooltipWhite);
