-- Scrolls that carry the player to a fixed spot, with the links walked to from there.
Navi_Scroll = {
    {name = "Tarnwick scroll", id = 1, value = 602, map = "tarnwick", x = 100, y = 92,
     exits = {{1, 35}, {3, 27}}},
}
