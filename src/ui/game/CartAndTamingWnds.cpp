/*
 * Offers cart looks by base level, and plays a slot machine that stops on a frame given from
 * outside. The number of looks is fixed when the cart window is created, and it bounds both the
 * buttons made and the ids that are accepted later. The slot machine counts drawings, not time:
 * OnDraw advances m_tick, Frame() divides it, and OnProcess asks for repaints and times the
 * closing. SetDrawState comes twice, first with the target that a click sends and later with the
 * frame to rest on.
 */
#include "ui/game/CartAndTamingWnds.h"

#include "base/Clock.h"
#include "base/CodePage.h"
#include "base/Numeric.h"
#include "core/ResMgr.h"
#include "gamemode/GameMsg.h"
#include "graphics/CDC.h"
#include "replay/CReplayMgr.h"
#include "resource/ActRes.h"
#include "resource/SprRes.h"
#include "script/Messages.h"
#include "session/CSession.h"
#include "ui/controls/UIButton.h"
#include "ui/framework/UIPicture.h"
#include "ui/framework/UIWindowMgr.h"

#include <array>

namespace {

constexpr int kFirstCartId = 9000;
constexpr int kCartsPerRow = 5;

// What each look is called, and how far its sprite stands off its cell.
struct CartLook {
    std::string_view stem; // in the effect folder
    Point shift;
    std::optional<int> top; // in place of the row's usual 28
};

const std::array<CartLook, 12>& CartLooks()
{
    static const std::array<CartLook, 12> looks = {{
        {"손수레"_ko, {}, 15},
        {"손수레1"_ko, {}, 15},
        {"손수레2"_ko, {}, {}},
        {"손수레3"_ko, {18, 0}, 18},
        {"손수레4"_ko, {15, 0}, 23},
        {"손수레5"_ko, {13, 0}, {}},
        {"손수레6"_ko, {13, 0}, {}},
        {"손수레7"_ko, {13, 0}, {}},
        {"손수레8"_ko, {13, 0}, {}},
        {"선물상자카트"_ko, {}, 15},
        {"포링싣은카트"_ko, {}, 15},
        {"포링카트"_ko, {}, 5},
    }};
    return looks;
}

// A look for each of these base levels that the player has passed.
int OfferedCarts(int baseLevel)
{
    // The level must exceed a threshold: level 40 offers one look, level 41 two and level 131
    // nine. Nine is the most, which keeps the index within the table of twelve.
    constexpr int kThresholds[] = {0, 40, 65, 80, 90, 100, 110, 120, 130};
    return static_cast<int>(std::ranges::count_if(kThresholds, [=](int threshold) { return baseLevel > threshold; }));
}

} // namespace

void UISelectCartWnd::OnCreate(int width, int)
{
    constexpr int kRowHeight = 82;
    constexpr int kColumnWidth = 70;
    MakeCloseBtn();
    m_choiceCount = OfferedCarts(Session().m_status.level);
    for (int kind = 0; kind < m_choiceCount; ++kind) {
        const CartLook& look = CartLooks()[static_cast<size_t>(kind)];
        const int row = kind / kCartsPerRow;
        // Kind 6 falls in row 1, column 1: x is 1 * 70 + 13 = 83 and y is 1 * 82 + 28 = 110.
        const Point at{kind % kCartsPerRow * kColumnWidth + look.shift.x, row * kRowHeight + look.top.value_or(28)};
        auto* cart = AddChild<UISpriteButton>({at.x, at.y, 100, 100});
        cart->SetSprite("이팩트\\"_ko + std::string(look.stem) + ".spr");
        cart->SetId(ButtonId{kFirstCartId + kind});
        cart->m_isAnimated = true;
    }
    // Five looks fit one row and give a height of 98; six give (6 - 1) / 5 * 98 + 98 = 196. With
    // no look the window keeps its size.
    if (m_choiceCount != 0)
        Resize({width, (m_choiceCount - 1) / kCartsPerRow * 98 + 98});
}

