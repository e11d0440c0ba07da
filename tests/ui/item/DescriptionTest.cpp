// Item names, the description windows and the equipment window.
#include "core/ClientInfo.h"
#include "support/WindowPlay.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UICheckBox.h"
#include "ui/controls/UIResizer.h"
#include "ui/framework/CLanguage.h"
#include "ui/framework/ItemNameDrawing.h"
#include "ui/framework/PaintObserver.h"
#include "ui/framework/SendToWindow.h"
#include "ui/game/NoticeWnds.h"
#include "ui/game/UIEquipWnd.h"
#include "ui/game/UIItemCollectionWnd.h"
#include "ui/item/ItemMoves.h"
#include "ui/item/WithItems.h"

namespace {

using ItemNames = WithItems;
using Description = WithItems;
using EquipmentWindow = WithItems;

// Checks how items are named, described and worn. The name tests build the parts of a name, or
// record what is painted when one is drawn into a given width. The description tests ask for an
// item's window and follow the windows that open and close with it: the worn counterpart, the card
// and the card's own comparison. The equipment tests turn points into slots and read the packets
// that clicks and drops send. Service type, language folder, bag and worn items are set before a
// window is asked for, as its names and buttons depend on them.
TEST_F(ItemNames, MakerStandsWhereTheServiceWantsHimAndIsRedUntilKnown)
{
    UIWindow& window = Open(WindowId::Inventory, {100, 100});
    ITEM_INFO sword = Item(2, kSword);
    sword.m_refiningLevel = 7;
    EXPECT_EQ(JoinNameParts(BuildItemNameParts(window, sword, true)), "+7 Militia Sword [3]");

    // These slots hold a maker's mark, not cards. The second packs two values into one number, 1 +
    // 256 * 5 = 1281, from which the words Fine and Ice come. The third is the maker's id, 77,
    // under which his name is looked up.
    sword.m_slot = {255, 1 + 256 * 5, 77, 0};
    // The slot count is asked for here as well, but a piece with a maker shows none.
    EXPECT_EQ(BuildItemNameParts(window, sword, true),
              (NameSegments{{"+7 "}, {"Fine "}, {"Somebody", Bgr(0x4040E0)}, {"'s Ice "}, {"Militia Sword"}}));
    Mode().m_names.charNames[77] = "Orla";
    // For this service the item's own name comes before the property and the maker goes last. A
    // known maker also changes colour.
    Config().serviceType = ServiceType::Russia;
    EXPECT_EQ(BuildItemNameParts(window, sword, true),
              (NameSegments{{"+7 "}, {"Fine "}, {"Militia Sword"}, {"'s Ice "}, {"Orla", Bgr(0xE04040)}}));

    // An unidentified item gives nothing away: refining, maker and property all drop out, and
    // another, plainer name stands in.
    sword.m_isIdentified = false;
    EXPECT_EQ(BuildItemNameParts(window, sword, true), NameSegments{{"Sword"}});
}

TEST_F(ItemNames, EqualCardsAreNamedOnceWithTheirCount)
{
    UIWindow& window = Open(WindowId::Inventory, {100, 100});
    ITEM_INFO sword = Item(2, kSword);
    sword.m_slot = {kCard, kCard, kCard, kCard};
    EXPECT_EQ(BuildItemNameParts(window, sword, false), (NameSegments{{"Quadruple Lucky "}, {"Militia Sword"}}));
    // Equal cards are counted across the empty slot between them, so these two still make a
    // Double.
    sword.m_slot = {kCard, 0, kCard, 0};
    EXPECT_EQ(JoinNameParts(BuildItemNameParts(window, sword, true)), "Double Lucky Militia Sword [3]");
}

// What a name drawn within a width puts where, a shadow counted once.
class PaintedTexts final : public PaintObserver {
public:
    struct Text {
        std::string text;
        Point at;
        bool operator==(const Text&) const = default;
    };
    std::vector<Text> texts;

