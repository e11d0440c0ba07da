// Puts the client on a map, and watches it there.
#include "support/InGame.h"

#include "actor/CPc.h"
#include "base/Numeric.h"
#include "core/ClientInfo.h"
#include "core/FrameTimer.h"
#include "gamemode/packets/Dispatch.h"
#include "graphics/CRenderer.h"
#include "net/Connection.h"
#include "session/CSession.h"
#include "session/JobRules.h"
#include "ui/framework/UIWindowMgr.h"
#include "world/CView.h"
#include "world/CWorld.h"

namespace {

constexpr int kSomeNpcJob = 46;
constexpr int kSomeMonsterJob = 1002;
constexpr int kWalkSpeed = 150;

void PrepareCharacter(CSession& session, uint32_t id, std::string_view name)
{
    session.m_account.aid = id;
    // Login tick and server time are both taken from the client's clock, so the two start out
    // together.
    session.m_account.loginTick = Now();
    session.SetPlayerInfo(0, kMale, name, kWalkSpeed);
    session.m_player.look.headStyle = 1;
    PlayerStatus& status = session.m_status;
    status.level = 10;
    status.hp = status.maxHp = 100;
    status.sp = status.maxSp = 50;
    session.SetServerTime(Now());
}

} // namespace

// Takes the place of a window that the test does not want for real. It draws nothing and is no
// target for the mouse, so clicks go past it, and each message it gets ends up in Note.
class InGame::StandIn : public UIWindow {
public:
    StandIn(InGame& test, WindowId id) : m_test(test), m_window(id) {}

    bool IsHitTarget() const override { return false; }
    void DrawToScreen() override {}

private:
    MsgArg OnMsg(UIWindow*, WindowMsg msg, const MsgArgs& args) override { return m_test.Note(m_window, msg, args); }

    InGame& m_test;
    WindowId m_window;
};

class InGame::StandInBox : public UIWindow {
public:
    explicit StandInBox(ButtonId answer) : m_answer(answer) {}

    // Answers as soon as it is processed, so a modal box ends without a WhenModal script.
    void OnProcess() override { WindowMgr().SetModalResult(m_answer); }

private:
    ButtonId m_answer;
};

void PrintTo(const ChatLine& line, std::ostream* out)
{
    *out << fmt::format("\"{}\" in {:06X}, kind {}", line.text, line.colour.value, Raw(line.kind));
}

InGame::InGame()
{
    // Start would skip the fade of the first mode only; Enter does the same for the map itself.
    m_setup.skipFadeIn = false;
    // Only the game mode is real; the login mode that Start begins with is a StageMode.
    m_setup.makeMode = [this](ModeType type) -> std::unique_ptr<CMode> {
        if (type == ModeType::Game)
            return std::make_unique<CGameMode>();
        return std::make_unique<StageMode>(m_record.modeMessages);
    };
}

void InGame::SetUp()
{
    ASSERT_TRUE(Start());
    Config().showTipsAtStartup = false;
    // Factories must be in place before Enter, or the windows that the map opens would be real
    // ones.
    if (!m_allWindowsReal)
        UseStandIns();
    PrepareCharacter(Session(), kPlayerId, kPlayerName);
    Enter(m_map, m_startCell);
    // A failed entry ends here, before a test calls Player, which dereferences without a check.
    ASSERT_TRUE(GameMode());
    ASSERT_TRUE(Mode().Player());
}

void InGame::UseStandIns()
{
    for (int number = 0; number < kWindowIdCount; ++number) {
        const auto id = static_cast<WindowId>(number);
        if (std::ranges::count(m_realWindows, id) == 0)
            WindowMgr().SetFactory(id, [this, id] { return std::make_unique<StandIn>(*this, id); });
    }
    // Message boxes are replaced whatever m_realWindows lists. The answer is read when a box is
    // made, so changing m_boxAnswer affects later boxes only.
    WindowMgr().SetMessageBoxFactory([this](std::string_view text, const MessageBoxStyle& style, bool) {
        m_boxTexts.emplace_back(text);
        auto box = std::make_unique<StandInBox>(m_boxAnswer);
        box->Create(style.size);
        return box;
    });
}

void InGame::Enter(std::string_view map, Point cell)
{
    // Map and cell go into the session before the mode that needs them starts; the mode's world is
    // the map's name with its ending, as "flat" gives "flat.rsw".
    Session().m_map.name = map;
    Session().SetPlayerPosDir(cell.x, cell.y, 4);
    ModeMgr().LeaveMode();
    ModeMgr().Start(ModeType::Game, fmt::format("{}.rsw", map));
    Frames();
    // The first frame has begun the fade; the clock then jumps past it, as in Harness::Start.
    m_clock.Advance(CMode::kFadeMs + 1);
    StartFrameTimer();
    Frames();
    // Comes last, so a test sees only what happens after the client has arrived.
    ClearRecords();
}

// Leaves the mode messages, native boxes and opened addresses in m_record alone.
void InGame::ClearRecords()
{
    m_record.sent.clear();
    m_record.sounds.clear();
    m_chatLines.clear();
    m_boxTexts.clear();
    m_windowMessages.clear();
}

