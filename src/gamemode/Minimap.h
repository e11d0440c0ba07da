// The minimap in the top right corner. Its window holds only the buttons; the picture and the marks are drawn here.
#pragma once

class CGameMode;

// Nothing while the minimap's window is closed.
void DrawMapArrows(CGameMode& mode);
