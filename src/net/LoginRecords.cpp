// Decoding the log-in records, field by field.
#include "net/LoginRecords.h"

#include "base/Numeric.h"
#include "script/Messages.h"

#include <fmt/format.h>

namespace {

// U32 reads the lowest byte first, so the value is swapped: the bytes 00 00 00 64 are read as
// 0x64000000 and become 100.
uint32_t BigEndianAt(ByteView bytes, size_t offset)
{
    return __builtin_bswap32(bytes.U32(offset));
}

// Gives the message hours, minutes and seconds as three numbers: 3725 seconds become 1, 2 and 5.
std::string WithDuration(int message, uint32_t seconds)
{
    return FormatMsg(message, seconds / 3600, seconds / 60 % 60, seconds % 60);
}

} // namespace

// Takes six bytes in all, which is why the name in a server record starts at offset 6.
SERVER_ADDR DecodeServerAddress(ByteView bytes, size_t offset)
{
    return {
        fmt::format("{}.{}.{}.{}", bytes.U8(offset), bytes.U8(offset + 1), bytes.U8(offset + 2), bytes.U8(offset + 3)),
        bytes.U16(offset + 4)};
}

// The record must hold all 32 bytes, as the last field takes bytes 30 and 31.
SERVER_INFO SERVER_INFO::Decode(ByteView record)
{
    return {.address = DecodeServerAddress(record, 0),
            .name = record.Text(6, 20),
            .userCount = record.U16(26),
            .state = record.U16(28),
            .property = record.U16(30)};
}

CHARACTER_INFO CHARACTER_INFO::Decode(ByteView record, int sex)
{
    // Designated initialisers must follow the order of the declarations, so the offsets jump
    // about. The last field ends at 140 + 4 = 144, the record's size. The record has no sex, so
    // the caller passes it in.
    CHARACTER_INFO character{
        .gid = record.U32(0),
        .name = record.Text(78, kNameSize),
        .slot = record.U8(108),
        .recordByte = record.U8(109),
        .look = {.job = record.I16(56),
                 .sex = sex,
                 .headStyle = record.I16(58),
                 .weapon = record.I16(60),
                 .shield = record.I16(68),
                 .accessory = record.I16(66),
                 .accessory2 = record.I16(70),
                 .accessory3 = record.I16(72),
                 .robe = record.I32(132),
                 .headPalette = record.I16(74),
                 .bodyPalette = record.I16(76)},
        .level = record.I16(62),
        .jobLevel = record.I32(16),
        .exp = record.I32(4),
        .jobExp = record.I32(12),
        .money = record.I32(8),
        .hp = record.I32(42),
        .maxHp = record.I32(46),
        .sp = record.I16(50),
        .maxSp = record.I16(52),
        .speed = record.I16(54),
        .statusPoint = record.I16(40),
        .skillPoint = record.I16(64),
        .standing = record.I32(32),
        .manner = record.I32(36),
        .states = {record.U32(20), record.U32(24), record.U32(28)},
        .mapName = record.Text(112, 16),
        .deleteTime = record.U32(128),
        .movesLeft = record.I32(136),
        .renamesLeft = record.I32(140),
    };
    // One byte for each stat, starting right after the name, which ends at 78 + 24 = 102.
    for (int stat = 0; stat < kStatCount; ++stat)
        character.stats[stat] = record.U8(102 + stat);
    // The reborn first classes share their sprites with the plain ones, and differ by palette.
    if (InRange(character.look.job, 4001, 4007))
        character.look.bodyPalette = std::max(character.look.bodyPalette, 1);
    return character;
}

BillingInfo BillingInfo::Decode(ByteView block)
{
    // Byte 0 is skipped. The three numbers fill bytes 1 to 12, so the block needs at least 13
    // bytes.
    return {BigEndianAt(block, 1), BigEndianAt(block, 5), BigEndianAt(block, 9)};
}

std::string BillingInfo::Text() const
{
    switch (kind) {
    case 100: // personal: flat rate, metered, free, trial
        // Whole minutes, rounded down: 3599 seconds show as 59.
        return FormatMsg(533, firstTime / 60);
    case 200:
        return WithDuration(534, firstTime);
    case 300:
        return GetMsgString(535);
    case 400:
        // Shows the span between the two times: 1800 and 5400 give 3600 seconds, or 1, 0 and 0.
        return WithDuration(536, secondTime - firstTime);
    case 500: // internet cafe: flat rate or metered, trial, free
        // The second time counts only when the first is zero: 0 and 90 give message 538 with 0, 1
        // and 30.
        return firstTime != 0 ? WithDuration(537, firstTime) : WithDuration(538, secondTime);
    case 600:
        return GetMsgString(539);
    case 700:
        return GetMsgString(540);
    case 800: // a metered site
        return GetMsgString(541);
    default:
        return GetMsgString(100);
    }
}
