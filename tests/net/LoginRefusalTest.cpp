// Refusals that send the player to the service's web pages.
#include "AtLogin.h"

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

} // namespace
