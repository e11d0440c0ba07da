// The guild position page.
#include "ui/social/UIGuildPositionManageWnd.h"

#include "gamemode/GameMsg.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UICheckBox.h"
#include "ui/controls/UIEditCtrl.h"
#include "ui/framework/UIWindowMgr.h"

#include <cstdlib>
#include <functional>

namespace {

// Shows the guild's positions in scrolling rows, with edit and check boxes for the master and
// plain texts and pictures for others. OnCreate makes one set, and a null name control marks the
// read-only page from then on. OnMsg finds the row that a control reports from, and Change writes
// the value into m_positions, copies the position into m_pending and calls Arrange. OK moves
// m_pending to the store and sends it. A typed edit must be reported before the rows scroll, since
// the current scroll offset turns its row into a position.
constexpr int kColumnX[] = {5, 56, 157, 218, 279, 340};
constexpr int kColumnWidth[] = {50, 100, 60, 60, 60, 60};
constexpr int kHeaders[] = {510, 511, 512, 513, 2499, 514};
constexpr GuildTable kTable{.columnX = kColumnX,
                            .columnWidth = kColumnWidth,
                            .rowPitch = 19,
                            .visibleRows = UIGuildPositionManageWnd::kVisibleRows,
                            .bodyMargin = 88};

constexpr Bgr kEditBackground = Bgr::Of(242, 242, 242);
constexpr int kRightX[] = {160, 221, 282};
constexpr int kNameX = 59, kPercentX = 343;

// The index follows the order of kRightX and of RowControls::rights, from 0 to 2, with no check.
// The reference is to the position's own field, so assigning to it changes the position.
bool& RightOf(GUILD_POSITION_INFO& position, size_t right)
{
    bool* rights[] = {&position.m_canInvite, &position.m_canExpel, &position.m_rightBit8};
    return *rights[right];
}

int ControlY(int row)
{
    return kTable.RowTop(row) + 1;
}

} // namespace

void UIGuildPositionManageWnd::OnCreate(int width, int height)
{
    MakeTabs();
    m_positions = g_guildInfo.m_positionList;
    RequestGuildInfoIfUnknown();
    g_guildInfo.m_positionRequested = true;
    SendToGame(GameMsg::RequestGuildPage, 2);

    m_scroller.Attach(*this, {width - 15, 41}, height - 70);
    if (g_guildInfo.m_isMaster) {
        for (int row = 0; row < kVisibleRows; ++row) {
            RowControls& controls = m_rows[static_cast<size_t>(row)];
            for (UICheckBox*& box : controls.rights)
                box = AddChild<UICheckBox>(Rect::Of(kGuildAside, {12, 12}), ButtonId::CheckBox);
            controls.name = AddChild<UIEditCtrlVarId>({kNameX, ControlY(row), 96, 16},
                                                      EditStyle{.maxLength = 30, .background = kEditBackground});
            controls.name->SetId(kNameEdit);
            // Arrange moves this edit 61 pixels to the right, to kPercentX. Two characters hold a
            // share up to 99.
            controls.percent = AddChild<UIEditCtrlVarId>({kPercentX - 61, ControlY(row), 26, 16},
                                                         EditStyle{.maxLength = 2, .background = kEditBackground});
            controls.percent->SetId(kPercentEdit);
        }
    } else {
        m_nameTexts.Make(*this, kVisibleRows, {96, 15}, [](int row) { return Point{kNameX, ControlY(row)}; });
        m_percentTexts.Make(*this, kVisibleRows, {26, 15}, [](int row) { return Point{282, ControlY(row)}; });
    }
    m_ok = AddButton({.picture = "btn_ok", .id = ButtonId::Ok});
    m_enterButton = ButtonId::Ok;
    Arrange();
}

void UIGuildPositionManageWnd::Invalidate()
{
    UIGuildWnd::Invalidate();
    // Only a focus inside this page is taken away. The edit that loses it reports its text, which
    // reaches OnEditReported while its row still shows the same position.
    if (IsInSubtree(WindowMgr().GetFocusEdit()))
        WindowMgr().SetFocusEdit(nullptr);
}

