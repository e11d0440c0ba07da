-- For each NPC: the links into its map, or the scrolls ("NULL" for the map), from whose arrival it is reached.
Navi_NpcDistance = {
    {map = "tarnwick", npcs = {
        {id = 1, passes = {{"tarn_field", 2, 34}, {"tarn_in", 4, 19}, {"NULL", 1, 7}}},
    }},
    {map = "tarn_in", npcs = {
        {id = 2, passes = {{"tarnwick", 3, 16}}},
    }},
}
