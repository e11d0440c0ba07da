// The names at actors, and the emblems over them.
#include "gamemode/NameBalloons.h"

#include "actor/CGameActor.h"
#include "actor/CItem.h"
#include "base/CodePage.h"
#include "base/Numeric.h"
#include "core/ClientInfo.h"
#include "gamemode/CGameMode.h"
#include "gamemode/Overlays.h"
#include "platform/SettingsStore.h"
#include "session/ActorOption.h"
#include "session/CSession.h"
#include "session/EmblemCache.h"
#include "session/JobRules.h"
#include "session/SpriteNames.h"
#include "ui/controls/UIActorMarker.h"
#include "ui/controls/UIBalloonText.h"
#include "ui/framework/UIWindowMgr.h"
#include "world/CWorld.h"

namespace {

// Fills and places two name balloons kept in m_balloons, one for what the pointer is on and one
// for the attacked or followed actor. FillBalloon is the shared path for actors: it makes the
// window at need, looks the name up, sets text, colours and emblem, and hands over to
// PlaceBalloon, while items take a shorter path to the same end. A balloon has to be filled again
// between two calls of ExpireNameBalloon, or the second call closes it.
constexpr std::string_view kSettingsGroup = "NameBaloon";
constexpr std::string_view kPlacementSetting = "POS";
constexpr Bgr kDangerColour{0x0000FF};

struct NameLook {
    std::string emblem;
    Bgr colour;
    Bgr outline = kBlack;
};

// The placement picks the class only when a window is made, so an open balloon stays upright or
// level until it is closed and made anew.
UINameBalloonText& MakeNameBalloon(NameBalloon& balloon, BalloonPlacement placement)
{
    if (!balloon.window) {
        const bool isVertical = IsOneOf(placement, BalloonPlacement::UpperLeft, BalloonPlacement::UpperRight);
        std::unique_ptr<UINameBalloonText> window =
            isVertical ? std::make_unique<UIVerticalNameBalloonText>() : std::make_unique<UINameBalloonText>();
        window->Create(UIBalloonText::kFirstSize);
        balloon.window = WindowMgr().AddWindow(std::move(window));
    }
    return *balloon.window;
}

// Until the server has told the name the balloon keeps what it showed, and it lasts while it is renewed.
void FillBalloon(CGameMode& mode, NameBalloon& balloon, const CGameActor& actor, const NameLook& look)
{
    // Marks the balloon as renewed. This comes before the early return below, so that one still
    // waiting for its name is not closed.
    balloon.placed = false;
    UINameBalloonText& window = MakeNameBalloon(balloon, mode.m_balloons.placement);
    // For an unknown id this sends the request and returns empty names, so a later fill picks up
    // the answer.
    const ActorFullName names = mode.GetActorFullName(actor.Gid());
    if (names.name.empty())
        return;
    window.m_textColour = look.colour;
    window.m_secondColour = look.outline;
    // The full name only decides whether to go on. The name shown comes from GetShownName, which
    // reads a different cache.
    window.SetNameInfo({GetShownName(mode, actor), names.party, names.guild, names.position},
                       !IsPcJob(actor.GetDisplayJob()));
    window.SetEmblem(look.emblem);
    mode.PlaceBalloon(window, actor);
}

NameLook PlainLook(const CGameActor& actor)
{
    const bool showsEmblem = actor.GetGuildId() != 0 && Session().m_options.showEmblem;
    return {.emblem = showsEmblem ? GetGraffitiFileName(actor.GetGuildId(), actor.GetEmblemVersion()) : std::string(),
            .colour = CGameMode::GetNameColour(actor.GetDisplayJob(), actor.Gid())};
}

bool IsBrazilianStaff(uint32_t id)
{
    // Two ids inside the range are left out: 1610004 passes, 1610005 does not.
    return IsService(ServiceType::Brazil) && InRange(id, 1610001, 1610010) && !IsOneOf(id, 1610005u, 1610008u);
}

// Starts from PlainLook and overrides it step by step, so the last match wins: a monster's level
// colour replaces whatever was set before. The target balloon uses PlainLook alone and shows none
// of this.
NameLook HoverLook(const CGameActor& actor)
{
    constexpr int kClanExtra = 1;
    constexpr int kDangerousLead = 11; // levels
    constexpr int kHarmlessLag = 16;

    NameLook look = PlainLook(actor);
    // An empty emblem also means that guild emblems are switched off, so a guild member may show
    // the clan's here. A value of 7 ends the path in clan_emblem07.bmp.
    if (look.emblem.empty() && actor.m_extraKind == kClanExtra)
        look.emblem = "유저인터페이스\\clan_system\\clan_emblem"_ko + fmt::format("{:02}.bmp", actor.m_extraValue);
    if (IsBrazilianStaff(actor.Gid())) {
        look.colour = kDangerColour;
        look.outline = Bgr(0x646464);
    }
    if (Session().IsMonsterActor(&actor) && actor.m_bodyStateValue > 0) {
        // Against a player of level 50, a monster of 61 or more gets the danger colour and one of
        // 34 or less turns grey; 35 to 60 keep their colour.
        const int64_t lead = int64_t{actor.m_bodyStateValue} - Session().m_status.level;
        if (lead >= kDangerousLead)
            look.colour = kDangerColour;
        else if (-lead >= kHarmlessLag)
            look.colour = Bgr(0x9B9B9B);
    }
    return look;
}

void ShowItemName(CGameMode& mode, uint32_t id)
{
    const CItem* item = mode.World().FindItem(id);
    if (!item)
        return;
    mode.m_balloons.hover.placed = false;
    UINameBalloonText& window = MakeNameBalloon(mode.m_balloons.hover, mode.m_balloons.placement);
    window.m_textColour = Bgr(0x95EFFF);
    window.m_secondColour = kBlack;
    window.SetName(item->Label());
    // The window may have shown an actor just before, whose emblem has to go.
    window.SetEmblem({});
    mode.PlaceBalloon(window, *item);
}

// Game masters go unmarked, and only they see the marks of those who hide.
bool MayBeMarked(const CGameActor& actor)
{
    // The actor is tested before the viewer, so even a game master sees no mark at another one.
    return !IsAdminAID(actor.Gid()) &&
           (IsAdminAID(Session().m_account.aid) ||
            !(CSession::IsOptionBit1(actor.m_option) || CSession::IsOptionBit2(actor.m_option) ||
              CSession::IsOptionBit6(actor.m_option)));
}

} // namespace

