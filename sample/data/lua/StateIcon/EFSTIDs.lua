-- Status numbers.
Status = {TAUNTED = 0, GRIT = 1, HIDDEN = 4, FLEET_FOOT = 12, LADEN = 35, OVERLOADED = 36}
