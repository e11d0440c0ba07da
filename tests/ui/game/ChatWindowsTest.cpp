// The chat window with its tabs, the whisper windows and the game's two menus, as the player uses them.
#include "base/CodePage.h"
#include "core/File.h"
#include "core/Paths.h"
#include "script/Messages.h"
#include "session/CSession.h"
#include "support/Client.h"
#include "support/InGame.h"
#include "support/WindowPlay.h"
#include "ui/controls/UIChatEditCtrl.h"
#include "ui/controls/UIChatHisBox.h"
#include "ui/controls/UITab.h"
#include "ui/framework/SendToWindow.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/game/chat/ChatTabs.h"
#include "ui/game/chat/UINewChatWnd.h"
#include "ui/game/chat/UISubChatHisWnd.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Plays keys, clicks and window messages into a running client, then checks the outcome in the
// windows, in the packets recorded as sent and in the session's chat records. Those records come
// in two maps: chatWndOption holds the tabs and chatWndList the windows detached from them. A tab
// that is detached or attached moves from one map to the other, and the keys behind a removed
// record close up, so a key has to be looked up again after such a step. The restart test works on
// the client alone, because it checks only what the layout file brings back.
class ChatWindows : public InGame {
protected:
    ChatWindows()
    {
        m_realWindows = {WindowId::Chat, WindowId::BattleMsgOption, WindowId::EscOption, WindowId::ButtonStrip};
    }

    // Each call shows the window before looking it up, so a test that has hidden the chat window
    // must not reach for it through here.
    static UINewChatWnd& Chat()
    {
        ShowChat();
        return *WindowMgr().GetWindow<UINewChatWnd>(WindowId::Chat);
    }
    // The command acts on the tab in front: Minimize closes that tab and DetachChat turns it into
    // a window of its own. A test that means another tab has to select it first.
    static void Command(ButtonId id) { Chat().SendMsg(nullptr, WindowMsg::Command, id); }
};

TEST_F(ChatWindows, ReturnOpensTheLineAndSendsItAsTalkOrWhisper)
{
    Chat();
    // Return has three meanings: it opens a folded line, sends a line with text and folds an empty
    // one. Typing mode is switched off here so that the first Return opens the line.
    WindowMgr().m_typingMode = false;
    Press(Key::Return);
    Type("hello");
    Press(Key::Return);
    // The search runs over the bytes of the whole packet, so it depends neither on the packet's id
    // nor on where the text starts. The player's name, Ansa, is part of the text that is sent.
    const auto saysHello = [](const Bytes& packet) {
        return std::string(packet.begin(), packet.end()).find("Ansa : hello") != std::string::npos;
    };
    EXPECT_TRUE(std::ranges::any_of(m_record.sent, saysHello));
    EXPECT_TRUE(Sent(0x0096).empty());

    // No Return is needed before typing, as the line stays open after a message has gone out.
    // Choosing a name is enough to make the next line a whisper, packet 0x0096.
    WindowMgr().SelectWhisperName("Bren");
    Type("psst");
    Press(Key::Return);
    EXPECT_EQ(Sent(0x0096).size(), 1u);

    // The whisper has left the line empty, so this Return sends nothing and folds it.
    Press(Key::Return);
    EXPECT_FALSE(WindowMgr().m_typingMode);
}

// The folded line lies outside the window, where Tab stops nowhere else; the focus stays on it for the next Return.
TEST_F(ChatWindows, TabLeavesTheFoldedLineItsFocus)
{
    UINewChatWnd& chat = Chat();
    WindowMgr().m_typingMode = false;
    Press(Key::Return);
    Press(Key::Escape);
    ASSERT_FALSE(WindowMgr().m_typingMode);
    // GetChatEdit with 0 gives the line for the message; with 1 it gives the field for the whisper
    // name.
    UIWindow* line = chat.SendMsg(nullptr, WindowMsg::GetChatEdit, 0).Ptr<UIWindow>();
    ASSERT_EQ(WindowMgr().GetFocusEdit(), line);
    // Tab is tried forwards and, with Shift, backwards. The first element spells out its type
    // because a bare brace list gives the compiler nothing to deduce; the later ones convert to
    // it. The other tables in these tests start with std::pair for the same reason.
    for (auto modifiers : {std::initializer_list<Key>{}, {Key::Shift}}) {
        Press(Key::Tab, modifiers);
        EXPECT_EQ(WindowMgr().GetFocusEdit(), line);
    }
    Press(Key::Return);
    Type("hello");
    Press(Key::Return);
    const auto saysHello = [](const Bytes& packet) {
        return std::string(packet.begin(), packet.end()).find("Ansa : hello") != std::string::npos;
    };
    EXPECT_TRUE(std::ranges::any_of(m_record.sent, saysHello));
}

