// The basic information window, the status window and the prompts for leaving.
#include "gamemode/GameMsg.h"
#include "graphics/CDC.h"
#include "script/Messages.h"
#include "session/CSession.h"
#include "session/MapPropertyMgr.h"
#include "session/SpriteNames.h"
#include "support/Client.h"
#include "support/InGame.h"
#include "support/WindowPlay.h"
#include "ui/controls/UIBarGraph.h"
#include "ui/framework/SendToWindow.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/game/UIBasicInfoWnd.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsSupersetOf;

class StatusWindows : public Client {
protected:
    StatusWindows() { m_setup.firstMode = ModeType::Game; }

    // The base set-up runs first, since the factories and the session data are put on top of it.
    // The factories must be in place before a test opens the basic information window, which
    // brings up the button strip.
    void SetUp() override
    {
        Client::SetUp();
        // The windows that the buttons open are replaced by plain empty ones, so these tests see
        // their opening, closing and placing without the data that the real ones would need.
        for (const WindowId id : {WindowId::ButtonStrip, WindowId::Inventory, WindowId::Cart, WindowId::ChatRoomMake,
                                  WindowId::VendingSetup})
            WindowMgr().SetFactory(id, [] { return std::make_unique<UIWindow>(); });
        Session().SetPlayerInfo(1, kMale, "Ansa", 150);
        // The numbers give round shares: HP 20 of 100 is 20%, SP 9 of 12 is 75% and weight 40 of
        // 80 is 50%. Fields not named here are reset to their defaults, as in the later
        // assignments of this kind.
        Status() = {.hp = 20,
                    .maxHp = 100,
                    .sp = 9,
                    .maxSp = 12,
                    .exp = 1999,
                    .level = 12,
                    .money = 1234567,
                    .nextExp = 2000,
                    .weight = 40,
                    .maxWeight = 80,
                    .jobLevel = 7};
    }

    static PlayerStatus& Status() { return Session().m_status; }
    static void Command(ButtonId id) { SendToWindow(WindowId::BasicInfo, WindowMsg::Command, id); }

    UIWindow& Open(WindowId id)
    {
        UIWindow& window = *WindowMgr().MakeWindow(id);
        Frames();
        return window;
    }

    // Takes the recorded messages out and leaves the record empty, so a call returns what came
    // since the last one. Each message is cut down to its number and its first two arguments, the
    // form that Request builds.
    std::vector<std::array<int, 3>> TakeRequests()
    {
        std::vector<std::array<int, 3>> requests;
        for (const ModeMessage& message : std::exchange(m_record.modeMessages, {}))
            requests.push_back({static_cast<int>(message.msg), message.args[0].Int(), message.args[1].Int()});
        return requests;
    }
};

std::array<int, 3> Request(GameMsg msg, int first = 0, int second = 0)
{
    return {static_cast<int>(msg), first, second};
}

TEST_F(StatusWindows, BothLayoutsShowThePlayersNumbers)
{
    UIWindow& window = Open(WindowId::BasicInfo);
    EXPECT_THAT(TextsOf(window), IsSupersetOf<std::string>({GetJobSpriteName(1), "20%", "75%", "Base Lv. 12",
                                                            "Job Lv. 7", "Zeny : 1,234,567", "Weight :  40 /  80"}));
    MoveMouse({50, 125});
    Frames(2);
    EXPECT_EQ(TooltipText(), "Weight 50%");

    // A double click on the title bar switches to the compact strip, where HP and SP are shown as
    // values instead of percentages.
    DoubleClick({100, 8});
    ASSERT_EQ(window.Height(), UIBasicInfoWnd::kCompactHeight);
    EXPECT_THAT(TextsOf(window), IsSupersetOf({EndsWith("20 / 100"), EndsWith("9 / 12")}));
    struct Case {
        int level, exp, needed;
        const char* percent;
    };
    // The percentage is cut, not rounded: 1999 of 2000 is 99.95 and shows as 99.9. Level 99 shows
    // 100.0 although 5 of 2000 is far less. With nothing needed there is no share to work out: a
    // negative value shows 0.0 and a huge one stops at 99.9.
    for (const Case& given :
         {Case{12, 1999, 2000, "99.9"}, {99, 5, 2000, "100.0"}, {12, -5, 0, "0.0"}, {12, INT_MAX, 0, "99.9"}}) {
        Status() = {.exp = given.exp, .level = given.level, .nextExp = given.needed};
        EXPECT_THAT(TextsOf(window), Contains(testing::ContainsRegex(fmt::format("Exp\\.? ?{} ?%", given.percent))));
    }
}

