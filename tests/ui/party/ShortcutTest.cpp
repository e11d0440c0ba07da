// The shortcut bar and the quick slots: filling, moving, using and emptying slots, the rows, and the cooldown wipes.
#include "gamemode/DragInfo.h"
#include "graphics/CRenderer.h"
#include "replay/CReplayMgr.h"
#include "script/SkillInfo.h"
#include "session/CSession.h"
#include "support/InGame.h"
#include "support/WindowPlay.h"
#include "ui/controls/UIResizer.h"
#include "ui/framework/CSnapMgr.h"
#include "ui/framework/SavedLayout.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/party/UIQuikSlotWnd.h"
#include "ui/party/UIShortCutWnd.h"

namespace {

using testing::Contains;
using testing::ElementsAre;

constexpr int kMend = 28;     // a skill whose level the player may choose
constexpr int kTwinShot = 46; // one without
constexpr int kHomunSkill = 8001;
constexpr int kTonic = 501;
constexpr int kAsksFirst = 12802;
constexpr uint16_t kSlotPacket = 0x02BA;
constexpr uint16_t kUseItemPacket = 0x0439;

// The tests begin with both windows real and at fixed places, three skills and a stack of 7 tonics
// in the session, and no recorded packets. The result can be read in three places that may differ:
// the window's slots through Slot(), the session's through Held(), and what was sent through
// SlotPackets().
class Shortcuts : public InGame {
protected:
    // Set in the constructor because it runs before SetUp; a derived fixture can still add windows
    // in its own constructor.
    Shortcuts() { m_realWindows = {WindowId::Shortcut, WindowId::QuickSlot}; }

    void SetUp() override
    {
        InGame::SetUp();
        for (auto [id, level] : {std::pair{kMend, 10}, {kTwinShot, 5}})
            Session().AddPlayerSkill(Skill(id, level), false);
        Session().AddHomunSkill(Skill(kHomunSkill, 3), false);
        Session().AddInventoryItem(Item(2, kTonic, 7));
        WindowMgr().SetWindowShow(WindowId::Shortcut, true);
        // The two windows stand apart on one line, so their cells don't overlap, and the point
        // {500, 300} that tests drag to lies above both.
        Bar().Move({200, 600});
        Quick().Move({700, 600});
        Frames();
        // What the set-up itself sent is dropped after a frame has run, so the tests can compare
        // whole packet lists.
        ClearRecords();
    }

    static SKILL_INFO Skill(int id, int level)
    {
        return {.m_isValid = true,
                .m_skillId = id,
                .m_type = 16,
                .m_level = level,
                .m_spCost = 10,
                .m_name = GetSkillIdName(id)};
    }

    static ITEM_INFO Item(int index, int id, int count, int type = 0)
    {
        ITEM_INFO item;
        item.SetItemId(id);
        item.m_itemIndex = index;
        item.m_count = count;
        item.m_isIdentified = true;
        item.m_itemType = type;
        return item;
    }

    static UIShortCutWnd& Bar() { return *WindowMgr().GetWindow<UIShortCutWnd>(WindowId::Shortcut); }
    static UIQuikSlotWnd& Quick() { return *WindowMgr().GetWindow<UIQuikSlotWnd>(WindowId::QuickSlot); }

    // Cells lie 29 pixels apart across and 33 down from {5, 4}, and 12 more goes from a cell's
    // corner into its icon. Column 2 of row 0 is {5 + 58 + 12, 4 + 12} = {75, 16} in the bar. A
    // lower row can be clicked only while the bar shows it.
    static Point BarCell(int column, int row = 0)
    {
        return Bar().GetGlobalCoor({5 + 29 * column + 12, 4 + 33 * row + 12});
    }
    static Point QuickCell(int slot) { return Quick().GetGlobalCoor({5 + 29 * slot + 12, 17}); }

    // As if it came from the skill list.
    void DropSkill(int id, int level, Point at)
    {
        Mode().SetDragSkill(DragSource::SkillList, id, GetSkillIdName(id), level);
        Click(at);
    }

