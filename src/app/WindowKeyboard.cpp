// The way of a key that no hot key used up.
#include "app/WindowKeyboard.h"

#include "core/ClientInfo.h"
#include "session/CSession.h"
#include "ui/framework/CLanguage.h"
#include "ui/framework/ImeWindows.h"
#include "ui/framework/UIWindowMgr.h"

namespace {

// Passes keys, typed text and input-method events on to the window manager, the focused edit
// control and the language object. The class keeps no state of its own: the text being composed
// and its candidates live in Language(). Composition and candidate events therefore change
// Language() first and call RefreshImeWindows after, which rebuilds the two helper windows from
// what it finds there.
constexpr int kCandidatesPerPage = 9;

// As WindowMsg::RawKey carries it: a repeat count of 1, the scan code, and a bit for auto-repeat.
uint32_t KeyParameter(const KeyPress& press)
{
    // Scan code 0x1E gives 0x001E0001 on the first press and 0x401E0001 on a repeat. The mask
    // keeps larger scan codes out of the upper bits.
    return 1u | uint32_t(press.scanCode & 0xFF) << 16 | (press.isFirstPress ? 0u : 1u << 30);
}

bool AreLettersShortcuts()
{
    return Session().m_shortcuts.letterKeys && !Session().m_shortcuts.letterKeysSuspended;
}

// Shows the page that holds the selection. With 20 candidates and selection 13, the page is 1, its
// first candidate is 9, the selection within it is 4 and the last page is 2. Subtracting 1 from
// the count keeps 18 candidates at last page 1.
void ShowCandidates(const CLanguage& language)
{
    const int page = language.CandidateSelection() / kCandidatesPerPage;
    const int first = page * kCandidatesPerPage;
    const CandidatePage record{.selection = language.CandidateSelection() - first,
                               .page = page,
                               .lastPage = (language.CandidateCount() - 1) / kCandidatesPerPage};
    TextLines texts;
    for (int i = first; i < std::min(first + kCandidatesPerPage, language.CandidateCount()); ++i)
        texts.push_back(language.GetCandidate(i));
    // Both pointers lead to locals, so the window must take what it needs during the call.
    WindowMgr().MakeAndSend(WindowId::Candidate, WindowMsg::SetCandidates, &texts, &record);
}

void RefreshImeWindows()
{
    if (Language().CandidateCount() > 0)
        ShowCandidates(Language());
    else
        WindowMgr().DeleteWindow(WindowId::Candidate);

    // An empty composition closes the window; otherwise it is made if need be and redrawn.
    if (Language().GetCompositionLen() == 0)
        WindowMgr().DeleteWindow(WindowId::KeyStroke);
    else if (UIWindow* window = WindowMgr().MakeWindow(WindowId::KeyStroke))
        window->Invalidate();
}

} // namespace

bool WindowKeyboard::OnKeyInput(const KeyPress& press)
{
    return WindowMgr().OnKeyInput(press);
}

void WindowKeyboard::OnEditingKey(const KeyPress& press)
{
    UIWindowMgr& manager = WindowMgr();
    if (!manager.KeyGoesToText())
        return manager.ResetChatEdit();

    // Outside the Vietnamese service, a key typed into the chat edit is also offered as a
    // shortcut.
    if (manager.IsChatEditFocused() && !IsService(ServiceType::Vietnam))
        manager.OnShortcutHotKey(press);
    // Looked up after the shortcut call, so a focus changed by it counts.
    UIWindow* focus = manager.GetFocusEdit();
    // The focused control has the first say; the language object gets the key only when there is
    // no such control or it did not consume the key.
    if (!focus || focus->SendMsg(nullptr, WindowMsg::RawKey, press.key, KeyParameter(press)).Int() != kKeyConsumed)
        Language().OnKeyDown(press.key);
    if (AreLettersShortcuts())
        manager.ResetChatEdit();
}

void WindowKeyboard::OnText(std::string_view utf8)
{
    // Text is dropped while keys do not go to a text.
    if (WindowMgr().KeyGoesToText())
        Language().OnText(utf8);
}

void WindowKeyboard::OnKeyStroke(Key key)
{
    Language().OnKeyStroke(key);
    RefreshImeWindows();
}

void WindowKeyboard::OnStartComposition()
{
    Language().OnStartComposition();
}

void WindowKeyboard::OnComposition(std::string_view utf8, int cursor)
{
    Language().OnComposition(utf8, cursor);
    RefreshImeWindows();
}

void WindowKeyboard::OnEndComposition(std::string_view result)
{
    Language().OnEndComposition(result);
    RefreshImeWindows();
}

void WindowKeyboard::OnCandidates(std::span<const std::string> utf8, int selection)
{
    Language().OnCandidates(utf8, selection);
    RefreshImeWindows();
}
