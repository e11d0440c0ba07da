// What the log-in's steps share: the client type, the job names by sex, the crowd labels, the account page and the
// character menu; how a character record reads; and where the password does not go.
#include "net/LoginSupport.h"
#include "AtLogin.h"
#include "base/CodePage.h"
#include "net/LoginRecords.h"
#include "session/PlayerState.h"
#include "support/WindowPlay.h"
#include "ui/controls/UIListBox.h"
#include "ui/login/UISelectServerWnd.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

using enum ServiceType;

TEST_F(AtLogin, TheClientTypeFollowsTheServiceAndTheServerType)
{
    constexpr ServiceType kUnnamedService{16};
    const std::tuple<ServiceType, ServerType, int> cases[] = {
        {Korea, ServerType::Test, 2},           {Korea, ServerType::Pk, 0},
        {Korea, ServerType::Primary, 0},        {Japan, ServerType::Pk, 28},
        {Japan, ServerType::Local, 3},          {Vietnam, ServerType::Test, 33},
        {Vietnam, ServerType::Pk, 32},          {Vietnam, ServerType::Pvp, 26},
        {Philippines, ServerType::Pk, 27},      {France, ServerType::Test, 2},
        {France, ServerType::Primary, 31},      {Chile, ServerType::Primary, 30},
        {kUnnamedService, ServerType::Test, 2}, {kUnnamedService, ServerType::Primary, 0},
        {Emirates, ServerType::Pk, 0},          {Emirates, ServerType::Primary, 35},
    };
    for (const auto& [service, server, type] : cases) {
        Config().serviceType = service;
        Config().serverType = server;
        EXPECT_EQ(GetClientType(), type) << Raw(service) << " on " << Raw(server);
    }
}

TEST(CharacterRecord, RebornFirstClassesWearAtLeastTheirFirstPalette)
{
    constexpr size_t kJobAt = 56, kBodyPaletteAt = 76, kRecordSize = 144;
    for (auto [job, palette, worn] : {std::tuple{4001, 0, 1}, {4007, -2, 1}, {4004, 3, 3}, {4008, 0, 0}, {1, 0, 0}}) {
        ByteWriter record;
        record.Zeros(kRecordSize).SetU16(kJobAt, job).SetU16(kBodyPaletteAt, palette);
        EXPECT_EQ(CHARACTER_INFO::Decode(ByteView(record.Data()), kMale).look.bodyPalette, worn) << job;
    }
}

TEST_F(AtLogin, JobNamesFollowTheSexWhereTheServiceNamesThemSo)
{
    Config().serviceType = Thailand;
    EXPECT_EQ(SexJobNames(kMale).at(8), GetMsgString(869));
    EXPECT_EQ(SexJobNames(kFemale).at(4021), GetMsgString(1007));
    EXPECT_FALSE(SexJobNames(kMale).contains(4021)) << "only a woman is called so";
    EXPECT_FALSE(SexJobNames(2).contains(8)) << "a sex byte other than the two leaves the numbered names alone";
    EXPECT_EQ(SexJobNames(2).at(4046), "TaeKwon Boy");
    EXPECT_EQ(SexJobNames(2).at(4050), "Bongun");

    Config().serviceType = Brazil;
    EXPECT_EQ(SexJobNames(kFemale).at(24), "Justiceira");
    EXPECT_EQ(SexJobNames(2).at(24), "Justiceiro");
    EXPECT_EQ(SexJobNames(kFemale).at(4039), "Mini S?ia ");

    Config().serviceType = Germany;
    EXPECT_EQ(SexJobNames(kFemale).at(4046), GetMsgString(1118));
    EXPECT_EQ(SexJobNames(2).at(4048), GetMsgString(1119));
    EXPECT_FALSE(SexJobNames(kMale).contains(0));

    Config().serviceType = Korea;
    EXPECT_EQ(SexJobNames(kFemale).at(4046), "태권소녀"_ko);
    EXPECT_EQ(SexJobNames(kMale).at(4047), "拳聖"_ko);
}

