// The sound effects and the music.
#include "base/CodePage.h"
#include "sample/generator/Folder.h"
#include "sample/kit/SoundKinds.h"

namespace sample {
namespace {

using Kind = SoundKind;

struct Sound {
    std::string name; // under "wav\"
    Kind kind;
    int semitones = 0;
};

const Sound kSounds[] = {
    {"버튼소리.wav"_ko, Kind::Click},
    {"party_alarm.wav", Kind::Chime, 3},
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

// Eight bars in three-four time: a plucked chord under a bell's tune. Pitches are semitones from A.
std::vector<Note> Waltz()
{
    constexpr int kRest = 99;
    constexpr float kBeat = 0.55f;
    constexpr struct {
        int chord[3];
        int tune[3];
    } kBars[] = {
        {{-19, -12, -3}, {9, kRest, 7}}, {{-22, -15, -7}, {5, 2, 5}},         {{-26, -19, -10}, {7, kRest, 9}},
        {{-24, -17, -8}, {0, kRest, 4}}, {{-19, -12, -3}, {5, 9, 12}},        {{-22, -15, -7}, {14, kRest, 12}},
        {{-24, -17, -8}, {9, 7, 4}},     {{-19, -12, -3}, {5, kRest, kRest}},
    };

    std::vector<Note> notes;
    float time = 0;
    for (const auto& bar : kBars) {
        notes.push_back({time, 3 * kBeat, Pitch(bar.chord[1]), Timbre::Pad, 0.05f});
        for (int beat = 0; beat < 3; ++beat, time += kBeat) {
            notes.push_back({time, (3 - beat) * kBeat, Pitch(bar.chord[beat]), Timbre::Pluck, 0.2f});
            if (bar.tune[beat] != kRest)
                notes.push_back({time, 2.5f * kBeat, Pitch(bar.tune[beat]), Timbre::Bell, 0.13f});
        }
    }
    return notes;
}

} // namespace

SAMPLE_AREA(Sounds)
{
    for (const Sound& sound : kSounds)
        folder.Add("wav\\" + sound.name, EncodeSound(Synthesise(sound.kind, sound.semitones)));
    folder.AddLoose("bgm\\01.mp3", EncodeSound(Synthesise(Waltz()), SoundFormat::Mp3));
}

} // namespace sample
