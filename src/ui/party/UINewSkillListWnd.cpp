// The skill window's tabs, layout, mouse, messages and the planning of raises.
#include "ui/party/UINewSkillListWnd.h"

#include "base/Clock.h"
#include "base/Numeric.h"
#include "core/ClientInfo.h"
#include "gamemode/CGameMode.h"
#include "gamemode/DragInfo.h"
#include "gamemode/GameMsg.h"
#include "replay/CReplayMgr.h"
#include "script/Messages.h"
#include "session/CSession.h"
#include "session/IdSet.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UICheckBox.h"
#include "ui/controls/UIResizer.h"
#include "ui/controls/UIScrollBar.h"
#include "ui/controls/UITab.h"
#include "ui/framework/CSnapMgr.h"
#include "ui/framework/GameLinks.h"
#include "ui/framework/MessageBoxStyle.h"
#include "ui/framework/UIWindowMgr.h"

namespace {

// Draws on two views of one set of skills, a grid of cells and a list of rows, and the session's
// options say which is in use. Raises are planned on working copies of the session's tier lists
// and paid from a copy of its points; game messages go out when the plan is applied. A reload
// copies lists and points afresh and drops the plan. Hovering a cell gathers the skills it needs,
// and a click in the grid raises those first. After a change of view, tab or size the scroll state
// must be updated before the buttons, which are placed by its rows.
constexpr int kMsgShowDescription = 1376;
constexpr int kMsgAskApply = 1377;
constexpr int kMsgOtherSkills = 1093;
// Indexed by tier, not by tab: an empty tier gets no tab, so the two numbers can differ.
constexpr int kTierMessages[kSkillTreeTabCount] = {1378, 1379, 1395};

constexpr Size kTreeSize{560, 400};
constexpr int kListWidth = 280;
constexpr int kMostListHeight = 400;
// Arrow ids carry the cell on screen: 0 to 41 lower the use level, 42 to 83 raise it. Id 45 is
// thus the higher arrow of cell 3. OnCreate gives out these ids and StepUseLevel takes them apart,
// so both must change together.
constexpr int kLowestArrow = 0;
constexpr int kFirstHigherArrow = 42;
constexpr int kLastArrow = 83;
constexpr ButtonId kNextTab = ButtonId::Plus; // Tab, from the window manager
constexpr Bgr kNeededTab{0xE1E7FC};
// Buttons out of use are parked here rather than hidden; UpdateButtons moves back those that
// apply.
constexpr Point kHidden{-200, -200};

// Read afresh at each call, so flipping the option changes the view at once, and size, scroll
// state and buttons must then be brought into line.
bool IsListMode()
{
    return Session().m_options.simpleSkillWnd;
}

// The tier of a needed skill, by its id.
int TierOfSkill(int skillId)
{
    if (Contains({{1, 54}, {142, 157}, {411, 444}, {500, 544}}, skillId))
        return 0;
    // Whatever falls in none of the ranges counts as tier 1: id 100 gives 1, id 2100 gives 2.
    return InRange(skillId, 2000, 2532) ? 2 : 1;
}

// Null if the id is absent. The pointer goes into the vector, so it must not be used after a push
// or an erase.
NeededSkill* FindPair(std::vector<NeededSkill>& pairs, int skillId)
{
    const auto found = std::ranges::find(pairs, skillId, &NeededSkill::skillId);
    return found == pairs.end() ? nullptr : &*found;
}

} // namespace

UINewSkillListWnd::UINewSkillListWnd() : m_animationStart(Now()) {}

// The level a skill is used at, as far as it is learned. With level 5, a choice of 3 gives 3,
// while 0 or 7 gives 5.
int UINewSkillListWnd::ShownUseLevel(const SKILL_INFO& skill)
{
    const int chosen = Session().GetSkillUseLevel(skill.m_skillId);
    return chosen < 1 || chosen > skill.m_level ? skill.m_level : chosen;
}

bool UINewSkillListWnd::IsTreeMode() const
{
    return !IsListMode();
}

