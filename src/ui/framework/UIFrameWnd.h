// The base of the top-level windows: dragging, snapping, Enter and Esc, the saved place, and the shared chrome.
#pragma once

#include "ui/framework/ButtonRow.h"
#include "ui/framework/ResizeRule.h"
#include "ui/framework/RowScroller.h"
#include "ui/framework/SavedLayout.h"

#include <initializer_list>

class UIBitmapButton;
class UIResizer;

class UIFrameWnd : public UIWindow {
public:
    static constexpr int kTitleBarHeight = 17;

    static bool IsOnTitleBar(Point at) { return at.y < kTitleBarHeight; }

    bool IsFrameWnd() const override { return true; }
    WindowKind GetKind() const override { return WindowKind::Frame; }
    void Move(Point to) override; // and snaps
    void AdjustPos() override;
    void SaveDragOrigin() override;
    void MoveDelta(Point fromDragOrigin) override;
    void StoreInfo() override; // the rectangle and the full height, into the adopted record

    // A press anywhere starts a drag. Most windows override it and pass on only presses on the title bar.
    void OnLBtnDown(Point at) override;
    void OnMouseMove(Point at) override;
    void OnLBtnUp(Point at) override;
    void OnWheel(int notches) override { m_scroller.OnWheel(notches); }

    void Close(); // through the manager, by its id when it has one

    // Folding to the title bar, which is what most minimise buttons do.
    bool IsCollapsed() const { return Height() == kTitleBarHeight; }
    int FullHeight() const { return IsCollapsed() ? m_fullHeight : Height(); }
    void ToggleCollapsed();

    // Children. A button is as large as its pictures.

    UIBitmapButton* AddButton(const ButtonRow& row);
    void AddButtons(std::initializer_list<ButtonRow> rows);
    UIBitmapButton* FindButton(ButtonId id) const;
    // In the bottom right corner; Enter and Esc press them.
    void AddOkCancel(ButtonId ok = ButtonId::Ok, ButtonId cancel = ButtonId::Cancel);
    // Where the buttons of that corner stand, counted from the right.
    Point CornerButtonPlace(int index = 0) const;

    // The small buttons of the title bar. A width of 0 is the window's, here and below.
    UIBitmapButton* MakeBaseBtn();
    UIBitmapButton* MakeCloseBtn(std::string_view tooltip = {}, int width = 0);
    UIBitmapButton* MakeMiniBtn(std::string_view tooltip = {}, int width = 0);
    // The grip in the bottom right corner, 16 pixels square unless the window gives another size.
    UIResizer* MakeResizer(ResizeEdge edge = ResizeEdge::BottomRight, Size size = {16, 16});
    void PlaceChrome(); // moves those three to the present size

    // Chrome, from OnDraw. The bars give the height of one row.

    // The icon is the base button's picture at (3, 3), its resting look; a window shows it only where it has that
    // button or its design names the icon, so that no bar shows a button which is not there.
    int DrawTitleBar(std::string_view title, bool withIcon, int width = 0);
    void DrawBodyBg(int top = kTitleBarHeight, int width = 0, std::string_view picture = {});
    int DrawButtonBar(int style = 0, int rows = 1, int width = 0);
    // The small rounded corners at the bottom of a body.
    void DrawLowerCorners(Blit blit = Blit::Opaque);

protected:
    // Turns Submit and Cancel into a Command of the two buttons below and a Command into OnCommand. ApplyLayout with a
    // record adopts it and moves the window there. The scroll messages go to m_scroller.
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;
    // A control was used; args[0] is the id again and args[1] the control's value.
    virtual void OnCommand(ButtonId /*id*/, const MsgArgs& /*args*/) {}
    // A scroll message has changed the first row, and the window is invalidated.
    virtual void OnScrolled() {}

    // Keeps the record of an ApplyLayout message and resets it when it does not fit. Null when there is none.
    WNDINFO* AdoptLayout(const MsgArg& record);
    // The same, and then asks itself for the saved size with Resize, collapses if it was, and moves.
    WNDINFO* AdoptLayoutAndSize(const MsgArg& record, ResizeEdge edge = ResizeEdge::BottomRight);

    // For a Resize message. True when the size has changed; the chrome has then moved along.
    bool ResizeByRule(const ResizeRule& rule, const MsgArgs& request);

    ButtonId m_enterButton = ButtonId::None;
    ButtonId m_cancelButton = ButtonId::None;
    WNDINFO* m_layout = nullptr;
    RowScroller m_scroller; // idle until attached

private:
    void DragBy(Point distance);
    void SetCollapsed(bool collapsed);
    int WidthOr(int width) const { return width != 0 ? width : Width(); }

    Handle<UIWindow> m_closeButton;
    Handle<UIWindow> m_miniButton;
    Handle<UIWindow> m_grip;
    int m_fullHeight = kTitleBarHeight;
    Point m_dragPointer; // on the screen, at the press
    Point m_dragOrigin;
};
