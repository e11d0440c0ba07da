-- What the town's errands ask for.

QuestDetails = QuestDetails or {}

QuestDetails.QL_7101 = {
	title = "A Room for the Night",
	text = "The innkeeper keeps a room for travellers who help about the house.",
	npc = { label = "Innkeeper", route = "Innkeeper", sprite = "innkeeper", x = 32, y = 39 },
}

QuestDetails.QL_7102 = {
	title = "Fresh Water",
	text = "Carry three buckets from the fountain to the inn.",
	npc = { label = "Innkeeper", route = "Innkeeper", sprite = "innkeeper", x = 32, y = 39 },
	lower = "The buckets stand by the inn's door.",
}