    // The observer is a single global one, so two of these must not live at once: the destructor
    // of either would switch off the other's recording.
    PaintedTexts() { SetPaintObserver(this); }
    ~PaintedTexts() { SetPaintObserver(nullptr); }

    void OnText(const UIWindow&, Point at, std::string_view text) override
    {
        // A shadow is painted first, one pixel right and down, and the text itself follows. With a
        // shadow at (11, 51) and the same text at (10, 50), the shadow's record is dropped and the
        // text's is kept.
        if (!texts.empty() && texts.back().text == text && texts.back().at == at + Point{1, 1})
            texts.pop_back();
        texts.push_back({std::string(text), at});
    }
    void OnPicture(const UIWindow&, Point, std::string_view) override {}
};

TEST_F(ItemNames, ANameThatDoesNotFitGoesCharacterByCharacterOntoTwoLinesAndEndsInDots)
{
    UIWindow& window = Open(WindowId::Inventory, {100, 100});
    ITEM_INFO sword = Item(2, kSword);
    sword.m_refiningLevel = 7;
    const std::string whole = "+7 Militia Sword";
    const int wholeWidth = GetTextWidth(whole);
    // The observer lives for one drawing, so each call returns the texts of that drawing alone.
    const auto draw = [&](int width) {
        PaintedTexts painted;
        DrawItemNameColored(window, {10, 50}, width, sword);
        return painted.texts;
    };
    using Text = PaintedTexts::Text;

    // With one pixel to spare the name fits, and its two parts are drawn whole on the line that
    // was asked for.
    EXPECT_EQ(draw(wholeWidth + 1),
              (std::vector<Text>{{"+7 ", {10, 50}}, {"Militia Sword", {10 + GetTextWidth("+7 "), 50}}}));

    const std::vector<Text> exact = draw(wholeWidth);
    ASSERT_EQ(exact.size(), whole.size()) << "as wide as the room does not fit";
    // In this mode each character is a text of its own, and the first line starts at 44, six
    // pixels above the asked 50, which makes room for a second one.
    EXPECT_EQ(exact.front(), (Text{"+", {10, 44}}));
    EXPECT_EQ(exact.back().at.y, 44) << "and yet stays on one line";

    // Two lines of a third of the width hold about two thirds of the name, so the rest has to be
    // cut.
    const int narrow = wholeWidth / 3;
    const std::vector<Text> cut = draw(narrow);
    ASSERT_FALSE(cut.empty());
    EXPECT_EQ(cut.back().text, "...");
    // The second line lies 13 below the first, at 57, and the dots stand one pixel higher, at 56.
    EXPECT_EQ(cut.back().at.y, 44 + 13 - 1);
    EXPECT_LT(cut.size() - 1, whole.size()) << "the dots take the place of the rest";
    for (const Text& text : cut)
        EXPECT_LE(text.at.y, 44 + 13) << "never a third line";
}

TEST_F(Description, SecondRequestClosesItUnlessTheItemDiffers)
{
    Session().AddInventoryItem(Item(2, kTonic));
    RightClick(CellOf(Open(WindowId::Inventory, {20, 400}), 0));
    EXPECT_EQ(TextsOf(WindowId::ItemDescription).at(0), "Rosehip Tonic");

    // The item is the same but for its refining level, and that is enough to refill the window
    // instead of closing it. The same request once more then closes it.
    ITEM_INFO refined = Item(2, kTonic);
    refined.m_refiningLevel = 1;
    ShowItemDescription(refined);
    EXPECT_TRUE(WindowMgr().IsOpen(WindowId::ItemDescription));
    ShowItemDescription(refined);
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::ItemDescription));
}

