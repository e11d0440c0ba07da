// What happens on entering each state of the log-in.
#include "base/Clock.h"
#include "base/CodePage.h"
#include "core/Cipher.h"
#include "core/ClientInfo.h"
#include "core/File.h"
#include "core/ModeMgr.h"
#include "net/CLoginMode.h"
#include "net/LoginSupport.h"
#include "net/Send.h"
#include "platform/SettingsStore.h"
#include "replay/CReplayFileList.h"
#include "replay/CReplayMgr.h"
#include "replay/ReplaySaveData.h"
#include "script/Localization.h"
#include "script/Messages.h"
#include "session/CSession.h"
#include "session/MapTables.h"
#include "session/TextRules.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/game/UIWaitWnd.h"
#include "ui/login/UISelectServerWnd.h"
#include "ui/party/CPartyBookingData.h"

namespace {

constexpr int kMsgConnectFailed = 1;
constexpr int kMsgConnecting = 122;
constexpr int kMsgMakingChar = 123;
constexpr int kMsgDeletingChar = 124;
constexpr size_t kCredentialSize = 24;

// The window gets the message with which it is to answer, so one window serves both the first
// notice and the one before the replays.
void ShowNotice(bool isSecondWarning, LoginMsg reply)
{
    WindowMgr().SetScreenImage(
        FindPicture(isSecondWarning ? "login_interface\\warning2.bmp" : "login_interface\\warning.bmp"));
    WindowMgr().MakeAndSend(WindowId::NoticeConfirm, WindowMsg::SetReplyMsg, reply);
}

void ShowLicence()
{
    UIWindow* window = WindowMgr().MakeWindow(WindowId::SayDialog);
    if (!window)
        return;
    window->Resize({400, 300});
    window->Move({CenterToScreenX(120), CenterToScreenY(90)});
    // AcceptNotice tells the answers apart by button: Close quits the program, and any other
    // button goes on to the connections.
    window->SendMsg(nullptr, WindowMsg::AddButton, ButtonId::Close, "btn_disagree");
    window->SendMsg(nullptr, WindowMsg::AddButton, ButtonId::Next, "btn_agree");
    // A licence file that cannot be loaded gives an empty text, and the window with its two
    // buttons still appears.
    window->SendMsg(nullptr, WindowMsg::AddTalkText, LoadTextFile(GetLocalizedPath("licence.txt")).value_or(""), 0,
                    IsService(ServiceType::Indonesia) ? 53 : 58);
    window->SendMsg(nullptr, WindowMsg::SetReplyMsg, LoginMsg::AcceptNotice);
}

// Puts up the list window shared by connections, servers and maps. The chosen row comes back as
// the argument of `reply`, so the lines must stand in the same order as the caller's own list.
// Gives null when the window cannot be made.
UIWindow* ShowList(LoginMsg reply, std::string_view setting, const TextLines& lines, const TextLines& balloons = {})
{
    auto* window = WindowMgr().MakeWindow<UISelectServerWnd>(WindowId::SelectServer);
    if (!window)
        return nullptr;
    window->SendMsg(nullptr, WindowMsg::SetReplyMsg, reply, setting);
    window->SetEntries(lines, balloons);
    // Sent after the entries, because before them there is no row to select.
    window->SendMsg(nullptr, WindowMsg::Select);
    return window;
}

// A connection without sub-connections is its own only one.
std::vector<CONNECTION_ENTRY> SubConnectionsOf(int index)
{
    const ConnectionInfo* connection = ElementAt(Config().connections, index);
    if (!connection)
        return {};
    return connection->subConnections.empty() ? std::vector<CONNECTION_ENTRY>{*connection} : connection->subConnections;
}

// Opens the pad that the PIN mode calls for, and none in a mode not named here. Ask opens the
// input pad as it is, and AskChange presses Change on it. AskNew opens the edit pad and presses
// Change, then Ok, while AskNewAgain opens the edit pad and presses nothing.
void ShowSecondPassword()
{
    PinState& pin = Session().m_pin;
    if (!IsOneOf(pin.mode, PinMode::Ask, PinMode::AskChange, PinMode::AskNew, PinMode::AskNewAgain))
        return;
    pin.enteringNew = IsOneOf(pin.mode, PinMode::AskNew, PinMode::AskNewAgain);
    UIWindow* pad =
        WindowMgr().MakeWindow(pin.enteringNew ? WindowId::SecondPasswordEdit : WindowId::SecondPasswordInput);
    if (pad && IsOneOf(pin.mode, PinMode::AskChange, PinMode::AskNew))
        pad->SendMsg(nullptr, WindowMsg::Command, ButtonId::Change);
    if (pad && pin.mode == PinMode::AskNew)
        pad->SendMsg(nullptr, WindowMsg::Command, ButtonId::Ok, 1);
}

void ShowCharacters()
{
    Session().SetEquipedArrowIndex(0);
    Session().ClearQuestList();
    WindowMgr().MakeWindow(WindowId::SelectChar);
    Session().ResetOnMapChange();
    Session().ResetSelections();
    WindowMgr().DeleteWindow(WindowId::ReplayRecControl);
    // Comes last, so that the character window already exists when a pad is opened.
    ShowSecondPassword();
}

// The fields before the token have fixed widths, 4 + 1 + 51 + 17 + 15 = 88 bytes, so the token
// starts at the same place however long the account name is. It goes last because its own length
// is not fixed here.
Packet TokenRequest(const PreLogin& login)
{
    return Packet(0x0825)
        .U32(Config().connection.version)
        .U8(GetClientType())
        .Text(login.account, 51)
        .UnterminatedText(GetMacAddressText(), 17)
        .UnterminatedText(LocalAddress().value_or("111.111.111.111"), 15)
        .Append(login.token);
}

} // namespace

