/*
 * Builds the context menu for the actor under the pointer and carries out the line chosen from it.
 * OpenActorMenu collects texts and commands in a Lines object, which stores the actor's id and the
 * command numbers in the mode's m_menu and opens the window. The choice comes back as
 * GameMsg::MenuCommand with an index into those commands, and Run then works from the stored id.
 * The menu prepared by SetWhisperMenu shares m_menu but fills in a name instead of an actor. The
 * amounts for chat bans are asked for separately and arrive as messages of their own.
 */
#include "gamemode/ActorMenu.h"

#include "actor/CPc.h"
#include "base/Format.h"
#include "base/Numeric.h"
#include "core/Mouse.h"
#include "gamemode/WorldInput.h"
#include "gamemode/requests/Requests.h"
#include "platform/Window.h"
#include "replay/CReplayMgr.h"
#include "session/CGuildInfo.h"
#include "session/ChatBanLog.h"
#include "session/ChatCommands.h"
#include "session/JobRules.h"
#include "session/TextRules.h"
#include "ui/framework/CLanguage.h"
#include "ui/framework/Popups.h"
#include "ui/framework/SendToWindow.h"
#include "ui/game/InputPrompts.h"
#include "world/CWorld.h"

namespace {

// The numbers are kept as plain ints in m_menu.commands and cast back in OnMenuCommand, so no two
// commands may share a value.
enum class Command : int {
    Trade = 4,
    InviteToParty = 5,
    AddFriend = 10,
    WhisperToName = 11,
    Block = 12,
    Unblock = 13,
    Whisper = 20,
    AddFriendByName = 21,
    InviteToGuild = 22,
    ShortenBan = 23,
    Ban = 24,
    Ally = 25,
    Oppose = 26,
    Kick = 28,
    FeedPet = 29,
    PetPerformance = 30,
    PetToEgg = 31,
    PetAccessoryOff = 32,
    PetInfo = 33,
    TypeIds = 34,
    BanHistory = 35,
    Adopt = 36,
    HomunculusInfo = 37,
    FeedHomunculus = 38,
    HomunculusStandBy = 39,
    MercenaryInfo = 40,
    MercenaryStandBy = 41,
    ViewEquipment = 42,
    Inspect = 44,
    CopyCode = 57,
};

using enum Command;

// The lines of one menu, about one actor.
class Lines {
public:
    Lines(CGameMode& mode, const CGameActor& actor) : m_mode(mode), m_actorId(actor.Gid())
    {
        // Concealment masks the name only on a PvP or guild war map. Just the shown texts are
        // masked: AddCharacterLines fetches the real name again, because its party, friend and
        // block lookups could not work with question marks.
        const bool isHidden = actor.IsConcealed() && (mode.World().m_pvpFlag || mode.World().m_guildWarFlag);
        m_shownName = isHidden ? "??????" : mode.GetActorName(m_actorId);
    }

    void Add(Command command, int message) { AddText(command, FormatMsg(message, m_shownName)); }
    void AddText(Command command, std::string text)
    {
        m_texts.push_back(std::move(text));
        m_commands.push_back(static_cast<int>(command));
    }
    // A separator adds a text but no command, so the index in MenuCommand has to count selectable
    // lines only. With Trade, a separator and Whisper, commands holds two entries and index 1
    // means Whisper.
    void AddSeparator() { m_texts.emplace_back(kMenuSeparator); }
    const std::string& ShownName() const { return m_shownName; }
    bool IsEmpty() const { return m_texts.empty(); }

