// The tooltip of a status icon, with the time that is left.
#include "gamemode/StatusIcons.h"

#include "actor/CGameActor.h"
#include "actor/EffectLink.h"
#include "base/Clock.h"
#include "base/Numeric.h"
#include "base/Text.h"
#include "effect/EffectId.h"
#include "effect/EffectMsg.h"
#include "gamemode/CGameMode.h"
#include "gamemode/Overlays.h"
#include "replay/CReplayMgr.h"
#include "script/CLuaBridge.h"
#include "script/Messages.h"
#include "session/CSession.h"
#include "ui/controls/UIBalloonText.h"
#include "ui/framework/UIWindowMgr.h"
#include "world/Scene.h"

namespace {

constexpr int kNoStatus = -1;
constexpr int kAmmunitionStatus = 695;

constexpr int kIconSide = 30;
constexpr int kColumnStep = 45;
constexpr int kRowStep = 35;
constexpr int kGridTop = 168;
constexpr int kRightMargin = 18;

constexpr int kColumnGap = 15;
constexpr int kRowGap = 5;
constexpr Size kTooltipFirstSize{50, 50};
constexpr int kBlankWrap = 35;
constexpr std::string_view kBlank = " ";

// The grid of the icons on this screen: so many icons, so many to a column, their columns ending at `right`.
struct IconGrid {
    int count = 0;
    int perColumn = 0;
    int right = 0;
};

struct TooltipLine {
    std::string text;
    Rgb colour;
};

// Within a step, the pixels after the icon and before the next one.
bool IsInGap(int offset, int step, int gap)
{
    const int next = (offset / step + 1) * step;
    return offset > next - gap && offset < next;
}

// The line comes from a script, so it is no format: only its first "%s" and "%%" mean anything.
std::string WithTime(std::string_view line, std::string_view time)
{
    std::string text;
    bool hasTime = false;
    while (!line.empty()) {
        const bool isPlace = !hasTime && line.starts_with("%s");
        const size_t length = isPlace || line.starts_with("%%") ? 2 : CharLength(line, 0);
        text += isPlace ? time : line.starts_with('%') ? "%" : line.substr(0, length);
        hasTime |= isPlace;
        line.remove_prefix(length);
    }
    return text;
}

// A playback counts from its own clock; a live game counts whole seconds of the end time and of the clock, so that
// the count steps when the clock's second does.
int32_t MsUntilEnd(uint32_t endTime)
{
    constexpr uint32_t kMsPerSecond = 1000;
    if (g_replayPlaying)
        return static_cast<int32_t>(endTime - PlayClockNow());
    return static_cast<int32_t>(endTime - Now()) + static_cast<int32_t>(Now() % kMsPerSecond);
}

// The ammunition icon tells what is worn, not a script; it has no line while the inventory lacks the item.
std::vector<TooltipLine> GetFixedStateText()
{
    const ITEM_INFO item = Session().GetInventoryItem(Session().m_equipedArrowIndex);
    if (item.m_itemIndex == 0)
        return {};
    return {{fmt::format("{} : {}", item.GetDisplayName(), item.m_count), Rgb(0xFABEBE)}};
}

std::vector<TooltipLine> DescribeStatus(int id, int timeLine, std::string_view timeText)
{
    constexpr int kMostLines = 32; // against a script that never runs out of them
    if (id == kAmmunitionStatus)
        return GetFixedStateText();
    std::vector<TooltipLine> lines;
    for (int number = 1; number <= kMostLines; ++number) {
        std::string text;
        int red = 0, green = 0, blue = 0;
        LuaBridge().Call("GetStateIconDescript", {id, number}, text, red, green, blue);
        if (text.empty())
            break;
        if (number == timeLine)
            text = WithTime(text, timeText);
        lines.push_back({text, Rgb::Of(red, green, blue)});
    }
    return lines;
}

bool IsBlank(const UITransBalloonText& tooltip)
{
    return tooltip.Lines().empty() || tooltip.Lines().front() == kBlank;
}

UITransBalloonText& MakeOrBlankTooltip(Handle<UITransBalloonText>& tooltip)
{
    constexpr int kFontHeight = 11;
    if (tooltip) {
        tooltip->SetText(kBlank, kBlankWrap);
        return *tooltip;
    }
    tooltip = WindowMgr().AddWindow(std::make_unique<UITransBalloonText>());
    tooltip->Create(kTooltipFirstSize);
    tooltip->SetFontHeight(kFontHeight);
    tooltip->m_frameColour = Bgr(0xC0C0C0);
    return *tooltip;
}

// The lines of the status, left of its icon.
void FillTooltip(Balloons& balloons, const IconGrid& grid, int position, int id, int timeLine,
                 std::string_view timeText)
{
    UITransBalloonText& tooltip = MakeOrBlankTooltip(balloons.stateTooltip);
    for (const TooltipLine& line : DescribeStatus(id, timeLine, timeText)) {
        if (IsBlank(tooltip))
            tooltip.SetColorText(line.text, ToBgr(line.colour));
        else
            tooltip.AddColorText(line.text, ToBgr(line.colour));
    }
    if (IsBlank(tooltip))
        return;
    tooltip.SetShow(true);
    const int x = grid.right - position / grid.perColumn * kColumnStep - tooltip.Width() - kIconSide;
    const int y = position % grid.perColumn * kRowStep + kGridTop + 3;
    tooltip.Move({x, std::min(y, ScreenSize().height - tooltip.Height())});
    balloons.stateTooltipId = id;
}

void ShowTooltipOf(Balloons& balloons, const IconGrid& grid, int position, int id)
{
    int hasTime = 0;
    int timeLine = -1;
    LuaBridge().Call("GetTimeLimitInfo", {id}, hasTime, timeLine);
    const std::string timeText = hasTime ? GetTimeLimitText(id) : "";

    // The same status keeps its lines; only its time moves on. The ammunition's count may change at any time.
    Handle<UITransBalloonText>& tooltip = balloons.stateTooltip;
    if (id == balloons.stateTooltipId && tooltip && id != kAmmunitionStatus) {
        if (!tooltip->Lines().empty() && !tooltip->Lines().front().empty())
            tooltip->SetShow(true);
    } else {
        FillTooltip(balloons, grid, position, id, timeLine, timeText);
    }

    if (hasTime && !timeText.empty() && timeLine != -1 && tooltip) {
        std::string line;
        LuaBridge().Call("GetStateIconDescript", {id, timeLine}, line);
        tooltip->SetLineText(WithTime(line, timeText), timeLine - 1);
    }
}

} // namespace

