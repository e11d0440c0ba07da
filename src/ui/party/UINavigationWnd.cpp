// The navigation window's controls, layout, lists and box, what its buttons ask of the route guide, and its route
// files; and the help page.
#include "ui/party/UINavigationWnd.h"

#include "base/CodePage.h"
#include "base/Format.h"
#include "base/Numeric.h"
#include "base/Text.h"
#include "core/File.h"
#include "core/Paths.h"
#include "graphics/CDC.h"
#include "graphics/CTexture.h"
#include "guide/CNaviMgr.h"
#include "guide/CWorldViewData.h"
#include "replay/CReplayMgr.h"
#include "script/Messages.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UICheckBox.h"
#include "ui/controls/UIComboControls.h"
#include "ui/controls/UIEditCtrl.h"
#include "ui/controls/UIListBox.h"
#include "ui/controls/UIResizer.h"
#include "ui/controls/UITextViewer.h"
#include "ui/framework/MessageBoxStyle.h"
#include "ui/framework/Popups.h"
#include "ui/framework/ReplayLink.h"
#include "ui/framework/ScreenLayout.h"
#include "ui/framework/SpriteDrawing.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/party/UIVkMapWnd.h"

#include <algorithm>

namespace {

constexpr ButtonId kRouteListId{299};
// Both list ids serve twice: as the command of a clicked line and as the address of a new row in
// AddNavigationRow.
constexpr ButtonId kGuideListId{404};
constexpr ButtonId kFolder{154};
constexpr ButtonId kWideNarrow = ButtonId::Rewrite; // 247
constexpr ButtonId kBoxClicked{392};

constexpr std::string_view kRouteFolder = "Navigationdata";
constexpr size_t kMostLineLength = 1023;
constexpr std::string_view kSeparators = "\t ,\n";

constexpr Size kShrunk{180, 44};
constexpr int kListWidth = 215;
// One pixel wider on each side than the 128-pixel picture, which lies from 7, 38 up to 135, 166.
constexpr Rect kBox{6, 37, 130, 130};
constexpr int kPictureSide = 128;
constexpr int kNpcPictureSide = 58;
constexpr int kMonsterPictureSide = 32;
constexpr float kNpcPictureScale = 0.453125f; // 58 of 128
constexpr int kSpritePeriod = 1500;
constexpr int kRowBytes = 64;
constexpr int kGuideRowBytes = 100;
constexpr int kGuideTextBytes = 260;

constexpr Bgr kListColour = Bgr::Of(210, 210, 210);
constexpr Bgr kMarkedLine{0x1414F0};
constexpr Bgr kBoxBack{0x646464};
constexpr Bgr kRouteDot{0xF0F00A};
constexpr Bgr kMarkRed{0x0000FF};
constexpr Bgr kMarkCentre{0x00FFFF};
constexpr Bgr kCrossLine{0x1414C8};
constexpr Bgr kLabelShadow{0x1E1E1E};
constexpr Bgr kLabelText{0xE6E6E6};

constexpr int kMsgKinds = 2206; // four search kinds
constexpr int kMsgSearchHint = 2210;
constexpr int kMsgFirstButtonTip = 2196;
constexpr int kMsgCloseTip = 2202;
constexpr int kMsgMinimizeShrunkTip = 2203;
constexpr int kMsgMinimizeTip = 2204;
constexpr int kMsgHelpTip = 2205;
constexpr int kMsgNoGuideText = 2217;
constexpr int kMsgGuidingTitle = 2218;
constexpr int kMsgIdleTitle = 2219;
constexpr int kMsgIdleText = 2220;
constexpr int kMsgTitle = 2221;
constexpr int kMsgRouteHeading = 2222;
constexpr int kMsgCloseGuide = 2239;

struct NaviButton {
    std::string_view name;
    ButtonId id;
};

// Their tooltips are messages 2196 to 2201 in this order.
constexpr NaviButton kButtons[] = {
    {"NaviSearch", ButtonId::Search},   {"NaviStart", ButtonId::Ok},     {"NaviRoute", ButtonId::GuideView},
    {"NaviList", ButtonId::ResultView}, {"Navisyschange2", kWideNarrow}, {"navifolder", kFolder},
};
// Positions in kButtons, and so in m_buttons, which OnCreate fills in that order. The two must be
// changed together.
enum ButtonIndex { kSearch, kStart, kRouteButton, kListButton, kWideButton, kFolderButton };

struct OptionBox {
    int label;
    int tooltip;
};
// In the order paid links, scrolls, escorts, which OnCreate and SetOption repeat in arrays of
// their own.
constexpr OptionBox kOptionBoxes[] = {{2211, 2212}, {2213, 2214}, {2215, 2216}};

struct LevelText {
    int least;
    int message;
};
// From the highest level down, because GetLevelText takes the first row that fits.
constexpr LevelText kLevelTexts[] = {{100, 2449}, {50, 2450}, {20, 2451}, {5, 2452}, {1, 2453}};

// The size counts a closing zero byte, so a limit of 64 leaves at most 63 bytes of text.
std::string Cut(std::string text, size_t size)
{
    return std::string(CutToBytes(text, size - 1));
}

std::string OwnerName(const CNavi_Object* object)
{
    const CNavi_Map* owner = object ? object->GetOwner() : nullptr;
    return owner ? owner->NaviGetName() : std::string();
}

// An object's own name comes first, then the map's. A target with neither gives an empty text.
std::string TargetName(const NaviTarget& target)
{
    if (const CNavi_Object* object = target.Object())
        return object->GetName();
    const CNavi_Map* map = target.Map();
    return map ? map->NaviGetName() : std::string();
}

// Builds the text of one route step by its kind; an unknown kind gives an empty line. Missing
// objects and maps show as empty names.
std::string RouteLine(const NAVI_STEP& step)
{
    const CNavi_Object* object = step.target.Object();
    switch (step.kind) {
    case navi_step::kCell:
        // A step with a text of its own uses a different message, which puts that text first.
        return step.text.empty() ? FormatString(GetMsgString(2421), TargetName(step.target), step.x, step.y)
                                 : FormatString(GetMsgString(2422), step.text, TargetName(step.target), step.x, step.y);
    case navi_step::kMap:
        return FormatString(GetMsgString(2225), TargetName(step.target));
    case navi_step::kNpc:
        return FormatString(GetMsgString(2223), OwnerName(object), TargetName(step.target));
    case navi_step::kMonster: {
        const int level = object ? object->GetValueHigh() : 0;
        // Level 0 also stands for a missing object. Such monsters are listed without a level text.
        if (level < 1)
            return FormatString(GetMsgString(2224), OwnerName(object), TargetName(step.target));
        return FormatString(GetMsgString(2447), OwnerName(object), TargetName(step.target),
                            UINavigationWnd::GetLevelText(level));
    }
    default:
        return {};
    }
}

// Splits a line of a route file at any of the separators, as the C library's tokenizer would.
std::vector<std::string> Tokens(std::string_view line)
{
    std::vector<std::string> words;
    size_t at = 0;
    while (at < line.size()) {
        // Skips a whole run of separators, so "a,,b" gives two words and no empty one between
        // them.
        const size_t start = line.find_first_not_of(kSeparators, at);
        if (start == std::string_view::npos)
            break;
        // At the end of the line no separator is found, and the smaller value turns npos into the
        // line's length.
        const size_t end = std::min(line.find_first_of(kSeparators, start), line.size());
        words.emplace_back(line.substr(start, end - start));
        at = end;
    }
    return words;
}

// The lines of a file read in binary mode: a carriage return stays at the end of its line unless dropped here, and
// an over-long line is read in pieces.
std::vector<std::string_view> FileLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        // The last line may have no newline, in which case it ends with the text.
        size_t end = std::min(text.find('\n'), text.size());
        if (end > kMostLineLength)
            end = kMostLineLength;
        std::string_view line = text.substr(0, end);
        // The newline is removed only if the piece really ends at one. A line of 1500 bytes comes
        // out as 1023 and then 477 bytes, with its newline removed after the second. Each turn
        // takes at least one byte, so the loop ends.
        text.remove_prefix(std::min(end + (end < text.size() && text[end] == '\n' ? 1 : 0), text.size()));
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
    }
    return lines;
}

