// The classes of the guild, friend and quest windows, by window id.
#include "app/Windows.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/social/UINewQuestWnd.h"
#include "ui/social/UIQuestDisplay.h"

void RegisterSocialWindows(UIWindowMgr& manager)
{
    // TODO(UIGuildBanishedMemberWnd): GuildBanished
    // TODO(UIGuildNoticeWnd): GuildNotice
    // TODO(UIGuildTotalInfoWnd): GuildSummary

    // TODO(UIGuildInfoManageWnd): GuildInfo

    // TODO(UIGuildMemberManageWnd): GuildMembers

    // TODO(UIGuildPositionManageWnd): GuildPositions

    // TODO(UIGuildSkillWnd): GuildSkills

    // TODO(UIGuildLeaveReasonDescWnd): GuildLeaveReason
    // TODO(UIGuildBanReasonDescWnd): GuildBanReason
    // TODO(UIGuildHelperWnd): GuildHelper
    // TODO(UICreateGuildWnd): CreateGuild (0), DisbandGuild (1)
    // TODO(UIGuildTipWnd): GuildTip

    // TODO(UIFriendOptionWnd): FriendOption

    manager.Register<UIQuestDisplay>(WindowId::QuestDisplay);

    // TODO(UIGuild_Storage_Log): GuildStorageLog

    // TODO(UIClanInfoManageWnd): ClanInfo

    // TODO(UIEmotionWnd): Emotion
    // TODO(UIEmotionListWnd): EmotionList

    manager.Register<UINewQuestWnd>(WindowId::Quest);
}
