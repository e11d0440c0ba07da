// The list links of the post and the auction house.
#include "ui/game/ListLinks.h"

#include "ui/controls/UITextButton.h"

// The parent owns the new button, so the returned pointer is valid only while the parent keeps it.
UITextButton* MakeListLink(UIWindow& parent, ButtonId id, Bgr colour, Bgr hover, std::string_view text)
{
    auto* link = parent.AddChild(std::make_unique<UITextButton>());
    link->SetText(text, {.colour = colour});
    link->m_hoverColour = hover;
    link->SetToolTip(text);
    link->SetId(id);
    link->Move(kOffScreen);
    return link;
}

void ShowInWidth(UITextButton& link, std::string_view text, int width)
{
    // The hover colour is saved and put back around SetText, so that a new text cannot change it.
    const Bgr hover = link.m_hoverColour;
    link.SetText(text, link.m_style);
    link.m_hoverColour = hover;
    link.SetToolTip(text);
    link.FitToWidth(width, link.Height());
}
