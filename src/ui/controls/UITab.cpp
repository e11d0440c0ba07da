// The picture tabs, and the labelled tabs with their renaming and tearing off.
#include "ui/controls/UITab.h"

#include "base/Numeric.h"
#include "script/Messages.h"
#include "ui/controls/UIEditCtrl.h"
#include "ui/framework/UIWindowMgr.h"

#include <fmt/format.h>

namespace {

// In the order of UITab::Family.
constexpr std::string_view kFamilyStems[] = {"tab_itm", "tab_cmd", "tab_que", "tab_itm_ex"};

constexpr int kLabelHeight = 12;
constexpr int kTearDistance = 5;
// Rename refuses a label when the tabs would come to the parent's width less this, or more: in a
// parent 400 wide, a total of 310 is refused and 309 passes.
constexpr int kRoomBesideTabs = 90;
constexpr int kMsgLabelTooLong = 1577;
constexpr Bgr kUsualFill = kWhite;
constexpr Bgr kUsualLine{0xC3C3C3};

// Tabs are drawn as a row that opens downwards; this turns and mirrors such a rectangle into a style.
Rect Oriented(Rect rect, TabStyle style, int across)
{
    // The flip has to come first, while y still runs across the strip. With across 21, {5, 0, 40,
    // 1} becomes {5, 20, 40, 1} for OpensUp, and OpensLeft then swaps that into {20, 5, 1, 40}.
    if (IsOneOf(style, TabStyle::OpensUp, TabStyle::OpensLeft))
        rect.y = across - rect.Bottom();
    return IsOneOf(style, TabStyle::OpensDown, TabStyle::OpensUp) ? rect
                                                                  : Rect{rect.y, rect.x, rect.height, rect.width};
}

} // namespace

void UITab::SetCurrent(int tab)
{
    m_current = tab;
    Invalidate();
}

void UITab::OnDraw()
{
    // Picture numbers start at 1, so the first tab of Items draws tab_itm_01.bmp. A family without
    // a stem draws nothing.
    if (const std::string_view* stem = ElementAt(kFamilyStems, Raw(m_family)))
        DrawPicture({}, fmt::format("basic_interface\\{}_{:02}.bmp", *stem, int64_t{m_current} + 1));
}

void UITab::OnLBtnDown(Point at)
{
    // A height of 92 with 3 tabs gives 30 pixels each. The 2 left over at the bottom would count
    // as tab 3, so the result is held to the last tab.
    const int tab = std::max(std::min(Divide(at.y, Divide(Height(), m_count)), m_count - 1), 0);
    if (Parent() && tab != m_current) {
        SetCurrent(tab);
        SendToParent(WindowMsg::TabSelected, tab);
    }
}

MsgArg UITab::OnMsg(UIWindow*, WindowMsg msg, const MsgArgs& args)
{
    if (msg == WindowMsg::SetState)
        SetCurrent(args[0].Int());
    return {};
}

void UITabControl::Init(const TabLook& look)
{
    // Black means "not given" for fills and lines only; the two text colours are kept as they
    // come, black included.
    const auto orUsual = [](Bgr given, Bgr fallback) { return given == kBlack ? fallback : given; };
    m_look = look;
    m_look.selectedFill = orUsual(look.selectedFill, kUsualFill);
    m_look.fill = orUsual(look.fill, kUsualFill);
    m_look.selectedLine = orUsual(look.selectedLine, kUsualLine);
    m_look.line = orUsual(look.line, kUsualLine);
    // Needs the new look in place, because Layout sizes the strip from its style and thickness.
    Clear();
    // The edit lives off the screen between renames. OnMsg reads that position as "no rename under
    // way", so whatever hides the edit must move it back here.
    m_renameEdit = AddChild<UIEditCtrl2>(Rect::Of(kOffScreen, {100, 19}));
}

void UITabControl::AddTab(std::string_view label)
{
    // This length lasts only when tabs are fitted to their labels; with equalLengths,
    // RecomputeLengths replaces it at once.
    m_tabs.push_back({.label = std::string(label), .length = LabelLength(label) + m_look.margin});
    m_selected = 0;
    RecomputeLengths();
}

void UITabControl::RemoveTab(int index)
{
    HideRenameEdit();
    if (!ElementAt(m_tabs, index))
        return;
    m_tabs.erase(m_tabs.begin() + index);
    m_selected = 0;
    Layout();
}

