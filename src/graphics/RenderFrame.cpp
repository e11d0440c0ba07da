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
constexpr float kGridCellPixels = 32;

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

} // namespace

RenderFrame::RenderFrame() : m_white(Image({1, 1}, Argb(0xFFFFFFFF)), TextureKind::Window)
{
    Reset();
}

void RenderFrame::Reset()
{
    static uint64_t lastSerial = 0;
    m_serial = ++lastSerial;
    m_isPrepared = false;
    settings = {};
    m_vertices.clear();
    m_lightmapCoords.clear();
    m_items.clear();
    m_ranks.clear();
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
    item.firstVertex = static_cast<uint32_t>(m_vertices.size());
    item.vertexCount = static_cast<uint32_t>(vertices.size());
    item.repeats = Repeats(vertices);

    uint64_t key = uint64_t{Raw(item.list)} << 56;
    if (const Order order = RuleOf(item.list).order; order == Order::FarToNear)
        key |= SortableBits(NearnessOf(vertices));
    else if (order == Order::ByTexture)
        key |= uint64_t{item.texture} << 33 | uint64_t{item.lightmap} << 1 | item.repeats;

    m_isPrepared = false;
    m_ranks.push_back({key, static_cast<uint32_t>(m_items.size())});
    m_items.push_back(item);
    m_vertices.insert(m_vertices.end(), vertices.begin(), vertices.end());
}

