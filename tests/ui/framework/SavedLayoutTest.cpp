// What survives a restart: window places, shortcuts and skill levels.
#include "graphics/CRenderer.h"
#include "platform/SettingsStore.h"
#include "session/CSession.h"
#include "support/Client.h"
#include "ui/framework/SavedShortcuts.h"
#include "ui/framework/UIWindowMgr.h"

#include <fmt/format.h>

#include <tuple>

namespace {

TEST_F(Client, TheLayoutSurvivesARestart)
{
    // Defaults first, so that the changed values below can be told from them after the restart.
    EXPECT_EQ(WindowMgr().m_layout[LayoutId::QuickSlot].rect, (Rect{900, 0, 77, 34}));
    EXPECT_FALSE(WindowMgr().m_layout.dragAll);
    WindowMgr().m_layout[LayoutId::Item].rect.x = 300;
    WindowMgr().m_layout[LayoutId::Item].curTab = 2;
    WindowMgr().m_layout[LayoutId::ItemStoreSub + 6].rect.y = 7;
    // The compass is not named here and keeps its default, which is on.
    WindowMgr().m_layout.minimap = {.zoom = 1.5f, .colour = Argb(0x12345678)};

    // Starting the client a second time stores the layout and reads it back, so the reference to
    // it is taken after this.
    Start();
    UIRECTINFO& layout = WindowMgr().m_layout;
    // Only x was changed; the other three numbers are still the default ones.
    EXPECT_EQ(layout[LayoutId::Item].rect, (Rect{300, 120, 280, 120}));
    EXPECT_EQ(layout[LayoutId::Item].curTab, 2);
    EXPECT_EQ(layout[LayoutId::ItemStoreSub + 6].rect.y, 7);
    EXPECT_EQ(layout.minimap.zoom, 1.5f);
    // The colour does not come back as it was set: 12345678 is read as the translucent choice.
    EXPECT_EQ(layout.minimap.colour, MinimapOptions::kTranslucent);
    EXPECT_TRUE(layout.minimap.drawCompass);
    EXPECT_FALSE(layout.dragAll);
}

TEST_F(Client, ARecordMustFitTheScreenAndItsWindow)
{
    // A Status window may be 17 high, folded, or its full 120, but not 60. An Item window at 744
    // ends at 744 + 280 = 1024, just inside the screen, and at 745 it is one pixel too far. The
    // smallest integer as a width must be refused as well, without upsetting the sums.
    const std::pair<WNDINFO, bool> cases[] = {
        {{LayoutId::Status, {0, 0, 280, 17}, 120}, true},  {{LayoutId::Status, {0, 0, 280, 60}, 120}, false},
        {{LayoutId::Item, {744, 0, 280, 120}}, true},      {{LayoutId::Item, {745, 0, 280, 120}}, false},
        {{LayoutId::Item, {0, 0, 280, 120}, 0, 4}, false}, {{LayoutId::Item, {0, 0, INT32_MIN, 120}}, false},
        {{LayoutId::ChatRoom, {0, 0, 300, 119}}, false},
    };
    // The record is a copy, so it can be reset here while the table stays as it is. Whatever was
    // wrong with it, its defaults must be valid.
    for (auto [record, isValid] : cases) {
        EXPECT_EQ(record.IsValid(), isValid) << record.rect.x << ' ' << record.rect.height;
        record.SetDefault();
        EXPECT_TRUE(record.IsValid());
    }
}

TEST_F(Client, ALayoutStoredWithoutSomeValuesIsReadAsItsOptionsMeantThen)
{
    {
        // The inner block closes the key before the layout is read.
        SettingsKey key("UIRectInfo");
        key.SetInt("M_ISDRAGALL", 5);
        key.SetInt("M_MINIMAPARGB", 0x12345678);
        key.SetInt("ITEMWNDINFO.X", 10);
    }
    UIRECTINFO layout;
    layout.LoadFromReg();
    // Any number other than zero counts as yes, here 5.
    EXPECT_TRUE(layout.dragAll);
    EXPECT_FALSE(layout.minimap.drawCompass) << "missing from a stored layout";
    EXPECT_EQ(layout.minimap.colour, MinimapOptions::kTranslucent);
    EXPECT_EQ(layout[LayoutId::MessengerGroup].radio, 1);
    // Once a layout is stored, a missing number is read as zero and not as the default, so only x
    // has a value.
    EXPECT_EQ(layout[LayoutId::Item].rect, (Rect{10, 0, 0, 0}));
    EXPECT_TRUE(layout[LayoutId::Item].IsValid()) << "an empty record inside the screen is applied as it is";

    // An empty record is raised to the smallest size of this window, 228 x 174.
    layout[LayoutId::Navigation].Clamp();
    EXPECT_EQ(layout[LayoutId::Navigation].rect, (Rect{0, 0, 228, 174}));
    // As a colour, -1 has all its bits set, and this is read as the opaque choice.
    SettingsKey("UIRectInfo").SetInt("M_MINIMAPARGB", -1);
    layout.LoadFromReg();
    EXPECT_EQ(layout.minimap.colour, MinimapOptions::kOpaque);
}

TEST_F(Client, ALayoutReadAndSavedAgainIsWrittenBackAsItWasStored)
{
    // Numbers that serve as switches but are neither 0 nor 1. Reducing them to yes or no on the
    // way would write back 1 and lose what was stored.
    const std::pair<const char*, int> stored[] = {
        {"M_ISDRAWCOMPASS", 5}, {"M_CHATWNDSHOW", 2}, {"CHATWNDSTICKON", 3}, {"ONBTSUBCHAT", 9}};
    {
        SettingsKey key("UIRectInfo");
        for (auto [name, value] : stored)
            key.SetInt(name, value);
        key.SetInt("ONSTSUBCHAT", 0x107);
    }
    UIRECTINFO layout;
    layout.LoadFromReg();
    layout.SaveToReg();
    const SettingsKey key("UIRectInfo");
    for (auto [name, value] : stored)
        EXPECT_EQ(key.GetInt(name), value) << name;
    // 107 in hexadecimal is more than a byte holds; its low byte is 07.
    EXPECT_EQ(key.GetInt("ONSTSUBCHAT"), 7) << "a one-byte value keeps its low byte";
}

TEST_F(Client, DefaultsAndTheNavigationClampFollowTheScreen)
{
    Renderer().SetSize(800, 600);
    WNDINFO composition{LayoutId::ItemComposition};
    composition.SetDefault();
    EXPECT_EQ(composition.rect, (Rect{280, 250, 200, 200}));

    // The division comes last: (801 - 360) / 2 is 220, and (359 - 360) / 2 is 0. Halving the width
    // first would give 179 - 180 = -1 for the second.
    for (auto [width, x] : {std::pair{801, 220}, {359, 0}}) {
        Renderer().SetSize(width, 600);
        WNDINFO centred{LayoutId::Navigation};
        centred.SetDefault();
        EXPECT_EQ(centred.rect.x, x) << "half the width less 180, toward zero";
    }
    Renderer().SetSize(800, 600);
    // The left edge comes back to 0, the width goes down to 228 and the height to 500. The top
    // then moves up to 100, so that 100 + 500 ends at the screen's lower edge.
    WNDINFO navigation{.id = LayoutId::Navigation, .rect = {-5, 300, 360, 600}};
    navigation.Clamp();
    EXPECT_EQ(navigation.rect, (Rect{0, 100, 228, 500}));

    // 900 + 280 reaches 1180, well past the 800 pixels set above.
    WNDINFO item{.id = LayoutId::Item, .rect = {900, 0, 280, 120}, .curTab = 2};
    EXPECT_FALSE(item.IsValid()) << "saved on a wider screen";
    item.SetDefault();
    EXPECT_EQ(item.rect, (Rect{0, 120, 280, 120}));
    // The defaults replace the whole record, so the chosen tab is reset along with the place.
    EXPECT_EQ(item.curTab, 0);
    EXPECT_EQ(item.curRadio, (std::array{3, 3, 4}));
}

TEST_F(Client, ShortcutsAreKeptByServerWhateverItIsCalled)
{
    // This name holds a path of its own, which must not lead the shortcuts to a key outside their
    // usual place.
    Session().SetServerName("..\\UIRectInfo");
    Session().SetShortcutLabelWithValue("#SKILL", 3, 10);
    SaveShortcutItem();
    EXPECT_FALSE(SettingsKey("ShortcutItem\\..\\UIRectInfo").Exists());

    // Slot 10 is overwritten in memory first, so the old label can only come back from the store.
    Session().SetShortcutLabelWithValue("other", 0, 10);
    LoadShortcutItem();
    EXPECT_EQ(Session().GetShortcutLabel(10), "#SKILL");
    EXPECT_EQ(Session().GetShortcutValue(10), 3);
}

TEST_F(Client, ShortcutsAreNamedBySlotServiceAndCharacterAndTheTestServersShareThem)
{
    Session().m_player.slot = 3;
    Session().SetServerName("Pelmor 1");
    Session().SetShortcutLabel("Red Potion", 12);
    Session().SetShortcutValue(2, 12);
    SaveShortcutItem();
    // Slot 12, the sample world's service type 1, character slot 3.
    const SettingsKey shared("ShortcutItem\\Pelmor");
    // Slot, service type and character slot are joined without separators: 12, 1 and 3 give 1213.
    EXPECT_EQ(shared.GetText("SITEM1213"), "Red Potion");
    EXPECT_EQ(shared.GetInt("S_SKILL_USE_LEVEL1213"), 2);

    {
        SettingsKey key("ShortcutItem\\Pelmor");
        // Twice the same name on page 0, and once on page 1; a skill entry twice at level 3, once at 4.
        const std::tuple<int, const char*, int> stored[] = {{1, "Apple", 0}, {4, "Apple", 0}, {10, "Apple", 0},
                                                            {2, "#HEAL", 3}, {5, "#HEAL", 3}, {6, "#HEAL", 4}};
        for (auto [slot, label, level] : stored) {
            key.SetText(fmt::format("SITEM{}13", slot), label);
            key.SetInt(fmt::format("S_SKILL_USE_LEVEL{}13", slot), level);
        }
        // The session still has a label in slot 12 from above. Loading must empty a slot for which
        // nothing is stored.
        key.Remove("SITEM1213");
        // The lowest byte comes first, so the bytes are 63, 62, 61 and 0, which read "cba".
        key.SetInt("SITEM713", 0x00616263);                   // a text stored as a number: its bytes
        key.SetText("SITEM813", std::string("Pear\0Fig", 8)); // a text ends at its first zero byte
    }
    // Another number after the same name leads to the same key, so this server gets what was
    // stored for the first one.
    Session().SetServerName("Pelmor 2");
    LoadShortcutItem();
    // Of equal entries on one page the later slot wins: 4 over 1, and 5 over 2. Slot 10 is on the
    // next page and slot 6 has another level, so both stay.
    const std::pair<int, std::string> labels[] = {{1, "nothing"},  {4, "Apple"}, {10, "Apple"},
                                                  {2, "nothing"},  {5, "#HEAL"}, {6, "#HEAL"},
                                                  {12, "nothing"}, {7, "cba"},   {8, "Pear"}};
    for (const auto& [slot, label] : labels)
        EXPECT_EQ(Session().GetShortcutLabel(slot), label) << slot;
    EXPECT_EQ(Session().GetShortcutValue(2), 0);
    EXPECT_EQ(Session().GetShortcutValue(5), 3);
    EXPECT_EQ(Session().m_shortcuts.page, 0);
}

TEST_F(Client, SkillLevelsAreKeptByNameAndSlotOnlyForSkillsThatOfferAChoice)
{
    Session().m_player.slot = 2;
    {
        SettingsKey key("SkillUseLevelInfo");
        // The names end in the character slot, so the first two belong to slot 2, which is
        // playing, and the last to slot 1.
        key.SetInt("heavy_blow2", 7);
        key.SetInt("blade_drill2", 4); // a skill of one level per use
        key.SetInt("heavy_blow1", 9);
    }
    LoadSkillUseLevelInfo();
    EXPECT_EQ(Session().GetSkillUseLevel(5), 7);
    // The stored 4 is passed over, because this skill offers no choice of level.
    EXPECT_EQ(Session().GetSkillUseLevel(2), 0);

    Session().SetSkillUseLevel(6, 3);
    SaveSkillUseLevelInfo();
    const SettingsKey key("SkillUseLevelInfo");
    EXPECT_EQ(key.GetInt("taunt2"), 3);
    // Saving does not keep the old 4 for such a skill either; reading it now gives 0.
    EXPECT_EQ(key.GetInt("blade_drill2"), 0);
    EXPECT_EQ(key.GetInt("heavy_blow1"), 9) << "another character slot's";
}

} // namespace
