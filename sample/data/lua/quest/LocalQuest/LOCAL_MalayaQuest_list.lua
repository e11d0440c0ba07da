-- Errands of the town's people, which carry no story.

__LOCAL_QuestList = {
	{
		title = "Town Errands",
		picture = "ep_town.bmp",
		chapters = {
			{
				title = "The Inn",
				quests = {
					{ id = 7101, title = "A Room for the Night", detail = "QL_7101" },
					{ id = 7102, title = "Fresh Water", detail = "QL_7102" },
				},
			},
		},
	},
}
