// Showing, sending and saving a private conversation.
#include "ui/game/chat/UIWhisperWnd.h"

#include "base/Numeric.h"
#include "base/Text.h"
#include "core/ClientInfo.h"
#include "gamemode/GameMsg.h"
#include "platform/Window.h"
#include "script/Messages.h"
#include "session/CSession.h"
#include "session/ChatCommands.h"
#include "ui/controls/UIChatEditCtrl.h"
#include "ui/controls/UIChatHisBox.h"
#include "ui/framework/ChatLines.h"
#include "ui/framework/Popups.h"
#include "ui/framework/UIWindowMgr.h"

namespace {

// Holds one private conversation: it shows the lines that AddChatLine brings, sends what is typed,
// and saves the history on request. The partner's name ties it together, as the target of each
// whisper, the name handed to the log and the key under which the manager lists the window. A
// choice from the context menu returns as MenuSelected with an index into m_menuKinds, so that
// list must match the entries shown.
constexpr int kMsgSaveLog = 312;
constexpr int kMsgAddFriend = 358;
constexpr size_t kTitleBytes = 127; // the title is formatted into 128 bytes

constexpr Bgr kOwnLineMark{0x007800}; // the colour in which the player's own whispers are handed in
constexpr Bgr kPartnerLine{0xE8DDB6};
constexpr Bgr kOutline{0xC0C0C0};
constexpr Bgr kCopiedNotice{0x64FFFF};
constexpr Argb kTitleShade{0x449EB6E4};
constexpr ResizeRule kResizeRule{.width = SideRule{280, 512}, .height = SideRule{120, 384}};

} // namespace

// The title is built from m_partner, as the parameter has been moved from by then. This relies on
// m_partner being declared before m_title.
UIWhisperWnd::UIWhisperWnd(std::string partner, std::string_view mark, std::string code)
    : m_partner(std::move(partner)), m_code(std::move(code)), m_title("With  " + m_partner)
{
    m_enterButton = ButtonId::Ok;
    if (!mark.empty())
        m_title += fmt::format("  ({})  *^_^*", mark);
    // With partner Knight, mark Friend and code 12 the title reads "With  Knight  (Friend)  *^_^*
    // [12]".
    if (!m_code.empty())
        m_title += fmt::format(" [{}]", m_code);
}

void UIWhisperWnd::OnCreate(int width, int height)
{
    MakeResizer();
    m_edit = AddChild<UIChatEditCtrl>(
        {0, 0, width, 16},
        EditStyle{.maxLength = kMostChatLineBytes, .background = kTransparent, .textColour = kWhite});
    m_history = AddChild<UIChatHisBox2>({1, kTitleBarHeight, width, height});
    m_history->SetId(ButtonId::Ok);
    m_history->m_background = kTransparent;
    MakeCloseBtn("/q");
    // The sizes given to the children above are provisional; this sets the real ones from the
    // window's own size.
    LayoutControls();
    WindowMgr().SetFocusEdit(m_edit);
}

void UIWhisperWnd::LayoutControls()
{
    // At 280 by 120 the edit is 250 wide and sits at y 102, and the history is 278 by 82.
    m_edit->Resize({Width() - 30, 16});
    m_edit->Move({3, Height() - 18});
    m_history->SetSize({Width() - 2, Height() - 38}, true);
}

void UIWhisperWnd::StoreInfo()
{
    UIFrameWnd::StoreInfo();
    // OpenWhisperWnd refuses a name that is still listed, so the entry has to go before this
    // partner can get a new window.
    WindowMgr().RemoveWhisperWnd(m_partner);
}

void UIWhisperWnd::OnLBtnDblClk(Point at)
{
    if (!IsOnTitleBar(at) || m_code.empty())
        return;
    MainWindow().SetClipboardText(m_code);
    ShowAndPrintChat("C-Code copied to clipboard", kCopiedNotice);
}

void UIWhisperWnd::OnRBtnUp(Point)
{
    SendMsg(this, WindowMsg::OpenContextMenu);
}

