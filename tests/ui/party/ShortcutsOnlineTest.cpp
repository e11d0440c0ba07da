// With the sample server: a skill goes from the skill window to the shortcut bar, is used and cools down, and a
// planned raise is learned.
#include "session/CSession.h"
#include "support/Online.h"
#include "support/WindowPlay.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/party/UINewSkillListWnd.h"
#include "ui/party/UIShortCutWnd.h"

namespace {

constexpr int kWayfaring = 1, kBandage = 142;

TEST_F(Online, ASkillIsPutOnTheBarUsedCooledDownAndRaised)
{
    EnterWorld();
    // The server sends the skills after the world is entered, so nothing can be dragged before
    // this one is there.
    Until([] { return Session().GetPlayerSkill(kBandage).m_isValid; });
    Press(Key::F12);
    Play(100);
    const auto* bar = WindowMgr().GetWindow<UIShortCutWnd>(WindowId::Shortcut);
    ASSERT_TRUE(bar && bar->GetShow());

    Press(Key::S, {Key::Alt});
    UntilOpen(WindowId::SkillTree);
    auto* tree = WindowMgr().GetWindow<UINewSkillListWnd>(WindowId::SkillTree);
    const auto cellOf = [&](int cell) { return tree->GetGlobalCoor(tree->CellIcon(cell) + Point{12, 8}); };
    const Point slot = bar->GetGlobalCoor({5 + 12, 4 + 12});
    Drag(cellOf(7), slot);
    Until([&] { return RequestCount(0x02ba) == 1; });
    EXPECT_EQ(bar->Slot(0).id, static_cast<uint32_t>(kBandage));

    DoubleClick(slot);
    // The cooldown record exists only once the server's answer to the use has come, so the test
    // waits for it before it counts wipes.
    Until([] { return !g_skillCooltimeList.Records().empty(); });
    Play(100);
    EXPECT_EQ(g_skillCooltimeList.Records()[0].barWipes.size(), 1u);

    MoveMouse(cellOf(0));
    Play(100);
    Click(cellOf(0));
    // The click only plans the raise; the skill is learned later, when the box is answered and the
    // server replies.
    EXPECT_EQ(tree->FreePoints(), 2);
    // The answer has to be lined up before the button press that opens the box.
    WhenBox(*this, ButtonId::Yes);
    ClickButton(*this, WindowId::SkillTree, ButtonId{234});
    Until([] { return Session().GetPlayerSkill(kWayfaring).m_level == 1; });
    EXPECT_EQ(Session().m_status.skillPoint, 2);
}

} // namespace
