// A guild that the player may found: its pages, its members, positions, allies and notice, and its emblem. The
// other members are invented and never answer.
#include "sample/server/MapServer.h"

#include <algorithm>

namespace sample {
namespace {

constexpr uint32_t kGuildId = 4'100;
constexpr int kAllRights = 0x93; // members, positions, expelled and notice pages
constexpr size_t kNameField = 24;

struct Member {
    uint32_t accountId;
    uint32_t charId;
    std::string name;
    int job;
    int level;
    int exp;
    bool online;
    int position;
    std::string memo;
};

struct Position {
    int id;
    std::string name;
    uint32_t rights;
    int percent;
};

struct Relation {
    int kind; // 0 ally, 1 rival
    uint32_t guildId;
    std::string name;
};

struct Expelled {
    std::string name;
    std::string reason;
};

struct GuildSkill {
    int id;
    int type; // what it is aimed at; 0 for a passive skill, 4 for oneself
    int level;
    int most;
    int sp;
};

struct GuildRecord {
    bool founded = false;
    std::string name;
    int emblemVersion = 0;
    Bytes emblem;
    std::string noticeSubject = "Welcome";
    std::string noticeText = "Meet at the well at dusk.";
    std::vector<Member> members;
    std::vector<Position> positions{
        {0, "Master", 0x111, 0}, {1, "Warden", 0x011, 5}, {2, "Member", 0x001, 2}, {3, "Recruit", 0, 0}};
    std::vector<Relation> relations{{0, 4'201, "Riverwatch"}, {1, 4'202, "Ashen Hand"}};
    std::vector<Expelled> expelled{{"Dunmore", "Sold the guild's banner"}};
    // One learnt, one that the guild's points could buy.
    std::vector<GuildSkill> skills{{10000, 0, 1, 2, 0}, {10010, 4, 0, 5, 10}};
    int skillPoints = 3;
};

GuildRecord& GuildOf(Visitor& player)
{
    return player.m_character->State<GuildRecord>();
}

void Found(Visitor& player, std::string_view name)
{
    GuildRecord& guild = GuildOf(player);
    const Character& who = *player.m_character;
    guild.founded = true;
    guild.name = name;
    guild.members = {
        {player.m_account->id, who.id, who.name, who.job, who.level, 120, true, 0, "Chief"},
        {3'000'101, 3'100'101, "Bram", 1, 12, 300, true, 1, "Scout"},
        {3'000'102, 3'100'102, "Corra", 2, 9, 60, false, 2, "Healer"},
        {3'000'103, 3'100'103, "Odo", 3, 5, 20, false, 3, ""},
    };
}

Reply OwnGuild(Visitor& player)
{
    const GuildRecord& guild = GuildOf(player);
    return Reply(0x016c, 43)
        .U32(2, kGuildId)
        .U32(6, guild.emblemVersion)
        .U32(10, 0x11)
        .U8(14, 1)
        .Text(19, kNameField, guild.name);
}

Reply GuildInfo(Visitor& player)
{
    const GuildRecord& guild = GuildOf(player);
    const auto online = std::ranges::count_if(guild.members, &Member::online);
    int total = 0, levels = 0;
    for (const Member& member : guild.members) {
        total += member.exp;
        levels += member.level;
    }
    return Reply(0x01b6, 114)
        .U32(2, kGuildId)
        .U32(6, 2)
        .U32(10, online)
        .U32(14, 16)
        .U32(18, levels / static_cast<int>(guild.members.size()))
        .U32(22, total)
        .U32(30, 3)
        .U32(34, 40)
        .U32(38, -25)
        .U32(42, guild.emblemVersion)
        .Text(46, kNameField, guild.name)
        .Text(70, kNameField, player.m_character->name)
        .Text(94, 20, "Steady hands");
}

Reply Members(const GuildRecord& guild)
{
    constexpr size_t kRecord = 104;
    Reply list = Reply::Variable(0x0154, 4 + kRecord * guild.members.size());
    size_t at = 4;
    for (const Member& member : guild.members) {
        list.U32(at, member.accountId).U32(at + 4, member.charId).U16(at + 8, 1).U16(at + 12, 1);
        list.U16(at + 14, member.job).U16(at + 16, member.level).U32(at + 18, member.exp);
        list.U32(at + 22, member.online).U32(at + 26, member.position);
        list.Text(at + 30, 50, member.memo).Text(at + 80, kNameField, member.name);
        at += kRecord;
    }
    return list;
}

Reply PositionNames(const GuildRecord& guild)
{
    constexpr size_t kRecord = 28;
    Reply list = Reply::Variable(0x0166, 4 + kRecord * guild.positions.size());
    for (size_t i = 0; i < guild.positions.size(); ++i)
        list.U32(4 + kRecord * i, guild.positions[i].id).Text(8 + kRecord * i, kNameField, guild.positions[i].name);
    return list;
}

Reply Positions(const GuildRecord& guild)
{
    constexpr size_t kRecord = 16;
    Reply list = Reply::Variable(0x0160, 4 + kRecord * guild.positions.size());
    for (size_t i = 0; i < guild.positions.size(); ++i) {
        const Position& position = guild.positions[i];
        const size_t at = 4 + kRecord * i;
        list.U32(at, position.id)
            .U32(at + 4, position.rights)
            .U32(at + 8, position.id + 1)
            .U32(at + 12, position.percent);
    }
    return list;
}

Reply Relations(const GuildRecord& guild)
{
    constexpr size_t kRecord = 32;
    Reply list = Reply::Variable(0x014c, 4 + kRecord * guild.relations.size());
    for (size_t i = 0; i < guild.relations.size(); ++i) {
        const size_t at = 4 + kRecord * i;
        list.U32(at, guild.relations[i].kind).U32(at + 4, guild.relations[i].guildId);
        list.Text(at + 8, kNameField, guild.relations[i].name);
    }
    return list;
}

Reply ExpelledList(const GuildRecord& guild)
{
    constexpr size_t kRecord = 64;
    Reply list = Reply::Variable(0x0163, 4 + kRecord * guild.expelled.size());
    for (size_t i = 0; i < guild.expelled.size(); ++i)
        list.Text(4 + kRecord * i, kNameField, guild.expelled[i].name)
            .Text(28 + kRecord * i, 40, guild.expelled[i].reason);
    return list;
}

Reply Skills(const GuildRecord& guild)
{
    constexpr size_t kRecord = 37;
    Reply list = Reply::Variable(0x0162, 6 + kRecord * guild.skills.size()).U16(4, guild.skillPoints);
    size_t at = 6;
    for (const GuildSkill& skill : guild.skills) {
        list.U16(at, skill.id).U32(at + 2, skill.type).U16(at + 6, skill.level).U16(at + 8, skill.sp);
        list.U8(at + 36, guild.skillPoints > 0 && skill.level < skill.most);
        at += kRecord;
    }
    return list;
}

Reply Notice(const GuildRecord& guild)
{
    return Reply(0x016f, 182).Text(2, 60, guild.noticeSubject).Text(62, 120, guild.noticeText);
}

Reply Emblem(const GuildRecord& guild)
{
    Reply reply = Reply::Variable(0x0152, 12 + guild.emblem.size()).U32(4, kGuildId).U32(8, guild.emblemVersion);
    for (size_t i = 0; i < guild.emblem.size(); ++i)
        reply.U8(12 + i, guild.emblem[i]);
    return reply;
}

// Answers

void MakeGuild(Visitor& player, ByteView request)
{
    if (GuildOf(player).founded)
        return player.Send(Reply(0x0167, 3).U8(2, 1));
    Found(player, request.Text(6, 23));
    player.Send(Reply(0x0167, 3).U8(2, 0));
    player.Send(OwnGuild(player));
    player.Send(GuildInfo(player));
    player.Send(Notice(GuildOf(player)));
}

void SendRights(Visitor& player, ByteView)
{
    if (GuildOf(player).founded)
        player.Send(Reply(0x014e, 6).U32(2, kAllRights));
}

void SendPage(Visitor& player, ByteView request)
{
    const GuildRecord& guild = GuildOf(player);
    if (!guild.founded)
        return;
    switch (request.U32(2)) {
    case 0:
        player.Send(GuildInfo(player));
        player.Send(Relations(guild));
        break;
    case 1:
        player.Send(PositionNames(guild));
        player.Send(Members(guild));
        break;
    case 2:
        player.Send(PositionNames(guild));
        player.Send(Positions(guild));
        break;
    case 3:
        player.Send(Skills(guild));
        break;
    case 4:
        player.Send(ExpelledList(guild));
        break;
    default:
        break;
    }
}

void AssignPositions(Visitor& player, ByteView request)
{
    GuildRecord& guild = GuildOf(player);
    constexpr size_t kRecord = 12;
    const size_t count = (request.Size() - 4) / kRecord;
    Reply changed = Reply::Variable(0x0156, 4 + kRecord * count);
    for (size_t i = 0; i < count; ++i) {
        const size_t at = 4 + kRecord * i;
        for (Member& member : guild.members) {
            if (member.charId == request.U32(at + 4))
                member.position = static_cast<int>(request.U32(at + 8));
        }
        changed.U32(at, request.U32(at)).U32(at + 4, request.U32(at + 4)).U32(at + 8, request.U32(at + 8));
    }
    player.Send(changed);
}

void ChangePositions(Visitor& player, ByteView request)
{
    GuildRecord& guild = GuildOf(player);
    constexpr size_t kRecord = 40;
    const size_t count = (request.Size() - 4) / kRecord;
    Reply changed = Reply::Variable(0x0174, 4 + kRecord * count);
    for (size_t i = 0; i < count; ++i) {
        const size_t at = 4 + kRecord * i;
        for (Position& position : guild.positions) {
            if (position.id != static_cast<int>(request.U32(at)))
                continue;
            position.rights = request.U32(at + 4);
            position.percent = static_cast<int>(request.U32(at + 12));
            position.name = request.Text(at + 16, 23);
        }
        changed.U32(at, request.U32(at)).U32(at + 4, request.U32(at + 4)).U32(at + 8, request.U32(at + 8));
        changed.U32(at + 12, request.U32(at + 12)).Text(at + 16, kNameField, request.Text(at + 16, 23));
    }
    player.Send(changed);
}

void WriteNotice(Visitor& player, ByteView request)
{
    GuildRecord& guild = GuildOf(player);
    guild.noticeSubject = request.Text(6, 59);
    guild.noticeText = request.Text(66, 119);
    player.Send(Notice(guild));
}

void Expel(Visitor& player, ByteView request)
{
    GuildRecord& guild = GuildOf(player);
    const auto member = std::ranges::find(guild.members, request.U32(10), &Member::charId);
    if (member == guild.members.end() || member->position == 0)
        return;
    const Expelled expelled{member->name, request.Text(14, 39)};
    guild.members.erase(member);
    guild.expelled.push_back(expelled);
    player.Send(Reply(0x0839, 66).Text(2, kNameField, expelled.name).Text(26, 40, expelled.reason));
}

void Leave(Visitor& player, ByteView request)
{
    player.Send(Reply(0x015a, 66).Text(2, kNameField, player.m_character->name).Text(26, 40, request.Text(14, 39)));
    GuildOf(player) = {};
}

void Disband(Visitor& player, ByteView request)
{
    GuildRecord& guild = GuildOf(player);
    const bool isTheName = guild.founded && request.Text(2, 39) == guild.name;
    player.Send(Reply(0x015e, 6).U32(2, isTheName ? 0 : 2));
    if (isTheName)
        guild = {};
}

void EndRelation(Visitor& player, ByteView request)
{
    GuildRecord& guild = GuildOf(player);
    std::erase_if(guild.relations, [&](const Relation& relation) {
        return relation.guildId == request.U32(2) && relation.kind == static_cast<int>(request.U32(6));
    });
    player.Send(Reply(0x0184, 10).U32(2, request.U32(2)).U32(6, request.U32(6)));
}

void TakeEmblem(Visitor& player, ByteView request)
{
    GuildRecord& guild = GuildOf(player);
    const ByteView data = request.Sub(4);
    guild.emblem.assign(data.Span().begin(), data.Span().end());
    ++guild.emblemVersion;
    player.Send(OwnGuild(player));
}

void SendEmblem(Visitor& player, ByteView request)
{
    const GuildRecord& guild = GuildOf(player);
    if (guild.founded && request.U32(2) == kGuildId && !guild.emblem.empty())
        player.Send(Emblem(guild));
}

const Answers kAnswers{Stage::Map,
                       {{0x0165, MakeGuild},
                        {0x014d, SendRights},
                        {0x014f, SendPage},
                        {0x0155, AssignPositions},
                        {0x0161, ChangePositions},
                        {0x016e, WriteNotice},
                        {0x015b, Expel},
                        {0x0159, Leave},
                        {0x015d, Disband},
                        {0x0183, EndRelation},
                        {0x0153, TakeEmblem},
                        {0x0151, SendEmblem}}};

} // namespace

// Two pages, the second of which opens the log.
void SendStorageLog(Visitor& player)
{
    constexpr int kPage = 0, kLastPage = 1, kNoLog = 2;
    constexpr int kStored = 1, kTaken = 2;
    constexpr size_t kRecord = 83, kPageSize = 3;
    const struct {
        int itemId;
        int amount;
        int action;
        std::string_view member;
        std::string_view time;
    } kLog[] = {
        {501, 20, kStored, "Bram", "2026-03-02 09:14"},  {512, 6, kTaken, "Corra", "2026-03-04 18:40"},
        {901, 15, kStored, "Odo", "2026-03-01 12:05"},   {501, 5, kTaken, "Bram", "2026-03-05 07:55"},
        {512, 12, kStored, "Corra", "2026-03-03 21:30"},
    };
    if (!GuildOf(player).founded)
        return player.Send(Reply::Variable(0x09da, 8).U16(4, kNoLog));
    for (size_t first = 0; first < std::size(kLog); first += kPageSize) {
        const size_t count = std::min(kPageSize, std::size(kLog) - first);
        const bool isLast = first + count == std::size(kLog);
        Reply page = Reply::Variable(0x09da, 8 + kRecord * count).U16(4, isLast ? kLastPage : kPage).U16(6, count);
        for (size_t i = 0; i < count; ++i) {
            const auto& entry = kLog[first + i];
            const size_t at = 8 + kRecord * i;
            page.U32(at, first + i + 1).U16(at + 4, entry.itemId).U32(at + 6, entry.amount).U8(at + 10, entry.action);
            page.Text(at + 34, kNameField, entry.member).Text(at + 58, kNameField, entry.time);
        }
        player.Send(page);
    }
}

bool RaiseGuildSkill(Visitor& player, int skillId)
{
    constexpr int kFirstSkill = 10000, kLastSkill = 10016;
    if (skillId < kFirstSkill || skillId > kLastSkill)
        return false;
    GuildRecord& guild = GuildOf(player);
    const auto skill = std::ranges::find(guild.skills, skillId, &GuildSkill::id);
    if (guild.founded && skill != guild.skills.end() && guild.skillPoints > 0 && skill->level < skill->most) {
        ++skill->level;
        --guild.skillPoints;
        player.Send(Skills(guild));
    }
    return true;
}

} // namespace sample
