// One placed copy of a scenery model: a house, a tree, a trap. Its meshes stay in the shared model resource.
#pragma once

#include "base/Colour.h"
#include "resource/ModelRes.h"
#include "resource/WorldRes.h"
#include "world/Bounds.h"

class C3dGround;

// One part of a model, with its pose and its baked light.
class C3dNode {
public:
    // How the faces of a whole instance are drawn in this frame.
    struct Look {
        C3dVector factors{1, 1, 1};
        int alpha = 255;
        bool withGroundLight = false;
        bool isMirrored = false;
        bool clip = false;
    };

    explicit C3dNode(const MODEL_NODE& source);

    const C3dNode* FindByName(std::string_view name) const;
    const C3dMatrix& LocalMatrix() const { return m_local; }

    // Each of these does the children too. `parent` leads to the world, or for Render to the view.
    void SetFrame(int time);
    void AccumulateBox(const C3dMatrix& parent, AxisBox& box) const;
    void ApplyLight(const C3dMatrix& parent, const WORLD_LIGHT& light, ShadeType shade, const C3dGround* ground);
    void Render(const C3dMatrix& parent, const Look& look) const;

private:
    struct CornerColours {
        Rgb shaded;
        Rgb withGroundLight;
    };

    void Pose(int time);
    void DrawMesh(const C3dMatrix& toView, const Look& look) const;

    const MODEL_NODE* m_source;
    C3dMatrix m_local;
    std::vector<std::array<CornerColours, 3>> m_faceColours;
    std::vector<C3dNode> m_children;
};

// May be made and lit on the loading thread; everything else is for the main thread.
class C3dActor {
public:
    enum class AnimationMode { Still = 0, Once = 1, Loop = 2 };

    // The model must have a node. The instance stands with the middle of its base at the placement's position.
    C3dActor(ResRef<C3dModelRes> model, const WORLD_MODEL& placement);

    const std::string& Name() const { return m_name; }
    int BlockType() const { return m_blockType; }
    const C3dNode& Root() const { return m_root; }

    // These move the bounds too. The scene tree does not notice: remove the instance first and add it again.
    void SetPosition(const C3dVector& position);
    void SetRotation(const C3dVector& degrees);
    void SetScale(const C3dVector& scale);
    const C3dVector& Position() const { return m_position; }
    const AxisBox& WorldBox() const { return m_worldBox; }
    const C3dOrientedBox& OrientedBox() const { return m_orientedBox; }

    // Bakes the light for the present pose. With a ground, the coloured light of the cells below is added.
    void ApplyLight(const WORLD_LIGHT& light, const C3dGround* ground);

    void SetAnimSpeed(float speed) { m_animationSpeed = speed / 3; }
    void SetAnimationMode(AnimationMode mode) { m_animationMode = mode; }
    int AnimationTime() const { return m_animationTime; }
    // Poses the nodes for the present time, then moves the time on.
    void AdvanceAnimation();
    void SetNodeValue(int time) { m_root.SetFrame(time); }

    // Both hold for the next drawing only. Only an instance whose see-through switch is on lets a ray make it half
    // transparent; the map's own instances are placed with it off.
    void MarkSeeThroughIfHit(const C3dRay& ray);
    void SetSeeThroughSwitch(bool isOn) { m_seeThroughSwitch = isOn; }
    void Fade() { m_isFading = true; }

    // False when it has been claimed in this frame already, since an instance may stand in several leaves.
    bool ClaimFrame(int frame) { return std::exchange(m_frameStamp, frame) != frame; }
    // With `clip`, faces that are off the screen are left out.
    void Render(const C3dMatrix& view, bool clip);

    // The collision boxes, in world space.
    bool IsInsideBoxes(const C3dVector& point) const;
    void PushOutOfBoxes(C3dVector& point) const;
    // Moves `height` to the height of the top face over the point that lies nearest to it, when there is one. A face
    // is on top when it looks upwards.
    void GetHeightInBoxes(float x, float z, float& height) const;

private:
    void UpdateBounds();
    void PlaceCollisionBoxes();
    const MODEL_BOX* BoxAround(const C3dVector& point) const;
    C3dNode::Look CurrentLook(bool clip) const;

    ResRef<C3dModelRes> m_model;
    C3dNode m_root;
    std::string m_name;
    int m_blockType = 0;

    C3dVector m_position;
    C3dVector m_rotation;
    C3dVector m_scale;
    C3dMatrix m_matrix;
    AxisBox m_modelBox; // at time 0
    AxisBox m_worldBox;
    C3dOrientedBox m_orientedBox;
    std::vector<MODEL_BOX> m_boxes; // their matrices lead to and from the world

    AnimationMode m_animationMode = AnimationMode::Loop;
    int m_animationTime = 0;
    float m_animationSpeed = 0;

    int m_frameStamp = -1;
    bool m_seeThroughSwitch = false;
    bool m_isSeeThrough = false;
    bool m_isFading = false;
    int m_fadeAlpha = 255;
};