// The children must exist before the two calls at the end, since FillTabs works on the tab control
// and the refresh moves each button, the grip and the check box. Positions given to the arrows and
// raise buttons here last just until that refresh.
void UINewSkillListWnd::OnCreate(int width, int height)
{
    m_tabs = AddChild<UITabControl>({0, 6});
    m_tabs->Init({.style = TabStyle::OpensRight, .thickness = 17, .margin = 15});
    MakeBaseBtn()->Move({22, 5});
    MakeMiniBtn()->Move({width - 30, 5});
    MakeCloseBtn("Alt+S")->Move({width - 16, 5});
    m_scroller.Attach(*this, {width - 15, 20}, height - 32 - 20);
    for (int k = 0; k < kRaiseButtons; ++k)
        m_raiseButtons[static_cast<size_t>(k)] = AddButton({.picture = "basic_interface\\skill_up_",
                                                            .id = ButtonId(static_cast<int>(ButtonId::SkillUp) + k),
                                                            .at = {78, 21 + kListRow * k},
                                                            .endings = kLettersABC});
    for (int k = 0; k < kCells; ++k) {
        m_lowerArrows[static_cast<size_t>(k)] = AddButton({.picture = "basic_interface\\arw_left",
                                                           .id = ButtonId(k),
                                                           .at = {106, 34 + kListRow * k},
                                                           .endings = kOnePicture});
        m_higherArrows[static_cast<size_t>(k)] = AddButton({.picture = "basic_interface\\arw_right",
                                                            .id = ButtonId(kFirstHigherArrow + k),
                                                            .at = {198, 34 + kListRow * k},
                                                            .endings = kOnePicture});
    }
    m_apply = AddButton({.picture = "btn_apply", .id = ButtonId::Apply, .at = {width - 100, height - 27}});
    m_reset = AddButton({.picture = "btn_reset", .id = ButtonId::Reset, .at = {width - 50, height - 27}});
    m_apply->SetEnabled(false);
    m_reset->SetEnabled(false);
    m_descriptionBox =
        AddChild<UICheckBox>({width - 130, 5, 95, 12}, ButtonId::CheckBox, Session().m_options.showSkillDescription,
                             GetMsgString(kMsgShowDescription));
    auto* grip = AddChild<UIResizer>({width - 15, height - 15, 16, 16}, ResizeEdge::Bottom, "btn_resize.bmp");
    grip->SetColors(kTransparent, kTransparent);
    m_grip = grip;
    FillTabs();
    // Fills the working lists and the free points, then lays out the window. It comes after
    // FillTabs because the scroll state is reckoned from the list of the current tab.
    SendMsg(this, WindowMsg::RefreshItems);
}

// Zero as long as the tab control has not been made, so it may be asked before OnCreate.
int UINewSkillListWnd::FrameLeft() const
{
    return m_tabs ? m_tabs->Width() : 0;
}

// Tabs and lists

SkillList& UINewSkillListWnd::ListOf(int tab, bool fromSession)
{
    // A tab outside the range falls back to the other skills, so the caller always gets a list.
    const int* tier = ElementAt(m_tabTiers, tab);
    // The other skills have no working copy: even with fromSession false this is the session's own
    // list, and a change to it would be no plan but a change of the session.
    if (!tier || *tier == kOtherSkills)
        return Session().m_skills.skillTreeViewList;
    return fromSession ? Session().m_skills.skillTreeList[static_cast<size_t>(*tier)]
                       : m_working[static_cast<size_t>(*tier)];
}

// The cast lets both forms share one lookup. Nothing is altered by it, and the list goes out as
// const.
const SkillList& UINewSkillListWnd::GetTabList(int tab, bool fromSession) const
{
    return const_cast<UINewSkillListWnd*>(this)->ListOf(tab, fromSession);
}

// Each filled tier has its own tab, in tier order, and the other skills come last. A tier that gains its tab comes into
// view (the highest of them, so the first filling shows the highest tier); otherwise the tier in view stays.
void UINewSkillListWnd::FillTabs()
{
    // A copy, because m_tabTiers is cleared below while shownTier still points at an element of
    // the old list.
    const std::vector<int> before = m_tabTiers;
    const int* shownTier = ElementAt(before, m_currentTab);
    const int keep = shownTier ? *shownTier : kOtherSkills;
    m_tabTiers.clear();
    m_tabs->Clear();
    int current = 0;
    bool isTierAdded = false;
    for (int tier = 0; tier < kSkillTreeTabCount; ++tier) {
        // Asks the session's lists and not the working ones, so the tabs can be filled before the
        // first reload.
        if (Session().m_skills.skillTreeList[static_cast<size_t>(tier)].IsEmpty())
            continue;
        m_tabs->AddTab(GetMsgString(kTierMessages[tier]));
        m_tabTiers.push_back(tier);
        const bool isNew = std::ranges::find(before, tier) == before.end();
        // A later new tier overrides an earlier one, and once one is found the kept tier no longer
        // counts. With tier 0 in view and tiers 1 and 2 both new, current goes 0, 1, 2.
        if (isNew || (!isTierAdded && tier == keep))
            current = static_cast<int>(m_tabTiers.size()) - 1;
        isTierAdded = isTierAdded || isNew;
    }
    m_tabs->AddTab(GetMsgString(kMsgOtherSkills));
    m_tabTiers.push_back(kOtherSkills);
    // The other skills stay in view if they were so before and no tier was added. On the first
    // filling shownTier is null, and if the tier in view has lost its tab, current stays 0, the
    // first tab.
    if (!isTierAdded && shownTier && keep == kOtherSkills)
        current = static_cast<int>(m_tabTiers.size()) - 1;
    m_currentTab = current;
    m_tabs->SetSelected(current);
    m_isFullRedraw = true;
    Invalidate();
}

