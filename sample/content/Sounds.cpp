// The sound effects and the music.
#include "base/CodePage.h"
#include "sample/generator/Folder.h"
#include "sample/kit/SoundKinds.h"

namespace sample {
namespace {

using Kind = SoundKind;

// One sound effect as a recipe: the file to write, the kind of sound to make and how far to shift
// its pitch. The table below lists the recipes, and the area at the end runs through it,
// synthesises each entry and stores the encoded result. No recording is involved, so a new effect
// needs just another row. The music takes a different path: Waltz writes out a list of notes,
// which another overload of Synthesise turns into sound.
struct Sound {
    // May contain a subfolder of its own: effect\wewish.wav ends up as wav\effect\wewish.wav.
    std::string name; // under "wav\"
    // Many entries share a kind and are told apart by their pitch, such as the four _hit_fist
    // sounds, which are thuds at 3, 5, 1 and 6 semitones.
    Kind kind;
    // Positive values raise the sound and negative ones lower it, with 12 to the octave. Rows that
    // leave it out get 0, the same as rows that spell out the 0.
    int semitones = 0;
};

// Names with Korean letters carry the _ko suffix, and plain ones do without it. The subfolder is
// part of the name, so _blind.wav and effect\_blind.wav are two files, here with the same recipe.
// The order of the rows sets the order in which the files are added and has no effect on how they
// sound.
const Sound kSounds[] = {
    {"버튼소리.wav"_ko, Kind::Click},
    {"party_alarm.wav", Kind::Chime, 3},
    {"se_btg_request.wav", Kind::Chime, 5},
    {"se_btg_ready.wav", Kind::Rise, 2},
    {"se_btg_forward.wav", Kind::Boom, -3},
    {"effect\\number_change.wav", Kind::Chime, 7},
    {"_heal_effect.wav", Kind::Rise, 3},
    {"_attack_mace.wav", Kind::Swish, -5},
    {"_hit_mace.wav", Kind::Clang, -12},
    {"player_clothes.wav", Kind::Thud},
    {"_hit_fist1.wav", Kind::Thud, 3},
    {"_hit_fist2.wav", Kind::Thud, 5},
    {"_hit_fist3.wav", Kind::Thud, 1},
    {"_hit_fist4.wav", Kind::Thud, 6},
    {"_enemy_hit_normal1.wav", Kind::Thud, -2},
    {"_enemy_hit_normal2.wav", Kind::Thud, -4},
    {"_enemy_hit_normal3.wav", Kind::Thud, -1},
    {"_enemy_hit_normal4.wav", Kind::Thud, -6},
    {"_enemy_hit_fire1.wav", Kind::Boom, 7},
    {"_enemy_hit_fire2.wav", Kind::Boom, 10},
    {"_enemy_hit_wind1.wav", Kind::Swish, 9},
    {"_enemy_hit_wind2.wav", Kind::Swish, 12},
    {"player_metal.wav", Kind::Clang, -5},
    {"player_wooden_male.wav", Kind::Thud, 9},
    {"_attack_sword.wav", Kind::Swish, 2},
    {"_attack_spear.wav", Kind::Swish, 5},
    {"_attack_axe.wav", Kind::Swish, -3},
    {"_attack_rod.wav", Kind::Swish},
    {"_attack_bow.wav", Kind::Click, -14},
    {"_hit_sword.wav", Kind::Clang},
    {"_hit_spear.wav", Kind::Clang, 4},
    {"_hit_axe.wav", Kind::Clang, -7},
    {"_hit_rod.wav", Kind::Thud, 7},
    {"_hit_arrow.wav", Kind::Thud, 12},
    // Ailments, and what an actor plays by itself for a status or a skill.
    {"_stonecurse.wav", Kind::Fall, 12},
    {"_stone_explosion.wav", Kind::Boom},
    {"_frozen_explosion.wav", Kind::Clang, 12},
    {"_stun.wav", Kind::Chime, 9},
    {"_poison.wav", Kind::Fall, -5},
    {"_curse.wav", Kind::Fall, -12},
    {"_silence.wav", Kind::Swish, 7},
    {"_confusion.wav", Kind::Chime, -4},
    {"_blind.wav", Kind::Fall, -8},
    {"effect\\EF_Sight.wav", Kind::Rise, 9},
    {"effect\\T_벽튕김.wav"_ko, Kind::Thud, -5},
    {"effect\\_blind.wav", Kind::Fall, -8},
    {"effect\\manhole.wav", Kind::Clang, -17},
    {"effect\\mon_맹룡과강.wav"_ko, Kind::Boom, 5},
    {"effect\\맹호경파산.wav"_ko, Kind::Boom, 2},
    {"effect\\EF_FireWall.wav", Kind::Swish, -12},
    {"effect\\wizard_earthspike.wav", Kind::Boom, -3},
    {"effect\\ef_frostdiver.wav", Kind::Clang, 9},
    {"effect\\LG_RAYOFGENESIS.wav", Kind::Rise, 0},
    {"effect\\wl_jackfrost.wav", Kind::Chime, 12},
    {"effect\\RL_HAMMER_OF_GOD.wav", Kind::Boom, -7},
    {"assulter_attack.wav", Kind::Swish, 0},
    // Skills, as the server reports them.
    {"effect\\폭염룡.wav"_ko, Kind::Boom, 9},
    {"effect\\hunter_landmine.wav", Kind::Boom, -6},
    {"effect\\hunter_shockwavetrap.wav", Kind::Boom, -7},
    {"effect\\S사이킥웨이브.wav"_ko, Kind::Rise, 0},
    {"effect\\바실리카.wav"_ko, Kind::Chime, 7},
    {"effect\\가스펠.wav"_ko, Kind::Chime, 3},
    {"effect\\chaospanic.wav", Kind::Rise, 7},
    {"effect\\maelstrom.wav", Kind::Rise, 1},
    {"effect\\bloodylust.wav", Kind::Rise, 2},
    {"effect\\LG_OVERBRAND.wav", Kind::Chime, -1},
    {"effect\\invisibility.wav", Kind::Chime, -1},
    {"effect\\안식의자장가.wav"_ko, Kind::Chime, 4},
    {"effect\\S클라우드킬.wav"_ko, Kind::Chime, 8},
    {"effect\\SR_RIDEINLIGHTNING.wav", Kind::Rise, 4},
    {"effect\\자장가.wav"_ko, Kind::Chime, -5},
    {"effect\\김서방돈.wav"_ko, Kind::Rise, 7},
    {"effect\\영원의 혼돈.wav"_ko, Kind::Chime, 7},
    {"effect\\전장의.wav"_ko, Kind::Chime, 5},
    {"effect\\니벨룽겐의 반지.wav"_ko, Kind::Chime, 6},
    {"effect\\로키.wav"_ko, Kind::Chime, -4},
    {"effect\\심연속으로.wav"_ko, Kind::Rise, 2},
    {"effect\\불사신.wav"_ko, Kind::Chime, 2},
    {"effect\\석양의 어쌔신.wav"_ko, Kind::Rise, 7},
    {"effect\\브라기의 시.wav"_ko, Kind::Chime, 8},
    {"effect\\이둔의 사과.wav"_ko, Kind::Rise, 6},
    {"effect\\흥얼거림.wav"_ko, Kind::Rise, -4},
    {"effect\\나를잊지말아요.wav"_ko, Kind::Chime, -1},
    {"effect\\행운의.wav"_ko, Kind::Rise, 4},
    {"effect\\당신을 위한 서비스.wav"_ko, Kind::Chime, 2},
    {"effect\\헤르모드의 지팡이.wav"_ko, Kind::Chime, 3},
    {"effect\\플립.wav"_ko, Kind::Chime, -4},
    {"effect\\크래커.wav"_ko, Kind::Rise, -7},
    {"effect\\다다미뒤집기.wav"_ko, Kind::Chime, -5},
    {"wolf_attack.wav", Kind::Swish, -3},
    {"wolf_stand.wav", Kind::Swish, -2},
    {"effect\\reproduce.wav", Kind::Rise, -2},
    {"effect\\autoshadow.wav", Kind::Chime, 3},
    {"effect\\T_낙법.wav"_ko, Kind::Swish, 6},
    {"effect\\T_피링.wav"_ko, Kind::Chime, -5},
    {"effect\\2008cat.wav", Kind::Rise, -6},
    {"dream_device_edq.wav", Kind::Chime, -6},
    {"effect\\ef_entry.wav", Kind::Rise, 8},
    {"effect\\HALLUCINATIONWALK.wav", Kind::Chime, -1},
    {"effect\\wl_recognizedspell.wav", Kind::Chime, -3},
    {"effect\\세이렌의목소리.wav"_ko, Kind::Chime, -6},
    {"effect\\mon_폭기.wav"_ko, Kind::Boom, -7},
    {"effect\\EF_IncAgility.wav", Kind::Chime, 0},
    {"effect\\wewish.wav", Kind::Rise, 3},
    {"effect\\SR_CURSEDCIRCLE.wav", Kind::Fall, 6},
    {"effect\\닌자_던지기.wav"_ko, Kind::Swish, 2},
    {"effect\\F_SIDESLIDE.wav", Kind::Swish, -2},
    {"effect\\B_SIDESLIDE.wav", Kind::Swish, 3},
    {"effect\\ef_decagility.wav", Kind::Fall, 0},
    {"effect\\mon_금강불괴.wav"_ko, Kind::Rise, -6},
    {"effect\\t_등록.wav"_ko, Kind::Rise, 6},
    {"effect\\bodypaint.wav", Kind::Chime, 0},
    {"effect\\deadlyinfect.wav", Kind::Rise, -1},
    {"effect\\LG_REFLECTDAMAGE.wav", Kind::Chime, 2},
    {"effect\\LG_SHIELDSPELL.wav", Kind::Rise, 8},
    {"effect\\LG_PRESTIGE.wav", Kind::Chime, -4},
    {"effect\\SR_CRESCENTELBOW.wav", Kind::Chime, 7},
    {"effect\\SR_LIGHTNINGWALK.wav", Kind::Rise, -5},
    {"effect\\SR_RAISINGDRAGON.wav", Kind::Boom, 3},
    {"effect\\샤프슈팅.wav"_ko, Kind::Chime, -7},
    {"effect\\mon_탄지신통.wav"_ko, Kind::Chime, 9},
    {"effect\\G카트부스트.wav"_ko, Kind::Rise, 5},
    {"effect\\T_보조마법.wav"_ko, Kind::Chime, 7},
    {"effect\\T_치잉.wav"_ko, Kind::Chime, 7},
    {"effect\\마법력 증폭.wav"_ko, Kind::Boom, -3},
    {"effect\\priest_slowpoison.wav", Kind::Fall, -2},
    {"effect\\수둔.wav"_ko, Kind::Chime, 0},
    {"effect\\AB_ancilla.wav", Kind::Chime, -1},
    {"lauagnus.wav", Kind::Chime, -6},
    {"effect\\AB_renovatio.wav", Kind::Chime, -5},
    {"effect\\enervation.wav", Kind::Fall, -1},
    {"effect\\groomy.wav", Kind::Fall, 6},
    {"effect\\ignorance.wav", Kind::Fall, 8},
    {"effect\\laziness.wav", Kind::Fall, 4},
    {"effect\\unlucky.wav", Kind::Fall, 1},
    {"effect\\weakness.wav", Kind::Fall, 8},
    {"effect\\스윙댄스.wav"_ko, Kind::Rise, 8},
    {"effect\\연인들을위한심포니.wav"_ko, Kind::Rise, 9},
    {"effect\\AB_judex.wav", Kind::Chime, 5},
    {"effect\\풍차를향해돌격.wav"_ko, Kind::Chime, -4},
    {"effect\\메아리의노래.wav"_ko, Kind::Chime, -3},
    {"effect\\순환하는자연의소리.wav"_ko, Kind::Chime, -4},
    {"effect\\마나의노래.wav"_ko, Kind::Chime, -2},
    {"effect\\워그와함께춤을.wav"_ko, Kind::Chime, -3},
    {"effect\\새터데이나이트피버.wav"_ko, Kind::Chime, 7},
    {"effect\\멜로디오브싱크.wav"_ko, Kind::Rise, -6},
    {"effect\\비욘드오브워크라이.wav"_ko, Kind::Chime, -4},
    {"effect\\언리미티드허밍보이스.wav"_ko, Kind::Chime, 4},
    {"effect\\오라 블레이드.wav"_ko, Kind::Rise, -2},
    {"effect\\버서크.wav"_ko, Kind::Chime, -7},
    {"effect\\달빛.wav"_ko, Kind::Rise, 8},
    {"effect\\T_바람방출.wav"_ko, Kind::Swish, 6},
    {"effect\\T_변신.wav"_ko, Kind::Chime, -7},
    {"effect\\T_마법반사.wav"_ko, Kind::Rise, 2},
    {"effect\\T_슈웃.wav"_ko, Kind::Swish, -6},
    {"effect\\T_공격력.wav"_ko, Kind::Chime, 2},
    {"effect\\T_방어형.wav"_ko, Kind::Rise, 5},
    {"effect\\ef_soulstrike.wav", Kind::Rise, -2},
    {"jack_frost.wav", Kind::Chime, 0},
    {"effect\\G하울링오브만드라고라.wav"_ko, Kind::Boom, 8},
    {"amon_ra_die01.wav", Kind::Fall, -7},
    {"effect\\vallentine.wav", Kind::Chime, -6},
    {"dragon_h.wav", Kind::Boom, 9},
    {"effect\\AB_duplelight.wav", Kind::Chime, 8},
    {"effect\\HOVERING.wav", Kind::Swish, -6},
    {"effect\\shadowform.wav", Kind::Chime, 4},
    {"effect\\SR_WINDMILL.wav", Kind::Swish, 1},
    {"effect\\SR_POWERVELOCITY.wav", Kind::Chime, -5},
    {"effect\\세크리파이스.wav"_ko, Kind::Rise, -7},
    {"effect\\하모나이즈.wav"_ko, Kind::Chime, -7},
    {"effect\\사망의골짜기에서.wav"_ko, Kind::Rise, 0},
    {"effect\\S파이어워크.wav"_ko, Kind::Chime, 4},
    {"effect\\S일렉트릭워크.wav"_ko, Kind::Chime, -2},
    {"effect\\S스트라이킹.wav"_ko, Kind::Rise, 8},
    {"effect\\S포이즌버스터.wav"_ko, Kind::Fall, -1},
    {"effect\\G카트캐논.wav"_ko, Kind::Boom, -3},
    {"effect\\S바큠익스트림.wav"_ko, Kind::Rise, 5},
    {"effect\\G스포어익스플로젼.wav"_ko, Kind::Rise, 2},
    {"effect\\SR_HOWLINGOFLION.wav", Kind::Boom, -2},
    {"effect\\ra_unlimit.wav", Kind::Rise, 7},
    {"effect\\wm_frigg_song.wav", Kind::Rise, 9},
    {"effect\\Wl_Telekinesis_Intense.wav", Kind::Chime, 9},
    {"effect\\h_castling.wav", Kind::Rise, 9},
    {"effect\\h_defence.wav", Kind::Rise, -5},
    {"lava_golem_move.wav", Kind::Boom, 5},
    // Skills on the ground.
    {"effect\\EF_Portal.wav", Kind::Rise, 7},
    {"effect\\화염진.wav"_ko, Kind::Boom, 8},
    {"effect\\NC_MAGMA_ERUPTION.wav", Kind::Boom, -5},
    {"effect\\lg_kings_grace.wav", Kind::Chime, 7},
    {"effect\\REVERBERATION.wav", Kind::Chime, -5},
    {"effect\\rainstorm.wav", Kind::Swish, 7},
    {"effect\\POEMOFNETHERWORLD.wav", Kind::Fall, -7},
    {"effect\\S워머.wav"_ko, Kind::Rise, -3},
    {"effect\\G가시나무덫.wav"_ko, Kind::Swish, -9},
    {"effect\\S스펠피스트.wav"_ko, Kind::Boom, 3},
};

// Eight bars in three-four time: a plucked chord under a bell's tune. Pitches are semitones from A, before the key.
std::vector<Note> Waltz(int key)
{
    // Marks a beat on which the tune is silent. It has to stay outside the range of real pitches,
    // which in the tune go from 0 to 14.
    constexpr int kRest = 99;
    // Sets the tempo for everything below, as all starts and lengths are multiples of it. A bar
    // takes 3 * 0.55 = 1.65, so the last one starts at 11.55 and the piece ends at 13.2.
    constexpr float kBeat = 0.55f;
    // Each row is one bar. The chord is listed from low to high, with the second note 7 semitones
    // above the first and the third 15 or 16 above it. The tune has one entry per beat. The last
    // bar returns to the chord of the first, so the piece closes where it began and can be
    // followed by itself.
    constexpr struct {
        int chord[3];
        int tune[3];
    } kBars[] = {
        {{-19, -12, -3}, {9, kRest, 7}}, {{-22, -15, -7}, {5, 2, 5}},         {{-26, -19, -10}, {7, kRest, 9}},
        {{-24, -17, -8}, {0, kRest, 4}}, {{-19, -12, -3}, {5, 9, 12}},        {{-22, -15, -7}, {14, kRest, 12}},
        {{-24, -17, -8}, {9, 7, 4}},     {{-19, -12, -3}, {5, kRest, kRest}},
    };

    std::vector<Note> notes;
    // Runs on across the bars and is never reset. The inner loop moves it forward by one beat at a
    // time, three times a bar.
    float time = 0;
    for (const auto& bar : kBars) {
        // A quiet pad holds the middle note of the chord through the whole bar. It must be added
        // before the inner loop, which moves the time on to the next bar.
        notes.push_back({time, 3 * kBeat, Pitch(bar.chord[1] + key), Timbre::Pad, 0.05f});
        for (int beat = 0; beat < 3; ++beat, time += kBeat) {
            // The chord is broken up, one note to a beat from the lowest upwards. Each note lasts
            // until the end of the bar, for 1.65, 1.1 and 0.55, so the notes pile up into the full
            // chord and stop together.
            notes.push_back({time, (3 - beat) * kBeat, Pitch(bar.chord[beat] + key), Timbre::Pluck, 0.2f});
            // The rest is compared before the key is added. Afterwards it would no longer match:
            // with a key of -5 it would be 94 and would sound as an extremely high note. A bell
            // lasts two and a half beats, so it rings into the notes after it, and one on the
            // third beat reaches a beat and a half into the next bar.
            if (bar.tune[beat] != kRest)
                notes.push_back({time, 2.5f * kBeat, Pitch(bar.tune[beat] + key), Timbre::Bell, 0.13f});
        }
    }
    // The eight bars give 50 notes: 8 pads, 24 plucks and 18 bells, as 6 of the 24 beats are
    // rests. They are in order of their start times.
    return notes;
}

} // namespace

SAMPLE_AREA(Sounds)
{
    // Effects are encoded in the default format of EncodeSound, whereas the music below asks for
    // MP3 explicitly, to match its file names.
    for (const Sound& sound : kSounds)
        folder.Add("wav\\" + sound.name, EncodeSound(Synthesise(sound.kind, sound.semitones)));
    folder.AddLoose("bgm\\01.mp3", EncodeSound(Synthesise(Waltz(0)), SoundFormat::Mp3));
    // The same waltz in another key: each pitch drops by 5 semitones, so the first chord becomes
    // -24, -17, -8. The tempo, the lengths and the rests stay as they are.
    folder.AddLoose("bgm\\02.mp3", EncodeSound(Synthesise(Waltz(-5)), SoundFormat::Mp3)); // the meadow's, lower
}

} // namespace sample
