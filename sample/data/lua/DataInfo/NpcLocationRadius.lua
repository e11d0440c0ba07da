-- How many cells around a large figure count as its place.
NpcLocationRadius = {}
