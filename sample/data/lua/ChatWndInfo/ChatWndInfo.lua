-- The chat tabs of a player who has saved none. Option n shows chat kind n - 1.
CanDragWnd = 1

local function tab(name, shows)
    local record = {XPos = 0, YPos = 0, Width = 0, Height = 0, TabState = "On", TabName = name}
    for option = 1, 21 do record["option" .. option] = shows(option - 1) and 1 or 0 end
    return record
end

local function isTalk(kind) return kind >= 1 and kind <= 5 or kind == 13 or kind == 20 end

ChatSubWnd_1 = tab("All", function() return true end)
ChatSubWnd_2 = tab("Events", function(kind) return not isTalk(kind) end)
