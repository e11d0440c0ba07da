// Makes the examples.
#include "resource/SmallFiles.h"

#include "base/Report.h"
#include "platform/ImageCodec.h"
#include "resource/ResourceTypes.h"
#include "sample/kit/Synth.h"

using namespace sample;

// Builds the examples as plain data and runs them through the encoders and writers, giving each
// file's bytes with its name and folder. SmallImage() is the picture behind the image files, the
// sprite's true-colour part and the arm's image, and the palette and .rma files borrow from the
// sprite and the model, so changing one example can alter several files. The values come from
// constants alone, so a test can compare what it loaded with a fresh call.
Image SmallImage()
{
    Image image({3, 2}, Argb(0xFF102030));
    image.Set({0, 0}, kColourKey);
    image.Set({2, 1}, Argb(0x80F0C090));
    return image;
}

SpriteData SmallSprite()
{
    SpriteData sprite{.paletteImages = {{{3, 3}, {1, 2, 3, 4, 5, 6, 7, 8, 0}}}, .trueColourImages = {SmallImage()}};
    sprite.palette[3] = Argb(0xFF112233);
    return sprite;
}

ActData SmallAct()
{
    const ACT_LAYER layer{-4, -9, 0, true, Argb(0x11223344), 1.5f, 2.5f, -30, SpriteType::TrueColour};
    // The motion without layers comes before the filled one and the action without motions comes
    // last, so zero counts occur next to filled entries.
    return {.actions = {{.motions = {{}, {{layer}, {{-1, 2, 3}}, 0}}, .delay = 6}, {}}, .events = {"step.wav"}};
}

AttrData SmallGrid()
{
    AttrData grid{3, 2, std::vector<ATTR_CELL>(6)};
    grid.cells[0].type = CellType::Wall;
    grid.cells[1].type = CellType::Cliff;
    grid.cells[2].type = CellType{3};
    grid.cells[4].heights = {0, -10, -20, 10};
    return grid;
}

GroundData SmallGround()
{
    GND_LIGHTMAP lightmap;
    lightmap.shadow[63] = 200;
    lightmap.colour[9] = Rgb(0x010203);
    return {2,
            1,
            12,
            {"a.bmp", "b.bmp"},
            {lightmap},
            {{{1, 2, 3, 4}, {5, 6, 7, 8}, 1, 0, Argb(0xFF445566)}},
            {{{1, 2, 3, 4}, 0, -1, 7}, {}}};
}

WorldData SmallWorld()
{
    return {.attrFile = "a.gat",
            .groundFile = "a.gnd",
            .light = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}},
            .extents = {-1, 2, -3, 4},
            .water = {5, 6, 7, 8, 9, 10},
            .models = {{"oak", "oak.rsm", "trunk", {1, 2, 3}, {4, 5, 6}, {7, 8, 9}, 10, 11, 12}},
            .effectSources = {{"torch", {1, 2, 3}, 47, 5, {6, 7, 8, 9}}},
            .soundSources = {{"brook", "brook.wav", {1, 2, 3}, 4, 5, 6, 7, 8}}};
}

ModelData SmallModel()
{
    // A floor and, at a right angle along its edge, a wall.
    MODEL_NODE node{.name = "root", .alpha = 128, .textureNames = {"small.bmp", "missing.bmp"}, .position = {1, 2, 3}};
    // Faces name vertices by index: the floor 0, 1, 2 lies in y = 0, the wall 0, 3, 1 in z = 0,
    // and they share the edge from 0 to 1. The floor's texture 1 is missing.bmp, which
    // SmallFiles() does not supply.
    node.mesh = {.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {0, -1, 0}},
                 .textureVertices = {{1, 0.25f, 0.75f}},
                 .faces = {{.vertices = {0, 1, 2}, .textureIndex = 1, .isTwoSided = true}, {.vertices = {0, 3, 1}}}};
    // SmallFiles() takes the keys for small.rma from children[0], so the vane must stay the first
    // child.
    node.children = {
        {.name = "vane", .positionKeys = {{{0, {}}, {100, {0, 8, 0}}}}, .rotationKeys = {{{5, {0, 1, 0, 0}}}}}};
    return {ShadeType::Smooth,
            100,
            {node},
            {{.halfSize = {1, 2, 3}, .centre = {4, 5, 6}, .rotation = {7, 8, 9}, .isTopOnly = true}}};
}

