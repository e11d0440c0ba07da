// What the server hands over stacks in the inventory, and what it lets the player wear moves to the equipment.
#include "script/Messages.h"
#include "support/WindowPlay.h"
#include "ui/item/WithItems.h"

namespace {

using testing::Contains;
using testing::ElementsAre;

constexpr int kHelm = 2203; // it covers the crown and the eyes
// One bit for each place: 0x300 is 1 << 8 plus 1 << 9, which matches slots 8 and 9 below. The two
// lines must change together.
constexpr int kCrownAndEyes = 0x300;
constexpr int kCrownSlot = 8, kEyesSlot = 9;
constexpr int kTonicIndex = 2, kHelmIndex = 9;

class WornItems : public WithItems {
protected:
    // What the server sends once an item has been picked up.
    static Packet Gained(int index, int itemId, int count, int location, int type)
    {
        // The fields are written in wire order without names, so their order and widths are the
        // layout. The count comes before the item id here, though the parameters list them the
        // other way round.
        return Packet(0x00a0)
            .U16(index)
            .U16(count)
            .U16(itemId)
            .U8(1) // identified
            .U8(0)
            .U8(0)
            .Zeros(8) // no cards
            .U16(location)
            .U8(type)
            .U8(0); // gained
    }

    static int Held(int index) { return Session().GetInventoryItem(index).m_count; }
};

} // namespace

TEST_F(WornItems, StacksMergeAndAHelmForTwoPlacesIsWornOnceAndComesBackOnce)
{
    constexpr int kUsable = 0, kArmour = 4;
    UIItemBaseWnd& inventory = Open(WindowId::Inventory, {20, 300});
    Receive(Gained(kTonicIndex, kTonic, 3, 0, kUsable));
    // The same index again adds to the stack: 3 and 2 make one entry of 5, not two entries.
    Receive(Gained(kTonicIndex, kTonic, 2, 0, kUsable));
    Frames();
    EXPECT_THAT(Indexes(inventory), ElementsAre(kTonicIndex));
    EXPECT_EQ(Session().GetInventoryCount(), 1);
    EXPECT_EQ(Held(kTonicIndex), 5);
    EXPECT_THAT(TextsOf(inventory), Contains("5"));

    Receive(Gained(kHelmIndex, kHelm, 1, kCrownAndEyes, kArmour));
    // Drops the lines recorded so far, so that the chat checks below see only the wearing and the
    // taking off.
    ClearRecords();
    Receive(Packet(0x00aa).U16(kHelmIndex).U16(kCrownAndEyes).U16(0).U8(1));
    Open<UIWindow>(WindowId::Equip, {300, 100});
    for (int slot : {kCrownSlot, kEyesSlot})
        EXPECT_EQ(Session().GetEquipItem(slot).GetItemId(), kHelm) << slot;
    // The helm moves and is not copied: two slots show it, but the inventory no longer has it.
    EXPECT_FALSE(Session().IsInInventory(kHelmIndex));
    const std::string helm = Session().GetEquipItem(kCrownSlot).GetDisplayName();
    EXPECT_THAT(ChatTexts(), ElementsAre(helm + GetMsgString(170)));
    Screenshot("/tmp/vornakel-worn-helm.png");

    Receive(Packet(0x00ac).U16(kHelmIndex).U16(kCrownAndEyes).U8(1));
    Frames();
    // The tonic and the helm make 2. A helm given back once for each slot would show up as a third
    // entry or as a count of 2.
    EXPECT_EQ(Session().GetInventoryCount(), 2);
    EXPECT_EQ(Held(kHelmIndex), 1);
    for (int slot : {kCrownSlot, kEyesSlot})
        EXPECT_EQ(Session().GetEquipItem(slot).m_count, 0) << slot;
    EXPECT_THAT(ChatTexts(), ElementsAre(helm + GetMsgString(170), helm + GetMsgString(171)));
}
