// The world map's controls, its surface, and what the pointer does on it.
#include "ui/party/UIVkMapWnd.h"

#include "base/CodePage.h"
#include "core/ModeMgr.h"
#include "gamemode/CGameMode.h"
#include "graphics/CTexMgr.h"
#include "guide/CNaviMgr.h"
#include "replay/CReplayMgr.h"
#include "script/Messages.h"
#include "session/CSession.h"
#include "session/MapTables.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UICheckBox.h"
#include "ui/controls/UIComboControls.h"
#include "ui/controls/UIEditCtrl.h"
#include "ui/framework/Popups.h"
#include "ui/framework/ScreenLayout.h"
#include "ui/framework/UIWindowMgr.h"

#include <algorithm>

namespace {

constexpr ButtonId kDungeonCheck = ButtonId::Open; // Tab presses it too
constexpr ButtonId kUndock = ButtonId::Base;

constexpr int kMsgShowDungeons = 2440;
constexpr int kMsgSearchHint = 2210;

constexpr int kTitleTextHeight = 12;
constexpr int kListRowHeight = 16;
constexpr int kMostListHeight = 160; // from ten rows on
constexpr int kListTextHeight = 14;
constexpr std::string_view kWorldExtension = ".rsw";

constexpr Bgr kPlayersMapBox{0x23AEE8};
constexpr Bgr kPartyMapBox{0x7EE2F7};
constexpr Bgr kOwnName{0x8080F0};
constexpr Bgr kNameWhite{0xFFFFFF};
constexpr Bgr kHoverNameOutline{0x5C5C5C};
constexpr Bgr kDisplayName{0x00D2FF};
constexpr Bgr kTitleLine{0xF7DFC6};

const Point kSearchButtonAt{335, 0};
const Point kUndockAt{375, 3};
const Point kSearchEditAt{131, 0};

// Turns edges into origin and size: left 10, top 20, right 60, bottom 50 becomes x 10, y 20, width
// 50, height 30.
Rect RectOf(const WorldViewRect& rect)
{
    return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

// Cuts the last four characters without looking at them, so the name passed in must end in the
// extension: "abcd.rsw" gives "abcd". A name shorter than four characters gives an empty view. The
// result points into the caller's text and must not outlive it.
std::string_view WithoutExtension(std::string_view worldName)
{
    return worldName.substr(0,
                            worldName.size() >= kWorldExtension.size() ? worldName.size() - kWorldExtension.size() : 0);
}

// The running game mode's map name is preferred; without a game mode the name is put together from
// the session. Either way it is compared, extension included, with the names in the map data and
// in the party list.
std::string PlayersWorldName()
{
    const CGameMode* mode = ModeMgr().GetGameMode();
    return mode ? mode->GetMapName() : Session().m_map.name + std::string(kWorldExtension);
}

// Clamps the zoom to the table, so a screen class below or above its range takes the first or last
// size instead of reading outside it. The table must not be empty.
int FontSize(const WorldViewLook::FontSizes& sizes, int zoom)
{
    return sizes[static_cast<size_t>(std::clamp(zoom, 0, static_cast<int>(sizes.size()) - 1))];
}

} // namespace

UIVkMapWnd::UIVkMapWnd()
    : m_serviceInfo(std::make_unique<CTulveMoveMapServiceInfo>()),
      m_routes{CFlyingShipRouteInfo(1, "유저인터페이스\\worldview_interface\\wv_Airf3.bmp"_ko, Argb(0xAAFFFFFF)),
               CFlyingShipRouteInfo(0, "유저인터페이스\\worldview_interface\\wv_Airf3.bmp"_ko, Argb(0xAAFFFFFF))}
{
}

UIVkMapWnd::~UIVkMapWnd() = default;

void UIVkMapWnd::OnCreate(int width, int)
{
    constexpr int kGroupListHeight = 67;
    m_groupCombo = AddChild<UIComboBoxDefWnd>({17, 0, 110, 18}, ComboStyle{.background = Bgr::Of(232, 232, 232),
                                                                           .frameColour = Bgr::Of(100, 100, 100),
                                                                           .listHeight = kGroupListHeight});
    for (const auto& group : WorldViewData().Groups())
        m_groupCombo->AddItem(group->name, Bgr::Of(100, 100, 100));
    // The current group is shared world view data, not a member of this window. It is set to the
    // group of the player's map first, and the combo is then made to show the same one.
    WorldViewData().SetCurrentGroup(WorldViewData().GroupOfMap(PlayersWorldName()));
    m_groupCombo->SelectItem(WorldViewData().GetCurrentGroup());

    WorldViewData().PrepareForDisplay(ScreenSize());
    SelectNaviMap();
    MarkSearchResults();
    MarkRouteMaps();

    AddButton({.picture = "basic_interface\\world_close",
               .id = ButtonId::Close,
               .at = {width - 18, 0},
               .tooltip = "ctrl+`",
               .endings = kOffOn});
    m_dungeonCheck =
        AddChild<UICheckBox>({width - 100, 3, 80, 12}, kDungeonCheck, m_showDungeons, GetMsgString(kMsgShowDungeons));
    m_dungeonCheck->SetToolTip("Tab");
    // This button, the undock button and the search box get their real places from
    // UpdateNaviControls, which is why they are created without one or off the screen.
    m_searchButton = AddButton({.picture = "navigation_interface\\NaviSearch",
                                .id = ButtonId::Search,
                                .tooltip = "검색"_kotext,
                                .endings = {"_A.bmp", "_B.bmp", "_C.bmp"}});
    m_undockButton = AddButton(
        {.picture = "scroll0down", .id = kUndock, .tooltip = "내비게이션 도킹 해제"_kotext, .endings = kOnePicture});
    m_searchEdit =
        AddChild<UIEditCtrl>(Rect::Of(kOffScreen, {200, 18}), EditStyle{.maxLength = 60,
                                                                        .background = Bgr::Of(232, 232, 232),
                                                                        .hasFrame = true,
                                                                        .frameColour = Bgr::Of(200, 100, 100),
                                                                        .takesFocus = !g_replayPlaying,
                                                                        .hint = GetMsgString(kMsgSearchHint)});
    // Has to follow the creation of the two buttons and the search box, since it moves all three
    // through their pointers.
    UpdateNaviControls();
    BuildPartyList();
}

// Controls

void UIVkMapWnd::UpdateNaviControls()
{
    CNaviMgr& navi = NaviMgr();
    if (!WindowMgr().IsOpen(WindowId::Navigation) || navi.m_view.docked) {
        m_searchButton->Move(kSearchButtonAt);
        m_undockButton->Move(kUndockAt);
        m_searchEdit->Move(kSearchEditAt);
        navi.m_quiet = true;
        WindowMgr().DeleteWindow(WindowId::Navigation);
    } else {
        for (UIWindow* control : {m_searchButton, m_undockButton, static_cast<UIWindow*>(m_searchEdit)})
            control->Move(kOffScreen);
    }
    Invalidate();
}

void UIVkMapWnd::SelectNaviMap()
{
    WorldViewData().MarkTargetMap(NaviMgr());
    Invalidate();
}

void UIVkMapWnd::MarkSearchResults()
{
    WorldViewData().MarkStepMaps(NaviMgr());
    Invalidate();
}

void UIVkMapWnd::MarkRouteMaps()
{
    WorldViewData().MarkRouteMaps(NaviMgr());
    Invalidate();
}

MsgArg UIVkMapWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    switch (msg) {
    case WindowMsg::Submit:
        // Enter in the search box takes the same path as the search button. A submit from another
        // control goes on to the base class.
        if (sender == m_searchEdit) {
            OnCommand(ButtonId::Search, MsgArgs(ButtonId::Search));
            return {};
        }
        break;
    case WindowMsg::ComboToggled:
        InvalidateAll();
        return {};
    case WindowMsg::ComboSelected:
        // Two lists send this message: the group combo, and the drop-down of sub-areas opened by
        // OpenSubAreaList. Whatever is not the group combo is taken as the latter.
        if (sender == m_groupCombo) {
            WorldViewData().SetCurrentGroup(args[0].Int());
            // Both hover records describe maps of the group just left, so they are dropped;
            // otherwise the next draw would outline a rectangle of the old group on the new
            // picture.
            m_hoverMap.reset();
            m_hoverParty = nullptr;
        } else if (const int index = args[0].Int(); index >= 0 && static_cast<size_t>(index) < m_subAreaMaps.size()) {
            // The row number indexes m_subAreaMaps, which CollectSubAreas fills in step with the
            // names shown.
            SearchFor(m_subAreaMaps[static_cast<size_t>(index)], false);
        }
        Invalidate();
        return {};
    case WindowMsg::Refresh:
        // The hover pointer refers to an element of m_partyList, so it must be cleared before the
        // list is emptied and rebuilt.
        m_hoverParty = nullptr;
        m_partyList.clear();
        BuildPartyList();
        Invalidate();
        return {};
    default:
        break;
    }
    return UIFrameWnd::OnMsg(sender, msg, args);
}

