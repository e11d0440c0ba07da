// Start-up and shutdown. A new manager is one line in the step that it belongs to.
#include "app/Application.h"

#include "app/ClientModeHost.h"
#include "app/Modes.h"
#include "app/WindowKeyboard.h"
#include "app/Windows.h"
#include "base/CodePage.h"
#include "core/ClientInfo.h"
#include "core/FileMgr.h"
#include "core/FrameTimer.h"
#include "core/Input.h"
#include "core/Mouse.h"
#include "core/Paths.h"
#include "core/ResMgr.h"
#include "core/TimeScheduler.h"
#include "effect/CEffectMemoryMgr.h"
#include "effect/CEffectMgr.h"
#include "graphics/CCooltimerMgr.h"
#include "graphics/CRenderer.h"
#include "graphics/CTexMgr.h"
#include "guide/CEntryQueueMgr.h"
#include "guide/CNaviMgr.h"
#include "guide/CWorldViewData.h"
#include "net/Connection.h"
#include "net/LoginProgress.h"
#include "platform/Dialogs.h"
#include "platform/DiskFile.h"
#include "replay/CReplayFileList.h"
#include "replay/CReplayMgr.h"
#include "resource/MoviePlayer.h"
#include "resource/ResourceTypes.h"
#include "resource/SoundMgr.h"
#include "script/CChampionMonsterMgr.h"
#include "script/CClanInfoMgr.h"
#include "script/CSpriteDataInfoMgr.h"
#include "script/CTownInfoMgr.h"
#include "session/CSession.h"
#include "session/CUIResourceMgr.h"
#include "session/Options.h"
#include "ui/framework/CLanguage.h"
#include "ui/framework/CSkinMgr.h"
#include "ui/framework/CSnapMgr.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/social/CQuestMgr.h"
#include "world/CWeather.h"

#include <algorithm>

namespace {

struct StartUpFailure {
    std::string text;
    std::string_view caption = "Error";
};

constexpr std::string_view kManagerCaption = "ERROR";

// What the windows see of the replay manager.
class ReplayWindowLink : public ReplayLink {
public:
    bool IsRecording() const override { return ReplayMgr().State() == kReplayRecording; }
    bool IsPaused() const override { return ReplayMgr().State() == kReplayLoaded; }
    bool HasWindowFlag(ReplayWindowFlag flag) const override
    {
        return ReplayMgr().HasOption(static_cast<ReplayOption>(flag));
    }
    void Record(std::span<const uint8_t> packet, bool timed) override
    {
        ReplayMgr().RecordPacket(packet, timed ? kRecordTimed : kRecordUntimed);
    }
};

void Require(bool succeeded, std::string_view text, std::string_view caption = "Error")
{
    if (!succeeded)
        throw StartUpFailure{std::string(text), caption};
}

// Where the player left the window, unless that is off the desktop by now.
Rect PlaceWindow(Size size, const Rect& desktop)
{
    const Point centred{desktop.x + std::max(0, desktop.width - size.width) / 2,
                        desktop.y + std::max(0, desktop.height - size.height) / 2};
    Point at{GetLuaOptionValue("Window_XPos", centred.x), GetLuaOptionValue("Window_YPos", centred.y)};
    if (at.x < desktop.x || at.x > desktop.Right() - size.width)
        at.x = centred.x;
    if (at.y > desktop.Bottom() - size.height)
        at.y = centred.y;
    return Rect::Of({at.x, std::max(at.y, desktop.y)}, size);
}

} // namespace

Application::Application(ApplicationOptions options) : m_options(std::move(options)) {}

Application::~Application()
{
    for (; !m_shutdownSteps.empty(); m_shutdownSteps.pop_back())
        m_shutdownSteps.back()();
}

template <class T> T& Application::Own(std::unique_ptr<T> object)
{
    // A manager's CreateInstance gives nothing when one exists already.
    if (!object)
        throw StartUpFailure{"CreateInstance()", kManagerCaption};
    T& owned = *object;
    AtShutdown([owner = std::shared_ptr<T>(std::move(object))]() mutable { owner.reset(); });
    return owned;
}

