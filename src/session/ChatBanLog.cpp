// The log file is a 32-bit count and the records: two names with their lengths, then five 32-bit numbers.
#include "session/ChatBanLog.h"

#include "base/Clock.h"
#include "base/Format.h"
#include "base/Text.h"
#include "core/DateTime.h"
#include "core/File.h"
#include "session/CSession.h"
#include "ui/framework/MessageBoxStyle.h"

namespace {

// Keeps the session's list of chat bans and the log file in step. A new ban goes to the end of
// both, while removing a ban and saving write the file anew from the list. Loading adds to the
// list without clearing it, so it belongs before the first new ban and should run once. ParseLog
// and WriteRecord must agree on the order and size of the fields, since the file carries no
// description of them.
constexpr std::string_view kLogFile = "ProhibitionLog.gd";
constexpr std::string_view kReadableFile = "ProhibitionLog.txt";
constexpr size_t kNameSize = 32; // with its zero byte

std::vector<ChatBanRecord>& Log()
{
    return Session().m_chat.banLog;
}

// Cuts to 31 bytes, which with the zero byte just fits the limit that ReadName accepts.
// CountChatBansOn must cut the player's name in the same way, or a long name would never equal its
// logged form.
std::string LoggedName(std::string_view name)
{
    return std::string(CutToBytes(name, kNameSize - 1));
}

// Middle and low must each fit in 8 bits, or they spill into their neighbour. The date 2024, 3, 15
// becomes 0x07E8030F, which WriteReadableLine takes apart with the same shifts.
uint32_t Pack(int high, int middle, int low)
{
    return high << 16 | middle << 8 | low;
}

Bytes ReadLogFile()
{
    return LoadFile(kLogFile, FileRoot::Client, FileSource::Disk).value_or(Bytes());
}

void WriteFile(std::string_view name, ByteView bytes)
{
    CFile file;
    if (file.Create(name) && file.Write(bytes))
        file.Close();
}

// A name that fills its whole field without a zero byte loses its last character, so that it is written back with
// one and read again.
std::string ReadName(ByteReader& reader)
{
    const uint32_t size = reader.U32();
    // The stored size counts the zero byte, so 32 passes and 33 fails the reader, which ends the
    // loop in ParseLog.
    if (size > kNameSize)
        reader.Fail();
    return LoggedName(reader.Text(size));
}

std::vector<ChatBanRecord> ParseLog(ByteView bytes)
{
    std::vector<ChatBanRecord> records;
    ByteReader reader(bytes);
    // The count only limits the loop. If the file ends early, the records read until then are
    // kept.
    for (uint32_t left = reader.U32(); left > 0; --left) {
        ChatBanRecord record;
        record.targetName = ReadName(reader);
        record.giverName = ReadName(reader);
        for (uint32_t* field : {&record.targetId, &record.targetValue, &record.minutes, &record.date, &record.time})
            *field = reader.U32();
        // Tested once the whole record has been read, so a partly read one is never added.
        if (!reader.Ok())
            break;
        records.push_back(std::move(record));
    }
    return records;
}

void WriteRecord(ByteWriter& out, const ChatBanRecord& record)
{
    // The length includes the zero byte: "abc" is written as 4 and then four bytes.
    for (const std::string* name : {&record.targetName, &record.giverName})
        out.U32(name->size() + 1).TerminatedText(*name);
    out.U32(record.targetId).U32(record.targetValue).U32(record.minutes).U32(record.date).U32(record.time);
}

void WriteLogFile(const std::vector<ChatBanRecord>& records)
{
    ByteWriter out;
    out.U32(records.size());
    for (const ChatBanRecord& record : records)
        WriteRecord(out, record);
    WriteFile(kLogFile, out.Data());
}

// The stored records stay byte for byte, also those that a second client added since the file was read.
void AppendToLogFile(const ChatBanRecord& record)
{
    const Bytes bytes = ReadLogFile();
    const ByteView stored(bytes);
    const bool hasCount = stored.Has(0, sizeof(uint32_t));
    ByteWriter out;
    // A stored count of 2 becomes 3 and the old records follow unchanged. A file too short to hold
    // a count starts again at 1.
    out.U32(hasCount ? stored.U32(0) + 1 : 1);
    if (hasCount)
        out.Append(stored.Sub(sizeof(uint32_t)).Span());
    WriteRecord(out, record);
    WriteFile(kLogFile, out.Data());
}

void WriteReadableLine(ByteWriter& out, const ChatBanRecord& record)
{
    out.TerminatedText(record.targetName).Append(" - ").TerminatedText(record.giverName);
    out.Append(fmt::format(" - {} - {} - ", record.targetId, record.targetValue));
    // The shifts bind tighter than the masks, so each masked part is one byte of the packed
    // number.
    out.Append(FormatString("%d분채금\t%d년 %d월 %d일\t%d시 %d분 %d초\r\n"_ko, record.minutes, record.date >> 16,
                            record.date >> 8 & 0xff, record.date & 0xff, record.time >> 16, record.time >> 8 & 0xff,
                            record.time & 0xff));
}

} // namespace

