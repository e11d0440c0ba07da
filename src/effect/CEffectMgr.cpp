// The effect manager: the registry, the lists by owner, the deferred deletion and the per-frame walk.
#include "effect/CEffectMgr.h"

#include "actor/CSkill.h"
#include "base/CodePage.h"
#include "base/Numeric.h"
#include "base/Random.h"
#include "effect/CEffect.h"
#include "effect/EffectId.h"
#include "session/CSession.h"
#include "world/CWorld.h"
#include "world/Scene.h"

#include <algorithm>
#include <stdexcept>

namespace {

// The types whose effects the map's effect-tool script may change.
constexpr int kTunableTypes[] = {974, 1025, 1039, 1073};

constexpr int kLevel99Aura = 200;
// Neither of these is made for an owner that already shows kLevel99Aura.
constexpr int kLevel150Auras[] = {978, 979};

bool IsTunable(int typeId)
{
    return std::ranges::find(kTunableTypes, typeId) != std::end(kTunableTypes);
}

} // namespace

std::vector<EffectTypeRow>& RegisteredEffectTypeRows()
{
    // The rows are added by static objects in several source files, whose order of construction is
    // not fixed. A local static is built on the first call, so it is there for whichever comes
    // first.
    static std::vector<EffectTypeRow> rows;
    return rows;
}

CEffectMgr::CEffectMgr()
{
    if (!RegisterEffectTypes())
        throw std::runtime_error("an effect type is registered twice");
}

CEffectMgr::~CEffectMgr()
{
    ReleaseAllocators();
}

bool CEffectMgr::RegisterEffectTypes()
{
    for (const EffectTypeRow& row : RegisteredEffectTypeRows()) {
        // emplace leaves an existing entry alone and reports false, which is how a repeated id is
        // noticed.
        if (!m_allocators.emplace(row.typeId, row.makeFactory()).second)
            return false;
    }
    return true;
}

void CEffectMgr::ReleaseAllocators()
{
    // With the factories gone first, MakeEffect can add nothing new while the effects are being
    // destroyed.
    m_allocators.clear();
    RemoveAll();
}

bool CEffectMgr::CanMakeEffect(int ownerId, int typeId) const
{
    if (!InRange(typeId, 0, kHighestTypeId) && !IsAlwaysShownEffect(EffectId{typeId}))
        return false;
    return !(IsOneOf(typeId, kLevel150Auras[0], kLevel150Auras[1]) && FindEffect(ownerId, kLevel99Aura));
}

CEffect* CEffectMgr::MakeEffect(int ownerId, int typeId, const C3dVector& position, int targetId)
{
    if (!CanMakeEffect(ownerId, typeId))
        return nullptr;
    // Effects without an owner share the list of id 0, so several of one type may stand there
    // together. For a real owner the existing effect comes back unchanged; the new position and
    // target are ignored.
    if (ownerId != 0) {
        if (CEffect* existing = FindEffect(ownerId, typeId))
            return existing;
    }
    const auto factory = m_allocators.find(typeId);
    if (factory == m_allocators.end())
        return nullptr;
    std::unique_ptr<CEffect> effect(factory->second->Create());
    if (!effect)
        return nullptr;

    // Init reads these values, as the str effect does when it finds its file by type id, so they
    // are all set before it runs. AddEffect then files the effect by the same owner and type.
    effect->SetOwner(ownerId);
    effect->SetTarget(targetId);
    effect->m_pos = position;
    effect->m_typeId = typeId;
    effect->Init();
    CEffect* made = effect.get();
    AddEffect(std::move(effect));
    return made;
}

void CEffectMgr::AddEffect(std::unique_ptr<CEffect> effect)
{
    // The raw pointer is noted before the move below empties the unique_ptr. Untune searches by
    // m_typeId, so the type must not change after this.
    if (IsTunable(effect->m_typeId))
        m_tunables[effect->m_typeId].push_back(effect.get());
    m_effectsByOwner[effect->m_ownerId].push_back(std::move(effect));
}

