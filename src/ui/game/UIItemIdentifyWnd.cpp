// The choice lists of appraisal, cards, eggs, making and spells.
#include "ui/game/UIItemIdentifyWnd.h"

#include "base/Chunks.h"
#include "core/ModeMgr.h"
#include "gamemode/CGameMode.h"
#include "gamemode/GameMsg.h"
#include "gamemode/packets/Dispatch.h"
#include "net/Packet.h"
#include "replay/CReplayMgr.h"
#include "script/Messages.h"
#include "script/SkillInfo.h"
#include "session/CSession.h"
#include "session/ItemFiles.h"
#include "ui/framework/ItemDrawing.h"
#include "ui/framework/ItemNameDrawing.h"
#include "ui/framework/UIWindowMgr.h"

#include <fmt/format.h>

namespace {

// Lets the player pick one entry from a scrolling list and sends the choice to the server. Each
// window holds a reference to one constant Kind row, which gives its title, the meaning of its
// entries, its answer function and its saved form. Messages add entries one by one; a click stores
// the selected index, and OK or Cancel passes through OnCommand to Answer, which fills a Choice,
// calls the row's function and lets the window close. Saving writes the entries as tagged chunks,
// which Restore feeds back through Add or through the packet dispatcher.
constexpr int kRowHeight = 32;
constexpr int kListTop = 34;
constexpr int kVisibleRows = 4;
constexpr int kEntriesPerRow = 1;
constexpr int kArrowKind = 2; // the older list, with a request of its own
constexpr int kSpellKind = 0; // the same for spells

// What the player chose, or nothing for Cancel.
struct Choice {
    // Points into the window's entries, so it is good only for the duration of the answer call.
    // The list kind and card index are filled in for Cancel too.
    const ITEM_INFO* item = nullptr;
    int skillId = 0;
    int listKind = 0;
    int cardIndex = 0;
};

// Cancel is answered as well, with -1 in place of an inventory index.
void AnswerIdentify(const Choice& choice)
{
    SendToGame(GameMsg::IdentifyItem, choice.item ? choice.item->m_itemIndex : -1);
}

void AnswerComposition(const Choice& choice)
{
    if (choice.item)
        SendToGame(GameMsg::InsertCard, choice.item->m_itemIndex, choice.cardIndex);
    else
        SendToGame(GameMsg::InsertCard, -1, -1);
}

// The egg is marked as hatched at once, so that the inventory leaves it out.
void AnswerPetEgg(const Choice& choice)
{
    if (!choice.item)
        return;
    const int index = choice.item->m_itemIndex;
    // A copy is changed and handed back through UpdateInventoryItem; the inventory window, if
    // open, is then told to redraw.
    ITEM_INFO egg = Session().GetInventoryItem(index);
    egg.m_stateFlag = true;
    Session().UpdateInventoryItem(egg);
    Session().m_pet.eggIndex = index;
    if (UIWindow* inventory = WindowMgr().GetWindow(WindowId::Inventory))
        inventory->Invalidate();
    SendToGame(GameMsg::SelectPetEgg, index);
}

// Kind 2 goes out with the item id alone, while other kinds send the kind along with it. Cancel
// replaces the id by -1 in both requests.
void AnswerMaking(const Choice& choice)
{
    const int id = choice.item ? choice.item->GetItemId() : -1;
    if (choice.listKind == kArrowKind)
        SendToGame(GameMsg::MakeArrow, id);
    else
        SendToGame(GameMsg::MakeListedItem, id, choice.listKind);
}

void AnswerSpell(const Choice& choice)
{
    // Cancel is 0 here, not -1. The item is tested only as the sign of OK, since the records of a
    // spell list are empty and the skill id travels separately.
    const int id = choice.item ? choice.skillId : 0;
    if (choice.listKind == kSpellKind)
        SendToGame(GameMsg::SelectAutoSpell, id);
    else
        SendToGame(GameMsg::SelectListedSkill, id, choice.listKind);
}

} // namespace