MsgArg UIWhisperWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    switch (msg) {
    case WindowMsg::HistoryPageUp:
    case WindowMsg::HistoryPageDown:
        TurnPage(m_history, msg);
        break;
    case WindowMsg::Resize:
        if (ResizeByRule(kResizeRule, args))
            LayoutControls();
        break;
    case WindowMsg::ApplyLayout:
        AdoptLayoutAndSize(args[0]);
        break;
    case WindowMsg::AddChatLine: {
        // The colour handed in serves as a flag: an exact match with kOwnLineMark means the
        // player's own line. Any other colour is replaced by the partner's.
        const Bgr colour = args[1].As<Bgr>() == kOwnLineMark ? kChatYellow : kPartnerLine;
        m_history->StoreMessage(args[0].Text(), colour);
        m_history->AddWrappedText(args[0].Text(), colour);
        break;
    }
    case WindowMsg::OpenContextMenu:
        OpenMenu();
        break;
    case WindowMsg::MenuSelected:
        // An index outside the list is ignored, and so is AddFriend, which is not carried out
        // here.
        if (const MenuKind* kind = ElementAt(m_menuKinds, args[0].Int()); kind && *kind == MenuKind::SaveLog)
            SaveLog();
        break;
    default:
        return UIFrameWnd::OnMsg(sender, msg, args);
    }
    return {};
}

void UIWhisperWnd::OnCommand(ButtonId id, const MsgArgs&)
{
    if (id == ButtonId::Ok)
        SendTypedLine();
    else if (id == ButtonId::Close)
        Close();
}

void UIWhisperWnd::SendTypedLine()
{
    const std::string line = TakeTypedLine(*m_edit);
    // TryWhisper gets the line first. Only when it returns false does the line go on to
    // SubmitChatLine.
    if (line.empty() || TryWhisper(m_partner, line))
        return;
    // Two commands take on a meaning of their own here: leaving a chat room closes this window,
    // and saving the chat saves this conversation. An empty result marks them as dealt with; every
    // other command is handed back.
    SubmitChatLine(line, [this](ChatCommand command) -> std::optional<ChatCommand> {
        if (command == ChatCommand::LeaveChatRoom)
            Close();
        else if (command == ChatCommand::SaveChat)
            SaveLog();
        else
            return command;
        return std::nullopt;
    });
}

// A menu's owner is a window id, which this window lacks, so the choice goes by way of the mode.
void UIWhisperWnd::OpenMenu()
{
    m_menuKinds.clear();
    WindowMgr().DeleteWindow(WindowId::Menu); // before the mode is told whose menu comes next
    TextLines entries{GetMsgString(kMsgSaveLog)};
    // Each entry is paired with its kind at the same index. SaveLog must stay first, as
    // NotifyWhisperWnd asks for a save with index 0.
    m_menuKinds.push_back(MenuKind::SaveLog);
    if (!WindowMgr().IsFriendName(m_partner) && Config().serverType != ServerType::InstantEvent) {
        entries.emplace_back(GetMsgString(kMsgAddFriend));
        m_menuKinds.push_back(MenuKind::AddFriend);
    }
    SendToGame(GameMsg::SetWhisperMenu, m_partner);
    OpenContextMenu(WindowId::NoOwner, entries);
}

void UIWhisperWnd::SaveLog()
{
    SaveHistoryLog(*m_history, "Whisper", m_partner, {});
}

void UIWhisperWnd::OnDraw()
{
    ClearDC();
    DrawRoundBox(LocalBounds(), kOutline);
    // The line lies two pixels above the edit, which starts at Height() - 18.
    FillRect({1, Height() - 20, Width() - 2, 1}, kOutline);
    // The cut affects the drawing only; Title() still gives the whole text.
    TextOut({10, 3}, CutToBytes(m_title, kTitleBytes), {.colour = kWhite});
}

void UIWhisperWnd::DrawTransBackground()
{
    Shade({1, 1, Width() - 2, Height()});
    // The title bar gets this tint on top of the shade that already covers the window.
    Shade({1, 1, Width() - 2, kTitleBarHeight}, kTitleShade);
}
