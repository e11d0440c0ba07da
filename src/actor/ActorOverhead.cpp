// The windows that float over an actor: its balloon, its titles, its gauges and its emblem.
#include "actor/CGameActor.h"
#include "actor/Surroundings.h"
#include "base/Clock.h"
#include "base/Numeric.h"
#include "core/ClientInfo.h"
#include "gamemode/CGameMode.h"
#include "net/Send.h"
#include "session/CSession.h"
#include "ui/controls/UIBalloonText.h"
#include "ui/controls/UIGage.h"
#include "ui/controls/UISignboard.h"
#include "ui/framework/ScreenLayout.h"
#include "ui/framework/UIWindowMgr.h"

#include <algorithm>

namespace {

constexpr uint32_t kBalloonMs = 5000;
constexpr int kBalloonColumns = 35;
constexpr Size kTitleSize = UISignboard::kSize;
constexpr Size kCastGaugeSize{60, 6};

// The handle is emptied before the window goes to PostDeleteWnd, so closing twice or closing an
// empty handle does nothing, and the next Show call opens a new window.
template <class Window> void Close(Handle<Window>& window)
{
    // At shutdown the manager may have gone first, and its windows with it.
    if (UIWindow* open = std::exchange(window, nullptr).Get())
        WindowMgr().PostDeleteWnd(open);
}

// Under every other window.
template <class Window> Window* Open(Size size, std::unique_ptr<Window> window)
{
    // The manager takes ownership; callers keep the returned pointer only in a Handle.
    window->Create(size);
    return WindowMgr().AddWindowAtBottom(std::move(window));
}

// On the screen.
Point HeadOf(const CGameActor& actor)
{
    // Screen y grows downwards, so subtracting moves up from the actor's position. The distance
    // grows with the actor's scale, which is held between 0 and 100.
    return {actor.m_screenPos.x,
            ToInt(actor.m_screenPos.y - std::clamp(actor.m_screenScale, 0.0f, 100.0f) * ScaleToScreenHeight(81))};
}

// Where a window starts out; the next step moves it to the head.
void PlaceAbove(const CGameActor& actor, UIWindow& window)
{
    window.Move(actor.m_screenPos - Point{window.Width() / 2, ScaleToScreenHeight(110)});
}

int FontOf(const CGameActor& actor)
{
    // The session keeps the byte the server sent; as a font id it is signed.
    return actor.IsLocalPlayer() ? static_cast<int8_t>(Session().m_player.enterByte) : actor.m_font;
}

void ShowBalloon(CGameActor& actor, std::string_view text, Bgr colour)
{
    // Empty text returns before the time is reset, so a balloon already open keeps its text and
    // runs out as planned.
    if (text.empty())
        return;
    OverheadWindows& windows = actor.m_overhead;
    // New text restarts the five seconds even when the open balloon is reused.
    windows.balloonTime = Now();
    if (!windows.balloonWnd)
        windows.balloonWnd = Open(UIBalloonText::kFirstSize, std::make_unique<UITransBalloonText>());
    UITransBalloonText& balloon = *windows.balloonWnd;
    balloon.SetFontStyle(FontOf(actor));
    balloon.SetText(text, kBalloonColumns);
    // The default colour means no choice: a new balloon keeps its own colour and a reused one
    // keeps what it was last given.
    if (colour != Bgr())
        balloon.m_textColour = colour;
    PlaceAbove(actor, balloon);
}

void ShowChatRoomTitle(CGameActor& actor, const MsgArg& room)
{
    Handle<UIWindow>& title = actor.m_overhead.barWnd1;
    if (!title)
        title = Open(kTitleSize, std::make_unique<UIChatRoomTitle>());
    title->SendMsg(nullptr, WindowMsg::SetChatRoomInfo, room, FontOf(actor));
    PlaceAbove(actor, *title);
}

void ShowShopTitle(CGameActor& actor, bool isBuying, const MsgArg& text)
{
    // Selling and buying have separate windows, so showing one leaves the other open.
    Handle<UIWindow>& title = isBuying ? actor.m_overhead.barWnd3 : actor.m_overhead.barWnd2;
    if (!title)
        title = Open(kTitleSize, std::make_unique<UIMerchantShopTitle>(isBuying));
    title->SendMsg(nullptr, WindowMsg::SetShopTitle, text, FontOf(actor));
    // Sent on every call, so a title that is reused gets the actor's present id as well.
    title->SendMsg(nullptr, WindowMsg::SetNpcId, actor.Gid());
    PlaceAbove(actor, *title);
}

void ShowCastGauge(CGameActor& actor, int durationMs)
{
    OverheadWindows& windows = actor.m_overhead;
    // A second cast while the gauge is open reuses the window and starts the time afresh.
    windows.gaugeStartTime = Now();
    windows.gaugeEndTime = Now() + durationMs;
    if (!windows.gaugeWnd)
        windows.gaugeWnd = Open(kCastGaugeSize, std::make_unique<UIRechargeGage>());
    windows.gaugeWnd->Move(HeadOf(actor) - Point{kCastGaugeSize.width / 2, 0});
}

void RemoveCastGauge(CGameActor& actor)
{
    constexpr uint16_t kProgressBarDone = 0x02F1;
    Close(actor.m_overhead.gaugeWnd);
    // The flag is cleared as it is read, so the server is told once for each progress bar, whether
    // the time ran out or the gauge was removed early. This does not depend on a gauge window
    // being open.
    if (actor.IsLocalPlayer() && std::exchange(Session().m_player.progressBarRunning, false))
        SendPacket(Packet(kProgressBarDone));
}

void ShowMonsterHp(CGameActor& actor, int hp, int maxHp, bool rebuild)
{
    auto& gauge = actor.m_overhead.hpGaugeWnd;
    const bool isRemoval = hp == -1 || maxHp == -1;
    // The size is fixed when the window is opened, so a changed m_gaugeSize takes effect only
    // after the old gauge is closed.
    if (isRemoval || rebuild)
        Close(gauge);
    if (isRemoval)
        return;
    if (!gauge) {
        // A step of 0 gives a gauge of 60 by 5 and a step of 2 one of 140 by 17.
        const int step = std::clamp(actor.m_gaugeSize, 0, 255);
        gauge = Open({40 * step + 60, 6 * step + 5}, std::make_unique<UIMonsterGage>());
    }
    gauge->SetHp(hp, maxHp);
    actor.PlaceUnderFoot(*gauge);
}

void PlaceBalloon(UIWindow& balloon, Point head)
{
    constexpr int kOverhang = 3;
    const Size screen = ScreenSize();
    // Centred over the head, with the lower edge at head height.
    const Point wanted = head - Point{balloon.Width() / 2, balloon.Height()};
    // On a screen 800 wide a balloon 100 wide stays between x -3 and 703. The upper limit is
    // applied last, so a balloon larger than the screen lines up with the right or bottom edge.
    // std::clamp would not do here, as its limits must not cross.
    balloon.Move({std::min(std::max(wanted.x, -kOverhang), screen.width - balloon.Width() + kOverhang),
                  std::min(std::max(wanted.y, -kOverhang), screen.height - balloon.Height() + kOverhang)});
}

// Centring relies on every title having been opened with kTitleSize.
void PlaceTitle(const Handle<UIWindow>& title, Point head, int lift)
{
    if (title)
        title->Move(head - Point{kTitleSize.width / 2, lift});
}

} // namespace

