// An object of the world that is drawn from a sprite: its place, its motion, its colour and its special looks.
#pragma once

#include "actor/ActorState.h"
#include "actor/SpriteQuad.h"
#include "base/Geometry.h"
#include "core/Res.h"
#include "world/CGameObject.h"

#include <array>
#include <optional>

class CActRes;
class CSprRes;
struct ACT_LAYER;

// Motion is timed in units of so many milliseconds.
constexpr float kMotionUnitMs = 24;

// Ways of drawing that effects switch on for their owner. They are dropped once drawn, so an effect sets its bit anew
// at every step. The names in brackets are the counters of CRenderObject that the way of drawing reads.
enum LookFlag : uint32_t {
    kLookAdditive = 0x1,
    kLookBlueOutline = 0x2, // (m_tintAlpha)
    kLookWeaponFlicker = 0x4,
    kLookGlow = 0x8,
    kLookShrink = 0x10, // (m_zoomStep)
    kLookSquash = 0x20, // (m_lookCount)
    kLookSpin = 0x40,   // (m_lookCount)
    kLookHop = 0x80,    // (m_lookCount)
    kLookFlash = 0x100, // (m_lookCount)
    kLookPulse = 0x200,
    kLookGrow = 0x400,        // (m_zoomStep2)
    kLookTrail = 0x800,       // (m_lookCount)
    kLookGlowCopies = 0x1000, // (m_lookCount)
    kLookShake = 0x2000,
    kLookBlueGlow = 0x4000,      // (m_tintLevel)
    kLookFootprints = 0x8000,    // (m_footprintTick)
    kLookLeap = 0x10000,         // (m_lookCount) a character flies off
    kLookLanding = 0x20000,      // (m_tintLevel) and comes back down
    kLookRedGlow = 0x40000,      // (m_tintLevel)
    kLookGreenOutline = 0x80000, // (m_tintAlpha)
    kLookToppled = 0x100000,
};

// Stepped by the drawing; the counters that effects step are members of CRenderObject.
struct LookCounters {
    uint8_t glowStep = 0;
    uint8_t pulseCount = 0;
    uint8_t hoverLevel = 0;
    int16_t hoverPhase = 0;
};

struct MotionFrame {
    int action = 0; // without the direction
    int frame = 0;
};

using MotionSteps = std::array<MotionFrame, 5>;

// A scripted motion, which counts steps instead of time: a run of one action's frames, or five frames of any actions.
struct MotionSequence {
    enum class Kind : uint8_t { None, Run, Steps }; // at most one of the two runs at a time

    Kind kind = Kind::None;
    bool seqAdvance = false; // otherwise it shows its first frame until the next action
    bool seqLoop = false;
    bool seqFinished = false;
    int seqAction = 0; // of a run, with the frame it shows
    int seqFrame = 0;
    int seqEndAction = 0; // of a run: shown once it has finished
    int seqEndFrame = 0;
    MotionSteps steps;
    int seqLoopStart = 0; // the frame a run loops back to; of steps, the step shown
    int seqLast = 0;      // the last frame of a run
    int seqTicksPerFrame = 10;
    uint32_t seqTick = 0;
    uint32_t seqEndTime = 0; // 0 for none

    bool IsRunning() const { return kind != Kind::None; }
    void Stop() { kind = Kind::None; }
};

// Where a layer lies among those of its object.
struct LayerPlacement {
    int index = 0;          // orders the layers of an object at fixed depth
    int depthOrder = 0;     // orders those of any other
    C2dVector offset;       // sprite pixels
    bool isShallow = false; // leans less towards the camera
};

class CRenderObject : public CGameObject {
public:
    static constexpr Argb kNoOverride{0xFFFF0000};
    static constexpr Argb kNeutralColour{0xFFFFFFFF};

    // Runs Init.
    CRenderObject();
    ~CRenderObject() override;

    // Gives every field below its default, except the place, the palette's name, the screen position, the previous
    // idle state, the sprite job and the start of the motion. The sprite pair becomes the default one again, and the
    // creation time is now. A reused object is made new by it.
    void Init();

    // Place. y grows downwards.
    C3dVector m_pos;
    float m_heading;
    Point m_screenPos;   // of the foot, at the last drawing
    float m_screenScale; // at the last drawing

    // Motion.
    ActorState m_state;
    ActorState m_prevIdleState = ActorState::Stand; // Stand or Sit, whichever came last
    int m_baseAction;
    int m_curAction; // the base action plus the direction
    int m_curMotion;
    PlayMode m_playMode;
    float m_motionDelay; // motion units a frame
    float m_holdFactor;  // a motion played once is done after so many times its length
    float m_speedFactor; // for the next SetMotionSpeed only
    uint32_t m_motionStartTime;
    uint32_t m_createTime; // an actor stamps it again at every hit
    bool m_motionDone;
    bool m_motionFrozen;
    MotionSequence m_sequence;

    // Drawing.
    float m_zoom;
    float m_shadowScale;
    int m_xOffset; // pixels of a 640 pixel screen
    int m_layerAngle;
    int m_depthBias;  // in layer steps towards the camera
    int m_sprJob = 0; // picks a champion's size
    int m_usePalName; // the body palette's number; not 0 draws with m_palName
    std::string m_palName;
    bool m_visible;
    bool m_visible2; // clear while an actor hides: its shadow shows, its body does not
    bool m_hasShadow;
    bool m_pickable;
    bool m_farDepth;   // lies on the ground
    bool m_fixedDepth; // in front of the whole scene
    bool m_effectGate; // a player character, of which after-images can be made

