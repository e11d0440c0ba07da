// One drawable piece of an effect. A builder launches it and fills in its fields; from then on the two routines of its
// id move and draw it. See docs/effects.md.
//
// Angles are degrees. Each tick adds an acceleration to its speed and the speed to its value. Routines use the fields
// in their own ways; the comments give the usual one.
#pragma once

#include "actor/CRenderObject.h"

#include <initializer_list>
#include <span>
#include <vector>

class CTexture;
class CVorEffect;

constexpr int kPrimIdCount = 172;
constexpr int kPartCount = 4;
constexpr int kRingPoints = 21;
constexpr int kMaxTrailLength = 50;

// Markers, which are compared exactly.
constexpr float kNotStaged = 0.0001f;     // in the m_next... fields
constexpr float kLiftByOne = 24.001f;     // as a ring's m_radius: it floats one unit above the ground
constexpr float kLiftByTwo = 6.001f;      // and two
constexpr float kFollowsCamera = 1234.5f; // as a ring's m_offset.y: x and z are an offset that turns with the camera
constexpr float kSlowRings = 99.0f;       // as m_accel of primitive 31

// Modes that part 0 keeps in m_active. Both make their primitive run in passes without a tick too.
constexpr int8_t kTimerMode = 'b';     // primitive 0 is a status icon under a clock wipe
constexpr int8_t kEveryPassMode = 'c'; // primitives 0 and 16

// The bits of m_flags that the shared routines read. What the others mean is up to each id.
constexpr uint32_t kPrimStandsOnAnchor = 0x1;  // a screen quad has its bottom edge there, not its middle
constexpr uint32_t kPrimSwingAlpha = 0x80;     // between m_alphaMin and m_alphaMax
constexpr uint32_t kPrimActColours = 0x200;    // sprites keep the colours of their act file
constexpr uint32_t kPrimHoldLastFrame = 0x800; // of an act that does not loop

// Corners in the order of the perimeter.
using Quad = std::array<C3dVector, 4>;

// Nine floats, which also serve as three points.
struct PartExtra {
    std::array<C3dVector, 3> points;

    float& operator[](int index)
    {
        C3dVector& point = points[index / 3];
        return index % 3 == 0 ? point.x : index % 3 == 1 ? point.y : point.z;
    }
    float operator[](int index) const { return const_cast<PartExtra&>(*this)[index]; }
};

// One of the four rings, squares or particles of a composite primitive, each on its own clock.
struct PRIM_PART {
    int8_t m_active = 0;                             // 1 while it is stepped and drawn
    uint8_t m_kind = 0;                              // a small kind number of the part
    int16_t m_alpha = 0;                             // only its low byte is drawn with
    int16_t m_hold = 0;                              // a style; in parts 0 and 1, often the camera's two angles
    int16_t m_spin = 0;                              // the sweep of a ring; the turn of a square in its plane
    float m_radius = 0;                              // the full height of a ring; a particle's speed
    int m_tick = 0;                                  // since it started; below 0 it has yet to
    int16_t m_angle = 0;                             // where a ring starts; a particle's heading
    int16_t m_angleStep = 0;                         // the step of m_angle, or a further angle
    std::array<float, kRingPoints> m_values{};       // a ring's height at each point; otherwise spare numbers
    std::array<int8_t, kRingPoints> m_vertexFlags{}; // 1 where a point is full grown; or texture, state and colour kind
    int16_t m_count = 0;                             // the lean of a ring: 0 flat, 90 upright
    float m_scale = 0;                               // the radius of a ring; half the diagonal of a square
    C3dVector m_offset;                              // a particle's place
    PartExtra m_extra;                               // further places, speeds and targets

    bool IsActive() const { return m_active == 1; }
    bool IsSwitchedOn() const { return m_active > 0; } // what some steps take in place of IsActive
    bool IsVisible() const { return IsActive() && m_alpha > 0; }
    // The part's four points: m_offset, then m_extra 0..2, 3..5 and 6..8.
    C3dVector& Vec(int index) { return index == 0 ? m_offset : m_extra.points[index - 1]; }
};

// The primitive as it was some ticks ago.
struct PRIM_TRAIL {
    C3dVector m_pos;
    Quad m_matrix3;
    float m_distance = 0;
    float m_size = 0; // shrinks towards half along the trail
    float m_angle = 0;
    C3dMatrix m_matrix;
    int m_red = 0, m_green = 0, m_blue = 0; // as at InitTrail
    float m_alpha = 0;                      // fades along the trail
    Argb m_argb;
};

class CEffectPrim : public CRenderObject {
public:
    CEffectPrim() = default;
    ~CEffectPrim() override;

    // What it is.
    Handle<CVorEffect> m_owner; // never null during a step, but may be while it is drawn
    int m_primId = 0;
    uint32_t m_flags = 0;
    int m_renderFlags = 1;   // RenderFlags; the blend of a quad counts only under kOwnBlend
    int m_variant = 0;       // a switch for the routine, such as the sound of a bounce
    int m_state = 0;         // the routine's phase or style; a primitive has no use for the ActorState that this hides
    uint32_t m_targetId = 0; // the actor that a beam or a missile is bound for
    bool m_arrived = false;  // a homing routine has reached its target

    // Time, in ticks.
    int m_frame = 0;              // 0 during the first step
    int m_lifetime = 100;         // the value of m_frame in the last step
    int m_period = 0;             // between random turns, or until growth stops
    int m_reversePeriod = 0;      // between reversals of a speed
    int m_fadeInEnd = -1;         // some routines hold still up to this tick
    int m_fadeOutTick = -1;       // the final fade starts here
    int m_changeTick = -1;        // the staged values take effect here
    bool m_changeApplied = false; // and have done so

