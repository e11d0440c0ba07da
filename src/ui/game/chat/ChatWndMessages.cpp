// What the chat window does with lines, typed and received, and with its tabs.
#include "base/Numeric.h"
#include "base/Text.h"
#include "core/ClientInfo.h"
#include "core/Mouse.h"
#include "script/Messages.h"
#include "session/CSession.h"
#include "session/ChatCommands.h"
#include "ui/controls/UIChatEditCtrl.h"
#include "ui/controls/UIChatHisBox.h"
#include "ui/controls/UITab.h"
#include "ui/framework/Popups.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/game/chat/ChatTabs.h"
#include "ui/game/chat/UINewChatWnd.h"
#include "ui/game/chat/UISubChatHisWnd.h"

namespace {

// Routes the chat window's messages and buttons to the work on lines and tabs. A received line is
// filtered by each tab's options and handed to the matching histories and detached windows; a
// typed line becomes a whisper or goes to SubmitChatLine. An attached tab exists three times, as a
// session record, an entry of m_tabs and a history in m_histories, and all three must share one
// index. Adding, closing, detaching and attaching therefore change the record and the controls
// together, and then show the tab that is current.
constexpr int kMsgNoWhisperNames = 192;
constexpr int kMsgTooManyWindows = 1578;
constexpr int kMsgNoRoomForTab = 1776;

constexpr int kMostWindows = 10; // tabs and detached windows together
constexpr int kRoomBesideTabs = 90;
constexpr int kBytesPerLine = 94;
constexpr int kDropDownWidth = 112;
constexpr Rect kDefaultPlace{-1, -1, 0, 0};

// The label is a message number. A row without a colour leaves the edit's text as the previous
// target coloured it.
struct TargetRow {
    int label;
    std::optional<Bgr> textColour;
};

// In the order of ChatTarget.
constexpr TargetRow kTargets[] = {{85, kBlack}, {86, Bgr::Of(128, 0, 128)}, {437, Bgr::Of(0, 128, 128)}, {2361, {}}};

// Talk arrives as "name : text".
std::string_view SpeakerOf(std::string_view text, ChatKind kind, std::string_view given)
{
    // "Bob : hi" gives "Bob". A name found this way is returned uncut, so that AddChatLine can
    // still see that it is too long; the given one is cut here. The result is a view into one of
    // the arguments.
    const size_t end = text.find(" :");
    const bool isTalk = IsOneOf(kind, ChatKind::Public, ChatKind::Party, ChatKind::Guild, ChatKind::Clan);
    return isTalk && end != 0 && end != text.npos ? text.substr(0, end) : CutToBytes(given, kMostSpeakerBytes);
}

} // namespace

MsgArg UINewChatWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    // While the replay does not allow chat, every message is answered with 1 and has no effect,
    // received lines included.
    if (!WindowMgr().Replay().Allows(ReplayWindowFlag::Chat))
        return 1;
    // Stepping, dragging and revealing change the height only while the window is stuck on;
    // SetChatLines does so regardless.
    const bool isStuckOn = WindowMgr().m_layout.chat.stickOn;
    switch (msg) {
    case WindowMsg::StepChatHeight:
        if (isStuckOn)
            StepHeight(args[0].Int() == 0);
        break;
    case WindowMsg::Resize:
        if (isStuckOn && args[0].As<ResizeEdge>() == ResizeEdge::Top)
            DragHeight(args[2].Int());
        break;
    case WindowMsg::SetChatLines:
        SetHeightLevel(args[0].Int());
        break;
    case WindowMsg::RevealChat:
        if (isStuckOn && m_level == 0)
            SetHeightLevel(1);
        break;
    case WindowMsg::ApplyLayout:
        RestorePlace();
        break;
    case WindowMsg::HistoryPageUp:
    case WindowMsg::HistoryPageDown:
        TurnPage(History(m_currentTab), msg);
        break;
    case WindowMsg::AddChatLine:
        AddChatLine(args[0].Text(), args[1].As<Bgr>(), args[2].As<ChatKind>(), args[3].Text());
        break;
    case WindowMsg::SaveLog:
        SaveChatLogs();
        break;
    case WindowMsg::ComboSelected:
        // The whisper field reports a name chosen elsewhere (a sub chat or chat room line): never a chat mode,
        // whichever list was opened last.
        if (sender == m_whisperEdit || m_dropDown == DropDown::WhisperNames)
            ChooseWhisperName(args[0].Int());
        else
            ChooseChatTarget(args[0].Int());
        break;
    case WindowMsg::RemoveWhisperName:
        m_whisperEdit->RemoveName(args[0].Text());
        break;
    case WindowMsg::FocusChatInput:
        WindowMgr().SetFocusEdit(m_chatEdit);
        break;
    case WindowMsg::GetChatEdit:
        return args[0].Int() == 0 ? MsgArg(m_chatEdit) : MsgArg(m_whisperEdit);
    case WindowMsg::UpdateInputLine:
        UpdateInputLine();
        break;
    case WindowMsg::ToggleInputLine:
        ToggleInputLine();
        break;
    case WindowMsg::TabSelected:
        SelectTab(args[0].Int());
        break;
    case WindowMsg::ChildRedrawn:
        // The tab control passes the new name after a renaming; a redraw without an argument
        // changes nothing.
        if (sender == m_tabs && !args[0].IsNone())
            RenameCurrentTab(args[0].Text());
        break;
    case WindowMsg::DetachTab:
        DetachCurrentTab(sender == m_tabs);
        break;
    case WindowMsg::AttachSubChat:
        Attach(dynamic_cast<UISubChatHisWnd*>(sender));
        break;
    default:
        return UIFrameWnd::OnMsg(sender, msg, args);
    }
    return {};
}

