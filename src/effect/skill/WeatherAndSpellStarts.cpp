// Weather round the player, the rings at the start of a spell, the flames of an asura strike, rising motes of a soul
// change, and two steps that only speak to the game.
#include "effect/skill/WeatherAndSpellStarts.h"

#include "effect/skill/CastingRings.h"
#include "effect/skill/Pacing.h"
#include "gamemode/GameMsg.h"
#include "world/Scene.h"

namespace {

using enum EffectId;

constexpr std::string_view kBeginSpellSound = "effect\\EF_BeginSpell.wav";

constexpr int kFog = 3;

int RandAround(int span)
{
    return RandBelow(2 * span) - span;
}

// 25 to 224 away on either side.
float RandAside()
{
    const int away = 25 + RandBelow(200);
    return static_cast<float>(RandBelow(2) == 1 ? away : -away);
}

// Where a particle of this kind of weather starts, around the middle of the effect.
C3dVector WeatherPlace(const C3dVector& centre, int kind)
{
    C3dVector at;
    switch (kind) {
    case 0:
    case 2:
    case 5:
        at.y = static_cast<float>(RandBelow(10) + (kind == 0 ? -125 : kind == 5 ? 20 : 0));
        at.x = static_cast<float>(RandAround(150));
        at.z = static_cast<float>(RandAround(150));
        break;
    case kFog:
        at.x = static_cast<float>(RandAround(150));
        at.z = static_cast<float>(RandAround(150));
        at.y = GroundHeight(at.x + centre.x, at.z + centre.z) - 20 - static_cast<float>(RandBelow(5));
        break;
    default: // rain and snow fall round the player, not on it
        at.y = static_cast<float>(RandBelow(10) + 40);
        at.x = RandAside();
        at.z = RandAside();
        break;
    }
    at.x += centre.x;
    at.z += centre.z;
    return at;
}

int8_t WeatherStyle(int kind)
{
    switch (kind) {
    case kFog:
        return 12;
    case 5:
        return 14;
    case 7:
        return 16;
    case 8:
        return 17;
    default:
        return 0;
    }
}

// Four particles of weather; the effect follows the player, not its owner. Kind 9 is scattered as kind 1 is, and its
// particles keep their own kind.
void MakeWeatherParticle(CVorEffect& effect, int kind)
{
    effect.m_pos = PlayerPosition();
    if (effect.m_frame == kEndless - 1) {
        effect.m_frame = 0;
        effect.m_lifeTime = kEndless;
    }
    if (effect.m_frame != 0)
        return;
    CEffectPrim& prim = LaunchStandard(effect, 33);
    const int pick = RandBelow(3);
    static constexpr std::string_view kFogs[] = {"effect\\fog1.tga", "effect\\fog2.tga", "effect\\fog3.tga"};
    static constexpr std::string_view kClouds[] = {"effect\\cloud4.tga", "effect\\cloud1.tga", "effect\\cloud2.tga"};
    prim.SetTexture(kind == kFog ? kFogs[pick] : kClouds[pick]);
    prim.m_textures.resize(3, nullptr); // the other two frames show nothing
    prim.m_actFrameCount = 3;
    for (PRIM_PART& part : prim.m_parts) {
        part.m_active = 1;
        part.m_tick = 0;
        part.m_values[7] = static_cast<float>(kind);
        part.m_spin = 45;
        if (kind == 0) {
            constexpr float kRainTop = -152;
            part.m_values[6] = kRainTop;
            if (kRainTop < effect.m_pos.y)
                part.m_tick = 300;
        }
        part.m_alpha = 0;
        part.m_vertexFlags[0] = 0;
        part.m_angle = static_cast<int16_t>(300 + RandBelow(200));
        part.m_offset = WeatherPlace(effect.m_pos, kind);
        for (int i = 0; i < 4; ++i)
            part.m_values[i] = static_cast<float>(RandBelow(360));
        part.m_scale = static_cast<float>(kind == kFog ? 35 + RandBelow(10) : 30 + RandBelow(20));
        part.m_values[8] = static_cast<float>(RandBelow(360));
        part.m_vertexFlags[2] = WeatherStyle(kind);
    }
}

struct Weather {
    EffectId id;
    int lifetime;
    int kind;
    int repeats; // primitives, built together in the first tick
};

constexpr Weather kWeathers[] = {
    {Weather0, kEndless, 0, 40}, {Weather1, kEndless, 1, 60},  {Weather2, kEndless, 2, 40},
    {Weather3, kEndless, 3, 80}, {Weather3b, kEndless, 4, 80}, {Weather5, kEndless, 5, 80},
    {Weather7, kEndless, 7, 80}, {Weather7b, kEndless, 8, 80}, {Weather5b, kEndless, 5, 30},
    {Weather9, kEndless, 9, 65},
};

void StepWeather(CVorEffect& effect)
{
    const Weather& row = RowOf(kWeathers, effect);
    for (int i = 0; i < row.repeats; ++i)
        MakeWeatherParticle(effect, row.kind);
}

void StartBeginSpellBlue(CVorEffect& effect)
{
    if (!FollowAndStart(effect))
        return;
    PlaySoundAtEffect(effect, kBeginSpellSound, -100);
    MakeSpellRingPair(effect, "effect\\ring_blue.tga", 5);
}

// Only kind 0 sounds.
void StartBeginSpellBlack(CVorEffect& effect, int kind)
{
    if (!FollowAndStart(effect))
        return;
    if (kind == 0)
        PlaySoundAtEffect(effect, kBeginSpellSound);
    MakeSpellRingPair(effect, "effect\\ring_black.tga", 6);
}

void MakeWhiteYellowRings(CVorEffect& effect)
{
    if (!FollowAndStart(effect))
        return;
    MakeSpellRing(effect, 45, "effect\\ring_white.tga", 22);
    MakeSpellRing(effect, 25, "effect\\ring_yellow.tga", 22);
}

// Two sets of four flames, the first rising one by one and the second falling; kind 1 is larger. Each flame shows the
// texture of its own number, so the fourth of a set, with no texture of its own, shows nothing.
void MakeAsuraFlames(CVorEffect& effect, int kind, bool second)
{
    static constexpr std::array<std::string_view, 3> kFlames[2][2] = {
        {{"effect\\asura3.tga", "effect\\asura2.tga", "effect\\asura1.tga"},
         {"effect\\asura13.tga", "effect\\asura12.tga", "effect\\asura11.tga"}},
        {{"effect\\asura4.tga", "effect\\asura5.tga", "effect\\asura6.tga"},
         {"effect\\asura14.tga", "effect\\asura15.tga", "effect\\asura16.tga"}},
    };
    const bool large = kind == 1;
    const auto& names = kFlames[second][large];
    CEffectPrim& prim = LaunchStandard(effect, 68, {names[0], names[1], names[2]});
    prim.m_size = 0;
    const float sign = second ? 1.0f : -1.0f;
    for (int k = 0; k < kPartCount; ++k) {
        PRIM_PART& flame = prim.m_parts[k];
        flame = {};
        flame.m_active = 1;
        flame.m_tick = second ? -40 - 20 * k : -40 + 20 * k;
        flame.m_alpha = 0;
        flame.m_vertexFlags[0] = static_cast<int8_t>(k);
        flame.m_scale = large ? 24.0f : 18.0f;
        flame.m_values[0] = sign * (large ? 8.0f + 16 * k : 6.0f + 12 * k);
        flame.m_vertexFlags[4] = large ? 3 : 0;
    }
}

void MakeAsuraStrike(CVorEffect& effect, int kind)
{
    constexpr int kLeastLifetime = 350;
    FollowOwner(effect);
    if (effect.m_frame == 0) {
        effect.m_lifeTime = std::max(effect.m_lifeTime, kLeastLifetime);
        PlaySoundAtEffect(effect, kBeginSpellSound);
        MakeSpellRingPair(effect, "effect\\ring_white.tga", 2);
    } else if (effect.m_frame == 1 || effect.m_frame == 21) {
        MakeAsuraFlames(effect, kind, effect.m_frame == 21);
    }
}

// The game then has the player shout a line of its own.
void SendModeMsg(CVorEffect& effect, int line)
{
    if (effect.m_frame == 0)
        SendToGame(GameMsg::SkillChat, line, 0, 0, 0);
}

void OwnerSpins(CVorEffect& effect)
{
    CRenderObject& owner = effect.Owner();
    owner.m_heading += 12;
    if (owner.m_heading >= 360)
        owner.m_heading -= 360;
}

const EffectRows kWeatherRows(kWeathers, StepWeather);

const EffectRows kRows{
    {BlueSpellStart, 60, StartBeginSpellBlue},
    {BlueSpellStart2, 60,
     [](CVorEffect& e) {
         StartBeginSpellBlue(e);
         OwnerSpins(e);
     }},
    {BlackSpellStart, 60, [](CVorEffect& e) { StartBeginSpellBlack(e, 0); }},
    {BlackSpellStart2, 60, [](CVorEffect& e) { StartBeginSpellBlack(e, 2); }},
    {WhiteYellowRings, 60, MakeWhiteYellowRings},
    {AsuraStrike, 1000, [](CVorEffect& e) { MakeAsuraStrike(e, 0); }},
    {AsuraStrike2, 1000, [](CVorEffect& e) { MakeAsuraStrike(e, 1); }},
    {SoulChange, 100, MakeSoulChange},
    {FrostJoke, 999, [](CVorEffect& e) { SendModeMsg(e, 1); }},
    {Scream, 999, [](CVorEffect& e) { SendModeMsg(e, 0); }},
};

} // namespace

void MakeSoulChange(CVorEffect& effect)
{
    constexpr int kMoteLife = 50;
    SetScreenAnchor(effect);
    FollowOwner(effect);
    if (effect.m_frame == 0)
        PlaySoundAtEffect(effect, "effect\\EF_IncAgility.wav");
    if (effect.m_frame % 2 != 0)
        return;
    CEffectPrim& mote = LaunchFor(effect, 16, kMoteLife);
    mote.m_matrix = TurnedBy(RandBelow(360));
    const int away = 2 + RandBelow(7);
    mote.m_anchorOffset = C3dVector{0, 0, static_cast<float>(away)} * mote.m_matrix;
    mote.m_matrix = PitchedBy(90);
    mote.m_speed = RandFraction(20, 50, 100);
    mote.m_radius = RandFraction(20, 100, 10);
    mote.m_height = 0.1f + 0.1f * RandBelow(4);
    FadeInOver(mote, 20, 60);
    FadeOutOver(mote, 20);
    mote.SetTexture("effect\\ac_center2.tga");
}