TEST_F(AtLogin, TheCrowdLabelGrowsWithTheCount)
{
    for (auto [count, message] : {std::pair{0u, 825},
                                  {1000u, 825},
                                  {1001u, 826},
                                  {3001u, 827},
                                  {6001u, 828},
                                  {10000u, 828},
                                  {10001u, 829},
                                  {70000u, 829}})
        EXPECT_EQ(GetUserCountLabel(count), GetMsgString(message)) << count;
}

TEST_F(AtLogin, TheAccountPageIsTheServicesOwn)
{
    Config().accountPage = "https://desk.vornakel.example/";
    const std::string page = GetMsgStringRaw(528), portalPage = GetMsgStringRaw(1308);
    const std::tuple<ServiceType, int, std::vector<std::string>> cases[] = {
        {Korea, 0, {page}},
        {Korea, 1, {portalPage}},
        {America, 1, {Config().accountPage}},
        {China, 0, {Config().accountPage}},
        {Japan, 0, {}},
        {Germany, 1, {page}},
    };
    for (const auto& [service, site, opened] : cases) {
        Config().serviceType = service;
        Session().m_options.channelCopId = site;
        m_record.openedAddresses.clear();
        OpenAccountPage();
        EXPECT_EQ(m_record.openedAddresses, opened) << Raw(service);
    }
}

TEST_F(AtLogin, TheCharacterMenuOffersWhatTheWindowAsksAndHandsTheChoiceBack)
{
    ReachCharacters();
    EXPECT_EQ(Mode().GetLastCharSlot(), 4);
    EXPECT_FALSE(Mode().ShowCharSelectWnd({}));
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::Menu));

    const ButtonId entries[] = {ButtonId::MarkSlot, ButtonId::Ok, ButtonId::MoveToSlot, ButtonId::Rename};
    ASSERT_TRUE(Mode().ShowCharSelectWnd(entries));
    EXPECT_EQ(TextsOf(WindowId::Menu), (TextLines{GetMsgString(2163), GetMsgString(2164), GetMsgString(2165)}));
    ClickText(*this, WindowId::Menu, GetMsgString(2163));
    Frames();
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::Menu));

    const ButtonId move[] = {ButtonId::MoveToSlot};
    ASSERT_TRUE(Mode().ShowCharSelectWnd(move));
    WhenBox(*this, ButtonId::Yes);
    ClickText(*this, WindowId::Menu, GetMsgString(2164));
    Frames();
    EXPECT_EQ(GetPacketId(LastSent()), 0x08D4) << "the marked character moves";

    MoveMouse({-20, -30}); // a drag can leave the pointer past the window's corner
    ASSERT_TRUE(Mode().ShowCharSelectWnd(move));
    const UIWindow& menu = *WindowMgr().GetWindow(WindowId::Menu);
    EXPECT_EQ(std::pair(menu.X(), menu.Y()), std::pair(1, 1));
}

// A connection without sub-connections is offered as its own only one; a hidden or empty list is passed by.
TEST_F(AtLogin, TheConnectionListsAreOfferedUnlessHiddenOrEmpty)
{
    struct Case {
        bool hidden = false;
        int connections = 1;
        int subConnections = 0;
        int listed = -1; // lines of the connection list, then of the sub-connection list; -1: none shown
        int subListed = -1;
    };
    const auto listed = [] {
        const auto* window = WindowMgr().GetWindow<UISelectServerWnd>(WindowId::SelectServer);
        return window ? window->List().LineCount() : -1;
    };
    for (const Case& c :
         {Case{.listed = 1, .subListed = 1}, Case{.connections = 2, .subConnections = 3, .listed = 2, .subListed = 3},
          Case{.hidden = true, .subConnections = 2}, Case{.connections = 0}}) {
        m_configure = [c](ClientInfo& config) {
            config.serviceType = Thailand;
            config.hideAccountList = c.hidden;
            const ConnectionInfo first = config.connections.at(0);
            config.connections.assign(c.connections, first);
            for (ConnectionInfo& connection : config.connections)
                connection.subConnections.assign(c.subConnections, CONNECTION_ENTRY(first));
        };
        ASSERT_TRUE(Start());
        EXPECT_EQ(Mode().ReadConnectionList(), c.listed >= 0);
        EXPECT_EQ(Mode().ReadSubConnectionList(9), !c.hidden) << "an index past the list still offers it, empty";
        EXPECT_EQ(listed(), c.listed);
        if (c.listed < 0) {
            EXPECT_EQ(Mode().CurrentState(), LoginState::EnterAccount);
            continue;
        }
        Press(Key::Return);
        Frames();
        EXPECT_EQ(Mode().CurrentState(), LoginState::ChooseSubConnection);
        EXPECT_EQ(listed(), c.subListed);
    }
}

