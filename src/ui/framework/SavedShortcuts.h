// What is kept in the settings for each character slot: the named shortcuts and the levels chosen for skills.
// Loaded when a character is chosen, saved when the in-game mode ends.
#pragma once

void LoadShortcutItem();
void SaveShortcutItem();
void LoadSkillUseLevelInfo();
void SaveSkillUseLevelInfo();
