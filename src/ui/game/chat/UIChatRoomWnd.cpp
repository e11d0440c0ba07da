// The chat room window: what it shows, what the typed line becomes, its member menu and its saved state.
#include "ui/game/chat/UIChatRoomWnd.h"

#include "base/Chunks.h"
#include "base/CodePage.h"
#include "base/Text.h"
#include "core/ClientInfo.h"
#include "gamemode/CGameMode.h"
#include "net/Send.h"
#include "replay/ReplayGroup.h"
#include "resource/SoundMgr.h"
#include "script/Messages.h"
#include "session/CSession.h"
#include "session/ChatCommands.h"
#include "ui/controls/UIChatEditCtrl.h"
#include "ui/controls/UIChatHisBox.h"
#include "ui/controls/UIStatic.h"
#include "ui/framework/ChatLines.h"
#include "ui/framework/MessageBoxStyle.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/game/chat/ChatParts.h"

namespace {

// The window keeps its own copy of the room record and a map of member names to roles, and fills
// its title, history and member list from them. Messages from the game arrive in OnMsg and change
// that state; typed lines, menu choices and the close button go out as requests, and the member
// list does not change until a message says so. GetSaveData writes the state as a tagged group and
// Restore replays it through the same SetRoom and AddMember, which makes the order of the tags
// matter.
constexpr int kTop = UIFrameWnd::kTitleBarHeight;
constexpr int kChrome = 38; // the title bar and the input line
constexpr int kMostLineBytes = 70;
constexpr Bgr kOwnerColour{0x808000};
constexpr Bgr kRestored{0xFFFF00};

// ResizeTo hands these limits to ResizeByRule, so the layout has to work at 280 by 120 as well as
// at 512 by 384.
constexpr ResizeRule kSizes{.edge = ResizeEdge::BottomRight,
                            .width = SideRule{.least = 280, .most = 512},
                            .height = SideRule{.least = 120, .most = 384}};

constexpr int kMsgRoomOpened = 64;
constexpr int kMsgPrivateRoom = 89;
constexpr int kMsgOpenRoom = 90;
constexpr int kMsgCannotBlock = 191;

// The save data, a group between the first two tags.
enum Tag {
    // These values are stored in the save data, so changing one makes data already saved
    // unreadable to Restore.
    kBegin = 20500,
    kEnd = 20501,
    kLayout = 20502,
    kTitle = 20503,
    kPassword = 20504,
    kType = 20505,
    kCount = 20506,
    kLimit = 20507,
    kRoomId = 20508,
    kOwnerName = 20510,
    kMemberName = 20511,
};
constexpr size_t kRestoredTextBuffer = 260;

// The lines that tell of a member who came in or left: the name in parentheses, then this.
const std::string& JoinMarker()
{
    return ")님이 입장 하였습니다."_ko;
}

const std::string& LeaveMarker()
{
    return ")님이 퇴장 하였습니다."_ko;
}

// Inside the text, neither at its start nor at its end.
std::optional<size_t> InnerPosition(std::string_view text, std::string_view marker)
{
    const size_t at = text.find(marker);
    // A marker at position 0 is refused, since no name could stand before it.
    return at != std::string_view::npos && at > 0 && at < text.size() ? std::optional(at) : std::nullopt;
}

} // namespace

std::string UIChatRoomWnd::SpeakerOf(std::string_view line, std::string_view playerName)
{
    constexpr size_t kNameBuffer = 24;
    std::string name;
    // The notices are tried before the colon. In "(abc)" plus the rest of the marker, the marker
    // starts at 4 with its parenthesis, so substr(1, 3) gives "abc".
    if (const auto at = InnerPosition(line, JoinMarker()))
        name = line.substr(1, *at - 1);
    else if (const auto left = InnerPosition(line, LeaveMarker()))
        name = line.substr(1, *left - 1);
    else if (const auto colon = InnerPosition(line, " :"))
        name = line.substr(0, *colon);
    name = CutToBytes(name, kNameBuffer);
    return name == playerName ? std::string() : name;
}

