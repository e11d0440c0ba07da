// The main window on SDL.
#include "platform/Window.h"

#include "base/Report.h"
#include "platform/KeyMap.h"

#include <SDL.h>
#include <fmt/format.h>

namespace {

// Opens the game's window through SDL, translates SDL's events into the game's own, and converts
// between window pixels and the game's picture. A Display has to be open before Window::Create,
// which asks the running video driver whether it is offscreen; if so, the native window is put off
// until MakeGlCurrent needs it. Viewport places the picture in the window, SetCaretArea maps a
// position into it, and PostMouseMove maps the pointer back. CollectEvents gathers input and
// NextEvent hands it out in order.
constexpr const char* kOffscreenDriver = "offscreen";
constexpr const char* kDoubleClickMs = "500";
constexpr const char* kDoubleClickPixels = "4";

bool IsOffscreen()
{
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::string_view(driver) == kOffscreenDriver;
}

std::optional<MouseButton> ButtonOf(Uint8 button)
{
    switch (button) {
    case SDL_BUTTON_LEFT:
        return MouseButton::Left;
    case SDL_BUTTON_RIGHT:
        return MouseButton::Right;
    case SDL_BUTTON_MIDDLE:
        return MouseButton::Wheel;
    default:
        return std::nullopt;
    }
}

} // namespace

// Tries the full width first and turns to the full height if the result is too tall. An 800x600
// picture in a 1920x1080 frame would become 1920x1440, so it gets 1440x1080 with bars of 240 at
// the left and right. Both sides of the picture must be nonzero, as each may be a divisor.
Rect Letterbox(Size picture, Size frame)
{
    Size fit{frame.width, frame.width * picture.height / picture.width};
    if (fit.height > frame.height)
        fit = {frame.height * picture.width / picture.height, frame.height};
    return Rect::Of({(frame.width - fit.width) / 2, (frame.height - fit.height) / 2}, fit);
}

std::unique_ptr<Display> Display::Open(Kind kind)
{
    // The override priority makes this choice win over a driver named in the environment.
    if (kind == Kind::Offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, kOffscreenDriver, SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_MOUSE_DOUBLE_CLICK_TIME, kDoubleClickMs);
    SDL_SetHint(SDL_HINT_MOUSE_DOUBLE_CLICK_RADIUS, kDoubleClickPixels);
    // Lets the click that gives the window focus count as a click in the game too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Asks for long compositions as SDL_TEXTEDITING_EXT events, whose text Translate has to free.
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return nullptr;

    // Made before the check below, so that the early return shuts the video subsystem down again
    // through the destructor.
    std::unique_ptr<Display> display(new Display);
    // SDL falls back to its offscreen driver by itself, where a player would wait for a window in vain.
    if (IsOffscreen() && !SDL_GetHint(SDL_HINT_VIDEODRIVER))
        return nullptr;
    return display;
}

Display::~Display()
{
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Rect Display::DesktopArea() const
{
    SDL_Rect bounds{};
    SDL_GetDisplayBounds(0, &bounds);
    return {bounds.x, bounds.y, bounds.w, bounds.h};
}

std::unique_ptr<Window> Window::Create(const WindowSpec& spec)
{
    // The width and height are divisors in the picture and pointer conversions, so neither may be
    // zero.
    if (spec.area.width <= 0 || spec.area.height <= 0)
        return nullptr;
    std::unique_ptr<Window> window(new Window(spec));
    if (!IsOffscreen() && !window->OpenNativeWindow())
        return nullptr;
    return window;
}

Window::~Window()
{
    // The context belongs to the window and is deleted before it.
    if (m_glContext)
        SDL_GL_DeleteContext(m_glContext);
    if (m_window)
        SDL_DestroyWindow(m_window);
}

bool Window::OpenNativeWindow()
{
    // SDL reads these attributes when it creates a window or a context, so they must be set before
    // either.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);

    const Rect& area = m_spec.area;
    const Uint32 flags = SDL_WINDOW_OPENGL | (m_spec.isFullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // The depth of the device's own back buffer, so that a frame can be drawn straight into the window. A desktop
    // without it still gets a window, which the device then draws for through its back buffer.
    constexpr int kDepthBits = 24, kDefaultDepthBits = 16;
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, kDepthBits);
    m_window = SDL_CreateWindow(m_spec.title.c_str(), area.x, area.y, area.width, area.height, flags);
    if (!m_window) {
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, kDefaultDepthBits);
        m_window = SDL_CreateWindow(m_spec.title.c_str(), area.x, area.y, area.width, area.height, flags);
    }
    if (!m_window) {
        Report(fmt::format("Cannot open a window: {}", SDL_GetError()));
        return false;
    }
    SDL_ShowCursor(SDL_DISABLE); // the modes draw their own
    SDL_StartTextInput();
    return true;
}

bool Window::MakeGlCurrent()
{
    // Later calls return here, so the window, the context and the swap interval are set up once.
    if (m_glContext)
        return true;
    // Create opened no native window for the offscreen driver, so it is made here on first use.
    if (!m_window && !OpenNativeWindow())
        return false;
    m_glContext = SDL_GL_CreateContext(m_window);
    if (!m_glContext) {
        Report(fmt::format("OpenGL 3.3 is not available: {}", SDL_GetError()));
        return false;
    }
    // Makes each swap wait for the display's refresh.
    SDL_GL_SetSwapInterval(1);
    return true;
}