    void DropItem(int index, Point at, DragSource from = DragSource::Inventory)
    {
        // One piece is dragged whatever the stack holds; the slot still shows the whole stack's
        // count.
        Mode().SetDragItem(from, Session().GetInventoryItem(index), 1);
        Click(at);
    }

    // Reads the session, not the window, so it also sees a slot that the bar shows as empty. at()
    // throws for a number out of range.
    static SHORTCUT_SLOT Held(int slot) { return Session().m_shortcuts.slots.at(static_cast<size_t>(slot)); }

    // The slot packets: slot, is-skill, id, level.
    std::vector<std::array<int, 4>> SlotPackets() const
    {
        std::vector<std::array<int, 4>> packets;
        for (const Bytes& bytes : Sent(kSlotPacket)) {
            const PacketView packet(bytes);
            // The fields follow the two bytes of the packet's id. An emptied slot comes out as
            // {slot, 0, 0, 0}.
            packets.push_back({packet.U16(2), packet.U8(4), static_cast<int>(packet.U32(5)), packet.U16(9)});
        }
        return packets;
    }

    // The wipes queued over the windows in the last frame.
    std::vector<QueuedPrimitive> Wipes() const
    {
        std::vector<QueuedPrimitive> wipes;
        for (const QueuedPrimitive& drawn : Drawn()) {
            // The first vertex's colour is what marks a wipe. The empty check must stay in front,
            // since front() of an empty vector is undefined.
            if (!drawn.vertices.empty() && drawn.vertices.front().colour == Argb{0xAA000000})
                wipes.push_back(drawn);
        }
        return wipes;
    }
};

TEST_F(Shortcuts, DroppedSkillShowsItsIconAndLevelAndMovesWithinItsRow)
{
    Session().SetSkillUseLevel(kMend, 4);
    DropSkill(kMend, 4, BarCell(2));
    EXPECT_THAT(PicturesOf(WindowId::Shortcut), Contains("mend.bmp"));
    EXPECT_THAT(TextsOf(WindowId::Shortcut), Contains("4"));
    // This is a new drag from the skill list, yet the skill leaves cell 2: within one row it holds
    // one slot, and the emptied slot is sent before the filled one. The same skill may stand in
    // two rows, as the cooldown list test relies on.
    DropSkill(kMend, 4, BarCell(5));
    EXPECT_EQ(Held(2).id, 0u);
    EXPECT_EQ(Held(5), (SHORTCUT_SLOT{.isSkill = true, .id = kMend, .level = 4}));
    EXPECT_THAT(SlotPackets(),
                ElementsAre(std::array{2, 1, kMend, 4}, std::array{2, 0, 0, 0}, std::array{5, 1, kMend, 4}));
}

TEST_F(Shortcuts, RowKeyShowsOneToFourRowsThenHidesTheBar)
{
    std::vector<std::pair<int, bool>> seen;
    // From one row the presses give 2, 3 and 4; the fourth hides the bar and already sets it back
    // to one row, the fifth shows it and the sixth starts adding again.
    for (int press = 0; press < 6; ++press) {
        Press(Key::F12);
        seen.emplace_back(Bar().ShownRows(), Bar().GetShow());
    }
    using Seen = std::pair<int, bool>;
    EXPECT_THAT(seen,
                ElementsAre(Seen{2, true}, Seen{3, true}, Seen{4, true}, Seen{1, false}, Seen{1, true}, Seen{2, true}));
    EXPECT_EQ(Bar().Height(), 2 * 33);
    EXPECT_FALSE(Quick().GetShow() && !Bar().GetShow());
}

TEST_F(Shortcuts, DroppedItemShowsItsCountAndIsUsedByDoubleClickOrHotKey)
{
    DropItem(2, BarCell(0));
    EXPECT_THAT(TextsOf(WindowId::Shortcut), Contains("7"));
    EXPECT_THAT(SlotPackets(), ElementsAre(std::array{0, 0, kTonic, 0}));
    DoubleClick(BarCell(0));
    EXPECT_TRUE(WasSent(Packet(kUseItemPacket).U16(2).U32(Session().m_account.aid)));
    // The first use leaves the flag set and nothing here answers it, so the test clears it before
    // the second use.
    Mode().m_pending.itemUse = false;
    Press(Key::F1);
    EXPECT_EQ(Sent(kUseItemPacket).size(), 2u);
}

TEST_F(Shortcuts, IrreversibleItemAsksOnTheBarOnlyAndIsUsedOnlyOnYes)
{
    Session().AddInventoryItem(Item(3, kAsksFirst, 1));
    DropItem(3, BarCell(1));
    DropItem(3, QuickCell(0));
    // Yes has to come last: the flag isn't cleared inside the loop, so after an earlier Yes the
    // refusals would find it still set.
    for (ButtonId answer : {ButtonId::Cancel, ButtonId::No, ButtonId::Yes}) {
        m_boxAnswer = answer;
        Press(Key::F2);
        Wait(500);
        EXPECT_EQ(Mode().m_pending.itemUse, answer == ButtonId::Yes);
    }
    EXPECT_EQ(m_boxTexts.size(), 3u);
    Mode().m_pending.itemUse = false;
    // The quick slot holds the same item, and its use goes through at once: the box count stays at
    // the 3 from the bar.
    DoubleClick(QuickCell(0));
    EXPECT_TRUE(Mode().m_pending.itemUse);
    EXPECT_EQ(m_boxTexts.size(), 3u);
}

TEST_F(Shortcuts, ChosenLevelAboveTheLearnedOneIsLoweredWithoutEmptyingAnotherRow)
{
    Session().SetSkillUseLevel(kMend, 3);
    // Level 12 is above the learned 10 and is lowered to 10, not to the chosen use level 3. Slot
    // 10, in another row, is already within bounds and must be left alone, although the page
    // points at its row.
    Session().m_shortcuts.slots[0] = {.isSkill = true, .id = kMend, .level = 12};
    Session().m_shortcuts.slots[10] = {.isSkill = true, .id = kMend, .level = 10};
    Session().m_shortcuts.page = 1; // the row last pointed at
    Bar().SendMsg(nullptr, WindowMsg::RefreshItems);
    EXPECT_EQ(Bar().Slot(0).level, 10);
    EXPECT_EQ(Held(0).level, 10);
    EXPECT_EQ(Held(10).id, static_cast<uint32_t>(kMend));
    EXPECT_THAT(SlotPackets(), ElementsAre(std::array{0, 1, kMend, 10}));
}

TEST_F(Shortcuts, MissingItemOrUnlearnedSkillShowsEmptyButIsKept)
{
    Session().m_shortcuts.slots[0] = {.isSkill = false, .id = 999};
    Session().m_shortcuts.slots[1] = {.isSkill = true, .id = 5, .level = 1};
    Bar().SendMsg(nullptr, WindowMsg::RefreshItems);
    EXPECT_EQ(Bar().Slot(0).id, 0u);
    EXPECT_EQ(Bar().Slot(1).id, 0u);
    EXPECT_EQ(Held(0).id, 999u);
    DoubleClick(BarCell(0));
    DoubleClick(BarCell(1));
    EXPECT_THAT(SentIds(), testing::IsEmpty());
}

TEST_F(Shortcuts, QuickSlotsRefuseStorageItemsAndEmptyOnlyWhenTheirOwnSkillLeaves)
{
    // The item is the inventory's own tonic; the storage source alone makes the quick slot refuse
    // it.
    DropItem(2, QuickCell(1), DragSource::Storage);
    EXPECT_EQ(Quick().Slot(1).id, 0u);
    DropSkill(kTwinShot, 5, QuickCell(0));
    DropSkill(kMend, 2, BarCell(0));
    ASSERT_EQ(Quick().Slot(0).id, static_cast<uint32_t>(kTwinShot));

    // From the bar, let go beside the quick slots' cells: neither slot empties.
    Drag(BarCell(0), Quick().GetGlobalCoor({2, 30}));
    EXPECT_EQ(Quick().Slot(0).id, static_cast<uint32_t>(kTwinShot));

    Drag(QuickCell(0), {500, 300});
    EXPECT_EQ(Quick().Slot(0).id, 0u);
    EXPECT_EQ(Session().m_shortcuts.quickSlots[0].id, 0u);
}

TEST_F(Shortcuts, SkillDraggedOffTheBarEmptiesItsSlot)
{
    DropSkill(kMend, 2, BarCell(3));
    Drag(BarCell(3), {500, 300});
    EXPECT_EQ(Held(3).id, 0u);
    EXPECT_EQ(SlotPackets().back(), (std::array{3, 0, 0, 0}));
}

TEST_F(Shortcuts, TooltipNamesTheHotKeySkillLevelAndCost)
{
    Session().SetSkillUseLevel(kMend, 2);
    DropSkill(kMend, 2, BarCell(0));
    DropItem(2, QuickCell(1));
    MoveMouse(BarCell(0));
    Frames(2);
    // The cost is asked for at use level 2, not at the learned 10. F1 belongs to the bar's first
    // cell; the quick slot's text below has no key in front.
    EXPECT_EQ(TooltipText(),
              fmt::format("F1 Mend Use Lv 2 (Sp : {})", Session().GetSkillInfo(kMend).GetLevelUseSpAmount(2)));
    MoveMouse(QuickCell(1));
    Frames(2);
    EXPECT_EQ(TooltipText(), "Rosehip Tonic: 7 ea.");
}

TEST_F(Shortcuts, CooldownWipeShrinksOverTheSlotAndEndsOnTime)
{
    DropSkill(kTwinShot, 5, BarCell(4));
    Frames();
    // The skill has to be on a slot before this packet comes: for a skill on no slot it leaves no
    // record.
    Receive(Packet(0x043d).U16(kTwinShot).U32(4000));
    Frames();
    ASSERT_EQ(Wipes().size(), 1u);
    const std::vector<ScreenVertex> full = Wipes()[0].vertices;
    // A wipe starts with 24 vertices, the first at the centre of its cell. Later tests use that
    // first vertex to tell which cell a wipe covers.
    EXPECT_EQ(full.size(), 24u);
    const Point centre = BarCell(4);
    EXPECT_EQ(full[0].x, static_cast<float>(centre.x));
    EXPECT_EQ(full[0].y, static_cast<float>(centre.y));

    Wait(2000);
    // After 2000 of the 4000 ms half of the 24 vertices are left. The next wait brings the total
    // to 4100 ms, past the end, so the wipe and its record are both gone.
    EXPECT_EQ(Wipes().at(0).vertices.size(), 12u) << "half way round";
    Wait(2100);
    EXPECT_THAT(Wipes(), testing::IsEmpty());
    EXPECT_THAT(g_skillCooltimeList.Records(), testing::IsEmpty());
}

TEST_F(Shortcuts, WideCooldownsCoverTheirKindOfSkill)
{
    DropSkill(kTwinShot, 5, BarCell(0));
    DropSkill(kHomunSkill, 3, BarCell(1));
    Frames();
    for (auto [status, covered] : {std::pair{46, kTwinShot}, {684, kHomunSkill}}) {
        g_skillCooltimeList.Clear();
        // Neither 577 nor 9999 is the id of a skill on the bar, so a wipe can come only from the
        // wider match. The first must reach Twin Shot in column 0 alone, the second the homun
        // skill in column 1 alone.
        g_skillCooltimeList.Add(status == 46 ? 577 : 9999, CCooltimerMgr::Clock() + 3000, 3000);
        Frames();
        ASSERT_EQ(Wipes().size(), 1u) << status;
        const int column = covered == kTwinShot ? 0 : 1;
        EXPECT_EQ(Wipes()[0].vertices[0].x, static_cast<float>(BarCell(column).x)) << status;
    }
}

TEST_F(Shortcuts, WipeLiesOnTheBarAndUnderAWindowOverIt)
{
    DropSkill(kTwinShot, 5, BarCell(1));
    Frames();
    Receive(Packet(0x043d).U16(kTwinShot).U32(4000));
    // Placed 20 pixels in, the quick slots lie over the cooling cell, whose centre is at 46. The
    // wipe must then be drawn after the bar and before the quick slots.
    Quick().Move(Bar().GetGlobalCoor({20, 0}));
    WindowMgr().BringToTop(&Quick());
    Frames();
    const std::vector<QueuedPrimitive> drawn = Drawn();
    const auto at = [&](const auto& test) { return std::ranges::find_if(drawn, test) - drawn.begin(); };
    const auto wipe = at([](const QueuedPrimitive& p) { return p.vertices.front().colour == Argb{0xAA000000}; });
    const auto surfaceAt = [&](const UIWindow& window) {
        return at([&](const QueuedPrimitive& p) {
            return p.vertices.size() == 4 && std::abs(p.vertices[0].x - static_cast<float>(window.X())) < 1 &&
                   std::abs(p.vertices[0].y - static_cast<float>(window.Y())) < 1;
        });
    };
    EXPECT_LT(surfaceAt(Bar()), wipe);
    EXPECT_LT(wipe, surfaceAt(Quick()));
    // A search that finds nothing gives drawn.size(), so without this line quick slots that were
    // never drawn would pass the check above.
    EXPECT_LT(surfaceAt(Quick()), static_cast<long>(drawn.size()));
}

TEST_F(Shortcuts, MovedSkillTakesItsWipeAndOneDroppedOffLosesIt)
{
    DropSkill(kTwinShot, 5, BarCell(0));
    Frames();
    Receive(Packet(0x043d).U16(kTwinShot).U32(4000));
    Frames();
    Drag(BarCell(0), BarCell(6));
    Frames();
    ASSERT_EQ(Wipes().size(), 1u);
    EXPECT_EQ(Wipes()[0].vertices[0].x, static_cast<float>(BarCell(6).x));
    Drag(BarCell(6), {500, 300});
    Frames();
    EXPECT_THAT(Wipes(), testing::IsEmpty());
}

TEST_F(Shortcuts, CooldownListReplacesAllAndSkillsOnNoSlotGetNoneOfTheirOwn)
{
    Press(Key::F12);
    DropSkill(kTwinShot, 5, BarCell(0));
    DropSkill(kTwinShot, 5, BarCell(0, 1));
    Frames();
    Receive(Packet(0x043d).U16(kMend).U32(4000));
    EXPECT_THAT(g_skillCooltimeList.Records(), testing::IsEmpty()) << "on no slot";
    // Each entry is id, whole length and time left. Twin Shot has 2000 of 8000 ms left, so its
    // wipe starts at offset 8000 - 2000 = 6000, once for each of its two slots. Mend, on no slot,
    // is still recorded, unlike with the single packet above.
    Receive(Packet(0x0985).U16(kTwinShot).U32(8000).U32(2000).U16(kMend).U32(1000).U32(1000));
    ASSERT_EQ(g_skillCooltimeList.Records().size(), 2u);
    EXPECT_EQ(g_skillCooltimeList.Records()[0].barWipes.size(), 2u);
    EXPECT_EQ(g_skillCooltimeList.Records()[0].barWipes[0].offset, 6000);
    Receive(Packet(0x0985));
    EXPECT_THAT(g_skillCooltimeList.Records(), testing::IsEmpty());
}

TEST_F(Shortcuts, BatchedCooldownsEndOnTheClockThatJudgesThem)
{
    // As in a playback, whose clock runs far from the live one.
    constexpr uint32_t kPlayClock = 5'000;
    // The clock stands still, so the end times can be compared exactly: 5000 + 3000 and 5000 +
    // 700. The lambda needs no capture because kPlayClock is a constant expression.
    CoolTimerMgr().SetClock([] { return kPlayClock; });
    Receive(Packet(0x043e).U16(kTwinShot).U32(3000).U16(kMend).U32(700));
    const std::vector<SKILL_COOLTIME>& records = g_skillCooltimeList.Records();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].endTime, kPlayClock + 3000);
    EXPECT_EQ(records[1].endTime, kPlayClock + 700);
    EXPECT_EQ(records[1].duration, 0u);
    EXPECT_TRUE(records[0].barWipes.empty());
    CoolTimerMgr().SetClock(PlayClockNow);
}

