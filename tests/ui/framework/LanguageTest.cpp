// The languages: code pages, tags and folders, the phonetic keyboard, Thai words and Vietnamese letters.
#include "../controls/Panel.h"
#include "core/File.h"
#include "core/FileMgr.h"
#include "sample/generator/ArchiveWriter.h"
#include "script/Localization.h"
#include "ui/framework/CLanguage.h"
#include "ui/framework/CThaiLexicon.h"
#include "ui/framework/VietnameseInput.h"

namespace {

using Tongues = Panel;

TEST_F(Tongues, InMultiLanguageModeTheKeyboardChoosesTheTagAndTheCodePage)
{
    EXPECT_EQ(Language().GetCharsetTag(), "");
    RestartAs(ServiceType::Germany);
    Language().SetUserLanguage(LanguageId::Turkish);
    // Russian has to come last, because the typed letter further down is encoded with the keyboard
    // chosen here.
    for (auto [locale, tag] :
         {std::pair{"ko_KR", "|81"}, {"zh_TW", "|88"}, {"zh", "|86"}, {"fr", "|00"}, {"ru", "|cc"}}) {
        Language().SetKeyboardLanguage(LanguageOfLocale(locale));
        EXPECT_EQ(GetMessageCharsetTag(), tag);
    }
    // Asked this way, the tag is that of the user's language, Turkish, even though the keyboard is
    // now Russian.
    EXPECT_EQ(Language().GetCharsetTag(true), "|a2");
    // In the Russian code page this letter is the single byte FF.
    Language().OnText("я");
    EXPECT_EQ(Language().InputLine(), "\xFF");
}

TEST_F(Tongues, TypedTextTakesTheCodePageOfALanguageChosenLater)
{
    Config().serviceType = ServiceType::Russia; // as a connection's language type does
    // Changing the configuration alone is not enough; this call makes the language follow it
    // without a restart.
    SetLanguageByServiceType();
    Language().OnText("ая");
    EXPECT_EQ(Language().InputLine(), "\xE0\xFF");
    Config().serviceType = ServiceType::Japan;
    SetLanguageByServiceType();
    Language().SetInputText("\x83\x41\x83\x41"); // two katakana whose second bytes are letters
    // Backspace has to take a whole two-byte character. Removing one byte would leave the lead
    // byte 83 dangling at the end.
    Language().OnChar('\b');
    EXPECT_EQ(Language().InputLine(), "\x83\x41");
}

TEST_F(Tongues, AFileComesFromTheLanguageFolderOnlyWhenItIsThere)
{
    // The file exists in the language folder for both services; just one of them looks there.
    m_folder.Write("data/uae/rules.txt", "x");
    for (auto [service, path] :
         {std::pair{ServiceType::Japan, "rules.txt"}, {ServiceType::Emirates, "uae\\rules.txt"}}) {
        RestartAs(service);
        // Set again after each restart, and for both services, so that the service alone makes the
        // difference.
        Language().SetLanguageFolder("uae\\");
        EXPECT_EQ(GetLocalizedPath("rules.txt"), path);
        // No such file was written, so the name comes back unchanged under both services.
        EXPECT_EQ(GetLocalizedPath("other.txt"), "other.txt");
    }
}

TEST_F(Tongues, ALocalizedTextIsLookedForOnTheDiskAndAPictureInTheArchives)
{
    RestartAs(ServiceType::Emirates);
    Language().SetLanguageFolder("uae\\");
    // The archive holds a text and a picture under the language folder, and the loose picture is
    // on the disk. Each of the two kinds is thus also tried in the place where it is not looked
    // for.
    m_folder.Write("extra.zvf", sample::ArchiveWriter()
                                    .Add("data\\uae\\packed.txt", AsBytes("x"))
                                    .Add("data\\texture\\uae\\packed.bmp", AsBytes("x"))
                                    .Finish());
    std::string error;
    ASSERT_TRUE(FileMgr().AddArchive("extra.zvf", error)) << error;
    m_folder.Write("data/texture/uae/loose.bmp", "x");
    // The packed text and the loose picture keep their plain names, since neither is found where
    // its kind is searched. Only the packed picture gets the folder.
    for (auto [name, path] :
         {std::pair{"packed.txt", "packed.txt"}, {"packed.bmp", "uae\\packed.bmp"}, {"loose.bmp", "loose.bmp"}})
        EXPECT_EQ(GetLocalizedPath(name), path);
}

TEST_F(Tongues, PhoneticKeysFillOneSlotForEachClass)
{
    RestartAs(ServiceType::Taiwan);
    Post({CompositionEvent{"一"}});
    // F1 is no phonetic key, so it must not open the key window.
    Press(Key::F1);
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::KeyStroke));
    // Q and 1 both give an initial, so the second replaces the first. U, 8 and 3 fill the medial,
    // the final and the tone.
    for (Key key : {Key::Q, Key::Digit1, Key::U, Key::Digit8, Key::Digit3})
        Press(key);
    EXPECT_EQ(ToUtf8(Language().GetCompositionStr()), "ㄅㄧㄚˇ");
    EXPECT_TRUE(WindowMgr().IsOpen(WindowId::KeyStroke));
    Press(Key::Backspace);
    Post({CompositionEvent{"一二"}});
    // Four slots of two bytes each, where an empty slot is two zeros. The length is given because
    // a string made from the bare literal would end at the first zero. Of the typed sounds only
    // the final is left.
    EXPECT_EQ(Language().GetCompositionStr(), std::string("\0\0\0\0\xA3\xAB\0\0", 8));
    // Text handed in ends the composition, and the key window closes with it.
    Post({TextEvent{"一二"}});
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::KeyStroke));
}