// Runs the entry step of the state just reached, which it reads from CurrentState and not from its
// argument. The old windows go first, since the step may open new ones. The steps that ask a
// server for something send the request and return, and the answer is met in a later frame.
void CLoginMode::OnChangeState(int)
{
    const CHARACTER_INFO& chosen = Login().chosen;
    m_stateStartTime = Now();
    WindowMgr().RemoveAllWindows();
    // These three states leave the picture behind their windows as it was.
    if (!IsOneOf(CurrentState(), LoginState::Licence, LoginState::ChooseMap, LoginState::RequestMap))
        WindowMgr().ClearScreenImage();

    switch (CurrentState()) {
    case LoginState::Notice:
        return ShowNotice(IsService(ServiceType::Korea), LoginMsg::AcceptNotice);
    case LoginState::Licence:
        return ShowLicence();
    case LoginState::ChooseConnection:
        if (!ReadConnectionList())
            return StartOver();
        return ShowConnections(m_connections, LoginMsg::SelectConnection);
    case LoginState::ChooseSubConnection:
        if (!ReadSubConnectionList(Session().m_account.connectionIndex))
            return StartOver();
        return ShowConnections(m_subConnections, LoginMsg::SelectSubConnection);
    case LoginState::EnterAccount:
        return EnterAccountStep();
    case LoginState::ConnectAccountServer:
        return ConnectAccountServer();
    case LoginState::ChooseServer:
        return ShowServers();
    case LoginState::ConnectCharServer:
        return ConnectCharServer();
    case LoginState::ChooseChar:
        return ShowCharacters();
    case LoginState::ChooseMergedChar:
        Session().SetEquipedArrowIndex(0);
        WindowMgr().MakeWindow(WindowId::SelectCharAfterMerge);
        return;
    case LoginState::MakeChar:
        WindowMgr().MakeWindow(WindowId::MakeChar);
        return;
    case LoginState::RequestPlay:
        SendPacket(Packet(0x0066).U8(chosen.slot));
        return ShowWaitWnd(kMsgConnecting);
    case LoginState::RequestMakeChar:
        // Name, slot, palette and style come from the chosen record, not from m_makeCharParams.
        // The palette goes before the style.
        SendPacket(Packet(0x0970)
                       .Text(chosen.name, CHARACTER_INFO::kNameSize)
                       .U8(chosen.slot)
                       .U16(chosen.look.headPalette)
                       .U16(chosen.look.headStyle));
        return ShowWaitWnd(kMsgMakingChar);
    case LoginState::RequestDeleteChar:
        return RequestDeleteChar();
    case LoginState::ChooseMap:
        return ShowMaps();
    case LoginState::RequestMap:
        // SelectMap has cut the list down to the chosen map, so the first element is the one to
        // ask for. An empty list asks for index 0.
        return SendPacket(Packet(0x0841).U8(chosen.slot).U8(m_mapStates.empty() ? 0 : m_mapStates[0].index));
    case LoginState::ConnectMapServer:
        return ConnectMapServer();
    default:
        return EnterReplayState(CurrentState());
    }
}

// Fills the list from the configuration once and reuses it afterwards. False means that there is
// nothing to offer or that the list is to stay hidden, and the caller then starts over.
bool CLoginMode::ReadConnectionList()
{
    if (m_connections.empty()) {
        if (Config().connections.empty())
            return false;
        m_connections.assign(Config().connections.begin(), Config().connections.end());
    }
    return !Config().hideAccountList;
}

// Offered even when the index names no connection: the list is then empty, and the player goes back from it.
bool CLoginMode::ReadSubConnectionList(int connectionIndex)
{
    if (m_subConnections.empty())
        m_subConnections = SubConnectionsOf(connectionIndex);
    return !Config().hideAccountList;
}

