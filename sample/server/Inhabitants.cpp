// Who stands about: the warp portals, the town's guide, and the monsters of the field and the cave with what they drop.
// Every player has monsters of his own. One that he strikes strikes back while he stays near, until one of them falls.
#include "base/Clock.h"
#include "sample/server/MapServer.h"

namespace sample {
namespace {

// Fills a map for one player and runs his fights there. When the client has loaded a map, Populate
// shows what stands on it and starts Hunt afresh with that map's monsters. From then on GoOn,
// called on every Event::Step, repeats the player's blow, lets angry monsters answer and brings
// dead ones back, while requests from the client arrive through kAnswers. Hunt belongs to the
// connection and Bag to the character, so tonics outlast a change of map but a fight does not.
constexpr uint32_t kFirstPortalId = 50'000;
constexpr uint32_t kDropIdOffset = 100'000; // from the monster's id
constexpr int kPortalJob = 45;
constexpr int kNpcType = 6;
constexpr int kMonsterType = 5;
constexpr int kMonsterHp = 30;
constexpr int kDamage = 12;
constexpr uint32_t kBlowMs = 700;
constexpr int kMonsterDamage = 6;
constexpr uint32_t kMonsterBlowMs = 1'400;
constexpr int kMonsterReach = 2; // cells, so that a player who has just stepped up is within it
constexpr uint32_t kRespawnMs = 15'000;
constexpr int kPotion = 501;
constexpr int kPotionIndex = kTonicIndex;

// At 0 hit points it counts as dead, but its entry stays in Hunt, so that it can return under the
// same id at the same cell.
struct Monster {
    int job = 0;
    Point cell;
    int hp = kMonsterHp;
    uint32_t deathTime = 0;
    bool hasDrop = false;
    bool isAngry = false; // since the player struck it
    uint32_t lastBlow = 0;
};

struct Hunt {
    std::map<uint32_t, Monster> monsters;
    uint32_t targetId = 0; // while the player keeps attacking
    uint32_t lastBlow = 0;
};

struct Bag {
    int potions = 0;
};

void Show(Visitor& player, uint32_t id, int type, int job, Point cell)
{
    constexpr int kFacingSouth = 4;
    player.Send(Reply(0x0078, 55).U8(2, type).U32(3, id).U16(7, 300).U16(15, job).Place(47, cell, kFacingSouth));
}

void Populate(Visitor& player)
{
    constexpr int kMonsterJobs[] = {1002, 1004, 1005, 1007};
    const std::string& map = player.m_character->map;
    uint32_t id = kFirstPortalId;
    for (const Warp& warp : kWarps) {
        if (warp.map == map)
            Show(player, id++, kNpcType, kPortalJob, warp.cell);
    }
    if (map == kTown)
        Show(player, kGuideId, kNpcType, 46, kTownNpcSpots[0]);

    using Spots = std::span<const Point>;
    // Replacing the whole state drops the target, the old map's monsters and any tonic still on
    // the ground. It happens on every load, even after a warp within one map.
    Hunt& hunt = player.State<Hunt>() = {};
    id = kFirstMonsterId;
    for (const Point cell : map == kField  ? Spots(kFieldMonsterSpots)
                            : map == kCave ? Spots(kCaveMonsterSpots)
                                           : Spots()) {
        // The id chooses the job: 70'000 % 4 is 0 and gives 1002, 70'001 gives 1004, and the fifth
        // monster begins the row again. The same spot therefore has the same job on each visit.
        const Monster& monster = hunt.monsters[id] = {.job = kMonsterJobs[id % std::size(kMonsterJobs)], .cell = cell};
        Show(player, id++, kMonsterType, monster.job, cell);
    }
}

void TellName(Visitor& player, ByteView request)
{
    const uint32_t id = request.U32(2);
    // The ranges of ids tell the kinds apart: 50'000 up to 59'999 is a portal and 60'000 the
    // guide. Whatever else is asked for is a wild thing, save the player's own account id, which
    // gets the character's name.
    const char* name = id == kGuideId ? "Guide" : id >= kFirstPortalId && id < kGuideId ? "Portal" : "Wild thing";
    player.Send(Reply(0x0095, 30).U32(2, id).Text(6, 24, id == player.m_account->id ? player.m_character->name : name));
}

void Say(Visitor& player, std::string_view line)
{
    player.Send(Reply::WithText(0x00b4, 8, line).U32(4, kGuideId));
}

void Greet(Visitor& player, ByteView request)
{
    if (request.U32(2) != kGuideId)
        return;
    constexpr int kBeside = 2;
    Report(player, "talks to the guide");
    player.Send(Reply(0x01b3, 67).Text(2, 64, "guide.bmp").U8(66, kBeside));
    Say(player, "^0000FF[Guide]^000000");
    Say(player, "Welcome to Tarnwick, " + player.m_character->name + ".");
    player.Send(Reply(0x00b5, 6).U32(2, kGuideId));
}

// Her picture goes with her words: a client leaves it up until it is told so.
void SayGoodbye(Visitor& player, ByteView request)
{
    constexpr int kRemoved = 255;
    if (request.U32(2) == kGuideId)
        player.Send(Reply(0x01b3, 67).Text(2, 64, "").U8(66, kRemoved));
}

// The client answers with the position of the chosen entry, counted from 1. A new entry must keep
// its place in step with AnswerChoice, whose last seven answers index kOpeners.
void OfferChoices(Visitor& player, ByteView)
{
    Say(player, "What can I do for you?");
    player.Send(Reply::WithText(0x00b7, 8,
                                "Take me to the field:Where is the inn?:Open my mailbox:Show me the auctions:Find me a "
                                "trader:Let me open a stall:Open my storage:Show me your wares:Search the stalls:Show "
                                "my guild's storage log:Open the old crypt for me:Lend me a net for the field")
                    .U32(4, kGuideId));
}

void AnswerChoice(Visitor& player, ByteView request)
{
    const int choice = request.U8(6);
    if (choice == 1) {
        WarpTo(player, kField, kFieldStart);
    } else if (choice == 2) {
        Say(player, "North of the fountain.");
        player.Send(Reply(0x00b6, 6).U32(2, kGuideId));
    } else if (choice == 3 || choice == 4) {
        constexpr int kOpen = 0;
        player.Send(Reply(0x00b6, 6).U32(2, kGuideId));
        player.Send(Reply(choice == 3 ? 0x0260 : 0x025f, 6).U32(2, kOpen));
    } else if (choice == 5) {
        constexpr uint32_t kTraderId = 12'345;
        constexpr int kTraderLevel = 50;
        player.Send(Reply(0x00b6, 6).U32(2, kGuideId));
        player.Send(Reply(0x01f4, 32).Text(2, 24, "Brin").U32(26, kTraderId).U16(30, kTraderLevel));
    } else if (choice >= 6) {
        // The later answers each open something once she has finished talking.
        constexpr void (*kOpeners[])(Visitor&) = {OpenStall,      OpenStorage,   OpenWares, OpenStallSearch,
                                                  SendStorageLog, QueueForCrypt, LendNet};
        // Answer 6 is opener 0 and answer 12 is opener 6, LendNet. Anything higher, such as 255,
        // falls outside the table and gets no reply.
        const auto opener = static_cast<size_t>(choice - 6);
        if (opener >= std::size(kOpeners))
            return;
        player.Send(Reply(0x00b6, 6).U32(2, kGuideId));
        kOpeners[opener](player);
    }
}

// 0x008a, of a blow that hits.
Reply Blow(uint32_t from, uint32_t to, int attackMs, int damageMs, int damage)
{
    Reply blow(0x008a, 29);
    return blow.U32(2, from).U32(6, to).U32(10, Now()).U32(14, attackMs).U32(18, damageMs).U16(22, damage).U16(24, 1);
}

bool IsDead(const Visitor& player)
{
    return player.m_character->hp <= 0;
}

// Called once for each death, since Strike passes over a monster whose hit points are already 0.
// The time kept here starts the wait for its return, and hasDrop lets PickUp hand out one tonic.
void Kill(Visitor& player, uint32_t id, Monster& monster)
{
    constexpr int kDied = 1;
    constexpr int kCellMiddle = 8;
    monster.isAngry = false;
    monster.deathTime = Now();
    monster.hasDrop = true;
    player.Send(Reply(0x0080, 7).U32(2, id).U8(6, kDied));
    Reply drop(0x009e, 17);
    // The drop's id is derived from the monster's: 70'002 leaves 170'002. PickUp and GoOn rely on
    // the same offset to find their way between the two.
    drop.U32(2, id + kDropIdOffset).U16(6, kPotion).U8(8, 1).U16(9, monster.cell.x).U16(11, monster.cell.y);
    player.Send(drop.U8(13, kCellMiddle).U8(14, kCellMiddle).U16(15, 1));
    player.m_character->exp += 5;
    SendStatus(player);
    CountKill(player, monster.job);
    Report(player, "defeats a wild thing");
}

// One blow, if it is due. Both a click and the step come through here, so clicking faster than
// kBlowMs gains nothing. An id of 0, which means no target, is in no map and ends at the first
// check.
void Strike(Visitor& player, uint32_t id)
{
    Hunt& hunt = player.State<Hunt>();
    const auto found = hunt.monsters.find(id);
    if (found == hunt.monsters.end() || found->second.hp <= 0 || IsDead(player) ||
        ElapsedSince(hunt.lastBlow) < kBlowMs)
        return;
    Monster& monster = found->second;
    hunt.lastBlow = Now();
    player.Send(Blow(player.m_account->id, id, 432, 288, kDamage));
    // Three blows fell a monster: 30, 18, 6, and then 0 rather than -6. Kill waits for exactly 0,
    // and the client is told this number too.
    monster.hp = std::max(monster.hp - kDamage, 0);
    player.Send(Reply(0x0977, 14).U32(2, id).U32(6, monster.hp).U32(10, kMonsterHp));
    // Only the first blow of a fight sets this clock. It is put back by 700 of the 1'400 ms, so
    // the monster is due 700 ms later, just when kBlowMs allows the player to strike again.
    if (!std::exchange(monster.isAngry, true))
        monster.lastBlow = Now() - kMonsterBlowMs / 2; // its first blow comes with the player's second
    if (monster.hp == 0)
        Kill(player, id, monster);
}

// The player falls, and only the restart raises him.
void Die(Visitor& player)
{
    constexpr int kDied = 1;
    StopWalking(player);
    Hunt& hunt = player.State<Hunt>();
    // Without this the step would take up the old target again as soon as he is raised. The
    // monsters calm down as well, and stay so until he strikes them anew.
    hunt.targetId = 0;
    for (auto& [id, monster] : hunt.monsters)
        monster.isAngry = false;
    player.Send(Reply(0x0080, 7).U32(2, player.m_account->id).U8(6, kDied));
    Report(player, "falls");
}

// Tried for every monster on each step; most calls end at one of the two checks. Distance is the
// larger of the two axes, so a player 2 cells across and 1 down is within reach and one 3 across
// is not.
void StrikeBack(Visitor& player, uint32_t id, Monster& monster)
{
    const Point apart = monster.cell - player.m_character->cell;
    if (!monster.isAngry || monster.hp <= 0 || IsDead(player) || ElapsedSince(monster.lastBlow) < kMonsterBlowMs)
        return;
    if (std::max(std::abs(apart.x), std::abs(apart.y)) > kMonsterReach)
        return;
    // Set only when a blow is dealt. A monster left out of reach keeps its old time and may strike
    // at once when the player comes near again.
    monster.lastBlow = Now();
    player.Send(Blow(id, player.m_account->id, 864, 288, kMonsterDamage));
    SetHp(player, player.m_character->hp - kMonsterDamage);
    if (IsDead(player))
        Die(player);
}

void GoOn(Visitor& player)
{
    Hunt& hunt = player.State<Hunt>();
    // The player strikes before the monsters do, so one that falls to this blow no longer strikes
    // back in the same step.
    Strike(player, hunt.targetId);
    for (auto& [id, monster] : hunt.monsters) {
        StrikeBack(player, id, monster);
        if (monster.hp > 0 || ElapsedSince(monster.deathTime) < kRespawnMs)
            continue;
        if (std::exchange(monster.hasDrop, false))
            player.Send(Reply(0x00a1, 6).U32(2, id + kDropIdOffset));
        // A dead monster may remain the target, as Strike ignores it. It is let go here, before
        // the hit points return, or the player would attack the newcomer without having asked to.
        if (hunt.targetId == id)
            hunt.targetId = 0;
        monster.hp = kMonsterHp;
        Show(player, id, kMonsterType, monster.job, monster.cell);
    }
}

void PickUp(Visitor& player, ByteView request)
{
    constexpr int kPickUp = 1;
    const uint32_t dropId = request.U32(2);
    auto& monsters = player.State<Hunt>().monsters;
    // The subtraction is unsigned: an id below the offset wraps round to a huge number, which no
    // monster has, and goes on to PickUpDropped like any other unknown id.
    const auto found = monsters.find(dropId - kDropIdOffset);
    // Clearing the flag while testing it means that a second request for the same drop finds
    // nothing here. The order matters, for the flag can be read only once the monster is found.
    if (found == monsters.end() || !std::exchange(found->second.hasDrop, false)) {
        PickUpDropped(player, dropId);
        return;
    }
    player.Send(Reply(0x008a, 29).U32(2, player.m_account->id).U32(6, dropId).U32(10, Now()).U8(26, kPickUp));
    player.Send(Reply(0x00a1, 6).U32(2, dropId));
    PutInBag(player, kPotionIndex, {kPotion, 0, 1});
}

void Drink(Visitor& player, ByteView request)
{
    constexpr int kHealed = 45; // as the tonic's description says
    int& potions = player.m_character->State<Bag>().potions;
    const bool hasOne = request.U16(2) == kPotionIndex && potions > 0 && !IsDead(player);
    // Takes one or none, as the flag counts as 1 or 0. The reply then carries what is left and
    // whether it worked, so a refusal is answered too.
    potions -= hasOne;
    player.Send(Reply(0x00a8, 7).U16(2, request.U16(2)).U16(4, potions).U8(6, hasOne));
    if (!hasOne)
        return;
    SetHp(player, player.m_character->hp + kHealed);
    SendWeight(player);
}

const Answers kAnswers{Stage::Map,
                       {
                           {0x096a, TellName},
                           {0x0090, Greet},
                           {0x00b9, OfferChoices},
                           {0x00b8, AnswerChoice},
                           {0x0146, SayGoodbye},
                           {0x0118, [](Visitor& player, ByteView) { StopAttacking(player); }},
                           {0x07e4, PickUp},
                           {0x0439, Drink},
                       }};
const Hook kPopulate{Event::MapLoaded, Populate};
const Hook kGoOn{Event::Step, GoOn};

} // namespace

// Hands out the count itself, so a caller that changes it must tell the client on its own.
int& Tonics(Visitor& player)
{
    return player.m_character->State<Bag>().potions;
}

// A single blow also clears the target, which ends an earlier attack that kept on. The first blow
// falls at once if it is due; GoOn sees to the following ones.
void Attack(Visitor& player, uint32_t targetId, bool keepsOn)
{
    player.State<Hunt>().targetId = keepsOn ? targetId : 0;
    Strike(player, targetId);
}

void StopAttacking(Visitor& player)
{
    player.State<Hunt>().targetId = 0;
}

} // namespace sample
