// A pet's moods: the steps of hunger and intimacy, their names, and the emotion that goes with each.
#pragma once

#include <string>
#include <string_view>

// Element names in the pet talk document.
std::string_view GetPetTalkName(int monsterId);
std::string_view GetHungerStateName(int hungerStep);
std::string_view GetPetSituationName(int situation);

// Steps 0 to 4 of a hunger from 0 to 100 and an intimacy from 0 to 1000; 0 for any other value.
int GetPetHungerLevel(int hunger);
int GetPetIntimacyLevel(int intimacy);

// In Korean. The intimacy texts change at slightly other values than the steps.
const std::string& GetHungerStateText(int hunger);
const std::string& GetIntimacyStateText(int intimacy);

// The code by which a pet's remark travels: these as its upper decimal digits, then the player's sex.
int GetPetTalkEntry(int first, int second, int third);
// -1 for none, else ten times the emotion plus 2.
int GetPetEmotion(int hungerStep, int intimacyStep, int situation);

bool IsPetAccessory(int itemId);
// Each has a stand-in for what the scripts do not name.
std::string GetPetAccActName(int accessoryId);
std::string GetPetIllustName(int monsterId);
