// Map effects of flat and ring-shaped particles around their owner: the magic floor with its cloud ribbons, the
// common floor, the evil's paw that steps through its pictures, and the green ring wall of the Frigg song.
#pragma once

#include "effect/CEffect.h"
#include "effect/EffectKernels.h"
#include "effect/EffectTuning.h"

#include <array>
#include <string>
#include <vector>

class CParticle;
class CTexture;

class CMagicFloorEffect : public CEffect {
public:
    static constexpr int kFloorImages = 6;
    static constexpr int kRingsPerSet = 4;

    CMagicFloorEffect() : CEffect(1025) {}

    void Init() override;
    void Update() override;
    void Render() override;
    void ReleaseParticles() override;
    void Restart() override;

    const std::vector<CParticle*>& FloorParticles() const { return m_floorParticles; }
    const std::vector<CParticle*>& RibbonParticles() const { return m_ribbonParticles; }

    static void RenderFloorParticle(CParticle& particle);
    // Segment 0 of a ring only starts it, and is not drawn.
    static void RenderRibbonParticle(CParticle& particle);

private:
    void StepRibbon(CParticle& particle);

    RibbonJoint m_joint;
    std::vector<CParticle*> m_floorParticles;
    std::vector<CParticle*> m_ribbonParticles; // ring by ring, each in the order of its segments
};

class CCommonFloorEffect : public CEffect {
public:
    CCommonFloorEffect() : CEffect(1056) {}

    void Init() override;
    void Update() override;
    void Render() override;
    void ReleaseParticles() override;
    void Restart() override;
    void SetColor(int r, int g, int b) override;
    void SetTextureName(std::string_view name) override;

    const std::vector<CParticle*>& Particles() const { return m_particles; }

private:
    std::vector<CParticle*> m_particles;
};

// Lasts until it is stopped, or until its owner, if it has one, is gone: nothing else takes an owner's map effects away
// when it leaves, so the paw would otherwise stay where the owner was until the map is left.
class CEvilsPawEffect : public CEffect, public IEvilsPawTuning {
public:
    static constexpr int kImages = 20;

    CEvilsPawEffect() : CEffect(348) {}

    void Init() override;
    void Update() override;
    void Render() override;
    void ReleaseParticles() override;
    // Ends with its owner: nothing removes a departed owner's effects, so the paw would stay on the empty spot
    // until the map is left.
    bool IsAlive() override { return IsOwnerAlive(); }
    void Restart() override;

    EVILS_PAW_SETTINGS& PawSettings() override { return m_settings; }

    const std::vector<CParticle*>& Particles() const { return m_particles; }
    const std::vector<std::string>& ImageNames() const { return m_imageNames; }
    int ImageIndex() const { return m_imageIndex; }

private:
    void ShowAsNew(CParticle& particle) const;

    std::vector<CParticle*> m_particles;
    EVILS_PAW_SETTINGS m_settings;
    int m_frameCountdown = 5;
    std::vector<std::string> m_imageNames;
    std::array<const CTexture*, kImages> m_images{};
    int m_imageIndex = 0;
};

// Ends when its time is over, owner or not.
class CFriggSongEffect : public CEffect {
public:
    static constexpr int kParticles = 22;

    CFriggSongEffect();

    void Init() override;
    void Update() override;
    void Render() override;
    void ReleaseParticles() override;
    bool IsAlive() override { return !IsExpired(); }

    const std::vector<CParticle*>& Particles() const { return m_particles; }

private:
    RibbonJoint m_joint;
    std::vector<CParticle*> m_particles;
};