// Null while the world map is closed; callers have to test for it.
UIVkMapWnd* WorldMap()
{
    return WindowMgr().GetWindow<UIVkMapWnd>(WindowId::WorldMap);
}

ReplayLink& Replay()
{
    return WindowMgr().Replay();
}

} // namespace

UINavigationWnd::UINavigationWnd()
{
    NaviMgr().m_quiet = false;
}

// Level 60 passes over the row for 100 and takes the one for 50. Levels below 1 fit no row and get
// the fixed text at the end.
std::string UINavigationWnd::GetLevelText(int level)
{
    for (const LevelText& row : kLevelTexts)
        if (level >= row.least)
            return GetMsgString(row.message);
    return "없음"_kotext;
}

// The docked state lives in the route guide and not here, so it outlasts this window.
bool UINavigationWnd::IsDocked() const
{
    return NaviMgr().m_view.docked;
}

// Without a stored layout the window counts as narrow.
bool UINavigationWnd::IsWide() const
{
    return m_layout && m_layout->isScreen != 0;
}

// Creation and layout

void UINavigationWnd::OnCreate(int, int)
{
    const auto makeList = [&](ButtonId id) {
        // Both lists begin off the screen; ShowLists brings in the one that is wanted.
        auto* list = AddChild<UIListBoxNavi>(Rect::Of({-1000, -1000}, {kListWidth, 96}));
        list->SetId(id);
        list->m_background = kListColour;
        return list;
    };
    m_routeList = makeList(kRouteListId);
    m_guideList = makeList(kGuideListId);
    m_guideList->SetMarkColor(kMarkedLine);
    UIResizer* grip = MakeResizer(ResizeEdge::BottomRight, {14, 14});
    grip->SetColors(kTransparent, kTransparent);
    m_grip = grip;

    // The index picks the name, the command and the tooltip message at once, so kButtons must keep
    // the order of those messages.
    for (size_t i = 0; i < std::size(kButtons); ++i)
        m_buttons[i] = AddButton({.picture = "navigation_interface\\" + std::string(kButtons[i].name),
                                  .id = kButtons[i].id,
                                  .at = {-1000, -1000},
                                  .tooltip = GetMsgString(kMsgFirstButtonTip + static_cast<int>(i)),
                                  .endings = {"_A.bmp", "_B.bmp", "_C.bmp"}});
    MakeCloseBtn(GetMsgString(kMsgCloseTip));
    MakeMiniBtn();
    m_helpButton = AddButton({.picture = "navigation_interface\\NaviHelp",
                              .id = ButtonId::Help,
                              .tooltip = GetMsgString(kMsgHelpTip),
                              .endings = kOffOn});

    constexpr int kKindListHeight = 67;
    m_kindCombo = AddChild<UIComboBoxDefWnd>({6, 18, 56, 18}, ComboStyle{.background = Bgr::Of(232, 232, 232),
                                                                         .frameColour = Bgr::Of(100, 100, 100),
                                                                         .listHeight = kKindListHeight});
    // The position of an item is the search kind that ComboSelected stores in the route guide.
    for (int kind = 0; kind < 4; ++kind)
        m_kindCombo->AddItem(GetMsgString(kMsgKinds + kind), Bgr::Of(100, 100, 100));
    // The search line takes no input during a replay.
    m_searchEdit =
        AddChild<UIEditCtrl>({65, 18, 226, 18}, EditStyle{.maxLength = 60, .isDisabled = g_replayPlaying != 0});
    m_searchEdit->SetText(GetMsgString(kMsgSearchHint));

    const bool options[] = {NaviMgr().m_options.paidLinks, NaviMgr().m_options.scrolls, NaviMgr().m_options.escorts};
    for (size_t i = 0; i < m_options.size(); ++i) {
        m_options[i] =
            AddChild<UICheckBox>({-100, -100}, ButtonId::CheckBox, options[i], GetMsgString(kOptionBoxes[i].label));
        m_options[i]->SetToolTip(GetMsgString(kOptionBoxes[i].tooltip));
        // Keeps the width that the label needs and sets only the height.
        m_options[i]->Resize({m_options[i]->Width(), 12});
    }
    // Comes last, since it moves controls that must all exist by now.
    UpdateLayout();
}

