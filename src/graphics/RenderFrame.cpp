// The render lists: which one a primitive joins, how each is ordered and how each is drawn.
#include "graphics/RenderFrame.h"

#include "base/Numeric.h"
#include "graphics/TextureStore.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

namespace {

constexpr size_t kQuadVertices = 4;
constexpr int kGridSide = 64; // cells across and down
constexpr float kGridCellPixels = 128;

enum class Order { ByTexture, FarToNear, AsQueued };

struct ListRule {
    Order order;
    DrawState::Depth depth;
    DrawState::AlphaTest alphaTest;
    std::optional<BlendPair> blend; // nothing: each record's own
    bool takesFog = true;
};

using enum DrawState::Depth;
using enum DrawState::AlphaTest;

// In the order of RenderList.
constexpr ListRule kListRules[] = {
    {Order::ByTexture, TestAndWrite, Cutout, kBlendReplace},                       // Opaque
    {Order::ByTexture, TestAndWrite, Cutout, kBlendReplace},                       // Ground
    {Order::ByTexture, Test, None, BlendPair{Blend::One, Blend::SrcAlpha}, false}, // GroundLight
    {Order::ByTexture, TestAndWrite, Cutout, kBlendReplace},                       // Lightmap
    {Order::FarToNear, TestAndWrite, Visible, kBlendAlpha},                        // Body
    {Order::FarToNear, Test, None, kBlendAlpha},                                   // Alpha
    {Order::ByTexture, Test, None, kBlendAdditive},                                // Additive: any order adds up alike
    {Order::AsQueued, Test, None, std::nullopt},                                   // OwnBlend
    {Order::FarToNear, Test, None, kBlendAlpha},                                   // Late
    {Order::AsQueued, Ignore, None, kBlendAlpha, false},                           // Screen
};
static_assert(std::size(kListRules) == Raw(RenderList::Screen) + 1);

const ListRule& RuleOf(RenderList list)
{
    return kListRules[Raw(list)];
}

float NearnessOf(std::span<const ScreenVertex> vertices)
{
    return (vertices[0].rhw + vertices[1].rhw) / 2;
}

RenderList ListOf(int flags, float nearness)
{
    constexpr float kLeastScreenRhw = 0.999f;
    if ((flags & RenderFlags::kOwnBlend) == RenderFlags::kOwnBlend)
        return RenderList::OwnBlend;
    if (flags & RenderFlags::kLateBit)
        return nearness >= kLeastScreenRhw ? RenderList::Screen : RenderList::Late;
    if (flags & RenderFlags::kAdditiveBit)
        return RenderList::Additive;
    if (flags & RenderFlags::kBodyBit)
        return RenderList::Body;
    if (flags & RenderFlags::kAlpha)
        return RenderList::Alpha;
    if (flags & RenderFlags::kGroundLight)
        return RenderList::GroundLight;
    return flags & RenderFlags::kGround ? RenderList::Ground : RenderList::Opaque;
}

BlendPair BlendOf(RenderList list, int flags, BlendPair own)
{
    if (!RuleOf(list).blend)
        return own;
    return flags & RenderFlags::kAdditiveBit ? kBlendAdditive : *RuleOf(list).blend;
}

// Integers in the order of the floats. Unlike the floats, they can be sorted when one is not a number.
uint32_t SortableBits(float value)
{
    const auto bits = std::bit_cast<uint32_t>(value);
    return bits >> 31 ? ~bits : bits | 1u << 31;
}

// A picture that is shown once is clamped, so that its opposite edge does not shine through.
bool Repeats(std::span<const ScreenVertex> vertices)
{
    constexpr float kReach = 0.501f; // from the middle
    return std::any_of(vertices.begin(), vertices.end(), [](const ScreenVertex& vertex) {
        return std::abs(vertex.u - 0.5f) > kReach || std::abs(vertex.v - 0.5f) > kReach;
    });
}

DrawState::Filter FilterOf(TextureKind kind, bool isTrilinear)
{
    if (kind == TextureKind::Window)
        return DrawState::Filter::Nearest;
    return kind == TextureKind::Picture && isTrilinear ? DrawState::Filter::Trilinear : DrawState::Filter::Linear;
}

// Each list with the kind of picture that it mostly holds.
struct UsualDraw {
    RenderList list;
    TextureKind kind;
    bool repeats = false;
};

constexpr UsualDraw kUsualDraws[] = {
    {RenderList::Opaque, TextureKind::Picture},       // models
    {RenderList::Opaque, TextureKind::Picture, true}, // models whose pictures repeat across a face
    {RenderList::Lightmap, TextureKind::Picture},     // the ground
    {RenderList::Body, TextureKind::Sprite},          // figures
    {RenderList::Alpha, TextureKind::Sprite},         // shadows, balloons and digits in the scene
    {RenderList::Additive, TextureKind::Picture},     // light
    {RenderList::Screen, TextureKind::Window},        // windows
    {RenderList::Screen, TextureKind::Picture},       // pictures laid on the screen
};

} // namespace

