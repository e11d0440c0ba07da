-- What the story quests of Tarnwick ask for.

QuestDetails = QuestDetails or {}

QuestDetails.QE_7001 = {
	title = "A Word with the Guide",
	text = "The guide by the fountain greets everyone who arrives in Tarnwick. She knows the town and the roads around it.",
	added = "Ask her about the field and the inn.",
	lower = "Reward: 50 base experience.",
	npc = { label = "Guide", route = "Guide", sprite = "guide", x = 94, y = 96 },
}

QuestDetails.QE_7002 = {
	title = "Tools for the Road",
	text = "The merchant sells what a traveller needs. Buy a few potions before you leave the town.",
	npc = { label = "Merchant", route = "Merchant", sprite = "merchant", x = 106, y = 96 },
	npc2 = { label = "Guide", route = "Guide", sprite = "guide", x = 94, y = 96 },
	timeLimit = 3600000,
}

QuestDetails.QE_7003 = {
	title = "The Smith's Errand",
	text = "The smith needs ore from the cave south of the field.",
	npc = { label = "Smith", route = "Smith", sprite = "smith", x = 91, y = 92 },
	hunt = { "Cave ore" },
}

QuestDetails.QE_7011 = {
	title = "Thinning the Field",
	text = "Wild things have crept too close to the town's gate. The guard asks for help.",
	added = "They come back after a while: do not go alone.",
	npc = { label = "Guard", route = "Guard", sprite = "guard", x = 109, y = 92 },
	hunt = { "Wild thing" },
}

QuestDetails.QE_7012 = {
	title = "Into the Cave",
	text = "Something stirs in the cave beyond the field. The waykeeper wants to know what.",
	npc = { label = "Waykeeper", route = "Waykeeper", sprite = "waykeeper", x = 94, y = 87 },
	hunt = { "Wild thing", "Crag golem" },
}
