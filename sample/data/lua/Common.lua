-- Helpers shared by the other scripts.

function GetTableSizeForC(name)
    local list = _G[name]
    return type(list) == "table" and #list or 0
end

-- Replaces a saved file in one step, so that a crash leaves the old one whole.
function WriteLines(name, lines)
    local file = io.open(name .. ".new", "wb")
    if not file then return false end
    for _, line in ipairs(lines) do file:write(line, "\r\n") end
    return file:close() and os.rename(name .. ".new", name)
end