RenderFrame::RenderFrame()
    : m_white(Image({1, 1}, Argb(0xFFFFFFFF)), TextureKind::Window), m_cells(size_t{kGridSide} * kGridSide)
{
    Reset();
}

void RenderFrame::Reset()
{
    static uint64_t lastSerial = 0;
    m_serial = ++lastSerial;
    m_isPrepared = false;
    m_early.isSent = false;
    settings = {};
    m_vertices.clear();
    m_lightmapCoords.clear();
    m_items.clear();
    for (std::vector<Rank>& ranks : m_ranks)
        ranks.clear();
    m_textures.clear();
}

uint32_t RenderFrame::SlotOf(const CTexture* texture)
{
    const std::shared_ptr<TextureStore>& store = (texture ? *texture : m_white).Store();
    if (store->frameSerial != m_serial) {
        store->frameSerial = m_serial;
        store->frameSlot = static_cast<uint32_t>(m_textures.size());
        m_textures.push_back({store, texture});
    }
    return store->frameSlot;
}

void RenderFrame::Add(std::span<const ScreenVertex> vertices, const CTexture* texture, BlendPair blend, int flags)
{
    const RenderList list = ListOf(flags, NearnessOf(vertices));
    Push(vertices, {.texture = SlotOf(texture),
                    .lightmap = kNoSlot,
                    .flags = flags,
                    .list = list,
                    .blend = BlendOf(list, flags, blend)});
}

void RenderFrame::AddLit(const LIGHTMAP_QUAD& quad)
{
    m_lightmapCoords.resize(m_vertices.size());
    m_lightmapCoords.insert(m_lightmapCoords.end(), quad.lightmapCoords.begin(), quad.lightmapCoords.end());
    Push(quad.vertices, {.texture = SlotOf(quad.texture),
                         .lightmap = SlotOf(quad.lightmap),
                         .list = RenderList::Lightmap,
                         .blend = kBlendReplace});
}

void RenderFrame::Push(std::span<const ScreenVertex> vertices, Item item)
{
    if (m_textures[item.texture].store->extent.IsEmpty())
        return;
    const bool repeats = Repeats(vertices);
    uint64_t key = 0;
    const Order order = RuleOf(item.list).order;
    if (order == Order::FarToNear)
        key = SortableBits(NearnessOf(vertices));
    else if (order == Order::ByTexture)
        key = uint64_t{item.texture} << 33 | uint64_t{item.lightmap} << 1 | repeats;
    m_isPrepared = false;
    m_ranks[Raw(item.list)].push_back({key, static_cast<uint32_t>(m_items.size())});

    // Written field by field where they stay: a record assembled on the stack and copied whole is read back wider than
    // it was written, which stalls the processor.
    Item& queued = m_items.emplace_back();
    queued.firstVertex = static_cast<uint32_t>(m_vertices.size());
    queued.vertexCount = static_cast<uint32_t>(vertices.size());
    queued.texture = item.texture;
    queued.lightmap = item.lightmap;
    queued.flags = item.flags;
    queued.list = item.list;
    queued.blend = item.blend;
    queued.repeats = repeats;
    if (order != Order::ByTexture) // found while the corners are at hand
        FindBounds(vertices, queued.bounds);
    m_vertices.insert(m_vertices.end(), vertices.begin(), vertices.end());
}