// Gives the window one of two shapes: docked, a small bar with the close and minimise buttons, or
// full, with a wide or narrow width. It only moves and resizes the controls, never creates them,
// so it may be called after any change of state.
void UINavigationWnd::UpdateLayout()
{
    const Size screen = ScreenSize();
    UIWindow* close = FindChild(ButtonId::Close);
    UIButton* minimize = dynamic_cast<UIButton*>(FindChild(ButtonId::Minimize));
    if (IsDocked()) {
        Resize(kShrunk);
        Point at = Position();
        // Compares with the wide window's width, not the bar's. A bar whose left edge lies within
        // that distance of the screen's right side is pushed right up to it, and the same goes for
        // the bottom.
        if (at.x >= screen.width - kWideWidth)
            at.x = screen.width - Width();
        if (at.y >= screen.height - kLeastHeight)
            at.y = screen.height - Height();
        Move({std::max(at.x, 0), std::max(at.y, 0)});
        // Controls are put away by moving them off the screen, not by hiding them, so the full
        // layout has to give each one a place again.
        for (UIWindow* child : Children())
            if (child != close && child != minimize)
                child->Move({-1000, -1000});
        if (close)
            close->Move({Width() - 14, 3});
        if (minimize) {
            minimize->Move({Width() - 28, 3});
            minimize->SetToolTip(GetMsgString(kMsgMinimizeShrunkTip));
        }
        ShowLists();
        return;
    }
    const bool wide = IsWide();
    const int width = wide ? kWideWidth : kNarrowWidth;
    const int height = m_layout ? m_layout->rect.height : kLeastHeight;
    // Keeps the stored width in step with the wide or narrow choice.
    if (m_layout)
        m_layout->rect.width = width;
    Resize({width, height});
    // The smaller value is taken first and 0 last, so on a screen smaller than the window the top
    // left corner stays in view. On a screen 800 wide, a window of 300 at 600 moves to 500.
    Move({std::max(std::min(X(), screen.width - width), 0), std::max(std::min(Y(), screen.height - height), 0)});
    const int w = Width(), h = Height();

    m_searchEdit->Resize({wide ? 226 : 94, 18});
    // Both lists are sized, also the one out of sight, so switching between them needs no new
    // layout.
    for (UIListBoxNavi* list : {m_routeList, m_guideList})
        list->Resize({kListWidth, h - 78});
    m_grip->Move({w - 14, h - 14});
    m_helpButton->Move({w - 42, 3});
    if (close)
        close->Move({w - 14, 3});
    if (minimize) {
        minimize->Move({w - 28, 3});
        minimize->SetToolTip(GetMsgString(kMsgMinimizeTip));
    }
    m_buttons[kSearch]->Move({w - 66, 18});
    m_buttons[kStart]->Move({w - 77, h - 37});
    m_buttons[kWideButton]->Move({w - 224, h - 22});
    m_buttons[kFolderButton]->Move({w - 31, 18});
    ShowLists();
    m_kindCombo->Move({6, 18});
    m_searchEdit->Move({65, 18});
    m_options[1]->Move({w - 136, h - 37});
    m_options[0]->Move({w - 186, h - 37});
    m_options[2]->Move({w - 136, h - 21});
    InvalidateAll();
}

