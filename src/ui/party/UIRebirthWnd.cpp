// The picture-button menu after the character's death.
#include "ui/party/UIRebirthWnd.h"

#include "gamemode/GameMsg.h"
#include "ui/framework/UIWindowMgr.h"

namespace {

// Shows a column of picture buttons and turns a press into at most one request to the game mode.
// Every known choice ends by deleting the window, while an unknown id leaves it open. The two
// values here are the argument that tells one Restart request from the other.
constexpr int kSavePoint = 0, kCharacterSelection = 1;

} // namespace

void UIRebirthWnd::OnCreate(int, int)
{
    AddButtons({{.picture = "esc_05", .id = ButtonId::Revive, .at = {29, 22}, .endings = kLettersABC},
                {.picture = "esc_04", .id = ButtonId::Restart, .at = {29, 45}, .endings = kLettersABC},
                {.picture = "esc_01", .id = ButtonId::SelectChar, .at = {29, 68}, .endings = kLettersABC},
                {.picture = "esc_03", .id = ButtonId::Quit, .at = {29, 91}, .endings = kLettersABC},
                {.picture = "esc_02", .id = ButtonId::Cancel, .at = {29, 119}, .endings = kLettersABC}});
    // Return goes back to the character selection, although Revive stands first.
    m_enterButton = ButtonId::SelectChar;
}

void UIRebirthWnd::OnDraw()
{
    DrawPicture({}, "win_msgbox1.bmp");
}

void UIRebirthWnd::OnCommand(ButtonId id, const MsgArgs&)
{
    switch (id) {
    case ButtonId::Revive:
        SendToGame(GameMsg::Revive);
        break;
    case ButtonId::Restart:
        SendToGame(GameMsg::Restart, kSavePoint);
        break;
    case ButtonId::SelectChar:
        SendToGame(GameMsg::Restart, kCharacterSelection);
        break;
    case ButtonId::Quit: // the window goes first, as the mode may end with the request
        WindowMgr().DeleteWindow(WindowId::Rebirth);
        SendToGame(GameMsg::RequestQuit);
        return;
    case ButtonId::Cancel:
        // Sends nothing; the break leads to the deletion after the switch.
        break;
    default:
        return;
    }
    WindowMgr().DeleteWindow(WindowId::Rebirth);
}
