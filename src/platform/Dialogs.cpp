// Native boxes and the browser, through SDL.
#include "platform/Dialogs.h"

#include "base/Report.h"
#include "base/Text.h"

#include <SDL.h>
#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

// Passes message boxes and web addresses to the two functions in g_hooks, which are empty until
// SetDialogHooks fills them. ShowErrorBox also reports its text, and OpenWebAddress lets through
// trimmed http and https addresses alone. NativeDialogs supplies the SDL versions, which open
// nothing without a display.
DialogHooks g_hooks;

bool HasDisplay()
{
    const char* driver = SDL_GetCurrentVideoDriver();
    // Before SDL's video starts there is no current driver, so the one asked for in the
    // environment counts.
    if (!driver)
        driver = std::getenv("SDL_VIDEODRIVER");
    if (driver && (EqualsNoCase(driver, "offscreen") || EqualsNoCase(driver, "dummy")))
        return false;
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
}

uint32_t IconFlag(BoxIcon icon)
{
    switch (icon) {
    case BoxIcon::Error:
        return SDL_MESSAGEBOX_ERROR;
    case BoxIcon::Warning:
        return SDL_MESSAGEBOX_WARNING;
    case BoxIcon::None:
        break;
    }
    return 0;
}

void ShowNativeBox(std::string_view caption, std::string_view text, BoxLook look)
{
    if (HasDisplay())
        SDL_ShowSimpleMessageBox(IconFlag(look.icon), ToUtf8(caption).c_str(), ToUtf8(text).c_str(),
                                 look.overClientWindow ? SDL_GetKeyboardFocus() : nullptr);
}

void OpenInBrowser(std::string_view address)
{
    if (HasDisplay() && SDL_OpenURL(ToUtf8(address).c_str()) != 0)
        Report(std::string("Cannot start the browser: ") + SDL_GetError());
}

bool IsWebAddress(std::string_view address)
{
    const size_t schemeEnd = address.find("://");
    const std::string scheme = ToLower(address.substr(0, schemeEnd));
    return (scheme == "http" || scheme == "https") && schemeEnd != address.npos && address.size() > schemeEnd + 3 &&
           std::none_of(address.begin(), address.end(), [](unsigned char byte) { return byte <= ' ' || byte == 0x7f; });
}

} // namespace

void ShowErrorBox(std::string_view caption, std::string_view text, BoxLook look)
{
    // Reported first, so the text is out before a modal box can block.
    Report(ToUtf8(caption) + ": " + ToUtf8(text));
    if (g_hooks.showBox)
        g_hooks.showBox(caption, text, look);
}

bool OpenWebAddress(std::string_view address)
{
    address = Trim(address);
    if (!IsWebAddress(address))
        return false;
    if (g_hooks.openAddress)
        g_hooks.openAddress(address);
    // True means that the address was accepted, not that a page opened.
    return true;
}

void SetDialogHooks(DialogHooks hooks)
{
    g_hooks = std::move(hooks);
}

DialogHooks NativeDialogs()
{
    return {.showBox = ShowNativeBox, .openAddress = OpenInBrowser};
}
