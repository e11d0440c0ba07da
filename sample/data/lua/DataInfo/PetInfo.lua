-- Pet accessories (item id to the action file of the pet wearing it) and the pictures of the pet window.
local accessories = {}
local illustrations = {[NpcJob.MOSSLING] = "유저인터페이스\\Illust\\pet_mossling.bmp"}

function IsPetAccessory(item) return accessories[item] ~= nil end
function GetPetAccActName(item) return accessories[item] end
function GetPetIllustName_V3(job) return illustrations[job] end
