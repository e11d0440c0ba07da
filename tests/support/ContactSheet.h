// Contact sheets: many windows side by side on one picture, to be looked at together, and the faults in them that a
// test can find without looking.
//
//     WindowSheet sheet(*this);
//     for (auto [id, name] : windows)
//         EXPECT_THAT(sheet.Look(id, name).Faults(), IsEmpty());
//     sheet.Save("/tmp/sheet.png");
#pragma once

#include "base/Image.h"
#include "support/Harness.h"
#include "ui/framework/ButtonId.h"
#include "ui/framework/WindowId.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

class UIButton;
class UIWindow;

// Pictures in rows, left to right, each under its caption. Captions use the client's interface font, so a client
// must be running while pictures are added.
class ContactSheet {
public:
    explicit ContactSheet(int width = 1600) : m_width(width) {}

    void Add(std::string_view caption, const Image& picture);
    // A part of the screen.
    void Add(std::string_view caption, const Image& screen, const Rect& area);
    bool Save(const std::string& diskPath) const; // png

private:
    struct Cell {
        Image picture; // caption included
        Point at;
    };

    int m_width;
    std::vector<Cell> m_cells;
    Point m_next;
    int m_rowHeight = 0;
};

// What was found wrong in one window.
struct WindowLook {
    std::string name;
    bool opened = false;
    std::vector<std::string> reports;      // standard error while it opened and drew: missing pictures and such
    std::vector<std::string> noMsgTexts;   // a numbered message that the table lacks
    std::vector<std::string> clippedTexts; // wider than the control that paints them
    std::vector<std::string> deadButtons;  // a click changed nothing that a player could see or the server get

    // One line each, with the window's name; empty when nothing is wrong.
    std::vector<std::string> Faults() const;
};

struct LookOptions {
    // Buttons that end the session or the program, or that rightly do nothing in the state the test gives.
    std::vector<ButtonId> unclicked;
    bool clickButtons = true;
    // What the window's opener or the player gives it: once it is made, and again before each button is pressed.
    std::function<void(UIWindow&)> fill;
    // Texts that the window's columns are too narrow for, as its layout has them.
    std::vector<std::string> clipped;
};

// One window of a sheet, captioned with the name of its id: WINDOW(Inventory), or WINDOW(Inventory, options).
struct SheetWindow {
    WindowId id;
    std::string_view name;
    LookOptions options = {};
};

#define WINDOW(name, ...)                                                                                              \
    SheetWindow                                                                                                        \
    {                                                                                                                  \
        WindowId::name, #name __VA_OPT__(, ) __VA_ARGS__                                                               \
    }

// A contact sheet of windows that it opens and tries out in a running client.
class WindowSheet : public ContactSheet {
public:
    // Runs frames; an online test steps its server between them, so that answers arrive.
    using PassFrames = std::function<void(int count)>;

    explicit WindowSheet(Harness& client, PassFrames pass = {});

    // Opens the window through the window manager, draws it and adds it to the sheet, then presses each of its
    // reachable buttons in turn, making the window again whenever a button closed it. Whatever a button opened, a
    // modal box included, is answered with Cancel and closed. The window is closed at the end, unless it was open
    // before.
    WindowLook Look(WindowId id, std::string_view name, const LookOptions& options = {});
    // Looks at each window in turn, failing the test for each fault found, and saves the sheet as
    // /tmp/sheet-NAME.png.
    void LookAtAll(std::string_view sheetName, std::initializer_list<SheetWindow> windows);

private:
    void Pass(int frames) { m_pass(frames); }
    bool IsDead(UIButton& button, const size_t& boxes);
    static UIWindow* Make(WindowId id, const LookOptions& options);

    Harness& m_client;
    PassFrames m_pass;
};