void UpdateStateTooltip(CGameMode& mode, Point pointer)
{
    Balloons& balloons = mode.m_balloons;
    if (balloons.stateTooltip)
        balloons.stateTooltip->SetShow(false);
    const Size screen = ScreenSize();
    const IconGrid grid{.count = CountOf(g_timeLimitList),
                        .perColumn = (screen.height - kGridTop - 1) / kRowStep,
                        .right = screen.width - kRightMargin};
    // A screen too low for a single row holds no icon to point at.
    if (grid.count == 0 || grid.perColumn <= 0)
        return;
    const int columns = (grid.count + grid.perColumn - 1) / grid.perColumn;
    if (pointer.x < grid.right - kColumnStep * columns + kColumnGap || pointer.x > grid.right || pointer.y < kGridTop ||
        pointer.y > kGridTop + kRowStep * grid.perColumn) {
        balloons.stateTooltipId = kNoStatus;
        return;
    }

    const Point inGrid{grid.right - pointer.x, pointer.y - kGridTop};
    if (IsInGap(inGrid.x, kColumnStep, kColumnGap) || IsInGap(inGrid.y, kRowStep, kRowGap))
        return;
    // The last pixel line under a column is no row of it, not the top of the next column.
    const int row = inGrid.y / kRowStep;
    const int position = inGrid.x / kColumnStep * grid.perColumn + row;
    const int* id = ElementAt(Session().m_statusIconOrder, position);
    if (row >= grid.perColumn || position >= grid.count || !id)
        return;
    if (*id == kNoStatus) {
        balloons.stateTooltipId = kNoStatus;
        if (balloons.stateTooltip)
            balloons.stateTooltip->SetText(kBlank, kBlankWrap);
        return;
    }
    ShowTooltipOf(balloons, grid, position, *id);
}

std::string GetTimeLimitText(int statusId, int* matchedId)
{
    constexpr int kMsgHours = 1697;
    constexpr int kMsgMinutes = 1807;
    constexpr int kMsgSeconds = 1808;
    const std::vector<TimedStatus>& statuses = g_timeLimitList;
    // Status 42 has no icon of its own.
    const auto status =
        std::ranges::find(statuses, statusId, [](const TimedStatus& it) { return it.id == 42 ? 12 : it.id; });
    if (matchedId)
        *matchedId = status != statuses.end() ? status->id : statusId;
    if (status == statuses.end() || IsOneOf(status->endTime, 0u, TimedStatus::kNoLimit))
        return {};

    const int seconds = std::max(0, MsUntilEnd(status->endTime)) / 1000;
    const std::pair<int, int> parts[] = {
        {seconds / 3600, kMsgHours}, {seconds / 60 % 60, kMsgMinutes}, {seconds % 60, kMsgSeconds}};
    std::string text;
    for (const auto& [count, unit] : parts) {
        if (count != 0)
            text += fmt::format("{}{} {}", unit == kMsgHours ? "" : " ", count, GetMsgString(unit));
    }
    return text;
}

bool CGameMode::HasTimeLimit(int statusId)
{
    return !IsOneOf(statusId, 40, 42) && Session().IsStateActive(statusId);
}

void CGameMode::RefreshStatusIcons(uint32_t actorId)
{
    const CGameActor* player = CurrentPlayerActor();
    if (player && actorId == Session().m_account.aid && !WindowMgr().AreWindowsHidden())
        SendToEffect(player->FindEffect(EffectId::StatusIcons), EffectMsg::SetLevel, 1);
}
