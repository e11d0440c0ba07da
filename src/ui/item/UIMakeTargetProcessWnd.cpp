// The item being made with its additives, and the word on how the making went.
#include "ui/item/UIMakeTargetProcessWnd.h"

#include "base/Chunks.h"
#include "base/Numeric.h"
#include "base/Text.h"
#include "gamemode/GameMsg.h"
#include "script/ItemTables.h"
#include "script/Messages.h"
#include "session/CSession.h"
#include "ui/framework/ItemDrawing.h"
#include "ui/framework/ItemNameDrawing.h"
#include "ui/framework/SendToWindow.h"
#include "ui/framework/UIPicture.h"
#include "ui/item/ItemMoves.h"

namespace {

// Shows the item to be made, holds up to three additives for it, and asks the server to make it; a
// second window then tells how it went. The target comes by SetCraftTarget, also when a saved
// state is restored, and decides whether the slots exist at all. An additive leaves the session's
// inventory as soon as it is dropped, so from then on m_materials is its only holder. OK spends
// the pieces, while Cancel or Closing puts them back.
constexpr int kMsgMaking = 426;
constexpr int kMsgNeeds = 427;
constexpr int kMsgMade = 428;
constexpr int kMsgNotMade = 429;
constexpr int kMsgMadeLine = 430;
constexpr int kMsgNotMadeLine = 431;

// The saved state is an opening mark, the target's id and a closing mark. The additives in the
// slots are not part of it.
constexpr int kTagOpen = 22000;
constexpr int kTagClose = 22001;
constexpr int kTagTarget = 22002;

constexpr int kSlotWidth = 32;

// The additives; of the first four, one at a time.
bool IsAdditive(int itemId)
{
    // Both ends of the range count, so ids 998 and 999 are not additives although they lie between
    // accepted ones.
    return InRange(itemId, 994, 997) || itemId == 1000;
}

bool IsExclusiveAdditive(int itemId)
{
    // Id 1000 is left out, so it may join one of these or be repeated: 995, 1000, 1000 fills the
    // slots, but 996 is refused once 995 is in.
    return InRange(itemId, 994, 997);
}

ITEM_INFO IdentifiedItem(int itemId)
{
    // Only an id is known here while DrawItemName wants a whole item, so the other fields keep
    // their defaults.
    ITEM_INFO item;
    item.SetItemId(itemId);
    item.m_isIdentified = true;
    return item;
}

int BarHeight()
{
    // Only the drawing measures the picture; GetSlotItemAt works with fixed rows, so a change of
    // layout concerns both.
    return PictureSize("basic_interface\\btnbar_right2.bmp").height;
}

// The name in its colours, then the words after it.
void DrawNameWith(UIWindow& window, Point at, int itemId, std::string_view words, bool shadowed)
{
    // The drawn width of the name places the words: a name 80 wide at x 16 puts them at x 96.
    const int width = DrawItemName(window, at, IdentifiedItem(itemId));
    if (shadowed)
        window.TextOutShadow({at.x + width, at.y}, words, {.colour = kWhite}, kBlack);
    else
        window.TextOut({at.x + width, at.y}, words);
}

} // namespace

// The process window

void UIMakeTargetProcessWnd::OnCreate(int width, int height)
{
    AddButtons({{"btn_ok", ButtonId::Ok, {width - 91, height - 24}},
                {"btn_cancel", ButtonId::Cancel, {width - 46, height - 24}}});
    m_enterButton = ButtonId::Ok;
}

// An additive is itself made without any.
bool UIMakeTargetProcessWnd::TakesMaterials() const
{
    // Wider than IsAdditive: all of 994 to 1000 go without slots, 998 and 999 included. Drawing,
    // hit test and drop all ask here, so that they agree.
    return !InRange(m_targetItemId, 994, 1000);
}

