// One web page beside the game: its own window with an address bar that can be shown.
//
// The window manager makes, keeps and deletes the browsers (MakeWebBrowser, MakeBrowser, DeleteBrowser) and gives
// each a frame (RefreshBrowsers). Only web addresses are opened.
#pragma once

#include "base/Geometry.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class WebView;

// The address to open for what a player, a text or a page gave: http or https, or nothing.
std::optional<std::string> WebAddressOf(std::string_view address);

class CWebBrowser {
public:
    using HostId = uint32_t; // names the browser's window to the manager

    // While the game holds the mouse for itself, it lets go of it for as long as the browser lives.
    CWebBrowser();
    ~CWebBrowser();
    CWebBrowser(const CWebBrowser&) = delete;
    CWebBrowser& operator=(const CWebBrowser&) = delete;

    // Opens the hidden window, of that client size, at the desktop's top left corner.
    bool Create(Size size);
    HostId Host() const { return m_host; }

    // The address is text of the service's code page; the window shows on the first call.
    bool Navigate(std::string_view address);
    void ShowAddressBar(bool show);
    bool IsAddressBarShown() const { return m_addressBarShown; }
    int GetAddressBarHeight() const;
    // The client area of the window; the page takes what the address bar leaves.
    void Resize(Size clientArea);
    Size PageSize() const { return m_pageSize; }

    // The pointer over the browser's window, where the player sees the desktop's arrow.
    bool IsCursorShown() const { return m_cursorShown; }

    // The work of a frame: the cursor, and what the player and the page did. False once the player closed it.
    bool OnFrame();

private:
    bool NavigateTo(const std::string& utf8Address);
    void UpdateCursor();
    void ReleaseMouse();
    void RestoreMouse();

    std::unique_ptr<WebView> m_view;
    HostId m_host = 0;
    Size m_desktop;
    Size m_pageSize;
    bool m_hostShown = false; // from the first Navigate on
    bool m_cursorShown = false;
    bool m_addressBarShown = false;
    bool m_mouseReleased = false;
};
