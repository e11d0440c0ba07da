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

// Where the device clips a vertex behind the eye, the item may reach anywhere. Beyond the grid, the outer cells stand
// for everything further out.
RenderFrame::CellSpan RenderFrame::CellsOf(const Item& item) const
{
    constexpr float kMargin = 1; // pixels
    const auto cell = [](float pixel) {
        return static_cast<int>(std::clamp(pixel / kGridCellPixels, 0.0f, static_cast<float>(kGridSide - 1)));
    };
    float left = std::numeric_limits<float>::max(), top = left, right = -left, bottom = -left;
    for (uint32_t i = item.firstVertex; i < item.firstVertex + item.vertexCount; ++i) {
        const ScreenVertex& vertex = m_vertices[i];
        if (!(vertex.rhw > 0) || !std::isfinite(vertex.x) || !std::isfinite(vertex.y))
            return {0, 0, kGridSide - 1, kGridSide - 1};
        left = std::min(left, vertex.x);
        top = std::min(top, vertex.y);
        right = std::max(right, vertex.x);
        bottom = std::max(bottom, vertex.y);
    }
    return {cell(left - kMargin), cell(top - kMargin), cell(right + kMargin), cell(bottom + kMargin)};
}

template <class Visit> void RenderFrame::ForEachCell(const CellSpan& cells, Visit&& visit)
{
    for (int y = cells.top; y <= cells.bottom; ++y) {
        for (int x = cells.left; x <= cells.right; ++x)
            visit(m_cellTops[static_cast<size_t>(y * kGridSide + x)]);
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
// a later group touches one of its cells of the screen grid. So sprites of one page or rings of one texture scattered
// over the screen take one draw, and whatever covers whatever else still covers it.
void RenderFrame::BatchInOrder(std::span<const Rank> ranks)
{
    constexpr size_t kMostGroupsPassed = 64; // bounds the search; a miss only costs a draw
    m_groups.clear();
    m_nextInGroup.resize(m_items.size());
    m_cellTops.assign(size_t{kGridSide} * kGridSide, 0);
    for (const Rank& rank : ranks) {
        const Item& item = m_items[rank.item];
        const DrawState state = StateOf(item);
        const CellSpan cells = CellsOf(item);
        m_nextInGroup[rank.item] = kNoSlot;

        uint32_t after = 0; // the item is drawn in or after the group before this one
        ForEachCell(cells, [&](uint32_t& cellTop) { after = std::max(after, cellTop); });
        size_t joined = m_groups.size();
        const size_t oldest =
            std::max<size_t>(after, m_groups.size() > kMostGroupsPassed ? m_groups.size() - kMostGroupsPassed : 0);
        for (size_t index = m_groups.size(); index > 0 && index >= oldest; --index) {
            if (m_groups[index - 1].state == state) {
                joined = index - 1;
                break;
            }
        }
        if (joined < m_groups.size()) {
            m_nextInGroup[m_groups[joined].lastItem] = rank.item;
            m_groups[joined].lastItem = rank.item;
        } else {
            m_groups.push_back({state, rank.item, rank.item});
        }

        const auto top = static_cast<uint32_t>(joined + 1);
        ForEachCell(cells, [&](uint32_t& cellTop) { cellTop = std::max(cellTop, top); });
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
