// What a skill looks like when it begins and when its damage shows. The session's skill-effect operations give the
// first; the built-in tables of the second need no session.
#pragma once

enum class EffectId : int;

struct SkillUseInfo {
    EffectId effect; // on the caster; None for no effect
    int motion;      // the caster's; -1 leaves it as it is
};

// The effects on the attacker and on the struck actor when a skill's damage shows; None when there is no such effect.
EffectId GetSkillTableValue(int skillId);
EffectId GetSkillTableValue2(int skillId);

// Whether the script wants its effects when the server's notice arrives, instead of in the caster's motion.
bool LaunchesOnSkillNotice(int skillId);
