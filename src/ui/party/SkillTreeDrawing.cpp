// How the skill window paints itself: its frame and points, the list rows, the tree cells and the character.
#include "base/Clock.h"
#include "base/Numeric.h"
#include "core/ClientInfo.h"
#include "core/ResMgr.h"
#include "resource/ActRes.h"
#include "resource/BitmapRes.h"
#include "script/Messages.h"
#include "session/CSession.h"
#include "session/ItemFiles.h"
#include "session/SkillRules.h"
#include "ui/controls/UITab.h"
#include "ui/framework/SpriteDrawing.h"
#include "ui/framework/UIPicture.h"
#include "ui/party/UINewSkillListWnd.h"

#include <fmt/format.h>

namespace {

// Paints the skill window either as a scrolling list or as a grid of tree cells with a sitting
// figure in the corner. OnDraw repaints everything, except in tree mode without m_isFullRedraw,
// when it renews the figure alone. DrawTree gives places to skills that have none and passes them
// on to DrawTreeCell. For the animation, OnAnimationFrame sets a flag, OnPreDraw compares the
// figure due now with m_paintedCorner and asks for a repaint if they differ, and DrawCharacter
// records what it paints.
constexpr int kMsgTitle = 283;
constexpr int kMsgPoints = 284;
constexpr int kMsgPassive = 286;
constexpr int kSitAction = 23;
constexpr int kPointsFromBottom = 23;
constexpr Bgr kFrameLine{0xC3C3C3};
constexpr Bgr kUnlearned = Bgr::Of(120, 120, 120);
constexpr Bgr kTreeText{0x666666};
constexpr Bgr kRaised{0xFF0000};     // a planned level, in the list
constexpr Bgr kTreeRaised{0x7F3CFF}; // and in the tree
constexpr Bgr kChosenLevel{0x0000FF};
constexpr Bgr kNeededFill{0xCCC0FF};
constexpr Bgr kNeededBox{0xC1B6FF};
constexpr Bgr kRaisable{0xF0C4AF};
constexpr std::string_view kStandInIcon = "item\\am_berserkpitcher.bmp";

CBitmapRes* SkillIcon(const SKILL_INFO& skill)
{
    CBitmapRes* icon = FindPicture(GetItemBmpName(skill.m_name));
    return icon ? icon : FindPicture(kStandInIcon);
}

// A bar of three pictures: the ends, and a middle repeated in 5-pixel steps between them, laid last so that it runs
// over the right end. The bottom bar counts its middles by the picture's width, the top bar by the step.
void DrawBar(UIWindow& window, std::string_view stem, int left, int y, bool fromBottom)
{
    constexpr int kStep = 5;
    const std::string base = fmt::format("basic_interface\\{}", stem);
    const std::string leftName = base + "_left.bmp", middleName = base + "_mid.bmp", rightName = base + "_right.bmp";
    // For the bottom bar y is the lower edge, so each picture is raised by its own height and
    // pictures of different heights still end on the same line.
    const auto top = [&](const std::string& name) { return fromBottom ? y - PictureSize(name).height : y; };
    window.DrawPicture({left, top(leftName)}, leftName);
    window.DrawPicture({window.Width() - PictureSize(rightName).width, top(rightName)}, rightName);
    // The lower limit of 1 keeps a middle picture of width 0 from causing a division by zero.
    const int per = fromBottom ? std::max(PictureSize(middleName).width, 1) : kStep;
    // 12 pixels at either side are left to the ends, and the division rounds up so that no gap
    // remains. For the top bar of a 303-pixel window with left at 20, 259 pixels take (259 + 4) /
    // 5 = 52 pieces.
    const int count = (window.Width() - left - 24 + per - 1) / per;
    for (int piece = 0; piece < count; ++piece)
        window.DrawPicture({left + 12 + kStep * piece, top(middleName)}, middleName);
}

} // namespace

void UINewSkillListWnd::OnDraw()
{
    const int left = FrameLeft();
    // Nothing but the figure's corner is renewed here, so any other change in tree mode shows only
    // if m_isFullRedraw has been set. List mode never takes this way.
    if (IsTreeMode() && !m_isFullRedraw) {
        // The last figure is wiped first, or its outline would remain around the new one.
        FillRect({left + 10, 302, 45, 60}, kWhite);
        return DrawCharacter();
    }
    ClearDC();
    FillRect({left, m_areaTop, Width() - left, Height() - m_bottomBar - m_areaTop}, kWhite);
    DrawRoundBox({left, 0, Width() - left, Height()}, kFrameLine);
    DrawRoundBox({left + 2, 2, Width() - left - 4, Height() - 4}, kFrameLine);
    DrawBars();
    DrawTitle();
    const int pointsEnd = DrawPoints();
    if (IsTreeMode()) {
        DrawTree();
        DrawCharacter();
    } else {
        DrawList();
    }
    // This comes after the points text, part of which it paints over, and needs the position where
    // that text ended.
    DrawHeldPoints(pointsEnd);
    m_isFullRedraw = false;
}

