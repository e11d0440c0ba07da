// The small sprites that belong to an actor: emotions, signs of ailments, its cart and its animals.
#include "actor/CGameActor.h"
#include "actor/ObjectMakers.h"
#include "base/Numeric.h"
#include "gamemode/GameMsg.h"
#include "session/ActorOption.h"
#include "session/CSession.h"
#include "session/JobRules.h"
#include "world/CWorld.h"

namespace {

constexpr int kNoMark = -1;

// A mark that occupies a slot from its show message to its remove message, so an actor has at most
// one per slot.
struct KeptMark {
    ActorMsg show;
    ActorMsg remove;
    MarkSlot slot;
    int kind = kNoMark; // none: it depends on the actor
};

// The cart and the warg share a slot, so neither appears while the other is there. Ice has two
// rows because two messages can end it; both must agree in slot and kind.
constexpr KeptMark kKeptMarks[] = {
    {ActorMsg::ShowFalcon, ActorMsg::RemoveFalcon, MarkSlot::Falcon},
    {ActorMsg::ShowCart, ActorMsg::RemoveCart, MarkSlot::Cart},
    {ActorMsg::ShowWarg, ActorMsg::RemoveWarg, MarkSlot::Cart},
    {ActorMsg::ShowDazeMark, ActorMsg::RemoveDazeMark, MarkSlot::Daze, 2},
    {ActorMsg::ShowIce, ActorMsg::RemoveIce, MarkSlot::Ice, 3},
    {ActorMsg::ShowIce, ActorMsg::ClearIce, MarkSlot::Ice, 3},
    {ActorMsg::ShowCurse, ActorMsg::RemoveCurse, MarkSlot::Curse, 6},
    {ActorMsg::FallAsleep, ActorMsg::WakeUp, MarkSlot::Sleep, 7},
    {ActorMsg::ShowStun, ActorMsg::RemoveStun, MarkSlot::Stun, 8},
    {ActorMsg::ShowSilence, ActorMsg::RemoveSilence, MarkSlot::Silence, 9},
    {ActorMsg::ShowGuardMark, ActorMsg::RemoveGuardMark, MarkSlot::Guard, 10},
    {ActorMsg::ShowAlertMark, ActorMsg::RemoveAlertMark, MarkSlot::Alert, 11},
    {ActorMsg::ShowCommandTarget, ActorMsg::RemoveCommandTarget, MarkSlot::CommandTarget, 31},
};

// A mark without a slot: no message takes it away, and showing it again adds another.
struct PassingMark {
    ActorMsg show;
    int kind;
};

constexpr PassingMark kPassingMarks[] = {
    {ActorMsg::ShatterIce, 4},     {ActorMsg::ShowSmoke, 5},      {ActorMsg::ShowCriticalMark, 12},
    {ActorMsg::ShowLuckyMark, 13}, {ActorMsg::ShowComboMark, 22},
};

int CartKind(const CGameActor& actor)
{
    // By cart type: a grown-up's and a child's.
    constexpr std::array<int, 2> kCarts[] = {{21, 30}, {1, 25},  {16, 26}, {17, 27}, {18, 28}, {19, 29}, {45, 46},
                                             {47, 48}, {49, 50}, {51, 52}, {54, 55}, {56, 57}, {58, 59}};
    const int job = actor.GetDisplayJob();
    // Super novices use the first row whatever their cart type. For others, type 2 is the row {16,
    // 26}, so a baby job gets 26. A type outside the table yields no cart.
    const auto* cart = ElementAt(kCarts, IsAnySuperNovice(job) ? 0 : actor.m_cartType);
    return cart && !CSession::IsOptionBit1(actor.m_option) && !CSession::IsOptionBit2(actor.m_option)
               ? (*cart)[IsBabyJob(job)]
               : kNoMark;
}

// Other jobs get kNoMark, so ShowWarg does nothing for them.
int WolfKind(int job)
{
    if (IsOneOf(job, 4056, 4062, 4084, 4085))
        return 35;
    return IsOneOf(job, 4098, 4111) ? 42 : kNoMark;
}

int FalconKind(int job)
{
    constexpr std::pair<int, int> kBirds[] = {{4012, 23}, {4034, 24}, {4050, 32}, {4051, 33},
                                              {4052, 34}, {4056, 53}, {4062, 53}, {4098, 53}};
    const auto* bird = FindRow(kBirds, &std::pair<int, int>::first, job);
    // Jobs without a row get the common bird, so unlike the wolf there is a kind for every job.
    return bird ? bird->second : 14;
}

// The first three rows of the table carry no kind and must each have a case here, or ShowMark
// would make nothing.
int KindOf(const KeptMark& mark, const CGameActor& actor)
{
    switch (mark.show) {
    case ActorMsg::ShowFalcon:
        return FalconKind(actor.GetDisplayJob());
    case ActorMsg::ShowCart:
        return CartKind(actor);
    case ActorMsg::ShowWarg:
        return WolfKind(actor.GetDisplayJob());
    default:
        return mark.kind;
    }
}

// Passes null through, so callers can store the result in a slot without testing it.
CRenderObject* Attached(CGameActor& actor, CRenderObject* mark)
{
    if (mark)
        actor.AttachMark(*mark);
    return mark;
}

// Returns null if there is nothing to show. The slot then stays empty and the next show message
// tries again.
CRenderObject* ShowMark(CGameActor& actor, ActorMsg msg, int kind)
{
    if (kind == kNoMark)
        return nullptr;
    // Ice would give away somebody who hides.
    const bool isIce = IsOneOf(msg, ActorMsg::ShowIce, ActorMsg::ShatterIce);
    // The ice is still created for a concealed actor, only not shown. The local player sees their
    // own.
    const bool isShown = !isIce || actor.IsLocalPlayer() || !actor.IsConcealed();
    CRenderObject* mark = Attached(actor, MakeMsgEffect(kind, actor.m_pos, actor.Gid(), isShown));
    if (mark && msg == ActorMsg::ShowFalcon)
        mark->SetMotionDelay(6);
    return mark;
}

} // namespace

