// Queues the ground, its water and the pictures laid over single cells.
#include "base/CodePage.h"
#include "base/Numeric.h"
#include "core/ResMgr.h"
#include "graphics/CRenderer.h"
#include "graphics/CTexMgr.h"
#include "world/C3dGround.h"
#include "world/CWeather.h"
#include "world/Lighting.h"
#include "world/Scene.h"

#include <fmt/format.h>

namespace {

// Turns ground surfaces, water and single-cell overlays into screen quads and queues them with the
// renderer. Both render methods go through one frame stamp per cell, so a cell is drawn by
// whichever of them reaches it first in a frame. Water takes its x and z from the cell's top
// surface and its height from a wave whose phase UpdateWater moves; SetWater must drop the cached
// pictures whenever the water changes. Overlays are placed by attribute cell, four of which lie in
// one ground cell.
constexpr Argb kWaterColour{0x90FFFFFF};
constexpr int kOpaqueWaterType = 4;
constexpr int kCommonWaterTypes = 8;
constexpr int kCellsPerWaterTexture = 4;
constexpr int kPlainSurfaceAlpha = 0x80;

// Lifts an overlay towards the eye, or it would flicker against the ground that it lies in.
constexpr float kOverlayNearness = 1.002f;

// The frame is padded to two digits and the type is not: type 1, frame 5 gives "water105.jpg".
std::string WaterTextureName(int type, int frame)
{
    return fmt::format("{}\\water{}{:02}.jpg", "워터"_ko, type, frame);
}

} // namespace

// The rectangle includes both its corners and is cut to the grid, so one that lies wholly outside
// visits nothing.
template <class Visit> void C3dGround::ForEachUndrawnCell(const CellRect& rect, Visit visit)
{
    const int frame = Renderer().FrameCount();
    for (int y = std::max(rect.first.y, 0); y <= std::min(rect.last.y, m_height - 1); ++y) {
        for (int x = std::max(rect.first.x, 0); x <= std::min(rect.last.x, m_width - 1); ++x) {
            Cell& cell = m_cells[y * m_width + x];
            // The stamp is set before the visit, so a cell counts as drawn even when all its
            // surfaces turn out to be clipped. Overlapping rectangles in one frame therefore cost
            // no second projection.
            if (std::exchange(cell.lastFrameDrawn, frame) != frame)
                visit(Point{x, y}, cell);
        }
    }
}

// False when it is clipped away. Leaves the colours to the caller.
bool C3dGround::ProjectSurface(const C3dMatrix& view, const Surface& surface, bool clip,
                               std::array<ScreenVertex, 4>& vertices) const
{
    const CRenderer& renderer = Renderer();
    // The mask starts full and keeps only the edges that all four corners are beyond. Corner masks
    // 1, 1, 5, 1 leave 1, so the quad is off the screen; 1, 1, 2, 2 leave 0, because it may span
    // the screen. Without clipping it starts at 0, so the answer is true whatever the corners are,
    // but they are still projected.
    int sharedEdges = clip ? ~0 : 0;
    for (int corner = 0; corner < 4; ++corner) {
        ScreenVertex& vertex = vertices[corner];
        renderer.ProjectVertex(surface.positions[corner], view, vertex);
        vertex.u = surface.uvs[corner].x;
        vertex.v = surface.uvs[corner].y;
        sharedEdges &= EdgesPassed(vertex, renderer.ScreenSize());
    }
    return sharedEdges == 0;
}

void C3dGround::RenderCellsAndWater(const C3dMatrix& view, const CellRect& rect, bool clip)
{
    const C3dVector daylight = Weather().CombinedFactors();
    const bool isOpaqueWater = m_water.type == kOpaqueWaterType && !IsPlayerConfused();
    // Modulate also sets the alpha to 255, which is what makes this water opaque. Other water
    // keeps the alpha of 0x90 and takes no tint from the weather.
    const Argb waterColour = isOpaqueWater ? Modulate(kWaterColour, Weather().BaseFactors()) : kWaterColour;

    LIGHTMAP_QUAD quad;
    ForEachUndrawnCell(rect, [&](Point at, const Cell& cell) {
        // DrawWater needs the top's corners, so a cell without a top gets no water.
        if (cell.top != kNoSurface)
            DrawWater(view, at, m_surfaces[cell.top], waterColour);
        for (const int index : {cell.top, cell.nextRowWall, cell.nextColumnWall}) {
            if (index == kNoSurface || !ProjectSurface(view, m_surfaces[index], clip, quad.vertices))
                continue;
            const Surface& surface = m_surfaces[index];
            for (int corner = 0; corner < 4; ++corner)
                quad.vertices[corner].colour = Modulate(surface.colours[corner], daylight);
            quad.texture = surface.texture;
            quad.lightmap = m_lightmaps[surface.lightmap].page;
            quad.lightmapCoords = m_lightmaps[surface.lightmap].coords;
            Renderer().AddLightmapQuad(quad);
        }
    });
}

