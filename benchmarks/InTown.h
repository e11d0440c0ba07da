// The player standing in the sample world's town, in the real in-game mode, with the windows as stand-ins.
#pragma once

#include "gamemode/CGameMode.h"
#include "sample/Landmarks.h"
#include "session/CSession.h"
#include "support/Harness.h"
#include "world/CWorld.h"

#include "core/FrameTimer.h"
#include "core/ModeMgr.h"

// With `settles`, the far models are all made before the first frame of the town, which places them at once, so that
// every run draws the same frames however busy the machine is.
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
    // The first step loads the map and sets its models loading; the rest of the fade follows, as on entering.
    ModeMgr().Switch(ModeType::Game, std::string(sample::kTown) + ".rsw");
    client.Frames();
    if (settles && GameMode())
        GameMode()->World().WaitForModels();
    client.Wait(CMode::kFadeMs + kTickMs);
    return client.RunUntil([] { return GameMode() && !GameMode()->World().IsLoadingModels(); });
}