bool CGameActor::OnMarkMsg(CGameObject* sender, ActorMsg msg, const MsgArgs& args)
{
    if (const KeptMark* kept = FindRow(kKeptMarks, &KeptMark::show, msg)) {
        // A repeated show message leaves the present mark alone and doesn't restart it.
        if (!GetMark(kept->slot))
            Slot(kept->slot) = ShowMark(*this, msg, KindOf(*kept, *this));
        // The action follows the message and not the mark, so it is set even if the mark was
        // already there.
        if (msg == ActorMsg::FallAsleep)
            SetAction(ActorState::Asleep);
    } else if (const KeptMark* removed = FindRow(kKeptMarks, &KeptMark::remove, msg)) {
        // The slot is emptied before the mark is told to end, so a new mark can take its place
        // while the old one finishes. The old one stays among the attached marks until it is
        // unlinked.
        if (CRenderObject* mark = std::exchange(Slot(removed->slot), nullptr).Get()) {
            mark->SendMsg(this, ActorMsg::EndMark);
            if (removed->slot == MarkSlot::Falcon)
                SetMarkShown(*mark, false); // or it would finish its flight first
        }
        if (msg == ActorMsg::WakeUp)
            SetAction(m_prevIdleState);
    } else if (const PassingMark* passing = FindRow(kPassingMarks, &PassingMark::show, msg)) {
        ShowMark(*this, msg, passing->kind);
    } else if (msg == ActorMsg::ShowEmotion) {
        ShowEmotion(args[0].Int());
    } else if (msg == ActorMsg::RemoveKeptEmotion) {
        RemoveMarkAtOnce(GetMark(MarkSlot::Emotion));
    } else if (msg == ActorMsg::ShowMiss) {
        if (Session().m_options.makeMissEffect) {
            Attached(*this, MakeChatBubbleEffect(m_pos, args[0].As<Argb>(), m_gid));
            // Counts misses since ShowHit last reset the count, which it does for a hit not dealt
            // by the local player.
            ++m_bubbleCount;
        }
    } else if (msg == ActorMsg::MarkEnded) {
        // The sender is the mark itself, which the actor now lets go of.
        UnlinkObject(sender);
    } else {
        return false;
    }
    return true;
}

// Numbers from 88 up show nothing and only report that the emotion is done. The silenced emotion
// is kept in a slot, so it isn't stacked when it is sent again; the others come and go freely.
void CGameActor::ShowEmotion(int emotion)
{
    constexpr int kEmotionCount = 88;
    constexpr int kSilenced = 34; // stays until the chat ban ends
    if (emotion >= kEmotionCount)
        SendToGame(GameMsg::EmotionDone);
    else if (emotion != kSilenced)
        Attached(*this, MakeEmotionEffect(m_pos, emotion, m_gid));
    else if (!GetMark(MarkSlot::Emotion))
        Slot(MarkSlot::Emotion) = Attached(*this, MakeEmotionEffect(m_pos, emotion, m_gid));
}

// Joining the list is what makes a mark follow SetMarksShown and DetachMarks, whether or not it
// also has a slot.
void CGameActor::AttachMark(CRenderObject& mark)
{
    m_attached.push_back(&mark);
    mark.SendMsg(this, ActorMsg::AttachMark);
}

// Forgets the mark in both the list and the slots, but doesn't remove it from the world. Handles
// whose object has gone are swept out as well, and null does only that sweep.
void CGameActor::UnlinkObject(const CGameObject* mark)
{
    const auto isGone = [mark](const Handle<CRenderObject>& held) { return !held || held.Get() == mark; };
    std::erase_if(m_attached, isGone);
    for (Handle<CRenderObject>& slot : m_linked) {
        if (isGone(slot))
            slot = nullptr;
    }
}

void CGameActor::RemoveMarkAtOnce(CRenderObject* mark)
{
    // Unlinked first, so the actor no longer refers to the mark when the world removes it. Null is
    // accepted.
    UnlinkObject(mark);
    if (CWorld* world = CurrentWorld(); world && mark)
        world->RemoveGameObject(mark);
}

// Affects the marks attached at this moment; the setting isn't remembered for later ones.
void CGameActor::SetMarksShown(bool shown)
{
    for (const Handle<CRenderObject>& mark : m_attached) {
        if (mark)
            SetMarkShown(*mark, shown);
    }
}

void CGameActor::DetachMarks()
{
    // The list is taken over before the walk, so a mark that answers by unlinking itself can't
    // disturb the loop.
    for (const Handle<CRenderObject>& mark : std::exchange(m_attached, {})) {
        if (mark)
            mark->SendMsg(this, ActorMsg::OwnerGone);
    }
}