bool CGameActor::OnOverheadMsg(ActorMsg msg, const MsgArgs& args)
{
    switch (msg) {
    case ActorMsg::ShowBalloon:
        ShowBalloon(*this, args[0].Text(), args[1].As<Bgr>());
        return true;
    case ActorMsg::ShowChatRoomTitle:
        ShowChatRoomTitle(*this, args[0]);
        return true;
    case ActorMsg::RemoveChatRoomTitle:
        Close(m_overhead.barWnd1);
        return true;
    case ActorMsg::ShowShopTitle:
    case ActorMsg::ShowBuyingStoreTitle:
        ShowShopTitle(*this, msg == ActorMsg::ShowBuyingStoreTitle, args[0]);
        return true;
    case ActorMsg::RemoveShopTitle:
        Close(m_overhead.barWnd2);
        return true;
    case ActorMsg::RemoveBuyingStoreTitle:
        Close(m_overhead.barWnd3);
        return true;
    case ActorMsg::ShowCastGauge:
        ShowCastGauge(*this, args[0].Int());
        return true;
    case ActorMsg::RemoveCastGauge:
        RemoveCastGauge(*this);
        return true;
    case ActorMsg::ShowMonsterHp:
        ShowMonsterHp(*this, args[0].Int(), args[1].Int(), args[2].Int() == 1);
        return true;
    default:
        return false;
    }
}

