// Painting and lettering on window surfaces.
#include "core/ClientInfo.h"
#include "core/FileMgr.h"
#include "graphics/CDC.h"
#include "graphics/CTextDC.h"
#include "graphics/EmbedFont.h"
#include "graphics/ScreenDraw.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

// Read in both directions: Picture turns a letter into its colour, Sketch turns a colour back into
// its letter. Colours must match exactly. The 'p' is the even blend of 'r' and 'b': half of 255 is
// 127, or 0x7F.
constexpr std::pair<char, Argb> kLegend[] = {{'.', kColourKey},
                                             {'r', Argb(0xFFFF0000)},
                                             {'b', Argb(0xFF0000FF)},
                                             {'p', Argb(0xFF7F007F)},
                                             {'#', Argb(0xFF000000)}};

// Makes an image one pixel high, one letter to a pixel. Each letter has to be in the legend,
// because the search result is used without a check for the end.
Image Picture(std::string_view row)
{
    Image image({static_cast<int>(row.size()), 1});
    for (size_t x = 0; x < row.size(); ++x)
        image.Row(0)[x] = std::ranges::find(kLegend, row[x], &std::pair<char, Argb>::first)->second;
    return image;
}

// The rows in the legend's letters, with "/" between them.
std::string Sketch(const CDC& surface)
{
    std::string sketch;
    for (int y = 0; y < surface.Height(); ++y) {
        sketch += y ? "/" : "";
        for (int x = 0; x < surface.Width(); ++x) {
            // A colour outside the legend becomes '?', so blended or smoothed pixels show up in
            // the sketch instead of passing for a neighbour.
            const auto found = std::ranges::find(kLegend, surface.Pixels().At({x, y}), &std::pair<char, Argb>::second);
            sketch += found == std::end(kLegend) ? '?' : found->first;
        }
    }
    return sketch;
}

// Draws on a fresh surface at a fixed spot, so two results are equal when the same pixels were
// set. Text past the 60 by 20 pixels does not count.
std::string Lettered(std::string_view text, int type = 0)
{
    CDC surface(60, 20);
    CTextDC letters(surface);
    letters.SelectFont(type, 12);
    letters.TextOut(2, 4, text);
    return Sketch(surface);
}

} // namespace

TEST(Surface, DrawingIsClippedAndHonoursTheKey)
{
    // Half-width pixels cover two columns each, and index 0 is transparent. Drawn at x 1, index 1
    // fills columns 1 and 2, and index 0 leaves column 3 as it was.
    const SPR_IMG half{.width = 2, .height = 1, .isHalfWidth = true, .indices = {1, 0}};
    const SpritePalette palette{.colours = {Argb(), Argb(0x00FF0000)}};
    const CTexture texture(Picture("#r.#"));
    // The first layer keeps its defaults and adds nothing to the picture.
    const SpriteLayer layers[] = {{}, {.image = &half, .offset = {-1, 0}}};
    CDC child(2, 1);
    child.PutPixels({}, Picture("r."), false);

    // Each case starts from four blue pixels, so a 'b' in the expected text is a pixel the call
    // left alone.
    const std::pair<const char*, std::function<void(CDC&)>> cases[] = {
        {"rrbb",
         [](CDC& dc) {
             // Starts at -5 and is 7 wide, so it ends at x 2: two red pixels remain after
             // clipping.
             dc.Clear({-5, -5, 7, 70}, Bgr(0x0000FF));
         }},
        {"....", [](CDC& dc) { dc.Clear(Bgr(0xFFFF00FF)); }},
        {"r.bb",
         [](CDC& dc) {
             // The '#' falls off the left edge. With the key not honoured, '.' is written like any
             // other colour.
             dc.PutPixels({-1, 0}, Picture("#r."), false);
         }},
        {"bbbr",
         [](CDC& dc) {
             dc.PutPixels({2, 0}, Picture(".r#"), true);
         }},
        {"rrbb",
         [](CDC& dc) {
             dc.BltPixels({0, 0, 4, 1}, Picture("r."), true);
         }},
        {"pr.b",
         [](CDC& dc) {
             // Six pixels shrink to three, two into one: "rb" blends to 'p', "r." stays pure red
             // because key pixels are left out of the blend, and ".." stays key.
             dc.BltPixels({0, 0, 3, 1}, Picture("rbr..."), false);
         }},
        {"brbb",
         [&](CDC& dc) {
             dc.BltSurface({1, 0}, child);
         }},
        {"bbbb",
         [&](CDC& dc) {
             dc.BltSurface({-1, 0}, dc);
         }},
        {"bbrr",
         [&](CDC& dc) {
             // The source part is "r.", mirrored to ".r" and doubled to "..rr"; the key half lets
             // the blue show.
             dc.DrawImage({}, texture, {1, 0, 2, 1}, true, {2, 2});
         }},
        {"b##b",
         [&](CDC& dc) {
             // The tint has no red, so the red palette entry comes out black.
             dc.DrawImage({1, 0}, half, palette, false, Argb(0xFF00FFFF));
         }},
        {"brrb",
         [&](CDC& dc) {
             dc.DrawSpriteCached({1, 0, 9, 9}, layers, palette, {1, 0}, 2);
         }},
    };
    for (const auto& [expected, draw] : cases) {
        CDC surface(4, 1);
        surface.Clear(Bgr(0xFF0000));
        draw(surface);
        EXPECT_EQ(Sketch(surface), expected);
    }
}