void CLoginMode::ShowConnections(const std::vector<CONNECTION_ENTRY>& entries, LoginMsg reply)
{
    TextLines lines, balloons;
    for (const CONNECTION_ENTRY& entry : entries) {
        lines.push_back(entry.display);
        balloons.push_back(entry.balloon);
    }
    // The connection lists alone get an exit button. The server and map lists use the same window
    // without it.
    if (UIWindow* window = ShowList(reply, "NUMACCOUNT", lines, balloons))
        window->SendMsg(nullptr, WindowMsg::ShowExitButton);
}

void CLoginMode::ShowServers()
{
    ReplayMgr().SetState(kReplayIdle);
    TextLines lines;
    // One line for each server, without gaps, because SelectServer uses the returned row as an
    // index into m_servers.
    for (const SERVER_INFO& server : m_servers)
        lines.push_back(ServerListLine(server));
    ShowList(LoginMsg::SelectServer, "NUMSERVER", lines);
}

void CLoginMode::ShowMaps()
{
    TextLines lines;
    for (const OfferedMap& map : m_mapStates)
        lines.push_back(GetMapDisplayName(MakeRswName(map.name)));
    ShowList(LoginMsg::SelectMap, "NUMZONE", lines);
}

// A launcher's token is good for one log-in; after it, the player goes back to the launcher.
void CLoginMode::EnterAccountStep()
{
    if (Session().m_preLogin) {
        // The exchange empties the session's token while keeping it here for TokenRequest. When
        // this state is entered again, the first test fails and the second one quits.
        Login().launcherLogin = std::exchange(Session().m_preLogin, std::nullopt);
        GoTo(LoginState::ConnectAccountServer);
    } else if (Login().launcherLogin) {
        ModeMgr().Quit();
    } else {
        WindowMgr().MakeWindow(WindowId::Login);
    }
}

// True means only that connecting has begun, but requests can be queued at once. After false, the
// failure has been shown and the log-in started over, so the caller has nothing left to do but
// return.
bool CLoginMode::ConnectTo(const SERVER_ADDR& address)
{
    if (Connection().Connect(address))
        return true;
    FailToConnect();
    return false;
}

void CLoginMode::FailToConnect()
{
    // SendLoginRequest also ends here when it has no cipher, and then the socket is already open
    // and must be closed.
    Connection().Disconnect();
    WindowMgr().ErrorMsg(GetMsgString(kMsgConnectFailed), {.kind = BoxKind::NoButton});
    StartOver();
}

void CLoginMode::ConnectAccountServer()
{
    const ConnectionInfo& server = Config().connection;
    if (!ConnectTo({server.address, server.port}))
        return;
    // SendPacket draws a key for every request. The generator is switched off before the first
    // one, so that keys still running from an earlier server do not change its id.
    GeneratePacketKey(CPacketKeyGenerator::kSwitchOff);
    // False comes after FailToConnect has started over, and a wait window must not be laid over
    // that.
    if (SendLoginRequest())
        ShowWaitWnd(kMsgConnecting);
}

bool CLoginMode::SendLoginRequest()
{
    if (Config().passwordEncrypt) {
        // Only this bare request goes out now. The name and password are not part of it.
        SendPacket(Packet(0x01DB));
        return true;
    }
    // In other services a launcher log-in falls through to the name and password below.
    if (Login().launcherLogin && IsService(ServiceType::Korea, ServiceType::Brazil, ServiceType::France)) {
        SendPacket(TokenRequest(*Login().launcherLogin));
        return true;
    }

    // Brought to the full 24 bytes before it is encrypted, so the cipher's input has the same size
    // for every password.
    Bytes password = ByteWriter().UnterminatedText(m_password, kCredentialSize).Take();
    if (IsService(ServiceType::Philippines)) {
        const std::optional<CAES> cipher = CAES::FromConfig();
        // Without a cipher the log-in is given up, so the password is not sent in the plain.
        if (!cipher) {
            FailToConnect();
            return false;
        }
        password = cipher->Encrypt(password);
    }
    SendPacket(Packet(0x0064)
                   .U32(Config().connection.version)
                   .UnterminatedText(m_accountName, kCredentialSize)
                   .Append(password)
                   .U8(GetClientType()));
    return true;
}

void CLoginMode::ConnectCharServer()
{
    // Done before connecting, so the booking data is reset even when the connection fails.
    Session().PartyBooking().Reset();
    if (!ConnectTo(Login().charServer))
        return;
    GeneratePacketKey(CPacketKeyGenerator::kSwitchOff);
    const AccountState& account = Session().m_account;
    SendPacket(
        Packet(0x0065).U32(account.aid).U32(account.loginKey1).U32(account.loginKey2).U16(0).U8(Session().GetSex()));
    // Set anew for each connection. Without it, the four bytes ahead of the first packet would be
    // taken for a packet id and length. Setting it after the request is early enough, as sending
    // does not receive.
    Login().awaitsAccountEcho = true;
    ShowWaitWnd(kMsgConnecting);
}