// By key, and equal keys in the order queued. A byte at a time from the lowest, so that each pass keeps the order of
// the one before; a byte that no two keys differ in takes no pass.
void RenderFrame::Sort(std::vector<Rank>& ranks, std::vector<Rank>& spare)
{
    constexpr size_t kFewest = 32; // shorter lists are sorted by insertion
    constexpr int kBytes = 8, kValues = 256;
    if (ranks.size() < kFewest) {
        for (size_t i = 1; i < ranks.size(); ++i) {
            const Rank rank = ranks[i];
            size_t place = i;
            for (; place > 0 && rank.key < ranks[place - 1].key; --place)
                ranks[place] = ranks[place - 1];
            ranks[place] = rank;
        }
        return;
    }
    uint64_t anyBits = 0, allBits = ~uint64_t{0};
    for (const Rank& rank : ranks) {
        anyBits |= rank.key;
        allBits &= rank.key;
    }
    const uint64_t differing = anyBits ^ allBits;
    int passes[kBytes], passCount = 0;
    for (int byte = 0; byte < kBytes; ++byte) {
        if (differing >> (byte * 8) & 0xFF)
            passes[passCount++] = byte;
    }
    if (passCount == 0)
        return;

    std::array<std::array<uint32_t, kValues>, kBytes> counts;
    for (int pass = 0; pass < passCount; ++pass)
        counts[pass].fill(0);
    for (const Rank& rank : ranks) {
        for (int pass = 0; pass < passCount; ++pass)
            ++counts[pass][rank.key >> (passes[pass] * 8) & 0xFF];
    }
    spare.resize(ranks.size());
    std::span<Rank> from = ranks, to = spare;
    for (int pass = 0; pass < passCount; ++pass) {
        uint32_t next = 0;
        for (uint32_t& count : counts[pass])
            next += std::exchange(count, next);
        const int shift = passes[pass] * 8;
        for (const Rank& rank : from)
            to[counts[pass][rank.key >> shift & 0xFF]++] = rank;
        std::swap(from, to);
    }
    // Each list keeps its own memory, so that none grows again in a later frame.
    if (from.data() != ranks.data())
        std::ranges::copy(from, ranks.begin());
}

DrawState RenderFrame::StateOf(const Item& item) const
{
    const ListRule& rule = RuleOf(item.list);
    TextureStore& texture = *m_textures[item.texture].store;
    // A source factor that ignores alpha would show the colour hidden in transparent texels.
    const bool mustDropHoles = !rule.blend && item.blend.source != Blend::SrcAlpha;
    return {.texture = &texture.onDevice,
            .lightmap = item.lightmap == kNoSlot ? nullptr : &m_textures[item.lightmap].store->onDevice,
            .blend = item.blend,
            .filter = FilterOf(texture.kind, settings.isTrilinear),
            .depth = rule.depth,
            .alphaTest = mustDropHoles ? Visible : rule.alphaTest,
            .repeats = item.repeats,
            .isFogged = rule.takesFog && settings.fog};
}

// Within one list, where the rule gives the rest.
bool RenderFrame::IsSameState(const Item& a, const Item& b)
{
    return a.texture == b.texture && a.lightmap == b.lightmap && a.blend == b.blend && a.repeats == b.repeats;
}

// The list state of an item of the list being merged, which is new when no earlier item had it.
uint32_t RenderFrame::ListStateOf(const Item& item)
{
    uint32_t& first = m_firstListState[item.texture];
    for (uint32_t state = first; state != kNoSlot; state = m_listStates[state].next) {
        const ListState& known = m_listStates[state];
        if (known.lightmap == item.lightmap && known.blend == item.blend && known.repeats == item.repeats)
            return state;
    }
    m_listStates.push_back({.lightmap = item.lightmap,
                            .blend = item.blend,
                            .repeats = item.repeats,
                            .next = first,
                            .latestGroup = kNoSlot});
    return first = static_cast<uint32_t>(m_listStates.size() - 1);
}

