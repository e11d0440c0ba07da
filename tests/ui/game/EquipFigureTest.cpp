// The figure of the equipment window: its pictures at their own size, which headgear slot brings a headgear's second
// picture, and when the window is painted again.
#include "base/CodePage.h"
#include "graphics/CDC.h"
#include "resource/ActRes.h"
#include "sample/kit/Writers.h"
#include "session/CSession.h"
#include "session/CUIResourceMgr.h"
#include "session/PlayerState.h"
#include "support/Client.h"
#include "support/PlainActor.h"
#include "support/TempFolder.h"
#include "support/WindowPlay.h"
#include "ui/framework/SpriteDrawing.h"
#include "ui/framework/UIWindowMgr.h"

#include <algorithm>

namespace {

class EquipFigure : public Client {
protected:
    // Game mode is chosen in the constructor so that it is in place before the fixture's SetUp
    // runs.
    EquipFigure() { m_setup.firstMode = ModeType::Game; }
};

TEST_F(EquipFigure, TheHelmsSecondPictureComesOnlyWithTheMiddleSlot)
{
    PlainActor::WriteSprites(m_folder, FromUtf8("악세사리/여/여_헬름", CodePage::Korean));
    UIWindow* window = WindowMgr().MakeWindow(WindowId::Equip);
    Frames();
    ASSERT_TRUE(window);
    // The window may already hold pixels of this colour, so the tests compare counts from before
    // and after a drawing instead of expecting a fixed number.
    const auto helmPixels = [&] { return std::ranges::count(window->Surface()->Pixels().Pixels(), Argb(0xFFE0C080)); };
    const auto before = helmPixels();

    // Drawing goes straight onto the window's surface with no frame in between. The low slot must
    // add nothing, so the first count still serves as the base for the middle slot.
    CharacterLook look{.sex = kFemale, .accessory = 290};
    DrawCharacter(*window, {50, 100}, look, 0, HeadgearOrder::PaperDoll);
    EXPECT_EQ(helmPixels(), before) << "worn low";
    look = {.sex = kFemale, .accessory3 = 290};
    DrawCharacter(*window, {50, 100}, look, 0, HeadgearOrder::PaperDoll);
    EXPECT_GT(helmPixels(), before) << "worn in the middle";
}

TEST_F(EquipFigure, APictureKeepsItsImageSizeWhateverItsLayersScale)
{
    constexpr Size kImage{10, 10};
    sample::SpriteData sprite;
    sprite.palette[1] = Argb(0xFFE0C080);
    // All 100 bytes of the 10 by 10 image are palette index 1, so each pixel that gets drawn has
    // the counted colour.
    sprite.paletteImages.push_back({kImage, Bytes(kImage.width * kImage.height, 1)});
    ActData act;
    // The layer asks for double size both ways. The paper doll must ignore that and add 10 * 10 =
    // 100 pixels, while a world figure must follow it and add 20 * 20 = 400.
    act.actions.push_back({.motions = {{.layers = {{.x = -5, .y = -10, .spriteIndex = 0, .scaleX = 2, .scaleY = 2}}}}});
    const std::string stem = "data/sprite/" + FromUtf8("악세사리/여/여_헬름", CodePage::Korean);
    m_folder.Write(stem + ".spr", sample::WriteSpr(sprite));
    m_folder.Write(stem + ".act", sample::WriteAct(act));
    UIWindow* window = WindowMgr().MakeWindow(WindowId::Equip);
    Frames();
    ASSERT_TRUE(window);
    const auto helmPixels = [&] { return std::ranges::count(window->Surface()->Pixels().Pixels(), Argb(0xFFE0C080)); };

    auto before = helmPixels();
    DrawCharacter(*window, {50, 100}, {.sex = kFemale, .accessory3 = 290}, 0, HeadgearOrder::PaperDoll);
    EXPECT_EQ(helmPixels() - before, kImage.width * kImage.height);
    // Counting again leaves the first figure out of the second difference. The second one is also
    // drawn 100 pixels further right, because overlapping figures would share pixels and spoil the
    // sum.
    before = helmPixels();
    DrawCharacter(*window, {150, 100}, {.sex = kFemale, .accessory3 = 290}, 0, HeadgearOrder::World);
    EXPECT_EQ(helmPixels() - before, 4 * kImage.width * kImage.height) << "the world's figures scale it";
}

TEST_F(EquipFigure, ABabyKeepsItsPicturesSizeOnThePaperDollAlone)
{
    constexpr int kNovice = 0, kBabyNovice = 4023;
    // Returns how many pixels one body adds. Each call writes the sprite for its job and makes a
    // new window, so that the results for different jobs and orders can be compared.
    const auto bodyPixels = [&](int job, HeadgearOrder order) {
        std::string stem = UIResourceMgr().GetBodyPath(SpriteFile::Spr, job, kFemale);
        // GetBodyPath gives a path with its extension and with backslashes, while WriteSprites
        // takes a bare stem with forward slashes. The last four characters, ".spr", are cut off.
        stem.resize(stem.size() - 4);
        std::ranges::replace(stem, '\\', '/');
        PlainActor::WriteSprites(m_folder, stem);
        WindowMgr().DeleteWindow(WindowId::Equip);
        Frames();
        UIWindow* window = WindowMgr().MakeWindow(WindowId::Equip);
        Frames();
        const auto count = [&] { return std::ranges::count(window->Surface()->Pixels().Pixels(), Argb(0xFFE0C080)); };
        const auto before = count();
        DrawCharacter(*window, {60, 100}, {.job = job, .sex = kFemale}, 0, order);
        return count() - before;
    };
    const auto full = bodyPixels(kNovice, HeadgearOrder::PaperDoll);
    // If nothing were drawn, the paper doll comparison below would hold as 0 == 0, so the test
    // stops here.
    ASSERT_GT(full, 0);
    EXPECT_EQ(bodyPixels(kBabyNovice, HeadgearOrder::PaperDoll), full);
    EXPECT_LT(bodyPixels(kBabyNovice, HeadgearOrder::World), full) << "the other figures shrink a baby";
}

// The figure stands still, so the window keeps its surface until something that it shows changes, even when nobody
// asks for the paint.
TEST_F(EquipFigure, TheWindowIsPaintedAgainOnTheFrameAfterWhatItShowsChanges)
{
    // Each change writes to the session alone and sends the window no message, so the window has
    // to notice the difference itself. The lambdas capture nothing, which lets them convert to
    // plain function pointers.
    const struct {
        WindowId window;
        void (*change)();
    } kCases[] = {
        {WindowId::Equip, [] { Session().m_player.look.headStyle += 1; }},
        {WindowId::Equip, [] { Session().m_player.look.sex ^= 1; }},
        {WindowId::OtherEquip, [] { Session().m_viewPlayer.name = "Brisk"; }},
        {WindowId::OtherEquip,
         [] {
             ITEM_INFO helm;
             helm.SetItemId(2220);
             helm.m_wearLocation = 256;
             helm.m_count = 1;
             Session().SetViewEquipItem(helm);
         }},
    };
    for (const auto& [id, change] : kCases) {
        UIWindow* window = WindowMgr().MakeWindow(id);
        Frames(2);
        ASSERT_TRUE(window);
        ExpectPaintedOnlyOnChange(*this, *window, {window->Width() / 2, window->Height() / 2}, change, "a change");
        // Both windows appear twice in a row in the table, so each case deletes its window and
        // runs a frame before the next case makes its own.
        WindowMgr().DeleteWindow(id);
        Frames();
    }
}

} // namespace