void UIVkMapWnd::OnCommand(ButtonId id, const MsgArgs&)
{
    switch (id) {
    case kDungeonCheck:
        // The member holds the state and the box is set from it, so a click and the Tab key give
        // the same result.
        m_showDungeons = !m_showDungeons;
        m_dungeonCheck->SetCheck(m_showDungeons);
        m_dungeonCheck->Invalidate();
        Invalidate();
        break;
    case kUndock:
        // The flag must be cleared before UpdateNaviControls runs: were it still set, that call
        // would delete the navigation window just made.
        NaviMgr().m_view.docked = false;
        WindowMgr().MakeWindow(WindowId::Navigation);
        UpdateNaviControls();
        break;
    case ButtonId::Close:
        Close();
        break;
    case ButtonId::Search:
        // Empty text starts no search. This one is quiet and leaves the docked flag alone, unlike
        // SearchFor, so the controls stay on the title bar.
        if (const std::string text = m_searchEdit->GetText(); !text.empty())
            NaviMgr().SetSearch({.text = text, .kind = 0, .quiet = 1});
        break;
    default:
        break;
    }
}

// The pointer

void UIVkMapWnd::OnMouseMove(Point at)
{
    // Moves during a capture are ignored, and so is a repeated position, because tracking the
    // party entry invalidates the window on each call.
    if (HasCapture() || at == m_lastPointer)
        return;
    m_lastPointer = at;
    TrackPartyEntry(at);
    UpdateHoverMap(at);
}