TEST_F(StatusWindows, OnlyTheStripCutsALongName)
{
    // Twenty-four of the widest letters: the full layout must show them whole, while the strip has
    // no room and ends the name in dots.
    const std::string name(24, 'W');
    Session().SetPlayerName(name);
    UIWindow& window = Open(WindowId::BasicInfo);
    EXPECT_THAT(TextsOf(window), Contains(name));
    Command(ButtonId::Minimize);
    ASSERT_EQ(window.Height(), UIBasicInfoWnd::kCompactHeight);
    EXPECT_THAT(TextsOf(window), Contains(testing::AllOf(testing::StartsWith("WWW"), EndsWith("..."))));
}

TEST_F(StatusWindows, TheStripsSpTurnsRedBelowAQuarterOfItsMaximum)
{
    UIWindow& window = Open(WindowId::BasicInfo);
    Command(ButtonId::Minimize);
    ASSERT_EQ(window.Height(), UIBasicInfoWnd::kCompactHeight);
    // Redraws the window and looks for a single strongly red pixel on its surface, since the
    // colour of a text cannot be read from TextsOf.
    const auto isRed = [&] {
        window.InvalidateAll();
        window.DrawToParent();
        return std::ranges::any_of(window.Surface()->Pixels().Pixels(),
                                   [](Argb pixel) { return pixel.R() > 150 && pixel.G() < 80 && pixel.B() < 80; });
    };
    // A maximum of 0 makes the share infinite: below a quarter only for a negative value.
    for (auto [sp, maxSp, red] :
         {std::tuple{2, 12, true}, {3, 12, false}, {5, 0, false}, {0, 0, false}, {-5, 0, true}}) {
        // HP stays at half, which draws no red, so a red pixel can come only from SP. 2 of 12 is
        // about 0.17 and red; 3 of 12 is exactly a quarter and is not. 0 of 0 is not a number, and
        // no comparison with it holds.
        Status() = {.hp = 50, .maxHp = 100, .sp = sp, .maxSp = maxSp};
        EXPECT_EQ(isRed(), red) << sp << " of " << maxSp;
    }
}

TEST_F(StatusWindows, AnExperienceGaugeGoesAtItsCap)
{
    // A gauge at its cap is not deleted but moved to x = -200, outside the window.
    constexpr Point kBase{85, 89}, kJob{85, 101}, kBaseAtCap{-200, 78}, kJobAtCap{-200, 88};
    struct Case {
        int job, level, jobLevel;
        Point base, jobGauge;
    };
    UIWindow& window = Open(WindowId::BasicInfo);
    // Collects the gauges in the order of the window's children. The checks rely on that order:
    // base experience first, job experience second.
    const auto gauges = [&] {
        std::vector<Point> places;
        for (UIWindow* child : window.Children()) {
            if (dynamic_cast<UIBarGraph4*>(child))
                places.push_back(child->Position());
        }
        return places;
    };
    // The cap depends on the job. At level 99 the base gauge is gone for jobs 1 and 4008 but stays
    // for 4054, which loses it at 175. The job gauge is gone at 10 for jobs 0 and 4001, at 50 for
    // job 1 and at 60 for 4054; 9, 59 and, for 4008, 69 still show it.
    for (const Case& given : {Case{0, 98, 9, kBase, kJob},
                              {0, 98, 10, kBase, kJobAtCap},
                              {4001, 98, 10, kBase, kJobAtCap},
                              {1, 99, 50, kBaseAtCap, kJobAtCap},
                              {4008, 99, 69, kBaseAtCap, kJob},
                              {4054, 99, 59, kBase, kJob},
                              {4054, 175, 60, kBaseAtCap, kJobAtCap}}) {
        Session().m_player.look.job = given.job;
        Status().level = given.level;
        Status().jobLevel = given.jobLevel;
        // The session was changed directly, so the open window has to be told to place its gauges
        // again.
        UIBasicInfoWnd::RefreshLayout();
        EXPECT_THAT(gauges(), ElementsAre(given.base, given.jobGauge)) << given.job;
    }
    // The strip has no gauges, so both are parked at (-100, -100) whatever the caps say.
    Command(ButtonId::Minimize);
    EXPECT_THAT(gauges(), ElementsAre(Point{-100, -100}, Point{-100, -100}));
}

