// The messenger and its friend options.
#include "core/ClientInfo.h"
#include "session/CSession.h"
#include "support/InGame.h"
#include "support/WindowPlay.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/game/UIMailWnds.h"
#include "ui/social/UIMessengerGroupWnd.h"

using testing::Contains;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;

namespace {

// The character id is the account id plus 100, so contact 502 is sent as 502 and 602. State 0
// means on line and 1 off line; role 0 is the party's leader and 1 an ordinary member.
MEMBER_INFO Contact(uint32_t id, std::string name, int state, std::string map = {}, int role = 1)
{
    return {.m_isValid = true,
            .m_aid = id,
            .m_gid = id + 100,
            .m_characterName = std::move(name),
            .m_mapName = std::move(map),
            .m_role = role,
            .m_state = state};
}

// Fixture for the friend and party lists. Open fills the session by hand, makes the window and
// picks a tab; the tests then click names by row through NameAt and check the packets sent, the
// texts shown or the windows opened.
class Messenger : public InGame {
protected:
    Messenger()
    {
        m_realWindows = {WindowId::Messenger, WindowId::FriendOption, WindowId::Menu};
        // Questions are answered with yes, so that an action that asks first, such as removing a
        // friend, goes through to its packet.
        m_boxAnswer = ButtonId::Yes;
    }

    UIMessengerGroupWnd& Open(int tab)
    {
        Session().m_friends = {Contact(501, "Bram", 0), Contact(502, "Corra", 1)};
        // The player is row 0 and leads the party. Dagna in row 1 is on line and Evert in row 2 is
        // not; the tests rely on these places.
        Session().m_party.members = {Contact(Session().m_account.aid, std::string(kPlayerName), 0, "", 0),
                                     Contact(503, "Dagna", 0), Contact(504, "Evert", 1)};
        Session().m_party.isLeader = true;
        Session().m_party.joined = true;
        Session().m_party.name = "Lamplighters";
        auto& messenger = *WindowMgr().MakeWindow<UIMessengerGroupWnd>(WindowId::Messenger);
        // The radio message counts tabs from 1 while the tab constants count from 0, hence the
        // added 1.
        messenger.SendMsg(nullptr, WindowMsg::Command, ButtonId::Radio, tab + 1);
        Frames();
        ClearRecords();
        return messenger;
    }
};

TEST_F(Messenger, FriendsAreListedAndADoubleClickOpensAWhisper)
{
    UIMessengerGroupWnd& messenger = Open(UIMessengerGroupWnd::kFriends);
    EXPECT_THAT(TextsOf(messenger), IsSupersetOf({"Friend(2/40)", "Bram", "Corra"}));
    EXPECT_EQ(messenger.Width(), 220) << "the smallest size";
    Screenshot("/tmp/messenger-friends.png");

    DoubleClick(*messenger.NameAt(0));
    Frames();
    UIWindow* typing = WindowMgr().GetFocusEdit();
    ASSERT_TRUE(typing);
    // The keyboard must have gone to another window than the messenger, as the text typed next is
    // meant for the whisper.
    EXPECT_NE(typing->GetRootWnd(), &messenger);
    Type("hello");
    Press(Key::Return);
    EXPECT_EQ(std::string(LastSent(0x0096).Text(4, 24)), "Bram");
}

// The lock holds back the menu and the buttons' actions, but a right click still selects its row.
// That selection is what the second press on kRemove acts on once the lock is off.
TEST_F(Messenger, TheLockStopsTheMenuAndTheActionsButNotTheSelection)
{
    UIMessengerGroupWnd& messenger = Open(UIMessengerGroupWnd::kFriends);
    ClickButton(*this, messenger, UIMessengerGroupWnd::kLock);
    ASSERT_TRUE(Session().m_options.lockMessenger);
    RightClick(*messenger.NameAt(1));
    Frames();
    EXPECT_EQ(messenger.SelectedRow(), 1);
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::Menu));
    ClickButton(*this, messenger, UIMessengerGroupWnd::kRemove);
    EXPECT_THAT(SentIds(), Not(Contains(0x0203)));

    ClickButton(*this, messenger, UIMessengerGroupWnd::kLock);
    EXPECT_FALSE(Session().m_options.lockMessenger);
    ClickButton(*this, messenger, UIMessengerGroupWnd::kRemove);
    EXPECT_TRUE(WasSent(Packet(0x0203).U32(502).U32(602)));
}

