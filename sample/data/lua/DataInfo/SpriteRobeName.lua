-- The sprite folder of each robe.
RobeNameTable = {[SpriteRobeId.RAIN_CLOAK] = "rain_cloak"}
