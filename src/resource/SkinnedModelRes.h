// Gr2 files: skinned, animated models. The resource is shared; each actor keeps a ModelInstance of its own.
#pragma once

#include "core/Res.h"
#include "resource/SkinnedModel.h"

#include <memory>
#include <span>

class CTexture;

// The one animation that a model is playing, and the pose last built from it. Times are seconds on the owner's model
// clock, which starts again from 0 with each animation.
struct ModelInstance {
    int animation = -1; // -1 rests
    int loopCount = 0;  // 0 plays without end; otherwise the last pose is held
    float duration = 0; // of one loop
    float clock = 0;
    std::vector<C3dMatrix> pose; // for each bone, into the model's space

    // 0 or less once it has finished, and when nothing plays.
    float DurationLeft() const;
};

struct ModelMeshData {
    std::span<const SkinnedVertex> vertices; // in the model's space, posed
    std::span<const uint32_t> indices;       // three for each triangle
    const CTexture* texture = nullptr;       // null only when there is no such mesh
};

class C3dGrannyModelRes : public CRes {
public:
    C3dGrannyModelRes();
    ~C3dGrannyModelRes() override;

    bool Load(ByteView bytes) override;

    int GetMeshCount() const { return static_cast<int>(m_data.meshes.size()); }
    int GetTriangleCount(int mesh) const;

    ModelInstance Instantiate() const; // at rest
    // False, leaving the instance to rest, when the model has no animation of that number.
    bool PlayAnimation(int index, ModelInstance& instance, int loopCount) const;
    void FreeControl(ModelInstance& instance) const;
    void BuildWorldPose(float clock, ModelInstance& instance) const;
    // Skins a mesh into `storage`, which the result points at and the caller may reuse from frame to frame.
    ModelMeshData GetMeshData(int mesh, const ModelInstance& instance, std::vector<SkinnedVertex>& storage) const;

    // From now on the meshes follow the bones of the same names in instances of the other model.
    void RebindMeshes(const C3dGrannyModelRes& skeleton);
    // The place in a pose of the bone named "hair"; -1 when there is none.
    int FindHairPivot() const { return FindBone("hair"); }

    // Half the width and half the height that can be clicked; at first those of the model at rest.
    void SetPickRadii(float across, float upright);
    // Nothing when the model lies wholly off the screen.
    std::optional<Rect> GetScreenBox(const C3dMatrix& view, const C3dMatrix& model, const C3dVector& eye) const;

private:
    int FindBone(std::string_view name) const;
    void MeasureAtRest();

    SkinnedModelData m_data;
    std::vector<std::unique_ptr<CTexture>> m_textures; // one for each image
    std::vector<int> m_poseIndexOfBone;                // -1 where the skeleton followed lacks the bone
    C3dVector m_centre;
    float m_radiusAcross = 0;
    float m_radiusUpright = 0;
};
