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

struct IconUnderPointer {
    int statusId = kNoStatus;
    Point topLeft;
};

struct TooltipLine {
    std::string text;
    Rgb colour;
};

IconUnderPointer FindIcon(Point pointer)
{
    const Size screen = ScreenSize();
    const int right = screen.width - kRightMargin;
    const int rows = (screen.height - kGridTop - 1) / kRowStep;
    const Point inGrid{right - pointer.x, pointer.y - kGridTop};
    if (inGrid.x < 0 || inGrid.y < 0 || inGrid.x % kColumnStep > kIconSide || inGrid.y % kRowStep > kIconSide)
        return {};

    const int column = inGrid.x / kColumnStep;
    const int row = inGrid.y / kRowStep;
    const int position = column * rows + row;
    const int* id = ElementAt(Session().m_statusIconOrder, position);
    if (row >= rows || position >= CountOf(Session().m_timedStatuses) || !id)
        return {};
    return {*id, {right - column * kColumnStep - kIconSide, kGridTop + row * kRowStep}};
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
    if (IsReplayPlaying())
        return static_cast<int32_t>(endTime - PlayClockNow());
    return static_cast<int32_t>(endTime - Now()) + static_cast<int32_t>(Now() % kMsPerSecond);
}

// The ammunition icon tells what is worn, not a script.
std::vector<TooltipLine> GetFixedStateText()
{
    const ITEM_INFO item = Session().GetInventoryItem(Session().m_equipedArrowIndex);
    if (item.m_itemIndex == 0)
        return {};
    return {{fmt::format("{} : {}", item.GetDisplayName(), item.m_count), Rgb(0xFABEBE)}};
}

std::vector<TooltipLine> DescribeStatus(int id)
{
    constexpr int kMostLines = 32; // against a script that never runs out of them
    if (id == kAmmunitionStatus)
        return GetFixedStateText();

    int hasTime = 0;
    int timeLine = -1;
    LuaBridge().Call("GetTimeLimitInfo", {id}, hasTime, timeLine);

    std::vector<TooltipLine> lines;
    for (int number = 1; number <= kMostLines; ++number) {
        std::string text;
        int red = 0, green = 0, blue = 0;
        LuaBridge().Call("GetStateIconDescript", {id, number}, text, red, green, blue);
        if (text.empty())
            break;
        if (number == timeLine)
            text = WithTime(text, hasTime ? GetTimeLimitText(id) : "");
        if (!text.empty())
            lines.push_back({text, Rgb::Of(red, green, blue)});
    }
    return lines;
}

void FillTooltip(UITransBalloonText& tooltip, const std::vector<TooltipLine>& lines)
{
    constexpr int kFontHeight = 11;
    if (std::ranges::equal(tooltip.Lines(), lines, {}, {}, &TooltipLine::text))
        return;
    tooltip.m_frameColour = Bgr(0xC0C0C0);
    tooltip.SetFontHeight(kFontHeight);
    tooltip.SetColorText(lines.front().text, ToBgr(lines.front().colour));
    for (const TooltipLine& line : std::span(lines).subspan(1))
        tooltip.AddColorText(line.text, ToBgr(line.colour));
}

} // namespace

void UpdateStateTooltip(CGameMode& mode, Point pointer)
{
    const IconUnderPointer icon = FindIcon(pointer);
    const std::vector<TooltipLine> lines =
        icon.statusId != kNoStatus ? DescribeStatus(icon.statusId) : std::vector<TooltipLine>();
    if (lines.empty())
        return CloseOverlay(mode.m_balloons.stateTooltip);

    UITransBalloonText& tooltip = OpenTextBalloon(mode.m_balloons.stateTooltip);
    FillTooltip(tooltip, lines);
    tooltip.Move(
        {icon.topLeft.x - tooltip.Width(), std::min(icon.topLeft.y + 3, ScreenSize().height - tooltip.Height())});
}

std::string GetTimeLimitText(int statusId, int* matchedId)
{
    constexpr int kMsgHours = 1697;
    constexpr int kMsgMinutes = 1807;
    constexpr int kMsgSeconds = 1808;
    const std::vector<TimedStatus>& statuses = Session().m_timedStatuses;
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