TEST(Surface, TriangleIsFilledWhicheverWayItWinds)
{
    // The same three corners in both orders. They reach beyond the 5 by 3 surface, so clipping is
    // covered too.
    for (auto [b, c] : {std::pair<Point, Point>{{6, 0}, {3, 4}}, {{3, 4}, {6, 0}}}) {
        CDC surface(5, 3);
        surface.FillTriangle({0, 0}, b, c, Bgr(0));
        // A pixel is filled when its centre is inside. In the last row, at y 2.5, the edges lie at
        // 1.875 and 4.125, so only the centres 2.5 and 3.5 count.
        EXPECT_EQ(Sketch(surface), "#####/.####/..##.");
    }
}

TEST(Lettering, StaysInsideItsMeasuredBoxWithoutSmoothing)
{
    SetServiceCodePage(CodePage::Korean);
    for (const std::string& text : {std::string("Height gypsy"), "한글 창"_ko}) {
        for (int height : {11, 12, 13, 14}) {
            CDC surface(120, 30);
            CTextDC letters(surface);
            letters.SelectFont(0, height);
            letters.TextOut(5, 5, text);
            // Without this check a text that drew nothing would pass the two checks on what must
            // be absent.
            EXPECT_TRUE(Sketch(surface).find('#') != std::string::npos);
            EXPECT_EQ(Sketch(surface).find('?'), std::string::npos);

            // Wipes exactly the measured box; black left afterwards would be a pixel drawn outside
            // it.
            surface.Clear(Rect::Of({5, 5}, letters.GetTextExtent(text)), ToBgr(kColourKey));
            EXPECT_EQ(Sketch(surface).find('#'), std::string::npos) << ToUtf8(text) << " at " << height;
        }
    }
}

TEST(Lettering, WidthsOfCharactersAddUp)
{
    const auto width = [](std::string_view text) { return GetScreenTextExtent(text).width; };
    // No kerning between A and V, and a trailing space keeps its width.
    EXPECT_EQ(width("AV "), width("A") + width("V") + width(" "));
    EXPECT_GT(GetScreenTextExtent("Name", 0, 12, true).width, width("Name"));
    EXPECT_EQ(GetScreenTextExtent(""), Size{});
}

TEST(Lettering, EveryServiceHasItsLetters)
{
    const std::tuple<CodePage, const char*, const char*> pairs[] = {
        {CodePage::Korean, "가", "힣"},
        {CodePage::Japanese, "あ", "働"},
        {CodePage::SimplifiedChinese, "汉", "语"},
        {CodePage::TraditionalChinese, "體", "龜"},
        {CodePage::Thai, "ก", "ฮ"},
        {CodePage::Cyrillic, "ж", "я"},
        {CodePage::Arabic, "س", "ك"},
        {CodePage::Vietnamese, "ư", "đ"},
    };
    for (auto [page, first, second] : pairs) {
        SetServiceCodePage(page); // letters that are missing all look alike
        EXPECT_NE(Lettered(FromUtf8(first)), Lettered(FromUtf8(second))) << first;
    }
}