// Shows one list and, below it, the button that leads to the other. All four are moved away first,
// so nothing remains from the mode before, and a docked window shows none of them.
void UINavigationWnd::ShowLists()
{
    for (UIWindow* child : {static_cast<UIWindow*>(m_routeList), static_cast<UIWindow*>(m_guideList),
                            m_buttons[kRouteButton], m_buttons[kListButton]})
        child->Move({-1000, -1000});
    if (!IsDocked()) {
        const int x = Width() - 222;
        const bool guideList = NaviMgr().m_view.listMode == 1;
        UIListBoxNavi* list = guideList ? m_guideList : m_routeList;
        list->Move({x, 37});
        list->Invalidate();
        // The button belongs to the list that is not in view: with the guide list up, its command
        // sets listMode back to 0.
        m_buttons[guideList ? kListButton : kRouteButton]->Move({x, Height() - 41});
    }
    Invalidate();
}

// Keeps the height between kLeastHeight and kMostHeight. Without a stored layout the wish is
// dropped, and the layout is merely done again.
void UINavigationWnd::SetHeight(int height)
{
    if (m_layout)
        m_layout->rect.height = height <= kLeastHeight - 1 ? kLeastHeight : std::min(height, kMostHeight);
    UpdateLayout();
}

// Writes the window's size and place into the stored layout, after bringing the window back onto
// the screen.
void UINavigationWnd::StoreInfo()
{
    if (!m_layout)
        return;
    const Size screen = ScreenSize();
    m_layout->rect.width = Width();
    m_layout->rect.height = Height();
    // Limited by the full window's width even while the small bar is showing, so that the stored
    // place also suits the full window.
    const int x = std::max(std::min(X(), screen.width - (IsWide() ? kWideWidth : kNarrowWidth)), 0);
    const int y = std::max(std::min(Y(), screen.height - kLeastHeight), 0);
    Move({x, y});
    m_layout->rect.x = x;
    m_layout->rect.y = y;
}

// The lists

void UINavigationWnd::FillRouteList()
{
    m_routeList->ClearItems();
    m_routeList->Invalidate();
    const CNaviMgr& navi = NaviMgr();
    const int count = navi.GetStepCount();
    // With no steps the list stays empty, without even a heading.
    if (count <= 0)
        return;
    AddLine(kRouteListId, FormatString(GetMsgString(kMsgRouteHeading), count));
    m_routeList->SetIndexOffset(1);
    for (int i = 0; i < count; ++i)
        AddLine(kRouteListId, Cut(RouteLine(navi.GetRouteStep(i)), kRowBytes));
}

// A line reaches its list through the window's own message, as every other line does.
void UINavigationWnd::AddLine(ButtonId list, std::string text)
{
    SendMsg(this, WindowMsg::AddNavigationRow, list, std::move(text));
}

void UINavigationWnd::AddGuideLine(std::string text)
{
    AddLine(kGuideListId, Cut(std::move(text), kGuideRowBytes));
}