void Window::SwapBuffers()
{
    if (m_glContext)
        SDL_GL_SwapWindow(m_window);
}

bool Window::KeepsPicture() const
{
    return m_keepsPicture && IsOffscreen();
}

Rect Window::Viewport() const
{
    int width = m_spec.area.width;
    int height = m_spec.area.height;
    // The window's size in pixels can differ from the requested area, for example in desktop full
    // screen. Without a window the area itself is the frame, and the picture fills it with no
    // bars.
    if (m_window)
        SDL_GL_GetDrawableSize(m_window, &width, &height);
    return Letterbox(m_spec.area.Extent(), {width, height});
}

Rect Window::Area() const
{
    Rect area = m_spec.area;
    // Only the position is asked of SDL, since the player can move the window; the size remains
    // the one in the spec.
    if (m_window && !m_spec.isFullScreen)
        SDL_GetWindowPosition(m_window, &area.x, &area.y);
    return area;
}

void Window::Minimize()
{
    if (m_window)
        SDL_MinimizeWindow(m_window);
}

void Window::Raise()
{
    if (m_window)
        SDL_RaiseWindow(m_window);
}

void Window::ConfinePointer(bool confine)
{
    if (m_window)
        SDL_SetWindowMouseGrab(m_window, confine ? SDL_TRUE : SDL_FALSE);
}

void Window::SetCaretArea(const Rect& area)
{
    const Rect view = Viewport();
    // Moves the caret from the picture to the window: with an 800 wide picture shown 1440 wide
    // from 240, x 400 becomes 240 + 400 * 1440 / 800 = 960.
    const SDL_Rect rect{view.x + area.x * view.width / m_spec.area.width,
                        view.y + area.y * view.height / m_spec.area.height, area.width, area.height};
    SDL_SetTextInputRect(&rect);
}

void Window::CancelComposition()
{
    if (IsOffscreen())
        return;
    // Restarting text input is what resets the input method.
    SDL_StopTextInput();
    SDL_StartTextInput();
}

std::string Window::ClipboardText() const
{
    // SDL allocates the text it returns, and the owner frees it after the result has been copied
    // into the string.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

bool Window::SetClipboardText(std::string_view utf8)
{
    return SDL_SetClipboardText(std::string(utf8).c_str()) == 0;
}

void Window::CollectEvents()
{
    for (SDL_Event event; SDL_PollEvent(&event);)
        Translate(event);
    // Runs after SDL's queue is drained, so events it adds come behind the real input.
    if (m_eventSource)
        m_eventSource();
}

std::optional<WindowEvent> Window::NextEvent()
{
    if (m_events.empty())
        return std::nullopt;
    WindowEvent event = std::move(m_events.front());
    m_events.pop_front();
    return event;
}

void Window::PostMouseMove(int windowX, int windowY)
{
    const Rect view = Viewport();
    // A view without area would mean dividing by zero, so the move is dropped.
    if (view.width > 0 && view.height > 0) {
        // Undoes the letterbox: window x 960, with the view 1440 wide from 240, becomes 720 * 800
        // / 1440 = 400. A pointer over the bars gives a position outside the picture, such as -133
        // for window x 0.
        PostEvent(MouseMoveEvent{{(windowX - view.x) * m_spec.area.width / view.width,
                                  (windowY - view.y) * m_spec.area.height / view.height}});
    }
}

void Window::Translate(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_KEYDOWN:
        if (KeyPress press = TranslateKeysym(event.key.keysym); press.key != Key::None) {
            press.isFirstPress = !event.key.repeat;
            PostEvent(KeyDownEvent{press});
        }
        break;
    case SDL_KEYUP:
        PostEvent(KeyUpEvent{TranslateKeysym(event.key.keysym).key});
        break;
    case SDL_TEXTINPUT:
        PostEvent(TextEvent{event.text.text});
        break;
    case SDL_TEXTEDITING:
        PostEvent(CompositionEvent{event.edit.text, event.edit.start});
        break;
    case SDL_TEXTEDITING_EXT:
        PostEvent(CompositionEvent{event.editExt.text, event.editExt.start});
        // SDL allocates this longer text for the receiver to free, unlike the array inside an
        // SDL_TEXTEDITING event.
        SDL_free(event.editExt.text);
        break;
    case SDL_MOUSEMOTION:
        PostMouseMove(event.motion.x, event.motion.y);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Buttons that ButtonOf does not know are dropped along with their position.
        if (const std::optional<MouseButton> button = ButtonOf(event.button.button)) {
            const bool isDown = event.type == SDL_MOUSEBUTTONDOWN;
            // The move goes first, so that whoever handles the button already has the pointer at
            // the place of the click.
            PostMouseMove(event.button.x, event.button.y);
            // SDL counts clicks in a quick series, so the second and fourth presses are double
            // clicks and the first and third are not. A release is never one.
            PostEvent(MouseButtonEvent{*button, isDown, isDown && event.button.clicks % 2 == 0});
        }
        break;
    case SDL_MOUSEWHEEL:
        PostEvent(WheelEvent{event.wheel.y});
        break;
    case SDL_WINDOWEVENT:
        // The offscreen window is made late, at the first pixel, and its focus means nothing.
        if (IsOffscreen())
            break;
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            PostEvent(FocusEvent{event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED});
        break;
    case SDL_QUIT:
        PostEvent(CloseEvent{});
        break;
    default:
        break;
    }
}
