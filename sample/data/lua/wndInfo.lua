-- Sizes and places, on a 1024 x 768 screen, of the windows that are laid out by script.
local windows = {
    [156] = {width = 440, height = 430, x = 292, y = 150}, -- hot keys
    [159] = {width = 77, height = 34, x = 780, y = 0},     -- quick slots
    [181] = {width = 520, height = 382, x = 250, y = 170}, -- store search
    [182] = {width = 220, height = 88, x = 0, y = 134},    -- buttons under the basic window
}

function GetWindowInfo(id)
    local window = windows[id]
    if not window then return 0, 0, 0, 0 end
    return window.width, window.height, window.x, window.y
end

-- The hot-key behaviour that opens each window.
local behaviours = {
    [0] = 100, [8] = 109, [10] = 101, [27] = 106, [37] = 102, [40] = 107, [53] = 129, [59] = 110, [68] = 128,
    [69] = 104, [86] = 114, [87] = 111, [88] = 123, [112] = 115, [113] = 124, [125] = 125, [140] = 108, [168] = 133,
    [169] = 134, [184] = 137, [203] = 142, [205] = 103, [212] = 110, [254] = 144, [268] = 146,
}

-- The tooltip of a window's close button: the keys that toggle the window.
function GetBeHaviorOfWindow(id)
    return behaviours[id] and GetKeyDesOfBehavior(behaviours[id]) or ""
end
