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
    if (m_textures[item.texture].store->pixels.IsEmpty())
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

bool RenderFrame::Bounds::Overlaps(const Bounds& other) const
{
    return left <= other.right && other.left <= right && top <= other.bottom && other.top <= bottom;
}

void RenderFrame::Bounds::Include(const Bounds& other)
{
    left = std::min(left, other.left);
    top = std::min(top, other.top);
    right = std::max(right, other.right);
    bottom = std::max(bottom, other.bottom);
}

// Where the device clips a vertex behind the eye, the item may reach anywhere.
RenderFrame::Bounds RenderFrame::BoundsOf(const Item& item) const
{
    constexpr float kMargin = 1;
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    Bounds bounds{kInfinity, kInfinity, -kInfinity, -kInfinity};
    for (uint32_t i = item.firstVertex; i < item.firstVertex + item.vertexCount; ++i) {
        const ScreenVertex& vertex = m_vertices[i];
        if (!(vertex.rhw > 0) || !std::isfinite(vertex.x) || !std::isfinite(vertex.y))
            return {-kInfinity, -kInfinity, kInfinity, kInfinity};
        bounds.Include({vertex.x, vertex.y, vertex.x, vertex.y});
    }
    return {bounds.left - kMargin, bounds.top - kMargin, bounds.right + kMargin, bounds.bottom + kMargin};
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

// A list whose order matters keeps it only where items overlap: an item joins the latest group of its state that no
// later group overlapping it stands in front of. So sprites of one page or balloons of one texture scattered over the
// screen take one draw, and whatever covers whatever else still covers it.
void RenderFrame::BatchInOrder(std::span<const Rank> ranks)
{
    constexpr size_t kMostGroupsPassed = 32; // bounds the work; a miss only costs a draw
    m_groups.clear();
    m_nextInGroup.resize(m_items.size());
    for (const Rank& rank : ranks) {
        const Item& item = m_items[rank.item];
        const DrawState state = StateOf(item);
        const Bounds bounds = BoundsOf(item);
        m_nextInGroup[rank.item] = kNoSlot;

        Group* joined = nullptr;
        const size_t oldest = m_groups.size() > kMostGroupsPassed ? m_groups.size() - kMostGroupsPassed : 0;
        for (size_t index = m_groups.size(); index > oldest; --index) {
            Group& group = m_groups[index - 1];
            if (group.state == state) {
                joined = &group;
                break;
            }
            if (group.bounds.Overlaps(bounds))
                break;
        }
        if (joined) {
            m_nextInGroup[joined->lastItem] = rank.item;
            joined->lastItem = rank.item;
            joined->bounds.Include(bounds);
        } else {
            m_groups.push_back({state, bounds, rank.item, rank.item});
        }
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
