// The nodes of a tree view, their rows, and what the player does to them.
#include "ui/controls/UITreeView.h"

#include "base/Numeric.h"
#include "base/Text.h"
#include "core/ModeMgr.h"
#include "ui/controls/UIEditCtrl.h"
#include "ui/controls/UIScrollBar.h"
#include "ui/controls/UITextButton.h"
#include "ui/framework/UIWindowMgr.h"

namespace {

// Keeps a tree of owned nodes, gives them buttons and turns presses, clicks and drags on those
// into changes of the tree. The buttons carry a node's handle, which NodeOf looks up again. Rows
// get their places while drawing: OnDraw moves the controls off the view, refreshes the scroll
// range and walks the open nodes, placing those in view. NodePressed, NodeEntered and NodeDropped
// make up one drag, which lives in m_dragged and m_dropTarget. Nodes enter and leave a parent
// through Attach and Detach, which also make and delete the parent's toggle buttons.
constexpr int kSpacing = 5;
constexpr int kGap = kSpacing - 2;
constexpr int kBarInset = 10;
constexpr int kWheelRows = 3;

enum class NameEditing { Start, Report };

// Climbs the parent links, so a node counts as within itself and a null node is within nothing. If
// A holds B, IsWithin(B, A) is true, which is how Drop refuses to put A into B.
bool IsWithin(const TREE_NODE* node, const TREE_NODE* ancestor)
{
    return node && (node == ancestor || IsWithin(node->parent, ancestor));
}

TREE_NODE* FindByHandle(const TREE_NODE& parent, int handle)
{
    for (const auto& child : parent.children) {
        if (TREE_NODE* found = child->handle == handle ? child.get() : FindByHandle(*child, handle))
            return found;
    }
    return nullptr;
}

// Leaves the parent itself out. Two children, of which the first is open with three leaves, give
// (1 + 3) + 1 = 5; what lies under a closed node does not count.
int CountRows(const TREE_NODE& parent)
{
    int rows = 0;
    for (const auto& child : parent.children)
        rows += 1 + (child->isExpanded ? CountRows(*child) : 0);
    return rows;
}

} // namespace

void UITreeView::OnCreate(int width, int height)
{
    m_bar = AddChild(std::make_unique<UIScrollBar3>());
    m_bar->CreateBar({width - kBarInset, 0}, Orientation::Vertical, height);
    m_edit = AddChild<UIEditCtrl2>(Rect::Of(kOffScreen, {100, 19}));
}

void UITreeView::CreateTree(Size size)
{
    Create(size);
    SetScrollRange();
}

void UITreeView::Resize(Size size)
{
    UIWindow::Resize(size);
    m_bar->Move({size.width - kBarInset, 0});
    m_bar->Resize(size);
    SetScrollRange();
}

TREE_NODE* UITreeView::AddNode(TREE_NODE* parent, TREE_NODE node, bool atFront)
{
    // A sibling with the same id and kind wins: the given record is dropped and atFront has no
    // effect.
    if (TREE_NODE* sibling = FindChild(parent, node.id, node.kind))
        return sibling;
    // Toggle buttons come from the tree alone; ones the caller left in the record may belong to another node.
    node.collapsedButton = node.expandedButton = nullptr;
    node.handle = ++m_lastHandle;
    node.name.resize(CutToBytes(node.name, TREE_NODE::kMostNameBytes).size());
    TREE_NODE& added = Attach(parent ? *parent : m_root, std::make_unique<TREE_NODE>(std::move(node)), atFront);
    // A top-level node gets its toggles at once, even without children; a deeper one gets them
    // from Attach with its first child.
    if (added.parent == &m_root)
        CreateToggleButtons(added);
    CreateTextButton(added);
    return &added;
}

TREE_NODE* UITreeView::FindChild(const TREE_NODE* parent, int id, int kind) const
{
    for (const auto& child : (parent ? *parent : m_root).children) {
        if (child->id == id && child->kind == kind)
            return child.get();
    }
    return nullptr;
}

bool UITreeView::RemoveChild(TREE_NODE* parent, int id)
{
    for (const auto& child : (parent ? *parent : m_root).children) {
        // The kind is not compared, so of siblings that share the id the first one goes. The
        // return has to follow at once, because RemoveNode takes the child out of the vector being
        // walked.
        if (child->id == id) {
            RemoveNode(*child);
            return true;
        }
    }
    return false;
}

