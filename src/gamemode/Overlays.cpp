// What the mode keeps floating over the scene.
#include "gamemode/Overlays.h"

#include "actor/CGameActor.h"
#include "base/Numeric.h"
#include "core/Mouse.h"
#include "gamemode/CGameMode.h"
#include "gamemode/GameHandlers.h"
#include "gamemode/NameBalloons.h"
#include "gamemode/Notices.h"
#include "resource/ScreenSprite.h"
#include "script/Messages.h"
#include "session/CSession.h"
#include "session/SkillRules.h"
#include "ui/controls/UIBalloonText.h"
#include "ui/controls/UIGage.h"
#include "ui/framework/ScreenLayout.h"
#include "ui/framework/SendToWindow.h"
#include "ui/framework/UIWindowMgr.h"
#include "world/Scene.h"

namespace {

// Opens, places and takes down what floats over the scene: the balloons of a waiting skill, the
// player's gauge, the NPC picture window and the icon of a drag. The balloons and the gauge are
// held in handles of the mode, and an empty handle means that nothing is shown, so the code opens
// on an empty handle and closing empties it again. UpdateBalloons drives the balloons and the
// gauge's position, while the toggle message opens or closes the gauge itself. The NPC picture
// works by comparison: the wanted image is held against the one last shown, and the window is
// touched when they differ or it is closed.
constexpr Size kGaugeSize{60, 9};

// The values of NpcImage::position. The last two are in the middle of the screen.
enum class ImagePlace { Left = 0, Middle = 1, Right = 2, Titled = 3, Closable = 4 };

std::string TitleOfWaitingSkill(int skillId)
{
    switch (skillId) {
    case kPseudoSkillTaming:
    case kPseudoSkillCollection:
        return "Capture Monster";
    case kPseudoSkillMarriage:
        return "Please Marry Me";
    case kPseudoSkillAdoption:
        return "Be my Baby";
    default:
        // Ids that pass the check show question marks in place of their name.
        return IsValue291To303(skillId) ? "????" : GetSkillName(skillId);
    }
}

// `y` is for a screen 480 pixels high.
void ShowSkillBalloon(Handle<UITransBalloonText>& handle, std::string_view text, int y)
{
    constexpr int kWrap = 35;
    UITransBalloonText& balloon = OpenTextBalloon(handle);
    balloon.m_textColour = Bgr(0x32FF32);
    balloon.SetText(text, kWrap);
    // Centred on a 640-pixel screen in the middle of the real one; for an odd width below 640 that is not its middle.
    constexpr int kLayoutWidth = 640;
    // The width is read after the text is set, so the placement uses the size the balloon has by
    // then. On a 1024-pixel screen the middle is 192 + 320 = 512, and a balloon 100 wide starts at
    // 462.
    const int x = (ScreenSize().width - kLayoutWidth) / 2 + kLayoutWidth / 2 - balloon.Width() / 2;
    balloon.Move({x, ScaleToScreenHeight(y)});
}

void UpdateSkillBalloons(Balloons& balloons, const SkillTargeting& skill)
{
    constexpr int kMsgAimingHint = 234;
    if (!skill.IsWaiting()) {
        // Closing an empty handle does nothing, so this can run on each pass while no skill waits.
        // skillNameId keeps its old value here.
        CloseOverlay(balloons.skillName);
        CloseOverlay(balloons.skillHint);
        return;
    }
    // The exchange stores the new id and yields the old one, so a change of skill rewrites the
    // title once. The test of the handle is needed as well: when the same skill waits again after
    // a close, the id is unchanged but the balloon is gone.
    if (std::exchange(balloons.skillNameId, skill.skillId) != skill.skillId || !balloons.skillName)
        ShowSkillBalloon(balloons.skillName, TitleOfWaitingSkill(skill.skillId), 46);
    // The hint is the same for all skills, so it is written just once, when its balloon is opened.
    if (!balloons.skillHint)
        ShowSkillBalloon(balloons.skillHint, GetMsgString(kMsgAimingHint), 400);
}

void OnToggleGauge(CGameMode& mode, const MsgArgs&)
{
    if (mode.m_playerGauge)
        return CloseOverlay(mode.m_playerGauge);
    // Has to stay a reference: the gauge is handed the addresses of these fields, and those of a
    // local copy would be dead after this handler returns.
    const PlayerStatus& status = Session().m_status;
    auto gauge = std::make_unique<UIPlayerGage>();
    gauge->SetHp(&status.hp, &status.maxHp);
    gauge->SetSp(&status.sp, &status.maxSp);
    gauge->Create(kGaugeSize);
    mode.m_playerGauge = WindowMgr().AddWindowAtBottom(std::move(gauge));
    // Placed at once instead of waiting for the next UpdateBalloons. The handle must be filled
    // first, because PlacePlayerGauge does nothing without it.
    PlacePlayerGauge(mode);
}

// Of the middle of its top edge.
Point AnchorOfImage(ImagePlace place, int height)
{
    constexpr int kFromSide = 200;
    const Size screen = ScreenSize();
    switch (place) {
    case ImagePlace::Left:
        return {kFromSide, screen.height - height};
    case ImagePlace::Middle:
        // The three lower places rest the picture on the bottom edge: 300 high on a screen of 768,
        // its top is at 468.
        return {screen.width / 2, screen.height - height};
    case ImagePlace::Right:
        return {screen.width - kFromSide, screen.height - height};
    case ImagePlace::Titled:
    case ImagePlace::Closable:
        return {screen.width / 2, screen.height / 2 - height / 2};
    }
    // Reached by a number outside the enum, since ShowNpcImage casts the position without checking
    // it.
    return {160, 0};
}

void ShowNpcImage(UIWindow& window, const NpcImage& image)
{
    constexpr int kBare = -1;
    constexpr int kWithTitleBar = -2;
    const auto place = static_cast<ImagePlace>(image.position);
    // The frame is chosen before the picture is loaded. The two centred kinds get a second frame
    // message after it, with the position itself, 3 or 4, as its value.
    window.SendMsg(nullptr, WindowMsg::SetIllustFrame, place == ImagePlace::Titled ? kWithTitleBar : kBare);
    window.SendMsg(nullptr, WindowMsg::LoadIllust, image.name);
    if (IsOneOf(place, ImagePlace::Titled, ImagePlace::Closable))
        window.SendMsg(nullptr, WindowMsg::SetIllustFrame, image.position);
    // The height is asked for after the messages above, so it is that of the window with the new
    // picture. The anchor is the middle of the top edge: at the right of a 1024-pixel screen it is
    // 824, and a window 200 wide starts at 724.
    window.Move(AnchorOfImage(place, window.Height()) - Point{window.Width() / 2, 0});
}

const MessageHandlers kHandlers{{GameMsg::ToggleGauge, OnToggleGauge}};

} // namespace