TEST_F(ChatWindows, TabsShowTheirKindsAndEveryWarning)
{
    const UIChatHisBox& all = *Chat().History(0);
    // With all its kinds off, the second tab takes neither of the two public lines. The warning is
    // printed without a kind and must still reach it.
    Session().m_chat.chatWndOption[1].options = {};
    // Lines printed while the client started would spoil the count of three and the exact text
    // expected below.
    Chat().History(0)->ClearItems();
    Chat().History(1)->ClearItems();
    PrintChat("Bren : hi", kChatWhite, ChatKind::Public);
    PrintChat("Ansa : hi", kChatWhite, ChatKind::Public);
    PrintChat("warning", kChatRed);
    EXPECT_EQ(all.LineCount(), 3);
    EXPECT_EQ(all.GetLineName(0), "Bren");
    // Ansa is the player, and a line of the player's own carries no name, while Bren's line does.
    EXPECT_EQ(all.GetLineName(1), "");
    EXPECT_EQ(Chat().History(1)->GetText(), "warning");
}

TEST_F(ChatWindows, AFullTabKeepsItsNewerHalfWithTheNewestInView)
{
    UIChatHisBox& all = *Chat().History(0);
    all.CopyFrom(UIChatHisBox()); // what it has kept since the start as well
    for (int line = 1; line <= 241; ++line)
        Receive(Packet(0x008e).TerminatedText("line " + std::to_string(line)));
    EXPECT_EQ(all.LineCount(), 121);
    EXPECT_EQ(all.LineText(0), "line 121");
    // The top line plus the rows in view, less one, is the last row shown. It must be the newest
    // line, so the view has to move along when the older half goes.
    EXPECT_EQ(all.LineText(all.TopLine() + all.VisibleRows() - 1), "line 241");
}

TEST_F(ChatWindows, HeightStepsRoundAndKeepsTheBottomEdge)
{
    constexpr int kGrow = 0, kShrink = 1;
    UINewChatWnd& chat = Chat();
    // The bottom edge is read once, before the first step. Every step is compared with that value,
    // so small shifts that add up over the nine steps would show.
    const int bottom = chat.Bounds().Bottom();
    // Growing from 13 folds the window to level 0, and shrinking from 0 goes round to 15, the
    // tallest. Shrinking from 15 then lands on 13, back among the levels that growing uses.
    for (auto [step, level] : {std::pair{kGrow, 4},
                               {kGrow, 7},
                               {kGrow, 10},
                               {kGrow, 13},
                               {kGrow, 0},
                               {kShrink, 15},
                               {kShrink, 13},
                               {kShrink, 10},
                               {kGrow, 13}}) {
        chat.SendMsg(nullptr, WindowMsg::StepChatHeight, step);
        EXPECT_EQ(chat.HeightLevel(), level);
        // The folded window is 24 high. An open one adds 16 and 14 for each of level + 3 rows:
        // level 4 gives 24 + 16 + 7 * 14 = 138, and level 15 gives 292.
        EXPECT_EQ(chat.Height(), level == 0 ? 24 : 24 + 16 + (level + 3) * 14);
        EXPECT_NEAR(chat.Bounds().Bottom(), bottom, 2);
    }
}

