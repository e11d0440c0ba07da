// The window with an NPC's standing picture.
#include "graphics/CDC.h"
#include "graphics/CTexture.h"
#include "support/InGame.h"
#include "ui/framework/UIWindowMgr.h"

namespace {

class PictureWnds : public InGame {
protected:
    PictureWnds() { m_realWindows = {WindowId::MonsterDisplay}; }
};

TEST_F(PictureWnds, TheNpcPictureWindowHasNoHoleAtItsFoot)
{
    WindowMgr().MakeAndSend(WindowId::MonsterDisplay, WindowMsg::ShowPicture, std::string("no_such_npc"));
    Frames();
    UIWindow* window = WindowMgr().GetWindow(WindowId::MonsterDisplay);
    ASSERT_TRUE(window);
    // Samples the middle column up to the very last row: at a height of 100 the rows are 79, 84,
    // 89, 94 and 99. A pixel in the colour key would be left out when drawn and show as a hole.
    for (int y = window->Height() - 21; y < window->Height(); y += 5)
        EXPECT_FALSE(IsColourKey(window->Surface()->Pixels().At({window->Width() / 2, y}))) << y;
}

} // namespace
