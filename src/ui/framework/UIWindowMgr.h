// Owns the top-level windows: makes and closes them by id, feeds them the mouse and the keys, and draws them.
//
// It knows a window only by its id and its messages; the classes are registered from app/. Each frame the running mode
// calls ProcessMouse, OnProcess, DrawScreenImage and Draw.
#pragma once

#include "base/Singleton.h"
#include "platform/Key.h"
#include "ui/framework/MessageBoxStyle.h"
#include "ui/framework/ReplayLink.h"
#include "ui/framework/SavedLayout.h"
#include "ui/framework/ScreenLayout.h"
#include "ui/framework/UIWindow.h"
#include "ui/framework/WindowMgrMsg.h"

#include <functional>
#include <map>

class CTexture;
class CWebBrowser;
struct MouseFrame;
struct WindowRow;

enum class MouseTaker { Nobody, Window, ClickThroughWindow };

// What a key press is good for; only Usable can be a hot key.
enum class KeyClass { Escape, Ignored, LoneModifier, Reserved, Usable };

class UIWindowMgr : public Singleton<UIWindowMgr> {
public:
    using Factory = std::function<std::unique_ptr<UIWindow>()>;
    // Gives a box that is created and placed. A modal one answers through SetModalResult.
    using BoxFactory =
        std::function<std::unique_ptr<UIWindow>(std::string_view text, const MessageBoxStyle& style, bool modal)>;

    UIWindowMgr();
    ~UIWindowMgr();

    UIRECTINFO m_layout;
    bool m_typingMode = false;       // the chat's input line is shown, and letters are typed, not hot keys
    bool m_typingModeAllowed = true; // the option; without it the input line is always shown
    bool m_rightToLeft = false;      // Arabic was chosen on the service that offers it

    // The classes (WindowCreation.cpp)

    // Register<UIEquipWnd>(WindowId::OtherEquip, constructor arguments...)
    template <class T, class... Args> void Register(WindowId id, Args... args)
    {
        SetFactory(id, [=] { return std::make_unique<T>(args...); });
    }
    void SetFactory(WindowId id, Factory factory);
    void SetMessageBoxFactory(BoxFactory factory) { m_makeBox = std::move(factory); }
    void SetEmailAddressFactory(Factory factory) { m_makeEmailPrompt = std::move(factory); }

    // Opening and closing by id (WindowCreation.cpp, WindowClosing.cpp)

    // The window of the id, built when it is not open. Null when the id's rules refuse or it has no class.
    UIWindow* MakeWindow(WindowId id);
    UIWindow* GetWindow(WindowId id) const;
    template <class T> T* MakeWindow(WindowId id) { return dynamic_cast<T*>(MakeWindow(id)); }
    template <class T> T* GetWindow(WindowId id) const { return dynamic_cast<T*>(GetWindow(id)); }
    bool IsOpen(WindowId id) const { return GetWindow(id) != nullptr; }
    // Makes the window and sends it a message.
    MsgArg MakeAndSend(WindowId id, WindowMsg msg, const MsgArg& a = kNoArg, const MsgArg& b = kNoArg,
                       const MsgArg& c = kNoArg, const MsgArg& d = kNoArg);

    // True when a window was closed. Nothing closes while a modal window is up.
    bool DeleteWindow(WindowId id);
    void ToggleWindow(WindowId id);
    // For the chat, the shortcut bar, the skill description and the count prompt, which hide instead of closing.
    bool SetWindowShow(WindowId id, bool show);
    void ToggleHideWindows();
    bool AreWindowsHidden() const { return m_hideState == HideState::Hidden; }

    void RemoveAllWindows();
    void RemoveAllWindowsExceptChat();
    void FreeAllWindows(); // at shutdown, while the managers that their destructors use are still there

    bool IsPersistentWnd(WindowId id) const;          // Esc never closes it
    void PushRecentWnd(WindowId id);                  // Esc closes the most recent one
    void SetClickedFrame(std::optional<WindowId> id); // a frame window was pressed, or let go

    // The top-level list (UIWindowMgr.cpp)

