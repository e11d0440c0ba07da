// The classes of the log-in and character windows, by window id.
#include "app/Windows.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/login/UIMessageBox.h"

void RegisterLoginWindows([[maybe_unused]] UIWindowMgr& manager)
{
    // TODO(UILoginWnd): Login

    // TODO(UISelectServerWnd): SelectServer

    // TODO(UISelectCharWnd): SelectChar; OnOpened shows CheckPin for PIN state 1, else hides the three PIN buttons

    // TODO(UIMakeCharWnd): MakeChar

    // TODO(UINoticeWnd): Notice

    manager.SetMessageBoxFactory([](std::string_view text, const MessageBoxStyle& style, bool modal) {
        auto box = std::make_unique<UIMessageBox>();
        box->SetMessage(text, style, modal);
        return box;
    });

    // TODO(UIMonsterInfoWnd): MonsterInfo
    // TODO(UIPetInfoWnd): PetInfo
    // TODO(UIHomunInfoWnd): HomunInfo
    // TODO(UIMerInfoWnd): MerInfo

    // TODO(UISelectReplayDataWnd): SelectReplayData
    // TODO(UIReplayControlWnd): ReplayControl
    // TODO(UIReplayRECControlWnd): ReplayRecControl; told whether a replay is being recorded

    // TODO(UIChatRoomWnd): ChatRoom; it answers SaveLog

    // TODO(UIBankWnd): Bank

    // TODO(UIBargainSaleToolWnd): BargainSaleTool

    // TODO(UIAllyGuildAcceptWnd): AllyGuildAccept
    // TODO(UITalkboxTrapInputWnd): TalkboxTrapInput
}
