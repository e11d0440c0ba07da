// The entry queue's rows, requests and packet handlers. The windows are reached by id and message only.
#include "guide/CEntryQueueMgr.h"

#include "base/Numeric.h"
#include "base/Text.h"
#include "net/PacketView.h"
#include "net/Send.h"
#include "resource/SoundMgr.h"
#include "script/CLuaBridge.h"
#include "script/Messages.h"
#include "script/NLuaState.h"
#include "ui/framework/ChatLines.h"
#include "ui/framework/MessageBoxStyle.h"
#include "ui/framework/SendToWindow.h"
#include "ui/framework/UIWindowMgr.h"

namespace {

using namespace entry_queue;

// The sending and notice codes below are matched by value against packet fields and message
// numbers, so changing one changes what the player sees for that server reply.
constexpr Bgr kNoticeColour{0x4763FF};
constexpr Bgr kCancelColour{0x0000FF};

constexpr int kMsgAccepted = 2099;
constexpr int kMsgLeftQueue = 2114;
constexpr int kMsgReady = 2115;
constexpr int kMsgCancelled = 2110;
constexpr int kMsgCancelledByServer = 2113;

// The apply results of 0x08D8 that the player is told about; 9 and 10 take their messages the other way round.
struct Refusal {
    int result;
    int message;
};
// A result with no entry here gets no box at all, since OnApplyAck looks it up and stays silent
// when nothing is found. Result 2 shows message 2100, while result 11 shows nothing.
constexpr Refusal kApplyRefusals[] = {{2, 2100}, {3, 2101}, {4, 2102}, {5, 2103},  {6, 2104},
                                      {7, 2105}, {8, 2106}, {9, 2108}, {10, 2107}, {15, 2109}};
// The results that 0x08DB and 0x08DE share.
constexpr Refusal kQueueNotices[] = {{3, 2111}, {11, 2112}};

constexpr int kAccepted = 1;
constexpr int kCancelled = 1;
constexpr int kCancelledByServer = 14;
constexpr int kForwardKind = 1;

void ShowBox(int message)
{
    TellPlayer(GetMsgString(message));
}

void PlaySound(std::string_view name)
{
    SoundMgr().PlayWave(name, 0, 0, 0, 250, 40, 1.0f);
}

// The text is ended at its first zero byte before it is cut to at most 23 bytes, so a field filled
// with 24 bytes and no zero still leaves room for one when the name is sent back.
std::string NameField(std::string_view name)
{
    return std::string(CutToBytes(UpToZero(name), kNameWidth - 1));
}

} // namespace

EntryQueueMap g_entryQueueRows;

// Loading the rows here works although the instance is still being built, because AddEntryQueue
// stores through the static AddRow and never asks for the manager.
CEntryQueueMgr::CEntryQueueMgr()
{
    ReloadList();
}

// Row pointers handed out by FindRow or kept as the selection dangle from here on.
CEntryQueueMgr::~CEntryQueueMgr()
{
    g_entryQueueRows.clear();
}

void CEntryQueueMgr::ReloadList()
{
    LuaBridge().Call("ReadEntryQueueList");
}

// try_emplace leaves an existing entry untouched, which keeps the selected row's contents stable
// across a reload. The id is cast to unsigned for the key, so -1 is stored under 4294967295, and
// FindRow must make the same cast to find it.
bool CEntryQueueMgr::AddRow(const ENTRY_QUEUE_INFO& row)
{
    return g_entryQueueRows.try_emplace(static_cast<uint32_t>(row.id), row).second;
}

const ENTRY_QUEUE_INFO* CEntryQueueMgr::FindRow(int id) const
{
    const auto found = g_entryQueueRows.find(static_cast<uint32_t>(id));
    return found != g_entryQueueRows.end() ? &found->second : nullptr;
}

// A linear search with an exact comparison. Names need not be unique as ids are, so the first
// match in the map's order wins.
const ENTRY_QUEUE_INFO* CEntryQueueMgr::FindRowByName(std::string_view name) const
{
    for (const auto& [id, row] : g_entryQueueRows)
        if (row.name == name)
            return &row;
    return nullptr;
}

// Only the queue name is tested for being empty: a selected row is used even if its name is empty.
// The result is a copy, so it outlives a change of selection.
std::optional<std::string> CEntryQueueMgr::RequestName() const
{
    if (m_selectedRow)
        return m_selectedRow->name;
    if (!m_queueName.empty())
        return m_queueName;
    return std::nullopt;
}