void UITabControl::Clear()
{
    m_tabs.clear();
    // Stays 0 even with no tab left, so whoever uses the selection must look it up with ElementAt
    // or check for an empty strip first.
    m_selected = 0;
    Layout();
}

int UITabControl::GetTabCount() const
{
    return CountOf(m_tabs);
}

std::string UITabControl::GetLabel(int index) const
{
    const Tab* tab = ElementAt(m_tabs, index);
    return tab ? tab->label : std::string();
}

void UITabControl::SetTabFill(int index, std::optional<Bgr> fill)
{
    if (Tab* tab = ElementAt(m_tabs, index)) {
        tab->fill = fill;
        Invalidate();
    }
}

int UITabControl::LabelLength(std::string_view label) const
{
    return IsRow() ? GetTextWidth(label) : GetVerticalTextHeight(label);
}

int UITabControl::StartOf(int index) const
{
    // Each tab starts on the last pixel of the one before, so that they share a border. Lengths 40
    // and 50 give starts 0 and 39, and 88 for the index past the end; Layout adds 1 to that for
    // the full 89.
    int start = 0;
    for (int i = 0; i < index; ++i)
        start += m_tabs[i].length - 1;
    return start;
}

Rect UITabControl::TabBounds(int index) const
{
    const Tab* tab = ElementAt(m_tabs, index);
    return tab ? Oriented({StartOf(index), 0, tab->length, Across()}, m_look.style, Across()) : Rect();
}

// Equal tabs take the longest label's length. Removing a tab leaves the others as long as they were.
void UITabControl::RecomputeLengths()
{
    if (m_look.equalLengths) {
        int longest = 0;
        for (const Tab& tab : m_tabs)
            longest = std::max(longest, LabelLength(tab.label) + m_look.margin);
        for (Tab& tab : m_tabs)
            tab.length = longest;
    }
    Layout();
}

void UITabControl::Layout()
{
    Resize(Oriented({0, 0, StartOf(GetTabCount()) + 1, Across()}, m_look.style, Across()).Extent());
}

int UITabControl::HitTestTab(Point at) const
{
    // Only the distance along the strip decides; the other coordinate is not looked at.
    int along = IsRow() ? at.x : at.y;
    for (int index = 0; index < GetTabCount(); ++index) {
        along -= m_tabs[index].length;
        if (along < 0)
            return index;
    }
    return -1;
}

void UITabControl::SetSelected(int index)
{
    // An index without a tab keeps the old selection.
    if (ElementAt(m_tabs, index))
        m_selected = index;
    Invalidate();
}

void UITabControl::SelectTab(int index)
{
    SetSelected(index);
    HideRenameEdit();
    // Sends the selection and not the argument, so after a bad index the parent hears which tab is
    // really in front.
    SendToParent(WindowMsg::TabSelected, m_selected);
}

void UITabControl::HideRenameEdit()
{
    if (!m_renameEdit)
        return;
    m_renameEdit->SetText({});
    m_renameEdit->Move(kOffScreen);
    // Focus is dropped only when this edit holds it; another edit keeps its own.
    if (m_renameEdit->HasFocus())
        WindowMgr().KillFocusEdit();
}

void UITabControl::OnLBtnDown(Point at)
{
    if (const int index = HitTestTab(at); index >= 0) {
        SelectTab(index);
        // OnMouseMove sends DetachTab only under this capture, so a drag has to begin on a tab.
        // SelectTab has run by then, which makes the pressed tab the one that DetachTab names.
        WindowMgr().SetCapture(this);
    }
}

void UITabControl::OnLBtnUp(Point)
{
    WindowMgr().ReleaseCapture();
}

void UITabControl::OnMouseMove(Point at)
{
    const Point back = m_lastDrag - at;
    if (HasCapture() && (m_lastDrag == Point() || back.x > kTearDistance || back.y > kTearDistance)) {
        m_lastDrag = at;
        SendToParent(WindowMsg::DetachTab, m_selected);
    }
}

void UITabControl::OnLBtnDblClk(Point)
{
    if (!m_look.canRename || !IsRow() || m_tabs.empty())
        return;
    // The selected tab is the one renamed, whatever point was clicked. A tab at 39 that is 50 wide
    // gets an edit at 41 that is 46 wide, which leaves its borders visible.
    const Rect tab = TabBounds(m_selected);
    m_renameEdit->SetText(GetLabel(m_selected));
    m_renameEdit->Resize({tab.width - 4, Height() - 2});
    m_renameEdit->Move({tab.x + 2, 2});
    WindowMgr().SetFocusEdit(m_renameEdit);
}

