// What the account server tells the player besides its answer: refusals that lead to the web, and notices.
#include "AtLogin.h"

#include <cstdlib>
#include <ctime>

namespace {

TEST_F(AtLogin, ARefusalOpensTheAccountPageOnlyWhenThePlayerAgrees)
{
    struct Case {
        std::string_view what;
        ServiceType service;
        Packet packet;
        std::optional<Key> answer; // to the box, when there is one
        bool opens;
    };
    const Case cases[] = {
        {"a new password first", ServiceType::Korea, Packet(0x006A).U8(16), Key::Return, true},
        {"not paid for", ServiceType::America, Packet(0x0081).U8(6), Key::Return, true},
        {"not paid for, declined", ServiceType::America, Packet(0x0081).U8(6), Key::Escape, false},
        {"a new password first, elsewhere", ServiceType::America, Packet(0x006A).U8(16), std::nullopt, false},
    };
    constexpr std::string_view kPage = "https://tarnwick.example/account";
    for (const Case& test : cases) {
        m_configure = [&test, kPage](ClientInfo& config) {
            config.serviceType = test.service;
            config.accountPage = kPage;
        };
        Start();
        m_record.openedAddresses.clear();
        if (test.answer)
            AnswerBox(*test.answer);
        Receive(test.packet);
        EXPECT_EQ(m_record.openedAddresses, test.opens ? TextLines{std::string(kPage)} : TextLines{}) << test.what;
        EXPECT_FALSE(IsRunning()) << test.what;
    }
}

TEST_F(AtLogin, OnlyTheRefusalsThatNameADateFillTheirMessageWithIt)
{
    std::string messages;
    for (int id = 0; id <= 449; ++id)
        messages += id == 9 || id == 449 ? "Refused %s#" : "#";
    m_folder.Write("data/msgStringTable.txt", messages);
    for (const auto& [code, text] : {std::pair{3, "Refused %s(3)"}, {6, "Refused May 3(6)"}}) {
        RestartAs(ServiceType::America);
        LoadMsgStringTable();
        AnswerBox();
        Receive(Packet(0x006A).U8(code).Text("May 3", 20));
        EXPECT_EQ(m_boxes.back(), text);
    }
}

TEST_F(AtLogin, TheShutdownNoticeTellsTheEndOfPlayInLocalTime)
{
    setenv("TZ", "UTC", 1);
    tzset();
    constexpr uint32_t kEnd = 1'767'229'323; // 2026-01-01 01:02:03
    AnswerBox();
    Connection().Feed(Packet(0x0986).U32(kEnd).U32(kEnd + 3600).Build());
    Receive(Packet(0x0986).U32(kEnd + 86400).U32(0)); // under the first box, and so never seen
    EXPECT_THAT(m_boxes, ElementsAre("Your play time ends on 2026-01-01 at 01:02:03."));
    EXPECT_TRUE(IsRunning());
}

} // namespace
