/*
 * Loads a book's text file, wraps it into lines and either shows them page by page or speaks them
 * one at a time through the chat and a balloon. An open message fills m_lines and the counts, then
 * starts one of the two modes. By page, buttons and arrow keys go through Turn to ShowPage; aloud,
 * the window is hidden and OnProcess paces the lines by the clock. Both modes share m_page and
 * m_lines, so a book has to be opened before a page is shown. The title also names the book mark.
 */
#include "ui/game/UIBookWnd.h"

#include "base/Clock.h"
#include "base/CodePage.h"
#include "base/Numeric.h"
#include "base/Text.h"
#include "core/ClientInfo.h"
#include "core/File.h"
#include "gamemode/Overlays.h"
#include "platform/SettingsStore.h"
#include "script/ItemInfo.h"
#include "script/Messages.h"
#include "session/CSession.h"
#include "ui/controls/UIBalloonText.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UITextViewer.h"
#include "ui/framework/CLanguage.h"
#include "ui/framework/ChatLines.h"
#include "ui/framework/ScreenLayout.h"
#include "ui/framework/UIPicture.h"
#include "ui/framework/UIText.h"
#include "ui/framework/UIWindowMgr.h"

namespace {

constexpr ButtonId kPrevious{317};
constexpr ButtonId kNext{318};
constexpr ButtonId kMark{319};
// The pause between two spoken lines.
constexpr uint32_t kReadAloudMs = 4000;
constexpr Bgr kReadAloudColour = Bgr::Of(255, 228, 225);
// In bytes. The title is cut before it is compared or used as the name of the book mark, so both
// work with the same form.
constexpr size_t kLongestTitle = 99;

// The character's name is one group of the book marks, whatever it holds.
std::string BookMarkGroup(std::string_view character)
{
    // Bytes that could be taken for path or settings syntax become "%" and two hexadecimal digits:
    // "A/B" gives "BookMark\A%2FB". "%" is escaped as well, so two names cannot end up in the same
    // group.
    std::string group = "BookMark\\";
    for (const char c : character) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || std::string_view("\\/%[]=").find(c) != std::string_view::npos)
            group += fmt::format("%{:02X}", byte);
        else
            group += c;
    }
    return group;
}

std::string BookPath(const std::string& itemId)
{
    // Only the German service puts a language folder before "book\"; elsewhere the prefix is
    // empty.
    const std::string folder = IsService(ServiceType::Germany) ? Language().LanguageFolder() : std::string();
    return Language().GetLocalizedPath(folder + "book\\" + itemId + ".txt");
}

// A book that starts with "%" gives its first line to the page colour: six hexadecimal digits of red, green and
// blue. Without them the page keeps the skin's colour.
std::optional<Bgr> PageColourOf(std::string_view text)
{
    constexpr size_t kCodeLength = 7;
    // Also keeps the substr below from starting past the end of an empty text. The "%" itself is
    // not tested here; Open has done that.
    if (text.size() < kCodeLength)
        return std::nullopt;
    const std::string digits(text.substr(1, 6));
    // std::stoul would throw on text without digits and stop early at a stray character, so the
    // digits are checked first.
    if (digits.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
        return std::nullopt;
    // "%FFE4E1" gives 0xFFE4E1, which splits into red 255, green 228 and blue 225.
    const auto rgb = static_cast<uint32_t>(std::stoul(digits, nullptr, 16));
    return Bgr::Of(static_cast<int>(rgb >> 16), static_cast<int>(rgb >> 8 & 0xff), static_cast<int>(rgb & 0xff));
}

// A line said aloud loses its colour codes; each piece after the first takes the line's charset tag again, or it
// would be read in another character set.
std::string SpokenLine(std::string_view line)
{
    const std::string_view tag = FindCharsetTag(line);
    std::string spoken;
    bool isFirst = true;
    for (const ColorRun& run : SplitColorRuns(line, kBlack)) {
        // An empty piece gets no tag, as there is no text for it to mark.
        if (!isFirst && !run.text.empty())
            spoken.append(tag);
        spoken.append(run.text);
        isFirst = false;
    }
    return spoken;
}

} // namespace

