// The title screen under the log-in windows: where its pieces lie and which one a press picks up.
#include "../../net/AtLogin.h"
#include "base/Numeric.h"
#include "graphics/CRenderer.h"

namespace {

struct TitlePieces : AtLogin {
    // Where a picture lay in the last frame; empty when it was not drawn.
    Rect DrawnAt(std::string_view picture) const
    {
        for (const QueuedPrimitive& quad : Drawn()) {
            if (quad.textureName.ends_with(picture)) {
                const ScreenVertex &first = quad.vertices.front(), &last = quad.vertices.back();
                return {ToInt(first.x + 0.5f), ToInt(first.y + 0.5f), ToInt(last.x - first.x), ToInt(last.y - first.y)};
            }
        }
        return {};
    }

    // Their file names start with "T_", or "T2_" for the second background.
    static bool IsTitlePicture(const QueuedPrimitive& quad)
    {
        const std::string_view name = std::string_view(quad.textureName).substr(quad.textureName.rfind('\\') + 1);
        return name.starts_with("T_") || name.starts_with("T2_");
    }

    int CountTitlePictures() const { return static_cast<int>(std::ranges::count_if(Drawn(), IsTitlePicture)); }
};

// On 1024 by 768 the grid's cells are 256 pixels square.
TEST_F(TitlePieces, LieOnTheGridAndAPressPicksTheLastZoneThatHoldsIt)
{
    EXPECT_EQ(CountTitlePictures(), 22) << "12 background cells, 4 of tape, the badge, the notice and 4 of logo";
    EXPECT_EQ(DrawnAt("T_GameGrade.tga"), (Rect{811, 10, 203, 115}));
    EXPECT_EQ(DrawnAt("T_AgeNotice.tga"), (Rect{793, 614, 256, 128}));
    EXPECT_EQ(DrawnAt("T_Logo3.tga"), (Rect{51, 281, 256, 128}));

    Drag({900, 700}, {900, 720}); // on the notice and on the tape, which wins
    EXPECT_EQ(DrawnAt("T_AgeNotice.tga"), (Rect{793, 614, 256, 128}));
    Drag({900, 650}, {880, 630});
    EXPECT_EQ(DrawnAt("T_AgeNotice.tga"), (Rect{773, 594, 256, 128}));
    Drag({120, 100}, {60, 90});
    EXPECT_EQ(DrawnAt("T_Logo2.tga"), (Rect{247, 15, 256, 256})) << "each edge is truncated on its own";

    Drag({900, 50}, {89, 40}); // a corner of 0 stands for the usual place
    Frames();
    EXPECT_EQ(DrawnAt("T_GameGrade.tga"), (Rect{811, 10, 203, 115}));
}

TEST_F(TitlePieces, LieBehindTheWindowsAtTheirOwnDepth)
{
    ASSERT_EQ(CountTitlePictures(), 22);
    for (const QueuedPrimitive& quad : Drawn()) {
        if (IsTitlePicture(quad)) {
            for (const ScreenVertex& corner : quad.vertices)
                EXPECT_EQ(corner.z, 0.0999f) << quad.textureName;
        }
    }
}

} // namespace
