// One shortcut slot: what it shows, what using it does, and which items it takes.
#include "ui/party/ShortcutSlots.h"

#include "base/Numeric.h"
#include "gamemode/CGameMode.h"
#include "gamemode/GameMsg.h"
#include "script/Messages.h"
#include "session/CSession.h"
#include "session/ItemFiles.h"
#include "session/SkillRules.h"
#include "ui/framework/GameLinks.h"
#include "ui/framework/ItemDrawing.h"
#include "ui/framework/MessageBoxStyle.h"
#include "ui/framework/UIPicture.h"
#include "ui/framework/UIWindowMgr.h"

#include <fmt/format.h>

namespace {

// Decides what one shortcut slot shows, what using it sends to the game, and how it is described,
// dragged and drawn. A slot holds just an id, a skill flag and a level, so the functions look the
// item or skill up in the session afresh, and an id of 0 means an empty slot throughout.
// GetShownSlot reduces a held slot to what may be shown now; the others take the slot they are
// given. An item that is not found comes back with index 0, which is tested before anything is
// sent, dragged or described.
constexpr int kMsgItemOnBar = 184;
constexpr int kMsgItemOnQuickSlot = 183;
constexpr int kMsgUseCashItem = 1226;
constexpr int kMsgUseIrreversibly = 2373;

constexpr int kItemThatAsks = 12802;
constexpr int kCashType = 18;
constexpr int kAmmunitionLocation = 0x8000;
constexpr int kTakeOffAmmunition = 15;
constexpr std::string_view kStandInIcon = "item\\am_berserkpitcher.bmp";
constexpr TextStyle kLevelStyle{.height = 11};
constexpr Point kLevelOffset{14, 15}; // from the icon's corner
constexpr Bgr kHighlight{0xB4FFB4};

// UseItem and AcceptsSlotItem share these type tests, so a type added to one of them changes both
// what a slot takes and how it is used.
bool IsUsedType(int type)
{
    return IsOneOf(type, 0, 1, 2);
}

bool IsAmmunitionLike(int type)
{
    return IsOneOf(type, 10, 16, 17, 19);
}

bool IsWornType(int type)
{
    return Contains({4, 5, 8, 9, {11, 15}}, type);
}

// The player's own skills first, then the companions'.
SKILL_INFO FindLearnedSkill(int skillId)
{
    const CSession& session = Session();
    for (SKILL_INFO (CSession::*find)(int) const :
         {&CSession::GetPlayerSkill, &CSession::GetHomunSkill, &CSession::GetMerSkill}) {
        if (SKILL_INFO skill = (session.*find)(skillId); skill.m_isValid)
            return skill;
    }
    return {};
}

// The box runs whole frames: what the slot named may have gone meanwhile.
void UseAfterAsking(int itemId, const std::string& question)
{
    if (!AskPlayer(question))
        return;
    // The item is found again by its id, because the index from before the question may no longer
    // name it. If it has gone, the answer sends nothing.
    if (const ITEM_INFO item = Session().FindInventoryItemById(itemId); item.m_itemIndex != 0)
        SendToGame(GameMsg::UseItem, item.m_itemIndex);
}

// The type decides first; wearing is what remains for the types that no earlier branch has taken.
void UseItem(const ITEM_INFO& item, bool asksFirst)
{
    const int type = item.m_itemType;
    if (IsUsedType(type)) {
        // Both conditions are needed: a window that passes false for asksFirst uses even this item
        // at once.
        if (asksFirst && item.GetItemId() == kItemThatAsks)
            UseAfterAsking(item.GetItemId(), GetMsgString(kMsgUseIrreversibly));
        else
            SendToGame(GameMsg::UseItem, item.m_itemIndex);
    } else if (IsAmmunitionLike(type)) {
        if (item.m_wearLocation == kAmmunitionLocation) {
            SendToGame(GameMsg::TakeOffEquip, kTakeOffAmmunition);
            SendToGame(GameMsg::WearEquipArrow, item.m_itemIndex, item.m_location);
        }
    } else if (type == kCashType) {
        // A cash item is asked about whatever asksFirst says.
        if (Session().m_player.slot >= 0)
            UseAfterAsking(item.GetItemId(), FormatMsg(kMsgUseCashItem, item.GetDisplayName()));
    } else if (item.m_location != 0 && item.m_wearLocation == 0 && item.m_isIdentified) {
        // The item must have a place to be worn, not be worn already, and be identified; otherwise
        // using the slot does nothing.
        SendToGame(GameMsg::WearEquip, item.m_itemIndex, item.m_location);
    }
}

std::string SkillTooltip(const SHORTCUT_SLOT& slot)
{
    const SKILL_INFO skill = Session().GetSkillInfo(static_cast<int>(slot.id));
    const int id = static_cast<int>(slot.id);
    // The cost is that of the slot's level, not of the learned one, so a slot at level 3 reads
    // "Use Lv 3" with the points for level 3.
    return fmt::format("{} Use Lv {} (Sp : {}{})", skill.GetName(), slot.level, skill.GetLevelUseSpAmount(slot.level),
                       IsSpPercentSkill(id) ? "%" : "");
}

} // namespace

