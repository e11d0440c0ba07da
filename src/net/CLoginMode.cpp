// The log-in mode's life and frame: the packet pump, the keep-alive, the time-outs and the drawing.
#include "net/CLoginMode.h"

#include "base/Clock.h"
#include "core/ClientInfo.h"
#include "core/Input.h"
#include "core/ModeMgr.h"
#include "core/Mouse.h"
#include "core/ResMgr.h"
#include "gamemode/GameState.h"
#include "graphics/CRenderer.h"
#include "guide/CEntryQueueMgr.h"
#include "net/LoginSupport.h"
#include "net/Send.h"
#include "replay/CReplayMgr.h"
#include "resource/SoundMgr.h"
#include "session/CGuildInfo.h"
#include "session/CSession.h"
#include "session/ItemFiles.h"
#include "ui/framework/SendToWindow.h"
#include "ui/framework/UIWindowMgr.h"

namespace {

// Runs the log-in mode frame by frame. OnUpdate and OnExternalUpdate both end in RunOneFrame,
// which takes messages, packets and input first, then looks at the time-out and draws. PollNetwork
// hands packets to HandlePacket, whose table leads from a packet id to a member function; those
// handlers, like CheckStateTimeout, ask for the next state instead of switching on the spot.
// m_stateStartTime and m_nextKeepAlive carry the timing from frame to frame, and both may lie
// ahead of the clock.
constexpr uint32_t kKeepAliveMs = 12'000;
constexpr int kTimeoutMs = 15'000;
constexpr int kThaiAccountTimeoutMs = 120'000;
constexpr int kMsgConnectFailed = 1;

bool HasTitleScreen()
{
    using enum ServiceType;
    return IsService(Korea, America, China, Taiwan, Malaysia, Singapore, Germany, India, Brazil, Russia);
}

} // namespace

// What is typed while logging in carries no charset tags.
CLoginMode::CLoginMode()
    : m_nextKeepAlive(Now() + kKeepAliveMs), m_savedMultiLang(std::exchange(Config().multiLanguage, false))
{
}

CLoginMode::~CLoginMode()
{
    // Undoes the switch-off done in the constructor, so the setting stays off for the whole life
    // of the object, past OnExit.
    Config().multiLanguage = m_savedMultiLang;
}

void CLoginMode::OnInit(std::string_view)
{
    SoundMgr().StopBgm();
    Mouse().ResetButtonState();
    ChangeState(Raw(Login().startState));
    // The start state serves one entry: it has just been read, so the next OnInit begins at
    // EnterAccount unless something sets it again.
    Login().startState = LoginState::EnterAccount;
    Progress().isFirstMap = true;
    Session().ResetForLogin();
    g_guildInfo.Clear();
    PreloadCommonSprites();
    SoundMgr().PlayBgm("bgm\\01.mp3");
    Session().ClearAllCashShopTabs();
    EntryQueueMgr().ForgetRequest();
}

void CLoginMode::OnExit()
{
    SoundMgr().StopAllSamples();
    ResMgr().UnloadUnlocked();
    Renderer().ClearSpriteCache();
}

void CLoginMode::OnUpdate()
{
    RunOneFrame(true);
}

// With poll set, the connection is polled first and the frame runs even when the mode is stopping;
// without it, a stopped mode or a requested quit means no frame.
void CLoginMode::OnExternalUpdate(bool poll)
{
    if (poll)
        Connection().PollAndMark();
    if (poll || (IsRunning() && !IsQuitRequested()))
        RunOneFrame(false);
}

void CLoginMode::RunOneFrame(bool withCornerText)
{
    ProcessMessages();
    PollNetwork();
    SendKeepAlive();
    Mouse().ReadState();
    WindowMgr().ProcessMouse();
    // A packet handled above can have stopped the mode, so this is asked again here. The drawing
    // below does not depend on it.
    if (IsRunning()) {
        CheckStateTimeout();
        UpdateTooltip();
    }
    if (!IsDisplayHidden())
        Draw(withCornerText);
}

