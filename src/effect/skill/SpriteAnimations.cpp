// Effects shown as one animated sprite at the owner: skill and item sprites, traps, fireworks, monster images, the
// festive sprites, sprites that face the target, and the demonstration and stop marks.
#include "effect/skill/Pacing.h"
#include "world/Scene.h"

namespace {

using enum EffectId;

// How a kind chooses the action that it starts.
enum class Pick {
    None,   // the act plays from the state that SetAct leaves
    Fixed,  // `action`
    Coin,   // `action` when rand() % 2 comes out as `coinSide`, else 0
    Facing, // by the direction to the target, as the camera sees it
    Any,    // one of eight at random
};

// The actions for facing angles of 180 to 269, 90 to 179, 0 to 89 and the rest.
using FacingActions = std::array<int, 4>;

// A row names only what differs from these defaults. Designated initialisers must follow the order
// of declaration, so moving a field here breaks the rows that name it.
struct SpriteKind {
    // The key that FindRow looks for. Rows are not indexed by it, so the numbering may have gaps,
    // such as 40 to 49.
    int kind;
    std::string_view stem;
    int delay = 2;     // ticks a frame
    int delaySpan = 0; // and up to this many less one more, at random
    bool loop = false;
    float lift = 0;         // m_anchorOffset.y
    bool plain = false;     // sorted with the alpha-blended quads, not in the scene's own blend
    bool ownColours = true; // of the act file
    int alpha = -1;         // -1 leaves it
    Pick pick = Pick::None;
    int action = 0;
    int coinSide = 0;
    FacingActions facing{};
    std::string_view sound;         // at the effect, before the sprite is set
    std::string_view listenerSound; // once the sprite is set
};

// Serves as both the kind and its build tick in MakeSpriteEffect, so changing the one changes the
// other. The sound of this kind is set for tick 25 in kSpriteSteps, five ticks before the sprite
// appears.
constexpr int kTripleActionKind = 30; // built on tick 30, not 0
constexpr int kFirstMonsterImage = 61;

// For every kind of MakeSpriteEffect but the monster images.
const SpriteKind kSpriteKinds[] = {
    {.kind = 0, .stem = "이팩트\\캐슬링"_ko},
    {.kind = 1, .stem = "이팩트\\블러드러스트"_ko, .sound = "effect\\h_blood_lust.wav"},
    {.kind = 2, .stem = "이팩트\\item_thunder"_ko},
    {.kind = 3, .stem = "이팩트\\item_cloud"_ko},
    {.kind = 4, .stem = "이팩트\\item_curse"_ko},
    {.kind = 5, .stem = "이팩트\\item_zzz"_ko},
    {.kind = 6, .stem = "이팩트\\item_rain"_ko},
    {.kind = 7,
     .stem = "이팩트\\m_ef01"_ko,
     .delay = 3,
     .ownColours = false,
     .alpha = 220,
     .sound = "effect\\ef_firehit.wav"},
    {.kind = 8, .stem = "이팩트\\m_ef02"_ko, .delay = 4, .pick = Pick::Facing, .facing = {2, 3, 0, 1}},
    {.kind = 9, .stem = "이팩트\\m_ef03"_ko, .delay = 4},
    {.kind = 10, .stem = "이팩트\\m_ef04"_ko, .delay = 4, .loop = true},
    {.kind = 11, .stem = "이팩트\\m_ef05"_ko, .delay = 4},
    {.kind = 12, .stem = "이팩트\\m_ef06"_ko, .delay = 4},
    {.kind = 13, .stem = "이팩트\\m_ef07"_ko, .delay = 4},
    {.kind = 14, .stem = "이팩트\\합격_"_ko},
    {.kind = 15, .stem = "이팩트\\그림자베기"_ko, .delay = 4, .pick = Pick::Coin, .action = 4},
    {.kind = 16, .stem = "이팩트\\다다미"_ko, .delay = 6, .lift = -6, .plain = true, .pick = Pick::Fixed},
    {.kind = 17, .stem = "이팩트\\안개베기"_ko, .delay = 4, .pick = Pick::Coin, .action = 2},
    {.kind = 18, .stem = "이팩트\\일섬"_ko, .lift = -6, .pick = Pick::Fixed},
    {.kind = 19,
     .stem = "이팩트\\화염진"_ko,
     .delay = 3,
     .delaySpan = 5,
     .loop = true,
     .lift = -1,
     .plain = true,
     .pick = Pick::Fixed},
    {.kind = 20, .stem = "이팩트\\데스페라도"_ko, .delay = 4, .pick = Pick::Fixed},
    {.kind = 21, .stem = "이팩트\\라이트닝스피어"_ko, .loop = true, .lift = -1, .plain = true, .pick = Pick::Fixed},
    {.kind = 22, .stem = "이팩트\\블라인드스피어"_ko, .loop = true, .lift = -1, .plain = true, .pick = Pick::Fixed},
    {.kind = 23, .stem = "이팩트\\포이즌스피어"_ko, .loop = true, .lift = -1, .plain = true, .pick = Pick::Fixed},
    {.kind = 24, .stem = "이팩트\\프리징스피어"_ko, .loop = true, .lift = -1, .plain = true, .pick = Pick::Fixed},
    {.kind = 25, .stem = "이팩트\\플레어스피어"_ko, .loop = true, .lift = -1, .plain = true, .pick = Pick::Fixed},
    {.kind = 26, .stem = "이팩트\\래피드샤워"_ko, .delay = 4, .pick = Pick::Fixed},
    {.kind = 27, .stem = "이팩트\\매지컬불릿"_ko, .pick = Pick::Fixed},
    {.kind = 28, .stem = "이팩트\\스프레드"_ko, .delay = 4, .pick = Pick::Facing, .facing = {4, 6, 0, 2}},
    {.kind = 29, .stem = "이팩트\\트래킹"_ko, .pick = Pick::Fixed},
    {.kind = 30, .stem = "이팩트\\트리플액션"_ko, .pick = Pick::Fixed},
    {.kind = 31, .stem = "이팩트\\어스퀘이크"_ko, .delay = 4, .pick = Pick::Fixed},
    {.kind = 32,
     .stem = "이팩트\\폭죽_러브"_ko,
     .delay = 4,
     .pick = Pick::Fixed,
     .listenerSound = "effect\\itempokjuk.wav"},
    {.kind = 33,
     .stem = "이팩트\\폭죽_화이트데이"_ko,
     .delay = 4,
     .pick = Pick::Fixed,
     .listenerSound = "effect\\itempokjuk.wav"},
    {.kind = 34,
     .stem = "이팩트\\폭죽_발렌타인"_ko,
     .delay = 4,
     .pick = Pick::Fixed,
     .listenerSound = "effect\\itempokjuk.wav"},
    {.kind = 35,
     .stem = "이팩트\\폭죽_생일"_ko,
     .delay = 4,
     .pick = Pick::Fixed,
     .listenerSound = "effect\\itempokjuk.wav"},
    {.kind = 36,
     .stem = "이팩트\\폭죽_크리스마스"_ko,
     .delay = 4,
     .pick = Pick::Fixed,
     .listenerSound = "effect\\itempokjuk.wav"},
    {.kind = 37, .stem = "이팩트\\mobile_ef04"_ko, .delay = 4, .pick = Pick::Fixed},
    {.kind = 38,
     .stem = "이팩트\\mashofa"_ko,
     .delay = 4,
     .pick = Pick::Fixed,
     .listenerSound = "effect\\t_에너지방출.wav"_ko},
    {.kind = 39,
     .stem = "이팩트\\soule"_ko,
     .delay = 4,
     .pick = Pick::Fixed,
     .listenerSound = "effect\\매직 크래쉬.wav"_ko},
    {.kind = 50, .stem = "이팩트\\기본트랩"_ko, .loop = true, .lift = -1, .plain = true, .pick = Pick::Fixed},
    {.kind = 51, .stem = "이팩트\\담황색트랩"_ko, .loop = true, .lift = -1, .plain = true, .pick = Pick::Fixed},
    {.kind = 52, .stem = "이팩트\\암청색트랩"_ko, .loop = true, .lift = -1, .plain = true, .pick = Pick::Fixed},
    {.kind = 53, .stem = "이팩트\\자홍색트랩"_ko, .loop = true, .lift = -1, .plain = true, .pick = Pick::Fixed},
    {.kind = 54, .stem = "이팩트\\청록색트랩"_ko, .loop = true, .lift = -1, .plain = true, .pick = Pick::Fixed},
    {.kind = 60, .stem = "몬스터\\stapo"_ko, .delay = 4, .lift = -8, .pick = Pick::Coin, .action = 7, .coinSide = 1},
    {.kind = 61, .stem = "몬스터\\Ancient_tree"_ko, .pick = Pick::Any},
    {.kind = 63, .stem = "몬스터\\mavka_bullet"_ko, .pick = Pick::Any},
    {.kind = 64, .stem = "몬스터\\breeze"_ko, .pick = Pick::Fixed},
    {.kind = 65, .stem = "몬스터\\breeze"_ko, .pick = Pick::Fixed, .action = 4},
    {.kind = 70, .stem = "이팩트\\거스트"_ko, .loop = true},
    {.kind = 71, .stem = "이팩트\\블래스트"_ko, .loop = true},
    {.kind = 72, .stem = "이팩트\\아쿠아플레이"_ko, .loop = true},
    {.kind = 73, .stem = "이팩트\\업히벌"_ko, .loop = true},
    {.kind = 74, .stem = "이팩트\\와일드스톰"_ko, .loop = true},
    {.kind = 75, .stem = "이팩트\\칠리에어"_ko, .loop = true},
    {.kind = 76, .stem = "이팩트\\커즈드소일"_ko, .loop = true},
    {.kind = 77, .stem = "이팩트\\쿨러"_ko, .loop = true},
    {.kind = 78, .stem = "이팩트\\트로픽"_ko, .loop = true},
    {.kind = 79, .stem = "이팩트\\파이로테크닉"_ko, .loop = true},
    {.kind = 80, .stem = "이팩트\\페트롤로지"_ko, .loop = true},
    {.kind = 81, .stem = "이팩트\\히터"_ko, .loop = true},
    {.kind = 82, .stem = "이팩트\\silent_brz"_ko, .delay = 4, .loop = true},
    {.kind = 83, .stem = "이팩트\\magma_flow"_ko, .delay = 4},
    {.kind = 84, .stem = "이팩트\\icemine"_ko, .delay = 10, .loop = true, .lift = -1, .plain = true},
    {.kind = 85, .stem = "이팩트\\icemine_"_ko, .delay = 10, .lift = -1, .plain = true, .pick = Pick::Fixed},
    {.kind = 86, .stem = "이팩트\\RK_DRAGONBREATH_WATER"_ko, .delay = 4},
    {.kind = 87, .stem = "이팩트\\wideweb"_ko, .delay = 4},
    {.kind = 88, .stem = "이팩트\\burnt"_ko, .delay = 4, .loop = true},
};

// The monster images draw faint and tinted, with frames of their own length.
struct MonsterImage {
    // Must also have a row in kSpriteKinds: MakeSpriteEffect gives up without one, and the stem,
    // the sounds and the choice of action are still read from there. The delay, loop, lift, blend
    // and alpha of that row are ignored.
    int kind;
    // The span is a number of choices, not a maximum to add: 8 with a span of 3 gives 8, 9 or 10.
    // The alpha pair works the same way.
    int delay, delaySpan;
    int alpha, alphaSpan;
    float size;
    int sizeSteps; // of 0.04 more, at random
    int red, green, blue;
};

// Kind 61 varies from sprite to sprite: alpha 70 to 140 and size 0.4 to 0.8. A span of 0 in the
// other rows makes their values fixed.
constexpr MonsterImage kMonsterImages[] = {
    {61, 8, 3, 70, 71, 0.4f, 11, 85, 255, 85},
    {63, 6, 0, 255, 0, 0.7f, 0, 155, 255, 155},
    {64, 3, 0, 205, 0, 2.5f, 0, 155, 155, 155},
    {65, 2, 0, 205, 0, 2.5f, 0, 155, 155, 155},
};

int RandUpTo(int span)
{
    // Keeps a span of zero, the usual case in both tables, from asking RandBelow for a number out
    // of an empty range.
    return span > 0 ? RandBelow(span) : 0;
}

// The direction from the target to the effect as the camera sees it, 0 to 359.
int SeenFacing(const CVorEffect& effect)
{
    // Adding the camera's longitude makes the result depend on the view, so the same effect and
    // target can pick another action once the camera has turned.
    const int direction = GetAngleFromDir(effect.m_pos.x - effect.m_targetPos.x, effect.m_pos.z - effect.m_targetPos.z);
    // The remainder keeps the sign of the sum, so it lies between -359 and 359 and adding 360 once
    // is enough: 400 becomes 40, and -30 becomes 330.
    int seen = static_cast<int16_t>(direction + ToInt(CameraLongitude())) % 360;
    return seen < 0 ? seen + 360 : seen;
}

int FacingAction(const CVorEffect& effect, const FacingActions& actions)
{
    const int seen = SeenFacing(effect);
    // The order of the actions follows these tests and not rising angles. With {4, 6, 0, 2}, an
    // angle of 200 gives 4, 100 gives 6, 45 gives 0 and 300 gives 2. The test for less than 90
    // needs no lower bound because SeenFacing never returns a negative angle.
    return seen >= 180 && seen < 270  ? actions[0]
           : seen >= 90 && seen < 180 ? actions[1]
           : seen < 90                ? actions[2]
                                      : actions[3];
}

// Undoes part of what MakeSpriteEffect has just set, so it has to run after those defaults.
void ApplyMonsterImage(CEffectPrim& sprite, const MonsterImage& image)
{
    sprite.m_anchorOffset.y = -1;
    // A plain assignment, which also drops the late bit that MakeSpriteEffect added.
    sprite.m_renderFlags = RenderFlags::kOwnBlend;
    sprite.m_actLoop = true;
    // Clears kPrimActColours, so that the sprite takes the tint set below and not the colours of
    // its act file.
    sprite.m_flags = 0;
    sprite.m_actDelay = image.delay + RandUpTo(image.delaySpan);
    sprite.m_alpha = static_cast<float>(image.alpha + RandUpTo(image.alphaSpan));
    // Eleven steps give 0 to 10 times 0.04, so a size of 0.4 grows to 0.8 at most.
    sprite.m_size = image.size + 0.04f * RandUpTo(image.sizeSteps);
    SetColour(sprite, image.red, image.green, image.blue);
}

// Sets the look first, then the sprite, then the action, with one sound on either side. The effect
// must already stand at its owner, because both the first sound and the facing use its position.
void ApplyKind(CVorEffect& effect, CEffectPrim& sprite, const SpriteKind& row)
{
    // A kind with a monster image takes its look wholly from that table; the else branch is the
    // only place where the look fields of the row are used.
    if (const MonsterImage* image = FindRow(kMonsterImages, &MonsterImage::kind, row.kind)) {
        ApplyMonsterImage(sprite, *image);
    } else {
        sprite.m_actDelay = row.delay + RandUpTo(row.delaySpan);
        sprite.m_actLoop = row.loop;
        sprite.m_anchorOffset.y = row.lift;
        // Replaces the flags, late bit included, where the other rows keep what MakeSpriteEffect
        // set.
        if (row.plain)
            sprite.m_renderFlags = RenderFlags::kAlpha;
        // Clears the whole flag word, not only kPrimActColours.
        if (!row.ownColours)
            sprite.m_flags = 0;
        // Zero is a real value here, which is why the mark for leaving the alpha alone is
        // negative.
        if (row.alpha >= 0)
            sprite.m_alpha = static_cast<float>(row.alpha);
    }
    if (!row.sound.empty())
        PlaySoundAtEffect(effect, row.sound);
    // Has to come before the choice of action, since setting the act also sets the state that
    // Pick::None plays from.
    sprite.SetSprAndAct(row.stem);
    switch (row.pick) {
    case Pick::None:
        break;
    case Pick::Fixed:
        sprite.SetMotionSpeed(row.action, PlayMode::Once);
        break;
    case Pick::Coin:
        // For kind 15 a draw of 0 plays action 4 and a draw of 1 plays action 0. Kind 60 has
        // coinSide 1, so there a draw of 1 plays action 7.
        sprite.SetMotionSpeed(RandBelow(2) == row.coinSide ? row.action : 0, PlayMode::Once);
        break;
    case Pick::Facing:
        sprite.SetMotionSpeed(FacingAction(effect, row.facing), PlayMode::Once);
        break;
    case Pick::Any:
        sprite.SetMotionSpeed(RandBelow(8), PlayMode::Once);
        break;
    }
    if (!row.listenerSound.empty())
        PlaySoundAtListener(row.listenerSound);
}

// Meant to be called on every tick: it moves the effect to its owner each time, but launches a
// sprite only on the build tick of its kind. ApplyKind then gives that sprite its look.
void MakeSpriteEffect(CVorEffect& effect, int kind)
{
    FollowOwner(effect);
    const int buildTick = kind == kTripleActionKind ? kTripleActionKind : 0;
    // Starts an endless effect over on the last tick before its lifetime is reached. It must stand
    // before the test of the build tick, so that this same call launches the next sprite.
    // MonsterSprite4 is the row below that lives this long.
    if (effect.m_frame == kEndless - 1)
        effect.m_frame = 0;
    // A kind without a row draws nothing, though the effect still follows its owner.
    const SpriteKind* row = FindRow(kSpriteKinds, &SpriteKind::kind, kind);
    if (effect.m_frame != buildTick || !row)
        return;
    // The sprite gets the lifetime of the effect, so the number in the step table sets how long
    // both last.
    CEffectPrim& sprite = LaunchFor(effect, 5, effect.m_lifeTime);
    // From here to the call of ApplyKind are defaults that the row may replace, so they cannot
    // move below it.
    sprite.m_anchorOffset.y = 0;
    sprite.m_renderFlags |= RenderFlags::kLateBit;
    sprite.m_flags |= kPrimActColours;
    sprite.m_actDelay = 2;
    sprite.m_actLoop = false;
    sprite.m_alphaSpeed = 0;
    ApplyKind(effect, sprite, *row);
    // Comes last in the builders here, once the sprite, its size and its action are settled.
    sprite.InitTrail();
}

// The event sprites, with their one sound.
void MakeFestiveSprite(CVorEffect& effect, int kind)
{
    if (!FollowAndStart(effect))
        return;
    PlaySoundAtEffect(effect, "effect\\vallentine.wav");
    CEffectPrim& sprite = LaunchFor(effect, 5, effect.m_lifeTime);
    sprite.m_flags |= kPrimActColours;
    sprite.m_anchorOffset.y = 0;
    sprite.m_actDelay = 2;
    sprite.m_actLoop = false;
    // Kinds 0 and 1 share one stem and differ in the action, which is the kind itself. Kinds 2 to
    // 4 each have a stem of their own and play action 0.
    int action = 0;
    if (kind == 2) {
        sprite.SetSprAndAct("이팩트\\05vallentine"_ko);
    } else if (kind == 3) {
        sprite.SetSprAndAct("이팩트\\fast"_ko);
        // Kinds 3 and 4 hold each frame for 4 ticks; the others keep the 2 set above.
        sprite.m_actDelay = 4;
    } else if (kind == 4) {
        sprite.m_renderFlags |= RenderFlags::kLateBit;
        sprite.SetSprAndAct("이팩트\\vk2effect"_ko);
        sprite.m_actDelay = 4;
    } else {
        sprite.SetSprAndAct("이팩트\\vallentine"_ko);
        action = kind;
    }
    sprite.SetMotionSpeed(action, PlayMode::Once);
    sprite.InitTrail();
}

struct HitSprite {
    int kind;
    std::string_view stem;
};

// Kept apart from kSpriteKinds: the same number means another sprite there, so a kind must go to
// the builder whose table it belongs to.
const HitSprite kHitSprites[] = {
    {0, "이팩트\\침투경_"_ko},
    {1, "이팩트\\wink"_ko},
    {2, "이팩트\\fvoice"_ko},
    {12, "이팩트\\헌드레드스피어"_ko},
};

// A sprite at the target point, turned the way the target lies.
void MakeSpriteHit(CVorEffect& effect, int kind)
{
    if (!FollowAndStart(effect))
        return;
    if (kind == 0)
        PlaySoundAtEffect(effect, "effect\\mon_침투경.wav"_ko);
    CEffectPrim& sprite = LaunchFor(effect, 46, effect.m_lifeTime);
    PRIM_PART& first = sprite.m_parts[0];
    first.m_active = 1;
    first.m_radius = 0;
    // The target is taken once, at launch; nothing here updates it if the target moves later.
    first.m_extra.points[1] = effect.m_targetPos;
    if (const HitSprite* row = FindRow(kHitSprites, &HitSprite::kind, kind)) {
        sprite.SetSprAndAct(row->stem);
        // Kind 0 alone is larger, slightly transparent and three times as fast, with 2 ticks a
        // frame against 6. The others are told not to loop and use the colours of their act files.
        if (kind == 0) {
            sprite.m_alpha = 200;
            sprite.m_actDelay = 2;
            sprite.m_size = 2.5f;
        } else {
            sprite.m_actDelay = 6;
            sprite.m_size = 1.0f;
            sprite.m_actLoop = false;
            sprite.m_flags |= kPrimActColours;
        }
    }
    sprite.m_renderFlags |= RenderFlags::kLateBit;
    // The list is in the order of FacingActions: angles of 180 to 269 play action 0, 90 to 179
    // action 1, 0 to 89 action 2 and the rest action 3.
    sprite.SetMotionSpeed(FacingAction(effect, {0, 1, 2, 3}), PlayMode::Once);
    sprite.InitTrail();
    // The whole sprite hangs on part 0, so the other parts are switched off.
    for (int i = 1; i < kPartCount; ++i)
        sprite.m_parts[i].m_active = 0;
}

// The sprite keeps the place where it was made.
CEffectPrim& LaunchStandingSprite(CVorEffect& effect, float size, float lift, int8_t stays)
{
    // First half of a pair: the caller sets alpha, sprite, delay and motion on the result, then
    // hands it to FinishStandingSprite.
    CEffectPrim& sprite = LaunchFor(effect, 51, effect.m_lifeTime);
    PRIM_PART& first = sprite.m_parts[0];
    first.m_active = 1;
    first.m_tick = 0;
    first.m_radius = 0;
    sprite.m_size = size;
    // Stored as a finished position, so later moves of the effect do not change it. Up is
    // negative: a lift of -7 puts the sprite 7 above the effect.
    first.m_extra.points[1] = effect.m_pos + C3dVector{0, lift, 0};
    first.m_vertexFlags[4] = stays;
    return sprite;
}

void FinishStandingSprite(CEffectPrim& sprite)
{
    // Must follow the choice of sprite and motion, as in the other builders, which is why it is
    // not part of LaunchStandingSprite.
    sprite.InitTrail();
    for (int i = 1; i < kPartCount; ++i)
        sprite.m_parts[i].m_active = 0;
}

// Moves to its owner only when it is made.
void MakeDemonstrationSprite(CVorEffect& effect)
{
    if (effect.m_frame != 0)
        return;
    FollowOwner(effect);
    CEffectPrim& sprite = LaunchStandingSprite(effect, 1.2f, -1, 0);
    sprite.m_alpha = 200;
    sprite.SetSprAndAct("이팩트\\데몬스트레이션"_ko);
    sprite.m_actDelay = 4;
    // Loops because the effect lives for 99999 ticks, far longer than one pass of a short
    // animation at 4 ticks a frame.
    sprite.SetMotionSpeed(0, PlayMode::Loop);
    FinishStandingSprite(sprite);
}

// Kind 2 is the confinement, which holds its last frame.
void MakeStopSprite(CVorEffect& effect, int kind)
{
    // The effect goes on following its owner after the launch, unlike the demonstration sprite,
    // whose effect stays put as well.
    if (!FollowAndStart(effect))
        return;
    const bool confine = kind == 2;
    CEffectPrim& sprite = LaunchStandingSprite(effect, 1.0f, confine ? 0.0f : -7.0f, 1);
    sprite.m_renderFlags |= RenderFlags::kLateBit;
    // No action is chosen in this branch: the sprite plays from the state that SetSprAndAct
    // leaves, once, at 12 ticks a frame.
    if (confine) {
        sprite.m_alpha = 100;
        sprite.SetSprAndAct("이팩트\\cconfine"_ko);
        sprite.m_actDelay = 12;
        sprite.m_actLoop = false;
        // An assignment, so any flag set at launch is dropped; the hold is the only one left.
        sprite.m_flags = kPrimHoldLastFrame;
    } else {
        sprite.m_alpha = 200;
        sprite.SetSprAndAct("이팩트\\스톱"_ko);
        sprite.m_actDelay = 4;
        sprite.SetMotionSpeed(0, PlayMode::Loop);
    }
    FinishStandingSprite(sprite);
}

// An id of MakeSpriteEffect, with the sound that its step plays on one tick.
struct SpriteStep {
    EffectId id;
    int lifetime;
    int kind;
    // The default matches no tick, since frames count up from 0, so a row without a sound stays
    // silent.
    int soundTick = -1;
    std::string_view sound; // at the owner
    bool atListener = false;
};

// The third column is a key of kSpriteKinds, not a position in it. Kinds 14, 31, 64 and 65 have no
// row here, because their effects need steps of their own and stand in kRows below. A lifetime
// also bounds the sound: a sound tick at or beyond it would not be reached.
const SpriteStep kSpriteSteps[] = {
    {Castling, 100, 0},
    {BloodLust, 100, 1},
    {ItemThunder, 100, 2},
    {ItemCloud, 100, 3},
    {ItemCurse, 100, 4},
    {ItemSleep, 100, 5},
    {ItemRain, 100, 6},
    {MonsterSprite1, 50, 7},
    {FullBuster, 100, 8, 5, "effect\\풀버스터.wav"_ko},
    {MonsterSprite3, 100, 9},
    {MonsterSprite4, kEndless, 10},
    {MonsterSprite5, 100, 11},
    {MonsterSprite6, 100, 12},
    {MonsterSprite7, 100, 13},
    {ShadowSlash, 100, 15, 0, "effect\\그림자베기.wav"_ko},
    {FloorMat, 100, 16},
    {MistSlash, 100, 17, 0, "effect\\안개베기.wav"_ko},
    {FlashSlash, 100, 18, 0, "effect\\일섬.wav"_ko},
    {FlameCircle, 23, 19},
    {Desperado, 200, 20, 10, "effect\\데스페라도.wav"_ko},
    {LightningSphere, 23, 21},
    {BlindSphere, 23, 22},
    {PoisonSphere, 23, 23},
    {FreezingSphere, 23, 24},
    {FlareSphere, 23, 25},
    {RapidShower, 100, 26, 20, "effect\\래피드샤워.wav"_ko},
    {MagicalBullet, 100, 27, 0, "effect\\매지컬블릿.wav"_ko},
    {SpreadShot, 100, 28},
    {TrackingShot, 100, 29},
    {TripleAction, 100, 30, 25, "effect\\트리플액션.wav"_ko, true},
    {LoveFirework, 100, 32},
    {WhiteDayFirework, 100, 33},
    {ValentineFirework, 100, 34},
    {BirthdayFirework, 100, 35},
    {ChristmasFirework, 100, 36},
    {Mobile4, 100, 37},
    {Marsh, 100, 38},
    {SoulExpansion, 100, 39},
    {MagentaTrap, 23, 53},
    {CobaltTrap, 23, 52},
    {MaizeTrap, 23, 51},
    {TealTrap, 23, 54},
    {PlainTrap, 23, 50},
    {PetrifySprite, 300, 60, 0, "effect\\wl_siennaexecrate.wav", true},
    {AncientTrees, 1000, 61},
    {ThornBullets, 1000, 63},
    {Gust, 100, 70},
    {Blast, 100, 71},
    {AquaPlay, 100, 72},
    {Upheaval, 100, 73},
    {WildStorm, 100, 74},
    {ChillyAir, 100, 75},
    {CursedSoil, 100, 76},
    {Cooler, 100, 77},
    {Tropic, 100, 78},
    {Pyrotechnic, 100, 79},
    {Petrology, 100, 80},
    {Heater, 100, 81},
    {SilentBreeze, 100, 82},
    {MagmaFlow, 100, 83},
    {IceMine, 999, 84},
    {IceMineBurst, 999, 85},
    {WaterBreath, 999, 86},
    {WideWeb, 999, 87},
    {Burnt, 9999, 88},
};

// One step serves the whole table: it finds its row by the effect on each tick, so adding a sprite
// takes a row here and one in kSpriteKinds, with no new function.
void StepSprite(CVorEffect& effect)
{
    const SpriteStep& row = RowOf(kSpriteSteps, effect);
    // Runs before MakeSpriteEffect has moved the effect on this tick, so the sound is placed by
    // the owner and not by the effect.
    if (effect.m_frame == row.soundTick) {
        if (row.atListener)
            PlaySoundAtListener(row.sound);
        else
            PlaySoundAtOwner(effect, row.sound);
    }
    MakeSpriteEffect(effect, row.kind);
}

// It lives out its lifetime, even with its animation over or missing.
void PassFirecrackerStep(CVorEffect& effect)
{
    // The sprite and the str animation run side by side; the result of the animation is dropped,
    // so it cannot end the effect.
    MakeSpriteEffect(effect, 14);
    effect.ProcessStrAnim(kUsualStrOffset);
}

// The ground shakes three times while the sprite plays.
void EarthquakeStep(CVorEffect& effect)
{
    if (effect.m_frame == 0)
        PlaySoundAtOwner(effect, "effect\\earth_quake.wav");
    MakeSpriteEffect(effect, 31);
    // All three ticks lie within the lifetime of 100. The first shake falls together with the
    // sound and the launch of the sprite.
    if (IsOneOf(effect.m_frame, 0, 35, 70))
        ShakeCamera();
}

void HundredSpearsStep(CVorEffect& effect)
{
    PlaySoundAtOwner(effect, "hundred.wav"); // on every tick of its life
    // Still needs calling on each tick, though the sprite is made once, because the call also
    // keeps the effect with its owner.
    MakeSpriteHit(effect, 12);
}

// Ties each id of kSpriteSteps to the one shared step; kRows below gives each of its ids a step of
// its own.
const EffectRows kSpriteRows(kSpriteSteps, StepSprite);

const EffectRows kRows{
    {PassFirecracker, 100, PassFirecrackerStep},
    {Earthquake, 100, EarthquakeStep},
    {Breeze, 1000,
     [](CVorEffect& e) {
         // Two sprites of the same stem are launched on tick 0 and play over each other: kind 64
         // runs action 0 at 3 ticks a frame, kind 65 action 4 at 2. Both draw at alpha 205 and
         // size 2.5.
         MakeSpriteEffect(e, 64);
         MakeSpriteEffect(e, 65);
     }},
    {FestiveSprite0, 100, [](CVorEffect& e) { MakeFestiveSprite(e, 0); }},
    {FestiveSprite1, 100, [](CVorEffect& e) { MakeFestiveSprite(e, 1); }},
    {FestiveSprite2, 100, [](CVorEffect& e) { MakeFestiveSprite(e, 2); }},
    {FestiveSprite3, 100, [](CVorEffect& e) { MakeFestiveSprite(e, 3); }},
    {FestiveSprite4, 200, [](CVorEffect& e) { MakeFestiveSprite(e, 4); }},
    {SpriteHit, 16, [](CVorEffect& e) { MakeSpriteHit(e, 0); }},
    {SpriteHit2, 100, [](CVorEffect& e) { MakeSpriteHit(e, 2); }},
    {SpriteHit1, 100, [](CVorEffect& e) { MakeSpriteHit(e, 1); }},
    {HundredSpears, 100, HundredSpearsStep},
    {Demonstration, 99999, MakeDemonstrationSprite},
    {StopSprite, 99999, [](CVorEffect& e) { MakeStopSprite(e, 0); }},
    {StopSprite2, 99999, [](CVorEffect& e) { MakeStopSprite(e, 2); }},
};

} // namespace
