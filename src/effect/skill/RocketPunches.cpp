// A fist that flies from the owner to the target point four times, the later ones fainter, in plain or in green; and
// the darkening of an owner who cloaks.
#include "effect/skill/Pacing.h"
#include "world/Scene.h"

namespace {

constexpr int kFistLife = 20;

// The action of the fist's act that shows it from the side the camera sees it.
int FistAction(const CVorEffect& effect)
{
    const C3dVector& target = effect.m_targetPos;
    const int away = GetAngleFromDir(effect.m_pos.x - target.x, effect.m_pos.z - target.z);
    int seen = static_cast<int16_t>(ToInt(CameraLongitude()) + away) % 360;
    if (seen < 0)
        seen += 360;
    return seen >= 270 ? 2 : seen >= 180 ? 4 : seen >= 90 ? 6 : 0;
}

// On ticks 0, 2, 4 and 6; null on the others. The caller colours it before its trail starts.
CEffectPrim* LaunchFist(CVorEffect& effect)
{
    if (effect.m_frame > 6 || !IsDue(effect.m_frame, 2))
        return nullptr;
    const C3dVector& target = effect.m_targetPos;
    CEffectPrim& fist = LaunchFor(effect, 5, kFistLife);
    fist.m_flags |= 0x100;
    fist.m_anchorOffset = {0, -15, 0};
    fist.TurnTo(target.x, target.z);
    fist.m_angle = -fist.m_heading;
    if (fist.m_heading < 0)
        fist.m_heading += 360;
    fist.m_speed = -(fist.GetDistance(target.x, target.z) / static_cast<float>(fist.m_lifetime));
    fist.m_matrix = TurnedBy(ToInt(fist.m_angle));
    fist.m_size = 1;
    fist.m_actDelay = 1;
    if (effect.m_frame == 0)
        fist.m_flags |= kPrimActColours;
    else
        fist.m_alpha = static_cast<float>((8 - effect.m_frame) * 10);
    fist.SetSprAndAct("이팩트\\남_로켓트펀치"_ko);
    fist.SetMotionSpeed(FistAction(effect), PlayMode::Once);
    return &fist;
}

void MakeRocketPunch(CVorEffect& effect)
{
    if (CEffectPrim* fist = LaunchFist(effect))
        fist->InitTrail();
}

// The last of its fists asks for alpha -40, which its primitive holds at 0.
void MakeGreenRocketPunch(CVorEffect& effect)
{
    CEffectPrim* fist = LaunchFist(effect);
    if (!fist)
        return;
    fist->m_renderFlags = RenderFlags::kOwnBlend;
    SetColour(*fist, 105, 255, 105);
    fist->m_alpha = static_cast<float>((5 - effect.m_frame) * 40);
    fist->InitTrail();
}

void MakeCloakFade(CVorEffect& effect)
{
    if (effect.m_frame == 0)
        PlaySoundAtEffect(effect, "effect\\assasin_cloaking.wav");
    effect.Owner().SetARGB(50, 0, 0, 0);
}

const EffectRows kRows{
    {EffectId::RocketPunch, 100, MakeRocketPunch},
    {EffectId::GreenRocketPunch, 100, MakeGreenRocketPunch},
    {EffectId::CloakFade, kEndless, MakeCloakFade},
};

} // namespace