void UINewChatWnd::OnCommand(ButtonId id, const MsgArgs& args)
{
    if (id == kNewChatTab)
        return AddNewTab();
    switch (id) {
    case ButtonId::Ok:
        return SendTypedLine();
    case ButtonId::Option:
        return TellChatOptions({m_currentTab}, ChatOptionRequest::Toggle);
    case ButtonId::Minimize:
        return CloseCurrentTab();
    case ButtonId::ChatHeight:
        // Sent as a message, not called directly, so that the replay and stuck-on checks in OnMsg
        // apply to the button too.
        SendMsg(this, WindowMsg::StepChatHeight);
        return;
    case ButtonId::WhisperList:
        return OpenWhisperNames();
    case ButtonId::ChatMode:
        return OpenChatTargets();
    case ButtonId::SpeakerName:
        return WindowMgr().SelectWhisperName(args[1].Text());
    case ButtonId::AttachChat:
        return SetStickOn(true);
    case ButtonId::DetachChat:
        return DetachCurrentTab(false);
    default:
        return;
    }
}

void UINewChatWnd::SendTypedLine()
{
    // Where a typing mode is in use but not switched on, the text stays in the field, since it has
    // not been taken yet.
    if (WindowMgr().m_typingModeAllowed && !WindowMgr().m_typingMode)
        return;
    const std::string line = TakeTypedLine(*m_chatEdit);
    // A command goes to SubmitChatLine even when a whisper partner is set, because TryWhisper
    // declines it.
    if (!line.empty() && !TryWhisper(m_whisperEdit->GetText(), line))
        SubmitChatLine(line);
}

void UINewChatWnd::AddChatLine(const std::string& text, Bgr colour, ChatKind kind, std::string_view speaker)
{
    speaker = SpeakerOf(text, kind, speaker);
    // These services drop the whole line when the name exceeds 24 bytes; elsewhere the name is cut
    // below and the line stays.
    if (CountOf(speaker) > kMostSpeakerBytes && IsService(ServiceType::Germany, ServiceType::Vietnam))
        return;
    // The player's own lines are stored without a speaker. The comparison needs the full name, so
    // it comes before the cut.
    speaker = speaker == Session().GetPlayerName() ? std::string_view() : CutToBytes(speaker, kMostSpeakerBytes);

    // A history would show colour codes as text.
    const std::string plain = StripColorCodes(text);
    const TextLines pieces = SplitTextByBytes(plain, kBytesPerLine);
    for (const auto& [key, tab] : Session().m_chat.chatWndOption) {
        UIChatHisBox* history = History(key);
        if (!history || !ShowsChatLine(tab, kind, colour))
            continue;
        // The history gets the line twice: whole through StoreMessage, and in the pieces that are
        // shown.
        history->StoreMessage(plain, colour, speaker);
        for (const std::string& piece : pieces)
            history->AddLine(piece, colour, speaker);
    }
    for (const auto& [key, window] : WindowMgr().SubChatWnds()) {
        const CHAT_TAB_INFO* tab = FindChatTab({key, false});
        // A detached window gets the unsplit text. Both the window and its record are checked, as
        // either may be absent for a key.
        if (window && tab && ShowsChatLine(*tab, kind, colour))
            window->SendMsg(this, WindowMsg::AddChatLine, plain, colour, speaker);
    }
}

