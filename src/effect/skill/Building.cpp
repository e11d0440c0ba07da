// What the steps and builders of the effects are made of.
#include "effect/skill/Building.h"

#include "actor/CGameActor.h"
#include "core/ModeMgr.h"
#include "gamemode/GameMsg.h"
#include "graphics/CRenderer.h"
#include "resource/SoundMgr.h"
#include "session/CSession.h"
#include "world/Scene.h"

void RestartBeforeEnd(CVorEffect& effect, int lifetime)
{
    // With a lifetime of 100 this acts at frame 99. The frame turns 0 within the same step, so a
    // builder that tests for frame 0 must come after this call to act again at once. A frame
    // already past that tick is not restarted.
    if (effect.m_frame != lifetime - 1)
        return;
    effect.m_frame = 0;
    effect.m_lifeTime = lifetime;
}

float RandFraction(int least, int span, float divisor)
{
    // For example, 10, 60 and 10 give 1.0 to 6.9 in tenths; the cast comes before the division to
    // keep the fraction.
    return static_cast<float>(least + RandBelow(span)) / divisor;
}

bool IsMinEffect()
{
    return Session().m_options.minEffect;
}

void FollowOwner(CVorEffect& effect)
{
    // An effect without an owner keeps the position it has.
    if (effect.m_owner)
        effect.m_pos = effect.m_owner->m_pos;
}

bool FollowAndStart(CVorEffect& effect)
{
    FollowOwner(effect);
    return effect.m_frame == 0;
}

void SetScreenAnchor(CVorEffect& effect)
{
    const ScreenVertex foot = Renderer().ProjectVertex(effect.Owner().m_pos, CameraViewMatrix());
    effect.m_screenX = foot.x;
    effect.m_screenY = foot.y;
}

int FacingAngle(const CVorEffect& effect)
{
    // A heading of 270 gives -90, which wraps to 270.
    return Wrap(ToInt(180 - effect.Owner().m_heading), 360);
}

int GroundDirAngle(const C3dVector& from, const C3dVector& to)
{
    return GetAngleFromDir(to.x - from.x, to.z - from.z);
}

CEffectPrim& LaunchStandard(CVorEffect& effect, int primId, std::initializer_list<std::string_view> textures)
{
    CEffectPrim& prim = effect.LaunchPrim(primId);
    prim.m_renderFlags = RenderFlags::kOwnBlend;
    // Copied at launch: a change to the effect's lifetime after this does not reach the primitive.
    prim.m_lifetime = effect.m_lifeTime;
    prim.SetTextures(textures);
    return prim;
}

void SwitchOffParts(CEffectPrim& prim)
{
    for (PRIM_PART& part : prim.m_parts)
        part.m_active = 0;
}

PRIM_PART& SolePart(CEffectPrim& prim)
{
    // Everything goes off first, so no part left on from earlier shows beside part 0.
    SwitchOffParts(prim);
    PRIM_PART& part = prim.m_parts[0];
    part.m_active = 1;
    part.m_tick = 0;
    return part;
}

PRIM_PART& SetRing(PRIM_PART& part, const RingRow& row)
{
    part.m_active = 1;
    part.m_tick = row.tick;
    part.m_spin = row.spin;
    part.m_radius = row.radius;
    part.m_angle = row.angle;
    part.m_alpha = row.alpha;
    part.m_scale = row.scale;
    part.m_count = row.count;
    part.m_hold = row.hold;
    // Only the height of the offset is reset. Its x and z, and m_extra, keep what they held if the
    // part is used again.
    part.m_offset.y = 0;
    part.m_values.fill(row.values);
    part.m_vertexFlags.fill(row.vertexFlags);
    return part;
}

void SetRings(CEffectPrim& prim, std::initializer_list<RingRow> rows)
{
    // More rows than parts make at() throw; parts beyond the last row are left as they were.
    size_t index = 0;
    for (const RingRow& row : rows)
        SetRing(prim.m_parts.at(index++), row);
}

void StartBentStreak(PRIM_PART& part, int bend)
{
    part.m_active = 1;
    part.m_tick = 0;
    part.m_scale = 100;
    // Bend 0 draws -15 to -25 and bend 1 draws 15 to 25. Any other bend does not write
    // m_values[0], so what the part held there stands.
    if (bend == 0)
        part.m_values[0] = static_cast<float>(-15 - RandBelow(11));
    else if (bend == 1)
        part.m_values[0] = static_cast<float>(15 + RandBelow(11));
    part.m_values[1] = static_cast<float>(RandBelow(200));
}

void PlaySoundAtOwner(CVorEffect& effect, std::string_view name, float height)
{
    FollowOwner(effect);
    PlaySoundAtEffect(effect, name, height);
}

void PlaySoundAtEffect(const CVorEffect& effect, std::string_view name, float height)
{
    // The sound is placed relative to the player. The difference in height is dropped, and the
    // caller's height is used in its stead.
    const C3dVector away = effect.m_pos - PlayerPosition();
    SoundMgr().PlayWave(name, away.x, height, away.z);
}

void PlaySoundAtListener(std::string_view name)
{
    SoundMgr().PlayWave(name);
}

void SoundAt(CVorEffect& effect, int tick, std::string_view name)
{
    if (effect.m_frame == tick)
        PlaySoundAtOwner(effect, name);
}

void SoundWhereLeft(const CVorEffect& effect, int tick, std::string_view name)
{
    if (effect.m_frame == tick)
        PlaySoundAtEffect(effect, name);
}

CGameActor* OwnerActor(const CVorEffect& effect)
{
    // A null owner casts to null too, so callers need one test for both cases.
    return dynamic_cast<CGameActor*>(effect.m_owner.Get());
}

void TintOwner(CVorEffect& effect, int red, int green, int blue, uint32_t looks)
{
    if (!effect.m_owner)
        return;
    effect.m_owner->m_lookFlags |= looks;
    effect.m_owner->SetARGB(-1, red, green, blue);
}

void ShakeCamera(int duration)
{
    SendToGame(GameMsg::Shake, duration);
}

bool PlayStr(CVorEffect& effect)
{
    return effect.ProcessStrAnim();
}

bool PlayStrAtOrigin(CVorEffect& effect)
{
    return effect.ProcessStrAnim({});
}

bool PlayStrAtTarget(CVorEffect& effect)
{
    effect.m_targetPos2 = effect.Owner().m_pos;
    return effect.ProcessStrAnimAt(effect.m_targetPos);
}

void PlayStrLooped(CVorEffect& effect)
{
    // A false result means that the animation has run out, so it is wound back. Nothing is
    // returned, which leaves the end of the effect to its lifetime.
    if (!effect.ProcessStrAnim())
        effect.RewindStrAnim();
}

void PlayStrAndStay(CVorEffect& effect)
{
    effect.ProcessStrAnim();
}
