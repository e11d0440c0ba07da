// Skills are cast and used, and statuses start and end.
#include "actor/GroundMarkers.h"
#include "actor/Surroundings.h"
#include "base/Clock.h"
#include "base/CodePage.h"
#include "effect/skill/CVorEffect.h"
#include "gamemode/packets/SkillSteps.h"
#include "graphics/CCooltimerMgr.h"
#include "script/Messages.h"
#include "support/InGame.h"
#include "ui/framework/UIWindowMgr.h"

#include <cmath>
#include <numbers>
#include <set>

namespace {

class SkillPackets : public InGame {
protected:
    // Two cells towards larger x, which the heading checks below expect as about 90 degrees.
    static constexpr Point kEast{kStart.x + 2, kStart.y};

    static Packet Use(int skill, uint32_t source, uint32_t target, int amount = 1, bool succeeded = true)
    {
        // The packet carries the target before the source, the reverse of this helper's
        // parameters. A negative amount goes out as its 32-bit pattern.
        return Packet(0x09cb).U16(skill).U32(amount).U32(target).U32(source).U8(succeeded);
    }

    static Packet Cast(int skill, uint32_t source, uint32_t target, int milliseconds)
    {
        // Here the source comes before the target, unlike in Use. The cell is kEast whatever the
        // target is, so a cast with target 0 still points at a place on the ground.
        return Packet(0x07fb).U32(source).U32(target).U16(kEast.x).U16(kEast.y).U16(skill).U32(0).U32(milliseconds);
    }

    static Packet Timed(int status, bool on, int remaining, int value = 0)
    {
        // The remaining time fills two fields in a row, and both get the same number of
        // milliseconds. The status is addressed to the player, so a test about somebody else's
        // status has to build its own packet.
        return Packet(0x0983).U16(status).U32(kPlayerId).U8(on).U32(remaining).U32(remaining).U32(value);
    }

    void JoinParty(uint32_t id)
    {
        // The name given here is the one that the chat lines of the party tests expect, so
        // changing it breaks their texts.
        MEMBER_INFO member;
        member.m_isValid = true;
        member.m_aid = id;
        member.m_characterName = "Orrin";
        Session().AddPartyMember(member);
    }

    const PlayedSound* FindSound(std::string_view name) const
    {
        // The result points into the list of recorded sounds, so it must not be kept across
        // anything that adds to or clears that list. With several sounds of one name, the first is
        // returned.
        const auto sound = std::ranges::find(m_record.sounds, name, &PlayedSound::name);
        return sound == m_record.sounds.end() ? nullptr : &*sound;
    }

