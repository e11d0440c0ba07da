// The hot keys, which the data scripts hold. Set 0 is the shortcut bar, 1 the interface and 2 the macros.
#pragma once

#include <string>

struct HOTKEY_INFO {
    int key = 0;      // virtual-key codes; 0 for none
    int modifier = 0; //
    std::string keyText;
    std::string actionName; // empty for a position without an action
};

HOTKEY_INFO GetHotKey(int set, int position);

// The interface set has positions that are never shown. These count and number the ones that are.
int GetOriginalHotKeyCount(int set);
int GetHotKeyIndex(int set, int number); // the position, or -1
int CountHiddenHotKeys(int set, int count);

// Lets the scripts settle two default keys against the player's saved ones.
bool ResetTheHotKey();