void UINewSkillListWnd::DrawBars()
{
    DrawBar(*this, "skill_upbar", FrameLeft(), 0, false);
    DrawBar(*this, "skill_botbar", FrameLeft(), Height(), true);
}

// Shadowed in white, below and to the right.
void UINewSkillListWnd::DrawTitle()
{
    const std::string title = GetMsgString(kMsgTitle);
    // The white copy goes first; in the other order it would cover the black letters.
    TextOut({41, 6}, title, {.colour = kWhite, .height = 12});
    TextOut({40, 5}, title, {.colour = kBlack, .height = 12});
}

int UINewSkillListWnd::DrawPoints()
{
    const TextStyle style{.height = 12};
    const int x = IsTreeMode() ? 80 : 30;
    const std::string text = FormatMsg(kMsgPoints, m_freePoints);
    TextOut({x, Height() - kPointsFromBottom}, text, style);
    // The end of the text is measured in the style it was drawn in; DrawHeldPoints continues there
    // and has to keep the same height.
    return x + GetTextWidth(text, style);
}

// While raises are planned: the session's points after the free ones, which turn blue.
void UINewSkillListWnd::DrawHeldPoints(int pointsEnd)
{
    const TextStyle style{.height = 12};
    const int held = Session().m_status.skillPoint;
    // Equal numbers mean that no raise is planned, and the points stay as DrawPoints left them.
    if (m_freePoints >= held)
        return;
    const int y = Height() - kPointsFromBottom;
    TextOut({pointsEnd, y}, fmt::format(" / {}", held), style);
    const std::string free = std::to_string(m_freePoints);
    // The free number is painted again on top of itself, counted back from the end of the text,
    // which works as long as the message ends with that number. With 10 points held and 7 free, "
    // / 10" is appended and the 7 turns blue.
    TextOut({pointsEnd - GetTextWidth(free, style), y}, free, {.colour = kRaised, .height = 12});
}

void UINewSkillListWnd::DrawList()
{
    const TextStyle style{.height = 12};
    const SkillList& list = GetTabList(m_currentTab);
    // The scroller counts rows, so its first row is multiplied by the columns to give a place in
    // the list.
    const int first = m_scroller.First() * m_columns;
    int shown = 0;
    for (int place = first; place < list.Size() && shown < m_visibleRows * m_columns; ++place, ++shown) {
        const SKILL_INFO skill = list.CopyAt(place);
        const int y = kListRow * (shown / m_columns) + 30, x = kListRow * (shown % m_columns) + 40;
        const bool isLearned = skill.m_level != 0;
        // The hover band lies under the texts and so is painted before them. Its colour tells
        // three cases apart: not learned, learned without a cost, and learned with one.
        if (place == m_hoverCell)
            FillRect({x + 64, y + 2, 164, 28}, GetColorChip(!isLearned ? 10 : skill.m_spCost == 0 ? 14 : 6, 2));
        if (CBitmapRes* icon = SkillIcon(skill); icon && isLearned)
            DrawBitmap({x + 4, y + 4}, icon, Blit::Keyed);
        else if (icon)
            DrawTintedBitmap({x + 4, y + 4}, icon, BitmapTint::Grey, Blit::Keyed);
        const Bgr text = isLearned ? kBlack : kUnlearned;
        // A level above the one that GetSkillAt gives for the same place is a planned raise, and
        // only the level number takes the colour for it.
        const bool isRaised = skill.m_level > GetSkillAt(place, true).m_level;
        const Bgr levelColour = isRaised ? kRaised : text;
        // A skill at level 0 shows just its grey icon and its name.
        if (isLearned) {
            const bool isLevelUse = IsLevelUseSkill(skill.m_skillId);
            const int levelX = isLevelUse && !m_areRaisesPlanned ? 84 : 73;
            TextOut({x + levelX, y + 17},
                    IsService(ServiceType::Brazil) ? "Nv :" : "Lv :", {.colour = text, .height = 12});
            const int use = ShownUseLevel(skill);
            if (isLevelUse) {
                const int useX = x + (m_areRaisesPlanned ? 97 : 109);
                const std::string useText = fmt::format("{:2d}", use);
                // The chosen level stands out when it differs from the skill's level: 5 of 10 is
                // coloured, 10 of 10 is not.
                TextOut({useX, y + 17}, useText, {.colour = use == skill.m_level ? text : kChosenLevel, .height = 12});
                // The slash and the level after it are placed by measured widths, because one- and
                // two-digit numbers may differ in width despite the padding.
                const int slashX = useX + GetTextWidth(useText, style) + 7;
                TextOut({slashX, y + 17}, "/ ", {.colour = text, .height = 12});
                TextOut({slashX + GetTextWidth("/ ", style), y + 17}, fmt::format("{:2d}", skill.m_level),
                        {.colour = levelColour, .height = 12});
            } else {
                TextOut({x + 97, y + 17}, std::to_string(skill.m_level), {.colour = levelColour, .height = 12});
            }
            // The passive text is the default and stays for skills of type 0.
            std::string sp = GetMsgString(kMsgPassive);
            if (skill.m_type != 0) {
                int amount = skill.GetLevelUseSpAmount(skill.m_level);
                // A learned skill with a selectable level shows the cost of the level in use: at
                // level 10 with 5 chosen, that of level 5. If that cost is 0, or the chosen level
                // is above the skill's, m_spCost takes its place.
                if (isLevelUse && IsLearned(skill.m_skillId)) {
                    const int atUse = skill.GetLevelUseSpAmount(use);
                    amount = atUse != 0 && use <= skill.m_level ? atUse : skill.m_spCost;
                }
                sp = fmt::format("Sp : {}{}", amount, IsSpPercentSkill(skill.m_skillId) ? "%" : "");
            }
            TextOut({x + 172, y + 17}, sp, {.colour = text, .height = 12});
        }
        TextOut({x + 72, y + 5}, skill.GetName(), {.colour = text, .height = 12});
    }
}

