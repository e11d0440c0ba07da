// The buttons: one press-and-release state machine, and its picture-drawn kinds.
#pragma once

#include "ui/framework/ButtonRow.h"
#include "ui/framework/UIWindow.h"

#include <array>

// A small captioned button. A press and a release on it send the parent Command with its id and value.
class UIButton : public UIWindow {
public:
    bool m_isDisabled = false; // it ignores the mouse
    int m_value = 0;

    void SetTextStr(std::string_view text) { m_text = text; }
    const std::string& GetTextStr() const { return m_text; }
    void SetToolTip(std::string_view text) { m_tooltip = text; }
    void SetEnabled(bool enabled);       // and back to its normal look
    virtual void SetActive(bool active); // an inactive button is disabled and hidden
    void Place(Point to);                // Move, and has the parent paint over the old place

    void OnDraw() override;
    void OnLBtnDown(Point at) override;
    void OnLBtnDblClk(Point at) override;
    void OnLBtnUp(Point at) override;
    void OnRBtnDown(Point at) override;
    void OnRBtnUp(Point at) override;
    void OnMouseMove(Point at) override;
    void OnMouseHover(Point at) override;
    void OnMouseShape(Point at) override;
    void TrackMouseLeave(Point onScreen) override;

protected:
    struct Notice {
        WindowMsg msg;
        int first = 0;
        int second = 0;
    };

    // What a kind of button sends in place of Command, and for the secondary button, which plain ones ignore.
    virtual std::optional<Notice> ClickNotice() const { return {}; }
    virtual std::optional<Notice> RightClickNotice() const { return {}; }

    void FollowPointer(Point at);

private:
    void Release(Point at, const std::optional<Notice>& notice);
    void SendCommand();
    void UpdateChromeTooltip();

    std::string m_text;
    std::string m_tooltip;
};

// A click area over something that the parent draws.
class UINoneVisibleButton : public UIButton {
public:
    void OnDraw() override { ClearDC(); }
};

// A captioned box in the skin's colours, as they were when the button was made.
class UIColorButton : public UIButton {
public:
    UIColorButton();
    void OnDraw() override;

private:
    Bgr m_hoverColour;
    Bgr m_normalColour;
};

// A picture for each state. UIFrameWnd::AddButton is the usual way to one.
class UIBitmapButton : public UIButton {
public:
    enum class Look { Normal, Hover, Pressed, Disabled };

    // A missing picture changes nothing. The button does not resize itself: create it at BitmapSize.
    void SetBitmapName(std::string_view name, Look look);
    void SetBitmapNames(std::string_view stem, const ButtonEndings& endings = kPlainAB);
    Size BitmapSize() const { return m_bitmapSize; } // the largest width and the largest height so far

    void OnDraw() override;

private:
    std::array<std::string, 4> m_pictures;
    Size m_bitmapSize;
};

// Sends IconClicked and IconRightClicked with its id, and hands dropped items to its parent.
class UIBitmapButton2 : public UIBitmapButton {
public:
    void DragAndDrop(Point at, const DRAG_INFO& drag) override;

protected:
    std::optional<Notice> ClickNotice() const override;
    std::optional<Notice> RightClickNotice() const override;
};

// The icon of a tree view's row: it sends the same two messages with its node.
class UITVBitmapButton : public UIBitmapButton {
public:
    void SetNodeValue(int node) { m_node = node; }

protected:
    std::optional<Notice> ClickNotice() const override { return Notice{WindowMsg::IconClicked, m_node}; }
    std::optional<Notice> RightClickNotice() const override { return Notice{WindowMsg::IconRightClicked, m_node}; }

private:
    int m_node = 0;
};

// Shows one motion of a sprite. Its window hears the presses and the moves too.
class UISpriteButton : public UIButton {
public:
    int m_action = 0;
    int m_motion = 0;
    bool m_isAnimated = false; // every drawing advances the motion

    void SetSprite(std::string_view fileName); // either of the ".spr" and ".act" pair
    void SetActName(std::string_view fileName) { m_actName = fileName; }
    int GetImageWidth(int action = 0, int motion = 0) const { return ImageSize(action, motion).width; }
    int GetImageHeight(int action = 0, int motion = 0) const { return ImageSize(action, motion).height; }

    void OnDraw() override;
    void OnLBtnDown(Point at) override;
    void OnLBtnDblClk(Point at) override;
    void OnMouseMove(Point at) override;

private:
    Size ImageSize(int action, int motion) const; // of the first layer

    std::string m_sprName;
    std::string m_actName;
};

void SetUpButton(UIBitmapButton& button, const ButtonRow& row);

// Adds a picture button of any class to any window.
template <class Button = UIBitmapButton> Button* MakeButton(UIWindow& parent, const ButtonRow& row)
{
    Button* button = parent.AddChild(std::make_unique<Button>());
    SetUpButton(*button, row);
    return button;
}
