// The character's skills: the list on entering, raises paid with skill points, and a cooldown after each use.
#include "sample/server/MapServer.h"

namespace sample {
namespace {

constexpr size_t kRecordSize = 37;
constexpr uint32_t kCooldownMs = 3000;

struct Learned {
    int id;
    int type; // what it is aimed at; 0 for a passive skill, 4 for oneself
    int level;
    int most;
    int sp;
};

// The novice's two skills; the ids are those of the sample's skill scripts.
struct SkillBook {
    std::vector<Learned> skills{{1, 0, 0, 9, 0}, {142, 4, 1, 1, 3}};
};

Learned* Find(Visitor& player, int id)
{
    for (Learned& skill : player.m_character->State<SkillBook>().skills) {
        if (skill.id == id)
            return &skill;
    }
    return nullptr;
}

bool IsRaisable(const Character& who, const Learned& skill)
{
    return who.skillPoints > 0 && skill.level < skill.most;
}

void SendSkills(Visitor& player)
{
    Character& who = *player.m_character;
    const std::vector<Learned>& skills = who.State<SkillBook>().skills;
    Reply list = Reply::Variable(0x010f, 4 + kRecordSize * skills.size());
    size_t at = 4;
    for (const Learned& skill : skills) {
        list.U16(at, skill.id).U32(at + 2, skill.type).U16(at + 6, skill.level).U16(at + 8, skill.sp);
        list.U8(at + 36, IsRaisable(who, skill));
        at += kRecordSize;
    }
    player.Send(list);
}

void RaiseSkill(Visitor& player, ByteView request)
{
    if (RaiseGuildSkill(player, request.U16(2)))
        return;
    Character& who = *player.m_character;
    Learned* skill = Find(player, request.U16(2));
    if (!skill || !IsRaisable(who, *skill))
        return;
    ++skill->level;
    --who.skillPoints;
    player.Send(
        Reply(0x010e, 11).U16(2, skill->id).U16(4, skill->level).U16(6, skill->sp).U8(10, IsRaisable(who, *skill)));
    player.Send(Reply(0x00b0, 8).U16(2, 12).U32(4, who.skillPoints));
}

// Every skill that the player may use works at once, on the player: it costs its SP and heals as a bandage does.
void UseSkill(Visitor& player, ByteView request)
{
    constexpr int kAmount = 5; // what a bandage heals
    constexpr int kTooLittleSp = 1;
    const Learned* skill = Find(player, request.U16(4));
    if (!skill || skill->level == 0)
        return;
    Character& who = *player.m_character;
    if (who.sp < skill->sp)
        return player.Send(Reply(0x0110, 10).U16(2, skill->id).U8(9, kTooLittleSp));
    const uint32_t self = player.m_account->id;
    player.Send(Reply(0x011a, 15).U16(2, skill->id).U16(4, kAmount).U32(6, self).U32(10, self).U8(14, 1));
    player.Send(Reply(0x043d, 8).U16(2, skill->id).U32(4, kCooldownMs));
    who.sp -= skill->sp;
    SendParameter(player, Parameter::Sp, who.sp);
    SetHp(player, who.hp + kAmount);
    Report(player, "uses skill " + std::to_string(skill->id));
}

const Answers kAnswers{Stage::Map, {{0x0112, RaiseSkill}, {0x083c, UseSkill}}};
const Hook kSkillList{Event::Entered, SendSkills};

} // namespace
} // namespace sample
