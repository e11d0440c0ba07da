// The houses, trees and furniture of the sample maps. A person is about 12 units tall.
#include "sample/content/Scenery.h"
#include "sample/kit/MeshBuilder.h"
#include "sample/kit/Writers.h"

#include <fmt/format.h>

namespace sample {
namespace {

// Shapes each prop as a mesh of boxes, lathed profiles, polygons and roofs, wraps it in one or two
// model nodes and writes it to the folder as a model file. The shaping functions only return
// geometry; AddProps alone touches the folder, and it returns the props with their file, model,
// footprint and light. It first makes the Skins, which the shaping functions read. In a mesh y
// grows upwards from the ground at 0. Skins only name their textures, whose files are not made
// here.
constexpr float kBay = 15;            // the width and height of one panel of a house's wall
// Used both as the length of the animation and as the time of the last rotation key, so that one
// full turn fills the animation. It should stay divisible by 4, as the keys lie a quarter apart.
constexpr int kTurnTime = 9600;       // of whatever turns
constexpr float kTurningSpeed = 0.6f; // eight seconds for that

// Makes a texture name, so "bark" becomes prop\bark.bmp. The doors, windows and wall panels pass a
// tile of 0.
Skin Painted(std::string_view name, float tile = 20)
{
    return {fmt::format("prop\\{}.bmp", name), tile};
}

// The first four have no default and are filled by position in AddProps. They share one type, so a
// changed order would still compile and swap the textures. The others always have the same names.
struct Skins {
    Skin masonry, rock, planks, darkness;
    Skin bark = Painted("bark", 10), iron = Painted("iron"), brass = Painted("brass"), flame = Painted("flame", 6),
         water = Painted("water", 16), plaster = Painted("plaster");
};

// `storeys` are rows of bays from the ground up: 'd' a door, 'w' a window, '.' plain. They make the front and the back.
MeshBuilder House(const Skins& skins, std::string_view roof, const std::vector<std::string_view>& storeys)
{
    // The depth is two bays because the side walls below are written as two panels each.
    constexpr float kPlinth = 1.5f, kDepth = 2 * kBay, kRoofHeight = 13;
    // Taken from the first storey, so there must be one, and all storeys need the same number of
    // bays for the corners to meet. "wwdww" gives 5 times 15, or 75.
    const float width = kBay * static_cast<float>(storeys[0].size());
    MeshBuilder mesh;
    mesh.Box(skins.masonry, {}, {width + 1.5f, kPlinth, kDepth + 1.5f});

    float floor = kPlinth;
    // Lays one panel per letter and moves `start` on by `step`. The last point given to Polygon
    // lies inside the house, which tells the panel which side is its back. `floor` is captured by
    // reference, so each storey uses its own height.
    const auto addWall = [&](std::string_view bays, C3dVector start, const C3dVector& step) {
        const C3dVector up{0, kBay, 0};
        for (const char bay : bays) {
            // Any letter but 'd' and 'w' becomes plain wall, so a mistyped one goes unnoticed.
            const Skin skin = Painted(bay == 'd' ? "door" : bay == 'w' ? "window" : "wall", 0);
            mesh.Polygon(skin, {start, start + step, start + step + up, start + up}, {0, floor, 0});
            start += step;
        }
    };
    for (const std::string_view bays : storeys) {
        // The front runs to the right and the back to the left, so the back is the front after
        // half a turn, door included.
        addWall(bays, {-width / 2, floor, -kBay}, {kBay, 0, 0});
        addWall(bays, {width / 2, floor, kBay}, {-kBay, 0, 0});
        addWall("w.", {width / 2, floor, -kBay}, {0, 0, kBay});
        // Starts at the back where the other side starts at the front. With the letters reversed,
        // the windows of both sides fall in the front half.
        addWall(".w", {-width / 2, floor, kBay}, {0, 0, -kBay});
        floor += kBay;
    }
    // By now `floor` is the top of the walls: 16.5 for one storey, 31.5 for two.
    mesh.Roof(Painted(roof), Painted("wall", kBay), {0, floor, 0}, {width, kRoofHeight, kDepth}, 2.5f);
    // The chimney starts 6 above the walls, inside the roof, and rises 11 to end at 17, which is 4
    // above the ridge at 13. The thin dark box on its top is the flue.
    mesh.Box(skins.masonry, {width / 4, floor + 6, 4}, {4.5f, 11, 4.5f});
    return mesh.Box(skins.darkness, {width / 4, floor + 17, 4}, {3, 0.2f, 3});
}

// `part` turns about the axis for ever, at a point of the builder's space.
MODEL_NODE WithTurningPart(const MeshBuilder& body, const MeshBuilder& part, const C3dVector& at, const C3dVector& axis)
{
    MODEL_NODE root = body.Node("body");
    // The reference points into root.children, so don't add another child while it is in use.
    MODEL_NODE& turning = root.children.emplace_back(part.Node("turning"));
    // Nodes count y downwards and the builder upwards, hence the sign: the windmill's hub at 32
    // becomes -32.
    turning.position = {at.x, -at.y, at.z};
    // Five keys at 0, 2400, 4800, 7200 and 9600 go from 0 to 360 degrees. With only the first and
    // last, both would be the same attitude and nothing would turn; quarter steps also fix the
    // direction. The last key matches the first, so the loop has no jump.
    for (int quarter = 0; quarter <= 4; ++quarter) {
        const float radians = ToRadians(90 * static_cast<float>(quarter));
        turning.rotationKeys.keys.push_back({quarter * kTurnTime / 4, C3dQuaternion::FromAxis(axis, radians)});
    }
    return root;
}

MODEL_NODE Windmill(const Skins& skins)
{
    // The sails are built around their own origin, the hub, since that is the point they turn
    // about.
    MeshBuilder body, sails;
    // Profile points are a radius and a height. The plaster begins at {13, 10}, where the masonry
    // ends, so no gap shows.
    body.Lathe(skins.masonry, {}, {{14, 0}, {13, 10}}).Lathe(skins.plaster, {}, {{13, 10}, {10, 34}});
    // Starts at 33, one below the top of the wall, and is wider than it, which makes eaves and
    // hides the joint.
    body.Lathe(Painted("roof_teal"), {}, {{12.5f, 33}, {0, 46}});
    body.Box(Painted("door", 0), {0, 0, -9}, {11, 13, 9}).Box(skins.bark, {0, 31, -12}, {2, 2, 7});
    for (const Vec way : {Vec{1, 0}, Vec{0, 1}, Vec{-1, 0}, Vec{0, -1}}) {
        // Turns a point given along and beside a sail into that sail's direction. For the way {0,
        // 1}, 5 out and 0.7 aside becomes x -0.7 and y 5.
        const auto at = [&](float out, float aside, float north) {
            return C3dVector{way.x * out - way.y * aside, way.y * out + way.x * aside, north};
        };
        // A polygon shows one side only, so each is laid twice, with the point behind it once on
        // either side.
        for (const float behind : {-1.0f, 1.0f}) {
            sails.Polygon(Painted("awning", 6), {at(5, 0.7f, 0), at(23, 0.7f, 0), at(23, 7, 0), at(5, 5, 0)},
                          {0, 0, behind});
            sails.Polygon(skins.bark, {at(0, -0.7f, 0), at(24, -0.7f, 0), at(24, 0.7f, 0), at(0, 0.7f, 0)},
                          {0, 0, behind});
        }
    }
    // The axle's box is 2 high from 31, so its middle is at 32, and it reaches forward to -15.5.
    // The sails turn just in front of it.
    return WithTurningPart(body, sails, {0, 32, -15.6f}, {0, 0, 1});
}

MODEL_NODE Fountain(const Skins& skins)
{
    // The basin, the bowl and both waters share this style, so their corners coincide and the
    // water fits its rim.
    constexpr LatheStyle kRound{.sides = 12};
    MeshBuilder body, wheel;
    // Climbs the outer step, crosses the rim at 4 and goes down the inside to 2.5, just below the
    // water at 2.8.
    body.Lathe(skins.masonry, {}, {{17, 0}, {17, 1}, {15.5f, 1}, {15.5f, 4}, {13, 4}, {13, 2.5f}}, kRound);
    body.Lathe(skins.water, {}, {{13, 2.8f}, {0, 2.8f}}, kRound);
    body.Lathe(skins.plaster, {}, {{3.5f, 2.5f}, {1.8f, 5}, {1.8f, 7.5f}, {6.5f, 10}, {6.5f, 10.8f}, {5.5f, 10.8f}},
               kRound);
    body.Lathe(skins.water, {}, {{5.6f, 10.7f}, {0, 10.7f}}, kRound);
    body.Lathe(skins.brass, {}, {{1, 10.5f}, {0.5f, 14}, {1.7f, 15.5f}, {0, 18}}, {.isSmooth = true});
    // Jets that go round with the spout.
    for (int jet = 0; jet < 4; ++jet) {
        // The jets stand 8 from the middle, outside the bowl's 6.5 and inside the basin's 13.
        const Vec foot = Polar({}, 8, 90 * static_cast<float>(jet));
        wheel.Lathe(skins.water, {foot.x, 0, foot.y}, {{2, 0}, {0.6f, 0.8f}, {0.4f, 4}, {1, 5}, {0, 6}},
                    {.sides = 5, .isSmooth = true});
    }
    // Raised by 2.8, the height of the water, as the jets start at 0 in their own mesh.
    return WithTurningPart(body, wheel, {0, 2.8f, 0}, {0, 1, 0});
}

// A rounded lump, widest at 0.3 of its height and closed at the top. It adds to the mesh it is
// given and returns the same one, so callers may ignore the result. Leaves keep it smooth; rocks
// pass false for hard faces.
MeshBuilder& Blob(MeshBuilder& mesh, const Skin& skin, const C3dVector& base, float radius, float height,
                  bool isSmooth = true)
{
    return mesh.Lathe(skin, base,
                      {{radius * 0.55f, 0},
                       {radius, height * 0.3f},
                       {radius * 0.9f, height * 0.62f},
                       {radius * 0.5f, height * 0.9f},
                       {0, height}},
                      {.sides = 7, .isSmooth = isSmooth, .roughness = 0.14f});
}

MeshBuilder Oak(const Skins& skins, std::string_view leaves)
{
    const Skin crown = Painted(leaves, 14);
    MeshBuilder mesh;
    mesh.Lathe(skins.bark, {}, {{3, 0}, {1.7f, 2.5f}, {1.4f, 14}}, {.sides = 6, .isSmooth = true});
    Blob(mesh, crown, {0, 15, 0}, 9, 14);
    // Three lower lumps a third of a turn apart. Adding degrees / 150 puts them at 11.2, 12 and
    // 12.8, so the crown isn't level.
    for (const float degrees : {30.0f, 150.0f, 270.0f}) {
        const Vec aside = Polar({}, 6, degrees);
        Blob(mesh, crown, {aside.x, 11 + degrees / 150, aside.y}, 6.5f, 10);
    }
    return mesh;
}

MeshBuilder Pine(const Skins& skins)
{
    MeshBuilder mesh;
    mesh.Lathe(skins.bark, {}, {{2, 0}, {1.2f, 8}}, {.sides = 5});
    // Each cone starts 6.5 higher and is 2 narrower and 1 lower than the last. The first reaches
    // from 6 to 18 and the second starts at 12.5, so they overlap and hide the trunk's end at 8.
    for (const float tier : {0.0f, 1.0f, 2.0f, 3.0f}) {
        mesh.Lathe(Painted("needles", 12), {0, 6 + 6.5f * tier, 0}, {{10 - 2 * tier, 0}, {0, 12 - tier}},
                   {.sides = 9, .isSmooth = true, .roughness = 0.12f});
    }
    return mesh;
}

MeshBuilder Tower(const Skins& skins)
{
    MeshBuilder mesh;
    mesh.Lathe(skins.masonry, {}, {{11, 0}, {10, 24}, {12, 26}, {12, 29}});
    // The roof starts half a unit below the wall's top at 29 and juts out 1.5 beyond it.
    return mesh.Lathe(Painted("roof_teal"), {}, {{13.5f, 28.5f}, {0, 42}});
}

MeshBuilder Lamp(const Skins& skins)
{
    // Glass and cap have the same four sides, so their edges line up.
    constexpr LatheStyle kSquare{.sides = 4};
    MeshBuilder mesh;
    mesh.Lathe(skins.iron, {}, {{1.5f, 0}, {0.5f, 2}, {0.4f, 13}, {1.3f, 13.5f}}, {.sides = 6});
    mesh.Lathe(skins.flame, {}, {{1.3f, 13.5f}, {1.9f, 16.5f}}, kSquare);
    return mesh.Lathe(skins.iron, {}, {{2.4f, 16.5f}, {0, 18.5f}}, kSquare);
}

// Four posts, `size.y` high, at the corners of a rectangle.
MeshBuilder Legs(const Skins& skins, const C3dVector& size)
{
    MeshBuilder mesh;
    for (const float x : {-0.5f, 0.5f}) {
        for (const float z : {-0.5f, 0.5f})
            mesh.Box(skins.bark, {x * size.x, 0, z * size.z}, {0.9f, size.y, 0.9f});
    }
    return mesh;
}

MeshBuilder Stall(const Skins& skins)
{
    const Skin awning = Painted("awning", 5);
    // The posts are 13 high because the awning rests at 13. The heaps of goods start at 5, the top
    // of the counter.
    MeshBuilder mesh = Legs(skins, {16, 13, 9});
    mesh.Box(skins.planks, {0, 0, -3}, {16, 5, 5}).Roof(awning, awning, {0, 13, 0}, {17, 3, 10}, 1);
    Blob(mesh, Painted("leaves", 6), {-4, 5, -3.5f}, 2, 2);
    return Blob(mesh, Painted("leaves_autumn", 6), {3, 5, -3.5f}, 2, 2);
}

MeshBuilder Fence(const Skins& skins)
{
    MeshBuilder mesh;
    // The posts are 10 apart in a piece 20 long, so pieces set end to end keep that spacing: the
    // next post falls at 12.5.
    for (const float x : {-7.5f, 2.5f})
        mesh.Box(skins.bark, {x, 0, 0}, {1.2f, 7, 1.2f});
    return mesh.Box(skins.planks, {0, 2, 0}, {20, 1, 0.6f}).Box(skins.planks, {0, 4.8f, 0}, {20, 1, 0.6f});
}

MeshBuilder CaveMouth(const Skins& skins)
{
    MeshBuilder mesh;
    Blob(mesh, skins.rock, {-14, 0, 0}, 9, 21, false);
    Blob(mesh, skins.rock, {14, 0, 0}, 9, 19, false);
    Blob(mesh, skins.rock, {0, 15, 2}, 16, 12, false);
    // The darkness is 20 wide and the rocks at either side reach in to about 5 from the middle, so
    // they cover its edges. Its top at 18 is hidden by the rock that starts at 15.
    return mesh.Box(skins.darkness, {0, 0, 3}, {20, 18, 8});
}

MeshBuilder Glowcaps(const Skins& skins)
{
    MeshBuilder mesh;
    // The middle number is a scale, not a height; the vector only serves to hold three numbers.
    // All three caps stand on the ground.
    for (const auto [x, size, z] : {C3dVector{0, 1, 0}, C3dVector{4, 0.55f, -2}, C3dVector{-3.5f, 0.4f, -2.5f}}) {
        mesh.Lathe(skins.plaster, {x, 0, z}, {{1.2f * size, 0}, {0.7f * size, 6 * size}}, {.sides = 5});
        // The cap starts at 5 times the size and the stem ends at 6 times, so the stem's top is
        // inside it.
        mesh.Lathe(Painted("glowcap", 8), {x, 5 * size, z}, {{4.5f * size, 0}, {3 * size, 2.2f * size}, {0, 3 * size}},
                   {.isSmooth = true});
    }
    return mesh;
}

MeshBuilder Table(const Skins& skins)
{
    MeshBuilder mesh = Legs(skins, {11, 4.5f, 6});
    // The board lies on legs 4.5 high and is 0.9 thick, so what stands on it starts at 5.4.
    mesh.Box(skins.planks, {0, 4.5f, 0}, {14, 0.9f, 9});
    mesh.Lathe(skins.plaster, {-3, 5.4f, 0}, {{1.2f, 0}, {2, 0.6f}, {0, 0.3f}});
    return mesh.Lathe(skins.flame, {2, 5.4f, 1}, {{0.5f, 0}, {0.5f, 2}, {0, 3}}, {.sides = 5});
}

MeshBuilder Hearth(const Skins& skins)
{
    MeshBuilder mesh;
    mesh.Box(skins.masonry, {}, {18, 11, 7}).Box(skins.masonry, {0, 11, 1}, {11, 11, 5});
    // The masonry's front is at -3.5 and this box reaches to -3.7, so the dark opening shows in
    // front of the stone.
    mesh.Box(skins.darkness, {0, 0, -3}, {11, 8, 1.4f});
    return mesh.Lathe(skins.flame, {0, 0, -4}, {{2, 0}, {3, 1.5f}, {0, 6.5f}}, {.sides = 5, .roughness = 0.3f});
}

} // namespace

Props AddProps(Folder& folder, const Materials& materials)
{
    // In the order of the first four members of Skins.
    const Skins skins{{TextureOf(materials.masonry)},
                      {TextureOf(materials.rock)},
                      {TextureOf(materials.planks)},
                      {TextureOf(materials.darkness)}};
    // Completes the given prop and writes its model. "lamp" is stored as model\tarn\lamp.rsm,
    // while prop.file keeps tarn\lamp.rsm without the first folder. The model must be set before
    // it is written.
    const auto addNode = [&](std::string_view name, MODEL_NODE root, Prop prop) {
        prop.file = fmt::format("tarn\\{}.rsm", name);
        prop.model = {.shadeType = ShadeType::Smooth, .animationLength = kTurnTime, .nodes = {std::move(root)}};
        folder.Add("model\\" + prop.file, WriteRsm(prop.model));
        return prop;
    };
    const auto add = [&](std::string_view name, const MeshBuilder& mesh, Prop prop) {
        return addNode(name, mesh.Node("body"), std::move(prop));
    };
    // Blob returns a reference to the local mesh, but the lambda returns by value, so the caller
    // gets a copy.
    const auto blob = [](const Skin& skin, float radius, float height, bool isSmooth) {
        MeshBuilder mesh;
        return Blob(mesh, skin, {}, radius, height, isSmooth);
    };
    // Footprints count one for every 5 units: a cottage of three bays is 45 by 30 and takes 9 by
    // 6. `tree` and `small` are copied for each prop that uses them.
    const Prop tree{.footprint = {1.4f, 1.4f}, .onMinimap = ink::kPine};
    const Prop small{.footprint = {1.2f, 1.2f}};
    const Ink firelight = Hex(0xFFA040, 0.3f);

    // The entries must follow the order of the members of Props, and the files are added in that
    // order. Only the windmill and the fountain call addNode directly, as they have a second,
    // turning node, and they alone set an animation speed.
    return {
        .cottages = {add("cottage_red", House(skins, "roof_red", {"wdw"}),
                         {.footprint = {9, 6}, .onMinimap = ink::kRed}),
                     add("cottage_teal", House(skins, "roof_teal", {"dw"}),
                         {.footprint = {6, 6}, .onMinimap = ink::kTeal}),
                     add("cottage_ochre", House(skins, "roof_ochre", {".dw"}),
                         {.footprint = {9, 6}, .onMinimap = ink::kOrange})},
        .inn = add("inn", House(skins, "roof_red", {"wwdww", "w.w.w"}), {.footprint = {15, 6}, .onMinimap = ink::kRed}),
        .windmill = addNode("windmill", Windmill(skins),
                            {.footprint = {6, 6}, .onMinimap = ink::kPaper, .animationSpeed = kTurningSpeed}),
        .tower = add("tower", Tower(skins), {.footprint = {4, 4}, .onMinimap = ink::kTeal}),
        .fountain = addNode("fountain", Fountain(skins),
                            {.footprint = {6.4f, 6.4f}, .onMinimap = ink::kSky, .animationSpeed = kTurningSpeed}),
        .lamp = add("lamp", Lamp(skins), {.footprint = {1, 1}, .glow = firelight.Alpha(0.4f), .glowReach = 3}),
        .stall = add("stall", Stall(skins), {.footprint = {3.4f, 2}}),
        .bench = add("bench", Legs(skins, {9, 2.6f, 2}).Box(skins.planks, {0, 2.6f, 0}, {12, 0.7f, 3.6f}),
                     {.footprint = {2.4f, 1}}),
        .barrel =
            add("barrel",
                MeshBuilder().Lathe({skins.planks.texture, 12}, {}, {{2.2f, 0}, {2.8f, 3}, {2.2f, 6}, {0, 6}}), small),
        .crate = add("crate", MeshBuilder().Box({skins.planks.texture, 10}, {}, {5, 5, 5}), small),
        .fence = add("fence", Fence(skins), {.footprint = {4, 1}}),
        .oak = add("oak", Oak(skins, "leaves"), tree),
        .autumnOak = add("oak_autumn", Oak(skins, "leaves_autumn"), tree),
        .pine = add("pine", Pine(skins), tree),
        .bush = add("bush", blob(Painted("leaves", 10), 4, 5.5f, true), small),
        .boulder = add("boulder", blob(skins.rock, 4.5f, 5, false), {.footprint = {1.6f, 1.6f}}),
        .caveMouth = add("cave_mouth", CaveMouth(skins), {.footprint = {9, 4}, .onMinimap = ink::kNight}),
        .stalagmite = add("stalagmite",
                          MeshBuilder().Lathe(skins.rock, {}, {{4, 0}, {2.2f, 5}, {1.3f, 11}, {0, 17}},
                                              {.sides = 6, .roughness = 0.2f}),
                          small),
        .glowcap = add("glowcap", Glowcaps(skins), {.footprint = {1, 1}, .glow = Hex(0x30D8C8, 0.4f), .glowReach = 6}),
        .table = add("table", Table(skins), {.footprint = {3, 2}, .glow = firelight.Alpha(0.4f), .glowReach = 5}),
        .counter =
            add("counter", MeshBuilder().Box(skins.bark, {}, {38, 5.5f, 4}).Box(skins.planks, {0, 5.5f, 0}, {40, 1, 6}),
                {.footprint = {8, 1.2f}}),
        .hearth = add("hearth", Hearth(skins), {.footprint = {3.6f, 2}, .glow = firelight, .glowReach = 8}),
    };
}

} // namespace sample
