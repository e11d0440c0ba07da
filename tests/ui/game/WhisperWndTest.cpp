// A whisper window as the player works it: its grip, its menu and its saved logs.
#include "core/File.h"
#include "gamemode/GameMsg.h"
#include "platform/Window.h"
#include "script/Messages.h"
#include "session/CSession.h"
#include "session/TextRules.h"
#include "support/InGame.h"
#include "support/StageMode.h"
#include "support/WindowPlay.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/framework/WindowMgrMsg.h"
#include "ui/game/UIMenuWnd.h"

using testing::ElementsAre;

namespace {

// Opens whisper windows by handing the window manager a received whisper, then works them with
// window messages, clicks and typed lines. What comes of it is read from the window list, the
// window's texts, the saved logs, the clipboard and the sent packets. The last test runs on a
// whole client in game mode instead, and hooks the stage's messages to see the order in which two
// menus change places.
class WhisperWnd : public InGame {
protected:
    WhisperWnd() { m_realWindows = {WindowId::Menu}; }

    // Opened by a whisper from that partner, whose code comes from the id.
    UIWindow& Whisper(std::string_view partner, uint32_t id = 7)
    {
        Session().m_options.showWhisperWnd = true;
        WindowMgr().OnWhisperReceived(partner, std::string(partner) + " : hi", kChatWhite, id);
        Frames(1);
        // The window is found through the edit that has the focus, so this relies on the whisper
        // having put the focus into its partner's window.
        return *WindowMgr().GetFocusEdit()->Parent();
    }
};

TEST_F(WhisperWnd, EachPartnerHasOneWindowAndTheNextStandsSeventeenPixelsFurther)
{
    UIWindow& first = Whisper("Bren");
    UIWindow& second = Whisper("Cael");
    EXPECT_EQ(second.Position(), first.Position() + (Point{17, 17}));
    EXPECT_EQ(WindowMgr().TopLevelWindows().back(), &second);

    // A whisper from a known partner raises the window that stands already. The raise has to move
    // its entry in the list, not add a second, which the count below checks.
    EXPECT_TRUE(WindowMgr().OnWhisperReceived("Bren", "Bren : again", kChatWhite, 7));
    Frames(1);
    EXPECT_EQ(WindowMgr().TopLevelWindows().back(), &first);
    EXPECT_THAT(TextsOf(&first), testing::Contains(testing::HasSubstr("Bren : again")));
    EXPECT_EQ(std::ranges::count_if(WindowMgr().TopLevelWindows(), [&](UIWindow* each) { return each == &first; }), 1);

    const std::string self = Session().GetPlayerName();
    EXPECT_FALSE(WindowMgr().OnWhisperReceived(self, self + " : me", kChatWhite, 1)) << "nothing for one's own name";
}

TEST_F(WhisperWnd, TheGripResizesInStepsOfThirtyTwo)
{
    UIWindow& window = Whisper("Bren");
    // Sizes are rounded down to 280 x 120 plus whole steps of 32, and held between that and 504 x
    // 376. For 345 x 185 both sides have 65 to spare, which is two steps: 280 + 64 = 344 and 120 +
    // 64 = 184.
    const std::pair<Size, Size> cases[] = {
        {{600, 500}, {504, 376}},
        {{300, 130}, {280, 120}},
        {{100, 100}, {280, 120}},
        {{345, 185}, {344, 184}},
    };
    for (auto [dragged, size] : cases) {
        window.SendMsg(nullptr, WindowMsg::Resize, 7, dragged.width, dragged.height);
        EXPECT_EQ(window.Extent(), size) << dragged.width;
        const UIWindow& edit = *WindowMgr().GetFocusEdit();
        EXPECT_EQ(edit.Bounds(), (Rect{3, size.height - 18, size.width - 30, 16}));
    }
}

TEST_F(WhisperWnd, TheMenuOffersAFriendshipOnlyToAStranger)
{
    MEMBER_INFO friendly;
    friendly.m_isValid = true;
    friendly.m_characterName = "Cael";
    Session().AddFriend(friendly);
    // Entry 312 is the one that saves the log, as the log test below clicks it. Entry 358 goes
    // away once the partner's name is among the friends.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"Bren", {GetMsgString(312), GetMsgString(358)}},
        {"Cael", {GetMsgString(312)}},
    };
    for (const auto& [partner, entries] : cases) {
        UIWindow& window = Whisper(partner);
        RightClick(window.GetGlobalCoor({40, 40}));
        const auto* menu = WindowMgr().GetWindow<UIMenuWnd>(WindowId::Menu);
        ASSERT_TRUE(menu) << partner;
        std::vector<std::string> shown;
        for (const std::string& entry : menu->Entries())
            shown.push_back(entry);
        EXPECT_EQ(shown, entries) << partner;
    }
}