ShownSlot GetShownSlot(const SHORTCUT_SLOT& held)
{
    if (held.id == 0)
        return {};
    const int id = static_cast<int>(held.id);
    if (!held.isSkill) {
        const ITEM_INFO item = Session().FindInventoryItemById(id, true);
        // An unidentified item shows as an empty slot, just like a missing one.
        const bool isThere = item.m_itemIndex != 0 && item.m_isIdentified;
        return {.slot = isThere ? SHORTCUT_SLOT{.isSkill = false, .id = held.id} : SHORTCUT_SLOT{}};
    }
    const SKILL_INFO skill = FindLearnedSkill(id);
    if (!skill.m_isValid || skill.m_level <= 0)
        return {};
    // The held level counts only when the session has a use level for the skill; otherwise the
    // learned level is shown.
    const bool hasChosenLevel = Session().GetSkillUseLevel(id) != 0;
    // With a use level set, held 10 and learned 7 shows 7 and reports the lowering; held 5 shows
    // 5. Without one, held 10 also shows 7, but no lowering is reported.
    const bool isLowered = hasChosenLevel && held.level > skill.m_level;
    const int level = hasChosenLevel && !isLowered ? held.level : skill.m_level;
    return {.slot = {.isSkill = true, .id = held.id, .level = level}, .isLevelLowered = isLowered};
}

void UseShortcutSlot(const SHORTCUT_SLOT& slot, bool asksFirst)
{
    if (slot.id == 0)
        return;
    const int id = static_cast<int>(slot.id);
    if (slot.isSkill) {
        const SKILL_INFO skill = Session().GetSkillInfo(id);
        // The message carries the address of a local copy, which is gone when this function
        // returns.
        if (skill.m_isValid && skill.m_level > 0)
            SendToGame(GameMsg::UseShortcutSkill, &skill, slot.level, false);
    } else if (const ITEM_INFO item = Session().FindInventoryItemById(id); item.m_itemIndex != 0) {
        UseItem(item, asksFirst);
    }
}

std::string SlotTooltip(const SHORTCUT_SLOT& slot, const std::string* hotKey)
{
    // An empty slot still names its key on the bar; a quick slot has no key and gets an empty
    // text.
    if (slot.id == 0)
        return hotKey ? *hotKey : std::string();
    if (slot.isSkill)
        return hotKey ? *hotKey + " " + SkillTooltip(slot) : SkillTooltip(slot);
    const ITEM_INFO item = Session().FindInventoryItemById(static_cast<int>(slot.id));
    // The two messages take different arguments: the bar's begins with the key, the other with the
    // item's name.
    if (hotKey)
        return FormatMsg(kMsgItemOnBar, *hotKey, item.GetDisplayName(), item.m_count);
    return FormatMsg(kMsgItemOnQuickSlot, item.GetDisplayName(), item.m_count);
}

