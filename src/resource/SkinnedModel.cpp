// Reads skinned models from glTF. The library parses the description and checks little; the data is checked here.
#include "resource/SkinnedModel.h"

#include "base/Numeric.h"
#include "base/Text.h"
#include "platform/ImageCodec.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <stdexcept>

namespace {

// Turns a binary glTF file into bones, meshes, pictures and animations. Parse checks the container
// before the library sees it; Converter then adds the bones first, because meshes and tracks find
// their bones through m_boneOfNode. Numbers reach the model through View and Read, which check
// every range and draw on one allowance, m_numbersLeft. A failed Check throws, and
// ReadSkinnedModel turns the exception into an empty result, so the outcome is a whole model or
// none.
constexpr int kMaxJsonDepth = 32;
constexpr size_t kMaxBones = 1024;
// Many parts may point at the same data, so the size of the file alone does not bound what it unfolds to.
constexpr size_t kMaxNumbers = 16 << 20;

// The library reports by exception too, so a refusal takes the same way out.
void Check(bool condition)
{
    if (!condition)
        throw std::runtime_error("not a usable model");
}

// The reference points into the vector and lasts only as long as it does. An index of -1, glTF's
// "none" in this library, is refused like one past the end, so optional links must be tested
// before they come here.
template <class T> const T& Checked(const std::vector<T>& elements, int64_t index)
{
    Check(ElementAt(elements, index));
    return elements[index];
}

// The library recurses once for each level.
bool IsShallow(std::string_view json)
{
    int depth = 0;
    bool inString = false;
    // Counts brackets outside strings and stops at the first level too many. The text {"a[":[1]}
    // reaches depth 2, as the bracket in the name does not count.
    for (size_t at = 0; at < json.size() && depth <= kMaxJsonDepth; ++at) {
        // Skips the escaped character too, so that \" does not end the string.
        if (inString && json[at] == '\\')
            ++at;
        else if (json[at] == '"')
            inString = !inString;
        else if (!inString)
            depth += IsOneOf(json[at], '[', '{') - IsOneOf(json[at], ']', '}');
    }
    return depth <= kMaxJsonDepth;
}

tinygltf::Model Parse(ByteView file)
{
    // The file header takes 12 bytes and each chunk opens with 8, its length first. The JSON
    // length is thus at 12 and its text at 20; with 100 bytes of JSON, the data chunk starts at
    // 120 and its contents at 128.
    constexpr size_t kJsonOffset = 20, kChunkHeaderSize = 8;
    const size_t jsonSize = file.U32(12), dataChunk = kJsonOffset + jsonSize;
    // The data chunk must be there and fit in the file; a file that ends after its JSON is
    // refused.
    Check(file.Has(dataChunk + kChunkHeaderSize, file.U32(dataChunk)));
    // Has to come before the library parses, since the nesting decides how deep it recurses.
    Check(IsShallow(AsText(file.Sub(kJsonOffset, jsonSize).Span())));

    // A model is one file: the names of others in it lead nowhere. Its pictures are decoded later.
    tinygltf::TinyGLTF library;
    library.SetFsCallbacks({});
    library.SetImageLoader([](auto...) { return true; }, nullptr);
    tinygltf::Model model;
    std::string errors, warnings;
    Check(library.LoadBinaryFromMemory(&model, &errors, &warnings, file.Span().data(), Saturate(file.Size())));
    return model;
}

float ReadComponent(ByteView bytes, size_t offset, const tinygltf::Accessor& accessor)
{
    // A normalized unsigned byte of 51 becomes 51 / 255 = 0.2. Without the flag the number stays
    // whole, as joint numbers and indices need.
    const auto whole = [&](float value, float limit) { return accessor.normalized ? value / limit : value; };
    switch (accessor.componentType) {
    case TINYGLTF_COMPONENT_TYPE_BYTE:
        return whole(bytes.I8(offset), 127);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
        return whole(bytes.U8(offset), 255);
    case TINYGLTF_COMPONENT_TYPE_SHORT:
        return whole(bytes.I16(offset), 32767);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
        return whole(bytes.U16(offset), 65535);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
        // A float holds whole numbers exactly up to 16777216. The allowance permits a third as
        // many vertices at most, so every index that is in range arrives unchanged.
        return static_cast<float>(bytes.U32(offset));
    default:
        // Refuses unknown component types as well as infinities and NaN, so later comparisons and
        // sums start from finite numbers.
        Check(accessor.componentType == TINYGLTF_COMPONENT_TYPE_FLOAT && std::isfinite(bytes.F32(offset)));
        return bytes.F32(offset);
    }
}

template <size_t N> using Tuple = std::array<float, N>;

template <size_t N> C3dVector VectorAt(const Tuple<N>& values, size_t first = 0)
{
    return {values[first], values[first + 1], values[first + 2]};
}

C3dMatrix MatrixOf(const Tuple<16>& columns)
{
    // Takes the first three numbers of each column of four; the ones at 3, 7, 11 and 15 are
    // dropped.
    return {VectorAt(columns, 0), VectorAt(columns, 4), VectorAt(columns, 8), VectorAt(columns, 12)};
}

// A node's property, or its default where the node has none.
template <size_t N> Tuple<N> Property(const std::vector<double>& given, Tuple<N> values)
{
    Check(given.empty() || given.size() == N);
    std::copy(given.begin(), given.end(), values.begin());
    // Checked after the narrowing from double, so that a number too large for a float is refused
    // too.
    Check(std::ranges::all_of(values, [](float value) { return std::isfinite(value); }));
    return values;
}

// Good for one conversion: Convert moves the result out. It keeps a reference to the parsed model,
// which must outlive it.
class Converter {
public:
    explicit Converter(const tinygltf::Model& gltf) : m_gltf(gltf), m_boneOfNode(gltf.nodes.size(), -1) {}

