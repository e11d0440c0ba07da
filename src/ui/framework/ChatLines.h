// Printing a line in the chat window, from anywhere.
#pragma once

#include "base/Colour.h"

#include <string_view>

// Each chat tab chooses which of these it shows.
enum class ChatKind : int {
    General = 0,
    Public = 1,
    Whisper = 2,
    Party = 3,
    Guild = 4,
    Items = 5,
    Equipment = 6,
    Status = 7,
    PartyItems = 8,
    PartyStatus = 9,
    SkillFailure = 10,
    PartySettings = 11,
    EquipmentDamage = 12,
    Siege = 13,
    PartySeeking = 14,
    Battle = 15,
    PartyBattle = 16,
    Experience = 17,
    Quest = 18,
    Battlefield = 19,
    Clan = 20,
    Unfiltered = 21,
};

constexpr Bgr kChatWhite{0xFFFFFF};
constexpr Bgr kChatRed{0x0000FF};
constexpr Bgr kChatYellow{0x00FFFF};
constexpr Bgr kChatCyan{0xFFFF00};
constexpr Bgr kChatOrange{0x62B0FF};
constexpr Bgr kChatSalmon{0x6E96FF};

void PrintChat(std::string_view text, Bgr colour, ChatKind kind = ChatKind::General, std::string_view speaker = {});
void PrintChatMsg(int messageId, Bgr colour, ChatKind kind = ChatKind::General);

// Makes the chat window, shows it and raises it.
void ShowChat();
// ShowChat, then the line.
void ShowAndPrintChat(std::string_view text, Bgr colour, ChatKind kind = ChatKind::General);
void ShowAndPrintChatMsg(int messageId, Bgr colour, ChatKind kind = ChatKind::General);
