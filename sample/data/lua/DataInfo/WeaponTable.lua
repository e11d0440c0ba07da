-- By weapon class: the ending of the sprite name and the sound of a hit.
WeaponTable = {
    [0] = {"", "_hit_fist1.wav"},
    [1] = {"_dagger", "_hit_sword.wav"},
    [2] = {"_sword", "_hit_sword.wav"},
    [3] = {"_sword", "_hit_sword.wav"},
    [4] = {"_spear", "_hit_spear.wav"},
    [5] = {"_spear", "_hit_spear.wav"},
    [6] = {"_axe", "_hit_axe.wav"},
    [7] = {"_axe", "_hit_axe.wav"},
    [8] = {"_mace", "_hit_mace.wav"},
    [9] = {"_mace", "_hit_mace.wav"},
    [10] = {"_staff", "_hit_rod.wav"},
    [11] = {"_bow", "_hit_arrow.wav"},
}