// Writes the route being followed: a heading, its cost, the target, one line for each leg, and a
// closing line for the last stretch. Unless the guide is in mode 2 and has a target, the list
// keeps what it held.
void UINavigationWnd::FillGuideList()
{
    const CNaviMgr& navi = NaviMgr();
    const NAVI_STEP& target = navi.GetGuideTarget();
    if (navi.m_guideMode != 2 || !target.target)
        return;
    m_guideList->ClearItems();
    m_guideList->ClearLineValues();
    m_guideList->Invalidate();

    const int legs = navi.GetResultListSize();
    AddGuideLine(GetMsgString(2226));
    AddGuideLine(FormatString(GetMsgString(2227), navi.GetRouteCost(), legs));
    const CNavi_Map* map = target.target.MapOf();
    const std::string mapName = map ? map->NaviGetName() : std::string();
    const CNavi_Object* object = target.target.Object();
    // A target without a cell of its own has a negative x, and then the guide's target position is
    // used.
    const Point cell = target.x >= 0 ? Point{target.x, target.y} : navi.GetTargetPos();
    // Counts the lines above the heading of the legs: two general ones and two about the target. A
    // map has only one about the target, hence 3 there.
    int lines = 4;
    switch (target.kind) {
    case navi_step::kNpc:
        AddGuideLine(FormatString(GetMsgString(2228), map ? map->GetSubName() : std::string(), mapName));
        AddGuideLine(FormatString(GetMsgString(2229), object ? object->GetName() : std::string(),
                                  object ? object->GetPos().x : 0, object ? object->GetPos().y : 0));
        break;
    case navi_step::kMonster:
        AddGuideLine(FormatString(GetMsgString(2228), map ? map->GetSubName() : std::string(), mapName));
        AddGuideLine(
            FormatString(GetMsgString(2232), object ? object->GetName() : std::string(),
                         GetMsgString(object && object->GetType() == navi_type::kPackedMonster2 ? 2230 : 2231)));
        break;
    case navi_step::kCell:
        AddGuideLine(FormatString(GetMsgString(2228), map ? map->GetSubName() : std::string(), mapName));
        AddGuideLine(FormatString(GetMsgString(2233), cell.x, cell.y));
        break;
    case navi_step::kMap:
        AddGuideLine(FormatString(GetMsgString(2228), map ? map->GetSubName() : std::string(), mapName));
        lines = 3;
        break;
    default:
        return;
    }
    AddGuideLine(GetMsgString(2234));
    m_guideList->SetIndexOffset(lines + 1);

    // -1, -1 stands for a start that isn't known.
    Point start = navi.GetPlayerCell().value_or(Point{-1, -1});
    for (int i = 0; i < legs; ++i) {
        const CNavi_Link* leg = navi.GetResultEntry(i);
        if (!leg)
            continue;
        // Only a scroll used as the very first leg gets its own wording, with its name and value
        // in place of cells.
        if (i == 0 && leg->GetType() == navi_type::kScroll) {
            AddGuideLine(FormatString(GetMsgString(2235), i, leg->GetName(), leg->GetValue()));
        } else {
            const CNavi_Map* owner = leg->GetOwner();
            AddGuideLine(FormatString(GetMsgString(2236), i, owner ? owner->NaviGetName() : std::string(), start.x,
                                      start.y, leg->GetPos().x, leg->GetPos().y));
        }
        // Each leg starts where the one before it arrives.
        start = leg->GetArrival();
    }
    if (target.kind == navi_step::kCell || target.kind == navi_step::kNpc) {
        // An NPC's own position is preferred; the target's cell serves when there is no object.
        const Point end = target.kind == navi_step::kNpc && object ? object->GetPos() : cell;
        AddGuideLine(FormatString(GetMsgString(2237), legs, mapName, start.x, start.y, end.x, end.y));
    } else {
        AddGuideLine(FormatString(GetMsgString(2238), legs, mapName));
    }
    // Marks the leg being walked. Once no leg is current, the final approach marks the closing
    // line, which follows the legs: with three legs they are 0 to 2 and it is 3.
    if (navi.GetCurrentLeg() != -1)
        m_guideList->SetLineValue(navi.GetCurrentLeg(), 1);
    else if (navi.IsFinalApproach())
        m_guideList->SetLineValue(legs, 1);
}

// Texts

void UINavigationWnd::UpdateGuideText(int guideMode)
{
    if (!IsDocked()) {
        m_titleText = GetMsgString(kMsgTitle);
        m_guideText = GetMsgString(kMsgIdleText);
    } else if (guideMode == 2) {
        std::string text;
        // When the guide has no text to give, a message takes its place.
        m_guideText = NaviMgr().GetGuideText(text, kGuideTextBytes) ? ">>" + text : GetMsgString(kMsgNoGuideText);
        m_titleText = GetMsgString(kMsgGuidingTitle);
    } else {
        m_titleText = GetMsgString(kMsgIdleTitle);
        m_guideText = GetMsgString(kMsgIdleText);
    }
    Invalidate();
}

// Brings the controls in line with the route guide, where the search text, kind, steps and route
// are kept.
void UINavigationWnd::Refresh()
{
    CNaviMgr& navi = NaviMgr();
    m_searchEdit->SetText(navi.m_searchText);
    m_kindCombo->SelectItem(navi.m_searchKind);
    FillRouteList();
    FillGuideList();
    // Mode 0 is what CloseGuide leaves behind. It becomes 1 here, before the mode is read for the
    // text below.
    if (navi.m_guideMode == 0)
        navi.SetGuideMode(1);
    UpdateGuideText(navi.m_guideMode);
    UpdateLayout();
    navi.BuildTargetPanel();
    Invalidate();
}

// Drawing

void UINavigationWnd::OnPreDraw()
{
    // A figure in the box moves on only when drawn again.
    if (!IsDocked() && IsWide() && NaviMgr().m_panel.mode == 2 && NaviMgr().m_panel.sprite)
        Invalidate();
}

void UINavigationWnd::OnDraw()
{
    // DrawTitleBar returns the height it took, and the body starts from there.
    DrawBodyBg(DrawTitleBar(m_titleText, false));
    if (IsDocked()) {
        TextOut({6, 20}, m_guideText, {.colour = kBlack, .height = 12});
        return;
    }
    if (IsWide())
        DrawTargetBox();
}