// An empty tab is refused, and the control's mark is put back on the tab in view.
void UINewSkillListWnd::SelectTab(int tab)
{
    if (GetTabList(tab).IsEmpty()) {
        m_tabs->SetSelected(m_currentTab);
        return;
    }
    // The ElementAt test is needed although the list was not empty: for a tab out of range
    // GetTabList answers with the other skills.
    if (tab != m_currentTab && ElementAt(m_tabTiers, tab)) {
        m_currentTab = tab;
        // Cell numbers belong to one tab's list, so the old one would point at a different skill
        // here. The needs stay, so that needed skills on this tab can still be marked.
        m_hoverCell = -1;
        m_isFullRedraw = true;
    }
    m_tabs->SetSelected(m_currentTab);
    UpdateScroll();
    UpdateButtons();
    Invalidate();
}

// After the last, the first; an empty tab is passed over, so that Tab goes round them all.
void UINewSkillListWnd::SelectNextTab()
{
    const int count = static_cast<int>(m_tabTiers.size());
    // The last step comes back to the current tab. With three tabs and tab 2 in view, the order
    // tried is 0, 1, 2. With no tabs the loop does not run, so nothing is divided by zero.
    for (int step = 1; step <= count; ++step) {
        if (const int tab = (m_currentTab + step) % count; !GetTabList(tab).IsEmpty())
            return SelectTab(tab);
    }
}

// In the list a cell is an index, in the tree a place in the grid. The result is a copy, to be
// tested with m_isValid; changes to it reach no list.
SKILL_INFO UINewSkillListWnd::GetSkillAt(int cell, bool fromSession) const
{
    const SkillList& list = GetTabList(m_currentTab, fromSession);
    if (!IsTreeMode())
        return list.CopyAt(cell);
    const auto found = std::ranges::find(list, cell, &SKILL_INFO::m_treePosition);
    // Skills without a place in the tree hold position -1, so a search for cell -1 could match one
    // of them; the sign test turns that into an empty skill.
    return found == list.end() || cell < 0 ? SKILL_INFO{} : *found;
}

// Takes a row on screen and adds the scroll offset, whereas GetSkillAt takes a cell that already
// includes it.
SKILL_INFO UINewSkillListWnd::GetListRow(int row) const
{
    return GetTabList(m_currentTab).CopyAt(row + m_scroller.First());
}

// Goes through the tabs in order and so sees planned levels for the tiers. It gives a copy; a new
// level has to be written with SetSkillLevel.
SKILL_INFO UINewSkillListWnd::FindSkill(int skillId) const
{
    for (int tab = 0; tab < static_cast<int>(m_tabTiers.size()); ++tab) {
        if (SKILL_INFO skill = GetTabList(tab).Copy(skillId); skill.m_isValid)
            return skill;
    }
    return {};
}

// Only the working lists: the other skills are the session's, and a plan never touches them.
void UINewSkillListWnd::SetSkillLevel(int skillId, int level)
{
    for (SkillList& list : m_working) {
        if (SKILL_INFO* skill = list.Find(skillId)) {
            skill->m_level = level;
            return;
        }
    }
}

// Looks at the session's list, so a level that is merely planned does not count as learned. The
// search covers the tab in view.
bool UINewSkillListWnd::IsLearned(int skillId) const
{
    const SKILL_INFO skill = GetTabList(m_currentTab, true).Copy(skillId);
    return skill.m_isValid && skill.m_level != 0;
}

bool UINewSkillListWnd::IsNeeded(int skillId) const
{
    return std::ranges::find(m_needs, skillId, &NeededSkill::skillId) != m_needs.end();
}

// The skill under study stands in the needs with level 0 and so gets an empty text, as does a
// skill that is not needed.
std::string UINewSkillListWnd::GetNeedLevelText(int skillId) const
{
    const auto found = std::ranges::find(m_needs, skillId, &NeededSkill::skillId);
    return found != m_needs.end() && found->level >= 1 ? std::to_string(found->level) : std::string();
}

// Layout

bool UINewSkillListWnd::IsInSkillArea(Point at) const
{
    const bool isTree = IsTreeMode();
    // The offsets must agree with GetCellAt and CellIcon. The bottom depends on m_visibleRows, so
    // it is right only after UpdateScroll has run for the current view and height.
    const int bottom = isTree ? kTreeCellHeight * m_visibleRows + 44 : kListRow * m_visibleRows + 34;
    const int left = isTree ? 76 : 40;
    return at.y >= m_areaTop && at.y < bottom && at.x >= left && (!isTree || at.x <= 504);
}

int UINewSkillListWnd::GetCellAt(Point at) const
{
    if (!IsInSkillArea(at))
        return -1;
    // The result may lie past the end of the list when rows are left blank; callers look the skill
    // up and test m_isValid.
    if (!IsTreeMode())
        return (at.y - 34) / kListRow + m_scroller.First();
    const int column = (at.x - 76) / kTreeCellWidth, row = (at.y - 44) / kTreeCellHeight;
    // A tree cell answers on its icon, not on the space around it: column 0 covers x from 76 to
    // 100, and row 0 reaches down to y 58. Points in the gaps give -1.
    if (at.x > 100 + kTreeCellWidth * column || at.y > 58 + kTreeCellHeight * row)
        return -1;
    return column + (row + m_scroller.First()) * kTreeColumns;
}

