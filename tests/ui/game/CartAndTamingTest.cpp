// Choosing the cart's look, and the slot machine of a taming.
#include "session/CSession.h"
#include "support/InGame.h"
#include "support/WindowPlay.h"
#include "ui/controls/UIButton.h"
#include "ui/framework/UIWindowMgr.h"

namespace {

class CartAndTaming : public InGame {
protected:
    CartAndTaming() { m_realWindows = {WindowId::SelectCart, WindowId::PetTaming}; }

    // Counts the sprite buttons among the children, one for each look on offer; children of other
    // classes are passed over. The window must be open.
    static int CartCount()
    {
        const auto& children = WindowMgr().GetWindow(WindowId::SelectCart)->Children();
        return static_cast<int>(std::ranges::count_if(
            children, [](UIWindow* child) { return dynamic_cast<UISpriteButton*>(child) != nullptr; }));
    }
};

TEST_F(CartAndTaming, TheLooksGrowWithTheLevelAndAClickChangesTheCart)
{
    // Levels 1 and 41 offer one and two looks in a window 98 high. Level 131 offers nine, which
    // takes a second row and twice the height, 196.
    for (const auto& [level, count, height] : {std::tuple{1, 1, 98}, {41, 2, 98}, {131, 9, 196}}) {
        Session().m_status.level = level;
        WindowMgr().MakeWindow(WindowId::SelectCart);
        EXPECT_EQ(CartCount(), count) << level;
        EXPECT_EQ(WindowMgr().GetWindow(WindowId::SelectCart)->Height(), height);
        // The window of the last round stays open, because the click below needs its nine looks.
        if (level != 131)
            WindowMgr().DeleteWindow(WindowId::SelectCart);
        Frames();
    }
    Frames(3);
    // The buttons are numbered from 9000 and the looks in the packet from 1, so button 9002 asks
    // for look 3.
    ClickButton(*this, WindowId::SelectCart, ButtonId{9002});
    EXPECT_TRUE(WasSent(Packet(0x01af).U16(3)));
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::SelectCart));

    Session().m_status.level = 1;
    // At level 1 there is no button 9005 to click, so the command goes straight to the window. The
    // window must check the number against the level itself, and the count stays at the one packet
    // sent before.
    WindowMgr().MakeWindow(WindowId::SelectCart)->SendMsg(nullptr, WindowMsg::Command, 9005);
    EXPECT_TRUE(Sent(0x01af).size() == 1u) << "a look beyond those offered";
}

TEST_F(CartAndTaming, EachLookStandsInItsOwnPlace)
{
    Session().m_status.level = 131;
    const UIWindow& window = *WindowMgr().MakeWindow(WindowId::SelectCart);
    // Five looks stand in the upper row, 9000 to 9004, and the rest from 9005 on in the lower. The
    // places are not an even grid: 9000 covers x from 0 to 100 and 9001 starts at 70, so
    // neighbours can overlap.
    const std::pair<int, Point> cases[] = {
        {9000, {0, 15}},   {9001, {70, 15}},  {9002, {140, 28}},  {9003, {228, 18}},
        {9004, {295, 23}}, {9005, {13, 110}}, {9008, {223, 110}},
    };
    for (const auto& [id, at] : cases) {
        const UIWindow* look = window.FindChild(ButtonId{id});
        ASSERT_TRUE(look) << id;
        EXPECT_EQ((Point{look->X(), look->Y()}), at) << id;
        EXPECT_EQ(look->Extent(), (Size{100, 100})) << id;
    }
}

TEST_F(CartAndTaming, TheReelsStopWhereTheServerSaysAndTheWindowClosesAfterwards)
{
    WindowMgr().MakeAndSend(WindowId::PetTaming, WindowMsg::SetDrawState, 0, kMonsterId);
    Frames(10);
    // The second click comes while the reels wait for the server and must not send the request
    // again.
    Click(MiddleOf(*WindowMgr().GetWindow(WindowId::PetTaming)));
    Click(MiddleOf(*WindowMgr().GetWindow(WindowId::PetTaming)));
    EXPECT_EQ(Sent(0x019f).size(), 1u);
    EXPECT_TRUE(WasSent(Packet(0x019f).U32(kMonsterId)));
    Receive(Packet(0x01a0).U8(1));
    // After these 66 frames the result is still on show; the window closes during the wait of 2100
    // milliseconds that follows.
    Frames(8 * 7 + 10);
    EXPECT_TRUE(WindowMgr().IsOpen(WindowId::PetTaming));
    Wait(2100);
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::PetTaming));
}

TEST_F(CartAndTaming, WithoutAnAnswerTheReelsSlowDownAndRestAnyway)
{
    WindowMgr().MakeAndSend(WindowId::PetTaming, WindowMsg::SetDrawState, 0, kMonsterId);
    Frames(2);
    Click(MiddleOf(*WindowMgr().GetWindow(WindowId::PetTaming)));
    // No 0x01a0 comes in here, so the window has to find its own way to the end after the click.
    RunUntil([] { return !WindowMgr().IsOpen(WindowId::PetTaming); });
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::PetTaming));
}

} // namespace
