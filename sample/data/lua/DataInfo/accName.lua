-- The ending of each headgear's sprite name.
AccNameTable = {}
for name, id in pairs(AccessoryId) do AccNameTable[id] = "_" .. name:lower() end
