// Every effect id and every primitive id: nothing hangs, crashes, lingers, or asks for a file that the sample lacks.
#include "actor/CGameActor.h"
#include "actor/EffectLink.h"
#include "actor/PcCopies.h"
#include "base/Random.h"
#include "base/Text.h"
#include "core/ResMgr.h"
#include "effect/EffectId.h"
#include "effect/EffectMsg.h"
#include "effect/prim/PrimTable.h"
#include "effect/skill/EffectTable.h"
#include "graphics/CTexMgr.h"
#include "resource/SprRes.h"
#include "support/PlainActor.h"
#include "support/WithEffects.h"
#include "world/Scene.h"

using testing::IsEmpty;

namespace {

constexpr int kIdsPerTest = 50;

// Like the source of a map's effect, it is no actor.
struct BareOwner : CAbleToMakeEffect {
    bool OnProcess() override { return true; }
    void Render(const C3dMatrix&) override {}
};

class EverySweep : public WithEffects, public testing::WithParamInterface<int> {
protected:
    void RunAndDraw(int ticks, int drawEvery)
    {
        for (int tick = 0; tick < ticks && CountEffectObjects() > 0; tick += drawEvery) {
            Tick(drawEvery);
            for (const QueuedPrimitive& drawn : Draw()) {
                for (const ScreenVertex& vertex : drawn.vertices)
                    ASSERT_TRUE(std::isfinite(vertex.x + vertex.y + vertex.z + vertex.rhw + vertex.u + vertex.v));
            }
        }
    }

    // The owner goes, and its effects with it. The look-alikes that some effects leave stay for a while and burst as
    // they go, with effects of their own: they go too, and so does the target, with what was launched on it.
    void Dismiss(CGameObject& owner)
    {
        World().RemoveGameObject(&owner);
        if (CGameActor* target = World().FindActor(kTargetId))
            World().RemoveGameObject(target);
        for (CGameObject& object : World().Objects()) {
            if (dynamic_cast<CPcCopy*>(&object))
                World().RemoveGameObject(&object);
        }
        Draw();
        Tick(2);
        // Some primitives leave effects of their own on the player, which outlast the owner. Without a log-in the
        // account id is 0, so an arch spark or a light beam without a target takes the player for it.
        if (CGameActor* player = CurrentPlayerActor()) {
            for (EffectId id : {EffectId::RingWave, EffectId::ThunderSparkleBurst, EffectId::ShockBurst,
                                EffectId::WhiteLightRing, EffectId::WhiteLightRing2, EffectId::WhiteLightRing3})
                player->StopEffects(id);
            Tick();
        }
    }

