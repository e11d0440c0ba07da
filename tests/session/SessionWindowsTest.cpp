// What the session tells the windows, the chat and the in-game mode.
#include "gamemode/GameMsg.h"
#include "session/CSession.h"
#include "session/ItemRules.h"
#include "support/Client.h"
#include "ui/framework/UIWindowMgr.h"

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

namespace {

using Handler = std::function<void(const MsgArgs&)>;

// Takes the place of a real window under that window's id and passes one kind of message to a
// handler. The handler runs inside OnMsg, so it sees the session as it stands when the message is
// sent.
class Listener : public UIWindow {
public:
    Listener(WindowMsg wanted, Handler handler) : m_wanted(wanted), m_handler(std::move(handler)) {}

protected:
    MsgArg OnMsg(UIWindow*, WindowMsg msg, const MsgArgs& args) override
    {
        if (msg == m_wanted)
            m_handler(args);
        return {};
    }

private:
    WindowMsg m_wanted;
    Handler m_handler;
};

class SessionWindows : public Client {
protected:
    // GoogleTest constructs the fixture before it calls SetUp, so the first mode is already chosen
    // when the client is set up.
    SessionWindows() { m_setup.firstMode = ModeType::Game; }

    // Numbers recorded while the window is being made are dropped at the end, so a test sees just
    // what its own steps cause. The assertion leaves this function and not the calling test.
    void Listen(WindowId id, WindowMsg msg, Handler handler)
    {
        WindowMgr().Register<Listener>(id, msg, handler);
        ASSERT_TRUE(WindowMgr().MakeWindow<Listener>(id));
        m_numbers.clear();
    }

    void ListenToChat()
    {
        Listen(WindowId::Chat, WindowMsg::AddChatLine,
               [this](const MsgArgs& args) { m_chat.push_back(args[0].Text()); });
    }

    static ITEM_INFO Item(int index, int count, int wearLocation = 0)
    {
        return {.m_itemIndex = index, .m_wearLocation = wearLocation, .m_count = count, .m_itemName = "501"};
    }

    std::vector<std::string> m_chat;
    std::vector<int> m_numbers;
};

} // namespace

TEST_F(SessionWindows, TheInventoryIsToldAfterTheChange)
{
    // Reads the count at the moment of the message. Telling the window before the change would
    // give 0, 3, 5; telling it afterwards gives 3, 3 + 2 = 5 and 5 - 5 = 0.
    Listen(WindowId::Inventory, WindowMsg::RefreshItems,
           [this](const MsgArgs&) { m_numbers.push_back(Session().GetInventoryItem(2).m_count); });
    Session().AddInventoryItem(Item(2, 3));
    Session().AddInventoryItem(Item(2, 2));
    Session().RemoveInventoryItem(2, 5);
    EXPECT_THAT(m_numbers, ElementsAre(3, 5, 0));
}

TEST_F(SessionWindows, TheShopBeingSetUpLearnsWhichRowWent)
{
    // Both rows are added before the window listens, so these additions are not recorded.
    for (int index : {2, 3})
        Session().AddShopMakeItem(Item(index, 2), false);
    Listen(WindowId::VendingSetup, WindowMsg::RefreshItems,
           [this](const MsgArgs& args) { m_numbers.push_back(args[0].Int()); });
    // The stack of two loses one item and its row stays, reported as 0. The second removal empties
    // it, and the 2 names the second row, counted from 1 so that 0 is free to mean none.
    Session().RemoveShopMakeItem(Item(3, 1), false);
    Session().RemoveShopMakeItem(Item(3, 1), false);
    EXPECT_THAT(m_numbers, ElementsAre(0, 2));

    // Nine more of an item are refused outright; the row keeps its 2 and is not filled up part of
    // the way.
    EXPECT_FALSE(Session().AddShopMakeItem(Item(2, 9), true));
    EXPECT_EQ(Session().GetShopMakeItemCountByIndex(2), 2);
}

TEST_F(SessionWindows, OnlyARealChangeOfEquipmentIsAnnounced)
{
    ListenToChat();
    Session().EquipItem(Item(5, 1, 0x300));
    Session().UnequipItem(0x300);
    // Nothing is worn at these places any more, nor is there a costume at the next one, so neither
    // call may add a line to the chat.
    Session().UnequipItem(0x300);
    Session().UnequipCostumeItem(0x400);
    EXPECT_THAT(m_chat, ElementsAre(EndsWith(" is put on."), EndsWith(" is taken off.")));
}

