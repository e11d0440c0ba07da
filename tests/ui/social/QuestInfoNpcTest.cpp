// An NPC box of the quest book's information pane, on its own.
#include "../controls/Panel.h"
#include "ui/controls/UIStatic.h"
#include "ui/social/UIQuestInfoWnd.h"

namespace {

using QuestNpcBox = Panel;

// Without a picture the name stays where it was; once the figure draws, the name stands centred under it.
TEST_F(QuestNpcBox, TheNameMovesUnderThePictureOnlyOnceThePictureDraws)
{
    auto* box = m_panel->AddChild<UIQuestInfoNpcWnd>({10, 10, 75, 145});
    const UIWindow* label = box->Children().front();
    box->SetNpc("Peddler", "no_such_figure");
    Frames();
    EXPECT_EQ(label->Position(), Point());
    EXPECT_LT(label->Width(), 75);

    box->SetNpc("Peddler", "merchant");
    Frames();
    EXPECT_EQ(label->Position(), Point((75 - label->Width()) / 2, 145 - 18));
}

} // namespace
