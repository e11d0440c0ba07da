// Time that runs out: the account's payment plan, rented items, and a map's timer.
#include "base/Clock.h"
#include "base/CodePage.h"
#include "base/Text.h"
#include "core/ClientInfo.h"
#include "core/DateTime.h"
#include "gamemode/LargeDigits.h"
#include "gamemode/Notices.h"
#include "gamemode/packets/Answers.h"

namespace {

// Each service words these two for its own purpose.
constexpr int kMsgFirstPlanText = 1124;
// China uses this one as the format for a plan by hours, while Brazil and Vietnam use it as a
// ready text in RatesText.
constexpr int kMsgSecondPlanText = 1125;

// One account's plan as Zc_PcCafeInfo reads it. The end date and the seconds left are separate
// limits, and the wording depends on which of them are still running: both, one or neither.
struct Plan {
    // Either a plain number or, from 0x8000 to 0x80FF, a set of bits that CafePlanText reads.
    uint32_t kind = 0;
    uint32_t endTime = 0; // seconds since 1970
    // Signed, because a negative value has a meaning of its own: PersonalPlanText and LimitsText
    // then give no text.
    int secondsLeft = 0;

    // Judged against the clock at the time of the call. An endTime of 0 lies in 1970 and so counts
    // as no end date.
    bool EndsAhead() const { return !CDateTime(endTime).IsPast(); }

    std::string WithTimeLeft(std::string_view format) const
    {
        // Splits the seconds into hours, minutes and seconds: 3725 gives 1, 2 and 5.
        return FormatString(format, secondsLeft / 3600, secondsLeft % 3600 / 60, secondsLeft % 60);
    }

    std::string WithEnd(std::string_view format) const
    {
        const DateParts end = CDateTime(endTime).GetParts();
        // All six parts are passed to every format; the one in EndDayText uses just the first
        // three.
        return FormatString(format, end.year, end.month, end.day, end.hour, end.minute, end.second);
    }