    // For windows without an id. Keep a Handle to them: a change of map removes them all.
    template <class T> T* AddWindow(std::unique_ptr<T> window)
    {
        return static_cast<T*>(Insert(std::move(window), true));
    }
    template <class T> T* AddWindowAtBottom(std::unique_ptr<T> window)
    {
        return static_cast<T*>(Insert(std::move(window), false));
    }
    // It is still drawn until the next mouse dispatch without a modal window.
    void PostDeleteWnd(UIWindow* window);
    void BringToTop(UIWindow* window);
    UIWindow* HitTest(Point onScreen) const;
    std::vector<UIWindow*> TopLevelWindows() const; // bottom first
    std::vector<WindowId> GetWindowIds() const;

    void SetScreenSize(Size size);
    Size GetScreenSize() const { return m_screenSize; }

    void OnProcess();
    void Draw();

    void InvalidateAllWnds();
    void InvalidateStatusWnds();           // at most once a frame
    void PostInvalidate(UIWindow* window); // at the next FlushInvalidates; for use inside OnDraw
    void FlushInvalidates();

    // Messages (WindowMgrMessages.cpp)

    MsgArg SendMsg(WindowMgrMsg msg, const MsgArg& a = kNoArg, const MsgArg& b = kNoArg, const MsgArg& c = kNoArg,
                   const MsgArg& d = kNoArg);
    void BroadcastMsg(WindowMsg msg); // to every frame window
    void HideChatWnd();
    void RefreshItemWnds();
    void RefreshGuildWnds();
    void RefreshClanInfoWnd();

    // Number texts (NumberTexts.cpp)

    // Zero-padded to ten digits and cut to the last `width` characters; plain decimal without a width.
    static std::string IntToStr(int value, int width = 0);
    // Grouped by three with commas, and with "+" in front of a gain when asked; plain decimal without commas.
    static std::string IntToStrWithCommas(int value, bool commas, bool plus = false);

    // The line that the in-game mode's chat messages send.
    void SetLastChatLine(std::string_view text) { m_chatLine = text; }
    const std::string& GetChatInput() const { return m_chatLine; }
    void ClearChatInput() { m_chatLine.clear(); }

    // Snapping (WindowSnapping.cpp)

    void UpdateSnapRect(UIWindow* window);
    void RemoveSnapRect(const UIWindow* window);
    // The step that puts the window flush with a screen edge or a neighbour close by.
    Point GetSnapOffset(const UIWindow* window, bool asGroup = false) const;

    // The mouse (WindowMouse.cpp)

    MouseTaker ProcessMouse();
    bool DropOnWindow(Point onScreen, DRAG_INFO& drag);

    void SetCapture(UIWindow* window) { m_capture = window; }
    UIWindow* GetCapture() const { return m_capture.Get(); }
    void ReleaseCapture() { m_capture = nullptr; }

    // The focus (WindowFocus.cpp)

    void SetFocusEdit(UIWindow* window);
    UIWindow* GetFocusEdit() const { return m_focus.Get(); }
    void KillFocusEdit(); // only tells the control; it keeps the focus
    void FocusChatEdit();
    void FocusAnyEdit();
    void FocusFirstCtrl();
    void FocusLastCtrl();
    void FocusNextCtrl();
    void FocusPrevCtrl();
    static bool IsFirstTabStop(const UIWindow* control);
    static bool IsLastTabStop(const UIWindow* control);
    bool IsChatEditFocused() const;
    bool IsFocusInOtherWnd() const; // in a shown window other than the chat
    void ResetChatEdit();           // takes a letter that served as a hot key out of the chat line

    // The keys (WindowKeys.cpp, HotKeys.cpp)

    bool OnKeyInput(const KeyPress& press);                // true when the key is used up
    bool KeyGoesToText() const { return m_keyGoesToText; } // about the last key
    void OnShortcutHotKey(const KeyPress& press);          // letter keys as shortcut slots
    bool OnHotKey(int behaviour);
    static bool IsControlKey(Key key);
    Key LastKey() const { return m_key; }
    Key LastModifier() const { return m_modifier; }

    // Modal windows (WindowModal.cpp). While one is up, a further call gives Cancel at once.

    // Esc and the removal of the box give No, closing the program Ok.
    ButtonId ErrorMsg(std::string_view text, const MessageBoxStyle& style = {});
    ButtonId OpenEmailAddressWnd();
    ButtonId RunModal(UIWindow& topLevel, ButtonId onQuit = ButtonId::Ok);
    UIWindow* MakeMessageBox(std::string_view text, const MessageBoxStyle& style = {}); // stays open beside the game
    bool IsModalUp() const { return m_inModalLoop; }
    UIWindow* GetModalWindow() const { return m_modal.Get(); }
    void SetModalResult(ButtonId result) { m_modalResult = result; }

