// What the handlers of the packets about parties, guilds, companions and the post share.
#pragma once

#include "gamemode/packets/Answers.h"
#include "script/CForbiddenWordList.h"

constexpr Bgr kChatPaleYellow{0x64FFFF};

// A name that players chose, with its forbidden words masked.
inline std::string MaskedNameAt(const ByteView& bytes, size_t offset)
{
    std::string name = bytes.Text(offset, kNameSize);
    if (ForbiddenWords().HasWord(name))
        ForbiddenWords().MaskText(name);
    return name;
}

// The records that a signed count announces, as far as the packet holds them.
inline std::vector<ByteView> CountedRecords(const ByteView& bytes, size_t offset, size_t recordSize, int count)
{
    return bytes.Records(offset, recordSize, static_cast<size_t>(std::max(count, 0)));
}

void RedrawWindow(WindowId id);
