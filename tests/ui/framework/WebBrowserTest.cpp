// Web browsers beside the game: what is opened, how many, and what the player and the pages do with them.
#include "core/Mouse.h"
#include "platform/WebView.h"
#include "session/CSession.h"
#include "session/ChatCommands.h"
#include "support/InGame.h"
#include "ui/controls/TextLinks.h"
#include "ui/framework/CWebBrowser.h"
#include "ui/framework/UIWindowMgr.h"

namespace {

using testing::ElementsAre;

// What a test sees of one browser window, also after it is gone.
struct FakePage {
    // The size asked for when the window was opened. Later resizing does not change it; the room
    // given to the page itself is kept in `page`.
    Size size;
    std::vector<std::string> loaded;
    std::string addressText;
    bool shown = false;
    bool addressBar = false;
    Size page;
    bool pointerInside = false;
    bool destroyed = false;
    // A test fills this in by hand and then runs a frame, in which the game collects it.
    WebViewEvents events;
};

// Shares its FakePage with the fixture. The game owns the view and decides when it goes, while the
// record lives on in m_pages, so a test can still read it afterwards, `destroyed` included.
class FakeWebView final : public WebView {
public:
    explicit FakeWebView(std::shared_ptr<FakePage> page) : m_page(std::move(page)) {}
    ~FakeWebView() override { m_page->destroyed = true; }

    void Load(const std::string& address) override { m_page->loaded.push_back(address); }
    void SetAddressText(const std::string& address) override { m_page->addressText = address; }
    std::string AddressText() const override { return m_page->addressText; }
    void Show() override { m_page->shown = true; }
    void ShowAddressBar(bool shown) override { m_page->addressBar = shown; }
    // A hidden bar takes no height, which is why a page is expected to fill the whole window again
    // once the bar is off.
    int AddressBarHeight() const override { return m_page->addressBar ? kBarHeight : 0; }
    void ResizePage(Size size) override { m_page->page = size; }
    bool IsPointerInside() const override { return m_page->pointerInside; }
    Size DesktopSize() const override { return kDesktop; }
    // Hands the events over and leaves an empty set behind, so what a test sets once is reported
    // once. A flag left standing would come up again at each later call.
    WebViewEvents TakeEvents() override { return std::exchange(m_page->events, {}); }

    static constexpr int kBarHeight = 26;
    static constexpr Size kDesktop{1280, 1024};

private:
    std::shared_ptr<FakePage> m_page;
};

class Browsers : public InGame {
protected:
    Browsers()
    {
        SetWebViewOpener([this](std::string_view, Size size) -> std::unique_ptr<WebView> {
            // A refused opening adds no page, so the size of m_pages counts the windows that
            // really opened.
            if (m_refuse)
                return nullptr;
            m_pages.push_back(std::make_shared<FakePage>(FakePage{.size = size}));
            return std::make_unique<FakeWebView>(m_pages.back());
        });
    }
    // The opener holds a pointer to this fixture, so it has to be taken out before the fixture is
    // gone.
    ~Browsers() override { SetWebViewOpener({}); }