void CEntryQueueMgr::SendApply(int kind, std::string_view name) const
{
    SendPacket(Packet(0x08d7).U16(kind).Text(name, kNameWidth));
}

// Without a row, as after a refused cancel, the queue's own name still tells the server which queue is meant.
void CEntryQueueMgr::SendCancel() const
{
    if (const std::optional<std::string> name = RequestName())
        SendPacket(Packet(0x08da).Text(*name, kNameWidth));
}

// A refusal ends the wait before the name is looked up, so it takes effect even when there is no
// name and nothing is sent. Accepting leaves the wait as it is.
void CEntryQueueMgr::SendEntryAnswer(int answer)
{
    if (answer == kNo)
        m_waiting = false;
    if (const std::optional<std::string> name = RequestName())
        SendPacket(Packet(0x08e0).U8(answer).Text(*name, kNameWidth).Text(m_entryName, kNameWidth));
}

void CEntryQueueMgr::SendQueueName() const
{
    if (const std::optional<std::string> name = RequestName())
        SendPacket(Packet(0x090a).Text(*name, kNameWidth));
}

// The value goes on the wire before the name, the reverse of the parameters.
void CEntryQueueMgr::SendQueueCommand(std::string_view name, int value) const
{
    SendPacket(Packet(0x08dd).U8(value).Text(name, kNameWidth));
}

bool CEntryQueueMgr::HandlePacket(const PacketView& packet)
{
    struct Handler {
        uint16_t id;
        void (CEntryQueueMgr::*handle)(const PacketView&);
    };
    // All entries share one member signature, which is why ClearSelection and OnIgnored take a
    // packet that they do not read. An ignored id still counts as handled and returns true.
    static constexpr Handler kHandlers[] = {
        {0x08d8, &CEntryQueueMgr::OnApplyAck},    {0x08d9, &CEntryQueueMgr::OnQueueState},
        {0x08db, &CEntryQueueMgr::OnQueueResult}, {0x08dc, &CEntryQueueMgr::OnIgnored},
        {0x08de, &CEntryQueueMgr::OnApplyResult}, {0x08df, &CEntryQueueMgr::OnReady},
        {0x08e1, &CEntryQueueMgr::OnForward},     {0x090e, &CEntryQueueMgr::ClearSelection},
    };
    for (const Handler& handler : kHandlers) {
        if (handler.id == GetPacketId(packet)) {
            (this->*handler.handle)(packet);
            return true;
        }
    }
    return false;
}

void CEntryQueueMgr::OnApplyAck(const PacketView& packet)
{
    const int result = packet.U8(2);
    if (result != kAccepted) {
        // The leading :: is needed: inside the class, a plain FindRow would find the member that
        // looks up queue rows and hide the table search.
        if (const Refusal* refusal = ::FindRow(kApplyRefusals, &Refusal::result, result))
            ShowBox(refusal->message);
        return;
    }
    WindowMgr().ToggleWindow(WindowId::EntryQueueStandBy);
    m_queueName = NameField(packet.Text(3, kNameWidth));
    PlaySound("se_btg_request.wav");
    PrintChat(ChatText(kMsgAccepted), kNoticeColour);
    m_waiting = true;
}

// The name field starts at byte 2 and is 24 bytes wide, so the number passed on to the window is
// read at byte 26.
void CEntryQueueMgr::OnQueueState(const PacketView& packet)
{
    m_waiting = true;
    const UIWindow* standBy = WindowMgr().MakeWindow(WindowId::EntryQueueStandBy);
    const std::string name = packet.Text(2, kNameWidth);
    // An existing selection is kept; the packet's name is looked up only when there is none, for
    // instance after ForgetRequest.
    if (!m_selectedRow)
        m_selectedRow = FindRowByName(name);
    // The window is told the state only when a row is known, because the total comes from its two
    // limits: 10 and 15 give 25.
    if (standBy && m_selectedRow)
        SendToWindow(WindowId::EntryQueueStandBy, WindowMsg::ShowQueueState, name,
                     m_selectedRow->limitA + m_selectedRow->limitB, static_cast<int>(packet.U32(26)));
    WindowMgr().DeleteWindow(WindowId::EntryQueue);
}

