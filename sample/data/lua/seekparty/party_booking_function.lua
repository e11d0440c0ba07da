-- Questions of the party-ad windows.
function queryRegionInfo(region)
    return region, map_list[region] and map_list[region].name
end

function queryMapInfo(region, number)
    local map = map_list[region] and map_list[region][number]
    if map then return region, number, unpack(map) end
end

function GetPartyBookingHelp()
    -- One line of the window each, since a line that is too long is cut wherever it reaches the edge.
    return "Post an ad with your level, a map and the jobs\r\n" ..
           "you need. Others find it by searching, and can\r\n" ..
           "whisper to you from the list."
end
