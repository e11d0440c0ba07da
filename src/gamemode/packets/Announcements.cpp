// Small notices and orders from the server: balloons, effects, sounds, and requests to pick a target.
#include "base/Clock.h"
#include "base/CodePage.h"
#include "effect/EffectId.h"
#include "effect/EffectTuning.h"
#include "gamemode/Notices.h"
#include "gamemode/packets/ActorPackets.h"
#include "gamemode/packets/SocialAnswers.h"
#include "guide/CNaviMgr.h"
#include "resource/SoundMgr.h"
#include "session/SpriteNames.h"
#include "ui/controls/UIBalloonText.h"

namespace {

// Carries out short orders from the server: it writes notices to a balloon or the chat, launches
// effects, plays sounds, and prepares the picking of a target. The handlers read fields at fixed
// offsets and act at once; what must outlast the packet is kept in CGameMode, such as the notice
// balloon, the repeating sounds and the targeting state. Zc_NamedNotice and Zc_BreakdownNotice
// share that one balloon. The values below are the type byte of a named notice, which picks its
// text as well as its effect and sound.
enum NamedNotice {
    kPlace = 0,
    kPlaceChosen = 1,
    kEnemy = 10,
    kEnemyChosen = 11,
    kMission = 20,
    kNamedMission,
    kItemMission,
    kStruck = 30,
    kTargetHp = 40
};

// Nothing when the balloon is to keep its text.
std::optional<std::string> NamedNoticeText(const PacketView& packet)
{
    constexpr int kVariants = 3;
    std::string name = packet.Text(2, kNameSize);
    // What the value means depends on the type: a job for the enemy notices, an item id for
    // kItemMission, and the number shown for kTargetHp.
    const int value = packet.I32(26), variant = packet.U8(30), type = packet.U8(31);
    if (name.empty() && IsOneOf(type, kEnemy, kEnemyChosen))
        name = GetJobSpriteName(value);
    constexpr std::pair<int, int> kFirstMessages[] = {
        {kPlace, 837}, {kPlaceChosen, 840}, {kEnemy, 843}, {kEnemyChosen, 846}};
    for (const auto& [listed, message] : kFirstMessages) {
        // The variant is added to the first message, so kPlaceChosen with variant 2 gives 842. The
        // limit matters because the groups lie side by side: variant 3 of kPlace would be 840, the
        // first of kPlaceChosen. A higher variant falls through to the switch, which has no case
        // for these types, and yields no text.
        if (listed == type && variant < kVariants)
            return FormatMsg(message + variant, Session().GetPlayerName(), name);
    }
    switch (type) {
    case kMission:
        return FormatMsg(927, name, variant);
    case kNamedMission:
        return FormatMsg(1190, name);
    case kItemMission: {
        ITEM_INFO item;
        item.SetItemId(value);
        return FormatMsg(1265, item.GetTableName());
    }
    case kStruck:
        return GetMsgString(1033);
    case kTargetHp:
        return fmt::format("Target HP : {}", value);
    default:
        return std::nullopt;
    }
}

void Zc_NamedNotice(CGameMode& mode, const PacketView& packet)
{
    constexpr Bgr kInk{0xFFC8C8};
    NoticeBalloon& notice = mode.m_balloons.notice;
    UITransBalloonText& balloon = OpenNotice(notice);
    balloon.SetFontHeight(14);
    if (const std::optional<std::string> text = NamedNoticeText(packet))
        ShowNotice(notice, *text, kInk);
    // Even a notice without a text of its own lays the balloon out anew.
    balloon.m_textColour = kInk;
    balloon.SetBackColor(Argb{0});
    PlaceNotice(notice);

    // The effect and sound depend on the type alone, so they play even when a variant out of range
    // gave no text.
    const int type = packet.U8(31);
    const bool isChoice = IsOneOf(type, kPlaceChosen, kEnemyChosen);
    if (isChoice || IsOneOf(type, kMission, kNamedMission, kItemMission))
        mode.Player()->LaunchEffect(EffectId::SparkleFountain1);
    else if (type == kStruck)
        mode.Player()->LaunchEffect(EffectId::LightningStrikeLate);
    // Missions share the fountain with the two chosen kinds but make no sound.
    if (isChoice)
        SoundMgr().PlayWave("effect\\T_피링.wav"_ko, 0, -250, 0);
}

// The rates of experience, drops and the death penalty, each with its four sources. They travel in thousandths.
void Zc_BreakdownNotice(CGameMode& mode, const PacketView& packet)
{
    constexpr int kMsgSources = 2330;
    // The lines do not follow the packet's order: the second takes the rate at offset 8 and the
    // third the one at 4.
    constexpr std::pair<int, size_t> kLines[] = {{1933, 0}, {1934, 8}, {1935, 4}}; // message, offset of its rate
    // Bytes 4 to 15 hold the three total rates. Each 13-byte record after them is one byte for the
    // source and three rates of four bytes.
    const std::vector<ByteView> records = packet.Records(16, 13);
    if (records.empty())
        return;
    std::array<ByteView, 4> sources;
    for (const ByteView& record : records) {
        // Sources numbered 4 or more are passed over, and a repeated one overwrites the earlier.
        // Cutting off the first byte lets the offsets in kLines serve for the sources and the
        // totals alike.
        if (record.U8(0) < sources.size())
            sources[record.U8(0)] = record.Sub(1);
    }
    std::vector<std::string> lines;
    for (const auto& [message, offset] : kLines) {
        // A rate of 1500 comes out as 1.5, apart from the tiny rounding error of the float
        // constant.
        const auto rate = [at = offset](const ByteView& rates) { return rates.I32(at) * double{0.001f}; };
        // The arguments follow the places in the message, not the numbering of the sources: total,
        // source 0, 3, 1, the player's name, then source 2.
        lines.push_back(GetMsgString(message) + FormatMsg(kMsgSources, rate(packet.Sub(4)), rate(sources[0]),
                                                          rate(sources[3]), rate(sources[1]), Session().GetPlayerName(),
                                                          rate(sources[2])));
    }

    UITransBalloonText& balloon = OpenNotice(mode.m_balloons.notice);
    // The first line sets the text and the others are added to it. There is one line for each
    // entry of kLines, so lines[0] exists.
    balloon.SetColorText(lines[0], kChatYellow);
    for (size_t line = 1; line < lines.size(); ++line)
        balloon.AddColorText(lines[line], kChatYellow);
    PlaceNotice(mode.m_balloons.notice);

    // Round brackets are needed for 66 equals signs; braces would make a string of two characters.
    const std::string rule(66, '=');
    PrintChat(rule, kChatOrange);
    for (const std::string& line : lines)
        PrintChat(line, kChatOrange);
    PrintChat(rule, kChatOrange);
}

void Zc_PointNotice(CGameMode&, const PacketView& packet)
{
    constexpr ResultLine kRankings[] = {
        {0, 901, Bgr{0xCDCDCD}}, {1, 902, Bgr{0xCDFFCD}}, {2, 926, Bgr{0xFFCDCD}}, {3, 953, Bgr{0xCDCDCD}}};
    // The code at offset 2 picks the row, so 2 selects message 926, and the numbers at 4 and 8 are
    // handed over for its text.
    TellResult(kRankings, packet.I16(2), {packet.U32(4), packet.U32(8)});
}

// The arrival of the packet is the whole order: none of its fields is read.
void Zc_FixedNotice(CGameMode&, const PacketView&)
{
    constexpr int kMsgNotNow = 1950;
    PrintChatMsg(kMsgNotNow, kChatRed);
}

// Yellow smoke that rises where the actor stood, for 1,250 frames.
void MakeDustSmoke(const C3dVector& at)
{
    constexpr int kSmokeFrames = 1250;
    IEmitterTuning* smoke = MakeLooseEmitter(at);
    // Without an emitter the smoke is left out, and the caller still launches the effect itself.
    if (!smoke)
        return;
    EMITTER_SETTINGS& settings = smoke->EmitterSettings();
    settings.dirMin = {-2, 2, -2};
    settings.dirMax = {0, -1, 0};
    // Negative y is up, so this acceleration makes the smoke rise.
    settings.accel = {0, -7.5f, 0};
    settings.spread = {-1, 2, -1};
    smoke->SetColorAlpha(255, 255, 100, 100);
    settings.rateMin = 20, settings.rateMax = 100;
    settings.sizeMin = 30, settings.sizeMax = 30;
    settings.lifeMin = 5, settings.lifeMax = 10;
    settings.srcBlend = 5;
    settings.destBlend = 2;
    smoke->SetParticleSpeed(3);
    smoke->SetParticleCount(30);
    smoke->SetTextureFile("smoke2.bmp");
    smoke->SetLifeLimit(kSmokeFrames);
}

void Zc_ActorEffectById(CGameMode& mode, const PacketView& packet)
{
    CGameActor* actor = mode.FindActorOrPlayer(packet.U32(2));
    if (!actor)
        return;
    const auto effect = static_cast<EffectId>(packet.U32(6));
    // Dust gets the smoke as well as its own effect, since the launch below still runs.
    if (effect == EffectId::Dust)
        MakeDustSmoke(actor->m_pos);
    actor->LaunchEffect(effect);
    // Counts the level up here, in the same field that SetActorState fills. The old state effects
    // are stopped before UpdateBodyState runs, so it works from the raised value with the old ones
    // out of the way.
    if (effect == EffectId::HomunLevelUp && IsHomunculusBaseJob(actor->GetDisplayJob())) {
        ++actor->m_bodyStateValue;
        actor->StopStateEffects();
        actor->UpdateBodyState();
    }
}

void Zc_Sound(CGameMode& mode, const PacketView& packet)
{
    enum Action { kOnce, kRepeat, kStop };
    const std::string name = packet.Text(2, kNameSize);
    // A name that StaysInFolder rejects is dropped before any of the three actions, the stop
    // included.
    if (!StaysInFolder(name))
        return;
    std::vector<REPEAT_SOUND>& repeating = mode.m_repeatSounds;
    if (const int action = packet.U8(26); action == kOnce) {
        const CGameActor* source = mode.FindActor(packet.U32(31));
        // The sound is placed by the player's distance from its source: a player at x 100 and a
        // source at x 90 give 10. With no source found the offset is zero. Height is left out of
        // the call.
        const C3dVector offset = source ? mode.Player()->m_pos - source->m_pos : C3dVector{};
        SoundMgr().PlayWave(name, offset.x, 0, offset.z);
    } else if (action == kRepeat) {
        // The wave is played at once below, so the entry is next due a full interval from now: an
        // interval of 3000 gives Now() + 3000. A second order for the same name adds a second
        // entry.
        repeating.push_back({name, packet.U32(31), packet.U32(27), Now() + packet.U32(27)});
        SoundMgr().PlayWave(name);
    } else if (action == kStop) {
        // Removes the first entry with this name, whichever actor it was for, and does nothing
        // when there is none. A wave that is already playing is not touched.
        if (const auto sound = std::ranges::find(repeating, name, &REPEAT_SOUND::waveName); sound != repeating.end())
            repeating.erase(sound);
    }
}

// The skill and range are template arguments, so four packets can share this code and each still
// have a plain function in the table. The packet itself is not read.
template <int kPseudoSkill, int kRange> void Zc_TargetSelect(CGameMode& mode, const PacketView&)
{
    mode.m_targeting.clickState = ClickState::Enemy;
    mode.m_targeting.skillId = kPseudoSkill;
    mode.m_targeting.range = kRange;
    mode.m_targeting.level = 0;
}

template <WindowId kWindow> void Zc_DrawResult(CGameMode&, const PacketView& packet)
{
    constexpr int kStopAt = 1, kWinningFrame = 7, kLosingFrame = 3;
    // Any value but zero counts as a win and stops the draw on frame 7; zero stops it on frame 3.
    SendToWindow(kWindow, WindowMsg::SetDrawState, kStopAt, packet.U8(2) ? kWinningFrame : kLosingFrame);
}

void Zc_ShoutName(CGameMode& mode, const PacketView& packet)
{
    // Only keeps the name for later use; nothing is shown here.
    mode.m_chat.shoutName = packet.Text(2, kNameSize);
}

void Zc_NpcTalkClear(CGameMode&, const PacketView&)
{
    SendToWindow(WindowId::SayDialog, WindowMsg::Clear);
}

void Zc_Navigate(CGameMode&, const PacketView& packet)
{
    constexpr size_t kTargetNameSize = 16;
    // The name fills bytes 5 to 20, so x follows at 21, and the offsets must move if
    // kTargetNameSize changes. The flags are converted by BitsFromDigits, while the other fields
    // go in as read.
    NaviMgr().Navigate({.name = packet.Text(5, kTargetNameSize),
                        .kind = packet.U8(2),
                        .flags = NaviOptions::BitsFromDigits(packet.U8(3)),
                        .quiet = packet.U8(4),
                        .x = packet.I16(21),
                        .y = packet.I16(23),
                        .value = packet.I16(25)});
}

void Zc_Ignored(CGameMode&, const PacketView&) {}

const PacketHandlers kHandlers{
    {0x020e, Zc_NamedNotice},
    {0x08cb, Zc_BreakdownNotice},
    {0x097b, Zc_BreakdownNotice},
    {0x097e, Zc_PointNotice},
    {0x08ce, Zc_FixedNotice},
    {0x01f3, Zc_ActorEffectById},
    {0x01d3, Zc_Sound},
    {0x019e, Zc_TargetSelect<kPseudoSkillTaming, 5>},
    {0x01e4, Zc_TargetSelect<kPseudoSkillMarriage, 5>},
    {0x01f8, Zc_TargetSelect<kPseudoSkillAdoption, 5>},
    {0x08b4, Zc_TargetSelect<kPseudoSkillCollection, 1>},
    {0x01a0, Zc_DrawResult<WindowId::PetTaming>},
    {0x08b6, Zc_DrawResult<WindowId::CollectionSystem>},
    {0x01e6, Zc_ShoutName},
    {0x08d6, Zc_NpcTalkClear},
    {0x08e2, Zc_Navigate},
};
// Gives these packets a handler that does nothing. Here one handler comes first and its ids
// follow, unlike the pairs above.
const PacketHandlers kIgnored{Zc_Ignored, {0x096b, {0x09fd, 0x09ff}}};

} // namespace
