// The base of everything in the world's object list.
#pragma once

#include "base/MsgArg.h"

enum class ActorMsg : int;
enum class EffectMsg : int;
struct C3dMatrix;

class CGameObject : public Trackable {
public:
    CGameObject() = default;
    CGameObject(const CGameObject&) = delete;
    CGameObject& operator=(const CGameObject&) = delete;

    // One step; false asks the world to remove the object.
    virtual bool OnProcess() { return true; }
    virtual void Render(const C3dMatrix& /*view*/) {}
    // The octant, 0..7, in which the camera sees a heading.
    virtual int GetDirection(float heading) const;

    // Effects and their primitives have a vocabulary of their own, and so a handler of their own.
    MsgArg SendMsg(CGameObject* sender, ActorMsg msg, const MsgArg& a = kNoArg, const MsgArg& b = kNoArg,
                   const MsgArg& c = kNoArg, const MsgArg& d = kNoArg);
    MsgArg SendMsg(CGameObject* sender, EffectMsg msg, const MsgArg& a = kNoArg, const MsgArg& b = kNoArg,
                   const MsgArg& c = kNoArg, const MsgArg& d = kNoArg);

protected:
    virtual MsgArg OnMsg(CGameObject* sender, ActorMsg msg, const MsgArgs& args);
    virtual MsgArg OnEffectMsg(CGameObject* sender, EffectMsg msg, const MsgArgs& args);
};
