// Buttons that are only a text: links, and the rows of a tree view.
#pragma once

#include "ui/controls/UIButton.h"

// What both kinds share: a caption that can be cut to a width, over no background of its own.
class UICaptionButton : public UIButton {
public:
    TextStyle m_style;
    bool m_hasOutline = false; // and is bold
    Bgr m_outlineColour = kWhite;

    const std::string& ShownText() const { return m_shownText; }
    void Invalidate() override;

protected:
    TextStyle DrawnStyle() const;
    int CaptionWidth() const { return GetTextWidth(GetTextStr(), DrawnStyle()); }
    void DrawCaption(Point at, Bgr colour);

    std::string m_shownText;
};

// Changes colour under the pointer. It sends TextClicked and TextRightClicked with its id and item value.
class UITextButton : public UICaptionButton {
public:
    Bgr m_hoverColour;
    bool m_hasUnderline = false;
    int m_itemValue = 0;

    // Also sets the hover colour, and creates the button at a size guessed from the text's length.
    void SetText(std::string_view text, const TextStyle& style = {}, bool outline = false, bool underline = false);
    void FitToText();
    void FitToWidth(int width, int height); // cuts the text and takes this size, unless the text is narrower

    // What a text viewer keeps about the link: an address, sizes, a route.
    void AddPart(std::string_view text) { m_parts.emplace_back(text); }
    std::string GetPart(int index) const; // empty when there is none
    int GetPartCount() const;

    void OnDraw() override;
    void OnMouseMove(Point at) override;
    void OnMouseHover(Point at) override;

protected:
    std::optional<Notice> ClickNotice() const override;
    std::optional<Notice> RightClickNotice() const override;

private:
    std::vector<std::string> m_parts;
};

// The label of a tree view's row. It takes no capture, so that a press on one row can end on another.
class UITVTextButton : public UICaptionButton {
public:
    bool m_isHighlighted = false; // shows the frame and the fill, where it has them
    bool m_hasFrame = false;
    bool m_hasFill = false;
    bool m_isPressed = false;
    Bgr m_frameColour;
    Bgr m_fillColour = kWhite;

    void SetNodeValue(int node) { m_node = node; }
    void SetText(std::string_view text);
    void FitToText();
    void FitToWidth(int width, int height);
    void SetHighlight(bool on, Bgr textColour); // of the text alone
    bool IsHighlighted() const { return m_highlightColour.has_value(); }

    void OnDraw() override;
    void OnLBtnDown(Point at) override;
    void OnLBtnDblClk(Point at) override;
    void OnLBtnUp(Point at) override;
    void OnRBtnDown(Point at) override;
    void OnRBtnUp(Point at) override { OnRBtnDown(at); }
    void OnMouseMove(Point at) override;
    void OnMouseShape(Point at) override { UIWindow::OnMouseShape(at); }

private:
    int Padding() const { return m_hasFrame ? 4 : 2; }

    std::optional<Bgr> m_highlightColour;
    int m_node = 0;
};
