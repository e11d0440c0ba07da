// The two kinds of tabs. Both send the parent TabSelected with the tab's index.
#pragma once

#include "ui/controls/UISeeThroughCtrl.h"

class UIEditCtrl;

// A column of tabs, drawn from one picture for each tab that can be in front.
class UITab : public UIWindow {
public:
    enum class Family { Items, Commands, Quests, ExtendedItems };

    explicit UITab(Family family = Family::Items, int count = 3) : m_family(family), m_count(count) {}

    int Current() const { return m_current; }
    void SetCurrent(int tab); // silently, like the message SetState

    void OnDraw() override;
    void OnLBtnDown(Point at) override;

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;

private:
    Family m_family;
    int m_count;
    int m_current = 0;
};

// The side on which the tabs meet their page.
enum class TabStyle { OpensRight, OpensDown, OpensLeft, OpensUp };

struct TabLook {
    TabStyle style = TabStyle::OpensRight;
    int thickness = 0; // across the strip, less one
    int margin = 0;    // added to the length of each label
    bool equalLengths = false;
    bool noFill = false;
    bool canRename = false; // by a double click; rows only
    // Black fills and lines stand for the usual white and grey: Init puts those in their place.
    Bgr selectedFill = kBlack;
    Bgr fill = kBlack;
    Bgr selectedLine = kBlack;
    Bgr line = kBlack;
    Bgr selectedText = kBlack;
    Bgr text = kBlack;
};

// A row or column of labelled tabs that sizes itself. It also sends ChildRedrawn before each drawing and after a
// rename, and DetachTab while a tab is dragged. Adding and removing tabs selects the first one, silently.
class UITabControl : public UISeeThroughCtrl {
public:
    // Takes the look, in which black fills and lines stand for the usual ones, and drops every tab.
    void Init(const TabLook& look);

    void AddTab(std::string_view label);
    void RemoveTab(int index);
    void Clear();
    int GetTabCount() const;
    std::string GetLabel(int index) const;
    void SetTabFill(int index, std::optional<Bgr> fill); // in place of the look's
    Rect TabBounds(int index) const;                     // all zero when there is no such tab
    int HitTestTab(Point at) const;                      // -1 for none

    int Selected() const { return m_selected; }
    void SetSelected(int index); // silently
    void SelectTab(int index);   // tells the parent, even when nothing changes

    void HideRenameEdit();
    UIEditCtrl* RenameEdit() const { return m_renameEdit; } // null before Init

    void OnDraw() override;
    void OnLBtnDown(Point at) override;
    void OnLBtnDblClk(Point at) override;
    void OnLBtnUp(Point at) override;
    void OnMouseMove(Point at) override;
    void DragAndDrop(Point at, const DRAG_INFO& drag) override;

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;

private:
    struct Tab {
        std::string label;
        std::optional<Bgr> fill = {};
        int length = 0; // along the strip; neighbours overlap by a pixel
    };

    bool IsRow() const { return m_look.style == TabStyle::OpensDown || m_look.style == TabStyle::OpensUp; }
    int Across() const { return m_look.thickness + 1; }
    int LabelLength(std::string_view label) const;
    int StartOf(int index) const;
    void RecomputeLengths();
    void Layout();
    void DrawTab(int index);
    void Rename(const std::string& label);
    void EndRename(); // kept or abandoned, the edit goes and the tabs are drawn again

    TabLook m_look;
    std::vector<Tab> m_tabs;
    int m_selected = -1; // none until Init
    Point m_lastDrag;
    UIEditCtrl* m_renameEdit = nullptr;
};
