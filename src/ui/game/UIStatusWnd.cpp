// The status window.
#include "ui/game/UIStatusWnd.h"

#include "base/Numeric.h"
#include "core/ModeMgr.h"
#include "gamemode/GameMsg.h"
#include "script/Messages.h"
#include "session/CGuildInfo.h"
#include "session/CSession.h"
#include "ui/controls/UIButton.h"

#include <fmt/format.h>

namespace {

// Paints the player's stats and combat figures from the session's PlayerStatus and turns clicks on
// the arrows into requests to raise a stat. OnCreate makes an arrow for each stat, and PlaceArrows
// shows or hides them by moving them. CanRaise decides both there and when a click arrives, so the
// picture and the action follow one rule. The figures are read from the session at each draw, so a
// status change only needs the arrows placed and the window invalidated.
constexpr ButtonId kRaiseFirstStat{168};
constexpr int kFirstStatType = 13;
constexpr int kRowHeight = 16;
constexpr int kArrowX = 79;
constexpr TextStyle kFigures{.height = 14, .font = 1};

// The messages that explain the labels of the picture, row by row.
struct HelpColumn {
    int x;
    // 0 means no help for that row: the third column names four messages, and the two left out are
    // zero, which OnMouseHover skips.
    std::array<int, kStatCount> messages;
};

constexpr HelpColumn kHelp[] = {
    {9, {248, 249, 250, 251, 252, 253}},
    {102, {254, 260, 256, 257, 259, 258}},
    {183, {255, 261, 262, 263}},
};

int RowY(int row)
{
    // Row 0 stands at 6 and row 5 at 86; arrows, figures and help areas all start from here.
    return 6 + kRowHeight * row;
}

bool CanRaise(int stat)
{
    const PlayerStatus& status = Session().m_status;
    // A cost of 0 marks a stat that cannot be raised, however many points are left.
    return status.raiseCost[stat] != 0 && status.statusPoint >= status.raiseCost[stat];
}

std::string Sum(int value, int bonus)
{
    return fmt::format("{} + {}", value, bonus);
}

} // namespace

void UIStatusWnd::OnCreate(int, int)
{
    // Where they stand until the saved layout places them by the points left.
    for (int stat = 0; stat < kStatCount; ++stat)
        AddButton({.picture = "basic_interface\\arw_right",
                   .id = kRaiseFirstStat + stat,
                   .at = {kArrowX, RowY(stat)},
                   .endings = kOnePicture});
}

void UIStatusWnd::PlaceArrows()
{
    constexpr int kHiddenArrowX = -261; // left of the window, on its own row
    // A hidden arrow is moved away, not deleted, so FindButton must find all of them here.
    for (int stat = 0; stat < kStatCount; ++stat)
        FindButton(kRaiseFirstStat + stat)->Move({CanRaise(stat) ? kArrowX : kHiddenArrowX, RowY(stat)});
    InvalidateAll();
}

void UIStatusWnd::OnDraw()
{
    using std::to_string;
    const PlayerStatus& status = Session().m_status;
    ClearDC();
    DrawPicture({0, 0}, "basic_interface\\statwin_bg.bmp");
    for (int stat = 0; stat < kStatCount; ++stat)
        DrawStat(stat);

    // A delay of 500 shows as 150. The subtraction is done in 64 bits, so an extreme delay cannot
    // overflow it.
    const int64_t attackSpeed = (int64_t{2000} - status.attackDelay) / 10;
    DrawColumn(192, {Sum(status.attack, status.attackBonus), Sum(status.minMagicAttack, status.maxMagicAttack),
                     to_string(status.hit), to_string(status.critical)});
    DrawColumn(273, {Sum(status.defence, status.defenceBonus), Sum(status.magicDefence, status.magicDefenceBonus),
                     Sum(status.flee, status.fleeBonus), to_string(attackSpeed), to_string(status.statusPoint)});
    TextOutRight({273, RowY(5) - 2}, g_guildInfo.m_guildName);
}

void UIStatusWnd::DrawStat(int stat)
{
    const PlayerStatus& status = Session().m_status;
    const int y = RowY(stat) - 1;
    TextOut({38, y}, std::to_string(status.stat[stat]), kFigures);
    TextOutRight({103, y}, std::to_string(status.raiseCost[stat]), kFigures);
    if (status.statBonus[stat] == 0)
        return;
    const std::string bonus = std::to_string(status.statBonus[stat]);
    // Three digits reach further right, so the bonus then starts 5 pixels later and in smaller
    // type.
    if (status.stat[stat] > 99) {
        TextOut({56, y + 2}, "+", {.height = 10, .font = 1});
        TextOut({62, y + 2}, bonus, {.height = 12, .font = 1});
    } else {
        TextOut({51, y}, "+", kFigures);
        TextOut({58, y}, bonus, kFigures);
    }
}

void UIStatusWnd::DrawColumn(int right, std::initializer_list<std::string> values)
{
    int row = 0;
    for (const std::string& value : values)
        TextOutRight({right, RowY(row++) - 2}, value, kFigures);
}

void UIStatusWnd::OnMouseHover(Point at)
{
    for (const HelpColumn& column : kHelp) {
        for (int row = 0; row < kStatCount; ++row) {
            const Rect area{column.x, RowY(row) + 5, 28, 13};
            if (column.messages[row] != 0 && area.Contains(at))
                ShowTooltip(GetMsgString(column.messages[row]), area.Origin() - Point{0, 19});
        }
    }
}

MsgArg UIStatusWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    if (msg == WindowMsg::ApplyLayout && AdoptLayout(args[0])) {
        // A saved height other than the full one means that the window was left collapsed.
        if (m_layout->rect.height != m_layout->orgHeight && !IsCollapsed())
            ToggleCollapsed();
        PlaceArrows();
        Move(m_layout->rect.Origin());
    } else if (msg == WindowMsg::RefreshStatus) {
        PlaceArrows();
    } else {
        return UIFrameWnd::OnMsg(sender, msg, args);
    }
    return {};
}

void UIStatusWnd::OnCommand(ButtonId id, const MsgArgs&)
{
    const int stat = id - kRaiseFirstStat;
    if (id == ButtonId::Close) {
        Close();
    } else if (id == ButtonId::Minimize) {
        // CanRaise is asked again at the click, since the points may have changed after the arrows
        // were last placed.
        ToggleCollapsed();
    } else if (InRange(stat, 0, kStatCount - 1) && CanRaise(stat)) {
        // The stat types follow the order of the rows: the third arrow, stat 2, sends 15.
        SendToGame(GameMsg::StatusUp, kFirstStatType + stat, 1);
        PlaceArrows();
    }
}