TEST_F(Description, BookButtonsAreOnlyForABookThatThePlayerHolds)
{
    constexpr int kBook = 7001;
    Session().AddInventoryItem(Item(2, kBook));
    ShowItemDescription(Item(2, kBook));
    const auto& window = Open<UIItemCollectionWnd>(WindowId::ItemDescription, {400, 60});
    // Looks the button up at each call, so that the checks after the second item do not rest on a
    // pointer from the first.
    const auto readButton = [&](ButtonId id) { return dynamic_cast<const UISpriteButton*>(window.FindChild(id)); };
    ASSERT_TRUE(readButton(ButtonId::Read) && readButton(ButtonId::ReadAloud));
    EXPECT_EQ(readButton(ButtonId::Read)->Y(), 6);
    EXPECT_TRUE(readButton(ButtonId::ReadAloud)->m_isAnimated);
    ClickButton(*this, WindowId::ItemDescription, ButtonId::Read);
    EXPECT_TRUE(WindowMgr().IsOpen(WindowId::Book));

    Session().RemoveInventoryItem(2, 1);
    ITEM_INFO lent = Item(0, kBook);
    // The changed level makes this a different item from the one on show. An equal one would close
    // the window, and there would be no buttons to look at. The index 0 stands for a book that is
    // not in the bag.
    lent.m_refiningLevel = 1;
    ShowItemDescription(lent);
    // The buttons stay children of the window and are put out of sight above its top edge, which
    // is why the position is checked and not their presence.
    EXPECT_LT(readButton(ButtonId::Read)->Y(), 0) << "no button is left from the book before";
    EXPECT_FALSE(readButton(ButtonId::ReadAloud)->m_isAnimated);
}

// With a language folder the book is read from that folder alone, so a book only the common folder holds is not
// offered: the book window would open on no text.
TEST_F(Description, WithALanguageFolderOnlyItsBooksAreRead)
{
    constexpr int kBook = 7001;
    Config().serviceType = ServiceType::Germany;
    Language().SetLanguageFolder("german\\");
    Session().AddInventoryItem(Item(2, kBook));
    // The test before opens this very book without these settings, so it is they that keep it shut
    // here.
    ShowItemDescription(Item(2, kBook));
    ClickButton(*this, WindowId::ItemDescription, ButtonId::Read);
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::Book));
    ASSERT_FALSE(m_chatLines.empty());
    EXPECT_EQ(m_chatLines.back(), (ChatLine{"책이 없습니다"_kotext, kChatRed}));
}

TEST_F(Description, TheViewButtonIsOnlyInSightForACardShownFromWithinTheItemsSlots)
{
    // Out of sight means a negative y, and the button is there in each case. The last two cases
    // differ in the flag alone, and the window stays open between them, so the flag counts as a
    // difference when a second request is judged.
    const struct {
        int id;
        bool isSecondary;
        Point at;
    } cases[] = {{kSword, false, {6, -94}}, {kCard, false, {6, 6}}, {kCard, true, {6, -100}}};
    for (const auto& [id, isSecondary, at] : cases) {
        ShowItemDescription(Item(2, id), isSecondary);
        const UIWindow& window = *WindowMgr().GetWindow(WindowId::ItemDescription);
        EXPECT_EQ(window.FindChild(ButtonId::View)->Position(), at) << id << " " << isSecondary;
    }
}