void RenderFrame::Prepare()
{
    if (!std::exchange(m_isPrepared, true))
        BuildBatches();
}

// Where the device clips a vertex behind the eye, the item may reach anywhere; so may one whose corners lie so far off
// that the sums below would lose the pixels.
void RenderFrame::FindBounds(std::span<const ScreenVertex> vertices, Bounds& bounds)
{
    constexpr float kFarthest = 1e6f; // pixels
    float left = kFarthest, top = kFarthest, right = -kFarthest, bottom = -kFarthest;
    bool isEverywhere = false, isBehind = true;
    for (const ScreenVertex& vertex : vertices) {
        isEverywhere |= !(vertex.rhw > 0) | !(std::abs(vertex.x) < kFarthest) | !(std::abs(vertex.y) < kFarthest);
        isBehind &= vertex.rhw < 0;
        left = std::min(left, vertex.x);
        top = std::min(top, vertex.y);
        right = std::max(right, vertex.x);
        bottom = std::max(bottom, vertex.y);
    }
    if (isBehind) {
        bounds.isNowhere = true;
        return;
    }
    if (isEverywhere) {
        bounds.isEverywhere = true;
        return;
    }
    bounds.left = left;
    bounds.top = top;
    bounds.right = right;
    bounds.bottom = bottom;
}

// The cells that the screen covers, so that an item that reaches far beyond it, or anywhere, is entered in no more
// cells than the screen has.
RenderFrame::CellSpan RenderFrame::ScreenCells() const
{
    const auto last = [](int pixels) {
        return std::clamp((pixels - 1) / static_cast<int>(kGridCellPixels), 0, kGridSide - 1);
    };
    if (settings.screen.IsEmpty())
        return {0, 0, kGridSide - 1, kGridSide - 1};
    return {0, 0, last(settings.screen.width), last(settings.screen.height)};
}

// Beyond the screen's cells, the outer ones stand for everything further out. What lies nowhere is in none.
RenderFrame::CellSpan RenderFrame::CellsOf(const Bounds& bounds, const CellSpan& screen)
{
    constexpr float kMargin = 1; // pixels
    if (bounds.isNowhere)
        return {0, 0, -1, -1};
    if (bounds.isEverywhere)
        return screen;
    const auto cell = [](float pixel, int last) {
        return static_cast<int>(std::clamp(pixel / kGridCellPixels, 0.0f, static_cast<float>(last)));
    };
    return {cell(bounds.left - kMargin, screen.right), cell(bounds.top - kMargin, screen.bottom),
            cell(bounds.right + kMargin, screen.right), cell(bounds.bottom + kMargin, screen.bottom)};
}

namespace {

constexpr double kOverlapMargin = 1; // pixels: the device's rounding of corners never closes a wider gap

// Whether two bounds lie more than the margin apart, across or down.
template <class First, class Second> bool AreApart(const First& first, const Second& second)
{
    const auto margin = static_cast<float>(kOverlapMargin);
    return first.right + margin < second.left || second.right + margin < first.left ||
           first.bottom + margin < second.top || second.bottom + margin < first.top;
}

} // namespace

// Whether a line through two corners of the first outline has both outlines on either side of it, more than the
// margin apart. Among those lines lie the edges of the first outline's hull, so two convex outlines that do not
// overlap are told apart by one of them, or by one of the second's.
bool RenderFrame::ApartAcrossEdges(const Outline& a, const Outline& b)
{
    for (int line = 0; line < a.lineCount; ++line) {
        const Outline::Line& across = a.lines[line];
        const auto along = [&](const C2dVector& point) { return across.nx * point.x + across.ny * point.y; };
        double bLeast = along(b.corners[0]), bMost = bLeast;
        for (int k = 1; k < b.cornerCount; ++k) {
            bLeast = std::min(bLeast, along(b.corners[k]));
            bMost = std::max(bMost, along(b.corners[k]));
        }
        const double gap = std::max(bLeast - across.most, across.least - bMost);
        if (gap > 0 && gap * gap > kOverlapMargin * kOverlapMargin * across.lengthSquared)
            return true;
    }
    return false;
}

