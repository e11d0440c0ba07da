// Making the chosen item: up to three additives from the inventory go with it, and the outcome is shown after.
#pragma once

#include "script/ItemInfo.h"
#include "ui/framework/UIFrameWnd.h"

#include <array>

class UIMakeTargetProcessWnd : public UIFrameWnd {
public:
    static constexpr int kSlotCount = 3;

    void OnCreate(int width, int height) override;
    void OnDraw() override;
    void OnLBtnDown(Point at) override;
    void DragAndDrop(Point at, const DRAG_INFO& drag) override;
    std::vector<uint8_t> GetSaveData() override;

    // The slot under the point, or none.
    std::optional<int> GetSlotItemAt(Point at) const;
    const std::array<ITEM_INFO, kSlotCount>& Materials() const { return m_materials; }

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;
    void OnCommand(ButtonId id, const MsgArgs& args) override;

private:
    bool TakesMaterials() const;
    void TakeMaterial(int index);
    void ReturnMaterial(std::string_view itemId);
    void ReturnAllMaterials();
    void SendMake(int itemId);

    int m_targetItemId = 0;
    std::array<ITEM_INFO, kSlotCount> m_materials{}; // a slot is empty while its index is 0
};

class UIMakeTargetResultWnd : public UIFrameWnd {
public:
    void OnCreate(int width, int height) override;
    void OnDraw() override;

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;
    void OnCommand(ButtonId, const MsgArgs&) override { Close(); }

private:
    int m_targetItemId = 0;
    bool m_failed = false;
};
