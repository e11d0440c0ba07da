// The classes of the log-in and character windows, by window id.
#include "app/Windows.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/game/InputPrompts.h"
#include "ui/login/UILoginWnd.h"
#include "ui/login/UIMakeCharWnd.h"
#include "ui/login/UIMessageBox.h"
#include "ui/login/UINoticeWnd.h"
#include "ui/login/UISelectCharWnd.h"
#include "ui/login/UISelectServerWnd.h"

void RegisterLoginWindows(UIWindowMgr& manager)
{
    manager.Register<UILoginWnd>(WindowId::Login);
    manager.Register<UISelectServerWnd>(WindowId::SelectServer);
    manager.Register<UISelectCharWnd>(WindowId::SelectChar);
    manager.Register<UIMakeCharWnd>(WindowId::MakeChar);
    manager.Register<UINoticeWnd>(WindowId::Notice);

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
    manager.Register<UITalkboxTrapInputWnd>(WindowId::TalkboxTrapInput);
}
