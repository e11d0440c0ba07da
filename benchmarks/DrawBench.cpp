// draw_ratio: a busy frame through the renderer, against the same triangles drawn from a ready buffer.
#include "benchmarks/Stopwatch.h"
#include "graphics/CRenderer.h"
#include "platform/Window.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

// Times one frame of 1,000 tiles and 2,500 sprites in two ways and reports the quotient. The scene
// first passes through the renderer with rasterising off, and the primitives that come out are
// copied into a ready buffer. Then the renderer is timed with rasterising on, its picture is read
// back and it is destroyed. A bare device uploads the buffer and is timed on the same triangles.
// The figures are reported only if both pictures are equal, so the order of these steps matters.
constexpr Size kScreen{1024, 768};
constexpr int kTextures = 32, kQuads = 1000, kImages = 200, kSprites = 2500, kRuns = 41;

// Ground tiles and sprites in mixed order.
class Scene {
public:
    Scene()
    {
        // The fixed seed gives the same scene in every run; adding or removing a draw from it
        // changes everything generated after that point.
        std::mt19937 random(1);
        const auto below = [&](int limit) { return static_cast<int>(random() % limit); };
        for (Argb& colour : m_palette.colours)
            colour = Argb(static_cast<uint32_t>(random()));
        for (int i = 0; i < kTextures; ++i)
            m_textures.push_back(std::make_unique<CTexture>(Image({64, 64}, m_palette.colours[i].WithAlpha(255))));
        for (SPR_IMG& image : m_images) {
            image.width = 16 + below(16);
            image.height = 24 + below(24);
            for (int i = 0; i < image.width * image.height; ++i)
                image.indices.push_back(below(4) ? below(256) : 0);
        }

        for (int i = 0; i < kQuads; ++i) {
            // Forty tiles a row make 25 rows, 1040 x 775 pixels, which covers the whole screen.
            // Tile 41 lies at x 26, y 31.
            PRIM_QUAD tile = PRIM_QUAD::OfPixels(i % 40 * 26, i / 40 * 31, 26, 31).SetDepths(0.002f, 0.002f);
            m_things.push_back({tile.SetTexture(m_textures[below(kTextures)].get())});
        }
        for (int i = 0; i < kSprites; ++i) {
            const SPR_IMG& image = m_images[below(kImages)];
            const int x = below(kScreen.width), y = below(kScreen.height);
            // Runs from 1/450 at the top to about 1/258 at the bottom row, so every sprite has a
            // larger value than the tiles' 0.002, and lower sprites have larger ones.
            const float rhw = 1 / (450 - y / 4.0f);
            // Points into this scene's own image array, so the things must not outlive the scene
            // or be carried over to another.
            m_things.push_back({PRIM_QUAD::OfPixels(x, y, image.width, image.height).SetDepths(rhw, rhw), &image});
        }
        std::shuffle(m_things.begin(), m_things.end(), random);
    }

    void Draw(CRenderer& renderer) const
    {
        renderer.Clear(true);
        // The quad is a copy, so setting its texture below leaves the stored scene as it was for
        // the next run.
        for (auto [quad, image] : m_things) {
            if (image) {
                // Asked for anew in every frame, so the look-up of the sprite's place is part of
                // the measured cost.
                const SpriteTexture place = renderer.GetSpriteTexture(*image, m_palette);
                quad.SetTexture(place.texture, place.uv);
            }
            renderer.AddPrimitive(quad, image ? RenderFlags::kBody : RenderFlags::kOpaque);
        }
        renderer.DrawScene();
    }

private:
    struct Thing {
        PRIM_QUAD quad;
        const SPR_IMG* image = nullptr;
    };

    SpritePalette m_palette;
    std::vector<std::unique_ptr<CTexture>> m_textures;
    SPR_IMG m_images[kImages];
    std::vector<Thing> m_things;
};

