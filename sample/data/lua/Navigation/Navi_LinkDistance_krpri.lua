-- For each link: "P" another link of its own map, "E" a link of the map it leads to, with the cells walked from the
-- arrival.
Navi_Distance = {
    {map = "tarnwick", links = {
        {id = 1, passes = {{"P", 3, 62}, {"E", 2, 7}, {"E", 5, 46}}},
        {id = 3, passes = {{"P", 1, 62}, {"E", 4, 5}}},
    }},
    {map = "tarn_field", links = {
        {id = 2, passes = {{"P", 5, 46}, {"E", 1, 7}, {"E", 3, 58}}},
        {id = 5, passes = {{"P", 2, 46}, {"E", 6, 7}}},
    }},
    {map = "tarn_in", links = {
        {id = 4, passes = {{"E", 3, 6}, {"E", 1, 58}}},
    }},
    {map = "tarn_cave", links = {
        {id = 6, passes = {{"E", 5, 7}, {"E", 2, 46}}},
    }},
}
