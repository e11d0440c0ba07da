// The two lists that the world map's scripts fill.
#include "script/TeleportServiceLists.h"

TeleportServiceMaps& TulveServiceMapList()
{
    static TeleportServiceMaps maps;
    return maps;
}

MiniMapOffsets& ExceptionMiniMapPosList()
{
    static MiniMapOffsets offsets;
    return offsets;
}
