// What the skill and item slots accept, and how they show it.
#include "ui/controls/UIDropSlots.h"

#include "base/Numeric.h"
#include "gamemode/DragInfo.h"
#include "script/Messages.h"
#include "session/CSession.h"
#include "session/ItemFiles.h"
#include "session/SkillRules.h"
#include "ui/framework/UIWindowMgr.h"

#include <fmt/format.h>

namespace {

// Fills, empties and draws the skill and item slots. A drop is checked against the session's data,
// stored, and followed by a redraw of the whole window. The skill slot keeps an id and a level and
// asks the session for the rest whenever it draws, while the item slot draws from its own copy,
// which does not follow the inventory until it is set again. An item with an id but an inventory
// index of 0 is one that the player lacks.
constexpr int kIconSide = 24;
constexpr int kNumberTop = 15;
constexpr TextStyle kNumberStyle{.height = 11};
constexpr int kMsgNameAndAmount = 183;

void RedrawWindowOf(UIWindow& slot)
{
    slot.GetRootWnd()->InvalidateAll();
}

// The group filters are numbered above the types they list, so the default case can take other
// filters as one exact type: filter 4 passes type 4 alone, while kUsableTypes passes 0, 1, 2 and
// 18.
bool IsTypeInFilter(int type, int filter)
{
    switch (filter) {
    case UIBasicItemCtrl::kAny:
        return true;
    case UIBasicItemCtrl::kUsableTypes:
        return IsOneOf(type, 0, 1, 2, 18);
    case UIBasicItemCtrl::kEquipmentTypes:
        return IsOneOf(type, 4, 5, 8, 9) || InRange(type, 11, 15);
    case UIBasicItemCtrl::kOtherTypes:
        return IsOneOf(type, 3, 6, 7, 10, 16, 17, 19);
    default:
        return type == filter;
    }
}

} // namespace

void UIBasicSkillCtrl::CreateSlot()
{
    Create({kIconSide, kIconSide});
}

void UIBasicSkillCtrl::DragAndDrop(Point at, const DRAG_INFO& drag)
{
    // A dragged item yields an empty SKILL_INFO and fails the test below, as do skills at level 0
    // or without an SP cost. A refused drop leaves the slot as it was.
    const SKILL_INFO skill = drag.m_isSkill ? Session().GetSkillInfo(drag.m_index) : SKILL_INFO();
    if (skill.m_isValid && skill.m_level != 0 && skill.m_spCost != 0) {
        m_skillId = drag.m_index;
        m_level = drag.m_skillLevel;
        RedrawWindowOf(*this);
    }
    UIWindow::DragAndDrop(at, drag);
}

void UIBasicSkillCtrl::OnLBtnDblClk(Point)
{
    m_skillId = kNoSkill;
    RedrawWindowOf(*this);
}

void UIBasicSkillCtrl::OnRBtnDown(Point at)
{
    if (UIWindow* window = m_skillId != kNoSkill ? WindowMgr().MakeWindow(WindowId::SkillDescribe) : nullptr) {
        window->SendMsg(nullptr, WindowMsg::ShowSkill, m_skillId);
        // One icon's width right of the pointer, which keeps the slot uncovered: a press at x 10
        // puts the window at x 34.
        window->Move(GetGlobalCoor(at + Point{kIconSide, 0}));
    }
}

void UIBasicSkillCtrl::OnMouseHover(Point)
{
    if (m_skillId == kNoSkill)
        return;
    const SKILL_INFO skill = Session().GetSkillInfo(m_skillId);
    ShowTooltip(fmt::format("{} Use Lv {} (Sp : {}{})", skill.GetName(), skill.m_level,
                            skill.GetLevelUseSpAmount(skill.m_level), IsSpPercentSkill(m_skillId) ? "%" : ""),
                {});
}

