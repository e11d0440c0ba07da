// What a skill looks and sounds like. The skill-effect script is asked first, then the built-in tables.
#pragma once

#include "graphics/Math3d.h"

class CGameActor;
enum class EffectId : int;

struct SkillUseInfo {
    EffectId effect; // on the caster; None for no effect
    int motion;      // the caster's; -1 leaves it as it is
};

SkillUseInfo GetSkillUseInfo(int skillId);
// A few songs also play their sound here.
SkillUseInfo GetSkillCastInfo(int skillId, int element, int casterJob);

// The effects on the attacker and on the struck actor when a skill's damage shows; None when there is no such effect.
EffectId GetSkillTableValue(int skillId);
EffectId GetSkillTableValue2(int skillId);

// Whether the script wants its effects when the server's notice arrives, instead of in the caster's motion.
bool LaunchesOnSkillNotice(int skillId);

// These three show the script's effects and are false when it has none for the skill. The first is for the server's
// notice and takes null actors; the second is for the caster's motion.
bool GetSkillEffectInfo(int skillId, CGameActor* caster, CGameActor* target);
bool LaunchSkillEffect(int skillId, CGameActor* caster, CGameActor* target);
bool GetGroundSkillEffectInfo(int skillId, const C3dVector& position);

// The script's effects or else the built-in ones. Some effects take the count, such as the bolts of a bolt spell.
void PlaySkillEffectSound(int skillId, int count, CGameActor* caster, CGameActor* target);
