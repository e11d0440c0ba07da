// The party's rules, founding a party and inviting a character.
#include "ui/game/PartyWnds.h"
#include "session/CSession.h"
#include "session/MapPropertyMgr.h"
#include "support/InGame.h"
#include "support/WindowPlay.h"
#include "ui/controls/UICheckBox.h"
#include "ui/framework/SendToWindow.h"
#include "ui/framework/UIWindowMgr.h"

namespace {

using testing::IsEmpty;

class PartyWnds : public InGame {
protected:
    PartyWnds()
    {
        m_realWindows = {WindowId::PartySetting, WindowId::PartyCreate, WindowId::PartyInvitation,
                         WindowId::JoinPartyAccept};
    }

    // Writes the party straight into the session, with no packet from a server. Leading is a flag
    // of its own and does not depend on the order of the members.
    static void JoinParty(bool asLeader, int expShare = 0)
    {
        PartyState& party = Session().m_party;
        party.members = {{.m_isValid = true, .m_characterName = "Ansa"},
                         {.m_isValid = true, .m_characterName = "Brisa"}};
        party.joined = true;
        party.isLeader = asLeader;
        party.expShare = expShare;
    }

    // The radios come in the order of the window's children. In the rules window they form pairs,
    // 0 and 1, 2 and 3, 4 and 5, of which the first is the experience rule.
    static std::vector<UIRadioBtn*> Radios(WindowId id)
    {
        std::vector<UIRadioBtn*> radios;
        for (UIWindow* child : WindowMgr().GetWindow(id)->Children()) {
            if (auto* radio = dynamic_cast<UIRadioBtn*>(child))
                radios.push_back(radio);
        }
        return radios;
    }

    // Takes a copy of the states, so that one comparison covers all the radios and shows a change
    // in a neighbouring pair too.
    static std::vector<bool> Checks(WindowId id)
    {
        std::vector<bool> checks;
        for (const UIRadioBtn* radio : Radios(id))
            checks.push_back(radio->IsChecked());
        return checks;
    }

    // Runs the frames before returning, so that the window has been through them when a test
    // clicks in it. The reference is good only until the window closes.
    UIWindow& Open(WindowId id)
    {
        UIWindow& window = *WindowMgr().MakeWindow(id);
        Frames();
        return window;
    }

    // An index past the last radio throws from at() and fails the test, where a plain subscript
    // would read outside the vector.
    void ClickRadio(WindowId id, int index) { Click(Radios(id).at(index)->GetGlobalCoor({4, 5})); }
};

TEST_F(PartyWnds, TheLeaderSendsOnlyAChangeAndAFixedExperienceRuleShowsAsItsFirstChoice)
{
    // An experience rule of 2 has no radio of its own, so the window shows the first choice, which
    // stands for 0.
    JoinParty(true, 2);
    EXPECT_EQ(Open(WindowId::PartySetting).Height(), 245);
    EXPECT_EQ(Checks(WindowId::PartySetting), (std::vector<bool>{true, false, true, false, true, false}));
    Screenshot("/tmp/partysetting.png");
    ClickButton(*this, WindowId::PartySetting, ButtonId::Ok);
    // Nothing was clicked, yet OK sends: the choice shown is compared with the session's rule, and
    // 0 is not 2.
    EXPECT_TRUE(WasSent(Packet(0x07d7).U32(0).U8(0).U8(0))) << "0 differs from the server's 2";

    // Set by hand, as if the server had taken the change. The choice and the rule now agree, so
    // the count of packets stays at the one sent before.
    Session().m_party.expShare = 0;
    Open(WindowId::PartySetting);
    ClickButton(*this, WindowId::PartySetting, ButtonId::Ok);
    EXPECT_EQ(Sent(0x07d7).size(), 1u) << "nothing changed";
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::PartySetting));

    Open(WindowId::PartySetting);
    // Radio 3 is the second choice of the second pair, so only the first of the two bytes becomes
    // 1.
    ClickRadio(WindowId::PartySetting, 3);
    ClickButton(*this, WindowId::PartySetting, ButtonId::Ok);
    EXPECT_TRUE(WasSent(Packet(0x07d7).U32(0).U8(1).U8(0)));

    Open(WindowId::PartySetting);
    Session().m_party.expShare = 2;
    Session().m_party.itemShare = 1;
    SendToWindow(WindowId::PartySetting, WindowMsg::Refresh);
    // On Refresh a rule of 2 leaves both experience radios clear, unlike on opening, where it
    // shows as the first choice. The item share of 1 moves the third pair to its second radio.
    EXPECT_EQ(Checks(WindowId::PartySetting), (std::vector<bool>{false, false, true, false, false, true}));
}

TEST_F(PartyWnds, AMemberWhoDoesNotLeadOnlyLooks)
{
    JoinParty(false);
    Open(WindowId::PartySetting);
    for (const UIRadioBtn* radio : Radios(WindowId::PartySetting))
        EXPECT_FALSE(radio->m_isEnabled);
    // The radio is disabled, so the click must leave the choice alone; OK then only closes the
    // window.
    ClickRadio(WindowId::PartySetting, 1);
    EXPECT_EQ(Checks(WindowId::PartySetting)[1], false);
    ClickButton(*this, WindowId::PartySetting, ButtonId::Ok);
    EXPECT_THAT(Sent(0x07d7), IsEmpty());
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::PartySetting));
}

