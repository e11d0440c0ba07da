// What the log-in's windows ask of the mode.
#include "base/Clock.h"
#include "core/ClientInfo.h"
#include "core/ModeMsg.h"
#include "net/CLoginMode.h"
#include "net/LoginSupport.h"
#include "replay/CReplayMgr.h"
#include "script/Messages.h"
#include "session/CSession.h"
#include "ui/framework/CLanguage.h"
#include "ui/framework/Popups.h"
#include "ui/framework/SavedShortcuts.h"
#include "ui/framework/SendToWindow.h"
#include "ui/framework/UIWindowMgr.h"

namespace {

constexpr int kMsgConnectFailed = 1;
constexpr int kMsgConnectionLost = 2;

// Menu entries that have a text, with its message number. ShowCharSelectWnd leaves out an entry
// that is not listed here.
constexpr CodeMessage kCharMenuTexts[] = {
    {Raw(ButtonId::MarkSlot), 2163}, {Raw(ButtonId::MoveToSlot), 2164}, {Raw(ButtonId::Rename), 2165}};

void ChooseEmiratesLanguage(bool isArabic)
{
    WindowMgr().m_rightToLeft = isArabic;
    Language().SetUserLanguage(isArabic ? LanguageId::Arabic : LanguageId::English);
    Language().SetLanguageFolder(isArabic ? "uae\\" : "english\\");
    // The reload comes last, so that it runs with the new language and folder already set.
    Session().ReloadLanguageTables();
}

// Copies the server's record into the session. Hit and spell points go through the session's
// setters, and the other values straight into its status.
void CopyStatus(const CHARACTER_INFO& character, CSession& session)
{
    PlayerStatus& status = session.m_status;
    status.speed = character.speed;
    status.level = character.level;
    status.jobLevel = character.jobLevel;
    status.skillPoint = character.skillPoint;
    status.statusPoint = character.statusPoint;
    status.stat = character.stats;
    status.exp = character.exp;
    status.jobExp = character.jobExp;
    status.money = character.money;
    status.standing = character.standing;
    status.manner = character.manner;
    session.SetHp(character.hp);
    session.SetMaxHp(character.maxHp);
    session.SetSp(character.sp);
    session.SetMaxSp(character.maxSp);
}

} // namespace

// Questions return their answer from inside the switch, while the other messages break and give an
// empty result. A number without a case here goes on to CMode.
MsgArg CLoginMode::OnMsg(int msg, const MsgArgs& args)
{
    switch (static_cast<LoginMsg>(msg)) {
    case LoginMsg::Command:
        OnCommand(args[0].As<LoginCommand>());
        break;
    case LoginMsg::ConnectionLost:
        // The refusal can still be read at this point, because Disconnect leaves that flag alone
        // and only the next Connect clears it.
        StartOverAfter(Connection().WasRefused() ? kMsgConnectFailed : kMsgConnectionLost);
        break;
    case LoginMsg::AccountTimeout:
        StartOverAfter(kMsgConnectFailed);
        // The clock that OnChangeState sets on entering a state is started afresh here too.
        m_stateStartTime = Now();
        break;
    case LoginMsg::Disconnect:
        Connection().Disconnect();
        [[fallthrough]];
    case LoginMsg::GoToLogin:
        StartOver();
        break;
    case LoginMsg::AcceptNotice:
        if (args[1].As<ButtonId>() == ButtonId::Close)
            SendMsg(ModeMsg::Quit);
        else
            GoTo(LoginState::ChooseConnection);
        break;

    case LoginMsg::SelectConnection:
        ChooseConnection(args[0].Int());
        break;
    case LoginMsg::SelectSubConnection:
        m_subConnectionIndex = args[0].Int();
        // ReadSubConnectionList fills the list only while it is empty. Clearing it here lets the
        // next visit build the list of whichever connection is chosen then.
        m_subConnections.clear();
        SelectSubConnection(Session().m_account.connectionIndex, args[0].Int());
        GoTo(LoginState::EnterAccount);
        break;
    case LoginMsg::SelectServer:
        m_selectedServer = args[0].Int();
        SelectServer(args[0].Int());
        break;
    case LoginMsg::SelectMap:
        if (const OfferedMap* map = ElementAt(m_mapStates, args[0].Int())) {
            // RequestMap sends the index of the first element, so the list is cut down to the
            // chosen map: row 2 of three leaves that one alone. The braces copy the element before
            // the vector is overwritten. Afterwards `map` must not be used, as it pointed into the
            // old contents. Row -1 finds no element and changes nothing.
            m_mapStates = {*map};
            GoTo(LoginState::RequestMap);
        }
        break;
    case LoginMsg::CancelList:
        OnCancelList();
        break;

    case LoginMsg::SetPassword:
        m_password = args[0].Text();
        break;
    case LoginMsg::SetAccountName:
        // The name is kept twice: SendLoginRequest uses the mode's copy, and the session has its
        // own.
        Session().m_account.loginName = m_accountName = args[0].Text();
        break;
    case LoginMsg::Connect:
        GoTo(LoginState::ConnectAccountServer);
        break;

    case LoginMsg::FindCharacter:
        return FindCharacter(args[0].Int());
    case LoginMsg::GetLastCharacter:
        // The pointer leads into m_chars, so it holds only until that vector changes.
        return m_chars.empty() ? nullptr : &m_chars.back();
    case LoginMsg::MenuSelected:
        // The argument is a row of the open menu, and m_charMenuCodes turns it back into the
        // button that ShowCharSelectWnd put there. A row outside the list sends nothing.
        if (const ButtonId* command = ElementAt(m_charMenuCodes, args[0].Int()))
            SendToWindow(WindowId::SelectChar, WindowMsg::Command, *command);
        break;
    case LoginMsg::AdoptCharacter:
        AdoptCharacter();
        break;
    case LoginMsg::GetBillingText:
        args[0].Store(m_billingInfo.Text());
        break;
    case LoginMsg::SetDeleteText:
        WindowMgr().InvalidateAllWnds();
        m_deleteCharText = args[0].Text();
        break;
    case LoginMsg::GetDeleteText:
        return m_deleteCharText;

    case LoginMsg::ConfirmMakeChar:
        GoTo(LoginState::RequestMakeChar);
        break;
    case LoginMsg::GetNewCharName:
        return m_newCharName;
    case LoginMsg::SetNewCharName:
        m_newCharName = args[0].Text();
        break;
    case LoginMsg::GetMakeCharParams:
        return &m_makeCharParams;
    case LoginMsg::SetMakeCharParams:
        m_makeCharParams = args[0].Record<MakeCharParams>();
        break;

    case LoginMsg::CancelReplayList:
        break;
    case LoginMsg::OpenReplayList:
        // ReturnToReplays sends this message again after a replay. Setting the flag a second time
        // changes nothing.
        Connection().DisableSending();
        GoTo(LoginState::ChooseReplay);
        break;
    case LoginMsg::StartReplay:
        SetSexAndJobNames(ReplayMgr().Info().sex);
        GoTo(LoginState::StartReplay);
        break;
    default:
        return CMode::OnMsg(msg, args);
    }
    return {};
}

