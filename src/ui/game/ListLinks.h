// Text buttons that stand for one entry of a list, as the mailbox and the auction house show them.
#pragma once

#include "ui/framework/UIWindow.h"

class UITextButton;

// Off the window until placed; the text is also its tooltip.
UITextButton* MakeListLink(UIWindow& parent, ButtonId id, Bgr colour, Bgr hover, std::string_view text = {});
// A new text in the button's own colours, cut to the width, with the whole text as its tooltip.
void ShowInWidth(UITextButton& link, std::string_view text, int width);
