// The lists of the storage's items, and the two kinds that stand beside the storage window.
#pragma once

#include "ui/item/UIItemBaseWnd.h"

constexpr int kStorageCategoryCount = 7;

bool IsInStorageCategory(const ITEM_INFO& item, int category);
const std::string& StorageCategoryName(int category);

// One item a row, in the storage's order or by name.
class UIStorageListWnd : public UIItemBaseWnd {
public:
    void SetTitle(std::string_view title);
    void DragAndDrop(Point at, const DRAG_INFO& drag) override;

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;
    void Reload() override;
    void PickUp(const ITEM_INFO& item) override;
    void MoveWholeStack(const ITEM_INFO& item) override;
    std::string TooltipOf(const ITEM_INFO& item) const override { return item.GetDisplayName(); }

    virtual bool AcceptsItem(const ITEM_INFO& item) = 0;
    std::string FullNameOf(const ITEM_INFO& item); // what is sorted and searched
    void DrawRows(int nameWidth, int countLeft);

    UIStaticText* m_title = nullptr;
    bool m_isSorted = false;

private:
    void SortByName();

    std::string m_countText;
};

// One category in a window of its own.
class UIItemStoreSubWnd : public UIStorageListWnd {
public:
    explicit UIItemStoreSubWnd(int category = 0);

    void OnCreate(int width, int height) override;
    void OnDraw() override;

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;
    ResizeRule SizeRule() const override;
    void Arrange() override;
    bool AcceptsItem(const ITEM_INFO& item) override { return IsInStorageCategory(item, m_category); }

private:
    int m_category;
};

// The items whose name holds a text.
class UIItemStoreFindWnd : public UIItemStoreSubWnd {
public:
    void SetSearchText(std::string_view text);

    void OnCreate(int width, int height) override;
    void DragAndDrop(Point at, const DRAG_INFO& drag) override;

protected:
    void OnCommand(ButtonId id, const MsgArgs& args) override;
    void Arrange() override;
    bool AcceptsItem(const ITEM_INFO& item) override;

private:
    std::string m_searchText;
    UIBitmapButton* m_closeButton = nullptr;
};
