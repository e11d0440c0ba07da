// One run of a marked-up text: a word, a link to a monster's picture, or an item's icon and name.
//
//     <link = "sprite">Name      <image = "501">Name      <color = FF0000 >Name
#pragma once

#include "ui/framework/UIWindow.h"

class UIString : public UIWindow {
public:
    Bgr m_colour = kBlack;
    bool m_isAttached = true; // follows the run before it without a gap

    int m_size = 0;     // of the "size" attribute; every run is drawn in the interface's font
    std::string m_font; // of the "font" attribute, likewise

    // Both take the size of what they show.
    void SetString(int width, int height, std::string_view markup);
    void SetPlainText(std::string_view text);
    void ParseMarkup(std::string_view markup); // the tag's attributes and the text after it
    const std::string& Text() const { return m_text; }
    const std::string& Link() const { return m_link; }
    const std::string& Image() const { return m_image; }
    bool HasImage() const { return !m_image.empty(); }
    bool IsLineBreak() const { return m_text == "\n"; }

    void OnDraw() override;
    void OnMouseShape(Point at) override;
    void OnLBtnUp(Point at) override;

private:
    void ParseAttributes(std::string_view tag);
    void FitToText();
    void FitToMeasure();
    void ShowMonster();

    std::string m_text;
    std::string m_link;  // a monster's sprite name
    std::string m_image; // an item id
};
