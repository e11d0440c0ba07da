// Which sprite, action and way of hanging on its owner each kind of mark is made with.
#include "actor/AmongActors.h"
#include "actor/ObjectMakers.h"
#include "base/CodePage.h"
#include "resource/ActRes.h"
#include "script/CLuaBridge.h"

namespace {

using MarkMakers = AmongActors;

TEST_F(MarkMakers, EachKindHasItsLookAndUnknownKindsTheMessageSprite)
{
    // The expected names are this folder prefix, with its backslash, joined to the file name, so
    // the maker must hand out the folder together with the file.
    const std::string effects = "이팩트\\"_ko;
    const struct {
        int kind;
        std::string spr, act;
        int action;
        // Emotion marks take action 80 plus their distance from kind 36: kind 38 gives 82 and kind
        // 41 gives 85. Kinds 15 and 54 have no look of their own here and fall back to the message
        // sprite.
        MarkKind hangs;
    } cases[] = {
        {0, "mvp.spr", "mvp.act", 0, MarkKind::Mvp},
        {15, "msg.spr", "msg.act", 0, MarkKind::Message},
        {54, "msg.spr", "msg.act", 0, MarkKind::Message},
        {22, "bluemsg.spr", "msg.act", 2, MarkKind::BlueBurst},
        {36, "emotion.spr", "emotion.act", 80, MarkKind::Quest},
        {37, "emotion.spr", "emotion.act", 81, MarkKind::Quest},
        {38, "emotion.spr", "emotion.act", 82, MarkKind::JobQuest},
        {41, "emotion.spr", "emotion.act", 85, MarkKind::EventQuest},
    };
    const PlainActor& owner = Spawn();
    for (const auto& expected : cases) {
        // The cast gives null both when nothing was made and when the object has another type, and
        // the assertion below stops the test before it is used.
        auto* mark = dynamic_cast<CMsgEffect*>(MakeMsgEffect(expected.kind, owner.m_pos, owner.Gid(), true));
        ASSERT_TRUE(mark) << expected.kind;
        EXPECT_EQ(mark->Kind(), expected.hangs) << expected.kind;
        EXPECT_EQ(mark->m_baseAction, expected.action) << expected.kind;
        EXPECT_EQ(mark->GetSprName(), effects + expected.spr) << expected.kind;
        EXPECT_EQ(mark->GetActName(), effects + expected.act) << expected.kind;
    }
}

// The sample world carries every mark that the table names, with an action for each way it can face: a cart turns
// with its owner, a bird perches and flies, a wolf walks beside its rider as a monster does.
TEST_F(MarkMakers, EveryListedMarkFindsItsSpriteAndActions)
{
    constexpr int kLastListedKind = 53;
    // The least number of actions a kind needs, in sets of eight: one set for the cart, two for
    // the falcon, five for either warg. A mark with fewer would be asked for an action that its
    // file does not hold.
    const auto actionsNeeded = [](MarkKind kind) {
        switch (kind) {
        case MarkKind::Cart:
            return 8;
        case MarkKind::Falcon:
            return 16;
        case MarkKind::Warg:
        case MarkKind::YoungWarg:
            return 40;
        default:
            return 1;
        }
    };
    const PlainActor& owner = Spawn();
    for (int kind = 0; kind <= kLastListedKind; ++kind) {
        auto* mark = dynamic_cast<CMsgEffect*>(MakeMsgEffect(kind, owner.m_pos, owner.Gid(), true));
        ASSERT_TRUE(mark) << kind;
        const CActRes* act = mark->GetAct();
        // Both resources must be there before the action count is read, since a null act would
        // crash the test instead of failing it.
        ASSERT_TRUE(act && mark->GetSpr()) << kind;
        EXPECT_GE(act->GetActionCount(), actionsNeeded(mark->Kind())) << kind << " " << mark->GetActName();
    }
    // Each line in Reports() fails the test by itself, even if the mark it concerns passed the
    // checks above.
    for (const std::string& line : Reports())
        ADD_FAILURE() << line;
}

TEST_F(MarkMakers, AnEmotionWithoutAnActionPlaysTheFirst)
{
    m_folder.Write("data/LuaFiles514/probe.lua",
                   "function GetEmotionAction(number) if number == 7 then return -1 end return number + 1 end\n");
    ASSERT_TRUE(LuaBridge().LoadFile("probe"));
    const PlainActor& owner = Spawn();
    // The script above answers 4 for emotion 3, which is used as it is, and -1 for emotion 7,
    // which must become action 0.
    for (auto [emotion, action] : {std::pair{3, 4}, {7, 0}}) {
        CRenderObject* mark = MakeEmotionEffect(owner.m_pos, emotion, owner.Gid());
        ASSERT_TRUE(mark);
        EXPECT_EQ(mark->m_baseAction, action) << emotion;
        EXPECT_EQ(dynamic_cast<CMsgEffect&>(*mark).Kind(), MarkKind::Emotion);
    }
}

} // namespace
