// The base of everything that the server knows by an id and moves about: characters, NPCs, monsters and skill units.
//
// Packet handlers drive an actor through SendMsg (see ActorMsg.h) and may read and write its fields.
#pragma once

#include "actor/ActorMsg.h"
#include "actor/CAbleToMakeEffect.h"

#include <memory>

class UIPcGage;
class UIRechargeGage;
class UITransBalloonText;
class UIWindow;
struct ACT_MOTION;
struct ACTOR_APPEARANCE;
struct ACTOR_ENTRY_INFO;
struct ACTOR_MOVE_ENTRY_INFO;
struct ACTOR_MOVE_INFO;
struct ATTACK_INFO;
struct CPathInfo;
struct CharacterLook;
struct GROUND_SKILL_INFO;
struct HIT_INFO;
struct SKILL_HIT_INFO;

constexpr int kPetObjectState = 100;
constexpr int kGuildFlagJob = 722;
constexpr uint32_t kHitIntervalMs = 200; // between the blows of a multiple hit
constexpr int kNormalAttackTime = 432;
constexpr int kNormalFlinchTime = 288;

// A command waiting for a companion's script.
struct AiMsg {
    int kind = 0; // 0 for none
    int x = 0;
    int y = 0;
    int skillLevel = 0;
    int skillId = 0;
    uint32_t targetId = 0;

    void Clear() { *this = {}; }
};

// Whose script a command is for.
constexpr int kHomunculusAi = 0;
constexpr int kMercenaryAi = 1;

// The marks of which an actor keeps at most one.
enum class MarkSlot {
    Falcon,
    Cart, // or the wolf
    Daze,
    Ice,
    Curse,
    Sleep,
    Stun,
    Silence,
    Guard,
    Alert,
    Emotion,
    CommandTarget,
    Count
};

struct ActorWalk {
    uint32_t pathStartTime = 0; // server time
    int pathResult = -1;        // -1 once the last cell is being walked to
    float walkDistance = 0;
    Point destination;
    bool holdWalkLook = false;    // it slides, without turning or stepping
    bool walkEndSequence = false; // the walk ends in a pose
    uint32_t lastStepTime = 0;
    uint32_t lastServerTime = 0;
};

// The windows over an actor. The window manager owns them, and may delete them at any time.
struct OverheadWindows {
    Handle<UITransBalloonText> balloonWnd;
    Handle<UIWindow> barWnd1; // the chat room's title
    Handle<UIWindow> barWnd2; // the shop's
    Handle<UIWindow> barWnd3; // the buying store's
    Handle<UIRechargeGage> gaugeWnd;
    Handle<UIPcGage> hpGaugeWnd; // of a monster
    Handle<UIWindow> emblemWnd;
    Handle<UIWindow> wordWnd; // marks the other team on a battlefield
    uint32_t balloonTime = 0;
    uint32_t gaugeStartTime = 0;
    uint32_t gaugeEndTime = 0;
};

struct ActorSpheres {
    int sphereKind = 0; // 1 water, 2 stone, 3 fire, 4 lightning, 5 spirit
    int sphereCount = 0;
    std::array<int, 6> lookSlots{}; // the kind of each summoned sphere
};

// How an entry message names the actor.
struct EntryKind {
    bool isNew = false;
    bool isPacked = false; // weapon and shield come in one word, and there is a robe
    bool isWalking = false;
};

class CGameActor : public CAbleToMakeEffect {
public:
    CGameActor();
    ~CGameActor() override;

    // Who it is.
    ObjectType m_objectType = ObjectType::Unknown;
    int m_objectState = 0;         // the entry's hair value; kPetObjectState marks a pet
    uint16_t m_bodyStateValue = 0; // the level
    int m_font = 0;                // of its balloon and titles
    int m_team = 0;                // on a battlefield
    int m_pickTag = 0;             // the PK mode; not 0 makes it hostile under the pointer
    int m_entryValue1 = 0;         // the width and depth of an area NPC
    int m_entryValue2 = 0;
    int m_gaugeSize = 0; // of the monster HP gauge
    int m_titleKind = 0;
    int m_cartType = 0;
    int m_extraKind = 0;
    int m_extraValue = 0;
    int m_peakValue = 0;      // how high its disguise reaches
    int m_petPerformance = 0; // 1..4, shown at the next stand
    bool m_hasMaster = false; // cannot be invited to a guild
    bool m_trackedOnMinimap = false;