void UISelectCartWnd::OnDraw()
{
    constexpr int kMsgTitle = 659;
    DrawBodyBg(DrawTitleBar(GetMsgString(kMsgTitle), true));
    DrawLowerCorners();
    // The carts move on at each drawing.
    WindowMgr().PostInvalidate(this);
}

void UISelectCartWnd::OnLBtnDown(Point at)
{
    if (IsOnTitleBar(at))
        UIFrameWnd::OnLBtnDown(at);
}

MsgArg UISelectCartWnd::OnMsg(UIWindow*, WindowMsg msg, const MsgArgs& args)
{
    if (msg != WindowMsg::Command)
        return {};
    const int id = args[0].Int();
    if (id == Raw(ButtonId::Close)) {
        WindowMgr().DeleteWindow(WindowId::SelectCart);
    } else if (id >= kFirstCartId && id < kFirstCartId + m_choiceCount) {
        // The game counts carts from 1, so button 9000 sends 1.
        SendToGame(GameMsg::ChangeCart, id - kFirstCartId + 1);
        WindowMgr().DeleteWindow(WindowId::SelectCart);
    }
    return {};
}

void UIPetTamingDeceiveWnd::OnProcess()
{
    constexpr uint32_t kRestMs = 2000;
    Invalidate();
    // Stamped once, at the first call that finds the reels at rest, so the two seconds run from
    // the stop and not from the click.
    if (m_restTime == kNotYet && IsResting())
        m_restTime = Now();
    if (IsResting() && Now() - m_restTime >= kRestMs) {
        WindowMgr().DeleteWindow(WindowId::PetTaming);
    }
}

void UIPetTamingDeceiveWnd::OnDraw()
{
    const auto* act = ResMgr().Get<CActRes>("SlotMachine.act");
    const auto* sprite = ResMgr().Get<CSprRes>("SlotMachine.spr");
    // Without the resources or a surface m_tick stands still too, so the animation does not
    // advance.
    if (!act || !sprite || !Surface())
        return;
    ClearDC();
    for (const ACT_LAYER& layer : act->GetMotion(m_action, Frame()).layers) {
        if (const SPR_IMG* image = sprite->GetImage(layer))
            Surface()->DrawImage({Width() / 2 + layer.x, Height() / 2 + layer.y}, *image, sprite->Palette(), false,
                                 layer.colour); // the reels are never mirrored
    }
    // At rest the tick is frozen, which keeps the same picture until the window closes.
    if (!IsResting())
        ++m_tick;
    if (Frame() >= act->GetMotionCount(m_action)) {
        m_tick = 0;
        if (m_restFrame >= 0)
            ++m_frameDivisor; // each turn of the reels is slower than the last
    }
}

void UIPetTamingDeceiveWnd::OnLBtnDown(Point)
{
    constexpr int kRestingAction = 1;
    constexpr int kRestWithoutAnswer = 7;
    // One window sends at most one request: later clicks do nothing, nor do clicks while a replay
    // plays.
    if (g_replayPlaying || m_isClicked)
        return;
    m_action = kRestingAction;
    // A provisional stop: if the reels reach frame 7 before an answer comes, they rest there and
    // the closing delay begins.
    m_restFrame = kRestWithoutAnswer;
    m_isClicked = true;
    SendToGame(GameMsg::CatchPet, m_target);
}

MsgArg UIPetTamingDeceiveWnd::OnMsg(UIWindow*, WindowMsg msg, const MsgArgs& args)
{
    constexpr int kAnsweredSpeed = 7;
    if (msg != WindowMsg::SetDrawState)
        return {};
    if (args[0].Int() == 0) {
        m_target = args[1].UInt();
    } else {
        m_restFrame = args[1].Int();
        // Frame() uses the new divisor at once: tick 14 is frame 14 at divisor 1 and frame 2 at
        // divisor 7.
        m_frameDivisor = kAnsweredSpeed;
        m_stopGuard = kAnsweredSpeed;
    }
    return {};
}
