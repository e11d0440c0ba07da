// Writes skinned models as binary glTF 2.0.
#include "base/Numeric.h"
#include "platform/ImageCodec.h"
#include "sample/kit/Writers.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <sstream>

namespace sample {
namespace {

// The constructor fills the tinygltf model and Finish turns it into bytes. Bones go in first
// because their numbers are used unchanged as node numbers, by parents, skins and animation
// channels alike. Image numbers serve as material numbers in the same way. A node added ahead of
// the bones would shift all these references.
class GltfWriter {
public:
    explicit GltfWriter(const SkinnedModelData& model)
    {
        // AddNode lists parentless nodes in scenes[0], so the scene has to exist before the first
        // bone.
        m_gltf.scenes.emplace_back();
        m_gltf.defaultScene = 0;
        for (const SkinnedBone& bone : model.bones)
            AddBone(bone);
        for (const Image& image : model.images)
            AddMaterial(image);
        for (const SkinnedMesh& mesh : model.meshes)
            AddMesh(mesh);
        // Empty animations are left out, but the rest keep their number as a name: if only 0 and 2
        // have tracks, the file holds two animations, "0" and "2".
        for (int number = 0; number < CountOf(model.animations); ++number) {
            if (!model.animations[number].empty())
                AddAnimation(number, model.animations[number]);
        }
    }

    Bytes Finish()
    {
        m_gltf.asset.version = "2.0";
        // The views have referred to buffer 0 all along, yet it is created only here, so nothing
        // may be added after this.
        m_gltf.buffers.emplace_back().data = m_data.Take();
        std::ostringstream file;
        tinygltf::TinyGLTF().WriteGltfSceneToStream(&m_gltf, file, false, true);
        return ByteWriter().Append(file.str()).Take();
    }

private:
    int AddView(ByteSpan bytes)
    {
        tinygltf::BufferView& view = m_gltf.bufferViews.emplace_back();
        view.buffer = 0;
        view.byteOffset = m_data.Size();
        view.byteLength = bytes.size();
        // Pads the data to a multiple of four, so that the next view starts aligned. The size is
        // unsigned and its negation wraps: 6 bytes get 2 zeros, 8 get none. byteLength leaves the
        // padding out.
        m_data.Append(bytes).Zeros(-bytes.size() % 4);
        return CountOf(m_gltf.bufferViews) - 1;
    }

    // `numbersOf` gives the components of one element.
    template <class Elements, class NumbersOf>
    int AddAccessor(const Elements& elements, int type, NumbersOf numbersOf,
                    int componentType = TINYGLTF_COMPONENT_TYPE_FLOAT)
    {
        tinygltf::Accessor accessor;
        const size_t width = tinygltf::GetNumComponentsInType(type);
        ByteWriter bytes;
        for (const auto& element : elements) {
            const auto numbers = numbersOf(element);
            for (size_t i = 0; i < width; ++i) {
                const double number = numbers[i];
                if (componentType == TINYGLTF_COMPONENT_TYPE_FLOAT)
                    bytes.F32(float(number));
                else
                    bytes.U16(ToInt(number));
                // The first element sets both limits and later ones widen them: (1, 5) and (3, 2)
                // give minima 1, 2 and maxima 3, 5. Without the max, component 0 of the second
                // element would shrink the list again. glTF demands these limits for positions and
                // key times.
                accessor.minValues.resize(std::max(accessor.minValues.size(), i + 1), number);
                accessor.maxValues.resize(accessor.minValues.size(), number);
                accessor.minValues[i] = std::min(accessor.minValues[i], number);
                accessor.maxValues[i] = std::max(accessor.maxValues[i], number);
            }
        }
        accessor.bufferView = AddView(bytes.Data());
        accessor.componentType = componentType;
        accessor.type = type;
        accessor.count = elements.size();
        m_gltf.accessors.push_back(std::move(accessor));
        return CountOf(m_gltf.accessors) - 1;
    }

    // A negative parent makes a root of the scene. Otherwise the parent must have been added
    // already, or at() throws. The reference returned holds only until the next AddNode, which may
    // move the nodes.
    tinygltf::Node& AddNode(int parent)
    {
        (parent < 0 ? m_gltf.scenes[0].nodes : m_gltf.nodes.at(parent).children).push_back(CountOf(m_gltf.nodes));
        return m_gltf.nodes.emplace_back();
    }

    void AddBone(const SkinnedBone& bone)
    {
        tinygltf::Node& node = AddNode(bone.parent);
        node.name = bone.name;
        node.translation = {bone.position.x, bone.position.y, bone.position.z};
        node.rotation = {bone.rotation.x, bone.rotation.y, bone.rotation.z, bone.rotation.w};
        node.scale = {bone.scale.x, bone.scale.y, bone.scale.z};
    }

