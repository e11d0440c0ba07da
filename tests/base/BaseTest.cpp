// The foundations, on the inputs that an untrusted server or data file can give them.
#include "base/Chunks.h"
#include "base/Format.h"
#include "base/MsgArg.h"
#include "base/Numeric.h"
#include "base/OwningList.h"
#include "base/Text.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

// Trackable lets a Handle notice that the object is gone. Cat and Dog are siblings, so a pointer
// to one must not come back as the other.
struct Animal : Trackable {
    explicit Animal(int number = 0) : id(number) {}
    int id;
};
struct Cat : Animal {};
struct Dog : Animal {};

TEST(Numeric, FloatsSaturate)
{
    // The fraction is dropped towards zero, values beyond the range stop at its ends and NaN gives
    // 0. A plain cast is undefined for the last three.
    for (auto [value, expected] : {std::pair{-1.9, -1}, {1e30, INT32_MAX}, {-1e30, INT32_MIN}, {std::nan(""), 0}})
        EXPECT_EQ(ToInt(value), expected);
}

TEST(MsgArg, TheWrongKindIsEmpty)
{
    EXPECT_EQ(MsgArg(0x1234).Ptr<int>(), nullptr);
    // Kinds are not converted into one another: a float read as an integer is 0, not 1, and the
    // text "7" is not parsed.
    EXPECT_EQ(MsgArg(1.5f).Int(), 0);
    EXPECT_EQ(MsgArg(7).Text(), "");
    EXPECT_EQ(MsgArg("7").Int(), 0);
    // An unsigned value keeps its 32 bits, so all ones read back as -1.
    EXPECT_EQ(MsgArg(0xFFFFFFFFu).Int(), -1);
    EXPECT_EQ(MsgArg(Bgr(0x64FFFF)).As<Bgr>(), Bgr(0x64FFFF));
    // An index past the arguments given yields an empty one, so a handler may ask for more than
    // the sender passed.
    EXPECT_TRUE(MsgArgs()[9].IsNone());
}

TEST(MsgArg, PointersKeepTheirTypeAndConstness)
{
    Cat cat;
    EXPECT_EQ(MsgArg(&cat).Ptr<Animal>(), &cat);
    // The pointer is stored as an Animal, but the object is a Cat and is found as one; the real
    // type decides, not the type at the call.
    EXPECT_EQ(MsgArg(static_cast<Animal*>(&cat)).Ptr<Cat>(), &cat);
    EXPECT_EQ(MsgArg(&cat).Ptr<Dog>(), nullptr);

    const int number = 3;
    EXPECT_EQ(MsgArg(&number).Record<int>(), 3);
    // Handing out a plain int pointer would drop the const, so the answer is null, as it is for a
    // wrong type.
    EXPECT_EQ(MsgArg(&number).Ptr<int>(), nullptr);
    EXPECT_EQ(MsgArg(&number).Ptr<const float>(), nullptr);
}

TEST(OwningList, MayChangeWhileItIsWalked)
{
    OwningList<Animal> animals;
    animals.Add(std::make_unique<Animal>(1));
    const Handle<Animal> second = &animals.Add(std::make_unique<Animal>(2));

    std::vector<int> seen;
    for (Animal& animal : animals) {
        if (animal.id == 1) {
            // This removes the object being visited and the one due next. The id is still read
            // below, so the current object must outlive its removal; the walk then skips 2 and
            // reaches the newly added 3.
            animals.Clear();
            animals.Add(std::make_unique<Animal>(3));
        }
        seen.push_back(animal.id);
    }
    EXPECT_THAT(seen, ElementsAre(1, 3));
    EXPECT_FALSE(second);
    EXPECT_EQ(animals.Count(), 1);
}

TEST(OwningList, KeepsARemovedObjectUntilItsHandlerReturns)
{
    struct Mortal : Trackable {
        // The weak pointer to this member expires only when the object is really destroyed, which
        // tells destruction apart from mere removal.
        std::shared_ptr<int> pulse = std::make_shared<int>();
    };
    OwningList<Mortal> list;
    Mortal& mortal = list.Add(std::make_unique<Mortal>());
    const std::weak_ptr<int> pulse = mortal.pulse;
    {
        const BusyScope busy(mortal);
        list.Clear();
        EXPECT_FALSE(pulse.expired());
        // A removed object counts as gone for handles at once, even while BusyScope keeps its
        // memory alive.
        EXPECT_FALSE(Handle<Mortal>(&mortal));
    }
    // The scope has ended, so Collect may now free what Clear had to leave.
    list.Collect();
    EXPECT_TRUE(pulse.expired());
}

