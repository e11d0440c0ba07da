// Decides where a key goes: to a hot key, to a window, or to the text being typed.
#include "base/Numeric.h"
#include "core/Input.h"
#include "core/ModeMgr.h"
#include "core/ModeMsg.h"
#include "gamemode/GameMsg.h"
#include "net/Connection.h"
#include "replay/CReplayMgr.h"
#include "script/Messages.h"
#include "session/CSession.h"
#include "ui/framework/GameLinks.h"
#include "ui/framework/SendToWindow.h"
#include "ui/framework/UIWindowMgr.h"

#include <algorithm>

namespace {

constexpr int kMsgAskToQuit = 17;

// The three rows of letter keys, by where they lie on the keyboard.
struct LetterRow {
    int firstScanCode = 0;
    int shortcutRow = 0;
    std::array<Key, ShortcutState::kSlotsPerPage> keys;
};

constexpr LetterRow kLetterRows[] = {
    {0x10, 1, {Key::Q, Key::W, Key::E, Key::R, Key::T, Key::Y, Key::U, Key::I, Key::O}},
    {0x1E, 2, {Key::A, Key::S, Key::D, Key::F, Key::G, Key::H, Key::J, Key::K, Key::L}},
    {0x2C, 0, {Key::Z, Key::X, Key::C, Key::V, Key::B, Key::N, Key::M, Key::Comma, Key::Period}},
};

const LetterRow* FindLetterRow(int scanCode)
{
    for (const LetterRow& row : kLetterRows) {
        if (ElementAt(row.keys, scanCode - row.firstScanCode))
            return &row;
    }
    return nullptr;
}

// The input method hides which key it took, but not where that key lies.
Key RealKey(const KeyPress& press)
{
    const LetterRow* row = press.key == Key::InputMethod ? FindLetterRow(press.scanCode) : nullptr;
    return row ? row->keys[press.scanCode - row->firstScanCode] : press.key;
}

Key HeldModifier(Key pressed)
{
    for (Key modifier : {Key::Alt, Key::Shift, Key::Control, Key::Tab}) {
        if (modifier != pressed && IsKeyDown(modifier))
            return modifier;
    }
    return Key::None;
}

UIWindow* FirstOpen(std::initializer_list<WindowId> ids)
{
    for (WindowId id : ids) {
        if (UIWindow* window = WindowMgr().GetWindow(id))
            return window;
    }
    return nullptr;
}

// The lists and dialogues that take Return and the up and down keys ahead of the focus.
UIWindow* FirstOpenChooser()
{
    return FirstOpen(
        {WindowId::Choose, WindowId::SayDialog, WindowId::ComboBox, WindowId::ChooseWarp, WindowId::MakeTargetList});
}

// The small windows that put one question to the player: buy or sell, and whether to accept a trade, an invitation
// or a request.
constexpr WindowId kQuestions[] = {WindowId::ChooseSellBuy,   WindowId::ExchangeAccept,  WindowId::JoinPartyAccept,
                                   WindowId::JoinGuildAccept, WindowId::AllyGuildAccept, WindowId::CoupleAccept,
                                   WindowId::BabyAccept,      WindowId::BabyConfirm,     WindowId::JoinFriendAccept,
                                   WindowId::StarPlaceAccept, WindowId::WearConfirm,     WindowId::MixAccept};

void SendOrBroadcast(UIWindow* window, WindowMsg msg)
{
    if (window)
        window->SendMsg(nullptr, msg);
    else
        WindowMgr().BroadcastMsg(msg);
}

// Whether one top-level window lies in front of another on the screen.
bool IsInFront(const UIWindow* window, const UIWindow* other)
{
    const std::vector<UIWindow*> windows = WindowMgr().TopLevelWindows();
    const auto front = std::ranges::find(windows, window);
    return front != windows.end() && std::ranges::find(windows.begin(), front, other) != front;
}

// The recording bar is never a recent window (it is persistent), so Esc would open the menu and leave it. While the
// player types on its name line, which has no other way out than starting a recording, Esc takes the bar back from it.
bool CancelTypedEntry()
{
    UIWindow* focus = WindowMgr().GetFocusEdit();
    UIWindow* bar = WindowMgr().GetWindow(WindowId::ReplayRecControl);
    if (!focus || !bar || !bar->GetShow() || focus->GetRootWnd() != bar)
        return false;
    bar->SendMsg(nullptr, WindowMsg::Cancel);
    return true;
}

bool Submit(UIWindow* window)
{
    if (window)
        window->SendMsg(nullptr, WindowMsg::Submit);
    return window != nullptr;
}

// A question shown in front of the talk, which the player answers before going on with the talk.
UIWindow* QuestionInFrontOf(const UIWindow* talk)
{
    for (WindowId id : kQuestions) {
        UIWindow* question = WindowMgr().GetWindow(id);
        if (question && question->GetShow() && IsInFront(question, talk))
            return question;
    }
    return nullptr;
}

// Some windows must tell the server or a companion window that they close, so Esc presses their button.
bool CloseByButton(WindowId id)
{
    if (!WindowMgr().IsOpen(id))
        return false;
    if (IsOneOf(id, WindowId::VendingSetup, WindowId::VendingPurchase, WindowId::BuyingStoreSetup,
                WindowId::BuyingStoreSell)) {
        if (!g_replayPlaying)
            SendToWindow(id, WindowMsg::Command, ButtonId::Cancel);
        return true;
    }
    if (IsOneOf(id, WindowId::BattleMsgOption, WindowId::SearchStore, WindowId::CashShop, WindowId::Navigation)) {
        SendToWindow(id, WindowMsg::Command, ButtonId::Close);
        return true;
    }
    return false;
}

void AskToQuit()
{
    if (!AskPlayer(GetMsgString(kMsgAskToQuit)))
        return;
    Connection().Disconnect();
    SendToMode(ModeMsg::Quit);
}

} // namespace

