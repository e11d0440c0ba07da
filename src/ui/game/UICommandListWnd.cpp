// The command list window.
#include "ui/game/UICommandListWnd.h"

#include "core/ClientInfo.h"
#include "core/ModeMgr.h"
#include "gamemode/GameMsg.h"
#include "script/CLuaBridge.h"
#include "session/ChatCommands.h"
#include "session/CommandSwitches.h"
#include "ui/controls/UIScrollBar.h"
#include "ui/controls/UITab.h"
#include "ui/framework/UIWindowMgr.h"

namespace {

constexpr int kSwitchTab = 0;
constexpr int kListTop = 17;
constexpr int kStripWidth = 20; // the tabs
// Given to the help script for entries whose state it is not told.
constexpr int kNoValue = -1;
constexpr ChatCommand kNameSwitch = ChatCommand::ShowName; // its help tells its state

} // namespace

void UICommandListWnd::OnCreate(int width, int height)
{
    m_tab = AddChild<UITab>({0, kListTop, kStripWidth, 89}, UITab::Family::Commands, 2);
    m_scroller.Attach(*this, {width - 15, 14}, height - 38);
    MakeBaseBtn();
    MakeCloseBtn("Alt+Y");
    // Only whole rows count: a height of 278 leaves 240 pixels, which is 12 rows.
    m_visibleRows = (height - 38) / kRowHeight;
    // Needs m_tab, since the current tab decides which list is counted.
    UpdateScrollBar();
}

bool UICommandListWnd::IsSwitchTab() const
{
    return m_tab->Current() == kSwitchTab;
}

int UICommandListWnd::EntryCount() const
{
    return static_cast<int>(IsSwitchTab() ? ScriptSwitches().size() : GetListedCommands().size());
}

std::optional<UICommandListWnd::Entry> UICommandListWnd::EntryAt(int index) const
{
    // HitTest gives -1 where there is no entry, and callers pass that on unchecked; it ends here
    // as an empty result.
    if (index < 0 || index >= EntryCount())
        return std::nullopt;
    if (IsSwitchTab()) {
        const ScriptSwitch& entry = ScriptSwitches()[index];
        // Holds a pointer to the flag, not its value, so drawing shows the state of that moment.
        // The pointer is null when the command has no flag.
        return Entry{entry.text, static_cast<int>(entry.command), FindCommandFlag(entry.command)};
    }
    const ListedCommand& entry = GetListedCommands()[index];
    return Entry{entry.word, static_cast<int>(entry.command), nullptr};
}

void UICommandListWnd::UpdateScrollBar()
{
    // Rounds up, so a last row with one entry can be reached: 7 entries in 2 columns take 4 rows.
    m_scroller.SetRows((EntryCount() + kColumns - 1) / kColumns, m_visibleRows);
}

int UICommandListWnd::HitTest(Point at) const
{
    if (at.x < 0 || at.y <= 16 || at.y >= kRowHeight * m_visibleRows + kListTop)
        return -1;
    // At a width of 280 with one row scrolled away, the point (150, 60) gives 2 * 1 + 2 * (43 /
    // 20) + 150 / 140 = 2 + 4 + 1 = 7.
    const int index =
        kColumns * m_scroller.First() + kColumns * ((at.y - kListTop) / kRowHeight) + at.x / (Width() / kColumns);
    // The last row may be partly empty, and the rows may reach past a short list.
    return index < EntryCount() ? index : -1;
}

MsgArg UICommandListWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    if (msg == WindowMsg::TabSelected) {
        // The other list has its own length: without this its end could lie out of reach.
        UpdateScrollBar();
        Invalidate();
        return {};
    }
    return UIFrameWnd::OnMsg(sender, msg, args);
}

void UICommandListWnd::OnCommand(ButtonId id, const MsgArgs&)
{
    if (id == ButtonId::Close)
        Close();
}

void UICommandListWnd::SetHovered(int entry)
{
    // Repaints only when another entry is hovered, not on every move inside the same one.
    if (std::exchange(m_hovered, entry) != entry)
        Invalidate();
}

void UICommandListWnd::OnLBtnDown(Point at)
{
    if (at.y <= 16)
        return UIFrameWnd::OnLBtnDown(at);
    SetHovered(HitTest(at));
    const std::optional<Entry> entry = EntryAt(m_hovered);
    if (!entry)
        return;
    // The game mode runs the command. The repaint after it lets a switch show its new state.
    SendToGame(GameMsg::ChatCommand, entry->command);
    Invalidate();
    // The command may have changed a setting that this window shows, so it is told to read them
    // again if it is open.
    if (UIWindow* details = WindowMgr().GetWindow(WindowId::DetailLevel))
        details->SendMsg(this, WindowMsg::Refresh);
}

