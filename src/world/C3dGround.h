// The visible ground of a map: textured cells and walls with baked light, the water over them, and cell overlays.
//
// Ground cells are twice as wide as the attribute cells that actors walk on. Heights grow downwards.
#pragma once

#include "graphics/Primitives.h"
#include "resource/Attr.h"
#include "resource/WorldRes.h"

#include <memory>
#include <optional>

class CGndRes;
struct GND_SURFACE;
struct GroundData;
struct SpriteTexture;

// Both corners are included.
struct CellRect {
    Point first;
    Point last{-1, -1};
};

// For the corners (x, y), (x + 1, y), (x, y + 1) and (x + 1, y + 1) of a cell.
using CellUvs = std::array<C2dVector, 4>;
constexpr CellUvs kWholeTexture{{{0, 0}, {1, 0}, {0, 1}, {1, 1}}};

class C3dGround {
public:
    static constexpr HeightRange kNoHeights{999999, -999999};
    static constexpr int kWaterFrames = 32;

    // Builds and lights the mesh. The attribute grid must outlive the ground; the file need not.
    C3dGround(const CGndRes& file, const WORLD_LIGHT& light, const C3dAttr& attr);
    ~C3dGround();

    // Whether the file began with the ground magic.
    bool IsCurrentFormat() const { return m_isCurrentFormat; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    float CellSize() const { return m_cellSize; }
    Point WorldToCell(float x, float z) const;

    // Drawing, by ground cell (GroundDrawing.cpp). A cell is queued at most once a frame.
    void RenderCellsAndWater(const C3dMatrix& view, const CellRect& rect, bool clip);
    void RenderCellsInRect(const C3dMatrix& view, const CellRect& rect, bool clip); // no water, lightmaps or weather
    void SetWater(const WORLD_WATER& water);
    void UpdateWater(); // once a tick
    const CTexture* GetWaterTexture();

    // Overlays, by attribute cell. They follow the terrain, and draw nothing where there is no ground.
    void DrawCellTexture(const C3dMatrix& view, Point cell, Argb colour, const CTexture* texture,
                         const CellUvs& uvs = kWholeTexture) const;
    void DrawCellSprite(const C3dMatrix& view, Point cell, Argb colour, const SpriteTexture& image) const;
    void DrawGridCell(const C3dMatrix& view, Point cell, Argb colour) const;

    // Queries by ground cell (GroundQueries.cpp). Zeros off the grid; kNoHeights where there is no top surface.
    HeightRange GetCellHeightRange(Point cell) const;
    HeightRange GetRectHeightRange(const CellRect& rect) const; // zeros unless at least two cells each way
    // The water's surface over the cells, waves included; kNoHeights when they all stay dry.
    HeightRange GetWaterHeightRange(const CellRect& rect) const;
    // The distance along the ray to the cell's top, or C3dAttr::kNoHit.
    float IntersectCell(const C3dRay& ray, Point cell) const;
    // The coloured light that falls on the cell under a point; white off the grid. Safe on the loading thread.
    Rgb GetCellColor(float x, float z) const;

    // Queries by attribute cell.
    // What a sprite that stands there is multiplied by: red, green and blue, 0 to 1.
    C3dVector GetCellLightColor(Point cell) const;
    void SetCellLightColor(Point cell, const C3dVector& colour);
    Argb SampleLightmap(Point cell) const; // alpha is the shadow
    // The corners of the ground cell that holds it, at the attribute cell's heights.
    bool GetAttrCellQuad(Point cell, std::array<C3dVector, 4>& corners) const;

    static constexpr int kNoSurface = -1;

    // Surfaces are indices into the ground's own list; kNoSurface where there is none.
    struct Cell {
        std::array<float, 4> heights{};   // at the corners (x, z), (x + 1, z), (x, z + 1), (x + 1, z + 1)
        std::array<C3dVector, 4> corners; // the same corners at height 0
        int top = kNoSurface;
        int nextColumnWall = kNoSurface;
        int nextRowWall = kNoSurface;
        int lastFrameDrawn = -1;
        Rgb colour; // of the light on the cell, which models take on
    };

    // Null off the grid.
    const Cell* GetCellAddress(int x, int y) const;

private:
    struct Surface {
        std::array<C3dVector, 4> positions;
        std::array<Argb, 4> colours;
        CellUvs uvs;
        const CTexture* texture = nullptr;
        int lightmap = 0;
    };

    struct Lightmap {
        const CTexture* page = nullptr;
        std::array<LightmapCoords, 4> coords;
        std::array<Argb, 4> samples; // one for each attribute cell
    };

    class Builder;

    // The light's share of each sum of five samples' shadows or channels.
    struct CellLightMeans {
        CellLightMeans();
        std::array<float, 5 * 255 + 1> shadow;
        std::array<float, 5 * 255 + 1> colour;
    };

    void BuildLightmapAtlas(const GroundData& data);
    void BuildCellLightColors();
    static C3dVector ComputeCellLightColor(const std::array<float, 4>& heights, float groundTop, const Argb* sample,
                                           ptrdiff_t across, const CellLightMeans& means);
    bool Contains(Point cell) const { return Rect{0, 0, m_width, m_height}.Contains(cell); }
    HeightRange HeightsOf(const Cell& cell) const;                        // kNoHeights without a top surface
    std::span<const Cell> CellsOfRow(int y, int firstX, int lastX) const; // both ends in the grid
    const Surface* TopOf(Point cell) const;
    const Surface* TopUnder(Point attrCell) const;

    template <class Visit> void ForEachUndrawnCell(const CellRect& rect, Visit visit);
    void DrawWater(const C3dMatrix& view, Point cell, const Surface& top, Argb colour);
    const CTexture* FrameTexture(int frame);
    bool ProjectSurface(const C3dMatrix& view, const Surface& surface, bool clip,
                        std::array<ScreenVertex, 4>& vertices) const;

    const C3dAttr& m_attr;
    bool m_isCurrentFormat = false;
    int m_width = 0;
    int m_height = 0;
    float m_cellSize = 10;
    std::vector<Cell> m_cells; // row by row
    std::vector<Surface> m_surfaces;
    std::vector<Lightmap> m_lightmaps;
    std::vector<std::unique_ptr<CTexture>> m_lightmapPages;
    std::vector<C3dVector> m_cellLightColours; // by attribute cell

    WORLD_WATER m_water;
    std::array<const CTexture*, kWaterFrames> m_waterTextures{}; // each loaded when it is first shown
    std::optional<const CTexture*> m_waterTexture;               // the current picture, none before the first tick
    int m_waterTick = 0;
    int m_wavePhase = 0; // degrees
};
