-- The hot keys. Set 1 is the shortcut bar, 2 the interface and 3 the macros; position p (from 0) of set s triggers
-- behaviour (s - 1) * 100 + p. Keys are virtual-key codes.
local SHIFT, CTRL, ALT = 16, 17, 18

local keyNames = {
    [8] = "Backspace", [9] = "Tab", [13] = "Enter", [SHIFT] = "Shift", [CTRL] = "Ctrl", [ALT] = "Alt", [19] = "Pause",
    [20] = "Caps Lock", [32] = "Space", [33] = "Page Up", [34] = "Page Down", [35] = "End", [36] = "Home",
    [37] = "Left", [38] = "Up", [39] = "Right", [40] = "Down", [44] = "Print", [45] = "Insert", [46] = "Delete",
    [106] = "Num *", [107] = "Num +", [109] = "Num -", [110] = "Num .", [111] = "Num /", [144] = "Num Lock",
    [145] = "Scroll Lock", [186] = ";", [187] = "=", [188] = ",", [189] = "-", [190] = ".", [191] = "/", [192] = "`",
    [219] = "[", [220] = "\\", [221] = "]", [222] = "'",
}
for code = 48, 57 do keyNames[code] = string.char(code) end
for code = 65, 90 do keyNames[code] = string.char(code) end
for digit = 0, 9 do keyNames[96 + digit] = "Num " .. digit end
for number = 1, 12 do keyNames[111 + number] = "F" .. number end

local keyCodes = {}
for code, name in pairs(keyNames) do keyCodes[name] = code end

local function bind(name, key, modifier)
    return {name = name, key = keyCodes[key] or 0, modifier = modifier or 0}
end

local bar = {}
for row, modifier in ipairs({0, SHIFT, CTRL, false}) do
    for slot = 1, 9 do
        local name = "Shortcut " .. row .. "-" .. slot
        bar[#bar + 1] = modifier and bind(name, "F" .. slot, modifier) or bind(name)
    end
end

local UNUSED = bind("(not used)")
local interface = {
    bind("Basic information", "V", ALT),     -- 100
    bind("Equipment", "Q", ALT),
    bind("Skills", "S", ALT),
    bind("Quests", "U", ALT),
    bind("Friends", "H", ALT),
    bind("Party", "Z", ALT),                 -- 105
    bind("Chat room", "C", ALT),
    bind("Cart", "W", ALT),
    bind("World map", "`", CTRL),
    bind("Inventory", "E", ALT),
    bind("Guild", "G", ALT),                 -- 110
    bind("Emotions", "L", ALT),
    bind("Sit or stand", "Insert"),
    bind("Minimap", "Tab", CTRL),
    bind("Macros", "M", ALT),
    bind("Command list", "Y", ALT),          -- 115
    bind("Hide windows", "F11"),
    bind("Shortcut bar rows", "F12"),
    bind("Show chat window", "F10", ALT),
    bind("Chat window height", "F10"),
    bind("Own HP and SP gauge"),              -- 120
    bind("Screenshot", "Print"),
    bind("Memorial dungeon", "B", ALT),
    bind("Pet", "J", ALT),
    bind("Homunculus", "R", ALT),
    bind("Mercenary", "R", CTRL),            -- 125
    bind("Homunculus: stand by", "T", ALT),
    bind("Mercenary: stand by", "T", CTRL),
    bind("Friend options", "I", ALT),
    bind("Party options", "P", ALT),
    UNUSED,                                  -- 130
    bind("Start or stop typing", "Enter"),
    bind("Button strip", "`", ALT),
    bind("Post a party ad", "Y", CTRL),
    bind("Find a party", "Z", CTRL),
    bind("Ground cursor", "Home", ALT),      -- 135
    UNUSED,
    bind("Cash shop", "K", ALT),
    bind("Record a replay", "E", CTRL),
    bind("Replay: pause", "P", CTRL),
    bind("Replay: faster", "]", CTRL),       -- 140
    bind("Replay: slower", "[", CTRL),
    bind("Navigation", "N", ALT),
    UNUSED,
    bind("Clan", "G", CTRL),
    UNUSED,                                  -- 145
    bind("Bank", "B", CTRL),
    UNUSED,
    UNUSED,
}

local macros = {}
for number = 1, 10 do macros[number] = bind("Macro " .. number, tostring(number % 10), ALT) end
for number = 1, 9 do macros[10 + number] = bind("Flag " .. number, tostring(number), CTRL) end

local sets = {bar, interface, macros}

-- The player's own bindings by set and position; SaveData\UserKeys.lua fills it through ChangeUserHotKey.
local changed = {{}, {}, {}}

local function original(set, position) return sets[set] and sets[set][position + 1] end
local function custom(set, position) return changed[set] and changed[set][position] end
local function current(set, position) return custom(set, position) or original(set, position) end

function GetKeyDes(key, modifier)
    local name = keyNames[key]
    if not name then return "" end
    return keyNames[modifier] and keyNames[modifier] .. " + " .. name or name
end

local function describe(binding)
    if not binding then return 0, 0 end
    return binding.key, binding.modifier, GetKeyDes(binding.key, binding.modifier), binding.name
end

function GetHotKey(set, position) return describe(current(set, position)) end
function GetUserHotKeyInfo(set, position) return describe(custom(set, position)) end
function GetOriginalHotKeyInfo(set, position) return describe(original(set, position)) end
function GetOriginalHotKeyListSize(set) return sets[set] and #sets[set] or 0 end

function GetKeyDesOfBehavior(behaviour)
    local _, _, text = GetHotKey(math.floor(behaviour / 100) + 1, behaviour % 100)
    return text
end

function GetBehaviorOfHotKey(key, modifier)
    if key == 0 then return -1 end
    for set, list in ipairs(sets) do
        for position = 0, #list - 1 do
            local binding = current(set, position)
            if binding.key == key and binding.modifier == modifier then return (set - 1) * 100 + position end
        end
    end
    return -1
end

function ChangeUserHotKey(set, position, _, key, modifier)
    local binding = original(set, position)
    if not binding then return end
    local isDefault = binding.key == key and binding.modifier == modifier
    changed[set][position] = not isDefault and {name = binding.name, key = key, modifier = modifier} or nil
end

-- Called at start-up for default keys that older saved files may have given to something else: the player's choice
-- stands, and the newer behaviour goes without a key.
function ResetTheHotKey(setFromZero, behaviour, key, modifier)
    local set, position = setFromZero + 1, behaviour % 100
    if custom(set, position) then return end
    for _, bindings in ipairs(changed) do
        for _, binding in pairs(bindings) do
            if binding.key == key and binding.modifier == modifier then
                return ChangeUserHotKey(set, position, "", 0, 0)
            end
        end
    end
end

function SaveUserHotKeys(fileName)
    local lines = {}
    for set, list in ipairs(sets) do
        for position = 0, #list - 1 do
            local binding = custom(set, position)
            if binding then
                lines[#lines + 1] = string.format("ChangeUserHotKey(%d, %d, %q, %d, %d)", set, position, binding.name,
                                                  binding.key, binding.modifier)
            end
        end
    end
    WriteLines(fileName, lines)
end
