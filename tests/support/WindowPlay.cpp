// Finds controls by id, and texts and pictures by watching a redraw.
#include "support/WindowPlay.h"

#include "base/Numeric.h"
#include "base/Text.h"
#include "graphics/CDC.h"
#include "ui/controls/UIBalloonText.h"
#include "ui/framework/PaintObserver.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/login/UIMessageBox.h"

#include <gmock/gmock.h>

namespace {

// Lets a test read and work windows as a player would. Redraw forces a window to paint while it
// listens, and keeps each text and picture with its place on screen; TextsOf and PicturesOf return
// the names, and ClickText uses the place as well. Clicks by id search the tree of controls
// instead. Both kinds of click raise the window first and check by a hit test that the target can
// be reached.
struct Painted {
    std::string name;
    Point onScreen;
};

class Redraw final : public PaintObserver {
public:
    std::vector<Painted> texts;
    std::vector<Painted> pictures;

    // The whole recording happens in here: the observer is set just for this one draw, so later
    // frames add nothing. A null window fails the test and leaves both lists empty.
    explicit Redraw(UIWindow* window) : m_window(window)
    {
        if (!window) {
            ADD_FAILURE() << "The window is not open";
            return;
        }
        SetPaintObserver(this);
        window->InvalidateAll();
        window->DrawToParent();
        SetPaintObserver(nullptr);
    }

    void OnText(const UIWindow& painter, Point at, std::string_view text) override
    {
        const Point onScreen = painter.GetGlobalCoor(at);
        if (!text.empty() && IsInView(onScreen) && !RepeatsLastText(text, onScreen))
            texts.push_back({std::string(text), onScreen});
    }

    void OnPicture(const UIWindow& painter, Point at, std::string_view name) override
    {
        // Keeps what follows the last backslash. Without one, rfind gives npos, and adding 1 wraps
        // to 0, so the whole name stays.
        if (const Point onScreen = painter.GetGlobalCoor(at); IsInView(onScreen))
            pictures.push_back({ToLower(name.substr(name.rfind('\\') + 1), CodePage::Korean), onScreen});
    }

private:
    static constexpr int kSlack = 2; // outlines, and texts that start just above their control

    bool IsInView(Point onScreen) const
    {
        const Point at = m_window->ToLocal(onScreen);
        return Rect::FromEdges(-kSlack, -kSlack, m_window->Width(), m_window->Height()).Contains(at);
    }

    // Compares with the last recorded text alone. A repeat is not recorded, so distance counts
    // from the first of a run: the same text at x 10, 11 and 12 is kept once, but at 13 it is
    // listed again.
    bool RepeatsLastText(std::string_view text, Point onScreen) const
    {
        if (texts.empty() || texts.back().name != text)
            return false;
        const Point apart = onScreen - texts.back().onScreen;
        return std::abs(apart.x) <= kSlack && std::abs(apart.y) <= kSlack;
    }

    const UIWindow* m_window;
};

std::vector<std::string> NamesOf(const std::vector<Painted>& painted)
{
    std::vector<std::string> names;
    for (const Painted& each : painted)
        names.push_back(each.name);
    return names;
}

// The first one that a click in its middle would reach.
UIWindow* FindReachable(const UIWindow& parent, ButtonId id)
{
    for (UIWindow* child : parent.Children()) {
        // A hit on something inside the child counts as well. A match that is covered does not end
        // the search, which goes on below it and then among its siblings.
        if (child->ControlId() == id && child->IsInSubtree(WindowMgr().HitTest(MiddleOf(*child))))
            return child;
        if (UIWindow* found = FindReachable(*child, id))
            return found;
    }
    return nullptr;
}

} // namespace

WindowRef::WindowRef(WindowId id) : window(WindowMgr().GetWindow(id)) {}

std::vector<std::string> TextsOf(WindowRef window)
{
    return NamesOf(Redraw(window.window).texts);
}

std::vector<std::string> PicturesOf(WindowRef window)
{
    return NamesOf(Redraw(window.window).pictures);
}

std::string TooltipText()
{
    // The tooltip raises itself whenever it is shown.
    const std::vector<UIWindow*> windows = WindowMgr().TopLevelWindows();
    // Just the last top-level window is looked at; if it is no balloon, the text is empty.
    const auto* balloon = windows.empty() ? nullptr : dynamic_cast<UITransBalloonText*>(windows.back());
    std::string text;
    for (const std::string& line : balloon ? balloon->Lines() : TextLines())
        text += line;
    return text;
}

Point MiddleOf(const UIWindow& window)
{
    return window.GetGlobalCoor(window.LocalBounds().Centre());
}

void ClickButton(Harness& client, WindowRef window, ButtonId id)
{
    ASSERT_TRUE(window.window) << "The window is not open";
    // Must come before the search, whose hit test would otherwise find a window lying on top.
    WindowMgr().BringToTop(window.window->GetRootWnd());
    const UIWindow* control = FindReachable(*window.window, id);
    ASSERT_TRUE(control) << "No control " << Raw(id) << " is within reach";
    client.Click(MiddleOf(*control));
}

void ClickText(Harness& client, WindowRef window, std::string_view text)
{
    const Redraw redraw(window.window);
    const Painted* found = FindRow(redraw.texts, &Painted::name, text);
    ASSERT_TRUE(found) << '"' << text << "\" is not among " << testing::PrintToString(NamesOf(redraw.texts));
    WindowMgr().BringToTop(window.window->GetRootWnd());
    // Steps from the text's origin into its letters: a text at (40, 20) is clicked at (43, 26).
    const Point at = found->onScreen + Point{3, 6};
    ASSERT_TRUE(window.window->IsInSubtree(WindowMgr().HitTest(at))) << '"' << text << "\" is out of reach";
    client.Click(at);
}

void WhenBox(Harness& client, ButtonId answer, std::string_view text)
{
    // The text is copied because the handler runs later, when the caller's view may be gone. The
    // client is held by reference and must outlive it.
    client.WhenModal([&client, answer, wanted = std::string(text)] {
        auto* box = dynamic_cast<UIMessageBox*>(WindowMgr().GetModalWindow());
        ASSERT_TRUE(box) << "The modal window is no message box";
        EXPECT_THAT(box->Text(), testing::HasSubstr(wanted));
        ClickButton(client, box, answer);
    });
}

void ExpectPaintedOnlyOnChange(Harness& client, UIWindow& window, Point spot, const std::function<void()>& change,
                               std::string_view what)
{
    // Marks one pixel and sees whether painting covers it. The spot must be one that the window
    // paints in another colour, or the last check fails.
    window.Surface()->Clear(Rect::Of(spot, {1, 1}), Bgr(0x123456));
    // Read back instead of converted, so that the comparison uses the value as the surface stores
    // it.
    const Argb mark = window.Surface()->Pixels().At(spot);
    client.Frames(3);
    EXPECT_EQ(window.Surface()->Pixels().At(spot), mark) << "painted again unchanged, before " << what;
    change();
    client.Frames();
    EXPECT_NE(window.Surface()->Pixels().At(spot), mark) << "not painted after " << what;
}
