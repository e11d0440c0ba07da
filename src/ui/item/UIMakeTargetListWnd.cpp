// The pickers of the item to make, refine or repair: a list of the offered items and two buttons.
#include "ui/item/UIMakeTargetListWnd.h"

#include "base/Chunks.h"
#include "base/Numeric.h"
#include "gamemode/GameMsg.h"
#include "replay/CReplayMgr.h"
#include "script/ItemInfo.h"
#include "script/Messages.h"
#include "session/CSession.h"
#include "ui/controls/UIListBox.h"
#include "ui/framework/SendToWindow.h"
#include "ui/framework/UIWindowMgr.h"

#include <algorithm>

namespace {

// Lets the player choose one item from an offered list and sends the choice, or the refusal, to
// the game. The shared picker fills its list from messages or from a saved state, handles both
// buttons and closes itself. The derived windows supply how an entry is read from a message,
// saved, restored and answered. Entries and list lines are added together, so that the selected
// line number finds its entry.
constexpr int kCloseTag = 1;
// Added to the picker's first tag, like the one above: with 22050 the state opens with 22050, its
// entries carry 22052 and it closes with 22051.
constexpr int kEntryTag = 2;

std::string IdentifiedName(int itemId)
{
    ITEM_INFO item;
    item.SetItemId(itemId);
    // The item is made from its id alone, so it is marked as identified to get the name that goes
    // with that.
    item.m_isIdentified = true;
    return item.GetDisplayName();
}

} // namespace

// The picker

void UIItemPickerWnd::OnCreate(int width, int height)
{
    m_list = AddChild<UIListBox>({12, 22, width - 24, height - 55});
    m_list->SetId(ButtonId::Ok); // a double click on a line is OK
    m_list->m_background = Bgr::Of(240, 240, 240);
    AddButtons({{"btn_ok", ButtonId::Ok, {width - 91, height - 24}},
                {"btn_cancel", ButtonId::Cancel, {width - 46, height - 24}}});
    m_enterButton = ButtonId::Ok;
}

void UIItemPickerWnd::OnDraw()
{
    DrawBodyBg(DrawTitleBar(GetMsgString(m_titleMessage), false));
    DrawButtonBar(2);
}

void UIItemPickerWnd::Add(const Entry& entry)
{
    // Both lists must grow together, since OnCommand uses the line's number as an index into
    // m_entries.
    m_entries.push_back(entry);
    m_list->AddItem(IdentifiedName(entry.itemId));
}

MsgArg UIItemPickerWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    switch (msg) {
    case WindowMsg::KeyUp:
    case WindowMsg::KeyDown:
        m_list->ForwardMsg(this, msg, args);
        return {};
    case WindowMsg::AddListId: // also AddRepairItem
        Add(EntryOf(args));
        return {};
    case WindowMsg::RestoreState:
        Restore(args[0]);
        return {};
    default:
        return UIFrameWnd::OnMsg(sender, msg, args);
    }
}

void UIItemPickerWnd::OnCommand(ButtonId id, const MsgArgs& args)
{
    if (id != ButtonId::Ok && id != ButtonId::Cancel)
        return;
    // Recorded with the selected line, because a replay has no hand to select it; the playback
    // below takes the line from args[1].
    RecordReplayMsg(id, m_list->Selection());
    if (id == ButtonId::Cancel) {
        Answer(nullptr);
        return Close();
    }
    if (g_replayPlaying)
        m_list->SetSelection(args[1].Int());
    // With nothing on offer, OK still has to answer and close. With entries but no valid
    // selection, the window stays open.
    if (m_entries.empty()) {
        AnswerEmpty();
        return Close();
    }
    if (const Entry* chosen = ElementAt(m_entries, m_list->Selection())) {
        const Entry copy = *chosen; // answering may open other windows
        Answer(&copy);
        Close();
    }
}

std::vector<uint8_t> UIItemPickerWnd::GetSaveData()
{
    ChunkWriter out;
    out.Mark(m_firstTag);
    for (const Entry& entry : m_entries)
        out.Chunk(m_firstTag + kEntryTag, SavedEntry(entry));
    return out.Mark(m_firstTag + kCloseTag).Take();
}

void UIItemPickerWnd::Restore(const MsgArg& state)
{
    // The reader works on a view of these bytes, so they are held here until it is done.
    const Bytes bytes = state.Record<Bytes>();
    ChunkReader reader{ByteView(bytes)};
    // The first tags differ between the pickers, so a state saved by another kind is left alone.
    if (!reader.EnterMark(m_firstTag))
        return;
    while (const std::optional<TaggedChunk> chunk = reader.NextBefore(m_firstTag + kCloseTag)) {
        // Chunks with other tags are passed over. Add rebuilds the entry and its line together.
        if (chunk->tag == m_firstTag + kEntryTag)
            Add(ReadEntry(chunk->data));
    }
}

