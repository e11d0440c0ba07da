-- Hands the saved or default chat tabs to the client.
for number = 1, 10 do
    local record = _G["ChatSubWnd_" .. number]
    if not record then break end
    local key = SetSubChatWndList(record.TabState, record.TabName, record.XPos, record.YPos, record.Width, record.Height)
    for option = 1, 21 do SetSubChatWndOption(record.TabState, key, option, record["option" .. option] or 0) end
end
