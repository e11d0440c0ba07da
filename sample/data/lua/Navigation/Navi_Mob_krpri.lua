-- map, id, type, job with its rank in the upper 16 bits, name, internal name, level, element << 16 | size << 8 | race
Navi_Mob = {
    {"tarn_field", 1, 300, 1002, "Mossling", "MOSSLING", 3, 22 * 65536 + 1 * 256 + 4},
    {"tarn_field", 2, 300, 1004, "Hedge Beetle", "HEDGE_BEETLE", 8, 22 * 65536 + 1 * 256 + 5},
    {"tarn_field", 3, 300, 5 * 65536 + 1005, "Grey Wolf", "GREY_WOLF", 14, 24 * 65536 + 2 * 256 + 3},
    {"tarn_cave", 4, 301, 20 * 65536 + 1007, "Marsh Wisp", "MARSH_WISP", 22, 28 * 65536 + 1 * 256 + 1},
}
