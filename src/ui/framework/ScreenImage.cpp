// The picture behind the windows.
#include "graphics/CDC.h"
#include "graphics/CRenderer.h"
#include "graphics/CTexture.h"
#include "resource/BitmapRes.h"
#include "ui/framework/UIWindowMgr.h"

// Keeps one texture built from a bitmap and draws it centred at m_screenSize, while DrawBitmapAt
// copies a bitmap through a temporary surface straight to the screen; a null bitmap here drops the
// texture, and DrawScreenImage then draws nothing.
void UIWindowMgr::SetScreenImage(const CBitmapRes* bitmap)
{
    m_screenImage = bitmap ? std::make_shared<CTexture>(bitmap->Pixels()) : nullptr;
}

void UIWindowMgr::DrawScreenImage()
{
    m_statusRefreshed = false;
    if (m_screenImage) {
        // Half the difference goes on each side: 1024 wide with an 800 wide picture starts at 112.
        m_screenImage->DrawSurfaceStretch((Renderer().Width() - m_screenSize.width) / 2,
                                          (Renderer().Height() - m_screenSize.height) / 2, m_screenSize.width,
                                          m_screenSize.height);
    }
}

void UIWindowMgr::DrawBitmapAt(Point at, const CBitmapRes* bitmap) const
{
    if (!bitmap)
        return;
    const Size size = bitmap->Extent();
    CDCBitmap surface(size.width, size.height);
    surface.PutPixels({}, bitmap->Pixels(), true);
    surface.DrawToScreen(at.x, at.y, size.width, size.height, Argb(0xFFFFFFFF));
}
