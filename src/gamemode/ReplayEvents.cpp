#include "gamemode/ReplayEvents.h"

#include "gamemode/GameMsg.h"
#include "net/Packet.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/framework/WindowRecords.h"

namespace {

constexpr size_t kHeaderSize = 6;

Packet Event(UiEvent kind, size_t payloadSize)
{
    return Packet::Unframed(kUiEventPacketId).U16(static_cast<int>(kind)).U16(kHeaderSize + payloadSize);
}

void Record(const Packet& event)
{
    if (WindowMgr().Replay().IsRecording())
        WindowMgr().Replay().Record(event.Build(), true);
}

} // namespace

void RecordTradeAmount(int amount)
{
    Record(Event(UiEvent::TradeAmount, 4).U32(amount));
}

void RecordChatRoomSetting(const CHAT_ROOM_INFO& room)
{
    Packet event = Event(UiEvent::ChatRoomSetting, 24 + room.title.size() + room.password.size());
    event.U32(room.title.size()).U32(room.password.size());
    event.U32(room.type).U32(room.userCount).U32(room.userLimit).U32(room.roomId);
    Record(event.Append(room.title).Append(room.password));
}

void RecordSkillUseEvent(int skillId, uint32_t targetId, int level)
{
    if (skillId == kPseudoSkillTaming)
        Record(Event(UiEvent::ModeMessage, 16)
                   .U32(static_cast<int>(GameMsg::UseSkill))
                   .U32(skillId)
                   .U32(targetId)
                   .U32(level));
}

void RecordWhisperEvent(std::string_view name, std::string_view text)
{
    constexpr size_t kNameField = 25;
    constexpr size_t kTextField = 223;
    if (WindowMgr().Replay().HasWindowFlag(ReplayWindowFlag::Chat))
        Record(Event(UiEvent::Whisper, kNameField + kTextField).Text(name, kNameField).Text(text, kTextField));
}
