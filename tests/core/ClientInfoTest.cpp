// The client-information file, the stored settings and the command line.
#include "core/ClientInfo.h"

#include "base/CodePage.h"
#include "core/Cipher.h"
#include "core/CommandLine.h"
#include "core/TipOfTheDay.h"
#include "platform/Dialogs.h"
#include "platform/SettingsStore.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class Configuration : public testing::Test {
protected:
    // What a load read stays for the tests that follow in the same process.
    ~Configuration() override { Config() = {}; }

    // The elements go into the file unescaped, so a test can also pass broken XML. On failure
    // m_error holds the reason.
    bool Load(const std::string& elements)
    {
        m_folder.Write("data/clientinfo.xml", "<clientinfo>" + elements + "</clientinfo>");
        return LoadClientInfo("clientinfo.xml", m_error);
    }

    TempClientFolder m_folder;
    std::string m_error;
};

TEST_F(Configuration, ChoosingAConnectionTakesItsAddressListsAndLanguage)
{
    // The two connections differ in their lists on purpose: account 9 is staff in the first and
    // yellow in the second, and 8 is an administrator only in the first. The version is above the
    // largest signed 32-bit number, so it must be read as unsigned.
    ASSERT_TRUE(Load(R"(<servicetype> Indonesia </servicetype> <servertype>pk</servertype> <hideaccountlist/>
        <homepage>https://example.org/</homepage>
        <connection> <address>10.0.0.1</address> <port>5000</port> <version>4000000000</version>
            <administrators><account>7</account><account>8</account></administrators>
            <staff><account>9</account></staff>
        </connection>
        <connection> <langtype>5</langtype> <registrationweb>https://example.org/?a&amp;b</registrationweb>
            <administrators><account>7</account></administrators> <yellow><account>9</account></yellow>
            <subconnection><address>10.0.0.2</address><port>5001</port></subconnection>
        </connection>)"));
    const ClientInfo& config = Config();
    EXPECT_EQ(config.serverType, ServerType::Pk);
    EXPECT_TRUE(config.hideAccountList && !config.passwordEncrypt);
    EXPECT_EQ(config.nameText.fontHeight, 13);
    EXPECT_EQ(config.connection.version, 4000000000u);
    // The first connection has no registration page of its own, so the home page stands in.
    EXPECT_EQ(config.connection.registrationWeb, "https://example.org/");
    // Without a yellow list the administrators count as yellow, so 8 does and the staff account 9
    // does not. Once the second connection brings its own list, administrator 7 is no longer
    // yellow.
    EXPECT_TRUE(IsAdminAID(8) && IsYellowAID(8) && !IsYellowAID(9));
    EXPECT_EQ(GetStaffChatColor(9), Bgr(255));
    EXPECT_EQ(GetStaffChatColor(8), Bgr(0));

    // Connections are numbered from 0, so 2 does not exist, nor does the second sub-connection
    // asked for next. Both calls must leave the current address alone.
    SelectConnection(2);
    SelectSubConnection(1, 1);
    EXPECT_EQ(config.connection.address, "10.0.0.1");

    SelectConnection(1);
    SelectSubConnection(1, 0);
    EXPECT_EQ(config.connection.port, 5001);
    EXPECT_EQ(config.connection.registrationWeb, "https://example.org/?a&b");
    // The lists of the new connection replace the old ones and are not merged with them.
    EXPECT_TRUE(IsAdminAID(7) && !IsYellowAID(7) && IsYellowAID(9));
    EXPECT_EQ(config.languageType, LanguageType::Thai);
    EXPECT_EQ(ServiceCodePage(), CodePage::Thai);
}

TEST_F(Configuration, EachServiceHasItsLanguageAndCodePageAndSetsClearsOrLeavesMultiLanguage)
{
    using enum LanguageType;
    std::vector<std::string> boxes;
    // The hook collects message boxes, so the texts can be compared after the loop.
    SetDialogHooks({.showBox = [&](auto, std::string_view text, BoxLook) { boxes.emplace_back(text); }});
    // The rows share one Config and multiLanguage is not reset between them, so their order
    // matters. Service 14 follows a row that left it true: server type 0 must clear it and 3 must
    // set it again. Service 12 likewise has to clear what the Japanese row set.
    const struct {
        int service;
        int server;
        LanguageType language;
        CodePage page;
        bool multiLanguage;
    } cases[] = {
        {1, 0, Default, CodePage::Western, false},
        {10, 0, Default, CodePage::Western, true},
        {19, 0, Arabic, CodePage::Arabic, true},
        {5, 0, Thai, CodePage::Thai, true},
        {14, 0, Default, CodePage::Cyrillic, false},
        {14, 3, Default, CodePage::Cyrillic, true},
        {16, 0, Default, CodePage::Western, true},
        {2, 0, Japanese, CodePage::Japanese, true},
        {12, 0, Latin, CodePage::Western, false},
        {15, 0, Vietnamese, CodePage::Vietnamese, false},
        {4, 0, TraditionalChinese, CodePage::TraditionalChinese, false},
    };
    for (const auto& row : cases) {
        Config().serviceType = ServiceType(row.service);
        Config().serverType = ServerType(row.server);
        SetLanguageByServiceType();
        EXPECT_EQ(std::tuple(Config().languageType, ServiceCodePage(), Config().multiLanguage),
                  std::tuple(row.language, row.page, row.multiLanguage))
            << row.service;
    }
    // One box for the whole table means that exactly one row lacks a language setting and the
    // others stay silent.
    EXPECT_THAT(boxes, ElementsAre("no language setting !!!"));
}

TEST_F(Configuration, ABadFileIsNamedAndChangesNothing)
{
    EXPECT_FALSE(LoadClientInfo("other.xml", m_error));
    EXPECT_THAT(m_error, AllOf(HasSubstr("other.xml"), HasSubstr("missing")));
    for (auto [elements, reason] : {std::pair{"<servicetype>japan</servicetype><connection>", "well-formed"},
                                    {"<servicetype>moon</servicetype>", "service type"},
                                    {"<servicetype>japan</servicetype><servertype/>", "server type"}}) {
        EXPECT_FALSE(Load(elements));
        EXPECT_THAT(m_error, HasSubstr(reason));
        // Two of the files name a valid service before their fault, yet the default remains.
        // Values may reach Config only once the whole file has been accepted.
        EXPECT_EQ(Config().serviceType, ServiceType::Korea);
    }
}

TEST_F(Configuration, ThePasswordCipherNeedsItsKeyAndChainingBlock)
{
    const std::string key = "<cipherkey>2b7e151628aed2a6abf7158809cf4f3c</cipherkey>";
    // The chaining blocks are empty, too short, and of full length but ending in letters that are
    // not hexadecimal. The file itself still loads; it is FromConfig that gives no cipher.
    for (const char* chain : {"", "0001", "000102030405060708090a0b0c0d0eXY"}) {
        ASSERT_TRUE(Load(key + "<cipherchain>" + chain + "</cipherchain>"));
        EXPECT_FALSE(CAES::FromConfig()) << chain;
    }
    ASSERT_TRUE(Load(key + "<cipherchain>000102030405060708090a0b0c0d0e0f</cipherchain>"));

    // The first block is the published CBC example; with a partial second one, its first half is what remains.
    Bytes plain = {0x6b, 0xc1, 0xbe, 0xe2, 0x2e, 0x40, 0x9f, 0x96, 0xe9, 0x3d, 0x7e, 0x11, 0x73, 0x93, 0x17, 0x2a};
    // Growing to 24 bytes adds eight zeros, one block and a half in all.
    plain.resize(24);
    const Bytes enciphered = CAES::FromConfig().value().Encrypt(plain);
    // The result is as long as the input and is not rounded up to 32.
    ASSERT_EQ(enciphered.size(), 24u);
    // U64 reads the low byte first, so the cipher bytes 76 49 ab ac appear at the right-hand end.
    EXPECT_EQ(ByteView(enciphered).U64(0), 0x46b21981acab4976u);
    // The zeros were enciphered as well; a tail passed through unchanged would read as 0.
    EXPECT_NE(ByteView(enciphered).U64(16), 0u);
}

TEST_F(Configuration, UnusableStoredSettingsKeepTheirDefaults)
{
    // The negative height and the quoted sprite mode are unusable, so 768 and 2 remain, while the
    // good values around them are still taken. One bad line does not spoil the rest.
    m_folder.Write("settings.ini", "WIDTH=1280\nHEIGHT=-5\nTRILINEARFILTER=1\nSPRITEMODE=\"1\"\nSHOWTIPSATSTARTUP=0\n");
    OpenSettings(m_folder.PathOf("settings.ini"));
    ReadRegistrySettings();
    const DisplaySettings& display = Config().display;
    EXPECT_EQ(std::tuple(display.width, display.height, display.spriteMode), std::tuple(1280, 768, 2));
    EXPECT_TRUE(display.trilinear && !display.fullScreen && !Config().showTipsAtStartup);
}

TEST_F(Configuration, LoadingScreensAndWeatherComeFromTheDataFolder)
{
    // The numbers have gaps, so a search that stopped at the first missing picture would find only
    // one.
    for (const char* number : {"00", "02", "04"})
        m_folder.Write(std::string("data/texture/유저인터페이스/loading") + number + ".jpg", "");
    for (auto [elements, count] : {std::pair{"<servicetype>china</servicetype>", 2u},
                                   {"<servicetype>japan</servicetype>", 1u},
                                   {"<loadingscreens>2000000000</loadingscreens>", 3u}}) {
        ASSERT_TRUE(Load(elements));
        ReadLoadingScreens();
        EXPECT_EQ(Config().loadingScreens.size(), count) << elements;
    }
    EXPECT_EQ(Config().loadingScreens.back(), "유저인터페이스\\loading04.jpg"_ko);

    // Tabs and repeated spaces separate fields, names are lowered, and a comment may follow a
    // field without a space. The last line lacks its weather and is dropped.
    m_folder.Write("data/clientsettings.txt", "// weather a b\r\nweather\tPeak.rsw  SNOW// cold\r\nweather half\n");
    ReadClientInfoSettings();
    EXPECT_THAT(Config().mapWeather, ElementsAre(testing::FieldsAre("peak.rsw", "snow")));
}

TEST_F(Configuration, EachServiceHasItsTipFile)
{
    // A # ends a tip, on a line of its own or straight after the text, and blank lines inside a
    // tip are kept. The last text has no #, so it is not a tip and the count is 2.
    m_folder.Write("tipoftheday.txt", "one\r\n\r\ntwo\r\n#\r\nthree#\r\nunfinished");
    m_folder.Write("tipOfTheday_Eng.txt", "english#");
    m_folder.Write("data/german/tipofday.txt", "german#");
    CTipOfTheDay tips;
    ASSERT_TRUE(tips.Load("", false));
    EXPECT_EQ(tips.GetCount(), 2);
    EXPECT_THAT(tips.GetTip(0), ElementsAre("one", "", "two"));
    EXPECT_THAT(tips.GetTip(1), ElementsAre("three"));

    // Service 19 reads the plain file when text runs right to left and the English one otherwise;
    // service 10 reads from the language folder under data.
    for (auto [service, rightToLeft, first] :
         {std::tuple{19, true, "one"}, {19, false, "english"}, {10, false, "german"}}) {
        Config().serviceType = ServiceType(service);
        ASSERT_TRUE(tips.Load("german\\", rightToLeft));
        EXPECT_EQ(tips.GetTip(0).at(0), first);
    }
    EXPECT_FALSE(tips.Load("french\\", false));
    // A failed load also drops the tips read before, and asking for a tip that is not there gives
    // an empty list.
    EXPECT_THAT(tips.GetTip(0), ElementsAre());
}

TEST(CommandLine, LogInDataIsNeverTakenForAnOption)
{
    using Arguments = std::vector<std::string>;
    // The log-in data may come as one argument with spaces or as several. The account begins like
    // the replay option and the last field equals the pc option, yet neither may switch anything
    // on.
    for (const Arguments& arguments : {Arguments{"-t:tok Replayer M pc"}, Arguments{"-t:tok", "Replayer", "M", "pc"}}) {
        const CommandLine line = ParseCommandLine(arguments);
        EXPECT_THAT(line.preLogin.value(), testing::FieldsAre("tok", "Replayer", 'M', "pc"));
        EXPECT_FALSE(line.replay || line.pc);
    }

    // Ahead of the log-in data the same words are options. The token of 600 characters is cut to
    // 499, and the fields that were not given stay empty or 0.
    const CommandLine line = ParseCommandLine({"/account:my info.xml", "pc", "/Replay", "-t:" + std::string(600, 'x')});
    EXPECT_TRUE(line.replay && line.pc);
    EXPECT_EQ(line.clientInfoFile, "my info.xml");
    EXPECT_THAT(line.preLogin.value(), testing::FieldsAre(std::string(499, 'x'), "", 0, ""));
    EXPECT_FALSE(ParseCommandLine({}).preLogin);
}

} // namespace
