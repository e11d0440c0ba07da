// The figure of the equipment window: which headgear slot brings a headgear's second picture.
#include "base/CodePage.h"
#include "graphics/CDC.h"
#include "session/PlayerState.h"
#include "support/Client.h"
#include "support/PlainActor.h"
#include "ui/framework/SpriteDrawing.h"
#include "ui/framework/UIWindowMgr.h"

#include <algorithm>

namespace {

class EquipFigure : public Client {
protected:
    EquipFigure() { m_setup.firstMode = ModeType::Game; }
};

TEST_F(EquipFigure, TheHelmsSecondPictureComesOnlyWithTheMiddleSlot)
{
    PlainActor::WriteSprites(m_folder, FromUtf8("악세사리/여/여_헬름", CodePage::Korean));
    UIWindow* window = WindowMgr().MakeWindow(WindowId::Equip);
    Frames();
    ASSERT_TRUE(window);
    const auto helmPixels = [&] { return std::ranges::count(window->Surface()->Pixels().Pixels(), Argb(0xFFE0C080)); };
    const auto before = helmPixels();

    CharacterLook look{.sex = kFemale, .accessory = 290};
    DrawCharacter(*window, {50, 100}, look, 0, HeadgearOrder::PaperDoll);
    EXPECT_EQ(helmPixels(), before) << "worn low";
    look = {.sex = kFemale, .accessory3 = 290};
    DrawCharacter(*window, {50, 100}, look, 0, HeadgearOrder::PaperDoll);
    EXPECT_GT(helmPixels(), before) << "worn in the middle";
}

} // namespace