// One row per list. A new kind needs a row and a constructor that names it; the code branches
// mostly on the entry type.
struct UIItemIdentifyWnd::Kind {
    enum class Entries { InventoryIndex, ItemId, SkillId };

    int titleMessage; // 0 for the fixed title
    Entries entries;
    void (*answer)(const Choice& choice);
    // Saved state: the group's opening tag, then the closing one and the data one follow. The inventory lists keep
    // their entries as the list packet that made them.
    int firstTag;
    // 0 means that the entries are saved as plain item ids together with the list kind.
    uint16_t listPacket;
    // When false, GetSaveData still writes the list but Restore ignores it. The egg and spell rows
    // share their tags and packet id with the appraisal row, so this flag keeps them from reading
    // such a group back.
    bool restores;
};

namespace {

using Kind = UIItemIdentifyWnd::Kind;
using enum Kind::Entries;

constexpr Kind kIdentify{521, InventoryIndex, AnswerIdentify, 22300, 0x0177, true};
constexpr Kind kComposition{522, InventoryIndex, AnswerComposition, 22350, 0x017b, true};
constexpr Kind kPetEggs{599, InventoryIndex, AnswerPetEgg, 22300, 0x0177, false};
constexpr Kind kMaking{0, ItemId, AnswerMaking, 22100, 0, true};
constexpr Kind kSpells{697, SkillId, AnswerSpell, 22300, 0x0177, false};

// Added to a row's firstTag: the group opened by 22350 ends with 22351 and carries its data under
// 22353.
enum TagOffset { kEnd = 1, kKindTag = 2, kDataTag = 3 };

} // namespace

// The window keeps a reference, so the row must outlive it; the rows are constants at namespace
// scope and do.
UIItemIdentifyWnd::UIItemIdentifyWnd() : m_kind(kIdentify) {}
UIItemCompositionWnd::UIItemCompositionWnd() : UIItemIdentifyWnd(kComposition) {}
UIPetEggListWnd::UIPetEggListWnd() : UIItemIdentifyWnd(kPetEggs) {}
UIMakingArrowListWnd::UIMakingArrowListWnd() : UIItemIdentifyWnd(kMaking) {}
UISpellListWnd::UISpellListWnd() : UIItemIdentifyWnd(kSpells) {}

void UIItemIdentifyWnd::OnCreate(int width, int height)
{
    m_scroller.Attach(*this, {width - 15, kListTop}, height - 55);
    AddButtons({{"btn_ok", ButtonId::Ok, {width - 92, height - 24}},
                {"btn_cancel", ButtonId::Cancel, {width - 46, height - 24}}});
    m_enterButton = ButtonId::Ok;
    m_cardIndex = 0;
    m_title = PlainTitle();
    Refresh();
}

std::string UIItemIdentifyWnd::PlainTitle() const
{
    return m_kind.titleMessage == 0 ? "LIST" : GetMsgString(m_kind.titleMessage);
}

// The card is named as it was when the list came, even if it leaves the inventory meanwhile.
void UIItemIdentifyWnd::SetCard(int cardIndex)
{
    m_cardIndex = cardIndex;
    m_title = PlainTitle();
    // Rows are told apart by address, so m_kind must refer to the constant itself and not to a
    // copy. Index 0 stands for no card and leaves the plain title.
    if (&m_kind == &kComposition && cardIndex != 0)
        m_title = fmt::format("{} ({})", m_title, Session().GetInventoryItem(cardIndex).GetDisplayName());
    Invalidate();
}