TEST_F(StatusWindows, TheStripStaysBelowAndThePlaceIsKept)
{
    Open(WindowId::BasicInfo);
    const auto strip = [] { return WindowMgr().GetWindow(WindowId::ButtonStrip); };
    // The window starts at the origin and moves by (200, 200). The second drag begins 40 below its
    // top, off the title bar, and moves nothing, so the button strip lies at 200 plus the full
    // height of 134.
    Drag({100, 8}, {300, 208});
    Drag({300, 240}, {500, 440});
    EXPECT_EQ(strip()->Position(), (Point{200, 334})) << "only the title bar drags";
    EXPECT_TRUE(strip()->GetShow());

    ClickButton(*this, WindowId::BasicInfo, ButtonId::Minimize);
    EXPECT_FALSE(strip()->GetShow());
    // This is the point (212, 42) inside the compact window. The button strip is shown again while
    // the window itself stays compact, and a refresh of the layout must not hide it.
    Click({412, 242});
    UIBasicInfoWnd::RefreshLayout();
    EXPECT_TRUE(strip()->GetShow());

    // The new window must come back at the old place and still compact, 55 high, with the button
    // strip right under it at 200 + 55.
    WindowMgr().RemoveAllWindows();
    EXPECT_EQ(Open(WindowId::BasicInfo).Bounds(), (Rect{200, 200, 220, 55}));
    EXPECT_EQ(strip()->Position(), (Point{200, 255}));
}

TEST_F(StatusWindows, ItOpensAndClosesThePlayWindows)
{
    UIWindow& window = Open(WindowId::BasicInfo);
    constexpr int kAllowsCarts = 40;
    // The map allows carts, but the player has none yet, so the first command opens nothing; it
    // works once the cart has a type.
    MapPropertyMgr().SetProperty(Session().m_map.type, kAllowsCarts, 1);
    Command(ButtonId::Cart);
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::Cart));
    Session().m_cart.type = 1;
    for (const auto& [button, id] : {std::pair{ButtonId::Cart, WindowId::Cart},
                                     {ButtonId::Inventory, WindowId::Inventory},
                                     {ButtonId::ChatRoom, WindowId::ChatRoomMake}}) {
        // The same command opens, closes and opens again, which leaves the window open for
        // CloseAll to close.
        for (const bool isOpen : {true, false, true}) {
            Command(button);
            EXPECT_EQ(WindowMgr().IsOpen(id), isOpen);
        }
        Command(ButtonId::CloseAll);
        EXPECT_FALSE(WindowMgr().IsOpen(id));
    }
    // No Minimize was sent, yet the window itself has ended up compact as well.
    EXPECT_EQ(window.Height(), UIBasicInfoWnd::kCompactHeight);

    Open(WindowId::VendingSetup);
    // The expected box is set up before the command that raises it. While a shop is being
    // prepared, the chat room is refused with message 587.
    WhenBox(*this, ButtonId::Ok, GetMsgString(587));
    Command(ButtonId::ChatRoom);
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::ChatRoomMake));
}

