// guild_pages_idle_uploads: what the guild pages, the clan window and the friend options upload in ten frames each in
// which nothing that they show changes. The notice page is left out: its edit takes the focus and redraws for its
// caret. guild_members_refresh_ms and guild_members_refresh_few_ms: a refresh of the member page and the frame that
// draws it, over 2,000 members and over 20; only the copy of the list differs, since the page draws its five rows.
#include "benchmarks/Stopwatch.h"
#include "benchmarks/Uploads.h"
#include "graphics/CRenderer.h"
#include "session/CGuildInfo.h"
#include "support/Harness.h"
#include "ui/framework/UIWindowMgr.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kManyMembers = 2000, kFewMembers = 20, kRuns = 51;

void FillGuild(int members)
{
    CGuildInfo& guild = g_guildInfo;
    guild.Clear();
    guild.m_guildId = 77;
    guild.m_guildName = "Lanterns";
    guild.m_masterName = "Marrow";
    guild.m_pageMask = 0xff;
    guild.m_positionNames = {{0, "Master"}, {1, "Member"}};
    guild.m_positionList = {{.m_positionId = 0, .m_name = "Master"}, {.m_positionId = 1, .m_name = "Member"}};
    for (int member = 0; member < members; ++member)
        guild.m_memberList.push_back({.m_accountId = 1000 + member,
                                      .m_charId = 5000 + member,
                                      .m_name = "Member" + std::to_string(member),
                                      .m_positionId = 1,
                                      .m_level = 50,
                                      .m_memo = "On watch at dusk",
                                      .m_exp = member,
                                      .m_online = member % 2});
    for (int expelled = 0; expelled < members; ++expelled)
        guild.m_expelledList.push_back({"Exile" + std::to_string(expelled), "", "Slept on watch"});
    guild.UpdateMemberShares();
}

double RefreshMilliseconds(Harness& client, int members)
{
    FillGuild(members);
    WindowMgr().MakeWindow(WindowId::GuildMembers);
    client.Frames(3);
    const double milliseconds = MedianMillisecondsOf(kRuns, [&] {
        WindowMgr().RefreshGuildWnds();
        client.Frames();
    });
    WindowMgr().DeleteWindow(WindowId::Guild);
    client.Frames(2);
    return milliseconds;
}

void GuildPages(benchmark::State& state)
{
    Harness client;
    client.m_setup.firstMode = ModeType::Game;
    if (!StartDrawing(client))
        return state.SkipWithError("the client did not start");

    int uploads = 0;
    for (auto _ : state) {
        FillGuild(kManyMembers);
        for (WindowId id :
             {WindowId::GuildInfo, WindowId::GuildMembers, WindowId::GuildPositions, WindowId::GuildSkills,
              WindowId::GuildBanished, WindowId::GuildSummary, WindowId::ClanInfo, WindowId::FriendOption}) {
            WindowMgr().MakeWindow(id);
            client.Frames(3);
            if (!WindowMgr().IsOpen(id))
                return state.SkipWithError("a window did not open");
            uploads += UploadsOfFrames(client);
            WindowMgr().DeleteWindow(id == WindowId::ClanInfo || id == WindowId::FriendOption ? id : WindowId::Guild);
            client.Frames(2);
        }
        state.counters["guild_members_refresh_ms"] = RefreshMilliseconds(client, kManyMembers);
        state.counters["guild_members_refresh_few_ms"] = RefreshMilliseconds(client, kFewMembers);
    }
    state.counters["guild_pages_idle_uploads"] = uploads;
}

BENCHMARK(GuildPages)->Iterations(1);

} // namespace
