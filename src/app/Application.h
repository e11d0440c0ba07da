// The program: starts the managers in their order, owns them, and shuts them down in the opposite one.
#pragma once

#include "core/CommandLine.h"
#include "core/ModeMgr.h"
#include "platform/Audio.h"
#include "platform/Window.h"

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

struct ClientInfo;

// The defaults are the player's; tests and benchmarks change them.
struct ApplicationOptions {
    CommandLine commandLine;
    Display::Kind display = Display::Kind::Desktop; // offscreen, a frame is rasterised only when its pixels are read
    AudioOutput audio = AudioOutput::Speakers;
    std::function<void(ClientInfo&)> adjustConfig; // runs once the configuration is read
    ModeFactory makeMode;                          // in place of the client's own modes
};

class Application {
public:
    explicit Application(ApplicationOptions options);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application();

    // The client folder and the settings file are chosen before. False after a failure, which the player was shown.
    bool Start();
    // The main loop.
    void Run();

private:
    // The steps of the start-up, in order. They throw a StartUpFailure.
    void ReadConfiguration();
    void StartResources();
    void StartSound();
    void StartSession();
    void CreateMainWindow();
    void CreateSingletons();
    void StartRenderer();
    void StartInterface();
    void PrepareFirstMode();

    // Both are undone at shutdown, the latest first.
    template <class T> T& Own(std::unique_ptr<T> object);
    void AtShutdown(std::function<void()> step);

    // Own, for a manager whose failure is reported by the name of its class.
    template <class T> T& Create(std::string_view className);

    ApplicationOptions m_options;
    std::vector<std::function<void()>> m_shutdownSteps;
};

// The world that the first mode is started with.
constexpr std::string_view kLoginWorld = "login.rsw";
