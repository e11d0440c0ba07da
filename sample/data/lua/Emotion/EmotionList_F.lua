-- Questions about the emotion list. Window indexes count from 0.
local function wordOf(emotion)
    local word = emotion[2]
    return type(word) == "number" and c_GetMsgString(word) or word
end

function GetEmotionOrderListSize() return #EmotionList end

function GetEmotionAction(number) return number end

function GetEmotionActionByWndIdx(index)
    local emotion = EmotionList[index + 1]
    return emotion and GetEmotionAction(emotion[1]) or -1
end

function GetEmotionMsg(index)
    local emotion = EmotionList[index + 1]
    return emotion and wordOf(emotion) or ""
end

function ReqEmotionByIndex(index)
    local emotion = EmotionList[index + 1]
    return emotion and c_ReqEmotion(emotion[1]) or -1
end

function ReqEmotionByMsgStr(word)
    for _, emotion in ipairs(EmotionList) do
        if wordOf(emotion) == word then return c_ReqEmotion(emotion[1]) end
    end
    return -1
end
