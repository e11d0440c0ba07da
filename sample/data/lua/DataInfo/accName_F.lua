-- A look without a name draws nothing.
function ReqAccName(id) return AccNameTable[id] or "" end