// Takes the same three surfaces of a cell as RenderCellsAndWater, but without water, daylight or
// lightmap. A cell that the other method has drawn in this frame is skipped here, and the reverse.
void C3dGround::RenderCellsInRect(const C3dMatrix& view, const CellRect& rect, bool clip)
{
    PRIM_QUAD quad;
    ForEachUndrawnCell(rect, [&](Point, const Cell& cell) {
        for (const int index : {cell.top, cell.nextRowWall, cell.nextColumnWall}) {
            if (index == kNoSurface || !ProjectSurface(view, m_surfaces[index], clip, quad.vertices))
                continue;
            // The stored colour is used as it is, with only its alpha replaced.
            for (int corner = 0; corner < 4; ++corner)
                quad.vertices[corner].colour = m_surfaces[index].colours[corner].WithAlpha(kPlainSurfaceAlpha);
            quad.texture = m_surfaces[index].texture;
            Renderer().AddPrimitive(quad, RenderFlags::kGround);
        }
    });
}

void C3dGround::DrawWater(const C3dMatrix& view, Point cell, const Surface& top, Argb colour)
{
    // The waves run along the diagonal, so corners 1 and 2 are always level with each other.
    const auto heightAt = [&](int corner) {
        // Corners 0 to 3 of cell (3, 5) lie on diagonals 7, 8, 8 and 9. Corner 0 of cell (4, 5) is
        // on 8 again, like the corner 1 that it touches, so the surface has no gaps between cells.
        const int diagonal = cell.x + cell.y - 1 + corner % 2 + corner / 2;
        // Whole turns of the pitch are taken off first; they would not change the sine, but they
        // would make the product large.
        const int degrees = diagonal * (ToInt(m_water.wavePitch) % 360) + m_wavePhase;
        return m_water.level + m_water.waveHeight * GetSin(degrees);
    };
    // Water is drawn only where some corner of the ground has a greater y than the middle of the
    // wave. With the middle at 5, corners at 1, 2, 3 and 5 draw nothing, and a single corner at 6
    // is enough.
    const float middle = heightAt(1);
    if (std::ranges::none_of(top.positions, [&](const C3dVector& corner) { return middle < corner.y; }))
        return;

    PRIM_QUAD quad;
    for (int corner = 0; corner < 4; ++corner) {
        const C3dVector point{top.positions[corner].x, heightAt(corner), top.positions[corner].z};
        // One picture spans four cells each way: a cell with x = 6 shows the part from 2/4 to 3/4,
        // and x = 7 the part from 3/4 to 1, so the next cell starts again at 0.
        const float u = static_cast<float>(cell.x % kCellsPerWaterTexture + corner % 2) / kCellsPerWaterTexture;
        const float v = static_cast<float>(cell.y % kCellsPerWaterTexture + corner / 2) / kCellsPerWaterTexture;
        quad.vertices[corner] = Renderer().ProjectVertex(point, view, colour, u, v);
    }
    // The first three corners decide for the whole quad. One that runs clockwise on the screen, or
    // has shrunk to a line, is dropped.
    if (!RunsAnticlockwise(quad.vertices[0], quad.vertices[1], quad.vertices[2]))
        return;
    // Water drawn before its first tick starts the animation there.
    if (!m_waterTexture)
        UpdateWater();
    quad.texture = *m_waterTexture;
    Renderer().AddPrimitive(quad, RenderFlags::kAlpha);
}

void C3dGround::SetWater(const WORLD_WATER& water)
{
    m_water = water;
    // Each picture shows for one tick at least: the picture is the tick divided by the interval.
    m_water.animationInterval = std::max(water.animationInterval, 1);
    // The cached pictures belong to the former type, so FrameTexture has to look each one up
    // again. The wave phase is left as it is.
    m_waterTextures = {};
    m_waterTexture.reset();
    m_waterTick = 0;
}

