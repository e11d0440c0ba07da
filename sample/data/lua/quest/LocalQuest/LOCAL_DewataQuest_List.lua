-- The quests of the season's festival.

event_Quest_list = {
	{
		title = "Lantern Festival",
		picture = "ep_festival.bmp",
		chapters = {
			{
				title = "Lights on the Tarn",
				quests = {
					{ id = 7201, title = "Paper Lanterns", detail = "QF_7201" },
				},
			},
		},
	},
}