MsgArg UIItemIdentifyWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    switch (msg) {
    case WindowMsg::AddListIndex: // also AddListId
        // Inventory lists carry their index in the second argument, the others their id in the
        // first.
        Add(m_kind.entries == InventoryIndex ? args[1] : args[0]);
        return {};
    case WindowMsg::ApplyLayout: // SetArrowListKind for the making list, which has no saved place
        // The two messages share one value, so the entry type decides which is meant. A making
        // list must not pass it on, or its kind would be handled as a layout record.
        if (m_kind.entries != ItemId)
            return UIFrameWnd::OnMsg(sender, msg, args);
        m_listKind = args[0].Int();
        return {};
    case WindowMsg::SetSpellListKind:
        if (m_kind.entries == SkillId)
            m_listKind = args[0].Int();
        return {};
    case WindowMsg::Refresh:
        Refresh();
        return {};
    case WindowMsg::Clear:
        Clear();
        return {};
    case WindowMsg::SetCard:
        SetCard(args[0].Int());
        return {};
    case WindowMsg::RestoreState:
        if (const Bytes* state = args[0].Ptr<const Bytes>())
            Restore(*state);
        return {};
    default:
        return UIFrameWnd::OnMsg(sender, msg, args);
    }
}

// Adds exactly one record per call, whatever the kind. For a spell the record stays empty, but it
// keeps m_entries as long as m_skillIds, so one index serves both and EntryCount holds for all
// lists.
void UIItemIdentifyWnd::Add(const MsgArg& entry)
{
    ITEM_INFO item;
    if (m_kind.entries == InventoryIndex) {
        item = Session().GetInventoryItem(entry.Int());
    } else if (m_kind.entries == ItemId) {
        // The cast drops the higher bits: 70000 would become 4464.
        item.SetItemId(static_cast<uint16_t>(entry.Int())); // the list's ids are 16-bit
        item.m_isIdentified = true;
    } else {
        m_skillIds.push_back(entry.Int());
    }
    m_entries.push_back(item);
    Refresh();
}

void UIItemIdentifyWnd::Clear()
{
    // Only m_entries is emptied below, which in a spell list would break its match with
    // m_skillIds.
    if (m_kind.entries == SkillId)
        return;
    m_entries.clear();
    Refresh();
}

void UIItemIdentifyWnd::Refresh()
{
    // Rounds up, so that a partly filled last row can still be scrolled to.
    m_scroller.SetRows((EntryCount() + kEntriesPerRow - 1) / kEntriesPerRow, kVisibleRows);
    Invalidate();
}

void UIItemIdentifyWnd::OnCommand(ButtonId id, const MsgArgs& args)
{
    if (id != ButtonId::Ok && id != ButtonId::Cancel)
        return;
    // In a replay the recorded selection arrives as the second argument and replaces the one held
    // here, as mouse clicks do not select then.
    RecordReplayMsg(id, m_selected);
    if (g_replayPlaying)
        m_selected = args[1].Int();
    // Answer indexes the entries without a check of its own, so this test must come first. It also
    // catches an index left over from before Clear. Cancel needs no selection and passes.
    if (id == ButtonId::Ok && (m_selected < 0 || m_selected >= EntryCount()))
        return;
    Answer(id == ButtonId::Ok);
    Close();
}

void UIItemIdentifyWnd::Answer(bool isOk)
{
    Choice choice{.listKind = m_listKind, .cardIndex = m_cardIndex};
    if (isOk) {
        choice.item = &m_entries[m_selected];
        // Only a spell list has skill ids; for the others the vector is empty and the id stays 0.
        if (m_selected < static_cast<int>(m_skillIds.size()))
            choice.skillId = m_skillIds[m_selected];
    }
    m_kind.answer(choice);
}

// The list covers y 34 to 161, and the strip at the right edge belongs to the scroller. With row 3
// scrolled to the top, a click at y 100 gives (100 - 34) / 32 = 2 and so entry 5. Space below the
// last entry gives nothing.
std::optional<int> UIItemIdentifyWnd::EntryAt(Point at) const
{
    if (at.x > Width() - 14 || at.x <= 3 || at.y <= kListTop - 1 || at.y >= kVisibleRows * kRowHeight + kListTop)
        return std::nullopt;
    const int entry = (m_scroller.First() + (at.y - kListTop) / kRowHeight) * kEntriesPerRow;
    return entry < EntryCount() ? std::optional(entry) : std::nullopt;
}

void UIItemIdentifyWnd::OnLBtnDown(Point at)
{
    // The top strip goes to the frame window; clicks below it stay here and select nothing during
    // a replay.
    if (at.y <= 16)
        return UIFrameWnd::OnLBtnDown(at);
    if (!g_replayPlaying)
        SelectAt(at);
}