// Draws the target's map at full size, or in mode 2 the figure of an NPC or monster with the map
// made small in the lower right corner. Route, player, marker and labels go on top, so the order
// of the steps matters.
void UINavigationWnd::DrawTargetBox()
{
    CNaviMgr& navi = NaviMgr();
    const CNaviMgr::Panel& panel = navi.m_panel;
    FillRect(kBox, kBoxBack);
    int side = kPictureSide;
    Point marker = panel.marker;
    const int kind = navi.GetSearchTarget().kind;
    if (panel.mode == 2) {
        const bool npc = kind == navi_step::kNpc;
        // The figure comes before the small map, which may cover its corner.
        DrawSprFrame(*this, panel.sprite, panel.act, {7, 38, npc ? 67 : kPictureSide, kPictureSide}, kSpritePeriod);
        side = npc ? kNpcPictureSide : kMonsterPictureSide;
        // The marker is given for the full 128 pixels, so it shrinks with the NPC's map: 64
        // becomes 29. Negative values mean no marker and must stay as they are.
        if (npc && marker.x >= 0 && marker.y >= 0)
            marker = {static_cast<int>(static_cast<float>(marker.x) * kNpcPictureScale),
                      static_cast<int>(static_cast<float>(marker.y) * kNpcPictureScale)};
    }
    // Fixed at its lower right corner: a side of 58 gives a picture at 77, 108.
    const Rect picture{135 - side, 166 - side, side, side};
    // Black remains in view when there is no texture.
    FillRect(picture, kBlack);
    if (panel.texture)
        Surface()->BltPixels(picture, panel.texture->Pixels(), false);

    const CNavi_Map* targetMap = navi.GetSearchTarget().target.MapOf();
    const std::string current = navi.Host().CurrentMapName();
    // The path and the player are drawn only if the player is on the target's own map, as this is
    // the only map shown.
    const bool onRoute = navi.m_guideMode == 2 && targetMap && targetMap->NameIs(current);
    // Turns a point of the 128-pixel picture into one of the picture as drawn. With a side of 58,
    // an x of 100 lands 45 pixels from the left edge.
    const auto toPicture = [&](Point at) {
        return Point{picture.x + at.x * side / kPictureSide, picture.y + at.y * side / kPictureSide};
    };
    if (onRoute) {
        for (const Point dot : panel.picturePath)
            FillRect(Rect::Of(toPicture(dot), {2, 2}), kRouteDot);
        if (const std::optional<Point> cell = navi.GetPlayerCell()) {
            const Point player = toPicture(navi.GetPicturePos(current, cell->x, cell->y, kPictureSide));
            FillRect({player.x - 1, player.y - 1, 3, 3}, kMarkRed);
            FillRect({player.x, player.y, 1, 1}, kMarkCentre);
        }
    }
    if (marker.x >= 0 && marker.y >= 0) {
        // The marker has its scale already, so only the picture's corner is added.
        const Point at = picture.Origin() + marker;
        // With the guide list up on the target's map, the long cross lines are left out and the
        // path stays readable. The small mark is still drawn.
        if (!(navi.m_view.listMode == 1 && onRoute)) {
            FillRect({picture.x, at.y - 1, side, 2}, kCrossLine);
            FillRect({at.x - 1, picture.y, 2, side}, kCrossLine);
        }
        FillRect({at.x - 2, at.y - 2, 4, 4}, kMarkRed);
        FillRect({at.x - 1, at.y - 1, 2, 2}, kMarkCentre);
    }
    for (const NAVI_LABEL& label : panel.labels) {
        // Each label belongs to one mode of the panel, map or figure.
        if (label.style != panel.mode)
            continue;
        TextOut({label.x + 1, label.y + 1}, label.text, {.colour = kLabelShadow, .height = 12});
        TextOut({label.x, label.y}, label.text, {.colour = kLabelText, .height = 12});
    }
}

void UINavigationWnd::OnLBtnUp(Point at)
{
    // Sent as a command, so that the click is recorded for a replay in OnCommand like a button.
    // SwitchPanel decides whether it has an effect.
    if (at.x >= 8 && at.x <= 134 && at.y >= 39 && at.y <= 165)
        SendMsg(this, WindowMsg::Command, kBoxClicked);
    UIFrameWnd::OnLBtnUp(at);
}

// Messages

MsgArg UINavigationWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    switch (msg) {
    case WindowMsg::Submit:
        // Return in the search line is the search button, recorded for a replay as the button is.
        if (sender == m_searchEdit && !m_searchEdit->GetText().empty()) {
            OnCommand(ButtonId::Search, MsgArgs(ButtonId::Search));
            return {};
        }
        break;
    case WindowMsg::Resize:
        if (args[0].Int() == 7) {
            SetHeight(args[2].Int());
            return {};
        }
        break;
    case WindowMsg::AddNavigationRow:
        if (args[0].Int() == static_cast<int>(kRouteListId))
            m_routeList->AddItem(args[1].Text());
        else if (args[0].Int() == static_cast<int>(kGuideListId))
            m_guideList->AddItem(args[1].Text());
        return {};
    case WindowMsg::ApplyLayout:
        // The pointer itself is kept, not a copy. UpdateLayout, SetHeight and StoreInfo write
        // through it, so the sender's layout must live as long as it is set here. Null takes the
        // layout away and leaves the window narrow.
        if ((m_layout = args[0].Ptr<WNDINFO>())) {
            m_layout->Clamp();
            Move(m_layout->rect.Origin());
        }
        Invalidate();
        return {};
    case WindowMsg::ComboToggled:
        InvalidateAll();
        return {};
    case WindowMsg::ComboSelected:
        // The message has two sources: the search kinds, and the drop-down of route files that
        // ShowFileList opens.
        if (sender == m_kindCombo) {
            NaviMgr().m_searchKind = args[0].Int();
            // In a replay nobody has clicked the box, so it has to be told which item to show.
            if (g_replayPlaying)
                m_kindCombo->SendMsg(this, WindowMsg::ShowComboItem, args[0]);
            Invalidate();
        } else if (!g_replayPlaying) {
            LoadNavigationData(args[0].Int());
        }
        return {};
    case WindowMsg::Refresh:
        Refresh();
        return {};
    case WindowMsg::FillRouteList:
        FillRouteList();
        return {};
    case WindowMsg::UpdateGuideText:
        UpdateGuideText(args[0].Int());
        return {};
    case WindowMsg::Command:
        // Handled here and not in OnCommand because only the sender tells the three boxes apart:
        // they share one id, and OnCommand isn't given the sender.
        if (args[0].As<ButtonId>() == ButtonId::CheckBox) {
            RecordReplayMsg(args);
            SetOption(sender, args[1].Int() != 0);
            return {};
        }
        break;
    default:
        break;
    }
    return UIFrameWnd::OnMsg(sender, msg, args);
}

