// Brings the looks of the player's statuses back on a new map. They differ in places from those of a status that has
// just begun, which may open with a flourish.
#include "actor/CPlayer.h"
#include "actor/EffectLink.h"
#include "actor/Surroundings.h"
#include "base/Numeric.h"
#include "effect/EffectId.h"
#include "effect/EffectMsg.h"
#include "session/CSession.h"
#include "world/CWeather.h"

#include <algorithm>
#include <string_view>

namespace {

using enum EffectId;

struct RestoredLook {
    int status;
    EffectId effect;
    bool restarts = false; // one that is showing is stopped first
    int preset = 0;
};

// A status may have several rows, which apply in order.
constexpr RestoredLook kRestoredLooks[] = {
    {.status = 2, .effect = BlurCopies, .preset = 130},
    {.status = 25, .effect = BlurCopies, .preset = 128},
    {.status = 31, .effect = BlurCopies, .preset = 169},
    {.status = 68, .effect = BlurCopies, .preset = 250},
    {86, SuperBurst},
    {87, SteelBurst},
    {97, GreenOutlineIn},
    {103, BlueOutline},
    {105, QuickenTint},
    {107, RedTint},
    {110, BodyGlow},
    {113, BodyShine},
    {123, FireIvyBurst},
    {149, BodyTrail},
    {153, BodyPulse},
    {.status = 161, .effect = BlurCopies, .preset = 130},
    {165, SuperBurst2},
    {165, EndlessRedGlow},
    {166, SuperBurst2},
    {166, EndlessRedGlow},
    {167, SuperBurst2},
    {167, EndlessRedGlow},
    {.status = 188, .effect = BlurCopies, .preset = 128},
    {.status = 207, .effect = BlurImages, .preset = Raw(BlurImages)},
    {232, SuperBurst2},
    {232, EndlessRedGlow},
    {235, SteelBurst},
    {263, MonsterSprite4},
    {266, PoisonPillar2},
    {328, VenomMark},
    {330, MagicCirclePlate},
    {.status = 334, .effect = HalluCopies, .restarts = true, .preset = Raw(HalluCopies)},
    {.status = 350, .effect = FrostOrbs, .restarts = true},
    {351, FrostMark},
    {360, EndlessCloaking},
    {379, EndlessCloaking},
    {394, CloakFade},
    {422, Manhole},
    {437, IceCrystalMark},
    {.status = 445, .effect = RedHalluCopies, .restarts = true, .preset = Raw(RedHalluCopies)},
    {464, RedTint},
    {473, BodyGlow},
    {.status = 656, .effect = AfterImages, .restarts = true},
    {.status = 657, .effect = EndlessBlueGlow, .restarts = true},
    {.status = 659, .effect = GreyTint, .restarts = true},
    {.status = 716, .effect = OffertoriumRing, .restarts = true},
    {.status = 717, .effect = Telekinesis, .restarts = true},
    {.status = 735, .effect = SpiderWeb, .restarts = true},
    {.status = 736, .effect = Chill, .restarts = true},
    {.status = 737, .effect = Burnt, .restarts = true},
    {.status = 760, .effect = WhiteTint, .restarts = true},
};

constexpr EffectId kSummonedOrbs[] = {FireOrb, LightningOrb, WaterOrb, StoneOrb};

// Such effects read the number from the x of a position.
void GiveCount(CVorEffect* effect, float count)
{
    C3dVector carrier{count, 0, 0};
    SendToEffect(effect, EffectMsg::SetTarget, &carrier);
}

void RestoreRows(CPlayer& player, int status)
{
    for (const RestoredLook& look : kRestoredLooks) {
        if (look.status != status)
            continue;
        CVorEffect* effect = look.restarts ? player.RestartEffect(look.effect) : player.LaunchEffect(look.effect);
        if (look.preset != 0)
            SendToEffect(effect, EffectMsg::SetLevel, kEffectPreset, look.preset);
    }
}

// The veil of the skill that darkens its user's sight, by the level learnt. Unlike its start, it comes back silently,
// and never on one character of the house's own.
void RestoreDimSight(CPlayer& player)
{
    constexpr int kSkill = 441;
    constexpr std::string_view kUnveiledName = "Ashen Lantern";
    const int level = Session().GetPlayerSkill(kSkill).m_level;
    const EffectId veil{Raw(LevelPillar1) + level - 1};
    if (!InRange(level, 1, 10) || player.HasEffect(veil) || Session().GetPlayerName() == kUnveiledName)
        return;
    player.LaunchEffect(veil);
    player.LaunchEffect(DarkRings);
}

// What no row can say.
void RestoreSpecial(CPlayer& player, int status, int value)
{
    const auto beginAgain = [&](int extra) { player.SendMsg(&player, ActorMsg::SetStatusLook, status, true, extra); };
    switch (status) {
    case 149:
    case 160:
        Weather().SetDark();
        break;
    case 152:
        RestoreDimSight(player);
        break;
    case 339:
        // The same ten counters the status look shows: 1..10 are 758..767; 757 itself is another effect.
        if (InRange(value, 1, 10))
            player.LaunchEffect(EffectId{Raw(ShockPair) + value});
        break;
    case 350:
        GiveCount(player.FindEffect(FrostOrbs), 2);
        break;
    case 422:
        PlaySoundAt("effect\\manhole.wav", player.m_pos);
        break;
    case 571:
        beginAgain(value);
        break;
    case 613:
        player.SetAltLook(true);
        player.SetSprJob(player.GetDisplayJob());
        break;
    case 659:
        StopMapEffect(player.Gid(), FogOrbs);
        MakeMapEffect(player.Gid(), FogOrbs, {}, 10);
        break;
    case 673:
        beginAgain(Session().m_cart.type);
        break;
    case 722:
        player.SendMsg(&player, ActorMsg::StopEffect, CommonFloor);
        MakeMapEffect(player.Gid(), CommonFloor, player.m_pos);
        break;
    default:
        if (IsOneOf(status, 648, 649, 718, 719, 728, 779))
            beginAgain(0);
        break;
    }
}

} // namespace

void CPlayer::ReapplyStatusEffects()
{
    Weather().ClearDark();
    const bool hasOrbs = std::ranges::any_of(kSummonedOrbs, [this](EffectId orb) { return HasEffect(orb); });
    for (const TimedStatus& status : std::vector(g_timeLimitList)) {
        RestoreRows(*this, status.id);
        RestoreSpecial(*this, status.id, status.extra);
        if (const EffectId* orb = ElementAt(kSummonedOrbs, status.extra);
            orb && !hasOrbs && InRange(status.id, 363, 367))
            GiveCount(LaunchEffect(*orb), 1);
    }
    m_bodyStateValue = Session().m_status.level;
    UpdateBodyState();
}
