// What orbs, sprite effects, drifting particles, hit bursts, traps, ring flashes, elements, markers and auras show
// and play.
#include "sample/kit/EffectAssets.h"

namespace sample {
namespace {

using namespace ink;

// Describes the textures, sprites and sounds of these effects in three constant tables, with one
// row for each file. The rows hold no drawing code: kind, tint and the fields after them say what
// is to be made under each name. Pictures of one set are separate rows here, so their kind and
// tint have to be kept alike by hand, as in the six thunder_ball rows, a to f, which are all
// sky-coloured Lightning, or the three water_out rows.
const EffectTextures kTextures{
    {"effect\\FireRing.tga", Kind::Ring, kOrange},
    {"effect\\curse.bmp", Kind::Sigil, kViolet},
    {"effect\\fashasha.tga", Kind::Glow, kWhite},
    {"effect\\fire_ivy.bmp", Kind::Flame, kOrange},
    {"effect\\lg_kings_grace.tga", Kind::MagicCircle, kGold},
    {"effect\\magic_red.tga", Kind::MagicCircle, kRed},
    {"effect\\party.tga", Kind::MagicCircle, kBlue},
    {"effect\\pokjuk_d.bmp", Kind::Spark, kRose},
    {"effect\\ring_liner.tga", Kind::Ring, kWhite},
    {"effect\\sand1.bmp", Kind::Spark, kSand},
    {"effect\\thunder_ball_a.bmp", Kind::Lightning, kSky},
    {"effect\\thunder_ball_b.bmp", Kind::Lightning, kSky},
    {"effect\\thunder_ball_c.bmp", Kind::Lightning, kSky},
    {"effect\\thunder_ball_d.bmp", Kind::Lightning, kSky},
    {"effect\\thunder_ball_e.bmp", Kind::Lightning, kSky},
    {"effect\\thunder_ball_f.bmp", Kind::Lightning, kSky},
    {"effect\\thunder_center.bmp", Kind::Glow, kSky},
    {"effect\\thunder_pang.bmp", Kind::Spark, kSky},
    {"effect\\thunder_plazma_blast_a.bmp", Kind::Lightning, kViolet},
    {"effect\\thunder_plazma_blast_b.bmp", Kind::Lightning, kViolet},
    {"effect\\twirl_soft.bmp", Kind::Glow, kSteel},
    {"effect\\water_out_a.bmp", Kind::Ripples, kSky},
    {"effect\\water_out_b.bmp", Kind::Ripples, kSky},
    {"effect\\water_out_c.bmp", Kind::Ripples, kSky},
    {"effect\\white02.bmp", Kind::Glow, kWhite},
};

// Fields go by position: name, kind, tint, glyph, size, motion, lift. That is why rows without a
// glyph still write None, and why a row that wants a lift has to name its motion first. The torch,
// for example, is 30 in size, pulses, and has a lift of 10, while the holy-water ripples burst
// with a lift of 20. Rows that end earlier, such as Sight with its size of 14, take the defaults
// for the rest.
const EffectSprites kSprites{
    {"이팩트\\DarkBreath", Kind::Smoke, kViolet, Glyph::None, 40, Motion::Burst},
    {"이팩트\\PoisonHit", Kind::Spark, kGreen, Glyph::None, 32, Motion::Burst},
    {"이팩트\\Sight", Kind::Orb, kOrange, Glyph::None, 14},
    {"이팩트\\Waterball", Kind::Orb, kBlue, Glyph::None, 24},
    {"이팩트\\ef_snow", Kind::Spark, kWhite, Glyph::None, 10, Motion::Flutter},
    {"이팩트\\particle3", Kind::Smoke, kGreen.Lighter(0.3f), Glyph::None, 48, Motion::Rise}, // also the poison cloud
    {"이팩트\\torch_01", Kind::Flame, kOrange, Glyph::None, 30, Motion::Pulse, 10},
    {"이팩트\\굴뚝연기", Kind::Smoke, kStone, Glyph::None, 26, Motion::Rise},
    {"이팩트\\동전", Kind::Orb, kGold, Glyph::None, 10, Motion::Spin},
    {"이팩트\\성수뜨기", Kind::Ripples, kSky, Glyph::None, 40, Motion::Burst, 20},
    {"이팩트\\썬더스톰", Kind::Lightning, kSky, Glyph::None, 60, Motion::Drop, 30},
    {"이팩트\\창", Kind::Streak, kSteel, Glyph::None, 36, Motion::Steady},
    {"이팩트\\크리스마스", Kind::Spark, kRed, Glyph::None, 30, Motion::Flutter, 20},
};

// Sounds that belong together are told apart by number or by kind: the two adrenalinerush files
// are both Rise, at 1 and 5, while hunter_blitzbeat is a Swish and its _1st file a Click. A name
// is used exactly as written, with its capitals and spaces, as in "cru_grand cross.wav", so
// tidying one up would name a different file.
const EffectSounds kSounds{
    {"effect\\ANALYZE.wav", SoundKind::Chime, 2},
    {"effect\\EF_Aqua.wav", SoundKind::Chime, 9},
    {"effect\\EF_PoisonAttack.wav", SoundKind::Swish, -4},
    {"effect\\EF_Signum.wav", SoundKind::Chime, -3},
    {"effect\\EF_StoneCurse.wav", SoundKind::Clang, -9},
    {"effect\\EF_ThunderStorm.wav", SoundKind::Boom, 3},
    {"effect\\assasin_enchantpoison.wav", SoundKind::Rise, -5},
    {"effect\\assasin_sonicblow.wav", SoundKind::Swish, 5},
    {"effect\\black_adrenalinerush_a.wav", SoundKind::Rise, 1},
    {"effect\\black_adrenalinerush_b.wav", SoundKind::Rise, 5},
    {"effect\\black_overthrust.wav", SoundKind::Boom, -6},
    {"effect\\cru_grand cross.wav", SoundKind::Chime, -7},
    {"effect\\hunter_blitzbeat.wav", SoundKind::Swish, 10},
    {"effect\\hunter_blitzbeat_1st.wav", SoundKind::Click, 4},
    {"effect\\hunter_detecting.wav", SoundKind::Chime, 11},
    {"effect\\hunter_flasher.wav", SoundKind::Boom, 9},
    {"effect\\hunter_removetrap.wav", SoundKind::Click, -2},
    {"effect\\hunter_shockwavetrap.wav", SoundKind::Boom, 5},
    {"effect\\priest_aspersio.wav", SoundKind::Chime, 1},
    {"effect\\priest_benedictio.wav", SoundKind::Chime, 3},
    {"effect\\wizard_fire_ivy.wav", SoundKind::Boom, -2},
    {"effect\\wizard_sightrasher.wav", SoundKind::Boom, 2},
    {"effect\\wizard_stormgust.wav", SoundKind::Swish, -8},
    {"effect\\wizard_waterball_chulung.wav", SoundKind::Swish, 6},
    {"effect\\wl_siennaexecrate.wav", SoundKind::Fall, -4},
    {"effect\\EF_FrostDiver.wav", SoundKind::Clang, 8},
    {"effect\\세크리파이스.wav", SoundKind::Fall, -8},
};

} // namespace
} // namespace sample
