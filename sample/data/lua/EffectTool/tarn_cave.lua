-- The cave's map effects, in the older layout: the mist over the pool.
_tarn_cave_effect_version = 1

_tarn_cave_emitterInfo = {
    [0] = {
        dir1 = {-1.5, -3, -1.5}, dir2 = {1.5, -1, 1.5}, gravity = {0, 0.4, 0}, radius = {6, 0, 6},
        color = {200, 235, 255, 255}, rate = {8, 12}, size = {5, 8}, life = {4, 6},
        texture = "smoke2.bmp", speed = 1, maxcount = 60,
    },
}

-- The older layout keeps its magic floors apart; the cave has none.
_tarn_cave_Effect = {}