    std::string TimeLeftText() const { return WithTimeLeft("남은시간 : %d 시간 %d 분 %d 초"_kotext); }
    std::string EndDayText() const { return WithEnd("종료일시 : %04d/%02d/%02d "_kotext); }
};

// In brackets and with a blank in front; empty when neither limit is running.
std::string LimitsText(const Plan& plan)
{
    if (plan.secondsLeft > 0)
        return fmt::format(" ({}{})", plan.EndsAhead() ? plan.EndDayText() + ", " : "", plan.TimeLeftText());
    // The date stands alone only when secondsLeft is exactly 0. A negative value gives an empty
    // text even if the end date is still ahead.
    return plan.secondsLeft == 0 && plan.EndsAhead() ? fmt::format(" ({})", plan.EndDayText()) : "";
}

// Picks one of four wordings: mixed plan when both limits run, metered plan when there are only
// seconds, flat-rate plan with its full end date when there is only a date, and free plan when
// there is neither.
std::string PersonalPlanText(const Plan& plan)
{
    if (plan.secondsLeft < 0)
        return {};
    if (plan.secondsLeft > 0) {
        return (plan.EndsAhead() ? "귀하는 혼합요금제 사용자 입니다."_kotext
                                 : "귀하는 정량요금제 사용자 입니다."_kotext) +
               LimitsText(plan);
    }
    // secondsLeft can only be 0 from here on, so the end date alone decides.
    if (!plan.EndsAhead())
        return "귀하는 무료요금제 사용자 입니다."_kotext;
    return plan.WithEnd(
        "귀하는 정액요금제 사용자 입니다. (종료일시 : %04d 년 %02d 월 %02d 일 %02d 시 %02d 분 %02d 초)"_kotext);
}

// Builds the text from the low bits of the kind, grades first. For example, 0x8023 gives the
// silver grade, the premium plan and Exp UP, followed by the limits.
std::string CafePlanText(const Plan& plan)
{
    enum : uint32_t {
        kPremium = 0x01,
        kExpUp = 0x02,
        kItemUp = 0x04,
        kDeathDown = 0x08,
        kAdvanced = 0x10,
        kSilver = 0x20,
        kGold = 0x40,
        kSpecial = 0x80,
    };
    const auto with = [&](uint32_t bit, const std::string& text) { return plan.kind & bit ? text : ""; };
    std::string text = with(kSilver, "(PC방-실버) "_kotext) + with(kGold, "(PC방-골드) "_kotext) +
                       with(kSpecial, "(PC방-스페셜) "_kotext);
    // Without the premium bit the grades are all there is to tell, and the limits are left out.
    if (!(plan.kind & kPremium))
        return text;
    text += "프리미엄 정액 요금제"_kotext;
    // The advanced package replaces the list of single bonuses and also ends the text before the
    // limits.
    if (plan.kind & kAdvanced)
        return text + " + Advanced Package";
    return text + with(kExpUp, " + Exp UP") + with(kItemUp, " + Item UP") + with(kDeathDown, " + Death Down") +
           LimitsText(plan);
}

std::string PlanText(const Plan& plan)
{
    constexpr uint32_t kByDays = 1, kByHours = 2, kPersonal = 100, kUndisclosed = 1000, kFreeTrial = 10000;
    constexpr uint32_t kSecondsPerDay = 86400;
    // China numbers its plans separately, so it must be handled before the kinds below; its other
    // kinds give an empty text.
    if (IsService(ServiceType::China)) {
        // Whole days plus one, so a day that has begun counts: 86399 gives 1 and 86400 gives 2.
        if (plan.kind == kByDays)
            return FormatMsg(kMsgFirstPlanText, plan.endTime / kSecondsPerDay + 1);
        return plan.kind == kByHours ? plan.WithTimeLeft(GetMsgString(kMsgSecondPlanText)) : "";
    }
    if (plan.kind == kPersonal)
        return PersonalPlanText(plan);
    if (plan.kind == kUndisclosed)
        return "PC방의 요금제 정보는 요청할 수 없습니다."_kotext;
    if (plan.kind == kFreeTrial)
        return "귀하는 Pelmor 2시간 무료요금제 사용자 입니다."_kotext;
    // A kind outside the range of bit sets is reported as a failed request for billing
    // information.
    return InRange(plan.kind, 0x8000, 0x80FF) ? CafePlanText(plan) : "과금정보 요청에 실패 했습니다."_kotext;
}

void Zc_PcCafeInfo(CGameMode&, const PacketView& packet)
{
    constexpr size_t kMostBytes = 255;
    const std::string line = PlanText({.kind = packet.U32(2), .endTime = packet.U32(6), .secondsLeft = packet.I32(10)});
    PrintChat(CutToBytes(line, kMostBytes), kChatWhite);
}

void Zc_PlanTimeLeft(CGameMode&, const PacketView& packet)
{
    // The formats take minutes and seconds, with no hours: 3725 seconds are told as 62 and 5.
    static const std::map<uint32_t, std::string> kKoreanPlans = {
        {100, "개인 정액제 시간이 %d분 %d초 남았습니다."_kotext},
        {200, "개인 정량제 시간이 %d분 %d초 남았습니다."_kotext},
        {300, "PC방 정량제 시간이 %d분 %d초 남았습니다."_kotext},
    };
    const int seconds = packet.I32(6);
    // Null for a kind that is not in the table; Korea then prints nothing.
    const std::string* korean = FindValue(kKoreanPlans, packet.U32(2));
    // Indonesia ignores the kind and tells whole minutes, so 119 seconds become 1. Services other
    // than these two stay silent.
    if (IsService(ServiceType::Indonesia))
        PrintChat(fmt::format("Sisa waktu voucher kamu adalah {} menit.", seconds / 60), kChatWhite);
    else if (IsService(ServiceType::Korea) && korean)
        PrintChat(FormatString(*korean, seconds / 60, seconds % 60), kChatWhite);
}

std::string RatesText(const PacketView& packet)
{
    constexpr int kMsgRates = 1271;
    // Signed, since Vietnam picks its fixed texts by the negative rates -50 and -100. Other rates
    // there fall through to the general message, while Brazil gets one fixed text whatever the
    // rate.
    const int expRate = packet.I32(2);
    if (IsService(ServiceType::Vietnam) && expRate == -50)
        return GetMsgString(kMsgFirstPlanText);
    if (IsService(ServiceType::Brazil) || (IsService(ServiceType::Vietnam) && expRate == -100))
        return GetMsgString(kMsgSecondPlanText);
    return FormatMsg(kMsgRates, expRate, packet.U32(6), packet.U32(10));
}

void Zc_TimedNotice(CGameMode& mode, const PacketView& packet)
{
    const std::string text = RatesText(packet);
    ShowNotice(mode.m_balloons.notice, text, kChatOrange);
    if (IsService(ServiceType::Korea))
        PrintChat(text, kChatOrange);
}

// The server numbers the countdown and the stopwatch the other way round from the display.
void Zc_StartTimer(CGameMode&, const PacketView& packet)
{
    const uint32_t value = packet.U32(3);
    // The packet's number is the index into this array, so the order of the rows must stay as it
    // is. A countdown keeps the moment it ends and a stopwatch the moment it began. The frame
    // countdown starts on the last frame of its first count, so that dividing by
    // kTimerFramesPerCount gives the value itself.
    const TimerDisplay timers[] = {
        {.kind = Raw(TimerKind::Fixed), .value = value * 1000},
        {.kind = Raw(TimerKind::Countdown), .value = Now() + value * 1000},
        {.kind = Raw(TimerKind::Stopwatch), .value = Now() - value * 1000},
        {.kind = Raw(TimerKind::FrameCountdown), .value = (value + 1) * kTimerFramesPerCount - 1},
    };
    // An unknown number leaves the previous timer in place, and that one is then shown.
    if (const TimerDisplay* timer = ElementAt(timers, packet.U8(2)))
        Session().m_map.timer = *timer;
    Session().m_map.timer.shown = true;
}

// The time is 0 for the messages that are sent without one.
void TellOfRental(int message, int itemId, uint32_t time = 0)
{
    ShowChat();
    PrintInBothViews(FormatMsg(message, GetItemDesc(itemId).identified.name, time), kChatYellow);
}

void Zc_RentalTime(CGameMode&, const PacketView& packet)
{
    constexpr int kMsgMinutesLeft = 1256, kMsgLastMinute = 1257, kMsgSecondsLeft = 1270;
    const uint32_t seconds = packet.U32(4);
    const uint32_t minutes = seconds / 60;
    // Below a minute the seconds are told: 59 is told in seconds, 60 as 1 minute.
    if (minutes == 0)
        TellOfRental(kMsgSecondsLeft, packet.U16(2), seconds);
    else
        TellOfRental(kMsgMinutesLeft, packet.U16(2), minutes);
    // From 60 to 119 seconds this second message follows the one about minutes.
    if (minutes == 1)
        TellOfRental(kMsgLastMinute, packet.U16(2));
}

void Zc_RentalExpired(CGameMode&, const PacketView& packet)
{
    constexpr int kMsgRentalOver = 1258;
    // The item is removed by its inventory index, while the message finds the name by item id and
    // so does not need the removed entry.
    Session().RemoveInventoryItem(packet.U16(2), 1);
    TellOfRental(kMsgRentalOver, packet.U16(4));
}

const PacketHandlers kHandlers{
    {0x01c1, Zc_PcCafeInfo}, {0x01c2, Zc_PlanTimeLeft}, {0x027b, Zc_TimedNotice},
    {0x01b1, Zc_StartTimer}, {0x0298, Zc_RentalTime},   {0x0299, Zc_RentalExpired},
};

} // namespace