    // Its states; SetState changes them along with their looks.
    BodyState m_bodyState = BodyState::Normal;
    uint32_t m_option = 0;         // see ActorOption.h
    uint32_t m_healthState = 0;    // HealthState bits
    bool m_bodyStateDirty = false; // its level earns it an aura
    bool m_stateEffectsOn = false; // which is showing
    ActorSpheres m_spheres;

    // Acting.
    int m_moveSpeed = 0; // milliseconds a cell
    ActorWalk m_walk;
    uint32_t m_targetId = 0;
    float m_attackFrame = -1;      // the frame at which the blow lands
    float m_attackSpeedFactor = 1; // outlasts m_speedFactor
    float m_slideToX = 0;          // where a flinch ends
    float m_slideToZ = 0;
    bool m_actionLock = false; // SetAction does nothing
    bool m_castStarted = false;
    uint32_t m_freezeEndTime = 0; // 0 for none, as the next two
    uint32_t m_fadeEndTime = 0;
    uint32_t m_petTalkTime = 0;
    int m_lastPlayerDamage = 0;
    int m_bubbleCount = 0; // misses since somebody else last hit it
    OverheadWindows m_overhead;

    bool OnProcess() override = 0;
    int GetDirection(float heading) const override;
    void SetGid(uint32_t id) override; // keeps the world's index in step
    void AddPickBox(const ScreenBox& box, float screenX, float screenY) override;
    void SetMotionSpeed(int action, PlayMode mode) override;

    // Identity and jobs (CGameActor.cpp)

    bool IsLocalPlayer() const;
    bool IsConcealed() const;
    bool IsPet() const { return m_objectState == kPetObjectState; }
    int GetSex() const { return m_sex; }
    void SetSex(int sex) { m_sex = sex & 1; }
    int GetJob() const { return m_job; } // never a mounted form
    void SetJob(int job);
    int GetDisplayJob() const;
    static int GetMountJob(int job, uint32_t option);
    bool IsRiding() const { return GetMountJob(m_job, m_option) != m_job; } // shows its job's mounted form
    static std::optional<int> GetCostumeJob(uint32_t option);
    // The monster it is disguised as, or -1. Kinds are 0..2; a higher kind covers a lower, and the top job all.
    int GetLookJob() const;
    void SetLookJob(int job, int kind);
    void SetTopLookJob(int job);
    void ResetLookJobs();
    bool HasAltLook() const { return m_altLook; }
    void SetAltLook(bool on) { m_altLook = on; }
    void SetPeakValue(int value); // only raises it, or resets it
    void SetExtra(int kind, int value);
    void SetTrackedOnMinimap(bool on) { m_trackedOnMinimap = on; }
    bool HasCart() const { return m_cartType > 0; }
    int GetDepthBias() const;
    int GetNpcLocationRadius() const;

    void SetGuildInfo(int guildId, int emblemVersion);
    // Leaving a guild takes its id and emblem away; an id of 0 given to SetGuildInfo changes nothing.
    void LeaveGuild()
    {
        m_guildId = 0;
        m_emblemVersion = 0;
    }
    int GetGuildId() const { return m_guildId; }
    int GetEmblemVersion() const { return m_emblemVersion; }
    void ShowPartyMarker(uint32_t aid);

    // The look, as far as a class has one.

