-- Headgear looks.
AccessoryId = {STRAW_HAT = 1, SCOUT_CAP = 2, WARDEN_HELM = 3, GLASSES = 4}
