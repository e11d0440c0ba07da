// The notice's files, pages and scrolling.
#include "ui/login/UINoticeWnd.h"

#include "base/Numeric.h"
#include "base/Text.h"
#include "core/File.h"
#include "core/Paths.h"
#include "ui/controls/UIScrollBar.h"
#include "ui/controls/UIStatic.h"
#include "ui/framework/SidedBody.h"
#include "ui/login/LoginPrompts.h"

namespace {

constexpr std::string_view kNoticeFile = "notice_patch.txt";
constexpr std::string_view kLastShownFile = "notice_check.txt";
constexpr std::string_view kProgressFile = "notice_read.txt"; // one byte: the line to go on at
constexpr int kAllRead = 255;
constexpr int kWheelLines = 6;
constexpr size_t kMostPages = 10; // later separators only leave their line out
constexpr size_t kComparedBytes = 1000;

std::optional<std::string> Load(std::string_view name)
{
    return LoadTextFile(name, FileRoot::Client, FileSource::Disk);
}

void SaveProgress(int line)
{
    SaveFile(kProgressFile, Bytes{static_cast<uint8_t>(line)});
}

// A line with a '^' in it parts two pages.
std::vector<TextLines> SplitIntoPages(std::string_view notice)
{
    std::vector<TextLines> pages(1);
    notice.remove_suffix(notice.ends_with('\n'));
    for (std::string_view line : Split(notice, '\n')) {
        if (FindText(line, "^") == line.npos)
            pages.back().emplace_back(line.substr(0, line.size() - line.ends_with('\r')));
        else if (pages.size() < kMostPages)
            pages.emplace_back();
    }
    return pages;
}

// Only the head of the notice is compared, and line breaks and page separators in it are not: moving those, or
// changing the notice further down, keeps the player's place.
bool IsNews(std::string_view notice, std::string_view lastShown)
{
    if (lastShown.empty())
        return true;
    const size_t compared = std::min({notice.size(), lastShown.size(), kComparedBytes});
    for (size_t at = 0; at < compared; ++at)
        if (notice[at] != '\n' && notice[at] != '\r' && notice[at] != '^' && notice[at] != lastShown[at])
            return true;
    return false;
}

} // namespace

void UINoticeWnd::OnCreate(int, int height)
{
    constexpr int kButtonTop = 376;
    AddButtons({{"btn_ok", ButtonId::Ok, {534, kButtonTop}},
                {"btn_back", ButtonId::Back, {244, kButtonTop}},
                {"btn_next", ButtonId::Next, {294, kButtonTop}}});
    m_enterButton = ButtonId::Ok;
    for (int row = 0; row < kShownLines; ++row)
        m_rows[row] = AddChild<UIStaticText>({30, 22 + 18 * row, 540, 16});
    m_bar = AddChild(std::make_unique<UIScrollBar>());
    m_bar->CreateBar({583, 18}, Orientation::Vertical, height - 48);
    ReadNotice();
    ShowPage();
}

void UINoticeWnd::OnOpened()
{
    if (!m_hasNews)
        Close();
}

void UINoticeWnd::ReadNotice()
{
    const std::optional<std::string> file = Load(kNoticeFile);
    const std::string notice = file.value_or("공지사항파일없음"_ko);
    if (!file)
        SaveFile(kNoticeFile, notice);
    m_pages = SplitIntoPages(notice);

    // A first start compares with what a missing copy is created holding.
    const bool isNews = IsNews(notice, Load(kLastShownFile).value_or("없으니만들자"_ko));
    const int progress = isNews ? 0 : ByteView(AsBytes(Load(kProgressFile).value_or(""))).U8(0);
    SaveFile(kLastShownFile, notice);
    SaveProgress(progress);
    m_hasNews = file && progress != kAllRead;
    m_topLine = std::min(progress, LastTopLine());
}

int UINoticeWnd::LastTopLine() const
{
    return std::max(CountOf(m_pages[m_page]) - kShownLines, 0);
}

std::string_view UINoticeWnd::ShownLine(int row) const
{
    const std::string* line = ElementAt(m_pages[m_page], m_topLine + row);
    return line ? *line : std::string_view();
}

void UINoticeWnd::ShowPage()
{
    // Each page is read from the file as it now is, so a notice rewritten while the window is open shows its new text.
    if (const std::optional<std::string> notice = Load(kNoticeFile)) {
        m_pages = SplitIntoPages(*notice);
        m_page = std::min(m_page, CountOf(m_pages) - 1);
    }
    m_bar->SetRange(LastTopLine(), kShownLines, std::max(CountOf(m_pages[m_page]), kShownLines));
    m_bar->SetPos(m_topLine);
    for (int row = 0; row < kShownLines; ++row)
        m_rows[row]->SetText(ShownLine(row));
}

int UINoticeWnd::ScrollBy(int lines)
{
    const int oldTop = m_topLine;
    m_topLine = std::clamp(Saturate(int64_t{m_topLine} + lines), 0, LastTopLine());
    ShowPage();
    return m_topLine - oldTop;
}

void UINoticeWnd::OnWheel(int notches)
{
    ScrollBy(notches < 0 ? kWheelLines : -kWheelLines);
}

void UINoticeWnd::OnDraw()
{
    DrawTitleBar({}, false);
    if (IsCollapsed())
        return;
    // The body colour fills the space between the side pictures. The rows below the last whole 32-pixel slot are
    // filled once more, 16 pixels wider, over the inner part of the right side picture.
    constexpr int kSide = 20, kRowPitch = 32, kButtonBarHeight = 21;
    const int bodyHeight = Height() - kTitleBarHeight - kButtonBarHeight;
    const int remainderTop = kTitleBarHeight + kRowPitch * (bodyHeight / kRowPitch);
    DrawItemWindowSides(*this);
    FillRect({kSide, kTitleBarHeight, Width() - 2 * kSide, bodyHeight}, BodyColour());
    FillRect({kSide, remainderTop, Width() - kSide - 4, bodyHeight % kRowPitch}, BodyColour());
    DrawButtonBar(2);
}

MsgArg UINoticeWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    if (msg == WindowMsg::ScrollRows)
        return ScrollBy(args[0].Int());
    if (msg == WindowMsg::PageUp || msg == WindowMsg::PageDown)
        return ScrollBy(msg == WindowMsg::PageUp ? -1 : 1);
    return UIFrameWnd::OnMsg(sender, msg, args);
}

void UINoticeWnd::OnCommand(ButtonId id, const MsgArgs&)
{
    if (id == ButtonId::Ok) {
        // A notice too short to scroll is shown at every start.
        const bool isAllRead = m_page > 0 || m_topLine >= kAllRead || m_topLine + kShownLines == CountOf(m_pages[0]);
        PlayButtonSound();
        SaveProgress(isAllRead ? kAllRead : std::min({m_topLine + kShownLines, LastTopLine(), kAllRead - 1}));
        Close();
    } else if (const int page = m_page + (id == ButtonId::Next) - (id == ButtonId::Back);
               page != m_page && ElementAt(m_pages, page)) {
        m_page = page;
        m_topLine = 0;
        ShowPage();
    }
}