void ExpireNameBalloon(CGameMode& mode, NameBalloon& balloon)
{
    if (!balloon.window)
        return;
    // Reads the flag and sets it in one step. The first pass after a fill finds it false and goes
    // on; if nothing fills the balloon before the next pass, that one finds it true and closes the
    // window.
    if (std::exchange(balloon.placed, true))
        return CloseOverlay(balloon.window);
    const uint32_t id = mode.m_input.hoverActorId;
    const CRenderObject* subject = mode.FindActorOrPlayer(id);
    if (!subject)
        subject = mode.World().FindItem(id);
    if (subject)
        mode.PlaceBalloon(*balloon.window, *subject);
}

void ShowHoverBalloon(CGameMode& mode, uint32_t id)
{
    if (id == 0)
        return;
    // Stored before any lookup, because ExpireNameBalloon uses it in the next pass to find the
    // actor or item again.
    mode.m_input.hoverActorId = id;
    const CGameActor* actor = mode.FindActorOrPlayer(id);
    if (!actor)
        return ShowItemName(mode, id);
    if (actor->GetDisplayJob() == kWarpPortalJob)
        return;

    mode.FillHoverBalloon(*actor);
    const bool isOtherCharacter = !actor->IsLocalPlayer() && IsPcJob(actor->GetDisplayJob());
    // The name is taken from the cache and not from GetShownName, so it is the real one even where
    // the balloon shows question marks.
    if (mode.m_chat.isCopyName && isOtherCharacter && IsAdminAID(Session().m_account.aid))
        return WindowMgr().SelectWhisperName(mode.GetActorName(id));
}

void CGameMode::FillHoverBalloon(const CGameActor& actor)
{
    FillBalloon(*this, m_balloons.hover, actor, HoverLook(actor));
}

void CGameMode::FillTargetBalloon(const CGameActor& actor)
{
    FillBalloon(*this, m_balloons.target, actor, PlainLook(actor));
}

void CGameMode::RefreshTargetBalloon()
{
    if (m_follow.actorId == 0 && !m_input.attackLock)
        return HidePointer(0);
    // A followed actor goes before the last one clicked.
    const uint32_t id = m_follow.actorId != 0 ? m_follow.actorId : m_input.lastClickedActorId;
    const CGameActor* actor = FindActor(id);
    if (!actor)
        return;

    // A warp portal still gets its name here; only the pointer is withheld from it.
    FillTargetBalloon(*actor);
    if (actor->GetDisplayJob() == kWarpPortalJob)
        HidePointer(0);
    else
        ShowPointerAt(actor->m_pos.x, actor->m_pos.z, false);
}