    // Replays (WindowReplay.cpp)

    void SetReplayLink(ReplayLink* link) { m_replayLink = link; } // the caller keeps it alive; null for none
    ReplayLink& Replay() const;
    bool IsReplayRecorded(ReplayKind kind, WindowId id) const;

    // The sections that open a replay. Loading gives the offset after the section, or -1 when it is not there.
    std::vector<uint8_t> SaveWindowStates() const;
    std::vector<uint8_t> SaveUiOptions() const;
    std::vector<uint8_t> SaveReservedSection() const;
    int LoadWindowStates(std::span<const uint8_t> section);
    int LoadUiOptions(std::span<const uint8_t> section);
    int LoadReservedSection(std::span<const uint8_t> section);
    void InitForMode(bool showChat, bool showShortcuts);

    // Whisper and sub chat windows

    bool OnWhisperReceived(std::string_view sender, std::string_view text, Bgr colour, uint32_t senderId);
    int AddWhisperName(std::string_view name);
    void SelectWhisperName(std::string_view name);
    bool IsFriendName(std::string_view name) const; // exactly a name of the friend list
    void NotifyWhisperWnd(std::string_view name);
    void RemoveWhisperWnd(std::string_view name);
    UIWindow* MakeSubChatWnd(int key, Rect rect);
    void DeleteSubChatWnd(int key);
    const std::map<int, Handle<UIWindow>>& SubChatWnds() const { return m_subChatWnds; }

    // The picture behind the windows

    void SetScreenImage(const CBitmapRes* bitmap);
    void ClearScreenImage() { SetScreenImage(nullptr); }
    void DrawScreenImage();
    // Over everything, for this frame: the picture at its own size, its key-coloured pixels left out.
    void DrawBitmapAt(Point at, const CBitmapRes* bitmap) const;

    // Web browsers beside the game window, by the id of their window

    CWebBrowser* MakeWebBrowser(Size size); // the player's one browser, as it is when it exists
    CWebBrowser* MakeBrowser(Size size);    // one more, for a page; null beyond five in all
    CWebBrowser* GetBrowser(uint32_t host) const;
    void DeleteBrowser(uint32_t host);
    void DeleteAllBrowsers();
    void RefreshBrowsers();
    bool IsBrowserActive() const; // the pointer is over one of them
    CWebBrowser* SetCurrentBrowser(uint32_t host);
    CWebBrowser* GetCurrentBrowser() const { return m_currentBrowser; }

    // The title screen under the log-in windows (TitleScreen.cpp)

    void DrawTitleScreen(); // and follows the mouse
    // The build's mark, which lies under the tape.
    void DrawCornerText() const;

private:
    friend class UIWindow;

    enum class HideState { NotStarted, Shown, Hidden };
    enum class TitlePiece : uint8_t { None, Logo, Notice, Badge, Tape };

    struct SnapRect {
        Handle<UIWindow> window;
        Rect rect;
    };

    UIWindow* Insert(std::unique_ptr<UIWindow> window, bool onTop);
    bool IsTopLevel(const UIWindow* window) const;
    bool IsQueuedForDeletion(const UIWindow* window) const;
    void MoveToEnd(const UIWindow* window);
    void SortByLayer();
    void FlushDeleteQueue();
    void DeleteWndNow(UIWindow* window);
    void Bury(std::unique_ptr<UIWindow> window);
    void FreeBuried();

    UIWindow* FindReusable(const WindowRow& row) const;
    UIWindow* OpenByRow(const WindowRow& row);
    UIWindow* Build(const WindowRow& row);
    UIWindow* PlaceWindowByLua(const WindowRow& row, UIWindow* open);
    UIWindow* OpenGuildPage();
    void SendLayout(UIWindow& window, const WindowRow& row);
    void AfterOpening(UIWindow& window, const WindowRow& row, bool isNew);
    void ReopenSavedWindows();
    std::unique_ptr<UIWindow> Construct(WindowId id);
    void Enrol(WindowId id, UIWindow* window);
    void Forget(const UIWindow* window);
    bool CloseWithCascades(WindowId id);
    void AfterClosing(WindowId id);
    void RemoveWindowsExcept(const std::vector<UIWindow*>& kept);

