// The quit and restart prompts, and the plain list dialog.
#include "ui/game/UIQuitWnd.h"

#include "base/Numeric.h"
#include "core/ModeMgr.h"
#include "gamemode/GameMsg.h"
#include "ui/controls/UIListBox.h"
#include "ui/framework/UIWindowMgr.h"

namespace {

using Choice = UILeavePromptWnd::Choice;
using Request = UILeavePromptWnd::Request;

// OnCommand goes by the row and not by the id alone: Restart asks for the character list here, but
// for the save point in the table below.
constexpr Choice kQuitChoices[] = {
    {"esc_01", 30, ButtonId::Restart, Request::Characters},
    {"esc_03", 61, ButtonId::Exit, Request::Exit},
    {"esc_02", 96, ButtonId::Cancel, Request::None},
};

constexpr Choice kRestartChoices[] = {
    {"esc_04", 22, ButtonId::Restart, Request::SavePoint},
    {"esc_01", 45, ButtonId::SelectChar, Request::Characters},
    {"esc_03", 68, ButtonId::Quit, Request::Exit, true},
    {"esc_02", 96, ButtonId::Cancel, Request::None},
};

} // namespace

// The base keeps only a span, so the table must outlive the window; these are constants of the
// file and do.
UIQuitWnd::UIQuitWnd() : UILeavePromptWnd(kQuitChoices, ButtonId::Exit) {}

UIRestartWnd::UIRestartWnd() : UILeavePromptWnd(kRestartChoices, ButtonId::SelectChar) {}

UILeavePromptWnd::UILeavePromptWnd(std::span<const Choice> choices, ButtonId onEnter) : m_choices(choices)
{
    // The member belongs to a base class, so it cannot stand in the initialiser list.
    m_enterButton = onEnter;
}

void UILeavePromptWnd::OnCreate(int, int)
{
    for (const Choice& choice : m_choices)
        AddButton({.picture = choice.picture, .id = choice.id, .at = {29, choice.y}, .endings = kLettersABC});
}

void UILeavePromptWnd::OnDraw()
{
    DrawPicture({0, 0}, "win_msgbox.bmp");
}

void UILeavePromptWnd::OnCommand(ButtonId id, const MsgArgs&)
{
    const auto choice = std::ranges::find(m_choices, id, &Choice::id);
    if (choice == m_choices.end())
        return;
    // The row lies in the constant table and not in the window, so it can still be read after
    // Close.
    if (choice->closesFirst)
        Close();
    // Both kinds of restart share one message, with 1 for the character list and 0 for the save
    // point.
    if (choice->request == Request::Exit)
        SendToGame(GameMsg::RequestQuit);
    else if (choice->request != Request::None)
        SendToGame(GameMsg::Restart, choice->request == Request::Characters ? 1 : 0);
    if (!choice->closesFirst)
        Close();
}

void UIToolTipWnd::OnCreate(int width, int height)
{
    // The list keeps at least 20 by 30 pixels in a small window; at 200 by 120 it gets 176 by 60.
    // It shares the OK button's id, so its command closes the window too.
    auto* list = AddChild<UIListBox>({12, 22, std::max(width - 24, 20), std::max(height - 60, 30)});
    list->SetId(ButtonId::Ok);
    list->AddItem("__________");
    list->AddItem("**********");
    AddButtons({{"btn_ok", ButtonId::Ok, {width - 91, height - 24}},
                {"btn_cancel", ButtonId::Cancel, {width - 46, height - 24}}});
}

void UIToolTipWnd::OnCommand(ButtonId id, const MsgArgs&)
{
    if (IsOneOf(id, ButtonId::Ok, ButtonId::Cancel))
        WindowMgr().PostDeleteWnd(this); // at the end of the frame, not inside the list's double click
}