TEST_F(SessionWindows, WornAmmunitionIsOneStatus)
{
    Session().SetEquipedArrowIndex(7);
    // A second kind of ammunition takes over the status of the first, so the list still holds one
    // entry and a single removal empties it.
    Session().SetEquipedArrowIndex(8);
    EXPECT_THAT(g_timeLimitList, ElementsAre(testing::Field(&TimedStatus::id, 695)));
    Session().UnequipItem(kAmmunitionLocation);
    EXPECT_THAT(g_timeLimitList, IsEmpty());
}

TEST_F(SessionWindows, FriendsAreAnnouncedAndGreeted)
{
    ListenToChat();
    // The name contains a format mark, so it would be garbled if a finished text were formatted
    // once more.
    Session().AddFriend({.m_isValid = true, .m_aid = 1, .m_gid = 2, .m_characterName = "100%s"});
    Session().m_options.loginOutMsg = true;
    // State 0 is a login and 1 a logout. The third change comes with the option switched off and
    // adds no line.
    Session().SetFriendState(1, 2, 0);
    Session().SetFriendState(1, 2, 1);
    Session().m_options.loginOutMsg = false;
    Session().SetFriendState(1, 2, 0);
    EXPECT_THAT(m_chat, ElementsAre("100%s has logged in.", "100%s has logged out."));

    Stage().onMessage = [this](int msg, const MsgArgs& args) {
        // The whisper carries the friend's name, while its text is read from the chat input at
        // that very moment. Assigning the whole list drops what earlier steps left in it.
        if (msg == static_cast<int>(GameMsg::Whisper))
            m_chat = {args[0].Text(), WindowMgr().GetChatInput()};
        return MsgArg();
    };
    Session().GreetFriends(std::nullopt);
    EXPECT_THAT(m_chat, ElementsAre("100%s", "(Hi) *^_^*"));
    Session().GreetFriends("");
    EXPECT_THAT(m_chat, ElementsAre("100%s", "(Hi) ")) << "only no text at all is a smile";
    EXPECT_EQ(Session().m_chat.pendingGreetings, 2);
}

TEST_F(SessionWindows, TheServerHearsOfEachShortcutThatChanged)
{
    Stage().onMessage = [this](int msg, const MsgArgs& args) {
        if (msg == static_cast<int>(GameMsg::SaveShortcut))
            m_numbers.push_back(args[0].Int());
        return MsgArg();
    };
    Session().SetShortcutSlot(false, 501, 1, 0);
    // The same item at another count moves within the page, so slot 0 is reported as cleared and
    // then slot 3 as filled.
    Session().SetShortcutSlot(false, 501, 4, 3);
    // Emptying a slot sets number 0, which the other, empty slots of the page already hold. They
    // are therefore cleared and reported as well, 0 to 8 without 3, and slot 3 comes last. The
    // quick slot 1 set afterwards is reported as 37.
    Session().SetShortcutSlot(false, 0, 0, 3);
    Session().SetQuickSlot(false, 501, 1, 1);
    EXPECT_THAT(m_numbers, ElementsAre(0, 0, 3, 0, 1, 2, 4, 5, 6, 7, 8, 3, 37));
}

TEST_F(SessionWindows, HitPointsAreRedrawnOnlyWhenTheyChangeAndFit)
{
    Session().SetMaxHp(50);
    Session().SetHp(50);
    Listen(WindowId::BasicInfo, WindowMsg::Refresh, [](const MsgArgs&) {});
    // With a maximum of 50, the first value is no change, 60 does not fit and is ignored, and 40
    // is a real change.
    for (const auto& [hp, redrawn] : {std::pair{50, false}, {60, false}, {40, true}}) {
        // Lets the window be drawn first, so that a mark left by its creation or by an earlier
        // round is not taken for a new one.
        Frames();
        Session().SetHp(hp);
        EXPECT_EQ(WindowMgr().GetWindow(WindowId::BasicInfo)->IsDirty(), redrawn) << hp;
    }
}
