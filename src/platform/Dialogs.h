// What the client shows outside its own window: native message boxes and pages in the user's browser.
#pragma once

#include <functional>
#include <string_view>

// The mark beside a box's text, and whether the box stands over the client's window or on its own.
enum class BoxIcon { Error, Warning, None };
struct BoxLook {
    BoxIcon icon = BoxIcon::Error;
    bool overClientWindow = true;
};

// Writes the text (in the service's code page) to standard error and shows it in a modal box.
void ShowErrorBox(std::string_view caption, std::string_view text, BoxLook look = {});

inline void ErrorMsg(std::string_view text)
{
    ShowErrorBox("Error", text);
}

// Opens an http or https address in the browser. Anything else, an empty text included, is refused.
bool OpenWebAddress(std::string_view address);

// Where boxes and accepted addresses go. With none set, boxes only reach standard error and no page opens.
struct DialogHooks {
    std::function<void(std::string_view caption, std::string_view text, BoxLook look)> showBox;
    std::function<void(std::string_view address)> openAddress;
};

void SetDialogHooks(DialogHooks hooks);

// The desktop's own boxes and browser, which the program installs at its start. No box opens without a display.
DialogHooks NativeDialogs();
