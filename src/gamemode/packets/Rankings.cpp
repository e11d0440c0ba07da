// Who is ahead and what there is to hunt: ranks on a map, the rankings of the classes, and the map's boss.
#include "actor/CPc.h"
#include "actor/EffectLink.h"
#include "actor/Surroundings.h"
#include "base/Clock.h"
#include "core/ClientInfo.h"
#include "effect/EffectId.h"
#include "effect/EffectMsg.h"
#include "gamemode/packets/Answers.h"
#include "session/ActorOption.h"
#include "world/CWorld.h"

namespace {

// Reports of ranks, rankings, the map's boss and the hunting list become chat lines, an effect on
// the actor and a mark on the map. A rank report must first pass a test of the map. Then the
// player's own rank is stored, and last the number and the marker on the actor are renewed. The
// stored rank outlives the packet, so a chat line or a sound comes only when it changes. The other
// handlers print what they receive, and the boss report also sets or clears the marked cell.
constexpr int kTopRanks = 10;

// Ranks are unsigned on the wire: a huge one is far from the top, not above it.
bool IsTopRank(uint32_t rank)
{
    // 10 passes and 11 fails. 0xFFFFFFFF fails as well, where a signed comparison would read it as
    // -1 and let it pass.
    return rank <= uint32_t{kTopRanks};
}

// The actor keeps the rank's bits; the numbers stay unsigned wherever they are compared or shown.
void TakeOwnRank(CPc& player, uint32_t rank, uint32_t points)
{
    constexpr int kMsgAmongBest = 582, kMsgNoLongerAmongBest = 583;
    const auto before = static_cast<uint32_t>(std::exchange(player.m_rank, static_cast<int>(rank)));
    player.m_rankPoints = static_cast<int>(points);
    // Holds the moment first place was gained: going from 4 to 1 sets it, a repeated 1 leaves it
    // running, and any other rank puts it back to 0.
    if (rank != 1)
        Session().m_map.firstRankTime = 0;
    else if (before != 1)
        Session().m_map.firstRankTime = Now();
    // The points are already stored here, so a report with an unchanged rank still updates them,
    // but without a line or a sound.
    if (rank == before)
        return;
    // Only crossing the edge of the top ten prints: 12 to 9 gives the first message, 9 to 12 the
    // second, and 9 to 3 none. The sound below plays for all three.
    if (const bool isTop = IsTopRank(rank); isTop != IsTopRank(before))
        PrintChat(FormatMsg(isTop ? kMsgAmongBest : kMsgNoLongerAmongBest, Session().GetPlayerName(), rank),
                  kChatYellow);
    PlaySoundAt("effect\\number_change.wav", player.m_pos);
}

void Zc_Rank(CGameMode& mode, const PacketView& packet)
{
    constexpr int kRankedAdminsFeature = 7;
    const uint32_t id = packet.U32(2);
    const uint32_t rank = packet.U32(6);
    const uint32_t points = packet.U32(10);
    CGameActor* actor = mode.FindActorOrPlayer(id);
    if (!actor || !(Session().m_map.property17 || mode.World().m_pvpFlag))
        return;
    // The option bits hold back other actors only; the player's own rank is taken and goes on
    // whatever bits are set.
    if (auto* player = dynamic_cast<CPc*>(actor); player && IsPlayerId(id))
        TakeOwnRank(*player, rank, points);
    else if (CSession::IsOptionBit1(actor->m_option) || CSession::IsOptionBit2(actor->m_option) ||
             CSession::IsOptionBit6(actor->m_option))
        return;
    // An admin's own rank is stored by now; without the feature only the display on the actor is
    // left out.
    if (IsAdminAID(id) && !Session().IsAdminFeature(kRankedAdminsFeature))
        return;

    actor->SendMsg(nullptr, ActorMsg::SetRank, points, rank);
    // The old marker goes before a new one is launched, so a fall from 10 to 11 leaves no marker,
    // and a move from 5 to 4 does not put a second beside the first.
    actor->StopEffect(EffectId::RankMarker);
    if (IsTopRank(rank))
        SendToEffect(actor->LaunchEffect(EffectId::RankMarker), EffectMsg::SetLevel, rank);
}

void Zc_Ranking(CGameMode&, const PacketView& packet)
{
    struct Board {
        std::string_view header;
        Bgr frame = {};
        Bgr rows = {};
    };
    static constexpr std::string_view kRule = "===========================================";
    static constexpr Board kBoards[] = {
        {"========== BLACKSMITH RANK ============", Bgr(0x9B9B9B), Bgr(0xCDCDCD)},
        {"=========== ALCHEMIST RANK =============", Bgr(0x9BCD9B), Bgr(0xCDFFCD)},
        {"============ TAEKWON RANK =============", Bgr(0xCD9B9B), Bgr(0xFFCDCD)},
        {"=========== KILLER RANK ==============", Bgr(0x9B9B9B), Bgr(0xCDCDCD)},
    };
    // A board number without a row still prints the list, under the plain rule and in the default
    // colours.
    const Board* known = ElementAt(kBoards, packet.I16(2));
    const Board board = known ? *known : Board{kRule};

    PrintChat(board.header, board.frame);
    // All ten names come first, then all ten points of 4 bytes: third place has its points at 244
    // + 2 * 4 = 252, and the player's own follow at 284.
    for (int place = 0; place < kTopRanks; ++place) {
        PrintChat(FormatString("[ %2d ] %-18s  :  %4d POINT", place + 1, packet.Text(4 + place * kNameSize, kNameSize),
                               packet.U32(244 + place * 4)),
                  board.rows);
    }
    PrintChat(kRule, board.frame);
    PrintChat(FormatString("MY POINT    :  %4d POINT ", packet.U32(284)), board.rows);
    PrintChat(kRule, board.frame);
}

void Zc_BossInfo(CGameMode& mode, const PacketView& packet)
{
    enum Kind { kNoBoss, kMoved, kFound, kDead };
    constexpr int kMsgNoBoss = 1223, kMsgReturnsIn = 1224, kMsgFound = 1225, kMsgReturnsSoon = 1261;
    const int kind = packet.U8(2);
    const int hours = packet.U16(11);
    const int minutes = packet.U16(13);
    const std::string name = packet.Text(19);
    // Set before the line is chosen, because a boss that has only moved changes the mark and then
    // returns without a line. A kind that is neither moved nor found clears the mark to -1, -1.
    mode.m_marks.bossCell = IsOneOf(kind, kMoved, kFound) ? Point{packet.I32(3), packet.I32(7)} : Point{-1, -1};

    std::string line;
    // For a dead boss, 0 hours and 1 minute takes the separate message; 1 hour and 1 minute takes
    // the usual one.
    if (kind == kNoBoss)
        line = GetMsgString(kMsgNoBoss);
    else if (kind == kFound)
        line = FormatMsg(kMsgFound, name);
    else if (kind == kDead)
        line = FormatMsg(hours == 0 && minutes == 1 ? kMsgReturnsSoon : kMsgReturnsIn, name, hours, minutes);
    else
        return;
    ShowChat();
    PrintInBothViews(line, kChatWhite);
}

void Zc_HuntingList(CGameMode&, const PacketView& packet)
{
    constexpr size_t kMostBytes = 5000;
    constexpr Bgr kFrame{0x9BCD9B};
    PrintChat("=========== HUNTING LIST =============", kFrame);
    PrintChat(packet.Text(4, kMostBytes), Bgr(0xCDFFCD));
    PrintChat("========================================", kFrame);
}

const PacketHandlers kHandlers{
    {0x019a, Zc_Rank},
    {0x097d, Zc_Ranking},
    {0x0293, Zc_BossInfo},
    {0x027a, Zc_HuntingList},
};

} // namespace
