// Entering and leaving a map.
#include "actor/CPlayer.h"
#include "actor/EffectLink.h"
#include "actor/MapSources.h"
#include "actor/Surroundings.h"
#include "base/Clock.h"
#include "base/CodePage.h"
#include "base/Numeric.h"
#include "core/FrameTimer.h"
#include "core/Input.h"
#include "core/ResMgr.h"
#include "effect/CEffectMgr.h"
#include "graphics/CRenderer.h"
#include "platform/Dialogs.h"
#include "resource/GndRes.h"
#include "resource/SoundMgr.h"
#include "session/CSession.h"
#include "ui/framework/SendToWindow.h"
#include "ui/framework/UIWindowMgr.h"
#include "world/C3dActor.h"
#include "world/CPathFinder.h"
#include "world/CSceneNode.h"
#include "world/CWeather.h"
#include "world/CWorld.h"
#include "world/LazyModelLoader.h"

#include <optional>

namespace {

constexpr float kAttrCellSize = 5;
constexpr float kNearModelDistance = 200; // models this close to the entry cell are there in the first frame

bool Refuse(std::string_view reason)
{
    ErrorMsg(reason);
    return false;
}

// The loading window's bar. Every percentage reaches the window, but a frame is drawn only once a tick and for the
// last one: presenting waits for the display, and a frame for each percentage kept a map of many models waiting
// out a hundred of them.
class LoadingBar {
public:
    void Show(int percent)
    {
        if (std::exchange(m_percent, percent) == percent)
            return;
        SendToWindowMgr(WindowMgrMsg::SetProgress, percent);
        if (percent == 100 || !m_frameTime || ElapsedSince(*m_frameTime) >= kTickMs) {
            m_frameTime = Now();
            WindowMgr().DrawScreenImage();
            WindowMgr().Draw();
            if (Renderer().DrawScene())
                Renderer().Flip();
        }
        ProcessMessages();
    }

private:
    int m_percent = -1;
    std::optional<uint32_t> m_frameTime;
};

} // namespace

bool CWorld::LoadWorld(std::string_view worldName)
{
    m_isEntered = true;
    m_resource = ResMgr().Acquire<C3dWorldRes>(worldName);
    if (!m_resource)
        return Refuse("world에 NULL값이 들어왔습니다"_kotext);
    const WORLD_LIGHT& light = Data().light;
    Renderer().SetLight(light.direction, light.diffuse, light.ambient);
    Weather().SetMapLight(light);
    m_modelReader = std::make_unique<ModelFileReader>(Data().models);
    if (!LoadGround())
        return false;

    PathFinder().SetAttr(Attr());
    LoadModels();
    LaunchMapEffects();
    MakePlayer();
    // Monsters look alike only under a status, which the server announces again on the new map.
    SetSpriteSubstitution(false);
    return true;
}

bool CWorld::LoadGround()
{
    const WorldData& data = Data();
    if (data.attrFile.empty())
        return Refuse("attr 파일이 rsw 내에 지정되어 있지 않습니다"_kotext);
    // The ground is read first: the walking grid then takes memory that the ground's file has just given back,
    // instead of memory new to the program, where every first write to 4 KB is a page fault.
    const CGndRes* file = data.groundFile.empty() ? nullptr : ResMgr().Get<CGndRes>(data.groundFile);
    m_attr = ResMgr().Acquire<C3dAttr>(data.attrFile);
    if (!m_attr) {
        ResMgr().Unload(file);
        return Refuse("attr 파일 읽기에 실패"_kotext);
    }
    m_attr->SetCellSize(kAttrCellSize);

    if (data.groundFile.empty())
        return Refuse("gnd 파일이 rsw 내에 지정되어 있지 않습니다"_kotext);
    if (!file)
        return Refuse("ground에 NULL이 들어왔습니다."_kotext);
    if (!file->IsCurrentFormat())
        return Refuse("맵이 옛 버젼입니다"_kotext);

    m_ground = std::make_unique<C3dGround>(*file, data.light, *m_attr);
    m_ground->SetWater(data.water);
    ResMgr().Unload(file);
    return true;
}

