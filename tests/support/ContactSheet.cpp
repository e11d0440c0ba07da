// Pastes windows onto one picture, and presses their buttons to see that each one does something.
#include "support/ContactSheet.h"

#include "base/Numeric.h"
#include "base/Text.h"
#include "graphics/CDC.h"
#include "graphics/CTextDC.h"
#include "platform/ImageCodec.h"
#include "script/Messages.h"
#include "support/WindowPlay.h"
#include "ui/controls/UIButton.h"
#include "ui/framework/PaintObserver.h"
#include "ui/framework/UIWindowMgr.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>
#include <set>

namespace {

constexpr int kGap = 8;
constexpr int kCaptionHeight = 16;
constexpr Argb kSheetBack{0xFF202428};
constexpr Bgr kCaptionBack = Bgr::Of(48, 56, 64);
constexpr Bgr kCaptionInk = Bgr::Of(240, 240, 240);
constexpr int kSettleFrames = 3; // a click, and the redraw that it asks for

Image Crop(const Image& source, const Rect& area)
{
    Image part(area.Extent());
    for (int y = 0; y < part.Height(); ++y)
        for (int x = 0; x < part.Width(); ++x)
            part.Set({x, y}, source.At(area.Origin() + Point{x, y}));
    return part;
}

void Paste(Image& target, Point at, const Image& picture)
{
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            target.Set(at + Point{x, y}, picture.At({x, y}));
}

// Watches one redraw of a window for texts that say a message is missing and texts wider than their painter.
class TextWatch final : public PaintObserver {
public:
    std::vector<std::string> noMsg;
    std::vector<std::string> clipped;

    // The whole watch happens in the constructor: it registers itself, forces a full redraw, which
    // calls OnText, and unregisters. The lists are complete once the object exists, and no pointer
    // to it stays behind.
    explicit TextWatch(UIWindow& window)
    {
        SetPaintObserver(this);
        window.InvalidateAll();
        window.DrawToParent();
        SetPaintObserver(nullptr);
    }

    void OnText(const UIWindow& painter, Point at, std::string_view text) override
    {
        // A text with the missing-message mark goes into the first list only, however wide it is.
        // Otherwise the right edge counts: in a painter 100 wide, a text at 60 may be 42 wide, and
        // 43 is reported. Texts that start left of the painter are not measured.
        if (FindText(text, kNoMessage) != std::string_view::npos)
            Add(noMsg, text);
        else if (!IsBlank(text) && at.x >= 0 && at.x + CTextDC().GetTextExtent(text).width > painter.Width() + kSlack)
            Add(clipped, text);
    }

    void OnPicture(const UIWindow&, Point, std::string_view) override {}

private:
    static constexpr int kSlack = 2; // outlines and shadows

    static bool IsBlank(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

    static void Add(std::vector<std::string>& list, std::string_view text)
    {
        // A text drawn several times in one redraw is listed once, in the order of its first
        // appearance.
        if (std::ranges::find(list, text) == list.end())
            list.emplace_back(text);
    }
};

// A window's own flag is not enough, since a child of a hidden parent may still be marked as
// shown.
bool IsShownToTheRoot(const UIWindow& window)
{
    for (const UIWindow* at = &window; at; at = at->Parent())
        if (!at->GetShow())
            return false;
    return true;
}

void CollectButtons(UIWindow& parent, std::vector<UIButton*>& buttons)
{
    for (UIWindow* child : parent.Children()) {
        // A button without an id, such as the ornament at the left of a title bar, is meant to do nothing.
        auto* button = dynamic_cast<UIButton*>(child);
        // The hit test at the button's middle must lead back to the button, because a real click
        // there would otherwise reach whatever covers it and the button would wrongly count as
        // dead.
        if (button && button->ControlId() != ButtonId::None && !button->m_isDisabled && IsShownToTheRoot(*button) &&
            button->IsInSubtree(WindowMgr().HitTest(MiddleOf(*button))))
            buttons.push_back(button);
        // Descends into each child, whether or not it is a button that counts, so buttons nested
        // in panels are found too.
        CollectButtons(*child, buttons);
    }
}

std::vector<UIButton*> ReachableButtons(UIWindow& window)
{
    // Must come before the collecting: the hit tests would fail for buttons that lie under another
    // window.
    WindowMgr().BringToTop(&window);
    std::vector<UIButton*> buttons;
    CollectButtons(window, buttons);
    return buttons;
}

// What a player could notice, or the server receive. Balloons come and go with the pointer, so they do not count.
struct Observed {
    size_t sent = 0;
    size_t sounds = 0;
    size_t boxes = 0;
    std::set<WindowId> ids;
    std::vector<uint64_t> looks; // of each window that the mouse can hit: place, size and pixels

