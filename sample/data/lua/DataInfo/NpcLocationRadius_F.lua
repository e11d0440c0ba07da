-- 0 leaves the radius to the shadow table.
function GetNpcLocationRadius(job) return NpcLocationRadius[job] or 0 end
