// The classes of the general in-game windows, by window id.
#include "app/Windows.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/game/AcceptPrompts.h"
#include "ui/game/AwayAndGraffitiWnds.h"
#include "ui/game/CartAndTamingWnds.h"
#include "ui/game/ChatRoomSetupWnds.h"
#include "ui/game/InputPrompts.h"
#include "ui/game/NoticeWnds.h"
#include "ui/game/NpcTalkWnds.h"
#include "ui/game/OptionWnds.h"
#include "ui/game/PartyWnds.h"
#include "ui/game/PictureWnds.h"
#include "ui/game/QuestDetailWnds.h"
#include "ui/game/SecretPrompts.h"
#include "ui/game/SkillWnds.h"
#include "ui/game/UIAuctionWnds.h"
#include "ui/game/UIBasicInfoWnd.h"
#include "ui/game/UIBookWnd.h"
#include "ui/game/UICommandListWnd.h"
#include "ui/game/UIEquipWnd.h"
#include "ui/game/UIExchangeWnd.h"
#include "ui/game/UIItemCollectionWnd.h"
#include "ui/game/UIItemIdentifyWnd.h"
#include "ui/game/UIMailWnds.h"
#include "ui/game/UIMenuWnd.h"
#include "ui/game/UIMinimapZoomWnd.h"
#include "ui/game/UIProhibitListWnd.h"
#include "ui/game/UIQuitWnd.h"
#include "ui/game/UISecondPasswordWnd.h"
#include "ui/game/UIStatusWnd.h"
#include "ui/game/UIWaitWnd.h"
#include "ui/game/UInCashWnd.h"
#include "ui/item/UIItemDropCntWnd.h"
#include "ui/social/UIMessengerGroupWnd.h"

