// The emotion list and the chat macros.
#include "session/CSession.h"
#include "support/InGame.h"
#include "support/Online.h"
#include "support/WindowPlay.h"
#include "ui/controls/UIEditCtrl.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/social/UIEmotionWnd.h"

using testing::Contains;

namespace {

class Emotions : public InGame {
protected:
    Emotions() { m_realWindows = {WindowId::Emotion, WindowId::EmotionList}; }

    UIEmotionListWnd& List()
    {
        Press(Key::L, {Key::Alt});
        Frames();
        return *WindowMgr().GetWindow<UIEmotionListWnd>(WindowId::EmotionList);
    }

    static int IconsInView(const UIEmotionListWnd& list)
    {
        int shown = 0;
        for (int index = 0; index < UIEmotionListWnd::kPageSize; ++index)
            shown += list.IconCentre(index).has_value();
        return shown;
    }
};

TEST_F(Emotions, TheListShowsThirtyAPageAndADoubleClickPerformsOne)
{
    UIEmotionListWnd& list = List();
    ASSERT_EQ(list.Count(), 34) << "the sample's emotion script";
    EXPECT_EQ(list.PageCount(), 2);
    EXPECT_EQ(IconsInView(list), 30);
    EXPECT_THAT(TextsOf(list), Contains("1 / 2"));
    Screenshot("/tmp/emotions.png");

    ClickText(*this, list, "Next");
    EXPECT_EQ(list.Page(), 2);
    EXPECT_EQ(IconsInView(list), 4);
    EXPECT_THAT(TextsOf(list), testing::Not(Contains("Next"))) << "no page after the last";
    m_clock.Advance(3000); // emotions are some seconds apart
    DoubleClick(*list.IconCentre(0));
    EXPECT_TRUE(WasSent(Packet(0x00bf).U8(31)));
    Click(list.GetGlobalCoor({120, 250})); // below the last row
    EXPECT_EQ(list.Page(), 2);
}

TEST_F(Emotions, AClickPutsTheWordIntoTheFocusedMacroAndMacrosOutliveARestart)
{
    Press(Key::M, {Key::Alt});
    Frames();
    UIEmotionListWnd& list = List();
    ClickButton(*this, WindowId::Emotion, UIEmotionWnd::kList);
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::EmotionList)) << "the button closes the list";
    ClickButton(*this, WindowId::Emotion, UIEmotionWnd::kList);
    Frames();
    auto& reopened = *WindowMgr().GetWindow<UIEmotionListWnd>(WindowId::EmotionList);
    (void)list;

    auto* first = dynamic_cast<UIEditCtrl*>(WindowMgr().GetFocusEdit());
    ASSERT_TRUE(first) << "the first macro has the keyboard";
    Click(*reopened.IconCentre(0));
    EXPECT_EQ(first->GetText(), "/!");

    const std::string second = Session().m_chat.emotionShortcuts[1];
    ASSERT_FALSE(second.empty());
    WindowMgr().GetWindow<UIEmotionWnd>(WindowId::Emotion)->SetEditText("", 1);
    WindowMgr().SetFocusEdit(first);
    first->SetText("");
    Type("Well met");
    Press(Key::Return);
    EXPECT_EQ(Session().m_chat.emotionShortcuts[0], "Well met");
    EXPECT_EQ(Session().m_chat.emotionShortcuts[1], second) << "an emptied macro keeps its text until the next start";
    WindowMgr().DeleteWindow(WindowId::Emotion);
    Frames();
    ASSERT_TRUE(Start());
    EXPECT_EQ(Session().m_chat.emotionShortcuts[0], "Well met");
}

// The divisions that find the icon under the pointer round towards zero, so the margin left of a row and the gap
// under the title bar belong to the first icon of the row.
TEST_F(Emotions, TheMarginsBesideTheFirstIconTakeItsWord)
{
    Press(Key::M, {Key::Alt});
    Frames();
    UIEmotionListWnd& list = List();
    auto* first = dynamic_cast<UIEditCtrl*>(WindowMgr().GetFocusEdit());
    ASSERT_TRUE(first);
    for (Point at : {Point{5, 40}, Point{20, 18}}) {
        first->SetText("");
        Click(list.GetGlobalCoor(at));
        EXPECT_EQ(first->GetText(), "/!") << at.x << ", " << at.y;
    }
}

using EmotionsOnline = Online;

// The client asks for another emotion only once the server has shown the last one and it is over.
TEST_F(EmotionsOnline, OneEmotionFollowsAnother)
{
    constexpr uint32_t kPastTheLastMs = 3000; // a turn, and the whole of an emotion
    EnterWorld();
    for (const size_t emotion : {0, 1}) {
        Play(kPastTheLastMs);
        SendToGame(GameMsg::Emotion, static_cast<int>(emotion));
        Until([&] { return RequestCount(0x00bf) == emotion + 1; });
    }
}

} // namespace
