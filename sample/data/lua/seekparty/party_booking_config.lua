-- The regions and maps that a party ad can name, each map with the colour of its name. Region 1 stands for "anywhere".
map_list = {
    {name = "Anywhere"},
    {name = "Tarnwick", {"Tarnwick", 40, 80, 160}, {"Heron Meadow", 40, 120, 60}},
    {name = "Under the Hills", {"Glowcap Hollow", 150, 60, 40}},
}
