-- The mercenary. For a script of your own, write AI/USER_AI/AI_M.lua and type /merai.
dofile("AI/Companion.lua")