    SkinnedModelData Convert()
    {
        AddBones();
        for (int node = 0; node < CountOf(m_gltf.nodes); ++node) {
            if (m_gltf.nodes[node].mesh < 0)
                continue;
            // Each primitive becomes a mesh of its own, and a glTF mesh used by two nodes is
            // converted once for each.
            for (const tinygltf::Primitive& primitive : Checked(m_gltf.meshes, m_gltf.nodes[node].mesh).primitives)
                AddMesh(node, primitive);
        }
        for (int place = 0; place < CountOf(m_gltf.animations); ++place)
            AddAnimation(place);
        Check(!m_model.meshes.empty());
        // A member is not moved by a plain return, which would copy the whole model.
        return std::move(m_model);
    }

private:
    // The result points into the parsed buffer; nothing is copied.
    ByteView View(int index) const
    {
        const tinygltf::BufferView& view = Checked(m_gltf.bufferViews, index);
        const ByteView buffer(Checked(m_gltf.buffers, view.buffer).data);
        Check(buffer.Has(view.byteOffset, view.byteLength));
        return buffer.Sub(view.byteOffset, view.byteLength);
    }

    template <size_t N> std::vector<Tuple<N>> Read(int index)
    {
        const tinygltf::Accessor& accessor = Checked(m_gltf.accessors, index);
        const ByteView bytes = View(accessor.bufferView).Sub(accessor.byteOffset);
        const int componentSize = tinygltf::GetComponentSizeInBytes(accessor.componentType);
        // The library gives a size of -1 for a component type it does not know. Sparse accessors,
        // which patch single elements, are not supported.
        Check(componentSize > 0 && tinygltf::GetNumComponentsInType(accessor.type) == N && !accessor.sparse.isSparse);
        // A stride of 0 means tightly packed. Three floats then step by 12 bytes, while an
        // interleaved stride of 32 stays 32.
        const size_t stride = std::max(m_gltf.bufferViews[accessor.bufferView].byteStride, N * componentSize);
        // Dividing the allowance, rather than multiplying the count, keeps a huge count from
        // overflowing. The count must also be above 0 before 1 is taken from it below.
        Check(accessor.count > 0 && accessor.count <= m_numbersLeft / N);
        // The last tuple needs its own bytes but no full stride: 10 tuples of three floats at
        // stride 32 need 9 x 32 + 12 = 300.
        Check(bytes.Has((accessor.count - 1) * stride, N * componentSize));
        // Charged on every read, so data that is shared by many parts is paid for each time, and
        // before the memory is taken.
        m_numbersLeft -= accessor.count * N;

        std::vector<Tuple<N>> tuples(accessor.count);
        for (size_t i = 0; i < tuples.size(); ++i)
            for (size_t component = 0; component < N; ++component)
                tuples[i][component] = ReadComponent(bytes, i * stride + component * componentSize, accessor);
        return tuples;
    }

