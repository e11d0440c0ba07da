/*
 * Runs the windows of an NPC talk: a dialog that shows lines and sends the player's reply, and two
 * lists, one for a menu and one for warp destinations. Window messages bring in the text, buttons
 * and choices, and OnCommand turns a press into a message to the game mode. The dialog and the
 * menu share one time stamp in the session through TakeAnswerTurn, so a Next or OK in one also
 * holds back an early one in the other. Each window can write its content as tagged chunks and
 * rebuild itself from them on RestoreState.
 */
#include "ui/game/NpcTalkWnds.h"

#include "base/Chunks.h"
#include "base/Clock.h"
#include "base/Numeric.h"
#include "gamemode/GameMsg.h"
#include "replay/CReplayMgr.h"
#include "script/Messages.h"
#include "session/CSession.h"
#include "session/MapTables.h"
#include "session/TextRules.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UIStatic.h"
#include "ui/controls/UITextViewer.h"
#include "ui/framework/SendToWindow.h"
#include "ui/framework/UIWindowMgr.h"

#include <algorithm>

namespace {

// The chunks of a saved window, counted from its first tag.
constexpr int kCloseTag = 1;
constexpr int kTextTag = 3;
constexpr int kNewPageTag = 4;
// The base of the dialog's tags: a record opens with 22500, holds text under 22503 and the page
// flag under 22505, and closes with 22501.
constexpr int kTalkTags = 22500;

constexpr std::string_view kCancelWarp = "cancel";

// So that a double click does not also answer the next question.
bool TakeAnswerTurn()
{
    constexpr uint32_t kGapMs = 300;
    // The stamp moves only when an answer is accepted, so refused clicks do not lengthen the wait:
    // after an answer at 1000, one at 1200 is refused and one at 1300 passes.
    uint32_t& last = Session().m_lastNpcAnswerTick;
    if (Now() - last < kGapMs)
        return false;
    last = Now();
    return true;
}

} // namespace

void UISayDialogWnd::OnCreate(int width, int height)
{
    m_text = AddChild<UITextViewer>({10, 10, width - 20, height - 40});
}

void UISayDialogWnd::Resize(Size size)
{
    // The margins must stay those of OnCreate. Until that has run there is no viewer, and only the
    // frame is resized.
    UIFrameWnd::Resize(size);
    if (m_text)
        m_text->Resize({size.width - 20, size.height - 40});
}

void UISayDialogWnd::AddText(std::string_view text, int bytesPerLine)
{
    // The old page is cleared when new text arrives, not when the player answers, so it stays
    // readable in between.
    if (std::exchange(m_startsNewPage, false))
        m_text->ClearItems();
    m_text->AddText(text, {.bytesPerLine = bytesPerLine, .breakAtReturn = true});
}

void UISayDialogWnd::AddAnswer(ButtonId id, std::string_view picture)
{
    constexpr int kGap = 4;
    // The button joins the list before the widths are summed, so its own width counts: in a window
    // 280 wide with buttons 42 wide, the first goes to x 234 and the second to 188. Buttons
    // already placed do not move.
    UIWindow* added = m_answers.emplace_back(AddButton({picture, id}));
    int x = Width();
    for (const UIWindow* answer : m_answers)
        x -= answer->Width() + kGap;
    added->Move({x, Height() - 24});
    Invalidate();
}

void UISayDialogWnd::RemoveAnswer(ButtonId id)
{
    const auto found = std::ranges::find(m_answers, id, &UIWindow::ControlId);
    if (found == m_answers.end())
        return;
    // The child is reached through the iterator, so it must be deleted before erase invalidates
    // that iterator.
    DeleteChild(*found);
    m_answers.erase(found);
    Invalidate();
}

// The next and the close button are both added under the id Next, so WithdrawAnswer can remove
// either. What tells them apart is the reply that goes to the mode, and the id kept for Return.
void UISayDialogWnd::OfferAnswer(std::string_view picture, ButtonId onEnter, int reply)
{
    m_enterButton = onEnter;
    m_reply = reply;
    AddAnswer(ButtonId::Next, picture);
}

void UISayDialogWnd::WithdrawAnswer()
{
    m_enterButton = ButtonId::None;
    RemoveAnswer(ButtonId::Next);
}

