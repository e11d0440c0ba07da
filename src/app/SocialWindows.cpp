// The classes of the guild, friend and quest windows, by window id.
#include "app/Windows.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/social/UIClanInfoManageWnd.h"
#include "ui/social/UIEmotionWnd.h"
#include "ui/social/UIFriendOptionWnd.h"
#include "ui/social/UIGuildHelperWnd.h"
#include "ui/social/UIGuildInfoManageWnd.h"
#include "ui/social/UIGuildListPages.h"
#include "ui/social/UIGuildMemberManageWnd.h"
#include "ui/social/UIGuildPositionManageWnd.h"
#include "ui/social/UIGuildSkillWnd.h"
#include "ui/social/UIGuild_Storage_Log.h"
#include "ui/social/UINewQuestWnd.h"
#include "ui/social/UIQuestDisplay.h"

// Binds the ids of the guild, friend, clan, emotion and quest windows to their classes in the
// given manager. Nearly all need just the class and the id; the windows for creating and
// disbanding a guild share one class and differ by a number.
void RegisterSocialWindows(UIWindowMgr& manager)
{
    manager.Register<UIGuildBanishedMemberWnd>(WindowId::GuildBanished);
    manager.Register<UIGuildNoticeWnd>(WindowId::GuildNotice);
    manager.Register<UIGuildTotalInfoWnd>(WindowId::GuildSummary);

    manager.Register<UIGuildInfoManageWnd>(WindowId::GuildInfo);

    manager.Register<UIGuildMemberManageWnd>(WindowId::GuildMembers);

    manager.Register<UIGuildPositionManageWnd>(WindowId::GuildPositions);

    manager.Register<UIGuildSkillWnd>(WindowId::GuildSkills);

    manager.Register<UIGuildLeaveReasonDescWnd>(WindowId::GuildLeaveReason);
    manager.Register<UIGuildBanReasonDescWnd>(WindowId::GuildBanReason);
    manager.Register<UIGuildHelperWnd>(WindowId::GuildHelper);
    // The number selects the use of the shared class: 0 for creating a guild, 1 for disbanding it.
    // Swapping them would open the wrong window under each id.
    manager.Register<UICreateGuildWnd>(WindowId::CreateGuild, 0);
    manager.Register<UICreateGuildWnd>(WindowId::DisbandGuild, 1);
    manager.Register<UIGuildTipWnd>(WindowId::GuildTip);

    manager.Register<UIFriendOptionWnd>(WindowId::FriendOption);

    manager.Register<UIQuestDisplay>(WindowId::QuestDisplay);

    manager.Register<UIGuild_Storage_Log>(WindowId::GuildStorageLog);

    manager.Register<UIClanInfoManageWnd>(WindowId::ClanInfo);

    manager.Register<UIEmotionWnd>(WindowId::Emotion);
    manager.Register<UIEmotionListWnd>(WindowId::EmotionList);

    // This id makes UINewQuestWnd, while OldQuest, bound with the item windows, makes UIQuestWnd,
    // so the two quest windows can be registered side by side.
    manager.Register<UINewQuestWnd>(WindowId::Quest);
}
