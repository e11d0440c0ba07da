-- Sprite names of the townsfolk and monsters: their job's name in lower case.
JobNameTable = {}
for name, job in pairs(NpcJob) do JobNameTable[job] = name:lower() end
