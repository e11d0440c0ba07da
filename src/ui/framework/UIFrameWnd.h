// The base of the top-level windows: dragging, snapping, Enter and Esc, the saved place, and the shared chrome.
#pragma once

#include "ui/framework/SavedLayout.h"
#include "ui/framework/UIWindow.h"

#include <initializer_list>

class UIBitmapButton;

// A button from three pictures: the stem with ".bmp", "_a.bmp" under the pointer and "_b.bmp" pressed.
struct ButtonRow {
    std::string_view picture; // the stem, named from the interface folder: "btn_ok"
    ButtonId id = ButtonId::None;
    Point at = kOffScreen;
    std::string_view tooltip = {};
    int value = 0; // reported after the id
};

class UIFrameWnd : public UIWindow {
public:
    static constexpr int kTitleBarHeight = 17;

    bool IsFrameWnd() const override { return true; }
    void Move(Point to) override; // and snaps
    void AdjustPos() override;
    void SaveDragOrigin() override;
    void MoveDelta(Point fromDragOrigin) override;
    void StoreInfo() override; // the rectangle, into the adopted record

    // A press anywhere starts a drag. Most windows override it and pass on only presses on the title bar.
    void OnLBtnDown(Point at) override;
    void OnMouseMove(Point at) override;
    void OnLBtnUp(Point at) override;

    void Close(); // through the manager, by its id when it has one

    // Children. A button is as large as its pictures.

    UIBitmapButton* AddButton(const ButtonRow& row);
    void AddButtons(std::initializer_list<ButtonRow> rows);
    UIBitmapButton* FindButton(ButtonId id) const;

    // The small buttons of the title bar. A width of 0 is the window's, here and below.
    UIBitmapButton* MakeBaseBtn();
    UIBitmapButton* MakeCloseBtn(std::string_view tooltip = {}, int width = 0);
    UIBitmapButton* MakeMiniBtn(std::string_view tooltip = {}, int width = 0);

    // Chrome, from OnDraw. The bars give the height of one row.

    int DrawTitleBar(std::string_view title, bool withIcon = true, int width = 0);
    void DrawBodyBg(int top = kTitleBarHeight, int width = 0, std::string_view picture = {});
    int DrawButtonBar(int style = 0, int rows = 1, int width = 0);

protected:
    // Turns Submit and Cancel into a Command of the two buttons below and a Command into OnCommand. ApplyLayout with a
    // record adopts it and moves the window there.
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;
    // A control was used; args[0] is the id again and args[1] the control's value.
    virtual void OnCommand(ButtonId /*id*/, const MsgArgs& /*args*/) {}

    // Keeps the record of an ApplyLayout message and resets it when it does not fit. Null when there is none.
    WNDINFO* AdoptLayout(const MsgArg& record);

    ButtonId m_enterButton = ButtonId::None;
    ButtonId m_cancelButton = ButtonId::None;
    WNDINFO* m_layout = nullptr;

private:
    Point m_dragPointer; // on the screen, at the press
    Point m_dragOrigin;
};
