-- Questions about status icons. Lines count from 1.
function GetTimeLimitInfo(status)
    local info = StateIconList[status]
    if info and info.timed then return 1, #info + 1 end
    return 0, -1
end

function GetStateIconDescript(status, line)
    local info = StateIconList[status] or {}
    if info.timed and line == #info + 1 then return "%s", 255, 176, 98 end
    if line == 1 then return info[1] or "", 155, 202, 155 end
    return info[line] or "", 255, 255, 255
end

function GetEFSTImgFileName(status, group)
    local icons = StateIconImgList[group]
    return icons and icons[status] or ""
end