std::vector<STR_LAYER> SmallEffect()
{
    // Counts up by field, with the animation type in twentieth place between 19 and 21, so that
    // two swapped fields show.
    const STR_LAYER_STATE values{
        1,  2,  3,  4,  5,  6, {7, 8, 9, 10}, {11, 12, 13, 14}, {15, 16, 17, 18}, 19, StrAniType::Loop, 21, 22, 23,
        24, 25, 26, 27, 28, 29};
    return {{}, {{"spark", "ring.tga"}, {{30, true, values}}}};
}

SkinnedModelData SmallArm()
{
    const C3dQuaternion bent = C3dQuaternion::FromAxis({0, 0, 1}, ToRadians(90));
    // Bone offsets add up along the parents, which puts the elbow at y = 10 and the hair at 20.
    // The elbow's joint first shifts by -10, so the tip vertex at y = 20 lies 10 from the elbow
    // and turns about it, not about the origin. No joint names the hair.
    SkinnedModelData arm{.bones = {{.name = "shoulder"}, {"elbow", 0, {0, 10, 0}}, {"hair", 1, {0, 10, 0}}},
                         .meshes = {{.vertices = {{{-2, 0, 0}, {1, 0, 0}},
                                                  {{2, 10, 0}, {1, 0, 0}},
                                                  {{0, 20, 0}, {1, 0, 0}, 0.25f, 0.5f}},
                                     .influences = {{}, {{0, 1}, {2, 2}}, {{1}}},
                                     .indices = {0, 2, 1},
                                     .joints = {{0}, {1, {.translation = {0, -10, 0}}}},
                                     .image = 0}},
                         .images = {SmallImage()}};
    arm.animations[3] = {{.bone = 1, .seconds = {0, 2}, .values = {{0, 0, 0, 1}, {bent.x, bent.y, bent.z, bent.w}}}};
    arm.animations[19] = {{0, BoneProperty::Position, true, {0, 1, 2}, {{}, {5}, {9}}}};
    return arm;
}

std::vector<SmallFile> SmallFiles()
{
    return {
        {"small.bmp", "data/texture/", EncodeImage(SmallImage(), ImageFormat::Bmp)},
        {"small.tga", "data/texture/", EncodeImage(SmallImage(), ImageFormat::Tga)},
        {"small.jpg", "data/texture/", EncodeImage(SmallImage(), ImageFormat::Jpeg)},
        {"small.ebm", "_tmpEmblem/", WriteEbm(SmallImage())},
        {"small.spr", "data/sprite/", WriteSpr(SmallSprite())},
        {"small.act", "data/sprite/", WriteAct(SmallAct())},
        {"small.pal", "data/palette/", WritePal(SmallSprite().palette)},
        {"small.imf", "data/imf/", WriteImf({{{0, 1}}, {{1, 0}}})},
        {"small.gat", "data/", WriteGat(SmallGrid())},
        {"small.gnd", "data/", WriteGnd(SmallGround())},
        {"small.rsw", "data/", WriteRsw(SmallWorld())},
        {"small.rsm", "data/model/", WriteRsm(SmallModel())},
        {"small.rma", "data/model/", WriteRma({100, {{"vane", SmallModel().nodes[0].children[0].positionKeys}}})},
        {"small.gr2", "data/model/", WriteGr2(SmallArm())},
        {"small.str", "data/texture/effect/", WriteStr(SmallEffect())},
        {"small.wav", "data/wav/", EncodeSound(Synthesise({{0, 0.005f, 440}}))},
    };
}

Formats::Formats()
{
    // Set first, so that lines reported while types and textures are being set up are caught too.
    // The sink keeps this, and m_reports is already built when the body runs.
    SetReportSink([this](std::string_view line) { m_reports.emplace_back(line); });
    RegisterResourceTypes(m_resources);
    LoadTexturesFromResources(m_textures);
}

Formats::~Formats()
{
    // Runs before the members are destroyed, so no later report can reach a dead m_reports.
    SetReportSink({});
}
