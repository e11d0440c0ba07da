// A browser's window, its address bar, and the mouse that it shares with the game.
#include "ui/framework/CWebBrowser.h"

#include "base/CodePage.h"
#include "base/Report.h"
#include "core/ClientInfo.h"
#include "core/Mouse.h"
#include "platform/WebView.h"
#include "platform/Window.h"
#include "session/CSession.h"
#include "ui/framework/UIWindowMgr.h"

#include <algorithm>

namespace {

constexpr Point kCursorAway{-100, -100};     // where the game's cursor waits while the desktop's arrow is in use
constexpr float kPopupShare = 0.7f;          // of the game screen, for a window that a page opens
constexpr size_t kLongestTypedAddress = 512; // bytes

// Cut before a whole character.
std::string_view CutUtf8(std::string_view text, size_t mostBytes)
{
    if (text.size() <= mostBytes)
        return text;
    size_t end = mostBytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return text.substr(0, end);
}

bool IsSchemeByte(char c, bool first)
{
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    return letter || (!first && ((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.'));
}

std::string AsciiLower(std::string_view text)
{
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? char(c + 32) : c; });
    return lower;
}

} // namespace

std::optional<std::string> WebAddressOf(std::string_view address)
{
    constexpr std::string_view kBlanks = " \t\r\n";
    const size_t start = address.find_first_not_of(kBlanks);
    if (start == std::string_view::npos)
        return std::nullopt;
    address = address.substr(start, address.find_last_not_of(kBlanks) - start + 1);

    const size_t separator = address.find("://");
    const std::string_view scheme = address.substr(0, separator == std::string_view::npos ? 0 : separator);
    bool hasScheme = !scheme.empty();
    for (size_t index = 0; hasScheme && index < scheme.size(); ++index)
        hasScheme = IsSchemeByte(scheme[index], index == 0);
    if (!hasScheme)
        return "http://" + std::string(address);
    const std::string lower = AsciiLower(scheme);
    if (lower != "http" && lower != "https")
        return std::nullopt;
    return std::string(address);
}

CWebBrowser::CWebBrowser()
{
    ReleaseMouse();
}

CWebBrowser::~CWebBrowser()
{
    RestoreMouse();
}

bool CWebBrowser::Create(Size size)
{
    static HostId lastHost = 0;
    m_view = OpenWebView(ToUtf8(Config().title), size);
    if (!m_view) {
        Report("error : MakeWebBrowserInterface_InProc FAILED");
        return false;
    }
    m_host = ++lastHost;
    // The new window names itself before the manager keeps it, so no browser is current until the player touches
    // one again.
    WindowMgr().SetCurrentBrowser(m_host);
    m_desktop = m_view->DesktopSize();
    Resize(size);
    return true;
}

bool CWebBrowser::Navigate(std::string_view address)
{
    return m_view && NavigateTo(ToUtf8(address));
}

bool CWebBrowser::NavigateTo(const std::string& utf8Address)
{
    const std::optional<std::string> address = WebAddressOf(utf8Address);
    if (address)
        m_view->Load(*address);
    // The window shows what was asked for, also when it is refused.
    m_view->Show();
    m_hostShown = true;
    m_view->SetAddressText(utf8Address);
    if (!address) {
        Report("failed : Navigate()");
        return false;
    }
    return true;
}

void CWebBrowser::ShowAddressBar(bool show)
{
    if (!m_view)
        return;
    const Size clientArea{m_pageSize.width, m_pageSize.height + GetAddressBarHeight()};
    m_addressBarShown = show;
    m_view->ShowAddressBar(show);
    Resize(clientArea);
}

int CWebBrowser::GetAddressBarHeight() const
{
    return m_view && m_addressBarShown ? m_view->AddressBarHeight() : 0;
}

// A page as large as the desktop would hide the desktop's edge, so it stays one pixel short of it.
void CWebBrowser::Resize(Size clientArea)
{
    if (!m_view)
        return;
    const int width = clientArea.width == m_desktop.width ? clientArea.width - 1 : clientArea.width;
    const int height = clientArea.height == m_desktop.height ? clientArea.height - 1 : clientArea.height;
    m_pageSize = {width, height - GetAddressBarHeight()};
    m_view->ResizePage(m_pageSize);
}

bool CWebBrowser::OnFrame()
{
    if (!m_view)
        return true;
    if (m_hostShown)
        UpdateCursor();
    WebViewEvents events = m_view->TakeEvents();
    if (events.resized)
        Resize(*events.resized);
    if (events.touched)
        WindowMgr().SetCurrentBrowser(m_host);
    const Size screen = WindowMgr().GetScreenSize();
    const Size popup{static_cast<int>(static_cast<float>(screen.width) * kPopupShare),
                     static_cast<int>(static_cast<float>(screen.height) * kPopupShare)};
    for (const std::string& address : events.newWindows) {
        if (CWebBrowser* browser = WindowMgr().MakeBrowser(popup))
            browser->NavigateTo(address);
    }
    // Return in any address bar sends the browser that the player last touched to the address in its own bar.
    if (CWebBrowser* current = WindowMgr().GetCurrentBrowser(); current && events.addressEntered)
        current->NavigateTo(std::string(CutUtf8(current->m_view->AddressText(), kLongestTypedAddress)));
    return !events.closed;
}

void CWebBrowser::UpdateCursor()
{
    const bool overBrowser = m_view->IsPointerInside();
    if (overBrowser == m_cursorShown)
        return;
    m_cursorShown = overBrowser;
    if (overBrowser)
        Mouse().SetPosition(kCursorAway);
    Mouse().ResetButtonState();
}

void CWebBrowser::ReleaseMouse()
{
    if (!CSession::Exists() || !Session().m_options.mouseExclusive)
        return;
    Session().m_options.mouseExclusive = false;
    Mouse().Init(false);
    m_mouseReleased = true;
}

void CWebBrowser::RestoreMouse()
{
    if (!m_mouseReleased)
        return;
    Session().m_options.mouseExclusive = true;
    Mouse().Init(true);
    MainWindow().Raise();
}
