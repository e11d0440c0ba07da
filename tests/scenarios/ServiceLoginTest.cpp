// Every service that the client-information file can name logs in to the sample servers and lists its characters.
#include "base/Numeric.h"
#include "core/ClientInfo.h"
#include "session/CSession.h"
#include "support/Online.h"
#include "support/WindowPlay.h"
#include "ui/framework/UIWindowMgr.h"

namespace {

using enum ServiceType;

// A service, and whether its password goes out as a salted digest.
using Road = std::tuple<ServiceType, bool>;

class EveryService : public Online, public testing::WithParamInterface<Road> {
protected:
    EveryService()
    {
        m_setup.configure = [this, port = m_server.Port(sample::Stage::Account)](ClientInfo& config) {
            config.connection.port = config.connections.at(0).port = port;
            std::tie(config.serviceType, config.passwordEncrypt) = GetParam();
            // The one service whose password goes out enciphered needs a key.
            config.cipherKey.assign(16, 0x5a);
            config.cipherChain.assign(16, 0xa5);
        };
    }
};

// Some show a notice or a licence first, and one asks for a sub-connection: Online::LogIn answers them all.
TEST_P(EveryService, LogsInAndListsItsCharacters)
{
    LogIn();
    EXPECT_EQ(RequestCount(0x01db), std::get<bool>(GetParam()) ? 1u : 0u) << "the request for a salt";
    EXPECT_EQ(Session().m_account.serverName, "Tarnwick");
    EXPECT_THAT(TextsOf(WindowId::SelectChar), testing::Contains("Marrow"));
    EXPECT_THAT(Reports(), testing::IsEmpty()) << "nothing that the service's road shows is missing";
}

INSTANTIATE_TEST_SUITE_P(Roads, EveryService,
                         testing::Combine(testing::Values(Korea, America, Japan, China, Taiwan, Thailand, Indonesia,
                                                          Philippines, Malaysia, Singapore, Germany, India, Brazil,
                                                          Australia, Russia, Vietnam, Chile, France, Emirates),
                                          testing::Bool()),
                         [](const testing::TestParamInfo<Road>& info) {
                             return std::to_string(Raw(std::get<ServiceType>(info.param))) +
                                    (std::get<bool>(info.param) ? "Digest" : "Plain");
                         });

// The services whose launcher hands the client an account and a token: the client asks for no name.
class FromALauncher : public Online, public testing::WithParamInterface<ServiceType> {
protected:
    FromALauncher()
    {
        m_setup.arguments = {"-t:token", "marrow", "M", "Marrow"};
        m_setup.configure = [this, port = m_server.Port(sample::Stage::Account)](ClientInfo& config) {
            config.connection.port = config.connections.at(0).port = port;
            config.serviceType = GetParam();
        };
    }
};

TEST_P(FromALauncher, LogsInWithItsToken)
{
    LogIn();
    EXPECT_EQ(RequestCount(0x0825), 1u);
    EXPECT_THAT(TextsOf(WindowId::SelectChar), testing::Contains("Marrow"));
}

INSTANTIATE_TEST_SUITE_P(Roads, FromALauncher, testing::Values(Korea, Brazil, France),
                         [](const testing::TestParamInfo<ServiceType>& info) {
                             return std::to_string(Raw(info.param));
                         });

} // namespace
