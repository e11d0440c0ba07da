// The hot-key window: the keys of the shortcut bar, the interface and the macros, and the choice of new ones.
//
// The bindings live in the hot-key script. The window keeps the player's choices as pending changes, checks each new
// key against the rules and the other bindings, and on OK hands them to the script, which saves them.
#pragma once

#include "base/Handle.h"
#include "session/HotKeys.h"
#include "ui/framework/UIFrameWnd.h"

#include <array>
#include <map>

class UIBitmapButton;
class UITabControl;
class UITransBalloonText;
enum class KeyClass;

class UIHotKeyWnd : public UIFrameWnd {
public:
    static constexpr int kSetCount = 3;
    static constexpr int kRowsPerColumn = 18;
    static constexpr int kPerPage = 2 * kRowsPerColumn;

    // An entry of a set: its index in the script's list, and its binding.
    struct HOTKEY_ENTRY {
        int index = -1;
        HOTKEY_INFO info;
    };

    ~UIHotKeyWnd() override;

    void OnCreate(int width, int height) override;
    void OnDestroy() override;
    void OnDraw() override;
    void OnLBtnDown(Point at) override;

    // The position on the page under a point, or -1.
    int HitTest(Point at) const;
    // The pending change of an entry, when it has one, or else the script's binding.
    HOTKEY_ENTRY GetEntry(int set, int entry) const;
    const std::map<int, HOTKEY_INFO>& Pending(int set) const { return m_pending.at(static_cast<size_t>(set)); }
    int Page() const { return m_page; }
    UITransBalloonText* Prompt() const { return m_prompt.Get(); } // over the chosen entry, while one is chosen

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;
    void OnCommand(ButtonId id, const MsgArgs& args) override;

private:
    void SelectSet(int set);
    void UpdatePageButtons();
    void ShowPrompt(int message, Bgr colour);
    bool OnKeyInput(KeyClass code);
    KeyClass ClassifyKey(KeyClass code) const;
    KeyClass CheckDuplicate();
    void SetPendingKey(int set, int index, const HOTKEY_INFO& info);
    void RestoreDefaults();
    void ApplyChanges();
    void DrawEntry(int drawn, const HOTKEY_INFO& info);
    void DrawFrameLines();
    int ListTop() const;
    int SelectedEntry() const { return m_selected + kPerPage * (m_page - 1); }
    Point PromptPlace() const; // within the window

    std::array<std::map<int, HOTKEY_INFO>, kSetCount> m_pending; // by index in the script's list
    int m_selected = -1;                                         // a position on the page
    int m_titleHeight = kTitleBarHeight;
    int m_barHeight = 0;
    int m_set = 0;
    int m_page = 1;
    int m_pageCount = 0;
    bool m_isPaging = false;
    Handle<UITransBalloonText> m_prompt; // a window of its own, which goes with this one
    UITabControl* m_tabs = nullptr;
    UIBitmapButton* m_previous = nullptr;
    UIBitmapButton* m_next = nullptr;
};
