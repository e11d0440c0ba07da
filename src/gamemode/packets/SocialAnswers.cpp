// What the handlers of the packets about parties, guilds, companions and the post share.
#include "gamemode/packets/SocialAnswers.h"

#include "ui/framework/UIWindow.h"

void RedrawWindow(WindowId id)
{
    if (UIWindow* window = WindowMgr().GetWindow(id))
        window->InvalidateAll();
}
