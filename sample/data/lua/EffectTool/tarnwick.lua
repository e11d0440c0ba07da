-- The town's map effects: the spray of the fountain in the square.
_tarnwick_effect_version = 2

_tarnwick_emitterInfo = {
    [0] = {
        dir1 = {-5, -32, -5}, dir2 = {5, -27, 5}, gravity = {0, 42, 0}, radius = {0.5, 0, 0.5},
        color = {150, 200, 255, 255}, rate = {60, 80}, size = {0.7, 1.4}, life = {1.4, 1.6},
        texture = "effect\\WaterOrb.bmp", speed = 1, maxcount = 120,
    },
}