void CLoginMode::RequestDeleteChar()
{
    constexpr size_t kBirthDateSize = 6;
    constexpr size_t kAddressSize = 50;
    // Only the slot of the chosen record can be relied on, so the id is taken from the character
    // found in that slot. An empty slot leads back to the list.
    const CHARACTER_INFO* character = FindCharacter(Login().chosen.slot);
    if (!character)
        return GoTo(LoginState::ChooseChar);
    // These services confirm a deletion with a text of up to 50 bytes, and the others with six
    // bytes of birth date.
    if (IsService(ServiceType::America, ServiceType::Germany, ServiceType::Brazil)) {
        SendPacket(Packet(0x01FB).U32(character->gid).Text(m_deleteCharText, kAddressSize));
    } else {
        Bytes birthDate = ByteWriter().UnterminatedText(m_deleteCharText, kBirthDateSize).Take();
        // Five typed digits still give a six-byte field, but its first byte becomes 0.
        if (IsService(ServiceType::Korea) && m_deleteCharText.size() < kBirthDateSize)
            birthDate[0] = 0; // an incomplete date reads as none
        SendPacket(Packet(0x0829).U32(character->gid).Append(birthDate));
    }
    ShowWaitWnd(kMsgDeletingChar);
}

void CLoginMode::ConnectMapServer()
{
    CSession& session = Session();
    session.m_map.enteredCount = 0;
    if (!ConnectTo(Login().mapServer))
        return;
    SettingsKey(kCashShopSettings).SetInt("CASH_CATEGORY", 0);
    LogInToMapServer();
    ShowWaitWnd(kMsgConnecting);
}

void CLoginMode::ShowReplayFiles()
{
    WindowMgr().ClearScreenImage();
    ReplayFileList().Scan();
    // The file list keeps the servers while the game mode plays a replay, and ReturnToReplays
    // takes them back from it.
    ReplayFileList().m_servers = m_servers;
    UIWindow* chooser = WindowMgr().MakeWindow(WindowId::SelectReplayData);
    if (!chooser)
        return;
    // Items are added in the order of the file list, and then the first is selected.
    for (const REPLAY_FILE_ENTRY& entry : ReplayFileList().Entries())
        chooser->SendMsg(nullptr, WindowMsg::AddItem, entry.name);
    chooser->SendMsg(nullptr, WindowMsg::Select, 0);
}

// The opened file's header says who the player is and where; chunk 3 brings the character's state.
void CLoginMode::StartReplay()
{
    CReplayMgr& replay = ReplayMgr();
    replay.SetState(kReplayLoaded);
    const ReplaySessionInfo& info = replay.Info();
    CSession& session = Session();
    session.SetPlayerName(info.playerName);
    session.m_map.name = info.mapName;
    session.m_map.type = info.mapType;
    session.SetPlayerPosDir(info.cellX, info.cellY, info.direction);
    WindowMgr().InitForMode(replay.HasOption(ReplayOption::Chatting), replay.HasOption(ReplayOption::Shortcut));
    // The reset must come before the restore, or it could wipe what the chunk has just brought.
    ResetReplayPlaybackState(session);
    RestoreReplayGroup1000(session, replay.ReadChunk(ReplayChunk::Character));
    // The switch comes last, when the session already holds the player, map and position. A map
    // named "abc" is opened as "abc.rsw".
    ModeMgr().Switch(ModeType::Game, info.mapName + ".rsw");
}

void CLoginMode::EnterReplayState(LoginState state)
{
    switch (state) {
    case LoginState::ReplayNotice:
        ApplyServiceTextFlag();
        // The file list is given its manager here, at the first replay step, before any file is
        // opened.
        ReplayFileList().SetReplayMgr(&ReplayMgr());
        return ShowNotice(true, LoginMsg::OpenReplayList);
    case LoginState::OpenReplay:
        // Only the result 1 counts as opened. Any other shows the message and goes back to the
        // list.
        if (ReplayFileList().Open(kReplayRead) == 1)
            return GoTo(LoginState::StartReplay);
        WindowMgr().ErrorMsg("리플레이 파일을 찾지 못하였습니다."_kotext, {.kind = BoxKind::Cancel});
        return GoTo(LoginState::ReturnToReplays);
    case LoginState::ReturnToReplays:
        // Taken back before ShowReplayFiles runs, because that copies m_servers into the file
        // list. The other way round, this mode's own list would replace the saved one.
        m_servers = ReplayFileList().m_servers;
        SendMsg(LoginMsg::OpenReplayList);
        [[fallthrough]];
    case LoginState::ChooseReplay:
        return ShowReplayFiles();
    case LoginState::StartReplay:
        return StartReplay();
    default:
        return;
    }
}
