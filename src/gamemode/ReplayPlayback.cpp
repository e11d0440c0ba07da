// Plays the client's own recorded events back: the pseudo packets 0x08AE that a replay carries between the server's.
//
// Every field is a plain number or a text of the record; none becomes a pointer, and a window is found by its id.
#include "base/Numeric.h"
#include "gamemode/packets/Handlers.h"
#include "guide/CNaviMgr.h"
#include "replay/CReplayMgr.h"
#include "script/ItemTables.h"
#include "ui/framework/ReplayLink.h"
#include "ui/framework/SendToWindow.h"
#include "ui/framework/UIWindowMgr.h"

#include <charconv>

namespace {

// The event kind sits at offset 2 and the payload of a record starts at offset 6, so the offsets
// in the handlers below count from the start of the whole record. A shorter record is dropped
// before a handler runs.
constexpr size_t kHeaderSize = 6;
constexpr size_t kTextField = 100;
constexpr int kItemTypeCard = 6;

// The id is checked against the window range before the lookup, since it is a raw number from the
// record. Only WindowId::None passes without being in range. Callers must expect null.
UIWindow* WindowAt(const PacketView& record, size_t offset)
{
    const int id = record.I32(offset);
    if (id != Raw(WindowId::None) && !InRange(id, 0, kWindowIdCount - 1))
        return nullptr;
    return WindowMgr().GetWindow(static_cast<WindowId>(id));
}

void ReplayButtonClick(CGameMode&, const PacketView& record)
{
    // The fields are the window at 6, the button at 10 and three message values at 14, 18 and 22.
    const WindowId id = static_cast<WindowId>(record.I32(6));
    ButtonId button = static_cast<ButtonId>(record.I32(10));
    // A recorded Ok has no effect on the buying store set-up, while the vending set-up receives it
    // as Cancel. Neither window gets the Ok itself during playback.
    if (button == ButtonId::Ok && id == WindowId::BuyingStoreSetup)
        return;
    if (button == ButtonId::Ok && id == WindowId::VendingSetup)
        button = ButtonId::Cancel;
    if (UIWindow* window = WindowAt(record, 6))
        window->SendMsg(nullptr, WindowMsg::Command, button, record.I32(14), record.I32(18), record.I32(22));
}

// One row per target window. A drop from a source that the row lists is one that locks the drag in
// ReplayItemDrop; a window without a row never does.
struct CountedDrop {
    WindowId window;
    std::initializer_list<DragSource> sources;
    // When set, the row stops counting while the layout's dragAll is on.
    bool unlessShopDragsAll = false;
};

using enum DragSource;
const CountedDrop kCountedDrops[] = {
    {WindowId::Inventory, {Storage, Cart}},
    {WindowId::ItemShop, {PurchaseList, SellList}, true},
    {WindowId::ItemPurchase, {Shop}, true},
    {WindowId::ItemSell, {Shop}, true},
    {WindowId::Exchange, {Inventory}},
    {WindowId::Storage, {Cart, Inventory}},
    {WindowId::Cart, {Inventory, Storage}},
    {WindowId::VendingSetup, {VendingMirror}},
    {WindowId::VendingMirror, {VendingSetup}},
    {WindowId::VendingShop, {VendingPurchase}},
    {WindowId::VendingPurchase, {VendingShop, BuyingStoreSellMirror}},
    {WindowId::BuyingStoreSell, {VendingShop, BuyingStoreSellMirror}},
    {WindowId::ItemExchangeSource, {PurchaseList, SellList}},
    {WindowId::ItemExchangeList, {Shop}},
    {WindowId::BuyingStoreMirror, {BuyingStoreSell}},
    {WindowId::CashShop, {Storage, PurchaseList}},
};

bool IsCountedDropTarget(WindowId window, DragSource source)
{
    // For example, Inventory to Storage counts, and Shop to ItemPurchase counts only while dragAll
    // is off.
    const CountedDrop* row = FindRow(kCountedDrops, &CountedDrop::window, window);
    if (!row || (row->unlessShopDragsAll && WindowMgr().m_layout.dragAll))
        return false;
    return std::ranges::find(row->sources, source) != row->sources.end();
}

DRAG_INFO ReadDrag(const PacketView& record)
{
    // The offsets are fixed by the recorded layout: each text takes 100 bytes whatever its length,
    // so the three at 51, 151 and 251 end where the skill level begins at 351.
    DRAG_INFO drag;
    drag.m_dragType = static_cast<DragSource>(record.I32(18));
    drag.m_index = record.I32(22);
    drag.m_price = record.I32(26);
    drag.m_discountPrice = record.I32(30);
    drag.m_count = record.I32(34);
    drag.m_slot = record.I32(38);
    drag.m_itemType = record.I32(42);
    drag.m_refine = record.I32(46);
    drag.m_isIdentified = record.U8(50) != 0;
    drag.m_spriteName = record.Text(51, kTextField);
    drag.m_name = record.Text(151, kTextField);
    drag.m_skillName = record.Text(251, kTextField);
    drag.m_skillLevel = record.I32(351);
    // Cards take four bytes each from 355, and the flag at 371 follows directly, so the layout has
    // room for four of them.
    for (size_t card = 0; card < drag.m_cards.size(); ++card)
        drag.m_cards[card] = record.I32(355 + 4 * card);
    drag.m_isSkill = record.U8(371) != 0;
    return drag;
}

// The drag's name field holds the item id as decimal text, so "501" looks up item 501. Text that
// doesn't start with a number leaves the id at 0, and the lookup is made with that.
std::string DraggedItemName(const DRAG_INFO& drag)
{
    int itemId = 0;
    std::from_chars(drag.m_name.data(), drag.m_name.data() + drag.m_name.size(), itemId);
    return drag.m_itemType == kItemTypeCard ? GetCardEntry(itemId).illustration : GetItemDesc(itemId).identified.name;
}

// A drop of several pieces opens the count window during the recording; the recorded confirm click then finishes it.
void ReplayItemDrop(CGameMode& mode, const PacketView& record)
{
    const WindowId id = static_cast<WindowId>(record.I32(6));
    // The drag is stored in the mode before the window is told of the drop. The reference below
    // names that same member, so a change made to it during the drop shows in the later steps.
    mode.m_dragInfo = ReadDrag(record);
    const DRAG_INFO& drag = mode.m_dragInfo;
    // A single piece has its lock decided only in these three lists, and only for item types up to
    // 3 or type 7. One piece of type 6 dropped on ItemShop leaves the lock as it was.
    const bool isSingleListed = IsOneOf(id, WindowId::ItemShop, WindowId::ItemPurchase, WindowId::VendingPurchase) &&
                                (drag.m_itemType <= 3 || drag.m_itemType == 7);
    // Five pieces from Storage to Inventory set the lock; five from Shop to Inventory clear it,
    // because the table doesn't list that source.
    if (drag.m_count != 1 || isSingleListed)
        mode.m_isReplayDragLocked = IsCountedDropTarget(id, drag.m_dragType);
    if (UIWindow* window = WindowAt(record, 6))
        window->DragAndDrop({record.I32(10), record.I32(14)}, drag);
    // Neither bar is in the table, but a drop of one piece skips the decision above, so a lock
    // left from an earlier drop is cleared here.
    if (IsOneOf(id, WindowId::Shortcut, WindowId::QuickSlot))
        mode.m_isReplayDragLocked = false;
    // The caption is sent after the drop has been handed to the window and before the drag is
    // cancelled, while the drag data still describes this item.
    if (mode.m_isReplayDragLocked)
        SendToWindow(WindowId::ItemCount, WindowMsg::SetCaption, 0, DraggedItemName(mode.m_dragInfo));
    mode.SendMsg(GameMsg::CancelDrag);
}

void ReplayEditTexts(CGameMode&, const PacketView& record)
{
    // The texts start right after the window id and run to the end of the record; the window
    // splits them itself.
    if (UIWindow* window = WindowAt(record, 6))
        window->RestoreEditTexts(record.Sub(10).Span());
}

// The fields follow the order in which RecordChatRoomSetting writes them, so both must change
// together.
void ReplayChatRoomSetting(CGameMode& mode, const PacketView& record)
{
    constexpr size_t kLongest = 199;
    const size_t titleLength = record.U32(6);
    const size_t passwordLength = record.U32(10);
    CHAT_ROOM_INFO& room = mode.m_chatRoomInfo;
    room.type = record.I32(14);
    room.userCount = record.I32(18);
    room.userLimit = record.I32(22);
    room.roomId = record.I32(26);
    // The texts lie back to back without terminators. A title of 5 bytes fills 30 to 34 and the
    // password starts at 35. A password length of 0 gives an empty one, which also replaces what
    // an earlier room left.
    room.title = record.Sub(30, titleLength).Text(0, kLongest);
    room.password = record.Sub(30 + titleLength, passwordLength).Text(0, kLongest);
}

// RecordSkillUseEvent writes the same order: message, skill id, target id, level. The skill target
// is cleared afterwards whatever the message was.
void ReplayModeMessage(CGameMode& mode, const PacketView& record)
{
    mode.SendMsg(static_cast<GameMsg>(record.I32(6)), record.I32(10), record.I32(14), record.I32(18));
    mode.SendMsg(GameMsg::ClearSkillTarget);
}

void ReplayWhisper(CGameMode& mode, const PacketView& record)
{
    // These widths must match those in RecordWhisperEvent. The name is padded to its field, so the
    // text starts at 31 even for a short name.
    constexpr size_t kNameField = 25;
    constexpr size_t kTextField = 223;
    mode.m_chat.lastWhisperName = record.Text(6, kNameField);
    mode.m_chat.lastWhisperText = record.Text(6 + kNameField, kTextField);
}

void ReplayShopTitle(CGameMode&, const PacketView& record)
{
    // The text starts at 14; the four bytes at 10 are not used here. A text recorded for another
    // window is ignored.
    const WindowId id = static_cast<WindowId>(record.I32(6));
    if (IsOneOf(id, WindowId::VendingSetup, WindowId::BuyingStoreSetup))
        Session().m_ownShop.title = record.Text(14, kTextField);
}

void ReplayNaviMessage(CGameMode&, const PacketView& record)
{
    if (record.I32(6) == Raw(WindowId::Navigation)) {
        SendToWindow(WindowId::Navigation, static_cast<WindowMsg>(record.I32(10)), record.I32(14),
                     record.Text(18, kTextField));
    }
}

void ReplayMakeWindow(CGameMode&, const PacketView& record)
{
    // Unlike WindowAt, this check makes no exception for WindowId::None.
    const int id = record.I32(6);
    if (InRange(id, 0, kWindowIdCount - 1))
        WindowMgr().MakeWindow(static_cast<WindowId>(id));
}

void ReplayNavigate(CGameMode&, const PacketView& record)
{
    NaviMgr().Navigate(CNaviMgr::ReadNavigateEvent(record));
}

void ReplayRouteList(CGameMode&, const PacketView& record)
{
    // The steps are restored before the message goes out, so that the navigation window fills its
    // list from the restored route and not the previous one.
    WindowMgr().DeleteWindow(WindowId::ComboBox);
    NaviMgr().RestoreSteps(record.Sub(kHeaderSize));
    SendToWindow(WindowId::Navigation, WindowMsg::FillRouteList);
}

void ReplayTradeAmount(CGameMode& mode, const PacketView& record)
{
    mode.m_trade.addAmount = record.I32(6);
}

struct EventRow {
    UiEvent kind;
    PacketHandler play;
};

// Pairs each recorded kind with the handler that knows its payload. A kind without a row is
// skipped silently, so a new event needs a row here as well as its recorder.
constexpr EventRow kEvents[] = {
    {UiEvent::Command, ReplayButtonClick},
    {UiEvent::ItemDrop, ReplayItemDrop},
    {UiEvent::EditTexts, ReplayEditTexts},
    {UiEvent::TradeAmount, ReplayTradeAmount},
    {UiEvent::ChatRoomSetting, ReplayChatRoomSetting},
    {UiEvent::ModeMessage, ReplayModeMessage},
    {UiEvent::Whisper, ReplayWhisper},
    {UiEvent::Text, ReplayShopTitle},
    {UiEvent::MessageWithText, ReplayNaviMessage},
    {UiEvent::WindowMade, ReplayMakeWindow},
    {UiEvent::Navigate, ReplayNavigate},
    {UiEvent::RouteList, ReplayRouteList},
};

// The record is read with the length that the replay gave it; fields past its end read as zeros.
void PlayReplayUiEvent(CGameMode& mode, const PacketView& record)
{
    // Outside a playback the packet does nothing, even if one arrives with this id.
    if (record.Size() < kHeaderSize || !g_replayPlaying)
        return;
    if (const EventRow* row = FindRow(kEvents, &EventRow::kind, static_cast<UiEvent>(record.U16(2))))
        row->play(mode, record);
}

const PacketHandlers kHandlers{{kUiEventPacketId, PlayReplayUiEvent}};

} // namespace
