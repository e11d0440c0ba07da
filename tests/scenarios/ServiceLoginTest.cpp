// Every service that the client-information file can name logs in to the sample servers and lists its characters.
#include "base/Numeric.h"
#include "core/ClientInfo.h"
#include "session/CSession.h"
#include "support/Online.h"
#include "support/WindowPlay.h"
#include "ui/framework/UIWindowMgr.h"

namespace {

using enum ServiceType;

// What a service shows before its list of connections, and whether it asks for a sub-connection after it.
struct ServiceRoad {
    ServiceType service;
    WindowId first = WindowId::SelectServer;
    bool asksSubConnection = false;
};

constexpr ServiceRoad kRoads[] = {
    {Korea, WindowId::NoticeConfirm}, {America},   {Japan},
    {China},
    {Taiwan, WindowId::SayDialog},    {.service = Thailand, .asksSubConnection = true},
    {Indonesia, WindowId::SayDialog}, {Philippines},
    {Malaysia, WindowId::SayDialog},  {Singapore, WindowId::SayDialog},
    {Germany},                        {India},
    {Brazil, WindowId::SayDialog},    {Australia},
    {Russia},                         {Vietnam},
    {Chile},                          {France},
    {Emirates},
};

class EveryService : public Online, public testing::WithParamInterface<ServiceRoad> {
protected:
    EveryService()
    {
        m_setup.configure = [this, port = m_server.Port(sample::Stage::Account)](ClientInfo& config) {
            config.connection.port = config.connections.at(0).port = port;
            config.serviceType = GetParam().service;
            // The only service whose password goes out enciphered needs a key of its own.
            config.cipherKey.assign(16, 0x5a);
            config.cipherChain.assign(16, 0xa5);
        };
    }
};

TEST_P(EveryService, LogsInAndListsItsCharacters)
{
    const ServiceRoad road = GetParam();
    if (road.first == WindowId::NoticeConfirm) {
        UntilOpen(WindowId::NoticeConfirm);
        ClickButton(*this, WindowId::NoticeConfirm, ButtonId::Ok);
    } else if (road.first == WindowId::SayDialog) {
        UntilOpen(WindowId::SayDialog);
        ClickButton(*this, WindowId::SayDialog, ButtonId::Next); // agrees to the licence
    }
    if (road.asksSubConnection) {
        UntilOpen(WindowId::SelectServer);
        Press(Key::Return);
        Play(100); // the list of connections makes way for that of its sub-connections
    }
    LogIn();
    EXPECT_EQ(RequestCount(0x0064), 1u);
    EXPECT_EQ(Session().m_account.serverName, "Tarnwick");
    EXPECT_THAT(TextsOf(WindowId::SelectChar), testing::Contains("Marrow"));
}

INSTANTIATE_TEST_SUITE_P(Roads, EveryService, testing::ValuesIn(kRoads),
                         [](const testing::TestParamInfo<ServiceRoad>& info) {
                             return std::to_string(Raw(info.param.service));
                         });

} // namespace
