// An impact flash on the screen, four glowing wall panels around a str animation, and an expanding fire ring under a
// dome. No effect type shows them yet; each class keeps its own default type id.
#pragma once

#include "effect/CEffect.h"

#include <memory>
#include <vector>

class CEZ2STREffect;
class CParticle;

// Wedges and rays drawn straight onto the screen around the point above the effect.
class CBash : public CEffect {
public:
    CBash();

    void Init() override;
    void Update() override;
    void Render() override;
    void ReleaseParticles() override;
    bool IsAlive() override { return !IsExpired(); }

    const std::vector<CParticle*>& Wedges() const { return m_wedges; }
    const std::vector<CParticle*>& Rays() const { return m_rays; }

private:
    std::vector<CParticle*> m_wedges;
    std::vector<CParticle*> m_rays;
    float m_screenX = 0;
    float m_screenY = 0;
};

class CGlassWall : public CEffect {
public:
    CGlassWall();
    ~CGlassWall() override;

    void Init() override;
    void Update() override;
    void Render() override;
    void ReleaseParticles() override;
    bool IsAlive() override { return !IsExpired(); }

    const std::vector<CParticle*>& Panels() const { return m_panels; }
    const CEZ2STREffect* StrEffect() const { return m_strEffect.get(); }

private:
    std::vector<CParticle*> m_panels;
    std::unique_ptr<CEZ2STREffect> m_strEffect; // its particles go back before it is deleted
};

class CMagnumBreak : public CEffect {
public:
    CMagnumBreak();

    void Init() override;
    void Update() override;
    void Render() override;
    void ReleaseParticles() override;
    bool IsAlive() override { return !IsExpired(); }

    int GroupAlpha() const { return m_groupAlpha; }
    const std::vector<CParticle*>& Rings() const { return m_rings; }
    const std::vector<CParticle*>& Dome() const { return m_dome; }

private:
    void BuildRing();
    void BuildDome();

    std::vector<CParticle*> m_rings;
    std::vector<CParticle*> m_dome; // subIndex is the elevation and index the azimuth, in degrees
    float m_fadeStep = 16.933332f;
    int m_fadeAge = 15;
    int m_groupAlpha = 0;
};