// Has to run repeatedly while the actor is shown: besides moving the windows to the head, it ends
// balloons and casts whose time is up.
void CGameActor::PlaceOverheadWindows()
{
    OverheadWindows& windows = m_overhead;
    const Point head = HeadOf(*this);
    if (windows.balloonWnd && ElapsedSince(windows.balloonTime) < kBalloonMs)
        PlaceBalloon(*windows.balloonWnd, head);
    else if (windows.balloonWnd)
        Close(windows.balloonWnd);
    // The chat room title sits half its height above the head point; the shop titles sit a full
    // height above it and share one place.
    PlaceTitle(windows.barWnd1, head, kTitleSize.height / 2);
    PlaceTitle(windows.barWnd2, head, kTitleSize.height);
    PlaceTitle(windows.barWnd3, head, kTitleSize.height);

    if (!windows.gaugeWnd)
        return;
    if (HasPassed(windows.gaugeEndTime)) {
        // Going through the message also runs the progress bar report in RemoveCastGauge. The
        // handle is empty afterwards, so this branch must return before the gauge is used below.
        SendMsg(this, ActorMsg::RemoveCastGauge);
        // An actor that has already left the casting state keeps its action.
        if (m_state == ActorState::Casting)
            SetAction(ActorState::Stand);
        return;
    }
    windows.gaugeWnd->Move(head - Point{kCastGaugeSize.width / 2, 0});
    // At least 1, so that a cast without duration does not give the gauge a total of 0. The
    // elapsed time is capped at the total in turn.
    const int total = std::max(static_cast<int>(windows.gaugeEndTime - windows.gaugeStartTime), 1);
    windows.gaugeWnd->SetValue(std::min<uint32_t>(ElapsedSince(windows.gaugeStartTime), total), total);
}

void CGameActor::PlaceHpGauge()
{
    auto& gauge = m_overhead.hpGaugeWnd;
    if (!gauge)
        return;
    // A hidden gauge stays open and keeps following the actor, so it is in the right place when it
    // shows again.
    gauge->SetShow(Session().m_options.monsterHp && !IsConcealed() && !WindowMgr().AreWindowsHidden());
    // A dead actor shows an empty gauge whatever value was last received; the maximum is kept.
    if (m_state == ActorState::Dead)
        gauge->SetHp(0, gauge->Hp().maximum);
    PlaceUnderFoot(*gauge);
}

void CGameActor::PlaceUnderFoot(UIWindow& gauge) const
{
    // Below the actor's position by a distance that follows its scale, within the same limits as
    // in HeadOf.
    const int drop = ToInt(ScaleToScreenHeight(12) * std::clamp(m_screenScale, 0.0f, 100.0f));
    gauge.Move(m_screenPos + Point{-gauge.Width() / 2, drop});
}

void CGameActor::ShowEmblem()
{
    const bool isOffered =
        !IsOneOf(Config().serviceType, ServiceType::China, ServiceType::Malaysia, ServiceType::Singapore);
    // The emblem is made only on guild war maps and while a game mode exists; otherwise nothing
    // happens.
    if (isOffered && Session().IsGuildWarMap() && GameMode())
        GameMode()->MakeEmblemWnd(*this, m_guildId, m_emblemVersion);
}

void CGameActor::HideEmblem()
{
    Close(m_overhead.emblemWnd);
}

void CGameActor::ShowWordWnd()
{
    if (CGameMode* mode = GameMode())
        mode->MakeWordDisplayWnd(*this);
}

void CGameActor::HideWordWnd()
{
    Close(m_overhead.wordWnd);
}

// The emblem and word windows are not closed here; HideEmblem and HideWordWnd do that.
void CGameActor::CloseOverheadWindows()
{
    Close(m_overhead.balloonWnd);
    Close(m_overhead.barWnd1);
    Close(m_overhead.barWnd2);
    Close(m_overhead.gaugeWnd);
    Close(m_overhead.barWnd3);
    Close(m_overhead.hpGaugeWnd);
}
