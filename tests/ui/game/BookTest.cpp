// Reading a book page by page, its book mark, and reading it aloud.
#include "core/ClientInfo.h"
#include "platform/SettingsStore.h"
#include "session/CSession.h"
#include "support/InGame.h"
#include "support/WindowPlay.h"
#include "ui/controls/UIListBox.h"
#include "ui/framework/CLanguage.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/game/UIBookWnd.h"

#include <fmt/format.h>

namespace {

using testing::Contains;
using testing::IsEmpty;

constexpr int kBookId = 512;

class Book : public InGame {
protected:
    Book() { m_realWindows = {WindowId::Book}; }

    void WriteBook(int lines, std::string_view firstLine = {})
    {
        std::string text(firstLine);
        for (int line = 1; line <= lines; ++line)
            text += fmt::format("{}Line {}", text.empty() ? "" : "\n", line);
        m_folder.Write(fmt::format("data/book/{}.txt", kBookId), text);
    }

    // Page 0 asks for the page of the book mark, while a number from 1 up asks for that page. The
    // book's file has to be written before this call.
    void Open(int page = 0) { Receive(Packet(0x0294).U32(kBookId).U32(page)); }

    // The cast to a reference throws std::bad_cast if the window is of another class, so the Book
    // window must stay in the list of real ones. Call it while the window is open.
    static UIBookWnd& Window() { return dynamic_cast<UIBookWnd&>(*WindowMgr().GetWindow(WindowId::Book)); }

    // Sums up the page as its first and last line, taken from the first list box among the
    // children. A page of one line names it twice, as in "Local..Local", and a page without lines
    // gives an empty string.
    static std::string ShownLines()
    {
        for (UIWindow* child : Window().Children()) {
            if (auto* text = dynamic_cast<UIListBox*>(child))
                return text->Lines().empty() ? "" : text->Lines().front().text + ".." + text->Lines().back().text;
        }
        return {};
    }
};

TEST_F(Book, PagesHoldNineteenLines)
{
    // 38 lines are exactly twice 19 and fill two pages; the 39th needs a third. An empty book has
    // no page at all, yet its window still opens.
    for (const auto& [lines, pages] : {std::pair{38, 2}, {39, 3}, {0, 0}}) {
        // Each round uses the same book number, and an open window that is sent the same book
        // again keeps what it shows. It has to go before the next file can be seen.
        WindowMgr().DeleteWindow(WindowId::Book);
        Frames();
        WriteBook(lines);
        Open(1);
        ASSERT_TRUE(WindowMgr().IsOpen(WindowId::Book)) << lines;
        EXPECT_EQ(Window().PageCount(), pages) << lines;
    }
}

TEST_F(Book, ABlankLineKeepsItsPlaceOnThePage)
{
    // The file has carriage returns as well, which must not end up in the lines. The line end
    // after "Third" starts no fourth line, so three are counted with the blank one.
    m_folder.Write(fmt::format("data/book/{}.txt", kBookId), "First\r\n\r\nThird\r\n");
    Open(1);
    EXPECT_EQ(ShownLines(), "First..Third");
    size_t shown = 0;
    for (UIWindow* child : Window().Children()) {
        if (auto* text = dynamic_cast<UIListBox*>(child))
            shown = text->Lines().size();
    }
    EXPECT_EQ(shown, 3u);
}

TEST_F(Book, TheArrowsTurnThePagesAndClosingKeepsTheBookMark)
{
    WriteBook(45, "%FFEEDD");
    Open(1);
    EXPECT_EQ(ShownLines(), "Line 1..Line 19");
    Frames();
    // Two clicks lead from page 1 to page 3; the third has no page left to turn to.
    ClickButton(*this, WindowId::Book, ButtonId{318});
    ClickButton(*this, WindowId::Book, ButtonId{318});
    ClickButton(*this, WindowId::Book, ButtonId{318});
    EXPECT_EQ(Window().Page(), 3) << "stays at the last page";
    EXPECT_EQ(ShownLines(), "Line 39..Line 45");
    Frames();
    // The colour of the file's first line, made opaque, is what the page is painted with.
    EXPECT_EQ(PixelAt(Window().GetGlobalCoor({3, 30})), Argb(0xFFFFEEDD));
    ClickButton(*this, WindowId::Book, ButtonId::Close);
    Frames();
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::Book));

    // The window was closed at page 3, and page 0 brings that page back.
    Open(0);
    EXPECT_EQ(Window().Page(), 3);
    Open(1);
    EXPECT_EQ(Window().Page(), 3) << "the same book again shows nothing new";
}