// An item's outline, worked out the first time that the frame compares it with another.
uint32_t RenderFrame::OutlineOf(uint32_t item)
{
    if (m_outlineOf[item] != kNoSlot)
        return m_outlineOf[item];
    Outline& outline = m_outlines.emplace_back();
    outline.cornerCount = CornersOf(item, outline.corners);
    const auto& corners = outline.corners;
    outline.lineCount = 0;
    for (int i = 0; i < outline.cornerCount; ++i) {
        for (int j = i + 1; j < outline.cornerCount; ++j) {
            Outline::Line& line = outline.lines[outline.lineCount];
            line.nx = static_cast<double>(corners[i].y) - corners[j].y;
            line.ny = static_cast<double>(corners[j].x) - corners[i].x;
            line.lengthSquared = line.nx * line.nx + line.ny * line.ny;
            if (line.lengthSquared == 0)
                continue;
            const auto along = [&](const C2dVector& point) { return line.nx * point.x + line.ny * point.y; };
            line.least = line.most = along(corners[0]);
            for (int k = 1; k < outline.cornerCount; ++k) {
                line.least = std::min(line.least, along(corners[k]));
                line.most = std::max(line.most, along(corners[k]));
            }
            ++outline.lineCount;
        }
    }
    return m_outlineOf[item] = static_cast<uint32_t>(m_outlines.size() - 1);
}

// The corners of an item's outline: its own when it has at most four, which hold it in their hull; else those of its
// bounds.
int RenderFrame::CornersOf(uint32_t item, std::array<C2dVector, 4>& corners) const
{
    const Item& drawn = m_items[item];
    if (drawn.vertexCount > corners.size()) {
        const Bounds& bounds = drawn.bounds;
        corners = {C2dVector{bounds.left, bounds.top}, C2dVector{bounds.right, bounds.top},
                   C2dVector{bounds.left, bounds.bottom}, C2dVector{bounds.right, bounds.bottom}};
        return 4;
    }
    for (uint32_t i = 0; i < drawn.vertexCount; ++i)
        corners[i] = {m_vertices[drawn.firstVertex + i].x, m_vertices[drawn.firstVertex + i].y};
    return static_cast<int>(drawn.vertexCount);
}

// Whether some pixel may lie under both.
bool RenderFrame::Overlap(uint32_t a, uint32_t b)
{
    const Bounds &first = m_items[a].bounds, &second = m_items[b].bounds;
    if (first.isEverywhere || second.isEverywhere)
        return true;
    if (AreApart(first, second))
        return false;
    const uint32_t aOutline = OutlineOf(a), bOutline = OutlineOf(b);
    const Outline &aLines = m_outlines[aOutline], &bLines = m_outlines[bOutline];
    return !ApartAcrossEdges(aLines, bLines) && !ApartAcrossEdges(bLines, aLines);
}

// Whether an item of a group drawn after the given one overlaps the item. Only the entries made since the next group
// began can belong to a later group.
bool RenderFrame::OverlapsLaterThan(uint32_t group, uint32_t item, const CellSpan& cells)
{
    const uint32_t since = m_groups[group + 1].firstEntry;
    const Bounds& bounds = m_items[item].bounds;
    // Only an item that spans cells can meet another twice.
    const bool isOneCell = cells.left == cells.right && cells.top == cells.bottom;
    for (int y = cells.top; y <= cells.bottom; ++y) {
        for (int x = cells.left; x <= cells.right; ++x) {
            const Cell& cell = m_cells[static_cast<size_t>(y * kGridSide + x)];
            if (cell.mark != m_cellMark || cell.top <= group + 1)
                continue;
            for (uint32_t entry = cell.head; entry != kNoSlot && entry >= since; entry = m_cellEntries[entry].next) {
                const CellEntry& entered = m_cellEntries[entry];
                const uint32_t other = entered.item;
                if (entered.group <= group || (!bounds.isEverywhere && AreApart(bounds, entered)) ||
                    (!isOneCell && std::exchange(m_lastAskedBy[other], item + 1) == item + 1))
                    continue;
                if (Overlap(item, other))
                    return true;
            }
        }
    }
    return false;
}