void CWorld::LoadModels()
{
    const std::vector<WORLD_MODEL>& placements = Data().models;
    const C3dVector entry = CellToWorld(Session().m_map.cell);
    const auto distanceOf = [&](const WORLD_MODEL* placement) { return (placement->position - entry).Length(); };

    std::vector<const WORLD_MODEL*> far;
    LoadingBar bar;
    for (size_t i = 0; i < placements.size(); ++i) {
        bar.Show(static_cast<int>((i + 1) * 100 / placements.size()));
        if (distanceOf(&placements[i]) > kNearModelDistance)
            far.push_back(&placements[i]);
        else if (std::unique_ptr<C3dActor> model = MakeModelInstance(placements[i]))
            m_models.push_back(std::move(model));
    }
    BuildSceneTree();

    std::ranges::stable_sort(far, {}, distanceOf);
    m_lazyLoader = std::make_unique<LazyModelLoader>(
        std::move(far), [this](const WORLD_MODEL& placement) { return MakeModelInstance(placement); });
}

// Runs on the loading thread too, so it only reads what stays unchanged until ClearScene.
std::unique_ptr<C3dActor> CWorld::MakeModelInstance(const WORLD_MODEL& placement) const
{
    ResRef<C3dModelRes> model = ResMgr().Acquire<C3dModelRes>(placement.modelName);
    if (!model || !model->FirstNode())
        return nullptr;
    auto instance = std::make_unique<C3dActor>(std::move(model), placement);
    instance->ApplyLight(Data().light, Ground());
    return instance;
}

void CWorld::PlaceModel(std::unique_ptr<C3dActor> model)
{
    m_sceneRoot->AddModel(*model);
    m_models.push_back(std::move(model));
}

void CWorld::BuildSceneTree()
{
    ClearSceneTree();
    CSceneNode& root = *m_sceneRoot;
    // One unit short at the far edges, which so still lie in the last cells.
    const float halfWidth = static_cast<float>(m_ground->Width()) * m_ground->CellSize() / 2;
    const float halfHeight = static_cast<float>(m_ground->Height()) * m_ground->CellSize() / 2;
    root.SetBox({{-halfWidth, 0, -halfHeight}, {halfWidth - 1, 0, halfHeight - 1}});
    root.Build(0);
    for (const std::unique_ptr<C3dActor>& model : m_models) {
        for (int i = 0; i < 4; ++i) {
            if (IntersectBoxBox(root.Child(i)->Box(), model->OrientedBox()))
                root.Child(i)->AddModel(*model, 1);
        }
    }
    root.SetGroundCells(*m_ground, 0);
    root.SetAttrCells(*m_attr, 0);
    std::span<const WORLD_NODE_BOUNDS> stored = Data().storedTree;
    if (stored.size() == WorldData::kTreeNodeCount)
        root.CopyBounds(0, stored);
    else
        root.UpdateHeights(0);
}

void CWorld::ClearSceneTree()
{
    m_sceneRoot->ClearChildren();
}

bool CWorld::IsLoadingModels() const
{
    return m_lazyLoader && !m_lazyLoader->IsDone();
}

void CWorld::WaitForModels()
{
    if (m_lazyLoader)
        m_lazyLoader->WaitUntilMade();
}

void CWorld::LaunchMapEffects()
{
    for (const WORLD_EFFECT_SOURCE& source : Data().effectSources) {
        if (IsMapEffect(EffectId{source.effectId}))
            MakeMapEffect(0, EffectId{source.effectId}, source.position);
        else
            Spawn<CEffectMaker>(source);
    }
    if (CEffectMgr::Exists())
        EffectMgr().LoadMapEffectSettings();
    if (!SoundMgr().Device())
        return;
    for (const WORLD_SOUND_SOURCE& source : Data().soundSources)
        Spawn<CSoundMaker>(source);
}

void CWorld::MakePlayer()
{
    m_player = &Spawn<CPlayer>();
    m_playerActor = m_player.Get();
}

void CWorld::StopLazyLoad()
{
    m_lazyLoader.reset();
}

void CWorld::ClearScene()
{
    m_modelReader.reset();
    StopLazyLoad();
    RemoveAllObjects();
    ClearSceneTree();
    m_models.clear();
    m_ground.reset();
    // A world that never had a map to load has nothing to give back; one whose map was missing still frees the cache.
    if (!std::exchange(m_isEntered, false))
        return;

    // The server changes cells of the grid, and the next visit must not find them so.
    PathFinder().SetAttr(nullptr);
    if (const C3dAttr* attr = Attr()) {
        m_attr = {};
        ResMgr().Unload(attr);
    }
    m_resource = {};
    ResMgr().UnloadExpired();
    Renderer().CompactHeap();
}
