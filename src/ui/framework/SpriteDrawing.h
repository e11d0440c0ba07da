// Game sprites inside windows: a monster fitted into a box, and a character as it looks.
//
// All draw into the window's surface, from OnDraw; what is missing is left out.
#pragma once

#include "ui/framework/UIWindow.h"

#include <cstdint>
#include <optional>

class CActRes;
class CSprRes;
struct ACT_MOTION;
struct CharacterLook;

// The frame that an animation of so many frames, looping in `periodMs`, shows now.
int GetAnimFrameByTime(int count, int periodMs);

struct SpriteFit {
    Point offset; // of the sprite's anchor in the box
    float scale = 1;

    bool operator==(const SpriteFit&) const = default;
};

// Centres a motion in a box, shrinking it when needed. Nothing when its first layer has no picture.
std::optional<SpriteFit> FitSprFrame(const ACT_MOTION& motion, const CSprRes& sprite, Size box);

// The first action, animated; the window must be invalidated for it to move on.
void DrawSprFrame(UIWindow& window, const CSprRes* sprite, const CActRes* act, const Rect& box, int periodMs);

// `feet` is the sprites' anchor. In the first eight actions the character stands, facing the eight directions.
// The robe's first picture at the image's own size and offset, whatever its layer's or the job's scale.
void DrawRobeSprite(UIWindow& window, Point feet, const CharacterLook& look, int action = 0, int motion = 0);
// In the world the middle headgear lies under the upper and the lower one; the equipment window's figure lays the lower
// one first and the extra picture of a lower headgear over everything, one picture of each part at the image's own size
// and offset, whatever its layer's scale. The choice of the characters to keep lays them as a character record lists
// them: lower, upper, middle, one picture of each part, its robe's too, the same way, and no extra pictures. The
// character choice lays them as the world does, but ties the tall hats and the extra pictures to their slots.
enum class HeadgearOrder { World, PaperDoll, Record, Selection };
// Only the body's first picture and then the head's second, each at the image's own size and offset whatever its
// layer's scale, each in its palette: the small figure of the skill window. `anchor` is where the clips' offsets count
// from.
void DrawBodyAndHead(UIWindow& window, Point anchor, const CharacterLook& look, int action, int motion);
// With `animatedSince`, a headgear that has several frames for each of the body's plays them from then on.
void DrawCharacter(UIWindow& window, Point feet, const CharacterLook& look, int action = 0,
                   HeadgearOrder order = HeadgearOrder::World, int motion = 0,
                   std::optional<uint32_t> animatedSince = {});