TEST_F(Messenger, ThePartyTabShowsGaugesAndItsMenuRunsTheParty)
{
    SpawnPc(503, kStart + Point{2, 0}); // in sight, with the gauge under her feet before the list is opened
    // Gives Dagna 12 of 20 points before the window exists; the list has to show them although
    // they came earlier.
    Receive(Packet(0x0106).U32(503).U16(12).U16(20));
    UIMessengerGroupWnd& messenger = Open(UIMessengerGroupWnd::kParty);
    Session().m_status.hp = 30;
    Session().m_status.maxHp = 40;
    // The answer tells whether the member has a gauge in the list: 1 for the player, 0 for Evert.
    EXPECT_EQ(messenger.SendMsg(nullptr, WindowMsg::Command, ButtonId::PartyHp, Session().m_account.aid).Int(), 1);
    EXPECT_EQ(messenger.SendMsg(nullptr, WindowMsg::Command, ButtonId::PartyHp, 504u, 5, 9).Int(), 0) << "off line";
    EXPECT_THAT(TextsOf(messenger), IsSupersetOf({"Party(Lamplighters)", "30/40", "Dagna", "12/20"}));
    EXPECT_THAT(PicturesOf(messenger), IsSupersetOf({"mesbtn_01.bmp", "mesbtn_09.bmp", "mesbtn_010.bmp"}));
    Screenshot("/tmp/messenger-party.png");

    RightClick(*messenger.NameAt(1));
    Frames();
    EXPECT_THAT(TextsOf(WindowId::Menu),
                testing::ElementsAre("Member details", "Whisper", "Expel from the party", "Make party leader"));
    ClickText(*this, WindowId::Menu, "Make party leader");
    EXPECT_TRUE(WasSent(Packet(0x07da).U32(503)));

    RightClick(*messenger.NameAt(2));
    Frames();
    // The entry is offered for a member off line too; choosing it leads to a line in the chat.
    ClickText(*this, WindowId::Menu, "Make party leader");
    EXPECT_THAT(ChatTexts(), Contains("That member is not on line."));
}

TEST_F(Messenger, TheChosenEntryTakesItsMenuAwayBeforeItsBoxAsks)
{
    UIMessengerGroupWnd& messenger = Open(UIMessengerGroupWnd::kParty);
    RightClick(*messenger.NameAt(1));
    Frames();
    const UIWindow& menuWindow = *WindowMgr().GetWindow(WindowId::Menu);
    // Taken at the menu's right edge and half its height, so the colour there belongs to the
    // menu's frame and must change once the menu is gone.
    const Point onMenu = menuWindow.GetGlobalCoor({menuWindow.Width() - 1, menuWindow.Height() / 2}); // its outline
    const Argb menu = PixelAt(onMenu);
    // Has to be set before the click below: the box holds that call until it is answered, and
    // these checks run meanwhile. The Return at the end closes the box.
    WhenModal([&] {
        EXPECT_THAT(m_boxTexts, testing::ElementsAre(HasSubstr("details")));
        EXPECT_NE(PixelAt(onMenu), menu);
        Press(Key::Return);
    });
    ClickText(*this, WindowId::Menu, "Member details");
}

TEST_F(Messenger, TheFriendOptionsOpenBesideItAndSetTheWhisperSwitches)
{
    UIMessengerGroupWnd& messenger = Open(UIMessengerGroupWnd::kFriends);
    // Starts from a known value, so that one click on the switch must leave it off.
    Session().m_options.showWhisperWnd = true;
    ClickButton(*this, messenger, UIMessengerGroupWnd::kOptions);
    Frames();
    UIWindow* options = WindowMgr().GetWindow(WindowId::FriendOption);
    ASSERT_TRUE(options);
    // The options stand to the right with a gap of 2 pixels, their top level with the messenger's.
    EXPECT_EQ(options->GetGlobalCoor(), messenger.GetGlobalCoor({messenger.Width() + 2, 0}));
    ClickText(*this, *options, "Others' whispers open a window");
    EXPECT_FALSE(Session().m_options.showWhisperWnd);
    Screenshot("/tmp/friend-options.png");
    ClickButton(*this, messenger, UIMessengerGroupWnd::kOptions);
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::FriendOption)) << "the button toggles";
}

// The mail button opens the mailbox only as a form for that friend: a list arriving leaves it, cancelling closes it.
class MessengerMail : public Messenger {
protected:
    MessengerMail()
    {
        m_realWindows.push_back(WindowId::MailList);
        // Set in the constructor because the game is started in SetUp, after which a change to the
        // configuration would come too late.
        m_setup.configure = [](ClientInfo& config) { config.serviceType = ServiceType::America; };
    }
};

TEST_F(MessengerMail, AFriendsLetterIsAFormThatCancelCloses)
{
    UIMessengerGroupWnd& messenger = Open(UIMessengerGroupWnd::kFriends);
    // The selected row decides who the letter is for; without it the form would have no name to
    // fill in.
    Click(*messenger.NameAt(1));
    ClickButton(*this, messenger, UIMessengerGroupWnd::kMail);
    Frames();
    auto* mailbox = WindowMgr().GetWindow<UIMailListWnd>(WindowId::MailList);
    ASSERT_TRUE(mailbox);
    EXPECT_TRUE(mailbox->IsWriting());
    EXPECT_THAT(TextsOf(*mailbox), Contains("Corra"));

    // An empty list of letters arrives while the form is open.
    Receive(Packet(0x0240).U32(0));
    Frames();
    EXPECT_TRUE(mailbox->IsWriting()) << "a new list keeps the form";

    ClickButton(*this, *mailbox, ButtonId{270});
    Frames();
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::MailList));
}

} // namespace