bool UIWindowMgr::IsControlKey(Key key)
{
    return IsOneOf(key, Key::Tab, Key::Return, Key::Shift, Key::Control, Key::Alt, Key::CapsLock, Key::Insert) ||
           (key >= Key::F1 && key <= Key::F12);
}

bool UIWindowMgr::OnKeyInput(const KeyPress& press)
{
    m_keyGoesToText = true;
    if (ModeMgr().IsInGame()) {
        m_keyGoesToText = IsOpen(WindowId::HotKey) || m_typingMode || IsFocusInOtherWnd();
        const KeyClass keyClass = TranslateKey(press);
        if (IsOpen(WindowId::HotKey)) {
            SendToWindow(WindowId::HotKey, WindowMsg::HotKeyInput, keyClass);
            // Its question of a taken key is answered with Return and Escape, as every box is.
            if (!m_modal)
                return false;
        }
        if (press.isFirstPress && !IsKeyForTyping()) {
            if (press.key == Key::Return && OnReturnKey())
                return true;
            if (keyClass == KeyClass::Usable && OnHotKey(GetHotKeyBehavior())) {
                if (IsFocusInOtherWnd() || IsChatEditFocused())
                    m_keyGoesToText = false;
                return true;
            }
            // Return has been offered to the windows; a second offer would submit each of them twice.
            if (press.key == Key::Return)
                return false;
        }
    } else {
        m_modifier = Key::None;
    }
    OnSpecialKey(press);
    return false;
}

