// The text tables and what is built from them: messages, items and their names, forbidden words and tips.
#include "base/Chunks.h"
#include "base/CodePage.h"
#include "core/ClientInfo.h"
#include "core/ResMgr.h"
#include "script/BuiltInMessages.h"
#include "script/CForbiddenWordList.h"
#include "script/CGuildTipList.h"
#include "script/CItemInfoMgr.h"
#include "script/CSpriteDataInfoMgr.h"
#include "script/ItemInfo.h"
#include "script/Localization.h"
#include "script/Messages.h"
#include "script/TextTable.h"
#include "session/MapPropertyMgr.h"
#include "support/ShownBoxes.h"
#include "support/TempFolder.h"
#include "ui/framework/CLanguage.h"

using namespace testing;

namespace {

// Writes small table files into a temporary client folder, loads them through the client's own
// loaders and compares what the lookups return. Tables supplies the folder, the record of shown
// boxes and the America service as a starting point; Items adds messages, an item script and card
// tables, so that built names can be checked word by word. A loader reads its file when it is
// called, so a test writes first and loads afterwards, and loads again to see a replacement.
// Service type and language are global settings, and the expectations that follow a change to them
// depend on it.
class Tables : public Test {
protected:
    Tables() { Config().serviceType = ServiceType::America; }

    void Write(const std::string& name, std::string_view text) { m_folder.Write("data/" + name, text); }

    TempClientFolder m_folder;
    ShownBoxes m_boxes;
};

// A sword with two slots, two prefix cards and a postfix card. Message n reads "<n>".
class Items : public Tables {
protected:
    Items()
    {
        std::string messages;
        // The numbers run past 756, the highest one in the expected names, so a part such as <446>
        // shows which message the name builder took.
        for (int id = 0; id < 800; ++id)
            messages += fmt::format("<{}>#", id);
        Write("msgStringTable.txt", messages);
        LoadMsgStringTable();

        // The first name and picture serve an unidentified item, the second pair an identified
        // one. The 2 after them is the slot count that appears as [2].
        m_folder.Write("System/iteminfo.lub", R"(function main()
            AddItem(1101, "Blade", "dull", "Sword", "shiny", 2, 3)
            AddItemIdentifiedDesc(1101, "Sharp")
            AddItem(9001, "Egg", "egg", "Egg", "egg", 0, 0)
            return AddItem(4001, "Card", "card", "Wolf Card", "card", 0, 0)
        end)");
        // Card 4003 stands in both files: the prefix table holds its text, and the postfix table
        // moves that text behind the item's name.
        Write("CardPrefixNameTable.txt", "4001#Keen#4002#Lucky#4003#of Moss#");
        Write("CardPostfixNameTable.txt", "4003#");
        Write("itemParamTable.txt", "1101#25#0#1101#9#");
        // The script comes first because LoadItemTables takes the items from it while the folder
        // holds no item.txt.
        m_script.Load();
        LoadItemTables();
    }

    // The id goes in as decimal text, since the record keeps it in m_itemName and the names are
    // looked up from there.
    static ITEM_INFO Item(int id, int type, std::array<int, 4> slots, int refine = 0)
    {
        return {.m_itemType = type,
                .m_slot = slots,
                .m_itemName = std::to_string(id),
                .m_isIdentified = true,
                .m_refiningLevel = refine};
    }

    CItemInfoMgr m_script;
};

} // namespace

TEST_F(Tables, FieldsEndAtAHashOrACarriageReturn)
{
    // A hash ends an entry in both modes; a carriage return after loose text ends one in Lines
    // mode only, so "a#b#c\r\n" gives c there. Text cut off by the end of the file or by a bare
    // line feed is dropped, while blanks and empty entries are kept. Two slashes skip the rest of
    // their line, which is why y goes with //x.
    const struct {
        std::string_view text;
        std::vector<std::string> fields;
        std::vector<std::string> lines;
    } cases[] = {
        {"a#b#c", {"a", "b"}, {"a", "b"}},
        {"a#b#c\r\n", {"a", "b"}, {"a", "b", "c"}},
        {"dropped\n a #\r\n#\r\n", {" a ", ""}, {" a ", ""}},
        {"//x#y#\r\na#//z#\r\n", {"a"}, {"a"}},
    };
    for (const auto& [text, fields, lines] : cases) {
        Write("table.txt", text);
        EXPECT_EQ(LoadTextTable("table.txt"), fields) << text;
        EXPECT_EQ(LoadTextTable("table.txt", TableMode::Lines), lines) << text;
    }
    // A missing file gives no value at all, which the return type keeps apart from an empty list.
    EXPECT_EQ(LoadTextTable("absent.txt"), std::nullopt);
}

