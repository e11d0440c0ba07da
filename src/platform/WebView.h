// A web page in a top-level window of its own beside the game window, with an address bar above it.
//
// The window never calls into the game: what happened in it waits until the game asks (TakeEvents), once a frame.
#pragma once

#include "base/Geometry.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct WebViewEvents {
    bool closed = false;                 // the player closed the window; it is hidden until it is destroyed
    bool touched = false;                // it was clicked, focused or entered by the pointer
    std::vector<std::string> newWindows; // addresses that pages asked to open in windows of their own
    bool addressEntered = false;         // Return in the address bar
    std::optional<Size> resized;         // the player gave the window this client area
};

// Addresses and texts are UTF-8. Context menus, script dialogs and F1 and F11 do nothing in the page.
class WebView {
public:
    virtual ~WebView() = default;

    virtual void Load(const std::string& address) = 0;
    virtual void SetAddressText(const std::string& address) = 0;
    virtual std::string AddressText() const = 0;
    virtual void Show() = 0;
    // The page moves down below the bar and back up.
    virtual void ShowAddressBar(bool shown) = 0;
    virtual int AddressBarHeight() const = 0; // 0 while hidden
    virtual void ResizePage(Size size) = 0;
    virtual bool IsPointerInside() const = 0;
    virtual Size DesktopSize() const = 0; // of the desktop that the window opens on
    virtual WebViewEvents TakeEvents() = 0;
};

// The window is placed at the desktop's top left corner with a client area of that size. Null where the desktop
// offers no browser control, such as without a display.
std::unique_ptr<WebView> OpenWebView(std::string_view title, Size size);
// Runs what the windows have pending; the game calls it once a frame while a view exists.
void PumpWebViews();

// Tests put their own windows in place of the desktop's; an empty function restores them.
using WebViewOpener = std::function<std::unique_ptr<WebView>(std::string_view title, Size size)>;
void SetWebViewOpener(WebViewOpener opener);