// Enters the item in its cells, as one of the group.
void RenderFrame::MarkCells(const CellSpan& cells, uint32_t item, uint32_t group)
{
    // What may reach anywhere is near everything.
    constexpr float kEdge = std::numeric_limits<float>::infinity();
    const Bounds& bounds = m_items[item].bounds;
    const bool isEverywhere = bounds.isEverywhere;
    const float left = isEverywhere ? -kEdge : bounds.left, top = isEverywhere ? -kEdge : bounds.top;
    const float right = isEverywhere ? kEdge : bounds.right, bottom = isEverywhere ? kEdge : bounds.bottom;
    for (int y = cells.top; y <= cells.bottom; ++y) {
        for (int x = cells.left; x <= cells.right; ++x) {
            Cell& cell = m_cells[static_cast<size_t>(y * kGridSide + x)];
            if (cell.mark != m_cellMark)
                cell = {.mark = m_cellMark, .top = 0, .head = kNoSlot};
            cell.top = std::max(cell.top, group + 1);
            CellEntry& entry = m_cellEntries.emplace_back();
            entry.left = left;
            entry.top = top;
            entry.right = right;
            entry.bottom = bottom;
            entry.item = item;
            entry.group = group;
            entry.next = std::exchange(cell.head, static_cast<uint32_t>(m_cellEntries.size() - 1));
        }
    }
}

void RenderFrame::AddIndices(const Item& item)
{
    const uint32_t first = item.firstVertex;
    if (item.vertexCount == kQuadVertices) {
        m_indices.insert(m_indices.end(), {first, first + 1, first + 2, first + 2, first + 1, first + 3});
    } else {
        for (uint32_t i = 0; i < item.vertexCount; ++i)
            m_indices.push_back(first + i);
    }
}

void RenderFrame::BatchByTexture(std::span<const Rank> ranks)
{
    for (const Rank& rank : ranks) {
        const Item& item = m_items[rank.item];
        if (const DrawState state = StateOf(item); m_batches.empty() || m_batches.back().state != state)
            m_batches.push_back({state, m_indices.size(), 0});
        AddIndices(item);
        m_batches.back().indexCount = m_indices.size() - m_batches.back().firstIndex;
    }
}

// A list whose order matters keeps it only where items may overlap: an item joins the latest group of its state unless
// an item of a later group overlaps it on the screen. So sprites of one page or rings of one texture scattered over
// the screen take one draw, and whatever covers whatever else still covers it. A coarse grid over the screen finds the
// items that may overlap, and tells at once where none lies.
void RenderFrame::BatchInOrder(std::span<const Rank> ranks)
{
    constexpr uint32_t kMostGroupsPassed = 64; // bounds the search; a miss only costs a draw
    // A list of one state, as the figures' sprites on their page often are, is one draw in its own order.
    const Item& first = m_items[ranks.front().item];
    if (std::all_of(ranks.begin() + 1, ranks.end(),
                    [&](const Rank& rank) { return IsSameState(m_items[rank.item], first); })) {
        m_batches.push_back({StateOf(first), m_indices.size(), 0});
        for (const Rank& rank : ranks)
            AddIndices(m_items[rank.item]);
        m_batches.back().indexCount = m_indices.size() - m_batches.back().firstIndex;
        return;
    }
    m_groups.clear();
    m_listStates.clear();
    m_firstListState.assign(m_textures.size(), kNoSlot);
    m_cellEntries.clear();
    if (++m_cellMark == 0) { // once in four thousand million lists
        std::fill(m_cells.begin(), m_cells.end(), Cell{});
        m_cellMark = 1;
    }
    const CellSpan screen = ScreenCells();
    const Item* previous = nullptr;
    uint32_t previousState = kNoSlot;
    for (const Rank& rank : ranks) {
        const Item& item = m_items[rank.item];
        // Neighbours in the list often share their state.
        if (!previous || !IsSameState(item, *previous))
            previousState = ListStateOf(item);
        previous = &item;
        ListState& state = m_listStates[previousState];
        const Bounds& bounds = item.bounds;
        const CellSpan cells = CellsOf(bounds, screen);
        m_nextInGroup[rank.item] = kNoSlot;

        const auto groups = static_cast<uint32_t>(m_groups.size());
        uint32_t joined = groups;
        if (state.latestGroup != kNoSlot && groups - state.latestGroup <= kMostGroupsPassed)
            joined = state.latestGroup;
        // Only a group drawn after the one joined can hold what must stay on top of the item.
        if (joined + 1 < groups && OverlapsLaterThan(joined, rank.item, cells))
            joined = groups;
        if (joined < groups) {
            Group& group = m_groups[joined];
            m_nextInGroup[group.lastItem] = rank.item;
            group.lastItem = rank.item;
        } else {
            m_groups.push_back({rank.item, rank.item, static_cast<uint32_t>(m_cellEntries.size())});
            state.latestGroup = joined;
        }
        MarkCells(cells, rank.item, joined);
    }

    for (const Group& group : m_groups) {
        m_batches.push_back({StateOf(m_items[group.firstItem]), m_indices.size(), 0});
        for (uint32_t item = group.firstItem; item != kNoSlot; item = m_nextInGroup[item])
            AddIndices(m_items[item]);
        m_batches.back().indexCount = m_indices.size() - m_batches.back().firstIndex;
    }
}

