// A long, seeded session of random play against the sample server: clicks, keys, drags and typing, the server's own
// answers, those answers again out of turn and damaged, hostile packets, boxes and map changes, all at once. Under
// the sanitizers it shows faults that no single story finds. VORNAKEL_SOAK_FRAMES sets its length and
// VORNAKEL_SOAK_SEED its seed (see docs/testing.md).
#include "actor/CGameActor.h"
#include "base/Clock.h"
#include "core/ModeMgr.h"
#include "gamemode/CGameMode.h"
#include "gamemode/packets/Dispatch.h"
#include "graphics/CRenderer.h"
#include "net/Connection.h"
#include "platform/Window.h"
#include "sample/Landmarks.h"
#include "sample/server/MapServer.h"
#include "support/HostileBytes.h"
#include "support/Online.h"
#include "support/WindowPlay.h"
#include "ui/framework/UIWindow.h"
#include "ui/framework/UIWindowMgr.h"
#include "world/CWorld.h"
#include "world/Scene.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <deque>
#include <random>

namespace {

constexpr int kShortRunFrames = 3000;
// A box that is still up after this many frames of answers counts as a hang.
constexpr int kLongestBoxFrames = 1200;
constexpr size_t kKeptPackets = 400;

int Setting(const char* name, int fallback)
{
    const char* value = std::getenv(name);
    return value && *value ? std::atoi(value) : fallback;
}

struct MapStart {
    std::string_view map;
    Point cell;
};

constexpr MapStart kStarts[] = {{sample::kTown, sample::kTownStart},
                                {sample::kField, sample::kFieldStart},
                                {sample::kCave, sample::kCaveStart},
                                {sample::kInn, sample::kInnStart}};

constexpr Key kKeys[] = {
    Key::Escape, Key::Return, Key::Tab,      Key::Space,   Key::Backspace, Key::Delete,   Key::Insert,     Key::Home,
    Key::End,    Key::PageUp, Key::PageDown, Key::Left,    Key::Right,     Key::Up,       Key::Down,       Key::F1,
    Key::F2,     Key::F3,     Key::F4,       Key::F5,      Key::F6,        Key::F7,       Key::F8,         Key::F9,
    Key::F10,    Key::F11,    Key::F12,      Key::A,       Key::B,         Key::C,        Key::E,          Key::G,
    Key::H,      Key::I,      Key::J,        Key::L,       Key::M,         Key::O,        Key::P,          Key::Q,
    Key::R,      Key::S,      Key::T,        Key::U,       Key::V,         Key::W,        Key::X,          Key::Z,
    Key::Digit1, Key::Digit5, Key::Digit9,   Key::Numpad3, Key::Add,       Key::Subtract, Key::Insert,     Key::Comma,
    Key::Period, Key::Slash,  Key::Minus,    Key::Equals,  Key::Backquote, Key::Numpad0,  Key::PrintScreen};

constexpr Key kModifiers[] = {Key::None, Key::None, Key::None, Key::Alt, Key::Control, Key::Shift};

constexpr std::string_view kWords[] = {
    "hello",
    "/sit",
    "/stand",
    "/where",
    "/who",
    "/memo",
    "/em",
    "/effect",
    "/bgm",
    "/sound",
    "/chat",
    "/q",
    "/noctrl",
    "/window",
    "/h",
    "/ex",
    "%",
    "$",
    "a:b",
    "^ff0000red",
    "<ITEMLINK>x<INFO>501,0</INFO></ITEMLINK>",
    "\xed\x95\x9c\xea\xb5\xad\xec\x96\xb4 \xe0\xb8\xa0\xe0\xb8\xb2\xe0\xb8\xa9\xe0\xb8\xb2",
    "%s%s%n%d",
    "/bangbang",
    "/skip",
    "/shopping",
    "/loginout",
    "/set1"};

class Soak : public Online {
protected:
    Soak() : m_random(static_cast<uint32_t>(Setting("VORNAKEL_SOAK_SEED", 1))) {}

    void SetUp() override
    {
        Online::SetUp();
        Enter();
    }

    // The run. Each step is an action of the player or of a server, and takes the frames that it takes.
    void Run(int frames)
    {
        const auto start = std::chrono::steady_clock::now();
        while (m_frames < frames && !HasFailure()) {
            Act();
            if (!IsInGame())
                Reenter();
        }
        const std::chrono::duration<double> time = std::chrono::steady_clock::now() - start;
        std::printf("%d frames, %d actions, %d map changes, %d boxes, %d restarts, %zu packets kept, %.1f s\n",
                    m_frames, m_actions, m_mapChanges, m_boxes, m_restarts, m_packets.size(), time.count());
    }

private:
    int Roll(int below) { return static_cast<int>(m_random() % static_cast<unsigned>(below)); }
    bool Chance(int percent) { return Roll(100) < percent; }
    template <class T, size_t N> const T& Pick(const T (&rows)[N]) { return rows[Roll(N)]; }