void UIChatRoomWnd::OnCreate(int width, int height)
{
    // OnCommand takes Ok as the order to send the typed line.
    m_enterButton = ButtonId::Ok;
    MakeResizer();
    m_input = AddChild<UIChatEditCtrl>({3, height - 18, width - 30, 16},
                                       EditStyle{.maxLength = kMostLineBytes, .background = Bgr::Of(242, 242, 242)});
    WindowMgr().SetFocusEdit(m_input);
    // The same share of the width as MemberListWidth, a fifth: 56 of 280. LayOut repeats the
    // positions set here, so a change to one belongs in both.
    const int members = width * 56 / 280;
    m_history = AddChild<UIChatHisBox2>({1, kTop, width - members - 3, height - kChrome});
    // The history and the member list carry the id Ok as well, so a command that comes in under
    // their id sends the typed line.
    m_history->SetId(ButtonId::Ok);
    m_memberList = AddChild<UIMemberListBox>({width - members - 1, kTop, members, height - kChrome});
    m_memberList->SetId(ButtonId::Ok);
    MakeCloseBtn("/q");
    m_title = AddChild<UIStaticText>({9, 2, width - 30, 15});
    m_title->SetFont(0, 12);
}

void UIChatRoomWnd::OnDraw()
{
    DrawTitleBar({}, false); // the title text starts where the icon would be
    DrawBodyBg(kTop);
    // This fills the one column left between the two boxes. At a width of 280 the history covers 1
    // to 221, the line is at 222 and the member list starts at 223.
    FillRect({Width() - MemberListWidth() - 2, kTop, 1, Height() - kChrome}, GetColorChip(20, 6));
    DrawButtonBar();
}

MsgArg UIChatRoomWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    switch (msg) {
    case WindowMsg::HistoryPageUp:
    case WindowMsg::HistoryPageDown:
        // A history that cannot scroll swallows the page keys: the message counts as handled
        // either way.
        if (m_history->IsScrollable())
            m_history->SendMsg(this, msg == WindowMsg::HistoryPageUp ? WindowMsg::PageUp : WindowMsg::PageDown);
        return {};
    case WindowMsg::Resize:
        ResizeTo(args);
        return {};
    case WindowMsg::SetChatRoomInfo:
        // A null record is ignored and the old title stays.
        if (const auto* room = args[0].Ptr<CHAT_ROOM_INFO>())
            SetRoom(*room);
        return {};
    case WindowMsg::AddChatLine:
        AddChatLine(args[0].Text(), args[1].As<Bgr>());
        return {};
    case WindowMsg::ClearMembers:
        ClearMembers();
        return {};
    case WindowMsg::AddMember:
        AddMember(args[0].Text(), args[1].Int());
        return {};
    case WindowMsg::RemoveMember:
        RemoveMember(args[0].Text());
        return {};
    case WindowMsg::SetMemberRole:
        // Roles travel as plain numbers; kOwner is 0, and the list colours any other number as an
        // ordinary member.
        SetRole(args[0].Text(), args[1].Int());
        return {};
    case WindowMsg::MenuSelected:
        RunMenuEntry(args[0].Int());
        return {};
    case WindowMsg::OpenContextMenu:
        OpenMenu();
        return {};
    case WindowMsg::ApplyRoomLayout:
        AdoptLayoutAndSize(args[0]);
        return {};
    case WindowMsg::SaveLog:
        SaveChatLog();
        return {};
    case WindowMsg::RestoreState:
        Restore(args[0].Record<Bytes>());
        return {};
    default:
        return UIFrameWnd::OnMsg(sender, msg, args);
    }
}

void UIChatRoomWnd::OnCommand(ButtonId id, const MsgArgs& args)
{
    // Closing only asks the game to leave the room; the window does not take itself down here.
    if (id == ButtonId::Ok)
        SendTypedLine();
    else if (id == ButtonId::Close)
        SendToGame(GameMsg::LeaveChatRoom);
    else if (id == ButtonId::SpeakerName)
        WindowMgr().SelectWhisperName(args[1].Text());
}