void UICommandListWnd::OnLBtnDblClk(Point at)
{
    // On the title bar the second press counts as a plain one. On an entry it does nothing, so a
    // double click runs the command once, by its first press.
    if (at.y <= 16)
        UIFrameWnd::OnLBtnDown(at);
}

// A page less one row, at most three; nothing while the list fits.
void UICommandListWnd::OnWheel(int notches)
{
    constexpr int kLongestStep = 3;
    // With 12 visible rows a notch moves 3 rows; with 3 visible rows it moves 2, so one row stays
    // in sight.
    m_scroller.WheelRows(notches, std::min(m_visibleRows - 1, kLongestStep));
}

void UICommandListWnd::OnMouseHover(Point at)
{
    SetHovered(HitTest(at));
    const std::optional<Entry> entry = EntryAt(m_hovered);
    if (!entry)
        return;
    SetCursorAction(CursorAction::Hand);
    // Only the name switch passes its state, as 0 or 1; the other entries pass -1.
    const int value = entry->isOn && entry->command == static_cast<int>(kNameSwitch) ? *entry->isOn : kNoValue;
    std::string help;
    // A failed call and an empty answer both mean no tooltip.
    if (!LuaBridge().Call("l_GetCmdHelpMsg", {entry->text, value}, help) || help.empty())
        return;
    // Snapped to steps of 20 pixels, so the tooltip does not follow each small move: the point
    // (75, 60) puts it at (60, 41).
    ShowTooltip(help,
                {40 + kRowHeight * ((at.x - 40) / kRowHeight), 1 + kRowHeight * ((at.y - kListTop) / kRowHeight)});
}

void UICommandListWnd::OnDraw()
{
    constexpr int kTile = 8;
    const int width = Width();
    const int height = Height();
    DrawTitleBar({}, true);
    DrawBodyBg();
    // Rounds up, so the last tile covers a remainder smaller than 8 pixels.
    for (int tile = 0; tile < (height - 42 + kTile - 1) / kTile; ++tile)
        DrawPicture({0, 19 + kTile * tile}, "basic_interface\\itemwin_left.bmp");
    const int rightX = width - PictureSize("basic_interface\\itemwin_right.bmp").width;
    for (int tile = 0; tile < (height - 38 + kTile - 1) / kTile; ++tile)
        DrawPicture({rightX, kListTop + kTile * tile}, "basic_interface\\itemwin_right.bmp");
    FillRect({18, kListTop, 1, height - 21}, GetColorChip(14, 6));
    DrawButtonBar();
    TextOut({17, 2}, IsService(ServiceType::Brazil) ? "Lista de Comandos" : "Command List", {.colour = kWhite});

    const int first = kColumns * m_scroller.First();
    // Ending at the entry count is what allows EntryAt to be dereferenced below without a test.
    const int end = std::min(EntryCount(), first + kColumns * m_visibleRows);
    for (int index = first; index < end; ++index) {
        // Counted from the first visible entry: slot 5 lies in the second column of the third row,
        // at y = 17 + 40 = 57.
        const int slot = index - first;
        const Point at{(slot % kColumns) * (width - 40) / kColumns, kListTop + kRowHeight * (slot / kColumns)};
        DrawEntry(*EntryAt(index), index, at);
    }
}

void UICommandListWnd::DrawEntry(const Entry& entry, int index, Point at)
{
    const int boxWidth = (Width() - 40) / kColumns;
    if (index == m_hovered) {
        FillRect({at.x + 25, at.y + 2, boxWidth, kRowHeight}, GetColorChip(6, 2));
        // One pixel smaller on each side than the box before, which leaves a thin frame around the
        // hovered entry.
        FillRect({at.x + 26, at.y + 3, boxWidth - 2, kRowHeight - 2}, kWhite);
    }
    if (!IsSwitchTab()) {
        TextOut({at.x + 40, at.y + 5}, entry.text);
        return;
    }
    const bool isOn = entry.isOn && *entry.isOn; // a switch the session does not know is off
    DrawPicture({at.x + 27, at.y + 5}, isOn ? "basic_interface\\grp_online.bmp" : "basic_interface\\grp_offline.bmp",
                Blit::Keyed);
    TextOut({at.x + 50, at.y + 5}, entry.text);
}
