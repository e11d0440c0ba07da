-- Hands the travel service to the world map.
function ReadTulveMoveMapServiceInfo()
    for source, destinations in pairs(TulveMoveMapServiceList) do
        for _, destination in ipairs(destinations) do AddItmeTotulveServiceMapList(source, destination) end
    end
end

function ReadTulveMiniMapPosInfo()
    for map, place in pairs(TulveMiniMapPosList) do AddItmeToExceptionMiniMapPosList(map, place[1], place[2]) end
end
