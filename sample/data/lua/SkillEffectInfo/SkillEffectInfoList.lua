-- Skills whose look comes from this script; all others use the client's own tables.
-- Fields: onUse, wave, effects, onTarget, targetWave, targetEffects, groundEffects, beginEffect, beginMotion.
SkillEffectInfoList = {
    [SkillId.BANDAGE] = {onUse = true, targetEffects = {7}},
}
