// One description of a save-data group's fields serves its writer and its reader.
#pragma once

#include "base/Chunks.h"
#include "session/PlayerState.h"

#include <functional>
#include <span>
#include <string>
#include <variant>

class CSession;

// A one-byte field of a wider member, which holds it as 0 to 255 as the packets give it.
struct ByteField {
    int* value;
};
// A zero-padded text of fixed width.
struct FixedTextField {
    std::string* text;
    size_t width;
};
// A one-byte field of a flag.
struct ByteFlagField {
    bool* value;
};
// Four bytes, a text of its own length, or one of the above.
using FieldMember =
    std::variant<int*, uint32_t*, float*, bool*, DungeonPhase*, ByteField, ByteFlagField, std::string*, FixedTextField>;

struct GroupField {
    int tag;
    // Writers only read through it.
    FieldMember (*member)(CSession&);
};

Bytes SaveGroupFields(int openTag, std::span<const GroupField> fields, const CSession& session);
// Reads the group's fields and passes over other tags; the closing action runs at the close tag or at the end.
int RestoreGroupFields(int openTag, std::span<const GroupField> fields, CSession& session, ByteView bytes,
                       const std::function<void()>& closing = {});

// Copies a chunk of one of the fields to its member; false for a tag that is none of them.
bool ReadGroupField(std::span<const GroupField> fields, CSession& session, const TaggedChunk& chunk);

// Walks a group: each chunk between the open tag and the close tag goes to the reader, and the result is the
// position after the close tag, the end of the data without one, or -1 for empty data or another opening tag.
int ReadGroup(int openTag, ByteView bytes, const std::function<void(const TaggedChunk&)>& read,
              const std::function<void()>& closing = {});

// The characters before the first zero of a text read through a zero-filled buffer of that size.
std::string BufferedText(ByteView data, size_t bufferSize);
