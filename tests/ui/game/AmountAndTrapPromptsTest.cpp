// The prompt for an amount and the one for what a talking trap says.
#include "gamemode/CGameMode.h"
#include "gamemode/GameRecords.h"
#include "support/InGame.h"
#include "support/WindowPlay.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/game/InputPrompts.h"

namespace {

constexpr uint32_t kBanned = 150009;

class Prompts : public InGame {
protected:
    Prompts() { m_realWindows = {WindowId::TalkboxTrapInput}; }
};

TEST_F(Prompts, TheAmountIsReadAsANumberThatIsZeroWithoutDigits)
{
    Mode().m_menu.actorId = kBanned;
    // With nothing typed the starting amount of 1 is sent. Text that does not begin with a number
    // gives 0, and reading stops at the first letter, so 12ab gives 12.
    for (const auto& [typed, amount] : {std::pair{"", 1}, {"abc", 0}, {"250", 250}, {"12ab", 12}}) {
        AskForAmount(GameMsg::ChatBanAdd, "For how many minutes?");
        Frames();
        Type(typed); // over the starting amount, which is selected
        ClearRecords();
        Press(Key::Return);
        Frames();
        EXPECT_TRUE(WasSent(Packet(0x0149).U32(kBanned).U8(1).U16(amount))) << typed;
        // This second Return must find no prompt to answer, so the count stays at one.
        Press(Key::Return);
        EXPECT_EQ(Sent(0x0149).size(), 1u) << "answered once, then closed";
    }
}

TEST_F(Prompts, TheTrapsTextIsCutAtSeventyEightAndCancelSendsNothing)
{
    const GROUND_SKILL_USE trap{.skillId = 237, .x = 52, .y = 48, .level = 1};
    // Cancel goes first and the records are not cleared between the rounds, so one packet in total
    // means that Cancel sent none.
    for (const ButtonId button : {ButtonId::Cancel, ButtonId::Ok}) {
        WindowMgr().MakeAndSend(WindowId::TalkboxTrapInput, WindowMsg::SetGroundSkill, &trap);
        Frames();
        Type(std::string(80, 'w'));
        Frames();
        ClickButton(*this, WindowId::TalkboxTrapInput, button);
        Frames();
        EXPECT_FALSE(WindowMgr().IsOpen(WindowId::TalkboxTrapInput));
    }
    EXPECT_EQ(Sent(0x0366).size(), 1u);
    // Two of the 80 letters are dropped, and the 78 left go out in a field of 80 bytes.
    EXPECT_TRUE(WasSent(Packet(0x0366).U16(1).U16(237).U16(52).U16(48).Text(std::string(78, 'w'), 80)));
}

} // namespace