void RenderFrame::BuildBatches(size_t listCount)
{
    m_indices.clear();
    m_batches.clear();
    m_nextInGroup.resize(m_items.size());
    m_lastAskedBy.assign(m_items.size(), 0);
    m_outlineOf.assign(m_items.size(), kNoSlot);
    m_outlines.clear();
    for (size_t list = 0; list < listCount; ++list) {
        std::vector<Rank>& ranks = m_ranks[list];
        if (ranks.empty())
            continue;
        Sort(ranks, m_spareRanks);
        if (kListRules[list].order == Order::ByTexture)
            BatchByTexture(ranks);
        else
            BatchInOrder(ranks);
    }
}

// Sorting a list that was sorted early and has grown since gives the order that sorting it whole would: the sort
// keeps equal keys in the order queued, and all that was sorted then was queued before the rest.
void RenderFrame::SendEarly(GlDevice& device, const FrameSettings& now)
{
    constexpr size_t kEarlyLists = Raw(RenderList::Lightmap) + 1;
    // Textures are sent with the whole frame only, since the previous one may still be drawn again from those on the
    // device; one with pixels still to send would be drawn here with its old ones, and the frame drawn again whole.
    m_early.isSent = false;
    if (!std::ranges::all_of(m_textures, [&](const Slot& slot) { return slot.store->IsCurrentOn(device); }))
        return;
    const FrameSettings queued = std::exchange(settings, now);
    BuildBatches(kEarlyLists);
    settings = queued;
    m_isPrepared = false;
    m_early.isSent = !m_batches.empty();
    if (!m_early.isSent)
        return;
    m_early.settings = now;
    m_early.slotCount = m_textures.size();
    for (const Batch& batch : m_batches) {
        if (batch.state.filter == DrawState::Filter::Trilinear)
            device.MakeMipmaps(*batch.state.texture);
    }
    device.SetGeometry(m_vertices, m_lightmapCoords, m_indices);
    device.Clear(now.clearColour);
    if (now.fog)
        device.SetFog(*now.fog);
    for (const Batch& batch : m_batches)
        device.Draw(batch.state, batch.firstIndex, batch.indexCount);
    device.Flush();
    m_early.indices.assign(m_indices.begin(), m_indices.end());
    m_early.batches.assign(m_batches.begin(), m_batches.end());
}