TEST_F(Tables, MessagesComeFromTheFileOrTheBuiltInTable)
{
    // The note line takes no number, so the text with the placeholders is message 1. It has three
    // placeholders and gets two values, and the last %s stays as it is.
    Write("msgStringTable.txt", "Hello#\r\n// note#\r\n%s has %d %s#\r\n");
    LoadMsgStringTable();
    EXPECT_EQ(GetMsgString(0), "Hello");
    EXPECT_EQ(FormatMsg(1, "Ann", 3), "Ann has 3 %s");
    // 2606 still counts as a message without text; 2607 and -1 lie outside the range, and there
    // the answer carries the number.
    EXPECT_EQ(GetMsgString(2606), "NO MSG");
    EXPECT_EQ(GetMsgString(2607), "NO MSG : 2607");
    EXPECT_EQ(GetMsgString(-1), "NO MSG : -1");

    // The file still stands in the folder, yet for this service the texts come from the built-in
    // table.
    Config().serviceType = ServiceType::Korea;
    LoadMsgStringTable();
    EXPECT_EQ(GetMsgString(1), "서버 연결 실패"_ko);
    EXPECT_EQ(GetMsgString(7), "NO MSG");
    EXPECT_EQ(GetMsgString(951), "/dice") << "a chat command's word";
    // The search stops at the first neighbours whose left id is equal to or above the right one.
    // Ids 3, 5, 5 would stop it at the first 5, so reaching the end proves that they strictly
    // rise.
    const auto outOfOrder = std::ranges::adjacent_find(BuiltInMessages(), std::greater_equal(),
                                                       [](const BuiltInMessage& message) { return message.id; });
    EXPECT_EQ(outOfOrder, BuiltInMessages().end()) << "ids rise, so none hides another";
}

TEST_F(Tables, InMultiLanguageModeMessagesCarryTheCharsetTagOfTheirFirstRequest)
{
    Write("msgStringTable.txt", "Hello#/sit : sit down#NO MSG#");
    LoadMsgStringTable();
    Languages languages;
    Language().SetKeyboardLanguage(LanguageId::English);
    Config().multiLanguage = true;
    EXPECT_EQ(GetMsgString(0), "|00Hello");
    EXPECT_EQ(GetMsgStringRaw(0), "Hello");
    // Message 1 begins with a slash, 2 is the text NO MSG itself and 3 has no entry; none of them
    // may gain a tag.
    for (int untagged : {1, 2, 3})
        EXPECT_EQ(GetMsgString(untagged), GetMsgStringRaw(untagged)) << untagged;

    Language().SetKeyboardLanguage(LanguageId::Korean);
    EXPECT_EQ(GetMsgString(0), "|00Hello") << "kept from the first request";
    // The keyboard language is still Korean here, so 81 is its tag, where 00 was the one for
    // English.
    Config().serviceType = ServiceType::Emirates;
    EXPECT_EQ(GetMsgString(0), "|81Hello") << "this service changes language while playing";
}

TEST_F(Tables, OtherServicesPreferTheirOwnInterfacePictures)
{
    CResMgr resources;
    // With this folder registered for bmp, UI\ok.bmp is found as data/texture/UI/ok.bmp. An empty
    // file is enough, as the path lookup needs only its presence.
    resources.RegisterType("bmp", "texture\\", nullptr);
    Write("texture/UI/ok.bmp", "");
    const std::string folder = "유저인터페이스\\"_ko;
    EXPECT_EQ(GetLocalizedUIPath(folder + "ok.bmp"), "UI\\ok.bmp");
    EXPECT_EQ(GetLocalizedUIPath(folder + "no.bmp"), folder + "no.bmp");
    EXPECT_EQ(GetLocalizedUIPath("short"), "short");
    Config().serviceType = ServiceType::Korea;
    EXPECT_EQ(GetLocalizedUIPath(folder + "ok.bmp"), folder + "ok.bmp");
}

