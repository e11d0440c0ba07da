// The makers of the world's short-lived objects, and the sprites of the marks.
#include "actor/ObjectMakers.h"

#include "actor/ActorMsg.h"
#include "actor/C3dGrannyGameActor.h"
#include "actor/CMsgEffect.h"
#include "actor/PassingObjects.h"
#include "base/CodePage.h"
#include "base/Numeric.h"
#include "script/CLuaBridge.h"
#include "world/CWorld.h"

namespace {

using enum MarkKind;

// Ties a mark number to what CMsgEffect is told. The file names carry no extension, because
// MakeMark adds one for the sprite and one for the act.
struct MarkLook {
    int number;
    MarkKind kind;
    int action;
    std::string_view spr;
    std::string_view act = {}; // when it is not the sprite's own
};

// Searched by number and not indexed: 15 has no row, so from 16 on the number and the position
// differ. Several numbers share a sprite and differ in the action or the act.
const MarkLook kLooks[] = {
    {0, Mvp, 0, "이팩트\\mvp"_ko},
    {1, Cart, 0, "이팩트\\손수레"_ko},
    {2, Anger, 8, "이팩트\\emotion"_ko},
    {3, Ice, 0, "이팩트\\얼음땡"_ko},
    {4, Burst, 1, "이팩트\\얼음땡"_ko},
    {5, Burst, 0, "이팩트\\smoke"_ko},
    {6, Curse, 0, "이팩트\\Status-curse"_ko},
    {7, Sleep, 0, "이팩트\\Status-sleep"_ko},
    {8, Stun, 0, "이팩트\\Status-stun"_ko},
    {9, Silence, 10, "이팩트\\emotion"_ko},
    {10, Pulse, 1, "이팩트\\msg"_ko},
    {11, HighPulse, 2, "이팩트\\msg"_ko},
    {12, Critical, 2, "이팩트\\msg"_ko},
    {13, Lucky, 3, "이팩트\\msg"_ko},
    {14, Falcon, 0, "이팩트\\매"_ko},
    {16, Cart, 0, "이팩트\\손수레1"_ko},
    {17, Cart, 0, "이팩트\\손수레2"_ko},
    {18, Cart, 0, "이팩트\\손수레3"_ko},
    {19, Cart, 0, "이팩트\\손수레4"_ko},
    {20, Guard, 1, "이팩트\\msg"_ko},
    {21, Cart, 0, "이팩트\\슈노손수레"_ko},
    {22, BlueBurst, 2, "이팩트\\bluemsg"_ko, "이팩트\\msg"_ko},
    {23, Falcon, 0, "이팩트\\매2"_ko},
    {24, Falcon, 0, "이팩트\\매"_ko, "이팩트\\베이비매"_ko},
    {25, Cart, 0, "이팩트\\손수레"_ko, "이팩트\\베이비손수레"_ko},
    {26, Cart, 0, "이팩트\\손수레1"_ko, "이팩트\\베이비손수레1"_ko},
    {27, Cart, 0, "이팩트\\손수레2"_ko, "이팩트\\베이비손수레2"_ko},
    {28, Cart, 0, "이팩트\\손수레3"_ko, "이팩트\\베이비손수레3"_ko},
    {29, Cart, 0, "이팩트\\손수레4"_ko, "이팩트\\베이비손수레4"_ko},
    {30, Cart, 0, "이팩트\\슈노손수레"_ko, "이팩트\\베이비슈노손수레"_ko},
    {31, Cursor, 10, "cursors"},
    {32, Falcon, 0, "몬스터\\demon_pungus"_ko},
    {33, Falcon, 0, "몬스터\\explosion"_ko},
    {34, Falcon, 0, "몬스터\\lude"_ko},
    {35, Warg, 0, "몬스터\\워그"_ko},
    {36, Quest, 80, "이팩트\\emotion"_ko},
    {37, Quest, 81, "이팩트\\emotion"_ko},
    {38, JobQuest, 82, "이팩트\\emotion"_ko},
    {39, JobQuest, 83, "이팩트\\emotion"_ko},
    {40, EventQuest, 84, "이팩트\\emotion"_ko},
    {41, EventQuest, 85, "이팩트\\emotion"_ko},
    {42, YoungWarg, 0, "몬스터\\워그"_ko, "몬스터\\베이비워그"_ko},
    {43, Shield, 0, "이팩트\\shield"_ko},
    {44, Costume, 0, "이팩트\\costumebody"_ko},
    {45, Cart, 0, "이팩트\\손수레5"_ko},
    {46, Cart, 0, "이팩트\\손수레5베이비"_ko},
    {47, Cart, 0, "이팩트\\손수레6"_ko},
    {48, Cart, 0, "이팩트\\손수레6베이비"_ko},
    {49, Cart, 0, "이팩트\\손수레7"_ko},
    {50, Cart, 0, "이팩트\\손수레7베이비"_ko},
    {51, Cart, 0, "이팩트\\손수레8"_ko},
    {52, Cart, 0, "이팩트\\손수레8베이비"_ko},
    {53, Falcon, 0, "이팩트\\OWL"_ko},
};

// Turns the world's reference into a pointer, so that having no current world shows as null.
// Callers must test it before touching the object.
template <class T, class... Args> T* Spawn(Args&&... args)
{
    CWorld* world = CurrentWorld();
    return world ? &world->Spawn<T>(std::forward<Args>(args)...) : nullptr;
}

// Sets a mark up with two messages: first its owner and kind, then its place, files and action. A
// look without an act uses the sprite's name for both files; number 22 pairs bluemsg.spr with
// msg.act. Gives null when there is no world.
CMsgEffect* MakeMark(const MarkLook& look, const C3dVector& position, uint32_t ownerId)
{
    CMsgEffect* mark = Spawn<CMsgEffect>();
    if (mark) {
        mark->SendMsg(nullptr, ActorMsg::SetUpMark, ownerId, look.kind);
        mark->SendMsg(nullptr, ActorMsg::StartMark, &position, std::string(look.spr) + ".spr",
                      std::string(look.act.empty() ? look.spr : look.act) + ".act", look.action);
    }
    return mark;
}

} // namespace