    static bool IsInGame() { return ModeMgr().GetGameMode() != nullptr; }

    sample::Visitor* Visitor()
    {
        const std::vector<sample::Visitor*> players = m_server.Players();
        return players.empty() ? nullptr : players.back();
    }

    void Enter()
    {
        EnterWorld();
        Connection().SetReceiveObserver([this](const PacketView& packet) { Keep(packet); });
        // Answers the boxes in every loop, the modal ones inside it included.
        MainWindow().SetEventSource([this] { OnFrame(); });
    }

    // Off the map, by the player's own choice or a packet's: a new start.
    void Reenter()
    {
        ++m_restarts;
        ASSERT_TRUE(Start());
        Enter();
    }

    void OnFrame()
    {
        ++m_frames;
        m_server.Step();
        if (!WindowMgr().IsModalUp()) {
            m_boxFrames = 0;
            return;
        }
        if (m_boxFrames++ == 0)
            ++m_boxes;
        if (m_boxFrames == kLongestBoxFrames) {
            UIWindow* box = WindowMgr().GetModalWindow();
            ADD_FAILURE() << "A box stays up whatever the player does: "
                          << (box ? typeid(*box).name() + (": " + testing::PrintToString(TextsOf(box))) : "none");
            MainWindow().PostEvent(CloseEvent{});
        } else if (m_boxFrames % 4 == 0) {
            AnswerBox();
        }
    }

    // Mostly what ends a box, now and then a stray click or key inside it.
    void AnswerBox()
    {
        const Key answers[] = {Key::Return, Key::Escape, Key::Tab, Pick(kKeys)};
        if (Chance(30)) {
            MainWindow().PostEvent(MouseMoveEvent{RandomPoint()});
            MainWindow().PostEvent(MouseButtonEvent{.button = MouseButton::Left, .isDown = true});
            MainWindow().PostEvent(MouseButtonEvent{.button = MouseButton::Left, .isDown = false});
            return;
        }
        // A syllable still being composed takes every key; the input method gives it up as the player turns to the box.
        MainWindow().PostEvent(CompositionEvent{});
        const Key key = Pick(answers);
        MainWindow().PostEvent(KeyDownEvent{{.key = key, .scanCode = ScanCodeOfKey(key)}});
        MainWindow().PostEvent(KeyUpEvent{key});
    }

    void Keep(const PacketView& packet)
    {
        m_packets.emplace_back(packet.Span().begin(), packet.Span().end());
        if (m_packets.size() > kKeptPackets)
            m_packets.pop_front();
    }

    Point RandomPoint() { return {Roll(Renderer().Width()), Roll(Renderer().Height())}; }

    // Half of the aims are on a window or a figure, where a click does something.
    Point Aim()
    {
        const std::vector<UIWindow*> windows = WindowMgr().TopLevelWindows();
        if (Chance(35) && !windows.empty()) {
            const Rect bounds = windows[Roll(static_cast<int>(windows.size()))]->Bounds();
            return {bounds.x + Roll(std::max(1, bounds.width)), bounds.y + Roll(std::max(1, bounds.height))};
        }
        if (Chance(20) && GameMode()) {
            const std::vector<CGameActor*> actors = GameMode()->World().Actors();
            if (!actors.empty())
                return actors[Roll(static_cast<int>(actors.size()))]->m_screenPos - Point{0, 12};
        }
        return RandomPoint();
    }

    void Act()
    {
        ++m_actions;
        const int roll = Roll(100);
        if (roll < 22)
            Click(Aim(), Chance(75) ? MouseButton::Left : MouseButton::Right);
        else if (roll < 26)
            DoubleClick(Aim());
        else if (roll < 34)
            Drag(Aim(), Aim(), Chance(85) ? MouseButton::Left : MouseButton::Right);
        else if (roll < 37)
            Wheel(Aim(), Roll(7) - 3);
        else if (roll < 39)
            MoveMouse(Aim());
        else if (roll < 52)
            PressKey();
        else if (roll < 55)
            Say();
        else if (roll < 56)
            Compose();
        else if (roll < 64)
            ServerActs();
        else if (roll < 74)
            Replay();
        else if (roll < 86)
            Damage();
        else if (roll < 94)
            Hostile();
        else if (roll < 99 || Chance(50))
            Frames(1 + Roll(40));
        else
            DamageStream();
    }

    void PressKey()
    {
        const Key modifier = Pick(kModifiers);
        if (modifier == Key::None)
            Press(Pick(kKeys));
        else
            Press(Pick(kKeys), {modifier});
    }

    void Say()
    {
        Press(Key::Return);
        std::string line(Pick(kWords));
        for (int word = Roll(3); word > 0; --word)
            line += ' ' + std::string(Pick(kWords));
        Post({TextEvent{line}});
        Press(Key::Return);
    }