void UINewChatWnd::SaveChatLogs()
{
    const auto save = [](ChatTabKey key, const UIChatHisBox& history) {
        // Tabs with the same name do not overwrite each other's log: the second is saved with _001
        // added.
        if (const CHAT_TAB_INFO* tab = FindChatTab(key); tab && !tab->name.empty())
            SaveHistoryLog(history, "Chat", "Chat_" + tab->name, "_");
    };
    // The position in m_histories serves as the record key of an attached tab.
    for (int tab = 0; tab < CountOf(m_histories); ++tab)
        save({tab}, *m_histories[tab]);
    for (const auto& [key, window] : WindowMgr().SubChatWnds()) {
        if (const auto* detached = dynamic_cast<const UISubChatHisWnd*>(window.Get()))
            save({key, false}, detached->History());
    }
}

void UINewChatWnd::OpenWhisperNames()
{
    constexpr int kMostRows = 5;
    WindowMgr().DeleteWindow(WindowId::ComboBox);
    // Noted for OnMsg, which learns from it whose list a later ComboSelected belongs to.
    m_dropDown = DropDown::WhisperNames;
    TextLines names = m_whisperEdit->History();
    if (names.empty())
        return ShowAndPrintChatMsg(kMsgNoWhisperNames, kChatRed);
    names.emplace_back(); // to whisper to nobody
    // Two names and the empty row make three rows; seven names make eight entries, of which five
    // rows are in view. The list opens upwards from the input line.
    const int height = std::min(CountOf(names), kMostRows) * kDropDownRowHeight;
    const Point at = GetGlobalCoor({1, Height() - kInputHeight + 1 - height});
    OpenDropDown(Id(), Rect::Of(at, {kDropDownWidth, height}), names, m_whisperEdit->CurrentName());
}

void UINewChatWnd::OpenChatTargets()
{
    constexpr int kHeight = 3 * kDropDownRowHeight;
    m_dropDown = DropDown::ChatTargets;
    TextLines labels;
    // The labels keep the table's order, so the row chosen can be used directly as a ChatTarget.
    for (const TargetRow& row : kTargets)
        labels.emplace_back(GetMsgString(row.label));
    const Point at = GetGlobalCoor({Width() - kDropDownWidth - 2, Height() - kInputHeight + 1 - kHeight});
    OpenDropDown(Id(), Rect::Of(at, {kDropDownWidth, kHeight}), labels, Raw(Session().m_chat.chatMode));
}

void UINewChatWnd::ChooseWhisperName(int index)
{
    m_whisperEdit->ShowName(index);
    WindowMgr().SetFocusEdit(m_whisperEdit);
    // The focus passes through the whisper field but must end in the chat field, where the player
    // goes on typing.
    WindowMgr().SetFocusEdit(m_chatEdit);
}

void UINewChatWnd::ChooseChatTarget(int index)
{
    // The cast turns a negative index into a huge one, so this single test refuses both ends of
    // the range.
    if (static_cast<size_t>(index) >= std::size(kTargets))
        return;
    Session().m_chat.chatMode = static_cast<ChatTarget>(index);
    if (const std::optional<Bgr> colour = kTargets[index].textColour)
        m_chatEdit->SetTextColor(*colour);
}

UIChatHisBox* UINewChatWnd::AddTabControls(std::string_view name)
{
    m_tabs->AddTab(name);
    // The new history waits off screen until ShowCurrentTab places it. The caller has to add the
    // session record itself.
    const Point hidden = kOffScreen - Point{Width(), 0};
    return m_histories.emplace_back(AddChild<UIChatHisBox>(Rect::Of(hidden, HistorySize())));
}

void UINewChatWnd::RemoveCurrentTabControls()
{
    // The history is deleted while the vector still holds its pointer, and all three removals use
    // the old index, so m_currentTab changes last. Callers take the record out beforehand and make
    // sure that another tab remains.
    DeleteChild(m_histories[m_currentTab]);
    m_histories.erase(m_histories.begin() + m_currentTab);
    m_tabs->RemoveTab(m_currentTab);
    // The tab to the left becomes current: closing 2 shows 1, and closing 0 shows the one that has
    // moved into its place.
    m_currentTab = std::max(m_currentTab - 1, 0);
    ShowCurrentTab();
}

void UINewChatWnd::ShowCurrentTab()
{
    m_tabs->SetSelected(m_currentTab);
    PlaceHistories();
    if (m_tabs->RenameEdit()->HasFocus()) // the renaming was abandoned
        WindowMgr().SetFocusEdit(m_chatEdit);
}

