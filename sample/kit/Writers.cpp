// Lays records out as docs/formats.md describes.
#include "sample/kit/Writers.h"

#include "base/Numeric.h"
#include "core/Compression.h"
#include "platform/ImageCodec.h"
#include "resource/FileTag.h"

namespace sample {
namespace {

// One Put for each kind of record, so that a layout reads as the list of its fields.
class FileWriter {
public:
    // The tag goes out on construction, so its magic and two version bytes come before any field
    // that Finish adds.
    explicit FileWriter(const FileTag& tag) { m_out.Append(tag.magic).U8(tag.major).U8(tag.minor); }

    // Meant to be called once for a writer, since it takes the bytes out of m_out. The functions
    // below make a temporary writer for each file.
    template <class... Values> Bytes Finish(const Values&... values)
    {
        Fields(values...);
        return m_out.Take();
    }

private:
    // The comma fold runs from left to right, so the order of the arguments is the order of the
    // bytes. Swapping two arguments changes the format.
    template <class... Values> void Fields(const Values&... values) { (Put(values), ...); }

    // Writes no count. It suits lists whose length the reader knows already, from a fixed size or
    // from fields written earlier.
    template <class T> void Put(std::span<const T> uncounted)
    {
        for (const T& element : uncounted)
            Put(element);
    }
    template <class T, size_t N> void Put(const std::array<T, N>& elements) { Put(std::span<const T>(elements)); }
    // The count comes first, in the width of whatever type CountOf returns. Wrapping a vector in
    // std::span at the call leaves this count out.
    template <class T> void Put(const std::vector<T>& list) { Fields(CountOf(list), std::span(list)); }
    template <class T> void Put(const AnimationKey<T>& key) { Fields(key.time, key.value); }

    // Overload resolution picks the width from the field's C++ type, so changing a record's member
    // from int to uint16_t also changes its file. Where the type in memory differs from that in
    // the file, the caller casts.
    void Put(uint8_t value) { m_out.U8(value); }
    void Put(uint16_t value) { m_out.U16(value); }
    void Put(int value) { m_out.U32(value); }
    void Put(uint32_t value) { m_out.U32(value); }
    void Put(float value) { m_out.F32(value); }
    void Put(const std::string& text) { m_out.CountedText(text); }
    void Put(ByteSpan bytes) { m_out.Append(bytes); }
    void Put(Argb colour) { m_out.U32(colour.value); }
    void Put(Rgb colour) { m_out.U8(colour.R()).U8(colour.G()).U8(colour.B()); }
    void Put(Size size) { m_out.U16(size.width).U16(size.height); }
    void Put(const C3dVector& v) { Fields(v.x, v.y, v.z); }
    void Put(const C3dQuaternion& q) { Fields(q.x, q.y, q.z, q.w); }
    void Put(const C3dMatrix& m) { Fields(m.xAxis, m.yAxis, m.zAxis, m.translation); }

    // The indices go without a count because the size before them implies it, so there must be
    // width times height of them.
    void Put(const IndexedImage& image) { Fields(image.size, ByteSpan(image.indices)); }
    void Put(const Image& image) { Fields(image.Extent(), image.Pixels()); }

    void Put(const ACT_LAYER& layer)
    {
        // Here the calls name the widths themselves instead of leaving them to the members' types.
        // A negative x such as -5 goes out in two bytes as 0xFFFB.
        m_out.U16(layer.x).U16(layer.y).U16(layer.spriteIndex).U8(layer.isMirrored).U32(layer.colour.value);
        m_out.F32(layer.scaleX).F32(layer.scaleY).U16(layer.angle).U8(Raw(layer.spriteType));
    }
    void Put(const ACT_ATTACH_POINT& point) { m_out.U16(point.x).U16(point.y).U16(point.kind); }
    void Put(const ACT_MOTION& motion)
    {
        // Both counts are single bytes, hence the spans in place of the vector overload with its
        // own count. A motion may hold at most 255 layers and 255 attach points: 256 would be
        // written as 0 with all the records still following, and a reader would lose its place.
        Fields(uint8_t(motion.layers.size()), std::span(motion.layers), uint8_t(motion.attachPoints.size()),
               std::span(motion.attachPoints), uint16_t(motion.eventIndex));
    }
    void Put(const ACT_ACTION& action) { Fields(action.motions, action.delay); }

    void Put(const ATTR_CELL& cell) { Fields(cell.heights, Raw(cell.type)); }
    void Put(const GND_LIGHTMAP& lightmap) { Fields(lightmap.shadow, lightmap.colour); }
    void Put(const GND_SURFACE& s) { Fields(s.u, s.v, s.textureIndex, s.lightmapIndex, s.colour); }
    void Put(const GND_CELL& cell) { Fields(cell.heights, cell.topSurface, cell.nextRowWall, cell.nextColumnWall); }

