-- Every item of the sample world: id, name, picture name and description lines. `slots` is the number of card slots,
-- `class` the weapon class or headgear look, and `looks` what the item is called until it has been identified.
local function stat(label, value) return label .. ": ^3050A0" .. value .. "^000000" end

local function potion(id, name, picture, text, effect)
    return {id, name, picture, {text, stat("Effect", effect), stat("Weight", 5)}}
end

local function loot(id, name, picture, text)
    return {id, name, picture, {text, stat("Weight", 1)}}
end

local function weapon(id, name, picture, looks, class, slots, attack, text)
    return {id, name, picture, {text, stat("Class", looks), stat("Attack", attack)},
            looks = looks, class = class, slots = slots}
end

local function armour(id, name, picture, looks, class, slots, defence, text)
    return {id, name, picture, {text, stat("Class", looks), stat("Defence", defence)},
            looks = looks, class = class, slots = slots}
end

local function card(id, name, picture, effect, fits)
    return {id, name, picture, {effect, stat("Class", "Card"), stat("Fits", fits)}}
end

local function arrow(id, name, picture, attack, text)
    return {id, name, picture, {text, stat("Class", "Arrow"), stat("Attack", attack)}}
end

local items = {
    potion(501, "Rosehip Tonic", "tonic_red", "Sharp, sweet and sold at every gate.", "restores 45 HP"),
    potion(502, "Amber Tonic", "tonic_amber", "Honey and bark, steeped for a week.", "restores 110 HP"),
    potion(503, "Pearl Tonic", "tonic_pearl", "Healers keep it behind the counter.", "restores 320 HP"),
    potion(505, "Tarn Water", "tonic_blue", "Drawn from the lake before sunrise.", "restores 60 SP"),
    potion(506, "Nettle Draught", "tonic_green", "It tastes worse than the poison.", "cures poison"),
    potion(512, "Orchard Apple", "apple", "Crisp, with one side redder than the other.", "restores 16 HP"),
    potion(513, "Roast Drumstick", "drumstick", "Still warm from the inn's oven.", "restores 50 HP"),
    potion(601, "Wander Scroll", "scroll_blue", "Read it and be somewhere else.", "moves you at random"),
    potion(602, "Homeward Scroll", "scroll_red", "It always remembers the way.", "returns you to town"),
    potion(611, "Appraiser's Lens", "lens", "Shows what a thing really is.", "identifies one item"),

    loot(901, "Moss Tuft", "moss", "Soft, damp and faintly annoyed."),
    loot(902, "Beetle Shell", "shell", "Polished by a life in the hedges."),
    loot(903, "Heron Feather", "feather", "Scribes pay well for a straight one."),
    loot(904, "Wolf Track", "paw", "A cast in clay, for the bounty board."),
    loot(905, "Lantern Bloom", "bloom", "Bright enough to read by."),
    loot(994, "Ember Stone", "gem_red", "Smiths work it into burning blades."),
    loot(995, "Frost Stone", "gem_blue", "It never quite thaws."),
    loot(998, "Iron Ore", "ore", "The beginning of most good tools."),
    loot(1000, "Star Splinter", "gem_gold", "Makes a forged weapon hit harder."),
    loot(7001, "Traveller's Almanac", "book", "Roads, inns and weather, mostly wrong."),

    weapon(1101, "Militia Sword", "sword", "Sword", 2, 3, 25, "Plain steel with the town's mark."),
    weapon(1102, "Dawnedge", "sword_gold", "Sword", 2, 1, 85, "It catches the light even at night."),
    weapon(1201, "Skinning Knife", "knife", "Dagger", 1, 4, 17, "Short, sharp and always at hand."),
    weapon(1301, "Woodcutter's Axe", "axe", "Axe", 6, 3, 38, "Made for trees, but not fussy."),
    weapon(1401, "Reed Spear", "spear", "Spear", 4, 3, 28, "The fishers' weapon of choice."),
    weapon(1501, "Iron Mace", "mace", "Mace", 8, 3, 30, "Ends arguments."),
    weapon(1601, "Willow Staff", "staff", "Staff", 10, 2, 15, "It hums when rain is coming."),
    weapon(1701, "Yew Bow", "bow", "Bow", 11, 3, 20, "Needs arrows and a steady arm."),
    arrow(1750, "Ash Arrow", "arrow", 25, "Straight enough."),
    arrow(1752, "Ember Arrow", "arrow_fire", 30, "Keep the quiver away from hay."),

    armour(2101, "Oak Buckler", "shield", "Shield", 1, 1, 3, "Has stopped more than it looks."),
    armour(2201, "Straw Hat", "hat_straw", "Headgear", 1, 0, 1, "Keeps off sun and small hail."),
    armour(2202, "Scout's Cap", "hat_cap", "Headgear", 2, 1, 2, "Green, with a jaunty feather."),
    armour(2203, "Warden's Helm", "helm", "Headgear", 3, 0, 5, "Covers the crown and the eyes."),
    armour(2204, "Reading Glasses", "glasses", "Headgear", 4, 0, 0, "Everyone will ask you for directions."),
    armour(2301, "Linen Shirt", "shirt", "Armour", 0, 1, 1, "Clean when you set out."),
    armour(2302, "Ring Mail", "mail", "Armour", 0, 1, 8, "Four thousand rings, closed by hand."),
    armour(2401, "Walking Boots", "boots", "Footgear", 0, 1, 2, "Already broken in."),
    armour(2501, "Rain Cloak", "cloak", "Garment", 0, 1, 2, "Waxed wool that smells of sheep."),
    armour(2601, "Copper Ring", "ring", "Accessory", 0, 0, 0, "Lucky, said the man who sold it."),

    card(4001, "Mossling Card", "card_mossling", "LUK +2", "Armour"),
    card(4002, "Hedge Beetle Card", "card_beetle", "Attack +10", "Weapon"),
    card(4003, "Grey Wolf Card", "card_wolf", "Critical +5", "Weapon"),
    card(4004, "Marsh Wisp Card", "card_wisp", "Max SP +10%", "Headgear"),

    loot(9001, "Mossling Egg", "egg", "Something inside is snoring."),
}

local UNIDENTIFIED = {"Not yet identified.", "An ^3050A0Appraiser's Lens^000000 will tell."}

function main()
    for _, item in ipairs(items) do
        local id, name, picture, lines = unpack(item)
        local added, message = AddItem(id, item.looks or name, picture, name, picture, item.slots or 0, item.class or 0)
        if not added then return false, message end
        for _, line in ipairs(lines) do AddItemIdentifiedDesc(id, line) end
        for _, line in ipairs(item.looks and UNIDENTIFIED or lines) do AddItemUnidentifiedDesc(id, line) end
    end
    return true, "good"
end
