// A client that really rasterises, and what its windows upload while the screen does not change.
#pragma once

#include "graphics/CRenderer.h"
#include "support/Harness.h"

// False when the client or its device did not start.
inline bool StartDrawing(Harness& client)
{
    if (!client.Start() || !Renderer().OpenDevice())
        return false;
    Renderer().SetRasterising(true);
    return true;
}

inline int UploadsOfFrames(Harness& client, int frames = 10)
{
    int uploads = 0;
    for (int frame = 0; frame < frames; ++frame) {
        client.Frames();
        uploads += Renderer().Statistics().uploads;
    }
    return uploads;
}