TEST_F(StatusWindows, OnlyAnAffordableStatCanBeRaised)
{
    constexpr ButtonId kRaiseStr{168};
    Status().statusPoint = 5;
    // With 5 points to spend, a cost of 6 is too high, a cost of 0 means that the stat cannot be
    // raised, and a cost of 5 is just affordable.
    Status().raiseCost = {6, 0, 5, 2, 2, 2};
    Status().attackDelay = 1455;
    Status().minMagicAttack = 31;
    Status().maxMagicAttack = 44;
    UIWindow& window = Open(WindowId::Status);
    // The delay of 1455 shows as 54, which agrees with (2000 - 1455) / 10 with the fraction cut
    // off.
    EXPECT_THAT(TextsOf(window), IsSupersetOf({"54", "31 + 44"}));
    // Drops whatever the opening itself sent, so that the later check sees the raising alone.
    TakeRequests();
    for (const int stat : {kStr, kAgi}) {
        // The buttons for Str and Agi are parked left of the window. The command is sent to the
        // window all the same, and it must refuse it by itself.
        EXPECT_EQ(window.FindChild(kRaiseStr + stat)->Position(), (Point{-261, 6 + 16 * stat}));
        window.SendMsg(nullptr, WindowMsg::Command, kRaiseStr + stat);
    }
    ClickButton(*this, window, kRaiseStr + kVit);
    // One request in all, so Str and Agi sent none. Vit is stat 2 and goes out as number 15, with
    // 1 as the amount.
    EXPECT_THAT(TakeRequests(), ElementsAre(Request(GameMsg::StatusUp, 15, 1)));

    MoveMouse(window.GetGlobalCoor({110, 30}));
    Frames(2);
    EXPECT_EQ(TooltipText(), GetMsgString(260));

    // Place and minimized state must outlive the window: the new one opens at (400, 400) and only
    // 17 high, and a second Minimize brings back the full 103. The old reference is dead after
    // Frames, so the rest uses the new one.
    window.Move({400, 400});
    window.SendMsg(nullptr, WindowMsg::Command, ButtonId::Minimize);
    window.SendMsg(nullptr, WindowMsg::Command, ButtonId::Close);
    Frames();
    UIWindow& reopened = Open(WindowId::Status);
    EXPECT_EQ(reopened.Bounds(), (Rect{400, 400, 280, 17}));
    reopened.SendMsg(nullptr, WindowMsg::Command, ButtonId::Minimize);
    EXPECT_EQ(reopened.Height(), 103);
}

TEST_F(StatusWindows, EachPromptButtonMakesItsRequestAndCloses)
{
    struct Case {
        WindowId window;
        ButtonId button; // None for Return
        std::vector<std::array<int, 3>> requests;
    };
    // The same answer differs between the two prompts: Return quits in the first but restarts with
    // 1 in the second, and the Restart button gives 1 in the first and 0 in the second. Cancel
    // requests nothing.
    const Case cases[] = {
        {WindowId::Quit, ButtonId::Restart, {Request(GameMsg::Restart, 1)}},
        {WindowId::Quit, ButtonId::None, {Request(GameMsg::RequestQuit)}},
        {WindowId::Quit, ButtonId::Cancel, {}},
        {WindowId::Restart, ButtonId::Restart, {Request(GameMsg::Restart, 0)}},
        {WindowId::Restart, ButtonId::None, {Request(GameMsg::Restart, 1)}},
        {WindowId::Restart, ButtonId::Quit, {Request(GameMsg::RequestQuit)}},
        {WindowId::ToolTip, ButtonId::Cancel, {}},
    };
    for (const Case& given : cases) {
        // A handle becomes empty when its window is destroyed, so it can still be asked after the
        // prompt has closed, when a reference would dangle.
        const Handle<UIWindow> window = &Open(given.window);
        TakeRequests();
        if (given.button == ButtonId::None)
            window->SendMsg(nullptr, WindowMsg::Submit);
        else
            ClickButton(*this, window.Get(), given.button);
        Frames(2);
        EXPECT_EQ(TakeRequests(), given.requests);
        EXPECT_FALSE(window);
    }
}

