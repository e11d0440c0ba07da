// The episode headers of the quest book's trees, and its front page.
#include "ui/social/UIQuestFild.h"

#include "base/Clock.h"
#include "base/Numeric.h"
#include "base/Text.h"
#include "script/Messages.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UIStatic.h"
#include "ui/controls/UITextViewer.h"
#include "ui/framework/SendToWindow.h"
#include "ui/social/CQuestMgr.h"
#include "ui/social/UIQuestListWnd.h"

namespace {

// Both the episode header and the front page's button carry this id, and each class's OnMsg
// compares it with args[0] of a Command.
constexpr ButtonId kHeader = ButtonId::Ok;
constexpr TextStyle kTitleStyle{.colour = kBlack, .height = 12};
constexpr Size kChapterRow{178, 15};
constexpr std::string_view kQuestPictures = "questitem\\";

// The front page.
constexpr std::string_view kFrontPicture = "questitem\\main_sample_title.bmp";
constexpr std::string_view kFrontButton = "questitem\\shortcut_1.bmp";
constexpr int kFrontTextMsgs[] = {2482, 2483, 2484, 2485, 2486, 2487};
constexpr int kMsgFrontButton = 2490;
constexpr Bgr kFrontTextBackground{0xE6DCDC};
constexpr Point kButtonRest{500, 300};
constexpr int kFirstListTab = 2;
constexpr uint32_t kBobStepMs = 100;
// Twenty-one steps, with 0 at both ends: after the last step the index wraps to the first, so the
// button rests for two steps before it rises again.
constexpr int kBobOffsets[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0};

// One picture, whole name and all, for every state of the button.
UIBitmapButton* MakePictureButton(UIWindow& parent, std::string_view picture, ButtonId id, Point at)
{
    using Look = UIBitmapButton::Look;
    auto* button = parent.AddChild(std::make_unique<UIBitmapButton>());
    for (Look look : {Look::Normal, Look::Hover, Look::Pressed})
        button->SetBitmapName(picture, look);
    // The size is taken from the bitmaps, so they have to be set before the button is created.
    button->Create(button->BitmapSize());
    button->Move(at);
    button->SetId(id);
    return button;
}

// The whole characters of a text that fit in a width, with no mark of the cut: the header's tooltip holds the rest.
std::string CutToWidth(std::string_view text, int width, const TextStyle& style)
{
    // The end moves on by one whole character, and only once the text up to there has been
    // measured and fits, so a multi-byte character is never split. If even the first one is too
    // wide, the result is empty.
    size_t end = 0;
    while (end < text.size()) {
        const size_t next = end + CharLength(text, end);
        if (GetTextWidth(text.substr(0, next), style) > width)
            break;
        end = next;
    }
    return std::string(text.substr(0, end));
}

} // namespace

void UIQuestFild::OnCreate(int width, int height)
{
    const int kind = m_list.Kind();
    const QUEST_TITLE_INFO episode = QuestMgr().GetEpisode(kind, m_episode);
    m_header = MakePictureButton(*this, std::string(kQuestPictures) + episode.text, kHeader, {});
    if (m_header->Width() == 0)
        m_header->Resize({width, height}); // a missing picture still leaves a header to click
    UIStaticText* label = m_header->AddChild<UIStaticText>({0, 0, 320, 20});

    int held = 0;
    // The rows are made as children of the list, not of this page, so that they can stand among
    // its other rows. They come before the title, because the title shows the sum of their held
    // quests.
    for (int chapter = 0; chapter < QuestMgr().GetChapterCount(kind, m_episode); ++chapter) {
        auto* row = m_list.AddChild<UIQuestItem>(Rect::Of({}, kChapterRow), m_list, m_episode, chapter);
        row->SetShow(false);
        m_chapters.push_back(row);
        held += row->HeldCount();
    }

    const std::string title = held > 0 ? fmt::format("{}({})", episode.title, held) : episode.title;
    label->SetFont(0, kTitleStyle.height);
    // The count is part of the measured text. In a header 180 wide, a title of 120 is centred at x
    // = 30; one of 200 starts at the left edge and is cut, and its count may be cut away with the
    // end.
    const int textWidth = GetTextWidth(title, kTitleStyle);
    if (textWidth > width) {
        label->SetText(CutToWidth(title, width, kTitleStyle));
        m_header->SetToolTip(title);
        label->Move({0, 5});
    } else {
        label->SetText(title);
        label->Move({(width - textWidth) / 2, 5});
    }
}

void UIQuestFild::SetOpen(bool open)
{
    // Set before anything else, because each chapter that closes below lays out the list again,
    // and that layout reads IsOpen() to leave this page's chapters out.
    m_isOpen = open;
    for (UIQuestItem* chapter : m_chapters) {
        chapter->SetShow(open);
        if (!open)
            chapter->SetOpen(false);
        chapter->Invalidate();
    }
    // Needed for opening, where no chapter has called Layout.
    m_list.Layout();
}

MsgArg UIQuestFild::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    // The message still goes on to the base class after the toggle.
    if (msg == WindowMsg::Command && args[0].Int() == Raw(kHeader)) {
        SetOpen(!m_isOpen);
        m_list.Invalidate();
    }
    return UIWindow::OnMsg(sender, msg, args);
}

void UIQuestFildMain::OnCreate(int, int)
{
    m_button = MakePictureButton(*this, kFrontButton, kHeader, kButtonRest);
    auto* label = AddChild<UIStaticText>({450, 340, 120, 15});
    label->SetFont(0, 12);
    label->SetText(GetMsgString(kMsgFrontButton), true);

    auto* viewer = AddChild<UITextViewer>({47, 190, 295, 150});
    viewer->m_background = kFrontTextBackground;
    std::string text;
    for (int id : kFrontTextMsgs)
        text += GetMsgString(id);
    viewer->SendMsg(this, WindowMsg::AddText, text, 50);
}

void UIQuestFildMain::OnProcess()
{
    // A step needs more than 100 ms: a call at 100 waits, one at 101 moves. After a long pause the
    // button takes one step and does not catch up.
    if (Now() - m_lastStep <= kBobStepMs)
        return;
    m_lastStep = Now();
    // The offset is subtracted, so the button moves up from its rest: the largest, 10, puts it at
    // y = 290.
    m_button->Place({kButtonRest.x, kButtonRest.y - kBobOffsets[m_bob]});
    m_bob = (m_bob + 1) % std::size(kBobOffsets);
    Invalidate();
}

void UIQuestFildMain::OnDraw()
{
    DrawPicture({}, kFrontPicture);
}

MsgArg UIQuestFildMain::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    if (msg != WindowMsg::Command)
        return UIWindow::OnMsg(sender, msg, args);
    // Tabs 0 and 1 hold the player's own quests, so the first list from the scripts is tab 2.
    // Other commands end here without effect.
    if (args[0].Int() == Raw(kHeader))
        SendToWindow(WindowId::Quest, WindowMsg::TabSelected, kFirstListTab);
    return {};
}
