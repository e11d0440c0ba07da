-- map, id, type, job, name, second name, x, y
Navi_Npc = {
    {"tarnwick", 1, 100, 46, "Guide", "", 94, 96},
    {"tarn_in", 2, 100, 51, "Innkeeper", "", 32, 39},
}