// Ties the ids of the general in-game windows to the classes behind them, so that the window
// manager can go from an id to a class. Each registration names one class and one id, and an
// argument after the id sets apart windows that share a class. No id comes twice here, though a
// class may. The email address window alone is handed over as a factory, without an id. The order
// of the lines follows the subjects of the windows.
void RegisterGameWindows([[maybe_unused]] UIWindowMgr& manager)
{
    manager.Register<UIBasicInfoWnd>(WindowId::BasicInfo);

    manager.Register<UIMinimapZoomWnd>(WindowId::MinimapZoom);

    manager.Register<UIStatusWnd>(WindowId::Status);

    // One class serves both equipment windows, and the flag is what tells them apart: false goes
    // with Equip, true with OtherEquip. Swapped flags would still compile and give each id the
    // other's variant.
    manager.Register<UIEquipWnd>(WindowId::Equip, false);
    manager.Register<UIEquipWnd>(WindowId::OtherEquip, true);

    manager.Register<UIWaitWnd>(WindowId::Wait);
    manager.Register<UILoadingWnd>(WindowId::Loading);
    manager.Register<UITipOfTheDayWnd>(WindowId::TipOfTheDay);

    manager.Register<UIToolTipWnd>(WindowId::ToolTip);
    manager.Register<UIRestartWnd>(WindowId::Restart);
    manager.Register<UINoticeConfirmWnd>(WindowId::NoticeConfirm);
    manager.Register<UIQuitWnd>(WindowId::Quit);

    // The class name is spelt differently from the id, so look for the window by its id.
    manager.Register<UIGraffiStrboxWnd>(WindowId::Graffiti);
    manager.Register<UIProhibitListWnd>(WindowId::ProhibitList);
    manager.Register<UIAutoMessageWnd>(WindowId::AutoMessage);

    manager.Register<UISayDialogWnd>(WindowId::SayDialog);
    manager.Register<UIChooseWnd>(WindowId::Choose);
    manager.Register<UIChooseWarpWnd>(WindowId::ChooseWarp);

    manager.Register<UICardItemIllustWnd>(WindowId::CardIllust);
    // The two NPC inputs have classes of their own. The one without "Text" in its name belongs to
    // the number input, which makes the pair easy to mix up.
    manager.Register<UINpcEditDialogWnd>(WindowId::NpcNumberInput);
    manager.Register<UINpcTextEditDialogWnd>(WindowId::NpcTextInput);
    manager.Register<UIMonsterDisplayWnd>(WindowId::MonsterDisplay);

    manager.Register<UIChatRoomMakeWnd>(WindowId::ChatRoomMake);
    manager.Register<UIChatRoomChangeWnd>(WindowId::ChatRoomChange);

    // The id speaks of sound only, while the class has the general name; no class is named after
    // this id.
    manager.Register<UIOptionWnd>(WindowId::SoundOption);
    manager.Register<UIDetailLevelWnd>(WindowId::DetailLevel);

    manager.Register<UIMenuWnd>(WindowId::Menu);
    manager.Register<UIComboBoxWnd>(WindowId::ComboBox);
    manager.Register<UIImgMenuWnd>(WindowId::ImgMenu);

    manager.Register<UIBookWnd>(WindowId::Book);

    manager.Register<UIPetTamingDeceiveWnd>(WindowId::PetTaming);
    manager.Register<UISelectCartWnd>(WindowId::SelectCart);

    // From here to MixAccept, each question has its own class and id, so several of them can be
    // told apart by id alone.
    manager.Register<UIChooseSellBuyWnd>(WindowId::ChooseSellBuy);
    manager.Register<UIExchangeAcceptWnd>(WindowId::ExchangeAccept);
    manager.Register<UIJoinPartyAcceptWnd>(WindowId::JoinPartyAccept);
    manager.Register<UIJoinGuildAcceptWnd>(WindowId::JoinGuildAccept);
    manager.Register<UICoupleAcceptWnd>(WindowId::CoupleAccept);
    manager.Register<UIBabyAcceptWnd>(WindowId::BabyAccept);
    manager.Register<UIJoinFriendAcceptWnd>(WindowId::JoinFriendAccept);
    // This is a separate class from the one under BabyAccept, despite the nearly equal name; a
    // change to one registration leaves the other as it is.
    manager.Register<UIBabyAcceptWnd2>(WindowId::BabyConfirm);
    manager.Register<UIStarPlaceAcceptWnd>(WindowId::StarPlaceAccept);
    // Another pair whose names do not match: WearConfirm is the id to search for.
    manager.Register<UIYourItemWnd>(WindowId::WearConfirm);
    manager.Register<UIMixAcceptWnd>(WindowId::MixAccept);

    manager.Register<UIItemDropCntWnd>(WindowId::ItemCount);
    manager.Register<UIPasswordWnd>(WindowId::Password);
    // The factory captures nothing, so it depends on no object's lifetime. Each call makes a new
    // window and passes its ownership to the caller.
    manager.SetEmailAddressFactory([] { return std::make_unique<UIEmailAddressWnd>(); });

    manager.Register<UISecondPasswordInputWnd>(WindowId::SecondPasswordInput);
    manager.Register<UISecondPasswordEditWnd>(WindowId::SecondPasswordEdit);

    // Items and cards each have a description and a comparison, which makes four ids with four
    // classes. The spelling of the two comparison classes has to match their declarations.
    manager.Register<UIItemCollectionWnd>(WindowId::ItemDescription);
    manager.Register<UICombinedCardItemCollectionWnd>(WindowId::CardDescription);
    manager.Register<UIItemCollection_CoparisonWnd>(WindowId::ItemComparison);
    manager.Register<UICombinedCardItemCollection_CoparisonWnd>(WindowId::CardComparison);

    manager.Register<UIExchangeWnd>(WindowId::Exchange);

    manager.Register<UIItemIdentifyWnd>(WindowId::ItemIdentify);
    // Not to be confused with WindowId::Composition, which belongs to the input method and is
    // registered with the framework's windows.
    manager.Register<UIItemCompositionWnd>(WindowId::ItemComposition);
    manager.Register<UIPetEggListWnd>(WindowId::PetEggList);
    manager.Register<UIMakingArrowListWnd>(WindowId::MakingArrowList);
    manager.Register<UISpellListWnd>(WindowId::SpellList);

    manager.Register<UISkillDescribeWnd>(WindowId::SkillDescribe);
    manager.Register<UISkillNameChangeWnd>(WindowId::SkillNameChange);

    manager.Register<UINotifyLevelUpWnd>(WindowId::NotifyLevelUp);
    manager.Register<UINotifyJobLevelUpWnd>(WindowId::NotifyJobLevelUp);
    manager.Register<UIItemParamChangeDisplayWnd>(WindowId::ItemParamChange);
    manager.Register<UINotifyItemObtainWnd>(WindowId::NotifyItemObtain);
    manager.Register<UINotifyQuestWnd>(WindowId::NotifyQuest);

    manager.Register<UIQuestDetailWnd>(WindowId::QuestDetail);
    // The window for the quest details and the one for QuestCall are different classes, so both
    // ids are needed.
    manager.Register<UInQuest_CallWnd>(WindowId::QuestCall);

    manager.Register<UIMailListWnd>(WindowId::MailList);
    manager.Register<UIMailViewWnd>(WindowId::MailView);

    manager.Register<UIAuctionWnd>(WindowId::Auction);
    manager.Register<UIAuctionMsgWnd>(WindowId::AuctionMsg);

    // The shop and its call window are registered separately, like the quest pair above.
    manager.Register<UInCashWnd>(WindowId::CashShop);
    manager.Register<UInCash_CallWnd>(WindowId::CashShopCall);

    manager.Register<UIMessengerGroupWnd>(WindowId::Messenger);
    // Both ids lead to the same class and, unlike the equipment windows, pass no argument to tell
    // them apart. Whatever differs between setting up a party and creating one cannot come from
    // these two lines.
    manager.Register<UIPartySettingWnd>(WindowId::PartySetting);
    manager.Register<UIPartySettingWnd>(WindowId::PartyCreate);
    manager.Register<UIPartyInvitationToWnd>(WindowId::PartyInvitation);

    manager.Register<UICommandListWnd>(WindowId::CommandList);
}
