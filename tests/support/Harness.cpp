// Starts, drives and watches the client.
#include "support/Harness.h"

#include "app/Application.h"
#include "base/Numeric.h"
#include "base/Random.h"
#include "base/Report.h"
#include "base/Text.h"
#include "core/ClientInfo.h"
#include "core/FrameTimer.h"
#include "core/ModeHost.h"
#include "graphics/CRenderer.h"
#include "net/Connection.h"
#include "platform/Dialogs.h"
#include "platform/ImageCodec.h"
#include "platform/SettingsStore.h"
#include "replay/CReplayMgr.h"
#include "session/CGuildInfo.h"
#include "session/PlayerState.h"
#include "session/SkillCooltimes.h"

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// Runs the client inside the test's own process, on a mirrored copy of the sample world, and plays
// the part of its user. Start builds the application, attaches the observers that fill m_record,
// and only then starts the first mode. The input methods queue events on the main window and run
// frames so that the client takes them in. While a modal window blocks its caller, the window's
// event source calls PlayModalScript, whose scripts drive the client through the same methods.
constexpr uintmax_t kLargestCopiedFile = 32 * 1024;
constexpr int kUnansweredFrameLimit = 10;
constexpr int kDragSteps = 4;

// Large files are only ever read or replaced as a whole, so a link to them keeps writes private too.
void MirrorSampleWorld(const fs::path& target)
{
    const fs::path source = SampleWorldFolder();
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(source)) {
        const fs::path mirror = target / entry.path().lexically_relative(source);
        // The iterator gives a folder before its contents, so the parent of each file is already
        // there.
        if (entry.is_directory())
            fs::create_directory(mirror);
        else if (entry.file_size() > kLargestCopiedFile)
            fs::create_symlink(entry.path(), mirror);
        else
            fs::copy_file(entry.path(), mirror);
    }
}

WindowEvent DownEvent(Key key)
{
    return KeyDownEvent{{.key = key, .scanCode = ScanCodeOfKey(key)}};
}

// Letters of either case share the key of the capital: 'a' and 'A' both give 'A'. The lead byte of
// a multi-byte character falls through to Slash.
Key KeyOfCharacter(char32_t character)
{
    if (InRange(character, 'a', 'z'))
        return static_cast<Key>(character - 'a' + 'A');
    if (InRange(character, 'A', 'Z') || InRange(character, '0', '9') || character == ' ')
        return static_cast<Key>(character);
    // Signs stand on keys that no hot key uses alone; any one of them makes the text that follows count as typed.
    return character == ',' ? Key::Comma : character == '.' ? Key::Period : Key::Slash;
}

size_t Utf8Length(char lead)
{
    // The leading one bits of the first byte give the length: 0xC3 has two, 0xE2 three. ASCII has
    // none, hence the minimum of 1, which also keeps Type moving forward.
    return std::max(1, std::countl_one(static_cast<uint8_t>(lead)));
}

} // namespace

std::string SampleWorldFolder()
{
    // Resolving the link to the running program makes the result independent of the working
    // directory.
    return fs::read_symlink("/proc/self/exe").replace_filename("sample-world");
}

Harness::Harness()
{
    MirrorSampleWorld(m_folder.Path());
    // Reports may come from other threads, hence the lock, which Reports takes too. Unlike
    // m_record, these lines are kept over a restart.
    SetReportSink([this](std::string_view line) {
        const std::lock_guard lock(m_reportsMutex);
        // Not fmt::print, which throws when standard error is a file on a full disk.
        std::fprintf(stderr, "%s\n", m_reports.emplace_back(line).c_str());
    });
    SetDialogHooks({
        .showBox =
            [this](std::string_view caption, std::string_view text, BoxLook) {
                m_record.nativeBoxes.push_back({std::string(caption), std::string(text)});
            },
        .openAddress = [this](std::string_view address) { m_record.openedAddresses.emplace_back(address); },
    });
}

Harness::~Harness()
{
    // The client goes first, so that what it reports while shutting down still reaches the sink.
    // The hooks and the sink capture this object and must be gone before its members are.
    Stop();
    SetDialogHooks({});
    SetReportSink({});
}