    // One tuple for each vertex, whether the primitive has the attribute or not.
    template <size_t N>
    std::vector<Tuple<N>> Attribute(const tinygltf::Primitive& primitive, const char* name, size_t count,
                                    Tuple<N> fallback)
    {
        const int* accessor = FindValue(primitive.attributes, name);
        std::vector<Tuple<N>> tuples = accessor ? Read<N>(*accessor) : std::vector(count, fallback);
        // Vertices are put together by index across their attributes, so every list must have the
        // same length.
        Check(tuples.size() == count);
        return tuples;
    }

    // Parents come before their children. A node that is reached twice, or never, is part of a loop.
    void AddBones()
    {
        Check(m_gltf.nodes.size() <= kMaxBones);
        std::vector<int> parents(m_gltf.nodes.size(), -1), order;
        for (int node = 0; node < CountOf(parents); ++node) {
            for (const int child : m_gltf.nodes[node].children) {
                // Refuses a child that is out of range or already has a parent, even when one list
                // names it twice.
                Check(Checked(parents, child) < 0);
                parents[child] = node;
            }
        }
        for (int node = 0; node < CountOf(parents); ++node) {
            if (parents[node] < 0)
                order.push_back(node);
        }
        // The list grows while it is walked, so its length is asked anew each time. If node 1 is
        // the parent of node 0, the list starts as 1 and then gains 0: node 1 becomes bone 0 and
        // node 0 becomes bone 1.
        for (int bone = 0; bone < CountOf(order); ++bone) {
            const int node = order[bone];
            m_boneOfNode[node] = bone;
            // The parent was handled in an earlier round, so its bone number is already known.
            AddBone(m_gltf.nodes[node], parents[node] < 0 ? -1 : m_boneOfNode[parents[node]]);
            order.insert(order.end(), m_gltf.nodes[node].children.begin(), m_gltf.nodes[node].children.end());
        }
        // Nodes 0 and 1 that are each other's child both have a parent, so neither enters the list
        // and the counts differ.
        Check(order.size() == parents.size());
    }

    void AddBone(const tinygltf::Node& node, int parent)
    {
        // A node without a rotation gets x, y, z, w = 0, 0, 0, 1, which turns nothing.
        const auto [x, y, z, w] = Property<4>(node.rotation, {0, 0, 0, 1});
        m_model.bones.push_back({.name = node.name,
                                 .parent = parent,
                                 .position = VectorAt(Property<3>(node.translation, {})),
                                 .rotation = C3dQuaternion{x, y, z, w}.Normalized(),
                                 .scale = VectorAt(Property<3>(node.scale, {1, 1, 1}))});
        if (!node.matrix.empty())
            m_model.bones.back().matrix = MatrixOf(Property<16>(node.matrix, {}));
    }

    // A mesh without a skin follows its own node.
    std::vector<SkinnedJoint> JointsOf(int node)
    {
        if (m_gltf.nodes[node].skin < 0)
            return {{.bone = m_boneOfNode[node]}};
        const tinygltf::Skin& skin = Checked(m_gltf.skins, m_gltf.nodes[node].skin);
        Check(skin.joints.size() <= kMaxBones);
        std::vector<SkinnedJoint> joints;
        // The order must be kept: the vertices' joint numbers and the inverse bind matrices both
        // go by place in this list.
        for (const int joint : skin.joints)
            joints.push_back({.bone = Checked(m_boneOfNode, joint)});
        if (skin.inverseBindMatrices >= 0) {
            const auto matrices = Read<16>(skin.inverseBindMatrices);
            // Fewer matrices than joints are refused; surplus ones are ignored.
            for (int joint = 0; joint < CountOf(joints); ++joint)
                joints[joint].inverseBind = MatrixOf(Checked(matrices, joint));
        }
        return joints;
    }