// The rows' controls follow the scroll position; those below the last position stand aside.
void UIGuildPositionManageWnd::Arrange()
{
    m_scroller.SetRows(static_cast<int>(m_positions.size()), kVisibleRows);
    m_nameTexts.HideAll();
    m_percentTexts.HideAll();
    for (int row = 0; row < kVisibleRows; ++row) {
        RowControls& controls = m_rows[static_cast<size_t>(row)];
        const GUILD_POSITION_INFO* position = GetPositionAt(m_scroller.First() + row);
        // No edit means that the page was made for someone other than the master, even if
        // m_isMaster has changed since.
        if (!controls.name) {
            if (position) {
                m_nameTexts.Show(row, {kNameX, ControlY(row)}, position->m_name, true);
                m_percentTexts.Show(row, {kPercentX, ControlY(row)}, fmt::format("{} %", position->m_percent));
            }
            continue;
        }
        for (size_t right = 0; right < controls.rights.size(); ++right) {
            controls.rights[right]->Move(position ? Point{kRightX[right], kTable.TextY(row)} : kGuildAside);
            if (position)
                controls.rights[right]->SetCheck(RightOf(*const_cast<GUILD_POSITION_INFO*>(position), right));
        }
        controls.name->Move(position ? Point{kNameX, ControlY(row)} : kGuildAside);
        controls.percent->Move(position ? Point{kPercentX, ControlY(row)} : kGuildAside);
        if (position) {
            controls.name->SetText(position->m_name);
            controls.percent->SetText(std::to_string(position->m_percent));
        }
    }
    const bool canSend = g_guildInfo.m_isMaster && !m_pending.empty();
    m_ok->Move(canSend ? Point{Width() - 61, Height() - 23} : kGuildAside);
    InvalidateAll();
}

void UIGuildPositionManageWnd::OnDraw()
{
    UIGuildWnd::OnDraw();
    DrawGuildTable(*this, kTable, kHeaders);
    const bool isMaster = m_rows[0].name != nullptr;
    for (int index = m_scroller.First(); index < m_scroller.End(); ++index) {
        const int row = index - m_scroller.First();
        const int y = kTable.TextY(row);
        GUILD_POSITION_INFO& position = m_positions[static_cast<size_t>(index)];
        if (index == m_selected)
            DrawGuildTableSelection(*this, kTable, row);
        TextOut({8, y}, std::to_string(position.m_serverValue));
        // The master's rights, name and percent are child controls, so only the sign is painted:
        // the edit spans 343 to 369 and the sign stands at 373.
        if (isMaster) {
            TextOut({373, y}, "%");
            continue;
        }
        for (size_t right = 0; right < std::size(kRightX); ++right)
            DrawPicture({kRightX[right], y},
                        RightOf(position, right) ? UICheckBox::kOnPicture : UICheckBox::kOffPicture, Blit::Keyed);
    }
}

void UIGuildPositionManageWnd::OnLBtnDown(Point at)
{
    UIGuildWnd::OnLBtnDown(at);
    // The base handles the click first and may leave the page retired; the selection is then left
    // alone.
    if (!IsRetired())
        SelectGuildRow(*this, m_selected, GuildTableRowAt(*this, kTable, m_scroller, at));
}

void UIGuildPositionManageWnd::OnRBtnDown(Point at)
{
    SelectGuildRow(*this, m_selected, GuildTableRowAt(*this, kTable, m_scroller, at));
}

GUILD_POSITION_INFO* UIGuildPositionManageWnd::GetPositionAt(int n)
{
    return n >= 0 && n < static_cast<int>(m_positions.size()) ? &m_positions[static_cast<size_t>(n)] : nullptr;
}

