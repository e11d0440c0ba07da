// Showing and switching the kinds of chat line.
#include "ui/game/chat/UIBattleMsgOptionWnd.h"

#include "base/Numeric.h"
#include "script/Messages.h"
#include "ui/controls/UICheckBox.h"

namespace {

// The window holds only the key of a chat tab and looks its record up again on each use, so a
// record that is gone shows as a general title with every kind off. Clicks on rows and the "all
// on" box write straight into the record's options, then OnOptionsChanged brings the box and the
// picture in line. Option commands reach OnRequest, which closes the window, renumbers its key or
// turns to another tab. Hit testing and drawing share the scroller and the row height, so the two
// must change together.
constexpr int kMsgTitle = 1289;
constexpr int kMsgTitleAfterName = 1777;
constexpr int kRowHeight = 20;
constexpr int kBarsHeight = 38;
constexpr int kTileHeight = 8;

// In the order of ChatKind.
constexpr std::array<int, 21> kKindLabels{1291, 1277, 1278, 1279, 1280, 1281, 1282, 1283, 1284, 1285, 1286,
                                          1287, 1288, 1331, 1549, 1618, 1619, 1620, 1622, 1623, 2365};

} // namespace

void UIBattleMsgOptionWnd::OnCreate(int width, int height)
{
    m_scroller.Attach(*this, {width - 15, 14}, height - kBarsHeight);
    // Only whole rows count as visible: a height of 238 leaves 200 for the list, which is 10 rows
    // of 20.
    m_scroller.SetRows(CountOf(kKindLabels), (height - kBarsHeight) / kRowHeight);
    MakeBaseBtn();
    MakeCloseBtn("ESC");
    m_allOn = AddChild<UICheckBox>({20, height - 16, 70, 12}, ButtonId::CheckBox, false, " all on");
}

std::optional<int> UIBattleMsgOptionWnd::RowAt(Point at) const
{
    // The scroller counts from the top of the list, so the title bar is taken off first.
    return at.x < 0 || IsOnTitleBar(at) ? std::nullopt : m_scroller.RowAt(at.y - kTitleBarHeight, kRowHeight);
}

void UIBattleMsgOptionWnd::OnLBtnDown(Point at)
{
    if (IsOnTitleBar(at))
        return UIFrameWnd::OnLBtnDown(at);
    // The row comes from the press itself, so a click is right even if no mouse move came before
    // it.
    m_hoveredRow = RowAt(at);
    if (CHAT_TAB_INFO* record = FindChatTab(m_key); record && m_hoveredRow)
        record->options[*m_hoveredRow] = !record->options[*m_hoveredRow];
    OnOptionsChanged();
}

void UIBattleMsgOptionWnd::OnLBtnDblClk(Point at)
{
    // On a row a double click does nothing, so it cannot flip the option again.
    if (IsOnTitleBar(at))
        UIFrameWnd::OnLBtnDown(at);
}

void UIBattleMsgOptionWnd::OnMouseHover(Point at)
{
    // std::exchange stores the new row and hands back the old one, so moving within one row causes
    // no repaint.
    if (const std::optional<int> row = RowAt(at); std::exchange(m_hoveredRow, row) != row)
        Invalidate();
}

// A page less one row, three rows at most.
void UIBattleMsgOptionWnd::OnWheel(int notches)
{
    constexpr int kLongestStep = 3;
    m_scroller.WheelRows(notches, std::min(m_scroller.Visible() - 1, kLongestStep));
}

void UIBattleMsgOptionWnd::OnCommand(ButtonId id, const MsgArgs& args)
{
    if (id == ButtonId::Option) {
        OnRequest({args[1].Int(), args[2].Bool()}, args[3].As<ChatOptionRequest>());
    } else if (id == ButtonId::Close) {
        Close();
    } else if (CHAT_TAB_INFO* record = FindChatTab(m_key); record && id == ButtonId::CheckBox) {
        record->options.fill(args[1].Bool());
        OnOptionsChanged();
    }
}

void UIBattleMsgOptionWnd::OnRequest(ChatTabKey key, ChatOptionRequest request)
{
    // Removal of the shown tab closes the window too, so the next branch sees only other tabs.
    if (key == m_key && request != ChatOptionRequest::Show)
        return Close();
    if (request == ChatOptionRequest::Removed) {
        // Tabs behind a removed one move up. With tab 3 shown and tab 1 of the same group removed,
        // the key becomes 2 and still means the same tab.
        if (key.isAttached == m_key.isAttached && key.index < m_key.index)
            --m_key.index;
    } else if (const CHAT_TAB_INFO* record = FindChatTab(key); record && !record->name.empty()) {
        m_key = key; // a record without a name is no tab to edit: the one shown stays
    }
    OnOptionsChanged();
}

void UIBattleMsgOptionWnd::OnOptionsChanged()
{
    const CHAT_TAB_INFO* record = FindChatTab(m_key);
    // Without a record the box is unticked.
    m_allOn->SetCheck(record && std::ranges::all_of(record->options, std::identity()));
    Invalidate();
}

void UIBattleMsgOptionWnd::OnDraw()
{
    constexpr std::string_view kRightEdge = "basic_interface\\itemwin_right.bmp";
    const CHAT_TAB_INFO* record = FindChatTab(m_key);
    DrawBodyBg(DrawTitleBar(record ? record->name + GetMsgString(kMsgTitleAfterName) : GetMsgString(kMsgTitle), true));
    for (int y = 0; y < Height() - kBarsHeight - 4; y += kTileHeight)
        DrawPicture({0, 19 + y}, "basic_interface\\itemwin_left.bmp");
    for (int y = 0; y < Height() - kBarsHeight; y += kTileHeight)
        DrawPicture({Width() - PictureSize(kRightEdge).width, kTitleBarHeight + y}, kRightEdge);
    FillRect({18, kTitleBarHeight, 1, Height() - 21}, GetColorChip(14, 6));
    DrawButtonBar();
    // A row's number is both its ChatKind and its index into options and kKindLabels.
    for (int kind = m_scroller.First(); kind < m_scroller.End(); ++kind)
        DrawRow(kind, 22 + (kind - m_scroller.First()) * kRowHeight, record && record->options[kind]);
}

void UIBattleMsgOptionWnd::DrawRow(int kind, int y, bool isOn)
{
    // An empty m_hoveredRow equals no kind. The white box inside the coloured one leaves a
    // one-pixel frame, and both must come before the text.
    if (kind == m_hoveredRow) {
        FillRect({25, y - 3, Width() - 40, kRowHeight}, GetColorChip(6, 2));
        FillRect({26, y - 2, Width() - 42, kRowHeight - 2}, kWhite);
    }
    TextOut({50, y}, GetMsgString(kKindLabels[kind]));
    DrawPicture({27, y}, isOn ? "basic_interface\\grp_online.bmp" : "basic_interface\\grp_offline.bmp", Blit::Keyed);
}