    std::vector<SkinnedInfluence> InfluencesOf(const tinygltf::Primitive& primitive, size_t count, int jointCount)
    {
        const auto joints = Attribute<4>(primitive, "JOINTS_0", count, {});
        // Without weights, each vertex hangs wholly on the joint in its first slot.
        const auto weights = Attribute<4>(primitive, "WEIGHTS_0", count, {1, 0, 0, 0});
        std::vector<SkinnedInfluence> influences(count);
        for (size_t vertex = 0; vertex < count; ++vertex) {
            const float total = std::accumulate(weights[vertex].begin(), weights[vertex].end(), 0.0f);
            for (int slot = 0; slot < 4; ++slot) {
                // All four joint numbers must be in range, even where the weight is 0. The total
                // is tested before it divides the weights.
                Check(InRange(ToInt(joints[vertex][slot]), 0, jointCount - 1) && weights[vertex][slot] >= 0 &&
                      total > 0);
                influences[vertex].joints[slot] = static_cast<uint16_t>(ToInt(joints[vertex][slot]));
                // Makes the four weights add up to 1: 2, 1, 1, 0 become 0.5, 0.25, 0.25, 0.
                influences[vertex].weights[slot] = weights[vertex][slot] / total;
            }
        }
        return influences;
    }

    std::vector<uint32_t> IndicesOf(const tinygltf::Primitive& primitive, int vertexCount)
    {
        // Without an index list the vertices are used in order, 0, 1, 2 and so on; with one, the
        // list starts empty and is filled below.
        std::vector<uint32_t> indices(primitive.indices < 0 ? vertexCount : 0);
        std::iota(indices.begin(), indices.end(), 0);
        if (primitive.indices >= 0) {
            for (const auto [index] : Read<1>(primitive.indices)) {
                Check(InRange(ToInt(index), 0, vertexCount - 1));
                indices.push_back(ToInt(index));
            }
        }
        // Strips, fans, lines and points are refused, as is a last triangle with corners missing.
        Check(primitive.mode == TINYGLTF_MODE_TRIANGLES && indices.size() % 3 == 0);
        return indices;
    }

    // A mesh whose picture cannot be read, or lies in another file, is drawn with the default texture, as one
    // without a picture is.
    int ImageOf(const tinygltf::Primitive& primitive)
    {
        const int texture =
            primitive.material < 0
                ? -1
                : Checked(m_gltf.materials, primitive.material).pbrMetallicRoughness.baseColorTexture.index;
        if (texture < 0)
            return -1;
        // The way to a picture goes from material to texture to image to buffer view. A missing
        // material or texture gives -1, but a broken link on the way refuses the model.
        const int view = Checked(m_gltf.images, Checked(m_gltf.textures, texture).source).bufferView;
        // Remembers the result by view, so meshes that share a picture share one decoded image.
        // The entry starts at -1 and stays so after a failed decoding, which is therefore not
        // tried again.
        const auto [known, isNew] = m_imageOfView.emplace(view, -1);
        if (isNew && view >= 0) {
            const ByteView file = View(view);
            // A JPEG file starts with the byte 0xFF; anything else is tried as PNG.
            std::optional<Image> image = DecodeImage(file, file.U8(0) == 0xFF ? ImageFormat::Jpeg : ImageFormat::Png);
            if (!image)
                return -1;
            // Pictures draw on the same allowance as the accessors, one for each pixel.
            Check(image->Pixels().size() <= m_numbersLeft);
            m_numbersLeft -= image->Pixels().size();
            known->second = CountOf(m_model.images);
            m_model.images.push_back(std::move(*image));
        }
        return known->second;
    }

