// The minimap's zoom, mark and world map buttons, and the facility marks.
#include "ui/game/UIMinimapZoomWnd.h"

#include "core/ModeMgr.h"
#include "gamemode/CGameMode.h"
#include "guide/CNaviMgr.h"
#include "script/CTownInfoMgr.h"
#include "ui/controls/UIButton.h"
#include "ui/framework/UIWindowMgr.h"

namespace {

constexpr ButtonId kZoomIn = ButtonId::Plus;
constexpr ButtonId kZoomOut = ButtonId::Minus;
constexpr ButtonId kFacilities{415};
constexpr ButtonId kWorldMap{417};

struct MapButton {
    std::string_view name;
    ButtonId id;
    int y;
};

// The buttons stand in one column, 12 pixels in from the right edge, so a row gives only its
// height. The name is the middle of a picture's name: "plus" with the first of kMapEndings makes
// map\map_plus0.bmp.
constexpr MapButton kMapButtons[] = {
    {"plus", kZoomIn, 0},
    {"minus", kZoomOut, 12},
    {"info", kFacilities, 24},
    {"viewon", kWorldMap, 40},
};

constexpr ButtonEndings kMapEndings{"0.bmp", "1.bmp", "1.bmp"};

// The town table names each picture whole, and a button's pictures are a stem with endings.
std::string_view PictureStem(std::string_view picture)
{
    // kOnePicture's ending is added again when the button is made, so it has to come off here. A
    // name without it passes unchanged. The result is a view into the argument, which must outlive
    // it.
    constexpr std::string_view kEnding = kOnePicture.normal;
    return picture.ends_with(kEnding) ? picture.substr(0, picture.size() - kEnding.size()) : picture;
}

std::string CurrentMapName()
{
    // Outside the game mode there is no map, and callers get an empty name instead of a null mode.
    const CGameMode* mode = ModeMgr().GetGameMode();
    return mode ? mode->GetMapName() : std::string();
}

} // namespace

void UIMinimapZoomWnd::OnCreate(int width, int)
{
    for (const MapButton& row : kMapButtons) {
        const std::string stem = "map\\map_" + std::string(row.name);
        AddButton({.picture = stem, .id = row.id, .at = {width - 12, row.y}, .endings = kMapEndings});
    }
    const std::string map = CurrentMapName();
    for (int index = 0;; ++index) {
        const TOWN_INFO facility = TownInfoMgr().GetTownInfo(map, index);
        if (facility.icon.empty()) // a facility without a picture ends the map's list
            break;
        AddTownMarkButton(index, facility);
    }
}

void UIMinimapZoomWnd::AddTownMarkButton(int index, const TOWN_INFO& facility)
{
    // The index is both the key in m_marks and the offset of the button's id: facility 2 reports
    // 1002, and OnCommand takes the 1000 off again to find its record.
    UIBitmapButton* button = AddButton({.picture = PictureStem(facility.icon),
                                        .id = ButtonId(kFirstMarkId + index),
                                        .at = {},
                                        .tooltip = facility.name,
                                        .endings = kOnePicture});
    button->SetActive(false); // until the minimap places it
    m_marks[index] = button;
}

void UIMinimapZoomWnd::OnDraw()
{
    ClearDC(kTransparent);
}

void UIMinimapZoomWnd::ShowAllMarks(bool show)
{
    for (const auto& [index, button] : m_marks)
        button->SetActive(show);
    Invalidate();
}

// The minimap tells every mark's place each frame; only a change costs a redraw.
void UIMinimapZoomWnd::ShowMark(int index, std::optional<Point> onScreen)
{
    const auto mark = m_marks.find(index);
    if (mark == m_marks.end())
        return;
    UIBitmapButton& button = *mark->second;
    // The mark arrives in screen coordinates, but a button is placed within its window: with the
    // window at (600, 20), a mark at (650, 70) goes to (50, 50). A hidden mark keeps its last
    // place, so the test below then turns on visibility alone.
    const Point place = onScreen ? *onScreen - Position() : button.Position();
    if (button.GetShow() == onScreen.has_value() && button.Position() == place)
        return;
    button.SetActive(onScreen.has_value());
    button.Place(place);
    Invalidate();
}

void UIMinimapZoomWnd::OnCommand(ButtonId id, const MsgArgs& args)
{
    // A reference into the window manager's layout: the zoom and the switch are kept there, not in
    // this window.
    MinimapOptions& options = WindowMgr().m_layout.minimap;
    if (id == kZoomIn) {
        // A third more and a quarter less undo each other, 3 to 4 and 4 to 3, until a bound cuts a
        // step short: 3.16 goes to 4 but comes back as 3.
        options.zoom = std::min(options.zoom + options.zoom / 3, kMostZoom);
    } else if (id == kZoomOut) {
        options.zoom = std::max(options.zoom - options.zoom * 0.25f, kLeastZoom);
    } else if (id == kFacilities) {
        options.showFacilities = !options.showFacilities;
        ShowAllMarks(options.showFacilities);
    } else if (id == ButtonId::ShowMapMark) {
        ShowMark(args[1].Int(), Point{args[2].Int(), args[3].Int()});
    } else if (id == ButtonId::HideMapMark) {
        ShowMark(args[1].Int(), std::nullopt);
    } else if (id == kWorldMap) {
        WindowMgr().ToggleWindow(WindowId::WorldMap);
    } else {
        GuideTo(static_cast<int>(id) - kFirstMarkId);
    }
}

void UIMinimapZoomWnd::GuideTo(int index) const
{
    const std::string map = CurrentMapName();
    const TOWN_INFO facility = TownInfoMgr().GetTownInfo(map, index);
    if (facility.icon.empty()) // also an id below the first mark's: no such record
        return;
    constexpr int kRouteOptions = 5; // options 1 and 3
    constexpr int kFacilityValue = 1002;
    // The route takes the map's name up to its first dot; without a dot, find gives npos and
    // substr keeps the whole name.
    NaviMgr().Navigate({.name = map.substr(0, map.find('.')),
                        .kind = navi_step::kCell,
                        .flags = kRouteOptions,
                        .quiet = 1,
                        .x = facility.x,
                        .y = facility.y,
                        .value = kFacilityValue});
}