void UINewChatWnd::SelectTab(int tab)
{
    // A number without a history is ignored, so m_currentTab keeps pointing at an existing tab.
    if (!History(tab))
        return;
    m_currentTab = tab;
    ShowCurrentTab();
    TellChatOptions({tab}, ChatOptionRequest::Show);
}

void UINewChatWnd::RenameCurrentTab(const std::string& name)
{
    if (CHAT_TAB_INFO* tab = FindChatTab({m_currentTab}))
        tab->name = name;
    // With the focus moved first, ShowCurrentTab does not take the finished renaming for an
    // abandoned one.
    WindowMgr().SetFocusEdit(m_chatEdit);
    SelectTab(m_currentTab);
}

void UINewChatWnd::AddNewTab()
{
    const int count = CountOf(Session().m_chat.chatWndOption) + CountOf(Session().m_chat.chatWndList);
    if (count >= kMostWindows)
        return TellPlayer(GetMsgString(kMsgTooManyWindows));
    const CHAT_TAB_INFO record{.name = fmt::format("NewTab_{}", count + 1)};
    // With tabs 60 wide in a window of 400, a fifth needs 300 of the 310 available and fits; a
    // sixth needs 360 and opens as a window of its own.
    const bool fits = (CountOf(m_histories) + 1) * TabWidth() <= Width() - kRoomBesideTabs;
    const ChatTabKey key = AppendChatTab(record, fits);
    if (fits) {
        AddTabControls(record.name);
        SelectTab(key.index);
    } else {
        WindowMgr().MakeSubChatWnd(key.index, kDefaultPlace);
    }
}

void UINewChatWnd::CloseCurrentTab()
{
    if (m_histories.size() < 2)
        return;
    // This must come before the controls are removed, which changes m_currentTab. The record is
    // dropped.
    TakeChatTab({m_currentTab});
    RemoveCurrentTabControls();
    // The option window first turns to the tab now shown, then takes the notice for it and closes, since the
    // keys of the tabs after the closed one have moved down.
    TellChatOptions({m_currentTab}, ChatOptionRequest::Show);
    TellChatOptions({m_currentTab}, ChatOptionRequest::Removed);
}

void UINewChatWnd::DetachCurrentTab(bool isDragged)
{
    if (!Session().m_chat.canDragWnd || m_histories.size() < 2)
        return;
    // Kept because removing the controls changes m_currentTab, while the copying and the drag
    // below still need the old index.
    const int tab = m_currentTab;
    const ChatTabKey key = AppendChatTab(TakeChatTab({tab}), false);
    auto* window = dynamic_cast<UISubChatHisWnd*>(WindowMgr().MakeSubChatWnd(key.index, kDefaultPlace));
    // The lines are copied before RemoveCurrentTabControls deletes the old history.
    window->History().CopyFrom(*m_histories[tab]);
    RemoveCurrentTabControls();
    SelectTab(m_currentTab);
    if (!isDragged)
        return;
    // The drag goes on with the new window, held by its title.
    WindowMgr().ReleaseCapture();
    window->Move(Position());
    // The grip is shifted back by the tabs to the left: pressing at x = 130 on tab 2, with tabs 60
    // wide, holds the new window at x = 10.
    window->OnLBtnDown(ToLocal(Mouse().Position()) - Point{TabWidth() * tab, 0});
}

void UINewChatWnd::Attach(UISubChatHisWnd* window)
{
    const int room = Width() - kRoomBesideTabs;
    // A sender of another type arrives here as null and is ignored like one without a record.
    const CHAT_TAB_INFO* record = window ? FindChatTab(window->RecordKey()) : nullptr;
    if (!record || !Session().m_chat.canDragWnd || TabWidth() + m_tabs->Width() > room)
        return;
    // A second measure, by the text of the incoming name: 70 wide and joining five tabs, it asks
    // for 420, and with 310 available the window stays detached and comes to the front.
    if (GetTextWidth(record->name) * (CountOf(m_histories) + 1) > room) {
        ShowAndPrintChatMsg(kMsgNoRoomForTab, kChatRed);
        return WindowMgr().BringToTop(window);
    }
    // The name and the lines are used first: taking the record invalidates the pointer, and
    // deleting the window ends its history.
    AddTabControls(record->name)->CopyFrom(window->History());
    const ChatTabKey from = window->RecordKey();
    const ChatTabKey to = AppendChatTab(TakeChatTab(from), true);
    // The window is still known by its old key, which was copied before the records were
    // renumbered.
    WindowMgr().DeleteSubChatWnd(from.index);
    SelectTab(to.index);
}
