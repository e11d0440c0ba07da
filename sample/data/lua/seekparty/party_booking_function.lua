-- Questions of the party-ad windows.
function queryRegionInfo(region)
    return region, map_list[region] and map_list[region].name
end

function queryMapInfo(region, number)
    local map = map_list[region] and map_list[region][number]
    if map then return region, number, unpack(map) end
end

function GetPartyBookingHelp()
    return "Post an ad with your level, a map and the jobs you need.\n" ..
           "Others find it by searching, and can whisper to you from the list."
end