    std::vector<std::shared_ptr<FakePage>> m_pages;
    bool m_refuse = false;
};

TEST(WebAddress, OnlyWebAddressesOpenAndABareOneIsHttp)
{
    const std::pair<std::string_view, std::optional<std::string>> kCases[] = {
        {"example.org/news", "http://example.org/news"},
        {"  https://example.org  ", "https://example.org"},
        {"HTTP://EXAMPLE.ORG", "HTTP://EXAMPLE.ORG"},
        {"file:///etc/passwd", std::nullopt},
        {"javascript://%0aalert(1)", std::nullopt},
        {"ftp://example.org", std::nullopt},
        {"   ", std::nullopt},
        {"data:text/html,hi", "http://data:text/html,hi"}, // no scheme of its own: a host name, harmless
    };
    for (const auto& [address, expected] : kCases)
        EXPECT_EQ(WebAddressOf(address), expected) << address;
}

TEST_F(Browsers, TheWebCommandOpensOneBrowserAndReusesIt)
{
    SubmitChatLine("/web example.org");
    ASSERT_EQ(m_pages.size(), 1u);
    // The typed command gives no size, so the browser is as large as the game screen.
    EXPECT_EQ(m_pages[0]->size, WindowMgr().GetScreenSize());
    EXPECT_THAT(m_pages[0]->loaded, ElementsAre("http://example.org"));
    EXPECT_TRUE(m_pages[0]->shown);

    SubmitChatLine("/web example.org/b"); // a chat line ends at "//", so a typed address has no scheme
    ASSERT_EQ(m_pages.size(), 1u);
    // Both addresses went to the same page, in order, which shows that the second command reused
    // the window.
    EXPECT_THAT(m_pages[0]->loaded, ElementsAre("http://example.org", "http://example.org/b"));
}

TEST_F(Browsers, ABrowserThatFailedToOpenIsNotKeptAndTheNextCallTriesAgain)
{
    m_refuse = true;
    EXPECT_FALSE(WindowMgr().MakeWebBrowser({400, 300}));
    m_refuse = false;
    CWebBrowser* browser = WindowMgr().MakeWebBrowser({400, 300});
    ASSERT_TRUE(browser);
    // The browser is also found by its host window, so the successful second try was registered.
    EXPECT_EQ(WindowMgr().GetBrowser(browser->Host()), browser);
}

TEST_F(Browsers, AWebLinkIsHeldToTheScreenAndMayShowTheAddressBar)
{
    const Size screen = WindowMgr().GetScreenSize();
    // The texts are the address, the width, the height and the address bar switch. The width of
    // 99999 is cut to that of the screen, while 200 fits and stays.
    FollowWebLink({"example.org", "99999", "200", "1"});
    ASSERT_EQ(m_pages.size(), 1u);
    EXPECT_EQ(m_pages[0]->size, (Size{screen.width, 200}));
    EXPECT_TRUE(m_pages[0]->addressBar);
    // The bar takes its 26 pixels from the page and not from the window: 200 - 26 leaves 174.
    EXPECT_EQ(m_pages[0]->page, (Size{screen.width, 200 - FakeWebView::kBarHeight}));

    SubmitChatLine("/show_addressbar");
    EXPECT_TRUE(m_pages[0]->addressBar) << "no browser has been touched yet";
    // The command acts on the current browser, and opening one does not make it current. It takes
    // a touch, and a frame in which the game collects that event.
    m_pages[0]->events.touched = true;
    Frames(1);
    SubmitChatLine("/show_addressbar");
    EXPECT_FALSE(m_pages[0]->addressBar);
    EXPECT_EQ(m_pages[0]->page, (Size{screen.width, 200}));
}

TEST_F(Browsers, ThePageFollowsTheWindowAndStaysOnePixelShortOfTheDesktop)
{
    CWebBrowser* browser = WindowMgr().MakeWebBrowser(FakeWebView::kDesktop);
    ASSERT_TRUE(browser);
    EXPECT_EQ(browser->PageSize(), (Size{1279, 1023}));

    // Each side is limited by itself: 700 is below the limit and stays, while 1024 is cut to 1023.
    m_pages[0]->events.resized = Size{700, 1024};
    Frames(1);
    EXPECT_EQ(browser->PageSize(), (Size{700, 1023})) << "the player made the window narrower";
    browser->ShowAddressBar(true);
    // The height is 500 - 26 = 474 with the bar on. The width of 1280 is again cut to 1279.
    m_pages[0]->events.resized = Size{1280, 500};
    Frames(1);
    EXPECT_EQ(browser->PageSize(), (Size{1279, 500 - FakeWebView::kBarHeight}));
}

TEST_F(Browsers, PagesOpenAtMostFiveBrowsersOfSevenTenthsOfTheScreen)
{
    ASSERT_TRUE(WindowMgr().MakeWebBrowser({400, 300}));
    // One browser is open already, so requests 0 to 3 fill the five places and request 4 is turned
    // down. That is why the last page holds the address ending in 3.
    for (int request = 0; request < 5; ++request)
        m_pages[0]->events.newWindows.push_back("https://example.org/" + std::to_string(request));
    Frames(1);
    ASSERT_EQ(m_pages.size(), 5u);
    const Size screen = WindowMgr().GetScreenSize();
    // The fractions are cut off, not rounded: a screen of 1024 by 768 gives 716 by 537.
    EXPECT_EQ(m_pages[1]->size, (Size{int(screen.width * 0.7f), int(screen.height * 0.7f)}));
    EXPECT_THAT(m_pages[4]->loaded, ElementsAre("https://example.org/3"));
    // The request that was turned down leaves a coloured line in the chat.
    EXPECT_THAT(m_chatLines, testing::Contains(testing::Field(&ChatLine::colour, Bgr{0x0000FF})));
}

TEST_F(Browsers, ClosingTheCurrentBrowsersWindowLeavesNoCurrentBrowser)
{
    ASSERT_TRUE(WindowMgr().MakeWebBrowser({400, 300}));
    m_pages[0]->events.touched = true;
    Frames(1);
    ASSERT_TRUE(WindowMgr().GetCurrentBrowser());

    // The closing is only an event until the next frame. Then the view is destroyed and the
    // browser is no longer the current one, so nothing is left pointing at it.
    m_pages[0]->events.closed = true;
    Frames(1);
    EXPECT_TRUE(m_pages[0]->destroyed);
    EXPECT_FALSE(WindowMgr().GetCurrentBrowser());
    // With no current browser the command has nothing to act on and must simply come through.
    SubmitChatLine("/show_addressbar");
    ASSERT_TRUE(WindowMgr().MakeWebBrowser({400, 300})) << "the player's browser opens anew";
    EXPECT_EQ(m_pages.size(), 2u);
}

TEST_F(Browsers, ReturnInAnAddressBarSendsTheTouchedBrowserToItsOwnAddress)
{
    ASSERT_TRUE(WindowMgr().MakeWebBrowser({400, 300}));
    m_pages[0]->events.touched = true;
    Frames(1);
    // Unlike MakeWebBrowser, which hands out the player's one browser again, this call opens a
    // second window.
    ASSERT_TRUE(WindowMgr().MakeBrowser({400, 300}));
    m_pages[0]->addressText = "example.org/a";
    m_pages[0]->events.addressEntered = true;
    Frames(1);
    EXPECT_THAT(m_pages[0]->loaded, testing::IsEmpty()) << "a new browser leaves none current";

    m_pages[1]->events.touched = true;
    m_pages[1]->addressText = "example.org/b";
    Frames(1);
    // The key is reported by the first page, but the second one was touched last. So the second
    // page loads the text of its own bar, and the first still loads nothing.
    m_pages[0]->events.addressEntered = true;
    Frames(1);
    EXPECT_THAT(m_pages[1]->loaded, ElementsAre("http://example.org/b"));
    EXPECT_THAT(m_pages[0]->loaded, testing::IsEmpty());

    // 511 bytes, then a two-byte character across the limit of 512.
    const std::string upToTheLimit = "example.org/" + std::string(499, 'a');
    m_pages[1]->addressText = upToTheLimit + "\xC3\xA9" + "more";
    m_pages[1]->events.addressEntered = true;
    Frames(1);
    ASSERT_EQ(m_pages[1]->loaded.size(), 2u);
    // A character that does not fit whole is dropped with all that follows it. The limit applies
    // before the scheme is added, since the result has 7 + 511 = 518 bytes.
    EXPECT_EQ(m_pages[1]->loaded[1], "http://" + upToTheLimit);
}

TEST_F(Browsers, ARefusedAddressShowsTheWindowWithWhatWasAsked)
{
    CWebBrowser* browser = WindowMgr().MakeWebBrowser({400, 300});
    ASSERT_TRUE(browser);
    // The window appears even though nothing is loaded, and its bar keeps the text exactly as it
    // was asked for.
    EXPECT_FALSE(browser->Navigate("file:///etc/passwd"));
    EXPECT_TRUE(m_pages[0]->shown);
    EXPECT_EQ(m_pages[0]->addressText, "file:///etc/passwd");
    EXPECT_THAT(m_pages[0]->loaded, testing::IsEmpty());
}

TEST_F(Browsers, TheGameLetsGoOfTheMouseWhileABrowserLivesAndIgnoresItOverOne)
{
    // Switched on first, so the test can see it go off with the first browser and come back with
    // the last one.
    Session().m_options.mouseExclusive = true;
    CWebBrowser* browser = WindowMgr().MakeWebBrowser({400, 300});
    ASSERT_TRUE(browser);
    EXPECT_FALSE(Session().m_options.mouseExclusive);

    m_pages[0]->pointerInside = true;
    Frames(1);
    EXPECT_FALSE(WindowMgr().IsBrowserActive()) << "its window is not shown yet";
    // Navigate shows the window, and from then on the pointer inside it counts.
    browser->Navigate("example.org");
    Frames(1);
    EXPECT_TRUE(WindowMgr().IsBrowserActive());
    EXPECT_EQ(Mouse().Position(), (Point{-100, -100}));
    EXPECT_EQ(Mouse().Motion(), (Point{})) << "the game's cursor is put away, it does not move there";
    // The number of packets sent so far. A click that reached the ground would add one for the
    // walk.
    const size_t before = m_record.sent.size();
    Click(OnScreen(kStart + Point{3, 0}));
    Frames(2);
    EXPECT_EQ(m_record.sent.size(), before) << "the character does not walk";

    WindowMgr().DeleteAllBrowsers();
    EXPECT_TRUE(Session().m_options.mouseExclusive);
    EXPECT_TRUE(m_pages[0]->destroyed);
}

} // namespace
