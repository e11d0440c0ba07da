-- The story of Tarnwick, and the quests that the town recommends to newcomers.

__EP_QuestList = {
	{
		title = "The Tarn Awakens",
		picture = "ep_tarn.bmp",
		chapters = {
			{
				title = "Newcomer",
				quests = {
					{ id = 7001, title = "A Word with the Guide", detail = "QE_7001" },
					{ id = 7002, title = "Tools for the Road", detail = "QE_7002" },
					{ id = 7003, title = "The Smith's Errand", detail = "QE_7003" },
				},
			},
			{
				title = "Beyond the Gate",
				quests = {
					{ id = 7011, title = "Thinning the Field", detail = "QE_7011" },
					{ id = 7012, title = "Into the Cave", detail = "QE_7012" },
				},
			},
		},
	},
	{
		title = "Voices under the Hill",
		picture = "ep_hill.bmp",
		chapters = {
			{ title = "Rumours", quests = {} },
		},
	},
}

recommend_Quest_list = {
	{
		title = "Level 1 to 10",
		picture = "ep_recommend.bmp",
		chapters = {
			{
				title = "First Steps",
				quests = {
					{ id = 7001, title = "A Word with the Guide", detail = "QE_7001" },
					{ id = 7011, title = "Thinning the Field", detail = "QE_7011" },
				},
			},
		},
	},
}