TEST_F(Items, NamesAreBuiltFromRefineCardsAndMaking)
{
    // Equal cards are counted: 4001 twice puts <446> before Keen, and 4003 three times puts <447>
    // after "of Moss". Type 6 shows neither refine, cards nor slots. A 254, a 255 or a 1 in the
    // last slot brings in maker's words instead of cards. After 255 the second slot is a packed
    // number: 0x0a03 yields messages 460 and 451, 0x0709 yields none. America puts both words in
    // front, Brazil both behind in reverse order, and Russia one on each side.
    const struct {
        ITEM_INFO item;
        std::string_view name;
        ServiceType service = ServiceType::America;
    } cases[] = {
        {Item(1101, 4, {}), "Sword [2]"},
        {Item(1101, 4, {4001, 4002, 4001}, 7), "+7 <446> Keen Lucky Sword [2]"},
        {Item(1101, 4, {4003, 4003, 4003}), "Sword of Moss <447> [2]"},
        {Item(1101, 6, {4001}, 3), "Sword"},
        {Item(1101, 4, {0, 0, 0, 1}, 5), "<756>Sword"},
        {Item(1101, 0, {254}, 1), "+1 <450>Sword"},
        {Item(1101, 0, {254}), "Sword<450>", ServiceType::Russia},
        {Item(1101, 4, {255, 0x0a03}), "<460><451>Sword"},
        {Item(1101, 4, {255, 0x0a03}), "Sword<451><460>", ServiceType::Brazil},
        {Item(1101, 4, {255, 0x0a03}), "<460>Sword<451>", ServiceType::Russia},
        {Item(1101, 4, {255, 0x0709}), "Sword"},
        {Item(9001, 4, {0, 4001}), "Egg"},
        {Item(77, 3, {}), "Unknown Item"},
    };
    // The service is set for each row, since a row for Brazil or Russia would otherwise change the
    // word order of the next.
    for (const auto& [item, name, service] : cases) {
        Config().serviceType = service;
        EXPECT_EQ(item.GetDisplayName(), name);
    }

    ITEM_INFO sword = Item(1101, 4, {4001, 0, 4002}, 7);
    EXPECT_EQ(sword.GetNameColor(), Rgb(0xADFF2F));
    // Without identification the refine of 7 and both cards vanish, and name and picture come from
    // the script's first pair.
    sword.m_isIdentified = false;
    EXPECT_EQ(sword.GetDisplayName(), "Blade");
    EXPECT_EQ(sword.GetResName(), "dull");
}

TEST_F(Items, SearchLooksAtNamesAndCardWords)
{
    // The empty text matches every item, sorted by id although the script adds 9001 before 4001.
    // With the second argument true, Sword is left out in spite of its o. With the last one false
    // a piece such as "Swor" finds nothing, while the whole card word Keen still leads to its
    // card.
    EXPECT_THAT(SearchItemsByName("", false, true), ElementsAre(1101, 4001, 9001));
    EXPECT_THAT(SearchItemsByName("o", true, true), ElementsAre(4001));
    EXPECT_THAT(SearchItemsByName("Keen", false, false), ElementsAre(4001));
    EXPECT_THAT(SearchItemsByName("Swor", false, false), IsEmpty());
}

