// A lasting skill that occupies a cell: a trap, a wall of fire, a song. Its job is the unit type.
//
// It has no sprite. What shows are the effects that it keeps alive and, for traps, a model.
#pragma once

#include "actor/CGameActor.h"

class C3dActor;
class CTexture;
struct SKILL_UNIT_ENTRY_INFO;
struct UnitUpkeep;

class CSkill : public CGameActor {
public:
    explicit CSkill(uint32_t unitId = 0);
    ~CSkill() override;

    uint32_t m_sourceId = 0; // who placed it

    bool OnProcess() override;
    void Render(const C3dMatrix& view) override;
    void AddPickBox(const ScreenBox& box, float screenX, float screenY) override;

    const C3dActor* TrapModel() const { return m_model.get(); }
    int Range() const { return m_range; } // cells

protected:
    MsgArg OnMsg(CGameObject* sender, ActorMsg msg, const MsgArgs& args) override;

private:
    void Enter(const SKILL_UNIT_ENTRY_INFO& entry);
    void ChangeType(int type);
    void Reveal();
    void Strike(const SKILL_HIT_INFO& skill);
    void ShowTrapSparks();
    void MakeTrapModel();
    void RemoveTrapModel();
    void SpringTrap();

    void KeepUp(const UnitUpkeep& upkeep);
    bool IsDue(EffectId effect, int lead);
    void KeepAlive(EffectId effect);
    void SowField(EffectId effect);

    int m_frameCounter;
    int m_range = 0;         // cells
    EffectId m_markerEffect; // shown when the trap is sprung
    EffectId m_lastingEffect;
    int m_lastingLife = 0;
    EffectId m_managerEffect; // stopped when the unit goes
    std::unique_ptr<C3dActor> m_model;
};

// A line of text painted on the ground.
class CGraffiSkill : public CSkill {
public:
    CGraffiSkill();
    ~CGraffiSkill() override;

    bool OnProcess() override { return true; }
    void Render(const C3dMatrix& view) override;

    const CTexture* TextTexture() const { return m_texture.get(); }

protected:
    MsgArg OnMsg(CGameObject* sender, ActorMsg msg, const MsgArgs& args) override;

private:
    void BuildTextTexture();

    std::string m_text;
    Point m_centre;
    std::unique_ptr<CTexture> m_texture;
};
