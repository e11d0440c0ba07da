-- Readers of a map's effect tables. Entry n (from 0) of a table tunes the map's n-th effect of that kind.
local RESTART = 0

function IsExistValue(name) return _G[name] ~= nil end
function GetValue(name) return _G[name] end

local function reader(set, params)
    return function(tableName)
        for index, entry in pairs(_G[tableName] or {}) do
            for field, param in pairs(params) do
                local value = entry[field]
                if type(value) == "table" then
                    set(index, param, unpack(value))
                elseif value then
                    set(index, param, value)
                end
            end
            set(index, RESTART, 0)
        end
    end
end

ReadEmitterInfoz = reader(SetEmitterInfo, EmitterParam)
ReadAnimatedEmitterInfoz = reader(SetAnimatedEmitterInfo, EmitterParam)
ReadMagicFloorInfoz = reader(SetMagicFloorInfo, MagicFloorParam)
ReadEvilsPawInfoz = reader(SetEvilsPawInfo, EvilsPawParam)

-- The older layout differs only in the names of its tables.
ReadEmitterInfoz_ver_1_0 = ReadEmitterInfoz
ReadEffectInfoz = ReadMagicFloorInfoz
