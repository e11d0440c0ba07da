// The manager's web browsers: one for the player's own pages, and a few more that pages open.
#include "ui/framework/CWebBrowser.h"
#include "ui/framework/ChatLines.h"
#include "ui/framework/UIWindowMgr.h"

#include "platform/WebView.h"
#include "platform/Window.h"

namespace {

constexpr size_t kMostBrowsers = 5;
constexpr int kMsgTooManyBrowsers = 1578;
constexpr Bgr kNoticeRed{0x0000FF};

} // namespace

// A browser that cannot open is not kept, so the next call tries again.
CWebBrowser* UIWindowMgr::MakeWebBrowser(Size size)
{
    if (m_singleBrowser)
        return m_singleBrowser;
    auto browser = std::make_unique<CWebBrowser>();
    if (!browser->Create(size))
        return nullptr;
    m_singleBrowser = browser.get();
    m_browsers.emplace(browser->Host(), std::move(browser));
    return m_singleBrowser;
}

CWebBrowser* UIWindowMgr::MakeBrowser(Size size)
{
    if (m_browsers.size() >= kMostBrowsers) {
        ShowAndPrintChatMsg(kMsgTooManyBrowsers, kNoticeRed);
        return nullptr;
    }
    auto browser = std::make_unique<CWebBrowser>();
    if (!browser->Create(size))
        return nullptr;
    CWebBrowser* made = browser.get();
    m_browsers.emplace(made->Host(), std::move(browser));
    return made;
}

CWebBrowser* UIWindowMgr::GetBrowser(uint32_t host) const
{
    const auto found = m_browsers.find(host);
    return found == m_browsers.end() ? nullptr : found->second.get();
}

void UIWindowMgr::DeleteBrowser(uint32_t host)
{
    const auto found = m_browsers.find(host);
    if (found == m_browsers.end())
        return;
    if (m_singleBrowser == found->second.get())
        m_singleBrowser = nullptr;
    if (m_currentBrowser == found->second.get())
        m_currentBrowser = nullptr;
    m_browsers.erase(found);
}

void UIWindowMgr::DeleteAllBrowsers()
{
    m_singleBrowser = m_currentBrowser = nullptr;
    m_browsers.clear();
}

void UIWindowMgr::RefreshBrowsers()
{
    if (m_browsers.empty())
        return;
    PumpWebViews();
    // A frame may open further browsers and close its own.
    std::vector<uint32_t> hosts;
    for (const auto& [host, browser] : m_browsers)
        hosts.push_back(host);
    for (const uint32_t host : hosts) {
        // The keyboard goes back to the game when the player closes a browser's window.
        if (CWebBrowser* browser = GetBrowser(host); browser && !browser->OnFrame()) {
            DeleteBrowser(host);
            MainWindow().Raise();
        }
    }
}

bool UIWindowMgr::IsBrowserActive() const
{
    for (const auto& [host, browser] : m_browsers) {
        if (browser->IsCursorShown())
            return true;
    }
    return false;
}

CWebBrowser* UIWindowMgr::SetCurrentBrowser(uint32_t host)
{
    return m_currentBrowser = GetBrowser(host);
}