// Children go first, then the buttons, then the tree's own pointers to the node. Detach comes
// last: its result is not kept, so the node is destroyed there and the reference is dead
// afterwards.
void UITreeView::RemoveNode(TREE_NODE& node)
{
    DeleteChildren(node);
    DeleteToggleButtons(node);
    DeleteChild(node.textButton);
    for (TREE_NODE** kept : {&m_selected, &m_dragged, &m_dropTarget, &m_edited}) {
        if (*kept == &node)
            *kept = nullptr;
    }
    Detach(node);
}

void UITreeView::DeleteChildren(TREE_NODE& node)
{
    while (!node.children.empty())
        RemoveNode(*node.children.back());
}

void UITreeView::Reset()
{
    // m_lastHandle keeps counting, so a late message from an old button cannot find a new node.
    DeleteChildren(m_root);
    m_selected = m_dragged = m_dropTarget = m_edited = nullptr;
}

TREE_NODE& UITreeView::Attach(TREE_NODE& parent, std::unique_ptr<TREE_NODE> node, bool atFront)
{
    if (&parent != &m_root && !parent.expandedButton)
        CreateToggleButtons(parent);
    node->parent = &parent;
    Invalidate();
    return **parent.children.insert(atFront ? parent.children.begin() : parent.children.end(), std::move(node));
}

std::unique_ptr<TREE_NODE> UITreeView::Detach(TREE_NODE& node)
{
    // A node without a parent was dropped on the tree's window and is held by the root.
    TREE_NODE& parent = node.parent ? *node.parent : m_root;
    const auto found = std::ranges::find(parent.children, &node, &std::unique_ptr<TREE_NODE>::get);
    std::unique_ptr<TREE_NODE> detached = std::move(*found);
    parent.children.erase(found);
    // With the last child gone there is nothing to open; Attach makes new toggles when a child
    // arrives.
    if (parent.children.empty())
        DeleteToggleButtons(parent);
    Invalidate();
    return detached;
}

void UITreeView::CreateTextButton(TREE_NODE& node)
{
    node.textButton = AddChild<UITVTextButton>(Rect::Of(kOffScreen, {1, 1}));
    node.textButton->SetText(node.name);
    node.textButton->SetNodeValue(node.handle);
    node.textButton->SetId(ButtonId{node.id});
    // Grows but does not shrink: a 17 pixel button gives max(20, 5 + 17) = 22, and VisibleRows
    // divides the height by it.
    m_rowHeight = std::max(m_rowHeight, kSpacing + node.textButton->Height());
}

void UITreeView::CreateToggleButtons(TREE_NODE& node)
{
    const auto make = [&](std::string_view picture) {
        auto* button =
            MakeButton<UITVBitmapButton>(*this, {.picture = picture, .id = ButtonId{node.id}, .endings = kOnePicture});
        button->SetNodeValue(node.handle);
        m_rowHeight = std::max(m_rowHeight, kSpacing + button->Height());
        return button;
    };
    node.collapsedButton = make("basic_interface\\battle_option_b");
    node.expandedButton = make("basic_interface\\wnd_mini_b");
}

void UITreeView::DeleteToggleButtons(TREE_NODE& node)
{
    DeleteChild(std::exchange(node.collapsedButton, nullptr));
    DeleteChild(std::exchange(node.expandedButton, nullptr));
}

void UITreeView::SetScrollRange()
{
    const int rows = CountRows(m_root);
    const int hidden = std::max(rows - VisibleRows(), 0);
    m_isScrollable = hidden > 0;
    // With 12 rows of which 10 fit, 2 are hidden and the first row lies between 0 and 2; closing a
    // node may lower it here.
    m_firstRow = std::clamp(m_firstRow, 0, hidden);
    m_bar->SetRange(hidden, VisibleRows(), rows);
    m_bar->SetPos(m_firstRow);
}

int UITreeView::ScrollBy(int rows)
{
    const int oldFirst = m_firstRow;
    // Added in 64 bits so that a huge step cannot wrap. The range then limits it: from row 1 with
    // 2 hidden, a step of 5 ends at row 2, and 1 is returned.
    m_firstRow = Saturate(int64_t{m_firstRow} + rows);
    SetScrollRange();
    Invalidate();
    return m_firstRow - oldFirst;
}

void UITreeView::OnWheel(int notches)
{
    if (IsScrollable())
        ScrollBy(notches < 0 ? kWheelRows : -kWheelRows);
}

