// The chat macro and emotion list windows.
#include "ui/social/UIEmotionWnd.h"

#include "base/CodePage.h"
#include "platform/SettingsStore.h"
#include "script/CLuaBridge.h"
#include "script/Messages.h"
#include "session/CSession.h"
#include "session/HotKeys.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UIEditCtrl.h"
#include "ui/controls/UIStatic.h"
#include "ui/controls/UITextButton.h"
#include "ui/framework/SendToWindow.h"
#include "ui/framework/UIWindowMgr.h"

namespace {

// Runs two windows that meet through the window manager. The macro window fills its edit lines
// from the session's shortcuts and writes them to the session and the settings store on Submit or
// when its state is stored. The list window asks the Lua scripts how many emotions there are,
// makes a sprite button for each, and shows a page by moving the other pages' buttons off screen.
// Hovering and clicks are worked out from the pointer's place in the grid and counted on the page,
// so the page offset is added before a script is asked.
constexpr int kMsgMacroTitle = 574, kMsgListTitle = 542, kMsgPrevious = 1053, kMsgNext = 1054;
constexpr int kMacroHotKeySet = 2;
constexpr std::string_view kMacroKey = "ShortCutList";

constexpr int kIconSize = 40;
constexpr int kIconPitch = 47;
constexpr Point kFirstIcon{11, 28};
constexpr int kIconFrame = 5;
constexpr Bgr kPageButtonColour{10466273};
constexpr Bgr kPageButtonHover{10132223};

int LuaInt(std::string_view function, std::initializer_list<LuaArg> args, int fallback)
{
    int value = fallback;
    // After a failed call the fallback is returned whatever value holds by then.
    return LuaBridge().Call(function, args, value) ? value : fallback;
}

} // namespace

// Macros

void UIEmotionWnd::OnCreate(int width, int height)
{
    for (int row = 0; row < kMacroCount; ++row) {
        const int y = 23 + 21 * row;
        // A reference into m_edits, so that the assignment below fills the slot which saving and
        // SetEditText use later.
        UIEditCtrl2*& edit = m_edits[static_cast<size_t>(row)];
        edit = AddChild<UIEditCtrl2>({83, y - 3, 270, 16}, EditStyle{.maxLength = 50, .background = kEditGrey});
        edit->SetText(Session().m_chat.emotionShortcuts[static_cast<size_t>(row)]);
        // A hot key with an action name supplies its own label. Otherwise the remainder turns row
        // 0 into "Alt + 1" and row 9 into "Alt + 0".
        const HOTKEY_INFO key = GetHotKey(kMacroHotKeySet, row);
        const std::string label =
            !key.actionName.empty() ? key.keyText : fmt::format("Alt + {}", (row + 1) % kMacroCount);
        AddChild<UIStaticText>({20, y, 70, 16}, label);
    }
    MakeCloseBtn("Alt+M");
    UIBitmapButton* list = AddButton({.picture = "btn_view", .id = kList});
    list->Move({width - 50, height - 25});
    WindowMgr().SetFocusEdit(m_edits[0]);
    m_edits[0]->SetCaretPos(255);
}

void UIEmotionWnd::OnDraw()
{
    DrawBodyBg(DrawTitleBar(GetMsgString(kMsgMacroTitle), false));
    DrawButtonBar(2, 1);
}

void UIEmotionWnd::OnLBtnDown(Point at)
{
    // Clicks on the body stop here; only the title bar passes them to the frame.
    if (IsOnTitleBar(at))
        UIFrameWnd::OnLBtnDown(at);
}

// An emptied macro is stored empty, but keeps its text for this run.
void UIEmotionWnd::SaveMacros()
{
    // The rows are stored under the names "0" to "9", which are the row numbers and not the digits
    // of the Alt labels.
    SettingsKey stored(kMacroKey);
    for (int row = 0; row < kMacroCount; ++row) {
        const std::string text = m_edits[static_cast<size_t>(row)]->GetText();
        stored.SetText(std::to_string(row), text);
        if (!text.empty())
            Session().m_chat.emotionShortcuts[static_cast<size_t>(row)] = text;
    }
}

void UIEmotionWnd::StoreInfo()
{
    UIFrameWnd::StoreInfo();
    SaveMacros();
}

void UIEmotionWnd::SetEditText(std::string_view text, int index)
{
    if (index >= 0 && index < kMacroCount) {
        m_edits[static_cast<size_t>(index)]->SetText(text);
        return;
    }
    // Reached by every index outside 0 to 9, but only -1 changes a line; any other index falls
    // through without effect.
    for (UIEditCtrl2* edit : m_edits) {
        if (index == -1 && edit->HasFocus()) {
            edit->SetText(text);
            edit->Invalidate();
        }
    }
}

