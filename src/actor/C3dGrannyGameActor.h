// The few monsters that are drawn from a skinned model in place of a sprite, and what they leave when they die.
#pragma once

#include "actor/CGameActor.h"
#include "actor/SkinnedFigure.h"

class C3dGrannyGameActor : public CGameActor {
public:
    explicit C3dGrannyGameActor(std::string modelName);
    ~C3dGrannyGameActor() override;

    bool OnProcess() override;
    void Render(const C3dMatrix& view) override;
    void SetJobLook(int job, int sex) override;
    void SetMotionSpeed(int action, PlayMode mode) override;
    void ProcessMotion() override;
    void SyncMotionFrame() override {}
    int GetAttackMotion() const override { return 0; }
    void MakeCorpse() override;

    // So large that attackers keep their distance from its middle.
    bool IsGiant() const;
    ModelAnimation Animation() const { return m_figure.Animation(); }
    float Facing() const { return m_facing.value_or(180 - m_heading); }

private:
    void UpdateAnimation(float speed);
    const CTexture* GetEmblemTexture();
    void LaunchMeshEffect();

    std::string m_modelName;
    SkinnedFigure m_figure;
    std::optional<float> m_facing; // none before the first step
    std::unique_ptr<CTexture> m_emblem;
    std::string m_emblemName; // empty while the emblem is blank
};

// Plays the model's death once, lies still and fades away.
class CGrannyCorpse3d : public CGameObject {
public:
    CGrannyCorpse3d(std::string_view modelName, const C3dVector& position, float facing);

    bool OnProcess() override;
    void Render(const C3dMatrix& view) override;

private:
    SkinnedFigure m_figure;
    FigureLook m_look;
    int m_steps = 0;
};
