-- Questions about skills, and the building of the skill tree.
local UNKNOWN = {}
local LAST_CELL = 7 * 8 - 1

local function skill(id) return SkillInfoList[id] or UNKNOWN end

function GetSkillIdName(id) return skill(id).idName end
function GetSkillName(id) return skill(id).name end
function IsLevelUseSkill(id) return skill(id).pick == true end

function GetLevelUseSpAmount(id, level)
    local sp = skill(id).sp
    return sp and sp[1] + sp[2] * (level - 1) or 0
end

-- The range at the level used, and at the level learnt.
function GetSkillAttackRange(id, level, learntLevel)
    local range = skill(id).range or 1
    return range, range
end

function GetSkillDescript(job, id, brief)
    local info = SkillInfoList[id]
    if not info then return "Unknown Skill" end
    local lines = {info.name, "Max level: ^3050A0" .. info.max .. "^000000"}
    for _, need in ipairs(info.needs or {}) do
        lines[#lines + 1] = "Needs: ^A04030" .. skill(need[1]).name .. " " .. need[2] .. "^000000"
    end
    lines[#lines + 1] = SkillDescript[id]
    return table.concat(lines, "\r\n") -- the description box breaks lines at a carriage return
end

-- Lists the job and its forerunners in JobInheritTable, the job itself first, and returns how many there are.
function GetInheritJob(job)
    JobInheritTable = {}
    job = JOB_INHERIT_LIST2[job] or job
    while job do
        JobInheritTable[#JobInheritTable + 1] = job
        job = JOB_INHERIT_LIST[job]
    end
    return #JobInheritTable
end

-- The novice and the first job share tab 0.
function InitSkillTreeView(job, tab)
    local cells = SkillTreeView[job] or {}
    for cell = 0, LAST_CELL do
        local id = cells[cell]
        if id then
            local info = skill(id)
            c_AddSkillList(tab, id, info.idName, cell, info.max, 1)
            for _, need in ipairs(info.needs or {}) do c_AddNeedSkillList(id, need[1], need[2]) end
        end
    end
end
