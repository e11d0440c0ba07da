// What the files of packet handlers share.
#include "gamemode/packets/Handlers.h"

#include "base/Text.h"
#include "replay/CReplayMgr.h"
#include "script/Messages.h"
#include "ui/framework/MessageBoxStyle.h"
#include "ui/framework/SendToWindow.h"
#include "ui/framework/UIWindowMgr.h"

// Turns raw packet values into what the handlers act on: a map field into a bare file name, a
// result code into a chat line or a box by way of a table row, a job number into its base class or
// fixed sex. HoldReplayForMapChange moves a running recording or playback into its held state.
std::string MapNameAt(const ByteView& bytes, size_t offset)
{
    constexpr size_t kExtensionSize = 4;
    std::string name = bytes.Text(offset, kMapNameSize);
    // The sizes are unsigned, so without the min a three-letter name would wrap to a huge length;
    // it becomes empty instead.
    name.resize(name.size() - std::min(name.size(), kExtensionSize));
    return SanitizeFileName(name);
}

bool TellResult(std::span<const ResultLine> rows, int code, std::initializer_list<MsgArg> args)
{
    const ResultLine* row = FindRow(rows, &ResultLine::code, code);
    if (!row)
        return false;
    const std::string& message = GetMsgString(row->message);
    const std::string text = args.size() == 0 ? message : FormatList(message, args);
    if (row->telling == Telling::Box)
        TellPlayer(text);
    else if (row->telling == Telling::ShownChat)
        ShowAndPrintChat(text, row->colour, row->kind);
    else
        PrintChat(text, row->colour, row->kind);
    return true;
}

int CGameMode::GetSexByJob(int job, int sex)
{
    // These jobs fix the sex, whatever was passed in.
    if (IsOneOf(job, 19, 4020, 4042, 4068, 4075, 4104))
        return kMale;
    return IsOneOf(job, 20, 4021, 4043, 4069, 4076, 4105) ? kFemale : sex;
}

int CGameMode::GetBaseJobClass(int job)
{
    constexpr int kFirstBranch[] = {7, 9, 11, 8, 10, 12};
    constexpr int kSecondBranch[] = {14, 16, 19, 20, 15, 18, 17};
    constexpr int kMountedKnight = 13; // has no class of its own

    for (int first : {4001, 4023}) {
        // Offset 13 matches no later table either, so 4014 comes back as 4014, while 4008 gives 7.
        if (InRange(job, first, first + 20) && job - first != kMountedKnight)
            return job - first;
    }
    for (int first : {4054, 4060, 4096}) {
        // The offset picks the class: 4056 - 4054 = 2 gives 11. A 64-bit difference cannot
        // overflow.
        if (const int* base = ElementAt(kFirstBranch, int64_t{job} - first))
            return *base;
    }
    for (int first : {4066, 4073, 4102}) {
        if (const int* base = ElementAt(kSecondBranch, int64_t{job} - first))
            return *base;
    }
    if (IsOneOf(job, 4045, 4190, 4191))
        return 23;
    if (job == 4215)
        return 24;
    return IsOneOf(job, 4211, 4212) ? 25 : job;
}

void HoldReplayForMapChange()
{
    CReplayMgr& replay = ReplayMgr();
    if (replay.State() == kReplayRecording) {
        replay.SetState(kReplayRecordingHeld);
        // Must come before DeleteWindow, while the window still exists to take the message.
        SendToWindow(WindowId::ReplayRecControl, WindowMsg::RememberPosition);
        WindowMgr().DeleteWindow(WindowId::ReplayRecControl);
    } else if (replay.State() == kReplayPlaying) {
        replay.SetState(kReplayPlayingHeld);
    }
}
