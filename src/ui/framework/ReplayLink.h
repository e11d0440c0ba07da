// What the window system needs of the replay, and the records that it writes into one.
#pragma once

#include "ui/framework/WindowId.h"

#include <cstdint>
#include <span>

// The boxes of the recording window: what a playback shows and lets the viewer open.
enum class ReplayWindowFlag { BasicInfo, Equip, Item, Skill, Guild, Party, Chat, Shortcut };

// What holds for a window id in replays.
enum class ReplayKind {
    Interactive = 3, // its buttons and Esc work during playback
    Drops = 5,       // drops on it are recorded
    EditTexts = 6,   // its edit controls are recorded before it acts on them
    State = 7,       // its state is saved when a recording starts
};

constexpr uint16_t kUiEventPacketId = 0x08AE;

// The second field of such a packet; its length and the window id follow.
enum class UiEvent : uint16_t {
    Command = 900,
    ItemDrop = 901,
    EditTexts = 902,
    TradeAmount = 903,
    ChatRoomSetting = 904,
    ModeMessage = 905,
    Whisper = 906,
    Text = 907,
    MessageWithText = 908,
    WindowMade = 909,
    Navigate = 910,  // a route guide request
    RouteList = 911, // a saved route loaded into the navigation window
};

// The base class stands for "no replay".
class ReplayLink {
public:
    virtual ~ReplayLink() = default;

    virtual bool IsRecording() const { return false; }
    virtual bool IsPaused() const { return false; }          // a playback that is loaded, paused or finished
    virtual bool IsInputSuppressed() const { return false; } // no double clicks reach the windows
    virtual bool HasWindowFlag(ReplayWindowFlag) const { return false; }
    // An untimed record is due as soon as the one before it has been played.
    virtual void Record(std::span<const uint8_t> /*packet*/, bool /*timed*/) {}

    // Outside playback everything is allowed.
    bool Allows(ReplayWindowFlag flag) const;
};

// Both do nothing unless a replay is being recorded.
void RecordMakeWindow(WindowId id);
// Nothing for an empty payload. Untimed unless asked, so that the event is played with the record before it.
void RecordReplayUiData(uint16_t kind, std::span<const uint8_t> payload, bool timed = false);