// A layout saved with the folded window at the top of the screen: growing it keeps its title on the screen.
TEST_F(ChatWindows, GrowingAtTheTopOfTheScreenKeepsTheWholeWindowOnIt)
{
    constexpr int kGrow = 0;
    UINewChatWnd& chat = Chat();
    // Growth normally goes upwards from a fixed bottom edge. From level 10 to 13 the height rises
    // from 222 to 264, which would put a window at the top 42 above the screen, so here the bottom
    // has to move instead.
    for (int level : {0, 1, 10}) {
        WindowMgr().m_layout.chat.status = level;
        WindowMgr().m_layout.chat.position = {0, 0};
        chat.SendMsg(nullptr, WindowMsg::ApplyLayout);
        ASSERT_EQ(chat.Y(), 0);
        chat.SendMsg(nullptr, WindowMsg::StepChatHeight, kGrow);
        // Without real growth the check of the place below would pass for nothing.
        ASSERT_GT(chat.HeightLevel(), level);
        EXPECT_EQ(chat.Y(), 0) << "grown from level " << level;
    }
}

TEST_F(ChatWindows, NewTabsCountTheWindowsAndClosingATabShowsTheOneBefore)
{
    const auto& chat = Session().m_chat;
    Command(kNewChatTab);
    ASSERT_EQ(chat.chatWndOption.size(), 3u);
    // The number in the name counts tabs and detached windows together, the new one included: with
    // All and Events there, the next is the third.
    EXPECT_EQ(chat.chatWndOption.at(2).name, "NewTab_3");
    EXPECT_THAT(chat.chatWndOption.at(2).options, testing::Each(false));
    EXPECT_EQ(Chat().CurrentTab(), 2);

    Command(ButtonId::Minimize);
    EXPECT_EQ(Chat().CurrentTab(), 1);
    // Closing the first tab has none before it to show, so the tab behind it moves up to key 0 and
    // comes to the front.
    Chat().SendMsg(nullptr, WindowMsg::TabSelected, 0);
    Command(ButtonId::Minimize);
    EXPECT_EQ(Chat().CurrentTab(), 0);
    ASSERT_EQ(chat.chatWndOption.size(), 1u);
    EXPECT_EQ(chat.chatWndOption.at(0).name, "Events");
    Command(ButtonId::Minimize);
    EXPECT_EQ(chat.chatWndOption.size(), 1u) << "the last tab stays";

    // Ten is the limit for tabs and detached windows together. New tabs that no longer fit the row
    // go to chatWndList as windows, so both maps are counted.
    while (chat.chatWndOption.size() + chat.chatWndList.size() < 10)
        Command(kNewChatTab);
    EXPECT_EQ(WindowMgr().SubChatWnds().size(), chat.chatWndList.size()) << "those the tab row has no room for";
    EXPECT_FALSE(chat.chatWndList.empty());
    EXPECT_EQ(chat.chatWndList.rbegin()->second.name, "NewTab_10");
    // The eleventh is refused with a message box and leaves the count at ten.
    Command(kNewChatTab);
    EXPECT_EQ(chat.chatWndOption.size() + chat.chatWndList.size(), 10u);
    EXPECT_THAT(m_boxTexts, ElementsAre(GetMsgString(1578)));
}

TEST_F(ChatWindows, ADetachedWindowGrowsInStepsAndIsHeldByTheLock)
{
    Command(ButtonId::DetachChat);
    UIWindow& window = *WindowMgr().SubChatWnds().at(0).Get();
    const CHAT_TAB_INFO& record = Session().m_chat.chatWndList.at(0);
    // The window settles on a size of its own below the one asked for, 280 by 74 for 300 by 100.
    // The record must hold the size given, or the window would come back with a different one.
    for (auto [asked, given] : {std::pair{Size{300, 100}, Size{280, 74}}, {Size{600, 500}, Size{504, 362}}}) {
        window.SendMsg(nullptr, WindowMsg::Resize, ResizeEdge::BottomRight, asked.width, asked.height);
        EXPECT_EQ(window.Extent(), given);
        EXPECT_EQ(Size(record.width, record.height), given);
    }

    // With the lock on, a drag by the title, a resize and the attach button are tried in turn.
    // None may change the window or its record.
    Session().m_chat.canDragWnd = false;
    const Point place = window.Position();
    Drag(window.GetGlobalCoor({100, 8}), window.GetGlobalCoor({160, 48}));
    window.SendMsg(nullptr, WindowMsg::Resize, ResizeEdge::BottomRight, 300, 100);
    ClickButton(*this, window, ButtonId::AttachChat);
    EXPECT_EQ(window.Bounds(), Rect::Of(place, {504, 362}));
    EXPECT_EQ(Session().m_chat.chatWndList.size(), 1u);

    WindowMgr().SetWindowShow(WindowId::Chat, false);
    EXPECT_FALSE(window.GetShow()) << "it hides with the chat window";
}

