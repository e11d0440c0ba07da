// The fading look-alikes of a player character.
#include "actor/PcCopies.h"

#include "core/ClientInfo.h"
#include "effect/EffectId.h"
#include "world/CWorld.h"

// Takes a still picture of the source. The steps of the classes built on this one advance neither
// action nor frame, so the pose copied here is shown until the copy has gone.
CPcCopy::CPcCopy(const CPc& source)
{
    // The job the source shows, costume or mount included; the option bits, taken below, then show it the same way.
    SetSex(source.GetSex());
    SetJob(source.GetDisplayJob());
    m_gid = source.Gid();
    m_option = source.m_option;
    CopyLookOf(source);
    SetGuildInfo(source.GetGuildId(), 0);
    m_bodyState = source.m_bodyState;
    m_pickTag = source.m_pickTag;

    m_pos = source.m_pos;
    m_heading = source.m_heading;
    m_screenScale = source.m_screenScale;
    m_xOffset = source.m_xOffset;
    m_shadowScale = source.m_shadowScale;
    m_baseAction = source.m_baseAction;
    m_curAction = source.m_curAction;
    m_curMotion = source.m_curMotion;
    m_visible2 = source.m_visible2;
    m_farDepth = source.m_farDepth;
    m_useOverrideColour = source.m_useOverrideColour; // an image of a flashing character flashes as long
}

MsgArg CPcCopy::OnMsg(CGameObject* sender, ActorMsg msg, const MsgArgs& args)
{
    switch (msg) {
    case ActorMsg::SetCopyColour:
        // A fixed tint beats the colour in the message. Starting from 180 with a step of 8, the
        // copy fades 22 times and ends at an alpha of 4.
        m_colour = m_fixedTint ? ToArgb(*m_fixedTint, 180) : Argb(180, args[0].Int(), args[1].Int(), args[2].Int());
        m_alphaStep = 8;
        return {};
    case ActorMsg::SetCopyFade:
        // The first argument is a mask on the present alpha, so 0xFF keeps it. A step of 0 would
        // never use the alpha up.
        m_colour = m_colour.WithAlpha(m_colour.A() & args[0].Int());
        m_alphaStep = args[1].Int() & 0xFF;
        return {};
    case ActorMsg::SetCopyValue: // nothing of a copy depends on it
        return {};
    case ActorMsg::HoldCopyPose:
        m_motionFrozen = true;
        return {};
    default:
        return CPc::OnMsg(sender, msg, args);
    }
}

// Takes a whole step or nothing, so the alpha cannot fall below zero: from 255 in steps of 16 it
// stops at 15. The blurs and red copies return this from OnProcess.
bool CPcCopy::Fade()
{
    if (!CanFade())
        return false;
    m_colour = m_colour.WithAlpha(m_colour.A() - m_alphaStep);
    return true;
}

void CPcCopy::Render(const C3dMatrix& view)
{
    if (IsConcealed())
        return;
    if (!m_visible) {
        // Even undrawn, the copy keeps its screen position up to date.
        UpdateScreenPos(view);
        return;
    }
    const bool isUnseenAdmin = IsService(ServiceType::Taiwan) && IsAdminAID(m_gid) && !IsLocalPlayer();
    if (!isUnseenAdmin)
        RenderFigure(view, false); // a sitting copy casts no shadow, whatever its job
}

bool CHalluPC::OnProcess()
{
    constexpr int kSolidAge = 105;
    constexpr int kBurstAge = 110;
    ++m_age;
    // Tested at each step, since Fade runs on one step in four and its answer is not used.
    if (!CanFade())
        return false;
    if (m_age == kBurstAge)
        LaunchEffect(EffectId::FlakeBurst3);
    // The first fade comes at age 108, the next at 112; the burst falls between them, at 110.
    if (m_age > kSolidAge && m_age % 4 == 0)
        Fade();
    return true;
}

CHalluPC2::CHalluPC2(const CPc& source) : CPcCopy(source)
{
    m_fixedTint = Rgb(0xFF3737);
}

void CHalluPC2::Render(const C3dMatrix& view)
{
    if (IsConcealed())
        return;
    // Goes to the layers directly, past RenderFigure and so past the shadow, and asks for a
    // glowing weapon.
    if (m_visible && m_visible2)
        RenderLayers(view, true);
    else
        UpdateScreenPos(view);
}

void SpawnHalluPc(int job, int sex, int head, const C3dVector& position, int alpha)
{
    if (!CurrentWorld())
        return;
    // Just a model to copy from. It is not added to the world and ends with this function.
    CPc model;
    model.SetSex(sex);
    model.SetJob(job);
    model.SetSprHead(head);
    model.SetImfName();
    model.m_pos = position;
    CurrentWorld()->Spawn<CHalluPC>(model).SetARGB(alpha, 255, 255, 255);
}
