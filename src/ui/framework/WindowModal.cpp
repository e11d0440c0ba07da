// Message boxes and prompts that hold their caller until the player answers.
#include "base/CodePage.h"
#include "base/Report.h"
#include "base/Text.h"
#include "core/ModeMgr.h"
#include "ui/framework/UIWindowMgr.h"

namespace {

constexpr Size kEmailPromptSize{280, 48};
constexpr ButtonId kNoAnswerYet{0}; // so a press of a button with id 0 answers nothing

} // namespace

std::string DefaultBoxCaption()
{
    return "메시지"_kotext;
}

std::string CountdownText(std::string_view text, int seconds)
{
    // '%' is never the second byte of a double-byte character, so this walk stays on character boundaries.
    std::string filled;
    bool isFilled = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        if (text[i] == '%' && next == '%') {
            filled += '%';
            ++i;
        } else if (text[i] == '%' && next == 'd' && !isFilled) {
            filled += std::to_string(seconds);
            isFilled = true;
            ++i;
        } else {
            filled += text[i];
        }
    }
    return filled;
}

void TellPlayer(std::string_view text)
{
    WindowMgr().ErrorMsg(text);
}

bool AskPlayer(std::string_view text)
{
    return WindowMgr().ErrorMsg(text, {.kind = BoxKind::YesNo}) == ButtonId::Yes;
}

ButtonId UIWindowMgr::ErrorMsg(std::string_view text, const MessageBoxStyle& style)
{
    if (m_inModalLoop) {
        if (style.replace && m_modal)
            m_modal->SendMsg(nullptr, WindowMsg::ReplaceText, text);
        return ButtonId::Cancel;
    }
    if (!m_makeBox) {
        Report(ToUtf8(text));
        return ButtonId::Cancel;
    }
    UIWindow* box = AddWindow(m_makeBox(text, style, true));
    m_lastMessageBox = box;
    SetFocusEdit(nullptr);
    return RunModal(*box);
}

ButtonId UIWindowMgr::OpenEmailAddressWnd()
{
    if (m_inModalLoop || !m_makeEmailPrompt)
        return ButtonId::Cancel;
    std::unique_ptr<UIWindow> prompt = m_makeEmailPrompt();
    prompt->Create(kEmailPromptSize);
    prompt->Move(MessageBoxPosition());
    // Ok would be taken as leave to delete a character.
    return RunModal(*AddWindow(std::move(prompt)), ButtonId::Cancel);
}

UIWindow* UIWindowMgr::MakeMessageBox(std::string_view text, const MessageBoxStyle& style)
{
    return m_makeBox ? AddWindow(m_makeBox(text, style, false)) : nullptr;
}

ButtonId UIWindowMgr::RunModal(UIWindow& topLevel, ButtonId onQuit)
{
    if (m_inModalLoop) {
        PostDeleteWnd(&topLevel);
        return ButtonId::Cancel;
    }
    ReleaseCapture();
    m_modal = &topLevel;
    m_modalResult = kNoAnswerYet;

    m_inModalLoop = true;
    const auto canRun = [] { return ModeMgr().IsRunning() && ModeMgr().GetCurrentMode(); };
    while (m_modal && m_modalResult == kNoAnswerYet && canRun())
        ModeMgr().RunFrame();
    m_inModalLoop = false;

    UIWindow* window = std::exchange(m_modal, nullptr).Get();
    const bool quitting = !canRun();
    if (!quitting) // else the window stays for the shutdown to remove
        PostDeleteWnd(window);
    FocusAnyEdit();
    if (quitting)
        return onQuit;
    // A packet handler of the nested frames may have removed every window, this one too.
    return m_modalResult != kNoAnswerYet ? m_modalResult : ButtonId::No;
}