TEST_F(ChatWindows, ATabLeavesAndReturnsWithItsLines)
{
    ShowAndPrintChat("well ^FF0000kept", kChatWhite);
    ClickButton(*this, Chat(), ButtonId::DetachChat);
    ASSERT_EQ(WindowMgr().SubChatWnds().size(), 1u);
    EXPECT_EQ(Session().m_chat.chatWndList[0].name, "All");

    ClickButton(*this, WindowMgr().SubChatWnds().at(0).Get(), ButtonId::AttachChat);
    EXPECT_TRUE(WindowMgr().SubChatWnds().empty());
    // With All detached, Events is the only tab and has key 0. The returning tab goes to the end
    // of the row, key 1, and not to its old place.
    ASSERT_EQ(Chat().CurrentTab(), 1);
    // The colour code ^FF0000 steers the drawing and is no part of the text, so the two words come
    // out side by side.
    EXPECT_THAT(Chat().History(1)->GetText(), HasSubstr("well kept"));
}

TEST_F(ChatWindows, ATabDraggedOffTheStripGoesOnAsAWindowUnderThePointer)
{
    ShowAndPrintChat("kept", kChatWhite);
    UINewChatWnd& chat = Chat();
    const UITabControl* tabs = nullptr;
    for (const UIWindow* child : chat.Children())
        tabs = tabs ? tabs : dynamic_cast<const UITabControl*>(child);
    ASSERT_TRUE(tabs);
    const Rect events = tabs->TabBounds(1);
    const Point from = tabs->GetGlobalCoor({events.x + events.width / 2, events.y + events.height / 2});
    // Subtracting {-40, 300} moves the pointer 40 to the right and 300 up, well clear of the chat
    // window.
    const Point to = from - Point{-40, 300};
    MouseDown(from);
    MoveMouse(from - Point{0, 2}); // the tab comes off at once
    MoveMouse(to);
    MouseUp(to);

    ASSERT_EQ(WindowMgr().SubChatWnds().size(), 1u);
    const auto& window = dynamic_cast<const UISubChatHisWnd&>(*WindowMgr().SubChatWnds().at(0).Get());
    EXPECT_EQ(Session().m_chat.chatWndList.at(0).name, "Events");
    EXPECT_TRUE(window.Bounds().Contains(to)) << "it goes on with the drag";
    EXPECT_THAT(window.History().GetText(), HasSubstr("kept"));
    EXPECT_EQ(Session().m_chat.chatWndOption.size(), 1u);

    const Point title = window.GetGlobalCoor({10, 5});
    // The distance puts the window's bottom edge 20 below the top of the chat window. That overlap
    // is what attaches it on release.
    Drag(title, title + Point{0, chat.Y() + 20 - window.Bounds().Bottom()});
    EXPECT_TRUE(WindowMgr().SubChatWnds().empty()) << "dropped with its foot on the chat window";
    ASSERT_EQ(Session().m_chat.chatWndOption.size(), 2u);
    EXPECT_EQ(Session().m_chat.chatWndOption.at(1).name, "Events");
}

// Whatever record it showed, the option window closes with a tab: the keys after the closed tab have moved.
TEST_F(ChatWindows, ClosingATabClosesTheOptionWindow)
{
    Command(kNewChatTab);
    Command(ButtonId::DetachChat);
    // The option window shows a detached record here, while the tab closed next belongs to the
    // chat window. It has to close all the same.
    WindowMgr().SubChatWnds().at(0).Get()->SendMsg(nullptr, WindowMsg::Command, ButtonId::Option);
    ASSERT_TRUE(WindowMgr().IsOpen(WindowId::BattleMsgOption));
    Command(ButtonId::Minimize);
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::BattleMsgOption));
}