void CLoginMode::Draw(bool withCornerText)
{
    UIWindowMgr& windows = WindowMgr();
    Renderer().Clear(true);
    windows.OnProcess();
    if (HasTitleScreen())
        windows.DrawTitleScreen();
    // Services without a title screen get the image in every state. The others get it in Notice
    // alone, drawn over the title screen.
    if (!HasTitleScreen() || CurrentState() == LoginState::Notice)
        windows.DrawScreenImage();
    windows.FlushInvalidates();
    windows.Draw();
    DrawMouseCursor();
    DrawFadeIn();
    // Over the cursor and the fade, like text written on the finished frame.
    if (withCornerText)
        windows.DrawCornerText();
    if (Renderer().DrawScene())
        Renderer().Flip();
    SaveScreenShot();
}

void CLoginMode::PollNetwork()
{
    if (g_replayPlaying)
        return;
    // There is no return after a failed poll: packets that RecvPacket can still deliver go through
    // the loop below.
    if (!Connection().Poll())
        SendMsg(LoginMsg::ConnectionLost);
    if (TakeAccountEcho())
        return;
    // The map server's acceptance stops the mode; what follows it is for the game.
    for (Bytes packet; IsRunning() && Connection().RecvPacket(packet);) {
        if (!HandlePacket(PacketView(packet)))
            Connection().ResetQueues();
    }
}

// False for an id that the log-in does not know.
bool CLoginMode::HandlePacket(const PacketView& packet)
{
    struct Handler {
        uint16_t id;
        void (CLoginMode::*handle)(const PacketView&) = nullptr; // none: ignored
    };
    using Mode = CLoginMode;
    // A row with just an id is known but ignored. Ids may share a handler, as the three log-in
    // refusals do. A new packet needs a row here, or its arrival resets the queues in PollNetwork.
    static constexpr Handler kHandlers[] = {
        {0x0069, &Mode::Ac_AcceptLogin},
        {0x006A, &Mode::Ac_RefuseLogin},
        {0x006B, &Mode::Hc_AcceptEnter},
        {0x006C, &Mode::Hc_RefuseEnter},
        {0x006D, &Mode::Hc_AcceptMakeChar},
        {0x006E, &Mode::Hc_RefuseMakeChar},
        {0x006F, &Mode::Hc_AcceptDeleteChar},
        {0x0070, &Mode::Hc_RefuseDeleteChar},
        {0x0071, &Mode::Hc_NotifyZoneServer},
        {0x0073, &Mode::Zc_AcceptEnter},
        {0x0074, &Mode::Zc_RefuseEnter},
        {0x0081, &Mode::Sc_NotifyBan},
        {0x0187},
        {0x01B5, &Mode::Ac_RemainingTime},
        {0x01BE, &Mode::Ac_AskBillingSwitch},
        {0x01C7, &Mode::Ac_NoEncryption},
        {0x01DC, &Mode::Ac_PasswordSalt},
        {0x01F1, &Mode::Ac_NotifyText},
        {0x020D, &Mode::Hc_BlockCharacter},
        {0x023D, &Mode::Ac_NotifyUnclaimedItems},
        {0x0283},
        {0x028B, &Mode::Hc_MergedCharList},
        {0x028E, &Mode::Hc_RenameCheck},
        {0x0290, &Mode::Hc_RenameResult},
        {0x02CA, &Mode::Hc_RefuseSelectChar},
        {0x02EB, &Mode::Zc_AcceptEnter2},
        {0x0448, &Mode::Hc_CharList2},
        {0x0828, &Mode::Hc_DeleteReserveResult},
        {0x082A, &Mode::Hc_DeleteResult},
        {0x082C, &Mode::Hc_DeleteCancelResult},
        {0x082D, &Mode::Hc_AcceptEnterHeader},
        {0x083E, &Mode::Ac_RefuseLogin},
        {0x0840, &Mode::Hc_MapStates},
        {0x0851},
        {0x08B9, &Mode::Hc_SecondPwdState},
        {0x08BB, &Mode::Hc_SecondPwdResult},
        {0x08BD, &Mode::Hc_SecondPwdResult},
        {0x08BF, &Mode::Hc_SecondPwdResult},
        {0x08C4, &Mode::Hc_SecondPwdResult},
        {0x08C6, &Mode::Hc_SecondPwdResult},
        {0x08D5, &Mode::Hc_SlotMoveResult},
        {0x08E3, &Mode::Hc_UpdateCharInfo},
        {0x08E4},
        {0x08FD, &Mode::Hc_RenameResult2},
        {0x0986, &Mode::Ac_ShutdownNotice},
        {0x099D, &Mode::Hc_CharListPage},
        {0x09A0, &Mode::Hc_CharListPageCount},
        {0x09A5, &Mode::Ac_RefuseLogin},
        {0x09C2},
    };
    const Handler* row = FindRow(kHandlers, &Handler::id, GetPacketId(packet));
    // Handlers read fixed offsets, such as U8(2) in Hc_RefuseEnter, without asking for the length,
    // so a packet without its fixed part is dropped here. It still counts as known.
    if (row && row->handle && packet.HasFixedPart())
        (this->*row->handle)(packet);
    return row != nullptr;
}

