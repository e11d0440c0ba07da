// The world's share of a frame.
#include "support/WorldStage.h"

#include "actor/CGameActor.h"
#include "core/ModeMgr.h"
#include "effect/CEffectMgr.h"
#include "session/CSession.h"
#include "support/StageMode.h"
#include "world/C3dGround.h"
#include "world/CActorPickNode.h"
#include "world/CWeather.h"

// Runs a world and its camera inside the stage mode. The constructor names the map in the session,
// loads it, places player and camera, and hooks onDraw, so that each stage frame runs Tick and
// then Draw until the destructor unhooks it.
WorldStage::WorldStage(std::string_view map, Point entry)
{
    Session().m_map.name = map;
    Session().m_map.cell = entry;
    m_world.LoadWorld(std::string(map) + ".rsw");
    MoveTo(entry);
    Stage().onDraw = [this] {
        Tick();
        Draw();
    };
}

WorldStage::~WorldStage()
{
    // The hook holds `this` and must not outlive it; the cast passes over a current mode that is
    // no StageMode.
    if (auto* stage = dynamic_cast<StageMode*>(ModeMgr().GetCurrentMode()))
        stage->onDraw = nullptr;
}

void WorldStage::Tick()
{
    EffectMgr().Process();
    m_world.ProcessObjects();
    if (C3dGround* ground = m_world.Ground())
        ground->UpdateWater();
    m_view.FollowPlayer();
    Weather().UpdateLight();
}

void WorldStage::Draw()
{
    ActorPickTree().Clear();
    m_view.OnRender();
}

void WorldStage::MoveTo(Point cell)
{
    m_view.m_target.lookAt = OnGround(CellToWorld(cell));
    if (CGameActor* player = m_world.PlayerActor())
        player->m_pos = m_view.m_target.lookAt;
    // Comes after lookAt is set, as that is the target to snap to.
    m_view.SnapToTarget();
}
