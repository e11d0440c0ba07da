// The modes' cursor, tooltip, fades and screenshots.
#include "app/ClientModeHost.h"

#include "app/ScreenShot.h"
#include "base/Numeric.h"
#include "graphics/CRenderer.h"
#include "graphics/ScreenDraw.h"
#include "resource/ActRes.h"
#include "resource/BitmapRes.h"
#include "resource/ScreenSprite.h"
#include "resource/SoundMgr.h"
#include "resource/SprRes.h"
#include "ui/controls/UIBalloonText.h"
#include "ui/framework/UIWindowMgr.h"

namespace {

// Draws the cursor, tooltip and fades of the modes, and hands music fades and screenshots on. The
// tooltip is the one thing kept between calls: the first showing makes its window, later ones
// change it, and hiding gives it up. PresentDarker makes a whole frame by itself, from the shade
// to the flip.
constexpr float kActTickMs = 24;

void DrawFadeLogo()
{
    if (const CBitmapRes* logo = FindPicture("fade_logo.bmp")) {
        const Size size = logo->Extent();
        // On a screen 800 wide, a logo 300 wide starts at 250.
        WindowMgr().DrawBitmapAt({(Renderer().Width() - size.width) / 2, (Renderer().Height() - size.height) / 2},
                                 logo);
    }
}

} // namespace

bool ClientModeHost::IsModalWindowUp() const
{
    return WindowMgr().IsModalUp();
}

void ClientModeHost::DrawCursor(CursorAction action, uint32_t ageMs, Point position)
{
    const ScreenSprite cursors("cursors");
    const CActRes* act = cursors.Act();
    if (!act)
        return;
    const int index = Raw(action);
    // The delay counts in ticks of 24 ms. At an age of 480 ms and a delay of 4 this is motion 5,
    // which wraps to 2 in an action of three motions.
    const int motion = Wrap(ToInt(ageMs / kActTickMs / act->GetDelay(index)), act->GetMotionCount(index));
    cursors.DrawActMotion(position, index, motion);
}

void ClientModeHost::ShowTooltip(std::string_view text, Point position, Rgb colour)
{
    constexpr int kBytesPerLine = 35;
    constexpr int kOverhang = 3;
    if (!m_tooltip) {
        m_tooltip = WindowMgr().AddWindow(std::make_unique<UITransBalloonText>());
        m_tooltip->Create(UIBalloonText::kFirstSize);
        m_tooltip->SetBackColor(Argb(0x88000000));
    }
    UITransBalloonText& balloon = *m_tooltip;
    WindowMgr().BringToTop(&balloon);
    // The exchange stores the new colour and returns the old one, so the balloon is invalidated
    // here only when the colour changes.
    if (std::exchange(balloon.m_textColour, ToBgr(colour)) != ToBgr(colour))
        balloon.Invalidate();
    balloon.SetText(text, kBytesPerLine);
    const Size screen = ScreenSize();
    // The balloon may stick out by 3 pixels on each side. On a screen 800 wide, one 100 wide goes
    // no further right than 703. The lower limit is applied last, so a balloon too large for the
    // screen keeps its top left corner in view.
    balloon.Move({std::max(std::min(position.x, screen.width - balloon.Width() + kOverhang), -kOverhang),
                  std::max(std::min(position.y, screen.height - balloon.Height() + kOverhang), -kOverhang)});
}

void ClientModeHost::HideTooltip()
{
    // The handle is emptied before the deletion is posted, so a second call does nothing and the
    // next tooltip gets a new window.
    if (UIWindow* balloon = std::exchange(m_tooltip, nullptr).Get())
        WindowMgr().PostDeleteWnd(balloon);
}

void ClientModeHost::DrawShade(int opacity)
{
    DrawScreenBox(0, 0, Renderer().Width(), Renderer().Height(), Argb(opacity, 0, 0, 0));
}

void ClientModeHost::PresentDarker(int opacity, bool withLogo)
{
    // Without a clear, the scene is drawn over the frame that the back buffer still holds.
    DrawShade(opacity);
    if (withLogo)
        DrawFadeLogo();
    if (Renderer().DrawScene())
        Renderer().Flip();
}

void ClientModeHost::FadeMusicIn(uint32_t durationMs)
{
    SoundMgr().FadeMusicIn(durationMs);
}

void ClientModeHost::FadeMusicOut(uint32_t durationMs)
{
    SoundMgr().FadeMusicOut(durationMs);
}

void ClientModeHost::SaveScreenShot(std::string_view caption)
{
    WriteScreenShot(Renderer().ReadPixels(), caption);
}
