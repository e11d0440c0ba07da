// Splitting, wrapping and markup.
#include "ui/framework/UIText.h"

#include "base/CodePage.h"
#include "core/ClientInfo.h"
#include "script/ItemInfo.h"
#include "support/Client.h"

using testing::ElementsAre;
using testing::IsEmpty;
using UIText = Client;

// Checks the functions that cut text into lines, by bytes or by pixels, and those that take markup
// out of it. What counts as one character depends on the service code page, which the tests set
// before they split. Colour codes, item links and charset tags each have their own rule for the
// room they take and the line they land on. A limit too small for a single character must still
// move the text forward.
TEST_F(UIText, SplitsAfterSpacesAndNeverInsideACharacter)
{
    EXPECT_THAT(SplitTextByBytes("abc def ghi", 5), ElementsAre("abc ", "def ", "ghi"));
    EXPECT_THAT(SplitTextByBytes("ab", 0), ElementsAre("a", "b"));

    SetServiceCodePage(CodePage::Korean);
    // The two-byte character starts within the limit of 2 and stays whole, so this line has 3
    // bytes.
    EXPECT_THAT(SplitTextByBytes("a가bc"_ko, 2), ElementsAre("a가"_ko, "bc"));
    EXPECT_EQ(TruncateText("가나다"_ko, 5), "가나"_ko);
    // Not even one character fits into 1 byte, and the text comes back uncut.
    EXPECT_EQ(TruncateText("가나다"_ko, 1), "가나다"_ko);
    EXPECT_EQ(ReverseTextChars("a가"_ko), "가a"_ko);
    EXPECT_EQ(CutLine("a가b"_ko, 2), "a") << "no half character";
    // A lead byte with nothing after it counts as a character of its own.
    EXPECT_THAT(SplitTextByBytes("a\xB0", 1), ElementsAre("a", "\xB0"));

    // The second byte of this character is a caret.
    SetServiceCodePage(CodePage::Japanese);
    // The first caret belongs to the character, so the digits after it are plain text; only the
    // second one starts a code.
    EXPECT_EQ(StripColorCodes("\x83^112233^445566x"), "\x83^112233x");
}

TEST_F(UIText, TheClientsKoreanTextsSplitAsTheirCodePageWouldOnEveryService)
{
    const auto read = [](const TextLines& lines) {
        std::vector<std::string> utf8;
        for (const std::string& line : lines)
            utf8.push_back(ToUtf8(line));
        return utf8;
    };
    SetServiceCodePage(CodePage::Korean);
    const std::string plain = "채팅 로그 삭제 실패 : 채팅 금지를 준 기록이 없습니다."_ko;
    // The splits under the Korean page are the measure for the marked text under both pages.
    const std::vector<std::string> byBytes = read(SplitTextByBytes(plain, 20));
    const std::vector<std::string> withLinks = read(SplitTextWithItemLinks(plain, 20, false));
    ASSERT_EQ(byBytes.size(), 3u);
    for (CodePage page : {CodePage::Korean, CodePage::Western}) {
        SetServiceCodePage(page);
        const std::string& marked = "채팅 로그 삭제 실패 : 채팅 금지를 준 기록이 없습니다."_kotext;
        EXPECT_EQ(read(SplitTextByBytes(marked, 20)), byBytes);
        EXPECT_EQ(read(SplitTextWithItemLinks(marked, 20, false)), withLinks);
    }
}

TEST_F(UIText, ColourCodesAreFreeAndLinkedItemsGetALine)
{
    ITEM_INFO item;
    item.SetItemId(501);
    // The limit of 4 counts only a, b, c and d; the seven bytes of the code are free.
    EXPECT_THAT(SplitTextWithItemLinks("ab^FF0000cdef", 4, false), ElementsAre("ab^FF0000cd", "ef"));
    EXPECT_THAT(SplitTextWithItemLinks("^FF0000ab", 0, false), ElementsAre("^FF0000", "a", "b"))
        << "a code ends a line that has no room";
    // The link starts a new line even when nothing stands before it, which leaves an empty first
    // line.
    EXPECT_THAT(SplitTextWithItemLinks("^nItemID^501!", 20, false), ElementsAre("", item.GetTableName(), "!"));
    EXPECT_THAT(SplitTextWithItemLinks("a\r\n\r\nb", 20, true), ElementsAre("a", "", "b"));

    // From position 1 the token has 9 bytes up to the second caret and 4 more for "12ab". The
    // letters belong to its length, but the id ends before them.
    const std::optional<ItemLink> link = ParseItemLinkToken("x^nItemID^12ab!", 1);
    ASSERT_TRUE(link);
    EXPECT_EQ(link->length, 13u);
    EXPECT_EQ(link->itemId, 12);
    EXPECT_FALSE(ParseItemLinkToken("^nItemID^"));
    // The limit counts the code here: 7 bytes for it, 2 for "ab", 3 for "^_^" and 1 for "c" make
    // 13. The code is then taken out, while "^_^" is none and stays.
    EXPECT_EQ(CutLine("^FF0000ab^_^cdef", 13), "ab^_^c");
}