UITransBalloonText& OpenTextBalloon(Handle<UITransBalloonText>& balloon)
{
    // A balloon that is already open is given back as it stands, with its old text and place; the
    // caller sets both.
    if (!balloon) {
        balloon = WindowMgr().AddWindow(std::make_unique<UITransBalloonText>());
        balloon->Create(UIBalloonText::kFirstSize);
    }
    return *balloon;
}

// Centred on the middle of the 640-wide layout as it lies on the screen.
void CentreBalloon(UIWindow& balloon, int y)
{
    constexpr int kLayoutMiddle = 320;
    // Here y is taken in real screen pixels, unlike that of ShowSkillBalloon, which is scaled from
    // a layout 480 high.
    balloon.Move({CenterToScreenX(kLayoutMiddle) - balloon.Width() / 2, y});
}

void PostDeleteOverlay(UIWindow* window)
{
    // Null is accepted so that CloseOverlay can be called on an empty handle.
    if (window)
        WindowMgr().PostDeleteWnd(window);
}

void UpdateBalloons(CGameMode& mode)
{
    Balloons& balloons = mode.m_balloons;
    ExpireNameBalloon(mode, balloons.hover);
    ExpireNameBalloon(mode, balloons.target);
    RemoveOldNotice(balloons.notice);
    RemoveOldNotice(balloons.notice2);
    UpdateSkillBalloons(balloons, mode.m_targeting);
    PlacePlayerGauge(mode);
}

void PlacePlayerGauge(CGameMode& mode)
{
    const CGameActor* player = CurrentPlayerActor();
    // Without a player actor an open gauge stays where it was last put.
    if (!player || !mode.m_playerGauge)
        return;
    // The distance follows both the screen's height and the actor's scale on it: at 960 pixels
    // high 12 becomes 24, and a scale of 0.5 brings it back to 12.
    const int below = ToInt(ScaleToScreenHeight(12) * player->m_screenScale);
    // Half the gauge's width, 30, is taken off to centre it. While a screen effect is active the
    // distance is negated, which puts the gauge above the point instead of below.
    const Point offset{-kGaugeSize.width / 2, Session().IsScreenEffectActive() ? -below : below};
    mode.m_playerGauge->Move(player->m_screenPos + offset);
}

void CGameMode::RefreshPlayerGauge()
{
    if (m_playerGauge)
        m_playerGauge->Invalidate();
    // Sent whether or not the gauge is open, because the messenger window shows the player's HP on
    // its own account.
    SendToWindow(WindowId::Messenger, WindowMsg::Command, ButtonId::PartyHp, Session().m_account.aid);
}

void UpdateNpcIllustration(CGameMode& mode)
{
    const NpcImage& image = mode.m_npcImage;
    const bool isOpen = WindowMgr().IsOpen(WindowId::Illust);
    // No image closes the window, whereas an image with an empty name changes nothing and leaves
    // an open window as it is.
    if (image.position == NpcImage::kNone) {
        if (isOpen)
            WindowMgr().DeleteWindow(WindowId::Illust);
    } else if (!image.name.empty() && !(isOpen && image == mode.m_frame.shownNpcImage)) {
        // Remembered even before the window is known to exist. That does not block another try,
        // because the comparison counts only while the window is open.
        mode.m_frame.shownNpcImage = image;
        // Making it again would first reset its frame; an open one is only told the new picture.
        UIWindow* window = isOpen ? WindowMgr().GetWindow(WindowId::Illust) : WindowMgr().MakeWindow(WindowId::Illust);
        if (window)
            ShowNpcImage(*window, image);
    }
}

void DrawDragIcon(CGameMode& mode)
{
    const DRAG_INFO& drag = mode.m_dragInfo;
    // A drag that is waiting for its count is kept but not drawn.
    if (drag.m_dragType == DragSource::None || mode.IsDragAwaitingCount())
        return;
    // A drag with no sprite to show is dropped here, so drawing can end a drag.
    if (drag.m_spriteName.empty())
        mode.ClearDragInfo();
    else
        ScreenSprite(drag.m_spriteName).DrawActMotion(Mouse().Position(), 0, 0, 1, Argb(0xFAFFFFFF));
}