// The reverse of the tree part of GetCellAt. Scrolled down by one row, cell kTreeColumns + 2 is
// shown as 2 and lands at x 76 + 2 * kTreeCellWidth, y 44.
Point UINewSkillListWnd::CellIcon(int cell) const
{
    const int shown = cell - m_scroller.First() * kTreeColumns;
    return {76 + kTreeCellWidth * (shown % kTreeColumns), 44 + kTreeCellHeight * (shown / kTreeColumns)};
}

// The width always comes from the view; a stored layout contributes its height, and that just for
// the list. The request goes through the same message as a drag of the grip, so OnResize applies
// its limits here too.
void UINewSkillListWnd::ResizeForMode()
{
    const int height = m_layout ? m_layout->rect.height : Height();
    const Size wanted = IsTreeMode() ? kTreeSize : Size{kListWidth, height};
    SendMsg(this, WindowMsg::Resize, ResizeEdge::Bottom, wanted.width, wanted.height);
}

void UINewSkillListWnd::OnResize(const MsgArgs& request)
{
    Size wanted{request[1].Int(), request[2].Int()};
    if (!IsTreeMode()) {
        // Keeps the tabs at the side from being cut off.
        const int least = m_tabs->Bounds().Bottom() + 12;
        const int height = std::min(std::max(wanted.height, least), kMostListHeight);
        // The height shrinks from 400 in whole rows. The division drops the remainder of the
        // shrink, so the result is rounded up: a wish for 399 still gives 400, and the least
        // height is not undercut.
        wanted.height = kMostListHeight - kListRow * ((kMostListHeight - height) / kListRow);
    }
    if (wanted != Extent()) {
        const int before = Height();
        Resize(wanted);
        m_scroller.PlaceBar({Width() - 15, 20}, Height() - 52);
        UpdateScroll();
        UpdateButtons();
        Invalidate();
        // The snap manager is given the change in height, which is why the old height is read
        // before Resize.
        SnapMgr().OnResizeWnd(this, Height() - before);
    }
    // Outside the size test, so a stored place is taken even if the size already fits. The snap
    // rectangle is updated last, once size and place are settled.
    if (m_layout)
        Move(m_layout->rect.Origin());
    WindowMgr().UpdateSnapRect(this);
}

// Sets the columns and visible rows on which hit tests, arrows and wheel steps depend, so it goes
// before UpdateButtons.
void UINewSkillListWnd::UpdateScroll()
{
    const SkillList& list = GetTabList(m_currentTab);
    int total = 0;
    if (IsTreeMode()) {
        m_columns = kTreeColumns;
        m_visibleRows = kTreeRows;
        int highest = 0;
        for (const SKILL_INFO& skill : list)
            highest = std::max(highest, skill.m_treePosition);
        // Rows run down to the lowest placed skill, gaps included: a highest position of 2 *
        // kTreeColumns makes 3 rows. Starting from 0, an empty list or one of unplaced skills
        // gives 1.
        total = highest / kTreeColumns + 1;
    } else {
        m_columns = 1;
        // Whole rows only; a row that would be cut at the bottom is not counted.
        m_visibleRows = (Height() - 32 - 30) / kListRow;
        total = list.Size();
    }
    m_scroller.PlaceBar({Width() - 15, 20}, Height() - 52);
    m_scroller.SetRows(total, m_visibleRows);
    m_isFullRedraw = true;
}

void UINewSkillListWnd::OnScrolled()
{
    UpdateScroll();
    UpdateButtons();
}