CEffect* CEffectMgr::FindEffect(int ownerId, int typeId) const
{
    const auto list = m_effectsByOwner.find(ownerId);
    if (list == m_effectsByOwner.end())
        return nullptr;
    for (const std::unique_ptr<CEffect>& effect : list->second) {
        // A queued effect counts as gone, so a new one of its type can be made before the old one
        // is destroyed.
        if (effect->m_typeId == typeId && !effect->m_isQueued)
            return effect.get();
    }
    return nullptr;
}

CEffect* CEffectMgr::GetTunableEffect(int typeId, int index) const
{
    const auto list = m_tunables.find(typeId);
    if (list == m_tunables.end() || index < 0 || index >= CountOf(list->second))
        return nullptr;
    // Destroying an earlier effect moves the later ones down: after the first goes, the one at
    // index 1 answers to index 0.
    return list->second[index];
}

void CEffectMgr::StopEffect(int ownerId, int typeId)
{
    DeleteLater(FindEffect(ownerId, typeId), true);
}

// Queuing twice is harmless. While a list is being walked the effect stays in it, marked, until the walk is over.
void CEffectMgr::DeleteLater(CEffect* effect, bool /*removeFromOwner*/)
{
    if (!effect || effect->m_isQueued)
        return;
    effect->m_isQueued = true;
    m_hasMarked = true;
    // Outside a walk no loop holds an iterator into the lists, so the effect can be moved at once.
    if (m_walking == 0)
        CollectQueued();
}

void CEffectMgr::CollectQueued()
{
    if (!m_hasMarked)
        return;
    m_hasMarked = false;
    for (auto& [ownerId, list] : m_effectsByOwner) {
        for (auto at = list.begin(); at != list.end();) {
            // The successor is taken before the splice, because afterwards the iterator belongs to
            // the delete queue. Splicing relinks the node only, so pointers to the effect stay
            // valid.
            const auto next = std::next(at);
            if ((*at)->m_isQueued)
                m_deleteQueue.splice(m_deleteQueue.end(), list, at);
            at = next;
        }
    }
}

// The whole list is moved at once whatever m_walking says, so this belongs between walks. The
// marks keep a later DeleteLater from queuing the effects again.
void CEffectMgr::RemoveOwnerEffects(int ownerId)
{
    const auto list = m_effectsByOwner.find(ownerId);
    if (list == m_effectsByOwner.end())
        return;
    for (const std::unique_ptr<CEffect>& effect : list->second)
        effect->m_isQueued = true;
    m_deleteQueue.splice(m_deleteQueue.end(), list->second);
}

void CEffectMgr::RemoveUnownedEffects()
{
    RemoveOwnerEffects(0);
    m_tunables.clear();
}

void CEffectMgr::RemoveAll()
{
    // RemoveOwnerEffects empties a list but leaves its map entry, so this loop stays valid; the
    // entries are cleared afterwards.
    for (auto& [ownerId, list] : m_effectsByOwner)
        RemoveOwnerEffects(ownerId);
    m_effectsByOwner.clear();
    m_tunables.clear();
    DeleteQueued();
}

void CEffectMgr::DeleteQueued()
{
    CollectQueued();
    // An effect's release may queue no other, but take the queue first all the same.
    EffectList doomed;
    doomed.swap(m_deleteQueue);
    for (std::unique_ptr<CEffect>& effect : doomed) {
        // The order matters: Untune still reads the effect's type, and the particles must go back
        // before the destructor, which does not return them.
        Untune(effect.get());
        effect->ReleaseParticles();
        effect.reset();
    }
}

void CEffectMgr::Untune(const CEffect* effect)
{
    const auto list = m_tunables.find(effect->m_typeId);
    // RemoveUnownedEffects clears the index before its effects are destroyed, so a missing list is
    // normal.
    if (list != m_tunables.end())
        std::erase(list->second, effect);
}