TEST_F(WhisperWnd, EachSavedLogHasAFileOfItsOwn)
{
    UIWindow& window = Whisper("Br?n");
    window.SendMsg(nullptr, WindowMsg::AddChatLine, "hello", 0);
    RightClick(window.GetGlobalCoor({40, 40}));
    ClickText(*this, WindowId::Menu, GetMsgString(312));
    Type("/savechat");
    Press(Key::Return);
    // The question mark becomes an underscore in the file name, but the log's text keeps it. The
    // menu's save takes the plain name, so the typed command's save has to go on to 001.
    EXPECT_TRUE(IsFileExist("Whisper/Br_n.txt", FileRoot::Client));
    EXPECT_TRUE(IsFileExist("Whisper/Br_n001.txt", FileRoot::Client));
    EXPECT_EQ(LoadTextFile("Whisper/Br_n001.txt", FileRoot::Client), "Br?n : hi\r\nhello\r\n");
    ASSERT_EQ(m_chatLines.size(), 2u);
    EXPECT_TRUE(m_chatLines[1].text.ends_with("Whisper/Br_n001.txt is Saved.")) << m_chatLines[1].text;
    EXPECT_TRUE(Sent(0x0096).empty()) << "a command is never whispered";
}

TEST_F(WhisperWnd, OnlyAMenuThatOfferedTheSaveHandsItBack)
{
    // A window for this partner does stand, so the log that stays unwritten shows that the name
    // alone does not start a save.
    Whisper("Bren");
    WindowMgr().NotifyWhisperWnd("Bren"); // no menu was opened in this window
    EXPECT_FALSE(IsFileExist("Whisper/Bren.txt", FileRoot::Client));
}

TEST_F(WhisperWnd, ALongTitleIsCutToItsField)
{
    WindowMgr().SendMsg(WindowMgrMsg::OpenWhisper, std::string("Ann"), std::string(200, 'm'), std::string("C1"));
    const std::vector<std::string> texts = TextsOf(WindowMgr().TopLevelWindows().back());
    ASSERT_FALSE(texts.empty());
    // The opening up to the bracket is 12 characters long, and 115 more make 127. The rest of the
    // title and its closing bracket are cut off.
    EXPECT_EQ(texts.front(), "With  Ann  (" + std::string(115, 'm'));
}

TEST_F(WhisperWnd, ADoubleClickOnTheTitleCopiesTheCode)
{
    UIWindow& window = Whisper("Bren", 7);
    DoubleClick(window.GetGlobalCoor({60, 8}));
    EXPECT_EQ(MainWindow().ClipboardText(), FormatIdCode(7));

    // The first half left a code in the clipboard. This other text shows that a window with id 0
    // copies nothing at all.
    MainWindow().SetClipboardText("before");
    UIWindow& codeless = Whisper("Cael", 0);
    DoubleClick(codeless.GetGlobalCoor({60, 8}));
    EXPECT_EQ(MainWindow().ClipboardText(), "before");
}

// The mode learns whose menu comes next only once the menu of another window is gone, and before the new one is up.
class WhisperMenu : public Client {
protected:
    WhisperMenu() { m_setup.firstMode = ModeType::Game; }
};

TEST_F(WhisperMenu, TheModeIsToldOfThePartnerBetweenTheOldMenuAndTheNew)
{
    WindowMgr().SendMsg(WindowMgrMsg::OpenWhisper, std::string("Ann"));
    Frames();
    UIWindow* whisper = WindowMgr().TopLevelWindows().back();
    whisper->Move({200, 140});
    // Without an old menu, a false at the message would not show that the old one goes first.
    WindowMgr().MakeWindow(WindowId::Menu); // of another window
    Frames();
    std::vector<bool> atMessage; // whether a menu was open
    Stage().onMessage = [&](int msg, const MsgArgs& args) -> MsgArg {
        if (msg == static_cast<int>(GameMsg::SetWhisperMenu) && args[0].Text() == "Ann")
            atMessage.push_back(WindowMgr().IsOpen(WindowId::Menu));
        return {};
    };
    RightClick({300, 200});
    // The hook refers to this test's locals, so it is taken off before they end.
    Stage().onMessage = nullptr;
    EXPECT_THAT(atMessage, ElementsAre(false));
    ASSERT_TRUE(WindowMgr().IsOpen(WindowId::Menu));
    EXPECT_EQ(WindowMgr().GetWindow(WindowId::Menu)->Position(), (Point{301, 201}));
}

} // namespace
