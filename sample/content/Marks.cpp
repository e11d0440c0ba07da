// The sprites that hang over actors and fly between them: digits, words, emotions, status marks and projectiles.
#include "base/CodePage.h"
#include "sample/kit/Painter.h"
#include "sample/kit/SpriteBuilder.h"

namespace sample {

namespace {

// Small glyphs and words are painted and stored as sprites that bob on the spot. A picture becomes
// one layer, Bobbing turns the layer into an action of several frames, and a SpriteBuilder gathers
// the actions and writes them to the folder. The order of adding is the numbering, so it decides
// which digit, word or emotion a number shows. Most marks go through AddMark, which repeats one
// action for all directions.
constexpr int kDirections = 8;

ACT_LAYER AddPainted(SpriteBuilder& sprite, const Picture& picture)
{
    // Half the size as the anchor centres the picture, so marks of different sizes sit around the
    // same point. The layer returned can be used in many frames without painting again.
    return sprite.AddImage(Paint(picture), {picture.size.width / 2, picture.size.height / 2}, SpriteType::TrueColour);
}

Picture Word(std::string text, Size size, Ink tint)
{
    return {.size = size, .kind = Kind::Heading, .label = std::move(text), .tint = tint};
}

Picture Icon(Glyph glyph, int side = 26)
{
    return {.size = {side, side}, .kind = Kind::Icon, .glyph = glyph};
}

// Bobs up and down for so many frames.
ACT_ACTION Bobbing(ACT_LAYER layer, int frames)
{
    // One full bob takes six frames. The callers ask for 6, 12 or 18, so the last frame leads back
    // into the first; another count could make the loop jump.
    constexpr int kOffsets[] = {0, -1, -2, -3, -2, -1};
    ACT_ACTION action;
    for (int frame = 0; frame < frames; ++frame) {
        action.motions.push_back({{layer}});
        // The frame has its own copy of the layer, so offsets do not add up: frame 7 takes entry 7
        // % 6 = 1 and moves by -1 from the original place.
        action.motions.back().layers[0].y += kOffsets[frame % std::size(kOffsets)];
    }
    return action;
}

// Under each of the stems, so that an act of another name can go with the first one's spr.
void AddMark(Folder& folder, const std::vector<std::string>& stems, const Picture& picture, int actions = kDirections)
{
    SpriteBuilder sprite;
    // Painted once, before the loop: the actions share the one image, and the mark looks the same
    // from whichever direction.
    const ACT_LAYER layer = AddPainted(sprite, picture);
    for (int action = 0; action < actions; ++action)
        sprite.AddAction(Bobbing(layer, 12));
    sprite.AddToEach(folder, stems);
}

// For the usual case of a single name; it wraps the name in a list and hands on to the version
// above.
void AddMark(Folder& folder, const std::string& stem, const Picture& picture, int actions = kDirections)
{
    AddMark(folder, std::vector{stem}, picture, actions);
}

void AddDigits(Folder& folder)
{
    SpriteBuilder sprite;
    ACT_ACTION digits;
    // The ten digits are frames of one action, in order, so the frame's number is the digit
    // itself.
    for (int digit = 0; digit <= 9; ++digit)
        digits.motions.push_back({{AddPainted(sprite, Word(std::to_string(digit), {12, 16}, ink::kWhite))}});
    sprite.AddAction(digits);
    sprite.AddTo(folder, "이팩트\\숫자"_ko);
}

void AddWords(Folder& folder, std::string_view stem)
{
    SpriteBuilder sprite;
    // Here the words are separate actions instead: 0 is the miss, 1 the guard, 2 the star and 3
    // the lucky one. Putting a word in between would shift those after it.
    for (const Picture& picture : {Word("Miss", {44, 18}, ink::kWhite), Word("Guard", {52, 18}, ink::kSky),
                                   Icon(Glyph::Star, 34), Word("Lucky!", {56, 18}, ink::kGold)})
        sprite.AddAction(Bobbing(AddPainted(sprite, picture), 6));
    sprite.AddTo(folder, stem);
}

// The last six are the marks of quests.
void AddEmotions(Folder& folder)
{
    constexpr int kFirstQuestMark = 80;
    // Exclaim and Question have to stay the first two, because the quest marks below pick layers 0
    // and 1.
    constexpr Glyph kFeelings[] = {Glyph::Exclaim, Glyph::Question, Glyph::Note,  Glyph::Heart,
                                   Glyph::Drop,    Glyph::Sun,      Glyph::Cloud, Glyph::Flame,
                                   Glyph::Coin,    Glyph::Speech,   Glyph::Smile, Glyph::Star};
    SpriteBuilder sprite;
    std::vector<ACT_LAYER> layers;
    for (const Glyph glyph : kFeelings)
        layers.push_back(AddPainted(sprite, Icon(glyph)));
    // 88 actions in all. Those below 80 go round the twelve feelings, so action 13 shows 13 % 12 =
    // 1, the question mark; from 80 on, even numbers show the exclamation mark and odd ones the
    // question mark.
    for (int action = 0; action < kFirstQuestMark + 8; ++action)
        sprite.AddAction(Bobbing(layers[action < kFirstQuestMark ? action % layers.size() : action % 2], 18));
    sprite.AddTo(folder, "이팩트\\emotion"_ko);
}

} // namespace

SAMPLE_AREA(Marks)
{
    // Sprites for effects share this prefix, while those of monsters spell out their own folder.
    const std::string effects = "이팩트\\"_ko;
    AddDigits(folder);
    AddWords(folder, effects + "msg");
    // The same words under a second name, painted anew.
    AddWords(folder, effects + "bluemsg");
    AddEmotions(folder);
    AddMark(folder, effects + "mvp", Icon(Glyph::Crown, 36));
    AddMark(folder, effects + "Status-curse", Icon(Glyph::Skull));
    AddMark(folder, effects + "Status-sleep", Icon(Glyph::Moon));
    AddMark(folder, effects + "Status-stun", Icon(Glyph::Star));
    AddMark(folder, effects + "smoke", Icon(Glyph::Cloud, 40));
    AddMark(folder, effects + "shield", Icon(Glyph::Shield));
    AddMark(folder, effects + "얼음땡"_ko, Icon(Glyph::Snow, 48));
    // Two names in braces choose the list version of AddMark, so both come from one sprite.
    AddMark(folder, {effects + "손수레"_ko, effects + "베이비손수레"_ko}, Icon(Glyph::Cart, 44));
    AddMark(folder, effects + "costumebody", Icon(Glyph::Armour, 36));
    // Birds and the beasts that fly like them: perched, then flying, in eight directions each.
    AddMark(folder, {effects + "매"_ko, effects + "베이비매"_ko}, Icon(Glyph::Wing), 2 * kDirections);
    AddMark(folder, effects + "매2"_ko, Icon(Glyph::Feather), 2 * kDirections);
    AddMark(folder, effects + "OWL", Icon(Glyph::Eye), 2 * kDirections);
    AddMark(folder, "몬스터\\demon_pungus"_ko, Icon(Glyph::Flame), 2 * kDirections);
    AddMark(folder, "몬스터\\explosion"_ko, Icon(Glyph::Bolt), 2 * kDirections);
    AddMark(folder, "몬스터\\lude"_ko, Icon(Glyph::Skull), 2 * kDirections);
    // No count is given here, so projectiles get the default of eight actions, one for each
    // direction, all showing the glyph unturned.
    AddMark(folder, "몬스터\\skel_archer_arrow"_ko, Icon(Glyph::Arrow, 20));
    AddMark(folder, "몬스터\\mandragora_atk"_ko, Icon(Glyph::Leaf, 36));
    // These share one small dot. The name is turned into a std::string first, as a string and a
    // string_view do not join with a plus.
    for (std::string_view bullet :
         {"PARASITE_BULLET", "STONE_SHOOTER_BULLET", "WOOTAN_SHOOTER_BULLET", "PEACH_TREE_BULLET", "GINSENG_BULLET",
          "CANON_BULLET", "CANON_BULLET_1", "CANON_BULLET_2", "CANON_BULLET_3", "LADY_TANEE_BULLET",
          "RAGGED_ZOMBIE_BULLET", "PETAL_BULLET", "MG_CORRUPTION_ROOT_BULLET"})
        AddMark(folder, "몬스터\\"_ko + std::string(bullet), Icon(Glyph::Dot, 16));
    // The same pattern with a larger leaf, for attacks listed apart from the bullets.
    for (std::string_view rootAttack :
         {"hydra_atk", "tha_odium_ef", "drosera_bullet", "MAVKA_BULLET", "ENTWEIHEN_BULLET", "NEPENTHES_BULLET"})
        AddMark(folder, "몬스터\\"_ko + std::string(rootAttack), Icon(Glyph::Leaf, 36));
    // A single still picture and not a sprite, so it goes through AddPicture and has no actions.
    AddPicture(folder, EffectFolder(), {"magic_target.tga", {64, 64}, Kind::Ring});
}

} // namespace sample
