-- A look without a name draws nothing.
function ReqRobSprName(id) return RobeNameTable[id] or "" end
