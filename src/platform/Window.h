// The main window: its GL context, its events and the clipboard.
#pragma once

#include "base/Geometry.h"
#include "base/Singleton.h"
#include "platform/WindowEvent.h"

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct SDL_Window;
union SDL_Event;

// The largest rectangle of the picture's proportions, centred in the frame. The picture is not empty.
Rect Letterbox(Size picture, Size frame);

struct WindowSpec {
    std::string title; // UTF-8.
    Rect area;         // Its size is the game screen's, which a full-screen window scales to fit the desktop.
    bool isFullScreen = false;
};

// Connects to the desktop, or to no display at all, for as long as it lives. Windows need one.
class Display {
public:
    enum class Kind { Desktop, Offscreen };

    // Null when there is no such display.
    static std::unique_ptr<Display> Open(Kind kind);
    ~Display();

    Rect DesktopArea() const;

private:
    Display() = default;
};

class Window : public Singleton<Window> {
public:
    // Null on failure, with the reason on standard error.
    static std::unique_ptr<Window> Create(const WindowSpec& spec);
    ~Window();

    // Makes the OpenGL 3.3 core context on the first call: a run that never rasterises never loads a driver.
    bool MakeGlCurrent();
    void SwapBuffers();
    // Whether the default framebuffer still holds its picture after it has been shown: a desktop's window gives no
    // such promise, the offscreen one is a buffer in memory that showing leaves as it was.
    bool KeepsPicture() const;
    // Plays a window that loses its picture when shown, for what must then be drawn again.
    void SetKeepsPicture(bool keeps) { m_keepsPicture = keeps; }
    // Where the game screen goes in the GL default framebuffer: all of it, unless a full screen needs black bars.
    Rect Viewport() const;

    // The position on the desktop and the size of the game screen.
    Rect Area() const;
    bool IsFullScreen() const { return m_spec.isFullScreen; }
    void Minimize();
    // Brings the window to the front with the keyboard focus.
    void Raise();
    // Keeps the pointer inside the window while the window has the focus.
    void ConfinePointer(bool confine);
    // Tells the input method where the caret is, so that its candidate list opens beside it.
    void SetCaretArea(const Rect& area);
    void CancelComposition();

    std::string ClipboardText() const;            // UTF-8.
    bool SetClipboardText(std::string_view utf8); // false when the system has no clipboard to give

    // Takes in what the desktop has sent since the last call.
    void CollectEvents();
    std::optional<WindowEvent> NextEvent();
    // Queues an event as if the desktop had sent it.
    void PostEvent(WindowEvent event) { m_events.push_back(std::move(event)); }
    // `source` runs in every CollectEvents and may post events: a scripted player.
    void SetEventSource(std::function<void()> source) { m_eventSource = std::move(source); }

private:
    explicit Window(const WindowSpec& spec) : m_spec(spec) {}

    bool OpenNativeWindow();
    void Translate(const SDL_Event& event);
    void PostMouseMove(int windowX, int windowY);

    WindowSpec m_spec;
    SDL_Window* m_window = nullptr; // Without a desktop, null until GL is needed.
    void* m_glContext = nullptr;
    bool m_keepsPicture = true;
    std::deque<WindowEvent> m_events;
    std::function<void()> m_eventSource;
};

inline Window& MainWindow()
{
    return Window::GetInstance();
}
