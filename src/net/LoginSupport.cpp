// The log-in's tables by service: first state, client type, server labels.
#include "net/LoginSupport.h"

#include "base/Clock.h"
#include "base/CodePage.h"
#include "core/ClientInfo.h"
#include "core/ModeMgr.h"
#include "net/Connection.h"
#include "net/LoginProgress.h"
#include "net/PackedCell.h"
#include "net/Send.h"
#include "platform/Dialogs.h"
#include "script/Messages.h"
#include "session/CSession.h"
#include "ui/framework/UIWindowMgr.h"

#include <fmt/format.h>

namespace {

using enum ServiceType;

// Chooses what the log-in shows and sends according to the configured service and server type, and
// carries out the entry into a map server. Tables and service checks yield the first state, the
// client type, the account page and the texts of the server list. Entry takes two calls that share
// the connection's hold: LogInToMapServer queues the request and sets the hold, and AcceptMapEntry
// lifts it once the server has answered.
struct ClientTypes {
    ServiceType service;
    // These defaults serve a service without a row: naming only the service leaves 2 for a test
    // server and 0 otherwise.
    uint8_t test = 2;
    uint8_t pk = 0;
    uint8_t other = 0;
};

constexpr ClientTypes kClientTypes[] = {
    {America, 14, 0, 1},    {Japan, 9, 28, 3},       {China, 4, 0, 4},          {Taiwan, 5, 0, 5},
    {Thailand, 10, 29, 7},  {Indonesia, 13, 34, 12}, {Philippines, 18, 27, 15}, {Malaysia, 16, 0, 16},
    {Singapore, 17, 0, 17}, {Germany, 20, 0, 20},    {India, 21, 0, 21},        {Brazil, 22, 0, 22},
    {Australia, 23, 0, 23}, {Russia, 25, 0, 25},     {Vietnam, 33, 32, 26},     {Chile, 2, 0, 30},
    {France, 2, 0, 31},     {Emirates, 35, 0, 35},
};

std::string WithMergedNames(const std::string& name)
{
    const std::pair<std::string_view, std::string_view> merged[] = {
        {"테일링"_ko, "리디아+펜릴"_kotext},
        {"글라리스"_ko, "아이리스+토르"_kotext},
        {"소린"_ko, "로키+발두르"_kotext},
        {"디포르테"_ko, "케이아스+오딘"_kotext},
    };
    for (const auto& [server, parts] : merged) {
        if (name == server)
            return fmt::format("{} - {}", name, parts);
    }
    return name;
}

// A state outside the table gives an empty label. Maintenance shows its message without a count,
// and this is decided before the Philippine wording, so that service shows it too.
std::string LoadLabel(const SERVER_INFO& server)
{
    constexpr int kMaintenance = 1;
    constexpr int kLabels[] = {483, 484, 609, 762, 763}; // by state
    const int* label = ElementAt(kLabels, server.state);
    if (!label)
        return {};
    if (server.state == kMaintenance)
        return GetMsgString(*label);
    if (!IsService(Philippines))
        return FormatMsg(*label, server.userCount);
    if (server.userCount <= 1500)
        return server.userCount <= 100 ? "(Ok)" : "(Normal)";
    return server.userCount <= 4000 ? "(High)" : "(Extreme)";
}

} // namespace

// A replay wins over every service rule. Korea gets the notice even on a Primary or Pk server,
// while Japan skips it on any server type. Indonesia sees the licence on Primary only; on a Test
// server it falls through to the notice.
LoginState FirstLoginState(bool isReplay)
{
    const ServerType server = Config().serverType;
    if (isReplay)
        return LoginState::ReplayNotice;
    if (IsService(Taiwan, Malaysia, Singapore, Brazil) || (IsService(Indonesia) && server == ServerType::Primary))
        return LoginState::Licence;
    const bool skipsNotice = IsOneOf(server, ServerType::Primary, ServerType::Pk) || IsService(Japan, China, Emirates);
    return skipsNotice && !IsService(Korea) ? LoginState::ChooseConnection : LoginState::Notice;
}

bool TellMessage(int message)
{
    return WindowMgr().ErrorMsg(GetMsgString(message)) == ButtonId::Ok;
}