void UIEmotionWnd::OnCommand(ButtonId id, const MsgArgs&)
{
    // The list button works as a switch: the list is made only when DeleteWindow reports that
    // there was none to close.
    if (id == ButtonId::Close)
        WindowMgr().DeleteWindow(WindowId::Emotion);
    else if (id == kList && !WindowMgr().DeleteWindow(WindowId::EmotionList))
        WindowMgr().MakeWindow(WindowId::EmotionList);
}

MsgArg UIEmotionWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    if (msg == WindowMsg::Submit) {
        SaveMacros();
        return {};
    }
    return UIFrameWnd::OnMsg(sender, msg, args);
}

// The list

UIEmotionListWnd::UIEmotionListWnd()
{
    // A failed call or a negative answer counts as an empty list, which keeps the loops and the
    // page sum below from going under zero.
    m_count = std::max(0, LuaInt("GetEmotionOrderListSize", {}, 0));
    // Rounds up: 30 emotions give (30 + 29) / 30 = 1 page and 31 give 2. An empty list has 0 pages
    // while m_page stays 1.
    m_pageCount = (m_count + kPageSize - 1) / kPageSize;
}

void UIEmotionListWnd::OnCreate(int, int)
{
    MakeCloseBtn("Alt+L");
    // A button's place in m_buttons is its emotion's index in the whole list, from 0; LayOutPage
    // and IconCentre rely on that order. All start off screen until the page is laid out.
    for (int index = 0; index < m_count; ++index) {
        auto* button = AddChild<UISpriteButton>({kOffScreen.x, kOffScreen.y, kIconSize, kIconSize});
        button->SetSprite("이팩트\\emotion.spr"_ko);
        button->m_motion = kIconFrame;
        button->m_isAnimated = true;
        // Without a usable answer the button keeps the action it was made with.
        if (const int action = LuaInt("GetEmotionActionByWndIdx", {index}, -1); action >= 0)
            button->m_action = action;
        button->SetId(UIEmotionWnd::kList);
        m_buttons.push_back(button);
    }
    const auto makePageButton = [&](int message, ButtonId id) {
        auto* button = AddChild(std::make_unique<UITextButton>());
        button->SetText(GetMsgString(message), {.colour = kPageButtonColour, .height = 12});
        button->m_hoverColour = kPageButtonHover;
        button->SetToolTip(GetMsgString(message));
        button->SetId(id);
        button->Move(kOffScreen);
        return button;
    };
    m_previous = makePageButton(kMsgPrevious, kPreviousPage);
    m_next = makePageButton(kMsgNext, kNextPage);
    // Must come after both page buttons are made, as it moves them through m_previous and m_next.
    LayOutPage();
}

int UIEmotionListWnd::Columns() const
{
    // OnDraw and EmotionAt turn indexes into cells with this number, so it has to match the rows
    // that LayOutPage builds: at width 300 both come to 6. The minimum of 1 keeps OnDraw from
    // dividing by zero in a very narrow window.
    return std::max(1, (Width() - kFirstIcon.x) / kIconPitch);
}

std::optional<Point> UIEmotionListWnd::IconCentre(int indexOnPage) const
{
    // Place 3 on page 2 is index 33 of the whole list. The check against m_count matters on a last
    // page that is not full.
    const int index = (m_page - 1) * kPageSize + indexOnPage;
    if (indexOnPage < 0 || indexOnPage >= kPageSize || index >= m_count)
        return std::nullopt;
    const UIWindow& button = *m_buttons[static_cast<size_t>(index)];
    return button.GetGlobalCoor({kIconSize / 2, kIconSize / 2});
}

std::string UIEmotionListWnd::PageText() const
{
    return fmt::format("{} / {}", m_page, m_pageCount);
}

// The page's icons stand in rows from the top left; all others stand aside.
void UIEmotionListWnd::LayOutPage()
{
    const int first = (m_page - 1) * kPageSize;
    Point at = kFirstIcon;
    for (int index = 0; index < m_count; ++index) {
        UISpriteButton& button = *m_buttons[static_cast<size_t>(index)];
        if (index < first || index >= first + kPageSize) {
            button.Move(kOffScreen);
            continue;
        }
        button.Move(at);
        // 87 is the pitch of 47 plus the icon size of 40, so the next icon stays in the row only
        // if its right edge falls inside the window. Otherwise a new row starts 47 lower.
        if (constexpr int kRoomForOneMore = 87; at.x + kRoomForOneMore < Width())
            at.x += kIconPitch;
        else
            at = {kFirstIcon.x, at.y + kIconPitch};
    }
    // The buttons stand 10 pixels from either side of the centred page text, so their places shift
    // with its width. With width 300 and a text of 40 the text starts at 130 and the next button
    // at 180. A button that leads nowhere goes off screen.
    const int textWidth = GetTextWidth(PageText());
    const int centre = (Width() - textWidth) / 2;
    m_previous->Move(m_page > 1 ? Point{centre - m_previous->Width() - 10, Height() - 22} : kOffScreen);
    m_next->Move(m_page < m_pageCount ? Point{centre + textWidth + 10, Height() - 22} : kOffScreen);
    // The hovered index is counted on the page and would mark a different emotion after a page
    // change.
    m_hovered = -1;
    InvalidateAll();
}

