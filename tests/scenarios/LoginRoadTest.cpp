// From the title screen through the three sample servers onto the map, and about the town.
#include "actor/CGameActor.h"
#include "gamemode/CGameMode.h"
#include "net/Send.h"
#include "script/Messages.h"
#include "session/CSession.h"
#include "support/Online.h"
#include "support/WindowPlay.h"
#include "ui/controls/UIBalloonText.h"
#include "ui/framework/UIWindowMgr.h"
#include "world/Scene.h"

namespace {

// Drives the real client windows against the sample server and compares what the client's session
// holds with what the server keeps. The tests walk a new visitor onto the map and through a warp,
// make and condemn a character, spend a status point, and script a refusal. Control passes between
// the two sides through waits: an input is given, then Until or UntilOpen lets play go on until
// the answer shows. Answers to modal boxes are registered before the input that raises the box.
TEST_F(Online, ANewcomerLogsInAndWalksIntoTheInn)
{
    LogIn();
    PlayCharacter();
    EXPECT_EQ(Session().GetPlayerName(), "Marrow");
    EXPECT_EQ(Session().m_status.level, 12);
    ASSERT_EQ(GetPlayerCell(), sample::kTownStart);

    Click(CurrentPlayerActor()->m_screenPos + Point{90, 0});
    Play(900);
    EXPECT_GT(GetPlayerCell().x, sample::kTownStart.x);
    EXPECT_EQ(GetPlayerCell(), ServerSide().m_character->cell);

    SendPacket(Packet(0x00f3).TerminatedText("Marrow : Hello"));
    Until([] { return CurrentPlayerActor()->m_overhead.balloonWnd.Get() != nullptr; });

    sample::WarpTo(ServerSide(), sample::kTown, {100, 115});
    // The counts are totals for the visit: entering the world sent the first 0x007d, this warp
    // makes it two, and the walk to (100, 118) makes it three.
    Until([this] { return RequestCount(0x007d) == 2; });
    SendToGame(GameMsg::RequestMove, 100, 118);
    Until([this] { return RequestCount(0x007d) == 3; });
    EXPECT_EQ(Session().m_map.name, sample::kInn);
    EXPECT_EQ(GetPlayerCell(), sample::kInnStart);
}

TEST_F(Online, ACharacterIsMadeAndCondemnedAndSpared)
{
    LogIn();
    // A reference to the server's own list, so the sizes below follow each creation.
    const std::list<sample::Character>& characters = m_server.m_accounts.front().characters;
    const auto make = [this](std::string_view name) {
        Press(Key::Return);
        UntilOpen(WindowId::MakeChar);
        Type(name);
        // Taken before the key press, so that the second call waits for its own request and is not
        // satisfied by the first one.
        const size_t before = RequestCount(0x0970);
        Press(Key::Return);
        Until([&] { return RequestCount(0x0970) > before; });
        UntilOpen(WindowId::SelectChar);
    };
    Press(Key::Right);
    // Must be set before make, which raises the refusal while it is still waiting inside.
    WhenModal([this] { Press(Key::Return); });
    make("Marrow");
    EXPECT_EQ(characters.size(), 1u) << "the name is taken";
    make("Tansy");
    ASSERT_EQ(characters.size(), 2u);
    // Key::Right moved the choice one place from the first character, so the new one lies in slot
    // 1.
    EXPECT_EQ(characters.back().slot, 1);

    ClickButton(*this, WindowId::SelectChar, ButtonId::ReserveDelete);
    Play(100);
    EXPECT_NE(characters.back().deleteTime, 0u);
    ClickButton(*this, WindowId::SelectChar, ButtonId::CancelDelete);
    Play(100);
    PlayCharacter();
    EXPECT_EQ(Session().GetPlayerName(), "Tansy");
    EXPECT_GE(Session().m_status.money, 400) << "enough for the guide's sword";
}

TEST_F(Online, StatusPointsAreSpentAndKeptForTheNextVisit)
{
    constexpr ButtonId kRaiseStr{168};
    EnterWorld();
    EXPECT_THAT(TextsOf(WindowId::BasicInfo), testing::Contains("Zeny : 12,500"));
    WindowMgr().MakeWindow(WindowId::Status);
    Frames();
    ClickButton(*this, WindowId::Status, kRaiseStr);
    Until([] { return Session().m_status.stat[kStr] == 19; });
    EXPECT_EQ(Session().m_status.statusPoint, 11);

    WindowMgr().MakeWindow(WindowId::Quit);
    Frames();
    ClickButton(*this, WindowId::Quit, ButtonId::Restart);
    UntilOpen(WindowId::SelectChar);
    PlayCharacter();
    EXPECT_EQ(Session().m_status.stat[kStr], 19);
}

TEST_F(Online, AScriptedRefusalLeadsBackToTheCharacters)
{
    m_server.Script(0x0066, [](sample::Visitor& visitor, ByteView) { visitor.Send(sample::Reply(0x02ca, 3)); });
    LogIn();
    WhenBox(*this, ButtonId::Ok, GetMsgString(1350));
    Press(Key::Return);
    // One request is expected in total: the refusal is not followed by another try.
    Until([this] { return RequestCount(0x0066) == 1; });
    UntilOpen(WindowId::SelectChar);
}

} // namespace
