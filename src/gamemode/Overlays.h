// What the mode keeps floating over the scene: the hints for a waiting skill, the gauge, an NPC's picture, a drag.
#pragma once

#include "base/Handle.h"

class CGameMode;
class UITransBalloonText;
class UIWindow;

// Once in each pass of the input: takes down the balloons whose time is over, shows those of a waiting skill and puts
// the player's gauge under the player where the last drawing showed it.
void UpdateBalloons(CGameMode& mode);
void PlacePlayerGauge(CGameMode& mode);

// Once a frame, after the scene has been queued.
void UpdateNpcIllustration(CGameMode& mode);
void DrawDragIcon(CGameMode& mode);

// The balloon that the handle holds, made when there is none.
UITransBalloonText& OpenTextBalloon(Handle<UITransBalloonText>& balloon);
void CentreBalloon(UIWindow& balloon, int y);

void PostDeleteOverlay(UIWindow* window);
template <class Window> void CloseOverlay(Handle<Window>& window)
{
    PostDeleteOverlay(window.Get());
    window = nullptr;
}