KeyClass UIWindowMgr::TranslateKey(const KeyPress& press)
{
    if (m_modal && IsOpen(WindowId::HotKey))
        return KeyClass::Ignored;
    m_key = RealKey(press);
    m_modifier = Key::None;
    if (m_key == Key::Escape)
        return KeyClass::Escape;

    m_modifier = HeldModifier(m_key);
    if (m_modifier == Key::None)
        return IsOneOf(m_key, Key::Tab, Key::Shift, Key::Control, Key::Alt) ? KeyClass::LoneModifier : KeyClass::Usable;
    if ((m_key == Key::Tab && m_modifier != Key::Control) ||
        (m_modifier == Key::Tab && IsOneOf(m_key, Key::Alt, Key::Shift)))
        return KeyClass::Reserved;
    // Two modifiers make the same hot key in whichever order they were pressed.
    if ((m_key == Key::Alt && IsOneOf(m_modifier, Key::Control, Key::Shift)) ||
        (m_key == Key::Control && IsOneOf(m_modifier, Key::Tab, Key::Shift)))
        std::swap(m_key, m_modifier);
    return KeyClass::Usable;
}

bool UIWindowMgr::IsKeyForTyping() const
{
    const bool isPlain = m_modifier == Key::None && !IsControlKey(m_key);
    return m_typingMode ? isPlain || m_modifier == Key::Shift : isPlain && IsFocusInOtherWnd();
}

void UIWindowMgr::OnSpecialKey(const KeyPress& press)
{
    switch (press.key) {
    case Key::Tab:
        OnTabKey();
        break;
    case Key::Return:
        if (press.isFirstPress)
            OnReturnKey();
        break;
    case Key::Escape:
        if (press.isFirstPress)
            OnEscapeKey();
        break;
    case Key::Alt:
        if (m_modifier == Key::None)
            SendToWindow(WindowId::WorldMap, WindowMsg::Command, ButtonId::WorldMap);
        break;
    case Key::PageUp:
    case Key::PageDown:
        if (m_typingMode && IsChatEditFocused())
            BroadcastMsg(press.key == Key::PageUp ? WindowMsg::HistoryPageUp : WindowMsg::HistoryPageDown);
        break;
    case Key::Left:
    case Key::Right:
        SendOrBroadcast(FirstOpen({WindowId::ChangeName, WindowId::Book}),
                        press.key == Key::Left ? WindowMsg::KeyLeft : WindowMsg::KeyRight);
        break;
    case Key::Up:
    case Key::Down:
        SendOrBroadcast(FirstOpenChooser() ? FirstOpenChooser() : m_focus.Get(),
                        press.key == Key::Up ? WindowMsg::KeyUp : WindowMsg::KeyDown);
        break;
    case Key::PrintScreen:
    case Key::ScrollLock:
        if (press.isFirstPress)
            SendToMode(ModeMsg::Screenshot);
        break;
    default:
        break;
    }
}

void UIWindowMgr::OnTabKey()
{
    if (IsKeyDown(Key::Control))
        return;
    if (m_modifier == Key::None && IsOpen(WindowId::WorldMap))
        SendToWindow(WindowId::WorldMap, WindowMsg::Command, ButtonId::Open);
    else if (m_modifier == Key::None && IsOpen(WindowId::SkillTree))
        SendToWindow(WindowId::SkillTree, WindowMsg::Command, ButtonId::Plus);
    else if (!m_focus)
        FocusAnyEdit();
    else if (IsKeyDown(Key::Shift))
        IsFirstTabStop(m_focus.Get()) ? FocusLastCtrl() : FocusPrevCtrl();
    else
        IsLastTabStop(m_focus.Get()) ? FocusFirstCtrl() : FocusNextCtrl();
}