TEST(Bytes, ReadingNeverPassesTheEnd)
{
    const Bytes bytes = {1, 2, 'a', 'b', 'c'};
    const ByteView view(bytes);
    EXPECT_EQ(view.U16(0), 0x0201);
    // Four bytes from offset 2 would need six in all and there are five, so the result is 0 and
    // not a partial number.
    EXPECT_EQ(view.U32(2), 0u);
    // Adding 4 to this offset wraps round to 2, which a check of offset plus size against the
    // length would let through.
    EXPECT_EQ(view.U32(SIZE_MAX - 1), 0u);
    EXPECT_EQ(view.Text(2, 24), "abc");
    // Five bytes hold two whole records of two; the odd byte is dropped.
    EXPECT_EQ(view.Records(0, 2).size(), 2u);

    ByteReader reader(view);
    EXPECT_EQ(reader.Count(1), 0u);
    EXPECT_FALSE(reader.Ok());
    // A failed reader stays failed. None of the bytes is 0, so this 0 cannot have been read from
    // them.
    EXPECT_EQ(reader.U8(), 0);
}

TEST(Bytes, AFixedFieldIsCutAtACharacterBoundary)
{
    // The text fills all four bytes, but the field keeps room for a closing zero. Three bytes
    // would split the second character, so it is left out whole. The -2 follows as 0xFFFE, low
    // byte first.
    EXPECT_THAT(ByteWriter().Text("가나"_ko, 4).U16(-2).Data(), ElementsAre(0xB0, 0xA1, 0, 0, 0xFE, 0xFF));
}

TEST(Chunks, AGroupEndsAtItsMarkOrAtACutOffChunk)
{
    Bytes bytes = ChunkWriter().Mark(100).U16(102, 700).Mark(101).Text(5, "later").Take();
    // The last chunk now claims five bytes and has four.
    bytes.pop_back();
    ChunkReader reader(bytes);
    // A mark that is not next leaves the position alone, so the right one can still be entered.
    EXPECT_FALSE(reader.Enter(200));
    EXPECT_TRUE(reader.Enter(100));
    EXPECT_EQ(reader.NextBefore(101).value().Int(), 700);
    // Meeting the end mark is no error, and it consumes the mark: Next then meets the cut-off
    // chunk, and that does fail the reader.
    EXPECT_FALSE(reader.NextBefore(101));
    EXPECT_TRUE(reader.Ok());
    EXPECT_FALSE(reader.Next());
    EXPECT_FALSE(reader.Ok());
}

TEST(Chunks, AreTheTagTheLengthAndTheBytes)
{
    // The tag 20503 is 0x5017, written low byte first, followed by a four-byte length. A mark is a
    // chunk of length 0.
    EXPECT_THAT(ChunkWriter().Text(20503, "abc").Data(), ElementsAre(0x17, 0x50, 3, 0, 0, 0, 'a', 'b', 'c'));
    EXPECT_THAT(ChunkWriter().Mark(20500).Data(), ElementsAre(0x14, 0x50, 0, 0, 0, 0));
    // The old contents must vanish entirely, leaving six bytes out of the former twenty.
    Bytes reused(20, 0xEE);
    EXPECT_THAT(MakeTaggedChunkFromBuffer(reused, 7, {}), ElementsAre(7, 0, 0, 0, 0, 0));
}

TEST(Text, ConvertsEveryScriptBothWays)
{
    for (auto [utf8, page] : {std::pair{"한글 똠", CodePage::Korean},
                              {"ไทย", CodePage::Thai},
                              {"Привет", CodePage::Cyrillic},
                              {"表\\", CodePage::Japanese},
                              {"Viêt a", CodePage::Vietnamese},
                              {"niño", CodePage(1145)}}) {
        const std::string bytes = FromUtf8(utf8, page);
        // Without this, a conversion that did nothing either way would pass.
        EXPECT_NE(bytes, utf8);
        EXPECT_EQ(ToUtf8(bytes, page), utf8);
    }
    EXPECT_EQ(FromUtf8("a한b", CodePage::Western), "a?b");
    EXPECT_EQ(ToUtf8("a\xB0", CodePage::Korean), "a?");
}

TEST(Text, SecondBytesAreNotLettersOrSeparators)
{
    SetServiceCodePage(CodePage::Japanese);
    // Here 0x41 is the second byte of a character and not the letter A, so only the first A is
    // lowered.
    EXPECT_EQ(ToLower("A\x83\x41"), "a\x83\x41");
    // The first backslash belongs to the character begun by 0x95; only the second one separates.
    EXPECT_THAT(Split("\x95\\\\x", '\\'), ElementsAre("\x95\\", "x"));
    // Each of the two pairs begun by 0x95 gives one underscore, so eight bytes become six.
    EXPECT_EQ(SanitizeFileName("../\x95\\*\x95/"), "______");
}

