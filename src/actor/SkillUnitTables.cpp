// The rows of the skill unit types.
#include "actor/SkillUnitTables.h"

#include "base/CodePage.h"
#include "base/Numeric.h"
#include "effect/EffectId.h"

// The headers give the defaults as numbers.
static_assert(UnitArrival{}.marker == EffectId::None && UnitUpkeep{}.plainEffect == EffectId::None);

namespace {

// Shared by both tables below: by types 127 and 237 on arrival, and by the flame spirit rings
// during upkeep.
constexpr std::string_view kFireWallSound = "effect\\EF_FireWall.wav";

// A row of the table in GetTrapModelName. The rows there are written without field names, so the
// type has to stay ahead of the name.
struct TrapModel {
    // The key that FindRow compares. Each type has one row, but several types may share a model.
    int type;
    // The view does not own its characters, so a row must be given text that lives at least as
    // long as the table.
    std::string_view name;
};

} // namespace

// A row made of defaults alone is not the same as no row. Types 188, 220, 221 and 235 set nothing
// beyond their number and still give a valid pointer, while a type such as 187 gives null. Callers
// must test the pointer before they read a field, and removing a row that looks empty changes the
// answer for its type.
const UnitArrival* FindUnitArrival(int type)
{
    // Fields left out take the header's defaults: not pickable, no trap, no marker, no sound. The
    // two flags are independent: 143 has both, 141 can only be picked, and 210 to 217 are traps
    // that cannot be. Type 189 sets soundOneIn to 8 where the other rows with a sound keep 1. The
    // table is built on the first call and then kept.
    static const UnitArrival rows[] = {
        {.type = 127, .sound = kFireWallSound},
        {.type = 138, .isPickable = true, .isTrap = true},
        {.type = 141, .isPickable = true},
        {.type = 143, .isPickable = true, .isTrap = true, .marker = EffectId::BlastMine},
        {.type = 144, .isPickable = true, .isTrap = true},
        {.type = 145, .isPickable = true, .isTrap = true},
        {.type = 147, .isPickable = true, .isTrap = true},
        {.type = 148, .isPickable = true, .isTrap = true},
        {.type = 149, .isPickable = true, .isTrap = true, .marker = EffectId::SandMan},
        {.type = 150, .isPickable = true, .isTrap = true, .marker = EffectId::FlasherBurst},
        {.type = 151, .isPickable = true, .isTrap = true, .marker = EffectId::FreezingTrap},
        {.type = 152, .isPickable = true, .isTrap = true, .marker = EffectId::Claymore},
        {.type = 153, .isPickable = true, .isTrap = true},
        {.type = 188},
        {.type = 189, .sound = "effect\\화염진.wav"_ko, .soundOneIn = 8},
        {.type = 190, .marker = EffectId::Claymore},
        {.type = 191, .marker = EffectId::FlasherBurst},
        {.type = 192, .marker = EffectId::SandMan},
        {.type = 193, .marker = EffectId::FreezingTrap},
        {.type = 194, .marker = EffectId::FlasherBurst},
        {.type = 210, .isTrap = true, .marker = EffectId::SandMan},
        {.type = 211, .isTrap = true, .marker = EffectId::SandMan},
        {.type = 212, .isTrap = true, .marker = EffectId::SandMan},
        {.type = 213, .isTrap = true, .marker = EffectId::SandMan},
        {.type = 214, .isTrap = true, .marker = EffectId::Claymore},
        {.type = 215, .isTrap = true, .marker = EffectId::FreezingTrap},
        {.type = 216, .isTrap = true, .marker = EffectId::Claymore},
        {.type = 217, .isTrap = true, .marker = EffectId::Claymore},
        {.type = 218, .isPickable = true, .marker = EffectId::ReverberationSwirl},
        {.type = 220},
        {.type = 221},
        {.type = 222, .isPickable = true, .marker = EffectId::ReverberationSwirl},
        {.type = 228, .marker = EffectId::BlastMine},
        {.type = 229, .isPickable = true, .isTrap = true},
        {.type = 230, .isPickable = true, .marker = EffectId::BlastMine},
        {.type = 235},
        {.type = 237, .sound = kFireWallSound},
        {.type = 257, .sound = "effect\\NC_MAGMA_ERUPTION.wav"},
        {.type = 258, .sound = "effect\\lg_kings_grace.wav"},
    };
    // The result points into the static table, so it stays valid after the return and must not be
    // freed.
    return FindRow(rows, &UnitArrival::type, type);
}

