-- What the festival's quests ask for.

QuestDetails = QuestDetails or {}

QuestDetails.QF_7201 = {
	title = "Paper Lanterns",
	text = "Fold lanterns for the festival and hang them along the tarn.",
	npc = { label = "Peddler", route = "Merchant", sprite = "merchant", x = 106, y = 96 },
	timeLimit = 324000000, -- 90 hours
}
