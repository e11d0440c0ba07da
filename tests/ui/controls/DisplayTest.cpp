// The controls that show something over the game or in a window: balloons, gauges, bars and signs.
#include "Panel.h"
#include "base/CodePage.h"
#include "gamemode/GameMsg.h"
#include "session/CSession.h"
#include "support/WindowPlay.h"
#include "ui/controls/UIBalloonText.h"
#include "ui/controls/UIBarGraph.h"
#include "ui/controls/UIGage.h"
#include "ui/controls/UISignboard.h"

#include <fmt/format.h>

using namespace testing;

namespace {

// The controls here are mostly windows of their own, which Float hands to the window manager and
// places; the others are children of the panel. The tests set values and then read back the drawn
// texts, the picture names, or the rectangle that one colour covers, so a wrong length and a wrong
// colour both show.
struct Displays : Panel {
    // The window manager takes ownership and the test keeps a plain reference. All such windows
    // land on the same spot, so a test that uses the mouse should float just one.
    template <class T, class... Args> static T& Float(Size size, Args... args)
    {
        T& window = *WindowMgr().AddWindow(std::make_unique<T>(args...));
        window.Create(size);
        window.Move({600, 500});
        return window;
    }
};

TEST_F(Displays, ABalloonFitsItsLinesEachInItsColour)
{
    constexpr Bgr kGreen{0x00FF00};
    auto& balloon = Float<UITransBalloonText>(UIBalloonText::kFirstSize);
    balloon.SetColorText("a rather long line", kGreen);
    balloon.AddColorText("short", kBlack);
    // Empty text is refused and leaves the two lines standing, as the extent below shows: the
    // longer line plus 12, and 36 for both.
    EXPECT_FALSE(balloon.SetText("", 35));
    EXPECT_EQ(balloon.Extent(), (Size{GetTextWidth("a rather long line") + 12, 36}));
    EXPECT_THAT(Painted(balloon, kGreen).Bottom(), AllOf(Gt(4), Le(17)));
    // The second line is set in black but looked for in white, the colour in which it appears. It
    // starts below the green one.
    EXPECT_GE(Painted(balloon, kWhite).y, 20);
    EXPECT_EQ(balloon.GetTransBoxInfo()->rect, balloon.Bounds());
    // The mouse passes through such a balloon to whatever lies beneath.
    EXPECT_FALSE(WindowMgr().HitTest(MiddleOf(balloon)));
}

TEST_F(Displays, ASpeechBalloonFitsTheSameWordsAgainInANewFont)
{
    constexpr std::string_view kWords = "hello there";
    constexpr int kTallStyle = 3;
    auto& balloon = Float<UITransBalloonText>(UIBalloonText::kFirstSize);
    balloon.SetText(kWords, 35);
    balloon.SetFontStyle(kTallStyle);
    // The words are the same as before, so skipping unchanged text would leave the width of the
    // old font.
    balloon.SetText(kWords, 35);
    EXPECT_EQ(balloon.Width(), GetTextWidth(kWords, {.font = FontOfStyle(kTallStyle)}) + 12);
}

TEST_F(Displays, TheTooltipStaysOnTheScreen)
{
    ShowTooltip("In the corner", 1020, -50);
    const Rect bounds = WindowMgr().TopLevelWindows().back()->Bounds();
    // The tooltip may stand 3 pixels above the top. Its right edge is compared, not its left, so
    // the text's width does not matter.
    EXPECT_EQ((Point{bounds.Right(), bounds.y}), (Point{1027, -3}));
}

TEST_F(Displays, NamesAreLaidOutByService)
{
    const BalloonNames names{"Wren#2", "Hikers", "Lantern", "Scout"};
    const struct {
        ServiceType service;
        bool titleLayout, cut;
        // With cut set, "Wren#2" loses everything from the # on; the last case leaves it whole.
        // The title layout shows only the title and the name, and the brackets differ by service.
        TextLines lines;
    } cases[] = {
        {ServiceType::Korea, true, true, {"Scout", "Wren"}},
        {ServiceType::Korea, false, true, {"Wren『Hikers』"_ko, "Lantern『Scout』"_ko}},
        {ServiceType::Brazil, false, false, {"Wren#2 (Hikers)", "Lantern [Scout]"}},
    };
    auto& balloon = Float<UINameBalloonText>(UIBalloonText::kFirstSize);
    for (const auto& each : cases) {
        Config().serviceType = each.service;
        Config().nameText.titleLayout = each.titleLayout;
        balloon.SetNameInfo(names, each.cut);
        EXPECT_EQ(TextsOf(balloon), each.lines);
    }

    EXPECT_TRUE(balloon.SetName("i"));
    // The result tells whether anything changed, so the same name a second time gives false.
    EXPECT_FALSE(balloon.SetName("i"));
    balloon.SetEmblem("missing.ebm");
    // An emblem that cannot be found takes no room: 32 is the width for the name alone. One that
    // is found takes 25 more, even if its file cannot be read.
    EXPECT_EQ(balloon.Width(), 32);
    m_folder.Write("_tmpEmblem/broken.ebm", "not an emblem"); // makes room for it, and draws the names alone
    balloon.SetEmblem("broken.ebm");
    EXPECT_EQ(balloon.Width(), 57);
    EXPECT_THAT(PicturesOf(balloon), IsEmpty());
    balloon.SetEmblem("shop.bmp");
    EXPECT_EQ(balloon.Extent(), (Size{57, 24}));
    EXPECT_THAT(PicturesOf(balloon), ElementsAre("shop.bmp"));
}

TEST_F(Displays, AnInterfaceEmblemMustBeThereUnderItsOwnName)
{
    RestartAs(ServiceType::Brazil); // looks in its language folders first
    auto& balloon = Float<UINameBalloonText>(UIBalloonText::kFirstSize);
    balloon.SetName("i");
    // The file exists only in the UI folder, while the emblem is asked for under the Korean one.
    // Width 32 instead of 57 shows that it counts as missing, not as merely unreadable.
    m_folder.Write("data/texture/UI/clan_system/elsewhere.bmp", "BM");
    balloon.SetEmblem("유저인터페이스\\clan_system\\elsewhere.bmp"_ko);
    EXPECT_EQ(balloon.Width(), 32);
    EXPECT_THAT(PicturesOf(balloon), IsEmpty());
}

TEST_F(Displays, AVerticalNameRunsDownItsBalloon)
{
    auto& balloon = Float<UIVerticalNameBalloonText>(UIBalloonText::kFirstSize);
    balloon.SetName("HALDEN");
    const Rect letters = Painted(balloon, kWhite);
    // Letters set side by side would cover only a small part of the height.
    EXPECT_GT(letters.height, balloon.Height() * 3 / 4);
    EXPECT_LT(letters.Right(), balloon.Width() - 1);
}

TEST_F(Displays, GaugesFillByTheirOwnRuleAndWarnUnderAQuarter)
{
    auto& character = Float<UIPcGage>({60, 5});
    auto& monster = Float<UIMonsterGage>({60, 5});
    // Inside the frame there are 58 pixels. The monster's bar takes its share rounded down: 24 of
    // 100 is 13.92, so 13. The character's is one less, 12, unless it is full. INT_MAX would
    // overflow if multiplied by the width as an int, and a maximum of 0 must give an empty bar,
    // not a division by zero.
    const struct {
        UIPcGage& gauge;
        int hp, maxHp, width;
        bool isLow;
    } cases[] = {
        {character, 50, 100, 28, false}, {monster, 50, 100, 29, false}, {character, 25, 100, 13, false},
        {character, 24, 100, 12, true},  {monster, 24, 100, 13, true},  {character, INT_MAX, INT_MAX, 58, false},
        {character, 5, 0, 0, true},
    };
    for (const auto& each : cases) {
        each.gauge.SetHp(each.hp, each.maxHp);
        const UIGage::Colours& colours = each.gauge.m_colours;
        // Only the expected shade is measured, so 25 of 100 drawn in the low colour, or 24 in the
        // normal one, fails as well.
        EXPECT_EQ(Painted(each.gauge, each.isLow ? colours.firstLow : colours.first).width, each.width) << each.hp;
    }
}

TEST_F(Displays, ProgressBarsFillTheirShareOfTheInside)
{
    auto& progress = *m_panel->AddChild<UIBarGraph2>({10, 10, 240, 15});
    // The text drops the fraction, but the bar uses it: 49.9 percent of 238 is 118.8, so 118,
    // where 49 would give 116.
    for (auto [percent, text, width] : {std::tuple{100.0f, "100%", 238}, {0.0f, "  0%", 0}, {49.9f, " 49%", 118}}) {
        progress.SetValue(percent);
        EXPECT_THAT(TextsOf(progress), ElementsAre(text));
        EXPECT_EQ(Painted(progress, progress.m_barColour).width, width) << text;
    }
    progress.m_isVertical = true;
    progress.SetValue(40);
    // Upright, the bar fills from the bottom over the full width: 40 percent of 15 is 6, starting
    // at 9. No text is drawn.
    EXPECT_EQ(Painted(progress, progress.m_barColour), (Rect{0, 9, 240, 6}));
    EXPECT_THAT(TextsOf(progress), IsEmpty());

    auto& cast = Float<UIRechargeGage>({60, 6});
    cast.SetValue(50, 100);
    EXPECT_EQ(Painted(cast, cast.m_colours.first), (Rect{1, 1, 28, 4}));
    cast.SetValue(5, 0);
    EXPECT_EQ(Painted(cast, cast.m_colours.first), Rect());

    auto& skinned = *m_panel->AddChild<UIBarGraph>({10, 40, 85, 9});
    for (auto [percent, colour] : {std::pair{30.0f, "blue"}, {24.9f, "red"}}) {
        skinned.SetValue(percent);
        const std::vector<std::string> pictures = PicturesOf(skinned);
        // A background, two caps and 77 middle pieces at full value. At 24.9 the percentage is
        // first cut to 24, and 77 * 24 / 100 gives 18 pieces. The size is asserted because the
        // lines below index into the list.
        ASSERT_EQ(pictures.size(), 3 + 77 * int(percent) / 100);
        EXPECT_EQ(pictures[0], "gze_bg.bmp");
        EXPECT_EQ(pictures[1], fmt::format("gze{}_left.bmp", colour));
        EXPECT_EQ(pictures.back(), fmt::format("gze{}_right.bmp", colour));
        EXPECT_THAT(pictures, Contains(fmt::format("gze{}_mid.bmp", colour)).Times(77 * int(percent) / 100));
    }
    // Past the full value the bar runs on beyond its end, and its right cap with it.
    for (float percent : {150.0f, 1e9f}) {
        skinned.SetValue(percent);
        const std::vector<std::string> pictures = PicturesOf(skinned);
        EXPECT_EQ(pictures.back(), "gzeblue_mid.bmp") << percent;
        // Both values give 81 pieces, 4 more than a full bar, so the drawing ends with the window
        // and does not grow with the percentage.
        EXPECT_THAT(pictures, Contains("gzeblue_mid.bmp").Times(81)) << percent;
    }
}

TEST_F(Displays, ThePlayersGaugeFollowsItsSources)
{
    int hp = 50, maxHp = 0, sp = 10, hunger = 50, hundred = 100;
    auto& gauge = Float<UIPlayerGage>({60, 13});
    gauge.m_kind = UIPlayerGage::Kind::ThreeBars;
    // The gauge is given addresses, not numbers, so the variables have to stay alive as long as it
    // may draw.
    gauge.SetHp(&hp, &maxHp);
    gauge.SetSp(&sp, &hundred);
    // Without its third source the gauge draws nothing at all, not even the frame.
    EXPECT_EQ(Painted(gauge, gauge.m_colours.frame), Rect());

    gauge.SetThirdSource(&hunger, &hundred);
    WindowMgr().InvalidateStatusWnds();
    // HP has a maximum of 0 here and yet fills all 58 pixels, unlike the character's gauge above,
    // which stays empty.
    EXPECT_EQ(Painted(gauge, gauge.m_colours.first), (Rect{1, 1, 58, 3}));
    EXPECT_EQ(Painted(gauge, gauge.m_colours.second), (Rect{1, 5, 4, 3}));
    EXPECT_EQ(Painted(gauge, gauge.m_colours.third), (Rect{1, 9, 28, 3}));

    // A companion with only the third value needs no HP or SP.
    auto& alone = Float<UIPlayerGage>({60, 5});
    alone.m_kind = UIPlayerGage::Kind::ThirdAlone;
    hunger = 20;
    alone.SetThirdSource(&hunger, &hundred);
    // 20 of 100 is 11.6 of the 58 pixels: rounded down and one less gives 10, in the low colour as
    // it is under a quarter.
    EXPECT_EQ(Painted(alone, alone.m_colours.thirdLow), (Rect{1, 1, 10, 3}));
}

TEST_F(Displays, BarsShowTheirNumbersAndTurnRedWhenLow)
{
    int value = 20, maximum = 100;
    auto& hp = *m_panel->AddChild<UIBarGraphPlayerHp>({10, 30, 135, 9}, &value, &maximum);
    auto& experience = *m_panel->AddChild<UIBarGraph4>({10, 60, 102, 6}, &value, &maximum);
    EXPECT_THAT(TextsOf(hp), ElementsAre(" 20  /  100"));
    // Between the caps lie 127 pixels, and 20 percent of them is 25.4.
    EXPECT_THAT(PicturesOf(hp), Contains("gzered_mid.bmp").Times(25));
    EXPECT_EQ(Painted(experience, Bgr(0x0000FF)).width, 20);

    value = 2;
    maximum = 3;
    // Two thirds is cut to 66 percent first: 127 * 66 / 100 gives 83, where the exact share would
    // give 84. The tooltip below cuts as well, to 66.6.
    EXPECT_THAT(PicturesOf(hp), Contains("gzeblue_mid.bmp").Times(83));
    MoveMouse(MiddleOf(experience));
    Frames();
    EXPECT_EQ(TooltipText(), "66.6 %");

    // Neither an empty value nor one above the maximum of 3 shows its numbers.
    for (int unshown : {0, 4}) {
        value = unshown;
        EXPECT_THAT(TextsOf(hp), IsEmpty());
    }
}

TEST_F(Displays, AShopSignOpensItsShopUnlessTheOtherKindIsOpen)
{
    auto& sign = Float<UIMerchantShopTitle>(UISignboard::kSize, true);
    sign.SendMsg(nullptr, WindowMsg::SetNpcId, 2001);
    sign.SendMsg(nullptr, WindowMsg::SetShopTitle, "Everything that the road leaves behind");
    EXPECT_THAT(TextsOf(sign), ElementsAre(EndsWith("...")));
    MoveMouse(MiddleOf(sign));
    EXPECT_EQ(TooltipText(), "Everything that the road leaves behind");

    Click(MiddleOf(sign));
    EXPECT_THAT(ModeGot(GameMsg::EnterBuyingStore), IsEmpty());
    DoubleClick(MiddleOf(sign));
    // With this option on, a single click is enough; before, only the double click opened the
    // shop.
    Session().m_options.shopping = true;
    Click(MiddleOf(sign));
    // Moved to the corner so that it does not cover the sign. While it is open the third attempt
    // sends nothing, which leaves two entries.
    Make(WindowId::VendingPurchase)->Move({});
    Click(MiddleOf(sign));
    EXPECT_THAT(ModeGot(GameMsg::EnterBuyingStore), ElementsAre(2001, 2001));

    // The sign whose owner matches the store search is picked out in this colour.
    Session().m_storeSearch.storeOwner = 2001;
    EXPECT_FALSE(Painted(sign, Bgr(0x7DFAFF)).IsEmpty());
}

TEST_F(Displays, ARoomSignJoinsOrAsksForThePassword)
{
    auto& sign = Float<UIChatRoomTitle>(UISignboard::kSize);
    // Type 3 shows its title without the head count, and a double click on it does not join. Type
    // 1 joins room 71 at once, and type 0 opens the password window, which is told room 70.
    for (auto [type, text] : {std::pair{3, "Tea"}, {1, "Tea (4/20)"}, {0, "Tea (4/20)"}}) {
        const CHAT_ROOM_INFO room{.title = "Tea", .type = type, .userCount = 4, .userLimit = 20, .roomId = 70 + type};
        sign.SendMsg(nullptr, WindowMsg::SetChatRoomInfo, &room);
        EXPECT_THAT(TextsOf(sign), ElementsAre(text));
        DoubleClick(MiddleOf(sign));
    }
    EXPECT_THAT(ModeGot(GameMsg::JoinChatRoom), ElementsAre(71));
    ASSERT_TRUE(Get(WindowId::Password));
    EXPECT_THAT(Get(WindowId::Password)->messages, Contains("47 70"));
}

TEST_F(Displays, ARoomSignLaysItsMiddleTilesOverItsCorners)
{
    auto& sign = Float<UIChatRoomTitle>(UISignboard::kSize);
    const std::vector<std::string> pictures = PicturesOf(sign);
    std::vector<std::string> topRow(pictures.begin(), pictures.begin() + 12);
    EXPECT_THAT(topRow, ElementsAre("sysbox_lu.bmp", "sysbox_ru.bmp", "sysbox_mu.bmp", _, _, _, _, _, _, _, _,
                                    "sysbox_mu.bmp"));
    // Ten tiles of 12 cover 120 pixels where only 116 are free, so the last one reaches 4 pixels
    // into the right corner. Drawing the corners later would change what is seen there.
    EXPECT_EQ(std::ranges::count(pictures, "sysbox_md.bmp"), 10) << "(140 - 24) / 12, rounded up";
}

} // namespace