void C3dGround::UpdateWater()
{
    const int64_t cycle = int64_t{kWaterFrames} * m_water.animationInterval; // past an int for long intervals
    // The tick stays below the cycle, so the division in the next line gives a valid picture
    // index. With an interval of 3, ticks 0 to 2 show picture 0 and tick 3 shows picture 1.
    m_waterTick = m_waterTick + 1 >= cycle ? 0 : m_waterTick + 1;
    m_waterTexture = FrameTexture(m_waterTick / m_water.animationInterval);
    // Keeps the phase between -179 and 180. From 175 with a speed of 10, the sum 364 wraps to 4,
    // which gives -175, the same angle as 185.
    m_wavePhase = Wrap(m_wavePhase + ToInt(m_water.waveSpeed) % 360 + 179, 360) - 179;
}

// Chooses the picture for the present tick without advancing it, so asking for the texture moves
// neither the animation nor the waves.
const CTexture* C3dGround::GetWaterTexture()
{
    if (!m_waterTexture)
        m_waterTexture = FrameTexture(m_waterTick / m_water.animationInterval);
    return *m_waterTexture;
}

const CTexture* C3dGround::FrameTexture(int frame)
{
    // A reference into the cache, so that the assignment below fills the slot for later ticks.
    const CTexture*& texture = m_waterTextures[frame];
    if (!texture) {
        // Tested for each frame by itself. When type 10 has no picture of its own for frame 5,
        // type 10 % 8 = 2 supplies "water205.jpg"; for types 0 to 7 both names are the same.
        const bool hasOwnSet = ResMgr().IsExist(WaterTextureName(m_water.type, frame));
        const int type = hasOwnSet ? m_water.type : m_water.type % kCommonWaterTypes;
        texture = TexMgr().GetTexture(WaterTextureName(type, frame));
    }
    return texture;
}

void C3dGround::DrawCellTexture(const C3dMatrix& view, Point cell, Argb colour, const CTexture* texture,
                                const CellUvs& uvs) const
{
    std::array<C3dVector, 4> corners;
    if (!GetAttrCellQuad(cell, corners))
        return;

    // Shrunk to the attribute cell's quarter in x and z only where the heights are that cell's already; over the
    // ground cell's own heights, they are halved along its edges with the corners.
    const bool hasOwnHeights = m_attr.GetCell(cell.x, cell.y) != nullptr;
    // Blends between the four corners, first across and then down. Heights 0, 4, 8 and 12 give 2
    // and 10 halfway across, and 6 in the centre.
    const auto heightAt = [&](float across, float down) {
        const float low = corners[0].y + (corners[1].y - corners[0].y) * across;
        const float high = corners[2].y + (corners[3].y - corners[2].y) * across;
        return low + (high - low) * down;
    };
    PRIM_QUAD quad{.texture = texture, .blend = kBlendAlpha};
    for (int corner = 0; corner < 4; ++corner) {
        // The cell's parity picks its half of the ground cell: an odd x runs from 0.5 to 1, an
        // even one from 0 to 0.5.
        const float across = static_cast<float>(cell.x % 2 + corner % 2) / 2;
        const float down = static_cast<float>(cell.y % 2 + corner / 2) / 2;
        const C3dVector point{corners[0].x + m_cellSize * across,
                              hasOwnHeights ? corners[corner].y : heightAt(across, down),
                              corners[0].z + m_cellSize * down};
        ScreenVertex& vertex = quad.vertices[corner];
        vertex = Renderer().ProjectVertex(point, view, colour, uvs[corner].x, uvs[corner].y);
        // Only the depth changes: x and y stay as projected, so the overlay does not shift on the
        // screen. The z has to be worked out again from the new rhw, or the two would disagree.
        vertex.rhw *= kOverlayNearness;
        vertex.z = CalcZDepth(vertex.rhw);
    }
    Renderer().AddPrimitive(quad, RenderFlags::kAlpha);
}

void C3dGround::DrawCellSprite(const C3dMatrix& view, Point cell, Argb colour, const SpriteTexture& image) const
{
    const auto [left, top, right, bottom] = image.uv;
    // Corners go left to right, then top to bottom, the order that DrawCellTexture expects.
    DrawCellTexture(view, cell, colour, image.texture, {{{left, top}, {right, top}, {left, bottom}, {right, bottom}}});
}

void C3dGround::DrawGridCell(const C3dMatrix& view, Point cell, Argb colour) const
{
    // Spares the texture look-up for cells that have no ground under them.
    if (TopUnder(cell))
        DrawCellTexture(view, cell, colour, TexMgr().GetTexture("grid.tga"));
}