// Parks the raise buttons and arrows, then brings back those whose skill can use them now. It must
// run after each change of list, scroll, points or plan, or a button would stand beside the wrong
// skill.
void UINewSkillListWnd::UpdateButtons()
{
    const bool isTree = IsTreeMode();
    // In the list, Apply and Reset move left to leave the corner to the grip. The tree has a fixed
    // size, so its grip is taken off the screen.
    const int gap = isTree ? 0 : 15;
    m_grip->Move(isTree ? kOffScreen : Point{Width() - 15, Height() - 15});
    if (!isTree)
        m_hoverCell = -1;
    if (UIWindow* mini = FindButton(ButtonId::Minimize))
        mini->Move({Width() - 30, 5});
    if (UIWindow* close = FindButton(ButtonId::Close))
        close->Move({Width() - 16, 5});
    m_apply->Move({Width() - gap - 100, Height() - 27});
    m_reset->Move({Width() - gap - 50, Height() - 27});
    // Disabled, they go back to their normal look; enabled, they keep the look that the pointer gives them.
    for (UIBitmapButton* button : {m_apply, m_reset}) {
        if (!m_areRaisesPlanned || button->m_isDisabled)
            button->SetEnabled(m_areRaisesPlanned);
    }
    m_descriptionBox->Move({Width() - 130, 5});
    for (UIBitmapButton* button : m_raiseButtons)
        button->Move(kHidden);
    for (size_t k = 0; k < m_lowerArrows.size(); ++k) {
        m_lowerArrows[k]->Move(kHidden);
        m_higherArrows[k]->Move(kHidden);
    }
    const int size = GetTabList(m_currentTab).Size();
    if (!isTree) {
        for (int row = 0; row < kRaiseButtons && row < m_visibleRows && row + m_scroller.First() < size; ++row) {
            const SKILL_INFO skill = GetListRow(row);
            const int y = 48 + kListRow * row;
            // The tests match those made when the button is pressed, and the other skills get no
            // button because RaiseInList refuses them.
            if (skill.m_isValid && skill.m_upgradable && skill.m_level < skill.m_maxLevel && m_freePoints > 0 &&
                !IsOtherTab(m_currentTab))
                m_raiseButtons[static_cast<size_t>(row)]->Move({78, y - 14});
            // No arrows while a plan is open: StepUseLevel takes its upper limit from the working
            // level, which may then include points not yet applied.
            if (!m_areRaisesPlanned && skill.m_isValid && skill.m_level != 0 && IsLevelUseSkill(skill.m_skillId)) {
                m_lowerArrows[static_cast<size_t>(row)]->Move({112, y});
                m_higherArrows[static_cast<size_t>(row)]->Move({192, y});
            }
        }
    } else if (!m_areRaisesPlanned) {
        for (const SKILL_INFO& skill : GetTabList(m_currentTab)) {
            // From place in the tree to cell on screen. In a tree scrolled by one row, position
            // kTreeColumns + 3 uses arrow pair 3, and StepUseLevel adds the row back. Cells out of
            // view fall outside the range and are skipped.
            const int k = skill.m_treePosition - m_scroller.First() * kTreeColumns;
            if (skill.m_treePosition == -1 || !InRange(k, 0, kCells - 1) || !skill.m_isValid || skill.m_level == 0 ||
                !IsLevelUseSkill(skill.m_skillId))
                continue;
            const int y = kTreeCellHeight * (k / kTreeColumns) + 70;
            m_higherArrows[static_cast<size_t>(k)]->Move({kTreeCellWidth * (k % kTreeColumns) + 111, y});
            m_lowerArrows[static_cast<size_t>(k)]->Move({kTreeCellWidth * (k % kTreeColumns) + 56, y});
        }
    }
    Invalidate();
}

// The needs of the skill under study

void UINewSkillListWnd::ClearNeeds()
{
    m_needs.clear();
    for (int tab = 0; tab < m_tabs->GetTabCount(); ++tab)
        m_tabs->SetTabFill(tab, std::nullopt);
    m_tabs->Invalidate();
}

// The needed skills come first, so that a raise spends points on them before the skill itself.
void UINewSkillListWnd::ShowNeeds()
{
    ClearNeeds();
    if (!IsTreeMode() || m_hoverCell == -1)
        return;
    // The working list itself and not a copy, as the loop below may write a need's level back into
    // the studied skill.
    SkillList& list = ListOf(m_currentTab, false);
    const auto studied = std::ranges::find_if(list, [&](const SKILL_INFO& skill) {
        return skill.m_treePosition != -1 && skill.m_treePosition >= m_scroller.First() * kTreeColumns &&
               skill.m_treePosition == m_hoverCell;
    });
    if (studied == list.end())
        return;
    for (NeededSkill& need : studied->m_neededSkills) {
        const int tier = TierOfSkill(need.skillId);
        const auto tab = std::ranges::find(m_tabTiers, tier);
        if (tab != m_tabTiers.end() && tab - m_tabTiers.begin() != m_currentTab)
            m_tabs->SetTabFill(static_cast<int>(tab - m_tabTiers.begin()), kNeededTab);
        // A skill needed twice is kept once, with the higher level and at the later place: {10,
        // 3}, {11, 1}, {10, 5} becomes {11, 1}, {10, 5}. The pointer held is dead after the erase,
        // so the level is taken first.
        if (NeededSkill* held = FindPair(m_needs, need.skillId)) {
            need.level = std::max(need.level, held->level);
            std::erase_if(m_needs, [&](const NeededSkill& pair) { return pair.skillId == need.skillId; });
        }
        m_needs.push_back(need);
    }
    // Level 0 marks the studied skill itself: RaiseSkill knows it by its id, and GetNeedLevelText
    // shows no number for it.
    m_needs.push_back({studied->m_skillId, 0});
    m_tabs->Invalidate();
}

// Planning

