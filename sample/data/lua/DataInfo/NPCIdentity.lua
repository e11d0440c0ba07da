-- Job numbers of the townsfolk and monsters.
NpcJob = {
    WARP = 45, GUIDE = 46, MERCHANT = 47, SMITH = 48, WAYKEEPER = 49, GUARD = 50, INNKEEPER = 51,
    MOSSLING = 1002, HEDGE_BEETLE = 1004, GREY_WOLF = 1005, MARSH_WISP = 1007,
    CRAG_GOLEM = 1008,
}
