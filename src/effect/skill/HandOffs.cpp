// Later effects that hand over to other builders, that only send a message, that leave grey after-images of a
// character, or that only count down their lifetime unseen.
#include "actor/ActorMsg.h"
#include "actor/PcCopies.h"
#include "effect/skill/Building.h"
#include "effect/skill/PlatesAndSlashes.h"
#include "effect/skill/ThrownPictures.h"
#include "world/CWorld.h"
#include "world/Scene.h"

namespace {

using enum EffectId;

// The message goes out in tick 0 only; in the later ticks of a row's lifetime a call does nothing.
// The number sent is 1 for all callers, and just the colour differs.
void ShowNumberOne(CVorEffect& effect, uint32_t colour)
{
    constexpr int kNumberKind = 114;
    if (effect.m_frame == 0)
        effect.Owner().SendMsg(nullptr, ActorMsg::ShowNumber, 1, Argb{colour}, kNumberKind);
}

// Copies are made of player characters only: any other owner shows nothing.
void LeaveAfterImage(CVorEffect& effect)
{
    // The cast gives null both for an empty owner and for an owner of another type, so the one
    // test below covers both before the source is read.
    const CPc* source = dynamic_cast<const CPc*>(effect.m_owner.Get());
    CWorld* world = CurrentWorld();
    if (!source || !world)
        return;
    // No tick is tested in this builder, so each call that gets this far adds one more copy to the
    // world.
    CHalluPC2& copy = world->Spawn<CHalluPC2>(*source);
    const int heading = ToInt(source->m_heading);
    copy.m_pos = source->m_pos;
    // Shifts the copy by 5 units according to the heading, with y left alone. At heading 0 the
    // sine is 0 and the cosine 1, so x stays and z grows by 5.
    copy.m_pos.x -= GetSin(heading) * 5;
    copy.m_pos.z += GetCos(heading) * 5;
    copy.SetARGB(100, 192, 192, 192);
}

void Explosion(CVorEffect& effect, int kind)
{
    // The move comes before the picture call, so in tick 3 that call already works with the
    // owner's place. The picture call itself runs in every tick.
    if (effect.m_frame == 3)
        FollowOwner(effect);
    MakeExplosionPicture(effect, "effect\\explosive_1_128.bmp", 0, kind);
}

const EffectRows kRows{
    {CrushLensGlow, 300,
     [](CVorEffect& e) {
         if (e.m_frame == 5)
             PlaySoundAtOwner(e, "effect\\mon_맹룡과강.wav"_ko);
         for (int i = 0; i < 20; ++i)
             MakeLensGlow(e, "effect\\alpha_center.tga", 2);
     }},
    {Explosion4, 200, [](CVorEffect& e) { Explosion(e, 4); }},
    {Explosion10, 200, [](CVorEffect& e) { Explosion(e, 10); }},
    {LongShake, 200,
     [](CVorEffect& e) {
         // Due at ticks 0, 5, 10 and so on up to 95: 20 shakes, after which the second half of the
         // 200 ticks stays still.
         if (e.m_frame < 100 && IsDue(e.m_frame, 5))
             ShakeCamera();
     }},
    {EndStopSprite2, 2,
     [](CVorEffect& e) {
         if (e.m_frame == 0)
             e.Owner().SendMsg(nullptr, ActorMsg::StopEffect, StopSprite2);
     }},
    {RedNumberHit, 50,
     [](CVorEffect& e) {
         if (e.m_frame == 0)
             PlaySoundAtOwner(e, "effect\\EF_hit2.wav");
         ShowNumberOne(e, 0xFFFF0000);
     }},
    {RedNumber, 50, [](CVorEffect& e) { ShowNumberOne(e, 0xFFFF0000); }},
    {MagentaNumber, 50, [](CVorEffect& e) { ShowNumberOne(e, 0xFFFF00FF); }},
    {AfterImages, kEndless, LeaveAfterImage},

    // Nothing to see: they only count their ticks.
    {Blank511, 10},
    {Blank591, 200},
    {Blank657, 50},
    {Blank658, 50},
    {Blank659, 50},
    {Blank660, 50},
    {Blank661, 50},
    {Blank662, 50},
    {Blank663, 50},
    {Blank664, 50},
    {Blank855, 300},
    {FireRain, 9},
    {ShatterStorm, 999},
};

constexpr EffectId kEndlessBlanks[] = {
    Blank968,      Emitter,         Level99Orb1,   Level99Orb2,
    Level175Aura,  Level175SubAura, ThrownAcid,    ThrownSpinningKunai,
    ThrownCoin2,   ThrownFireKunai, RotatingItem,  Blank985,
    RotatingLine,  ThrownSphere,    Sprite,        SquareRange,
    SpellSpread3,  SpellSpread4,    SpellSpread2,  SpellSpread5,
    CrossSlash,    Sever,           RedCross,      QuickCure,
    RotatingLine2, EmptyShadow,     Scatter,       FogOrbs,
    CellRange,     SpellRelease,    RedMoonlight,  CrescentMoon,
    HazyMoonlight, Blank1012,       CherryBlossom, Blank1014,
};
constexpr EffectId kShortBlanks[] = {
    Level150Aura, Level150SubAura, MapChain, MagicFloor, Blank1027, MoonStar, StrangeLights, SuperStar, EvilsPaw,
};
constexpr EffectId kLongBlanks[] = {
    CommonFloor, Blank1058, Blank1060,       Defender2, HammerOfGod, GunBurst,  Vanishing, Slug, DragonTail, BindTrap1,
    BindTrap2,   BindTrap3, AnimatedEmitter, Boom,      CrimsonMark, QuickDraw, Platinum,  Note, CloudKill,
};

struct Blanks {
    Blanks(std::span<const EffectId> ids, int lifetime)
    {
        // The temporary is gone at the end of the statement, so a row lasts only through what the
        // EffectRows constructor does with it. No builder is passed, just as in the blank rows of
        // the table above.
        for (EffectId id : ids)
            EffectRows({EffectRow{id, lifetime}});
    }
};

// The id lists are constexpr, so they are ready before these constructors run during static
// initialisation.
const Blanks kEndlessRows(kEndlessBlanks, kEndless);
const Blanks kShortRows(kShortBlanks, 999);
const Blanks kLongRows(kLongBlanks, 9999);

} // namespace