bool UINewSkillListWnd::RaiseInList(int skillId)
{
    if (IsOtherTab(m_currentTab))
        return false; // the other skills are the session's own list
    SKILL_INFO* skill = ListOf(m_currentTab, false).Find(skillId);
    if (!skill || skill->m_level >= skill->m_maxLevel)
        return false;
    // Both changes are to the window's copies; the session's level and points stay as they were.
    // The caller has already made sure that a point is left.
    ++skill->m_level;
    --m_freePoints;
    return true;
}

// A pinned need list belongs to another skill than the one clicked, so pinning locks the planning.
bool UINewSkillListWnd::RaiseSkill(int skillId)
{
    if (m_freePoints <= 0 || m_isPinned)
        return false;
    if (!IsTreeMode())
        return RaiseInList(skillId);
    // One click pays for missing needs in full, as far as points reach, and then for one level of
    // the skill. With 10 points and a need of level 3 held at 1, two go to the need and one to the
    // skill, leaving 7.
    for (const NeededSkill& need : m_needs) {
        if (m_freePoints <= 0)
            break;
        SKILL_INFO skill = FindSkill(need.skillId);
        if (!skill.m_isValid)
            continue;
        int level = skill.m_level;
        Session().GetIdRangeCurrent(level, skillId, need.skillId);
        if (need.skillId != skillId && level < need.level) {
            // With 2 points, a level of 1 and a need of 5, both points are spent, the need stands
            // at 3, and the loop ends before the skill itself.
            const int spent = std::min(m_freePoints, std::max(need.level, 1) - level);
            m_freePoints -= spent;
            level += spent;
        } else if (need.skillId == skillId && level < skill.m_maxLevel) {
            --m_freePoints;
            ++level;
        }
        SetSkillLevel(need.skillId, level);
        if (NeededSkill* planned = FindPair(m_raises, need.skillId))
            planned->level = std::max(planned->level, level);
        else
            m_raises.push_back({need.skillId, level});
    }
    return true;
}

// Throws the plan away and starts again from the session. It does not touch the display, so scroll
// state and buttons must be updated afterwards, as the RefreshItems message does.
void UINewSkillListWnd::ReloadSkills()
{
    m_areRaisesPlanned = false;
    m_freePoints = Session().m_status.skillPoint;
    m_working = Session().m_skills.skillTreeList;
    m_raises.clear();
    Session().MarkIdRangesUnread();
}

// In the list every tier is sent, not only the one in view, so that no plan is lost.
void UINewSkillListWnd::ApplySkillPoints()
{
    // One message for each level: planned 5 and held 3 send two. A difference of zero or less
    // sends nothing.
    const auto send = [](int skillId, int times) {
        for (int time = 0; time < times; ++time)
            SendToGame(GameMsg::SkillUp, skillId);
    };
    if (!IsTreeMode()) {
        for (size_t tier = 0; tier < m_working.size(); ++tier) {
            for (const SKILL_INFO& planned : m_working[tier]) {
                const SKILL_INFO held = Session().m_skills.skillTreeList[tier].Copy(planned.m_skillId);
                if (planned.m_isValid && held.m_isValid)
                    send(planned.m_skillId, planned.m_level - held.m_level);
            }
        }
    } else {
        // Here m_raises says which skills to look at; the planned level itself is read from the
        // working lists.
        for (const NeededSkill& raise : m_raises) {
            const SKILL_INFO planned = FindSkill(raise.skillId);
            SKILL_INFO held;
            for (const SkillList& list : Session().m_skills.skillTreeList) {
                if (held = list.Copy(raise.skillId); held.m_isValid)
                    break;
            }
            int level = held.m_level;
            Session().GetIdRangeCurrent(level, raise.skillId, raise.skillId);
            // Both lookups must have found the skill. A failed one gives an empty record, which
            // the validity and id tests keep out.
            if (held.m_isValid && planned.m_skillId == held.m_skillId)
                send(raise.skillId, planned.m_level - level);
        }
        m_raises.clear();
    }
    // The working lists still hold the planned levels at this point; OnCommand follows with
    // RefreshItems, which reloads them.
    m_areRaisesPlanned = false;
    UpdateButtons();
}

void UINewSkillListWnd::AfterRaise()
{
    m_isFullRedraw = true;
    // Set before UpdateButtons, which enables Apply and Reset by this flag and takes the arrows
    // away.
    m_areRaisesPlanned = true;
    UpdateButtons();
    Invalidate();
}

void UINewSkillListWnd::StepUseLevel(int id)
{
    const bool isHigher = id >= kFirstHigherArrow;
    // m_columns is 1 in the list and kTreeColumns in the tree, so one sum serves both views. Id 45
    // with nothing scrolled is cell 3, one level up.
    const int cell = (isHigher ? id - kFirstHigherArrow : id) + m_scroller.First() * m_columns;
    const SKILL_INFO skill = GetSkillAt(cell, false);
    if (!skill.m_isValid)
        return;
    // The upper bound is at least 1 because std::clamp needs its bounds in order even at level 0.
    // With level 5, a step up from 5 stays at 5; with nothing chosen, either arrow gives 1.
    const int level =
        std::clamp(Session().GetSkillUseLevel(skill.m_skillId) + (isHigher ? 1 : -1), 1, std::max(skill.m_level, 1));
    Session().SetSkillUseLevel(skill.m_skillId, level);
    m_isFullRedraw = true;
    Invalidate();
}