void UINavigationWnd::OnCommand(ButtonId id, const MsgArgs& args)
{
    // These come before the general recording, since SelectLine records the chosen line itself.
    if (id == kRouteListId || id == kGuideListId) {
        SelectLine(id, args);
        return;
    }
    RecordReplayMsg(args);
    if (id == kFolder) {
        ShowFileList();
    } else if (id == kBoxClicked) {
        SwitchPanel();
    } else if (id == kWideNarrow) {
        // isScreen serves as the wide flag that IsWide reads. Without a stored layout the window
        // stays narrow.
        if (m_layout)
            m_layout->isScreen = !m_layout->isScreen;
        UpdateLayout();
        Invalidate();
    }
    switch (id) {
    case ButtonId::Ok:
        Start();
        break;
    case ButtonId::GuideView:
    case ButtonId::ResultView:
        // 1 shows the guide list and 0 the route list.
        NaviMgr().m_view.listMode = id == ButtonId::GuideView ? 1 : 0;
        ShowLists();
        break;
    case ButtonId::Close:
        CloseGuide();
        break;
    case ButtonId::Minimize:
        NaviMgr().m_view.docked = !NaviMgr().m_view.docked;
        UpdateLayout();
        // The texts depend on the docked state, so they follow the change.
        UpdateGuideText(NaviMgr().m_guideMode);
        // Once docked, an open world map is told to bring its navigation controls up to date.
        if (NaviMgr().m_view.docked)
            if (UIVkMapWnd* map = WorldMap())
                map->UpdateNaviControls();
        break;
    case ButtonId::Search:
        Search();
        break;
    case ButtonId::Help:
        WindowMgr().ToggleWindow(WindowId::NavigationHelp);
        break;
    default:
        break;
    }
}

// A click on the box turns an NPC's or a monster's figure into its map, and back.
void UINavigationWnd::SwitchPanel()
{
    if (IsDocked() || !IsWide())
        return;
    constexpr int kNoPanelSwitch = 6;
    const int kind = NaviMgr().GetSearchTarget().kind;
    int& mode = NaviMgr().m_panel.mode;
    // Cells and maps have no figure to switch to. 3 - mode swaps 1 and 2, and other modes are left
    // alone.
    if (kind != navi_step::kCell && kind != navi_step::kMap && kind != kNoPanelSwitch && (mode == 1 || mode == 2))
        mode = 3 - mode;
    Invalidate();
}

// Takes the search target as the goal, computes the way there and shows it. ShowResultMessage gets
// the result in every case, so a refusal is passed on too.
void UINavigationWnd::Start()
{
    Invalidate();
    CNaviMgr& navi = NaviMgr();
    int result = navi.AcceptSearchTarget();
    // Anything but 0 means that the target was not accepted, and no route is computed.
    if (result == 0) {
        const NAVI_STEP& target = navi.GetGuideTarget();
        result = navi.ComputeRoute(target.x, target.y);
        // A negative result is a failure, and then the list in view stays as it was.
        if (result >= 0) {
            navi.m_view.listMode = 1;
            ShowLists();
            FillGuideList();
            navi.Host().MarkWorldMapRoute();
        }
    }
    navi.ShowResultMessage(result, 1);
}

void UINavigationWnd::CloseGuide()
{
    CNaviMgr& navi = NaviMgr();
    if (navi.m_guideMode == 2) {
        // The question may outlast this window. The handle tells afterwards whether it still
        // exists, before anything else is touched.
        const Handle<UINavigationWnd> self(this);
        if (!AskPlayer(GetMsgString(kMsgCloseGuide)) || !self)
            return;
        navi.SetGuideMode(0);
    }
    WorldViewData().ClearRouteMarks();
    WorldViewData().ClearSearchMarks();
    WorldViewData().ClearSearch();
    navi.ResetRoute(true);
    navi.m_view.docked = false;
    navi.m_quiet = false;
    // With the world map open the window isn't closed but docked, and the map brings its controls
    // up to date.
    if (UIVkMapWnd* map = WorldMap()) {
        navi.m_view.docked = true;
        map->UpdateNaviControls();
        map->Invalidate();
    } else {
        Close();
    }
}

