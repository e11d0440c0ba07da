// The real client, in this process, on a private copy of the sample world. It needs no test framework, so benchmarks
// use it too; tests derive from Client (Client.h). See docs/testing.md.
#pragma once

#include "base/Bytes.h"
#include "base/Image.h"
#include "core/ModeMgr.h"
#include "platform/Audio.h"
#include "platform/WindowEvent.h"
#include "resource/SoundMgr.h"
#include "support/StageMode.h"
#include "support/SteppedClock.h"
#include "support/TempFolder.h"

#include <deque>
#include <functional>
#include <mutex>

class Application;
struct ClientInfo;
struct QueuedPrimitive;

// Read by Start.
struct ClientSetup {
    std::vector<std::string> arguments;
    std::function<void(ClientInfo&)> configure; // changes the sample's client information
    bool realModes = false;                     // otherwise both types of mode are a StageMode
    ModeFactory makeMode;                       // a test's own modes, before either
    ModeType firstMode = ModeType::Login;
    std::string firstWorld = "login.rsw";
    bool skipFadeIn = true; // runs the first mode's first frames, so that pixels have their true colours
    AudioOutput audio = AudioOutput::None;
    uint32_t seed = 1;
};

struct NativeBox {
    std::string caption;
    std::string text;
    bool operator==(const NativeBox&) const = default;
};

// What the client did, since the start or since a test cleared it.
struct ClientRecord {
    std::vector<Bytes> sent; // packets with their plain ids, also without a server
    std::vector<PlayedSound> sounds;
    std::vector<ModeMessage> modeMessages; // to a StageMode
    std::vector<NativeBox> nativeBoxes;
    std::vector<std::string> openedAddresses;
};

class Harness {
public:
    using Script = std::function<void()>;

    Harness();
    virtual ~Harness();

    ClientSetup m_setup;
    ClientRecord m_record;
    SteppedClock m_clock;
    // The client folder. Loose files come before the archive, so writing "data/..." replaces a file of the sample.
    TempClientFolder m_folder;

    // Shuts a running client down first; what it saved stays in the folder. False when start-up fails.
    bool Start();
    void Stop();
    // False once the last mode has ended.
    bool IsRunning() const;

    // Time. A frame is one tick of 16 ms.
    void Frames(int count = 1);
    void Wait(uint32_t milliseconds);
    // Runs frames until the condition holds, leaving real time between them for sockets and the loading thread.
    bool RunUntil(const std::function<bool()>& condition, int mostFrames = 2000);
    // Switches and runs until the new mode has faded in.
    void EnterMode(ModeType type, std::string_view worldName = "login.rsw");

    // The player. Each of these runs the frames that the client needs to take it in.
    void Post(std::initializer_list<WindowEvent> events);
    void KeyDown(Key key); // until KeyUp
    void KeyUp(Key key);
    void Press(Key key, std::initializer_list<Key> modifiers = {});
    void Type(std::string_view utf8); // key by key where a US keyboard has one
    void MoveMouse(Point to);
    void MouseDown(Point at, MouseButton button = MouseButton::Left);
    void MouseUp(Point at, MouseButton button = MouseButton::Left);
    void Click(Point at, MouseButton button = MouseButton::Left); // never counts as a double click
    void RightClick(Point at) { Click(at, MouseButton::Right); }
    void DoubleClick(Point at, MouseButton button = MouseButton::Left);
    void Drag(Point from, Point to, MouseButton button = MouseButton::Left);
    void Wheel(Point at, int notches);

    // A modal window blocks its caller, so say beforehand what the player does about it: each script runs once, in
    // turn, inside a modal loop, and may use everything here. A modal window that no script ends is a fault.
    void WhenModal(Script script) { m_modalScripts.push_back(std::move(script)); }
    // Answers every modal window that no queued script is waiting for, for as long as it is set.
    Script m_anyModal;

    // The last frame. The first look at pixels loads the GL driver, which costs more than all the rest of a test.
    Image Pixels();
    Argb PixelAt(Point at);
    std::vector<QueuedPrimitive> Drawn() const;
    // Whether a texture whose name ends so, in any letter case, was drawn.
    bool WasDrawn(std::string_view textureName) const;
    // Writes a png file to a disk path.
    bool Screenshot(const std::string& diskPath);

    std::vector<std::string> SoundNames() const;
    // The lines written to standard error, such as those about missing files.
    std::vector<std::string> Reports() const;

protected:
    virtual void OnFault(const std::string& what);
    size_t UnusedModalScripts() const { return m_modalScripts.size(); }

private:
    void Observe();
    void PlayModalScript();

    std::unique_ptr<Application> m_application;
    std::deque<Script> m_modalScripts;
    bool m_isInScript = false;
    int m_unansweredFrames = 0;
    mutable std::mutex m_reportsMutex;
    std::vector<std::string> m_reports;
};

// The disk path of the sample world that the build generated beside this program. Never write into it.
std::string SampleWorldFolder();
