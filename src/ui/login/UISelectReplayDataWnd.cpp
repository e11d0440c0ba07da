// The replay file chooser.
#include "ui/login/UISelectReplayDataWnd.h"

#include "base/Format.h"
#include "base/Numeric.h"
#include "base/Text.h"
#include "core/ClientInfo.h"
#include "core/ModeMsg.h"
#include "net/LoginMsg.h"
#include "replay/CReplayFileList.h"
#include "replay/CReplayMgr.h"
#include "script/Messages.h"
#include "ui/controls/UIStatic.h"
#include "ui/framework/MessageBoxStyle.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/login/LoginPrompts.h"
#include "ui/login/UIReplayControls.h"

namespace {

// Lists the replay files, shows the header of the selected one and starts its playback. Messages
// to OnMsg fill the list and move its selection; ShowFileInfo then brings the replay file list's
// own selection into line with the list box, and Play relies on that to open the same file. The
// replay manager holds the header that was read last, and both the description and the server
// check take it from there. The outcome leaves as a message to the log-in mode, except for Exit,
// which only closes the window once the player has confirmed.
constexpr ButtonId kChooseServer{363};
constexpr int kExitX = 234;
constexpr int kInfoTop = 35;
constexpr int kInfoStep = 15;
constexpr size_t kLongestInfo = 99;
constexpr Bgr kInfoColour = Bgr::Of(100, 100, 200);

constexpr int kMsgServerLine = 1964;
constexpr int kMsgNameLine = 1965;
constexpr int kMsgMapLine = 1966;
constexpr int kMsgDateLine = 1967;
constexpr int kMsgLengthLine = 1968;
constexpr int kMsgUnreadable = 1969;
constexpr int kMsgOtherServer = 1970;
constexpr int kMsgTitle = 2084;
constexpr int kMsgInfoCaption = 2085;
constexpr int kMsgListCaption = 2086;

// By the server type of the client that recorded the file.
constexpr std::string_view kServerNames[] = {"Primary", "Pelmor", "Local", "InstantEvent", "PVP", "PK"};

// The type comes out of a file, so it may lie outside the table; the null pointer from ElementAt
// then turns into the fallback text.
std::string_view ServerName(int serverType)
{
    const std::string_view* name = ElementAt(kServerNames, serverType);
    return name ? *name : "Data Error";
}

// The words pack their fields a byte or two at a time; GetPlayTime gives hours, minutes and seconds the same way.
int Field(uint32_t word, int shift, uint32_t mask = 0xFF)
{
    // The shift binds tighter than the mask, so the field is moved down first and cut afterwards.
    // For the length 0x1E050001, shift 0 with mask 0xFFFF gives 1 hour, shift 16 gives 5 minutes
    // and shift 24 gives 30 seconds.
    return static_cast<int>(word >> shift & mask);
}

std::array<std::string, UISelectReplayDataWnd::kInfoLines> DescribeOpenedFile()
{
    const CReplayMgr& replay = ReplayMgr();
    const ReplaySessionInfo& info = replay.Info();
    const uint32_t date = replay.DateWord();
    const uint32_t time = replay.TimeWord();
    const uint32_t length = replay.GetPlayTime();
    // The order here is the order on screen, since ShowFileInfo puts text n into line n. The date
    // keeps its first field in the low 16 bits, while the fields of the time start at bit 8 and
    // its lowest byte is not shown.
    return {FormatMsg(kMsgServerLine, ServerName(info.serverType)), FormatMsg(kMsgNameLine, info.playerName),
            FormatMsg(kMsgMapLine, info.mapName),
            FormatMsg(kMsgDateLine, Field(date, 0, 0xFFFF), Field(date, 16), Field(date, 24), Field(time, 8),
                      Field(time, 16), Field(time, 24)),
            FormatMsg(kMsgLengthLine, Field(length, 0, 0xFFFF), Field(length, 16), Field(length, 24))};
}

} // namespace

void UISelectReplayDataWnd::OnCreate(int width, int height)
{
    m_list = AddChild<UIReplayListBox>({6, 127, width - 12, height - 170});
    m_list->m_background = Bgr::Of(240, 240, 240);
    // The list shares its id with the OK button, so a command carrying the list's id ends in Play
    // as well.
    m_list->SetId(ButtonId::Ok);
    AddButtons({{"btn_ok", ButtonId::Ok, {189, height - 25}},
                {"btn_cancel", ButtonId::Cancel},
                {"login_interface\\btn_exit", ButtonId::Exit, {kExitX, height - 25}},
                {"replay_interface\\btn_selectserver", kChooseServer}});
    m_exitButton = FindButton(ButtonId::Exit);
    m_enterButton = ButtonId::Ok;
    // With a step of 15 the five lines start at 35, 50, 65, 80 and 95.
    for (int line = 0; line < kInfoLines; ++line) {
        m_info[line] = AddChild<UIStaticText>({12, kInfoTop + line * kInfoStep, width - 12, 15});
        m_info[line]->SetTextColor(kInfoColour);
    }
}

