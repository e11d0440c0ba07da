// What an actor carries over itself: its cart, a tint and its aura.
#include "actor/AmongActors.h"
#include "base/CodePage.h"
#include "session/ActorOption.h"

namespace {

class OwnMarks : public AmongActors {
protected:
    // Sends body state and option together, so leaving out the option clears it: SetState(actor,
    // BodyState::Normal) also ends hiding or cloaking.
    static void SetState(CGameActor& actor, BodyState body, uint32_t option = 0)
    {
        actor.SendMsg(nullptr, ActorMsg::SetState, body, option, 0, 0);
    }
};

} // namespace

TEST_F(OwnMarks, ACartFollowsItsTypeAndTheOwnersSize)
{
    // The sprites must be in place before any cart is shown, as GetActName() is checked on a cart
    // that was really made.
    for (const char* stem : {"슈노손수레", "손수레2", "베이비손수레2", "손수레8", "손수레8베이비"})
        PlainActor::WriteSprites(m_folder, FromUtf8(std::string("이팩트/") + stem, CodePage::Korean));
    PlainActor& actor = Spawn(kKnightJob);
    constexpr int kMerchant = 5, kBabyMerchant = 4028, kSuperNovice = 23;
    // The super novice gets the same cart for type 5 as the merchant for type 0. Baby jobs have
    // files of their own, with the extra word in front for type 3 and at the end for type 9.
    const struct {
        int job, cartType;
        const char* act;
    } rows[] = {{kMerchant, 0, "슈노손수레"},    {kMerchant, 3, "손수레2"}, {kBabyMerchant, 3, "베이비손수레2"},
                {kSuperNovice, 5, "슈노손수레"}, {kMerchant, 9, "손수레8"}, {kBabyMerchant, 9, "손수레8베이비"}};
    for (const auto& row : rows) {
        actor.SetJob(row.job);
        actor.m_cartType = row.cartType;
        actor.SendMsg(nullptr, ActorMsg::ShowCart);
        actor.SendMsg(nullptr, ActorMsg::ShowCart);
        // Two messages in a row must leave one cart, not two on top of each other.
        ASSERT_EQ(Marks(MarkKind::Cart).size(), 1u) << row.act;
        EXPECT_EQ(actor.GetMark(MarkSlot::Cart)->GetActName(),
                  FromUtf8(std::string("이팩트\\") + row.act + ".act", CodePage::Korean));
        actor.SendMsg(nullptr, ActorMsg::RemoveCart);
        Frames(2);
        EXPECT_TRUE(Marks(MarkKind::Cart).empty()) << row.act;
    }

    // Two refusals share the check at the end: type 13 has no cart, and type 1 has one but the
    // actor is hiding by then. The loop above left the slot empty, so a cart from either would
    // show.
    actor.m_cartType = 13;
    actor.SendMsg(nullptr, ActorMsg::ShowCart);
    SetState(actor, BodyState::Normal, kOptionHiding);
    actor.m_cartType = 1;
    actor.SendMsg(nullptr, ActorMsg::ShowCart);
    EXPECT_FALSE(actor.GetMark(MarkSlot::Cart)) << "no such cart, and a hidden merchant shows none";
}

TEST_F(OwnMarks, ATintKeepsTheFirstColourAndAHiddenActorGetsNoAura)
{
    PlainActor& actor = Spawn(kKnightJob);
    const Argb own = actor.m_colour;
    actor.SendMsg(nullptr, ActorMsg::Tint, 10, 20, 30);
    actor.SendMsg(nullptr, ActorMsg::Tint, 1, 2, 3);
    EXPECT_EQ(actor.m_colour, Argb(255, 1, 2, 3));
    // The second tint changes the colour but must not save the first one, 10, 20, 30, as the
    // actor's own. Otherwise the true colour would be lost.
    EXPECT_EQ(actor.m_savedColour, own);
    EXPECT_TRUE(actor.m_colourLocked);
    actor.SendMsg(nullptr, ActorMsg::EndTint);
    EXPECT_FALSE(actor.m_colourLocked || actor.m_savedColour != Argb());

    SetState(actor, BodyState::Normal, kOptionCloaking);
    actor.SendMsg(nullptr, ActorMsg::ShowAura99);
    // The refused aura leaves the state marked as dirty instead of being switched on. Once the
    // cloaking is cleared, the same message turns the effects on.
    EXPECT_TRUE(actor.m_bodyStateDirty);
    EXPECT_FALSE(actor.m_stateEffectsOn);
    SetState(actor, BodyState::Normal);
    actor.SendMsg(nullptr, ActorMsg::ShowAura99);
    EXPECT_TRUE(actor.m_stateEffectsOn);
}