    std::vector<EffectId> ListedIds() const
    {
        std::vector<EffectId> ids;
        for (int number = GetParam(); number < GetParam() + kIdsPerTest; ++number) {
            if (FindEffectRow(EffectId{number}))
                ids.push_back(EffectId{number});
        }
        return ids;
    }
};

class EveryEffect : public EverySweep {};

TEST_P(EveryEffect, PlaysFromTheSampleAndLeavesWithItsOwner)
{
    for (EffectId id : ListedIds()) {
        SCOPED_TRACE(Raw(id));
        Aim(Play(id).Get());
        RunAndDraw(90, 15);
        Dismiss(Owner());
        EXPECT_EQ(CountEffectObjects(), 0);
        AddActor(kOwnerId);
    }
    EXPECT_THAT(Reports(), IsEmpty());
    EXPECT_THAT(m_record.nativeBoxes, IsEmpty());
}

TEST_P(EveryEffect, SurvivesWildParametersOnAnOwnerThatIsNoActor)
{
    for (EffectId id : ListedIds()) {
        for (float wild : {0.0f, -3e38f, 3e38f}) {
            SCOPED_TRACE(testing::Message() << Raw(id) << " with " << wild);
            BareOwner& owner = World().Spawn<BareOwner>();
            owner.m_pos = Owner().m_pos;
            if (CGameObject* effect = AsGameObject(owner.LaunchEffect(id))) {
                effect->SendMsg(nullptr, EffectMsg::SetParams, wild, wild, wild, wild);
                effect->SendMsg(nullptr, EffectMsg::SetLevel, ToInt(wild / 1e35f));
            }
            RunAndDraw(4, 2);
            Dismiss(owner);
            EXPECT_EQ(CountEffectObjects(), 0);
        }
    }
}

TEST_P(EveryEffect, PlaysOnAMonsterWithoutAnyOfItsFiles)
{
    TexMgr().SetLoader([](std::string_view) { return std::nullopt; });
    ResMgr().RegisterType<CSprRes>("spr", "nowhere\\");
    ResMgr().RegisterType<CActRes>("act", "nowhere\\");
    ResMgr().RegisterType<CEZeffectRes>("str", "nowhere\\");
    for (EffectId id : ListedIds()) {
        SCOPED_TRACE(Raw(id));
        PlainActor& monster = World().Spawn<PlainActor>();
        monster.m_pos = Owner().m_pos;
        Aim(monster.LaunchEffect(id));
        RunAndDraw(24, 12);
        Dismiss(monster);
        EXPECT_EQ(CountEffectObjects(), 0);
    }
    EXPECT_THAT(m_record.nativeBoxes, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(From, EveryEffect, testing::Range(0, kEffectIdCount, kIdsPerTest),
                         testing::PrintToStringParamName());

// Small numbers hit the kinds and the degenerate steps; large ones leave the tables.
int WildNumber()
{
    return RandBelow(2) ? RandBelow(24) - 2 : RandBelow(1600) - 800;
}

void Scramble(CEffectPrim& prim)
{
    for (PRIM_PART& part : prim.m_parts) {
        part.m_active = 1;
        for (int16_t* field : {&part.m_alpha, &part.m_hold, &part.m_spin, &part.m_angle, &part.m_count})
            *field = WildNumber();
        for (float* field : {&part.m_radius, &part.m_scale, &part.m_offset.y})
            *field = WildNumber();
        part.m_tick = WildNumber();
        for (int i = 0; i < kRingPoints; ++i) {
            part.m_values[i] = WildNumber();
            part.m_vertexFlags[i] = WildNumber();
            part.m_extra[i % 9] = WildNumber();
        }
    }
    for (int* field : {&prim.m_period, &prim.m_reversePeriod, &prim.m_actDelay, &prim.m_actFrameCount,
                       &prim.m_trailLength, &prim.m_colorHold, &prim.m_state})
        *field = RandBelow(2) ? 0 : WildNumber();
    for (float* field : {&prim.m_spread, &prim.m_size, &prim.m_angle, &prim.m_pitch, &prim.m_roll, &prim.m_height})
        *field = RandBelow(4) ? WildNumber() : 0;
    prim.m_flags = Rand();
    prim.SetSprAndAct("이팩트\\particle1"_ko);
}

class EveryPrimitive : public EverySweep {};

TEST_P(EveryPrimitive, SurvivesWildFields)
{
    for (int id = GetParam(); id < GetParam() + kIdsPerTest; ++id) {
        if (!FindPrimRoutines(id))
            continue;
        SCOPED_TRACE(id);
        Launch(id);
        for (int copy = 0; copy < 6; ++copy)
            Scramble(Launch(id, 3));
        RunAndDraw(12, 4);
        Dismiss(Owner());
        AddActor(kOwnerId);
    }
}

INSTANTIATE_TEST_SUITE_P(From, EveryPrimitive, testing::Range(0, kPrimIdCount, kIdsPerTest),
                         testing::PrintToStringParamName());

// EFFECT_SHEET="sheet.png 0-20 41 300-310" draws those effects, to be looked at; "sheet.png wide 866-878" from further
// away.
TEST_F(WithEffects, ContactSheet)
{
    const char* request = std::getenv("EFFECT_SHEET");
    if (!request)
        GTEST_SKIP() << "EFFECT_SHEET is not set";
    const std::vector<std::string_view> words = Split(request, ' ');
    std::vector<EffectId> ids;
    const bool wide = words.size() > 1 && words[1] == "wide";
    for (size_t i = wide ? 2 : 1; i < words.size(); ++i) {
        const std::vector<std::string_view> ends = Split(words[i], '-');
        for (int id = ParseInt(ends.front()); id <= ParseInt(ends.back()); ++id)
            ids.push_back(EffectId{id});
    }
    SaveContactSheet(ids, std::string(words[0]), wide);
}

} // namespace