void UIBookWnd::OnCreate(int width, int height)
{
    struct Control {
        std::string_view sprite;
        ButtonId id;
        Point at;
        int tooltip;
    };
    const Control controls[] = {
        {"책갈피"_ko, kMark, {10, 25}, 1296},
        {"책왼쪽"_ko, kPrevious, {width - 57, 25}, 1297},
        {"책오른쪽"_ko, kNext, {width - 35, 25}, 1298},
        {"책닫기"_ko, ButtonId::Close, {width - 25, height - 25}, 1299},
    };
    // Open wraps the lines to this control's width, so it must exist before a book is opened.
    m_text = AddChild<UITextViewer>({30, 45, width - 60, height - 60});
    m_pageColour = BodyColour();
    for (const Control& control : controls) {
        // Made without a size, because the size comes from the picture: SetSprite has to run
        // before Resize.
        auto* button = AddChild<UISpriteButton>({control.at.x, control.at.y, 0, 0});
        button->SetSprite("book\\" + std::string(control.sprite) + ".spr");
        button->Resize({button->GetImageWidth(), button->GetImageHeight()});
        button->SetId(control.id);
        button->SetToolTip(GetMsgString(control.tooltip));
    }
}

void UIBookWnd::OnDraw()
{
    const int titleHeight = DrawTitleBar({}, false);
    DrawBodyBg(titleHeight);
    TextOut({Width() / 2 - 72, 2}, fmt::format("{} ( {} / {} )", m_title, m_page, m_pageCount));
    FillRect({1, titleHeight, Width() - 2, Height() - 18}, m_pageColour);
    m_text->m_background = m_pageColour;
    m_text->Invalidate();
}

void UIBookWnd::OnLBtnDown(Point at)
{
    if (IsOnTitleBar(at))
        UIFrameWnd::OnLBtnDown(at);
}

MsgArg UIBookWnd::OnMsg(UIWindow*, WindowMsg msg, const MsgArgs& args)
{
    switch (msg) {
    case WindowMsg::Command:
        OnButton(args[0].As<ButtonId>());
        break;
    case WindowMsg::KeyLeft:
    case WindowMsg::KeyRight:
        // Turning a page goes through ShowPage, which ends reading aloud, so the keys are ignored
        // while it runs.
        if (!m_isReadingAloud)
            Turn(msg == WindowMsg::KeyRight ? 1 : -1);
        break;
    case WindowMsg::ShowPage:
        ShowPage(args[0].Int());
        break;
    case WindowMsg::ReadAloud:
        ToggleReadingAloud(args[0].Int());
        break;
    case WindowMsg::OpenBook:
        Open(args[0].Text(), args[1].As<ButtonId>(), args[2].Int());
        break;
    case WindowMsg::CloseBook:
        EndBook();
        break;
    default:
        break;
    }
    return {};
}

void UIBookWnd::OnButton(ButtonId id)
{
    if (id == ButtonId::Close) {
        // Saved before the window goes, since the mark is made from m_title and m_page. EndBook
        // leaves by another way and keeps the old mark.
        SaveBookMark();
        WindowMgr().DeleteWindow(WindowId::Book);
    } else if ((id == kPrevious || id == kNext) && !m_isReadingAloud) {
        Turn(id == kNext ? 1 : -1);
    } else if (id == kMark) {
        SaveBookMark();
    }
}

void UIBookWnd::Turn(int by)
{
    // With no pages the upper bound would be 0, below the lower one, which std::clamp does not
    // allow. Staying at 1 or more also keeps 0, the sign for the book mark, out of ShowPage.
    ShowPage(std::clamp(m_page + by, 1, std::max(m_pageCount, 1)));
}

void UIBookWnd::Open(const std::string& itemId, ButtonId how, int page)
{
    ITEM_INFO item;
    item.SetItemId(ParseInt(itemId));
    const std::string title(CutToBytes(item.GetTableName(), kLongestTitle));
    // The same title counts as the same book. A change between reading and reading aloud then
    // keeps the current page and ignores the one asked for.
    if (title == m_title) {
        if (how == ButtonId::Read && !m_isReadingAloud)
            return; // already open
        page = m_page;
    }
    // When the file cannot be loaded, the title and lines of the book before stay as they are.
    const std::optional<Bytes> file = LoadFile(BookPath(itemId));
    if (!file)
        return;
    m_title = title;
    const std::string text(file->begin(), file->end());
    // Decided by the "%" alone: a first line with unreadable digits gives no colour but is still
    // taken out below.
    const bool hasColourLine = text.starts_with('%');
    m_pageColour = (hasColourLine ? PageColourOf(text) : std::nullopt).value_or(BodyColour());
    m_lines.clear();
    // These are views into text, which must stay alive until the lines are copied into m_lines.
    std::vector<std::string_view> fileLines = Split(text, '\n');
    if (!fileLines.empty() && fileLines.back().empty())
        fileLines.pop_back(); // the file's last line break
    for (std::string_view line : fileLines) {
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        const TextLines wrapped = WrapTextLines(line, m_text->Width() - 10);
        // Wrapping an empty line can give nothing, so an empty entry is added to keep the gap
        // between paragraphs.
        if (wrapped.empty())
            m_lines.emplace_back();
        m_lines.insert(m_lines.end(), wrapped.begin(), wrapped.end());
    }
    if (hasColourLine && !m_lines.empty())
        m_lines.erase(m_lines.begin());
    m_lineCount = CountOf(m_lines);
    // Rounds up: 40 lines at 19 a page give (40 + 18) / 19 = 3 pages.
    m_pageCount = (m_lineCount + kLinesPerPage - 1) / kLinesPerPage;
    if (how == ButtonId::Read)
        ShowPage(page);
    else
        ToggleReadingAloud(page);
}