void StartSlotDrag(const SHORTCUT_SLOT& slot, DragSource source, int slotNumber)
{
    CGameMode* mode = GameMode();
    if (!mode || slot.id == 0)
        return;
    const int id = static_cast<int>(slot.id);
    if (slot.isSkill) {
        const SKILL_INFO skill = Session().GetSkillInfo(id);
        // A skill takes its slot's level and number along, while an item is dragged with its full
        // count.
        if (skill.m_isValid && skill.m_level > 0)
            mode->SetDragSkill(source, id, skill.m_name, slot.level, slotNumber);
    } else if (const ITEM_INFO item = Session().FindInventoryItemById(id); item.m_itemIndex != 0) {
        mode->SetDragItem(source, item, item.m_count, -1);
    }
}

void OpenSlotDescription(const UIWindow& window, const SHORTCUT_SLOT& slot, Point at)
{
    if (slot.id == 0)
        return;
    const int id = static_cast<int>(slot.id);
    if (slot.isSkill) {
        if (UIWindow* description = WindowMgr().MakeWindow(WindowId::SkillDescribe)) {
            description->SendMsg(nullptr, WindowMsg::ShowSkill, id);
            // The point is in the window's own coordinates, hence the conversion. One icon's width
            // to the right leaves the icon itself uncovered when the point is its corner.
            description->Move(window.GetGlobalCoor(at + Point{kSlotIconSide, 0}));
        }
    } else if (const ITEM_INFO item = Session().FindInventoryItemById(id); item.m_itemIndex != 0) {
        WindowMgr().MakeAndSend(WindowId::ItemDescription, WindowMsg::ShowItem, &item);
    }
}

bool AcceptsSlotItem(const ITEM_INFO& item)
{
    if (item.m_itemIndex == 0 || !item.m_isIdentified)
        return false;
    const int type = item.m_itemType;
    // Gear without a location is refused because UseItem could not wear it; the other two groups
    // need none.
    return IsUsedType(type) || IsAmmunitionLike(type) || (IsWornType(type) && item.m_location != 0);
}

void DrawShortcutSlot(UIWindow& window, Point icon, const SHORTCUT_SLOT& slot, int slotNumber, SlotWindow kind,
                      bool withStandIn)
{
    if (slot.id == 0)
        return;
    const int id = static_cast<int>(slot.id);
    if (!slot.isSkill) {
        if (const ITEM_INFO item = Session().FindInventoryItemById(id, true); item.m_itemIndex != 0)
            DrawItemIconWithCount(window, icon, item);
        return;
    }
    // Unlike GetShownSlot, this does not ask for a learned level: a valid skill at level 0 is
    // drawn, only without a number.
    const SKILL_INFO skill = Session().GetSkillInfo(id);
    if (!skill.m_isValid)
        return;
    const CBitmapRes* picture = FindPicture(GetItemBmpName(skill.m_name));
    if (!picture && withStandIn)
        picture = FindPicture(kStandInIcon);
    // The place is noted before the drawing and even when no picture was found, so the cooldowns
    // know the slot either way.
    g_skillCooltimeList.DrawnSlots(kind).push_back({.skillId = id, .slot = slotNumber, .x = icon.x, .y = icon.y});
    window.DrawBitmap(icon, picture, Blit::Keyed);
    if (slot.level != 0)
        window.TextOutOutline(icon + kLevelOffset, std::to_string(slot.level), kLevelStyle);
}

void DrawSlotHighlight(UIWindow& window, Point at)
{
    // The fill covers the whole square, so it has to come before the icon.
    window.FillRect({at.x, at.y, kSlotIconSide, kSlotIconSide}, kHighlight);
}