// For the Philippines this gives 18 on a Test server, 27 on a Pk server and 15 on any other.
uint8_t GetClientType()
{
    const ClientTypes* row = FindRow(kClientTypes, &ClientTypes::service, Config().serviceType);
    const ClientTypes types = row ? *row : ClientTypes{Korea};
    if (Config().serverType == ServerType::Test)
        return types.test;
    return Config().serverType == ServerType::Pk ? types.pk : types.other;
}

std::string GetMacAddressText()
{
    // When no hardware address can be read, the text is 11-22-33-44-55-66, so callers always get
    // six pairs of digits.
    const auto bytes = HardwareAddress().value_or(std::array<uint8_t, 6>{0x11, 0x22, 0x33, 0x44, 0x55, 0x66});
    return fmt::format("{:02X}", fmt::join(bytes, "-"));
}

void OpenAccountPage()
{
    constexpr int kMsgAccountPage = 528;
    constexpr int kMsgPortalAccountPage = 1308;
    const bool viaPortal = IsService(Korea) && Session().m_options.channelCopId == 1;
    // Japan opens nothing. America and China use the configured address; the rest take theirs from
    // a message, which differs for Korean players with channelCopId 1.
    if (IsService(America, China))
        OpenWebAddress(Config().accountPage);
    else if (!IsService(Japan))
        OpenWebAddress(GetMsgStringRaw(viaPortal ? kMsgPortalAccountPage : kMsgAccountPage));
}

std::string ServerListLine(const SERVER_INFO& server)
{
    constexpr int kMsgNewServer = 482;
    return (server.property == 1 ? GetMsgString(kMsgNewServer) : "") + WithMergedNames(server.name) + LoadLabel(server);
}

const std::string& GetUserCountLabel(uint32_t userCount)
{
    constexpr int kMsgFewestUsers = 825; // one message for each larger crowd follows
    constexpr uint32_t kLimits[] = {1000, 3000, 6000, 10000};
    // Each limit belongs to the smaller crowd, because lower_bound stops at the first limit not
    // below the count: 1000 gives message 825, 1001 gives 826, and anything above 10000 gives 829.
    // The five messages must stay consecutive.
    return GetMsgString(kMsgFewestUsers + static_cast<int>(std::ranges::lower_bound(kLimits, userCount) - kLimits));
}

void ApplyServiceTextFlag()
{
    // A reference, so the session's own option changes. The flag can only be turned off here,
    // never on.
    bool& flag = Session().m_options.showName;
    flag = flag && !IsService(Indonesia, Germany, Brazil);
    SetServiceTextFlags(flag, flag);
}

bool TakeAccountEcho()
{
    constexpr size_t kAccountEchoSize = 4;
    if (!Login().awaitsAccountEcho)
        return false;
    Bytes echo;
    // A result of 0 keeps the flag set, so the next call tries again; any other result ends the
    // wait. The bytes themselves are not used.
    Login().awaitsAccountEcho = Connection().Recv(echo, kAccountEchoSize, true) == 0;
    return true;
}

void LogInToMapServer()
{
    const CSession& session = Session();
    // The key sequence has to start over before the first request of this connection is queued, or
    // client and server would count keys from different places.
    GeneratePacketKey(CPacketKeyGenerator::kSwitchOn);
    SendPacket(Packet(0x022D)
                   .U32(session.m_account.aid)
                   .U32(session.m_player.gid)
                   .U32(session.m_account.loginKey1)
                   .U32(Now())
                   .U8(session.GetSex()));
    // Set only after the request is queued: were that request held too, the acceptance that lifts
    // the hold could never come.
    Connection().SetHold(true);
}

// Reads the server time at offset 2 and the packed start cell in the three bytes from offset 6.
void AcceptMapEntry(const PacketView& packet)
{
    const PackedCell start = DecodePackedCell(packet, 6);
    CSession& session = Session();
    session.SetServerTime(packet.U32(2));
    session.SetPlayerPosDir(start.cell.x, start.cell.y, start.direction);
    ModeMgr().Switch(ModeType::Game, session.m_map.name + ".rsw");
    // Comes last, so that the player's start is stored and the switch to the map requested before
    // the waiting requests go out.
    Connection().SetHold(false);
}