int UIBookWnd::PageInBook(int page) const
{
    const int wanted = page != 0 ? page : BookMark();
    // The mark may be larger than the book: 7 in a book of 3 pages gives page 1.
    return wanted >= 1 && wanted <= m_pageCount ? wanted : 1;
}

void UIBookWnd::ShowPage(int page)
{
    constexpr int kLineWidth = 100;
    m_lastLineTime = 0;
    m_isReadingAloud = false;
    SetShow(true);
    RemoveBalloon();
    m_page = PageInBook(page);
    m_text->ClearItems();
    const std::string tag = Config().multiLanguage ? Language().GetCharsetTag(true) : std::string();
    // Of 40 lines, page 2 shows indexes 19 to 37 and page 3 the remaining 38 and 39.
    for (int line = (m_page - 1) * kLinesPerPage; line < std::min(m_page * kLinesPerPage, m_lineCount); ++line) {
        const std::string& text = m_lines[static_cast<size_t>(line)];
        if (text.empty())
            m_text->AddItem({}); // a blank line between paragraphs keeps its place on the page
        else
            m_text->AddText(tag + text, {.bytesPerLine = kLineWidth});
    }
    Invalidate();
    WindowMgr().BringToTop(this);
}

void UIBookWnd::ToggleReadingAloud(int page)
{
    m_isReadingAloud = !m_isReadingAloud;
    if (!m_isReadingAloud) {
        EndBook();
        return;
    }
    SetShow(false);
    // Set back by a whole pause, so the first line comes as soon as the clock moves on, not four
    // seconds later.
    m_lastLineTime = Now() - kReadAloudMs;
    m_page = PageInBook(page);
    m_nextLine = (m_page - 1) * kLinesPerPage;
    if (m_nextLine > m_lineCount)
        m_nextLine = 0;
}

void UIBookWnd::OnProcess()
{
    if (m_isReadingAloud && Now() - m_lastLineTime > kReadAloudMs)
        ReadNextLine();
}

void UIBookWnd::ReadNextLine()
{
    if (m_nextLine >= m_lineCount) {
        m_lastLineTime = 0;
        EndBook();
        return;
    }
    const auto isBlank = [](const std::string& line) { return line.empty() || line == " "; };
    // Passes over one blank line, but not the last line of the book, so the index stays inside
    // m_lines.
    if (isBlank(m_lines[static_cast<size_t>(m_nextLine)]) && m_nextLine + 1 < m_lineCount)
        ++m_nextLine;
    const std::string line = SpokenLine(m_lines[static_cast<size_t>(m_nextLine)]);
    ShowChat();
    PrintChat(line, kReadAloudColour);
    UITransBalloonText& balloon = OpenTextBalloon(m_balloon);
    balloon.SetText(line, 100);
    // Centred with the width that the balloon has after its text is set.
    balloon.Move({CenterToScreenX(320) - balloon.Width() / 2, 81});
    balloon.m_textColour = kReadAloudColour;
    balloon.Invalidate();
    ++m_nextLine;
    m_lastLineTime = Now();
}

void UIBookWnd::RemoveBalloon()
{
    if (UITransBalloonText* balloon = m_balloon.Get())
        WindowMgr().PostDeleteWnd(balloon);
    // Let go at once, without waiting for the posted deletion.
    m_balloon = {};
}

void UIBookWnd::EndBook()
{
    RemoveBalloon();
    WindowMgr().DeleteWindow(WindowId::Book);
}

void UIBookWnd::SaveBookMark() const
{
    SettingsKey(BookMarkGroup(Session().GetPlayerName())).SetInt(m_title, m_page);
}

int UIBookWnd::BookMark() const
{
    // A book without a mark starts at page 1; PageInBook checks the result against the page count.
    return SettingsKey(BookMarkGroup(Session().GetPlayerName())).GetInt(m_title).value_or(1);
}
