-- What each skill does.
local S = SkillId

SkillDescript = {
    [S.WAYFARING] = "The habits of the road: trading, resting and travelling in company.",
    [S.BANDAGE] = "Binds a small wound.",
    [S.BLADE_DRILL] = "Daily practice adds to the damage of every sword.",
    [S.HEAVY_BLOW] = "One slow, crushing strike.",
    [S.TAUNT] = "Angers a foe into dropping its guard.",
    [S.FLAME_RING] = "A burst of fire throws back everything around you.",
    [S.GRIT] = "For a while, blows no longer make you flinch.",
    [S.LUNGE] = "A long thrust that hits large foes more than once.",
    [S.FROST_DART] = "Hurls one shard of ice for each level.",
    [S.EMBER_DART] = "Hurls one bolt of fire for each level.",
    [S.SPARK_DART] = "Calls down one spark for each level.",
    [S.THUNDERHEAD] = "Lightning strikes a patch of ground again and again.",
    [S.MEND] = "Restores the health of a friend.",
    [S.FLEET_FOOT] = "Quickens a friend's hands and feet.",
    [S.OPEN_STALL] = "Sells goods from your cart to other travellers.",
    [S.TWIN_SHOT] = "Looses two arrows at once.",
    [S.VANISH] = "Hides you where you stand.",
}