// Only player characters have their names where the player chose.
void CGameMode::PlaceBalloon(UIWindow& balloon, const CRenderObject& subject) const
{
    constexpr int kOverhang = 3;
    const auto across = [&](int pixels) { return ToInt(subject.m_screenScale * ScaleToScreenWidth(pixels)); };
    const auto down = [&](int pixels) { return ToInt(subject.m_screenScale * ScaleToScreenHeight(pixels)); };

    Point offset;
    switch (subject.m_effectGate ? m_balloons.placement : BalloonPlacement::Below) {
    case BalloonPlacement::Below:
        offset = {0, down(20)};
        break;
    case BalloonPlacement::Above:
        offset = {0, down(-100)};
        break;
    case BalloonPlacement::UpperLeft:
        // Taking off half the height centres the upright balloon on its point beside the subject.
        offset = {across(-30), down(-25) - balloon.Height() / 2};
        break;
    case BalloonPlacement::UpperRight:
        offset = {across(30), down(-25) - balloon.Height() / 2};
        break;
    }
    // On a screen 800 wide a balloon of 100 has a room of 700, so -20 becomes -3 and 750 becomes
    // 703. The sums are 64 bits wide and are narrowed only after the limits.
    const auto keptOnScreen = [](int64_t at, int room) {
        return Saturate(std::min<int64_t>(std::max<int64_t>(at, -kOverhang), room + kOverhang));
    };
    const Size screen = ScreenSize();
    balloon.Move(
        {keptOnScreen(int64_t{subject.m_screenPos.x} + offset.x - balloon.Width() / 2, screen.width - balloon.Width()),
         keptOnScreen(int64_t{subject.m_screenPos.y} + offset.y, screen.height - balloon.Height())});
}

std::string GetShownName(const CGameMode& mode, const CGameActor& actor)
{
    const bool isHidden = actor.IsConcealed() && (mode.World().m_pvpFlag || mode.World().m_guildWarFlag);
    return isHidden ? "??????" : mode.GetActorName(actor.Gid());
}

// The first match wins, so an id with a colour of its own keeps it whatever its job. Black from
// GetStaffChatColor stands for no staff colour.
Bgr CGameMode::GetNameColour(int job, uint32_t id)
{
    if (IsYellowAID(id))
        return Bgr(0x00FFFF);
    if (const Bgr staff = GetStaffChatColor(id); staff != kBlack)
        return staff;
    if (IsNpcJob(job))
        return Bgr(0xF7B895);
    return IsMonsterJob(job) ? Bgr(0xC3C3FF) : kWhite;
}

// Without a stored style the style stays as it is. The two upright styles last for one map only.
void LoadNameBalloonPos(CGameMode& mode)
{
    BalloonPlacement& placement = mode.m_balloons.placement;
    if (const auto stored = SettingsKey(kSettingsGroup).GetInt(kPlacementSetting))
        placement = static_cast<BalloonPlacement>(*stored);
    // This also catches a stored number that matches no style.
    if (placement != BalloonPlacement::Above)
        placement = BalloonPlacement::Below;
}

// Writes the upright styles as they are; it is the next load that turns them into Below.
void SaveNameBalloonPos(const CGameMode& mode)
{
    SettingsKey(kSettingsGroup).SetInt(kPlacementSetting, Raw(mode.m_balloons.placement));
}

void CGameMode::MakeEmblemWnd(CGameActor& actor, uint32_t guildId, int emblemVersion)
{
    Handle<UIWindow>& window = actor.m_overhead.emblemWnd;
    // An existing window is left alone, so a new guild or emblem version does not reach it through
    // here.
    if (guildId == 0 || window || !MayBeMarked(actor))
        return;
    window = WindowMgr().AddWindow(std::make_unique<UIEmblemWnd>());
    window->SendMsg(nullptr, WindowMsg::SetActor, actor.Gid(), guildId, emblemVersion);
}

void CGameMode::MakeWordDisplayWnd(CGameActor& actor)
{
    Handle<UIWindow>& window = actor.m_overhead.wordWnd;
    if (window || !MayBeMarked(actor))
        return;
    window = WindowMgr().AddWindow(std::make_unique<UIWordDisplayWnd>());
    window->SendMsg(nullptr, WindowMsg::SetActor, actor.Gid());
}