void Application::AtShutdown(std::function<void()> step)
{
    m_shutdownSteps.push_back(std::move(step));
}

template <class T> T& Application::Create(std::string_view className)
{
    try {
        if (std::unique_ptr<T> instance = T::CreateInstance())
            return Own(std::move(instance));
    } catch (const std::exception&) {
    }
    throw StartUpFailure{fmt::format("{}::CreateInstance()", className), kManagerCaption};
}

bool Application::Start()
{
    try {
        ReadConfiguration();
        StartResources();
        StartSound();
        StartSession();
        CreateMainWindow();
        CreateSingletons();
        StartRenderer();
        StartInterface();
        PrepareFirstMode();
        return true;
    } catch (const StartUpFailure& failure) {
        ShowErrorBox(failure.caption, failure.text);
        return false;
    }
}

void Application::Run()
{
    ModeMgr().Run(ModeType::Login, kLoginWorld);
}

void Application::ReadConfiguration()
{
    // The saved files have their folder even when the installation turns out broken below. The client saves
    // nothing in its data folder, which may hold many files.
    MakeDirectoryPath("savedata");
    RemoveStaleTemporaryFilesBelow(ClientFolder(), {"data"});
    std::string error;
    if (!Create<CFileMgr>("CFileMgr").AddArchive("data.zvf", error) ||
        !LoadClientInfo(m_options.commandLine.clientInfoFile, error))
        throw StartUpFailure{error};
    ReadRegistrySettings();
    if (m_options.adjustConfig)
        m_options.adjustConfig(Config());
}

void Application::StartResources()
{
    // Resources hold textures, so the textures go last.
    Create<CTexMgr>("CTexMgr");
    RegisterResourceTypes(Create<CResMgr>("CResMgr"));
    LoadTexturesFromResources(TexMgr());
}

void Application::StartSound()
{
    const SoundSettings& settings = Config().sound;
    try {
        // A machine without an audio device plays on in silence.
        Own(CSoundMgr::CreateInstance(AudioDevice::Open(settings.enabled ? m_options.audio : AudioOutput::None),
                                      settings.isSpatial ? SoundMode::Spatial : SoundMode::Flat));
    } catch (const std::exception&) {
        throw StartUpFailure{"Audio System Init Failed"};
    }
    SoundMgr().SetStreamVolume(settings.musicVolume);
    SoundMgr().SetEffectVolume(settings.effectVolume);
    SoundMgr().Set3dVolume(settings.effectVolume);
}

void Application::StartSession()
{
    // These exist early and idle, so that the session and the windows can always ask them.
    Create<CVorConnection>("CVorConnection");
    Create<CMouse>("CMouse");
    Create<Languages>("Languages");
    Create<CSnapMgr>("CSnapMgr");
    Create<UIWindowMgr>("UIWindowMgr");
    Own(CModeMgr::CreateInstance(Own(std::make_unique<ClientModeHost>()),
                                 m_options.makeMode ? m_options.makeMode : CreateMode));

    CSession& session = Create<CSession>("CSession");
    // The session loads their scripts.
    Create<CNaviMgr>("CNaviMgr");
    Create<CWorldViewData>("CWorldViewData");
    session.Reset();
    session.m_preLogin = m_options.commandLine.preLogin;
    session.Init();
    ResMgr().ReadNameTable("resNameTable.txt");
    ReadClientInfoSettings();
    ReadLoadingScreens();
}

void Application::CreateMainWindow()
{
    std::unique_ptr<Display> display = Display::Open(m_options.display);
    Require(display != nullptr, "Window Creation Failed: there is no display.");
    const Rect desktop = Own(std::move(display)).DesktopArea();

    const DisplaySettings& settings = Config().display;
    std::unique_ptr<Window> window = Window::Create({.title = ToUtf8(Config().title),
                                                     .area = PlaceWindow({settings.width, settings.height}, desktop),
                                                     .isFullScreen = settings.fullScreen});
    Require(window != nullptr, "Window Creation Failed");
    Own(std::move(window));
    AtShutdown(ResetInputState);
}