// The mouse

void UINewSkillListWnd::TrackDescription(Point at, bool counts)
{
    UIWindowMgr& manager = WindowMgr();
    const auto hide = [&] {
        if (const UIWindow* description = manager.GetWindow(WindowId::SkillDescribe);
            description && description->GetShow())
            manager.SetWindowShow(WindowId::SkillDescribe, false);
    };
    if (!IsInSkillArea(at))
        return void(manager.SetWindowShow(WindowId::SkillDescribe, false));
    if (!counts || m_hoverCell == -1 || !Session().m_options.showSkillDescription)
        return hide();
    const SKILL_INFO skill = GetSkillAt(m_hoverCell, false);
    UIWindow* description = skill.m_isValid ? manager.MakeWindow(WindowId::SkillDescribe) : nullptr;
    if (!description)
        return hide();
    // Sent before the width and height are read below, so the placing goes by the size the window
    // has with this skill.
    description->SendMsg(this, WindowMsg::ShowSkill, skill.m_skillId, skill.m_upgradable, skill.m_level, 1);
    const Point pointer = GetGlobalCoor(at);
    Point place = pointer + Point{24, 0};
    const Size screen = manager.GetScreenSize();
    // No room on the right puts the window to the left of the pointer with the same gap: on a
    // screen 800 wide, pointer at 700 and width 150, 724 + 150 is too far, so x becomes 526.
    if (place.x + description->Width() > screen.width)
        place.x = pointer.x - 24 - description->Width();
    if (place.y + description->Height() > screen.height)
        place.y -= description->Height();
    // Moving up by the full height can pass the top of the screen; the top edge then wins.
    place.y = std::max(place.y, 0);
    description->Move(place);
    manager.SetWindowShow(WindowId::SkillDescribe, true);
}

void UINewSkillListWnd::OnMouseHover(Point at)
{
    // In the list the pointer counts up to x 96, near the icon, so the rest of the row brings up
    // no description.
    const bool counts = IsInSkillArea(at) && (IsTreeMode() || at.x <= 96);
    if (counts) {
        if (const int cell = GetCellAt(at); cell != m_hoverCell) {
            m_hoverCell = cell;
            // A pinned need list stays while the hover moves on. Unpinned, a gap between icons
            // gives cell -1, and ShowNeeds then clears the needs.
            if (!m_isPinned)
                ShowNeeds();
            m_isFullRedraw = true;
            Invalidate();
        }
    }
    TrackDescription(at, counts);
}

void UINewSkillListWnd::OnRBtnUp(Point at)
{
    // A right click on empty space unpins and clears. On the pinned cell it toggles the pin, and
    // on a different cell it studies that skill and pins it.
    m_hoverCell = GetCellAt(at);
    if (m_hoverCell == -1) {
        m_isPinned = false;
        ClearNeeds();
    } else if (m_hoverCell == m_pinnedCell) {
        m_isPinned = !m_isPinned;
    } else {
        m_isPinned = false;
        ShowNeeds();
        m_isPinned = true;
    }
    // The cell is remembered after unpinning too, so another right click on it pins it again.
    if (m_isPinned)
        m_pinnedCell = m_hoverCell;
    m_isFullRedraw = true;
    Invalidate();
}

void UINewSkillListWnd::OnLBtnDown(Point at)
{
    if (at.y < m_areaTop)
        return UIFrameWnd::OnLBtnDown(at);
    // The click sets the cell itself, so that it does not depend on an earlier hover message.
    if (const int cell = GetCellAt(at); cell != m_hoverCell) {
        m_hoverCell = cell;
        Invalidate();
    }
    CGameMode* mode = GameMode();
    // No skill is dragged while a plan is open, since its working level may not be granted yet,
    // nor during a replay.
    if (!mode || !IsInSkillArea(at) || m_areRaisesPlanned || m_hoverCell == -1 || g_replayPlaying)
        return;
    const SKILL_INFO skill = GetSkillAt(m_hoverCell, false);
    if (skill.m_isValid && skill.m_level != 0 && skill.m_type != 0) {
        const int chosen = Session().GetSkillUseLevel(skill.m_skillId);
        // A choice of 0 means none was made, and the drag then carries the full level.
        mode->SetDragSkill(DragSource::SkillList, skill.m_skillId, skill.m_name, chosen != 0 ? chosen : skill.m_level);
    }
}