void RenderFrame::Sort(std::vector<Rank>& ranks)
{
    std::stable_sort(ranks.begin(), ranks.end(), [](const Rank& a, const Rank& b) { return a.key < b.key; });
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

void RenderFrame::Prepare()
{
    if (!std::exchange(m_isPrepared, true))
        BuildBatches();
}

// Where the device clips a vertex behind the eye, the item may reach anywhere; so may one whose corners lie so far off
// that the sums below would lose the pixels.
RenderFrame::Bounds RenderFrame::BoundsOf(const Item& item) const
{
    constexpr float kFarthest = 1e6f; // pixels
    Bounds bounds{.left = kFarthest, .top = kFarthest, .right = -kFarthest, .bottom = -kFarthest};
    for (uint32_t i = item.firstVertex; i < item.firstVertex + item.vertexCount; ++i) {
        const ScreenVertex& vertex = m_vertices[i];
        if (!(vertex.rhw > 0) || !(std::abs(vertex.x) < kFarthest) || !(std::abs(vertex.y) < kFarthest))
            return {.isEverywhere = true};
        bounds.left = std::min(bounds.left, vertex.x);
        bounds.top = std::min(bounds.top, vertex.y);
        bounds.right = std::max(bounds.right, vertex.x);
        bounds.bottom = std::max(bounds.bottom, vertex.y);
    }
    return bounds;
}

// Beyond the grid, the outer cells stand for everything further out.
RenderFrame::CellSpan RenderFrame::CellsOf(const Bounds& bounds)
{
    constexpr float kMargin = 1; // pixels
    if (bounds.isEverywhere)
        return {0, 0, kGridSide - 1, kGridSide - 1};
    const auto cell = [](float pixel) {
        return static_cast<int>(std::clamp(pixel / kGridCellPixels, 0.0f, static_cast<float>(kGridSide - 1)));
    };
    return {cell(bounds.left - kMargin), cell(bounds.top - kMargin), cell(bounds.right + kMargin),
            cell(bounds.bottom + kMargin)};
}

namespace {

constexpr double kOverlapMargin = 1; // pixels: the device's rounding of corners never closes a wider gap

// Whether a line through two corners of the first outline has both outlines on either side of it, more than the
// margin apart. Among those lines lie the edges of the first outline's hull, so two convex outlines that do not
// overlap are told apart by one of them, or by one of the second's.
template <class Points> bool ApartAcrossEdges(const Points& a, int aCount, const Points& b, int bCount)
{
    for (int i = 0; i < aCount; ++i) {
        for (int j = i + 1; j < aCount; ++j) {
            const double nx = static_cast<double>(a[i].y) - a[j].y, ny = static_cast<double>(a[j].x) - a[i].x;
            const double lengthSquared = nx * nx + ny * ny;
            if (lengthSquared == 0)
                continue;
            const auto along = [&](const C2dVector& point) { return nx * point.x + ny * point.y; };
            double aLeast = along(a[0]), aMost = aLeast, bLeast = along(b[0]), bMost = bLeast;
            for (int k = 1; k < aCount; ++k) {
                aLeast = std::min(aLeast, along(a[k]));
                aMost = std::max(aMost, along(a[k]));
            }
            for (int k = 1; k < bCount; ++k) {
                bLeast = std::min(bLeast, along(b[k]));
                bMost = std::max(bMost, along(b[k]));
            }
            const double gap = std::max(bLeast - aMost, aLeast - bMost);
            if (gap > 0 && gap * gap > kOverlapMargin * kOverlapMargin * lengthSquared)
                return true;
        }
    }
    return false;
}

} // namespace

// The corners of an item's outline: its own when it has at most four, which hold it in their hull; else those of its
// bounds.
int RenderFrame::CornersOf(uint32_t item, std::array<C2dVector, 4>& corners) const
{
    const Item& drawn = m_items[item];
    if (drawn.vertexCount > corners.size()) {
        const Bounds& bounds = m_bounds[item];
        corners = {C2dVector{bounds.left, bounds.top}, C2dVector{bounds.right, bounds.top},
                   C2dVector{bounds.left, bounds.bottom}, C2dVector{bounds.right, bounds.bottom}};
        return 4;
    }
    for (uint32_t i = 0; i < drawn.vertexCount; ++i)
        corners[i] = {m_vertices[drawn.firstVertex + i].x, m_vertices[drawn.firstVertex + i].y};
    return static_cast<int>(drawn.vertexCount);
}

// Whether some pixel may lie under both.
bool RenderFrame::Overlap(uint32_t a, uint32_t b) const
{
    const Bounds &first = m_bounds[a], &second = m_bounds[b];
    if (first.isEverywhere || second.isEverywhere)
        return true;
    const auto margin = static_cast<float>(kOverlapMargin);
    if (first.right + margin < second.left || second.right + margin < first.left ||
        first.bottom + margin < second.top || second.bottom + margin < first.top)
        return false;
    std::array<C2dVector, 4> aCorners, bCorners;
    const int aCount = CornersOf(a, aCorners), bCount = CornersOf(b, bCorners);
    return !ApartAcrossEdges(aCorners, aCount, bCorners, bCount) &&
           !ApartAcrossEdges(bCorners, bCount, aCorners, aCount);
}

// Whether an item of a group drawn after the given one overlaps the item. Only the entries made since that group
// began can belong to a later group.
bool RenderFrame::OverlapsLaterThan(uint32_t group, uint32_t item, const CellSpan& cells)
{
    const uint32_t since = m_groups[group].firstEntry;
    for (int y = cells.top; y <= cells.bottom; ++y) {
        for (int x = cells.left; x <= cells.right; ++x) {
            const auto cell = static_cast<size_t>(y * kGridSide + x);
            if (m_cellTops[cell] <= group + 1)
                continue;
            for (uint32_t entry = m_cellHeads[cell]; entry != kNoSlot && entry >= since;
                 entry = m_cellEntries[entry].next) {
                const uint32_t other = m_cellEntries[entry].item;
                if (m_groupOf[other] <= group || std::exchange(m_lastAskedBy[other], item + 1) == item + 1)
                    continue;
                if (Overlap(item, other))
                    return true;
            }
        }
    }
    return false;
}

template <class Visit> void RenderFrame::ForEachCell(const CellSpan& cells, Visit&& visit)
{
    for (int y = cells.top; y <= cells.bottom; ++y) {
        for (int x = cells.left; x <= cells.right; ++x)
            visit(static_cast<size_t>(y * kGridSide + x));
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
    constexpr size_t kMostGroupsPassed = 64; // bounds the search; a miss only costs a draw
    // A list of one state, as the figures' sprites on their page often are, is one draw in its own order.
    const DrawState first = StateOf(m_items[ranks.front().item]);
    if (std::all_of(ranks.begin() + 1, ranks.end(),
                    [&](const Rank& rank) { return StateOf(m_items[rank.item]) == first; })) {
        m_batches.push_back({first, m_indices.size(), 0});
        for (const Rank& rank : ranks)
            AddIndices(m_items[rank.item]);
        m_batches.back().indexCount = m_indices.size() - m_batches.back().firstIndex;
        return;
    }
    m_groups.clear();
    m_nextInGroup.resize(m_items.size());
    m_bounds.resize(m_items.size());
    m_groupOf.resize(m_items.size());
    m_lastAskedBy.assign(m_items.size(), 0);
    m_cellTops.assign(size_t{kGridSide} * kGridSide, 0);
    m_cellHeads.assign(size_t{kGridSide} * kGridSide, kNoSlot);
    m_cellEntries.clear();
    for (const Rank& rank : ranks) {
        const Item& item = m_items[rank.item];
        const DrawState state = StateOf(item);
        m_bounds[rank.item] = BoundsOf(item);
        const CellSpan cells = CellsOf(m_bounds[rank.item]);
        m_nextInGroup[rank.item] = kNoSlot;

        auto joined = static_cast<uint32_t>(m_groups.size());
        const size_t oldest = m_groups.size() > kMostGroupsPassed ? m_groups.size() - kMostGroupsPassed : 0;
        for (size_t index = m_groups.size(); index > oldest; --index) {
            if (m_groups[index - 1].state == state) {
                joined = static_cast<uint32_t>(index - 1);
                break;
            }
        }
        if (joined < m_groups.size()) {
            uint32_t after = 0; // one more than the latest group that touches a cell of the item
            ForEachCell(cells, [&](size_t cell) { after = std::max(after, m_cellTops[cell]); });
            if (after > joined + 1 && OverlapsLaterThan(joined, rank.item, cells))
                joined = static_cast<uint32_t>(m_groups.size());
        }
        if (joined < m_groups.size()) {
            m_nextInGroup[m_groups[joined].lastItem] = rank.item;
            m_groups[joined].lastItem = rank.item;
        } else {
            m_groups.push_back({state, rank.item, rank.item, static_cast<uint32_t>(m_cellEntries.size())});
        }

        m_groupOf[rank.item] = joined;
        ForEachCell(cells, [&](size_t cell) {
            m_cellTops[cell] = std::max(m_cellTops[cell], joined + 1);
            m_cellEntries.push_back(
                {rank.item, std::exchange(m_cellHeads[cell], static_cast<uint32_t>(m_cellEntries.size()))});
        });
    }

    for (const Group& group : m_groups) {
        m_batches.push_back({group.state, m_indices.size(), 0});
        for (uint32_t item = group.firstItem; item != kNoSlot; item = m_nextInGroup[item])
            AddIndices(m_items[item]);
        m_batches.back().indexCount = m_indices.size() - m_batches.back().firstIndex;
    }
}

void RenderFrame::BuildBatches()
{
    Sort(m_ranks);
    m_indices.clear();
    m_batches.clear();
    for (auto begin = m_ranks.begin(); begin != m_ranks.end();) {
        const RenderList list = m_items[begin->item].list;
        const auto end =
            std::find_if(begin, m_ranks.end(), [&](const Rank& rank) { return m_items[rank.item].list != list; });
        if (RuleOf(list).order == Order::ByTexture)
            BatchByTexture({begin, end});
        else
            BatchInOrder({begin, end});
        begin = end;
    }
}

DrawStatistics RenderFrame::Rasterise(GlDevice& device)
{
    Prepare();
    DrawStatistics statistics{.triangles = CountOf(m_indices) / 3, .draws = CountOf(m_batches)};
    for (const Slot& slot : m_textures)
        statistics.uploads += slot.store->Upload(device);
    device.SetGeometry(m_vertices, m_lightmapCoords, m_indices);
    Redraw(device);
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

std::vector<QueuedPrimitive> RenderFrame::Primitives() const
{
    std::vector<Rank> ranks = m_ranks;
    Sort(ranks);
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