void UIBasicSkillCtrl::OnDraw()
{
    ClearDC();
    // An empty slot and a skill unknown to the session both end as invalid info, and share one
    // picture.
    const SKILL_INFO skill = m_skillId != kNoSkill ? Session().GetSkillInfo(m_skillId) : SKILL_INFO();
    if (!skill.m_isValid) {
        DrawPicture({}, "basic_interface\\no_skill.bmp");
        return;
    }
    DrawPicture({}, GetItemBmpName(skill.m_name), Blit::Keyed);
    // A positive m_level wins over the player's level: 3 is drawn for a skill known at 10, and 10
    // when m_level is 0. If both are 0 no number is drawn.
    if (const int level = m_level > 0 ? m_level : skill.m_level) {
        const std::string text = std::to_string(level);
        TextOutOutline({Width() - GetTextWidth(text, kNumberStyle) - 1, kNumberTop}, text, kNumberStyle);
    }
}

void UIBasicItemCtrl::SetItemById(int itemId, bool identified)
{
    m_item = Session().FindInventoryItemById(itemId);
    // Set after the lookup, which would overwrite it. An item that was not found thus still has
    // its id, and HasItem holds.
    m_item.SetItemId(itemId);
    m_item.m_isIdentified = identified;
    RedrawWindowOf(*this);
}

void UIBasicItemCtrl::SetItemByIndex(int index, bool identified)
{
    m_item = Session().GetInventoryItem(index);
    m_item.m_isIdentified = identified;
    RedrawWindowOf(*this);
}

bool UIBasicItemCtrl::Accepts(const ITEM_INFO& item) const
{
    // kAny needs its own test: as a mask it has every bit set, yet would still refuse items whose
    // location is 0. Otherwise one shared bit is enough, so mask 6 takes location 2 but not 8.
    return item.m_itemIndex != 0 && IsTypeInFilter(item.m_itemType, m_typeFilter) &&
           (m_locationMask == kAny || (item.m_location & m_locationMask) != 0);
}

void UIBasicItemCtrl::DragAndDrop(Point at, const DRAG_INFO& drag)
{
    const ITEM_INFO item = Session().GetInventoryItem(drag.m_index);
    if (!drag.m_isSkill && drag.m_dragType == m_source && Accepts(item))
        SetItemByIndex(drag.m_index, item.m_isIdentified);
    UIWindow::DragAndDrop(at, drag);
}

void UIBasicItemCtrl::OnLBtnDblClk(Point)
{
    m_item = {};
    RedrawWindowOf(*this);
}

void UIBasicItemCtrl::OnRBtnDown(Point)
{
    if (HasItem())
        WindowMgr().MakeAndSend(WindowId::ItemDescription, WindowMsg::ShowItem, &m_item);
}

void UIBasicItemCtrl::OnMouseHover(Point)
{
    std::string text = HasItem() ? m_item.GetDisplayName() : m_emptyTooltip;
    // The amount is added only for an item in the inventory; a missing one shows its name alone.
    if (HasItem() && m_item.m_itemIndex != 0)
        text = FormatMsg(kMsgNameAndAmount, text, m_item.m_count);
    if (!text.empty())
        ShowTooltip(text, {});
}

void UIBasicItemCtrl::OnDraw()
{
    ClearDC();
    DrawSlot({});
    DrawItem({4, 0});
}

void UIBasicItemCtrl::DrawSlot(Point at)
{
    const bool isMissing = HasItem() && m_item.m_itemIndex == 0;
    DrawPicture(at, isMissing ? "ExMacro\\no_item.bmp" : "basic_interface\\itemwin_mid.bmp");
}

void UIBasicItemCtrl::DrawItem(Point at, bool isLarge)
{
    if (!HasItem())
        return;
    DrawPicture(at, GetItemIconName(m_item.m_itemName, m_item.m_isIdentified), Blit::Keyed);
    if (m_item.m_itemIndex == 0 || m_item.m_count == 0)
        return;
    const std::string amount = std::to_string(m_item.m_count);
    if (isLarge)
        TextOut(at + Point{16, 20}, amount, kNumberStyle);
    else
        TextOutOutline(at + Point{m_item.m_count < 1000 ? 14 : 0, kNumberTop}, amount, kNumberStyle);
}