// Each owner's list is walked twice: the first pass marks the effects that have ended, the second
// steps the rest. An effect with a life of 60 that stays near the player is stepped 60 times and
// marked on the next tick. An effect made during a step joins the end of a list without disturbing
// the iterators, and may get its first step in the same walk.
void CEffectMgr::Process()
{
    ++m_walking;
    for (auto& [ownerId, list] : m_effectsByOwner) {
        for (const std::unique_ptr<CEffect>& effect : list) {
            if (!effect->m_isQueued)
                effect->CheckAlive();
        }
        for (const std::unique_ptr<CEffect>& effect : list) {
            if (!effect->m_isQueued)
                effect->Process(ownerId);
        }
    }
    --m_walking;
    CollectQueued();
}

void CEffectMgr::Render()
{
    // Only drawing stops here; Process goes on ageing and ending effects while they are switched
    // off.
    if (!Session().m_options.effectOn)
        return;
    ++m_walking;
    for (const auto& [ownerId, list] : m_effectsByOwner) {
        for (const std::unique_ptr<CEffect>& effect : list) {
            if (!effect->m_isQueued)
                effect->Draw();
        }
    }
    --m_walking;
    CollectQueued();
}

int CEffectMgr::CountEffects() const
{
    int count = 0;
    for (const auto& [ownerId, list] : m_effectsByOwner)
        count += static_cast<int>(std::ranges::count_if(list, [](const auto& effect) { return !effect->m_isQueued; }));
    return count;
}

int CEffectMgr::CountQueued() const
{
    int marked = 0;
    for (const auto& [ownerId, list] : m_effectsByOwner)
        marked += static_cast<int>(std::ranges::count_if(list, [](const auto& effect) { return effect->m_isQueued; }));
    // An effect stands either in an owner list or in the queue, so none is counted twice.
    return marked + static_cast<int>(m_deleteQueue.size());
}

void CEffectMgr::MakeLightningAura(CGameActor* actor, bool show, bool suppress)
{
    if (!actor || suppress)
        return;
    // The state effects end even when no aura is to be shown, whereas suppress leaves everything
    // as it was.
    actor->StopStateEffects();
    if (!show)
        return;
    if (CEffect* aura = MakeEffect(static_cast<int>(actor->Gid()), kLevel99Aura, actor->m_pos)) {
        aura->SetTextureName("effect\\번개3.bmp"_ko);
        aura->SetColor(80, 80, 255);
    }
}

float RandomStep(float a, float b)
{
    // Equal bounds give the exact value, without rounding to tenths and without using up a random
    // number.
    if (a == b)
        return a;
    const int lo = ToInt(a * 10);
    const int hi = ToInt(b * 10);
    // For 1 and 2 the span is 20 - 10 + 1 = 11, so the result runs from 1.0 to 2.0. For 2 and 1
    // the span is the same but starts at 20, giving 2.0 to 3.0.
    const int span = std::abs(hi - lo) + 1;
    const int r = Rand();
    return static_cast<float>((lo + r % span) * static_cast<double>(0.1f));
}

CGameActor* FindLiveObject(int id)
{
    CWorld* world = CurrentWorld();
    if (id == 0 || !world)
        return nullptr;
    // Effects keep ids as signed numbers, so a large one may be negative here; the cast restores
    // its unsigned value.
    const auto objectId = static_cast<uint32_t>(id);
    if (CGameActor* actor = world->GetGameActorByAid(objectId))
        return actor;
    return world->FindSkill(objectId);
}

float AngleFromVector2D(float x, float y)
{
    const float length = MathSqrt(x * x + y * y);
    if (!(length > 0)) // a zero vector has no direction; 0 keeps a NaN out of the angle
        return 0;
    // Rounding can push the quotient just past 1, where acos gives NaN, hence the clamp. acos
    // covers only 0 to 180, so the sign of y picks the half: (0, 1) gives 90 and (0, -1) gives 360
    // - 90 = 270.
    const float degrees = std::acos(std::clamp(x / length, -1.0f, 1.0f)) / kPi * 180;
    return y < 0 ? 360 - degrees : degrees;
}

C3dVector GetPlayerPosition()
{
    if (const CGameActor* player = CurrentPlayerActor())
        return player->m_pos;
    C3dVector entry = CellToWorld(Session().m_map.cell);
    entry.y = GroundHeight(entry.x, entry.z);
    return entry;
}
