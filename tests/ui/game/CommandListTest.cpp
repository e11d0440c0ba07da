// The command list: switches and commands that run with a click, with their help.
#include "session/CSession.h"
#include "session/CommandSwitches.h"
#include "support/InGame.h"
#include "support/WindowPlay.h"
#include "ui/framework/RowScroller.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/game/UICommandListWnd.h"

namespace {

class CommandList : public InGame {
protected:
    CommandList() { m_realWindows = {WindowId::CommandList}; }

    UICommandListWnd& Open()
    {
        auto& window = *WindowMgr().MakeWindow<UICommandListWnd>(WindowId::CommandList);
        window.Move({100, 100});
        Frames();
        return window;
    }

    // The point of an entry among those in view.
    static Point EntryPoint(const UICommandListWnd& window, int slot)
    {
        const int column = slot % UICommandListWnd::kColumns;
        return window.GetGlobalCoor({column * window.Width() / 2 + 60, 17 + 20 * (slot / 2) + 8});
    }

    static int SwitchIndex(std::string_view text)
    {
        const auto& switches = ScriptSwitches();
        return static_cast<int>(std::ranges::find(switches, text, &ScriptSwitch::text) - switches.begin());
    }
};

TEST_F(CommandList, AClickRunsTheSwitchAndItsHelpShowsOnHover)
{
    UICommandListWnd& window = Open();
    const int effect = SwitchIndex("/effect");
    ASSERT_LT(effect, window.EntryCount());
    const bool before = Session().m_options.effectOn;
    ASSERT_LT(effect, 16) << "in view";
    Click(EntryPoint(window, effect));
    EXPECT_NE(Session().m_options.effectOn, before);

    MoveMouse(EntryPoint(window, effect));
    Frames(2);
    EXPECT_EQ(TooltipText(), "Show skill effects");
    EXPECT_THAT(PicturesOf(window), testing::IsSupersetOf({"grp_online.bmp", "grp_offline.bmp"}));
}

// The switches that a script set keep their words, and show the state of the client that runs now: the flags of the
// one before are gone.
TEST_F(CommandList, TheSwitchesShowTheStateOfAClientStartedAgain)
{
    ASSERT_TRUE(SetCmdOnOff("/effect", true));
    Stop();
    ASSERT_TRUE(Start());
    Session().m_options.effectOn = false;
    ASSERT_LT(SwitchIndex("/effect"), 16) << "in view";
    EXPECT_THAT(PicturesOf(Open()), testing::Contains("grp_offline.bmp"));
}

TEST_F(CommandList, EachTabScrollsOverItsOwnLength)
{
    UICommandListWnd& window = Open();
    const int switches = window.EntryCount();
    window.SendMsg(nullptr, WindowMsg::ScrollRows, 100);
    Click(window.GetGlobalCoor({10, 17 + 66})); // the second tab
    const int commands = window.EntryCount();
    ASSERT_NE(commands, switches);
    window.SendMsg(nullptr, WindowMsg::ScrollRows, 100);
    const int lastRows = (commands + 1) / 2 - 8;
    EXPECT_EQ(window.HitTest({60, 17 + 20 * 7 + 5}) / 2, std::max(lastRows, 0) + 7) << "the last row is in reach";

    const Point pastTheEnd = window.GetGlobalCoor({window.Width() - 30, 17 + 20 * 7 + 5});
    if (commands % 2 == 1 && lastRows >= 0) {
        ClearRecords();
        Click(pastTheEnd);
        EXPECT_THAT(SentIds(), testing::IsEmpty());
    }
}

} // namespace