// The sub-connection list is taken in once and let go by the choice, so the next connection offers its own.
TEST_F(AtLogin, EachConnectionOffersItsOwnSubConnections)
{
    m_configure = [](ClientInfo& config) {
        config.serviceType = Thailand;
        const ConnectionInfo first = config.connections.at(0);
        config.connections.assign(2, first);
        config.connections[0].subConnections.assign(2, CONNECTION_ENTRY(first));
        config.connections[1].subConnections.assign(3, CONNECTION_ENTRY(first));
    };
    ASSERT_TRUE(Start());
    const auto listed = [] {
        const auto* window = WindowMgr().GetWindow<UISelectServerWnd>(WindowId::SelectServer);
        return window ? window->List().LineCount() : -1;
    };
    SendToLogin(LoginMsg::SelectConnection, 0);
    Frames();
    EXPECT_EQ(listed(), 2);
    Press(Key::Return);
    Frames();
    ASSERT_EQ(Mode().CurrentState(), LoginState::EnterAccount);

    SendToLogin(LoginMsg::AcceptNotice); // the log-in window's cancel button
    Frames();
    SendToLogin(LoginMsg::SelectConnection, 1);
    Frames();
    ASSERT_EQ(Mode().CurrentState(), LoginState::ChooseSubConnection);
    EXPECT_EQ(listed(), 3);
}

// A socket bound to a free loopback port, and that port. It refuses connections until it listens.
std::pair<int, uint16_t> BindLoopback()
{
    const int bound = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    EXPECT_EQ(bind(bound, reinterpret_cast<sockaddr*>(&address), size), 0);
    getsockname(bound, reinterpret_cast<sockaddr*>(&address), &size);
    return {bound, ntohs(address.sin_port)};
}

TEST_F(AtLogin, AClosedConnectionAndARefusedOneAreToldApart)
{
    const auto [listener, port] = BindLoopback();
    const auto [refuser, refusingPort] = BindLoopback();
    listen(listener, 1);
    m_configure = [port](ClientInfo& config) { config.connection.port = config.connections.at(0).port = port; };
    ASSERT_TRUE(Start());

    SignIn();
    close(accept(listener, nullptr, nullptr));
    AnswerBox();
    EXPECT_TRUE(RunUntil([&] { return !m_boxes.empty(); }));
    Config().connection.port = refusingPort;
    AnswerBox();
    SignIn();
    EXPECT_TRUE(RunUntil([&] { return m_boxes.size() == 2; }));
    EXPECT_THAT(m_boxes, ElementsAre(GetMsgString(2), GetMsgString(1)));
    Frames();
    EXPECT_TRUE(WindowMgr().IsOpen(WindowId::Login));
    close(listener);
    close(refuser);
}

// Whatever the client writes or reports while logging in and leaving again.
TEST_F(AtLogin, ThePasswordIsInNoFileAndNoReport)
{
    constexpr std::string_view kPassword = "Qz7wrenX";
    SignIn("marrow", kPassword);
    ASSERT_FALSE(m_record.sent.empty());
    const std::string request(AsText(ByteSpan(m_record.sent.front())));
    ASSERT_NE(request.find(kPassword), std::string::npos) << "the test typed its password";
    AcceptAccount();
    Press(Key::Return);
    Frames();
    Stop();

    for (const std::string& line : Reports())
        EXPECT_EQ(line.find(kPassword), std::string::npos) << line;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(m_folder.Path())) {
        if (!entry.is_regular_file())
            continue;
        std::ifstream file(entry.path(), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(file), {}};
        EXPECT_EQ(bytes.find(kPassword), std::string::npos) << entry.path();
    }
}

} // namespace
