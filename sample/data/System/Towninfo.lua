-- The facilities that the minimap marks in each town.
local STORE, WEAPONS, ARMOUR, SMITHY, GUIDE, INN, TRAVEL = 0, 1, 2, 3, 4, 5, 6

local towns = {
    tarnwick = {
        {"General Store", 82, 102, STORE},
        {"Bladewright", 118, 98, WEAPONS},
        {"Shield and Buckle", 110, 108, ARMOUR},
        {"Smithy", 60, 103, SMITHY},
        {"Town Guide", 106, 96, GUIDE},
        {"The Dozing Heron", 100, 118, INN},
        {"Waykeeper", 94, 96, TRAVEL},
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