TEST_F(Items, AnItemFileTakesThePlaceOfTheScript)
{
    // The table names 1101 a second time with a 9, and the first values still hold.
    EXPECT_THAT(GetItemDesc(1101).parameters, ElementsAre(25, 0));
    // An entry gives the identified name and description first, then the unidentified pair, or the
    // phrase that copies the first. Entry 503 has no hash after its description, which causes the
    // one box expected below.
    Write("item.txt", "501#Red_Tonic#\r\nOne_line\r\nTwo\r\n#\r\nidenitfied equal unidentified#\r\n"
                      "502#Known#\r\n#\r\nUnknown#\r\nWho knows#\r\n"
                      "503#Cut#\r\nno end\r\n");
    LoadItemTables();
    // Underscores turn into blanks in a name but not in a description. The last, empty line comes
    // from the line break between "Two" and its hash.
    EXPECT_THAT(GetItemDesc(501).unidentified, FieldsAre("Red Tonic", "", ElementsAre("One_line", "Two", "")));
    EXPECT_THAT(GetItemDesc(502).unidentified, FieldsAre("Unknown", "", ElementsAre("Who knows")));
    EXPECT_THAT(m_boxes.Take(), ElementsAre(StartsWith("Error: item.txt")));
    EXPECT_EQ(GetItemDesc(1101).slotCount, 0);
}

TEST_F(Items, AReloadWithEntriesZeroAndMinusOneKeepsTheDefaultRow)
{
    EXPECT_EQ(GetItemDesc(77).identified.name, "Unknown Item");
    // Number 77 has no row and is answered by the default one. Neither entry called Nothing may
    // become that answer when the tables are loaded again.
    Write("item.txt", "0#Nothing#\r\n#\r\nidenitfied equal unidentified#\r\n"
                      "-1#Nothing#\r\n#\r\nidenitfied equal unidentified#\r\n");
    LoadItemTables();
    EXPECT_EQ(GetItemDesc(-1).identified.name, "Unknown Item");
    EXPECT_EQ(GetItemDesc(77).identified.name, "Unknown Item") << "a load writes the default row only in their place";
}

TEST_F(Items, LineGroupsBelongToTheNumberBeforeThem)
{
    // A line that is only a number opens a group, so "2 Iron" is content despite its digit. Lines
    // ahead of the first number go to group 0, and the lone hash adds no empty line.
    Write("MetalProcessItemList.txt", "early#\r\n1101#\r\n2 Iron\r\n#\r\n1 Coal#\r\n");
    LoadItemTables();
    EXPECT_THAT(GetMetalProcessList(0), ElementsAre("early"));
    EXPECT_THAT(GetMetalProcessList(1101), ElementsAre("2 Iron", "1 Coal"));
    EXPECT_EQ(GetCardEntry(5).illustration, "sorry");
}

TEST(ItemRecord, CopyAndClearLeaveSomeFieldsAlone)
{
    ITEM_INFO item{.m_itemName = "1", .m_extraText = "mine", .m_timeLimit = 5, .m_secondPrice = 6};
    // Count, name and time limit are taken over, while the target keeps its own extra text.
    item.Copy({.m_count = 3, .m_itemName = "2", .m_extraText = "theirs", .m_timeLimit = 9});
    EXPECT_EQ(std::tie(item.m_count, item.m_itemName, item.m_extraText, item.m_timeLimit),
              std::tuple(3, "2", "mine", 5u));

    const Bytes saved = item.GetSaveData();
    std::vector<std::pair<int, size_t>> layout;
    // Each pair is a chunk's tag and its data size. The empty chunks 281 and 282 enclose the
    // fields 283 to 298, so 282 comes last despite its lower number.
    for (ChunkReader reader(saved); const auto chunk = reader.Next();)
        layout.emplace_back(chunk->tag, chunk->data.Size());
    EXPECT_EQ(layout, (decltype(layout){{281, 0},
                                        {283, 4},
                                        {284, 4},
                                        {285, 4},
                                        {286, 4},
                                        {287, 4},
                                        {288, 4},
                                        {289, 4},
                                        {290, 16},
                                        {291, 4},
                                        {292, 4},
                                        {293, 1},
                                        {294, 1},
                                        {295, 4},
                                        {296, 2},
                                        {297, 4},
                                        {298, 4},
                                        {282, 0}}));

    // Clear resets count and time limit but leaves the name, and the second price is still the 6
    // given at the start.
    item.Clear();
    EXPECT_EQ(std::tie(item.m_count, item.m_itemName, item.m_timeLimit, item.m_secondPrice), std::tuple(0, "2", 0u, 6));
}