// The paths read a backslash as a separator wherever it stands, so a cleaned name keeps none, not even as the second
// byte of a character.
TEST(Text, ACleanedNameIsOneFileNameInEveryDoubleBytePage)
{
    for (const CodePage page :
         {CodePage::Korean, CodePage::Japanese, CodePage::SimplifiedChinese, CodePage::TraditionalChinese}) {
        SCOPED_TRACE(static_cast<int>(page));
        EXPECT_EQ(SanitizeFileName("Ann\x83\\notes", page), "Ann_notes");
        EXPECT_EQ(SanitizeFileName("\x83|\x83\x7f\x83\x41", page), "__\x83\x41");
    }
}

TEST(Text, MarkedKoreanCharactersStayWholeOnAnyService)
{
    // Japanese reads the bytes of a Korean character as other characters, so a slip shows.
    SetServiceCodePage(CodePage::Japanese);
    const std::string text = "a" + "전장"_kotext;
    // A marked character takes three bytes, its mark and two of Korean: 1 + 3 + 3 = 7. Cutting to
    // 6 therefore leaves 4, since the second character no longer fits whole.
    EXPECT_EQ(text.size(), 7u);
    EXPECT_EQ(ToUtf8(text), "a전장");
    EXPECT_EQ(ToUtf32(text), U"a전장");
    EXPECT_EQ(CutToBytes(text, 6), "a" + "전"_kotext);
    std::vector<size_t> lengths;
    for (std::string_view character : Characters(text))
        lengths.push_back(character.size());
    EXPECT_THAT(lengths, ElementsAre(1, 3, 3));
    EXPECT_EQ(SanitizeFileName(text), "a__");
    // A mark cut off from its character is an ordinary byte.
    EXPECT_EQ(ToUtf8("x\x1a\xC0"), ToUtf8("x\x1a") + ToUtf8("\xC0"));
}

TEST(Text, MarkedKoreanLeavesAsThePlainTextOfThePage)
{
    const std::string thai = FromUtf8("ไทย", CodePage::Thai);
    // On the Korean page only the marks go and the character bytes stay. On other pages a marked
    // character becomes one question mark, while the page's own text around it is kept.
    const std::pair<std::string, CodePage> cases[][2] = {
        {{"a " + "전장"_kotext, CodePage::Korean}, {"a 전장"_ko, CodePage::Korean}},
        {{"a " + "전장"_kotext, CodePage::Western}, {"a ??", CodePage::Western}},
        {{thai + "전"_kotext, CodePage::Thai}, {thai + "?", CodePage::Thai}},
        {{"\xE9\x1a", CodePage::Western}, {"\xE9\x1a", CodePage::Western}}, // a lone mark is no character
    };
    for (const auto& [shown, plain] : cases)
        EXPECT_EQ(PlainText(shown.first, shown.second), plain.first) << ToUtf8(plain.first, plain.second);
}

TEST(Text, AMarkFromOutsideCannotPassForTheClientsOwnKorean)
{
    const std::string forged = "\x1a\xB0\xA1"; // a marked character on any service
    // Only the mark is replaced; without it the two bytes after it are ordinary text of the
    // service's page.
    EXPECT_EQ(WithoutCharMarks(forged), "?\xB0\xA1");
    const Bytes field = ByteWriter().Text(forged, 8).CountedText(forged).Take();
    EXPECT_EQ(ByteView(field).Text(0), "?\xB0\xA1");
    ByteReader reader{ByteView(field)};
    EXPECT_EQ(reader.Text(8), "?\xB0\xA1");
    EXPECT_EQ(reader.CountedText(), "?\xB0\xA1");
}

TEST(Format, AConversionWithoutAFittingArgumentIsPrintedAsItStands)
{
    EXPECT_EQ(FormatString("%s has %03d%% (%.1f) %X%c", "Ann", 7, 1.26f, -1, '!'), "Ann has 007% (1.3) FFFFFFFF!");
    // An argument that does not fit is still used up: 5 is spent on %s, so %d prints 6 and the
    // last %d has none left.
    EXPECT_EQ(FormatString("%s %d %d", 5, 6), "%s 6 %d");
    EXPECT_EQ(FormatString("%n%99999d 100%", 1), "%n%99999d 100%");
    // With Unfitting::Nothing the failed conversions vanish instead of being printed, while %%
    // still gives a percent sign.
    EXPECT_EQ(FormatList("%s, %d %n%% %d", {5, 6}, Unfitting::Nothing), ", 6 % ");
    // Width counts bytes, so the two-byte character gets two spaces to make four.
    EXPECT_EQ(FormatString("%-4s|%3s|%I64d", "가"_ko, "a", int64_t{1} << 40), "가  |  a|1099511627776"_ko);
    EXPECT_EQ(FormatTime("%Y-%m %Q%", {.tm_mon = 2, .tm_year = 101}), "2001-03 %Q%");
    EXPECT_EQ(MakeCommaNumber(-123456), "-123,456");
}

} // namespace