    // Colour.
    Argb m_colour;
    Argb m_overrideColour;
    Argb m_tint;
    Argb m_savedColour; // 0 unless a tint is in force
    bool m_useOverrideColour;
    bool m_colourLocked; // against AddARGB

    // Special looks.
    uint32_t m_lookFlags;
    bool m_drawn; // the flags have been shown and may be dropped
    // Stepped by whoever sets the flag.
    int16_t m_lookCount = 0;
    uint8_t m_zoomStep = 0;  // 0..45
    uint8_t m_zoomStep2 = 0; // 0..45
    uint8_t m_tintAlpha = 0;
    uint8_t m_tintLevel = 0; // 0..50
    uint8_t m_footprintTick = 0;
    LookCounters m_look;
    // Where a mercenary's head sat on its body; a head frame without an attach point leaves it there.
    C2dVector m_mercenaryHeadOffset;

    bool OnProcess() override { return false; }
    void Render(const C3dMatrix& view) override;

    // The server's id of the object; effects launched on it carry it as their owner's.
    uint32_t Gid() const { return m_gid; }
    virtual void SetGid(uint32_t id) { m_gid = id; }

    // Resources (CRenderObject.cpp). Until one is set, the object holds the default pair; a missing file leaves none.
    // Both answer how many hold the new one, this object included; 0 for none.

    int SetSpr(std::string_view name);
    int SetAct(std::string_view name);
    void SetSprAndAct(std::string_view stem); // stem + ".spr" and stem + ".act"
    CSprRes* GetSpr() const;
    CActRes* GetAct() const;
    std::string_view GetSprName() const; // empty without one
    std::string_view GetActName() const;

    // Colour and geometry (CRenderObject.cpp)

    void SetARGB(int a, int r, int g, int b); // -1 keeps a channel
    void AddARGB(int a, int r, int g, int b);
    float GetDistance(float x, float z) const; // on the ground
    float GetDistance3d(const C3dVector& point) const;
    C3dVector GetDirectionVector(const C3dVector& point, float length) const;
    void TurnTo(float x, float z);
    // False when there is no such actor; the point then lies opposite the player.
    bool GetTargetPos(uint32_t actorId, C3dVector& point) const;

    // Motion (SpriteMotion.cpp)

    // Starts an action at the act file's own pace. The caller sets m_motionStartTime.
    virtual void SetMotionSpeed(int action, PlayMode mode);
    virtual void ProcessMotion();
    // Both follow a replay's speed, and ignore a result that is not above 0.
    void SetMotionDelay(float delay);
    void SetMotionDelayFactor(float factor);
    float GetMotionTime() const; // motion units since m_motionStartTime
    int GetMotionCount() const;  // of the current action; at least 1
    void PlayMotionSounds();

    // Drawing (SpriteDrawing.cpp)

    virtual void AddPickBox(const ScreenBox& /*box*/, float /*screenX*/, float /*screenY*/) {}
    void SetScreenPos(float x, float y);
    void UpdateScreenPos(const C3dMatrix& view);
    void RenderShadow(const C3dMatrix& view, float sizeFactor = 1);
    // `substitute` lets the day's monster stand in while the player sees things.
    void RenderBody(const C3dMatrix& view, bool substitute = false);
    void RenderMercenary(const C3dMatrix& view, int job);

    // The pieces of a drawing, for classes that compose their own. ProjectAnchor also stores m_screenScale.
    SpriteAnchor ProjectAnchor(const C3dMatrix& view, float sizeFactor = 1);
    void ApplyLookScale(float& size) const;
    // The quad of one layer, not yet queued; nothing when it is off the screen.
    virtual std::optional<SPRITE_QUAD> RenderSprite(const SpriteAnchor& anchor, const ACT_LAYER& layer,
                                                    const SPR_IMG& image, const LayerPlacement& placement = {}) const;
    // The named palette while m_usePalName is set and its file exists, else the sprite's own.
    const SpritePalette& GetBodyPalette(const CSprRes& spr) const;
    // Ends a drawing: the pick box when a layer was drawn, else just the screen position.
    void FinishDrawing(const SpriteAnchor& anchor, const ScreenBox& box, bool anyDrawn);

    // The special looks (SpriteLooks.cpp). Each does nothing unless its flag is set.

    // Queues the copies that go under a layer, changes the layer's quad, and gives its RenderFlags. `layerAngle` is
    // the layer's own turn plus m_layerAngle: a topple turns that, not what a spin has made of it.
    int RenderLayerExtras(SPRITE_QUAD& quad, const SpritePalette& palette, float layerAngle);
    void RenderGlowCopies(const SPRITE_QUAD& quad, const SpritePalette& palette) const;
    void RenderPulseCopy(SPRITE_QUAD& quad, const SpritePalette& palette, int flags);
    void ShakeRect(SPRITE_QUAD& quad) const;
    void RenderFlashCopies(const SPRITE_QUAD& quad, const SpritePalette& palette) const; // over a layer
    void OffsetOnSpinCircle(int layer, C2dVector& offset) const;                         // 1 is the head; 0 stays
    // These two need no flag, and step their counters.
    float StepGlow(); // the sine of the new glow step
    int GetHoverOffset();

protected:
    uint32_t m_gid = 0;

private:
    void StepSequence();
    void PlayMotionSound(int motion) const;
    float GetLookAngle() const;
    void RenderSwell(const SPRITE_QUAD& quad, const SpritePalette& palette);

    ResRef<CSprRes> m_spr;
    ResRef<CActRes> m_act;
    // The action and motion up to which the motion's sounds have been played.
    int m_soundAction = 0;
    int m_soundMotion = 0;
};
