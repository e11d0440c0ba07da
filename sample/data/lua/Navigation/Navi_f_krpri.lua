-- The functions through which the client reads the route guide's tables. The distance tables are asked for at every
-- third index: 1, 4, 7 and so on.

local function Row(table, i)
    return table[i] or {}
end

local function DistanceRow(table, i)
    return table[(i + 2) / 3]
end

function queryNavi_MapInfo(i)
    local row = Row(Navi_Map, i)
    return row[1], row[2], row[3], row[4], row[5]
end

function queryNavi_NpcInfo(i)
    local row = Row(Navi_Npc, i)
    return row[1], row[2], row[3], row[4], row[5], row[6], row[7], row[8]
end

function queryNavi_MobInfo(i)
    local row = Row(Navi_Mob, i)
    return row[1], row[2], row[3], row[4], row[5], row[6], row[7], row[8]
end

function queryNavi_LinkInfo(i)
    local row = Row(Navi_Link, i)
    return row[1], row[2], row[3], row[4], row[5], row[6], row[7], row[8], row[9], row[10], row[11]
end

function queryNavi_Distance_Map(i)
    local row = DistanceRow(Navi_Distance, i)
    if row == nil then
        return nil, 0
    end
    return row.map, #row.links
end

function queryNavi_Distance_Link(i, j)
    return DistanceRow(Navi_Distance, i).links[j].id
end

function queryNavi_Distance_Pass(i, j, k)
    local pass = DistanceRow(Navi_Distance, i).links[j].passes[k]
    if pass == nil then
        return "NULL", 0, 0
    end
    return pass[1], pass[2], pass[3]
end

function queryNavi_NpcDistance_Map(i)
    local row = DistanceRow(Navi_NpcDistance, i)
    if row == nil then
        return nil, 0
    end
    return row.map, #row.npcs
end

function queryNavi_NpcDistance_Link(i, j)
    return DistanceRow(Navi_NpcDistance, i).npcs[j].id
end

function queryNavi_NpcDistance_Pass(i, j, k)
    local pass = DistanceRow(Navi_NpcDistance, i).npcs[j].passes[k]
    if pass == nil then
        return "NULL", 0, 0
    end
    return pass[1], pass[2], pass[3]
end

function queryNavi_Scroll(i)
    local row = Navi_Scroll[i]
    if row == nil then
        return "NULL", 0, 0, "NULL", 0, 0
    end
    return row.name, row.id, row.value, row.map, row.x, row.y
end

function queryNavi_Scroll_Pass(i, k)
    local pass = Navi_Scroll[i].exits[k]
    if pass == nil then
        return 0, 0
    end
    return pass[1], pass[2]
end