// A drawn frame, sorted and merged once and for all.
class ReadyBuffer {
public:
    explicit ReadyBuffer(const std::vector<QueuedPrimitive>& primitives)
    {
        const CTexture* current = nullptr;
        for (const QueuedPrimitive& primitive : primitives) {
            // A run ends where the texture changes: textures A A B A make three runs. The exchange
            // has already stored the new texture when the run is added. The run's sprite flag
            // comes from its first primitive, so neighbours sharing a texture must be in the same
            // list.
            if (std::exchange(current, primitive.texture) != primitive.texture)
                m_runs.emplace_back(current->Pixels(), primitive.list == RenderList::Body, m_indices.size());
            // Two triangles over four corners, counted from the vertices stored so far, which is
            // why the indices go in before the vertices. The second primitive gets 4, 5, 6, 6, 5,
            // 7.
            for (uint32_t corner : {0, 1, 2, 2, 1, 3})
                m_indices.push_back(static_cast<uint32_t>(m_vertices.size()) + corner);
            m_vertices.insert(m_vertices.end(), primitive.vertices.begin(), primitive.vertices.end());
            m_runs.back().indexCount = m_indices.size() - m_runs.back().firstIndex;
        }
    }

    void Upload(GlDevice& device)
    {
        // Holds the geometry of all runs at once; Draw then picks index ranges out of it, so
        // Upload must come first and on the same device.
        device.SetGeometry(m_vertices, {}, m_indices);
        for (Run& run : m_runs) {
            device.Allocate(run.texture, run.pixels.Extent());
            device.Upload(run.texture, run.pixels, run.pixels.Bounds());
        }
    }

    void Draw(GlDevice& device)
    {
        device.Clear(Argb(0xFF000000));
        for (Run& run : m_runs) {
            device.Draw({.texture = &run.texture,
                         .blend = run.isSprite ? kBlendAlpha : kBlendReplace,
                         .depth = DrawState::Depth::TestAndWrite,
                         .alphaTest = run.isSprite ? DrawState::AlphaTest::Visible : DrawState::AlphaTest::Cutout},
                        run.firstIndex, run.indexCount);
        }
    }

private:
    struct Run {
        // Kept here because the upload happens after the renderer and its textures are gone.
        Image pixels;
        bool isSprite;
        size_t firstIndex;
        size_t indexCount = 0;
        GlTexture texture;
    };

    std::vector<ScreenVertex> m_vertices;
    std::vector<uint32_t> m_indices;
    std::deque<Run> m_runs;
};

void Draw(benchmark::State& state)
{
    const auto display = Display::Open(Display::Kind::Offscreen);
    const auto window = Window::Create({.area = Rect::Of({}, kScreen)});
    auto renderer = std::make_unique<CRenderer>(kScreen.width, kScreen.height);
    if (!renderer->OpenDevice())
        return state.SkipWithError("no drawing device");

    const Scene scene;
    // Taken before the first drawn frame: from then on only the device holds the sprite page.
    renderer->SetRasterising(false);
    scene.Draw(*renderer);
    ReadyBuffer ready(renderer->DrawnPrimitives());
    renderer->SetRasterising(true);

    double queued = 0;
    for (auto _ : state) {
        queued = MedianMillisecondsOf(kRuns, [&] {
            scene.Draw(*renderer);
            GlDevice::Finish();
        });
    }
    // Must be read before the renderer goes, as it is the picture that the second way is held
    // against.
    const Image picture = renderer->ReadPixels();
    renderer.reset();

    const auto device = GlDevice::Create(kScreen);
    ready.Upload(*device);
    const double direct = MedianMillisecondsOf(kRuns, [&] {
        ready.Draw(*device);
        GlDevice::Finish();
    });
    // A ratio between different pictures would mean nothing, so a mismatch ends the benchmark
    // without figures.
    if (device->ReadPixels() != picture)
        return state.SkipWithError("the two ways draw different pictures");
    state.counters["draw_ms"] = queued;
    state.counters["draw_ratio"] = queued / direct;
}

BENCHMARK(Draw)->Iterations(1);

} // namespace