void UIVkMapWnd::TrackPartyEntry(Point at)
{
    // Only entries of the group on display count, as rectangles of different groups share the same
    // coordinates. Where several contain the point, the first in the list wins.
    m_hoverParty = nullptr;
    for (const WORLDVIEW_MAP_INFO& entry : m_partyList)
        if (entry.group == WorldViewData().GetCurrentGroup() && entry.rect.Contains(at)) {
            m_hoverParty = &entry;
            break;
        }
    Invalidate();
}

void UIVkMapWnd::UpdateHoverMap(Point at)
{
    // The old hover is dropped before the tests, so a point over no map leaves none. The early
    // return needs no redraw request of its own, because TrackPartyEntry has already made one for
    // the same move.
    m_hoverMap.reset();
    const int group = WorldViewData().GetCurrentGroup();
    const CWorldViewData::FoundField field = WorldViewData().HitTestAllFields(group, at);
    const WORLDVIEW_MAP_ENTRY* map = WorldViewData().HitTestArea(group, at);
    if (!field.field || !map)
        return;
    // Keeps a copy of the map's name and of both rectangles: that of the map and, as the area,
    // that of the whole field. Drawing and clicking use this record without testing the point
    // again.
    m_hoverMap = std::make_unique<WORLDVIEW_MAP_INFO>(WORLDVIEW_MAP_INFO{.group = group,
                                                                         .field = field.index,
                                                                         .kind = field.field->id,
                                                                         .name = map->name,
                                                                         .rect = map->rect,
                                                                         .area = field.field->rect});
    Invalidate();
}

