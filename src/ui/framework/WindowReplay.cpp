// What windows write into a replay, and which windows take part.
#include "base/Bytes.h"
#include "base/Chunks.h"
#include "base/Numeric.h"
#include "base/Text.h"
#include "gamemode/DragInfo.h"
#include "replay/CReplayMgr.h"
#include "ui/framework/UIWindowMgr.h"

#include <algorithm>

namespace {

// Window ids. During playback these are driven by the recorded events alone.
constexpr int kNotInteractive[] = {15,  16,  17,  22,  23,  24,  25,  27,  28,  31,  32,  35,  39,  41,  44,
                                   45,  56,  70,  73,  74,  79,  80,  88,  90,  94,  99,  100, 105, 107, 109,
                                   110, 111, 113, 119, 125, 157, 174, 176, 177, 178, 179, 203, 209, 210};
// Looked up with the window that reports the drag, not with the one that receives the drop;
// RecordReplayItemMsg writes nothing for a window outside this list.
constexpr int kRecordDrops[] = {8, 22, 23, 24, 31, 33, 36, 40, 41, 42, 43, 44, 159, 160, 161, 174, 175, 178};
// RecordReplayEditTexts returns 0 for a window outside this list, so its edits go unrecorded.
constexpr int kRecordEditTexts[] = {1,   4,   15,  27,  28,  31,  41,  55,  56,  84,  88,  100, 101, 113,
                                    116, 120, 121, 125, 128, 130, 145, 168, 169, 174, 181, 191, 203};
// Checked against top-level windows when the states are saved. An id missing here gets no chunk,
// so the section does not open that window in the playback.
constexpr int kRecordState[] = {16,  17,  23,  24,  25,  28,  31,  32,  33,  35,  39,  41,  43,
                                44,  45,  70,  73,  74,  79,  80,  94,  105, 107, 109, 110, 111,
                                119, 157, 161, 174, 176, 177, 178, 179, 203, 209, 210};

// The sections that open a replay: their opening tags; each closes with the tag after.
constexpr int kWindowStates = 20000;
// Window 35 is saved as chunk 20135; loading subtracts the same base to get the id back.
constexpr int kFirstWindowState = 20100; // plus the window id
// Leaves room for the ids 0 to 349. The loader skips chunks outside this range.
constexpr int kLastWindowState = 20449;
constexpr int kUiOptions = 25000;
constexpr int kShopDragOption = 25010;
constexpr int kReserved = 26000;

// What a playback shows or opens again only because the recording had it so.
constexpr LayoutId kNotReopened[] = {LayoutId::Item,           LayoutId::Equip,      LayoutId::Status,
                                     LayoutId::Option,         LayoutId::Quest,      LayoutId::SkillList,
                                     LayoutId::MessengerGroup, LayoutId::ShortenItem};

// The packet id and the kind take two bytes each, so the 16-bit length starts at byte 4.
constexpr size_t kLengthOffset = 4;
constexpr size_t kTextField = 100;
constexpr size_t kLongestEditText = 259;
// Counts the whole record in bytes: header, window id, edit count, length words and texts.
constexpr size_t kLongestEditRecord = 4096;

bool Lists(std::span<const int> ids, WindowId id)
{
    return std::ranges::find(ids, Raw(id)) != ids.end();
}

// The third field is a placeholder for the length, which Commit fills in once the record is
// complete.
ByteWriter BeginRecord(uint16_t kind)
{
    ByteWriter record;
    record.U16(kUiEventPacketId).U16(kind).U16(0);
    return record;
}

// Adds the window id behind the six-byte header, so the fields of a window event start at byte 10.
ByteWriter BeginRecord(UiEvent kind, WindowId id)
{
    return BeginRecord(Raw(kind)).U32(Raw(id));
}

// Finishes a record from BeginRecord and hands it over; without a running recording the record is
// dropped. The length covers the header too and has 16 bits, so a record must stay below 65536
// bytes.
void Commit(ByteWriter& record, bool timed = true)
{
    ReplayLink& replay = WindowMgr().Replay();
    if (replay.IsRecording())
        replay.Record(record.SetU16(kLengthOffset, record.Size()).Data(), timed);
}

// The order of the writes is the format: a field added or moved here shifts what follows it for
// whoever reads the record. Numbers take four bytes and the two flags one byte.
void WriteDrag(ByteWriter& record, const DRAG_INFO& drag)
{
    for (int field : {Raw(drag.m_dragType), drag.m_index, drag.m_price, drag.m_discountPrice, drag.m_count, drag.m_slot,
                      drag.m_itemType, drag.m_refine})
        record.U32(field);
    record.U8(drag.m_isIdentified);
    for (const std::string* text : {&drag.m_spriteName, &drag.m_name, &drag.m_skillName})
        record.UnterminatedText(*text, kTextField);
    record.U32(drag.m_skillLevel);
    // The number of cards is not written, so a reader has to know the size of m_cards.
    for (int card : drag.m_cards)
        record.U32(card);
    record.U8(drag.m_isSkill);
}

// Recording and restoring both go through this list, and texts are matched to edits by position
// alone. The AsEditable test lets both callers dereference the result without a check.
std::vector<UIWindow*> EditChildren(const UIWindow& window)
{
    std::vector<UIWindow*> edits = window.Children();
    std::erase_if(edits, [](UIWindow* child) { return child->GetKind() != WindowKind::Edit || !child->AsEditable(); });
    return edits;
}

// Each chunk of a section goes to the reader, up to the section's closing chunk or the end of the data. -1 for empty
// data or another opening tag, else the position reached. Both marks hold nothing: the section's chunks start right
// after the opening chunk's header, and the section ends right after the closing chunk's header, whatever lengths
// the two claim.
template <class Read> int ReadSection(int openTag, std::span<const uint8_t> section, Read read)
{
    ChunkReader reader{ByteView(section)};
    if (!reader.EnterMark(openTag))
        return -1;
    // The closing mark is tried before the next chunk, so a section without chunks ends at once
    // and read is not called.
    while (!reader.EnterMark(openTag + 1)) {
        const std::optional<TaggedChunk> chunk = reader.Next();
        if (!chunk)
            break;
        read(*chunk);
    }
    return static_cast<int>(reader.Position());
}

Bytes EmptySection(int openTag)
{
    return ChunkWriter().Mark(openTag).Mark(openTag + 1).Take();
}

} // namespace