TEST_F(Shortcuts, SavedHeightGivesTheRowsAsTheyAreAndTheGripKeepsItsSize)
{
    static WNDINFO record; // the window keeps a pointer to it
    // The rows are those of 33 pixels that fit the saved height: 136 holds 4 (132 pixels), and 20
    // holds none, which is not raised to one.
    for (auto [height, rows] : {std::pair{136, 4}, {20, 0}}) {
        record = {.id = LayoutId::Shortcut, .rect = {185, 300, 280, height}};
        Bar().SendMsg(nullptr, WindowMsg::ApplyLayout, &record);
        EXPECT_EQ(Bar().ShownRows(), rows) << height;
    }
    for (UIWindow* child : Bar().Children()) {
        if (dynamic_cast<UIResizer*>(child)) {
            EXPECT_EQ(child->Extent(), (Size{14, 14}));
        }
    }
}

TEST_F(Shortcuts, ItemDroppedOverACoolingSkillTakesItsSlotWithoutTheWipe)
{
    DropSkill(kTwinShot, 5, BarCell(0));
    Frames();
    Receive(Packet(0x043d).U16(kTwinShot).U32(4000));
    Frames();
    ASSERT_EQ(Wipes().size(), 1u);
    // The inventory's own slot number happens to match the bar's.
    Mode().SetDragItem(DragSource::Inventory, Session().GetInventoryItem(2), 1, 0);
    // Calls the bar's handler directly, so the point must be in the bar's own coordinates. The
    // drag goes in as a copy, which a change to the mode's own drag during the call can't touch.
    Bar().DragAndDrop(Bar().ToLocal(BarCell(0)), DRAG_INFO(Mode().m_dragInfo));
    EXPECT_EQ(Held(0).id, static_cast<uint32_t>(kTonic));
    Frames();
    EXPECT_THAT(Wipes(), testing::IsEmpty());
}

