#include "gamemode/ReplayEvents.h"

#include "base/Bytes.h"
#include "base/Numeric.h"
#include "gamemode/GameMsg.h"
#include "ui/framework/ReplayLink.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/framework/WindowRecords.h"

namespace {

void Record(UiEvent kind, const ByteWriter& payload)
{
    RecordReplayUiData(Raw(kind), payload.Data(), true);
}

} // namespace

void RecordTradeAmount(int amount)
{
    Record(UiEvent::TradeAmount, ByteWriter().U32(amount));
}

// The room's password is never written: a replay file is shared and read by anyone, so the record carries a password
// of length 0 and the room plays back without one.
void RecordChatRoomSetting(const CHAT_ROOM_INFO& room)
{
    ByteWriter event;
    event.U32(room.title.size()).U32(0);
    event.U32(room.type).U32(room.userCount).U32(room.userLimit).U32(room.roomId);
    Record(UiEvent::ChatRoomSetting, event.Append(room.title));
}

void RecordSkillUseEvent(int skillId, uint32_t targetId, int level)
{
    if (skillId == kPseudoSkillTaming)
        Record(UiEvent::ModeMessage,
               ByteWriter().U32(static_cast<int>(GameMsg::UseSkill)).U32(skillId).U32(targetId).U32(level));
}

void RecordWhisperEvent(std::string_view name, std::string_view text)
{
    constexpr size_t kNameField = 25;
    constexpr size_t kTextField = 223;
    if (WindowMgr().Replay().HasWindowFlag(ReplayWindowFlag::Chat))
        Record(UiEvent::Whisper, ByteWriter().Text(name, kNameField).Text(text, kTextField));
}
