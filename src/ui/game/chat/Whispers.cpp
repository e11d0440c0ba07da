// The manager's whisper windows, and the names that the chat window offers to whisper to.
#include "base/Numeric.h"
#include "core/File.h"
#include "resource/SoundMgr.h"
#include "script/Messages.h"
#include "session/CSession.h"
#include "session/TextRules.h"
#include "ui/controls/UIChatEditCtrl.h"
#include "ui/framework/ChatLines.h"
#include "ui/framework/SendToWindow.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/game/chat/UIWhisperWnd.h"

namespace {

// Keeps the whisper windows in a map by partner name and feeds the list of names in the chat
// window's whisper edit. An incoming whisper may first open a window, is then delivered to
// whichever window the map holds for its sender, and the result tells the caller whether one took
// it. OpenWhisperWnd adds to the map, and a window takes itself out through RemoveWhisperWnd. The
// whisper edit belongs to the chat window, so it is asked for at each use and may be missing.
constexpr int kMsgFriend = 102;
constexpr int kMsgLooksLikeFriend = 917;
constexpr int kMsgLooksLikeGuildMember = 919;
constexpr int kCascadeStep = 17;

UIWhisperEditCtrl* FindWhisperEdit()
{
    return SendToWindow(WindowId::Chat, WindowMsg::GetChatEdit, 1).Ptr<UIWhisperEditCtrl>();
}

// The saved place is tried first, then the screen's corner, both shifted by 17 pixels for each
// open window. With two open and a saved place of {200, 100}, that is {234, 134} and then {34,
// 34}. If neither fits, the window stays where it is.
void Cascade(UIWindow& window, Point first, int openCount)
{
    const Size screen = ScreenSize();
    const Point offset{openCount * kCascadeStep, openCount * kCascadeStep};
    for (Point at : {first + offset, offset}) {
        if (at.x > 0 && at.x + window.Width() < screen.width - kCascadeStep && at.y > 0 &&
            at.y + window.Height() < screen.height - kCascadeStep)
            return window.Move(at);
    }
}

void WarnOfLookAlike(std::string_view name)
{
    // The caller comes here only for a sender who is neither an exact friend nor a guild member,
    // so a hit in these other lookups means a resemblance. At most one warning is printed, the
    // friend's first.
    if (Session().IsFriendName(name))
        PrintChatMsg(kMsgLooksLikeFriend, kChatYellow);
    else if (Session().IsGuildMemberName2(name))
        PrintChatMsg(kMsgLooksLikeGuildMember, kChatYellow);
}

void PlayNewWhisperSound()
{
    // The option governs only the fallback; the client's own sound file, when present, plays
    // regardless of it.
    if (IsFileExist("BGM\\Msg_NewMsg.wav", FileRoot::Client))
        SoundMgr().PlayWave("..\\..\\BGM\\Msg_NewMsg.wav");
    else if (Session().m_options.playWhisperOpenSound)
        SoundMgr().PlayWave(ButtonSoundName());
}

} // namespace

bool UIWindowMgr::OpenWhisperWnd(const std::string& name, const MsgArg& mark, const MsgArg& code)
{
    if (m_whisperWnds.contains(name))
        return false;
    UIWindow* window = AddWindow(std::make_unique<UIWhisperWnd>(name, mark.Text(), code.Text()));
    window->Create({280, 120});
    WNDINFO& placement = m_layout[LayoutId::Whisper];
    window->SendMsg(nullptr, WindowMsg::ApplyLayout, &placement);
    // The new window is not in the map yet, so the count covers the others alone. The first window
    // keeps the saved place and the second is shifted by 17.
    if (!m_whisperWnds.empty())
        Cascade(*window, placement.rect.Origin(), CountOf(m_whisperWnds));
    m_whisperWnds[name] = window;
    AddWhisperName(name);
    return true;
}

bool UIWindowMgr::OnWhisperReceived(std::string_view sender, std::string_view text, Bgr colour, uint32_t senderId)
{
    const bool isFriend = Session().IsFriendNameExact(sender);
    if (isFriend ? Session().m_options.showWhisperWndForFriends : Session().m_options.showWhisperWnd) {
        const std::string mark = isFriend                              ? GetMsgString(kMsgFriend)
                                 : Session().IsGuildMemberName(sender) ? "GuildMember"
                                                                       : "";
        if (mark.empty())
            WarnOfLookAlike(sender);
        // The sound marks a newly opened window; further lines to an open one are silent here.
        if (OpenWhisperWnd(std::string(sender), mark, FormatIdCode(senderId)))
            PlayNewWhisperSound();
    }
    // The lookup stands outside the options, so a window that is already open still gets its lines
    // when the option is off. It comes after the opening, so that a new window gets its first
    // line.
    const auto found = m_whisperWnds.find(sender);
    if (sender == Session().GetPlayerName() || found == m_whisperWnds.end() || !found->second)
        return false;
    found->second->SendMsg(nullptr, WindowMsg::AddChatLine, text, colour, ChatKind::Whisper);
    BringToTop(found->second.Get());
    return true;
}

void UIWindowMgr::NotifyWhisperWnd(std::string_view name)
{
    // Index 0 is the SaveLog entry, which OpenMenu puts first in its list.
    if (const auto found = m_whisperWnds.find(name); found != m_whisperWnds.end() && found->second)
        found->second->SendMsg(nullptr, WindowMsg::MenuSelected, 0);
}

void UIWindowMgr::RemoveWhisperWnd(std::string_view name)
{
    m_whisperWnds.erase(std::string(name));
}

int UIWindowMgr::AddWhisperName(std::string_view name)
{
    UIWhisperEditCtrl* edit = FindWhisperEdit();
    if (!edit)
        return 0;
    // The count must be taken before the name is added, since it tells an old name from a new one.
    // With three names listed, a position below 3 returns 1, while a new name at position 3
    // returns 4. Without an edit the result is 0.
    const int count = CountOf(edit->History());
    return edit->AddName(name) < count ? 1 : count + 1;
}

void UIWindowMgr::SelectWhisperName(std::string_view name)
{
    if (UIWhisperEditCtrl* edit = FindWhisperEdit(); edit && !name.empty())
        edit->SendToParent(WindowMsg::ComboSelected, edit->AddName(name));
}

bool UIWindowMgr::IsFriendName(std::string_view name) const
{
    return Session().IsFriendNameExact(name);
}
