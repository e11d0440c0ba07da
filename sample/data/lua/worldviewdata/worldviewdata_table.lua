-- Where the maps lie on their group's picture of 640 x 512 pixels. Fields from 100 on can be searched and marked.
Tarn_Maps = {
    {100, "tarnwick.rsw", 260, 250, 360, 350, "", ""},
    {101, "tarn_field.rsw", 250, 120, 370, 240, "", ""},
    {102, "tarn_cave.rsw", 400, 90, 470, 160, "", ""},
    {100, "tarn_in.rsw", 330, 320, 350, 340, "", ""},
}

Tarn_Fields = {
    {100, 250, 240, 370, 360, "Tarnwick", ""},
    {101, 240, 110, 380, 245, "Heron Meadow", ""},
    {102, 390, 80, 480, 170, "Glowcap Hollow", ""},
}

WorldView_Tables = {Tarn_Maps = Tarn_Maps, Tarn_Fields = Tarn_Fields}
