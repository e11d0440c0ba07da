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

UIActorMarker::UIActorMarker()
{
    Create({24, 24});
    ClearDC();
}

const CGameActor* UIActorMarker::FindSubject() const
{
    return FindActor(m_actorId);
}

void UIActorMarker::OnProcess()
{
    const CGameActor* actor = FindSubject();
    if (!actor || actor->m_screenPos == m_lastActorPlace)
        return;
    m_lastActorPlace = actor->m_screenPos;
    Move({ToInt(m_lastActorPlace.x - ScaleToScreenWidth(5) * actor->m_screenScale),
          ToInt(m_lastActorPlace.y - ScaleToScreenHeight(100) * actor->m_screenScale)});
}

MsgArg UIActorMarker::OnMsg(UIWindow*, WindowMsg msg, const MsgArgs& args)
{
    if (msg == WindowMsg::SetActor)
        m_actorId = args[0].UInt();
    return {};
}

void UIEmblemWnd::OnDraw()
{
    if (!m_emblem.empty() && ResMgr().IsExist(m_emblem) && Session().IsGuildWarMap() && !Session().IsBattlefieldMap())
        DrawBitmap({}, ResMgr().Get<CBitmapRes>(m_emblem), Blit::Keyed);
}

MsgArg UIEmblemWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    if (msg == WindowMsg::SetActor) {
        m_emblem = GetGraffitiFileName(args[1].Int(), args[2].Int());
        Invalidate();
    }
    return UIActorMarker::OnMsg(sender, msg, args);
}

const CGameActor* UIWordDisplayWnd::FindSubject() const
{
    return GetGameActorByAid(m_actorId);
}

void UIWordDisplayWnd::OnDraw()
{
    DrawPicture({}, "전장적표시.bmp"_ko, Blit::Keyed);
}