TEST_F(StatusWindows, TheListDialogGoesAtTheEndOfTheFrame)
{
    const Handle<UIWindow> dialog = &Open(WindowId::ToolTip);
    dialog->SendMsg(nullptr, WindowMsg::Command, ButtonId::Ok); // as a double click on a line reports it
    // The command only marks the end: the window is still there until the frame has run, and its
    // handle is empty after that.
    EXPECT_TRUE(WindowMgr().IsOpen(WindowId::ToolTip));
    Frames();
    EXPECT_FALSE(dialog);
    EXPECT_THAT(TakeRequests(), testing::IsEmpty());
}

class StatusPackets : public InGame {
protected:
    StatusPackets() { m_realWindows = {WindowId::BasicInfo, WindowId::Status}; }
};

TEST_F(StatusPackets, TheServersNumbersReachTheOpenWindows)
{
    constexpr int kMoney = 20;
    constexpr int kWeight = 24;
    constexpr int kStatusPoints = 9;
    // Both windows are open before the packets arrive, so the checks show that open windows follow
    // the numbers.
    WindowMgr().MakeWindow(WindowId::BasicInfo);
    WindowMgr().MakeWindow(WindowId::Status);
    Frames();
    // Money comes in 0x00b1, the other two in 0x00b0. The weight arrives in tenths, so 370 shows
    // as 37; the session holds whole units, as the fixture above with its weight of 40 shows.
    Arrive({Packet(0x00b1).U16(kMoney).U32(1'234'567), Packet(0x00b0).U16(kWeight).U32(370),
            Packet(0x00b0).U16(kStatusPoints).U32(321)});
    EXPECT_THAT(TextsOf(WindowId::BasicInfo), Contains("Zeny : 1,234,567"));
    EXPECT_THAT(TextsOf(WindowId::BasicInfo), Contains(testing::StartsWith("Weight :  37 /")));
    EXPECT_THAT(TextsOf(WindowId::Status), Contains("321"));
}

class BasicInfoPicture : public Client {
protected:
    BasicInfoPicture() { m_setup.firstMode = ModeType::Game; }
};

// The money line is right-aligned against the window's edge and the strip fills the window's width: both must be drawn
// whole, up to that edge, on the window's own surface and on the screen.
TEST_F(BasicInfoPicture, TheMoneyLineAndTheStripReachTheRightEdge)
{
    Session().SetPlayerInfo(1, kMale, "Marrow", 150);
    Session().m_status = {.hp = 310,
                          .maxHp = 310,
                          .sp = 42,
                          .maxSp = 42,
                          .level = 12,
                          .money = 12500,
                          .weight = 0,
                          .maxWeight = 2540,
                          .jobLevel = 7};
    UIWindow& window = *WindowMgr().MakeWindow(WindowId::BasicInfo);
    Frames(2);
    // With the window at the origin its own coordinates are also screen coordinates, so the areas
    // below need no offset.
    ASSERT_EQ(window.Bounds(), (Rect{0, 0, 220, UIBasicInfoWnd::kFullHeight}));
    const UIWindow& strip = *WindowMgr().GetWindow(WindowId::ButtonStrip);
    ASSERT_EQ(strip.Bounds(), (Rect{0, window.Height(), window.Width(), strip.Height()}));

    const Image screen = Pixels();
    // Ink is a pixel whose three channels add up to less than 300: a grey of 90 counts, a grey of
    // 100 does not. One such pixel in the area is enough.
    const auto hasInk = [&](Rect area) {
        for (int y = area.y; y < area.Bottom(); ++y)
            for (int x = area.x; x < area.Right(); ++x)
                if (const Argb pixel = screen.At({x, y}); pixel.R() + pixel.G() + pixel.B() < 3 * 100)
                    return true;
        return false;
    };
    // The last two zeros of "12,500" lie in the window's last twelve columns.
    EXPECT_TRUE(hasInk({window.Width() - 12, 114, 8, 16}));
    // The last column of buttons: "Map", "Menu" and "Guide" reach past the column's middle.
    for (int row = 0; row < 3; ++row)
        EXPECT_TRUE(hasInk({strip.X() + 200, strip.Y() + row * 22 + 4, 10, 14})) << row;
}

} // namespace