void UITabControl::DragAndDrop(Point at, const DRAG_INFO& drag)
{
    if (Parent())
        Parent()->DragAndDrop(at, drag);
}

MsgArg UITabControl::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    if (msg != WindowMsg::Submit)
        return {};
    // A Submit from another sender, or one that comes while the edit is parked, is passed to the
    // parent without its arguments. Otherwise a first argument of 1 abandons the rename, and an
    // empty label is ignored and leaves the edit open.
    if (!m_renameEdit || sender != m_renameEdit || m_renameEdit->Position() == kOffScreen)
        SendToParent(WindowMsg::Submit);
    else if (const bool isAbandoned = args[0].Int() == 1; isAbandoned)
        EndRename();
    else if (const std::string label = m_renameEdit->GetText(); !label.empty())
        Rename(label);
    return {};
}

void UITabControl::Rename(const std::string& label)
{
    Tab* renamed = ElementAt(m_tabs, m_selected);
    // Counts every tab as wide as the new label, whatever their real lengths. With a parent 400
    // wide, margin 10 and 4 tabs, a label of 67 gives 308 and passes, while 68 gives 312 and is
    // refused. Without a parent there is no limit.
    if (Parent() && (GetTextWidth(label) + m_look.margin) * GetTabCount() >= Parent()->Width() - kRoomBesideTabs) {
        TellPlayer(GetMsgString(kMsgLabelTooLong));
    } else if (renamed) {
        // Must be read before RecomputeLengths resizes the strip. The parent is sent the old width
        // only if the strip shrank: 200 to 180 sends 200, 180 to 200 sends 0.
        const int oldWidth = Width();
        // Only equal tabs follow the new label's length; a fitted tab keeps the length it was given.
        renamed->label = label;
        RecomputeLengths();
        SendToParent(WindowMsg::ChildRedrawn, label, m_selected, Width() < oldWidth ? oldWidth : 0);
    }
    EndRename();
}

void UITabControl::EndRename()
{
    HideRenameEdit();
    Invalidate();
}

void UITabControl::OnDraw()
{
    ClearDC();
    SendToParent(WindowMsg::ChildRedrawn);
    for (int index = 0; index < GetTabCount(); ++index)
        DrawTab(index);
}

// A tab that is not in front stands a pixel lower, behind the page's edge.
void UITabControl::DrawTab(int index)
{
    const Tab& tab = m_tabs[index];
    const bool isInFront = index == m_selected;
    const int start = StartOf(index);
    const int length = tab.length;
    const int top = isInFront ? 0 : 1;
    // The pieces below are given as if the tab began at 0 in a row that opens downwards; this
    // moves them to the tab's place and turns them into the style.
    const auto paint = [&](const Rect& rect, Bgr colour) {
        FillRect(Oriented(rect.MovedBy({start, top}), m_look.style, Across()), colour);
    };

    // A tab's own fill wins over both fills of the look, in front or not, but noFill suppresses it
    // too.
    if (!m_look.noFill)
        paint({1, 1, length - 2, Across()}, tab.fill.value_or(isInFront ? m_look.selectedFill : m_look.fill));
    // The outline has cut corners: for a length of 50 the top line covers 2 to 47, single pixels
    // sit at 1 and 48, and the sides run down at 0 and 49.
    for (const Rect& piece : {Rect{2, 0, length - 4, 1},
                              {1, 1, 1, 1},
                              {length - 2, 1, 1, 1},
                              {0, 2, 1, Across()},
                              {length - 1, 2, 1, Across()}})
        paint(piece, isInFront ? m_look.selectedLine : m_look.line);
    // Closes the tab towards the page, in the front tab's line colour. The front tab gets no such
    // line and so stays open to its page.
    if (!isInFront)
        paint({0, Across() - 2, length, 1}, m_look.selectedLine);

    // Centres the label, with an odd pixel going before it: a slack of 15 puts 8 before and 7
    // after.
    const int slack = length - LabelLength(tab.label);
    const int along = start + slack / 2 + slack % 2;
    const int across = (Across() - kLabelHeight) / 2 + top;
    const TextStyle style{.colour = isInFront ? m_look.selectedText : m_look.text};
    if (IsRow())
        TextOut({along, across}, tab.label, style);
    else
        TextOutVertical({across, along}, tab.label, style);
}