    // Place: as a rule m_pos = m_anchor + m_offset. Screen primitives count in pixels.
    C3dVector m_anchor;       // the effect's position plus m_anchorOffset
    C3dVector m_anchorOffset; // fixed by the builder
    C3dVector m_offset;       // the launch offset, then moved by the routine; for some ids the target point
    C3dVector m_sway;         // a sideways drift
    C3dVector m_tip;          // this tick's move
    C3dVector m_step;         // added to m_tip every tick
    C3dMatrix m_matrix;       // travel follows its third axis
    C3dMatrix m_matrix2;      // turns the model, by m_roll about m_axis
    C3dVector m_axis;
    Quad m_matrix3; // the corners of a ribbon's newest quad, in the world

    // Motion.
    float m_speed = 0, m_accel = 0;                                 // of travel
    float m_backSpeed = 0, m_backAccel = 0;                         // against it, or vertical
    float m_distance = 0, m_distanceSpeed = 0, m_distanceAccel = 0; // from the anchor: the radius of an orbit or a ring
    float m_angle = 0, m_angleSpeed = 0, m_angleAccel = 0;          // heading
    float m_pitch = 0, m_pitchSpeed = 0, m_pitchAccel = 0;          // the second angle of travel
    float m_roll = 0, m_rollSpeed = 0, m_rollAccel = 0;             // of the picture

    // Shape.
    float m_size = 1, m_sizeSpeed = 0, m_sizeAccel = 0;       // a scale; for rings and squares, a colour preset
    float m_radius = 0, m_radiusSpeed = 0, m_radiusAccel = 0; // half the width
    float m_height = 0, m_heightSpeed = 0, m_heightAccel = 0; // or length
    float m_grow = 0, m_growSpeed = 0, m_growAccel = 0;       // the lower radius of a cone
    float m_level = 0, m_levelSpeed = 0, m_levelAccel = 0;    // the upper one
    float m_limit = 100;                                      // on the height
    float m_spread = 36;                                      // the degrees of one segment of a round shape
    float m_texV0 = 0, m_texV1 = 1;                           // the edges of a scrolling texture
    std::array<PRIM_PART, kPartCount> m_parts;

    // Staged for m_changeTick.
    float m_nextSpeed = kNotStaged, m_nextAccel = kNotStaged;
    float m_nextRadiusSpeed = kNotStaged, m_nextRadiusAccel = kNotStaged;
    float m_nextHeightSpeed = kNotStaged, m_nextHeightAccel = kNotStaged;
    std::array<float, 6> m_params{}; // m_tip, then m_step

    // Colour.
    int m_red = 255, m_green = 255, m_blue = 255;
    int m_redSpeed = 0, m_greenSpeed = 0, m_blueSpeed = 0;
    int m_colorHold = 0;      // once a channel is full, the colour steps only every so many ticks
    int m_colorHoldCount = 0; // counts them
    float m_alpha = 254, m_alphaSpeed = 0;
    float m_alphaMin = 0, m_alphaMax = 254;
    float m_fadeOutFactor = 1;       // hurries the final fade
    bool m_ownerFadeStarted = false; // the fade that ends with the effect; set it beforehand to do without
    Argb m_argb{0xFFFFFFFF};         // packed by UpdateKeyframes

    // Key frames. At each of m_keyTicks, its two values become:
    bool m_alphaKeys = false;      // m_alpha and m_alphaMax
    bool m_alphaSpeedKeys = false; // m_alphaSpeed
    bool m_distanceKeys = false;   // m_distanceSpeed and m_distanceAccel, in the routines that support it
    std::vector<float> m_keyTicks, m_keyValues, m_keyValues2;
    int m_keyIndex = 0; // the next to come

    // Pictures. m_curMotion is the current frame, of the act or of the textures.
    std::vector<const CTexture*> m_textures;
    int m_actFrameCount = 1; // of an animation made of textures
    int m_actDelay = 4;      // ticks a frame
    bool m_actLoop = true;   // otherwise the last frame ends the primitive
    int m_trailLength = 1;   // 1..kMaxTrailLength

    void Attach(CVorEffect& owner, int primId, const C3dVector& offset);
    bool OnProcess() override;
    void Render(const C3dMatrix& view) override;

    CVorEffect& Owner() const { return *m_owner; }
    int IndexOf(const PRIM_PART& part) const { return static_cast<int>(&part - m_parts.data()); }

    // Each of these leaves the number of textures in m_actFrameCount.
    void SetTexture(std::string_view name) { SetTextures({name}); }
    void SetTextures(std::initializer_list<std::string_view> names);
    void AddTexture(std::string_view name);
    void AddTextureSeries(std::string_view format, int first, int count); // "effect\\flame%02d.tga"
    // Null when there is no such texture; nothing is drawn with that.
    const CTexture* Texture(int index) const;

    void AddKey(float tick, float value, float value2 = 0);
    // One tick of the key frames and the fades.
    void UpdateKeyframes();
    Argb PackColour(float alpha) const;

    // One tick of an animation; false when one that does not loop is over.
    bool AdvanceActFrame();
    bool AdvanceTextureFrame();

    void InitTrail();
    void ShiftTrail();
    std::span<PRIM_TRAIL> Trail(); // the newest first

protected:
    MsgArg OnEffectMsg(CGameObject* sender, EffectMsg msg, const MsgArgs& args) override;

private:
    bool RunsEveryPass() const;
    bool IsOnHiddenStranger() const;
    void ApplyKeyframe();
    void StartFade(int ticks, float factor);
    void RecordInTrail(PRIM_TRAIL& element) const;

    std::vector<PRIM_TRAIL> m_trail; // stays empty for a primitive that keeps none
};
