// Controls that only show something: labels and pictures.
#pragma once

#include "ui/controls/UISeeThroughCtrl.h"

// One line of text. The mouse goes through it to the parent; a text that was cut shows whole as a tooltip.
class UIStaticText : public UISeeThroughCtrl {
public:
    bool m_hasShadow = false;
    bool m_hasOutline = false;
    Bgr m_background = kTransparent;

    explicit UIStaticText(std::string_view text = {}) : m_text(text), m_shownText(text) {}

    void SetText(std::string_view text, bool outline = false);
    void SetNumber(int value);
    void SetTextAndResize(std::string_view text);
    void SetTextWithEllipsis(std::string_view text);
    void SetTextAutoSize(std::string_view text, bool outline = false); // shrinks to the text, or cuts it
    const std::string& GetText() const { return m_text; }
    void SetTextColor(Bgr colour);
    void SetFont(int type, int height);

    void OnDraw() override;
    void OnLBtnDown(Point at) override { PassOn(&UIWindow::OnLBtnDown, at); }
    void OnLBtnDblClk(Point at) override { PassOn(&UIWindow::OnLBtnDblClk, at); }
    void OnLBtnUp(Point at) override { PassOn(&UIWindow::OnLBtnUp, at); }
    void OnRBtnDown(Point at) override { PassOn(&UIWindow::OnRBtnDown, at); }
    void OnRBtnUp(Point at) override { PassOn(&UIWindow::OnRBtnUp, at); }
    void OnMouseShape(Point at) override { PassOn(&UIWindow::OnMouseShape, at); }
    void OnMouseMove(Point at) override;
    void OnMouseHover(Point at) override;
    void OnWheel(int notches) override;

private:
    void ShowWhole(std::string_view text);

    std::string m_text;
    std::string m_shownText;
    bool m_isCut = false; // the shown text was shortened with "..."
    TextStyle m_style;
};

// A picture, as large as its file.
class UIStaticBitmap : public UISeeThroughCtrl {
public:
    bool m_passesHover = false; // the parent hears it too, with the point as it is

    explicit UIStaticBitmap(std::string_view picture = {}) { SetBitmap(picture); }

    void SetBitmap(std::string_view picture); // keeps its size when the picture is missing
    void SetToolTip(std::string_view text) { m_tooltip = text; }
    void SetBlank(bool blank); // a blank one shows nothing and still takes the mouse

    void OnDraw() override;
    void OnMouseHover(Point at) override;

protected:
    bool m_isBlank = false;

private:
    std::string m_picture;
    std::string m_tooltip;
};

// Marks one slot of a row. A press sends SlotPressed and Command; the message SetState with 1 blanks it, and the
// owner redraws.
class UISlotBitmap : public UIStaticBitmap {
public:
    explicit UISlotBitmap(int slot, std::string_view picture = {}) : UIStaticBitmap(picture), m_slot(slot) {}

    void OnLBtnDown(Point at) override;
    void OnLBtnDblClk(Point at) override;
    void OnRBtnDown(Point at) override;

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;

private:
    int m_slot = 0;
};
