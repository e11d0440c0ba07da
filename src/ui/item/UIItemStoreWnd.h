// The storage. It lists one category at a time, and opens and closes the category and search windows.
#pragma once

#include "ui/item/StorageLists.h"

// The main storage window, a storage list narrowed to one category, with controls that steer
// separate category and search windows. The tab sets m_curTab, and a refresh then filters the rows
// by it. The control pointers are null until OnCreate has run, so layout must wait for it.
class UICheckBox;
class UIEditCtrl;

class UIItemStoreWnd : public UIStorageListWnd {
public:
    UIItemStoreWnd() { m_altButtonBar = 3; }

    void OnCreate(int width, int height) override;
    void OnDraw() override;
    void DragAndDrop(Point at, const DRAG_INFO& drag) override;
    std::vector<uint8_t> GetSaveData() override;

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;
    void OnCommand(ButtonId id, const MsgArgs& args) override;
    void Reload() override;
    ResizeRule SizeRule() const override;
    void Arrange() override;
    bool AcceptsItem(const ITEM_INFO& item) override { return IsInStorageCategory(item, m_curTab); }

private:
    void SetCategoryCheck(int category, bool isOpen);
    void ShowCategory(int category, bool show);
    void CloseSideWindows();
    void SetSorted(bool isSorted);
    void Search();

    int m_curTab = 0;
    UIEditCtrl* m_searchEdit = nullptr;
    // Indexed by category, as are the bits of the layout's subWnd.
    std::array<UICheckBox*, kStorageCategoryCount> m_categoryBoxes{};
};
