// The way of a key that no hot key used up.
#include "app/WindowKeyboard.h"

#include "core/ClientInfo.h"
#include "session/CSession.h"
#include "ui/framework/UIWindowMgr.h"

namespace {

// As WindowMsg::RawKey carries it: a repeat count of 1, the scan code, and a bit for auto-repeat.
uint32_t KeyParameter(const KeyPress& press)
{
    return 1u | uint32_t(press.scanCode & 0xFF) << 16 | (press.isFirstPress ? 0u : 1u << 30);
}

bool AreLettersShortcuts()
{
    return Session().m_shortcuts.letterKeys && !Session().m_shortcuts.letterKeysSuspended;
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

    if (manager.IsChatEditFocused() && !IsService(ServiceType::Vietnam))
        manager.OnShortcutHotKey(press);
    UIWindow* focus = manager.GetFocusEdit();
    if (!focus || focus->SendMsg(nullptr, WindowMsg::RawKey, press.key, KeyParameter(press)).Int() != kKeyConsumed) {
        // TODO(CLanguage): OnKeyDown(press)
    }
    if (AreLettersShortcuts())
        manager.ResetChatEdit();
}

void WindowKeyboard::OnText(std::string_view /*utf8*/)
{
    // TODO(CLanguage): OnChar, only while WindowMgr().KeyGoesToText()
}