TEST_F(UIText, EveryLineKeepsTheCharsetTag)
{
    Config().multiLanguage = true;
    // The tag counts toward the limit, so "|00ab " fills all 6 bytes, and the next line gets the
    // tag again.
    EXPECT_THAT(SplitTextByBytes("|00ab cd", 6), ElementsAre("|00ab ", "|00cd"));
    // A colour code that opens a line stays in front of the repeated tag.
    EXPECT_THAT(SplitTextWithItemLinks("|00a ^FF0000b", 5, false), ElementsAre("|00a ", "^FF0000|00b"));
}

TEST_F(UIText, WrapsByPixelsAndAlwaysAdvances)
{
    const int letter = GetTextWidth("m");
    EXPECT_THAT(WrapTextLines("mmmmm", 2 * letter), ElementsAre("mm", "mm", "m"));
    // The code has no width, so two letters fit and the spare half letter is not enough for a
    // third.
    EXPECT_THAT(WrapTextLines("m^000000mm", 2 * letter + letter / 2), ElementsAre("m^000000m", "m"));
    EXPECT_THAT(WrapTextLines("ab\r\n\r\ncd", 500), ElementsAre("ab", " ", "cd"));
    EXPECT_THAT(WrapTextLines("ab\rcd\r", 500), ElementsAre("ab", "cd"));
    EXPECT_THAT(WrapTextLines("ab\ncd", 500), ElementsAre("ab\ncd")) << "only a carriage return ends a line";
    EXPECT_THAT(WrapTextLines("\r\n\r\n", 500), IsEmpty()) << "nothing to be seen";
    EXPECT_THAT(WrapTextLinesEx("\r\n", 500), ElementsAre(WrappedLine{"\r\n", true}))
        << "but an edit's caret moves down";
    // A width that holds no letter still takes one for each line, or the wrapping would never end.
    for (int width : {1, 0, -5})
        EXPECT_THAT(WrapTextLines("mw", width), ElementsAre("m", "w"));
    // This variant keeps the break characters, and the flag tells a line ended by a break from one
    // that ran out of room.
    EXPECT_THAT(
        WrapTextLinesEx("ab\r\nc\rmmm", 2 * letter),
        ElementsAre(WrappedLine{"ab\r\n", true}, WrappedLine{"c\r", true}, WrappedLine{"mm"}, WrappedLine{"m"}));

    EXPECT_EQ(FitTextToWidth("mmmmmm", 3 * letter + GetTextWidth("...")), "mmm...");
    EXPECT_EQ(FitTextToWidth("mm", 100), "mm");
    // There is no room even for the dots, so the text is left as it is.
    EXPECT_EQ(FitTextToWidth("mm", 1), "mm");
}

TEST_F(UIText, WrappedLinesAreCutInsideWords)
{
    const int line = 3 * GetTextWidth("m");
    // The long word is not moved to a line of its own: its first letter fills the first line and
    // the rest follows.
    EXPECT_THAT(WrapTextLines("m mmmmm", line), ElementsAre("m m", "mmm", "m"));
    EXPECT_THAT(WrapTextLines("^000000mm mm", line), ElementsAre("^000000mm ", "mm"));
    EXPECT_THAT(WrapTextLinesEx("m mmm", line), ElementsAre(WrappedLine{"m m"}, WrappedLine{"mm"}));
}

TEST_F(UIText, TagsLeaveTheirTextAndUnclosedOnesStayPlain)
{
    const std::string text = "Go <NAVI>home<INFO>town,1,2</INFO></NAVI> <INFO>x</INFO>or <NAVI>away</NAVI> <NAVI>no";
    EXPECT_EQ(RemoveInfoSections(StripNaviTags(text)), "Go home or away <NAVI>no");
    const std::vector<TaggedTextPart> parts = ParseNaviTags(text);
    ASSERT_EQ(parts.size(), 2u);
    // The start counts in the text that is left over: "Go " gives 3, and "Go home or " gives 11.
    EXPECT_EQ(std::tie(parts[0].start, parts[0].text, parts[0].info), std::tuple(3, "home", "town,1,2"));
    EXPECT_EQ(std::tie(parts[1].start, parts[1].text, parts[1].info), std::tuple(11, "away", ""));
    // A closing tag before the opening one makes no pair, so nothing is removed.
    EXPECT_EQ(RemoveInfoSections("a</INFO>b<INFO>c"), "a</INFO>b<INFO>c");
}