    void Put(const WORLD_LIGHT& light) { Fields(light.direction, light.diffuse, light.ambient); }
    void Put(const WORLD_EXTENTS& extents) { Fields(extents.top, extents.bottom, extents.left, extents.right); }
    void Put(const WORLD_WATER& w)
    {
        Fields(w.level, w.type, w.waveHeight, w.waveSpeed, w.wavePitch, w.animationInterval);
    }
    void Put(const WORLD_MODEL& model)
    {
        // These names take fields of a set width, 200 bytes together, unlike the counted text that
        // Put writes for a string.
        m_out.Text(model.name, 40).Text(model.modelName, 80).Text(model.nodeName, 80);
        Fields(model.position, model.rotation, model.scale, model.animationType, model.blockType, model.animationSpeed);
    }
    void Put(const WORLD_EFFECT_SOURCE& source)
    {
        m_out.Text(source.name, 80);
        Fields(source.position, source.effectId, source.emissionRate, source.parameters);
    }
    void Put(const WORLD_SOUND_SOURCE& source)
    {
        m_out.Text(source.name, 80).Text(source.waveName, 80);
        Fields(source.position, source.volume, source.width, source.height, source.range, source.cycleSeconds);
    }
    void Put(const WORLD_NODE_BOUNDS& node) { Fields(node.maximum, node.minimum, node.halfSize, node.centre); }

    void Put(const MODEL_TEXTURE_VERTEX& vertex) { Fields(vertex.colour, vertex.u, vertex.v); }
    void Put(const MODEL_FACE& face)
    {
        // The zero takes two bytes between the texture index and the flag. Its type is spelled out
        // because a plain 0 would be an int and take four, as the flag does.
        Fields(face.vertices, face.textureVertices, uint16_t(face.textureIndex), uint16_t{0}, int(face.isTwoSided),
               face.smoothingGroup);
    }
    void Put(const MODEL_NODE& node)
    {
        Fields(node.name, node.alpha, node.textureNames, node.mesh.vertices, node.mesh.textureVertices,
               node.mesh.faces);
        // The children come last and bring their own count, and each is written by this same
        // function. The tree is therefore stored depth first, a node's whole branch before its
        // next sibling.
        Fields(node.position, node.rotation, node.scale, node.positionKeys.keys, node.rotationKeys.keys, node.children);
    }
    void Put(const MODEL_BOX& box)
    {
        // The flag is cast to int to make its four bytes explicit.
        Fields(box.halfSize, box.centre, box.rotation, box.worldCorners, box.matrix, box.worldToBox,
               int(box.isTopOnly));
    }
    void Put(const MODEL_TRACK& track) { Fields(track.nodeName, track.positionKeys.keys, track.rotationKeys.keys); }

    void Put(const STR_KEYFRAME& key)
    {
        const STR_LAYER_STATE& s = key.values;
        // The three calls write one unbroken run of fields; the split has no effect on the bytes.
        Fields(key.frame, int(key.isDelta), s.x, s.y, s.u, s.v, s.uSize, s.vSize, s.spareUv, s.cornerX, s.cornerY);
        Fields(s.texIndex, Raw(s.aniType), s.delay, s.angle, s.red, s.green, s.blue, s.alpha);
        Fields(s.srcBlend, s.destBlend, s.renderKind);
    }
    void Put(const STR_LAYER& layer) { Fields(layer.textureNames, layer.keys); }

    ByteWriter m_out;
};

} // namespace

Bytes WriteSpr(const SpriteData& sprite)
{
    // The palette is an array of fixed size, so its 256 colours of four bytes, 1024 in all, follow
    // the tag without a count. Both lists of images are counted.
    return FileWriter(kSpriteTag).Finish(sprite.palette, sprite.paletteImages, sprite.trueColourImages);
}

Bytes WritePal(const Palette& palette)
{
    return FileWriter(kPaletteTag).Finish(palette);
}

Bytes WriteAct(const ActData& act)
{
    return FileWriter(kActTag).Finish(act.actions, act.events);
}

Bytes WriteImf(const ImfData& layers)
{
    return FileWriter(kLayerOrderTag).Finish(layers);
}

Bytes WriteEbm(const Image& emblem)
{
    // An emblem has no tag of its own: the file is a whole BMP picture, compressed.
    return Compress(EncodeImage(emblem, ImageFormat::Bmp));
}

Bytes WriteGat(const AttrData& grid)
{
    // The cells are not counted, as width and height tell a reader how many to expect. The grid
    // must hold exactly width times height of them.
    return FileWriter(kAttributeTag).Finish(grid.width, grid.height, std::span(grid.cells));
}

Bytes WriteGnd(const GroundData& ground)
{
    // As in WriteGat, the cells must match width times height. The textures, lightmaps and
    // surfaces come before them, each list with its count if it is a vector.
    return FileWriter(kGroundTag)
        .Finish(ground.width, ground.height, ground.cellSize, ground.textureNames, ground.lightmaps, ground.surfaces,
                std::span(ground.cells));
}

Bytes WriteRsw(const WorldData& world)
{
    // The lists of models, effects and sounds stay separate, so records of one kind lie together
    // whatever their place in the world.
    return FileWriter(kWorldTag).Finish(world.attrFile, world.groundFile, world.light, world.extents, world.water,
                                        world.models, world.effectSources, world.soundSources, world.storedTree);
}

Bytes WriteRsm(const ModelData& model)
{
    return FileWriter(kModelTag).Finish(Raw(model.shadeType), model.animationLength, model.nodes, model.boxes);
}

Bytes WriteRma(const ModelAnimationData& animation)
{
    return FileWriter(kModelAnimationTag).Finish(animation.length, animation.tracks);
}

Bytes WriteStr(const std::vector<STR_LAYER>& layers)
{
    return FileWriter(kEffectTag).Finish(layers);
}

} // namespace sample
