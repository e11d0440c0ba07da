// The effects of a skill thrown at somebody and of an item used.
#include "actor/ActorMsg.h"
#include "actor/CGameActor.h"
#include "actor/EffectLink.h"
#include "actor/ObjectMakers.h"
#include "base/Numeric.h"
#include "effect/EffectId.h"
#include "effect/EffectMsg.h"
#include "gamemode/CGameMode.h"
#include "resource/SoundMgr.h"
#include "script/Messages.h"
#include "session/IdSet.h"
#include "ui/framework/SendToWindow.h"
#include "world/Scene.h"

namespace {

using enum EffectId;

// Starts the pictures and sounds of skills thrown from one actor at another and of items used.
// Effects come in two families: map effects are made by actor id and position, the others through
// the actor itself, and IsMapEffect decides between them on both paths. Item uses go through a
// table whose rows pair a set of item ids with an effect, a wave or both.
struct ItemUse {
    IdSet items;
    EffectId effect;
    std::string_view wave = {};
};

// None marks a row that only plays its wave, and a row without a wave only shows its effect. The
// order of the rows matters only to an id that stands in several of them.
const ItemUse kItemUses[] = {
    {{501, 507, 545, 569, 578, 598, 11567, 11568, 11570}, RedPotion},
    {{502, 579, 599, 11569}, OrangePotion},
    {{503, 508, 546, 11500, 11566, 11574}, YellowPotion},
    {{504, 509, 547, {555, 557}, 11501, 11503, 11548, 11557, 11558, 11565, 11573}, WhitePotion},
    {{505, 510, 11502, 11504, 11549, 11572}, BluePotion},
    {{506, 511, 11571}, GreenPotion},
    {{512, 513, 515, 516, 531, 532, 534, 535, {548, 550}, 574, 582, 682}, HealingFruit},
    {{514, 533, 568, 607, 680, 683}, SpiritFruit},
    {{{517, 521},
      526,
      {528, 530},
      {536, 544},
      {551, 553},
      {562, 567},
      {570, 572},
      {575, 577},
      580,
      581,
      {583, 586},
      663,
      11547,
      {11575, 11582}},
     HealLight},
    {{522, 554, {12122, 12124}, {12195, 12198}, 12238, 12239}, None, "_heal_effect.wav"},
    {{523}, None, "effect\\EF_Blessing.wav"},
    {{558, 561, 11584, 11587, 12237}, FestiveSprite1},
    {{559, 560, 11585, 11586, 11701}, FestiveSprite0},
    {{573, 596, 597, 11583, 12234}, FestiveSprite2},
    {{662, 12262}, None, "effect\\mapae.wav"},
    {{12018}, None, "effect\\itempokjuk.wav"},
    {{12023}, None, "effect\\vk2effect.wav"},
    {{12027}, None, "wraith_die.wav"},
    {{12028}, ItemThunder},
    {{12029}, ItemCloud},
    {{12030}, ItemCurse},
    {{12031}, ItemSleep},
    {{12032}, ItemRain},
    {{12033}, CloudPuff11},
    {{12034}, None, "ork_warrior_breath.wav"},
    {{12118}, FireHit2, "evil_cloud_hermit_attack.wav"},
    {{12119}, IceShardBurst, "evil_cloud_hermit_attack.wav"},
    {{12120}, EarthHit, "evil_cloud_hermit_attack.wav"},
    {{12121}, WindHit, "evil_cloud_hermit_attack.wav"},
    {{12250}, FoodStr},
    {{12251}, FoodAgi},
    {{12252}, FoodInt},
    {{12253}, FoodDex},
    {{12254}, FoodLuk},
    {{12255}, FoodVit},
    {{12317}, None, "effect\\storm.wav"},
    {{12326}, None, "effect\\pokjuk_jap.wav"},
    {{{12041, 12045}, {12071, 12075}, 12202}, FoodStr},
    {{{12046, 12050}, {12076, 12080}, 12204}, FoodInt},
    {{{12051, 12055}, {12081, 12085}, 12207}, FoodVit},
    {{{12056, 12060}, {12086, 12090}, 12203}, FoodAgi},
    {{{12061, 12065}, {12091, 12095}, 12205}, FoodDex},
    {{{12066, 12070}, {12096, 12100}, 12206}, FoodLuk},
};

void TellOfJobItem(const CGameActor& player)
{
    constexpr int kMsgOtherJob = 1795;
    constexpr int kMsgThirdJob = 1796;
    // Display job 4060 gets message 1796, while job 0 gets 1795.
    const int message = InRange(player.GetDisplayJob(), 4054, 4112) ? kMsgThirdJob : kMsgOtherJob;
    SendToWindowMgr(WindowMgrMsg::AddChatLine, GetMsgString(message), Bgr(0xFFFF00));
}

// A second use stops the first one's effect, whichever of the two families it belongs to.
void Restart(CGameActor& actor, EffectId effect)
{
    if (!IsMapEffect(effect)) {
        actor.RestartEffect(effect);
        return;
    }
    // Stopping names the same actor and effect as making does, so it has to come first; afterwards
    // it could end the new effect.
    StopMapEffect(actor.Gid(), effect);
    MakeMapEffect(actor.Gid(), effect, actor.m_pos);
}

} // namespace

bool LaunchActorEffect(EffectId effect, CGameActor* source, CGameActor* target, int value)
{
    if (!source || !target)
        return false;
    if (IsMapEffect(effect)) {
        const bool isMade = MakeAimedMapEffect(source->Gid(), effect, source->m_pos, target->Gid(), value);
        // This one throw consists of two effects. The second follows only if the first was made,
        // takes the default value, and does not change the result.
        if (isMade && effect == ThrownFireAndAcid)
            MakeAimedMapEffect(source->Gid(), ThrownAcid, source->m_pos, target->Gid());
        return isMade;
    }
    CVorEffect* launched = source->LaunchEffect(effect);
    // The message carries the address of the target's position, which is valid only as long as the
    // target exists.
    SendToEffect(launched, EffectMsg::SetTarget, &target->m_pos);
    // -1 stands for no level given; 0 is sent like any other level.
    if (value != -1)
        SendToEffect(launched, EffectMsg::SetLevel, value);
    return launched != nullptr;
}

void CGameMode::PlayItemUseEffect(int itemId, uint32_t actorId)
{
    constexpr int kJobItem = 12563;
    CGameActor* actor = GetGameActorByAid(actorId);
    // Without the actor there is nothing to hang the effect on, and the wave is not played either.
    if (!actor)
        return;
    // Only the player's own use is told in the chat. Item 12563 has no row in the table, so this
    // line is all that comes of it.
    if (itemId == kJobItem && actor->IsLocalPlayer())
        TellOfJobItem(*actor);
    // The search does not end at the first match. Item 12118 plays its wave and starts FireHit2,
    // 523 only plays a wave, and an id without a row does nothing.
    for (const ItemUse& use : kItemUses) {
        if (!Contains(use.items, itemId))
            continue;
        if (!use.wave.empty())
            SoundMgr().PlayWave(use.wave);
        if (use.effect != None)
            Restart(*actor, use.effect);
    }
}