TEST_F(Description, WornCounterpartAndItsCardStandBesideAndCloseWithTheirLeaders)
{
    // Worn in the same place as the sword would be, so it becomes the counterpart that the sword
    // is compared with.
    ITEM_INFO worn = Item(3, 1102);
    worn.m_wearLocation = 2;
    worn.m_slot = {4003};
    Session().SetEquipItem(worn);
    ITEM_INFO sword = Item(2, kSword);
    sword.m_slot = {4002};
    ShowItemDescription(sword);
    const auto& window = Open<UIItemCollectionWnd>(WindowId::ItemDescription, {400, 60});
    const auto shown = [](WindowId id) { return WindowMgr().GetWindow<UIItemCollectionWnd>(id); };
    ASSERT_TRUE(shown(WindowId::ItemComparison));
    // The comparison stands to the left at the same height: 400 - 280 = 120.
    EXPECT_EQ(shown(WindowId::ItemComparison)->Position(), (Point{120, 60}));

    // The first cell of the card bar. One click opens two windows, the sword's card 4002 and, for
    // the same slot of the worn item, 4003.
    RightClick(window.GetGlobalCoor({15, window.Height() - 12}));
    ASSERT_TRUE(shown(WindowId::CardDescription) && shown(WindowId::CardComparison));
    EXPECT_EQ(shown(WindowId::CardDescription)->Item().GetItemId(), 4002);
    EXPECT_EQ(shown(WindowId::CardComparison)->Item().GetItemId(), 4003);

    // Each of the two closed windows leads one other, so both comparisons have to go without being
    // closed themselves.
    WindowMgr().DeleteWindow(WindowId::ItemDescription);
    WindowMgr().DeleteWindow(WindowId::CardDescription);
    EXPECT_FALSE(shown(WindowId::ItemComparison) || shown(WindowId::CardComparison));
}

// The card comparison stands only beside the card that it is compared with: a card window closed by a second press
// takes it along, and a slot that the worn item leaves empty shows no comparison left from another slot.
TEST_F(Description, ACardComparisonGoesWithTheCardItStandsBeside)
{
    ITEM_INFO worn = Item(3, 1102);
    worn.m_wearLocation = 2;
    worn.m_slot = {4003};
    Session().SetEquipItem(worn);
    ITEM_INFO sword = Item(2, kSword);
    sword.m_slot = {4002, kCard};
    ShowItemDescription(sword);
    const auto& window = Open<UIItemCollectionWnd>(WindowId::ItemDescription, {400, 60});
    // The cells are 25 pixels apart: slot 0 is pressed at x = 15 and slot 1 at x = 40, 12 pixels
    // above the bottom edge.
    const auto slot = [&](int index) { return window.GetGlobalCoor({15 + 25 * index, window.Height() - 12}); };
    const auto isOpen = [](WindowId id) { return WindowMgr().IsOpen(id); };

    RightClick(slot(0));
    ASSERT_TRUE(isOpen(WindowId::CardDescription) && isOpen(WindowId::CardComparison));
    RightClick(slot(1));
    EXPECT_EQ(WindowMgr().GetWindow<UIItemCollectionWnd>(WindowId::CardDescription)->Item().GetItemId(), kCard);
    EXPECT_FALSE(isOpen(WindowId::CardComparison)) << "the worn item has no card in that slot";

    // Back to the first slot, so that the comparison stands again before the second press on that
    // same slot closes the pair.
    RightClick(slot(0));
    ASSERT_TRUE(isOpen(WindowId::CardComparison));
    RightClick(slot(0));
    EXPECT_FALSE(isOpen(WindowId::CardDescription) || isOpen(WindowId::CardComparison));
}

TEST_F(Description, TheGripIsSixteenPixelsSquareAboveTheCardBar)
{
    ShowItemDescription(Item(2, kSword));
    const UIWindow& window = *WindowMgr().GetWindow(WindowId::ItemDescription);
    const auto children = window.Children();
    const auto grip = std::ranges::find_if(children, [](UIWindow* child) { return dynamic_cast<UIResizer*>(child); });
    ASSERT_NE(grip, children.end());
    // The grip ends one pixel short of the right edge, and 46 - 16 = 30 pixels stay free below it
    // for the card bar.
    EXPECT_EQ((*grip)->Bounds(), (Rect{window.Width() - 17, window.Height() - 46, 16, 16}));
}

class WideScreen : public WithItems {
protected:
    WideScreen() { m_realWindows.push_back(WindowId::ItemParamChange); }

    void SetUp() override
    {
        // Written before the base class sets the client up, as the screen size that the test
        // counts on comes from these options.
        m_folder.Write("savedata/OptionInfo.lua", "OptionInfoList = {WIDTH = 2560, HEIGHT = 768}");
        WithItems::SetUp();
    }
};

