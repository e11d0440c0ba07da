// The part of the map's picture around the player, and the marks on it.
#include "gamemode/Minimap.h"

#include "actor/CGameActor.h"
#include "base/Clock.h"
#include "base/CodePage.h"
#include "base/Numeric.h"
#include "gamemode/CGameMode.h"
#include "graphics/CRenderer.h"
#include "graphics/CTexMgr.h"
#include "resource/Attr.h"
#include "script/CTownInfoMgr.h"
#include "session/CSession.h"
#include "ui/framework/SendToWindow.h"
#include "ui/framework/UIWindowMgr.h"
#include "world/Scene.h"

namespace {

constexpr int kSide = 128;
constexpr int kMargin = 16;
constexpr Argb kPlain{0xFFFFFFFF};

// The numbers are those of the arrows' pictures.
enum class Edge { None = 0, Left = 1, Right = 2, Top = 3, Bottom = 4 };

struct Spot {
    C2dVector centre;
    float radius = 0;
    Edge edge = Edge::None; // that it had to be pulled back over

    Rect Box() const
    {
        return Rect::FromEdges(ToInt(centre.x - radius), ToInt(centre.y - radius), ToInt(centre.x + radius),
                               ToInt(centre.y + radius));
    }
};

// Where one frame's minimap lies, on the screen and on the map.
class MinimapView {
public:
    MinimapView(Size mapCells, Point playerCell, float zoom)
        : m_cells{static_cast<float>(mapCells.width), static_cast<float>(mapCells.height)},
          m_square{Renderer().Width() - kSide - kMargin, kMargin, kSide, kSide}
    {
        const float span = 1 / std::max(zoom, 1.0f);
        const C2dVector player = OnPicture(playerCell);
        const float left = std::clamp(player.x - span / 2, 0.0f, 1 - span);
        const float top = std::clamp(player.y - span / 2, 0.0f, 1 - span);
        m_window = {left, top, left + span, top + span};
    }

    const Rect& Square() const { return m_square; }
    const UvRect& Window() const { return m_window; }

    // Pulled inside the square where it would stick out.
    std::optional<Spot> Place(Point cell, float radius) const
    {
        if (cell.x < 0 || cell.y < 0)
            return std::nullopt;
        const C2dVector at = OnPicture(cell);
        const C2dVector wanted{(at.x - m_window.left) * kSide / (m_window.right - m_window.left),
                               (at.y - m_window.top) * kSide / (m_window.bottom - m_window.top)};
        const C2dVector inside{std::clamp(wanted.x, radius, kSide - radius),
                               std::clamp(wanted.y, radius, kSide - radius)};
        Spot spot{{m_square.x + inside.x, m_square.y + inside.y}, radius};
        if (wanted.x != inside.x)
            spot.edge = wanted.x < inside.x ? Edge::Left : Edge::Right;
        else if (wanted.y != inside.y)
            spot.edge = wanted.y < inside.y ? Edge::Top : Edge::Bottom;
        return spot;
    }

    std::optional<Spot> PlaceInside(Point cell, float radius) const
    {
        const std::optional<Spot> spot = Place(cell, radius);
        return spot && spot->edge == Edge::None ? spot : std::nullopt;
    }

private:
    // From 0 to 1. The picture is square, with the map in its middle and north at the top.
    C2dVector OnPicture(Point cell) const
    {
        const float longer = std::max({m_cells.x, m_cells.y, 1.0f});
        return {0.5f + (cell.x - m_cells.x / 2) / longer, 0.5f - (cell.y - m_cells.y / 2) / longer};
    }

