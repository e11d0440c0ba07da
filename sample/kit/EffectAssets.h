// The textures, sprites, animations and sounds of the effects, as rows of a name and a look:
//
//     const EffectTextures kTextures{
//         {"effect\\ring_blue.tga", Kind::Curtain, kBlue},
//         {"effect\\flame{01..12}.bmp", Kind::Flame, kOrange}, // twelve files that flicker
//     };
//     const EffectSprites kSprites{{"이팩트\\spark", Kind::Spark, kGold}};
//     const EffectSounds kSounds{{"effect\\hit.wav", SoundKind::Thud, 3}};
//
// Names are UTF-8 (no _ko). Many effects share files, so a name may stand in several lists: the first counts, and a
// file that an area of the sample adds by itself comes before them all.
#pragma once

#include "resource/EZeffectRes.h"
#include "sample/kit/Painter.h"
#include "sample/kit/SoundKinds.h"

#include <initializer_list>

namespace sample {

struct EffectTexture {
    std::string_view name; // under "texture\"
    Kind kind;
    Ink tint;
    Glyph glyph = Glyph::None;
    std::string_view label;
    int size = 0; // pixels each way; 0 leaves it to the kind
};

// What a sprite does over its frames.
enum class Motion { Steady, Pulse, Spin, Burst, Rise, Drop, Flutter };

struct EffectSprite {
    std::string_view name; // under "sprite\", without ".spr" and ".act"
    Kind kind;
    Ink tint;
    Glyph glyph = Glyph::None;
    int size = 24; // as drawn; a character is about 70 high
    Motion motion = Motion::Pulse;
    int lift = 0; // of its middle above its position
    int frames = 8;
    int actions = 8; // all alike
};

enum class Show { Burst, Slash, Emblem, Rise, Fall, Swirl, Pillar, Cloud, Circle, Bolt };

struct EffectAnimation {
    std::string_view name; // under "texture\effect\", without ".str"
    Show show;
    Ink tint;
    Glyph glyph = Glyph::None; // the emblem, or what rises, falls or swirls
    int ticks = 50;
};

struct EffectSound {
    std::string_view name; // under "wav\"
    SoundKind kind;
    int semitones = 0;
};

template <class Row> struct Listed {
    Listed(std::initializer_list<Row> rows) { All().insert(All().end(), rows); }

    static std::vector<Row>& All()
    {
        static std::vector<Row> rows;
        return rows;
    }
};

using EffectTextures = Listed<EffectTexture>;
using EffectSprites = Listed<EffectSprite>;
using EffectAnimations = Listed<EffectAnimation>;
using EffectSounds = Listed<EffectSound>;

// The layers of one animation. The textures that they name are appended to `textures`.
std::vector<STR_LAYER> ComposeAnimation(const EffectAnimation& animation, int seed, std::vector<Picture>& textures);

} // namespace sample
