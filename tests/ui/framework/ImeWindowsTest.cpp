// The input method's windows.
#include "ui/framework/ImeWindows.h"
#include "../controls/Panel.h"
#include "ui/controls/UIEditCtrl.h"

namespace {

struct ImeWindows : Panel {
    // Starts a composition and offers twenty candidates, "a" to "t", with the given one selected.
    // The composition event goes first, as in real input.
    UICandidateWnd* Offer(int selection)
    {
        WindowMgr().Register<UICandidateWnd>(WindowId::Candidate);
        CandidatesEvent event{.selection = selection};
        for (char letter = 'a'; letter < 'a' + 20; ++letter)
            event.utf8.emplace_back(1, letter);
        Post({CompositionEvent{"a"}, event});
        return WindowMgr().GetWindow<UICandidateWnd>(WindowId::Candidate);
    }
};

TEST_F(ImeWindows, CandidatesComeInPagesBesideTheEdit)
{
    const Bgr lit = Bgr::Of(112, 159, 255);
    WindowMgr().SetFocusEdit(m_panel->AddChild<UIEditCtrl>({40, 40, 100, 16}));
    UICandidateWnd* window = Offer(0);
    // On the first page the lit colour lies wholly to the right of x 20, and on the last page
    // wholly to the left of it.
    EXPECT_GT(Painted(*window, lit).x, 20);
    EXPECT_EQ(window->Position(), (Point{140, 162}));

    // The edit's top is now at 740, too low for a list beneath it, so the list goes above and ends
    // 6 pixels over the edit.
    m_panel->Move({100, 700});
    Offer(19);
    // Pages hold nine, so candidate 19 is on the third page, which starts at 18 with "s".
    EXPECT_THAT(window->Labels(), ElementsAre("1 s", "2 t"));
    EXPECT_LT(Painted(*window, lit).Right(), 20);
    EXPECT_EQ(window->Bounds().Bottom(), 740 - 6);

    Post({CandidatesEvent{}});
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::Candidate));
    Offer(0);
    Click(WindowMgr().GetFocusEdit()->GetGlobalCoor({90, 5}));
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::Candidate)) << "the click cancels the composition";

    RestartAs(ServiceType::Japan);
    // Candidate 9 opens the second page, which is full: nine rows of 20 and 14 for the rest.
    EXPECT_EQ(Offer(9)->Height(), 9 * 20 + 14);
}

TEST_F(ImeWindows, TheCompositionBoxGrowsInSteps)
{
    WindowMgr().Register<UICompositionWnd>(WindowId::Composition);
    UIWindow* box = WindowMgr().MakeWindow(WindowId::Composition);
    box->SendMsg(nullptr, WindowMsg::SetComposition, "i");
    EXPECT_EQ(box->Width(), 34);
    // The shortest run of zeros wider than 40 pixels: at 6 pixels a digit, 40 / 6 + 1 = 7 digits,
    // or 42. The box grows by 50, and emptying the text does not shrink it again.
    box->SendMsg(nullptr, WindowMsg::SetComposition, std::string(40 / GetTextWidth("0") + 1, '0'));
    box->SendMsg(nullptr, WindowMsg::SetComposition);
    EXPECT_EQ(box->Width(), 84);
}

} // namespace
