// Look-alikes of a player character that effects leave behind. They keep the pose they were made in, and fade away.
#pragma once

#include "actor/CPc.h"

// Made with CWorld::Spawn, and then coloured with ActorMsg::SetCopyColour or SetCopyFade.
class CPcCopy : public CPc {
public:
    void Render(const C3dMatrix& view) override;
    void RegisterStandCell() override {}
    void UnregisterStandCell() override {}

protected:
    explicit CPcCopy(const CPc& source);

    MsgArg OnMsg(CGameObject* sender, ActorMsg msg, const MsgArgs& args) override;
    bool CanFade() const { return m_colour.A() >= m_alphaStep; }
    bool Fade(); // false when there is nothing left to take

    std::optional<Rgb> m_fixedTint;

private:
    int m_alphaStep = 16;
};

// The after-image of a quick movement.
class CBlurPC : public CPcCopy {
public:
    explicit CBlurPC(const CPc& source) : CPcCopy(source) {}

    bool OnProcess() override { return Fade(); }
};

// Stays for a while, and bursts as it starts to go.
class CHalluPC : public CPcCopy {
public:
    explicit CHalluPC(const CPc& source) : CPcCopy(source) {}

    bool OnProcess() override;

private:
    int m_age = 0; // in steps
};

// Always red, and without a shadow.
class CHalluPC2 : public CPcCopy {
public:
    explicit CHalluPC2(const CPc& source);

    bool OnProcess() override { return Fade(); }
    void Render(const C3dMatrix& view) override;
};

// A decoy that stands facing the viewer. An alpha of -1 leaves it opaque.
void SpawnHalluPc(int job, int sex, int head, const C3dVector& position, int alpha);