TEST_F(Book, TheLanguageFolderHoldsItsOwnEditionOfABook)
{
    // Service type and folder are set before the book is opened, as they decide which of the two
    // files with the same number is read.
    Config().serviceType = ServiceType::Emirates;
    Language().SetLanguageFolder("uae\\");
    m_folder.Write(fmt::format("data/book/{}.txt", kBookId), "Plain");
    m_folder.Write(fmt::format("data/uae/book/{}.txt", kBookId), "Local");
    Open(1);
    EXPECT_EQ(ShownLines(), "Local..Local");
}

TEST_F(Book, APercentSignGivesTheFirstLineToThePageColourEvenWithoutAColour)
{
    // "50 off" is no colour, but the percent sign alone is enough to take the line out of the
    // text. One line is left for one page.
    m_folder.Write(fmt::format("data/book/{}.txt", kBookId), "%50 off\r\nSecond");
    Open(1);
    EXPECT_EQ(ShownLines(), "Second..Second");
    EXPECT_EQ(Window().PageCount(), 1);
}

TEST_F(Book, ACharacterNameCannotReachAnotherGroupOfSettings)
{
    // A backslash parts the groups in a settings path. The one in the name has to be written as
    // %5C, so that the whole name stays a single key below BookMark.
    Session().SetPlayerName("..\\UIRectInfo");
    WriteBook(45);
    Open(2);
    Frames();
    ClickButton(*this, WindowId::Book, ButtonId{319});
    EXPECT_FALSE(SettingsKey("UIRectInfo").Exists());
    EXPECT_TRUE(SettingsKey("BookMark\\..%5CUIRectInfo").Exists());
}

TEST_F(Book, ReadingAloudSaysALineEveryFourSecondsAndThenCloses)
{
    WriteBook(3);
    WindowMgr().MakeAndSend(WindowId::Book, WindowMsg::OpenBook, std::to_string(kBookId), ButtonId::ReadAloud, 1);
    Frames(3);
    // While reading aloud the window exists but stays hidden, so it can be open and not shown at
    // once.
    EXPECT_FALSE(Window().GetShow());
    EXPECT_THAT(ChatTexts(), Contains("Line 1"));
    Wait(4100);
    Wait(4100);
    EXPECT_THAT(ChatTexts(), Contains("Line 3"));
    Wait(4100);
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::Book));
}

TEST_F(Book, ALineReadAloudLosesItsColoursButNotItsCharset)
{
    m_folder.Write(fmt::format("data/book/{}.txt", kBookId), "|05Red ^FF0000and^0000FF blue");
    // With one charset the colour codes just vanish. With several, the charset mark |05 is
    // repeated where each code stood, so that every piece of the line still carries it.
    for (const auto& [multiLanguage, spoken] : {std::pair{false, "|05Red and blue"}, {true, "|05Red |05and|05 blue"}}) {
        Config().multiLanguage = multiLanguage;
        WindowMgr().DeleteWindow(WindowId::Book);
        Frames();
        WindowMgr().MakeAndSend(WindowId::Book, WindowMsg::OpenBook, std::to_string(kBookId), ButtonId::ReadAloud, 1);
        Frames(3);
        EXPECT_THAT(ChatTexts(), Contains(spoken)) << multiLanguage;
    }
}

} // namespace