bool UIWindowMgr::OnReturnKey()
{
    if (g_replayPlaying)
        return false;
    if (Submit(m_modal.Get()) || Submit(GetWindow(WindowId::Quit)))
        return true;
    if (UIWindow* prompt = FirstOpen({WindowId::NpcNumberInput, WindowId::NpcTextInput})) {
        prompt->RecordReplayEditTexts();
        return Submit(prompt);
    }
    // A box in front of the talk that holds the focus is where the player is typing, and the Return is its own.
    UIWindow* talk = FirstOpenChooser() ? FirstOpenChooser() : GetWindow(WindowId::MakeTargetProcess);
    const bool isTypingInFront = talk && m_focus && IsFocusInOtherWnd() &&
                                 m_focus->GetRootWnd() != GetWindow(WindowId::Chat) &&
                                 IsInFront(m_focus->GetRootWnd(), talk);
    // Nor is it the talk's while a question stands in front of it: the talk would close and leave the question.
    if (UIWindow* question = talk ? QuestionInFrontOf(talk) : nullptr)
        return Submit(question);
    if (!isTypingInFront && Submit(talk))
        return true;
    if (m_focus) {
        const bool inChat = m_focus->Parent() && m_focus->Parent() == GetWindow(WindowId::Chat);
        if (!inChat)
            m_focus->GetRootWnd()->RecordReplayEditTexts();
        // With the typing mode, Return in the chat is the hot key that toggles it and then submits.
        return !(inChat && m_typingModeAllowed) && Submit(m_focus.Get());
    }
    if (Submit(GetWindow(WindowId::SelectChar)))
        return true;
    for (UIWindow* window : TopLevelWindows()) {
        if (window->IsFrameWnd() && !window->IsRetired()) {
            window->RecordReplayEditTexts();
            Submit(window);
        }
    }
    return false;
}

void UIWindowMgr::OnEscapeKey()
{
    if (IsOpen(WindowId::AutoMessage))
        Session().m_options.autoReply = false;
    if (m_typingMode && m_typingModeAllowed && IsChatEditFocused()) {
        m_typingMode = false;
        SendToWindow(WindowId::Chat, WindowMsg::UpdateInputLine);
        return;
    }
    if (CancelChatInput())
        return;
    if (m_modal)
        return SetModalResult(ButtonId::No);
    // An open drop-down list is never a recent window either: Esc would close the window that opened it and leave
    // the list standing alone.
    if (!g_replayPlaying && (CancelTypedEntry() || DeleteWindow(WindowId::ComboBox)))
        return;
    if (CloseRecentWindow() || !ModeMgr().IsRunning() || IsOpen(WindowId::SayDialog))
        return;
    if (ModeMgr().IsInGame())
        ToggleWindow(WindowId::EscOption);
    else if (ModeMgr().GetCurrentMode())
        AskToQuit();
}

// Abandons the renaming of a chat tab.
bool UIWindowMgr::CancelChatInput()
{
    UIWindow* parent = m_focus ? m_focus->Parent() : nullptr;
    if (!parent || m_focus->X() == kOffScreen.x)
        return false;
    const UIWindow* root = parent->GetRootWnd();
    const bool inChatTabs = root == GetWindow(WindowId::Chat) && parent != root;
    const bool inSubChat = IsOneOf(root->Id(), WindowId::SubChatStatus, WindowId::SubChatBattle) ||
                           std::ranges::any_of(m_subChatWnds, [=](const auto& each) { return each.second == root; });
    if (inChatTabs || inSubChat)
        m_focus->SendToParent(WindowMsg::Submit, 1);
    return inChatTabs || inSubChat;
}

// True when that is all that Esc does.
bool UIWindowMgr::CloseRecentWindow()
{
    if (m_recent.empty())
        return g_replayPlaying != 0;
    const WindowId id = m_recent.front();
    if (!IsReplayRecorded(ReplayKind::Interactive, id) || CloseByButton(id))
        return true;
    if (!DeleteWindow(id))
        return g_replayPlaying != 0;
    if (IsOpen(WindowId::SayDialog))
        return true;
    if (g_replayPlaying)
        EndPlaybackTalk();
    else
        SendToGame(GameMsg::CloseNpcWnds);
    return true;
}

void UIWindowMgr::OnShortcutHotKey(const KeyPress& press)
{
    const LetterRow* row = FindLetterRow(press.scanCode);
    if (row && Session().m_shortcuts.letterKeys && !Session().m_shortcuts.letterKeysSuspended)
        SendToWindow(WindowId::Shortcut, WindowMsg::UseSlot, press.scanCode - row->firstScanCode, row->shortcutRow);
}