    virtual void SetJobLook(int /*job*/, int /*sex*/) {}
    virtual void SetLook(const CharacterLook&) {}
    virtual void SetLook2(const CharacterLook&, uint32_t /*option*/) {} // the shield is in the weapon's high half
    virtual void SetSprJob(int /*job*/) {}
    virtual void SetSprHead(int /*head*/) {}
    virtual void SetSprWeapon(int /*weaponClass*/) {}
    virtual void SetSprWeapon2(int /*itemIds*/) {}
    virtual void SetSprAccessory(int /*view*/) {}
    virtual void SetSprAccessory2(int /*view*/) {}
    virtual void SetSprAccessory3(int /*view*/) {}
    virtual void SetSprShield(int /*itemId*/) {}
    virtual void SetLookExtra(int /*value*/) {}
    virtual void SetImfName() {}
    virtual void SetHeadPalette() {}
    virtual void SetBodyPalette() {}
    virtual void SetBodyPaletteId(int /*id*/) {}
    virtual void SetHeadPaletteId(int /*id*/) {}
    virtual void SetRobe(int /*robe*/, bool /*keep*/) {}
    virtual void SetStatePoint(int /*honor*/) {}
    virtual void SetStatePoint2(int /*honor*/, int /*virtue*/) {}
    virtual int GetStatePoint() const { return 0; }
    virtual int GetWeapon() const { return -1; }
    // A character's HP gauge, under its feet.
    virtual UIPcGage* GetHpGauge() const { return nullptr; }
    virtual void ReapplyStatusEffects() {} // the local player's

    // Companions. The class that runs the scripts owns them. `who` is kHomunculusAi or kMercenaryAi.

    virtual bool IsAIRunning() const { return false; }
    virtual bool IsSecondAIRunning() const { return false; }
    AiMsg* GetAiMsg(int who);
    AiMsg* GetAiResMsg(int who); // the command that comes after
    void SetAiMsg(const AiMsg& command, int who);
    void SetAiResMsg(const AiMsg& command, int who);

    // Actions (ActorActions.cpp)

    // `force` first completes a flinch's slide.
    virtual void SetAction(ActorState action, bool force = true);
    virtual bool ProcessState(); // false removes the actor
    virtual void RegisterStandCell();
    virtual void UnregisterStandCell();
    virtual int GetAttackMotion() const;
    virtual void MakeCorpse();
    // The action that shows a state in a monster's act file.
    static int GetSetActionBase(ActorState action);
    // How every SetAction ends: the state is entered, facing the right way, and its motion timed from now.
    void EnterState(ActorState action);
    void CompleteSlide();
    void TurnToTarget();
    void WatchTarget(); // the step of the casting state
    void ProcessFreeze();
    void HoldStoneFrame();
    bool IsPetrifiedOrFrozen() const { return m_bodyState == BodyState::Stone || m_bodyState == BodyState::Frozen; }
    void LaunchAttackProjectile(uint32_t targetId, float delay);

    // A duration counts only when the sequence advances. A looping run with an end action of 0 swings to and fro.
    void SetMotionSequence(int action, int firstFrame, int lastFrame, int endAction, int endFrame, bool advance,
                           int durationMs, bool loop = false);
    void SetMotionSteps(const MotionSteps& steps, bool advance, int durationMs, bool loop = false);
    void SetMotionEndTime(int durationMs);
    // How many steps each frame of the next scripted motion lasts.
    void SetSeqFrame(int ticks) { m_sequence.seqTicksPerFrame = ticks; }

    // Walking (ActorMovement.cpp). Sub-cells are sixteenths.

    // Plans a route that began at m_walk.pathStartTime.
    bool FindPath(Point from, Point sub, Point goal, int speed);
    // Plans the move and sets off; false, with the action unchanged, when there is no route.
    bool StartWalk(const ACTOR_MOVE_INFO& move, int speed);
    const CPathInfo& Path() const { return *m_path; }
    void PlaceOnCell(Point cell); // on its centre, on the ground
    Point GetCell() const;
    virtual void SyncMotionFrame();

    // States and their looks (ActorStates.cpp)

    void SetState(int bodyState, uint32_t option, uint32_t healthState, bool show);
    void UpdateBodyState(); // the level's aura
    void StopStateEffects();
    void StartFadeOut();
    bool ProcessFadeOut(); // false once it has faded away
    void ProcessOptionSparkles();
    void ProcessColour(); // ends a hit's flash, and eases the colour back to neutral
    void SetSpheres(int kind, int count);
    void SetSphereLook(int index, bool on, int kind);
    void ClearSpheres(int skillId);

    // Fighting (ActorFighting.cpp, ActorSkills.cpp)

