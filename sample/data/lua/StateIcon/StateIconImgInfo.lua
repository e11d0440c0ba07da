-- The icon of each status, by the group that orders the icons on the screen.
StateIconImgList = {
    [1] = {[Status.LADEN] = "effect\\status_laden.tga", [Status.OVERLOADED] = "effect\\status_overloaded.tga"},
    [2] = {
        [Status.TAUNTED] = "effect\\status_taunted.tga",
        [Status.GRIT] = "effect\\status_grit.tga",
        [Status.HIDDEN] = "effect\\status_hidden.tga",
    },
    [4] = {[Status.FLEET_FOOT] = "effect\\status_fleet_foot.tga"},
}
