// The fixture for tests that make a map of their own.
#pragma once

#include "core/ResMgr.h"
#include "support/FlatMap.h"
#include "support/InWorld.h"

class OnFlatMap : public InWorld {
protected:
    static constexpr const char* kCrate = "tarn\\crate.rsm"; // 5 units each way, with no underside
    static constexpr const char* kCrateTexture = "ground\\planks.bmp";

    void SetUp() override { Client::SetUp(); }

    // In the middle of the map as it is now.
    void Enter()
    {
        LeaveMap();
        ResMgr().UnloadUnlocked();
        m_map.WriteTo(m_folder);
        EnterMap(FlatMap::kName, {m_map.grid.width / 2, m_map.grid.height / 2});
    }

    // Of the next frame.
    std::vector<QueuedPrimitive> DrawnWith(std::string_view textureStart)
    {
        Frames();
        std::vector<QueuedPrimitive> drawn = Drawn();
        std::erase_if(drawn, [&](const QueuedPrimitive& one) { return !one.textureName.starts_with(textureStart); });
        return drawn;
    }

    FlatMap m_map;
};
