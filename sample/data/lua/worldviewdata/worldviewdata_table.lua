-- Where the maps lie on their group's picture of 640 x 512 pixels. Fields from 100 on can be searched and marked.
-- A field's maps carry the name and the levels that Tab writes on them. A field below 100 is a dungeon entrance: its
-- maps are its levels, and the first one's rectangle is where its name stands.
Tarn_Maps = {
    {100, "tarnwick.rsw", 260, 250, 360, 350, "Tarnwick", "Town"},
    {101, "tarn_field.rsw", 250, 120, 370, 240, "Heron Meadow", "Lv 1-15"},
    {102, "tarn_cave.rsw", 400, 90, 470, 160, "Glowcap Hollow", "Lv 10-25"},
    {100, "tarn_in.rsw", 330, 320, 350, 340, "Inn", ""},
    {5, "tarn_cave.rsw", 470, 40, 570, 58, "Glowcap Hollow", "Lv 10-25"},
}

Tarn_Fields = {
    {100, 250, 240, 370, 360, "Tarnwick", ""},
    {101, 240, 110, 380, 245, "Heron Meadow", ""},
    {102, 390, 80, 480, 170, "Glowcap Hollow", ""},
    {5, 452, 96, 460, 104, "Glowcap Caves", "Cave mouth"},
}

WorldView_Tables = {Tarn_Maps = Tarn_Maps, Tarn_Fields = Tarn_Fields}
