// The objects of the world: running, finding and removing them.
#include "world/CWorld.h"

#include "actor/CGameActor.h"
#include "effect/CEffectMgr.h"
#include "resource/WorldRes.h"
#include "session/CSession.h"
#include "world/C3dActor.h"
#include "world/CSceneNode.h"
#include "world/LazyModelLoader.h"

namespace {

// Runs the world's objects once per ProcessObjects call and looks them up or removes them by id.
// m_objects holds the objects themselves, while the actor, item and skill lists serve as indexes
// into them by id. Removal therefore has two halves, collecting the objects and pruning the
// indexes, which CollectRemoved does in that order.
CWorld* g_currentWorld = nullptr;

} // namespace

CWorld* CurrentWorld()
{
    return g_currentWorld;
}

CWorld::CWorld() : m_sceneRoot(std::make_unique<CSceneNode>())
{
    g_currentWorld = this;
    Session().m_map.worldValues = {-1, -1};
}

CWorld::~CWorld()
{
    ClearScene();
    // Only cleared if no later world has taken its place.
    if (g_currentWorld == this)
        g_currentWorld = nullptr;
}

const WorldData& CWorld::Data() const
{
    // An empty set of data stands in when no map is loaded, so callers always get a valid
    // reference.
    static const WorldData kNoMap;
    return m_resource ? m_resource->Data() : kNoMap;
}

void CWorld::ProcessObjects()
{
    // Finished models are placed before the height update, so that the leaves they dirty are
    // widened in this same call and not a tick late.
    if (m_lazyLoader) {
        for (std::unique_ptr<C3dActor>& model : m_lazyLoader->TakeFinished())
            PlaceModel(std::move(model));
    }
    // Models that came late, or a skill's trap, may stand higher than the leaves they entered.
    if (m_sceneRoot->IsDirty())
        m_sceneRoot->UpdateHeights(0);
    for (CGameObject& object : m_objects) {
        if (!object.OnProcess())
            m_objects.Remove(object);
    }
    // Runs after the loop, so lists are tidied once every object has had its turn.
    CollectRemoved();
}

void CWorld::CollectRemoved()
{
    m_objects.Collect();
    m_actors.Prune();
    m_items.Prune();
    m_skills.Prune();
}

void CWorld::RekeyActor(const CGameActor& actor)
{
    // Reads the new id from the actor, so the actor must already carry it when this is called.
    m_actors.Rekey(actor, actor.Gid());
}

CGameActor* CWorld::GetGameActorByAid(uint32_t id) const
{
    // The player's own account id leads to PlayerActor and not to the list; FindActor makes no
    // such exception.
    return id == Session().m_account.aid ? PlayerActor() : FindActor(id);
}

CGameActor* CWorld::FindActor(uint32_t id) const
{
    return m_actors.Find(id);
}

CItem* CWorld::FindItem(uint32_t id) const
{
    return m_items.Find(id);
}

CSkill* CWorld::FindSkill(uint32_t id) const
{
    return m_skills.Find(id);
}

std::vector<CGameActor*> CWorld::Actors() const
{
    return m_actors.All();
}

std::vector<CItem*> CWorld::Items() const
{
    return m_items.All();
}

std::vector<CSkill*> CWorld::Skills() const
{
    return m_skills.All();
}

bool CWorld::RemoveGameObject(CGameObject* object)
{
    // Not ours to remove: an object that another owner keeps, or one already gone.
    if (!object || !m_objects.Holds(*object))
        return false;
    m_objects.Remove(*object);
    // Only the objects are collected here; the id lists are pruned at the next CollectRemoved.
    m_objects.Collect();
    return true;
}

bool CWorld::RemoveActor(uint32_t id)
{
    return RemoveGameObject(m_actors.FindObject(id));
}

bool CWorld::RemoveItem(uint32_t id)
{
    return RemoveGameObject(m_items.FindObject(id));
}

bool CWorld::RemoveSkill(uint32_t id)
{
    return RemoveGameObject(m_skills.FindObject(id));
}

bool CWorld::UnlinkActor(CGameActor* actor)
{
    // Takes the actor out of the id list alone. The object stays in m_objects and goes on being
    // processed.
    return actor && m_actors.Remove(*actor);
}

void CWorld::RemoveAllObjects()
{
    // An object may leave another behind as it goes.
    do {
        m_objects.Clear();
    } while (!m_objects.IsEmpty());
    CollectRemoved();
    if (CEffectMgr::Exists())
        EffectMgr().RemoveAll();
}