TEST(Lettering, MarksStackAndArabicJoins)
{
    SetServiceCodePage(CodePage::Thai);
    // The vowel and tone marks sit above the consonant and take no width of their own, yet the
    // next check wants the tone mark drawn.
    EXPECT_EQ(GetScreenTextExtent(FromUtf8("ที่")).width, GetScreenTextExtent(FromUtf8("ท")).width);
    EXPECT_NE(Lettered(FromUtf8("ที่")), Lettered(FromUtf8("ที")));
    SetServiceCodePage(CodePage::Arabic);
    EXPECT_LT(GetScreenTextExtent(FromUtf8("سسس")).width, 3 * GetScreenTextExtent(FromUtf8("س")).width);
}

TEST(Lettering, CharsetTagsSwitchTheCodePageInMultiLanguageMode)
{
    SetServiceCodePage(CodePage::Korean);
    // Both reference pictures are taken under the Korean page, before the page and the mode
    // change.
    const std::string korean = Lettered("a가"_ko), plain = Lettered("|zz|8");
    SetServiceCodePage(CodePage::Western);
    EXPECT_NE(Lettered("|00a"), Lettered("a"));

    Config().multiLanguage = true;
    // The tags themselves draw nothing: 00 covers the 'a', and 81 brings the Korean page back for
    // the last letter.
    EXPECT_EQ(Lettered("|00a|81" + "가"_ko), korean);
    // Neither "zz" nor a lone "8" is a pair of hex digits, so both stay visible as text.
    EXPECT_EQ(Lettered("|zz|8"), plain);
}

TEST(Lettering, TheClientsKoreanTextsReadTheSameOnEveryService)
{
    SetServiceCodePage(CodePage::Korean);
    const std::string korean = Lettered("전장 3"_ko);
    const int width = GetScreenTextExtent("전장 3"_ko).width;
    for (CodePage page : {CodePage::Korean, CodePage::Western, CodePage::Japanese, CodePage::Cyrillic}) {
        SetServiceCodePage(page);
        EXPECT_EQ(Lettered("전장 3"_kotext), korean) << static_cast<int>(page);
        EXPECT_EQ(GetScreenTextExtent("전장 3"_kotext).width, width);
    }
    SetServiceCodePage(CodePage::Western);
    Config().multiLanguage = true;
    EXPECT_EQ(Lettered("|cc"_ko + "전장 3"_kotext), korean);
}

TEST(Lettering, EmbeddedFontKeepsItsTypeWhenOthersAreMissing)
{
    // The font must be installed at this path. Otherwise the text is empty, and broken.eot and
    // mono.eot would be the same file.
    std::ifstream file("/usr/share/fonts/truetype/liberation/LiberationMono-Regular.ttf", std::ios::binary);
    std::string font(std::istreambuf_iterator<char>(file), {});
    for (char& byte : font)
        byte ^= 0x50;
    ByteWriter wrapped;
    // The header is 96 bytes, 16 + 18 + 2 + 60, which is what the first field adds to the font's
    // size.
    wrapped.U32(font.size() + 96).U32(font.size()).U32(0x00020001).U32(0x10000000).Zeros(18).U16(0x504C).Zeros(60);

    TempClientFolder folder;
    CFileMgr files;
    // Written before Append adds the font, so this file announces font bytes that it does not
    // hold.
    folder.Write("System/Font/broken.eot", wrapped.Data());
    folder.Write("System/Font/mono.eot", wrapped.Append(font).Data());
    EXPECT_FALSE(LoadEmbedFontFile("missing.eot"));
    EXPECT_FALSE(LoadEmbedFontFile("broken.eot"));
    EXPECT_TRUE(LoadEmbedFontFile("mono.eot"));

    // Type 21 falls back to the letters of type 0, while mono.eot is found under 22 although the
    // two loads before it failed.
    EXPECT_EQ(Lettered("iii", 21), Lettered("iii"));
    EXPECT_EQ(GetScreenTextExtent("iii", 22).width, GetScreenTextExtent("WWW", 22).width);
}