// Runs the search for the text in the line and shows the steps found. An empty line changes
// nothing.
void UINavigationWnd::Search()
{
    const std::string text = m_searchEdit->GetText();
    if (text.empty())
        return;
    CNaviMgr& navi = NaviMgr();
    // Kept in the route guide, from where Refresh puts it back into the search line.
    navi.m_searchText = text;
    navi.ApplySearch();
    navi.m_view.listMode = 0;
    ShowLists();
    navi.Host().MarkWorldMapSteps();
}

void UINavigationWnd::SelectLine(ButtonId id, const MsgArgs& args)
{
    UIListBoxNavi& list = id == kRouteListId ? *m_routeList : *m_guideList;
    // In a replay the list has no selection made by hand, so the line comes with the command.
    const int line = g_replayPlaying ? args[1].Int() : list.Selection();
    if (line == UIListBox::kNoLine)
        return;
    // Records the line and not the entry, because the replay goes through the offset again.
    RecordReplayMsg(id, line);
    const int entry = line - list.GetIndexOffset();
    if (entry < 0)
        return;
    CNaviMgr& navi = NaviMgr();
    if (id == kRouteListId ? navi.SelectStep(entry) : navi.SelectResult(entry)) {
        navi.Host().MarkWorldMapTarget();
        Invalidate();
    }
}

void UINavigationWnd::SetOption(const UIWindow* box, bool on)
{
    NaviOptions& options = NaviMgr().m_options;
    // Must keep the order of m_options, which is also that of kOptionBoxes.
    bool* flags[] = {&options.paidLinks, &options.scrolls, &options.escorts};
    for (size_t i = 0; i < m_options.size(); ++i)
        if (box == m_options[i])
            *flags[i] = on;
}

// Route files

void UINavigationWnd::ShowFileList()
{
    // Closes a drop-down that is still open before the file list it may refer to changes.
    WindowMgr().DeleteWindow(WindowId::ComboBox);
    // Kept as a member because the answer arrives later, as an index into this list.
    m_fileList = ListFiles(kRouteFolder, "*.txt");
    if (m_fileList.empty())
        return;
    constexpr int kListWidthPixels = 160;
    const int count = static_cast<int>(m_fileList.size());
    // Up to nine files get a row each; from ten on the height stays at 160.
    const int height = count >= 10 ? 160 : kDropDownRowHeight * count;
    OpenDropDown(WindowId::Navigation, Rect::Of(GetGlobalCoor({Width() - 165, 36}), {kListWidthPixels, height}),
                 m_fileList, 0);
}

bool UINavigationWnd::LoadNavigationData(int index)
{
    // Tests the index against the list as it is now, negative values included.
    if (index < 0 || static_cast<size_t>(index) >= m_fileList.size())
        return false;
    const std::string& name = m_fileList[static_cast<size_t>(index)];
    // Only a plain file name may be joined to the route folder, so the path can't lead out of it.
    if (!IsPlainFileName(name))
        return false;
    const std::optional<std::string> text =
        LoadTextFile(std::string(kRouteFolder) + '\\' + name, FileRoot::Client, FileSource::Disk);
    if (!text)
        return false;
    CNaviMgr& navi = NaviMgr();
    // The old steps go only after the file has been read, so a failed load leaves the route list
    // as it was.
    navi.ClearRouteSteps();
    for (std::string_view line : FileLines(*text))
        navi.AddStepFromTokens(Tokens(line));
    // A recording gets the steps themselves and not the file's name, so a replay doesn't depend on
    // the file.
    if (navi.GetStepCount() > 0 && Replay().IsRecording()) {
        Bytes steps;
        navi.SerializeSteps(steps);
        RecordReplayUiData(Raw(UiEvent::RouteList), steps);
    }
    FillRouteList();
    // Goes through the button's own command, which switches to the route list and is recorded as a
    // click would be.
    OnCommand(ButtonId::ResultView, MsgArgs(ButtonId::ResultView));
    return true;
}

// The help page

void UINavigationHelpWnd::OnCreate(int width, int height)
{
    auto* viewer = AddChild<UITextViewer>({5, 22, width - 10, height - 27});
    viewer->m_background = kListColour;
    // 0 stands for a blank line between the paragraphs.
    constexpr int kLines[] = {2241, 0, 2242, 2243, 2244, 0,    2245, 2246, 2247, 0, 2248, 0, 2249, 0, 2250, 0,
                              2251, 0, 2252, 0,    2253, 2254, 0,    2255, 2256, 0, 2257, 0, 2258, 0, 2259, 2260};
    // A blank line is sent as a single space, and the other lines as their messages. Both wrap at
    // 48.
    for (const int line : kLines)
        viewer->SendMsg(this, WindowMsg::AddText, line == 0 ? std::string(" ") : GetMsgString(line), 48);
    MakeCloseBtn(GetMsgString(kMsgCloseTip));
}

void UINavigationHelpWnd::OnDraw()
{
    DrawBodyBg(DrawTitleBar(GetMsgString(2240), false));
}

void UINavigationHelpWnd::OnCommand(ButtonId id, const MsgArgs&)
{
    if (id == ButtonId::Close)
        Close();
}