TEST_F(Tables, ForbiddenWordsAreMaskedWhereTheyStand)
{
    // Blanks around BAD are trimmed and its letters lowered; blank lines and the note line give no
    // word. A hash also separates entries, so "sad" keeps the tab before its hash.
    Write("manner.txt", "  BAD \r\n \t\r\n//note\r\n\xa1\xb0#\tsad\t#\xb1\xa2\xb1\xa3#");
    CForbiddenWordList words;
    ASSERT_TRUE(words.Load());

    const std::string padding(300, 'x');
    // Masking lowers the whole text and writes one star per character: a two-byte character gives
    // one star, and "sad" with its tab gives four. The padding puts a word beyond position 255.
    const std::pair<std::string, std::string> cases[] = {
        {"Good BAD bad", "good *** ***"},
        {padding + "bad", padding + "***"},
        // The word's bytes also straddle the first two characters.
        {"\xb0\xa1\xb0\xa1\xa1\xb0", "\xb0\xa1\xb0\xa1*"},
        {"A\xb1\xa2\xb1\xa3\tSAD\t", "a**\t****"},
    };
    // The pair is copied because MaskText rewrites the string it is given.
    for (auto [text, masked] : cases) {
        EXPECT_TRUE(words.HasWord(text));
        words.MaskText(text);
        EXPECT_EQ(text, masked);
    }
    EXPECT_TRUE(words.IsClean("\xb0\xa1\xb0\xa1 //note"));
    // A tab at the end of an entry belongs to the word.
    EXPECT_TRUE(words.IsClean("sad day"));
}

TEST_F(Tables, GuildTipsAreReadOnce)
{
    CGuildTipList tooEarly;
    EXPECT_EQ(tooEarly.GetCount(), 0);
    // The first list has already looked and found no file, so it stays empty; a new list reads the
    // file. The line break after the first hash becomes the empty first line of the second tip,
    // and "rest" is dropped for want of a hash.
    Write("GuildTip.txt", "x\r\ny#\r\nz#rest");
    EXPECT_EQ(tooEarly.GetCount(), 0);
    EXPECT_THAT(CGuildTipList().GetTips(), ElementsAre(ElementsAre("x", "y"), ElementsAre("", "z")));
}

TEST(SpriteDataInfo, OnlyListedActionsHaveACountOfTheirOwn)
{
    CSpriteDataInfoMgr frames;
    EXPECT_TRUE(frames.Load({{"knight_m.act", {0, 5, -1}}}));
    // Action 0 is listed with 0, actions 3 and -1 lie outside the three counts, and the last name
    // differs in case; all four get 0.
    for (auto [name, action, count] : {std::tuple{"knight_m.act", 1, 5},
                                       {"knight_m.act", 0, 0},
                                       {"knight_m.act", 3, 0},
                                       {"knight_m.act", -1, 0},
                                       {"KNIGHT_M.act", 1, 0}})
        EXPECT_EQ(frames.GetMotionCount(name, action), count) << name << ' ' << action;
    // Loading without rows also clears the ones loaded before.
    EXPECT_TRUE(frames.Load());
    EXPECT_EQ(frames.GetMotionCount("knight_m.act", 1), 0) << "the client carries no rows";
}

TEST(Managers, ASecondCreateInstanceGivesNothingAndTheFirstKeepsItsRows)
{
    const std::unique_ptr<CSpriteDataInfoMgr> frames = CSpriteDataInfoMgr::CreateInstance();
    ASSERT_TRUE(frames);
    frames->Load({{"knight_m.act", {0, 5}}});
    // While the first instance lives, a further call returns null, and the global accessor still
    // reaches the first with its 5.
    EXPECT_FALSE(CSpriteDataInfoMgr::CreateInstance());
    EXPECT_EQ(SpriteDataInfoMgr().GetMotionCount("knight_m.act", 1), 5);

    const std::unique_ptr<CMapPropertyMgr> rules = CMapPropertyMgr::CreateInstance();
    ASSERT_TRUE(rules);
    rules->SetProperty(3, 1, 7);
    EXPECT_FALSE(CMapPropertyMgr::CreateInstance());
    EXPECT_EQ(MapPropertyMgr().GetProperty(3, 1), 7);
}