void CLoginMode::SendKeepAlive()
{
    using enum LoginState;
    // Due once the time lies past the due time, not at it.
    const bool isDue = static_cast<int32_t>(ElapsedSince(m_nextKeepAlive)) > 0;
    // The due time moves when a keep-alive is sent, not in other states. If it has lapsed by the
    // time one of these four is entered, the first frame there sends at once.
    if (IsOneOf(CurrentState(), ChooseChar, MakeChar, RequestDeleteChar, ChooseMergedChar) && isDue) {
        m_nextKeepAlive = Now() + kKeepAliveMs;
        SendPacket(Packet(0x0187).U32(Session().m_account.aid));
    }
}

void CLoginMode::CheckStateTimeout()
{
    // Under a box the time-out's own box could not show, and a state that is being left has had its answer.
    const int waited = static_cast<int32_t>(ElapsedSince(m_stateStartTime));
    // The wait is signed, so a start time 2000 ms ahead gives -2000 and not a huge number. Exactly
    // 15000 ms still counts as waiting.
    if (waited <= kTimeoutMs || WindowMgr().IsModalUp() || PendingState())
        return;
    switch (CurrentState()) {
    case LoginState::ConnectAccountServer: {
        const bool isThai = IsService(ServiceType::Thailand);
        // For other services the test above has already decided this. In Thailand a wait of 16000
        // ms gets past that test but not this one, so the player may get a cancel button;
        // AccountTimeout follows after 120000 ms.
        if (waited > (isThai ? kThaiAccountTimeoutMs : kTimeoutMs))
            SendMsg(LoginMsg::AccountTimeout);
        // Only the wait of the password-digest road can be given up early.
        if (isThai && Config().passwordEncrypt)
            SendToWindow(WindowId::Wait, WindowMsg::ShowCancelButton);
        break;
    }
    case LoginState::ConnectCharServer:
    case LoginState::ConnectMapServer:
        StartOverAfter(kMsgConnectFailed);
        break;
    // Unlike the connecting states, this one does not go back to the account step: the program is
    // asked to quit once the box is closed.
    case LoginState::ChooseServer:
        Connection().Disconnect();
        TellMessage(kMsgConnectFailed);
        ModeMgr().Quit();
        break;
    default:
        break;
    }
}

// Does not close the connection; a caller that still has one open uses StartOverAfter.
void CLoginMode::StartOver()
{
    Login().awaitsAccountEcho = false;
    GoTo(LoginState::EnterAccount);
}

void CLoginMode::StartOverAfter(int message)
{
    // Comes before the box, because the box runs frames and those would go on handling packets of
    // the connection being given up.
    Connection().Disconnect();
    TellMessage(message);
    StartOver();
}

// Null when no character has the slot. The pointer leads into m_chars, so don't keep it across a
// message box or a call of SetCharacters.
CHARACTER_INFO* CLoginMode::FindCharacter(int slot)
{
    return FindRow(m_chars, &CHARACTER_INFO::slot, slot);
}

// The list ends at its first record without a character.
int CLoginMode::GetLastCharSlot() const
{
    int last = -1;
    for (const CHARACTER_INFO& character : m_chars) {
        if (character.gid == 0)
            break;
        // The records need not be in slot order: slots 4, 0 and 2 give 4, not 2.
        last = std::max(last, character.slot);
    }
    return last;
}