void UINewSkillListWnd::DrawTree()
{
    // The empty cells are laid first as a background. Their origin (76, 44) has to match the icon
    // position in DrawTreeCell, which is x + 76 and y + 4 with y starting at 40.
    for (int cell = 0; cell < kCells; ++cell)
        DrawPicture({76 + kTreeCellWidth * (cell % kTreeColumns), 44 + kTreeCellHeight * (cell / kTreeColumns)},
                    "basic_interface\\no_skill.bmp");
    const bool isOther = IsOtherTab(m_currentTab);
    const int first = m_scroller.First() * kTreeColumns;
    int counter = 0;
    // The skills are taken by reference, so a position given here stays in the list for later
    // calls.
    for (SKILL_INFO& skill : ListOf(m_currentTab, false)) {
        // On the other tab the places are renumbered at every drawing, so they follow the list;
        // elsewhere only a skill still at -1 gets one. The counter also runs over skills that have
        // their own place, so the number given is the skill's index in the list.
        if (isOther || skill.m_treePosition == -1)
            skill.m_treePosition = counter;
        ++counter;
        // Positions count from the top of the whole tree; those scrolled out of view are skipped.
        if (skill.m_treePosition >= first && skill.m_treePosition < first + kCells)
            DrawTreeCell(skill, skill.m_treePosition);
    }
}