    // Compares all members, so a change in any one of them is enough to show that a click did
    // something.
    bool operator==(const Observed&) const = default;
};

// Folds the window into one number, so that two moments can be compared without keeping pictures.
// Each step depends on the one before, so the same pixels in another order give another hash.
uint64_t LookOf(const UIWindow& window)
{
    uint64_t hash = 1469598103934665603u;
    const auto mix = [&](uint64_t value) { hash = (hash ^ value) * 1099511628211u; };
    // The inner cast to 32 bits keeps a negative Y in its own half. Widened directly, a Y of -1
    // would set the upper bits as well and wipe out X.
    mix(uint64_t(uint32_t(window.X())) << 32 | uint32_t(window.Y()));
    mix(uint64_t(uint32_t(window.Width())) << 32 | uint32_t(window.Height()));
    mix(window.GetShow());
    // A window without a surface is still told apart by its place, size and visibility.
    if (const CDC* surface = const_cast<UIWindow&>(window).Surface())
        for (Argb pixel : surface->Pixels().Pixels())
            mix(pixel.value);
    return hash;
}

Observed Observe(const Harness& client, size_t boxes)
{
    Observed now{.sent = client.m_record.sent.size(), .sounds = client.m_record.sounds.size(), .boxes = boxes};
    for (WindowId id : WindowMgr().GetWindowIds())
        if (id != WindowId::ToolTip)
            now.ids.insert(id);
    for (const UIWindow* window : WindowMgr().TopLevelWindows())
        if (window->IsHitTarget())
            now.looks.push_back(LookOf(*window));
    return now;
}

// The place is relative to the window, so a name stays the same wherever the window opens: a
// button at 120,80 in a window at 100,50 is named at 20,30.
std::string NameOf(const UIWindow& window, const UIButton& button)
{
    const Point at = button.GetGlobalCoor() - window.GetGlobalCoor();
    std::string name = fmt::format("button {} at {},{}", Raw(button.ControlId()), at.x, at.y);
    if (!button.GetTextStr().empty())
        name += " \"" + button.GetTextStr() + '"';
    return name;
}

void CloseAllBut(const std::set<WindowId>& kept)
{
    for (WindowId id : WindowMgr().GetWindowIds())
        if (!kept.contains(id))
            WindowMgr().DeleteWindow(id);
}

} // namespace

void ContactSheet::Add(std::string_view caption, const Image& picture)
{
    const int width = std::max(picture.Width(), 120);
    CDC strip(width, kCaptionHeight);
    strip.Clear(kCaptionBack);
    CTextDC text(strip);
    text.SetTextColor(kCaptionInk);
    text.TextOut(3, 2, caption);

    Image cell({width, kCaptionHeight + picture.Height()}, kSheetBack);
    Paste(cell, {}, strip.Pixels());
    Paste(cell, {0, kCaptionHeight}, picture);

    // Starts a new row when the cell would pass the right edge: in a sheet 1000 wide, a cell of
    // 450 at x 600 would end at 1050. The test for x above 0 lets a cell wider than the whole
    // sheet stay in an empty row instead of leaving that row blank.
    if (m_next.x > 0 && m_next.x + width > m_width)
        m_next = {0, m_next.y + m_rowHeight + kGap}, m_rowHeight = 0;
    m_cells.push_back({std::move(cell), m_next});
    // Reads the height from the stored cell, because the local one has been moved from. The row is
    // as high as its tallest cell, caption included.
    m_rowHeight = std::max(m_rowHeight, m_cells.back().picture.Height());
    m_next.x += width + kGap;
}

void ContactSheet::Add(std::string_view caption, const Image& screen, const Rect& area)
{
    Add(caption, Crop(screen, area));
}

bool ContactSheet::Save(const std::string& diskPath) const
{
    // Begins at one pixel so that a sheet without cells still has a size to encode. The cells
    // decide the final size, since one of them may be wider than the sheet's row width.
    Size size{1, 1};
    for (const Cell& cell : m_cells) {
        size.width = std::max(size.width, cell.at.x + cell.picture.Width());
        size.height = std::max(size.height, cell.at.y + cell.picture.Height());
    }
    Image sheet(size, kSheetBack);
    for (const Cell& cell : m_cells)
        Paste(sheet, cell.at, cell.picture);
    const Bytes file = EncodeImage(sheet, ImageFormat::Png);
    // An empty encoding returns false before the file is opened, so an earlier picture on disk is
    // not truncated.
    return !file.empty() && (std::ofstream(diskPath, std::ios::binary) << AsText(file)).good();
}

std::vector<std::string> WindowLook::Faults() const
{
    std::vector<std::string> faults;
    if (!opened)
        faults.push_back(name + ": not made");
    // Each line reads as name, kind and detail, such as "Shop clips: Total". An empty result means
    // the window passed.
    for (const auto& [kind, list] : {std::pair{"reported", &reports},
                                     {"shows", &noMsgTexts},
                                     {"clips", &clippedTexts},
                                     {"does nothing on", &deadButtons}})
        for (const std::string& each : *list)
            faults.push_back(name + ' ' + kind + ": " + each);
    return faults;
}

// Without a pass function, frames run through the client itself. The default captures the client
// by reference, so the client must outlive the sheet.
WindowSheet::WindowSheet(Harness& client, PassFrames pass)
    : m_client(client), m_pass(pass ? std::move(pass) : [&client](int count) { client.Frames(count); })
{
}

// The count of boxes comes by reference because the modal handler raises it during the click. By
// value, both observations would hold the same number, and a button that only opens a box would
// look dead.
bool WindowSheet::IsDead(UIButton& button, const size_t& boxes)
{
    // The pointer rests on the button first, so that its lit look is no change.
    const Point middle = MiddleOf(button);
    m_client.MoveMouse(middle);
    Pass(kSettleFrames);
    const Observed before = Observe(m_client, boxes);
    m_client.Click(middle);
    Pass(kSettleFrames);
    return Observe(m_client, boxes) == before;
}

UIWindow* WindowSheet::Make(WindowId id, const LookOptions& options)
{
    // Some ids are made only while none is open; then the open one is looked at.
    UIWindow* window = WindowMgr().MakeWindow(id);
    if (!window)
        window = WindowMgr().GetWindow(id);
    if (window && options.fill)
        options.fill(*window);
    // A filling may put a new window in the place of the one made, as the popups do.
    if (UIWindow* replacement = WindowMgr().GetWindow(id))
        return replacement;
    // Nothing is registered under the id any more, so the pointer first made is returned only
    // while that window is not retired. A null makes Look report the window as not made.
    return window && !window->IsRetired() ? window : nullptr;
}

WindowLook WindowSheet::Look(WindowId id, std::string_view name, const LookOptions& options)
{
    WindowLook look{.name = std::string(name)};
    // The reports and open windows from before are noted first, so that the end can return only
    // the new reports and close only the windows opened here.
    const size_t reportsBefore = m_client.Reports().size();
    const std::vector<WindowId> openBefore = WindowMgr().GetWindowIds();
    const std::set<WindowId> kept(openBefore.begin(), openBefore.end());

    UIWindow* window = Make(id, options);
    look.opened = window != nullptr;
    if (!window)
        return look;
    // Those that hide instead of closing are shown as their hot keys would.
    const bool wasHidden = !window->GetShow();
    if (wasHidden)
        WindowMgr().SetWindowShow(id, true);
    Pass(kSettleFrames);
    // Looks the window up again, since the frames just run may have closed or replaced it. The
    // picture is taken before the text watch forces its own redraw.
    if ((window = WindowMgr().GetWindow(id))) {
        Add(name, m_client.Pixels(), Rect::Of(window->GetGlobalCoor(), window->Extent()));
        const TextWatch texts(*window);
        look.noMsgTexts = texts.noMsg;
        for (const std::string& text : texts.clipped) {
            if (std::ranges::find(options.clipped, text) == options.clipped.end())
                look.clippedTexts.push_back(text);
        }
    }

    std::set<WindowId> keptWithWindow = kept;
    keptWithWindow.insert(id);
    size_t boxes = 0;
    const Harness::Script anyModalBefore = m_client.m_anyModal;
    // Answers modal windows with Cancel, so that a click which opens one can return. The handler
    // refers to a local counter and must not outlive this call, so the former one is put back
    // after the loop.
    m_client.m_anyModal = [&boxes] {
        ++boxes;
        WindowMgr().SetModalResult(ButtonId::Cancel);
    };
    // A click may close or alter the window, so each round fills it again or makes it anew, and
    // collects the buttons afresh. Only the index carries over; the loop ends when it passes the
    // last button or the window cannot be made.
    for (size_t index = 0; options.clickButtons; ++index) {
        if ((window = WindowMgr().GetWindow(id)) && options.fill)
            options.fill(*window);
        else if (!window && Make(id, options))
            Pass(1);
        if (!(window = WindowMgr().GetWindow(id)))
            break;
        const std::vector<UIButton*> buttons = ReachableButtons(*window);
        if (index >= buttons.size())
            break;
        UIButton& button = *buttons[index];
        if (std::ranges::find(options.unclicked, button.ControlId()) != options.unclicked.end())
            continue;
        // Taken before the click, which may destroy the button together with its window.
        const std::string buttonName = NameOf(*window, button);
        if (IsDead(button, boxes))
            look.deadButtons.push_back(buttonName);
        // Whatever the click opened would cover the next buttons or change their observations, so
        // it goes before the next round.
        CloseAllBut(keptWithWindow);
        Pass(1);
    }
    m_client.m_anyModal = anyModalBefore;

    if (wasHidden)
        WindowMgr().SetWindowShow(id, false);
    // This closes the examined window too, unless it was open at the start. The frame after it
    // runs before the reports are read, so those raised by closing are included.
    CloseAllBut(kept);
    Pass(1);
    const std::vector<std::string> reports = m_client.Reports();
    // Skips the reports that were there before. The min keeps the start within the list should it
    // have become shorter, in which case nothing is copied.
    look.reports.assign(reports.begin() + std::ptrdiff_t(std::min(reportsBefore, reports.size())), reports.end());
    return look;
}

void WindowSheet::LookAtAll(std::string_view sheetName, std::initializer_list<SheetWindow> windows)
{
    // Expectations do not stop the test, so one faulty window neither hides the faults of the next
    // nor prevents the sheet from being saved.
    for (const SheetWindow& each : windows)
        EXPECT_THAT(Look(each.id, each.name, each.options).Faults(), testing::IsEmpty());
    EXPECT_TRUE(Save(fmt::format("/tmp/sheet-{}.png", sheetName)));
}
