// The chat commands that run with a click: the switches with their state on one tab, the other commands on the other.
// Resting on an entry shows its help from the scripts.
#pragma once

#include "ui/framework/UIFrameWnd.h"

class UITab;

class UICommandListWnd : public UIFrameWnd {
public:
    static constexpr int kColumns = 2;
    static constexpr int kRowHeight = 20;

    void OnCreate(int width, int height) override;
    void OnDraw() override;
    void OnLBtnDown(Point at) override;
    void OnLBtnDblClk(Point at) override;
    void OnMouseHover(Point at) override;
    void OnWheel(int notches) override;

    int EntryCount() const;
    int HitTest(Point at) const;

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;
    void OnCommand(ButtonId id, const MsgArgs& args) override;
    void OnScrolled() override { Invalidate(); }

private:
    struct Entry {
        std::string_view text;
        int command;
        const bool* isOn; // null on the second tab
    };

    bool IsSwitchTab() const;
    std::optional<Entry> EntryAt(int index) const;
    void UpdateScrollBar();
    void SetHovered(int entry);
    void DrawEntry(const Entry& entry, int index, Point at);

    UITab* m_tab = nullptr;
    int m_hovered = -1;
    int m_visibleRows = 0;
};
