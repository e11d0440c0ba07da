// What survives a restart: window places, shortcuts and skill levels.
#include "platform/SettingsStore.h"
#include "session/CSession.h"
#include "support/Client.h"
#include "ui/framework/SavedShortcuts.h"
#include "ui/framework/UIWindowMgr.h"

namespace {

TEST_F(Client, TheLayoutSurvivesARestart)
{
    EXPECT_EQ(WindowMgr().m_layout[LayoutId::QuickSlot].rect, (Rect{900, 0, 77, 34}));
    EXPECT_FALSE(WindowMgr().m_layout.dragAll);
    WindowMgr().m_layout[LayoutId::Item].rect.x = 300;
    WindowMgr().m_layout[LayoutId::Item].curTab = 2;
    WindowMgr().m_layout[LayoutId::ItemStoreSub + 6].rect.y = 7;
    WindowMgr().m_layout.minimap = {.zoom = 1.5f, .colour = Argb(0x12345678)};

    Start();
    UIRECTINFO& layout = WindowMgr().m_layout;
    EXPECT_EQ(layout[LayoutId::Item].rect, (Rect{300, 120, 280, 120}));
    EXPECT_EQ(layout[LayoutId::Item].curTab, 2);
    EXPECT_EQ(layout[LayoutId::ItemStoreSub + 6].rect.y, 7);
    EXPECT_EQ(layout.minimap.zoom, 1.5f);
    EXPECT_EQ(layout.minimap.colour, MinimapOptions::kTranslucent);
    EXPECT_TRUE(layout.minimap.drawCompass);
    EXPECT_FALSE(layout.dragAll);
}

TEST_F(Client, ARecordMustFitTheScreenAndItsWindow)
{
    const std::pair<WNDINFO, bool> cases[] = {
        {{LayoutId::Status, {0, 0, 280, 17}, 120}, true},  {{LayoutId::Status, {0, 0, 280, 60}, 120}, false},
        {{LayoutId::Item, {744, 0, 280, 120}}, true},      {{LayoutId::Item, {745, 0, 280, 120}}, false},
        {{LayoutId::Item, {0, 0, 280, 120}, 0, 4}, false}, {{LayoutId::Item, {0, 0, INT32_MIN, 120}}, false},
        {{LayoutId::ChatRoom, {0, 0, 300, 119}}, false},
    };
    for (auto [record, isValid] : cases) {
        EXPECT_EQ(record.IsValid(), isValid) << record.rect.x << ' ' << record.rect.height;
        record.SetDefault();
        EXPECT_TRUE(record.IsValid());
    }
}

TEST_F(Client, ShortcutsAreKeptByServerWhateverItIsCalled)
{
    Session().SetServerName("..\\UIRectInfo");
    Session().SetShortcutLabelWithValue("#SKILL", 3, 10);
    SaveShortcutItem();
    EXPECT_FALSE(SettingsKey("ShortcutItem\\..\\UIRectInfo").Exists());

    Session().SetShortcutLabelWithValue("other", 0, 10);
    LoadShortcutItem();
    EXPECT_EQ(Session().GetShortcutLabel(10), "#SKILL");
    EXPECT_EQ(Session().GetShortcutValue(10), 3);
}

} // namespace