// This lookup is separate from the one for arrival, and a type may be in either table or in both:
// 126 has only upkeep, 138 only an arrival, and 189 has a row in each. Adding a unit type may
// therefore mean a row here, one above and a model below, and a caller cannot take one result as
// proof of another.
const UnitUpkeep* FindUnitUpkeep(int type)
{
    using enum UpkeepKind;
    // Most rows are positional, in the order type, kind, effect, lead, sound, colour, so moving a
    // field of UnitUpkeep would shift their values. Type 128 names its fields to reach plainEffect
    // without filling in sound and colour. Lead matters to the kinds that recur: a Repeat row with
    // a lead of 7 and an effect lasting 100 ticks is launched again at tick 93. Lasting, Quake and
    // ManagerOnce rows leave it at 0. Types 240 to 244 share one effect and sound, and only the
    // last three add a colour, as 242 does with Rgb 20, 20, 180.
    static const UnitUpkeep rows[] = {
        {126, Repeat, EffectId::SafetyWall, 7},
        {127, Repeat, EffectId::FireWall, 7},
        {.type = 128, .kind = Repeat, .effect = EffectId::MagicCircle, .lead = 8, .plainEffect = EffectId::PortalRings},
        {129, Repeat, EffectId::ReadyPortal, 8},
        {130, Repeat, EffectId::Benedictio, 8},
        {131, Lasting, EffectId::PaleRingRipple},
        {132, Lasting, EffectId::RedRingRipple},
        {135, Lasting, EffectId::RedRingPulse},
        {136, Repeat, EffectId::FirePillarBomb, 8},
        {141, Lasting, EffectId::IceWall},
        {142, Repeat, EffectId::Quagmire, 20},
        {146, Lasting, EffectId::RisingParticles},
        {154, Lasting, EffectId::RedSpinningRing},
        {155, Lasting, EffectId::BlueSpinningRing},
        {156, Lasting, EffectId::GreenSpinningRing},
        {157, Lasting, EffectId::SpinningPicture},
        {158, Lasting, EffectId::SleepSymbol},
        {159, Lasting, EffectId::PocketSymbol},
        {160, Lasting, EffectId::Twirl},
        {161, Lasting, EffectId::FloatingSymbol2},
        {162, Lasting, EffectId::TwirlSymbol},
        {163, Lasting, EffectId::SafetyLine},
        {164, Lasting, EffectId::FloatingSymbol5},
        {165, Lasting, EffectId::Twirl2},
        {166, Lasting, EffectId::RedRingCone2},
        {167, Lasting, EffectId::MelodySymbolB},
        {168, Lasting, EffectId::RedRingCone},
        {169, Lasting, EffectId::FloatingSymbol8},
        {170, Lasting, EffectId::AppleSymbol},
        {171, Lasting, EffectId::RedRingCone2},
        {172, Lasting, EffectId::MelodySymbolA},
        {173, Lasting, EffectId::GreenRingCone},
        {174, Lasting, EffectId::KissSymbol},
        {175, Lasting, EffectId::SafetyLineCone},
        {177, Lasting, EffectId::Demonstration},
        {178, Repeat, EffectId::MagicCircle3, 8},
        {179, Lasting, EffectId::CrossSymbol},
        {180, Lasting, EffectId::RingFountain},
        {182, Lasting, EffectId::WhiteRingRipple},
        {183, Lasting, EffectId::SpiderWeb},
        {184, Lasting, EffectId::EarthSpike},
        {185, Lasting, EffectId::WhiteFlare},
        {187, Lasting, EffectId::BlueSpinningRing2},
        {188, Lasting, EffectId::FloorMat},
        {189, Repeat, EffectId::FlameCircle, 1},
        {190, Repeat, EffectId::LightningSphere, 1},
        {191, Repeat, EffectId::BlindSphere, 1},
        {192, Repeat, EffectId::PoisonSphere, 1},
        {193, Repeat, EffectId::FreezingSphere, 1},
        {194, Repeat, EffectId::FlareSphere, 1},
        {195, Lasting, EffectId::IceWall},
        {196, Lasting, EffectId::IceWall},
        {197, Lasting, EffectId::RedRingPulse},
        {199, Lasting, EffectId::CurseSymbol},
        {200, Lasting, EffectId::SpinningGlyph1},
        {201, Lasting, EffectId::SpinningGlyph2},
        {202, Repeat, EffectId::TreeGlow, 7},
        {203, Quake, EffectId::EarthSpikeStones},
        {204, Lasting, EffectId::TwirlPulse},
        {205, Repeat, EffectId::DimensionDoor, 8},
        {206, Repeat, EffectId::DustPlume, 8},
        {207, Repeat, EffectId::StainPulse, 8},
        {208, Repeat, EffectId::DustPlume1, 8},
        {210, Count, EffectId::MagentaTrap, 1},
        {211, Count, EffectId::CobaltTrap, 1},
        {212, Count, EffectId::MaizeTrap, 1},
        {213, Count, EffectId::TealTrap, 1},
        {214, Count, EffectId::PlainTrap, 1},
        {215, Count, EffectId::PlainTrap, 1},
        {216, Count, EffectId::PlainTrap, 1},
        {217, Count, EffectId::PlainTrap, 1},
        {218, Repeat, EffectId::BobbingNote, 8, "effect\\REVERBERATION.wav"},
        {219, Repeat, EffectId::FallingLightning, 8, "effect\\rainstorm.wav"},
        {220, Repeat, EffectId::PersistentFireWall, 7},
        {221, Repeat, EffectId::BlueShockWave, 7},
        {222, Repeat, EffectId::BobbingNote1, 8, "effect\\POEMOFNETHERWORLD.wav"},
        {224, ManagerOnce, EffectId::CloudKill},
        {225, Lasting, EffectId::PoisonSparks2},
        {226, Lasting, EffectId::SlashTwirl},
        {227, Lasting, EffectId::ThunderTwirl},
        {228, Repeat, EffectId::ImpRing, 1, "effect\\S워머.wav"_ko},
        {230, Repeat, EffectId::AncientTrees, 1},
        {231, Repeat, EffectId::FlameSpiritRing1, 1, kFireWallSound},
        {232, Repeat, EffectId::FlameSpiritRing2, 1, kFireWallSound},
        {233, Repeat, EffectId::FlameSpiritRing3, 1, kFireWallSound},
        {234, Repeat, EffectId::ThornBullets, 1, "effect\\G가시나무덫.wav"_ko},
        {235, Repeat, EffectId::Breeze, 1, "effect\\S스펠피스트.wav"_ko},
        {237, Repeat, EffectId::FireWall, 7},
        {238, Lasting, EffectId::RingTornado},
        {239, Repeat, EffectId::StormSwirlLong, 1},
        {240, Repeat, EffectId::FlameSpiritRing1, 1, kFireWallSound},
        {241, Repeat, EffectId::FlameSpiritRing1, 1, kFireWallSound},
        {242, Repeat, EffectId::FlameSpiritRing1, 1, kFireWallSound, Rgb::Of(20, 20, 180)},
        {243, Repeat, EffectId::FlameSpiritRing1, 1, kFireWallSound, Rgb::Of(20, 180, 20)},
        {244, Repeat, EffectId::FlameSpiritRing1, 1, kFireWallSound, Rgb::Of(40, 40, 40)},
        {245, Field, EffectId::PoisonMist, 20},
        {246, Field, EffectId::LavaSlide, 20},
        {247, Field, EffectId::VolcanicAsh, 20},
        {248, Field, EffectId::SpellSpread3, 20},
        {249, Field, EffectId::SpellSpread4, 20},
        {250, Field, EffectId::SpellSpread2, 20},
        {251, Field, EffectId::SpellSpread5, 20},
        {252, Field, EffectId::CellRange, 20},
        {253, Field, EffectId::Bubbles2, 20},
        {254, Repeat, EffectId::IceMine, 1},
        {255, Repeat, EffectId::FireWall, 1},
        {256, Repeat, EffectId::FireWall, 1},
        {257, Repeat, EffectId::MagmaEruption, 1},
        {258, Repeat, EffectId::KingsGrace, 1},
        {261, ManagerRepeat, EffectId::FireRain, 1},
    };
    // As with arrivals, the pointer refers to a shared constant row. Anything that differs from
    // unit to unit, such as a running frame counter, has to be kept by the caller.
    return FindRow(rows, &UnitUpkeep::type, type);
}

