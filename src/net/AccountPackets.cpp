// The answers of the account server, and the map server's answer to the request to enter.
#include "base/Clock.h"
#include "base/CodePage.h"
#include "core/Cipher.h"
#include "core/ClientInfo.h"
#include "core/DateTime.h"
#include "core/ModeMgr.h"
#include "core/TimeScheduler.h"
#include "net/CLoginMode.h"
#include "net/LoginSupport.h"
#include "net/Send.h"
#include "platform/Dialogs.h"
#include "script/Messages.h"
#include "session/CSession.h"
#include "ui/framework/ChatLines.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/game/UIWaitWnd.h"

#include <fmt/format.h>

namespace {

constexpr int kMsgAccessDenied = 9;
constexpr int kMsgPleaseWait = 121;
constexpr int kMsgConnecting = 122;
constexpr int kRefusalKeepsConnection = 18;

constexpr CodeMessage kRefusals[] = {
    {0, 6},       {1, 267},     {2, 8},       {4, 266},     {5, 310},     {6, 449},     {7, 439},     {8, 681},
    {9, 703},     {10, 704},    {11, 705},    {12, 706},    {13, 707},    {14, 708},    {15, 709},    {18, 1381},
    {19, 1751},   {20, 1752},   {21, 1786},   {99, 368},    {100, 809},   {101, 810},   {102, 811},   {103, 859},
    {104, 860},   {105, 1372},  {106, 1293},  {108, 1393},  {109, 1394},  {112, 2410},  {5011, 1839}, {5012, 823},
    {5013, 1789}, {5014, 1838}, {5015, 1840}, {5016, 1838}, {5017, 1841}, {5021, 1838}, {5050, 1830}, {5051, 5},
    {5052, 1838}, {5053, 1838}, {5054, 1789}, {5055, 1838}, {5056, 1838}, {5057, 1838}, {5058, 1838}, {5059, 1838},
    {5060, 1838}, {5061, 1838}, {5062, 266},
};

constexpr CodeMessage kBanReasons[] = {
    {1, 4},      {2, 5},      {3, 241},    {4, 264},    {5, 305},    {7, 439},    {8, 440},    {9, 529},    {10, 530},
    {11, 575},   {12, 576},   {13, 577},   {14, 578},   {16, 606},   {17, 607},   {18, 678},   {100, 1123}, {101, 1178},
    {102, 1179}, {103, 1309}, {104, 1310}, {105, 1311}, {108, 1582}, {109, 1583}, {110, 1589}, {113, 2021}, {114, 2344},
};

void TellWithCode(std::string_view text, int code)
{
    TellPlayer(fmt::format("{}({})", text, code));
}

void TellThenOpen(std::string_view text, std::string_view address)
{
    if (WindowMgr().ErrorMsg(text) == ButtonId::Ok)
        OpenWebAddress(address);
}

// In minutes. Equal negative values stand for ways of paying that have no time.
std::string RemainingTimeText(uint32_t flat, uint32_t metered)
{
    switch (flat == metered ? static_cast<int32_t>(flat) : 0) {
    case -1:
        return GetMsgString(725);
    case -2:
        return GetMsgString(680) + "\n";
    case -3:
        return GetMsgString(1052);
    }
    const uint32_t days = flat / 1440, hours = flat / 60 % 24, minutes = flat % 60;
    if (flat != 0 && metered != 0)
        return FormatMsg(726, days, hours, minutes, metered / 60, metered % 60);
    if (flat != 0)
        return GetMsgString(533) + "\n" + FormatMsg(677, days, hours, minutes);
    return metered != 0 ? GetMsgString(541) + "\n" + FormatMsg(679, metered / 60, metered % 60) : "\n";
}

std::string ShutdownText(std::time_t end)
{
    const DateParts at = CDateTime(end).GetParts();
    return FormatMsg(2348, at.year, at.month, at.day, at.hour, at.minute, at.second);
}

} // namespace

void CLoginMode::Ac_AcceptLogin(const PacketView& packet)
{
    constexpr int kMsgAway = 940;
    constexpr int kSexOffset = 10; // marks some kinds of account
    AccountState& account = Session().m_account;
    account.loginTick = Now();
    account.loginKey1 = packet.U32(4);
    account.aid = packet.U32(8);
    account.loginKey2 = packet.U32(12);
    account.loginValue3 = packet.U32(16);
    account.loginText = packet.Text(20, 26);
    Session().m_chat.autoReplyText = GetMsgString(kMsgAway);
    SetSexAndJobNames(packet.U8(46) >= kSexOffset ? packet.U8(46) - kSexOffset : packet.U8(46));
    ApplyServiceTextFlag();

    m_servers.clear();
    for (ByteView record : packet.Records(47, SERVER_INFO::kSize, kMostServers))
        m_servers.push_back(SERVER_INFO::Decode(record));
    m_password.clear();
    Connection().Disconnect();
    Login().wrongPasswordCount = 0;
    GoTo(LoginState::ChooseServer);
}

void CLoginMode::Ac_RefuseLogin(const PacketView& packet)
{
    constexpr size_t kTextSize = 19;
    if (GetPacketId(packet) == 0x083E)
        RefuseLogin(packet.Text(6, kTextSize), packet.I32(2));
    else
        RefuseLogin(GetPacketId(packet) == 0x006A ? packet.Text(3, kTextSize) : "", packet.U8(2));
}

