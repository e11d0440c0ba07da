// The base of everything in the world's object list.
#include "world/CGameObject.h"

#include "actor/Heading.h"

int CGameObject::GetDirection(float heading) const
{
    return GetCameraRelativeDir(heading, false);
}

MsgArg CGameObject::SendMsg(CGameObject* sender, ActorMsg msg, const MsgArg& a, const MsgArg& b, const MsgArg& c,
                            const MsgArg& d)
{
    // Lives until the handler has returned, so messages that the handler sends in turn fall within
    // it.
    const BusyScope busy(*this);
    // SendMsg is not virtual; subclasses change the answer by overriding OnMsg.
    return OnMsg(sender, msg, MsgArgs(a, b, c, d));
}

MsgArg CGameObject::SendMsg(CGameObject* sender, EffectMsg msg, const MsgArg& a, const MsgArg& b, const MsgArg& c,
                            const MsgArg& d)
{
    const BusyScope busy(*this);
    return OnEffectMsg(sender, msg, MsgArgs(a, b, c, d));
}

MsgArg CGameObject::OnMsg(CGameObject*, ActorMsg, const MsgArgs&)
{
    // What a sender gets from a class that does not override the handler: a default MsgArg.
    return {};
}

MsgArg CGameObject::OnEffectMsg(CGameObject*, EffectMsg, const MsgArgs&)
{
    return {};
}