void LoadChatBanLog()
{
    for (ChatBanRecord& record : ParseLog(ReadLogFile()))
        Log().push_back(std::move(record));
}

void AppendChatBanLog(const ChatBanTarget& target, uint32_t minutes)
{
    const DateParts now = CDateTime(WallTime()).GetParts();
    Log().push_back({.targetId = target.id,
                     .targetValue = target.value,
                     .minutes = minutes,
                     .date = Pack(now.year, now.month, now.day),
                     .time = Pack(now.hour, now.minute, now.second),
                     .targetName = LoggedName(target.name),
                     .giverName = LoggedName(Session().GetPlayerName())});

    // Only the record just added goes to the file; the rest of the list is not written here.
    AppendToLogFile(Log().back());
}

void RemoveChatBanRecord(uint32_t targetId, uint32_t minutes)
{
    // Records are added at the end, so searching from the back meets the target's latest ban
    // first.
    const auto latest = std::find_if(Log().rbegin(), Log().rend(),
                                     [&](const ChatBanRecord& record) { return record.targetId == targetId; });
    if (latest == Log().rend())
        return TellPlayer("채팅 로그 삭제 실패 : 채팅 금지를 준 기록이 없습니다."_kotext);
    // A 30-minute ban stays when the reduction is 20 and goes when it is 30 or more.
    if (latest->minutes > minutes)
        return TellPlayer("채팅 로그 삭제 안함 : 마이너스 된 시간이 기존의 채팅 금지 시간보다 짧습니다."_kotext);
    // The base of a reverse iterator lies one element behind the one it refers to, so it has to
    // step back before erasing.
    Log().erase(std::prev(latest.base()));
    WriteLogFile(Log());
    TellPlayer("채팅 로그 삭제 성공"_kotext);
}

int CountChatBansOn(const ChatBanTarget* target)
{
    if (!target)
        return -1;
    // The session remembers this value even when the count turns out to be 0.
    Session().m_chat.banTargetValue = target->value;
    const std::string giver = LoggedName(Session().GetPlayerName());
    return static_cast<int>(std::count_if(Log().begin(), Log().end(), [&](const ChatBanRecord& record) {
        // Matched by value and not by id, because the value is what recognises the player on a
        // later visit.
        return record.giverName == giver && record.targetValue == target->value;
    }));
}

void SaveChatBanLog()
{
    // Leaving here also keeps the files of an earlier session as they are.
    if (Log().empty())
        return;
    WriteLogFile(Log());
    ByteWriter readable;
    for (const ChatBanRecord& record : Log())
        WriteReadableLine(readable, record);
    WriteFile(kReadableFile, readable.Data());
}