// Having a model does not depend on the isTrap flag. Type 138 is flagged as a trap and has no
// model here, while 218, 222 and 230 have a model without the flag, and 203 has one without any
// arrival row. Whether to show a model must be decided by the name being non-empty, not by the
// flag.
std::string_view GetTrapModelName(int type)
{
    // A name does not lead back to one type: 143, 218, 222 and 230 share a file, and so do 145 and
    // 203. Names with Korean letters carry the _ko suffix here as in the tables above, while plain
    // ones such as the sound of type 257 go without it, and new rows should keep to that.
    static const TrapModel rows[] = {
        {143, "외부소품\\트랩03_3.rsm"_ko},    {144, "외부소품\\트랩02.rsm"_ko},
        {145, "외부소품\\트랩01.rsm"_ko},      {147, "외부소품\\트랩03.rsm"_ko},
        {148, "외부소품\\트랩03_6.rsm"_ko},    {149, "외부소품\\트랩03_4.rsm"_ko},
        {150, "외부소품\\트랩03_5.rsm"_ko},    {151, "외부소품\\트랩03_2.rsm"_ko},
        {152, "외부소품\\트랩04.rsm"_ko},      {153, "외부소품\\트랩05.rsm"_ko},
        {203, "외부소품\\트랩01.rsm"_ko},      {210, "event\\3차트랩_변화01.rsm"_ko},
        {211, "event\\3차트랩_변수01.rsm"_ko}, {212, "event\\3차트랩_변지01.rsm"_ko},
        {213, "event\\3차트랩_변풍01.rsm"_ko}, {214, "event\\3차트랩_화01.rsm"_ko},
        {215, "event\\3차트랩_수01.rsm"_ko},   {216, "event\\3차트랩_풍01.rsm"_ko},
        {217, "event\\3차트랩_지01.rsm"_ko},   {218, "외부소품\\트랩03_3.rsm"_ko},
        {222, "외부소품\\트랩03_3.rsm"_ko},    {229, "event\\3차트랩_가시01.rsm"_ko},
        {230, "외부소품\\트랩03_3.rsm"_ko},
    };
    // Null for a type without a model, which is an ordinary result here, so the row is tested
    // before its name is read.
    const TrapModel* row = FindRow(rows, &TrapModel::type, type);
    // A missing row becomes an empty view, which spares callers a null check. For a known type the
    // view refers to the text named in the static table, so no copy is made.
    return row ? row->name : std::string_view();
}