    bool HideWindows();
    bool ShowHiddenWindows();
    bool IsHiddenByToggle(const UIWindow* window) const;

    MouseTaker DispatchToCapture(const MouseFrame& mouse);
    MouseTaker DispatchToHit(const MouseFrame& mouse);
    void DispatchPointer(UIWindow& window, const MouseFrame& mouse);
    void DispatchButtons(UIWindow& window, const MouseFrame& mouse);
    void RaiseRootOf(UIWindow& window);
    void ChangeHover(UIWindow* window, Point pointer); // null: the pointer is over no window

    KeyClass TranslateKey(const KeyPress& press);
    bool IsKeyForTyping() const;
    int GetHotKeyBehavior() const;
    void OnSpecialKey(const KeyPress& press);
    void OnTabKey();
    bool OnReturnKey();
    void OnEscapeKey();
    bool CancelChatInput();
    bool CloseRecentWindow();

    bool OpenWhisperWnd(const std::string& name, const MsgArg& mark, const MsgArg& code);

    TitlePiece TitlePieceAt(Point at, Size cell) const;
    void FollowTitleMouse(Size cell);

    std::vector<std::unique_ptr<UIWindow>> m_windows; // bottom first
    std::vector<std::unique_ptr<UIWindow>> m_buried;  // deleted, but a caller may still be using them
    std::vector<Handle<UIWindow>> m_deleteQueue;
    std::vector<Handle<UIWindow>> m_invalidateQueue;
    std::array<Handle<UIWindow>, kWindowIdCount> m_byId;
    std::map<WindowId, Factory> m_factories;
    BoxFactory m_makeBox;
    Factory m_makeEmailPrompt;

    std::vector<WindowId> m_recent; // the most recent first
    std::optional<WindowId> m_clickedFrame;
    std::map<WindowId, Rect> m_closedRects;
    std::vector<SnapRect> m_snapRects;
    std::vector<Handle<UIWindow>> m_hiddenByToggle;
    HideState m_hideState = HideState::NotStarted;
    Size m_screenSize;
    bool m_statusRefreshed = false;
    bool m_isFocusFrameDue = false; // the mouse was handed out in this frame, so the focus may blink

    Handle<UIWindow> m_capture;
    Handle<UIWindow> m_focus;
    Handle<UIWindow> m_focusOffRoot; // the focus, when it lay off its root's surface as it was last painted
    Handle<UIWindow> m_hover;
    Point m_lastPointer{-1, -1};
    Key m_key = Key::None;
    Key m_modifier = Key::None;
    bool m_keyGoesToText = false;
    bool m_isKillingFocus = false;

    Handle<UIWindow> m_modal;
    Handle<UIWindow> m_lastMessageBox;
    ButtonId m_modalResult{};   // 0 while the modal window waits for its answer
    bool m_inModalLoop = false; // outlasts a modal window that is removed

    ReplayLink* m_replayLink = nullptr;
    std::string m_chatLine;
    std::map<std::string, Handle<UIWindow>, std::less<>> m_whisperWnds;
    std::map<int, Handle<UIWindow>> m_subChatWnds;
    std::shared_ptr<CTexture> m_screenImage;
    std::map<uint32_t, std::unique_ptr<CWebBrowser>> m_browsers;
    CWebBrowser* m_singleBrowser = nullptr;  // also in m_browsers
    CWebBrowser* m_currentBrowser = nullptr; // the one that the address bar acts on; also in m_browsers

    // The title screen's pieces stay where they were dragged until the program ends. The first four are 16-bit and
    // wrap: the logo and the notice move without bounds, the tape stops short of a wrap.
    Point m_titleLogoPos; // this and the next two are offsets from the usual places
    Point m_titleNoticePos;
    int16_t m_titleTapeY = 0;
    int16_t m_titleTapeTop = 0;            // on the screen, as last drawn
    Rect m_titleGradeRect{0, 0, 203, 115}; // a coordinate of 0 stands for the usual one
    TitlePiece m_titleDragPiece = TitlePiece::None;
};

inline UIWindowMgr& WindowMgr()
{
    return UIWindowMgr::GetInstance();
}
