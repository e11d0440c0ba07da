-- The four questions that the quest book asks. A list is a table of episodes, an episode a table of chapters, and a
-- chapter a table of quests; numbers count from 1, and an entry that is not there answers nil.

QuestKinds = {
	[2] = "recommend_Quest_list",
	[3] = "__EP_QuestList",
	[4] = "__LOCAL_QuestList",
	[5] = "event_Quest_list",
	[6] = "new_Quest_list",
}

local function Episode(kind, episode)
	local list = _G[QuestKinds[kind] or ""]
	return list and list[episode]
end

local function Chapter(kind, episode, chapter)
	local found = Episode(kind, episode)
	return found and found.chapters[chapter]
end

function queryEpisode(kind, episode)
	local found = Episode(kind, episode)
	if found == nil then
		return episode, nil, nil
	end
	return episode, found.title, found.picture
end

function queryChapter(kind, episode, chapter)
	local found = Chapter(kind, episode, chapter)
	if found == nil then
		return episode, chapter, nil
	end
	return episode, chapter, found.title
end

function queryQuest(kind, episode, chapter, quest)
	local found = Chapter(kind, episode, chapter)
	found = found and found.quests[quest]
	if found == nil then
		return episode, chapter, quest, nil, nil, 0
	end
	return episode, chapter, quest, found.title, found.detail, found.id
end

-- The details of one quest, from the table that its row names.
function queryQuestID(detail, id)
	local q = QuestDetails[detail]
	if q == nil then
		return nil
	end
	local a = q.npc or {}
	local b = q.npc2 or {}
	local hunt = q.hunt or {}
	return a.label, a.route, a.sprite, a.x or -1, a.y or -1,
		b.label, b.route, b.sprite, b.x or -1, b.y or -1,
		q.lower, q.added, q.title, q.text, q.spare,
		hunt[1], hunt[2], hunt[3], q.timeLimit or 0, 0
end
