// Slots that the player fills by dragging a skill or an item onto them.
//
// Each describes what it holds in a tooltip and on a secondary press, and empties on a double click.
#pragma once

#include "script/ItemInfo.h"
#include "ui/framework/UIWindow.h"

enum class DragSource : int;

// Takes the active skills that the player has learnt.
class UIBasicSkillCtrl : public UIWindow {
public:
    static constexpr int kNoSkill = -1;

    int m_skillId = kNoSkill;
    int m_level = 0; // 0 shows the player's level in it

    void CreateSlot(); // in place of Create: a slot is always one icon large

    void DragAndDrop(Point at, const DRAG_INFO& drag) override;
    void OnDraw() override;
    void OnLBtnDblClk(Point at) override;
    void OnRBtnDown(Point at) override;
    void OnMouseHover(Point at) override;
};

// Takes items of the inventory.
class UIBasicItemCtrl : public UIWindow {
public:
    static constexpr int kAny = -1;
    // Filters that stand for several types.
    static constexpr int kUsableTypes = 20;
    static constexpr int kEquipmentTypes = 21;
    static constexpr int kOtherTypes = 22;

    int m_typeFilter = kAny;
    int m_locationMask = kAny; // the item must be wearable in one of these places
    DragSource m_source{};     // where its items must come from; DragSource::None takes none
    std::string m_emptyTooltip;

    void SetItemById(int itemId, bool identified); // shown as missing when the player has none
    void SetItemByIndex(int index, bool identified);
    const ITEM_INFO& Item() const { return m_item; }

    void DrawSlot(Point at);
    void DrawItem(Point at, bool isLarge = false);

    void DragAndDrop(Point at, const DRAG_INFO& drag) override;
    void OnDraw() override;
    void OnLBtnDblClk(Point at) override;
    void OnRBtnDown(Point at) override;
    void OnMouseHover(Point at) override;

private:
    bool HasItem() const { return m_item.GetItemId() > 0; }
    bool Accepts(const ITEM_INFO& item) const;

    ITEM_INFO m_item;
};
