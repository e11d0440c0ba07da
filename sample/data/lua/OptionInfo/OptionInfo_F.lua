-- Reading and saving of the options.
function l_GetOptionValue(key) return OptionInfoList[key] or -1 end

function l_GetCmdHelpMsg(command) return CmdHelp[command] or "" end

-- Every command is set, also to the value it has, because that is what lists it in the command window.
function SetCmdOnOffList()
    for _, command in ipairs(CmdOnOffOrder) do
        local value = tonumber(CmdOnOffList[command]) or c_GetCmdOnOffValue(command)
        if value ~= -1 then c_SetCmdOnOffList(command, value) end
    end
end

-- The client appends its own options to this file afterwards.
function SaveToFileCmdOnOffValueEx()
    local file = io.open("SaveData\\OptionInfo.lua", "wb")
    if not file then return end
    for _, command in ipairs(CmdOnOffOrder) do
        local value = c_GetCmdOnOffValue(command)
        if value ~= -1 then file:write(string.format("CmdOnOffList[%q] = %d\r\n", command, value)) end
    end
    file:close()
end
