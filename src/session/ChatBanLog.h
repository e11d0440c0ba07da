// The chat bans given from this client, kept in the session and in "ProhibitionLog.gd".
#pragma once

#include <cstdint>
#include <string>

// The banned player, as the in-game mode knows the actor. A player who is not in the world has no record.
struct ChatBanTarget {
    uint32_t id = 0;
    uint32_t value = 0; // recognises the player on a later visit
    std::string name;
};

// Appends the file's records to the session's log, as far as they are whole.
void LoadChatBanLog();
void AppendChatBanLog(const ChatBanTarget& target, uint32_t minutes);

// Drops the target's latest ban unless it was longer than the reduction, and tells the player the outcome in a box.
void RemoveChatBanRecord(uint32_t targetId, uint32_t minutes);

// The bans that this character has given the target; -1 for null, a player who is not in the world.
int CountChatBansOn(const ChatBanTarget* target);

// Writes the whole log again, and a readable copy as "ProhibitionLog.txt". An empty log writes nothing.
void SaveChatBanLog();
