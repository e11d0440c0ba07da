// The makers of the world's short-lived objects.
#include "actor/ObjectMakers.h"

// TODO(CMsgEffect): all of these
CRenderObject* MakeMsgEffect(int, const C3dVector&, uint32_t, bool)
{
    return nullptr;
}
CRenderObject* MakeChatBubbleEffect(const C3dVector&, Argb, uint32_t)
{
    return nullptr;
}
CRenderObject* MakeEmotionEffect(const C3dVector&, int, uint32_t)
{
    return nullptr;
}
CRenderObject* MakeBareMark()
{
    return nullptr;
}
void SetMarkShown(CRenderObject&, bool) {}
void MakeCorpse(const C3dVector&, std::string_view, std::string_view, int, int, float) {}
void LaunchArrow(const C3dVector&, const C3dVector&, float) {}
void LaunchMonsterProjectile(const C3dVector&, CRenderObject*, float, int) {}
void LaunchMandraAttack(const C3dVector&, int, float) {}
void MakeDummyEffectLauncher(const C3dVector&, EffectId, int, int) {}
bool LaunchActorEffect(EffectId, CGameActor*, CGameActor*, int)
{
    return false;
}
void PlayItemUseEffect(int, uint32_t) {}
