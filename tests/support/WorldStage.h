// A world and its camera, run on a StageMode as the in-game mode would run them, but without input or packets.
#pragma once

#include "world/CView.h"
#include "world/CWorld.h"

class WorldStage {
public:
    // The map's name has no extension. The player, and the camera, stand on `entry`.
    WorldStage(std::string_view map, Point entry);
    ~WorldStage();

    // What each frame of the stage does.
    void Tick();
    void Draw();
    // Moves the player, and the camera with it, at once.
    void MoveTo(Point cell);

    CWorld m_world;
    CView m_view{m_world};
};