TEST_F(Shortcuts, AmmunitionIsPutOnByItsWornWord)
{
    // The inventory list gives ammunition no wearable word, only its worn word 0x8000; a wearable word alone does not
    // count.
    for (auto [index, location, worn, wears] : {std::tuple{4, 0x8000, 0, false}, {5, 0, 0x8000, true}}) {
        ITEM_INFO arrow = Item(index, 1750 + index, 100, 10);
        arrow.m_location = location;
        arrow.m_wearLocation = worn;
        Session().AddInventoryItem(arrow);
        // The two arrows are items 1754 and 1755. Each round points slot 0 at its own arrow and
        // clears the records, so the second count doesn't include the first.
        Session().m_shortcuts.slots[0] = {.isSkill = false, .id = static_cast<uint32_t>(1750 + index)};
        Bar().SendMsg(nullptr, WindowMsg::RefreshItems);
        ClearRecords();
        DoubleClick(BarCell(0));
        EXPECT_EQ(Sent(0x0998).size(), wears ? 1u : 0u) << index;
        Wait(2500);
    }
}

// With a real inventory docked below the bar.
struct ShortcutsOverInventory : Shortcuts {
    ShortcutsOverInventory() { m_realWindows.push_back(WindowId::Inventory); }
};

TEST_F(ShortcutsOverInventory, MoreRowsLeaveTheWindowDockedBelowInItsPlace)
{
    UIWindow& below = *WindowMgr().MakeWindow(WindowId::Inventory);
    // The qualified call runs UIWindow's own Move and not an override. The window's top lands on
    // the bar's bottom edge, and the end of a drag is what links windows that touch.
    below.UIWindow::Move({200, Bar().Bounds().Bottom()});
    SnapMgr().OnEndDrag(&Bar());
    ASSERT_TRUE(SnapMgr().AreLinked(&Bar(), &below));
    const Point docked = below.Position();
    Press(Key::F12);
    EXPECT_EQ(Bar().ShownRows(), 2);
    EXPECT_EQ(below.Position(), docked);
}

} // namespace
