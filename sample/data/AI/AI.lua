-- The homunculus. For a script of your own, write AI/USER_AI/AI.lua and type /hoai.
dofile("AI/Companion.lua")
