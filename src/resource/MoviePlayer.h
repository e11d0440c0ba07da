// Plays a movie over the whole screen.
#pragma once

#include <string_view>

class CMoviePlayer {
public:
    // With `onlyOnce`, nothing happens when this user has seen it.
    static void PlayOpening(bool onlyOnce);

    // Plays a disk file of the client folder and returns at its end, at a key or a click, or when the window is
    // closed. False when it cannot be played.
    static bool Play(std::string_view name);
};