void UIVkMapWnd::OnLBtnUp(Point at)
{
    UIFrameWnd::OnLBtnUp(at);
    // Refills the sub-area lists for this point. A field with maps opens the drop-down; only when
    // the lists stay empty does a click search for the hovered map.
    CollectSubAreas(at);
    if (!m_subAreaNames.empty())
        OpenSubAreaList(at);
    else if (m_hoverMap)
        SearchFor(m_hoverMap->name, false);
}

void UIVkMapWnd::OnRBtnUp(Point)
{
    WindowMgr().DeleteWindow(WindowId::ComboBox);
    m_subAreaField = 0;
}

void UIVkMapWnd::CollectSubAreas(Point at)
{
    // Both vectors are cleared even if nothing is hit, as OnLBtnUp reads an empty list as no
    // sub-areas. They must stay the same length and order: a row chosen by its name in one is
    // looked up by its index in the other.
    m_subAreaNames.clear();
    m_subAreaMaps.clear();
    const CWorldViewData::FoundField found = WorldViewData().HitTestMap(WorldViewData().GetCurrentGroup(), at);
    if (!found.field)
        return;
    m_subAreaField = found.index;
    for (const auto& map : found.field->maps) {
        m_subAreaNames.push_back(map->text1);
        m_subAreaMaps.push_back(map->name);
    }
}

void UIVkMapWnd::OpenSubAreaList(Point at)
{
    int widest = 0;
    for (const std::string& name : m_subAreaNames)
        widest = std::max(widest, GetTextWidth(name, {.height = kListTextHeight}));
    const int count = static_cast<int>(m_subAreaNames.size());
    // Rows add 16 each until the cap: nine names give 144, ten or more give 160.
    const int height = count >= 10 ? kMostListHeight : kListRowHeight * count;
    Point place = at + Point{2, 1};
    // The list opens just beside the pointer and is pushed back inside the window's right and
    // bottom edges. In a window 800 wide, a list 120 wide asked for at x 750 moves to 680. The
    // place is window-relative until GetGlobalCoor converts it.
    if (place.x + widest > Width())
        place.x = Width() - widest;
    if (place.y + height >= Height())
        place.y = Height() - height;
    // An earlier list is removed first, so a second click replaces it.
    WindowMgr().DeleteWindow(WindowId::ComboBox);
    OpenDropDown(WindowId::WorldMap, Rect::Of(GetGlobalCoor(place), {widest, height}), m_subAreaNames, 0);
}

// A search for a map opens the navigation window, unless it is quiet.
void UIVkMapWnd::SearchFor(std::string_view worldName, bool quiet)
{
    // Cleared ahead of the search so that a navigation window opened by it counts as undocked when
    // UpdateNaviControls looks, and is not deleted there.
    NaviMgr().m_view.docked = false;
    NaviMgr().SetSearch({.text = std::string(WithoutExtension(worldName)), .kind = 0, .quiet = quiet ? 1 : 0});
    // The search may have retired this window in the meantime; its controls are then left alone.
    if (!IsRetired())
        UpdateNaviControls();
}

// The party

void UIVkMapWnd::BuildPartyList()
{
    const CSession& session = Session();
    if (session.GetPartyMemberCount() < 1) {
        WORLDVIEW_MAP_INFO entry{.name = PlayersWorldName(), .members = {session.GetPlayerName()}};
        if (FindMapInGroups(entry))
            m_partyList.push_back(std::move(entry));
        return;
    }
    for (int i = 0; i < session.GetPartyMemberCount(); ++i) {
        const MEMBER_INFO member = session.GetPartyMemberByIndex(i);
        if (!member.m_isValid || member.m_state != MEMBER_INFO::kOnline)
            continue;
        AddMemberToPartyEntry(member.m_characterName, member.m_mapName);
    }
}

