-- The tooltip of each status: its title, then lines of text. `timed` adds a line with the time left.
StateIconList = {
    [Status.TAUNTED] = {"Taunted", "More attack, less defence", timed = true},
    [Status.GRIT] = {"Grit", "Blows do not make you flinch", timed = true},
    [Status.HIDDEN] = {"Hidden", "Most foes cannot see you", timed = true},
    [Status.FLEET_FOOT] = {"Fleet Foot", "You walk and strike faster", timed = true},
    [Status.LADEN] = {"Laden", "HP and SP do not recover"},
    [Status.OVERLOADED] = {"Overloaded", "You can neither fight nor use skills"},
}
