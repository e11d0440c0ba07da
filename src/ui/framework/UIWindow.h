// The root of every window and control: a rectangle with its own surface, and the children that it owns.
//
// A window paints itself in OnDraw, which runs only after Invalidate. Points are relative to the window's own top left
// corner unless stated. A deleted window leaves the tree at once and its handles read null, but its memory stays until
// a later frame, so a handler may close its own window and go on. docs/windows.md shows how to write one.
#pragma once

#include "base/Geometry.h"
#include "base/Handle.h"
#include "base/MsgArg.h"
#include "ui/framework/ButtonId.h"
#include "ui/framework/UIPicture.h"
#include "ui/framework/UIText.h"
#include "ui/framework/WindowId.h"
#include "ui/framework/WindowMsg.h"

#include <memory>
#include <span>

class CDC;
class CDCBitmap;
enum class BitmapTint;
struct DRAG_INFO;
struct PRIM_QUAD;
struct SpriteLayer;
struct SpritePalette;

// Fills with the colour key, through which the parent or the scene shows.
constexpr Bgr kTransparent{0xFFFF00FF};

// A child moved here is out of sight and out of reach.
constexpr Point kOffScreen{-100, -100};

// Whether a bitmap's key-coloured pixels replace what lies under them or are left out.
enum class Blit { Opaque, Keyed };

// What an edit control shows the framework, for replays and the chat line.
class UIEditable {
public:
    virtual std::string GetText() = 0;
    virtual void SetText(std::string_view text) = 0;
    virtual bool IsMasked() const = 0; // a password, which is never recorded

protected:
    ~UIEditable() = default;
};

// What GetKind answers: the replay finds a window's edit controls by it.
enum class WindowKind { Plain = 0, Frame = 1, Edit = 2 };

class UIWindow : public Trackable {
public:
    enum class State { Normal, Hover, Pressed };

    // A translucent box that the manager draws behind a top-level window.
    struct TransBox {
        Rect rect; // on the screen
        Argb colour;
    };

    static constexpr int kDefaultLayer = 4;

    UIWindow();
    ~UIWindow() override;

    // Size and place

    void Create(Size size);         // makes the surface, then runs OnCreate and OnPostCreate
    void Destroy();                 // runs OnDestroy, then drops the surface and the children
    virtual void Resize(Size size); // the picture is lost, the children stay
    virtual void Move(Point to);    // within the parent; invalidates nothing
    virtual void SetShow(bool show);
    virtual bool GetShow() const { return m_isShown; }

    int X() const { return m_position.x; }
    int Y() const { return m_position.y; }
    int Width() const { return m_size.width; }
    int Height() const { return m_size.height; }
    Point Position() const { return m_position; }
    Size Extent() const { return m_size; }
    Rect Bounds() const { return Rect::Of(m_position, m_size); } // within the parent
    Rect LocalBounds() const { return Rect::Of({}, m_size); }
    bool Contains(Point at) const { return LocalBounds().Contains(at); }
    Point GetGlobalCoor(Point at = {}) const; // on the screen
    Point ToLocal(Point onScreen) const { return onScreen - GetGlobalCoor(); }

    // One number: the window id of a top-level window, the id that a control reports to its parent.

    WindowId Id() const { return static_cast<WindowId>(m_id); }
    ButtonId ControlId() const { return static_cast<ButtonId>(m_id); }
    void SetId(WindowId id) { m_id = static_cast<int>(id); }
    void SetId(ButtonId id) { m_id = static_cast<int>(id); }

    // The tree

    // Constructs a child from the arguments, on top of its siblings, then creates and places it. Given only {x, y},
    // it keeps the size that its constructor gave it with Resize.
    template <class T, class... Args> T* AddChild(const Rect& bounds = {}, Args&&... args)
    {
        T* child = AddChild(std::make_unique<T>(std::forward<Args>(args)...));
        SetUpChild(*child, bounds);
        return child;
    }

    // Only takes the child in: creating and placing it are left to the caller.
    template <class T> T* AddChild(std::unique_ptr<T> child)
    {
        T* added = child.get();
        Adopt(std::move(child));
        return added;
    }

    void DeleteChild(UIWindow* child);
    void DeleteChildren();

    UIWindow* Parent() const { return m_parent; }
    UIWindow* GetRootWnd();
    // Whether this window's paint is copied up to its root: a child is copied onto its parent only when its top left
    // corner lies on the parent's surface, so one placed off it, as hidden controls are, shows nothing.
    bool ReachesRoot() const;
    std::vector<UIWindow*> Children() const; // bottom first; a copy, so the tree may change during a walk
    UIWindow* FindChild(ButtonId id) const;
    bool HasAncestor(const UIWindow* window) const;
    bool IsInSubtree(const UIWindow* window) const; // this window included
    UIWindow* HitTest(Point inParent);

    // Null at the end, and for a child that cannot take the focus itself. Tab stops only at a control that can take
    // the focus and lies on its window: windows park the controls of their other faces outside themselves.
    UIWindow* NextFocusableChild(const UIWindow* child) const;
    UIWindow* PrevFocusableChild(const UIWindow* child) const;
    bool IsTabStop() const;