TEST_F(Tongues, TheInputMethodHandsInAtMost256BytesAndACandidateOf255)
{
    // Longer than either limit, so each of the results below is a cut.
    const std::string longText(300, 'a');
    Language().OnComposition(longText, 0);
    EXPECT_EQ(Language().Composition().size(), 256u);
    Language().OnEndComposition(longText);
    EXPECT_EQ(Language().InputLine().size(), 256u);
    Language().OnCandidates(std::vector{longText}, 0);
    EXPECT_EQ(Language().GetCandidate(0).size(), 255u);
}

TEST_F(Tongues, TheThaiLanguageReadsItsWordListAtStart)
{
    CThaiLexicon builder;
    builder.AddWord("\xA1\xD2\xC3");
    builder.Pack();
    // The list must be on the disk before the restart, since the language loads it when it starts.
    ASSERT_TRUE(builder.WriteFile("ftwrk.lex"));
    RestartAs(ServiceType::Thailand);
    // The cast to a reference throws if the service did not bring the Thai language, so a wrong
    // class fails the test too.
    EXPECT_TRUE(dynamic_cast<const CLanguageTH&>(Language()).Lexicon().IsWord("\xA1\xD2\xC3"));
}

TEST(ThaiLexicon, AWordListSurvivesPackingAndDamageEmptiesIt)
{
    TempClientFolder folder;
    const std::string longWord(70, 'z');
    // Many of these share beginnings or contain one another, and the last is 70 letters long, so
    // that packing has common prefixes, branches and a long tail to keep apart.
    const TextLines words{"a", "car", "card", "cares", "cat", "dog", "\xA1", "\xA1\xD2\xC3", longWord};
    CThaiLexicon builder;
    for (const std::string& word : words)
        EXPECT_TRUE(builder.AddWord(word));
    // A word that is already there is refused, and the list stays usable.
    EXPECT_FALSE(builder.AddWord("car"));
    builder.Pack();
    ASSERT_TRUE(builder.WriteFile("ftwrk.lex"));

    CThaiLexicon lexicon;
    ASSERT_TRUE(lexicon.Load());
    for (const std::string& word : words)
        EXPECT_TRUE(lexicon.IsWord(word)) << word;
    // Beginnings of words such as "care" and words with something added such as "cards" must not
    // count as words.
    for (const char* word : {"", "ca", "care", "cards", "do", "b", "zz"})
        EXPECT_FALSE(lexicon.IsWord(word)) << word;
    // "carex" gives 3 for "car", because "care" is merely the way to "cares". An empty text gives
    // 1000. Neither "cab" nor "caz" starts with a word, but one gives 0 and the other 2, so a
    // length above zero does not prove a word.
    for (auto [text, length] : {std::pair{"", 1000}, {"carex", 3}, {"cab", 0}, {"caz", 2}, {"dogs", 3}})
        EXPECT_EQ(lexicon.LongestMatch(text), length) << text;
    // The ten bytes fall into a known word, two bytes that are in no word, the blank with the
    // digit, and "dog".
    EXPECT_THAT(lexicon.BreakWords("\xA1\xD2\xC3\xA1\xD4 1dog"), ElementsAre(3, 2, 2, 3));

    const std::string file = *LoadTextFile("ftwrk.lex", FileRoot::Client);
    // One file is a byte short and the other has a single byte changed. Both must be refused, and
    // the words loaded before must be gone as well, not kept from the earlier load.
    for (const std::string& damaged : {file.substr(0, file.size() - 1), std::string(file).replace(268, 1, "?")}) {
        folder.Write("ftwrk.lex", damaged);
        EXPECT_FALSE(lexicon.Load());
        EXPECT_FALSE(lexicon.IsWord("car"));
    }
}

