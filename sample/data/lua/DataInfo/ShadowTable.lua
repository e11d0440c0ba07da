-- Shadow sizes that differ from a person's.
ShadowFactorTable = {
    [NpcJob.WARP] = 0,
    [NpcJob.MOSSLING] = 0.8,
    [NpcJob.HEDGE_BEETLE] = 0.9,
    [NpcJob.GREY_WOLF] = 1.3,
    [NpcJob.MARSH_WISP] = 0.5,
}
