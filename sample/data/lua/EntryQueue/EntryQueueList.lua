-- The battle fields that players can queue for. After the two sides' sizes come four bytes that the client keeps,
-- the kind of level rule and its two levels, then the format, the prize for a win and for a loss, the goal, and the
-- picture.
function ReadEntryQueueList()
    AddEntryQueue(1, "meadow", "Meadow Skirmish", 5, 5, 1, 1, 0, 1, 1, 10, 0,
                  "Five against five", "Three tokens for a win", "One token for a loss",
                  "Hold the old mill until the bell", "meadow.bmp")
    AddEntryQueue(2, "ridge", "Ridge Siege", 10, 10, 0, 0, 0, 0, 3, 30, 80,
                  "Ten against ten", "Five tokens for a win", "Two tokens for a loss",
                  "Take the keep or keep it", "ridge.bmp")
end