    void Open() const
    {
        // Without lines the previous menu's actor and commands stay in m_menu untouched.
        if (m_texts.empty())
            return;
        m_mode.m_menu.actorId = m_actorId;
        m_mode.m_menu.commands = m_commands;
        // Near the right or bottom edge the menu opens to the other side of the pointer.
        OpenContextMenu(WindowId::NoOwner, m_texts, MenuAtEdge::Flips);
    }

private:
    CGameMode& m_mode;
    uint32_t m_actorId;
    std::string m_shownName;
    TextLines m_texts;
    std::vector<int> m_commands;
};

// Only a player character has one; it stays the same from visit to visit.
std::optional<uint32_t> CodeNumber(const CGameActor* actor)
{
    // dynamic_cast turns a null pointer into null, so callers can pass the result of FindActor
    // unchecked and get an empty optional.
    const auto* character = dynamic_cast<const CPc*>(actor);
    return character ? std::optional<uint32_t>(character->m_entryExtra) : std::nullopt;
}

ChatBanTarget BanTarget(const CGameMode& mode, const CGameActor& actor)
{
    // A code of 0 stands for an actor that is not a CPc.
    return {actor.Gid(), CodeNumber(&actor).value_or(0), mode.GetActorName(actor.Gid())};
}

// Ownership is decided by comparing ids with the session's own companions. For anybody else's
// companion nothing is added, and OpenActorMenu relies on the empty list to try the character menu
// next.
void AddCompanionLines(Lines& lines, const CGameActor& actor)
{
    if (Session().IsMyHomunculusId(actor.Gid())) {
        lines.Add(HomunculusInfo, 1112);
        lines.Add(FeedHomunculus, 1113);
        lines.Add(HomunculusStandBy, 1114);
    } else if (Session().IsMyMercenaryId(actor.Gid())) {
        // The mercenary shares the homunculus's texts, 1112 and 1114; only the commands behind
        // them differ.
        lines.Add(MercenaryInfo, 1112);
        lines.Add(MercenaryStandBy, 1114);
    } else if (Session().IsMyPetId(actor.Gid()) && actor.IsPet()) {
        lines.Add(PetInfo, 596);
        lines.Add(FeedPet, 592);
        lines.Add(PetPerformance, 593);
        lines.Add(PetAccessoryOff, 595);
        lines.Add(PetToEgg, 594);
    }
}

// Pets and other monsters, homunculi, mercenaries and elementals: only the player's own have a menu of their own.
bool MayBeCompanion(const PICK_BOX& pick)
{
    // This wide test by job and kind says nothing about the owner; AddCompanionLines settles that.
    return InRange(pick.job, 45, 3999) || IsHomunculusJob(pick.job) || pick.kind == PickKind::Companion;
}

// The first three conditions concern the player, the last one the child. With the player at level
// 70, in a party and not a baby job, a child of job 6 or 23 passes and one of job 7 does not. The
// caller has already checked that the child is in the same party.
bool MayAdopt(const CGameActor& child)
{
    const bool isBaby = InRange(Session().GetJobWithMount(), 4023, 4045);
    return Session().m_status.level >= 70 && !isBaby && Session().m_party.joined &&
           (child.GetJob() < 7 || child.GetJob() == 23);
}

void AddGroupLines(Lines& lines, const CGameActor& actor, std::string_view name)
{
    const bool isInParty = Session().GetPartyMemberByName(name).m_isValid;
    if (Session().m_party.isLeader && !isInParty)
        lines.Add(InviteToParty, 392);
    if (isInParty && MayAdopt(actor))
        lines.Add(Adopt, 887);

    const CGuildInfo& guild = g_guildInfo;
    // Guild id 0 means that the player has no guild, so none of the guild lines apply.
    if (guild.m_guildId == 0)
        return;
    // Here 0 means that the other character has no guild; a member of any guild is not offered the
    // invitation.
    if (guild.m_canInvite && actor.GetGuildId() == 0)
        lines.Add(InviteToGuild, 382);
    if (guild.m_isMaster && actor.GetGuildId() != guild.m_guildId) {
        lines.AddSeparator();
        lines.Add(Ally, 399);
        lines.Add(Oppose, 403);
    }
}

void AddAdminLines(Lines& lines, const ChatBanTarget& target)
{
    lines.AddSeparator();
    lines.Add(Inspect, 1590);
    // On an event server the admin part ends after Inspect, without the ban lines and the ids.
    if (IsEventServer())
        return;
    lines.Add(ShortenBan, 389);
    lines.Add(Ban, 390);
    lines.AddText(BanHistory, FormatMsg(713, CountChatBansOn(&target)));
    lines.AddText(TypeIds,
                  FormatString("%s : %d (GID) : %s", Session().m_account.serverName, target.id, lines.ShownName()));
}

void AddCharacterLines(Lines& lines, const CGameMode& mode, const CGameActor& actor)
{
    const std::string name = mode.GetActorName(actor.Gid());
    if (IsPlayerAdmin())
        lines.Add(Kick, 458);
    // The option bits are the player's own, not those of the clicked character: either bit takes
    // both lines out of every character's menu.
    if (!CSession::IsOptionBit1(mode.Player()->m_option) && !CSession::IsOptionBit2(mode.Player()->m_option)) {
        lines.Add(ViewEquipment, 1360);
        lines.Add(Trade, 391);
    }
    AddGroupLines(lines, actor, name);

    lines.AddSeparator();
    lines.Add(Whisper, 360);
    if (!IsAdminAID(actor.Gid()) && !WindowMgr().IsFriendName(name) && !IsEventServer())
        lines.Add(AddFriend, 358);
    lines.AddSeparator();
    if (Session().IsBlockedName(name))
        lines.Add(Unblock, 316);
    else
        lines.Add(Block, 315);
    if (IsPlayerAdmin())
        AddAdminLines(lines, BanTarget(mode, actor));
    lines.AddSeparator();
    if (const auto code = CodeNumber(&actor))
        lines.AddText(CopyCode, "[C-Code] : " + FormatIdCode(*code));
}

bool HasCharacterMenu(const CGameMode& mode, const CGameActor& actor)
{
    // A character whose full name has not arrived yet, or arrived empty, gets no menu, except from
    // an admin.
    const bool isKnown = mode.m_names.actorFullNames.contains(actor.Gid()) && !mode.GetActorName(actor.Gid()).empty();
    // A mouse that moved was turning the camera.
    const bool wasClick = mode.m_input.rightDown == Point{Mouse().X(), Mouse().Y()};
    return IsPcJob(actor.GetJob()) && wasClick && (isKnown || IsPlayerAdmin());
}

// The value of who selects the companion's id, the test for its running AI and the AI that
// receives the message, so the three always match. If the companion is not found or its AI is not
// running, nothing is sent.
void OrderStandBy(const CGameMode& mode, int who)
{
    constexpr int kFollow = 9;
    CGameActor* companion = mode.FindActor(who == kHomunculusAi ? Session().m_homun.id : Session().m_mercenary.id);
    if (companion && (who == kHomunculusAi ? companion->IsAIRunning() : companion->IsSecondAIRunning()))
        companion->SetAiMsg({.kind = kFollow}, who);
}

void ShowInfo(GameMsg request, int kind, WindowId window)
{
    // The request goes out on each call, whether the toggle then shows or hides the window.
    SendToGame(request, kind);
    WindowMgr().ToggleWindow(window);
}

void SetBlocked(uint32_t actorId, const std::string& name, bool blocked)
{
    // The arguments are passed by address and live only in this call, so the handler must be
    // finished with them when SendToGame returns.
    const ChatArguments arguments{name};
    SendToGame(GameMsg::ChatCommand, blocked ? ChatCommand::Block : ChatCommand::Allow, &arguments);
    // The session's names and ids are changed together and at once, whatever becomes of the
    // command. The next menu reads the names to choose between Block and Unblock.
    if (blocked) {
        Session().AddBlockedName(name);
        Session().AddBlockedId(actorId);
    } else {
        Session().RemoveBlockedName(name);
        Session().RemoveBlockedId(actorId);
    }
}

void OpenWhisperWnd(const std::string& name, std::optional<uint32_t> code)
{
    constexpr int kMsgFriend = 102;
    MsgArg mark;
    // Friendship is tested first, so a friend who is also in the guild is marked as a friend. For
    // anyone else the mark stays an empty argument.
    if (WindowMgr().IsFriendName(name))
        mark = GetMsgString(kMsgFriend);
    else if (Session().IsGuildMemberName(name))
        mark = "GuildMember";
    SendToWindowMgr(WindowMgrMsg::OpenWhisper, name, mark, code ? MsgArg(FormatIdCode(*code)) : MsgArg());
}

void CopyIdCode(std::optional<uint32_t> code)
{
    if (!code || !MainWindow().SetClipboardText(FormatIdCode(*code)))
        return;
    ShowAndPrintChat("C-Code copied to clipboard", Bgr{0x64FFFF});
}

// The actor is known by id only, since it may have left while the menu was open; CodeNumber copes
// with a null result of FindActor. WhisperToName and AddFriendByName read m_menu.name instead,
// because their menu sets no actor and the id may belong to an earlier one.
void Run(CGameMode& mode, Command command)
{
    const uint32_t id = mode.m_menu.actorId;
    const std::string name = mode.GetActorName(id);
    switch (command) {
    case Trade:
        if (mode.Player() && mode.Player()->m_option != kOptionHiding)
            SendToGame(GameMsg::RequestTrade, id);
        break;
    case InviteToParty:
        SendToGame(GameMsg::PartyInvite, name);
        break;
    case AddFriend:
        SendNameRequest(name);
        break;
    case AddFriendByName:
        SendNameRequest(mode.m_menu.name);
        break;
    case Whisper:
        OpenWhisperWnd(name, CodeNumber(mode.FindActor(id)));
        break;
    case WhisperToName:
        WindowMgr().NotifyWhisperWnd(mode.m_menu.name);
        break;
    case Block:
    case Unblock:
        SetBlocked(id, name, command == Block);
        break;
    case InviteToGuild:
        SendToGame(GameMsg::GuildInvite, id);
        break;
    case Ally:
        SendToGame(GameMsg::GuildAlly, id);
        break;
    case Oppose:
        SendToGame(GameMsg::GuildOppose, id);
        break;
    case Adopt:
        SendToGame(GameMsg::RequestAdoption, id);
        break;
    case ViewEquipment:
        SendPacket(Packet(0x02d6).U32(id));
        break;
    case CopyCode:
        CopyIdCode(CodeNumber(mode.FindActor(id)));
        break;

    // PetCommand carries the action as a number: 0 for the information, 1 to feed, 2 to perform, 3
    // to return to the egg and 4 to take off the accessory. FeedCompanion and ReturnPetToEgg send
    // the 1 and the 3.
    case PetInfo:
        ShowInfo(GameMsg::PetCommand, 0, WindowId::PetInfo);
        break;
    case FeedPet:
        FeedCompanion(GameMsg::PetCommand);
        break;
    case PetPerformance:
        SendToGame(GameMsg::PetCommand, 2);
        break;
    case PetToEgg:
        ReturnPetToEgg();
        break;
    case PetAccessoryOff:
        SendToGame(GameMsg::PetCommand, 4);
        break;
    case HomunculusInfo:
        ShowInfo(GameMsg::HomunMenu, 0, WindowId::HomunInfo);
        break;
    case FeedHomunculus:
        FeedCompanion(GameMsg::HomunMenu);
        break;
    case HomunculusStandBy:
        OrderStandBy(mode, kHomunculusAi);
        break;
    // The mercenary's information is asked for with 1, where the pet and the homunculus use 0.
    case MercenaryInfo:
        ShowInfo(GameMsg::MercenaryCommand, 1, WindowId::MerInfo);
        break;
    case MercenaryStandBy:
        OrderStandBy(mode, kMercenaryAi);
        break;

    case Kick:
        SendToGame(GameMsg::KickChar, id);
        break;
    case ShortenBan:
        // Besides the admin test that put the line in the menu, this one needs an account that
        // IsYellowAID accepts; otherwise no prompt opens.
        if (IsYellowAID(Session().m_account.aid))
            AskForAmount(GameMsg::ChatBanRemove, GetMsgString(389));
        break;
    case Ban:
        if (IsPlayerAdmin())
            AskForAmount(GameMsg::ChatBanAdd, GetMsgString(390));
        break;
    case TypeIds:
        Language().SetInputText(FormatString("%s : %d (GID)", Session().m_account.serverName, id));
        break;
    case BanHistory:
        WindowMgr().MakeAndSend(WindowId::ProhibitList, WindowMsg::SetAccount, id);
        break;
    case Inspect:
        if (IsPlayerAdmin())
            SendPacket(Packet(0x07f5).U32(id));
        break;
    }
}

// While the storage is open the menu stays, and does nothing.
void OnMenuCommand(CGameMode& mode, const MsgArgs& args)
{
    if (WindowMgr().IsOpen(WindowId::Storage))
        return;
    // Deleting the window first is fine, because the id and the commands live in m_menu and not in
    // the window.
    WindowMgr().DeleteWindow(WindowId::Menu);
    // An index past the end is ignored: with two commands, 0 and 1 run and 2 does nothing.
    if (args[0].UInt() < mode.m_menu.commands.size())
        Run(mode, Command{mode.m_menu.commands[args[0].UInt()]});
}

void OnSetWhisperMenu(CGameMode& mode, const MsgArgs& args)
{
    mode.m_menu.name = args[0].Text();
    // The order has to match the lines that the sender shows: index 0 whispers, index 1 adds the
    // friend.
    mode.m_menu.commands = {static_cast<int>(WhisperToName), static_cast<int>(AddFriendByName)};
}

// The list of one player's bans names that player, since another actor's menu may have been opened meanwhile; the
// actor's own menu leaves the account out.
uint32_t ChatBanTargetId(const CGameMode& mode, const MsgArg& account)
{
    return account.IsNone() ? mode.m_menu.actorId : account.UInt();
}

void OnChatBanRemove(CGameMode& mode, const MsgArgs& args)
{
    const uint32_t target = ChatBanTargetId(mode, args[1]);
    // The value after the target gives the direction: 0 here to shorten, 1 in OnChatBanAdd to ban.
    // The amount is the first argument in both messages.
    SendToGame(GameMsg::GiveManner, target, 0, args[0]);
    RemoveChatBanRecord(target, args[0].UInt());
}

void OnChatBanAdd(CGameMode& mode, const MsgArgs& args)
{
    const uint32_t target = ChatBanTargetId(mode, args[1]);
    SendToGame(GameMsg::GiveManner, target, 1, args[0]);
    // A ban on a player who has left meanwhile is sent but not recorded.
    if (const CGameActor* actor = mode.FindActor(target))
        AppendChatBanLog(BanTarget(mode, *actor), args[0].UInt());
}

// HomunStandBy gives the same order as the menu line, but needs no menu to have been opened.
const MessageHandlers kHandlers{
    {GameMsg::MenuCommand, OnMenuCommand},
    {GameMsg::SetWhisperMenu, OnSetWhisperMenu},
    {GameMsg::ChatBanRemove, OnChatBanRemove},
    {GameMsg::ChatBanAdd, OnChatBanAdd},
    {GameMsg::HomunStandBy, [](CGameMode& mode, const MsgArgs&) { OrderStandBy(mode, kHomunculusAi); }},
};

} // namespace

