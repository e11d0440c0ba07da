// Everything queued for one frame, and the way it is ordered and merged into draws. Private to graphics/.
#pragma once

#include "graphics/CRenderer.h"

#include <optional>

struct TextureStore;

struct FrameSettings {
    std::optional<Argb> clearColour;
    std::optional<DeviceFog> fog;
    bool isTrilinear = false;
    Size screen; // that the device draws on; the grid that finds overlaps covers no more of it
};

class RenderFrame {
public:
    RenderFrame();

    // Empties the frame and keeps its memory.
    void Reset();

    // Four vertices are a quad; any other number is taken three at a time.
    void Add(std::span<const ScreenVertex> vertices, const CTexture* texture, BlendPair blend, int flags);
    void AddLit(const LIGHTMAP_QUAD& quad);

    // Sorts and merges what was queued; queuing more undoes it.
    void Prepare();
    // Draws what is queued so far of the lists drawn first, the ground and the models, in these settings, so that the
    // driver works on them while the rest is queued; not while a texture queued has pixels to send. Rasterise keeps
    // them where they begin the whole frame exactly.
    void SendEarly(GlDevice& device, const FrameSettings& now);
    // The device has drawn something else since.
    void DropEarly() { m_early.isSent = false; }
    bool HasSentEarly() const { return m_early.isSent; }
    // Sends the rasterised frame's geometry again, for Redraw.
    void SendGeometry(GlDevice& device) const;
    DrawStatistics Rasterise(GlDevice& device);
    // Draws the rasterised frame again from the geometry and textures that are already on the device.
    void Redraw(GlDevice& device) const;
    std::vector<QueuedPrimitive> Primitives() const;
    // What nearly every frame on a map draws in, for the device to get ready for before the first one.
    std::vector<DrawState> UsualStates(bool isTrilinear) const;

    FrameSettings settings;

private:
    static constexpr uint32_t kNoSlot = UINT32_MAX;
    static constexpr size_t kListCount = static_cast<size_t>(RenderList::Screen) + 1;

    // Where an item's corners lie; anywhere when the device clips it, and nowhere when every corner lies behind the
    // eye, where the device clips all of it.
    struct Bounds {
        float left = 0, top = 0, right = 0, bottom = 0;
        bool isEverywhere = false;
        bool isNowhere = false;
    };

    struct Item {
        Bounds bounds; // in the lists kept in order only: their items are merged by where they lie
        uint32_t firstVertex;
        uint32_t vertexCount;
        uint32_t texture; // slots of m_textures
        uint32_t lightmap;
        int flags;
        RenderList list;
        BlendPair blend;
        bool repeats;
    };

    struct Rank {
        uint64_t key; // the place in its list
        uint32_t item;
    };

    struct Slot {
        std::shared_ptr<TextureStore> store;
        const CTexture* texture;
    };

    struct Batch {
        DrawState state;
        size_t firstIndex;
        size_t indexCount;
    };

    // The cells of a coarse screen grid that an item may touch, inclusive.
    struct CellSpan {
        int left, top, right, bottom;
    };

    // A cell of the grid. It counts for the list being merged only while its mark is that list's.
    struct Cell {
        uint32_t mark = 0;
        uint32_t top = 0;  // one more than the latest group that touches it
        uint32_t head = 0; // its latest entry
    };

    // An item in a cell of the grid, chained to the one that came to the cell before it. Its bounds are at hand to
    // tell most of the items that it does not overlap.
    struct CellEntry {
        float left, top, right, bottom;
        uint32_t item, group, next;
    };

    // Items of one state that can be drawn together, since nothing that overlaps them lies between them.
    struct Group {
        uint32_t firstItem; // the items are chained by m_nextInGroup
        uint32_t lastItem;
        uint32_t firstEntry; // the cell entries made before the group are of items drawn before it
    };

    // The corners of an item as they are compared, and the lines through each two of them with how far the corners
    // reach across each.
    struct Outline {
        struct Line {
            double nx, ny, lengthSquared; // the line's normal, not of unit length
            double least, most;
        };
        std::array<C2dVector, 4> corners;
        std::array<Line, 6> lines;
        int cornerCount;
        int lineCount; // of those between two corners apart
    };

    // A state met in the list being merged. Within one list, the texture, the lightmap, the blend and the repeating
    // decide the whole state; the states of one texture are chained.
    struct ListState {
        uint32_t lightmap;
        BlendPair blend;
        bool repeats;
        uint32_t next;
        uint32_t latestGroup; // kNoSlot while no group has it
    };

    void Push(std::span<const ScreenVertex> vertices, Item item);
    uint32_t SlotOf(const CTexture* texture);
    static void Sort(std::vector<Rank>& ranks, std::vector<Rank>& spare);
    DrawState StateOf(const Item& item) const;
    static bool IsSameState(const Item& a, const Item& b);
    uint32_t ListStateOf(const Item& item);
    void BuildBatches(size_t listCount = kListCount);
    bool BeginsWithEarly() const;
    void BatchInOrder(std::span<const Rank> ranks);
    void BatchByTexture(std::span<const Rank> ranks);
    void AddIndices(const Item& item);
    static void FindBounds(std::span<const ScreenVertex> vertices, Bounds& bounds); // of a bounds still empty
    CellSpan ScreenCells() const;
    static CellSpan CellsOf(const Bounds& bounds, const CellSpan& screen);
    int CornersOf(uint32_t item, std::array<C2dVector, 4>& corners) const;
    uint32_t OutlineOf(uint32_t item);
    static bool ApartAcrossEdges(const Outline& a, const Outline& b);
    bool Overlap(uint32_t a, uint32_t b);
    bool OverlapsLaterThan(uint32_t group, uint32_t item, const CellSpan& cells);
    void MarkCells(const CellSpan& cells, uint32_t item, uint32_t group);

    // What was drawn early, to be matched against the start of the whole frame.
    struct Early {
        bool isSent = false;
        FrameSettings settings;
        size_t slotCount = 0; // the textures queued by then
        std::vector<uint32_t> indices;
        std::vector<Batch> batches;
    };

    uint64_t m_serial = 0;
    bool m_isPrepared = false;
    CTexture m_white;
    std::vector<ScreenVertex> m_vertices;
    std::vector<LightmapCoords> m_lightmapCoords;
    std::vector<Item> m_items;
    std::array<std::vector<Rank>, kListCount> m_ranks; // by list
    std::vector<Rank> m_spareRanks;
    std::vector<Slot> m_textures;
    std::vector<uint32_t> m_indices;
    std::vector<Batch> m_batches;
    // Merging a list kept in order; kept from frame to frame for their memory.
    std::vector<Group> m_groups;
    std::vector<ListState> m_listStates;
    std::vector<uint32_t> m_firstListState; // by texture slot
    std::vector<uint32_t> m_nextInGroup;
    std::vector<Cell> m_cells;
    uint32_t m_cellMark = 0;
    std::vector<CellEntry> m_cellEntries;
    std::vector<uint32_t> m_lastAskedBy; // by item: one more than the item that last compared itself with it
    std::vector<Outline> m_outlines;
    std::vector<uint32_t> m_outlineOf; // by item
    Early m_early;
};