void UIChatRoomWnd::SetRoom(const CHAT_ROOM_INFO& room)
{
    // LayOut passes m_room itself, so this must stay harmless when source and target are the same
    // record.
    m_room = room;
    // Type 0 is the private room; any other value gets the open room's prefix. A room "abc" with 3
    // of 20 users reads as the prefix, then "abc (3/20)".
    const int prefix = m_room.type == 0 ? kMsgPrivateRoom : kMsgOpenRoom;
    m_title->SetTextWithEllipsis(
        fmt::format("{}{} ({}/{})", GetMsgString(prefix), m_room.title, m_room.userCount, m_room.userLimit));
    Invalidate();
}

// A line to a selected member is whispered to it; any other is said in the room, or is a command. A refused line
// stays in the input.
void UIChatRoomWnd::SendTypedLine()
{
    const std::string line = m_input->GetText();
    // Returning here keeps the text in the input, because clearing it comes last.
    if (line.empty() || RefusesChatLine(line))
        return;
    // The order of the tests matters: with the player's own name selected TryWhisper is not called
    // at all, and when it returns false the line goes on to the room.
    if (const std::string member = SelectedMember(); member == Session().GetPlayerName() || !TryWhisper(member, line))
        SubmitChatLine(line, [](ChatCommand command) {
            // In a room, talk and saving mean the room's.
            if (command == ChatCommand::Chat)
                return ChatCommand::PublicChat;
            return command == ChatCommand::SaveChat ? ChatCommand::SaveChatRoom : command;
        });
    // AddToHistory gets no text passed to it, so it has to run before the input is emptied.
    m_input->AddToHistory();
    m_input->SetText({});
    WindowMgr().SetFocusEdit(m_input);
}

void UIChatRoomWnd::AddChatLine(std::string_view text, Bgr colour)
{
    // The speaker is read from the whole line before it is split, because later pieces no longer
    // hold the name. Each piece is stored with it.
    const std::string speaker = SpeakerOf(text, Session().GetPlayerName());
    // One byte for every 8 pixels of width: 35 at 280 and 64 at 512. The limit is the one at the
    // time the line arrives.
    for (const std::string& piece : SplitTextByBytes(text, Width() * 80 / 640))
        m_history->AddLine(piece, colour, speaker);
}

void UIChatRoomWnd::ResizeTo(const MsgArgs& request)
{
    // The controls are laid out again only when ResizeByRule returns true; otherwise just the snap
    // rectangle is refreshed.
    if (ResizeByRule(kSizes, request))
        LayOut();
    else
        WindowMgr().UpdateSnapRect(this);
}

void UIChatRoomWnd::LayOut()
{
    // Width and height are read after the resize, so this may run only once the window has its new
    // size.
    const int width = Width(), height = Height(), members = MemberListWidth();
    m_input->Move({3, height - 18});
    m_input->Resize({width - 30, 16});
    m_history->Move({1, kTop});
    m_history->Resize({width - members - 3, height - kChrome});
    m_memberList->Move({width - members - 1, kTop});
    m_memberList->SetSize({members, height - kChrome}, false);
    m_title->Resize({width - 30, 12});
    SetRoom(m_room); // the ellipsis follows the width
}

void UIChatRoomWnd::AddMember(const std::string& name, int role)
{
    // The map is the record of who is here and the list box only shows it. New names go to the end
    // of the list; the next RefillMembers puts them in name order.
    m_members[name] = role;
    if (role == kOwner) {
        m_memberList->AddLine(name, kOwnerColour);
        // The owner's line returns before the sound, which is for other members only.
        return;
    }
    m_memberList->AddLine(name, kBlack);
    SoundMgr().PlayWave(ButtonSoundName(), 0, 0, 0, 250, 40, 1.0f);
}

void UIChatRoomWnd::RemoveMember(const std::string& name)
{
    // An unknown name erases nothing, so the list is left as it is.
    if (m_members.erase(name) != 0)
        RefillMembers();
}

void UIChatRoomWnd::SetRole(const std::string& name, int role)
{
    // A role for an unknown name is dropped rather than adding a member.
    if (auto found = m_members.find(name); found != m_members.end())
        found->second = role;
    RefillMembers();
}