    bool Heard(std::string_view name) const { return FindSound(name) != nullptr; }
};

TEST_F(SkillPackets, AUseTurnsItsSourceAndShowsOnlyWhenItSucceeds)
{
    SpawnMonster(kMonsterId, kEast);
    // The order matters because recorded sounds stay recorded. The failed use turns the player but
    // is silent, the use on an NPC that was not spawned is silent as well, and the one that may be
    // heard comes last.
    Receive(Use(2345, kPlayerId, kMonsterId, 1, false));
    EXPECT_NEAR(Player().m_heading, 90, 1);
    Receive(Use(2345, kPlayerId, kNpcId));
    EXPECT_FALSE(Heard("_heal_effect.wav"));
    Receive(Use(2345, kPlayerId, kMonsterId));
    EXPECT_TRUE(Heard("_heal_effect.wav"));
}

TEST_F(SkillPackets, TheAmountHealedChoosesTheEffect)
{
    // The amounts sit on the borders: 199 is still the light effect and 200 already the next, with
    // further steps at 2000 and 4000. Checking that an effect is absent before its packet proves
    // that this amount brought it.
    for (const auto& [amount, effect] : {std::pair{199, EffectId::HealLight},
                                         {200, EffectId::HealRings},
                                         {2000, EffectId::HealColumn},
                                         {4000, EffectId::GreatHealColumn}}) {
        EXPECT_FALSE(Player().HasEffect(effect));
        Receive(Packet(0x011a).U16(28).U16(amount).U32(kPlayerId).U32(kNpcId).U8(1));
        EXPECT_TRUE(Player().HasEffect(effect)) << amount;
    }
}

TEST_F(SkillPackets, TheLevelThatChoosesAnEffectIsOneToTen)
{
    // The amount serves as a level held between 1 and 10, and the effect is 466 plus that level.
    // So -3 becomes 1 and gives 467, 4 gives 470, and 25 becomes 10 and gives 476.
    for (const auto& [amount, glyph] : {std::pair{-3, 467}, {0, 467}, {4, 470}, {25, 476}}) {
        Receive(Use(425, kPlayerId, kPlayerId, amount));
        EXPECT_TRUE(Player().HasEffect(EffectId{glyph})) << amount;
    }
}

// A renewed effect replaces only the oldest of its kind; a cleared one goes altogether first.
TEST_F(SkillPackets, ARenewReplacesOneEffectAndAClearAllOfThem)
{
    // Counting uses the effects up: StopEffect takes away one at a time and the loop runs until
    // none is left. A second count of the same effect would therefore give 0.
    const auto count = [](EffectId effect) {
        int found = 0;
        for (; Player().HasEffect(effect); ++found)
            Player().StopEffect(effect);
        return found;
    };
    for (int skill : {462, 462, 434, 425, 425}) // 462 adds a sparkle, 434 renews it; 425 clears its swirl
        Receive(Use(skill, kPlayerId, kPlayerId));
    EXPECT_EQ(count(EffectId::SparkleFountain1), 2);
    EXPECT_EQ(count(EffectId::StormSwirlShort), 1);
}

TEST_F(SkillPackets, ALinkKeepsAnIdThatNoFloatHolds)
{
    // This is 2^24 + 1, the first whole number that a 32-bit float cannot hold. An id that passed
    // through a float on its way to the link would come back as 16,777,216 and fail the
    // comparison.
    constexpr uint32_t kLargeId = 16'777'217;
    SpawnPc(kLargeId, kEast);
    for (const auto& [skill, effect] : {std::pair{374, EffectId::SoulChangeAura}, {2287, EffectId::CloakCloud}}) {
        Receive(Use(skill, kPlayerId, kLargeId));
        const CVorEffect* link = Player().FindEffect(effect);
        ASSERT_TRUE(link) << skill;
        EXPECT_EQ(link->m_targetId, kLargeId) << skill;
    }
}

TEST_F(SkillPackets, TelekinesisIsHeardOppositeItsSource)
{
    SpawnMonster(kMonsterId, kEast);
    Receive(Use(5002, kMonsterId, kPlayerId));
    Receive(Use(5012, kMonsterId, kPlayerId));
    const PlayedSound* unlimit = FindSound("effect\\ra_unlimit.wav");
    const PlayedSound* telekinesis = FindSound("effect\\Wl_Telekinesis_Intense.wav");
    ASSERT_TRUE(unlimit && telekinesis);
    // Both uses have the same source to the east, so the first sound lies at a positive x and the
    // second must lie at its mirror image. Without this check, two sounds at x = 0 would satisfy
    // the next line as well.
    EXPECT_GT(unlimit->x, 0);
    EXPECT_FLOAT_EQ(telekinesis->x, -unlimit->x);
}

TEST_F(SkillPackets, AGroundSkillsTargetIsACell)
{
    // For a ground skill the target field holds a cell, with x in the upper 16 bits and y in the
    // lower. The subtraction is in brackets for clarity, then the shift binds before the bitwise
    // or. Three cells to the west gives a heading of 270.
    Receive(Use(21, kPlayerId, (kStart.x - 3) << 16 | kStart.y));
    EXPECT_NEAR(Player().m_heading, 270, 1);
}

TEST_F(SkillPackets, OnlyThePlayersRestSendsTheHomunculusAway)
{
    SpawnPc(kOtherPlayerId, kEast);
    Session().m_homun.id = kMonsterId;
    Session().m_homun.inSight = true;
    // The other player rests first, which must leave the windows open and the homunculus in sight.
    // The player's own rest then finds all three still to be changed. MakeWindow runs in both
    // rounds so that neither depends on what the last one left open.
    for (uint32_t user : {kOtherPlayerId, kPlayerId}) {
        WindowMgr().MakeWindow(WindowId::HomunInfo);
        WindowMgr().MakeWindow(WindowId::HomunSkillList);
        Receive(Use(244, user, user));
        const bool isSentAway = user == kPlayerId;
        EXPECT_EQ(WindowMgr().IsOpen(WindowId::HomunInfo), !isSentAway);
        EXPECT_EQ(WindowMgr().IsOpen(WindowId::HomunSkillList), !isSentAway);
        EXPECT_EQ(Session().m_homun.inSight, !isSentAway);
    }
}

TEST_F(SkillPackets, FrostIsScatteredOnceInEachTenthOfTheCircle)
{
    SpawnMonster(kMonsterId, kEast);
    Receive(Use(720, kPlayerId, kMonsterId));
    std::set<int> sectors;
    // The loop takes one block of ice at a time and stops it, so it ends when the player has none
    // left. The distance is measured on the ground plane, without the height.
    while (CVorEffect* frost = Player().FindEffect(EffectId::IceBlocks3)) {
        const C3dVector offset = frost->m_targetPos - Player().m_pos;
        EXPECT_NEAR(std::hypot(offset.x, offset.z), 80, 0.01);
        // atan2 gives -180 to 180 degrees, so negative angles are raised by 360 before the circle
        // is cut into tenths of 36 degrees. An angle of -18 becomes 342, and 342 / 36 = 9.5 falls
        // into sector 9.
        const float degrees = std::atan2(offset.z, offset.x) * 180 / std::numbers::pi_v<float>;
        sectors.insert(static_cast<int>(std::floor((degrees < 0 ? degrees + 360 : degrees) / 36)));
        Player().StopEffect(EffectId::IceBlocks3);
    }
    EXPECT_EQ(sectors, (std::set{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST_F(SkillPackets, NoSkillHasTwoRowsAndEveryRowCopesWithAbsentActors)
{
    SpawnPc(kOtherPlayerId, kEast);
    // The set is shared by all rows, so a skill is caught whether it is repeated within a row or
    // in two different ones. The ranges include their last id.
    std::set<int> seen;
    for (const SkillRow& row : SkillUseRows()) {
        for (const IdRange& run : row.skills) {
            for (int skill = run.first; skill <= run.last; ++skill)
                EXPECT_TRUE(seen.insert(skill).second) << skill;
        }
        // kNpcId was not spawned in this test, so the four pairs cover source and target present
        // or absent. The amounts are the extremes of an int, to reach code that computes with
        // them. Nothing is asserted here: the test passes if the packets and the frames after them
        // run through.
        for (uint32_t source : {kPlayerId, kNpcId}) {
            for (uint32_t target : {kOtherPlayerId, kNpcId})
                Receive(Use(row.skills.begin()->first, source, target, source == kNpcId ? INT32_MIN : INT32_MAX));
        }
    }
    Frames(2);
}

TEST_F(SkillPackets, EachFormOfAHitReachesItsTarget)
{
    // The three packet forms share this beginning. They differ in what follows: 0x0114 carries the
    // 9 in two bytes, 0x0115 puts two more 16-bit fields before it, and 0x01de carries it in four
    // bytes. The loop below adds the common ending.
    const auto head = [](uint16_t id, int skill, uint32_t target) {
        return Packet(id).U16(skill).U32(kOtherPlayerId).U32(target).U32(0).U32(432).U32(288);
    };
    SpawnPc(kOtherPlayerId, kEast);
    // Skill 2242 comes in the same form as the last packet of the loop but queues no hit, so the
    // skill decides here and not the layout.
    Receive(head(0x01de, 2242, kPlayerId).U32(9).U16(1).U16(1).U8(6));
    EXPECT_FALSE(Player().HasQueuedHits());

    for (Packet packet : {head(0x0114, 5, kPlayerId).U16(9), head(0x0115, 5, kPlayerId).U16(-1).U16(-1).U16(9),
                          head(0x01de, 5, kPlayerId).U32(9)}) {
        ClearRecords();
        Receive(packet.U16(1).U16(1).U8(6));
        EXPECT_TRUE(Player().HasQueuedHits());
        // A hit is queued first and played over the following frames. Forty of them are enough to
        // empty the queue, so the next form starts with none waiting.
        Frames(40);
        EXPECT_FALSE(Player().HasQueuedHits());
    }
}

TEST_F(SkillPackets, SomeHitsMarkTheirTargetWhenBothAreInSight)
{
    const CGameActor& other = SpawnPc(kOtherPlayerId, kEast);
    const auto hit = [](int skill, uint32_t source, uint32_t target, int level) {
        return Packet(0x01de).U16(skill).U32(source).U32(target).U32(0).U32(432).U32(288).U32(9).U16(level).U16(1).U8(
            6);
    };
    // The three hits that must leave no mark come first, as a mark from a valid hit would hide a
    // wrong one. Skill 662 fails here because source and target are the same, and 141 because of
    // its level of 1 or its absent source.
    Receive(hit(662, kOtherPlayerId, kOtherPlayerId, 1));
    Receive(hit(141, kPlayerId, kOtherPlayerId, 1));
    Receive(hit(141, kNpcId, kOtherPlayerId, -1));
    EXPECT_FALSE(other.HasEffect(EffectId::DevilAnimation)) << "on itself";
    EXPECT_FALSE(other.HasEffect(EffectId::VenomSplasher)) << "with a level, or from out of sight";

    Receive(hit(662, kPlayerId, kOtherPlayerId, 1));
    Receive(hit(141, kPlayerId, kOtherPlayerId, -1));
    EXPECT_TRUE(other.HasEffect(EffectId::DevilAnimation) && other.HasEffect(EffectId::VenomSplasher));
}

TEST_F(SkillPackets, AGroundSkillShowsWhatItsSourceMayShow)
{
    const CGameActor& monster = SpawnMonster(kMonsterId, kEast);
    const auto onGround = [](int skill, uint32_t source) {
        return Packet(0x0117).U16(skill).U32(source).U16(1).U16(kEast.x).U16(kEast.y).U32(0);
    };
    Receive(onGround(712, kMonsterId));
    Receive(onGround(712, kPlayerId));
    EXPECT_TRUE(monster.HasEffect(EffectId::SlashFan));
    EXPECT_FALSE(Player().HasEffect(EffectId::SlashFan)) << "only a monster's";

    // The source is not in sight, so there is no actor to carry the pillar, yet the sound is
    // played. It has to be checked before the player uses the skill, or that use could have made
    // it.
    Receive(onGround(2446, kNpcId));
    EXPECT_TRUE(Heard("effect\\G가시나무덫.wav"_ko)) << "a source out of sight is still heard";
    EXPECT_FALSE(Player().HasEffect(EffectId::TintedBluePillar));
    Receive(onGround(2446, kPlayerId));
    EXPECT_TRUE(Player().HasEffect(EffectId::TintedBluePillar));
}

TEST_F(SkillPackets, AGroundCastShowsAGaugeAndMarksTheCellUntilItIsCancelled)
{
    // The marks on the ground are ordinary objects of the world, so they are found by their type
    // among all the others.
    const auto scopes = [] {
        int count = 0;
        for (CGameObject& object : Mode().World().Objects())
            count += dynamic_cast<CGroundScope*>(&object) != nullptr;
        return count;
    };
    // A cast of 0 ms brings no gauge. After the cast of 2000 ms the world holds one mark, so the
    // two casts together did not leave two.
    Receive(Cast(21, kPlayerId, 0, 0));
    EXPECT_FALSE(Player().m_overhead.gaugeWnd);
    Receive(Cast(21, kPlayerId, 0, 2000));
    EXPECT_TRUE(Player().m_overhead.gaugeWnd);
    EXPECT_EQ(Player().m_state, ActorState::Casting);
    EXPECT_EQ(scopes(), 1);
    Receive(Packet(0x01b9).U32(kPlayerId));
    EXPECT_FALSE(Player().m_overhead.gaugeWnd);
}

TEST_F(SkillPackets, ACastThatHoldsThePoseShowsNoGaugeButStillFacesItsTarget)
{
    SpawnMonster(kMonsterId, kEast);
    // Skill 57 freezes the player's motion for the time of the cast instead of showing a gauge.
    // The end can be compared exactly because no frame runs between the packet and the check.
    Receive(Cast(57, kPlayerId, kMonsterId, 2000));
    EXPECT_FALSE(Player().m_overhead.gaugeWnd);
    EXPECT_TRUE(Player().m_motionFrozen);
    EXPECT_EQ(Player().m_freezeEndTime, Now() + 2000);
    EXPECT_NEAR(Player().m_heading, 90, 1);

    // The heading left by the first cast is kept as the measure. Skill 28 is aimed at the caster,
    // so it must remain exactly the same, while the gauge appears as usual.
    const float heading = Player().m_heading;
    Receive(Cast(28, kPlayerId, kPlayerId, 2000));
    EXPECT_TRUE(Player().m_overhead.gaugeWnd);
    EXPECT_EQ(Player().m_heading, heading) << "nobody turns to themselves";
}

TEST_F(SkillPackets, OnlyThePartysCastsAreLogged)
{
    SpawnPc(kOtherPlayerId, kEast);
    Name(kOtherPlayerId, "Orrin");
    // Neither cast is logged yet: the other player is not in the party, and the player's own cast
    // has no target. The second packet also carries one extra byte at its end, which must do no
    // harm.
    Receive(Cast(28, kOtherPlayerId, 0, 0));
    Receive(Cast(28, kPlayerId, 0, 0).U8(1));
    EXPECT_TRUE(m_chatLines.empty());

    JoinParty(kOtherPlayerId);
    Receive(Cast(28, kOtherPlayerId, 0, 0));
    Receive(Cast(28, kPlayerId, kOtherPlayerId, 0));
    const std::string skill = FormatMsg(1625, GetSkillName(28));
    // Orrin is named in both lines for different reasons: first as the caster, in a line of the
    // party's battle kind, then as the target of the player's cast, in a line of the battle kind.
    EXPECT_EQ(m_chatLines,
              (std::vector<ChatLine>{{FormatMsg(1612, "Orrin") + skill, kChatYellow, ChatKind::PartyBattle, ""},
                                     {FormatMsg(1624, "Orrin") + skill, kChatYellow, ChatKind::Battle, ""}}));
}

TEST_F(SkillPackets, AStatusIsListedOnceWithItsLatestEnd)
{
    const std::vector<TimedStatus>& listed = g_timeLimitList;
    // A remaining time of 9999 means no limit, not ten seconds. The packet with 5000 then renews
    // the same entry instead of adding a second, and now there is an end for the cooldown wipe to
    // run to.
    Receive(Timed(12, true, 9999));
    EXPECT_EQ(listed.at(0).endTime, TimedStatus::kNoLimit);
    EXPECT_FALSE(CoolTimerMgr().FindCoolTime(12)) << "no wipe without an end";
    Receive(Timed(12, true, 5000));
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].endTime, Now() + 5000);
    EXPECT_TRUE(CoolTimerMgr().FindCoolTime(12));
    Receive(Packet(0x0196).U16(12).U32(kPlayerId).U8(0));
    EXPECT_TRUE(listed.empty());
    // Message 209 opens the chat and 210 closes it. Just the two ends are compared, so the test
    // does not fix what is said between them.
    EXPECT_EQ(m_chatLines.front(), (ChatLine{GetMsgString(209), kChatCyan, ChatKind::Status, ""}));
    EXPECT_EQ(m_chatLines.back(), (ChatLine{GetMsgString(210), kChatRed, ChatKind::Status, ""}));
}

TEST_F(SkillPackets, SpeedPotionsAddUpWhereOtherStatusesAreListedOnce)
{
    for (int times = 0; times < 2; ++times) {
        // All three statuses are started twice without an end. Statuses 40 and 42 gain an entry
        // with each start, while 12 keeps its single one.
        for (int status : {40, 42, 12})
            Receive(Packet(0x0196).U16(status).U32(kPlayerId).U8(1));
    }
    const auto listed = [](int status) { return std::ranges::count(g_timeLimitList, status, &TimedStatus::id); };
    EXPECT_EQ(std::tuple(listed(40), listed(42), listed(12)), std::tuple(2, 2, 1));
}

TEST_F(SkillPackets, ABonusTellsHowLongItLasts)
{
    // The minutes are sent as milliseconds. 90 minutes are told as 1 hour and 30 minutes by
    // message 2472, 45 by message 2471 without hours, and 0 adds no line. The 20 is the value of
    // the bonus.
    for (int minutes : {90, 45, 0})
        Receive(Timed(252, true, minutes * 60000, 20));
    EXPECT_EQ(ChatTexts(), (std::vector{FormatMsg(2472, 1, 30, 20), FormatMsg(2471, 45, 20)}));
}

TEST_F(SkillPackets, OthersStatusesAreToldOnlyWithinTheParty)
{
    // The same packet is sent before and after the other player joins the party. One line in the
    // chat at the end means that the first was passed over. The player's own list stays empty,
    // since the status belongs to somebody else.
    const Packet running = Packet(0x08ff).U32(kOtherPlayerId).U16(12).U32(5000);
    Receive(running);
    JoinParty(kOtherPlayerId);
    Receive(running);
    EXPECT_EQ(m_chatLines, (std::vector<ChatLine>{
                               {FormatMsg(1275, "Orrin") + GetMsgString(209), kChatCyan, ChatKind::PartyStatus, ""}}));
    EXPECT_TRUE(g_timeLimitList.empty());
}

TEST_F(SkillPackets, SomeStatusesChangeWhatThePlayerSees)
{
    // The second round sends the same statuses with the flag off, so the test also proves that all
    // three changes are undone.
    for (bool on : {true, false}) {
        for (int status : {29, 253, 260})
            Receive(Timed(status, on, 5000));
        EXPECT_EQ(std::tuple(Player().m_motionFrozen, Mode().m_marks.showBoss, IsSpriteSubstitutionOn()),
                  std::tuple(on, on, on));
    }
}

} // namespace