TEST_F(ChatWindows, TheOptionWindowFollowsItsRecordAndGoesWithIt)
{
    Command(ButtonId::DetachChat);
    Command(kNewChatTab);
    Command(ButtonId::DetachChat);
    // The window is looked up at each use, because closing the one at key 0 moves the other from
    // key 1 to key 0.
    const auto detached = [](int key) { return WindowMgr().SubChatWnds().at(key).Get(); };
    detached(1)->SendMsg(nullptr, WindowMsg::Command, ButtonId::Option);
    detached(0)->SendMsg(nullptr, WindowMsg::Command, ButtonId::Minimize);
    // All kinds of a new tab start off. Finding them all on at key 0 proves that the option window
    // moved along with its record.
    ClickButton(*this, WindowId::BattleMsgOption, ButtonId::CheckBox);
    EXPECT_THAT(Session().m_chat.chatWndList[0].options, testing::Each(true));
    detached(0)->SendMsg(nullptr, WindowMsg::Command, ButtonId::Minimize);
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::BattleMsgOption));
}

// A request for a record without a name leaves the window on the tab it shows, and "all on" goes on editing that tab.
TEST_F(ChatWindows, TheOptionWindowPassesOverARecordWithoutAName)
{
    Chat();
    std::map<int, CHAT_TAB_INFO>& tabs = Session().m_chat.chatWndOption;
    tabs[1].name = "Party";
    tabs[1].options.fill(true);
    // One kind is left off so that "all on" has something to change; without it the check at the
    // end would prove nothing.
    tabs[1].options[5] = false;
    tabs[2] = {};
    WindowMgr().MakeWindow(WindowId::BattleMsgOption);
    UIWindow& options = *WindowMgr().GetWindow(WindowId::BattleMsgOption);
    for (int key : {1, 2})
        options.SendMsg(nullptr, WindowMsg::Command, ButtonId::Option, key, true, ChatOptionRequest::Toggle);
    Frames();
    EXPECT_THAT(TextsOf(&options), testing::Contains("Party" + GetMsgString(1777)));
    options.SendMsg(nullptr, WindowMsg::Command, ButtonId::CheckBox, 1);
    EXPECT_THAT(tabs[1].options, testing::Each(true));
    EXPECT_THAT(tabs[2].options, testing::Each(false));
}

TEST_F(ChatWindows, AHostileTabNameSpoilsNeitherTheLogsNorTheLayoutFile)
{
    const std::string name = "../a]]\"b";
    Session().m_chat.chatWndOption[0].name = name;
    Chat().SaveChatLogs();
    // Two tabs saved twice make four files. The second round takes a number, as in _001, and does
    // not write over the first, and the odd name must still end up as a file inside Chat.
    Chat().SaveChatLogs();
    EXPECT_EQ(ListFiles("Chat").size(), 4u);
    EXPECT_TRUE(IsDiskFile("Chat\\Chat_Events_001.txt"));

    Chat().StoreInfo();
    // A plain name is written between Lua's long brackets. One that contains ]] would end them
    // early, so it goes between quotes with its own quote escaped.
    EXPECT_THAT(LoadTextFile("SaveData\\ChatWndInfo_U.lua", FileRoot::Client).value_or(""),
                testing::AllOf(HasSubstr(R"(TabName = "../a]]\"b",)"), HasSubstr("TabName = [[Events]],")));
}

TEST_F(ChatWindows, SavedLogsHoldTheClientsOwnKoreanInTheServicesCodePage)
{
    const std::string stem = "Chat\\Chat_" + Session().m_chat.chatWndOption.at(0).name;
    // Both rounds save the same tab, so the second finds the first file's name taken and gets
    // _001. The page is set before the line arrives, and the expected text is converted with that
    // same page.
    for (auto [page, file] : {std::pair{CodePage::Korean, stem + ".txt"}, {CodePage::Western, stem + "_001.txt"}}) {
        SetServiceCodePage(page);
        Receive(Packet(0x0294).U32(404).U32(1)); // a book that the client lacks, which it says in Korean
        Chat().SaveChatLogs();
        EXPECT_THAT(LoadTextFile(file, FileRoot::Client).value_or(""), HasSubstr(FromUtf8("책이 없습니다\r\n", page)));
    }
}

using ChatLayout = Client;

