// The numbered messages: every caption, label and notice of the client's own vocabulary.
#pragma once

#include "base/Format.h"

#include <string>

constexpr int kMessageCount = 2607;
constexpr std::string_view kNoMessage = "NO MSG";

// The Korean service uses the built-in texts, every other one "msgStringTable.txt".
void LoadMsgStringTable();

// In multi-language mode the text starts with a charset tag. Copy it to keep it beyond the next load.
const std::string& GetMsgString(int id);
// The same, never tagged.
const std::string& GetMsgStringRaw(int id);
// What the message file held at this position, also beyond the last id.
const std::string& GetMsgFileLine(int line);

// The message as a printf-style format. A translation with the wrong placeholders shows them as they stand.
template <class... Args> std::string FormatMsg(int id, const Args&... args)
{
    return FormatList(GetMsgString(id), {MsgArg(args)...});
}

// A message that the server chose to be formatted with its values, whatever conversions it holds: those without a
// fitting value print nothing.
template <class... Args> std::string FormatServerChosenMsg(int id, const Args&... args)
{
    return FormatList(GetMsgString(id), {MsgArg(args)...}, Unfitting::Nothing);
}