void Application::CreateSingletons()
{
    Create<CReassemblyPacketMgr>("CReassemblyPacketMgr");
    // The pools are made first so that they outlast every effect, whose particles go back to them.
    Create<CEffectMemoryMgr>("CEffectMemoryMgr");
    Create<CEffectMgr>("CEffectMgr");
    Create<CEntryQueueMgr>("CEntryQueueMgr");
    Create<CTimeScheduler>("CTimeScheduler");
    Require(CUIResourceMgr::CreateInstance(), "CUIResourceMgr::CreateInstance()", kManagerCaption);
    AtShutdown(CUIResourceMgr::DestroyInstance);
    Create<CWeather>("CWeather");
    // Without the town script or the frame table the client still plays, so their failures only tell.
    if (!Create<CTownInfoMgr>("CTownInfoMgr").Load())
        ErrorMsg("TownInfo file Init");
    CCooltimerMgr& wipes = Create<CCooltimerMgr>("CCooltimerMgr");
    Require(wipes.IsReady(), "CCooltimerMgr::CreateInstance()", kManagerCaption);
    wipes.SetClock(PlayClockNow);
    Require(Create<CQuestMgr>("CQuestMgr").setQuestLuaData(), "CQuestMgr::setQuestLuaData()", kManagerCaption);
    Create<CClanInfoMgr>("CClanInfoMgr");
    Create<CChampionMonsterMgr>("CChampionMonsterMgr").Load();
    if (!Create<CSpriteDataInfoMgr>("CSpriteDataInfoMgr").Load())
        ErrorMsg("CSpriteDataInfoMgr file Init");
}

void Application::StartRenderer()
{
    const Rect screen = MainWindow().Area();
    CRenderer& renderer = Own(CRenderer::CreateInstance(screen.width, screen.height));
    // Effects found dead in a frame are destroyed once the scene that still drew them is done.
    renderer.SetSceneEndCallback([] { EffectMgr().DeleteQueued(); });
    renderer.SetTrilinearFilter(Config().display.trilinear);
    if (m_options.display == Display::Kind::Offscreen)
        renderer.SetRasterising(false);
    else
        Require(renderer.OpenDevice(), "Cannot init d3d OR zvf file has problem.");
}

void Application::StartInterface()
{
    Mouse().Init(Session().m_options.mouseExclusive);
    Mouse().ResetPosition();

    RegisterWindows(WindowMgr());
    WindowMgr().SetScreenSize(Renderer().ScreenSize());
    WindowMgr().m_layout.LoadFromReg();
    CSkinMgr& skins = Create<CSkinMgr>("CSkinMgr");
    skins.Init(Session().m_options.skinName);
    // A stored skin that is no longer there gives way to the basic skin, and the options keep that from now on.
    Session().m_options.skinName = skins.GetCurSkinName();
    Create<CReplayMgr>("CReplayMgr").SetState(kReplayIdle);
    // The replay file list gets the replay manager from whoever opens a file through it.
    Create<CReplayFileList>("CReplayFileList");
    static ReplayWindowLink replayLink; // holds nothing, so it may outlive the managers
    WindowMgr().SetReplayLink(&replayLink);
    SetKeyboardReceiver(&Own(std::make_unique<WindowKeyboard>()));
    AtShutdown([] { SetKeyboardReceiver(nullptr); }); // before the receiver goes
    SetOwnWindowTest([] { return WindowMgr().IsBrowserActive(); });
}

void Application::PrepareFirstMode()
{
    Create<LoginProgress>("LoginProgress").startState = FirstLoginState(m_options.commandLine.replay);
    MakeDirectoryPath("Replay");
    if (Config().openingMovie)
        CMoviePlayer::PlayOpening(true);
    StartFrameTimer();
    AtShutdown([] { Session().SaveOptionInfo(); });
    AtShutdown([] {
        ModeMgr().LeaveMode();
        WindowMgr().ClearScreenImage();
        Connection().Disconnect();
        WindowMgr().FreeAllWindows();
        WindowMgr().m_layout.SaveToReg();
    });
}
