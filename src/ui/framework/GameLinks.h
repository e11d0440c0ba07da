// The little that the window manager needs of the running game and that no message carries.
#pragma once

class UIWindow;

enum class Companion { Homunculus, Mercenary };

bool IsOnOutdoorMap();
bool IsMinimapAvailable();
bool PlayerHasGuild();
bool PlayerHasClan();

// Whether it is one of the in-game mode's two overlays, which are never hidden.
bool IsGameOverlay(const UIWindow* window);
void ShowStatusIcons(bool show);
// Forgets its orders and tells its AI to stand by.
void OrderStandBy(Companion companion);
// The timers of the last character must not follow the player to the next.
void ForgetCharacterTimers();
// Takes away the picture of the NPC whose window a viewer closed during playback.
void EndPlaybackTalk();
