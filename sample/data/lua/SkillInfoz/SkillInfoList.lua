-- The skills. SP at level n is sp[1] + sp[2] * (n - 1); `pick` lets the player choose the level of each use.
local S = SkillId

SkillInfoList = {
    [S.WAYFARING] = {name = "Wayfaring", max = 9},
    [S.BANDAGE] = {name = "Bandage", max = 1, sp = {3, 0}},
    [S.BLADE_DRILL] = {name = "Blade Drill", max = 10},
    [S.HEAVY_BLOW] = {name = "Heavy Blow", max = 10, sp = {8, 1}, pick = true},
    [S.TAUNT] = {name = "Taunt", max = 10, sp = {4, 1}, range = 9, pick = true},
    [S.FLAME_RING] = {name = "Flame Ring", max = 10, sp = {30, 0}, needs = {{S.HEAVY_BLOW, 5}}},
    [S.GRIT] = {name = "Grit", max = 10, sp = {10, 0}, needs = {{S.TAUNT, 5}}},
    [S.LUNGE] = {name = "Lunge", max = 10, sp = {7, 0}, range = 2, needs = {{S.BLADE_DRILL, 1}}},
    [S.FROST_DART] = {name = "Frost Dart", max = 10, sp = {12, 2}, range = 9, pick = true},
    [S.EMBER_DART] = {name = "Ember Dart", max = 10, sp = {12, 2}, range = 9, pick = true},
    [S.SPARK_DART] = {name = "Spark Dart", max = 10, sp = {12, 2}, range = 9, pick = true},
    [S.THUNDERHEAD] = {name = "Thunderhead", max = 10, sp = {29, 5}, range = 9, needs = {{S.SPARK_DART, 4}}},
    [S.MEND] = {name = "Mend", max = 10, sp = {13, 3}, range = 9, pick = true},
    [S.FLEET_FOOT] = {name = "Fleet Foot", max = 10, sp = {18, 3}, range = 9, needs = {{S.MEND, 3}}},
    [S.OPEN_STALL] = {name = "Open Stall", max = 10, sp = {30, 0}},
    [S.TWIN_SHOT] = {name = "Twin Shot", max = 10, sp = {12, 0}, range = 9},
    [S.VANISH] = {name = "Vanish", max = 10, sp = {10, 0}},
    [S.GUILD_CHARTER] = {name = "Guild Charter", max = 1},
    [S.RALLY_CALL] = {name = "Rally Call", max = 5, sp = {10, 0}},
    [S.MOSS_MEND] = {name = "Moss Mend", max = 5, sp = {13, 3}, range = 9, pick = true},
    [S.BURROW] = {name = "Burrow", max = 5},
    [S.PIERCE_VOLLEY] = {name = "Pierce Volley", max = 10, sp = {10, 2}, range = 9},
    [S.GUARD_STANCE] = {name = "Guard Stance", max = 5, sp = {20, 0}},
}

for key, id in pairs(SkillId) do SkillInfoList[id].idName = key:lower() end