// Nodes added since the last drawing count too.
bool UITreeView::IsScrollable()
{
    SetScrollRange();
    return m_isScrollable;
}

void UITreeView::OnDraw()
{
    ClearDC();
    // Whatever LayoutRows does not place again stays out of sight, such as rows scrolled away or
    // under closed nodes.
    for (UIWindow* child : Children()) {
        if (child != m_bar)
            child->Move(kOffScreen);
    }
    SetScrollRange();
    Cursor cursor;
    LayoutRows(m_root, 0, cursor);
}

void UITreeView::LayoutRows(const TREE_NODE& parent, int x, Cursor& cursor)
{
    for (const auto& node : parent.children) {
        // With a 9 pixel toggle at x 0, the node's icon or name and its children start at 0 + 9 +
        // 3 = 12; without a toggle they start at x.
        const int indented = x + (node->expandedButton ? node->expandedButton->Width() + kGap : 0);
        if (InRange(cursor.row++, m_firstRow, m_firstRow + VisibleRows() - 1)) {
            // A row whose icon would reach past the bottom edge is left out with all under it, and the rows after
            // it close up. Its hidden rows still count, as the scroll bar counts them.
            if (!PlaceRow(*node, {x, cursor.y}, indented)) {
                cursor.row += node->isExpanded ? CountRows(*node) : 0;
                continue;
            }
            cursor.y += node->textButton->Height() + kSpacing;
        }
        // Also entered when the node itself lies above the view, as some of its children may be in
        // it.
        if (node->isExpanded)
            LayoutRows(*node, indented, cursor);
    }
}

bool UITreeView::PlaceRow(const TREE_NODE& node, Point at, int textX)
{
    if (const std::string* icon = ElementAt(node.icons, node.iconIndex)) {
        if (at.y + PictureSize(*icon).height >= Height())
            return false;
        textX += DrawPicture({textX, at.y}, *icon, Blit::Keyed).width + kGap;
    }
    if (UIWindow* toggle = node.isExpanded ? node.expandedButton : node.collapsedButton)
        toggle->Move(at + Point{0, 4});

    UITVTextButton& name = *node.textButton;
    // The highlight covers the target and the rows under it. With the root as target that would be
    // the whole tree, so the root gets none.
    const bool showsTarget =
        m_isPointerInside && m_dragged && m_dropColour != kBlack && m_dropTarget && m_dropTarget != &m_root;
    name.m_isHighlighted = &node == m_selected;
    name.SetHighlight(showsTarget && IsWithin(&node, m_dropTarget), m_dropColour);
    name.FitToText();
    name.FitToWidth(Width() - textX - 2 - (m_isScrollable ? m_bar->Width() : 0), name.Height());
    // The edit box takes the size and place of the name, which stays off the view until the
    // renaming ends.
    if (&node == m_edited)
        m_edit->Resize(name.Extent());
    (&node == m_edited ? static_cast<UIWindow&>(*m_edit) : name).Move({textX, at.y + 2});
    return true;
}

void UITreeView::OnLBtnUp(Point at)
{
    if (Contains(at))
        m_selected = nullptr;
    m_isPointerInside = false;
    EndDrag();
    PassOn(&UIWindow::OnLBtnUp, at);
}

// The name on which the drag began never sees the release.
void UITreeView::EndDrag()
{
    m_dragged = m_dropTarget = nullptr;
    for (UIWindow* child : Children()) {
        if (auto* name = dynamic_cast<UITVTextButton*>(child))
            name->m_isPressed = false;
    }
    Invalidate();
}

TREE_NODE* UITreeView::NodeOf(const MsgArg& pointerOrHandle)
{
    // A pointer is read for its handle before the search, so it must still point to a living node.
    // A handle whose node is gone gives null.
    const TREE_NODE* node = pointerOrHandle.Ptr<const TREE_NODE>();
    return FindByHandle(m_root, node ? node->handle : pointerOrHandle.Int());
}

