-- The battle fields that players can queue for.
function ReadEntryQueueList()
    AddEntryQueue(1, "meadow", "Meadow Skirmish", 5, 5, 1, 1, 0, 1, 1, 10, 0,
                  "Five against five", "Hold the old mill until the bell", "Three tokens for a win",
                  "One token for a loss", "")
end
