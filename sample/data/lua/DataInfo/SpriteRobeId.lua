-- Robe looks.
SpriteRobeId = {RAIN_CLOAK = 1}
