// What the log-in windows do alike.
#pragma once

// Asks whether to end the program, and has the mode quit on yes.
bool AskToQuit();

void PlayButtonSound();
