-- name, name shown, kind (5001 when the map has its own picture), width, height
Navi_Map = {
    {"tarnwick", "Tarnwick", 5001, 200, 200},
    {"tarn_field", "Heron Meadow", 5001, 160, 160},
    {"tarn_cave", "Glowcap Hollow", 5001, 80, 80},
    {"tarn_in", "The Dozing Heron", 5002, 64, 64},
}