ReplayLink& UIWindowMgr::Replay() const
{
    // One shared stand-by link serves when none is attached, so callers can use the reference
    // without a null test.
    static ReplayLink noReplay;
    return m_replayLink ? *m_replayLink : noReplay;
}

bool UIWindowMgr::IsReplayRecorded(ReplayKind kind, WindowId id) const
{
    switch (kind) {
    case ReplayKind::Interactive:
        // Outside a playback any window may react. During one, an id has to be in range and not
        // listed: 15 gives false. The other kinds ignore whether a playback runs.
        return !g_replayPlaying || (InRange(Raw(id), 0, kWindowIdCount - 1) && !Lists(kNotInteractive, id));
    case ReplayKind::Drops:
        return Lists(kRecordDrops, id);
    case ReplayKind::EditTexts:
        return Lists(kRecordEditTexts, id);
    case ReplayKind::State:
        return Lists(kRecordState, id);
    }
    return false;
}

// The flags restrict windows during a playback and have no effect outside one.
bool ReplayLink::Allows(ReplayWindowFlag flag) const
{
    return g_replayPlaying == 0 || HasWindowFlag(flag);
}

void RecordMakeWindow(WindowId id)
{
    ByteWriter record = BeginRecord(UiEvent::WindowMade, id);
    Commit(record);
}

// The kind is written as given and no window id follows the header: a payload of 6 bytes makes a
// record of length 12. An empty payload leaves no record.
void RecordReplayUiData(uint16_t kind, std::span<const uint8_t> payload, bool timed)
{
    if (!payload.empty())
        Commit(BeginRecord(kind).Append(payload), timed);
}

// Argument 0 is the button and arguments 1 to 3 are its numbers, in the order of the overload
// below.
void UIWindow::RecordReplayMsg(const MsgArgs& command) const
{
    RecordReplayMsg(command[0].As<ButtonId>(), command[1].Int(), command[2].Int(), command[3].Int());
}

void UIWindow::RecordReplayMsg(ButtonId id, int value, int extra, int extra2) const
{
    Commit(BeginRecord(UiEvent::Command, Id()).U32(Raw(id)).U32(value).U32(extra).U32(extra2));
}

// The filter looks at this window as the source, while the record carries the target's id if there
// is one, so the drop is filed under the window that received it.
void UIWindow::RecordReplayItemMsg(Point at, const DRAG_INFO& drag, std::optional<WindowId> target) const
{
    if (!WindowMgr().IsReplayRecorded(ReplayKind::Drops, Id()))
        return;
    ByteWriter record = BeginRecord(UiEvent::ItemDrop, target.value_or(Id()));
    WriteDrag(record.U32(at.x).U32(at.y), drag);
    Commit(record);
}

void UIWindow::RecordReplayText(int value, std::string_view text) const
{
    Commit(BeginRecord(UiEvent::Text, Id()).U32(value).UnterminatedText(text, kTextField));
}

void UIWindow::RecordReplayText2(int first, int second, std::string_view text) const
{
    Commit(BeginRecord(UiEvent::MessageWithText, Id()).U32(first).U32(second).UnterminatedText(text, kTextField));
}

