// The two animated layers of the world map: the teleport service's arrows from the hovered map to the maps it serves,
// and the airships that fly their two fixed rounds; and the screen quads that both are drawn with.
#pragma once

#include "base/Colour.h"
#include "base/Geometry.h"
#include "graphics/Math3d.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CTexture;
class UIVkMapWnd;
struct WORLDVIEW_MAP_INFO;
struct WorldViewRect;

// A map as a stop of a route: its rectangle on the world map and its centre.
struct WORLDVIEW_POINT {
    std::string name; // with ".rsw"
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int kind = 0;
    float centreX = 0;
    float centreY = 0;
    float width = 0;
    float height = 0;

    void Set(std::string_view mapName, const WorldViewRect& rect);
};

// The arrows of the teleport service, from the hovered map to each destination the scripts gave it.
class CTulveMoveMapServiceInfo {
public:
    // Runs the scripts that fill the service's lists, after emptying them.
    CTulveMoveMapServiceInfo();
    virtual ~CTulveMoveMapServiceInfo() = default;

    // Shifts the record's map rectangle by the map's offset from the scripts, when it has one.
    static void ApplyMiniMapOffset(WORLDVIEW_MAP_INFO& record);

    void SetSource(const WORLDVIEW_MAP_INFO& hovered);
    void Update(const UIVkMapWnd& window, float seconds);
    void Draw(UIVkMapWnd& window) const;

    const std::vector<WORLDVIEW_POINT>& Targets() const { return m_targets; }
    float Progress() const { return m_progress; }

private:
    void BuildTargets(std::string_view sourceName);

    std::vector<WORLDVIEW_POINT> m_targets;
    WORLDVIEW_POINT m_source;
    std::string m_sourceName;
    float m_progress = 0; // of the arrows' growth, 0 to 1
};

// One airship's round: built when one of its stops is hovered, flown while the pointer stays on its stops.
class CFlyingShipRouteInfo {
public:
    static constexpr float kSpeed = 200; // pixels per second

    CFlyingShipRouteInfo(int kind, std::string lineTexture, Argb lineColour);
    virtual ~CFlyingShipRouteInfo() = default;

    bool IsStopMap(std::string_view mapName) const;
    // True when the ship is to be shown; builds the round from the hovered stop the first time.
    bool PrepareRoute(const WORLDVIEW_MAP_INFO* hovered);
    void Advance(UIVkMapWnd& window, float seconds);
    void Draw(UIVkMapWnd& window) const;

    int Kind() const { return m_kind; }
    const std::vector<WORLDVIEW_POINT>& Points() const { return m_points; }
    int Segment() const { return m_segment; }
    float Progress() const { return m_progress; }
    bool IsMoving() const { return m_isMoving; }

private:
    void BuildPoints(std::string_view hoveredStop);

    std::vector<WORLDVIEW_POINT> m_points; // in travel order
    int m_segment = 0;
    float m_progress = 0; // distance flown / segment length
    float m_length = 0;   // of the segment, in pixels
    float m_flown = 0;
    int m_kind = 0;
    Argb m_lineColour;
    bool m_isMoving = false;
    bool m_isBuilt = false;
    std::string m_lineTexture;
};

// Screen quads of the world map's routes.
namespace route_lines {

struct Line {
    C2dVector from;
    C2dVector to;
};

// Four corners, in the order top left, top right, bottom left, bottom right of the texture.
void DrawScreenQuad(const C2dVector (&corners)[4], const CTexture* texture, Argb colour);

// Moves the ends of a line out of the two rectangles, one pixel at a time. Nothing for a line of no length.
std::optional<Line> ClipRouteLine(Line line, const WorldViewRect& fromRect, const WorldViewRect& toRect);

// A trail of fading dashes behind a head that has flown `progress` of the segment, and the arrow at the head.
struct AirRoute {
    const CTexture* dash = nullptr;
    const CTexture* arrow = nullptr;
    float dashLength = 0;
    float dashWidth = 0;
    float offset = 0; // of the trail from the segment, along its normal
    float arrowSize = 0;
    Argb colour;
};
void DrawAirRoute(const Line& segment, float progress, const AirRoute& style);

// A body clipped to the two rectangles, grown to `progress` of its length, with its head while it still grows.
struct ServiceRoute {
    float width = 0;
    const CTexture* body = nullptr;
    const CTexture* head = nullptr;
    float headLength = 0;
    Argb colour;
};
void DrawServiceRoute(const Line& line, const WorldViewRect& fromRect, const WorldViewRect& toRect, float progress,
                      const ServiceRoute& style);

} // namespace route_lines
