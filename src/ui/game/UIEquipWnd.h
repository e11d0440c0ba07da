// What a character wears, in ten slots around its figure, on a normal and a costume page.
#pragma once

#include "script/ItemInfo.h"
#include "session/PlayerState.h"
#include "ui/framework/UIFrameWnd.h"

class UICheckBox;
class UITabControl;
struct CharacterLook;

// The player's own window takes the status window along; another player's can only be looked at.
class UIEquipWnd : public UIFrameWnd {
public:
    explicit UIEquipWnd(bool isViewingOther) : m_isViewingOther(isViewingOther) {}

    std::optional<int> SlotAt(Point at) const;

    bool IsStatusWnd() const override { return true; }
    void OnCreate(int width, int height) override;
    void Move(Point to) override;
    void OnAnimationFrame() override;
    void OnPreDraw() override;
    void OnDraw() override;
    void OnLBtnDown(Point at) override;
    void OnLBtnDblClk(Point at) override;
    void OnLBtnUp(Point at) override;
    void OnRBtnDown(Point at) override;
    void OnMouseMove(Point at) override;
    void OnMouseHover(Point at) override;
    void TrackMouseLeave(Point onScreen) override;
    void DragAndDrop(Point at, const DRAG_INFO& drag) override;

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;
    void OnCommand(ButtonId id, const MsgArgs& args) override;

private:
    // What the window's paint takes from outside it: the title, the figure and the worn items.
    struct Shown {
        std::string title;
        CharacterLook look;
        std::vector<ITEM_INFO> items;
        bool operator==(const Shown&) const = default;
    };

    void MakeOwnControls();
    void PlaceRideButtons();
    void RemoveRide();
    UIWindow* StatusWnd() const;
    void PlaceStatusWnd() const;
    void ToggleStatusWnd();

    ITEM_INFO ItemIn(int slot) const;
    static ITEM_INFO Ammunition();
    ITEM_INFO ItemAt(Point at) const;
    CharacterLook Look() const;
    std::string Title() const;
    Shown WhatIsShown() const;
    void DrawSlots();
    void DrawOwnParts();

    bool m_isViewingOther;
    bool m_isCostumePage = false;
    bool m_isStatusShown = true;
    std::array<int, 3> m_dropSlots{-1, -1, -1}; // lit while an item that fits them is dragged over the window
    bool m_isAnimationDue = false;
    std::optional<Shown> m_painted;
    UITabControl* m_tabs = nullptr;
    UICheckBox* m_publicBox = nullptr;
    UIBitmapButton* m_removeButton = nullptr;
    UIBitmapButton* m_cartButton = nullptr;
};