void UIMakeTargetProcessWnd::OnDraw()
{
    DrawBodyBg(DrawTitleBar({}, false));
    DrawButtonBar(2);
    if (TakesMaterials()) {
        const int top = Height() - BarHeight() - kSlotWidth;
        for (int slot = 0; slot < kSlotCount; ++slot) {
            // The icons stand at x 8, 40 and 72, each 4 right of and below the corner of its slot
            // picture.
            const int x = 8 + kSlotWidth * slot;
            DrawItemSlotBack(*this, {x - 4, top});
            if (m_materials[slot].m_itemIndex != 0)
                DrawItemIcon(*this, {x, top + 4}, m_materials[slot]);
        }
    }
    DrawNameWith(*this, {16, 2}, m_targetItemId, GetMsgString(kMsgMaking), true);
    DrawNameWith(*this, {16, 22}, m_targetItemId, GetMsgString(kMsgNeeds), false);
    int line = 0;
    for (const std::string& text : GetMetalProcessList(m_targetItemId))
        TextOut({16, 42 + 20 * line++}, text);
}

std::optional<int> UIMakeTargetProcessWnd::GetSlotItemAt(Point at) const
{
    // Without slots no point can hit one, even where they would be drawn.
    if (!TakesMaterials() || at.y <= Height() - 56 || at.y >= Height() - 32)
        return std::nullopt;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        // The slots answer at x 4 to 34, 36 to 66 and 68 to 98; x 35 lies between two and finds
        // none.
        if (InRange(at.x, 4 + kSlotWidth * slot, 34 + kSlotWidth * slot))
            return slot;
    }
    return std::nullopt;
}

void UIMakeTargetProcessWnd::OnLBtnDown(Point at)
{
    const std::optional<int> slot = GetSlotItemAt(at);
    // The press only reports the item's id text to the game. The piece stays in its slot until a
    // ReturnMaterial message names it.
    if (slot && m_materials[*slot].m_itemIndex != 0)
        SendToGame(GameMsg::DragTextItem, m_materials[*slot].m_itemName);
    else
        UIFrameWnd::OnLBtnDown(at);
}

// A refused drop still ends the drag, so that nothing stays on the pointer.
void UIMakeTargetProcessWnd::DragAndDrop(Point, const DRAG_INFO& drag)
{
    if (TakesMaterials() && drag.m_dragType == DragSource::Inventory)
        TakeMaterial(drag.m_index);
    EndDrag();
}

void UIMakeTargetProcessWnd::TakeMaterial(int index)
{
    // Every test comes before the first change, so a refused item leaves both the slots and the
    // inventory as they were. The first empty slot is the one filled.
    const auto free = std::ranges::find(m_materials, 0, &ITEM_INFO::m_itemIndex);
    const bool holdsExclusive = std::ranges::any_of(m_materials, [](const ITEM_INFO& material) {
        return material.m_itemIndex != 0 && IsExclusiveAdditive(material.GetItemId());
    });
    const ITEM_INFO item = Session().GetInventoryItem(index);
    if (free == m_materials.end() || item.m_itemIndex == 0 || !IsAdditive(item.GetItemId()) ||
        (holdsExclusive && IsExclusiveAdditive(item.GetItemId())))
        return;
    *free = item;
    // The copy carries the count of the whole stack, but one piece is taken. From a stack of 20
    // the bag keeps 19, and a return must add 1, not 20.
    free->m_count = 1;
    Session().RemoveInventoryItem(index, 1);
    SendToWindow(WindowId::Inventory, WindowMsg::RefreshItems);
    Invalidate();
}

void UIMakeTargetProcessWnd::ReturnMaterial(std::string_view itemId)
{
    // Searched from the last slot and stopped at the first match: with the same item in slots 0
    // and 2, one call empties slot 2 only.
    for (int slot = kSlotCount - 1; slot >= 0; --slot) {
        ITEM_INFO& material = m_materials[slot];
        if (material.m_itemIndex != 0 && material.m_itemName == itemId) {
            Session().AddInventoryItem(material);
            material = {};
            break;
        }
    }
    Invalidate();
}

// Whatever ends the window without making, Cancel or a close from outside, gives the materials back: they left the
// bag only on this window's word, and the server never heard of them.
void UIMakeTargetProcessWnd::ReturnAllMaterials()
{
    for (ITEM_INFO& material : m_materials) {
        // The exchange empties the slot as the piece is handed over, so a Closing message after
        // Cancel finds nothing to give back a second time.
        if (material.m_itemIndex != 0)
            Session().AddInventoryItem(std::exchange(material, {}));
    }
    SendToWindow(WindowId::Inventory, WindowMsg::RefreshItems);
}

