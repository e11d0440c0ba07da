// The classes of the party, chat, shortcut and map windows, by window id.
#include "app/Windows.h"
#include "ui/framework/UIWindowMgr.h"

void RegisterPartyWindows([[maybe_unused]] UIWindowMgr& manager)
{
    // TODO(UISeekPartyWnd): SeekParty; OnOpened sets the booking store's open flag, Closing clears it
    // TODO(UISeekPartyMBWnd): SeekPartyForm
    // TODO(UISeekPartyListWnd): SeekPartyList
    // TODO(UIJobListWnd): JobList
    // TODO(UIPartyBookingHelpWnd): PartyBookingHelp

    // TODO(UIChangeNameWnd): ChangeName
    // TODO(UIRebirthWnd): Rebirth

    // TODO(UISerachStoreInfoWnd): SearchStore

    // TODO(UIMemorialDunWnd): MemorialDungeon
    // TODO(CUICollectionSystemWnd): CollectionSystem

    // TODO(UINewChatWnd): Chat; it answers GetChatEdit, UpdateInputLine, ToggleInputLine and SaveLog

    // TODO(UIQuikSlotWnd): QuickSlot

    // TODO(UISubChatHisWnd): SubChatStatus, SubChatBattle
    // TODO(UIBattleMsgOptionWnd): BattleMsgOption
    // TODO(UISubChatMiniWnd): SubChatMini

    // TODO(UIEscOptionWnd): EscOption
    // TODO(UIButtonsOfBasicWnd): ButtonStrip; it overrides DrawToScreen

    // TODO(UINewSkillListWnd): SkillTree

    // TODO(UIVkMapWnd): WorldMap; DrawToScreen draws the overlay first

    // TODO(UINavigationWnd): Navigation; OnOpened runs Refresh, OnPreDraw the map update
    // TODO(UINavigationHelpWnd): NavigationHelp

    // TODO(UIShortCutWnd): Shortcut

    // TODO(UIHotKeyWnd): HotKey; it answers HotKeyInput

    // TODO(UISelCharForUServerWnd): SelectCharAfterMerge
}
