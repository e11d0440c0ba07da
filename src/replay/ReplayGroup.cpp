/*
 * Turns groups of session fields into tagged chunks and back, driven by tables that pair a tag
 * with a function finding the member. Saving walks the table in order and lets the member's type
 * choose the stored form. Restoring walks the bytes instead: ReadGroup hands each chunk to a
 * callback, which looks the tag up and copies the data over the member. Groups with lists or
 * nested records can call ReadGroup with a callback of their own.
 */
#include "replay/ReplayGroup.h"

#include "base/Numeric.h"
#include "session/CSession.h"

#include <algorithm>
#include <bit>

namespace {

// A phase from a file is one that the client knows.
DungeonPhase DungeonPhaseOf(int value)
{
    return InRange(value, 0, static_cast<int>(DungeonPhase::Vanished)) ? static_cast<DungeonPhase>(value)
                                                                       : DungeonPhase::Waiting;
}

// Joins one lambda per field type into a single visitor, and std::visit picks by the type held.
// There is no catch-all, so a type added to FieldMember that fits no lambda stops the build.
template <class... Visitors> struct Overloaded : Visitors... {
    using Visitors::operator()...;
};

// The type held sets the stored width: a bool or DungeonPhase takes four bytes, a ByteField or
// ByteFlagField one. ReadField has to treat each type the same way.
void WriteField(ChunkWriter& chunks, int tag, const FieldMember& member)
{
    std::visit(Overloaded{
                   [&](const int* value) { chunks.U32(tag, *value); },
                   [&](const uint32_t* value) { chunks.U32(tag, *value); },
                   [&](const float* value) { chunks.F32(tag, *value); },
                   [&](const bool* value) { chunks.U32(tag, *value); },
                   [&](const DungeonPhase* value) { chunks.U32(tag, static_cast<uint32_t>(*value)); },
                   [&](ByteField field) { chunks.U8(tag, *field.value); },
                   [&](ByteFlagField field) { chunks.U8(tag, *field.value); },
                   [&](const std::string* text) { chunks.Text(tag, *text); },
                   [&](FixedTextField field) { chunks.FixedText(tag, *field.text, field.width); },
               },
               member);
}

void ReadField(const TaggedChunk& chunk, const FieldMember& member)
{
    // Merges the chunk over the present value. A float goes through its bit pattern for this,
    // since a numeric conversion would change the bytes.
    const auto word = [&](uint32_t before) { return OverLowBytes(before, chunk.data); };
    std::visit(Overloaded{
                   [&](int* value) { *value = static_cast<int>(word(static_cast<uint32_t>(*value))); },
                   [&](uint32_t* value) { *value = word(*value); },
                   [&](float* value) { *value = std::bit_cast<float>(word(std::bit_cast<uint32_t>(*value))); },
                   [&](bool* value) { *value = word(*value) != 0; },
                   [&](DungeonPhase* value) {
                       *value = DungeonPhaseOf(static_cast<int>(word(static_cast<uint32_t>(*value))));
                   },
                   [&](ByteField field) {
                       // An empty chunk has no byte to read and leaves the member as it is.
                       if (chunk.data.Size() > 0)
                           *field.value = chunk.data.U8(0);
                   },
                   [&](ByteFlagField field) {
                       if (chunk.data.Size() > 0)
                           *field.value = chunk.data.U8(0) != 0;
                   },
                   [&](std::string* text) { *text = AsText(chunk.data.Span()); },
                   [&](FixedTextField field) {
                       // The stored bytes go over the start of the buffer: a short field keeps the rest.
                       Bytes buffer(field.width);
                       // With a width of 8, a held text abcdef and the stored bytes xy, the buffer
                       // starts with xycdef. Both copies stop at the width, so neither runs past
                       // the buffer.
                       std::copy_n(field.text->begin(), std::min(field.text->size(), field.width), buffer.begin());
                       std::ranges::copy(chunk.data.Sub(0, field.width).Span(), buffer.begin());
                       *field.text = ByteView(buffer).Text(0);
                   },
               },
               member);
}

} // namespace

bool ReadGroupField(std::span<const GroupField> fields, CSession& session, const TaggedChunk& chunk)
{
    // The first row with the tag is taken, so the tags within one table must differ.
    const auto field = std::ranges::find(fields, chunk.tag, &GroupField::tag);
    if (field == fields.end())
        return false;
    ReadField(chunk, field->member(session));
    return true;
}

Bytes SaveGroupFields(int openTag, std::span<const GroupField> fields, const CSession& session)
{
    CSession& readOnly = const_cast<CSession&>(session); // the binders hand out pointers for both directions
    ChunkWriter chunks;
    // The closing tag is the opening one plus 1, as ReadGroup expects, so no field of the group
    // may use that number.
    chunks.Mark(openTag);
    for (const GroupField& field : fields)
        WriteField(chunks, field.tag, field.member(readOnly));
    return chunks.Mark(openTag + 1).Take();
}

int RestoreGroupFields(int openTag, std::span<const GroupField> fields, CSession& session, ByteView bytes,
                       const std::function<void()>& closing)
{
    // Nothing is reset beforehand, so a member whose tag is absent keeps its value.
    return ReadGroup(
        openTag, bytes, [&](const TaggedChunk& chunk) { ReadGroupField(fields, session, chunk); }, closing);
}

int ReadGroup(int openTag, ByteView bytes, const std::function<void(const TaggedChunk&)>& read,
              const std::function<void()>& closing)
{
    ChunkReader reader(bytes);
    // Neither callback has run when -1 comes back.
    if (!reader.EnterMark(openTag))
        return -1;
    // The closing mark holds nothing, so the group ends right after its header, whatever length it claims. A chunk
    // cut off by the end of the data ends the group there.
    while (!reader.EnterMark(openTag + 1)) {
        const std::optional<TaggedChunk> chunk = reader.Next();
        if (!chunk)
            break;
        read(*chunk);
    }
    // This is reached for cut-off data too. Calling an empty std::function would throw, hence the
    // test.
    if (closing)
        closing();
    return static_cast<int>(reader.Position());
}

std::string BufferedText(ByteView data, size_t bufferSize)
{
    // The last place is left for a closing zero, so a buffer of 260 gives at most 259 characters.
    // bufferSize must be at least 1, or the subtraction wraps.
    return data.Text(0, bufferSize - 1);
}