void UIChatRoomWnd::ClearMembers()
{
    // List and map are emptied together; otherwise the next refill would bring the old names back.
    m_memberList->ClearItems();
    m_members.clear();
}

void UIChatRoomWnd::RefillMembers()
{
    m_memberList->ClearItems();
    for (const auto& [name, role] : m_members)
        m_memberList->AddLine(name, role == kOwner ? kOwnerColour : kBlack);
    m_memberList->Invalidate();
}

std::string UIChatRoomWnd::SelectedMember() const
{
    // Callers take an empty string to mean that nobody is selected.
    return std::string(m_memberList->LineText(m_memberList->Selection()));
}

void UIChatRoomWnd::OpenMenu()
{
    constexpr int kMsgKick = 127, kMsgMakeOwner = 128, kMsgDetails = 129, kMsgSettings = 126;
    constexpr int kMsgSaveLog = 312, kMsgAddFriend = 358;
    m_menu.Clear();
    // An open menu goes first, even if no new one follows, so that its entries cannot be matched
    // against the refilled m_menu.
    WindowMgr().DeleteWindow(WindowId::Menu);
    const std::string& self = Session().GetPlayerName();
    const auto role = m_members.find(self);
    // Without an entry for the player there is no role to judge by, and so no menu.
    if (role == m_members.end())
        return;
    const bool isOwner = role->second == kOwner;
    const std::string selected = SelectedMember();
    // This is also worked out for an empty selection, but it is used only in the branch for a
    // selected member.
    const bool mayBefriend =
        selected != self && Config().serverType != ServerType::InstantEvent && !WindowMgr().IsFriendName(selected);
    if (selected.empty()) {
        if (isOwner)
            m_menu.Add(GetMsgString(kMsgSettings), MenuCommand::Settings);
        m_menu.Add(GetMsgString(kMsgSaveLog), MenuCommand::SaveLog);
    } else if (m_members.contains(selected)) {
        // An owner gets neither kick nor handover for their own name, but still gets the settings
        // below.
        if (isOwner && selected != self) {
            m_menu.Add(GetMsgString(kMsgKick), MenuCommand::Kick);
            m_menu.Add(GetMsgString(kMsgMakeOwner), MenuCommand::MakeOwner);
        }
        m_menu.Add(GetMsgString(kMsgDetails), MenuCommand::Details);
        if (mayBefriend)
            m_menu.Add(GetMsgString(kMsgAddFriend), MenuCommand::AddFriend);
        if (isOwner)
            m_menu.Add(GetMsgString(kMsgSettings), MenuCommand::Settings);
    }
    m_menu.Open(WindowId::ChatRoom);
}

void UIChatRoomWnd::RunMenuEntry(int entry)
{
    // The menu reports a position, not a command, and the entries differ by role and selection, so
    // m_menu has to translate it.
    const std::optional<MenuCommand> command = m_menu.CommandAt(entry);
    if (!command)
        return;
    // The selection is read again when the entry is chosen. It may have gone since the menu
    // opened, which is why the commands that need a name check for an empty one.
    const std::string selected = SelectedMember();
    switch (*command) {
    case MenuCommand::Kick:
        if (!selected.empty())
            SendToGame(GameMsg::ChatRoomKick, selected);
        return;
    case MenuCommand::MakeOwner:
        if (!selected.empty())
            SendToGame(GameMsg::ChatRoomSetOwner, selected);
        return;
    case MenuCommand::Settings:
        // The settings window gets a pointer to the game mode's record, not to this window's copy.
        // Without a mode nothing opens.
        if (const CGameMode* mode = GameMode())
            WindowMgr().MakeAndSend(WindowId::ChatRoomChange, WindowMsg::SetChatRoomInfo, &mode->m_chatRoomInfo);
        return;
    case MenuCommand::Details:
        // This entry only shows a fixed message; it sends nothing.
        TellPlayer(GetMsgString(kMsgCannotBlock));
        return;
    case MenuCommand::SaveLog:
        return SaveChatLog();
    case MenuCommand::AddFriend:
        if (!selected.empty())
            SendNameRequest(selected);
        return;
    }
}