    void AddMesh(int node, const tinygltf::Primitive& primitive)
    {
        Check(CountOf(m_model.meshes) < SkinnedModelData::kMaxMeshes);
        // The positions set the vertex count for all other attributes. A primitive without them
        // makes at() throw, which refuses the model like a failed Check.
        const auto positions = Read<3>(primitive.attributes.at("POSITION"));
        const size_t count = positions.size();
        const auto normals = Attribute<3>(primitive, "NORMAL", count, {0, 1, 0});
        const auto coordinates = Attribute<2>(primitive, "TEXCOORD_0", count, {});

        SkinnedMesh mesh{
            .indices = IndicesOf(primitive, CountOf(positions)), .joints = JointsOf(node), .image = ImageOf(primitive)};
        for (size_t i = 0; i < count; ++i)
            mesh.vertices.push_back(
                {VectorAt(positions[i]), VectorAt(normals[i]), coordinates[i][0], coordinates[i][1]});
        // A mesh without a skin has the single joint from JointsOf, so joint numbers and weights
        // in the file are not read for it.
        mesh.influences = m_gltf.nodes[node].skin < 0 ? std::vector<SkinnedInfluence>(count)
                                                      : InfluencesOf(primitive, count, CountOf(mesh.joints));
        m_model.meshes.push_back(std::move(mesh));
    }

    SkinnedTrack TrackOf(const tinygltf::AnimationSampler& sampler, int node, BoneProperty property)
    {
        SkinnedTrack track{Checked(m_boneOfNode, node), property, sampler.interpolation == "STEP"};
        for (const auto [time] : Read<1>(sampler.input))
            track.seconds.push_back(time);
        std::vector<Tuple<4>> values =
            property == BoneProperty::Rotation ? Read<4>(sampler.output) : std::vector<Tuple<4>>();
        // Read refuses an empty accessor, so no values here means that the property is not a
        // rotation. Positions and scales have three numbers and are filled up with a 0.
        if (values.empty()) {
            for (const auto& [x, y, z] : Read<3>(sampler.output))
                values.push_back({x, y, z, 0});
        }
        // A spline has a tangent on either side of each value; it is followed in straight lines.
        const size_t perKey = sampler.interpolation == "CUBICSPLINE" ? 3 : 1;
        Check(values.size() == perKey * track.seconds.size() && std::ranges::is_sorted(track.seconds));
        // A spline key holds a tangent, the value and a tangent, so the values are at 1, 4, 7 and
        // so on. Otherwise perKey / 2 is 0 and every entry is taken.
        for (size_t key = perKey / 2; key < values.size(); key += perKey)
            track.values.push_back(values[key]);
        return track;
    }

    // An animation whose name starts with a number has that number; any other has its place in the file.
    void AddAnimation(int place)
    {
        static const std::map<std::string, BoneProperty> kProperties = {{"translation", BoneProperty::Position},
                                                                        {"rotation", BoneProperty::Rotation},
                                                                        {"scale", BoneProperty::Scale}};
        const tinygltf::Animation& source = m_gltf.animations[place];
        // An empty name starts with the closing zero of c_str(), which is no digit, and so gets
        // its place.
        const int number = InRange(source.name.c_str()[0], '0', '9') ? ParseInt(source.name) : place;
        SkinnedAnimation* animation = ElementAt(m_model.animations, number);
        // A number without a slot drops the animation but not the model.
        if (!animation)
            return;
        // Two animations with the same number add their tracks to the same slot. Channels for
        // other properties are passed over.
        for (const tinygltf::AnimationChannel& channel : source.channels) {
            if (const BoneProperty* property = FindValue(kProperties, channel.target_path))
                animation->push_back(
                    TrackOf(Checked(source.samplers, channel.sampler), channel.target_node, *property));
        }
    }

    const tinygltf::Model& m_gltf;
    SkinnedModelData m_model;
    // By node; -1 until AddBones has given the node its bone.
    std::vector<int> m_boneOfNode;
    // From buffer view to place in m_model.images, or -1 for no picture.
    std::map<int, int> m_imageOfView;
    size_t m_numbersLeft = kMaxNumbers;
};

} // namespace

std::optional<SkinnedModelData> ReadSkinnedModel(ByteView file)
{
    try {
        // Held in a variable of its own, because the converter only refers to it.
        const tinygltf::Model gltf = Parse(file);
        return Converter(gltf).Convert();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}