bool Harness::Start()
{
    Stop();
    // These globals outlive the application, so a second Start would otherwise inherit the state
    // of the first.
    m_record = {};
    Config() = {};
    g_guildInfo = CGuildInfo{};
    g_skillCooltimeList = SkillCooltimeList{};
    g_timeLimitList.clear();
    OpenSettings(m_folder.PathOf("settings.ini"));

    ApplicationOptions options{
        .commandLine = ParseCommandLine(m_setup.arguments),
        .display = Display::Kind::Offscreen,
        .audio = m_setup.audio,
        .adjustConfig =
            [this](ClientInfo& config) {
                // Set before the test's own configure runs, so that a test can override them; the
                // language follows last, to heed a service type chosen there.
                config.readFolder = true;
                config.showTipsAtStartup = false;
                if (m_setup.configure)
                    m_setup.configure(config);
                SetLanguageByServiceType();
            },
        .makeMode = m_setup.makeMode,
    };
    // A factory from the test wins, then realModes, which leaves the factory empty; otherwise both
    // types become a StageMode.
    if (!options.makeMode && !m_setup.realModes)
        options.makeMode = [this](ModeType) { return std::make_unique<StageMode>(m_record.modeMessages); };

    m_application = std::make_unique<Application>(std::move(options));
    if (!m_application->Start()) {
        Stop();
        return false;
    }
    // Observing begins before the first mode starts, so what that mode sends or plays is recorded.
    // Seeding here keeps random numbers drawn during start-up from shifting the mode's sequence.
    Observe();
    SeedRand(m_setup.seed);
    ModeMgr().Start(m_setup.firstMode, m_setup.firstWorld);
    if (m_setup.skipFadeIn) {
        Frames();
        // Jumps past the fade instead of running its frames; the frame timer is then started again
        // from the new time.
        m_clock.Advance(CMode::kFadeMs + 1);
        StartFrameTimer();
        Frames();
    }
    return true;
}

void Harness::Observe()
{
    MainWindow().SetEventSource([this] { PlayModalScript(); });
    SoundMgr().SetObserver([this](const PlayedSound& sound) { m_record.sounds.push_back(sound); });
    // Copies the bytes, so the record does not depend on the sender's buffer.
    Connection().SetSendObserver(
        [this](const PacketView& packet) { m_record.sent.emplace_back(packet.Span().begin(), packet.Span().end()); });
}

void Harness::Stop()
{
    m_application.reset();
    g_replayPlaying = 0; // a plain global: a playback left running would outlive the client
}

bool Harness::IsRunning() const
{
    return m_application && ModeMgr().GetCurrentMode();
}

void Harness::Frames(int count)
{
    // Checked before each frame, so the loop stops early when the last mode ends. In a script the
    // blocked caller is still on the stack, and RunFrame takes the place of Step.
    for (; count > 0 && IsRunning(); --count) {
        if (m_isInScript)
            ModeMgr().RunFrame();
        else
            ModeMgr().Step();
    }
}

void Harness::Wait(uint32_t milliseconds)
{
    // Rounds up to whole ticks: 17 ms runs two frames of 16 ms, and 0 runs none.
    Frames(static_cast<int>((milliseconds + kTickMs - 1) / kTickMs));
}

