-- The world map's colours and fonts.

function Get_Worldview_info_Dungeon() return 60, 90, 140, 0 end
function Get_Worldview_info_Dungeon_FontColor() return 255, 255, 255, 20, 20, 40 end
function Get_Worldview_info_Dungeon_FontSize() return 10, 11, 12, 13 end
function Get_Worldview_info_Dungeon_SelectColor() return 255, 220, 90 end
function Get_Worldview_info_Mob_Color() return 255, 240, 200, 30, 20, 10 end
function Get_Worldview_info_Mob_font() return 10, 10, 11, 12 end
function Get_Worldview_info_MobLv_Color() return 255, 200, 120, 30, 20, 10 end
function Get_Worldview_info_MobLv_font() return 9, 9, 10, 11 end
function Get_Worldview_info_BoxLine_Color() return 40, 40, 40 end
function Get_Worldview_info_Sreach_Alpha() return 200, 170, 180, 190, 200, 210, 200 end

local kSearchColours = {
    [0] = {120, 200, 255}, {150, 220, 120}, {220, 220, 100}, {240, 170, 80}, {240, 110, 70}, {220, 60, 60},
    {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {250, 240, 150},
}
function Get_Worldview_info_Sreach_Color(k)
    local colour = kSearchColours[k] or {0, 0, 0}
    return colour[1], colour[2], colour[3]
end

function Get_Worldview_info_Run() return 230, 60, 50, 160 end
function Get_Worldview_info_Run_fontColor() return 255, 255, 255, 0, 0, 0 end
function Get_Worldview_info_Run_font() return 10, 10, 11, 12 end
function Get_Worldview_info_SelectBox_Color() return 255, 230, 120, 120 end
