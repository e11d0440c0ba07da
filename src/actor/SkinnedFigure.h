// One animated copy of a skinned model, with its clock and its drawing.
#pragma once

#include "resource/SkinnedModelRes.h"

class CRenderObject;

// The numbers of a model's animations.
enum ModelAnimation : int {
    kAnimationStand = 0,
    kAnimationWalk = 1,
    kAnimationAttack = 2,
    kAnimationDie = 3,
    kAnimationFlinch = 4,
    kAnimationPickUp = 5,
    kAnimationSit = 6,
    kAnimationReady = 11,
    kAnimationThrow = 12,
};

// The animation that stands for an action of a character's act file; only characters can sit.
ModelAnimation AnimationOfAction(int action, bool canSit);

// A model's facing is 180 degrees less its owner's heading. Brings the facing into 0..360, then turns it one step
// unless it is within the slack; the step may take it out of that range again until the next call.
float TurnFacingTowards(float facing, float heading, int step, int slack);

// Stands a model, whose own up is +y (or +z when its name holds "90"), on a point of the world.
C3dMatrix PlaceModel(std::string_view name, const C3dVector& position, float facing, float scale = 1);

// Towards the weather's sun, which keeps its place on the screen as the camera turns.
C3dVector SunlightOnModels(const C3dMatrix& view);

struct FigureLook {
    C3dMatrix placement;
    C3dVector light;        // of unit length, towards the light
    float ambient = 127.5f; // grey levels: ambient + diffuse x the cosine of the light, at most 255
    float diffuse = 128;
    int alpha = 255;
    const CTexture* emblem = nullptr; // in place of the second mesh's own texture
};

class SkinnedFigure {
public:
    SkinnedFigure() = default;
    // A missing file leaves a figure that draws nothing, and whose animations end at once.
    explicit SkinnedFigure(std::string_view modelName);

    C3dGrannyModelRes* Model() const { return m_model.Get(); }
    const ModelInstance& Instance() const { return m_instance; }
    ModelAnimation Animation() const { return m_animation; }

    void Play(ModelAnimation animation, bool once);
    // Moves the clock on by so many times the time since the last call. A finished attack gives way to standing.
    void Advance(float speed);

    void Draw(const C3dMatrix& view, const FigureLook& look) const { Draw(view, look, m_instance); }
    // In the pose of another figure, to whose skeleton the model has been bound. `points` gets the posed vertices.
    void Draw(const C3dMatrix& view, const FigureLook& look, const ModelInstance& pose,
              std::vector<C3dVector>* points = nullptr) const;
    // Offers the model to the pointer in its owner's name.
    void FinishDrawing(CRenderObject& owner, const C3dMatrix& view, const C3dMatrix& placement) const;
    std::optional<C3dVector> FirstPointOf(int mesh) const; // posed, in the model's space

private:
    ResRef<C3dGrannyModelRes> m_model;
    ModelInstance m_instance;
    ModelAnimation m_animation = kAnimationStand;
    float m_clock = 0; // seconds
    uint32_t m_lastAdvance = 0;
};
