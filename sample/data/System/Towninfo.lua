-- The facilities that the minimap marks in each town.
local STORE, WEAPONS, ARMOUR, SMITHY, GUIDE, INN, TRAVEL = 0, 1, 2, 3, 4, 5, 6

local towns = {
    tarnwick = {
        {"General Store", 34, 62, STORE},
        {"Bladewright", 66, 62, WEAPONS},
        {"Shield and Buckle", 66, 38, ARMOUR},
        {"Smithy", 76, 50, SMITHY},
        {"Town Guide", 53, 54, GUIDE},
        {"The Dozing Heron", 34, 38, INN},
        {"Waykeeper", 46, 54, TRAVEL},
    },
}

function main()
    for map, facilities in pairs(towns) do
        for _, facility in ipairs(facilities) do
            local added, message = AddTownInfo(map, unpack(facility))
            if not added then return false, message end
        end
    end
    return true, "good"
end
