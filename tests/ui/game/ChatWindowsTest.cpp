// The chat window with its tabs, the whisper windows and the game's two menus, as the player uses them.
#include "core/File.h"
#include "core/Paths.h"
#include "session/CSession.h"
#include "support/InGame.h"
#include "support/WindowPlay.h"
#include "ui/controls/UIChatHisBox.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/game/chat/UINewChatWnd.h"
#include "ui/game/chat/UISubChatHisWnd.h"

using testing::HasSubstr;

namespace {

class ChatWindows : public InGame {
protected:
    ChatWindows()
    {
        m_realWindows = {WindowId::Chat, WindowId::BattleMsgOption, WindowId::EscOption, WindowId::ButtonStrip};
    }

    static UINewChatWnd& Chat()
    {
        ShowChat();
        return *WindowMgr().GetWindow<UINewChatWnd>(WindowId::Chat);
    }
    static void Command(ButtonId id) { Chat().SendMsg(nullptr, WindowMsg::Command, id); }
};

TEST_F(ChatWindows, ReturnOpensTheLineAndSendsItAsTalkOrWhisper)
{
    Chat();
    WindowMgr().m_typingMode = false;
    Press(Key::Return);
    Type("hello");
    Press(Key::Return);
    const auto saysHello = [](const Bytes& packet) {
        return std::string(packet.begin(), packet.end()).find("Ansa : hello") != std::string::npos;
    };
    EXPECT_TRUE(std::ranges::any_of(m_record.sent, saysHello));
    EXPECT_TRUE(Sent(0x0096).empty());

    WindowMgr().SelectWhisperName("Bren");
    Type("psst");
    Press(Key::Return);
    EXPECT_EQ(Sent(0x0096).size(), 1u);

    Press(Key::Return);
    EXPECT_FALSE(WindowMgr().m_typingMode);
}

TEST_F(ChatWindows, TabsShowTheirKindsAndEveryWarning)
{
    const UIChatHisBox& all = *Chat().History(0);
    Session().m_chat.tabs[1].options = {};
    Chat().History(0)->ClearItems();
    Chat().History(1)->ClearItems();
    PrintChat("Bren : hi", kChatWhite, ChatKind::Public);
    PrintChat("Ansa : hi", kChatWhite, ChatKind::Public);
    PrintChat("warning", kChatRed);
    EXPECT_EQ(all.LineCount(), 3);
    EXPECT_EQ(all.GetLineName(0), "Bren");
    EXPECT_EQ(all.GetLineName(1), "");
    EXPECT_EQ(Chat().History(1)->GetText(), "warning");
}

TEST_F(ChatWindows, HeightStepsRoundAndKeepsTheBottomEdge)
{
    UINewChatWnd& chat = Chat();
    const int bottom = chat.Bounds().Bottom();
    for (int level : {4, 7, 10, 13, 0, 1}) {
        chat.SendMsg(nullptr, WindowMsg::StepChatHeight);
        EXPECT_EQ(chat.HeightLevel(), level);
        EXPECT_NEAR(chat.Bounds().Bottom(), bottom, 2);
    }
}

TEST_F(ChatWindows, ATabLeavesAndReturnsWithItsLines)
{
    ShowAndPrintChat("well ^FF0000kept", kChatWhite);
    ClickButton(*this, Chat(), ButtonId::DetachChat);
    ASSERT_EQ(WindowMgr().SubChatWnds().size(), 1u);
    EXPECT_EQ(Session().m_chat.detached[0].name, "All");

    ClickButton(*this, WindowMgr().SubChatWnds().at(0).Get(), ButtonId::AttachChat);
    EXPECT_TRUE(WindowMgr().SubChatWnds().empty());
    ASSERT_EQ(Chat().CurrentTab(), 1);
    EXPECT_THAT(Chat().History(1)->GetText(), HasSubstr("well kept"));
}

TEST_F(ChatWindows, TheOptionWindowFollowsItsRecordAndGoesWithIt)
{
    Command(ButtonId::DetachChat);
    Command(kNewChatTab);
    Command(ButtonId::DetachChat);
    const auto detached = [](int key) { return WindowMgr().SubChatWnds().at(key).Get(); };
    detached(1)->SendMsg(nullptr, WindowMsg::Command, ButtonId::Option);
    detached(0)->SendMsg(nullptr, WindowMsg::Command, ButtonId::Minimize);
    ClickButton(*this, WindowId::BattleMsgOption, ButtonId::CheckBox);
    EXPECT_THAT(Session().m_chat.detached[0].options, testing::Each(true));
    detached(0)->SendMsg(nullptr, WindowMsg::Command, ButtonId::Minimize);
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::BattleMsgOption));
}

TEST_F(ChatWindows, AHostileTabNameSpoilsNeitherTheLogsNorTheLayoutFile)
{
    const std::string name = "../a]]\"b";
    Session().m_chat.tabs[0].name = name;
    Chat().SaveChatLogs();
    Chat().SaveChatLogs();
    EXPECT_EQ(ListFiles("Chat").size(), 4u);
    EXPECT_TRUE(IsDiskFile("Chat\\Chat_Events_001.txt"));

    Chat().StoreInfo();
    EXPECT_THAT(LoadTextFile("SaveData\\ChatWndInfo_U.lua", FileRoot::Client).value_or(""),
                testing::AllOf(HasSubstr(R"(TabName = "../a]]\"b",)"), HasSubstr("TabName = [[Events]],")));
}

TEST_F(ChatWindows, AWhisperOpensAWindowThatAnswersAndCloses)
{
    Chat();
    Session().m_options.showWhisperWnd = true;
    ASSERT_TRUE(WindowMgr().OnWhisperReceived("Bren", "Bren : hi", kChatWhite, 7));
    const Handle<UIWindow> window = WindowMgr().GetFocusEdit()->Parent();
    Type("hello");
    Press(Key::Return);
    EXPECT_EQ(Sent(0x0096).size(), 1u);
    Type("/q");
    Press(Key::Return);
    Frames(2);
    EXPECT_FALSE(window);
    Session().m_options.showWhisperWnd = false;
    EXPECT_FALSE(WindowMgr().OnWhisperReceived("Bren", "Bren : again", kChatWhite, 7));
}

TEST_F(ChatWindows, TheStripOpensTheMenuWhichIsShorterForTheDead)
{
    ClickButton(*this, WindowMgr().MakeWindow(WindowId::ButtonStrip), ButtonId::Option);
    ASSERT_TRUE(WindowMgr().IsOpen(WindowId::EscOption));
    EXPECT_EQ(WindowMgr().GetWindow(WindowId::EscOption)->Height(), 162);
    ClickButton(*this, WindowId::EscOption, ButtonId::Quit);
    EXPECT_EQ(Sent(0x018a).size(), 1u);

    Mode().m_isPlayerDead = true;
    EXPECT_EQ(WindowMgr().MakeWindow(WindowId::EscOption)->Height(), 70);
}

} // namespace