// Both PetCommand and HomunMenu take 1 as the order to feed. The mode may be gone by the time the
// question is answered, so the answer goes through SendToGame, and Run does not touch the mode
// after this call either.
void FeedCompanion(GameMsg companionMenu)
{
    constexpr int kMsgFeed = 601;
    if (AskPlayer(GetMsgString(kMsgFeed)))
        SendToGame(companionMenu, 1);
}

void ReturnPetToEgg()
{
    SendToGame(GameMsg::PetCommand, 3);
    // This is a copy, so the cleared flag takes effect only through UpdateInventoryItem. The egg's
    // index must be read before ClearPetInfo wipes the pet's record, and the windows are refreshed
    // after both changes.
    ITEM_INFO egg = Session().GetInventoryItem(Session().m_pet.eggIndex);
    egg.m_stateFlag = false;
    Session().UpdateInventoryItem(egg);
    Session().ClearPetInfo();
    Session().RefreshItemWnds();
    WindowMgr().DeleteWindow(WindowId::PetInfo);
}

void OpenActorMenu(const InputPass& pass)
{
    CGameMode& mode = pass.mode;
    // The menu belongs to the release of the right button, over an actor, with the mouse claimed
    // by nothing else. The player must exist because AddCharacterLines dereferences it unchecked.
    if (!pass.pick || pass.claim != MouseClaim::Free || Mouse().Right() != ButtonState::Released || !mode.Player())
        return;
    if (Mouse().Left() == ButtonState::Held || mode.m_input.isShiftDown || g_replayPlaying ||
        WindowMgr().IsOpen(WindowId::Storage))
        return;
    const CGameActor* actor = mode.FindActor(pass.pick->id);
    if (!actor)
        return;

    Lines lines(mode, *actor);
    if (MayBeCompanion(*pass.pick))
        AddCompanionLines(lines, *actor);
    // Someone else's companion is treated as any other actor.
    if (lines.IsEmpty() && HasCharacterMenu(mode, *actor))
        AddCharacterLines(lines, mode, *actor);
    lines.Open();
}