namespace {

TEST_F(Messenger, EveryFriendIsListedBeyondTheFortyOfTheTitle)
{
    Open(UIMessengerGroupWnd::kParty);
    // Forty-five more beside the two of Open make 47. The title must say so even though its limit
    // still reads 40.
    for (uint32_t i = 0; i < 45; ++i)
        Session().m_friends.push_back(Contact(600 + i, fmt::format("Friend{}", i), 0));
    UIMessengerGroupWnd& messenger = *WindowMgr().GetWindow<UIMessengerGroupWnd>(WindowId::Messenger);
    // Changing to the friends' tab lists them afresh; the new ones were added while the party was
    // shown.
    messenger.SendMsg(nullptr, WindowMsg::Command, ButtonId::Radio, 1);
    EXPECT_THAT(TextsOf(messenger), Contains("Friend(47/40)"));
    // Far more rows than there are: the scrolling has to stop at the end, where the last friend is
    // in sight.
    messenger.SendMsg(nullptr, WindowMsg::ScrollRows, 100);
    Frames();
    EXPECT_THAT(TextsOf(messenger), Contains("Friend44"));
}

TEST_F(Messenger, APressOutsideTheListAimsAWaitingSkillAtNobody)
{
    SpawnPc(503, kStart + Point{2, 0});
    UIMessengerGroupWnd& messenger = Open(UIMessengerGroupWnd::kParty);
    // Selects Dagna before any skill waits, so that the press outside the list can be seen to
    // leave her selected.
    Click(*messenger.NameAt(1));
    ASSERT_EQ(messenger.SelectedRow(), 1);
    SKILL_INFO skill;
    skill.m_isValid = true;
    skill.m_skillId = 28;
    skill.m_level = 1;
    Session().AddPlayerSkill(skill, false);
    SendToGame(GameMsg::SetSkillTarget, static_cast<int>(ClickState::Anybody), &skill, 9);
    ClearRecords();
    // A point 44 pixels above the lower edge is below the names. The skill must go on waiting and
    // no 0x0113 be sent, though a member is still selected.
    Click(messenger.GetGlobalCoor({100, messenger.Height() - 44}));
    EXPECT_TRUE(Mode().m_targeting.WaitsForActor());
    EXPECT_THAT(SentIds(), Not(Contains(0x0113)));
    EXPECT_EQ(messenger.SelectedRow(), 1);
}

TEST_F(Messenger, OnlyTheGripsCornerResizesIt)
{
    UIMessengerGroupWnd& messenger = Open(UIMessengerGroupWnd::kFriends);
    const Size before = messenger.Extent();
    messenger.SendMsg(nullptr, WindowMsg::Resize, ResizeEdge::Right, 300, 300);
    EXPECT_EQ(messenger.Extent(), before);
    // The asked width of 250 is not taken as it is; the window settles on 243.
    messenger.SendMsg(nullptr, WindowMsg::Resize, ResizeEdge::BottomRight, 250, 300);
    EXPECT_EQ(messenger.Width(), 243);
}

TEST_F(Messenger, FoundingAPartyPlacesOnlyThePartySettingsBesideIt)
{
    UIMessengerGroupWnd& messenger = Open(UIMessengerGroupWnd::kParty);
    // Without a party the button for founding one has its use; the message below makes the window
    // show the change.
    Session().m_party = {};
    messenger.SendMsg(nullptr, WindowMsg::RefreshItems);
    Frames();
    UIWindow* invitation = WindowMgr().MakeWindow(WindowId::PartyInvitation);
    // An arbitrary place, away from the messenger, so that any attempt to line this window up
    // would show.
    invitation->Move({7, 9});
    ClickButton(*this, messenger, UIMessengerGroupWnd::kFoundParty);
    EXPECT_EQ(invitation->GetGlobalCoor(), (Point{7, 9}));
}

class MessengerMenu : public Messenger {
protected:
    // Runs after Messenger's constructor has filled the list. With the menu taken out, the
    // messages meant for it can be read from the records.
    MessengerMenu() { std::erase(m_realWindows, WindowId::Menu); }
};

TEST_F(MessengerMenu, TheMenuLearnsItsOwnerAfterItsEntries)
{
    UIMessengerGroupWnd& messenger = Open(UIMessengerGroupWnd::kFriends);
    RightClick(*messenger.NameAt(0));
    Frames();
    std::vector<WindowMsg> order;
    for (const WindowMessage& message : m_windowMessages) {
        if (message.window == WindowId::Menu)
            order.push_back(message.msg);
    }
    // The order matters as much as the contents: three entries, then the owner, and the fitting
    // last, when all entries are known.
    EXPECT_THAT(order, testing::ElementsAre(WindowMsg::AddItem, WindowMsg::AddItem, WindowMsg::AddItem,
                                            WindowMsg::SetOwner, WindowMsg::FitMenu));
}

} // namespace