    // The input method: a syllable being put together, then finished, dropped or left half made while focus goes.
    void Compose()
    {
        constexpr std::string_view kParts[] = {"\xe3\x85\x8e", "\xed\x95\x98", "\xed\x95\x9c"};
        Post({CompositionEvent{std::string(Pick(kParts)), Roll(2)}});
        Post({CandidatesEvent{{std::string(Pick(kParts)), std::string(Pick(kParts))}, Roll(3) - 1}});
        switch (Roll(3)) {
        case 0:
            Post({CompositionEvent{}, TextEvent{std::string(Pick(kParts))}});
            break;
        case 1:
            Post({CompositionEvent{}});
            break;
        default:
            Post({FocusEvent{false}, FocusEvent{true}});
            break;
        }
    }

    // What the sample server does of its own accord: it moves the player, opens its windows and talks.
    void ServerActs()
    {
        sample::Visitor* visitor = Visitor();
        if (!visitor || !visitor->m_character)
            return;
        switch (Roll(6)) {
        case 0: {
            const MapStart& start = Pick(kStarts);
            sample::WarpTo(*visitor, start.map, start.cell);
            ++m_mapChanges;
            break;
        }
        case 1:
            sample::OpenWares(*visitor);
            break;
        case 2:
            sample::OpenStorage(*visitor);
            break;
        case 3:
            sample::OpenStall(*visitor);
            break;
        case 4:
            sample::Tell(*visitor, Pick(kWords));
            break;
        default:
            sample::SendStatus(*visitor);
            break;
        }
        Frames(1 + Roll(10));
    }

    Bytes KeptPacket() { return m_packets.empty() ? Bytes() : m_packets[Roll(static_cast<int>(m_packets.size()))]; }

    // A packet that came earlier, again, whatever has happened since. Some of them end the stay on the map.
    void Replay()
    {
        if (const Bytes packet = KeptPacket(); !packet.empty())
            Dispatch(packet);
    }

    // An earlier packet with flipped bytes, or cut short, or longer than it was.
    void Damage()
    {
        Bytes packet = KeptPacket();
        if (packet.size() < 2)
            return;
        switch (Roll(4)) {
        case 0:
            for (int flips = 1 + Roll(4); flips > 0 && packet.size() > 2; --flips)
                packet[2 + Roll(static_cast<int>(packet.size()) - 2)] ^= static_cast<uint8_t>(1 << Roll(8));
            break;
        case 1:
            packet.resize(2 + Roll(static_cast<int>(packet.size()) - 1));
            break;
        case 2:
            for (int more = 1 + Roll(64); more > 0; --more)
                packet.push_back(static_cast<uint8_t>(m_random()));
            break;
        default:
            // A length field that lies, where there is one.
            if (packet.size() >= 4)
                hostile::Plant(packet, 2, static_cast<uint32_t>(m_random()), 2);
            break;
        }
        Dispatch(packet);
    }

    // Bytes that break the framing of the stream, among the server's own. The connection stays out of step, so the
    // player starts again after a while.
    void DamageStream()
    {
        Bytes bytes = KeptPacket();
        if (bytes.size() < 4)
            return;
        hostile::Plant(bytes, 2, static_cast<uint32_t>(m_random()), 2);
        bytes.resize(1 + Roll(static_cast<int>(bytes.size())));
        Connection().Feed(bytes);
        Frames(20 + Roll(200));
        Reenter();
    }

    // Any packet that the client handles, of zeros, ones or noise, about the player or a figure in sight.
    void Hostile()
    {
        if (m_sweptIds.empty())
            m_sweptIds = hostile::SweptIds();
        Bytes packet =
            hostile::Fill(m_sweptIds[Roll(static_cast<int>(m_sweptIds.size()))], Roll(hostile::kFillings), m_random);
        if (Chance(60) && GameMode()) {
            std::vector<CGameActor*> subjects = GameMode()->World().Actors();
            if (CGameActor* player = CurrentPlayerActor(); player && (subjects.empty() || Chance(30)))
                subjects = {player};
            if (!subjects.empty())
                hostile::Plant(packet, Pick({2, 4, 6, 8}), subjects[Roll(static_cast<int>(subjects.size()))]->Gid());
        }
        Dispatch(packet);
    }

    void Dispatch(const Bytes& packet)
    {
        if (CGameMode* mode = GameMode())
            DispatchPacket(*mode, PacketView(ByteView(packet)));
        Frames();
    }

    std::mt19937 m_random;
    std::deque<Bytes> m_packets;
    std::vector<uint16_t> m_sweptIds;
    int m_frames = 0;
    int m_boxFrames = 0;
    int m_actions = 0;
    int m_mapChanges = 0;
    int m_boxes = 0;
    int m_restarts = 0;
};

TEST_F(Soak, RandomPlayLeavesTheClientSound)
{
    Run(Setting("VORNAKEL_SOAK_FRAMES", kShortRunFrames));
    EXPECT_TRUE(IsRunning());
}

} // namespace