bool Harness::RunUntil(const std::function<bool()>& condition, int mostFrames)
{
    // The condition is tested before the first frame and once more after the last, so one that
    // already holds costs no frame.
    for (; !condition(); --mostFrames) {
        if (mostFrames <= 0 || !IsRunning())
            return false;
        Frames();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void Harness::EnterMode(ModeType type, std::string_view worldName)
{
    ModeMgr().Switch(type, worldName);
    Wait(CMode::kFadeMs + 2 * kTickMs);
}

// Called through the main window's event source. Without a modal window, or inside a script, it
// only resets the count, so only unanswered calls in a row add up.
void Harness::PlayModalScript()
{
    if (m_isInScript || !ModeMgr().Host().IsModalWindowUp()) {
        m_unansweredFrames = 0;
    } else if (!m_modalScripts.empty() || m_anyModal) {
        Script script = m_anyModal;
        if (!m_modalScripts.empty()) {
            // Taken off the queue before it runs, so UnusedModalScripts no longer counts it and
            // the script may queue others.
            script = std::move(m_modalScripts.front());
            m_modalScripts.pop_front();
        }
        // The script's own frames lead back here; the flag keeps them from starting another script
        // inside this one.
        m_isInScript = true;
        Frames(); // the player sees the window first
        script();
        // Equality raises the fault once per row of unanswered calls. The base OnFault aborts, so
        // the close event is posted only when an override returns.
        m_isInScript = false;
    } else if (++m_unansweredFrames == kUnansweredFrameLimit) {
        OnFault("A modal window is up and no WhenModal script ends it");
        MainWindow().PostEvent(CloseEvent{});
    }
}

void Harness::OnFault(const std::string& what)
{
    Report(what);
    std::abort();
}

void Harness::Post(std::initializer_list<WindowEvent> events)
{
    for (const WindowEvent& event : events)
        MainWindow().PostEvent(event);
    Frames();
}

void Harness::KeyDown(Key key)
{
    Post({DownEvent(key)});
}

void Harness::KeyUp(Key key)
{
    Post({KeyUpEvent{key}});
}

void Harness::Press(Key key, std::initializer_list<Key> modifiers)
{
    // The whole chord is queued before any frame runs, with the modifiers down before the key and
    // up after it.
    for (Key modifier : modifiers)
        MainWindow().PostEvent(DownEvent(modifier));
    MainWindow().PostEvent(DownEvent(key));
    MainWindow().PostEvent(KeyUpEvent{key});
    for (Key modifier : modifiers)
        MainWindow().PostEvent(KeyUpEvent{modifier});
    Frames();
}

void Harness::Type(std::string_view utf8)
{
    while (!utf8.empty()) {
        // A sequence cut off at the end of the text yields just the bytes that are left.
        const std::string character(utf8.substr(0, Utf8Length(utf8[0])));
        const Key key = KeyOfCharacter(static_cast<uint8_t>(utf8[0]));
        // Elements of an initializer list are const, so the loop copies each event and moves the
        // copy.
        for (WindowEvent event : {DownEvent(key), WindowEvent(TextEvent{character}), WindowEvent(KeyUpEvent{key})})
            MainWindow().PostEvent(std::move(event));
        utf8.remove_prefix(character.size());
    }
    Frames();
}

void Harness::MoveMouse(Point to)
{
    Post({MouseMoveEvent{to}});
}

void Harness::MouseDown(Point at, MouseButton button)
{
    // The move gets a frame of its own, so the client knows what is under the pointer before the
    // press comes.
    MoveMouse(at);
    Post({MouseButtonEvent{.button = button, .isDown = true}});
}

void Harness::MouseUp(Point at, MouseButton button)
{
    Post({MouseMoveEvent{at}, MouseButtonEvent{.button = button, .isDown = false}});
    Frames(); // deletes the windows that the release closed
}

void Harness::Click(Point at, MouseButton button)
{
    MouseDown(at, button);
    MouseUp(at, button);
}

void Harness::DoubleClick(Point at, MouseButton button)
{
    Click(at, button);
    // Follows a complete click, so the client sees press, release, double-click press and release,
    // all at one place.
    Post({MouseButtonEvent{.button = button, .isDown = true, .isDoubleClick = true}});
    MouseUp(at, button);
}

void Harness::Drag(Point from, Point to, MouseButton button)
{
    MouseDown(from, button);
    const Point way = to - from;
    // Multiplying before dividing makes the last step land exactly on the target: a way of 10
    // gives 2, 5, 7 and 10.
    for (int step = 1; step <= kDragSteps; ++step)
        MoveMouse(from + Point{way.x * step / kDragSteps, way.y * step / kDragSteps});
    MouseUp(to, button);
}

void Harness::Wheel(Point at, int notches)
{
    Post({MouseMoveEvent{at}, WheelEvent{notches}});
}

Image Harness::Pixels()
{
    return Renderer().ReadPixels();
}

Argb Harness::PixelAt(Point at)
{
    return Pixels().At(at);
}

std::vector<QueuedPrimitive> Harness::Drawn() const
{
    return Renderer().DrawnPrimitives();
}

bool Harness::WasDrawn(std::string_view textureName) const
{
    return std::ranges::any_of(Drawn(), [wanted = ToLower(textureName)](const QueuedPrimitive& primitive) {
        return ToLower(primitive.textureName).ends_with(wanted);
    });
}

bool Harness::Screenshot(const std::string& diskPath)
{
    const Bytes file = EncodeImage(Pixels(), ImageFormat::Png);
    // When encoding fails, the file is not opened, so an older picture at that path stays as it
    // was.
    return !file.empty() && (std::ofstream(diskPath, std::ios::binary) << AsText(file)).good();
}

std::vector<std::string> Harness::SoundNames() const
{
    std::vector<std::string> names;
    for (const PlayedSound& sound : m_record.sounds)
        names.push_back(sound.name);
    return names;
}

std::vector<std::string> Harness::Reports() const
{
    const std::lock_guard lock(m_reportsMutex);
    return m_reports;
}
