-- Skill numbers. A skill's icon is named after its key, in lower case.
SkillId = {
    WAYFARING = 1, BLADE_DRILL = 2, HEAVY_BLOW = 5, TAUNT = 6, FLAME_RING = 7, GRIT = 8, FROST_DART = 14,
    EMBER_DART = 19, SPARK_DART = 20, THUNDERHEAD = 21, MEND = 28, FLEET_FOOT = 29, OPEN_STALL = 41, TWIN_SHOT = 46,
    VANISH = 51, LUNGE = 56, BANDAGE = 142,
    -- The guild's own skills, on the guild window's skill page.
    GUILD_CHARTER = 10000, RALLY_CALL = 10010,
    -- A homunculus's, then a mercenary's.
    MOSS_MEND = 8001, BURROW = 8002, PIERCE_VOLLEY = 8201, GUARD_STANCE = 8202,
}
