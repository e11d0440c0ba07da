// The battle-field queue on screen: the list of battle fields with their details and the apply buttons (157), the
// stand-by window while the player waits (209), the call to enter with its countdown (210), and the help page (211).
#pragma once

#include "ui/controls/UIListBox.h"
#include "ui/framework/UIFrameWnd.h"

#include <array>
#include <map>

struct ENTRY_QUEUE_INFO;
class UIStaticText;
class UITextViewer;

// Lists each display name once, under the id it came with first.
class UIEntryQueueListBox : public UIListBox {
public:
    virtual void AddEntry(std::string_view text, int id);
    virtual int GetEntryId(int line) const; // -1 for a line without an id
    void OnLBtnUp(Point at) override;

private:
    std::map<std::string, int, std::less<>> m_ids;
};

class UIEntryQueueWnd : public UIFrameWnd {
public:
    static constexpr int kLines = 7;

    void OnCreate(int width, int height) override;
    void OnDraw() override;
    void ShowEntry(const ENTRY_QUEUE_INFO& row);
    int GetListSelection() const;

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;
    void OnCommand(ButtonId id, const MsgArgs& args) override;

private:
    void Apply(int kind);

    UIEntryQueueListBox* m_list = nullptr;
    std::array<UIStaticText*, kLines> m_titles{};
    std::array<UIStaticText*, kLines> m_values{};
};

class UIEntryQueueStandByWnd : public UIFrameWnd {
public:
    void OnCreate(int width, int height) override;
    void OnDraw() override;
    void SetInfo(std::string_view queueName, int total, int queueValue);

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;
    void OnCommand(ButtonId id, const MsgArgs& args) override;

private:
    UITextViewer* m_viewer = nullptr;
    std::string m_queueName;
    int m_total = 0;
    int m_queueValue = 0;
};

class UIEntryQueueRequestWnd : public UIFrameWnd {
public:
    void OnCreate(int width, int height) override;
    void OnProcess() override;
    void OnDraw() override;

protected:
    void OnCommand(ButtonId id, const MsgArgs& args) override;

private:
    void ShowCountdown(int remaining);

    static constexpr uint32_t kStepMs = 1000;
    UIStaticText* m_countdown = nullptr;
    uint32_t m_elapsedMs = 0;
    uint32_t m_lastStep = 0; // a tick count; 0 makes the first frame count a step at once
    bool m_answered = false;
};

// The text panes of the queue windows: on the body's colour, with lines wrapped at 38 bytes.
UITextViewer* AddQueueViewer(UIWindow& window, const Rect& bounds);
void AddQueueLine(UITextViewer& viewer, std::string_view text);

class UIEntryQueueHelpWnd : public UIFrameWnd {
public:
    void OnCreate(int width, int height) override;
    void OnDraw() override;

protected:
    void OnCommand(ButtonId id, const MsgArgs& args) override;
};