TEST_F(WideScreen, DescriptionHeightKeepsRoomForTheCardBarAndTheDefaultPlaceIsOnTheScreen)
{
    WindowMgr().m_layout[LayoutId::CombinedCardItemCollection].rect = {}; // a place that is no longer valid
    ITEM_INFO sword = Item(2, kSword);                                    // of three slots
    // Cards lie in the first and the fourth place, but the sword has three slots, so the fourth
    // lies beyond them.
    sword.m_slot = {kCard, 0, 0, kCard};
    ShowItemDescription(sword);
    auto& window = *WindowMgr().GetWindow<UIItemCollectionWnd>(WindowId::ItemDescription);
    // The height is held between 149 and 450: 60 is raised to 149, 300 is taken as it is, and 900
    // is cut to 450.
    for (auto [asked, height] : {std::pair{60, 149}, {300, 300}, {900, 450}}) {
        window.SendMsg(nullptr, WindowMsg::Resize, ResizeEdge::BottomRight, 0, asked);
        EXPECT_EQ(window.Height(), height) << asked;
    }

    RightClick(window.GetGlobalCoor({15, window.Height() - 12}));
    const UIWindow* card = WindowMgr().GetWindow(WindowId::CardDescription);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->Height(), 120) << "a card has no card bar";
    EXPECT_EQ(card->FindChild(ButtonId::View)->Y(), 6) << "a card in one of the item's slots can be looked at";

    const auto& change = *WindowMgr().MakeWindow<UIItemParamChangeDisplayWnd>(WindowId::ItemParamChange);
    // The fourth cell, at x = 3 + 75 + 12 = 90. It holds the same card as the first, so the window
    // is refilled and not closed because this place lies beyond the item's slots.
    RightClick(window.GetGlobalCoor({3 + 25 * 3 + 12, window.Height() - 12}));
    EXPECT_LT(card->FindChild(ButtonId::View)->Y(), 0) << "one beyond them cannot";
    EXPECT_EQ(change.m_itemName, std::to_string(kCard));
    // The default x is taken from a middle strip 640 wide: (2560 - 640) / 2 = 960, plus 280 makes
    // 1240.
    EXPECT_EQ(card->X(), (2560 - 640) / 2 + 280);
    // The scaled y would be 2560 * 278 / 640 = 1112, past the screen's 768, so the window is
    // pushed up until its 120 pixels fit, to 648.
    EXPECT_EQ(card->Y(), 768 - 120) << "2560 x 278 / 640 would be below the bottom edge";
}

TEST_F(EquipmentWindow, PointsNameTheirSlots)
{
    const auto& window = Open<UIEquipWnd>(WindowId::Equip, {400, 100});
    // An empty optional is a point that hits no slot. A y of 165 still finds slot 3, while the
    // point at 166 finds nothing.
    const std::pair<Point, std::optional<int>> kCases[] = {
        {{10, 40}, 8}, {{260, 95}, 5}, {{29, 165}, 3}, {{120, 70}, kAmmunitionSlot}, {{30, 70}, {}}, {{10, 166}, {}}};
    for (const auto& [at, slot] : kCases)
        EXPECT_EQ(window.SlotAt(at), slot) << at.x << ", " << at.y;
}

TEST_F(EquipmentWindow, DraggedGearLightsItsSlotsAndTheCartButtonsFollowTheCart)
{
    ITEM_INFO spear = Item(2, 1401);
    // Two bits are set, 0x20 and 0x02, so the spear takes two places and two slots light up. They
    // stay lit only while the mouse is over the window.
    spear.m_location = 0x22;
    Session().AddInventoryItem(spear);
    auto& window = Open<UIEquipWnd>(WindowId::Equip, {400, 100});
    StartItemDrag(DragSource::Inventory, spear, 1);
    MoveMouse(window.GetGlobalCoor({100, 100}));
    EXPECT_EQ(std::ranges::count(PicturesOf(window), "item_invert.bmp"), 2);
    MoveMouse({10, 10});
    EXPECT_EQ(std::ranges::count(PicturesOf(window), "item_invert.bmp"), 0);
    EndDrag();

    // The cart's button exists without a cart too, but lies outside the window. Setting the value
    // brings it in, with no need to open the window again.
    const UIWindow& cartButton = *window.FindButton(ButtonId{212});
    EXPECT_FALSE(window.Contains(cartButton.Position()));
    Session().SetEquipWndValue(1);
    EXPECT_TRUE(window.Contains(cartButton.Position()));
}