TEST_F(ChatLayout, TabsAndDetachedWindowsComeBackAfterARestartWhateverTheirNames)
{
    using testing::FieldsAre;
    using testing::Pair;
    // The name holds what could end a Lua string or start a comment, and a line break and a
    // backslash too. It must come back as the same text and never run as script.
    const std::string hostile = "a]]\"); os.exit() --\n\\";
    auto& chat = Session().m_chat;
    chat.canDragWnd = false;
    chat.chatWndOption = {{0, {.name = "All"}}, {1, {.name = hostile}}};
    chat.chatWndOption[1].options[20] = true;
    chat.chatWndList = {{0, {.name = hostile, .x = 10, .y = 20, .width = 300, .height = 95}}};
    chat.chatWndList[0].options[3] = true;
    UINewChatWnd::SaveLayoutFile();

    Stop();
    ASSERT_TRUE(Start());
    std::array<bool, 21> clanOnly{}, partyOnly{};
    clanOnly[20] = partyOnly[3] = true;
    EXPECT_FALSE(Session().m_chat.canDragWnd);
    // The records are read from the session anew, as the reference taken above belongs to the
    // client that was stopped. Options 3 and 20 were set in different records, so a mix-up between
    // them would show.
    EXPECT_THAT(Session().m_chat.chatWndOption,
                ElementsAre(Pair(0, FieldsAre("All", std::array<bool, 21>{}, 0, 0, 0, 0)),
                            Pair(1, FieldsAre(hostile, clanOnly, 0, 0, 0, 0))));
    EXPECT_THAT(Session().m_chat.chatWndList, ElementsAre(Pair(0, FieldsAre(hostile, partyOnly, 10, 20, 300, 95))));
}

TEST_F(ChatWindows, ASubChatWindowWithoutAPlaceOrSizeHasOnesByItsKey)
{
    UIWindow* window = WindowMgr().MakeSubChatWnd(2, {-1, -1, 0, 0});
    ASSERT_TRUE(window);
    EXPECT_EQ(window->Bounds(), (Rect{120, 140, 300, 95}));
    EXPECT_EQ(WindowMgr().MakeSubChatWnd(2, {5, 5, 10, 10}), window) << "one window a key";

    const Size screen = ScreenSize();
    UIWindow* beyond = WindowMgr().MakeSubChatWnd(3, {screen.width + 1, screen.height + 1, 200, screen.height + 1});
    // The width of 200 fits and stays, while a height one above the screen's gives way to the
    // usual 95. The window is moved left until its right edge meets the screen's.
    EXPECT_EQ(beyond->Bounds(), (Rect{screen.width - 200, 100, 200, 95}));
}

TEST_F(ChatWindows, AWhisperOpensAWindowThatAnswersAndCloses)
{
    Chat();
    Session().m_options.showWhisperWnd = true;
    ASSERT_TRUE(WindowMgr().OnWhisperReceived("Bren", "Bren : hi", kChatWhite, 7));
    // The new window has taken the focus, so its line leads to it. The handle turns empty once the
    // window is gone, where a plain pointer would dangle.
    const Handle<UIWindow> window = WindowMgr().GetFocusEdit()->Parent();
    Type("hello");
    Press(Key::Return);
    EXPECT_EQ(Sent(0x0096).size(), 1u);
    Type("/q");
    Press(Key::Return);
    // The window is not gone at once after /q; the frames give it time to be deleted.
    Frames(2);
    EXPECT_FALSE(window);
    Session().m_options.showWhisperWnd = false;
    EXPECT_FALSE(WindowMgr().OnWhisperReceived("Bren", "Bren : again", kChatWhite, 7));
}

// A name that arrives while the player looks at the last one ends the browsing, as one that arrives after it does.
TEST_F(ChatWindows, ANewWhisperNameEndsBrowsingFromTheLastName)
{
    Chat();
    auto* field = SendToWindow(WindowId::Chat, WindowMsg::GetChatEdit, 1).Ptr<UIWhisperEditCtrl>();
    ASSERT_TRUE(field);
    EXPECT_EQ(WindowMgr().AddWhisperName("Ann"), 1);
    EXPECT_EQ(WindowMgr().AddWhisperName("Bo"), 2);
    // A name that is known is not added twice: Ann gives 1 again, and Cy below becomes the third.
    EXPECT_EQ(WindowMgr().AddWhisperName("Ann"), 1);
    field->SendMsg(nullptr, WindowMsg::KeyUp);
    ASSERT_EQ(field->CurrentName(), 1) << "on the last name";
    EXPECT_EQ(WindowMgr().AddWhisperName("Cy"), 3);
    EXPECT_EQ(field->CurrentName(), 3) << "past the names";

    field->SendMsg(nullptr, WindowMsg::KeyUp);
    field->SendMsg(nullptr, WindowMsg::KeyUp);
    // Two steps up from 3 lead to 1, which is Bo, while Cy at 2 is the last name. Only a player on
    // the last name is moved on, so the place stays at 1.
    WindowMgr().AddWhisperName("Di");
    EXPECT_EQ(field->CurrentName(), 1) << "an earlier name stays";
}