// Keeps one entry per map, with all its members: three members on two maps make two entries. The
// map is looked up in the groups only for its first member. A member whose map is in no group gets
// no entry and so is not drawn.
void UIVkMapWnd::AddMemberToPartyEntry(std::string_view memberName, std::string_view mapName)
{
    const auto found = std::ranges::find(m_partyList, mapName, &WORLDVIEW_MAP_INFO::name);
    if (found != m_partyList.end()) {
        found->members.emplace_back(memberName);
        return;
    }
    WORLDVIEW_MAP_INFO entry{.name = std::string(mapName), .members = {std::string(memberName)}};
    if (FindMapInGroups(entry))
        m_partyList.push_back(std::move(entry));
}

// Searches by the entry's name and fills in group, field and rectangle from the first group that
// has the map. When none has it, the entry is left unchanged and false is returned.
bool UIVkMapWnd::FindMapInGroups(WORLDVIEW_MAP_INFO& entry) const
{
    const auto& groups = WorldViewData().Groups();
    for (size_t g = 0; g < groups.size(); ++g) {
        const CWorldViewData::FoundMap found = WorldViewData().FindMapInGroup(static_cast<int>(g), entry.name);
        if (found.map) {
            entry.group = static_cast<int>(g);
            entry.field = found.field;
            entry.rect = found.map->rect;
            return true;
        }
    }
    return false;
}

bool UIVkMapWnd::IsPlayersMap(const WORLDVIEW_MAP_INFO& entry) const
{
    return entry.name == PlayersWorldName();
}

int UIVkMapWnd::Zoom() const
{
    return WorldViewData().ScreenClass();
}

// Null when the current index lies outside the groups; the drawing methods check for that and draw
// no names or labels.
const WORLDVIEW_GROUP* UIVkMapWnd::CurrentGroup()
{
    const auto& groups = WorldViewData().Groups();
    const int index = WorldViewData().GetCurrentGroup();
    return index >= 0 && static_cast<size_t>(index) < groups.size() ? groups[static_cast<size_t>(index)].get()
                                                                    : nullptr;
}

// A field's text is centred on its first map, or on the field itself if it has no maps.
const WorldViewRect& UIVkMapWnd::LabelRectOf(const WORLDVIEW_FIELD& field)
{
    return field.maps.empty() ? field.rect : field.maps.front()->rect;
}

