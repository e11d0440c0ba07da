// A window that notes down what happens to it, and a client in which every id makes one.
#pragma once

#include "base/Numeric.h"
#include "replay/CReplayMgr.h"
#include "support/Client.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/framework/WindowTable.h"

#include <fmt/format.h>

#include <ostream>

// GoogleTest finds this overload by the argument's type and uses it to print rectangles in failed
// expectations.
inline void PrintTo(const Rect& rect, std::ostream* out)
{
    *out << fmt::format("{},{} {}x{}", rect.x, rect.y, rect.width, rect.height);
}

class ProbeWnd : public UIWindow {
public:
    using Log = std::vector<std::string>;

    Log events;   // "down 3,4"
    Log messages; // "6 164": the number, and the arguments that are integers or texts
    // The hooks may stay empty. The drawing and pressing hooks run after the event is noted, so a
    // test can look at the log from within them.
    std::function<void()> onDraw;
    std::function<void()> onDown;
    // When set, it takes the place of the base class's handling, and its result becomes the answer
    // to the message.
    std::function<MsgArg(WindowMsg, const MsgArgs&)> onMsg;
    int draws = 0;
    int stores = 0;
    bool isHitTarget = true;
    bool isClickThrough = false;

    // A probe without a parent passes for a frame window, and one inside another window for a
    // control.
    bool IsFrameWnd() const override { return !Parent(); }
    bool IsHitTarget() const override { return isHitTarget; }
    bool IsClickThrough() const override { return isClickThrough; }
    void StoreInfo() override { ++stores; }
    void OnDraw() override
    {
        ++draws;
        if (onDraw)
            onDraw();
    }
    void OnLBtnDown(Point at) override
    {
        Note("down", at);
        if (onDown)
            onDown();
    }
    void OnLBtnUp(Point at) override { Note("up", at); }
    void OnLBtnDblClk(Point at) override { Note("double", at); }
    void OnRBtnDown(Point at) override { Note("right", at); }
    void OnMouseMove(Point at) override { Note("move", at); }
    void OnWheel(int notches) override { events.push_back(fmt::format("wheel {}", notches)); }
    void DragAndDrop(Point at, const DRAG_INFO&) override { Note("drop", at); }

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override
    {
        // The line is written before the message is handled. Handling may send this window further
        // messages, which can move the vector's storage, so the reference must not be used after
        // the loop.
        std::string& line = messages.emplace_back(std::to_string(Raw(msg)));
        // Arguments of other kinds are skipped without a trace, so a line does not show at which
        // position a value stood.
        for (size_t i = 0; i < MsgArgs::kMost; ++i) {
            if (args[i].GetKind() == MsgArg::Kind::Integer)
                line += fmt::format(" {}", args[i].Int());
            else if (args[i].GetKind() == MsgArg::Kind::Text)
                line += " " + args[i].Text();
        }
        return onMsg ? onMsg(msg, args) : UIWindow::OnMsg(sender, msg, args);
    }

private:
    void Note(std::string_view what, Point at) { events.push_back(fmt::format("{} {},{}", what, at.x, at.y)); }
};

// A probe that passes for an edit: it takes the focus and reports the edit kind, but its text is a
// plain string which tests set and read directly.
class ProbeEdit : public ProbeWnd, public UIEditable {
public:
    std::string text;
    bool isMasked = false;

    bool CanGetFocus() const override { return true; }
    WindowKind GetKind() const override { return WindowKind::Edit; }
    std::string GetText() override { return text; }
    void SetText(std::string_view newText) override { text = newText; }
    bool IsMasked() const override { return isMasked; }
};

// Stands in for the replay, so that a test decides what the windows see of it and can read back
// what they recorded.
struct FakeReplay : ReplayLink {
    bool isRecording = false;
    // At most one flag is set at a time. While this is empty, the comparison is false for each
    // flag asked about.
    std::optional<ReplayWindowFlag> flag;
    std::vector<Bytes> records;

    bool IsRecording() const override { return isRecording; }
    bool HasWindowFlag(ReplayWindowFlag asked) const override { return flag == asked; }
    // The span only refers to the sender's bytes, so they are copied to last beyond the call.
    void Record(ByteSpan packet, bool) override { records.emplace_back(packet.begin(), packet.end()); }
};

// In the game, on a 1024 x 768 screen. Its message boxes answer Yes to Return.
class Probed : public Client {
protected:
    FakeReplay m_replay;

    // Set in the constructor, because Client::SetUp needs to find the mode when it runs.
    Probed() { m_setup.firstMode = ModeType::Game; }

    void SetUp() override
    {
        Client::SetUp();
        // These all come after the client's own setup, so that the probes and the fake replace
        // what it installed.
        WindowMgr().SetReplayLink(&m_replay);
        // Every id in the table makes a probe. A test that needs a real window registers its class
        // for that id afterwards.
        for (const WindowRow& row : WindowRows())
            WindowMgr().Register<ProbeWnd>(row.id);
        WindowMgr().SetEmailAddressFactory([] { return std::make_unique<ProbeWnd>(); });
        // The text is ignored; the box takes its size from the style and its place from
        // MessageBoxPosition.
        WindowMgr().SetMessageBoxFactory([](std::string_view, const MessageBoxStyle& style, bool) {
            auto box = std::make_unique<ProbeWnd>();
            box->Create(style.size);
            box->Move(MessageBoxPosition());
            // This takes over the box's whole message handling. Submit ends the modal wait with
            // Yes, and every other message gets an empty answer.
            box->onMsg = [](WindowMsg msg, const MsgArgs&) {
                if (msg == WindowMsg::Submit)
                    WindowMgr().SetModalResult(ButtonId::Yes);
                return MsgArg();
            };
            return box;
        });
    }

    // A replay loaded and standing still: the windows see a playback, and no record is read.
    static void LoadPlayback() { ReplayMgr().SetState(kReplayLoaded); }

    // Both of these expect a probe, so use them for ids whose registration a test has not changed.
    static ProbeWnd* Make(WindowId id) { return WindowMgr().MakeWindow<ProbeWnd>(id); }
    static ProbeWnd* Get(WindowId id) { return WindowMgr().GetWindow<ProbeWnd>(id); }

    // A top-level window without an id.
    static ProbeWnd* Add(const Rect& bounds)
    {
        // The manager takes over the window, and the plain pointer is for looking at it while it
        // is open.
        ProbeWnd* window = WindowMgr().AddWindow(std::make_unique<ProbeWnd>());
        window->Create(bounds.Extent());
        window->Move(bounds.Origin());
        return window;
    }

    // The ids on the screen, bottom first, once queued windows have gone.
    std::vector<WindowId> OpenIds()
    {
        Frames();
        return WindowMgr().GetWindowIds();
    }

    // The first argument of each such message that the mode got.
    template <class Message> std::vector<int> ModeGot(Message msg) const
    {
        // The values keep the order in which the messages came. The first argument is read as an
        // integer, so ask for messages that carry one there.
        std::vector<int> values;
        for (const ModeMessage& each : m_record.modeMessages) {
            if (each.Is(msg))
                values.push_back(each.args[0].Int());
        }
        return values;
    }
};
