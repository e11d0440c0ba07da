// Where window surfaces lie on their shared pages.
#include "graphics/SurfacePages.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

namespace {

Rect AreaOf(const SurfacePlace& place, Size size)
{
    const Size page = place.Texture()->Extent();
    const UvRect uv = place.UvOf(size);
    const auto texel = [](float share, int whole) { return static_cast<int>(share * static_cast<float>(whole)); };
    return Rect::FromEdges(texel(uv.left, page.width), texel(uv.top, page.height), texel(uv.right, page.width),
                           texel(uv.bottom, page.height));
}

} // namespace

// Surfaces of many sizes come and go over many frames: the places held at any time never share a texel, and what is
// let go is found again, so the pages do not fill up.
TEST(SurfacePages, PlacesHeldTogetherNeverOverlapAndFreedRoomIsUsedAgain)
{
    SurfacePages pages;
    std::mt19937 random(3);
    struct Held {
        SurfacePlace place;
        Rect area;
    };
    std::vector<Held> held;
    const CTexture* firstPage = pages.Take({1, 1}).Texture();
    for (int frame = 0; frame < 300; ++frame) {
        for (int let = static_cast<int>(random() % 9); let > 0 && !held.empty(); --let)
            held.erase(held.begin() + static_cast<long>(random() % held.size()));
        for (int take = static_cast<int>(random() % 8); take > 0; --take) {
            const Size size{1 + static_cast<int>(random() % 300), 1 + static_cast<int>(random() % 140)};
            SurfacePlace place = pages.Take(size);
            ASSERT_TRUE(place.IsValid());
            const Rect area = AreaOf(place, size);
            for (const Held& other : held) {
                if (other.place.Texture() == place.Texture()) {
                    ASSERT_TRUE(other.area.Intersection(area).IsEmpty()) << frame;
                }
            }
            held.push_back({std::move(place), area});
        }
        pages.EndFrame();
    }
    held.clear();
    pages.EndFrame();
    EXPECT_EQ(pages.Take({2048, 512}).Texture(), firstPage);
}

// A place let go of in a frame is not given out before the frame ends, and then it is.
TEST(SurfacePages, LetGoRoomWaitsForTheEndOfTheFrame)
{
    SurfacePages pages;
    SurfacePlace first = pages.Take({100, 20});
    const Rect area = AreaOf(first, {100, 20});
    first = {};
    EXPECT_NE(AreaOf(pages.Take({100, 20}), {100, 20}), area);
    pages.EndFrame();
    pages.EndFrame();
    EXPECT_EQ(AreaOf(pages.Take({100, 20}), {100, 20}), area);

    SurfacePlace held = pages.Take({10, 10});
    pages.Forget();
    EXPECT_FALSE(held.IsValid());
}

// A surface too tall or too wide to share a page gets one of its own, whatever its height, and lies whole on it.
TEST(SurfacePages, ASurfaceOfItsOwnPageLiesWholeOnIt)
{
    SurfacePages pages;
    for (const Size size : {Size{640, 540}, Size{2100, 30}, Size{300, 1024}}) {
        const SurfacePlace place = pages.Take(size);
        ASSERT_TRUE(place.IsValid());
        EXPECT_EQ(AreaOf(place, size), (Rect{0, 0, size.width, size.height})) << size.width << " x " << size.height;
    }
}
