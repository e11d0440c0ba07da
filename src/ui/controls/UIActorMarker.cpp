// The emblem and the enemy mark over actors.
#include "ui/controls/UIActorMarker.h"

#include "actor/CGameActor.h"
#include "base/CodePage.h"
#include "base/Numeric.h"
#include "core/ResMgr.h"
#include "resource/BitmapRes.h"
#include "session/CSession.h"
#include "session/SpriteNames.h"
#include "ui/framework/ScreenLayout.h"
#include "world/Scene.h"

namespace {

// Keeps two small windows above actors. SetActor stores an actor's id, and each OnProcess looks
// the actor up again by that id and lets Follow move the window. No actor pointer is held between
// calls, so an actor may vanish at any time.
constexpr Size kMarkerSize{24, 24};

// Over the actor's head; a marker whose actor has not moved stays where it is.
void Follow(UIWindow& marker, const CGameActor* actor, Point& lastActorPlace)
{
    // A change of scale alone does not move the marker; the place must change too.
    if (!actor || actor->m_screenPos == lastActorPlace)
        return;
    lastActorPlace = actor->m_screenPos;
    // Both offsets grow with the actor's scale, so at scale 2 the marker sits twice as far from
    // the actor's screen position as at 1.
    marker.Move({ToInt(lastActorPlace.x - ScaleToScreenWidth(5) * actor->m_screenScale),
                 ToInt(lastActorPlace.y - ScaleToScreenHeight(100) * actor->m_screenScale)});
}

} // namespace

UIEmblemWnd::UIEmblemWnd()
{
    Create(kMarkerSize);
}

void UIEmblemWnd::OnProcess()
{
    Follow(*this, FindActor(m_actorId), m_lastActorPlace);
}

void UIEmblemWnd::OnDraw()
{
    // The file is looked for at each drawing, so one that appears after SetActor can still be
    // shown.
    if (!m_emblem.empty() && ResMgr().IsExist(m_emblem) && Session().IsGuildWarMap() && !Session().IsBattlefieldMap())
        DrawBitmap({}, ResMgr().Get<CBitmapRes>(m_emblem), Blit::Keyed);
}

MsgArg UIEmblemWnd::OnMsg(UIWindow*, WindowMsg msg, const MsgArgs& args)
{
    if (msg == WindowMsg::SetActor) {
        m_actorId = args[0].UInt();
        m_emblem = GetGraffitiFileName(args[1].Int(), args[2].Int());
    }
    return {};
}

UIWordDisplayWnd::UIWordDisplayWnd()
{
    Create(kMarkerSize);
}

void UIWordDisplayWnd::OnProcess()
{
    Follow(*this, GetGameActorByAid(m_actorId), m_lastActorPlace);
}

void UIWordDisplayWnd::OnDraw()
{
    DrawPicture({}, "전장적표시.bmp"_ko, Blit::Keyed);
}

MsgArg UIWordDisplayWnd::OnMsg(UIWindow*, WindowMsg msg, const MsgArgs& args)
{
    if (msg == WindowMsg::SetActor)
        m_actorId = args[0].UInt();
    return {};
}