CRenderObject* MakeMsgEffect(int kind, const C3dVector& position, uint32_t ownerId, bool shown)
{
    // A number without a row, such as 15, still makes a mark: the kind Message on action 0 of the
    // msg sprite.
    const MarkLook* look = FindRow(kLooks, &MarkLook::number, kind);
    CMsgEffect* mark = MakeMark(look ? *look : MarkLook{kind, Message, 0, "이팩트\\msg"_ko}, position, ownerId);
    if (mark)
        mark->m_shown = shown;
    return mark;
}

// Makes a mark of the kind Miss on action 0 of the msg sprite. The colour is set after the
// messages, so it stands whatever they did to it.
CRenderObject* MakeChatBubbleEffect(const C3dVector& position, Argb colour, uint32_t ownerId)
{
    CMsgEffect* mark = MakeMark({.kind = Miss, .spr = "이팩트\\msg"_ko}, position, ownerId);
    if (mark)
        mark->m_colour = colour;
    return mark;
}

CRenderObject* MakeEmotionEffect(const C3dVector& position, int emotion, uint32_t ownerId)
{
    // Stays 0 if the script call writes nothing, and an answer of -1 is turned into 0 below, so an
    // unknown emotion shows the first action.
    int action = 0;
    LuaBridge().Call("GetEmotionAction", {emotion}, action);
    return MakeMark({.kind = Emotion, .action = action == -1 ? 0 : action, .spr = "이팩트\\emotion"_ko}, position,
                    ownerId);
}

CRenderObject* MakeBareMark()
{
    return Spawn<CMsgEffect>();
}

// Takes the general type that the makers return; an object that is not a CMsgEffect is left as it
// was.
void SetMarkShown(CRenderObject& mark, bool shown)
{
    if (auto* effect = dynamic_cast<CMsgEffect*>(&mark))
        effect->m_shown = shown;
}

