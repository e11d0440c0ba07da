// Asking and telling the player in a message box. The calls run whole frames until it is answered, so afterwards look
// up again whatever a packet could have removed.
#pragma once

#include "base/Geometry.h"

#include <string>
#include <string_view>

enum class BoxKind : int {
    Ok = 0,
    NoButton = 1,
    YesNo = 2,
    Cancel = 4,
};

std::string DefaultBoxCaption();

struct MessageBoxStyle {
    BoxKind kind = BoxKind::Ok;
    bool enterMeansYes = true;
    bool replace = false; // when a box is up already, it takes this text
    int countdownMs = 0;  // then the box answers Yes by itself, and the text's "%d" shows the seconds left
    std::string caption = DefaultBoxCaption();
    Size size{280, 120};
    std::string picture = {}; // left of the text
};

// The text of a counting box: the seconds in place of the first "%d", "%%" as one "%", every other "%" as it stands.
std::string CountdownText(std::string_view text, int seconds);

// The two common cases of UIWindowMgr::ErrorMsg.
void TellPlayer(std::string_view text);
bool AskPlayer(std::string_view text); // true for Yes
