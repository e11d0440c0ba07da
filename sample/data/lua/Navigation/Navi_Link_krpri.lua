-- map, id, type, value, name, second name, x, y, the map it leads to, arrival x, arrival y
Navi_Link = {
    {"tarnwick", 1, 201, 0, "the north gate", "", 100, 58, "tarn_field", 80, 140},
    {"tarn_field", 2, 201, 0, "the road to town", "", 80, 146, "tarnwick", 100, 64},
    {"tarnwick", 3, 201, 0, "the inn door", "", 100, 118, "tarn_in", 32, 24},
    {"tarn_in", 4, 201, 0, "the inn door", "", 32, 20, "tarnwick", 100, 113},
    {"tarn_field", 5, 201, 0, "the cave mouth", "", 124, 118, "tarn_cave", 40, 16},
    {"tarn_cave", 6, 201, 0, "the way out", "", 40, 10, "tarn_field", 124, 112},
}
