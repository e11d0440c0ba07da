// The battle-field entry queue: the queueable battle fields read from the data script, the player's application and
// wait, the call to enter, and the queue packets both ways.
//
//     EntryQueueMgr().SendApply(entry_queue::kIndividual, row->name);
//
// The rows are the process's own: the script may add them before the manager is made. The manager frees them when it
// goes; until then a row once added is never removed, so pointers to rows stay good.
#pragma once

#include "base/Singleton.h"
#include "table/EntryQueueInfo.h"

#include <optional>
#include <string>
#include <string_view>

class PacketView;
struct lua_State;

namespace entry_queue {
// How a player applies, as 0x08D7 says it.
constexpr int kIndividual = 1;
constexpr int kParty = 2;
constexpr int kGuild = 4;
// The answers to the call to enter.
constexpr int kYes = 1;
constexpr int kNo = 2;
// A queue name on the wire is a 24-byte field that ends in a zero byte.
constexpr size_t kNameWidth = 24;
// What the rows' texts hold, after the limit of their 260-byte fields.
constexpr size_t kTextLength = 259;
} // namespace entry_queue

// By queue id.
extern EntryQueueMap g_entryQueueRows;

class CEntryQueueMgr : public Singleton<CEntryQueueMgr> {
public:
    // Reads the rows through the script function "ReadEntryQueueList". A missing or failing script adds no rows.
    CEntryQueueMgr();
    ~CEntryQueueMgr();

    void ReloadList(); // rows whose ids are there already stay as they are
    // False, keeping the earlier row, when the id is taken.
    static bool AddRow(const ENTRY_QUEUE_INFO& row);
    const EntryQueueMap& Rows() const { return g_entryQueueRows; }
    const ENTRY_QUEUE_INFO* FindRow(int id) const;
    const ENTRY_QUEUE_INFO* FindRowByName(std::string_view name) const;

    // Requests to the server.
    void SendApply(int kind, std::string_view name) const;
    void SendCancel() const;
    void SendEntryAnswer(int answer);
    void SendQueueName() const;
    void SendQueueCommand(std::string_view name, int value) const;

    // The server's queue packets; false for an id that is not one of them.
    bool HandlePacket(const PacketView& packet);
    void OnApplyAck(const PacketView& packet);
    void OnQueueState(const PacketView& packet);
    void OnQueueResult(const PacketView& packet);
    void OnIgnored(const PacketView&) {}
    void OnApplyResult(const PacketView& packet);
    void OnReady(const PacketView& packet);
    void OnForward(const PacketView& packet);
    void ClearSelection(const PacketView&) { ForgetRequest(); }
    void ForgetRequest(); // the selection and the wait, as when the player logs in again

    void SetSelectedRow(const ENTRY_QUEUE_INFO* row) { m_selectedRow = row; }
    const ENTRY_QUEUE_INFO* GetSelectedRow() const { return m_selectedRow; }
    void SetWaiting(bool waiting) { m_waiting = waiting; }
    bool IsWaiting() const { return m_waiting; }
    const std::string& QueueName() const { return m_queueName; }
    const std::string& EntryName() const { return m_entryName; }
    // Both are cut to what a name field holds.
    void RestoreQueueName(std::string_view name);
    void RestoreEntryName(std::string_view name);

    // "[displayName]" and the message, the way every chat line of the queue begins.
    std::string ChatText(int messageId) const;

private:
    // The name that a request carries: the selected row's, else the one that the server gave last; none when neither
    // is there.
    std::optional<std::string> RequestName() const;

    std::string m_queueName; // last confirmed by 0x08D8 or announced by 0x08DF
    std::string m_entryName; // of the entry notice, sent back with the answer
    const ENTRY_QUEUE_INFO* m_selectedRow = nullptr;
    bool m_waiting = false;
};

inline CEntryQueueMgr& EntryQueueMgr()
{
    return CEntryQueueMgr::GetInstance();
}

// The script function "AddEntryQueue": seventeen arguments make one row.
int AddEntryQueue(lua_State* lua);