TEST_F(PartyWnds, FoundingNeedsANameAndAMapThatAllowsIt)
{
    UIWindow& founding = Open(WindowId::PartyCreate);
    Screenshot("/tmp/partyfound.png");
    ClickButton(*this, WindowId::PartyCreate, ButtonId::Ok);
    EXPECT_THAT(ChatTexts(), testing::Contains("Enter a party name."));
    EXPECT_TRUE(WindowMgr().IsOpen(WindowId::PartyCreate));

    // With this property at 1 for the type of the current map, OK closes the window but founds
    // nothing. It is set back to 0 below for the attempt that succeeds.
    MapPropertyMgr().SetProperty(Session().m_map.type, 18, 1);
    // A name left from an earlier attempt must not be sent in place of the one typed now.
    Session().m_party.pendingName = "Old";
    // The empty name left the window open, so the reference from the start still holds.
    Click(founding.GetGlobalCoor({40, 45}));
    Type("Ravens");
    ClickButton(*this, WindowId::PartyCreate, ButtonId::Ok);
    EXPECT_THAT(Sent(0x01e8), IsEmpty()) << "not under the old name either";
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::PartyCreate));

    MapPropertyMgr().SetProperty(Session().m_map.type, 18, 0);
    Open(WindowId::PartyCreate);
    Type("Ravens");
    ClickRadio(WindowId::PartyCreate, 1);
    ClickButton(*this, WindowId::PartyCreate, ButtonId::Ok);
    // The name fills a field of 24 bytes. The second radio of the first pair makes the first byte
    // 1, and the untouched pair stays 0.
    EXPECT_TRUE(WasSent(Packet(0x01e8).Text("Ravens", 24).U8(1).U8(0)));
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::PartyCreate));
}

TEST_F(PartyWnds, TheFoundingCommandOpensTheRulesAlone)
{
    SendToGame(GameMsg::MakeParty, "Ravens");
    Frames();
    // The same window id serves two purposes. In this layout OK founds the party with 0x01e8 under
    // the name given to the command, where the usual rules window sends 0x07d7.
    ASSERT_EQ(WindowMgr().GetWindow<UIPartySettingWnd>(WindowId::PartySetting)->GetLayout(),
              UIPartySettingWnd::Layout::FoundingOptions);
    ClickButton(*this, WindowId::PartySetting, ButtonId::Ok);
    EXPECT_TRUE(WasSent(Packet(0x01e8).Text("Ravens", 24).U8(0).U8(0)));
}

TEST_F(PartyWnds, TheInvitationStaysOpenForTheNextName)
{
    UIWindow& invitation = Open(WindowId::PartyInvitation);
    // OK without a name only puts the message into the chat and leaves the window open for the
    // name typed next.
    ClickButton(*this, WindowId::PartyInvitation, ButtonId::Ok);
    EXPECT_THAT(ChatTexts(), testing::Contains("Enter a character name."));
    Click(invitation.GetGlobalCoor({40, 50}));
    Type("Brisa");
    Screenshot("/tmp/partyinvite.png");
    ClickButton(*this, WindowId::PartyInvitation, ButtonId::Ok);
    EXPECT_TRUE(WasSent(Packet(0x0802).Text("Brisa", 24)));
    EXPECT_TRUE(WindowMgr().IsOpen(WindowId::PartyInvitation));
    // OK never closed the window in this test, so it takes Cancel to do so.
    ClickButton(*this, WindowId::PartyInvitation, ButtonId::Cancel);
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::PartyInvitation));
}

// Return in a name sends it, as OK does, where it used to empty the line and do nothing.
TEST_F(PartyWnds, ReturnInANameIsItsOk)
{
    Open(WindowId::PartyCreate);
    Type("Ravens");
    Press(Key::Return);
    EXPECT_TRUE(WasSent(Packet(0x01e8).Text("Ravens", 24).U8(0).U8(0)));
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::PartyCreate));

    Open(WindowId::PartyInvitation);
    Type("Brisa");
    Press(Key::Return);
    EXPECT_TRUE(WasSent(Packet(0x0802).Text("Brisa", 24)));
    // The invitation stays open after Return just as after OK, while the founding window above
    // closes.
    EXPECT_TRUE(WindowMgr().IsOpen(WindowId::PartyInvitation));
}

TEST_F(PartyWnds, EscLeavesAPartyInvitationToItsButtons)
{
    // An invitation from another party: its number, then the party's name in 24 bytes.
    Receive(Packet(0x02c6).U32(77).Text("Ravens", 24));
    Frames();
    ASSERT_TRUE(WindowMgr().IsOpen(WindowId::JoinPartyAccept));
    Press(Key::Escape);
    Frames();
    EXPECT_TRUE(WindowMgr().IsOpen(WindowId::JoinPartyAccept));
    EXPECT_TRUE(WindowMgr().IsOpen(WindowId::EscOption)) << "Esc went on to the menu";
    // No answer may go out on Escape, neither yes nor no, as the invitation is still waiting for
    // one of its buttons.
    EXPECT_THAT(Sent(0x02c7), IsEmpty());

    // The window for inviting others does close on Escape. It was opened after the menu, so the
    // key reaches it first.
    Open(WindowId::PartyInvitation);
    Press(Key::Escape);
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::PartyInvitation));
}

} // namespace

// The fixture lives in the unnamed namespace above, but its name is still visible here because
// this is the same translation unit.
TEST_F(PartyWnds, OkOnTheRulesOfAPartyJustLeftOnlyClosesThem)
{
    JoinParty(true);
    Open(WindowId::PartySetting);
    // The party goes while its rules are open, and no Refresh tells the window. The leader flag
    // stays true, so OK cannot rely on it alone: it must neither change the rules of a party that
    // is gone nor found a new one.
    Session().m_party.members.clear();
    Session().m_party.joined = false;
    ClickButton(*this, WindowId::PartySetting, ButtonId::Ok);
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::PartySetting));
    EXPECT_THAT(Sent(0x01e8), IsEmpty());
    EXPECT_THAT(Sent(0x07d7), IsEmpty());
}