    void AddMaterial(const Image& pixels)
    {
        // Image, texture and material are added together, so one index fits all three and
        // SkinnedMesh::image can name the material directly.
        const int index = CountOf(m_gltf.images);
        tinygltf::Image& image = m_gltf.images.emplace_back();
        image.bufferView = AddView(EncodeImage(pixels, ImageFormat::Png));
        image.mimeType = "image/png";
        m_gltf.textures.emplace_back().source = index;
        m_gltf.materials.emplace_back().pbrMetallicRoughness.baseColorTexture.index = index;
    }

    int AddSkin(const std::vector<SkinnedJoint>& joints)
    {
        tinygltf::Skin skin;
        for (const SkinnedJoint& joint : joints)
            skin.joints.push_back(joint.bone);
        skin.inverseBindMatrices = AddAccessor(joints, TINYGLTF_TYPE_MAT4, [](const SkinnedJoint& joint) {
            // glTF stores matrices by columns: each of the four vectors fills one column, and the
            // translation lands in elements 12 to 14.
            const auto& [x, y, z, t] = joint.inverseBind;
            return std::array<float, 16>{x.x, x.y, x.z, 0, y.x, y.y, y.z, 0, z.x, z.y, z.z, 0, t.x, t.y, t.z, 1};
        });
        m_gltf.skins.push_back(std::move(skin));
        return CountOf(m_gltf.skins) - 1;
    }

    void AddMesh(const SkinnedMesh& mesh)
    {
        constexpr int kShort = TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT;
        const auto vector = [](C3dVector SkinnedVertex::*field) {
            // Captures the member pointer by value, since the outer lambda has returned by the
            // time AddAccessor calls this one.
            return [=](const SkinnedVertex& vertex) {
                return std::array{(vertex.*field).x, (vertex.*field).y, (vertex.*field).z};
            };
        };
        const auto coordinates = [](const SkinnedVertex& vertex) { return std::array{vertex.u, vertex.v}; };

        tinygltf::Primitive primitive;
        primitive.mode = TINYGLTF_MODE_TRIANGLES;
        primitive.material = mesh.image;
        // Indices are written as 16 bits, so a mesh has to keep its vertex numbers within that
        // range.
        primitive.indices = AddAccessor(
            mesh.indices, TINYGLTF_TYPE_SCALAR, [](uint32_t index) { return std::array{index}; }, kShort);
        // Attributes of a primitive must have equal counts, so `influences` needs one entry per
        // vertex. Its joints are positions in mesh.joints, not bone numbers.
        primitive.attributes = {
            {"POSITION", AddAccessor(mesh.vertices, TINYGLTF_TYPE_VEC3, vector(&SkinnedVertex::position))},
            {"NORMAL", AddAccessor(mesh.vertices, TINYGLTF_TYPE_VEC3, vector(&SkinnedVertex::normal))},
            {"TEXCOORD_0", AddAccessor(mesh.vertices, TINYGLTF_TYPE_VEC2, coordinates)},
            {"JOINTS_0",
             AddAccessor(mesh.influences, TINYGLTF_TYPE_VEC4, std::mem_fn(&SkinnedInfluence::joints), kShort)},
            {"WEIGHTS_0", AddAccessor(mesh.influences, TINYGLTF_TYPE_VEC4, std::mem_fn(&SkinnedInfluence::weights))},
        };
        tinygltf::Node& node = AddNode(-1);
        node.mesh = CountOf(m_gltf.meshes);
        node.skin = AddSkin(mesh.joints);
        m_gltf.meshes.emplace_back().primitives.push_back(std::move(primitive));
    }

    void AddAnimation(int number, const SkinnedAnimation& tracks)
    {
        // Indexed by the value of BoneProperty, so the order must follow that enum.
        constexpr const char* kPaths[] = {"translation", "rotation", "scale"};
        tinygltf::Animation& animation = m_gltf.animations.emplace_back();
        animation.name = std::to_string(number);
        for (const SkinnedTrack& track : tracks) {
            tinygltf::AnimationChannel& channel = animation.channels.emplace_back();
            // Each channel gets a sampler of its own, numbered before it is appended.
            channel.sampler = CountOf(animation.samplers);
            channel.target_node = track.bone;
            channel.target_path = kPaths[Raw(track.property)];

            const int type = track.property == BoneProperty::Rotation ? TINYGLTF_TYPE_VEC4 : TINYGLTF_TYPE_VEC3;
            tinygltf::AnimationSampler& sampler = animation.samplers.emplace_back();
            sampler.input =
                AddAccessor(track.seconds, TINYGLTF_TYPE_SCALAR, [](float time) { return std::array{time}; });
            sampler.output = AddAccessor(track.values, type, std::identity());
            sampler.interpolation = track.isStepped ? "STEP" : "LINEAR";
        }
    }

    tinygltf::Model m_gltf;
    // The contents of all views, end to end; only appending keeps their offsets valid.
    ByteWriter m_data;
};

} // namespace

Bytes WriteGr2(const SkinnedModelData& model)
{
    return GltfWriter(model).Finish();
}

} // namespace sample