    C2dVector m_cells;
    Rect m_square;
    UvRect m_window;
};

const CTexture* Picture(std::string_view name)
{
    return TexMgr().GetTexture("유저인터페이스\\"_ko + std::string(name));
}

// The map's picture is never drawn from a reduced copy; the marks follow the texture setting.
const CTexture* FullSizePicture(std::string_view name)
{
    const int reduction = TexMgr().Reduction();
    TexMgr().SetReduction(1);
    const CTexture* texture = Picture(name);
    TexMgr().SetReduction(reduction);
    return texture;
}

// The world name loses its extension; a name too short to have one cuts into the folder instead.
std::string MinimapPictureName(std::string_view worldName)
{
    constexpr size_t kExtensionSize = 4;
    std::string name = "map\\" + std::string(worldName);
    name.resize(name.size() - kExtensionSize); // the folder alone is as long as an extension
    return name + ".bmp";
}

void DrawScreenQuad(const Rect& box, Argb colour, const CTexture* texture = nullptr, const UvRect& uv = {},
                    int degrees = 0)
{
    PRIM_QUAD quad = PRIM_QUAD::OfPixels(box.x, box.y, box.width, box.height);
    quad.SetTexture(texture, uv).SetColour(colour).Rotate(degrees, box.x + box.width / 2.0f, box.y + box.height / 2.0f);
    Renderer().AddPrimitive(quad, RenderFlags::kScreen);
}

Rect Grown(const Rect& box, int x, int y)
{
    return {box.x - x, box.y - y, box.width + 2 * x, box.height + 2 * y};
}

void DrawTriangle(const MinimapView& view, const MemberMark& mark)
{
    if (const std::optional<Spot> spot = view.PlaceInside(mark.cell, 2)) {
        CGameMode::DrawTriangleMarker(spot->centre.x, spot->centre.y, spot->radius + 1, Argb(0xAAFFFFFF));
        CGameMode::DrawTriangleMarker(spot->centre.x, spot->centre.y, spot->radius, mark.colour);
    }
}

void DrawSquare(const MinimapView& view, const MemberMark& mark)
{
    if (const std::optional<Spot> spot = view.PlaceInside(mark.cell, 2)) {
        DrawScreenQuad(Grown(spot->Box(), 1, 1), Argb(0x99FFFFFF));
        DrawScreenQuad(spot->Box(), mark.colour);
    }
}

void DrawCross(const MinimapView& view, const CompassMark& mark)
{
    constexpr int kArm = 3;
    if (const std::optional<Spot> spot = view.PlaceInside(mark.cell, 1)) {
        DrawScreenQuad(Grown(spot->Box(), kArm, 0), mark.colour);
        DrawScreenQuad(Grown(spot->Box(), 0, kArm), mark.colour);
    }
}

void DrawEdgeArrow(const Spot& spot)
{
    DrawScreenQuad(spot.Box(), kPlain, Picture(fmt::format("basic_interface\\quest_arrow{}.bmp", Raw(spot.edge))));
}

// An arrow at the edge points to it while it is out of view.
void DrawDestination(const MinimapView& view, Point cell, std::string_view picture)
{
    const std::optional<Spot> spot = view.Place(cell, 4);
    if (spot && spot->edge != Edge::None)
        DrawEdgeArrow(*spot);
    else if (spot)
        DrawScreenQuad(spot->Box(), kPlain, Picture(picture));
}

void DrawPlayerArrow(const MinimapView& view, const CGameActor& player)
{
    const std::optional<Spot> spot = view.PlaceInside(player.GetCell(), 5);
    if (!spot)
        return;
    const CTexture* arrow = Picture("map\\map_arrow.bmp");
    const int degrees = Wrap(ToInt(180 - player.m_heading), 360);
    Rect shadow = Grown(spot->Box(), 2, 2);
    shadow.height += 2;
    DrawScreenQuad(shadow, Argb(0x77333333), arrow, {}, degrees);
    DrawScreenQuad(spot->Box(), kPlain, arrow, {}, degrees);
}

void DrawPings(const MinimapView& view)
{
    std::map<uint32_t, BossMarker>& pings = Session().m_map.mapArrowMap;
    for (auto& [id, ping] : pings) {
        DrawSquare(view, {ping.cell, Argb(0xFFFF0000)});
        --ping.life;
    }
    std::erase_if(pings, [](const auto& entry) { return entry.second.life <= 0; });
}

void DrawBoss(const MinimapView& view, Point cell)
{
    if (const std::optional<Spot> spot = view.Place(cell, 6))
        DrawScreenQuad(spot->Box(), kPlain, Picture("map\\bossmonster.bmp"));
}

// Their icons are buttons of the window, which is told where they belong.
void PlaceFacilities(const MinimapView& view, std::string_view worldName)
{
    for (int index = 0;; ++index) {
        const TOWN_INFO facility = TownInfoMgr().GetTownInfo(worldName, index);
        if (facility.name.empty())
            return;
        const std::optional<Spot> spot = view.Place({facility.x, facility.y}, 6);
        if (!spot)
            continue;
        const bool isInView = spot->edge == Edge::None;
        SendToWindow(WindowId::MinimapZoom, WindowMsg::Command,
                     isInView ? ButtonId::ShowMapMark : ButtonId::HideMapMark, index, spot->Box().x, spot->Box().y);
        if (!isInView)
            DrawEdgeArrow(*spot);
    }
}

void DrawMinimapMarkers(const MinimapView& view, const MinimapMarks& marks)
{
    for (const auto& [id, mark] : marks.party)
        DrawSquare(view, mark);
    for (const auto& [id, mark] : marks.guild) {
        if (!marks.party.contains(id))
            DrawTriangle(view, mark);
    }
    for (const auto& [id, mark] : marks.quests) {
        if (mark.icon != 0)
            DrawDestination(view, mark.cell, fmt::format("basic_interface\\quest_{}.bmp", mark.icon));
    }
    DrawDestination(view, Session().m_storeSearch.storeCell, "basic_interface\\search_store.bmp");
}

void DrawCompassMarks(const MinimapView& view, std::map<uint32_t, CompassMark>& marks)
{
    constexpr uint32_t kPassingLifeMs = 15'000;
    constexpr uint32_t kBlinkMs = 1000;
    std::erase_if(marks, [](const std::pair<const uint32_t, CompassMark>& entry) {
        return entry.second.type == 0 && ElapsedSince(entry.second.time) > kPassingLifeMs;
    });
    for (const auto& [id, mark] : marks) {
        if (ElapsedSince(mark.time) % kBlinkMs < kBlinkMs / 2)
            DrawCross(view, mark);
    }
}

} // namespace