// Returns the record's size, or 0 if nothing is being recorded or the window is not listed. A
// window without edits returns 14, the size of header, id and count, but commits nothing.
size_t UIWindow::RecordReplayEditTexts() const
{
    if (!WindowMgr().Replay().IsRecording() || !WindowMgr().IsReplayRecorded(ReplayKind::EditTexts, Id()))
        return 0;
    const std::vector<UIWindow*> edits = EditChildren(*this);
    ByteWriter record = BeginRecord(UiEvent::EditTexts, Id()).U32(edits.size());
    if (edits.empty())
        return record.Size();

    // Sets aside the length words before sharing out the rest. Three edits need 14 + 12 = 26
    // bytes, which leaves 4070 for text. The min keeps the unsigned subtraction from wrapping when
    // there are very many edits.
    const size_t fixedPart = record.Size() + edits.size() * sizeof(uint32_t);
    size_t room = kLongestEditRecord - std::min(fixedPart, kLongestEditRecord);
    for (UIWindow* child : edits) {
        UIEditable& edit = *child->AsEditable();
        // A masked edit is written as an empty text, which keeps its content out of the replay and
        // still holds its position. The string needs a name because the view below points into it.
        const std::string whole = edit.IsMasked() ? std::string() : edit.GetText();
        const std::string_view text = CutToBytes(whole, room);
        // Earlier edits are served first: after a text of 4000 bytes, two further edits share the
        // remaining 70.
        room -= text.size();
        record.U32(text.size()).Append(text);
    }
    Commit(record, false);
    return record.Size();
}

// Expects the payload from the edit count onwards, without header and window id. Returns the bytes
// read, or 0 if the count is 0.
size_t UIWindow::RestoreEditTexts(std::span<const uint8_t> payload)
{
    ByteReader reader{ByteView(payload)};
    uint32_t count = reader.U32();
    if (count == 0)
        return 0;
    for (UIWindow* child : EditChildren(*this)) {
        // Stops when the record holds fewer texts than the window has edits: with a count of 2 the
        // third edit is left alone.
        if (count-- == 0)
            break;
        const std::string text = reader.Text(reader.U32());
        // An empty text leaves the edit as it is, which also covers masked edits. Its length word
        // has been read by now, so the next text still lines up.
        if (text.empty())
            continue;
        child->AsEditable()->SetText(CutToBytes(text, kLongestEditText));
        child->Invalidate();
    }
    return reader.Position();
}

// Windows that keep no state of their own still get their chunk, so that the playback opens them.
std::vector<uint8_t> UIWindowMgr::SaveWindowStates() const
{
    ChunkWriter chunks;
    chunks.Mark(kWindowStates);
    for (UIWindow* window : TopLevelWindows()) {
        const WindowId id = window->Id();
        // The range test keeps windows with ids outside the table from producing stray tags.
        if (InRange(Raw(id), 0, kWindowIdCount - 1) && IsReplayRecorded(ReplayKind::State, id))
            chunks.Chunk(kFirstWindowState + Raw(id), window->GetSaveData());
    }
    return chunks.Mark(kWindowStates + 1).Take();
}

int UIWindowMgr::LoadWindowStates(std::span<const uint8_t> section)
{
    return ReadSection(kWindowStates, section, [&](const TaggedChunk& chunk) {
        if (!InRange(chunk.tag, kFirstWindowState, kLastWindowState))
            return;
        // The window is made before its data is looked at, so an empty chunk still opens it.
        UIWindow* window = MakeWindow(static_cast<WindowId>(chunk.tag - kFirstWindowState));
        // The message carries a pointer to this local copy, so a receiver must not keep the
        // pointer after SendMsg returns.
        Bytes state(chunk.data.Span().begin(), chunk.data.Span().end());
        if (window && !state.empty())
            window->SendMsg(nullptr, WindowMsg::RestoreState, &state);
    });
}

std::vector<uint8_t> UIWindowMgr::SaveUiOptions() const
{
    return ChunkWriter().Mark(kUiOptions).U32(kShopDragOption, m_layout.dragAll).Mark(kUiOptions + 1).Take();
}

int UIWindowMgr::LoadUiOptions(std::span<const uint8_t> section)
{
    return ReadSection(kUiOptions, section, [&](const TaggedChunk& chunk) {
        // Chunks with other tags are passed over; if this one is missing, dragAll keeps its value.
        if (chunk.tag == kShopDragOption)
            m_layout.dragAll = chunk.Int();
    });
}

std::vector<uint8_t> UIWindowMgr::SaveReservedSection() const
{
    return EmptySection(kReserved);
}

int UIWindowMgr::LoadReservedSection(std::span<const uint8_t> section)
{
    // Ignores the chunks but still returns the position behind the section, so a caller can go on
    // from there.
    return ReadSection(kReserved, section, [](const TaggedChunk&) {});
}

void UIWindowMgr::InitForMode(bool showChat, bool showShortcuts)
{
    for (LayoutId id : kNotReopened)
        m_layout[id].show = 0;
    m_layout.chat.show = showChat;
    // The box can hide the bar in a playback; it never opens one that the player keeps closed.
    int& shortcuts = m_layout[LayoutId::Shortcut].show;
    // The old value is read before it is replaced: a closed bar stays 0 even if showShortcuts is
    // true, and an open one becomes 0 if it is false.
    shortcuts = showShortcuts && shortcuts;
}
