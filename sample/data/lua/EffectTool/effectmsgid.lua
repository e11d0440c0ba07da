-- Parameter numbers of the effects that a map's script can tune, by the field names that those scripts use.
EmitterParam = {
    dir1 = 1, dir2 = 2, gravity = 3, pos = 4, radius = 5, color = 6, rate = 7, size = 8, life = 9, texture = 10,
    speed = 11, srcmode = 12, destmode = 13, maxcount = 14, zenable = 43,
}
MagicFloorParam = {speed = 16, angle = 17, angleStep = 18, alpha = 19, scale = 42}
EvilsPawParam = {size = 8, speed = 11, offset = 44}