bool UIVkMapWnd::SameRect(const WorldViewRect& a, const WorldViewRect& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// Gives the x that centres the text between two edges. For a text 40 wide between 100 and 200, (40
// - 100 - 200) / 2 is -130, and the absolute value 130 is the same as the middle, 150, less half
// the text.
int UIVkMapWnd::GetLabelLeft(std::string_view text, int height, int left, int right)
{
    return std::abs((GetTextWidth(text, {.height = height}) - left - right) / 2);
}

// The surface

void UIVkMapWnd::OnDraw()
{
    ClearDC(kTransparent);
    m_labelsOnSurface.clear();
    // This only works out the place; the contents follow in DrawHoverInfo. It must run before
    // DrawPartyList, which positions itself by the box.
    PlaceInfoBox(); // the member list stands beside it, and is drawn first
    DrawMapNames();
    DrawPartyBoxes();
    DrawMapLabels();
    DrawPartyList();
    // Comes after the names and labels because it clears the box to transparent, wiping whatever
    // text they left there.
    DrawHoverInfo();
    FillRect(m_npcRect, kTransparent);
    // The title bar and its line go last, so labels near the top edge cannot cover them.
    DrawTitleBar({}, false);
    FillRect({0, kTitleBarHeight - 1, Width(), 2}, kTitleLine);
}

// Names of fields below the dungeon kinds are drawn whether or not the dungeon check is set; the
// check governs DrawMapLabels only. The outline colour goes down first, one pixel right and below,
// and the name over it.
void UIVkMapWnd::DrawMapNames()
{
    const WORLDVIEW_GROUP* group = CurrentGroup();
    if (!group)
        return;
    const WorldViewLook& look = WorldViewData().Look();
    const int size = FontSize(look.dungeonFontSizes, Zoom());
    for (const auto& field : group->fields) {
        if (field->id >= kFirstDungeonKind || field->name.empty())
            continue;
        const WorldViewRect& label = LabelRectOf(*field);
        const int x = GetLabelLeft(field->name, size, label.left, label.right);
        TextOut({x + 1, label.top + 3}, field->name, {.colour = look.dungeonFontOutline, .height = size});
        TextOut({x, label.top + 2}, field->name, {.colour = look.dungeonFontColour, .height = size});
    }
}

void UIVkMapWnd::DrawPartyBoxes()
{
    for (const WORLDVIEW_MAP_INFO& entry : m_partyList)
        if (entry.group == WorldViewData().GetCurrentGroup())
            DrawRoundBox(RectOf(entry.rect), IsPlayersMap(entry) ? kPlayersMapBox : kPartyMapBox);
}

void UIVkMapWnd::DrawMapLabels()
{
    const WORLDVIEW_GROUP* group = CurrentGroup();
    if (!m_showDungeons || !group)
        return;
    bool atBottom = true; // the places alternate over all the fields
    for (const auto& field : group->fields)
        DrawFieldLabels(*field, atBottom);
}

void UIVkMapWnd::DrawFieldLabels(const WORLDVIEW_FIELD& field, bool& atBottom)
{
    const WorldViewLook& look = WorldViewData().Look();
    const int z = Zoom();
    if (field.id < kFirstDungeonKind) {
        const int size = FontSize(look.dungeonFontSizes, z);
        const WorldViewRect& label = LabelRectOf(field);
        if (field.text.empty())
            return;
        // Placed right under the name from DrawMapNames: with a label top of 100 and size 12, the
        // name starts at 102 and this text at 114.
        const int x = GetLabelLeft(field.text, size, label.left, label.right);
        const int y = label.top + size + 2;
        TextOut({x + 1, y + 1}, field.text, {.colour = look.dungeonFontOutline, .height = size});
        TextOut({x, y}, field.text, {.colour = look.dungeonFontColour, .height = size});
        return;
    }
    const int nameSize = FontSize(look.monsterFontSizes, z);
    const int levelSize = FontSize(look.levelFontSizes, z);
    // The colour is carried over channel by channel, since the look stores it as Rgb and the
    // drawing calls take Bgr.
    const Bgr boxColour = Bgr::Of(look.boxLineColour.R(), look.boxLineColour.G(), look.boxLineColour.B());
    for (const auto& map : field.maps) {
        if (map->text1.empty())
            continue;
        const WorldViewRect& rect = map->rect;
        DrawRoundBox(RectOf(rect), boxColour);
        // At the bottom the name sits above the edge and the level above the name; at the top the
        // level goes below the name. With top 100, bottom 200, name size 12 and level size 10,
        // that is 185 and 172, or 103 and 118.
        const int nameY = atBottom ? rect.bottom - nameSize - 3 : rect.top + 3;
        const int levelY = atBottom ? nameY - levelSize - 3 : rect.top + nameSize + 6;
        // Flipped only for a map that is drawn, so those without a text do not disturb the
        // alternation. The flag is the caller's and carries over to the next field.
        atBottom = !atBottom;
        const int x = GetLabelLeft(map->text1, nameSize, rect.left, rect.right);
        const TextStyle shadow{.colour = look.monsterOutline, .height = nameSize};
        TextOut({x + 1, nameY + 1}, map->text1, shadow);
        TextOut({x - 1, nameY - 1}, map->text1, shadow);
        TextOut({x, nameY}, map->text1, {.colour = look.monsterColour, .height = nameSize});
        if (!map->text2.empty())
            TextOutOutline({GetLabelLeft(map->text2, levelSize, rect.left, rect.right), levelY}, map->text2,
                           {.colour = look.levelColour, .height = levelSize}, look.levelOutline);
    }
}

void UIVkMapWnd::DrawPartyList()
{
    // Cleared before the early return, so the rectangle of an earlier hover does not stay behind
    // when no list is drawn.
    m_partyTooltip.reset();
    if (!m_hoverParty || !m_infoBox)
        return;
    const WORLDVIEW_MAP_INFO& entry = *m_hoverParty;
    const TextStyle style{.height = 12};
    const int line = GetTextSize(" ", style).height;
    int widest = 0;
    for (const std::string& name : entry.members)
        widest = std::max(widest, GetTextWidth(name, style));
    const int count = static_cast<int>(entry.members.size());
    const int width = widest + 10;
    const int height = (line + 3) * count + 7;
    const Rect& box = *m_infoBox;
    const Size screen = ScreenSize();
    // A box that ends short of the map's right edge was put on its left side. The list then goes
    // further left of the box; otherwise it goes to the right, away from the map.
    const bool onLeft = box.Right() < entry.rect.right;
    int x = onLeft ? box.x - 10 - width : box.Right() + 10;
    int y = box.y;
    constexpr int kLowerOnTheRight = 17; // only while it stands right of the box
    // With no room on the right, the list is measured from the map's left edge instead of from the
    // box.
    if (x + width > screen.width)
        x = entry.rect.left - widest - 20;
    else if (!onLeft)
        y += kLowerOnTheRight;
    if (y + height > screen.height)
        y = screen.height - height + 10;
    for (int k = 0; k < count; ++k) {
        const std::string& name = entry.members[static_cast<size_t>(k)];
        TextOutOutline({x + 5, y + 5 + k * (line + 3)}, name,
                       {.colour = name == Session().GetPlayerName() ? kOwnName : kNameWhite, .height = 12}, kBlack);
    }
    m_partyTooltip = Rect{x, y, width, height};
    DrawRoundBox(*m_partyTooltip, kNameWhite);
}

void UIVkMapWnd::PlaceInfoBox()
{
    m_infoBox.reset();
    if (!m_hoverMap)
        return;
    const WorldViewRect& map = m_hoverMap->rect;
    const Size screen = ScreenSize();
    // The box goes right of the map, or to its left if it would cross the screen's right edge, and
    // is raised when it would cross the bottom. A map ending at 500 puts it at 510.
    int x = map.right + 10;
    if (x + kInfoBoxSide > screen.width)
        x = map.left - 140;
    int y = map.top + 10;
    if (y + kInfoBoxSide > screen.height)
        y = screen.height - kInfoBoxSide;
    m_infoBox = Rect{x, y, kInfoBoxSide, kInfoBoxSide};
}

void UIVkMapWnd::DrawHoverInfo()
{
    // Reset first so that a picture from the last hover is not kept once the pointer leaves the
    // maps.
    m_mapPicture = nullptr;
    if (!m_hoverMap || !m_infoBox)
        return;
    const WORLDVIEW_MAP_INFO& hovered = *m_hoverMap;
    const Rgb line = WorldViewData().Look().boxLineColour;
    const Bgr outline = Bgr::Of(line.R(), line.G(), line.B());
    // Below the dungeon kinds the whole field is outlined as well as the map under the pointer.
    if (hovered.kind < kFirstDungeonKind)
        DrawRoundBox(RectOf(hovered.area), outline);
    DrawRoundBox(RectOf(hovered.rect), outline);

    const Point at = m_infoBox->Origin();
    FillRect(*m_infoBox, kTransparent);
    // The bare name serves as both the caption and the picture's file name, while the display name
    // is looked up with the extension still on.
    const std::string stem(WithoutExtension(hovered.name));
    TextOutOutline(at + Point{3, 115}, stem, {.colour = kNameWhite, .height = kTitleTextHeight}, kHoverNameOutline);
    m_mapPicture = TexMgr().GetTexture("유저인터페이스\\map\\"_ko + stem + ".bmp");
    TextOut(at + Point{3, 3}, GetMapDisplayName(hovered.name), {.colour = kDisplayName, .height = kTitleTextHeight});
}

void UIVkMapWnd::DrawStopLabel(const WORLDVIEW_POINT& stop, bool skipHovered)
{
    // A stop is matched to the hovered map by its four edges, not by name. When the caller asks
    // for it, that stop gets no label.
    if (skipHovered && m_hoverMap && SameRect(m_hoverMap->rect, {stop.left, stop.top, stop.right, stop.bottom}))
        return;
    DrawStopLabelAt({stop.left, stop.top, stop.right - stop.left, stop.bottom - stop.top},
                    GetMapDisplayName(stop.name));
}