void CLoginMode::RefuseLogin(std::string_view text, int code)
{
    if (code != kRefusalKeepsConnection)
        Connection().Disconnect();
    if (!RefuseInOwnWords(text, code)) {
        // Only these messages take the packet's text, mostly the end of a ban; the others stand as they are.
        const bool takesText = IsOneOf(code, 6, 100, 101, 5012);
        const int message = MessageOfCode(kRefusals, code, kMsgAccessDenied);
        TellWithCode(takesText ? FormatMsg(message, text) : GetMsgString(message), code);
    }
    ModeMgr().Quit();
}

// True for the refusals that do not get the usual box.
bool CLoginMode::RefuseInOwnWords(std::string_view text, int code)
{
    constexpr int kMostWrongPasswords = 3;
    const bool isKorea = IsService(ServiceType::Korea);
    switch (code) {
    case 1: // wrong password
        if (!isKorea || ++Login().wrongPasswordCount < kMostWrongPasswords)
            return false;
        TellThenOpen(
            "비밀번호를 3회 잘못입력하였습니다. 비밀번호를 확인해주세요.              클라이언트 실행을 종료합니다."_kotext,
            Config().homePage);
        return true;
    case 16: // this and 110 demand a new password
        if (isKorea)
            TellThenOpen("비밀 번호 변경 후, 다시 접속 해주시기 바랍니다."_kotext, Config().accountPage);
        return true;
    case 110:
        TellThenOpen(GetMsgString(2345), GetMsgStringRaw(2346));
        return true;
    case 17: // banned for cheating
        AskPlayer(FormatMsg(1380, text));
        return true;
    default:
        return false;
    }
}

void CLoginMode::Sc_NotifyBan(const PacketView& packet)
{
    constexpr int kUnpaid = 6;
    constexpr int kKoreanPlayLimit = 107;
    constexpr int kMsgDisconnected = 3;
    const int code = packet.U8(2);
    Connection().Disconnect();
    if (code == kUnpaid) {
        if (AskPlayer(GetMsgString(438)))
            OpenAccountPage();
    } else if (code != kKoreanPlayLimit) {
        TellWithCode(GetMsgString(MessageOfCode(kBanReasons, code, kMsgDisconnected)), code);
    } else if (IsService(ServiceType::Korea)) {
        TellWithCode(FormatMsg(1429, 9), code);
    }
    ModeMgr().Quit();
}

void CLoginMode::Ac_RemainingTime(const PacketView& packet)
{
    constexpr uint32_t kReadingTimeMs = 90'000;
    m_stateStartTime = Now() + kReadingTimeMs;
    TellPlayer(RemainingTimeText(packet.U32(2), packet.U32(6)));
}

void CLoginMode::Ac_AskBillingSwitch(const PacketView&)
{
    if (AskPlayer(GetMsgString(691)))
        SendPacket(Packet(0x01BF).U8(1));
    else
        SendMsg(LoginMsg::Disconnect);
}

void CLoginMode::Ac_NoEncryption(const PacketView&)
{
    ErrorMsg("No Packet Encryption !!!");
}

void CLoginMode::Ac_PasswordSalt(const PacketView& packet)
{
    constexpr int kCafeOffset = 10;
    const std::string salt(AsText(packet.Sub(4).Span()));
    const auto digest = Md5(Config().passwordEncrypt2 ? m_password + salt : salt + m_password);
    const bool isThai = IsService(ServiceType::Thailand);

    Packet request(isThai ? 0x01FA : IsService(ServiceType::Japan) ? 0x027C : 0x01DD);
    request.U32(Config().connection.version).UnterminatedText(m_accountName, 24).Append(digest).U8(GetClientType());
    if (const AccountState& account = Session().m_account; isThai)
        request.U8(account.connectionIndex + (account.pcFlag ? kCafeOffset : 0));
    SendPacket(request);
    ShowWaitWnd(kMsgConnecting);
}

void CLoginMode::Ac_NotifyText(const PacketView& packet)
{
    TellPlayer(packet.Text(4));
    StartOver();
}

void CLoginMode::Ac_NotifyUnclaimedItems(const PacketView&)
{
    TellMessage(1020);
}

void CLoginMode::Ac_ShutdownNotice(const PacketView& packet)
{
    constexpr uint32_t kHourSeconds = 3600;
    TellPlayer(ShutdownText(packet.U32(2)));
    const auto remind = [](std::time_t start, std::time_t) { PrintChat(ShutdownText(start), kChatRed); };
    auto schedule = std::make_unique<CPartialShutDownSchedule>(remind, kHourSeconds, CSchedule::Repeat::Endless);
    schedule->SetTimes(packet.U32(2), packet.U32(6));
    TimeScheduler().AddSchedule(std::move(schedule));
}

void CLoginMode::Zc_AcceptEnter(const PacketView& packet)
{
    AcceptMapEntry(packet);
    ShowWaitWnd(kMsgPleaseWait);
}

void CLoginMode::Zc_AcceptEnter2(const PacketView& packet)
{
    Session().m_player.enterByte = packet.U8(11);
    Zc_AcceptEnter(packet);
}

// The box comes while the map server's line is still open; it closes once the player has read it.
void CLoginMode::Zc_RefuseEnter(const PacketView&)
{
    TellMessage(kMsgAccessDenied);
    Connection().Disconnect();
    StartOver();
}