// A name taken from another window goes to the whisper field, even when the list opened last was the chat modes'.
TEST_F(ChatWindows, ANameChosenAfterTheChatModeListIsANameNotAMode)
{
    Chat();
    auto* field = SendToWindow(WindowId::Chat, WindowMsg::GetChatEdit, 1).Ptr<UIWhisperEditCtrl>();
    ASSERT_TRUE(field);
    WindowMgr().AddWhisperName("Ann");
    WindowMgr().AddWhisperName("Bo");
    Command(ButtonId::ChatMode);
    SendToWindow(WindowId::ComboBox, WindowMsg::Submit);
    // The mode is read after the list's choice has been made, so any later change can come only
    // from the name.
    const ChatTarget mode = Session().m_chat.chatMode;

    WindowMgr().SelectWhisperName("Cy");
    EXPECT_EQ(Session().m_chat.chatMode, mode);
    EXPECT_EQ(field->CurrentName(), 2);
    EXPECT_EQ(field->GetText(), "Cy");
}

TEST_F(ChatWindows, TheStripOpensTheMenuWhichIsShorterForTheDead)
{
    ClickButton(*this, WindowMgr().MakeWindow(WindowId::ButtonStrip), ButtonId::Option);
    ASSERT_TRUE(WindowMgr().IsOpen(WindowId::EscOption));
    EXPECT_EQ(WindowMgr().GetWindow(WindowId::EscOption)->Height(), 162);
    ClickButton(*this, WindowId::EscOption, ButtonId::Quit);
    EXPECT_EQ(Sent(0x018a).size(), 1u);

    Mode().m_isPlayerDead = true;
    UIWindow* dead = WindowMgr().MakeWindow(WindowId::EscOption);
    EXPECT_EQ(dead->Height(), 70);
    // Rows lie 23 apart: 22 for the first button and 45 for the second. The row that the token
    // adds takes the height from 70 to 93.
    EXPECT_EQ(dead->FindChild(ButtonId{335})->Position(), (Point{29, 22}));
    EXPECT_EQ(dead->FindChild(ButtonId::Cancel)->Position(), (Point{29, 45}));
    for (ButtonId parked :
         {ButtonId{334}, ButtonId{331}, ButtonId{332}, ButtonId{333}, ButtonId::Quit, ButtonId::Revive})
        EXPECT_EQ(dead->FindChild(parked)->Position(), kOffScreen) << "every button is made, the hidden ones parked";
    // The menu is made anew so that its rows are laid out with the token already in the inventory.
    WindowMgr().DeleteWindow(WindowId::EscOption);
    ITEM_INFO token;
    token.SetItemId(7621);
    token.m_itemIndex = 2;
    token.m_count = 1;
    Session().AddInventoryItem(token);
    EXPECT_EQ(WindowMgr().MakeWindow(WindowId::EscOption)->Height(), 93) << "revive, save point and return";

    ClickButton(*this, WindowId::EscOption, ButtonId::Revive);
    EXPECT_EQ(Sent(0x0292).size(), 1u);
    Mode().m_isPlayerDead = false;
    ClickButton(*this, WindowMgr().MakeWindow(WindowId::EscOption), ButtonId{334});
    ASSERT_EQ(Sent(0x00b2).size(), 1u);
    // The first two bytes are the packet's id, so the byte at 2 is the choice itself.
    EXPECT_EQ(Sent(0x00b2)[0].at(2), 1) << "to the character choice";
}

