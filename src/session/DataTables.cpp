// The world-map layout's scaling and the table of model lighting.
#include "session/DataTables.h"

#include "base/Numeric.h"
#include "script/TextTable.h"
#include "session/CSession.h"

Rect ScaleRectToScreen(const Rect& rect, Size screen)
{
    constexpr int kTitleBarHeight = 17;
    const float across = static_cast<float>(screen.width) / 1280.0f;
    // The title bar's height is taken off before scaling and added back to each y. On a 640 x 529
    // screen both factors are 0.5, and a top edge of 200 lands at 200 * 0.5 + 17 = 117.
    const float down = static_cast<float>(screen.height - kTitleBarHeight) / 1024.0f;
    const auto x = [across](int value) { return ToInt(static_cast<float>(value) * across + 0.5f); };
    const auto y = [down](int value) { return ToInt(static_cast<float>(value) * down + 0.5f) + kTitleBarHeight; };
    // Edges are scaled rather than sizes, so rectangles that touch in the layout still touch after
    // rounding.
    return Rect::FromEdges(x(rect.x), y(rect.y), x(rect.Right()), y(rect.Bottom()));
}

int ScaleMapPositions(Size screen)
{
    MapPositions& positions = Session().Tables().mapPositions;
    // The flag is set before the work, since scaling happens in place and a second pass would
    // shrink or stretch the results again.
    if (std::exchange(positions.scaled, true))
        return 1;
    for (MapPositions::ByName& group : positions.groups) {
        for (auto& [name, rect] : group)
            rect = ScaleRectToScreen(rect, screen);
    }
    for (auto& [group, rect] : positions.groupBounds)
        rect = ScaleRectToScreen(rect, screen);
    return 1;
}

bool LoadMapObjLightTable()
{
    auto& lights = Session().Tables().mapObjLightTable;
    lights.clear();
    const auto fields = LoadTextTable("mapObjLightTable.txt");
    if (!fields)
        return false;
    // Fields come in pairs of name and setting; an odd one at the end is ignored. For a repeated
    // name the first pair stays.
    for (size_t i = 0; i + 1 < fields->size(); i += 2)
        lights.emplace((*fields)[i], (*fields)[i + 1] != "off");
    return true;
}

bool GetMapObjLight(std::string_view mapName)
{
    const bool* lit = FindValue(Session().Tables().mapObjLightTable, mapName);
    return !lit || *lit;
}