bool RenderFrame::BeginsWithEarly() const
{
    const FrameSettings& early = m_early.settings;
    if (early.clearColour != settings.clearColour || early.isTrilinear != settings.isTrilinear ||
        early.fog.has_value() != settings.fog.has_value() ||
        (early.fog && (early.fog->start != settings.fog->start || early.fog->end != settings.fog->end ||
                       early.fog->colour != settings.fog->colour)))
        return false;
    if (m_batches.size() < m_early.batches.size() || m_indices.size() < m_early.indices.size())
        return false;
    for (size_t i = 0; i < m_early.batches.size(); ++i) {
        const Batch &a = m_batches[i], &b = m_early.batches[i];
        if (a.state != b.state || a.firstIndex != b.firstIndex || a.indexCount != b.indexCount)
            return false;
    }
    return std::equal(m_early.indices.begin(), m_early.indices.end(), m_indices.begin());
}

void RenderFrame::SendGeometry(GlDevice& device) const
{
    device.SetGeometry(m_vertices, m_lightmapCoords, m_indices);
}

DrawStatistics RenderFrame::Rasterise(GlDevice& device)
{
    Prepare();
    DrawStatistics statistics{.triangles = CountOf(m_indices) / 3, .draws = CountOf(m_batches)};
    bool keepsEarly = std::exchange(m_early.isSent, false) && BeginsWithEarly();
    for (size_t slot = 0; slot < m_textures.size(); ++slot) {
        // A texture drawn early that changed since would show its old pixels there.
        const bool isUploaded = m_textures[slot].store->Upload(device);
        statistics.uploads += isUploaded;
        keepsEarly = keepsEarly && !(isUploaded && slot < m_early.slotCount);
    }
    for (const Batch& batch : m_batches) {
        if (batch.state.filter == DrawState::Filter::Trilinear)
            device.MakeMipmaps(*batch.state.texture);
    }
    device.SetGeometry(m_vertices, m_lightmapCoords, m_indices);
    if (!keepsEarly) {
        Redraw(device);
        return statistics;
    }
    for (size_t i = m_early.batches.size(); i < m_batches.size(); ++i)
        device.Draw(m_batches[i].state, m_batches[i].firstIndex, m_batches[i].indexCount);
    return statistics;
}

void RenderFrame::Redraw(GlDevice& device) const
{
    device.Clear(settings.clearColour);
    if (settings.fog)
        device.SetFog(*settings.fog);
    for (const Batch& batch : m_batches)
        device.Draw(batch.state, batch.firstIndex, batch.indexCount);
}

std::vector<DrawState> RenderFrame::UsualStates(bool isTrilinear) const
{
    // The device draws none of these textures; the white one only marks a state that is lit.
    GlTexture* anyTexture = &m_white.Store()->onDevice;
    std::vector<DrawState> states;
    for (const UsualDraw& draw : kUsualDraws) {
        const ListRule& rule = RuleOf(draw.list);
        states.push_back({.texture = anyTexture,
                          .lightmap = draw.list == RenderList::Lightmap ? anyTexture : nullptr,
                          .blend = rule.blend.value_or(kBlendAlpha),
                          .filter = FilterOf(draw.kind, isTrilinear),
                          .depth = rule.depth,
                          .alphaTest = rule.alphaTest,
                          .repeats = draw.repeats});
    }
    return states;
}

std::vector<QueuedPrimitive> RenderFrame::Primitives() const
{
    std::vector<Rank> ranks, spare;
    for (std::vector<Rank> list : m_ranks) {
        Sort(list, spare);
        ranks.insert(ranks.end(), list.begin(), list.end());
    }
    std::vector<QueuedPrimitive> primitives;
    for (const Rank& rank : ranks) {
        const Item& item = m_items[rank.item];
        const auto first = m_vertices.begin() + item.firstVertex;
        const Slot& slot = m_textures[item.texture];
        primitives.push_back({.list = item.list,
                              .flags = item.flags,
                              .vertices = {first, first + item.vertexCount},
                              .texture = slot.texture,
                              .textureName = slot.store->name,
                              .lightmap = item.lightmap == kNoSlot ? nullptr : m_textures[item.lightmap].texture,
                              .blend = item.blend});
    }
    return primitives;
}
