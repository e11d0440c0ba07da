// The messages that every mode understands. LoginMsg and GameMsg continue the same numbering, each for its own mode.
#pragma once

#include "base/MsgArg.h"

enum class ModeMsg : int {
    Command = 0,        // (control id, value) from a button without a parent
    ConnectionLost = 1, // tell the player and go back to the start of the log-in
    Quit = 2,
    CancelDrag = 18,
    MenuSelected = 24, // (entry) from a menu without an owner window
    Screenshot = 68,   // (text caption, or none)
};

// Goes to whichever mode is current. A window that was handed its reply message as a number casts it to ModeMsg.
MsgArg SendToMode(ModeMsg msg, const MsgArg& a = kNoArg, const MsgArg& b = kNoArg, const MsgArg& c = kNoArg,
                  const MsgArg& d = kNoArg);