// Applies the edit to the page's copy, then stores the whole position under its id. Ticking a
// right and then changing the name of one position thus leaves one pending entry that holds both.
// The row counts from the first one in view, and a row without a position changes nothing.
void UIGuildPositionManageWnd::Change(int row, const std::function<void(GUILD_POSITION_INFO&)>& edit)
{
    GUILD_POSITION_INFO* position = GetPositionAt(m_scroller.First() + row);
    if (!position)
        return;
    edit(*position);
    m_pending[position->m_positionId] = *position;
    Arrange();
}

void UIGuildPositionManageWnd::OnRightToggled(UIWindow* box, bool state)
{
    for (int row = 0; row < kVisibleRows; ++row) {
        const auto& rights = m_rows[static_cast<size_t>(row)].rights;
        // The box's place in the array is the index of the right; a box that belongs to no row
        // changes nothing.
        const auto found = std::ranges::find(rights, box);
        if (found != rights.end())
            return Change(row, [&](GUILD_POSITION_INFO& position) {
                RightOf(position, static_cast<size_t>(found - rights.begin())) = state;
            });
    }
}

void UIGuildPositionManageWnd::OnEditReported(UIWindow* edit, ButtonId id)
{
    int row = 0;
    for (int index = 0; index < kVisibleRows; ++index) {
        const RowControls& controls = m_rows[static_cast<size_t>(index)];
        if (controls.name == edit || controls.percent == edit)
            row = index;
    }
    UIEditCtrlVarId* control =
        id == kNameEdit ? m_rows[static_cast<size_t>(row)].name : m_rows[static_cast<size_t>(row)].percent;
    // Taken as a copy before Change, whose Arrange writes into the same edits.
    const std::string text = control->GetText();
    Change(row, [&](GUILD_POSITION_INFO& position) {
        // For the percent, atoi gives 0 for empty text or letters, and 7 for 7x.
        if (id == kNameEdit)
            position.m_name = text;
        else
            position.m_percent = std::atoi(text.c_str());
    });
}

void UIGuildPositionManageWnd::SendPending()
{
    if (m_pending.empty())
        return;
    // The exchange empties m_pending as it fills the store, so Arrange below moves the OK button
    // away at once and the next edit starts a new set. The store must be filled before the
    // message, which carries no data.
    g_guildInfo.m_positionRequests = std::exchange(m_pending, {});
    SendToGame(GameMsg::GuildPositions);
    Arrange();
}

// The rows show the store again; edits not yet sent stay pending, and OK still sends them.
void UIGuildPositionManageWnd::ReloadFromStore()
{
    m_positions = g_guildInfo.m_positionList;
    Arrange();
}

void UIGuildPositionManageWnd::OnCommand(ButtonId id, const MsgArgs& args)
{
    if (id == ButtonId::Ok)
        SendPending();
    else
        UIGuildWnd::OnCommand(id, args);
}

MsgArg UIGuildPositionManageWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    switch (msg) {
    case WindowMsg::Command:
        // Without the master's controls no toggle or edit can come from this page, so the command
        // goes straight to the base.
        if (!m_rows[0].name)
            break;
        if (args[0].As<ButtonId>() == ButtonId::CheckBox) {
            OnRightToggled(sender, args[1].Bool());
            return {};
        }
        if (args[0].As<ButtonId>() == kNameEdit || args[0].As<ButtonId>() == kPercentEdit) {
            OnEditReported(sender, args[0].As<ButtonId>());
            return {};
        }
        break;
    case WindowMsg::Refresh:
        ReloadFromStore();
        return {};
    case WindowMsg::ScrollRows:
    case WindowMsg::PageUp:
    case WindowMsg::PageDown:
        // Every request redraws, even one that the ends stop. The redraw comes before the rows move, so that an
        // edit being typed in hands its text to the position it shows.
        if (msg != WindowMsg::ScrollRows || args[0].Int() != 0)
            Invalidate();
        // The base then moves the rows, and OnScrolled calls Arrange to fill them with the
        // positions now in view.
        break;
    default:
        break;
    }
    return UIGuildWnd::OnMsg(sender, msg, args);
}
