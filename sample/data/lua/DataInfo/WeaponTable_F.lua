-- Questions about weapon classes. The sample has no special looks, so every class stands for itself.
function GetRealWeaponId(class) return class end

function ReqWeaponName(class) return WeaponTable[class] and WeaponTable[class][1] or "" end
function ReqWeaponNameByClassNum(class) return ReqWeaponName(GetRealWeaponId(class)) end
function ReqWeaponHitWaveName(class) return WeaponTable[class] and WeaponTable[class][2] or "" end
