// The log-in window.
#include "ui/login/UILoginWnd.h"

#include "base/Numeric.h"
#include "core/ClientInfo.h"
#include "core/File.h"
#include "core/ModeMgr.h"
#include "net/LoginMsg.h"
#include "platform/Dialogs.h"
#include "platform/SettingsStore.h"
#include "resource/MoviePlayer.h"
#include "script/Messages.h"
#include "session/CSession.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UICheckBox.h"
#include "ui/controls/UIEditCtrl.h"
#include "ui/controls/UIStatic.h"
#include "ui/framework/Popups.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/login/LoginPrompts.h"

namespace {

constexpr ButtonId kSignUp{230};
constexpr ButtonId kIntro{248};
// Their two picture buttons come from MakeSiteButtons, and OnCommand turns them into the values 0
// and 2 of channelCopId.
constexpr ButtonId kOwnSite{322};
constexpr ButtonId kThirdSite{323};

constexpr int kButtonTop = 96;
constexpr Point kLastButton{234, kButtonTop};
constexpr Point kCancelUnshown{434, kButtonTop}; // right of the window until the wait asks for it
constexpr Bgr kFieldColour = Bgr::Of(242, 242, 242);
// In bytes, for the account and the password alike: three are refused, four pass.
constexpr size_t kShortestText = 4;
// A value of channelCopId, which ChooseSite fills with a row of the site list; so the second row,
// index 1, selects the portal.
constexpr int kPartnerPortal = 1;

constexpr int kMsgTooShort = 18;
constexpr int kMsgSignUp = 314;
constexpr int kMsgAskToSignUp = 662;

} // namespace

// The order matters here: the account edit must exist before the stored name is put into it, and
// the check box and the focus both depend on what was loaded.
void UILoginWnd::OnCreate(int, int)
{
    using enum ServiceType;
    AddButtons({{"login_interface\\btn_connect", ButtonId::Connect, {189, kButtonTop}},
                {"login_interface\\btn_exit", ButtonId::Exit, kLastButton},
                {"btn_cancel", ButtonId::Cancel, kCancelUnshown}});
    // Other services get neither button, since the intro button is nested in the same condition
    // and also needs its file, one directory above the working one.
    if (IsService(Korea, China, Germany, India, Australia, Russia)) {
        AddButton({"login_interface\\btn_request", kSignUp, {4, kButtonTop}, GetMsgString(kMsgSignUp)});
        if (IsFileExist("..\\openning.bik"))
            AddButton({"login_interface\\btn_intro", kIntro, {137, kButtonTop}});
    }
    m_enterButton = ButtonId::Connect;

    m_password = AddChild<UIEditCtrl>({92, 62, 100, 16},
                                      EditStyle{.maxLength = 24, .passwordChar = '*', .background = kFieldColour});
    m_account = AddChild<UIEditCtrl>({92, 30, 100, 16}, EditStyle{.maxLength = 50, .background = kFieldColour});
    // Sets m_savesAccount, which the check box below takes as its first state.
    LoadFromRegistry();

    auto* save = AddChild<UICheckBox>({232, 33});
    save->SetBitmaps("login_interface\\chk_saveon.bmp", "login_interface\\chk_saveoff.bmp");
    save->SetCheckNotify(m_savesAccount);
    // A name that was restored leaves only the password to type, so the focus starts there;
    // otherwise it starts at the name.
    WindowMgr().SetFocusEdit(m_account->GetTextLength() > 0 ? m_password : m_account);
}

// Runs on connecting, on Exit, on every change of the check box and through StoreInfo, so it must
// bear being called repeatedly. It reads the account edit, which must still exist.
void UILoginWnd::SaveToRegistry()
{
    SettingsKey key;
    // Written in both cases: once the box is off, a name kept by an earlier run is overwritten and
    // not merely ignored.
    key.SetText("ID", m_savesAccount ? m_account->GetText() : "");
    key.SetInt("CHECKSAVE", m_savesAccount);
    key.SetInt("BITWISE", 1);
}

void UILoginWnd::LoadFromRegistry()
{
    const SettingsKey key;
    // Just the value 1 counts as ticked. With any other number the name is not read at all and the
    // edit stays as it was created.
    m_savesAccount = key.GetInt("CHECKSAVE") == 1;
    if (m_savesAccount)
        m_account->SetText(key.GetText("ID").value_or(""));
}

