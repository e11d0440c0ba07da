-- The functions through which the client reads the world map's tables.

function queryWorld_List(g)
    local row = World_List[g] or {}
    return row[1], row[2], row[3], row[4]
end

function querymaptable_load(name, i)
    local row = (WorldView_Tables[name] or {})[i] or {}
    return row[1], row[2], row[3], row[4], row[5], row[6], row[7], row[8]
end

function queryfieldtable_load(name, i)
    local row = (WorldView_Tables[name] or {})[i] or {}
    return row[1], row[2], row[3], row[4], row[5], row[6], row[7]
end
