// The player standing in the sample world's town, in the real in-game mode, with the windows as stand-ins.
#pragma once

#include "gamemode/CGameMode.h"
#include "sample/Landmarks.h"
#include "session/CSession.h"
#include "support/Harness.h"
#include "world/CWorld.h"

#include <chrono>
#include <thread>

// With `settles`, the far models are given the time to load before the frames go on, so that every run takes as many
// frames to enter and then draws the same ones.
inline bool EnterTown(Harness& client, bool settles = false)
{
    client.m_setup.makeMode = [&client](ModeType type) -> std::unique_ptr<CMode> {
        if (type == ModeType::Game)
            return std::make_unique<CGameMode>();
        return std::make_unique<StageMode>(client.m_record.modeMessages);
    };
    if (!client.Start())
        return false;

    Session().m_account.aid = 1;
    Session().m_map.name = sample::kTown;
    Session().SetPlayerInfo(0, kMale, "Ansa", 150);
    Session().SetPlayerPosDir(sample::kTownStart.x, sample::kTownStart.y, 4);
    client.EnterMode(ModeType::Game, std::string(sample::kTown) + ".rsw");
    if (settles)
        std::this_thread::sleep_for(std::chrono::seconds(10));
    return client.RunUntil([] { return GameMode() && !GameMode()->World().IsLoadingModels(); });
}
