// A scrolling tree of named nodes that the player can open, select, drag into containers and rename.
//
// The parent hears TextClicked, TextDoubleClicked and TextRightClicked with (TREE_NODE*, x, y), NodeDropped with
// (moved, new parent, old parent; null is the top level) and EditNodeName with (text, length + 1). It starts a renaming
// with EditNodeName(node, 0, most bytes) and ends it with EditNodeName(none, 2, accept).
#pragma once

#include "ui/controls/UISeeThroughCtrl.h"

class UIEditCtrl;
class UIScrollBar;
class UITVBitmapButton;
class UITVTextButton;

struct TREE_NODE {
    static constexpr size_t kMostNameBytes = 349; // and its terminator make the record's 350

    int id = 0;            // the owner's
    int kind = 0;          // siblings may share an id when their kinds differ
    std::string name = {}; // at most kMostNameBytes
    bool isExpanded = false;
    bool isMovable = false;
    bool isContainer = false;
    int iconIndex = -1;
    TextLines icons = {};

    // The rest is the tree's.
    int handle = 0;              // what the node's buttons report
    TREE_NODE* parent = nullptr; // the root at the top level, none once dropped on the tree's window
    std::vector<std::unique_ptr<TREE_NODE>> children = {};
    UITVBitmapButton* collapsedButton = nullptr;
    UITVBitmapButton* expandedButton = nullptr;
    UITVTextButton* textButton = nullptr;
};

// A null parent stands for the top level.
class UITreeView : public UISeeThroughCtrl {
public:
    Bgr m_dropColour; // of a drop target's names; black for no highlight

    void CreateTree(Size size); // in place of Create; the owner then places the tree

    // Gives the node in the tree, which is an older one when a sibling has the same id and kind.
    TREE_NODE* AddNode(TREE_NODE* parent, TREE_NODE node, bool atFront = false);
    TREE_NODE* FindChild(const TREE_NODE* parent, int id, int kind) const;
    bool RemoveChild(TREE_NODE* parent, int id);
    void RemoveNode(TREE_NODE& node);
    using UIWindow::DeleteChildren;
    void DeleteChildren(TREE_NODE& node);
    void Reset();

    const TREE_NODE& Root() const { return m_root; }
    TREE_NODE* Selected() const { return m_selected; }
    int FirstRow() const { return m_firstRow; }

    void OnCreate(int width, int height) override;
    void Resize(Size size) override;
    void OnDraw() override;
    void OnLBtnDown(Point at) override { PassOn(&UIWindow::OnLBtnDown, at); }
    void OnLBtnUp(Point at) override;
    void OnMouseMove(Point at) override { m_isPointerInside = Contains(at); }
    void OnWheel(int notches) override;

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;

private:
    struct Cursor {
        int row = 0;
        int y = 0;
    };

    TREE_NODE* NodeOf(const MsgArg& pointerOrHandle);
    TREE_NODE& Attach(TREE_NODE& parent, std::unique_ptr<TREE_NODE> node, bool atFront);
    std::unique_ptr<TREE_NODE> Detach(TREE_NODE& node);
    void CreateTextButton(TREE_NODE& node);
    void CreateToggleButtons(TREE_NODE& node);
    void DeleteToggleButtons(TREE_NODE& node);

    int VisibleRows() const { return Height() / m_rowHeight; }
    void SetScrollRange();
    bool IsScrollable();
    int ScrollBy(int rows);
    void LayoutRows(const TREE_NODE& parent, int x, Cursor& cursor);
    bool PlaceRow(const TREE_NODE& node, Point at, int textX); // false when its icon does not fit

    void OnNodeClicked(UIWindow* button, WindowMsg msg, const MsgArgs& args);
    void OnNodeEntered(TREE_NODE* node);
    void EndDrag();
    void Drop(TREE_NODE* target); // none: the top level
    void EditName(const MsgArgs& args);

    TREE_NODE m_root{.name = "Root"};
    TREE_NODE* m_selected = nullptr;
    TREE_NODE* m_dragged = nullptr;
    TREE_NODE* m_dropTarget = nullptr;
    TREE_NODE* m_edited = nullptr;
    UIScrollBar* m_bar = nullptr;
    UIEditCtrl* m_edit = nullptr;
    int m_lastHandle = 0;
    int m_rowHeight = 20;
    int m_firstRow = 0;
    bool m_isScrollable = false;
    bool m_isPointerInside = false;
};