void UINewSkillListWnd::DrawTreeCell(const SKILL_INFO& skill, int position)
{
    // The scrolled rows are taken off again to get the cell on screen, while GetSkillAt below
    // still needs the full position.
    const int shown = position - m_scroller.First() * kTreeColumns;
    const int x = kTreeCellWidth * (shown % kTreeColumns), y = kTreeCellHeight * (shown / kTreeColumns) + 40;
    const bool isNeeded = !IsOtherTab(m_currentTab) && IsNeeded(skill.m_skillId);
    const bool isRaisable = m_freePoints > 0 && skill.m_isValid && skill.m_upgradable;
    // A needed skill wins over a raisable one. The icon's tint below tests in the same order, so
    // box and icon agree.
    if (isNeeded) {
        FillRect({x + 75, y + 3, 26, 26}, kNeededFill);
        DrawRoundBox({x + 74, y + 2, 28, 28}, kNeededBox);
    } else if (isRaisable) {
        FillRect({x + 75, y + 3, 26, 26}, kRaisable);
        DrawRoundBox({x + 74, y + 2, 28, 28}, kRaisable);
    } else {
        FillRect({x + 75, y + 3, 26, 26}, kWhite);
    }
    const bool isLearned = skill.m_level != 0;
    CBitmapRes* icon = SkillIcon(skill);
    const Point iconAt{x + 76, y + 4};
    if (icon && isNeeded)
        DrawTintedBitmap(iconAt, icon, BitmapTint::Red, Blit::Keyed);
    else if (icon && isRaisable)
        DrawTintedBitmap(iconAt, icon, BitmapTint::Blue, Blit::Keyed);
    else if (icon && isLearned)
        DrawBitmap(iconAt, icon, Blit::Keyed);
    else if (icon)
        DrawTintedBitmap(iconAt, icon, BitmapTint::Grey, Blit::Keyed);
    if (const std::string need = isNeeded ? GetNeedLevelText(skill.m_skillId) : ""; !need.empty())
        TextOutOutline({x + 102, y + 18}, need, {.colour = kWhite, .height = 11}, kBlack);

    // The pale colour is left for skills that are neither needed, raisable nor learned.
    const Bgr text = !isNeeded && !isRaisable && !isLearned ? kUnlearned : kTreeText;
    const Bgr levelColour = skill.m_level > GetSkillAt(position, true).m_level ? kTreeRaised : text;
    const TextStyle style{.height = 11};
    if (isLearned) {
        const int use = ShownUseLevel(skill);
        if (IsLevelUseSkill(skill.m_skillId)) {
            const std::string useText = std::to_string(use), levelText = std::to_string(skill.m_level);
            const int width = GetTextWidth(useText + " / " + levelText, style);
            // The text is centred under the 24-pixel icon. A wider one hangs over on both sides: a
            // width of 30 starts 3 pixels left of the icon.
            int at = x + 76 + (24 - width) / 2;
            // The three parts are drawn one after another because their colours can differ; each
            // starts where the measured width of the last one ends.
            TextOutOutline({at, y + 30}, useText, {.colour = use == skill.m_level ? text : kTreeRaised, .height = 11});
            at += GetTextWidth(useText, style);
            TextOutOutline({at, y + 30}, " / ", {.colour = text, .height = 11});
            TextOutOutline({at + GetTextWidth(" / ", style), y + 30}, levelText, {.colour = levelColour, .height = 11});
        } else {
            const std::string levelText = std::to_string(skill.m_level);
            TextOutOutline({x + 76 + (24 - GetTextWidth(levelText, style)) / 2, y + 30}, levelText,
                           {.colour = levelColour, .height = 11});
        }
    }
    const std::string name = skill.GetName();
    const int fullWidth = GetTextWidth(name, style);
    const std::string cut = FitTextToWidth(name, 48, style);
    // The name has 48 pixels, from x + 64, with the icon at their middle. A name 30 wide starts 9
    // pixels in; one of 48 or more starts at the left edge and is cut to fit.
    const int nameX = fullWidth > 47 ? x + 64 : x + 64 + (48 - GetTextWidth(cut, style)) / 2;
    TextOut({nameX, y - 10}, cut, {.colour = text, .height = 11});
}

// Three steps of 300 ms for each of the pose's frames, then from the start again. A pose of fewer than three frames
// goes round its own, so that the figure never vanishes.
int UINewSkillListWnd::SitFrame()
{
    constexpr uint32_t kStepMs = 300;
    constexpr int kSteps = 3;
    const CharacterLook& look = Session().m_player.look;
    const std::string actName = Session().GetBodyActName(look.job, look.sex);
    const CActRes* act = ResMgr().IsExist(actName) ? ResMgr().Get<CActRes>(actName) : nullptr;
    // Without an act the count is 1, which keeps the divisions below defined and gives frame 0.
    const int count = act ? act->GetMotionCount(kSitAction) : 1;
    // A frame stays for 300 ms times the count. With 3 frames, 2000 ms gives 6 / 3 = frame 2, and
    // 2700 ms gives 9 / 3 = 3, which starts the cycle over. With 2 frames, step 2 is folded back
    // to frame 0 by the remainder.
    int frame = static_cast<int>((Now() - m_animationStart) / kStepMs) / count;
    if (frame >= kSteps) {
        // Asking for the frame can restart the cycle, so this function changes state and is more
        // than a query.
        m_animationStart = Now();
        frame = 0;
    }
    return frame % count;
}

UINewSkillListWnd::Corner UINewSkillListWnd::CornerNow()
{
    // The look is part of the comparison, so a change of the character's appearance leads to a
    // repaint even if the frame is the same.
    return {.look = Session().m_player.look, .frame = SitFrame()};
}

void UINewSkillListWnd::OnAnimationFrame()
{
    m_isAnimationDue = true;
}

// Between the figure's steps the tree is painted only for what asks for it, a full redraw that waits included; asked
// when the window is drawn, since the frame's packets come after its mouse.
void UINewSkillListWnd::OnPreDraw()
{
    // The exchange stands first, so the flag is used up whether or not a repaint follows.
    // CornerNow is reached only when the animation is due and no full redraw waits, and it may
    // restart the cycle.
    if (std::exchange(m_isAnimationDue, false) && (m_isFullRedraw || CornerNow() != m_paintedCorner))
        Invalidate();
}

void UINewSkillListWnd::DrawCharacter()
{
    // The corner is stored and then drawn from the stored copy, so what OnPreDraw compares next
    // time is exactly what was painted, even if the clock has moved on since.
    m_paintedCorner = CornerNow();
    // The clips count from 48 pixels in and 25 above the bottom edge.
    DrawBodyAndHead(*this, {48, Height() - 25}, m_paintedCorner.look, kSitAction, m_paintedCorner.frame);
}
