// The classes of the log-in and character windows, by window id.
#include "app/Windows.h"
#include "replay/CReplayMgr.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/game/AcceptPrompts.h"
#include "ui/game/InputPrompts.h"
#include "ui/game/chat/UIChatRoomWnd.h"
#include "ui/login/CompanionInfoWnds.h"
#include "ui/login/UIBankWnd.h"
#include "ui/login/UIBargainSaleToolWnd.h"
#include "ui/login/UILoginWnd.h"
#include "ui/login/UIMakeCharWnd.h"
#include "ui/login/UIMessageBox.h"
#include "ui/login/UIMonsterInfoWnd.h"
#include "ui/login/UINoticeWnd.h"
#include "ui/login/UIReplayControlWnd.h"
#include "ui/login/UIReplayRECControlWnd.h"
#include "ui/login/UISelectCharWnd.h"
#include "ui/login/UISelectReplayDataWnd.h"
#include "ui/login/UISelectServerWnd.h"

// Binds the ids of the log-in, character, info, replay and bank windows to their classes in the
// given manager. Most need only a class and an id. Message boxes and the replay recording control
// are made by lambdas instead, because they depend on values that are known only when the window
// is made.
void RegisterLoginWindows(UIWindowMgr& manager)
{
    manager.Register<UILoginWnd>(WindowId::Login);
    manager.Register<UISelectServerWnd>(WindowId::SelectServer);
    manager.Register<UISelectCharWnd>(WindowId::SelectChar);
    manager.Register<UIMakeCharWnd>(WindowId::MakeChar);
    manager.Register<UINoticeWnd>(WindowId::Notice);

    // Message boxes have a factory of their own, since each needs a text, a style and a modal
    // flag. SetMessage runs before the box is handed over, so the manager gets one that already
    // has its content.
    manager.SetMessageBoxFactory([](std::string_view text, const MessageBoxStyle& style, bool modal) {
        auto box = std::make_unique<UIMessageBox>();
        box->SetMessage(text, style, modal);
        return box;
    });

    manager.Register<UIMonsterInfoWnd>(WindowId::MonsterInfo);
    manager.Register<UIPetInfoWnd>(WindowId::PetInfo);
    manager.Register<UIHomunInfoWnd>(WindowId::HomunInfo);
    manager.Register<UIMerInfoWnd>(WindowId::MerInfo);

    manager.Register<UISelectReplayDataWnd>(WindowId::SelectReplayData);
    manager.Register<UIReplayControlWnd>(WindowId::ReplayControl);
    // The lambda reads the replay state when it runs and not at registration, so the face fits the
    // moment the window is made.
    manager.SetFactory(WindowId::ReplayRecControl, [] {
        using Face = UIReplayRECControlWnd::Face;
        // Only kReplayRecording gives the Recording face; every other state gives Ready.
        return std::make_unique<UIReplayRECControlWnd>(ReplayMgr().State() == kReplayRecording ? Face::Recording
                                                                                               : Face::Ready);
    });

    manager.Register<UIChatRoomWnd>(WindowId::ChatRoom);

    manager.Register<UIBankWnd>(WindowId::Bank);

    manager.Register<UIBargainSaleToolWnd>(WindowId::BargainSaleTool);

    manager.Register<UIAllyGuildAcceptWnd>(WindowId::AllyGuildAccept);
    manager.Register<UITalkboxTrapInputWnd>(WindowId::TalkboxTrapInput);
}
