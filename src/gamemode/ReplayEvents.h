// What the player does in the in-game mode that a replay must show although no packet tells of it.
#pragma once

#include <cstdint>
#include <string_view>

struct CHAT_ROOM_INFO;

// Each does nothing unless a replay is being recorded.
void RecordTradeAmount(int amount);
void RecordChatRoomSetting(const CHAT_ROOM_INFO& room);
void RecordSkillUseEvent(int skillId, uint32_t targetId, int level);
void RecordWhisperEvent(std::string_view name, std::string_view text);