MsgArg UIMakeTargetProcessWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    switch (msg) {
    case WindowMsg::SetCraftTarget:
        m_targetItemId = args[0].Int();
        Invalidate();
        return {};
    case WindowMsg::ReturnMaterial:
        ReturnMaterial(args[0].Text());
        return {};
    case WindowMsg::Closing:
        // With empty slots, as after OK, the inventory is not even told to refresh.
        if (std::ranges::any_of(m_materials, [](const ITEM_INFO& material) { return material.m_itemIndex != 0; }))
            ReturnAllMaterials();
        return {};
    case WindowMsg::RestoreState: {
        // The reader works on a view, so the bytes need a local that outlives the loop.
        const Bytes bytes = args[0].Record<Bytes>();
        ChunkReader reader{ByteView(bytes)};
        if (!reader.Enter(kTagOpen))
            return {};
        while (const std::optional<TaggedChunk> chunk = reader.NextBefore(kTagClose)) {
            // Sent as a message so that a restored target takes the same path as a live one; other
            // tags are passed over.
            if (chunk->tag == kTagTarget)
                SendMsg(this, WindowMsg::SetCraftTarget, chunk->Int());
        }
        return {};
    }
    default:
        return UIFrameWnd::OnMsg(sender, msg, args);
    }
}

std::vector<uint8_t> UIMakeTargetProcessWnd::GetSaveData()
{
    return ChunkWriter().Mark(kTagOpen).U32(kTagTarget, m_targetItemId).Mark(kTagClose).Take();
}

void UIMakeTargetProcessWnd::SendMake(int itemId)
{
    std::array<int, kSlotCount> ids{};
    // An empty slot sends 0 in its own place, so the ids are not moved together: slots 0 and 2
    // filled give 995, 0, 1000.
    for (int slot = 0; slot < kSlotCount; ++slot)
        ids[slot] = m_materials[slot].m_itemIndex != 0 ? ParseInt(m_materials[slot].m_itemName) : 0;
    SendToGame(GameMsg::MakeItem, itemId, ids[0], ids[1], ids[2]);
}

void UIMakeTargetProcessWnd::OnCommand(ButtonId id, const MsgArgs& args)
{
    if (id != ButtonId::Ok && id != ButtonId::Cancel)
        return;
    RecordReplayMsg(args);
    if (id == ButtonId::Ok) {
        // The slots are read for the request first and emptied next, before Close, or Closing
        // would return pieces already spent.
        SendMake(m_targetItemId);
        m_materials = {}; // spent on the making; the server's answer says how it went
    } else {
        // Cancel answers the server too, with item id 0 in place of the target.
        SendMake(0);
        ReturnAllMaterials();
    }
    Close();
}

// The result window

void UIMakeTargetResultWnd::OnCreate(int width, int height)
{
    AddButton({"btn_ok", ButtonId::Ok, {width - 91, height - 24}});
    m_enterButton = ButtonId::Ok;
}

MsgArg UIMakeTargetResultWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    if (msg != WindowMsg::SetCraftTarget)
        return UIFrameWnd::OnMsg(sender, msg, args);
    m_targetItemId = args[0].Int();
    // The second argument is true for a failure; until then the window words a success.
    if (args[1].Bool())
        m_failed = true;
    Invalidate();
    return {};
}

void UIMakeTargetResultWnd::OnDraw()
{
    DrawBodyBg(DrawTitleBar({}, false));
    DrawButtonBar(2);
    // The outcome is worded twice, in the title bar and in the body, and both follow m_failed.
    DrawNameWith(*this, {16, 2}, m_targetItemId, GetMsgString(m_failed ? kMsgNotMade : kMsgMade), true);
    DrawNameWith(*this, {16, 42}, m_targetItemId, GetMsgString(m_failed ? kMsgNotMadeLine : kMsgMadeLine), false);
}
