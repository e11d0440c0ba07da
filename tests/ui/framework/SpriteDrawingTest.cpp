// Fitting sprites into windows.
#include "ui/framework/SpriteDrawing.h"
#include "core/ResMgr.h"
#include "resource/SprRes.h"
#include "support/Client.h"

namespace {

// Checks how a sprite frame is fitted into a box and which animation frame belongs to a time, with
// the layer scaled to known sizes and the clock moved to known remainders.
TEST_F(Client, ASpriteIsCentredAndShrunkButNeverEnlarged)
{
    const CSprRes& sprite = *ResMgr().Get<CSprRes>("cursors.spr");
    ACT_LAYER layer = ResMgr().Get<CActRes>("cursors.act")->GetMotion(0, 0).GetLayer(0);
    const SPR_IMG& image = *sprite.GetImage(layer);
    layer.x = layer.y = 0;
    layer.scaleX = 40.5f / image.DrawnWidth();
    layer.scaleY = 80.5f / image.DrawnHeight();
    // The size is cut to 40 by 80, so the corner is (116 - 40) / 2 = 38 and (152 - 80) / 2 = 36.
    EXPECT_EQ(FitSprFrame({.layers = {layer}}, sprite, {116, 152}), (SpriteFit{{38, 36}, 1}));
    // The height decides: 60 / 80 = 0.75, which leaves a width of 30 and (50 - 30) / 2 = 10 on the
    // left.
    EXPECT_EQ(FitSprFrame({.layers = {layer, {}}}, sprite, {50, 60}), (SpriteFit{{10, 0}, 0.75f}));
    EXPECT_FALSE(FitSprFrame({.layers = {{}, layer}}, sprite, {50, 60}));

    // Brings the time to 1499 within a period of 1500, the last moment of the last frame.
    m_clock.Advance(2999 - Now() % 1500);
    EXPECT_EQ(GetAnimFrameByTime(8, 1500), 7);
    EXPECT_EQ(GetAnimFrameByTime(8, 0), 0);
    // Two frames in 82 ms, at 41 ms: 2 / 82 x 41 falls just short of 1 in single precision.
    m_clock.Advance(41 + 82 - Now() % 82);
    EXPECT_EQ(GetAnimFrameByTime(2, 82), 0);
}

} // namespace
