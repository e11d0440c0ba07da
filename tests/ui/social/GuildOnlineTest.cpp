// Founding a guild against the sample server, and its pages as the answers fill them.
#include "session/CGuildInfo.h"
#include "session/CSession.h"
#include "support/Online.h"
#include "support/WindowPlay.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/social/UIGuildHelperWnd.h"
#include "ui/social/UIGuildInfoManageWnd.h"
#include "ui/social/UIGuildMemberManageWnd.h"

using testing::Contains;
using testing::IsSupersetOf;

namespace {

// Plays guild scenes against the sample server: found a guild, open its window or ask the guide,
// then wait until the answers have filled the shared guild and session data. Each test enters the
// world first. The waits watch that data or the count of requests sent, and a few frames follow
// before the texts are read.
struct GuildOnline : Online {
    void FoundGuild(std::string_view name)
    {
        // The same keys open the helper while the player has no guild and the guild window
        // afterwards, so this must run before OpenGuild.
        Press(Key::G, {Key::Alt});
        UntilOpen(WindowId::GuildHelper);
        ClickButton(*this, WindowId::GuildHelper, UIGuildHelperWnd::kCreate);
        UntilOpen(WindowId::CreateGuild);
        Type(name);
        ClickButton(*this, WindowId::CreateGuild, ButtonId::Ok);
        Until([] { return g_guildInfo.m_guildId != 0; });
    }

    UIGuildWnd& OpenGuild()
    {
        Press(Key::G, {Key::Alt});
        // Waits for the master's name as well as the window, since the window can be open before
        // its information has come.
        Until([] { return !g_guildInfo.m_masterName.empty() && WindowMgr().IsOpen(WindowId::Guild); });
        Frames(2);
        return *WindowMgr().GetWindow<UIGuildWnd>(WindowId::Guild);
    }
};

TEST_F(GuildOnline, TheHelperFoundsAGuildWhosePagesFillAsTheAnswersArrive)
{
    EnterWorld();
    FoundGuild("Lanterns");
    EXPECT_EQ(RequestCount(0x0165), 1u);
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::GuildHelper)) << "the founding closes the helper";

    // Counted before the window opens, because founding the guild may already have sent such
    // requests; the checks below look at the increase alone.
    const size_t rightsAsked = RequestCount(0x014d), pagesAsked = RequestCount(0x014f);
    UIGuildWnd& info = OpenGuild();
    EXPECT_EQ(info.PageId(), WindowId::GuildInfo);
    EXPECT_EQ(RequestCount(0x014d), rightsAsked + 1) << "the rights are asked for while unknown";
    EXPECT_EQ(RequestCount(0x014f), pagesAsked + 2) << "the information and the members";
    Until([] { return g_guildInfo.m_relationList.size() == 2; });
    Frames(2);
    EXPECT_THAT(TextsOf(info), IsSupersetOf<std::string>({"Guild : Lanterns", "Master : " + Session().GetPlayerName(),
                                                          "Riverwatch", "Ashen Hand"}));
    Screenshot("/tmp/guild-info.png");

    ClickText(*this, info, "Members");
    Until([] { return g_guildInfo.m_memberList.size() == 4; });
    Frames(2);
    ASSERT_TRUE(WindowMgr().IsOpen(WindowId::GuildMembers));
    EXPECT_THAT(TextsOf(WindowId::GuildMembers), IsSupersetOf({"Bram", "Warden", "Corra"}));
    Screenshot("/tmp/guild-members.png");
}

constexpr int kStorageLog = 10; // the guide's answer

TEST_F(GuildOnline, WithoutAGuildTheGuideFindsNoStorageLog)
{
    EnterWorld();
    AskGuide(kStorageLog);
    Until([this] { return RequestCount(0x00b8) == 1; });
    // The request going out proves nothing about the answer, so some time is played before the
    // chat is read and the log window is found closed.
    Play(200);
    EXPECT_THAT(TextsOf(WindowId::Chat), Contains("The guild storage has no log yet."));
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::GuildStorageLog));
}

// The log arrives in two pages and opens on the second, oldest first.
TEST_F(GuildOnline, TheGuideShowsTheGuildsStorageLog)
{
    EnterWorld();
    FoundGuild("Lanterns");
    AskGuide(kStorageLog);
    UntilOpen(WindowId::GuildStorageLog);
    Frames(2);
    const auto texts = TextsOf(WindowId::GuildStorageLog);
    EXPECT_THAT(texts, IsSupersetOf({"Odo", "Bram", "Corra", "Rosehip Tonic", "2026-03-01 12:05"}));
    Screenshot("/tmp/guild-storage-log.png");
}

TEST_F(GuildOnline, AGuildPointRaisesASkillOnTheSkillPage)
{
    constexpr int kBannerSkill = 10010;
    EnterWorld();
    FoundGuild("Lanterns");
    ClickText(*this, OpenGuild(), "Skills");
    Until([] { return Session().m_skills.guildSkillPoint == 3; });
    Frames(2);
    ASSERT_TRUE(WindowMgr().IsOpen(WindowId::GuildSkills));
    EXPECT_THAT(TextsOf(WindowId::GuildSkills), Contains("SkillPoint : 3"));

    // Each row's button id is the first one plus the row's index, so adding 1 presses the second
    // row.
    ClickButton(*this, WindowId::GuildSkills, ButtonId::SkillUp + 1); // the second row
    Until([] { return Session().m_skills.guildSkillPoint == 2; });
    Frames(2);
    EXPECT_EQ(RequestCount(0x0112), 1u);
    // The point has to end up in the banner skill: the total drops from 3 to 2 and this skill
    // rises to level 1.
    EXPECT_EQ(Session().m_skills.guildSkillList.Copy(kBannerSkill).m_level, 1);
    EXPECT_THAT(TextsOf(WindowId::GuildSkills), IsSupersetOf({"Lv : 1", "SkillPoint : 2"}));
    Screenshot("/tmp/guild-skills.png");
}

} // namespace