TEST_F(ChatWindows, AStripNarrowerThanTwoButtonsStacksThemAndGrowsTwoRowsBeyond)
{
    Session().m_options.showBattleFieldIcon = true;
    UIWindow* strip = WindowMgr().MakeWindow(WindowId::ButtonStrip);
    strip->Resize({30, 10});
    strip->SendMsg(nullptr, WindowMsg::Refresh);
    const int row = strip->FindChild(ButtonId::Equip)->Height();
    // Made record first, the battlefield button flows before it.
    std::vector<UIWindow*> flow = strip->Children();
    const auto at = [&](ButtonId id) { return std::ranges::find(flow, strip->FindChild(id)); };
    ASSERT_EQ(at(ButtonId::Record) + 1, at(ButtonId::Battlefield));
    std::iter_swap(at(ButtonId::Record), at(ButtonId::Battlefield));
    int y = 0;
    // At a width of 30 no second button fits beside the first, so each one starts a row: the
    // third, for example, lies at twice the row height.
    for (UIWindow* button : flow) {
        EXPECT_EQ(button->Position(), (Point{0, y})) << static_cast<int>(button->ControlId());
        y += row;
    }
    EXPECT_EQ(strip->Height(), y + 2 * row) << "a row for the flow that went on, and one for the bank's last row";
}

TEST_F(ChatWindows, TheStripsButtonsToggleTheirWindowsAndOneAsksForTheBank)
{
    UIWindow* strip = WindowMgr().MakeWindow(WindowId::ButtonStrip);
    for (auto [button, window] : {std::pair{ButtonId::Equip, WindowId::Equip},
                                  {ButtonId::Skills, WindowId::SkillTree},
                                  {ButtonId::Inventory, WindowId::Inventory},
                                  {ButtonId::WorldMap, WindowId::WorldMap},
                                  {ButtonId::Guild, WindowId::GuildHelper},
                                  {ButtonId::Quest, WindowId::Quest},
                                  {ButtonId::PartyBooking, WindowId::SeekPartyList},
                                  {ButtonId::Battlefield, WindowId::EntryQueue},
                                  {ButtonId::Record, WindowId::ReplayRecControl}}) {
        ClickButton(*this, strip, button);
        EXPECT_TRUE(WindowMgr().IsOpen(window)) << static_cast<int>(button);
        ClickButton(*this, strip, button);
        EXPECT_FALSE(WindowMgr().IsOpen(window)) << static_cast<int>(button);
    }
    ClickButton(*this, strip, ButtonId::Navigation);
    EXPECT_TRUE(WindowMgr().IsOpen(WindowId::Navigation));
    ClickButton(*this, strip, ButtonId::Bank);
    EXPECT_TRUE(WasSent(Packet(0x09ab).U32(Session().m_account.aid)));

    const auto placeOf = [&](ButtonId id) { return strip->FindChild(id)->Position(); };
    const Point record = placeOf(ButtonId::Record);
    Session().m_options.showBattleFieldIcon = false;
    strip->SendMsg(nullptr, WindowMsg::Refresh);
    // With its option off, the battlefield button leaves no gap: the record button moves up to the
    // right edge of the party booking button.
    const Point booking = placeOf(ButtonId::PartyBooking);
    const Point next = booking + Point{strip->FindChild(ButtonId::PartyBooking)->Width(), 0};
    EXPECT_EQ(placeOf(ButtonId::Record), next);
    EXPECT_NE(placeOf(ButtonId::Record), record) << "the hidden battlefield button takes no place";
}

TEST_F(ChatWindows, ADetachedWindowIsRenamedOnlyToANameThatIsGiven)
{
    Command(ButtonId::DetachChat);
    UIWindow& window = *WindowMgr().SubChatWnds().at(0).Get();
    DoubleClick(window.GetGlobalCoor({10, 8}));
    Frames();
    ASSERT_TRUE(WindowMgr().GetFocusEdit());
    // Return without typing gives no new name, so the old one has to stay.
    Press(Key::Return);
    Frames();
    EXPECT_EQ(Session().m_chat.chatWndList.at(0).name, "All");
    DoubleClick(window.GetGlobalCoor({10, 8}));
    Type("Loot");
    Press(Key::Return);
    Frames();
    EXPECT_EQ(Session().m_chat.chatWndList.at(0).name, "Loot");
}

} // namespace
