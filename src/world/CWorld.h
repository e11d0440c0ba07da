// The map being played: its ground, its scenery and every object on it. See docs/world.md.
#pragma once

#include "base/OwningList.h"
#include "core/Res.h"
#include "world/CGameObject.h"
#include "world/IdIndex.h"
#include "world/Scene.h"

#include <memory>
#include <optional>
#include <string_view>

class C3dActor;
class C3dWorldRes;
class CItem;
class CSceneNode;
class CSkill;
class LazyModelLoader;
class ModelFileReader;
struct WORLD_MODEL;
struct WorldData;

// The one made last is CurrentWorld() for as long as it lives.
class CWorld {
public:
    CWorld();
    ~CWorld();
    CWorld(const CWorld&) = delete;
    CWorld& operator=(const CWorld&) = delete;

    // Loading (WorldLoading.cpp)

    // Builds the ground, the models around the session's entry cell, the map's own effects and the player, showing the
    // progress; the other models follow from a thread. Points PathFinder() at the map. A map that cannot be loaded is
    // reported in a box and leaves a world without ground and player, which is still safe to run and to draw.
    bool LoadWorld(std::string_view worldName);
    // Drops all of that again. The destructor does it too.
    void ClearScene();
    void LaunchMapEffects();
    void MakePlayer();
    bool IsLoadingModels() const;
    // Blocks until the thread has made every far model; the next step places them all.
    void WaitForModels();
    // Lets the thread finish the model it is making and drops the far models not made or not yet placed.
    void StopLazyLoad();
    // Posed, and lit by the map's light; null when the model is missing or empty. To show one that you own, add it to
    // SceneRoot(), and remove it before it goes.
    std::unique_ptr<C3dActor> MakeModelInstance(const WORLD_MODEL& placement) const;

    // Objects

    // One step: takes in the models that have arrived, runs every object and deletes those that are finished.
    void ProcessObjects();

    // The world owns what is added, and runs and draws it in the order of arrival.
    template <class T> T& AddObject(std::unique_ptr<T> object) { return m_objects.Add(std::move(object)); }
    template <class T, class... Args> T& Spawn(Args&&... args)
    {
        return AddObject(std::make_unique<T>(std::forward<Args>(args)...));
    }
    // The same, for what the server will name by this id.
    template <class T> T& AddActor(uint32_t id, std::unique_ptr<T> actor) { return Enter(m_actors, id, actor); }
    template <class T> T& AddItem(uint32_t id, std::unique_ptr<T> item) { return Enter(m_items, id, item); }
    template <class T> T& AddSkill(uint32_t id, std::unique_ptr<T> unit) { return Enter(m_skills, id, unit); }
    // Files an actor under the id that it has now.
    void RekeyActor(const CGameActor& actor);

    CPlayer* Player() const { return m_player.Get(); }
    CGameActor* PlayerActor() const { return m_playerActor.Get(); }
    CGameActor* GetGameActorByAid(uint32_t id) const;
    CGameActor* FindActor(uint32_t id) const; // never the player
    bool HasActor(uint32_t id) const { return FindActor(id); }
    CItem* FindItem(uint32_t id) const;
    CSkill* FindSkill(uint32_t id) const;

    const OwningList<CGameObject>& Objects() const { return m_objects; }
    // Copies, good until something is removed or a modal box has run.
    std::vector<CGameActor*> Actors() const; // without the player
    std::vector<CItem*> Items() const;
    std::vector<CSkill*> Skills() const;

    // Handles and look-ups lose the object at once; it is deleted as soon as no handler and no walk is using it.
    bool RemoveGameObject(CGameObject* object); // each answers whether there was one
    bool RemoveActor(uint32_t id);
    bool RemoveItem(uint32_t id);
    bool RemoveSkill(uint32_t id);
    // The player and the effect manager's effects too.
    void RemoveAllObjects();
    // Takes the actor off the actor list only: it is not deleted, and goes on running and being drawn. False when it
    // was not on the list.
    bool UnlinkActor(CGameActor* actor);

    // The scene

    C3dAttr* Attr() const { return m_attr.Get(); }
    C3dGround* Ground() const { return m_ground.get(); }
    CSceneNode& SceneRoot() const { return *m_sceneRoot; }
    // Over the ground, with the models placed so far; from the stored tree's bounds when the world file has one.
    void BuildSceneTree();
    void ClearSceneTree();
    const std::vector<std::unique_ptr<C3dActor>>& Models() const { return m_models; } // those placed so far
    // What the world file holds, such as the light and the extents; all defaults when there is none.
    const WorldData& Data() const;

    // Queries (WorldQueries.cpp)

    // The nearest cell that the ray meets.
    std::optional<Point> PickCell(const C3dRay& ray) const;
    // Every model that the ray meets is half transparent the next time it is drawn.
    void MarkSeeThroughModels(const C3dRay& ray);

    // Cell types 1 to 5 follow InModel, in their order.
    enum class PointClass : int { Free = 0, Underground = 1, InModel = 2 };
    PointClass ClassifyPoint(const C3dVector& point) const;
    PointClass ClassifyPointNoAttr(const C3dVector& point) const;
    float GetHeightWithModels(const C3dVector& point) const;
    void PushPointOutOfModel(C3dVector& point) const;
    void SnapToCellEdge(C3dVector& point) const;

    // The kind of map, as the server announces it.
    bool m_pvpFlag = false;
    bool m_guildWarFlag = false;
    bool m_battleFieldFlag = false;
    bool m_mapType2Flag = false;

private:
    template <class Kind, class T> T& Enter(IdIndex<Kind>& index, uint32_t id, std::unique_ptr<T>& object)
    {
        T& added = AddObject(std::move(object));
        index.Add(id, added);
        return added;
    }

    bool LoadGround();
    void LoadModels();
    void PlaceModel(std::unique_ptr<C3dActor> model);
    void CollectRemoved();

    ResRef<C3dWorldRes> m_resource;
    ResRef<C3dAttr> m_attr;
    std::unique_ptr<C3dGround> m_ground;
    std::unique_ptr<CSceneNode> m_sceneRoot;
    std::vector<std::unique_ptr<C3dActor>> m_models;
    std::unique_ptr<ModelFileReader> m_modelReader;
    std::unique_ptr<LazyModelLoader> m_lazyLoader;
    bool m_isEntered = false; // LoadWorld has run, whether or not it found the map

    OwningList<CGameObject> m_objects;
    IdIndex<CGameActor> m_actors;
    IdIndex<CItem> m_items;
    IdIndex<CSkill> m_skills;
    Handle<CPlayer> m_player;
    Handle<CGameActor> m_playerActor;
};
