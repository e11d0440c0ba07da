// A player character drawn from one fixed set of skinned models. Its look is kept, but chooses nothing.
//
// The packet handlers make sprite characters only; this class takes the same messages, should one be wanted.
#pragma once

#include "actor/CGameActor.h"
#include "actor/SkinnedFigure.h"
#include "session/PlayerState.h"

class UIPcGage;

class CGrannyPc : public CGameActor {
public:
    CGrannyPc();
    ~CGrannyPc() override;

    int m_rank = 0;
    int m_rankPoints = 0;

    bool OnProcess() override;
    void Render(const C3dMatrix& view) override;
    void SetMotionSpeed(int action, PlayMode mode) override;
    void ProcessMotion() override;
    bool ProcessState() override;
    void SetAction(ActorState action, bool force = true) override;
    void SetAttackSpeed(int attackTime) override;

    void SetLook(const CharacterLook& look) override;
    void SetLook2(const CharacterLook& look, uint32_t /*option*/) override { SetLook(look); }
    void SetSprJob(int job) override;
    void SetSprHead(int head) override { m_outfit.headStyle = head; }
    void SetSprWeapon(int weaponClass) override { m_outfit.weapon = weaponClass; }
    void SetSprAccessory(int view) override { m_outfit.accessory = view; }
    void SetSprAccessory2(int view) override { m_outfit.accessory2 = view; }
    void SetSprAccessory3(int view) override { m_outfit.accessory3 = view; }
    void SetImfName() override;
    void SetHeadPalette() override;
    void SetStatePoint(int honor) override;
    void SetStatePoint2(int honor, int virtue) override;
    int GetStatePoint() const override { return m_statePoint; }
    int GetWeapon() const override { return m_outfit.weapon; }
    UIPcGage* GetHpGauge() const override { return m_hpGauge.Get(); }

    ModelAnimation Animation() const { return m_head.Animation(); }
    float Facing() const { return m_facing.value_or(180 - m_heading); }
    bool IsLookReady() const { return m_lookReady; } // the hair has been loaded and hung on the head
    const std::string& ImfName() const { return m_imfName; }
    const std::string& HeadPaletteName() const { return m_headPaletteName; }

protected:
    MsgArg OnMsg(CGameObject* sender, ActorMsg msg, const MsgArgs& args) override;
    void ApplyEntryLook(const ACTOR_APPEARANCE& entry, EntryKind kind) override;

private:
    void LoadModels();
    void StartAttack(bool isSecond, bool shoots);
    void StartSkill();
    void PaintShadow(const C3dMatrix& placement);
    void DrawShadow(const C3dMatrix& view) const;

    CharacterLook m_outfit;
    int m_headDirection = 0;
    int m_statePoint = 0;
    int m_statePoint2 = 0;
    std::string m_imfName;
    std::string m_headPaletteName;
    Handle<UIPcGage> m_hpGauge;

    SkinnedFigure m_head; // it carries the skeleton and the animations
    SkinnedFigure m_hair;
    std::array<SkinnedFigure, 3> m_bodyParts;
    int m_hairPivot = -1; // the head's bone on which the hair hangs
    bool m_lookReady = false;
    std::optional<float> m_facing; // none before the first step
    int m_frameCounter = 0;        // poses and shadow are made at 0
    std::vector<C3dVector> m_shadowPoints;
    std::unique_ptr<CTexture> m_shadow;
};
