// The character that the user plays. It turns clicks into requests to the server, and first walks into range.
#pragma once

#include "actor/CPc.h"

class CPlayer : public CPc {
public:
    // Set up from the session.
    CPlayer();

    bool OnProcess() override;
    void SetAction(ActorState action, bool force = true) override;
    void RegisterStandCell() override {}
    void UnregisterStandCell() override {}
    void ReapplyStatusEffects() override;

    void MakeStatusIconEffect();
    bool HasDeferredMove() const { return m_deferredMove.has_value(); }

protected:
    MsgArg OnMsg(CGameObject* sender, ActorMsg msg, const MsgArgs& args) override;

private:
    static constexpr Point kNowhere{-1, -1};
    static constexpr uint32_t kRetryMs = 1200;

    enum class Intent { None, Attack, PickUp, Skill, GroundSkill, SlowAttack, SkillOnUnit };

    // What the player is on its way to do.
    struct Request {
        Intent intent = Intent::None;
        uint32_t targetId = 0;
        int attackMode = 0;
        bool isAttackSent = false;
        int attackCount = 0;
        int skillId = 0;
        int skillLevel = 0;
        Point groundCell;
    };

    // CPlayer.cpp
    void TakeLookFromSession();
    bool OnMoveMsg(ActorMsg msg, const MsgArgs& args);
    void WalkAsTold(const ACTOR_MOVE_INFO& move);
    ACTOR_MOVE_INFO MoveFromHere(Point goal, uint32_t startTime) const;
    void SendMove(Point cell);
    void TurnToCell(Point cell);

    // PlayerRequests.cpp
    bool OnRequestMsg(ActorMsg msg, const MsgArgs& args);
    bool CanAct() const;
    void ClearRequest();
    void RequestAttack(uint32_t targetId, int attackMode);
    void EndContinuousAttack();
    void SendAttack(bool isContinuous, uint32_t id, int job);
    void CastGroundSkill();
    void ProcessPendingAction();
    void PursueAttack();
    void PursuePickUp();
    void PursueSkill();
    void PursueGroundSkill();
    void PursueSkillOnUnit();
    static bool IsInRange(float distance, int rangeInCells);
    // In range, or standing on the destination.
    bool HasArrived(float distance, int rangeInCells) const;
    // Makes the cell from which a point is in range the destination. False when that changes nothing.
    bool HeadForRangeOf(const C3dVector& point, int rangeInCells);

    Request m_request;
    Point m_destination = kNowhere;
    std::optional<Point> m_deferredMove;          // waits for the current action to end
    std::optional<uint32_t> m_moveRequestTime;    // of a move that starts without the server's answer
    std::optional<uint32_t> m_unansweredMoveTime; // holds further moves back for a while
    uint32_t m_lastAttackTime;
    uint32_t m_lastApproachTime;
};