TEST(ThaiLexicon, ThePackedLayoutIsThatOfExistingFiles)
{
    TempClientFolder folder;
    CThaiLexicon builder;
    for (const char* word : {"a", "bc", "bcd"})
        builder.AddWord(word);
    builder.Pack();
    builder.WriteFile("small.lex");
    // The first 256 bytes are left out of the comparison; all the others must match one by one,
    // because files written earlier have to stay readable.
    const Bytes file = *LoadFile("small.lex", FileRoot::Client);
    EXPECT_THAT(
        Bytes(file.begin() + 256, file.end()),
        testing::ElementsAreArray<int>({0xFF, 2, 2, 0, 3, 0, 0, 0, 4, 0, 0,    0,   10,   0, 0,   0,   15, 0,   0, 0,
                                        1,    0, 0, 0, 0, 0, 7, 0, 0, 9, 0x40, 'a', 0xC0, 3, 'b', 'c', 2,  'd', 2}));
}

TEST(VietnameseInput, MarkKeysRewriteTheVowel)
{
    using enum CVnInputMgr::Method;
    std::string typed;
    std::vector<int> sent;
    // Plays the edit that receives the characters: a backspace takes off one byte, and a value
    // above FF adds two bytes, the low one first.
    CVnInputMgr input([&](uint16_t character) {
        sent.push_back(character);
        if (character == CVnInputMgr::kBackspace)
            return typed.pop_back();
        typed += static_cast<char>(character);
        if (character > 0xFF)
            typed += static_cast<char>(character >> 8);
    });
    // The blank ends the word before, so that a mark key cannot reach back into the last case.
    // What it sends is cleared away before the real keys are typed.
    const auto type = [&](std::string_view keys) {
        input.OnChar(' ');
        typed.clear();
        sent.clear();
        for (char key : keys)
            input.OnChar(key);
        return typed;
    };
    // A mark may come later than its vowel and join a tone already set, as in "asa". A second tone
    // key replaces the first, as in "tafs", while the same one typed twice takes the tone off and
    // leaves the letter, as in "ass". Without a vowel to mark, as in "ds", the key stays a letter.
    const std::tuple<CVnInputMgr::Method, const char*, const char*> cases[] = {
        {Telex, "as", "a\xEC"},     {Telex, "asa", "\xE2\xEC"},  {Telex, "aaw", "\xE3"},    {Telex, "owo", "\xF4"},
        {Telex, "Uwj", "\xDD\xF2"}, {Telex, "ddi", "\xF0i"},     {Telex, "ass", "as"},      {Telex, "ds", "ds"},
        {Telex, "ii", "ii"},        {Telex, "eese", "\xEA\xEC"}, {Telex, "tafs", "ta\xEC"}, {Telex, "ats", "ats"},
        {Vni, "a1", "a\xEC"},       {Vni, "o67", "\xF5"},        {Vni, "a81", "\xE3\xEC"},  {Vni, "D9", "\xD0"},
        {Vni, "e71", "e71"},        {Vni, "u717", "\xFD\xEC"},   {Vni, "a99", "a"},         {None, "as", "as"},
    };
    for (const auto& [method, keys, expected] : cases) {
        input.SetMode(method);
        EXPECT_EQ(type(keys), expected) << keys;
    }

    // A letter and its tone are one character, which takes two backspaces.
    input.SetMode(Telex);
    type("asa");
    // In EC61 the low byte 61 is the letter "a" and the high byte EC its tone. To add the second
    // mark, both bytes are erased and the pair is sent anew as ECE2.
    EXPECT_THAT(sent, ElementsAre('a', 8, 0xEC61, 8, 8, 0xECE2));
    type("ass");
    EXPECT_THAT(sent, ElementsAre('a', 8, 0xEC61, 8, 8, 'a', 's'));

    input.SetMode(Telex);
    // Once Control and Alt have been held together and let go, Telex keys come through as plain
    // letters.
    input.OnKeyDown(Key::Control);
    input.OnKeyDown(Key::Alt);
    input.OnKeyUp(Key::Alt);
    input.OnKeyUp(Key::Control);
    EXPECT_EQ(type("as"), "as");
}

} // namespace