    virtual void SetAttackSpeed(int attackTime);
    void ProcessDelayedMessages();
    bool HasQueuedHits() const;
    void ShowNumber(int number, Argb colour, int kind);

    // Drawing (PcDrawing.cpp)

    // The motion that the head or an accessory, layers 1 to 4, shows now. The riding jobs look round as they kick and
    // spin: `replaced` then tells that it is the first frame of another action.
    const ACT_MOTION& GetRideMotion(int layer, const CActRes& act, bool& replaced) const;

    // What hangs over it (ActorOverhead.cpp, ActorMarks.cpp)

    void PlaceOverheadWindows();
    void PlaceHpGauge();
    void PlaceUnderFoot(UIWindow& gauge) const; // centred
    void ShowEmblem();
    void HideEmblem();
    void ShowWordWnd();
    void HideWordWnd();
    void AttachMark(CRenderObject& mark); // it follows the actor, and hears when the actor goes
    CRenderObject* GetMark(MarkSlot slot) const { return m_linked[static_cast<size_t>(slot)].Get(); }

protected:
    MsgArg OnMsg(CGameObject* sender, ActorMsg msg, const MsgArgs& args) override;

    // The only step of an entry that differs by class; it comes before the states are applied. The entry's
    // job is the mounted one by then. Only a player character (m_effectGate) takes the packed standing entries.
    virtual void ApplyEntryLook(const ACTOR_APPEARANCE& entry, EntryKind kind);

    int m_job = 0;

private:
    // Each handles one family of messages, and tells whether this was one of them.
    bool OnMovementMsg(ActorMsg msg, const MsgArgs& args);
    bool OnFightingMsg(ActorMsg msg, const MsgArgs& args);
    bool OnOverheadMsg(ActorMsg msg, const MsgArgs& args);
    bool OnMarkMsg(CGameObject* sender, ActorMsg msg, const MsgArgs& args);
    bool OnStateMsg(ActorMsg msg, const MsgArgs& args);

    void ProcessWalk(uint32_t serverTime);
    void ShowAttack(const ATTACK_INFO& attack);
    void ShowHit(ActorMsg display, const HIT_INFO& hit);
    void ShowTargetSkill(const SKILL_HIT_INFO& skill);
    bool QueueSkillHit(CGameActor* target, const SKILL_HIT_INFO& skill);
    void ShowGroundSkill(const GROUND_SKILL_INFO& skill);
    void ShowStatusLook(int status, bool on, int value);
    // Both write the mounted job, and a flag's guild, back into the entry.
    void EnterStanding(ACTOR_ENTRY_INFO& entry, EntryKind kind, int arrival);
    void EnterWalking(ACTOR_MOVE_ENTRY_INFO& entry, EntryKind kind);
    void Die();
    void ApplyOptions(uint32_t oldOption, bool show);
    void ShowEmotion(int emotion);
    Handle<CRenderObject>& Slot(MarkSlot slot) { return m_linked[static_cast<size_t>(slot)]; }
    void UnlinkObject(const CGameObject* mark);
    void RemoveMarkAtOnce(CRenderObject* mark);
    void RemoveNumberEffects();
    void SetMarksShown(bool shown);
    void DetachAll();
    void CloseOverheadWindows();
    void DetachMarks();

    int m_sex = 0;
    int m_guildId = 0;
    int m_emblemVersion = 0;
    bool m_altLook = false;
    bool m_pendingDeath = false; // until the queued hits have been shown
    int m_stateReports = 0;
    int m_sparkleCounter = 0;
    std::array<int, 4> m_lookJob{-1, -1, -1, -1};
    std::array<AiMsg, 2> m_aiMsg;
    std::array<AiMsg, 2> m_aiResMsg;
    std::unique_ptr<CPathInfo> m_path;
    std::vector<HIT_INFO> m_delayedMsgs;
    std::array<Handle<CRenderObject>, static_cast<size_t>(MarkSlot::Count)> m_linked;
    std::vector<Handle<CRenderObject>> m_attached;
    std::vector<Handle<CRenderObject>> m_totalDigits; // of the running total, which the next one replaces
};