void UINewSkillListWnd::OnLBtnUp(Point at)
{
    if (at.y < m_areaTop) {
        UIFrameWnd::OnLBtnUp(at);
        // Stored after the frame has handled the release, so that the place saved is the final
        // one.
        return StoreInfo();
    }
    if (!IsTreeMode() || !IsInSkillArea(at))
        return;
    const SKILL_INFO skill = GetSkillAt(m_hoverCell, false);
    // RaiseSkill stands last because it spends points: the tests before it must pass first. In the
    // list, raising is left to the buttons.
    if (skill.m_isValid && skill.m_raiseFlag && RaiseSkill(skill.m_skillId))
        AfterRaise();
}

void UINewSkillListWnd::OnLBtnDblClk(Point at)
{
    if (at.y < m_areaTop)
        return UIFrameWnd::OnLBtnDblClk(at);
    const SKILL_INFO skill = m_hoverCell != -1 ? GetSkillAt(m_hoverCell, false) : SKILL_INFO{};
    // Passes the address of a local, so the message has to be dealt with before SendMsg returns;
    // OnMsg takes its own copy of the record.
    if (skill.m_isValid && skill.m_level != 0)
        SendMsg(this, WindowMsg::UseSkill, &skill);
}

// A page of rows less one, three at most: with one row in view the wheel moves nothing.
void UINewSkillListWnd::OnWheel(int notches)
{
    m_scroller.WheelRows(notches, std::min(m_visibleRows - 1, 3));
}

// Messages

void UINewSkillListWnd::OnCommand(ButtonId id, const MsgArgs&)
{
    const int number = static_cast<int>(id);
    if (id == ButtonId::Close) {
        WindowMgr().DeleteWindow(WindowId::SkillTree);
    } else if (id == ButtonId::Minimize) {
        // The layout is stored while the old view still has its size. The option must flip before
        // ResizeForMode, which picks the size by it.
        StoreInfo();
        m_isFullRedraw = true;
        Session().m_options.simpleSkillWnd = !Session().m_options.simpleSkillWnd;
        ResizeForMode();
        // Needed besides the resize, because OnResize skips both updates when the size does not
        // change, though rows and columns do.
        UpdateScroll();
        UpdateButtons();
    } else if (id == ButtonId::CheckBox) {
        Session().m_options.showSkillDescription = !Session().m_options.showSkillDescription;
    } else if (id == kNextTab) {
        SelectNextTab();
    } else if (InRange(number, static_cast<int>(ButtonId::SkillUp), static_cast<int>(ButtonId::SkillUp) + 9)) {
        // The distance from the first raise id is the row on screen; GetListRow adds the scroll
        // offset.
        const SKILL_INFO skill = GetListRow(number - static_cast<int>(ButtonId::SkillUp));
        if (m_freePoints > 0 && skill.m_isValid && skill.m_upgradable && RaiseSkill(skill.m_skillId))
            AfterRaise();
    } else if (id == ButtonId::Apply) {
        // The window can be retired while the question is open, so IsRetired is asked before any
        // member is used again.
        if (WindowMgr().ErrorMsg(GetMsgString(kMsgAskApply), {.kind = BoxKind::YesNo}) != ButtonId::Yes || IsRetired())
            return;
        ApplySkillPoints();
        SendMsg(this, WindowMsg::RefreshItems);
        WindowMgr().FocusChatEdit();
    } else if (id == ButtonId::Reset) {
        ReloadSkills();
        // Brings scroll state and buttons into line with the dropped plan, which also disables
        // Apply and Reset.
        SendMsg(this, WindowMsg::RefreshItems);
    } else if (InRange(number, kLowestArrow, kLastArrow)) {
        StepUseLevel(number);
    }
}

MsgArg UINewSkillListWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    switch (msg) {
    case WindowMsg::Resize:
        if (args[0].As<ResizeEdge>() == ResizeEdge::Bottom) // the grip's edge, and that of the view switch
            OnResize(args);
        return {};
    case WindowMsg::TabSelected:
        SelectTab(args[0].Int());
        return {};
    // Drops an open plan, unlike Refresh below, which rebuilds the tabs and leaves working lists
    // and points alone.
    case WindowMsg::RefreshItems:
        ReloadSkills();
        UpdateScroll();
        UpdateButtons();
        Invalidate();
        return {};
    case WindowMsg::ApplyLayout:
        // The layout must be taken over first, since ResizeForMode reads its height and OnResize
        // its place.
        AdoptLayout(args[0]);
        ResizeForMode();
        return {};
    case WindowMsg::UseSkill:
        // An unlearned skill is not sent. The level that goes along is the session's chosen one,
        // not the record's.
        if (const auto skill = args[0].Record<SKILL_INFO>(); skill.m_level != 0)
            SendToGame(GameMsg::UseShortcutSkill, &skill, Session().GetSkillUseLevel(skill.m_skillId), false);
        return {};
    case WindowMsg::Refresh:
        FillTabs();
        UpdateScroll();
        UpdateButtons();
        return {};
    default:
        return UIFrameWnd::OnMsg(sender, msg, args);
    }
}
