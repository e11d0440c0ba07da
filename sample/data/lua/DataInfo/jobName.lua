-- Sprite names of the townsfolk and monsters: their job's name in lower case.
JobNameTable = {}
for name, job in pairs(NpcJob) do JobNameTable[job] = name:lower() end
-- A name that ends so is a skinned model.
JobNameTable[NpcJob.CRAG_GOLEM] = "crag_golem.gr2"
