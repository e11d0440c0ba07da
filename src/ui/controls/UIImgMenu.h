// A menu drawn from pictures: stem + ".bmp" for all of it, and stem + "_0.bmp" and so on for the item under the
// pointer.
//
// A click sends the target window MenuSelected(item, the menu's own window id) and closes the picture menu's window.
#pragma once

#include "ui/framework/UIWindow.h"

class UIImgMenu : public UIWindow {
public:
    static constexpr int kBorder = 3; // by which it is larger than its picture

    using UIWindow::Create;
    // Its surface is made the border larger than the picture's size.
    void Create(int width, int height, bool isRow, int count, std::string_view stem);
    void SetUp(bool isRow, int count, std::string_view stem);

    void OnDraw() override;
    void OnMouseMove(Point at) override;
    void OnMouseHover(Point at) override { OnMouseMove(at); }
    void OnMouseShape(Point at) override;
    void OnLBtnUp(Point at) override;

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;

private:
    struct Item {
        bool isShifted = false; // its picture lies a little further along
        bool isDisabled = false;
    };

    int ItemLength() const;
    int ItemAt(Point at) const; // -1 for none
    const Item* EnabledItem(int index) const;

    std::vector<Item> m_items;
    std::string m_stem;
    WindowId m_target{284}; // above every window id, so that no window hears a click until one is set
    int m_hovered = -1;
    bool m_isRow = false;
};
