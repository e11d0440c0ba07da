// Every actor that is drawn from one sprite: townsfolk, portals and triggers, monsters, pets and companions.
#pragma once

#include "actor/CGameActor.h"

class CMercenaryAI;
class UIPcGage;
class UIPlayerGage;

class CNpc : public CGameActor {
public:
    // Jobs that stand for a place and have no figure.
    static constexpr int kPortalJob = 45;
    static constexpr int kEffectSpotJob = 104; // repeats m_spotEffect
    static constexpr int kClickAreaJob = 111;
    static constexpr int kTriggerJob = 139;

    CNpc();
    ~CNpc() override;

    EffectId m_spotEffect;

    bool OnProcess() override;
    void Render(const C3dMatrix& view) override;
    void SetAction(ActorState action, bool force = true) override;
    void RegisterStandCell() override;
    void UnregisterStandCell() override;
    void SetJobLook(int job, int sex) override;
    void SetSprJob(int job) override;
    bool IsAIRunning() const override { return IsScriptRunning(kHomunculusAi); }
    bool IsSecondAIRunning() const override { return IsScriptRunning(kMercenaryAi); }

protected:
    MsgArg OnMsg(CGameObject* sender, ActorMsg msg, const MsgArgs& args) override;

private:
    struct ShownMark {
        Handle<CRenderObject> mark;
        int kind = 0;
        int value = 0;
    };

    bool IsPlace() const;
    bool ProcessByJob();
    void ProcessCompanion();
    void RunScript(int who);
    bool IsScriptRunning(int who) const;
    void UpdateQuestMark();
    void ShowCompanionGauge();
    void RenderPlace(const C3dMatrix& view);

    void SetUpPlace();
    bool StartAction(ActorState action); // false when it is refused
    void StartStanding();
    void StartAttack();
    bool StartFlinch();
    void BreakIce();

    uint32_t m_spotEffectTime;
    bool m_isPortalLit = false;
    Handle<UIPlayerGage> m_companionGauge;
    Handle<UIPcGage> m_gauge;
    ShownMark m_questMark;
    std::array<std::unique_ptr<CMercenaryAI>, 2> m_scripts; // by kHomunculusAi and kMercenaryAi
};