// Also on the title strip, where no entry lies: a double click there chooses nothing.
void UIItemIdentifyWnd::OnLBtnDblClk(Point at)
{
    SelectAt(at);
    SendMsg(this, WindowMsg::Command, ButtonId::Ok);
}

void UIItemIdentifyWnd::SelectAt(Point at)
{
    // A click that meets no entry clears the selection to -1, which OnCommand refuses for OK. The
    // redraw is skipped if the selection stays the same.
    const int selected = EntryAt(at).value_or(-1);
    if (std::exchange(m_selected, selected) != selected)
        Invalidate();
}

void UIItemIdentifyWnd::OnDraw()
{
    DrawBodyBg(DrawTitleBar(m_title, false));
    DrawButtonBar(2);
    const int first = m_scroller.First() * kEntriesPerRow;
    const int end = std::min(EntryCount(), first + kVisibleRows * kEntriesPerRow);
    // Heights count from the first visible row, not from the start of the list: scrolled to row 3,
    // entry 4 is drawn at offset 32.
    for (int entry = first; entry < end; ++entry)
        DrawEntry(entry, ((entry - first) / kEntriesPerRow) * kRowHeight);
}

void UIItemIdentifyWnd::DrawEntry(int entry, int y)
{
    if (entry == m_selected)
        FillRect({5, y + 31, Width() - 24, 30}, GetColorChip(6, 2));
    // A spell is drawn from its skill id and must return here, because its item record is empty.
    if (m_kind.entries == SkillId) {
        const int skill = m_skillIds[entry];
        DrawPicture({8, y + 34}, GetItemBmpName(GetSkillIdName(skill)), Blit::Keyed);
        TextOut({40, y + 38}, GetSkillName(skill));
        return;
    }
    DrawItemIcon(*this, {8, y + 34}, m_entries[entry]);
    DrawItemName(*this, {40, y + 34}, m_entries[entry]);
}

// Writes an opening mark, the entries and a closing mark. A list with a packet id becomes one
// chunk holding a whole packet of 16-bit inventory indexes; the making list writes one chunk per
// item id and then its kind.
std::vector<uint8_t> UIItemIdentifyWnd::GetSaveData()
{
    ChunkWriter out;
    out.Mark(m_kind.firstTag);
    if (m_kind.listPacket != 0) {
        Packet list(m_kind.listPacket); // which frames itself with its length
        for (const ITEM_INFO& item : m_entries)
            list.U16(item.m_itemIndex);
        out.Chunk(m_kind.firstTag + kDataTag, list.Build());
    } else {
        for (const ITEM_INFO& item : m_entries)
            out.U32(m_kind.firstTag + kDataTag, item.GetItemId());
        out.U16(m_kind.firstTag + kKindTag, m_listKind);
    }
    out.Mark(m_kind.firstTag + kEnd);
    return out.Take();
}

// Chunks are recognised by tag, so the kind may follow the ids. Plain ids go through Add; a stored
// packet is dispatched as if it had just been received, but only when a game mode exists and the
// packet id matches the row.
void UIItemIdentifyWnd::Restore(const Bytes& state)
{
    ChunkReader reader(state);
    if (!m_kind.restores || !reader.Enter(m_kind.firstTag))
        return;
    while (const auto chunk = reader.NextBefore(m_kind.firstTag + kEnd)) {
        if (chunk->tag == m_kind.firstTag + kKindTag) {
            m_listKind = chunk->Int();
        } else if (chunk->tag == m_kind.firstTag + kDataTag && m_kind.listPacket == 0) {
            Add(chunk->Int());
        } else if (chunk->tag == m_kind.firstTag + kDataTag) {
            // The list handler makes this window again by its id, so it is looked up afresh afterwards.
            const PacketView packet(chunk->data);
            if (CGameMode* mode = ModeMgr().GetGameMode(); mode && GetPacketId(packet) == m_kind.listPacket)
                DispatchPacket(*mode, packet);
        }
    }
}