MsgArg UISayDialogWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    switch (msg) {
    case WindowMsg::KeyUp:
    case WindowMsg::KeyDown:
        m_text->ForwardMsg(this, msg, args);
        break;
    case WindowMsg::AddTalkText:
        // A message without text only sets the NPC that the reply names.
        if (!args[0].IsNone())
            AddText(args[0].Text(), args[2].Int());
        m_npcId = args[1].UInt();
        break;
    case WindowMsg::ShowNextButton:
        OfferAnswer("btn_next", ButtonId::Next, Raw(GameMsg::NpcNext));
        break;
    case WindowMsg::ShowCloseButton:
        OfferAnswer("btn_close", ButtonId::Close, Raw(GameMsg::NpcClose));
        break;
    case WindowMsg::HideAnswerButton:
        WithdrawAnswer();
        break;
    case WindowMsg::Clear:
        m_text->ClearItems();
        break;
    case WindowMsg::SetReplyMsg:
        // AddButton leaves m_reply alone, so whoever adds buttons of its own sets their reply
        // here.
        m_reply = args[0].Int();
        break;
    case WindowMsg::AddButton:
        AddAnswer(args[0].As<ButtonId>(), args[1].Text());
        break;
    case WindowMsg::RemoveButton:
        RemoveAnswer(args[0].As<ButtonId>());
        break;
    case WindowMsg::RestoreState:
        Restore(args[0].Record<Bytes>());
        break;
    default:
        return UIFrameWnd::OnMsg(sender, msg, args);
    }
    return {};
}

void UISayDialogWnd::OnCommand(ButtonId id, const MsgArgs& args)
{
    // Recorded before the tests below, so refused and empty commands are in the record too. The
    // reply in force goes along as the last value, and playback takes it from there instead of
    // from the talk.
    RecordReplayMsg(id, args[1].Int(), args[2].Int(), m_reply);
    if (g_replayPlaying)
        m_reply = args[3].Int();
    if (id == ButtonId::None)
        return;
    if (id == ButtonId::Next && !TakeAnswerTurn())
        return;
    SendToMode(ModeMsg{m_reply}, m_npcId, id);
    if (id == ButtonId::Next) {
        m_startsNewPage = true;
        // With the button gone, one question cannot be clicked twice; the page flag leaves the
        // text up until the next lines come.
        WithdrawAnswer();
    }
}

std::vector<uint8_t> UISayDialogWnd::GetSaveData()
{
    ChunkWriter state;
    state.Mark(kTalkTags);
    for (const ListLine& line : m_text->Lines())
        state.Text(kTalkTags + kTextTag, line.text);
    // The flag is written after the lines because Restore replays chunks in order: set any
    // earlier, it would be used up by the first restored line instead of by the next page.
    return state.U32(kTalkTags + kNewPageTag, m_startsNewPage).Mark(kTalkTags + kCloseTag).Take();
}

void UISayDialogWnd::Restore(const std::vector<uint8_t>& state)
{
    ChunkReader reader(state);
    // A record that does not open with this window's tag leaves the window as it is.
    if (!reader.Enter(kTalkTags))
        return;
    while (const auto chunk = reader.NextBefore(kTalkTags + kCloseTag)) {
        if (chunk->tag == kTalkTags + kTextTag)
            SendMsg(this, WindowMsg::AddTalkText, chunk->Text());
        else if (chunk->tag == kTalkTags + kNewPageTag)
            m_startsNewPage = chunk->Bool();
    }
}

void UIChoiceListWnd::OnCreate(int width, int height)
{
    // The lower bounds keep the list usable in a very small window: at 280 by 120 it is 256 by 65,
    // but at 30 by 60 it is 20 by 30.
    m_list = AddChild<UIListBox>({12, 26, std::max(width - 24, 20), std::max(height - 55, 30)});
    // The list shares its id with the OK button, so a command it raises under that id is handled
    // as OK.
    m_list->SetId(ButtonId::Ok);
    m_list->m_background = Bgr::Of(240, 240, 240);
    AddButtons({{"btn_ok", ButtonId::Ok, {width - 92, height - 24}},
                {"btn_cancel", ButtonId::Cancel, {width - 46, height - 24}}});
    m_enterButton = ButtonId::Ok;
}

std::vector<uint8_t> UIChoiceListWnd::SaveChoices(const TextLines& choices) const
{
    ChunkWriter state;
    // Each derived window passes its own first tag, so neither list can enter a record of the
    // other.
    state.Mark(m_firstTag);
    for (const std::string& choice : choices)
        state.Text(m_firstTag + kTextTag, choice);
    return state.Mark(m_firstTag + kCloseTag).Take();
}