// The check box's strip runs from its box to the window's right edge, past the end of its word.
TEST_F(EquipmentWindow, TheWholePublicStripTakesTheClick)
{
    auto& window = Open<UIEquipWnd>(WindowId::Equip, {400, 100});
    ClearRecords();
    const Point nearTheEdge = window.GetGlobalCoor({window.Width() - 4, window.Height() - 10});
    Click(nearTheEdge);
    Click(nearTheEdge);
    // Each click turns the box over, so the first packet ends in the 32-bit value 1, low byte
    // first, and the second in 0.
    EXPECT_THAT(Sent(0x02d8), testing::ElementsAre(Bytes{0xd8, 0x02, 0, 0, 0, 0, 1, 0, 0, 0},
                                                   Bytes{0xd8, 0x02, 0, 0, 0, 0, 0, 0, 0, 0}));
}

// The remove button re-places the buttons; it does not put the public box back to what the server last said.
TEST_F(EquipmentWindow, RemovingTheRideLeavesThePublicBoxAsClicked)
{
    auto& window = Open<UIEquipWnd>(WindowId::Equip, {400, 100});
    // The box is now checked on the client alone, as no answer from the server has come. Were it
    // set again from the session when the buttons are placed, it would lose its check.
    Click(window.GetGlobalCoor({window.Width() - 4, window.Height() - 10}));
    const auto* box = dynamic_cast<const UICheckBox*>(window.FindChild(ButtonId::CheckBox));
    ASSERT_TRUE(box && box->IsChecked());
    SendToWindow(WindowId::Equip, WindowMsg::Command, ButtonId{211}); // out of sight with nothing to remove
    EXPECT_TRUE(box->IsChecked());
}

// The worn ammunition is drawn on both pages, but the costume page has no slot for it.
TEST_F(EquipmentWindow, TheCostumePageDoesNotTakeTheAmmunition)
{
    constexpr int kArrowIndex = 3;
    // A sword serves as the ammunition here, as what counts is the index that the session points
    // to, and its name is easy to find among the drawn texts.
    Session().AddInventoryItem(Item(kArrowIndex, kSword));
    Session().m_equipedArrowIndex = kArrowIndex;
    auto& window = Open<UIEquipWnd>(WindowId::Equip, {400, 100});
    const Point onAmmunition = window.GetGlobalCoor({window.Width() / 2 - 13, 75});
    SendToWindow(WindowId::Equip, WindowMsg::TabSelected, 1);
    RightClick(onAmmunition);
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::ItemDescription));
    EXPECT_THAT(TextsOf(window), testing::Contains(testing::HasSubstr("Militia Sword"))) << "still drawn";
    // The same click on the other page opens the description, which shows that the point was right
    // and the page made the difference.
    SendToWindow(WindowId::Equip, WindowMsg::TabSelected, 0);
    RightClick(onAmmunition);
    EXPECT_TRUE(WindowMgr().IsOpen(WindowId::ItemDescription));
}