void UISelectReplayDataWnd::OnDraw()
{
    DrawTitleBar(GetMsgString(kMsgTitle), true);
    DrawBodyBg();
    DrawButtonBar(2);
    // The panel behind the info lines has to follow the body background, which would otherwise
    // cover it.
    FillRect({6, 32, 268, 77}, Bgr(0xE7E7E7));
    TextOut({6, 19}, GetMsgString(kMsgInfoCaption));
    TextOut({6, 112}, GetMsgString(kMsgListCaption));
}

// Opening the file reads its header into the replay manager, which keeps it after the file is closed again.
void UISelectReplayDataWnd::ShowFileInfo()
{
    // All texts start empty, so every call also wipes what the previous file left in the lines.
    std::array<std::string, kInfoLines> texts;
    // No line chosen in the list shows nothing, whatever file the file list chose before.
    const int chosen = m_list->Selection();
    // The row number serves directly as the index into the file list, so both must keep the same
    // order.
    ReplayFileList().Select(chosen);
    if (chosen >= 0) {
        if (ReplayFileList().Open(kReplayRead) == 1) {
            ReplayMgr().CloseFile();
            texts = DescribeOpenedFile();
        } else {
            // Index 1 is the line that otherwise shows the player's name; the other four stay
            // blank.
            texts[1] = GetMsgString(kMsgUnreadable);
        }
    }
    // Header texts can be of any length, so each is cut to 99 bytes before it is fitted to its
    // line.
    for (int line = 0; line < kInfoLines; ++line)
        m_info[line]->SetTextWithEllipsis(CutToBytes(texts[line], kLongestInfo));
    Invalidate();
}

void UISelectReplayDataWnd::Play()
{
    if (m_list->Selection() == UIListBox::kNoLine)
        return;
    // Repeats the selection in the file list, so that the next Open gets the row chosen now. It
    // closes the file again after reading, which is why playback needs an Open of its own.
    ShowFileInfo();
    if (ReplayFileList().Open(kReplayRead) != 1)
        return TellPlayer(GetMsgString(kMsgUnreadable));
    const ServerType recordedOn = static_cast<ServerType>(ReplayMgr().Info().serverType);
    // A client of type Local plays files from any server type; every other client needs an exact
    // match, so a file recorded on Local is refused elsewhere.
    if (Config().serverType != recordedOn && Config().serverType != ServerType::Local) {
        // Both refusals leave no file open and keep the window up for another choice; only an
        // accepted file stays open for playback.
        ReplayMgr().CloseFile();
        return TellPlayer(GetMsgString(kMsgOtherServer));
    }
    SendToLogin(LoginMsg::StartReplay);
    WindowMgr().PostDeleteWnd(this);
    PlayButtonSound();
}

MsgArg UISelectReplayDataWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    switch (msg) {
    case WindowMsg::AddItem:
        m_list->AddItem(args[0].Text());
        return {};
    case WindowMsg::KeyUp:
    case WindowMsg::KeyDown:
        // The list handles the key first, because ShowFileInfo reads the selection that the key
        // may have changed.
        m_list->SendMsg(this, msg);
        ShowFileInfo();
        return {};
    case WindowMsg::Select:
        m_list->SendMsg(this, msg, args[0]);
        ShowFileInfo();
        return {};
    case WindowMsg::ReplayLineClicked:
        ShowFileInfo();
        return {};
    case WindowMsg::ShowExitButton:
        m_exitButton->Place({kExitX, m_exitButton->Y()});
        return {};
    default:
        return UIFrameWnd::OnMsg(sender, msg, args);
    }
}

void UISelectReplayDataWnd::OnCommand(ButtonId id, const MsgArgs&)
{
    if (id == ButtonId::Ok) {
        Play();
    } else if (id == ButtonId::Cancel || id == kChooseServer) {
        ReplayMgr().SetState(kReplayIdle);
        WindowMgr().PostDeleteWnd(this);
        SendToLogin(LoginMsg::CancelReplayList);
    } else if (id == ButtonId::Exit && AskToQuit()) {
        WindowMgr().PostDeleteWnd(this);
    }
}
