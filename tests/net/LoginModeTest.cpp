// The log-in's road through the three servers, and its refusals and time-outs.
#include "AtLogin.h"
#include "core/Cipher.h"
#include "net/LoginSupport.h"
#include "net/PackedCell.h"
#include "session/SpriteNames.h"

namespace {

TEST_F(AtLogin, TheRoadLeadsThroughThreeServersOntoTheMap)
{
    ReachCharacters();
    EXPECT_THAT(m_record.sent, ElementsAre(Packet(0x0064).U32(1).Text("marrow", 24).Text("secret", 24).U8(1).Build(),
                                           Packet(0x0065).U32(kAccountId).U32(11).U32(22).U16(0).U8(kMale).Build()));
    m_clock.Advance(12'000);
    Frames(3);
    EXPECT_EQ(m_record.sent.size(), 3u);
    EXPECT_EQ(LastSent(), Packet(0x0187).U32(kAccountId).Build());

    Press(Key::Return);
    Frames();
    EXPECT_EQ(LastSent(), Packet(0x0066).U8(0).Build());
    Receive(Packet(0x0840).U32(1).Text("tarn_cave.gat", 16).U32(0).Text("tarnwick.gat", 16));
    Press(Key::Return);
    Frames();
    EXPECT_EQ(LastSent(), Packet(0x0841).U8(0).U8(1).Build());

    Receive(Packet(0x0071).U32(150000).Text("tarnwick.gat", 16).U32(0x0100007F).U16(m_port));
    EXPECT_EQ(LastSent(),
              Packet(0x022D).U32(kAccountId).U32(150000).U32(11).U32(ByteView(LastSent()).U32(14)).U8(kMale).Build());
    Connection().Feed(Packet(0x0073).U32(1000).Append(EncodePosDir({{50, 61}, 4})).Build());
    Receive(Packet(0x007F).U32(5));

    const CSession& session = Session();
    EXPECT_TRUE(ModeMgr().IsInGame());
    EXPECT_EQ(session.m_map.name, "tarnwick");
    EXPECT_EQ(session.m_map.cell, (Point{50, 61}));
    EXPECT_EQ(session.GetPlayerName(), "Anna");
    EXPECT_THAT((std::array{session.m_status.hp, session.m_status.maxSp, session.m_status.level, session.m_status.money,
                            session.m_status.stat[kLuk], session.m_player.look.job, session.GetSex()}),
                ElementsAre(40, 11, 12, 500, 6, 1, kMale));
    Bytes behind;
    EXPECT_TRUE(Connection().RecvPacket(behind)) << "what follows the acceptance is left for the game";
}

TEST_F(AtLogin, ALaunchersTokenSkipsTheWindowOnce)
{
    m_setup.arguments = {"-t:TOKEN marrow 1 name"};
    RestartAs(ServiceType::France);
    Press(Key::Return);
    Frames(2);
    const PacketView request(LastSent());
    EXPECT_EQ(GetPacketId(request), 0x0825);
    EXPECT_EQ(request.U8(8), 31);
    EXPECT_EQ(request.Text(9, 51), "marrow");
    EXPECT_EQ(request.Text(92), "TOKEN");
    AnswerBox();
    Receive(Packet(0x01F1).Append("Closed today"));
    EXPECT_THAT(m_boxes, ElementsAre("Closed today"));
    EXPECT_FALSE(IsRunning());
}

TEST_F(AtLogin, ThePasswordIsDigestedOrEncipheredWhereTheServiceAsks)
{
    m_configure = [](ClientInfo& config) { config.passwordEncrypt = true; };
    Start();
    SignIn();
    EXPECT_EQ(LastSent(), Packet(0x01DB).Build());
    Receive(Packet(0x01DC).Append("salt"));
    EXPECT_EQ(LastSent(), Packet(0x01DD).U32(1).Text("marrow", 24).Append(Md5("saltsecret")).U8(1).Build());

    RestartAs(ServiceType::Philippines);
    AnswerBox(Key::Escape);
    SignIn();
    EXPECT_THAT(m_record.sent, testing::IsEmpty()) << "without a key the password does not go out in the clear";
}

TEST_F(AtLogin, ARefusalIsExplainedAndEndsTheProgram)
{
    const std::pair<Packet, std::string> cases[] = {
        {Packet(0x006A).U8(1), GetMsgString(267) + "(1)"},
        {Packet(0x083E).U32(5012).Text("May 3", 20), FormatMsg(823, "May 3") + "(5012)"},
        {Packet(0x09A5).U8(50), GetMsgString(9) + "(50)"},
        {Packet(0x0081).U8(8), GetMsgString(440) + "(8)"},
    };
    for (const auto& [packet, text] : cases) {
        Start();
        AnswerBox();
        Receive(packet);
        EXPECT_EQ(m_boxes.back(), text);
        EXPECT_FALSE(IsRunning());
    }
}

TEST_F(AtLogin, ASilentServerLeadsBackToTheWindowAndAnUnusedServerListEndsTheProgram)
{
    SignIn();
    AnswerBox();
    m_clock.Advance(15'000);
    Frames(3);
    EXPECT_TRUE(WindowMgr().IsOpen(WindowId::Login));

    SignIn();
    AcceptAccount();
    AnswerBox();
    Receive(Packet(0x01B5).U32(-1).U32(-1));
    m_clock.Advance(100'000);
    Frames();
    AnswerBox();
    m_clock.Advance(5'000);
    Frames(2);
    EXPECT_THAT(m_boxes, ElementsAre(GetMsgString(1), GetMsgString(725), GetMsgString(1)));
    EXPECT_FALSE(IsRunning());
}

TEST_F(AtLogin, OnThailandTheAccountServerHasTwoMinutesAndOnlyTheDigestsWaitCanBeGivenUp)
{
    for (bool digest : {false, true}) {
        m_configure = [digest](ClientInfo& config) {
            config.serviceType = ServiceType::Thailand;
            config.passwordEncrypt = digest;
        };
        Start();
        for (int list = 0; list < 2; ++list) { // the connection, then its sub-connection
            Press(Key::Return);
            Frames();
        }
        SignIn();
        m_clock.Advance(16'000);
        Frames();
        const UIWindow& wait = *WindowMgr().GetWindow(WindowId::Wait);
        const UIWindow& cancel = *wait.FindChild(ButtonId::Cancel);
        EXPECT_EQ(cancel.Position().y == wait.Height() - cancel.Height() - 5, digest) << "the cancel button came up";

        AnswerBox();
        m_clock.Advance(105'000);
        Frames(2);
        EXPECT_THAT(m_boxes, ElementsAre(GetMsgString(1)));
        EXPECT_TRUE(WindowMgr().IsOpen(WindowId::Login));
        m_boxes.clear();
    }
}

TEST_F(AtLogin, TheEchoComesInPiecesAndTheListInPages)
{
    SignIn();
    AcceptAccount();
    Press(Key::Up);
    AnswerBox();
    Press(Key::Return);
    Frames();
    EXPECT_THAT(m_boxes, ElementsAre(GetMsgString(764)));
    Press(Key::Down);
    Press(Key::Return);
    for (int byte = 0; byte < 4; ++byte) {
        Frames();
        Connection().Feed(Bytes{0x6C});
    }
    m_record.sent.clear();
    Receive(Packet(0x09A0).U32(INT_MAX));
    EXPECT_EQ(m_record.sent.size(), 42u);

    Receive(Packet(0x099D).Append(Character(0, "Anna", 60)).Append(Character(1, "Bram")).Append(Character(2, "Cole")));
    EXPECT_EQ(Mode().CurrentState(), LoginState::ConnectCharServer);
    Receive(Packet(0x099D));
    EXPECT_EQ(Mode().CurrentState(), LoginState::ChooseChar);
    EXPECT_NEAR(Mode().Characters().at(0).deleteTime, WallTime() + 60, 1);

    Login().chosen.slot = 7;
    Receive(Packet(0x006F));
    EXPECT_EQ(Session().m_roster.characterCount, 3) << "no character was in that slot";
}

TEST_F(AtLogin, BrokenListsAreToldAndWhatIsWholeIsKept)
{
    ReachCharacters();
    AnswerBox();
    Receive(Packet(0x006B).At(27).Append(Character(0, "Anna")).Append(Character(1, "Bram")).Zeros(10));
    EXPECT_EQ(Mode().Characters().size(), 2u) << "the whole records are kept";

    AnswerBox();
    Receive(Packet(0x099D).Append(Character(0, "Anna")).Zeros(5));
    const Packet page = Packet(0x099D).Append(Character(0, "A")).Append(Character(1, "B")).Append(Character(2, "C"));
    for (int full = 0; full < 14; ++full)
        Receive(page);
    AnswerBox();
    Receive(page);
    Receive(Packet(0x099D));
    EXPECT_EQ(Mode().Characters().size(), 42u) << "the page that would overflow the list is dropped";

    AnswerBox();
    Receive(Packet(0x0840).U32(0).Text("tarnwick.gat", 16).Zeros(1));
    EXPECT_EQ(Mode().CurrentState(), LoginState::ChooseChar);
    EXPECT_THAT(m_boxes, ElementsAre("CHARACTER_INFO size error!! character num : 2  CHARACTER_INFO size : 144",
                                     "CHARACTER_INFO size error!! CHARACTER_INFO size : 144",
                                     "CHARACTER_INFO Cnt Over 45 / 42", "mismatch MapState size(size = 20)"));
}

TEST_F(AtLogin, OnlyTheSecondListFormKeepsTheMapNamesAsSent)
{
    ReachCharacters();
    EXPECT_EQ(Mode().Characters().at(0).mapName, "tarnwick.rsw");
    Receive(Packet(0x0448).Append(Character(1, "Cole")));
    EXPECT_EQ(Mode().Characters().at(0).mapName, "tarnwick.gat");
    Receive(Packet(0x028B).Zeros(20).Zeros(3).Append(Character(2, "Dara")));
    EXPECT_EQ(Mode().Characters().at(0).mapName, "tarnwick.rsw");
    EXPECT_EQ(Mode().Characters().at(0).slot, 2) << "the records fill the end of the packet";
}

TEST_F(AtLogin, ADeletionDatePast2038StaysInTheFuture)
{
    ReachCharacters();
    constexpr uint32_t kIn2097 = 0xF0000000;
    Receive(Packet(0x006B).At(27).Append(Character(0, "Anna", kIn2097)));
    EXPECT_EQ(Mode().Characters().at(0).deleteTime, int64_t{kIn2097});
}

TEST_F(AtLogin, ADeletionIsConfirmedWithTheFirstSixBytesOfTheBirthDate)
{
    ReachCharacters();
    Config().serviceType = ServiceType::Korea;
    const std::pair<std::string, Bytes> cases[] = {
        {"19991231", Bytes{'1', '9', '9', '9', '1', '2'}},
        {"12ab", Bytes{0, '2', 'a', 'b', 0, 0}}, // too short: the date reads as none
    };
    for (const auto& [text, field] : cases) {
        SendToLogin(LoginMsg::SetDeleteText, text);
        SendToLogin(LoginMsg::Command, LoginCommand::DeleteChar);
        Frames();
        EXPECT_EQ(LastSent(), Packet(0x0829).U32(150000).Append(field).Build()) << text;
        AnswerBox();
        Receive(Packet(0x0070).U8(1));
    }
    EXPECT_THAT(m_boxes, ElementsAre(GetMsgString(1356), GetMsgString(1356)));
}

TEST_F(AtLogin, AWindowsMessageThatDoesNotApplyLeavesTheStepAlone)
{
    for (auto [msg, argument] : {std::pair{LoginMsg::Command, Raw(LoginCommand::BackToServers)},
                                 {LoginMsg::CancelList, 0},
                                 {LoginMsg::SelectServer, -1},
                                 {LoginMsg::SelectMap, -1}}) {
        SendToLogin(msg, argument);
        EXPECT_FALSE(Mode().PendingState()) << Raw(msg);
    }
    EXPECT_TRUE(SendToLogin(LoginMsg::GetLastCharacter).IsNone());
    Login().chosen.slot = 5;
    SendToLogin(LoginMsg::AdoptCharacter);
    EXPECT_EQ(Session().m_player.slot, 5) << "the slot is taken without a character in it";

    ReachCharacters();
    EXPECT_EQ(SendToLogin(LoginMsg::FindCharacter, 4).Ptr<CHARACTER_INFO>()->name, "Bram");
    EXPECT_TRUE(SendToLogin(LoginMsg::FindCharacter, 3).IsNone());
    EXPECT_EQ(SendToLogin(LoginMsg::GetLastCharacter).Ptr<CHARACTER_INFO>()->name, "Bram");
    SendToLogin(LoginMsg::Command, LoginCommand::BackToServers);
    Frames();
    EXPECT_EQ(Mode().CurrentState(), LoginState::ChooseServer);
    EXPECT_FALSE(Connection().IsOpen());
}

TEST_F(AtLogin, AStepAskedForUnderABoxWaitsForItAndTheLastAskWins)
{
    ReachCharacters();
    WhenModal([this] {
        SendToLogin(LoginMsg::Command, LoginCommand::MakeChar);
        SendToLogin(LoginMsg::Command, LoginCommand::Play);
        Frames(3);
        EXPECT_EQ(Mode().CurrentState(), LoginState::ChooseChar);
        Press(Key::Return);
    });
    Receive(Packet(0x023D));
    EXPECT_EQ(Mode().CurrentState(), LoginState::RequestPlay);
    EXPECT_EQ(LastSent(), Packet(0x0066).U8(0).Build());
}

TEST_F(AtLogin, AMapNameCannotLeaveTheDataFolder)
{
    for (const char* name : {"..\\x.gat", "maps/x.gat", ".gat"}) {
        ASSERT_TRUE(Start());
        ReachCharacters();
        AnswerBox(Key::Escape);
        Receive(Packet(0x0071).U32(150000).Text(name, 16).U32(0x0100007F).U16(m_port));
        EXPECT_EQ(Mode().CurrentState(), LoginState::EnterAccount) << name;
        EXPECT_THAT(m_boxes, ElementsAre(GetMsgString(1))) << name;
        m_boxes.clear();
    }
}

TEST_F(AtLogin, ThreeWrongSecondPasswordsEndTheProgram)
{
    ReachCharacters();
    Receive(Packet(0x08B9).U32(5).U32(kAccountId).U16(1));
    EXPECT_EQ(Session().m_pin.mode, PinMode::Ask);
    const TextLines expected{FormatMsg(1892, 2), FormatMsg(1892, 1), GetMsgString(1907)};
    for (int attempt = 0; attempt < 3; ++attempt) {
        AnswerBox();
        Receive(Packet(0x08B9).At(10).U16(8));
    }
    EXPECT_EQ(m_boxes, expected);
    EXPECT_FALSE(IsRunning());
}

TEST_F(AtLogin, TheServiceDecidesTheFirstStepTheLabelsAndTheJobNames)
{
    using enum ServiceType;
    for (auto [service, server, state] : {std::tuple{Korea, ServerType::Primary, LoginState::Notice},
                                          {Indonesia, ServerType::Primary, LoginState::Licence},
                                          {Indonesia, ServerType::Pk, LoginState::ChooseConnection},
                                          {Japan, ServerType::Test, LoginState::ChooseConnection},
                                          {America, ServerType::Test, LoginState::Notice}}) {
        Config().serviceType = service;
        Config().serverType = server;
        EXPECT_EQ(FirstLoginState(false), state) << Raw(service);
    }
    EXPECT_EQ(ServerListLine({.name = "Tarn", .userCount = 7, .property = 1}), "[New] Tarn (7 players)");
    EXPECT_EQ(GetUserCountLabel(3000), GetMsgString(826));
    Config().serviceType = Philippines;
    EXPECT_EQ(ServerListLine({.name = "Tarn", .userCount = 1501}), "Tarn(High)");
    Config().serviceType = Brazil;
    SetSexAndJobNames(kFemale);
    EXPECT_EQ(GetJobSpriteName(4025), "Mini Maga");
    EXPECT_EQ(GetJobSpriteName(4021), GetMsgString(1007));
}

} // namespace