TEST_F(EquipmentWindow, AnotherPlayersIsOnlyLookedAt)
{
    ITEM_INFO helm = Item(3, 2220);
    // This is bit 8, and the point (10, 40) used below lies on slot 8.
    helm.m_wearLocation = 0x100;
    Session().SetViewEquipItem(helm);
    Session().m_viewPlayer.name = "Brin";
    auto& window = Open<UIEquipWnd>(WindowId::OtherEquip, {400, 100});
    EXPECT_EQ(window.Height(), 167) << "no bottom bar";
    EXPECT_THAT(TextsOf(window), testing::Contains("Equipment of Brin"));
    // The player's own equipment window brings the status window with it, but this one does not.
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::Status));

    ClearRecords();
    const Point onHelm = window.GetGlobalCoor({10, 40});
    DoubleClick(onHelm);
    EXPECT_THAT(Sent(0x00ab), testing::IsEmpty()) << "nothing is taken off";
    MouseDown(onHelm);
    EXPECT_EQ(CurrentDrag().m_dragType, DragSource::None) << "nor dragged out";
    // The button is let go before the right click, so that the press that was to start a drag does
    // not run into the next step.
    MouseUp(onHelm);
    RightClick(onHelm);
    EXPECT_TRUE(WindowMgr().IsOpen(WindowId::ItemDescription));
}

TEST_F(EquipmentWindow, ADropPutsOnOnlyAnIdentifiedPieceAndTheTitleFoldsItAlone)
{
    struct Case {
        int type;
        bool isIdentified;
        bool isSent;
    };
    constexpr int kArrows = 10;
    constexpr int kWeapon = 5;
    UIWindow& equipment = Open<UIEquipWnd>(WindowId::Equip, {400, 100});
    // An unidentified weapon is held back, while arrows go through without being identified.
    for (const Case& given : {Case{kWeapon, false, false}, {kWeapon, true, true}, {kArrows, false, true}}) {
        ITEM_INFO piece = Item(2, kSword);
        piece.m_itemType = given.type;
        piece.m_isIdentified = given.isIdentified;
        Session().AddInventoryItem(piece);
        StartItemDrag(DragSource::Inventory, piece, 1);
        equipment.DragAndDrop({140, 100}, CurrentDrag());
        EXPECT_EQ(WasSent(Packet(0x0998).U16(2).U32(2)), given.isSent) << given.type << given.isIdentified;
        // The next pass adds its piece under the same index, so the old one is taken out, and the
        // records are emptied so that an earlier request is not counted again.
        Session().RemoveInventoryItem(2, 1);
        ClearRecords();
        Wait(2100); // one request in two seconds
    }

    const UIWindow& status = *WindowMgr().GetWindow(WindowId::Status);
    const Point below = status.Position();
    DoubleClick(equipment.GetGlobalCoor({100, 8}));
    // The double click folds the window to its title strip of 17 pixels. The status window below
    // does not move up after it.
    EXPECT_EQ(equipment.Height(), 17);
    EXPECT_EQ(status.Position(), below);
}

TEST_F(EquipmentWindow, AWeaponDraggedWithTheMouseFromTheInventoryIsPutOn)
{
    Session().AddInventoryItem(Item(2, kSword));
    const UIWindow& inventory = Open(WindowId::Inventory, {20, 300});
    UIWindow& equipment = Open<UIEquipWnd>(WindowId::Equip, {400, 100});
    ClickText(*this, WindowId::Inventory, "K"); // a weapon is kept under the tab "Kit", written downwards

    const Point onEquipment = equipment.GetGlobalCoor({140, 100});
    // The press alone starts the drag, before the mouse has moved.
    MouseDown(CellOf(inventory, 0));
    ASSERT_EQ(CurrentDrag().m_dragType, DragSource::Inventory);
    MoveMouse(CellOf(inventory, 0) + Point{20, 0});
    MoveMouse(onEquipment);
    EXPECT_EQ(std::ranges::count(PicturesOf(equipment), "item_invert.bmp"), 1) << "the weapon's slot is lit";
    MouseUp(onEquipment);
    // The drop made with the mouse has to end in the same packet as one handed straight to the
    // window: bag index 2, then the place.
    EXPECT_TRUE(WasSent(Packet(0x0998).U16(2).U32(2)));
    EXPECT_EQ(CurrentDrag().m_dragType, DragSource::None);
}

} // namespace