void CLoginMode::OnCommand(LoginCommand command)
{
    switch (command) {
    case LoginCommand::MakeChar:
        return GoTo(LoginState::MakeChar);
    case LoginCommand::Play:
        return GoTo(LoginState::RequestPlay);
    case LoginCommand::BackToChars:
        return GoTo(LoginState::ChooseChar);
    case LoginCommand::DeleteChar:
        return GoTo(LoginState::RequestDeleteChar);
    case LoginCommand::BackToServers:
        // In any other state the command is ignored, so it cannot cut a connection on which a
        // request is still waiting for its answer.
        if (CurrentState() == LoginState::ChooseChar) {
            WindowMgr().RemoveAllWindows();
            Connection().Disconnect();
            GoTo(LoginState::ChooseServer);
        }
    }
}

// The state tells which list was closed. Leaving the servers or replays closes the socket and
// starts over, whereas leaving the maps keeps the connection to the character server and returns
// to its characters. In other states nothing happens.
void CLoginMode::OnCancelList()
{
    if (IsOneOf(CurrentState(), LoginState::ChooseServer, LoginState::ChooseReplay))
        SendMsg(LoginMsg::Disconnect);
    else if (CurrentState() == LoginState::ChooseMap)
        GoTo(LoginState::ChooseChar);
}

void CLoginMode::SelectServer(int row)
{
    constexpr int kPayingOnly = 3;
    constexpr int kMsgPayingOnly = 764;
    const SERVER_INFO* server = ElementAt(m_servers, row);
    // Row -1, meaning no selection, ends here and leaves the list as it is.
    if (!server)
        return;
    if (server->state == kPayingOnly) {
        TellMessage(kMsgPayingOnly);
        // Entering the same state again removes the windows and builds the server list anew, so
        // the player can pick another row.
        return GoTo(LoginState::ChooseServer);
    }
    Session().SetServerName(server->name);
    Session().m_trade.returnsOffer = false;
    // Kept in the log-in progress and not in the mode, because the way back from the game starts a
    // new log-in mode that connects to this address again.
    Login().charServer = server->address;
    GoTo(LoginState::ConnectCharServer);
}

void CLoginMode::ChooseConnection(int row)
{
    // Stored before the state changes, since the sub-connection list is looked up by this index.
    Session().m_account.connectionIndex = row;
    SelectConnection(row);
    // Row 1 is the Arabic connection, and every other row gives English.
    if (IsService(ServiceType::Emirates))
        ChooseEmiratesLanguage(row == 1);
    GoTo(IsService(ServiceType::Thailand) ? LoginState::ChooseSubConnection : LoginState::EnterAccount);
}

void CLoginMode::AdoptCharacter()
{
    CSession& session = Session();
    PlayerState& player = session.m_player;
    // The slot is set first, and the two loads run even when no character is found in it. In that
    // case the rest of the player state stays as it was.
    player.slot = Login().chosen.slot;
    LoadShortcutItem();
    LoadSkillUseLevelInfo();
    const CHARACTER_INFO* character = FindCharacter(player.slot);
    if (!character)
        return;

    player.gid = character->gid;
    player.recordByte = character->recordByte;
    player.look = character->look;
    player.bodyState = character->states[0];
    player.healthState = character->states[1];
    player.option = character->states[2];
    CopyStatus(*character, session);
    // The refreshes come after the copying, so that they work from the new character's values.
    session.RefreshSkillTree();
    session.RefreshAllWindows();
}

bool CLoginMode::ShowCharSelectWnd(std::span<const ButtonId> entries)
{
    m_charMenuCodes.clear();
    TextLines texts;
    for (ButtonId entry : entries) {
        // An entry without a text is left out of both lists, which keeps menu row and code at the
        // same index. If the second of three entries has no text, rows 0 and 1 stand for the first
        // and the third.
        if (const int text = MessageOfCode(kCharMenuTexts, Raw(entry), 0)) {
            m_charMenuCodes.push_back(entry);
            texts.push_back(GetMsgString(text));
        }
    }
    UIWindow* menu = OpenContextMenu(WindowId::NoOwner, texts);
    if (!menu)
        return false;
    // Kept inside the screen, and never left of or above its first pixel, wherever the pointer was dragged.
    constexpr int kLeast = 1;
    menu->Move({std::max(menu->X(), kLeast), std::max(menu->Y(), kLeast)});
    return true;
}