// What to make

UIMakeTargetListWnd::UIMakeTargetListWnd() : UIItemPickerWnd(425, 22050) {}

UIItemPickerWnd::Entry UIMakeTargetListWnd::EntryOf(const MsgArgs& args) const
{
    return {.itemId = args[0].Int()};
}

Bytes UIMakeTargetListWnd::SavedEntry(const Entry& entry) const
{
    return ByteWriter().U32(entry.itemId).Take();
}

UIItemPickerWnd::Entry UIMakeTargetListWnd::ReadEntry(ByteView saved) const
{
    return {.itemId = static_cast<int>(saved.U32(0))};
}

void UIMakeTargetListWnd::Answer(const Entry* chosen)
{
    constexpr int kMakersWithoutMaterials[] = {4054, 4060, 4096};
    // A cancel is answered too, with an item id of 0.
    if (!chosen)
        return (void)SendToGame(GameMsg::MakeItem, 0, 0, 0, 0);
    // For these jobs the request goes out at once, with zeros after the item. For the others the
    // process window takes over.
    if (std::ranges::find(kMakersWithoutMaterials, Session().m_player.look.job) != std::end(kMakersWithoutMaterials))
        return (void)SendToGame(GameMsg::MakeItem, chosen->itemId, 0, 0, 0);
    // The process window opens where this picker stands; the picker closes after the answer.
    const Point at = Position();
    if (UIWindow* process = WindowMgr().MakeWindow(WindowId::MakeTargetProcess)) {
        process->SendMsg(this, WindowMsg::SetCraftTarget, chosen->itemId);
        process->Move(at);
    }
}

// The weapon to refine

UIWeaponRefineWnd::UIWeaponRefineWnd() : UIItemPickerWnd(910, 22200) {}

UIItemPickerWnd::Entry UIWeaponRefineWnd::EntryOf(const MsgArgs& args) const
{
    return {.index = args[1].Int(), .itemId = args[0].Int()};
}

Bytes UIWeaponRefineWnd::SavedEntry(const Entry& entry) const
{
    // The item id comes first and the index at byte 4, which ReadEntry relies on.
    return ByteWriter().U32(entry.itemId).U32(entry.index).Take();
}

UIItemPickerWnd::Entry UIWeaponRefineWnd::ReadEntry(ByteView saved) const
{
    return {.index = saved.I32(4), .itemId = saved.I32(0)};
}

void UIWeaponRefineWnd::Answer(const Entry* chosen)
{
    // The index names the chosen weapon, and -1 stands for a cancel.
    SendToGame(GameMsg::RefineWeapon, chosen ? chosen->index : -1);
}

// The item to repair

UIItemRepairWnd::UIItemRepairWnd() : UIItemPickerWnd(812, 22150) {}

UIItemPickerWnd::Entry UIItemRepairWnd::EntryOf(const MsgArgs& args) const
{
    const REPAIR_ITEM* record = args[0].Ptr<const REPAIR_ITEM>();
    // A message without a record still adds a line, for an empty entry.
    return record ? *record : Entry{};
}

Bytes UIItemRepairWnd::SavedEntry(const Entry& entry) const
{
    return ByteWriter().U16(entry.index).U16(entry.itemId).Append(entry.details).Take();
}

UIItemPickerWnd::Entry UIItemRepairWnd::ReadEntry(ByteView saved) const
{
    // The index is saved in two bytes and gets its sign back here: 0xFFFF becomes -1. The item id
    // stays unsigned.
    Entry entry{.index = static_cast<int16_t>(saved.U16(0)), .itemId = saved.U16(2)};
    // A state too short for the details leaves them at their defaults and does not read past its
    // end.
    if (saved.Has(4, entry.details.size()))
        std::ranges::copy(saved.Sub(4, entry.details.size()).Span(), entry.details.begin());
    return entry;
}

// The record of the chosen line's index goes back, the first one when two share it.
void UIItemRepairWnd::Answer(const Entry* chosen)
{
    // A cancel sends the same message without a record.
    if (!chosen)
        return (void)SendToGame(GameMsg::RepairItem);
    const auto record = std::ranges::find(m_entries, chosen->index, &Entry::index);
    if (record != m_entries.end())
        SendToGame(GameMsg::RepairItem, &*record);
}