void UIChatRoomWnd::SaveChatLog()
{
    SaveHistoryLog(*m_history, "Chat", m_room.title, "");
}

// The password stays out of the save data, which goes into replay files.
std::vector<uint8_t> UIChatRoomWnd::GetSaveData()
{
    ChunkWriter state;
    state.Mark(kBegin);
    ByteWriter layout;
    const Rect rect = m_layout ? m_layout->rect : Rect{};
    // A negative position survives the unsigned form: -5 is written as 0xFFFFFFFB and read back
    // with I32 as -5. Without a layout record four zeros are written, so the chunk keeps its size.
    layout.U32(rect.x).U32(rect.y).U32(rect.width).U32(rect.height);
    state.Chunk(kLayout, layout.Data());
    // The password's tag is written with no text behind it.
    state.Text(kTitle, m_room.title).Mark(kPassword);
    state.U32(kType, m_room.type).U32(kCount, m_room.userCount).U32(kLimit, m_room.userLimit);
    // The room id must follow the other room settings, because Restore refreshes the window when
    // it meets this tag.
    state.U32(kRoomId, m_room.roomId);
    // Owners go first in a pass of their own, since Restore empties the member list at an owner's
    // tag. In the map's name order, members that sort before the owner would be lost.
    for (const int wanted : {kOwner, kMember}) {
        for (const auto& [name, role] : m_members) {
            // Any role but kOwner is saved as a member, so a role of 2 would come back as kMember.
            if ((role == kOwner) == (wanted == kOwner))
                state.Text(wanted == kOwner ? kOwnerName : kMemberName, name);
        }
    }
    return state.Mark(kEnd).Take();
}

void UIChatRoomWnd::Restore(const std::vector<uint8_t>& state)
{
    ChunkReader chunks(state);
    // Data that does not start with the group's tag is left alone, before any message is shown or
    // state changed.
    if (chunks.PeekTag() != kBegin)
        return;
    ShowAndPrintChatMsg(kMsgRoomOpened, kRestored);
    // Each setting goes into the window's record and into the mode's, which the window then takes whole.
    CGameMode* mode = GameMode();
    CHAT_ROOM_INFO withoutMode = m_room;
    // Without a game mode the reference binds to a local copy, so setBoth and SetRoom need no case
    // for it.
    CHAT_ROOM_INFO& modeRoom = mode ? mode->m_chatRoomInfo : withoutMode;
    const auto setBoth = [&](auto field, auto value) {
        m_room.*field = value;
        modeRoom.*field = value;
    };
    ReadGroup(kBegin, state, [&](const TaggedChunk& chunk) {
        const std::string text = BufferedText(chunk.data, kRestoredTextBuffer);
        switch (chunk.tag) {
        case kLayout:
            // The offsets follow the order in which GetSaveData writes x, y, width and height.
            // Only the layout record changes here; the window is not moved.
            if (m_layout)
                m_layout->rect = {chunk.data.I32(0), chunk.data.I32(4), chunk.data.I32(8), chunk.data.I32(12)};
            break;
        case kTitle:
            setBoth(&CHAT_ROOM_INFO::title, text);
            break;
        case kPassword:
            setBoth(&CHAT_ROOM_INFO::password, text);
            break;
        case kType:
            setBoth(&CHAT_ROOM_INFO::type, chunk.Int());
            break;
        case kCount:
            setBoth(&CHAT_ROOM_INFO::userCount, chunk.Int());
            break;
        case kLimit:
            setBoth(&CHAT_ROOM_INFO::userLimit, chunk.Int());
            break;
        case kRoomId:
            setBoth(&CHAT_ROOM_INFO::roomId, chunk.Int());
            // The whole record is taken over, including fields that have no tag. Settings read
            // after this point would not show in the title until the next SetRoom.
            SetRoom(modeRoom);
            break;
        case kOwnerName:
            // Starting a fresh list here keeps members from before the restore out of it, and
            // works because the owner's tag precedes the members'.
            ClearMembers();
            AddMember(text, kOwner);
            break;
        case kMemberName:
            AddMember(text, kMember);
            break;
        default:
            // Tags without a case are skipped.
            break;
        }
    });
}