void UIEmotionListWnd::OnProcess()
{
    for (UISpriteButton* button : m_buttons) {
        // Buttons moved aside for other pages are skipped, so only icons within the window cause
        // repainting.
        if (button->m_isAnimated && Contains(button->Position())) {
            button->Invalidate();
            button->InvalidateParent();
        }
    }
}

void UIEmotionListWnd::OnDraw()
{
    DrawBodyBg(DrawTitleBar(GetMsgString(kMsgListTitle), false));
    // Hovered index 7 with 6 columns is column 1 of row 1, so its box starts at 58, 75.
    if (m_hovered >= 0) {
        const int columns = Columns();
        DrawRoundBox({(m_hovered % columns) * kIconPitch + kFirstIcon.x,
                      (m_hovered / columns) * kIconPitch + kFirstIcon.y, kIconSize, kIconSize},
                     GetColorChip(14, 6));
    }
    TextOutCentered({0, Height() - 20}, PageText(), Width());
}

// The margin left of a row and the gap above the first row count with the nearest icon, as the divisions round
// towards zero; only a point far outside the window gives a negative index.
std::optional<int> UIEmotionListWnd::EmotionAt(Point at) const
{
    constexpr int kGridTop = 20;
    // The inverse of the layout: with 6 columns the point 70, 80 gives row 60 / 47 = 1 and column
    // 59 / 47 = 1, hence index 7.
    const int index = Columns() * ((at.y - kGridTop) / kIconPitch) + (at.x - kFirstIcon.x) / kIconPitch;
    if (index < 0 || index >= kPageSize || index + (m_page - 1) * kPageSize >= m_count)
        return std::nullopt;
    return index;
}

void UIEmotionListWnd::OnMouseMove(Point at)
{
    UIFrameWnd::OnMouseMove(at);
    const int hovered = EmotionAt(at).value_or(-1);
    // Repaints only when the pointer has moved to another emotion, not on every mouse move.
    if (std::exchange(m_hovered, hovered) != hovered)
        Invalidate();
}

// A click takes the emotion's word into a macro, or into the chat line while the macros are closed.
void UIEmotionListWnd::OnLBtnDown(Point at)
{
    if (IsOnTitleBar(at))
        return UIFrameWnd::OnLBtnDown(at);
    m_hovered = EmotionAt(at).value_or(-1);
    if (m_hovered < 0)
        return;
    std::string word;
    LuaBridge().Call("GetEmotionMsg", {m_hovered + (m_page - 1) * kPageSize}, word);
    // An open macro window takes the click even when none of its lines has the keyboard; the word
    // then goes nowhere, and the chat line is left alone.
    if (auto* macros = WindowMgr().GetWindow<UIEmotionWnd>(WindowId::Emotion)) {
        macros->SetEditText(word, -1);
        return;
    }
    // The chat window is asked for its edit line by message; either step may yield null, and then
    // the word is dropped.
    UIWindow* line = SendToWindow(WindowId::Chat, WindowMsg::GetChatEdit, 0).Ptr<UIWindow>();
    if (UIEditable* edit = line ? line->AsEditable() : nullptr) {
        edit->SetText(word);
        line->Invalidate();
    }
}

// Over the title bar the pointer hovers the first row too, as the divisions round towards zero.
void UIEmotionListWnd::OnLBtnDblClk(Point at)
{
    // The script takes the index in the whole list, so place 5 on page 2 is sent as 35.
    if (const std::optional<int> emotion = EmotionAt(at))
        LuaBridge().Call("ReqEmotionByIndex", {*emotion + (m_page - 1) * kPageSize});
}

MsgArg UIEmotionListWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    if (msg == WindowMsg::TextClicked) {
        const ButtonId id = args[0].As<ButtonId>();
        // The limits are tested again here, so m_page stays within 1 to m_pageCount whatever click
        // arrives.
        if (id == kPreviousPage && m_page > 1)
            --m_page;
        else if (id == kNextPage && m_page < m_pageCount)
            ++m_page;
        LayOutPage();
        return {};
    }
    if (msg == WindowMsg::Command && args[0].As<ButtonId>() == ButtonId::Close) {
        WindowMgr().DeleteWindow(WindowId::EmotionList);
        return {};
    }
    return UIFrameWnd::OnMsg(sender, msg, args);
}