MsgArg UIChoiceListWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    if (msg == WindowMsg::KeyUp || msg == WindowMsg::KeyDown) {
        m_list->ForwardMsg(this, msg, args);
    } else if (msg == WindowMsg::AddChoice && !args[0].IsNone()) {
        AddChoice(args[0].Text());
    } else if (msg == WindowMsg::RestoreState) {
        const auto state = args[0].Record<Bytes>();
        ChunkReader reader(state);
        if (!reader.Enter(m_firstTag))
            return {};
        while (const auto chunk = reader.NextBefore(m_firstTag + kCloseTag)) {
            if (chunk->tag == m_firstTag + kTextTag)
                AddChoice(chunk->Text());
        }
        OnRestored();
    } else {
        if (msg == WindowMsg::Command)
            RecordReplayMsg(args);
        return UIFrameWnd::OnMsg(sender, msg, args);
    }
    return {};
}

void UIChooseWnd::AddChoice(const std::string& text)
{
    constexpr int kMsgHiddenMark = 666;
    ++m_received;
    // An entry with the hidden mark is counted but not shown, so the numbers keep to the server's
    // order: of three entries with the second hidden, m_answers holds 1 and 3, and choosing the
    // second line sends 3. An empty mark must be skipped, as find would match it in every text.
    const std::string& hiddenMark = GetMsgStringRaw(kMsgHiddenMark);
    if (!hiddenMark.empty() && text.find(hiddenMark) != text.npos)
        return;
    m_answers.push_back(m_received);
    if (const auto link = ParseItemLinkToken(text)) {
        ITEM_INFO item;
        item.SetItemId(link->itemId);
        // A link to item 0 still adds an empty line, since line and answer must share one index.
        m_list->AddItem(link->itemId != 0 ? item.GetTableName() : "");
    } else {
        m_list->AddItem(text);
    }
}

MsgArg UIChooseWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    if (msg == WindowMsg::SetNpcId)
        m_npcId = args[0].UInt();
    return UIChoiceListWnd::OnMsg(sender, msg, args);
}

// The restored menu stands in for the talk's answer button, as it did when it was recorded.
void UIChooseWnd::OnRestored()
{
    SendToWindow(WindowId::SayDialog, WindowMsg::HideAnswerButton);
}

void UIChooseWnd::Cancel() const
{
    SendToGame(GameMsg::NpcSelect, -1, m_npcId);
    SendToGame(GameMsg::CloseNpcWnds);
}

void UIChooseWnd::OnCommand(ButtonId id, const MsgArgs&)
{
    if (id == ButtonId::Cancel)
        return Cancel();
    if (id != ButtonId::Ok || !TakeAnswerTurn())
        return;
    // If every entry was hidden there is nothing to select, so OK has to act as Cancel or the talk
    // could not go on from here.
    if (m_answers.empty())
        return Cancel();
    // Without a selection ElementAt gives null and the menu stays open. Closing comes after the
    // send, since the answer points into this window's own list.
    if (const int* answer = ElementAt(m_answers, m_list->Selection())) {
        SendToGame(GameMsg::NpcSelect, *answer, m_npcId);
        Close();
    }
}

std::vector<uint8_t> UIChooseWnd::GetSaveData()
{
    TextLines choices;
    for (const ListLine& line : m_list->Lines())
        choices.push_back(line.text);
    return SaveChoices(choices);
}

void UIChooseWarpWnd::OnCreate(int width, int height)
{
    constexpr int kMsgChooseDestination = 213;
    UIChoiceListWnd::OnCreate(width, height);
    AddChild<UIStaticText>({12, 9, width - 30, 15}, GetMsgString(kMsgChooseDestination));
}

// The name is kept as received and only the list line is translated. That raw name is what
// OnCommand sends and what is saved, so a restored list passes through here again and gets the
// same lines.
void UIChooseWarpWnd::AddChoice(const std::string& text)
{
    constexpr int kMsgAnywhere = 212;
    constexpr int kMsgCancel = 218;
    m_destinations.push_back(text);
    if (text == "Random" || text == kCancelWarp)
        m_list->AddItem(GetMsgString(text == kCancelWarp ? kMsgCancel : kMsgAnywhere));
    else
        m_list->AddItem(GetMapDisplayName(MakeRswName(text)));
}

MsgArg UIChooseWarpWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    if (msg == WindowMsg::SetWarpSkill)
        m_skillId = args[0].Int();
    return UIChoiceListWnd::OnMsg(sender, msg, args);
}

void UIChooseWarpWnd::OnCommand(ButtonId id, const MsgArgs&)
{
    const std::string* chosen = ElementAt(m_destinations, m_list->Selection());
    if (id == ButtonId::Cancel || (id == ButtonId::Ok && chosen)) {
        // The Cancel button sends the same word as choosing the cancel line. OK without a
        // selection does nothing.
        SendToGame(GameMsg::WarpSelect, id == ButtonId::Ok ? *chosen : kCancelWarp, m_skillId);
        Close();
    }
}