CGameObject* AddCorpse(const C3dVector& position, std::string_view spr, std::string_view act, int action, int motion,
                       float heading)
{
    CCorpse* corpse = Spawn<CCorpse>();
    if (!corpse)
        return nullptr;
    corpse->SetSpr(spr);
    corpse->SetAct(act);
    corpse->m_pos = position;
    // The base action is what lasts. The corpse's own step derives the current action from it and
    // the heading, and moves on to the last frame, so the motion given here holds just until then.
    corpse->m_baseAction = corpse->m_curAction = action;
    corpse->m_curMotion = motion;
    corpse->m_heading = heading;
    return corpse;
}

CGameObject* AddGrannyCorpse(const C3dVector& position, float facing, std::string_view modelName)
{
    return Spawn<CGrannyCorpse3d>(modelName, position, facing);
}

CGameObject* LaunchArrow(const C3dVector& from, const C3dVector& to, float delay)
{
    // No monster job is 0 in the bullet table, so this gets the common arrow sprite. Without a
    // target it flies to the fixed point.
    return Spawn<CArrowEffect>(from, to, nullptr, delay, 0);
}

CGameObject* LaunchMonsterProjectile(const C3dVector& from, CRenderObject* target, float delay, int shooterJob)
{
    // The target's present position goes along as the destination, to fall back on if the target
    // has gone by the time the delay ends.
    return target ? Spawn<CArrowEffect>(from, target->m_pos, target, delay, shooterJob) : nullptr;
}

CGameObject* LaunchMandraAttack(const C3dVector& at, int monsterJob, float delay)
{
    return Spawn<CMandraAttackEffect>(at, monsterJob, delay);
}

CGameObject* MakeDummyEffectLauncher(const C3dVector& position, EffectId effect, int life, int extra)
{
    CDummyEffectLauncher* launcher = Spawn<CDummyEffectLauncher>();
    if (launcher)
        launcher->Start(position, effect, life, extra);
    return launcher;
}

// Splits the number from the units upwards and makes an object for each digit. If there is no
// world the list comes back empty, so a caller must not count on a first digit.
std::vector<CRenderObject*> MakeNumberEffect(const C3dVector& position, int value, Argb colour, uint32_t attach)
{
    constexpr int kDigitWidth = 8;
    // A value of -5 shows as 0, and 12345 as 9999.
    const int number = std::clamp(value, 0, 9999);
    const int count = number < 10 ? 1 : number < 100 ? 2 : number < 1000 ? 3 : 4;
    std::vector<CRenderObject*> digits;
    // Runs by the count of places and not until the rest is 0, so that 0 still gives a digit and
    // inner zeros are kept: 105 gives 5, 0 and 1.
    for (int place = 0, rest = number; place < count; ++place, rest /= 10) {
        CNumEffect* digit = Spawn<CNumEffect>();
        if (!digit)
            break;
        // Centres the number on its point. Three digits get the offsets 8, 0 and -8, and two get 4
        // and -4, the units being furthest right.
        digit->SendMsg(nullptr, ActorMsg::StartNumber, &position, rest % 10, count * 4 - 4 - kDigitWidth * place);
        digit->m_colour = colour;
        // An id of 0 ties the digit to nobody, and it rises from the point given above.
        digit->SendMsg(nullptr, ActorMsg::AttachNumber, attach);
        digits.push_back(digit);
    }
    return digits;
}

CRenderObject* MakeBlowEffect(const C3dVector& position)
{
    CBlowEffect* blow = Spawn<CBlowEffect>();
    if (blow)
        blow->SendMsg(nullptr, ActorMsg::StartBlow, &position);
    return blow;
}

CGameObject* AddWorldObject(std::unique_ptr<CGameObject> object)
{
    CWorld* world = CurrentWorld();
    // The world takes the object over. Without a world the object is destroyed as this returns, so
    // a caller must go by the pointer returned and not by one kept from before.
    return world && object ? &world->AddObject(std::move(object)) : nullptr;
}
