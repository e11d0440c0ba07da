// The classes of the party, chat, shortcut and map windows, by window id.
#include "app/Windows.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/game/UIEscOptionWnd.h"
#include "ui/game/chat/UIBattleMsgOptionWnd.h"
#include "ui/game/chat/UINewChatWnd.h"
#include "ui/game/chat/UISubChatHisWnd.h"
#include "ui/party/CUICollectionSystemWnd.h"
#include "ui/party/UIChangeNameWnd.h"
#include "ui/party/UIHotKeyWnd.h"
#include "ui/party/UIMemorialDunWnd.h"
#include "ui/party/UINavigationWnd.h"
#include "ui/party/UINewSkillListWnd.h"
#include "ui/party/UIQuikSlotWnd.h"
#include "ui/party/UIRebirthWnd.h"
#include "ui/party/UISeekPartyListWnd.h"
#include "ui/party/UISeekPartyMBWnd.h"
#include "ui/party/UISeekPartyWnd.h"
#include "ui/party/UISelCharForUServerWnd.h"
#include "ui/party/UISerachStoreInfoWnd.h"
#include "ui/party/UIShortCutWnd.h"
#include "ui/party/UIVkMapWnd.h"

// Binds the ids of the party, chat, shortcut and map windows to their classes in the given
// manager. No call passes anything beyond the id, so these classes get no setting from here, even
// where one class serves two ids. Ids and class names often differ, so a window is best looked up
// by its id.
void RegisterPartyWindows([[maybe_unused]] UIWindowMgr& manager)
{
    manager.Register<UISeekPartyWnd>(WindowId::SeekParty);
    manager.Register<UISeekPartyMBWnd>(WindowId::SeekPartyForm);
    manager.Register<UISeekPartyListWnd>(WindowId::SeekPartyList);
    manager.Register<UIJobListWnd>(WindowId::JobList);
    manager.Register<UIPartyBookingHelpWnd>(WindowId::PartyBookingHelp);

    manager.Register<UIChangeNameWnd>(WindowId::ChangeName);
    manager.Register<UIRebirthWnd>(WindowId::Rebirth);

    manager.Register<UISerachStoreInfoWnd>(WindowId::SearchStore);

    manager.Register<UIMemorialDunWnd>(WindowId::MemorialDungeon);
    manager.Register<CUICollectionSystemWnd>(WindowId::CollectionSystem);

    manager.Register<UINewChatWnd>(WindowId::Chat);

    manager.Register<UIQuikSlotWnd>(WindowId::QuickSlot);

    // The status and battle windows are the same class under two ids. Unlike the flagged pairs
    // among the item windows, nothing passed here tells the class which of the two it is.
    manager.Register<UISubChatHisWnd>(WindowId::SubChatStatus);
    manager.Register<UISubChatHisWnd>(WindowId::SubChatBattle);
    manager.Register<UIBattleMsgOptionWnd>(WindowId::BattleMsgOption);
    manager.Register<UISubChatMiniWnd>(WindowId::SubChatMini);

    manager.Register<UIEscOptionWnd>(WindowId::EscOption);
    manager.Register<UIButtonsOfBasicWnd>(WindowId::ButtonStrip);

    // The skill tree has its own class; the homunculus and mercenary lists use UISkillListWnd,
    // which is bound with the item windows.
    manager.Register<UINewSkillListWnd>(WindowId::SkillTree);

    manager.Register<UIVkMapWnd>(WindowId::WorldMap);

    manager.Register<UINavigationWnd>(WindowId::Navigation);
    manager.Register<UINavigationHelpWnd>(WindowId::NavigationHelp);

    manager.Register<UIShortCutWnd>(WindowId::Shortcut);

    manager.Register<UIHotKeyWnd>(WindowId::HotKey);

    manager.Register<UISelCharForUServerWnd>(WindowId::SelectCharAfterMerge);
}