// Queued as a quad whose fourth corner repeats the second, so that its second triangle has no area. It lies at the
// depth of the marks, but keeps the screen's nearness, which is what puts it in the screen list above the map.
void CGameMode::DrawTriangleMarker(float x, float y, float size, Argb colour)
{
    constexpr float kMarkRhw = 0.0999f;
    const float halfBase = std::sqrt(3.0f) * size;
    PRIM_QUAD quad = PRIM_QUAD::OfRect(x - halfBase, y - 2 * size, x + halfBase, y + size);
    std::array<ScreenVertex, 4>& corner = quad.vertices; // top left, top right, bottom left, bottom right so far
    corner[0].x = x;
    corner[1] = corner[2];
    corner[2] = corner[3];
    corner[3] = corner[1];
    for (ScreenVertex& vertex : corner)
        vertex.z = CalcZDepth(kMarkRhw);
    Renderer().AddPrimitive(quad.SetColour(colour), RenderFlags::kScreen);
}

void DrawMapArrows(CGameMode& mode)
{
    const CGameActor* player = CurrentPlayerActor();
    const C3dAttr* attr = CurrentAttr();
    if (!player || !attr || !WindowMgr().IsOpen(WindowId::MinimapZoom))
        return;
    const MinimapOptions& options = WindowMgr().m_layout.minimap;
    const MinimapView view({attr->Width(), attr->Height()}, player->GetCell(), options.zoom);

    DrawScreenQuad(view.Square(), options.colour, FullSizePicture(MinimapPictureName(mode.GetMapName())),
                   view.Window());

    DrawPlayerArrow(view, *player);
    DrawPings(view);
    if (mode.m_marks.showBoss)
        DrawBoss(view, mode.m_marks.bossCell);
    if (options.showFacilities)
        PlaceFacilities(view, mode.GetMapName());
    DrawMinimapMarkers(view, mode.m_marks);
    DrawCompassMarks(view, mode.m_marks.compass);
}

void CGameMode::RemoveCompassMark(uint32_t markId)
{
    m_marks.compass.erase(markId);
}
