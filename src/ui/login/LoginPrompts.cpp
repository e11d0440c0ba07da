// The quit question and the confirming click.
#include "ui/login/LoginPrompts.h"

#include "core/ModeMsg.h"
#include "resource/SoundMgr.h"
#include "script/Messages.h"
#include "ui/framework/MessageBoxStyle.h"

// Puts message 17 to the player and sends the mode a quit only on yes; callers get the answer, and
// the click sound stands apart.
bool AskToQuit()
{
    constexpr int kMsgAskToQuit = 17;
    const bool quits = AskPlayer(GetMsgString(kMsgAskToQuit));
    if (quits)
        SendToMode(ModeMsg::Quit);
    return quits;
}

void PlayButtonSound()
{
    SoundMgr().PlayWave(ButtonSoundName());
}
