-- The wits that the homunculus and the mercenary share: obey the player, fight back, and otherwise keep close.
local V_OWNER, V_POSITION, V_MOTION, V_ATTACKRANGE, V_TARGET = 0, 1, 3, 4, 5
local MOTION_STAND, MOTION_DEAD = 0, 3
local MOVE, ATTACK, SKILL_ON_ACTOR, SKILL_ON_CELL, STAND_BY = 1, 3, 7, 8, 9
local HEEL, LEASH = 3, 12 -- cells from the owner

local enemy = nil
local staying = false

-- In cells; nil when either is out of sight.
local function Distance(a, b)
    local ax, ay = GetV(V_POSITION, a)
    local bx, by = GetV(V_POSITION, b)
    if ax < 0 or bx < 0 then return nil end
    return math.max(math.abs(ax - bx), math.abs(ay - by))
end

local function Obey(me, order)
    if order[1] == MOVE then
        enemy, staying = nil, true
        Move(me, order[2], order[3])
    elseif order[1] == ATTACK then
        enemy, staying = order[2], false
    elseif order[1] == SKILL_ON_ACTOR then
        SkillObject(me, order[2], order[3], order[4])
    elseif order[1] == SKILL_ON_CELL then
        SkillGround(me, order[2], order[3], order[4], order[5])
    elseif order[1] == STAND_BY then
        enemy, staying = nil, not staying
    end
end

local function FindAttacker(me, owner)
    for _, id in ipairs(GetActors()) do
        local target = GetV(V_TARGET, id)
        if IsMonster(id) == 1 and (target == me or target == owner) and GetV(V_MOTION, id) ~= MOTION_DEAD then
            return id
        end
    end
end

-- False once there is nothing left to fight.
local function Fight(me)
    local distance = Distance(me, enemy)
    if not distance or GetV(V_MOTION, enemy) == MOTION_DEAD then return false end
    if distance <= math.max(GetV(V_ATTACKRANGE, me), 1) then
        Attack(me, enemy)
    elseif GetV(V_MOTION, me) == MOTION_STAND then
        Move(me, GetV(V_POSITION, enemy))
    end
    return true
end

function AI(me)
    local owner = GetV(V_OWNER, me)
    local order = GetMsg(me)
    local idle = not enemy and GetV(V_MOTION, me) == MOTION_STAND
    if order[1] == 0 and idle then order = GetResMsg(me) end
    Obey(me, order)

    local away = Distance(me, owner) or 0
    if away > LEASH then
        enemy, staying = nil, false
    elseif not enemy and not staying then
        enemy = FindAttacker(me, owner)
    end
    if enemy and Fight(me) then return end
    enemy = nil
    if not staying and away > HEEL and GetV(V_MOTION, me) == MOTION_STAND then MoveToOwner(me) end
end