CGameActor& InGame::Player()
{
    return *CurrentPlayerActor();
}

// Goes straight to the handler and runs no frame, so the effect can be checked at once. An id
// without a handler fails the test but does not stop it.
void InGame::Receive(const Packet& packet)
{
    const Bytes bytes = packet.Build();
    EXPECT_TRUE(DispatchPacket(Mode(), bytes)) << fmt::format("Packet 0x{:04x} has no handler", packet.Id());
}

void InGame::Arrive(std::initializer_list<Packet> packets)
{
    // Takes the way through the connection instead; all packets are fed in before the one frame
    // runs.
    for (const Packet& packet : packets)
        Connection().Feed(packet.Build());
    Frames();
}

CGameActor& InGame::Spawn(const ACTOR_ENTRY_INFO& entry)
{
    CGameActor& actor = Mode().World().AddActor<CGameActor>(
        entry.id, IsPcJob(entry.job) ? std::make_unique<CPc>() : CGameMode::CreateNpcActor(entry.job));
    // The message takes a pointer to a changeable entry, and the caller's is const.
    ACTOR_ENTRY_INFO copy = entry;
    actor.SendMsg(nullptr, ActorMsg::EnterStanding, &copy, 0);
    Frames();
    return actor;
}

CGameActor& InGame::SpawnJob(uint32_t id, int job, Point cell)
{
    return Spawn({{.id = static_cast<int>(id), .job = job, .speed = kWalkSpeed, .hair = 1}, cell.x, cell.y});
}

CGameActor& InGame::SpawnNpc(uint32_t id, Point cell)
{
    return SpawnJob(id, kSomeNpcJob, cell);
}

CGameActor& InGame::SpawnMonster(uint32_t id, Point cell)
{
    return SpawnJob(id, kSomeMonsterJob, cell);
}

CGameActor& InGame::SpawnPc(uint32_t id, Point cell)
{
    return SpawnJob(id, 0, cell);
}

void InGame::Name(uint32_t id, std::string_view name)
{
    // Fills both name tables, so the short and the full name agree.
    Mode().m_names.actorNames[id] = Mode().m_names.actorFullNames[id].name = name;
}

Point InGame::OnScreen(Point cell)
{
    // Projected with the camera as it stands, so the point is out of date once the camera moves.
    const ScreenVertex point = Renderer().ProjectVertex(OnGround(CellToWorld(cell)), CameraViewMatrix());
    return {ToInt(point.x), ToInt(point.y)};
}

Point InGame::OnScreen(const CGameActor& actor)
{
    // Screen y grows downwards, so this is 15 pixels above the actor's stored position.
    return actor.m_screenPos - Point{0, 15};
}

std::vector<uint16_t> InGame::SentIds() const
{
    std::vector<uint16_t> ids;
    for (const Bytes& packet : m_record.sent)
        ids.push_back(GetPacketId(packet));
    return ids;
}

std::vector<Bytes> InGame::Sent(uint16_t id) const
{
    std::vector<Bytes> packets = m_record.sent;
    std::erase_if(packets, [id](const Bytes& packet) { return GetPacketId(packet) != id; });
    return packets;
}

PacketView InGame::LastSent() const
{
    // The view refers to bytes in m_record, so do not keep it past ClearRecords. Without a packet
    // it is empty.
    return m_record.sent.empty() ? PacketView() : PacketView(m_record.sent.back());
}

PacketView InGame::LastSent(uint16_t id) const
{
    PacketView last;
    for (const Bytes& packet : m_record.sent) {
        if (GetPacketId(packet) == id)
            last = packet;
    }
    return last;
}

bool InGame::WasSent(const Packet& packet) const
{
    // Compares whole packets, so one differing byte in any field counts as not sent.
    return std::ranges::count(m_record.sent, packet.Build()) > 0;
}

std::vector<std::string> InGame::ChatTexts() const
{
    std::vector<std::string> texts;
    for (const ChatLine& line : m_chatLines)
        texts.push_back(line.text);
    return texts;
}

std::vector<WindowMessage> InGame::MessagesTo(WindowId window) const
{
    std::vector<WindowMessage> messages = m_windowMessages;
    std::erase_if(messages, [window](const WindowMessage& message) { return message.window != window; });
    return messages;
}

std::vector<WindowMessage> InGame::MessagesTo(WindowId window, WindowMsg msg) const
{
    std::vector<WindowMessage> messages = MessagesTo(window);
    std::erase_if(messages, [msg](const WindowMessage& message) { return message.msg != msg; });
    return messages;
}

MsgArg InGame::Note(WindowId window, WindowMsg msg, const MsgArgs& args)
{
    // Recorded before the test's hook runs, so the hook already finds the message among the
    // records.
    m_windowMessages.push_back({window, msg, {args[0], args[1], args[2], args[3]}});
    if (window == WindowId::Chat && msg == WindowMsg::AddChatLine)
        m_chatLines.push_back({args[0].Text(), args[1].As<Bgr>(), args[2].As<ChatKind>(), args[3].Text()});
    // Without a hook the sender gets a default MsgArg as the answer.
    return m_onWindowMessage ? m_onWindowMessage(window, msg, args) : MsgArg();
}