    // Messages

    MsgArg SendMsg(UIWindow* sender, WindowMsg msg, const MsgArg& a = kNoArg, const MsgArg& b = kNoArg,
                   const MsgArg& c = kNoArg, const MsgArg& d = kNoArg);
    MsgArg ForwardMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args);
    // With this window as the sender; nothing without a parent.
    MsgArg SendToParent(WindowMsg msg, const MsgArg& a = kNoArg, const MsgArg& b = kNoArg, const MsgArg& c = kNoArg,
                        const MsgArg& d = kNoArg);

    // What kind of window this is

    virtual bool IsFrameWnd() const { return false; }
    virtual bool IsStatusWnd() const { return false; } // redrawn whenever the player's state changes
    virtual bool CanGetFocus() const { return false; }
    virtual bool IsClickThrough() const { return false; } // the game gets the click as well
    virtual bool IsHitTarget() const { return true; }     // false hides the whole subtree from the mouse
    virtual WindowKind GetKind() const { return WindowKind::Plain; }
    UIEditable* AsEditable() { return dynamic_cast<UIEditable*>(this); }

    // Life

    virtual void OnCreate(int /*width*/, int /*height*/) {}
    virtual void OnPostCreate(int /*width*/, int /*height*/) {}
    virtual void OnOpened() {}  // MakeWindow has placed and shown it, new or reused
    virtual void OnProcess() {} // every frame, top-level windows only
    virtual void StoreInfo() {} // write to the saved layout; runs before the manager deletes a window
    virtual void OnDestroy() {}
    virtual std::vector<uint8_t> GetSaveData() { return {}; } // comes back in a replay as WindowMsg::RestoreState

    // Input

    virtual void OnSetFocus() {}
    virtual void OnKillFocus() {}
    virtual void OnLBtnDown(Point) {}
    virtual void OnLBtnDblClk(Point) {}
    virtual void OnLBtnUp(Point) {}
    virtual void OnRBtnDown(Point) {}
    virtual void OnRBtnDblClk(Point) {}
    virtual void OnRBtnUp(Point) {}
    virtual void OnMouseMove(Point) {}
    virtual void OnMouseHover(Point) {}                 // every frame in which the pointer rests
    virtual void OnMouseShape(Point);                   // sets the arrow
    virtual void TrackMouseLeave(Point /*onScreen*/) {} // every frame, top-level windows only
    virtual void OnWheel(int /*notches, up is positive*/) {}
    virtual void DragAndDrop(Point at, const DRAG_INFO& drag); // cancels the drag

    bool HasCapture() const;
    bool HasFocus() const;
    // The tooltip goes unless this is called again within 100 ms, so call it on every hover.
    void ShowTooltip(std::string_view text, Point at, Rgb colour = Rgb(0xFFFFFF)) const;

    // Dragging and snapping, for frame windows

    virtual void SaveDragOrigin() {}
    virtual void MoveDelta(Point /*fromDragOrigin*/) {}
    virtual void AdjustPos() {}

    // Redrawing

    virtual void Invalidate();
    void InvalidateParent();
    void InvalidateAll(); // with the shown children
    virtual void OnInvalidateAll() {}
    bool IsDirty() const { return m_isDirty; }
    virtual void OnDraw() {}
    // A redrawn child is copied one level up only: a control inside a control must invalidate its parent.
    void DrawToParent(bool parentRedrawn = false);

    State GetState() const { return m_state; }
    void SetState(State state); // and invalidates
    void ResetStateAll();

    // Reaching the screen: the manager calls these every frame for a shown top-level window, in this order.

    virtual void OnPreDraw() {} // before the dirty flag is looked at
    // Every frame, for a window that shows a moving figure: invalidates. A window that can tell when its picture
    // stands still overrides this and is painted again only when what it shows has moved.
    virtual void OnAnimationFrame() { Invalidate(); }
    // For the window with the focus, in every frame, as the windows are drawn: whether its caret or its text may look
    // other than at its last paint. The focus and its root are painted again only then.
    virtual bool IsFocusPaintDue() { return true; }
    virtual std::optional<TransBox> GetTransBoxInfo() const { return {}; }
    virtual bool HasTransBackground() const { return false; }
    virtual void DrawTransBackground() {}
    virtual void DrawToScreen(); // the surface, in the colour of GetTransColor
    void SubmitSpriteQuads();

    void DrawSurfaceAt(Point onScreen, Argb colour);
    Argb GetTransColor(); // white with the window's alpha; every call advances the fade
    void SetFadeTarget(int alpha);

    int Layer() const { return m_layer; } // when the manager sorts, a larger layer goes underneath
    void SetLayer(int layer) { m_layer = layer; }

    // Painting the surface, from OnDraw. Everything is clipped; a missing picture draws nothing.

    CDC* Surface(); // null before Create

    void ClearDC(Bgr colour = kTransparent);
    void ClearDCRect(Bgr colour, int left, int top, int right, int bottom); // right and bottom excluded
    void FillRect(const Rect& rect, Bgr colour);
    void DrawBox(const Rect& rect, Bgr colour);
    void DrawRoundBox(const Rect& rect, Bgr colour);
    void DrawFilledRoundBox(const Rect& rect, Bgr colour);
    void DrawTriangle(Point a, Point b, Point c, Bgr colour);

    // By name, as in UIPicture.h; gives the picture's size.
    Size DrawPicture(Point at, std::string_view name, Blit blit = Blit::Opaque);
    void DrawBitmap(Point at, const CBitmapRes* bitmap, Blit blit = Blit::Opaque);
    void DrawBitmapScaled(const Rect& rect, const CBitmapRes* bitmap, Blit blit = Blit::Opaque);
    void DrawTintedBitmap(Point at, CBitmapRes* bitmap, BitmapTint tint, Blit blit = Blit::Opaque);

    // A panel framed by eight pictures, `stem` + "lu.bmp" and so on. A width or height of 0 is the window's.
    void DrawSysBox(const Rect& rect = {});
    void DrawSysBoxNamed(std::string_view stem, Rect rect, Bgr inside);

    // Over a top-level window, for this frame only: a window that shows sprites must be invalidated every frame.
    // A quad turned by any angle, even one of less than a degree, is never mirrored.
    void DrawSprite(Point at, const SpriteLayer& layer, const SpritePalette& palette, Argb colour, float scale = 1,
                    float angle = 0);

    // Text; the point is the top left corner of the first character.

    void TextOut(Point at, std::string_view text, const TextStyle& style = {});
    // Aligned by the width of the whole text, also when only its first `length` bytes are drawn (0 is all of it).
    void TextOutRight(Point topRight, std::string_view text, const TextStyle& style = {}, size_t length = 0);
    void TextOutCentered(Point at, std::string_view text, int boxWidth, const TextStyle& style = {});
    void TextOutVertical(Point at, std::string_view text, const TextStyle& style = {});
    void TextOutWithBk(Point at, std::string_view text, const TextStyle& style, Bgr background);
    void TextOutShadow(Point at, std::string_view text, const TextStyle& style = {}, Bgr shadow = kWhite);
    void TextOutOutline(Point at, std::string_view text, const TextStyle& style = {}, Bgr outline = kWhite);
    void TextOutOutlineEx(Point at, std::string_view text, const TextStyle& style, Bgr outline); // a text height right
    void TextOutBold(Point at, std::string_view text, const TextStyle& style, Bgr second); // again, one pixel left
    void TextOutPrice(Point at, std::string_view text, int64_t amount);                    // coloured by the amount

    // These obey colour codes, and give the colour in force at the end for the next line.
    Bgr TextOutColor(Point at, std::string_view text, const TextStyle& style = {});
    Bgr TextOutColorOutline(Point at, std::string_view text, const TextStyle& style, Bgr outline);
    Bgr TextOutColorRtl(Point topRight, std::string_view text, const TextStyle& style = {});

    // What the player did, for the replay; nothing happens unless one is being recorded.

    void RecordReplayMsg(const MsgArgs& command) const; // the arguments of a WindowMsg::Command
    void RecordReplayMsg(ButtonId id, int value = 0, int extra = 0, int extra2 = 0) const;
    void RecordReplayItemMsg(Point at, const DRAG_INFO& drag, std::optional<WindowId> target = {}) const;
    void RecordReplayText(int value, std::string_view text) const;
    void RecordReplayText2(int first, int second, std::string_view text) const;
    // Gives the length of the record: the bare header when there is no edit to record, 0 when nothing is recorded.
    size_t RecordReplayEditTexts() const;
    // Takes what follows the window id in such a record, and gives the number of bytes used.
    size_t RestoreEditTexts(std::span<const uint8_t> payload);

protected:
    // Passes Submit and Cancel to the parent. An override hands the messages it does not know to its base class.
    virtual MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args);

    // For an override of Move, and for moving without its side effects.
    void SetPosition(Point to) { m_position = to; }
    // Hands a mouse event to the parent, in the parent's coordinates.
    void PassOn(void (UIWindow::*handler)(Point), Point at);

private:
    friend class UIWindowMgr;

    struct Fade {
        int alpha = 255;
        int target = 255;
        uint32_t start = 0;
    };

    void Adopt(std::unique_ptr<UIWindow> child);
    static void SetUpChild(UIWindow& child, const Rect& bounds);
    void ReplaceSurface(Size size);
    void RetireTree();
    bool IsTreeBusy() const;

    UIWindow* m_parent = nullptr;
    std::vector<std::unique_ptr<UIWindow>> m_children;
    std::unique_ptr<CDCBitmap> m_surface;
    std::vector<PRIM_QUAD> m_spriteQuads;
    Point m_position;
    Size m_size;
    Fade m_fade;
    int m_id = static_cast<int>(WindowId::None);
    int m_layer = kDefaultLayer;
    State m_state = State::Normal;
    bool m_isShown = true;
    bool m_isDirty = true;
};
