-- Whether a robe is drawn over the body: it is while the wearer faces away (directions 3 to 5 of each action's eight).
function DrawOnTop(robe, sex, job, action, motion)
    local direction = action % 8
    return direction >= 3 and direction <= 5
end

function _New_DrawOnTop(...) return DrawOnTop(...), 0 end