// Results 1 and 14 end the wait and close the stand-by window, while 3 and 11 only show a box. The
// selection is dropped whatever the result, but m_queueName stays, so RequestName can still
// answer.
void CEntryQueueMgr::OnQueueResult(const PacketView& packet)
{
    const int result = packet.U8(2);
    if (result == kCancelled || result == kCancelledByServer) {
        ShowBox(result == kCancelled ? kMsgCancelled : kMsgCancelledByServer);
        WindowMgr().DeleteWindow(WindowId::EntryQueueStandBy);
        m_waiting = false;
    } else if (const Refusal* notice = ::FindRow(kQueueNotices, &Refusal::result, result)) {
        ShowBox(notice->message);
    }
    // This must come before the selection is cleared, since ChatText takes the display name from
    // the selected row and would otherwise print empty brackets.
    PrintChat(ChatText(kMsgLeftQueue), kCancelColour);
    m_selectedRow = nullptr;
}

void CEntryQueueMgr::OnApplyResult(const PacketView& packet)
{
    if (const Refusal* notice = ::FindRow(kQueueNotices, &Refusal::result, static_cast<int>(packet.U8(2))))
        ShowBox(notice->message);
}

void CEntryQueueMgr::OnReady(const PacketView& packet)
{
    // Both names are stored before the window check, so a repeated notice also refreshes what
    // SendEntryAnswer will send.
    m_queueName = NameField(packet.Text(2, kNameWidth));
    m_entryName = NameField(packet.Text(26, kNameWidth));
    // A second notice only takes the call away, even when a box keeps the window from closing yet.
    if (WindowMgr().IsOpen(WindowId::EntryQueueRequest)) {
        WindowMgr().DeleteWindow(WindowId::EntryQueueRequest);
        return;
    }
    WindowMgr().MakeWindow(WindowId::EntryQueueRequest);
    PlaySound("se_btg_ready.wav");
    PrintChat(ChatText(kMsgReady), kNoticeColour);
}

void CEntryQueueMgr::OnForward(const PacketView& packet)
{
    if (packet.U8(2) == kForwardKind)
        PlaySound("se_btg_forward.wav");
}

// The two stored names survive this, and later requests fall back on the queue name.
void CEntryQueueMgr::ForgetRequest()
{
    m_selectedRow = nullptr;
    m_waiting = false;
}

// Uses the same cut as names from packets, so a restored name fits the 24-byte field with its
// closing zero.
void CEntryQueueMgr::RestoreQueueName(std::string_view name)
{
    m_queueName = NameField(name);
}

void CEntryQueueMgr::RestoreEntryName(std::string_view name)
{
    m_entryName = NameField(name);
}

// Without a selected row the line starts with "[]"; the stored queue name is not used in its
// place.
std::string CEntryQueueMgr::ChatText(int messageId) const
{
    return "[" + (m_selectedRow ? m_selectedRow->displayName : std::string()) + "]" + GetMsgString(messageId);
}

// Returns 0 because the script gets no results back. A duplicate id is dropped silently, as the
// outcome of AddRow is not passed on.
int AddEntryQueue(lua_State* lua)
{
    const auto text = [lua](int argument) { return std::string(CutToBytes(TextAt(lua, argument), kTextLength)); };
    // Only the low eight bits are kept, so 300 becomes 44.
    const auto byte = [lua](int argument) { return static_cast<uint8_t>(IntAt(lua, argument)); };
    // Designated initialisers must follow the order in which the struct declares its fields, so a
    // new field has to be placed here accordingly.
    const ENTRY_QUEUE_INFO row{.id = IntAt(lua, 1),
                               .name = text(2),
                               .displayName = text(3),
                               .limitA = IntAt(lua, 4),
                               .limitB = IntAt(lua, 5),
                               .extraByte1 = byte(6),
                               .extraByte2 = byte(7),
                               .extraByte3 = byte(8),
                               .extraByte4 = byte(9),
                               .infoKind = byte(10),
                               .infoValue1 = IntAt(lua, 11),
                               .infoValue2 = IntAt(lua, 12),
                               .detailText1 = text(13),
                               .detailText2 = text(14),
                               .detailText3 = text(15),
                               .detailText4 = text(16),
                               .imageName = text(17)};
    CEntryQueueMgr::AddRow(row);
    return 0;
}
