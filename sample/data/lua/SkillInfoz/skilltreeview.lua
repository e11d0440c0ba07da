-- Each job's skills by cell of the skill tree, which is seven cells wide.
local S = SkillId

SkillTreeView = {
    [Job.NOVICE] = {[0] = S.WAYFARING, [7] = S.BANDAGE},
    [Job.SWORDMAN] = {[1] = S.BLADE_DRILL, [2] = S.HEAVY_BLOW, [3] = S.TAUNT, [9] = S.FLAME_RING, [10] = S.GRIT},
    [Job.MAGICIAN] = {[1] = S.FROST_DART, [2] = S.EMBER_DART, [3] = S.SPARK_DART, [10] = S.THUNDERHEAD},
    [Job.ARCHER] = {[1] = S.TWIN_SHOT},
    [Job.ACOLYTE] = {[1] = S.MEND, [8] = S.FLEET_FOOT},
    [Job.MERCHANT] = {[1] = S.OPEN_STALL},
    [Job.THIEF] = {[1] = S.VANISH},
    [Job.KNIGHT] = {[0] = S.LUNGE},
}
