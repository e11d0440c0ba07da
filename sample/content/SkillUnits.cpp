// What skills leave on the ground: the traps, and the letters of graffiti.
#include "base/CodePage.h"
#include "sample/kit/MeshBuilder.h"
#include "sample/kit/Painter.h"
#include "sample/kit/Writers.h"

#include <fmt/format.h>

namespace sample {
namespace {

// Writes one small animated model for each entry of the trap table, and one picture holding a grid
// of letters. A trap is a coloured plate with two iron jaws as its children; the iron texture is
// added once and shared, while each plate gets its own. This time is the length of the animation,
// and the jaws reach their shut pose halfway through it.
constexpr int kSnapTime = 300;

struct Trap {
    std::string file; // under "model\"
    Ink colour;
};

// The position in this table numbers the plate textures, from plate0.bmp to plate18.bmp.
const Trap kTraps[] = {
    {"외부소품\\트랩03_3.rsm"_ko, ink::kOrange},  {"외부소품\\트랩02.rsm"_ko, ink::kSky},
    {"외부소품\\트랩01.rsm"_ko, ink::kSteel},     {"외부소품\\트랩03.rsm"_ko, ink::kWood},
    {"외부소품\\트랩03_6.rsm"_ko, ink::kGold},    {"외부소품\\트랩03_4.rsm"_ko, ink::kSand},
    {"외부소품\\트랩03_5.rsm"_ko, ink::kWhite},   {"외부소품\\트랩03_2.rsm"_ko, ink::kBlue},
    {"외부소품\\트랩04.rsm"_ko, ink::kRed},       {"외부소품\\트랩05.rsm"_ko, ink::kRose},
    {"event\\3차트랩_변화01.rsm"_ko, ink::kRose}, {"event\\3차트랩_변수01.rsm"_ko, ink::kTeal},
    {"event\\3차트랩_변지01.rsm"_ko, ink::kSand}, {"event\\3차트랩_변풍01.rsm"_ko, ink::kGreen},
    {"event\\3차트랩_화01.rsm"_ko, ink::kRed},    {"event\\3차트랩_수01.rsm"_ko, ink::kSky},
    {"event\\3차트랩_풍01.rsm"_ko, ink::kViolet}, {"event\\3차트랩_지01.rsm"_ko, ink::kWood},
    {"event\\3차트랩_가시01.rsm"_ko, ink::kPine},
};

Skin AddPlainSkin(Folder& folder, std::string name, Ink colour)
{
    // The texture must be added before the name is moved into the skin.
    AddTexture(folder, name, Canvas(4, 4, colour));
    return {.texture = std::move(name)};
}

// Half a ring of teeth, hinged on the middle line; `side` is 1 or -1.
MODEL_NODE Jaw(const Skin& iron, float side)
{
    MeshBuilder mesh;
    // Seven teeth, at 15, 40 and so on up to 165 degrees, on a radius of 7.
    for (int degrees = 15; degrees < 180; degrees += 25) {
        const C3dVector base{side * GetSin(degrees) * 7, 0, GetCos(degrees) * 7};
        mesh.Lathe(iron, base, {{1.7f, 0}, {1.7f, 0.8f}, {0, 3.5f}}, {.sides = 4});
    }
    MODEL_NODE jaw = mesh.Node(side > 0 ? "right" : "left");
    jaw.position = {0, -0.5f, 0};
    // The angle changes sign with the side, so the two jaws turn towards each other.
    const C3dQuaternion shut = C3dQuaternion::FromAxis({0, 0, 1}, ToRadians(-75 * side));
    jaw.rotationKeys.keys = {{0, {}}, {kSnapTime / 2, shut}};
    return jaw;
}

void AddTrap(Folder& folder, const Trap& trap, const Skin& iron)
{
    // The index comes from the address, so the trap has to be an element of kTraps itself, not a
    // copy.
    const Skin plate = AddPlainSkin(folder, fmt::format("trap\\plate{}.bmp", &trap - kTraps), trap.colour);
    MODEL_NODE root = MeshBuilder().Lathe(plate, {}, {{5, 0}, {5, 1.2f}, {3, 2}, {0, 2}}, {.sides = 10}).Node("plate");
    root.children = {Jaw(iron, 1), Jaw(iron, -1)};
    folder.Add("model\\" + trap.file, WriteRsm({.animationLength = kSnapTime, .nodes = {std::move(root)}}));
}

// Eight cells a row. The client shows only the left half of the question mark's.
Canvas GraffitiLetters()
{
    // The 64 characters fill the 8 by 8 grid exactly. The space keeps its cell, or the characters
    // after it would move.
    constexpr std::string_view kCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz ?0123456789";
    Canvas canvas(256, 256);
    for (size_t index = 0; index < kCharacters.size(); ++index) {
        // The question mark is index 53, in column 5, so its centre lies at 160 + 8 = 168 instead
        // of 176.
        const float width = kCharacters[index] == '?' ? 16 : 32;
        canvas.Text(kCharacters.substr(index, 1), {index % 8 * 32 + width / 2, index / 8 * 32 + 14.0f},
                    {.height = 29, .ink = ink::kGold, .bold = true, .outline = ink::kRed, .maxWidth = width - 2});
    }
    return canvas;
}

} // namespace

SAMPLE_AREA(SkillUnits)
{
    const Skin iron = AddPlainSkin(folder, "trap\\iron.bmp", ink::kSteel);
    for (const Trap& trap : kTraps)
        AddTrap(folder, trap, iron);
    AddTexture(folder, "effect\\alpabet.bmp", GraffitiLetters());
}

} // namespace sample