MsgArg UITreeView::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    switch (msg) {
    case WindowMsg::ScrollRows:
        return ScrollBy(args[0].Int());
    case WindowMsg::PageUp:
        return ScrollBy(1 - VisibleRows());
    case WindowMsg::PageDown:
        return ScrollBy(VisibleRows() - 1);
    case WindowMsg::KeyUp:
    case WindowMsg::KeyDown:
        if (IsScrollable())
            ScrollBy(msg == WindowMsg::KeyUp ? -1 : 1);
        break;
    case WindowMsg::Submit:
        if (!m_edited)
            return UIWindow::OnMsg(sender, msg, args);
        // This only reports the text to the parent; m_edited stays set until the parent ends the
        // renaming.
        SendMsg(this, WindowMsg::EditNodeName, nullptr, NameEditing::Report);
        break;
    case WindowMsg::TextDoubleClicked:
    case WindowMsg::TextClicked:
    case WindowMsg::TextRightClicked:
    case WindowMsg::IconClicked:
        OnNodeClicked(sender, msg, args);
        break;
    case WindowMsg::NodePressed:
        m_selected = NodeOf(args[0]);
        m_dragged = m_selected && m_selected->isMovable ? m_selected : nullptr;
        Invalidate();
        break;
    case WindowMsg::NodeEntered:
        OnNodeEntered(NodeOf(args[0]));
        break;
    case WindowMsg::NodeDropped:
        // When the parent sends it, the target is the top level, whatever name was entered last.
        Drop(sender && sender == Parent() ? nullptr : m_dropTarget);
        break;
    case WindowMsg::EditNodeName:
        EditName(args);
        break;
    default:
        return UIWindow::OnMsg(sender, msg, args);
    }
    return {};
}

void UITreeView::OnNodeClicked(UIWindow* button, WindowMsg msg, const MsgArgs& args)
{
    if (msg != WindowMsg::TextDoubleClicked)
        m_dragged = m_dropTarget = nullptr;
    m_selected = NodeOf(args[0]);
    Invalidate();
    if (!m_selected)
        return;
    if (IsOneOf(msg, WindowMsg::TextClicked, WindowMsg::IconClicked) && !m_selected->children.empty())
        m_selected->isExpanded = !m_selected->isExpanded;
    // Sent after the toggle, so the parent sees the new state. Icon clicks are not passed on.
    if (msg != WindowMsg::IconClicked && button)
        SendToParent(msg, m_selected, button->X() + args[1].Int(), button->Bounds().Centre().y);
}

void UITreeView::OnNodeEntered(TREE_NODE* node)
{
    SetCursorAction(CursorAction::Normal);
    if (!m_dragged || !node || node == m_dragged)
        return;
    m_isPointerInside = true; // a node's name is part of the tree
    // Over a node that is no container, the drop goes to its parent. The target is opened so that
    // its children show.
    if ((m_dropTarget = node->isContainer ? node : node->parent))
        m_dropTarget->isExpanded = true;
    Invalidate();
}

// Every release ends the drag; a node never goes into its own subtree. A node dropped on the tree's window goes to the
// top level with no parent at all, so that a second such drop leaves it where it is. The parent hears of a move while
// the drag is still on, so it can still ask for the selection.
void UITreeView::Drop(TREE_NODE* target)
{
    if (TREE_NODE* moved = m_dragged; moved && moved->parent != target && !IsWithin(target, moved)) {
        SetCursorAction(CursorAction::Hand);
        TREE_NODE* oldParent = moved->parent;
        Attach(target ? *target : m_root, Detach(*moved), false).parent = target;
        const auto reported = [this](TREE_NODE* parent) { return parent == &m_root ? nullptr : parent; };
        SendToParent(WindowMsg::NodeDropped, moved, reported(target), reported(oldParent));
    }
    m_selected = nullptr;
    EndDrag();
}

void UITreeView::EditName(const MsgArgs& args)
{
    Invalidate();
    switch (args[1].As<NameEditing>()) {
    case NameEditing::Start:
        if ((m_edited = NodeOf(args[0]))) {
            m_edit->SetMaxLength(args[2].Int());
            m_edit->SetText(m_edited->name);
            WindowMgr().SetFocusEdit(m_edit);
        }
        break;
    case NameEditing::Report:
        if (m_edit->HasFocus())
            SendToParent(WindowMsg::EditNodeName, m_edit->GetText(), m_edit->GetTextLength() + 1);
        break;
    default:
        // Cleared in the same step, so a second end finds no node and changes no name.
        if (TREE_NODE* node = std::exchange(m_edited, nullptr)) {
            if (args[2].Bool())
                node->textButton->SetText(node->name = CutToBytes(m_edit->GetText(), TREE_NODE::kMostNameBytes));
            node->textButton->Move(m_edit->Position());
        }
        m_edit->Move(kOffScreen);
        // Another field that has taken the focus meanwhile keeps it.
        if (m_edit->HasFocus())
            WindowMgr().SetFocusEdit(nullptr);
    }
}
