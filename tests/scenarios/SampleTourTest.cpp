// A walk through the whole sample world: every answer of its one talking inhabitant, a fight won, and every map.
// Whatever the client cannot find on the way, a picture, a sound, a model or a script function, it reports on standard
// error.
#include "actor/CGameActor.h"
#include "gamemode/CGameMode.h"
#include "sample/Landmarks.h"
#include "session/CSession.h"
#include "support/Online.h"
#include "support/WindowPlay.h"
#include "ui/framework/UIWindowMgr.h"
#include "world/CWorld.h"
#include "world/Scene.h"

namespace {

class SampleTour : public Online {
protected:
    SampleTour() { m_setup.audio = AudioOutput::Capture; } // so that sounds and music are read

    // Until the map has loaded and the server has filled it.
    void Arrive(std::string_view map, size_t mapsLoaded)
    {
        Until([&] { return RequestCount(0x007d) > mapsLoaded; });
        Play(1500); // the inhabitants come, and the models of the loading thread
        EXPECT_EQ(Session().m_map.name, map);
        EXPECT_NE(Session().m_status.maxWeight, 0) << "the weight limit comes again after the loading screen";
    }

    void WarpTo(std::string_view map, Point cell)
    {
        const size_t loaded = RequestCount(0x007d);
        sample::WarpTo(ServerSide(), map, cell);
        Arrive(map, loaded);
    }

    // Closes what the guide's answer opened, as a player done with it would.
    void CloseAllBut(const std::vector<UIWindow*>& kept)
    {
        if (WindowMgr().IsOpen(WindowId::SayDialog))
            ClickButton(*this, WindowId::SayDialog, ButtonId::Next); // which has become her close button
        for (UIWindow* window : WindowMgr().TopLevelWindows()) {
            if (std::ranges::find(kept, window) == kept.end() && window->Id() != WindowId::None)
                WindowMgr().DeleteWindow(window->Id());
        }
        Play(100);
    }
};

TEST_F(SampleTour, FindsEveryResourceAndScriptFunction)
{
    constexpr int kGuideAnswers = 11; // the twelfth, like the first, leads to the field
    EnterWorld();
    const std::vector<UIWindow*> onTheMap = WindowMgr().TopLevelWindows();
    for (int answer = 2; answer <= kGuideAnswers; ++answer) {
        SCOPED_TRACE(answer);
        AskGuide(answer);
        Play(1000);
        CloseAllBut(onTheMap);
    }

    const size_t loaded = RequestCount(0x007d);
    AskGuide(1); // to the field
    Arrive(sample::kField, loaded);
    const Point lair = sample::kFieldMonsterSpots[0];
    SendToGame(GameMsg::RequestMove, lair.x + 3, lair.y + 1);
    Play(2500);
    Session().m_options.noCtrl = true; // a plain click attacks
    Click(FindActor(sample::kFirstMonsterId)->m_screenPos - Point{0, 12});
    Until([] { return !GameMode()->World().Items().empty(); });
    Play(1000);

    WarpTo(sample::kCave, sample::kCaveStart);
    WarpTo(sample::kTown, sample::kTownStart);
    WarpTo(sample::kInn, sample::kInnStart);
    WarpTo(sample::kYard, sample::kYardStart);
    for (const std::string& line : Reports())
        ADD_FAILURE() << line;
}

} // namespace
