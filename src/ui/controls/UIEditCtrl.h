// The single-line edit controls.
//
//     m_name = AddChild<UIEditCtrl>({8, 24, 120, 16}, EditStyle{.maxLength = 23, .background = kEditGrey});
//
// A control does not edit by itself: while it has the focus its text lives in the language's input line, and it reads
// that back when it is drawn, is asked, or loses the focus.
#pragma once

#include "ui/framework/CLanguage.h"
#include "ui/framework/UIWindow.h"

constexpr Bgr kEditGrey = Bgr::Of(232, 232, 232);

struct EditStyle {
    int maxLength = 255;   // in bytes
    char passwordChar = 0; // shown once for each byte, in place of the text
    Bgr background = kWhite;
    Bgr textColour = kBlack;
    bool hasFrame = false;
    Bgr frameColour = kBlack;
    bool isFixed = false; // never scrolls sideways, and redraws its parent with itself
    bool isDisabled = false;
    bool takesFocus = true; // false: left as it is, but never focused
    std::string tooltip = {};
    std::string hint = {}; // shown while the control is empty and not focused; never part of its text
};

// Return goes to the parent as Submit, and then empties the control.
class UIEditCtrl : public UIWindow, public UIEditable {
public:
    explicit UIEditCtrl(EditStyle style = {}) : m_style(std::move(style)) {}

    EditStyle m_style; // invalidate after changing it directly

    std::string GetText() override;
    void SetText(std::string_view text) override; // and selects all of it
    bool IsMasked() const override { return m_style.passwordChar != 0; }
    int GetTextLength() const;

    void SetTextColor(Bgr colour);
    void SetBackColor(Bgr colour);
    void SetFrameColor(Bgr colour) { m_style.frameColour = colour; }
    void SetFramed(bool framed);
    void SetDisabled(bool disabled);
    void SetMaxLength(int length); // at most 246
    void SetCaretPos(int position);
    void SelectAll();

    bool CanGetFocus() const override { return !m_style.isDisabled && m_style.takesFocus; }
    WindowKind GetKind() const override { return WindowKind::Edit; }
    void OnSetFocus() override;
    void OnKillFocus() override;
    void OnLBtnDown(Point at) override;
    void OnMouseHover(Point at) override;
    bool IsFocusPaintDue() override;
    void OnDraw() override;

protected:
    static constexpr int kTextLeft = 3;

    // What a focused edit's paint takes from the input line, the clock and the place of its window.
    struct FocusLook {
        std::string line;
        std::string composition;
        std::string tag;
        TextSelection selection;
        Point onScreen;
        bool isBlinkOn = false;
        bool isCaretShown = false;
        bool operator==(const FocusLook&) const = default;
    };
    FocusLook FocusLookNow() const;

    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;

    void SyncFromInputLine();
    virtual void LimitLength();
    bool CutToMaxLength(); // to whole characters; false when the text is within the maximum
    void PadToMaxLength();
    void DrawText(int top);
    void DrawLineSelection(const Rect& box); // inside the frame, from where the text starts
    void DrawCaret(Point at);
    void PlaceImeWindows(int startX, int endX);
    TextStyle TextInk() const { return {.colour = m_style.textColour}; }

    std::string m_text;
    TextSelection m_selection;

private:
    void Scroll(int oldCaret, bool isCut);
    std::string ShownText() const;
    int WidthOf(int from, int to) const;
    int TextLeft() const;
    void DrawFocusedText(int top);
    void DrawSelectionBox(int x, int width);
    void PlaceImeWindow(WindowId id, int x);

    int m_scrollOffset = 0; // the bytes that are out of sight at the left
    std::optional<FocusLook> m_paintedFocus;
};

// Return moves the focus on and goes to the parent; the text stays.
class UIEditCtrl2 : public UIEditCtrl {
public:
    using UIEditCtrl::UIEditCtrl;

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;
};

// The wheel goes to the parent.
class UIEditCtrlWheel : public UIEditCtrl {
public:
    using UIEditCtrl::UIEditCtrl;

    void OnWheel(int notches) override;
};

// Return and losing the focus are reported as a Command with the control's id. The wheel goes to the parent.
class UIEditCtrlVarId : public UIEditCtrl {
public:
    using UIEditCtrl::UIEditCtrl;

    void OnKillFocus() override;
    void OnWheel(int notches) override;

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;
};

// Drawn over a picture, whose size it takes.
class UIBitmapEditCtrl : public UIEditCtrl {
public:
    using UIEditCtrl::UIEditCtrl;

    void SetBitmap(std::string_view picture);
    void OnDraw() override;

private:
    std::string m_picture;
};
