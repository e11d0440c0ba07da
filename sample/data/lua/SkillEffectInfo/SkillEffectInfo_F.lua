-- Questions about the skill effect list. Effect indexes count from 1.
local NONE = {}

local function field(name, default)
    return function(id) return (SkillEffectInfoList[id] or NONE)[name] or default end
end

local function effectList(name)
    local list = field(name, NONE)
    return function(id) return #list(id) end, function(id, index) return list(id)[index] or -1 end
end

function HaveSkillEffectInfo(id) return SkillEffectInfoList[id] ~= nil end

LaunchZC_USE_SKILL = field("onUse", false)
IsOnTarget = field("onTarget", false)
GetEffectWaveFileName = field("wave", "")
GetTargetEffectWaveFileName = field("targetWave", "")
GetBeginEffectID = field("beginEffect", -1)
GetBeginMotionType = field("beginMotion", -1)
GetEffectNum, GetEffectID = effectList("effects")
GetTargetEffectNum, GetTargetEffectID = effectList("targetEffects")
GetGroundEffectNum, GetGroundEffectID = effectList("groundEffects")