void UILoginWnd::OnCommand(ButtonId id, const MsgArgs& args)
{
    if (id == ButtonId::Connect) {
        Connect();
    } else if (id == ButtonId::Exit) {
        // Saved before the question, so the choice is kept even if the player then decides to
        // stay.
        SaveToRegistry();
        if (AskToQuit())
            WindowMgr().PostDeleteWnd(this);
    } else if (id == ButtonId::Cancel) {
        // The window stays open; the login mode is merely told.
        SendToLogin(LoginMsg::AcceptNotice);
    } else if (id == ButtonId::CheckBox) {
        // The second argument carries the new state of the box. It is stored at once, without
        // waiting for a connection.
        m_savesAccount = args[1].Bool();
        SaveToRegistry();
    } else if (id == kSignUp) {
        SignUp();
    } else if (id == kIntro) {
        CMoviePlayer::PlayOpening(false);
    } else if (id == ButtonId::SecondDropDown) {
        // As high as its rows, up to three: two names give two rows, five names give three.
        const Size size{74, std::min(CountOf(m_siteNames), 3) * kDropDownRowHeight};
        m_isSiteListOpen = true;
        OpenDropDown(Id(), Rect::Of(GetGlobalCoor({61, kButtonTop}), size), m_siteNames);
    } else if (id == kOwnSite || id == kThirdSite) {
        Session().m_options.channelCopId = id == kOwnSite ? 0 : 2;
        Invalidate();
    }
}

MsgArg UILoginWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    if (msg == WindowMsg::ComboSelected) {
        // The row is checked before it is used, so an index outside the list changes nothing. The
        // base class still receives the message afterwards.
        if (m_isSiteListOpen && ElementAt(m_siteNames, args[0].Int()))
            ChooseSite(args[0].Int());
        Invalidate();
    } else if (msg == WindowMsg::ShowCancelButton) {
        // Moves the button from x 434, outside the window, to x 234, the place that Exit was
        // given.
        FindButton(ButtonId::Cancel)->Place(kLastButton);
    }
    return UIFrameWnd::OnMsg(sender, msg, args);
}

// A name or password that is too short ends it with a message, and the window stays as it is.
// Otherwise both are handed over, the name is saved and the window closes.
void UILoginWnd::Connect()
{
    PlayButtonSound();
    const std::string account = m_account->GetText();
    const std::string password = m_password->GetText();
    if (account.size() < kShortestText || password.size() < kShortestText)
        return TellPlayer(GetMsgString(kMsgTooShort));
    // The Connect message carries no arguments, so the password and the account have to be handed
    // over before it.
    SendToLogin(LoginMsg::SetPassword, password);
    SendToLogin(LoginMsg::SetAccountName, account);
    SendToLogin(LoginMsg::Connect);
    SaveToRegistry();
    // Return empties the edit that has the focus, and closing saves the name once more.
    WindowMgr().SetFocusEdit(nullptr);
    Language().ResetInput();
    WindowMgr().PostDeleteWnd(this);
}

// Just the Korean service without the portal asks first. With channelCopId 1 in Korea the
// partner's page opens unasked; in Germany the registration page does, whatever the option says.
void UILoginWnd::SignUp()
{
    const bool isKorea = IsService(ServiceType::Korea);
    const bool viaPortal = isKorea && Session().m_options.channelCopId == kPartnerPortal;
    // Leaving here comes before Quit, so a refusal keeps the client running.
    if (isKorea && !viaPortal && !AskPlayer(GetMsgString(kMsgAskToSignUp)))
        return;
    ModeMgr().Quit();
    if (viaPortal)
        OpenWebAddress(Config().partnerSignUpPage);
    else
        OpenRegistrationPage();
}

// The connection's page, else the service's home page; only a web address opens.
void UILoginWnd::OpenRegistrationPage()
{
    OpenWebAddress(Config().connection.registrationWeb);
}

void UILoginWnd::MakeSiteButtons()
{
    // Both buttons share one picture and differ in id and place; the id decides what OnCommand
    // stores.
    for (auto [id, x] : {std::pair{kOwnSite, 1}, {kThirdSite, 141}})
        AddButton({.picture = "login_interface\\win_transbtn", .id = id, .at = {x, 1}, .endings = kOnePicture});
}

void UILoginWnd::ChooseSite(int index)
{
    // The row number itself is the stored value, so the order of m_siteNames has a meaning:
    // reordering the names would change which site a row selects.
    Session().m_options.channelCopId = index;
    // The text control may be absent; then the option alone changes.
    if (const std::string* name = ElementAt(m_siteNames, index); name && m_siteText)
        m_siteText->SetText(*name);
    Invalidate();
}
