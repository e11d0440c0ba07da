// The illustration: where its picture comes from, its frame, and its size.
#include "ui/item/UIIllustWnd.h"

#include "base/CodePage.h"
#include "core/ResMgr.h"
#include "gamemode/GameMsg.h"
#include "resource/BitmapRes.h"
#include "script/Localization.h"
#include "ui/controls/UIButton.h"
#include "ui/framework/UIPicture.h"

namespace {

constexpr int kBare = -1;
constexpr int kTitled = -2;

// A name from the server stays inside the picture folders.
bool IsPlainName(std::string_view name)
{
    if (name.empty() || name.front() == '\\' || name.front() == '/' || name.find(':') != name.npos)
        return false;
    size_t start = 0;
    while (start <= name.size()) {
        const size_t end = std::min(name.find_first_of("\\/", start), name.size());
        if (name.substr(start, end - start) == "..")
            return false;
        start = end + 1;
    }
    return true;
}

const CBitmapRes* LoadBitmap(const std::string& path)
{
    return path.empty() ? nullptr : ResMgr().Get<CBitmapRes>(GetLocalizedUIPath(path));
}

} // namespace

// Runs only through Destroy, which the manager's deletion does not call: a closed picture stays cached until the
// cache lets unused resources go (at a map change, once it has lain unused for a while).
void UIIllustWnd::OnDestroy()
{
    if (const CBitmapRes* bitmap = LoadBitmap(m_bitmapPath))
        ResMgr().Unload(bitmap);
}

MsgArg UIIllustWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    if (msg == WindowMsg::SetIllustFrame) {
        SetFrame(args[0].Int());
        return {};
    }
    if (msg == WindowMsg::LoadIllust) {
        Load(args[0].Text());
        return {};
    }
    if (!m_hasCloseButton)
        return UIWindow::OnMsg(sender, msg, args);
    return UIFrameWnd::OnMsg(sender, msg, args);
}

void UIIllustWnd::OnCommand(ButtonId id, const MsgArgs&)
{
    if (id == ButtonId::Close)
        SendToGame(GameMsg::SetNpcImage, std::string(), -1);
}

void UIIllustWnd::SetFrame(int kind)
{
    if (kind == kBare) {
        m_hasTitleBar = false;
        m_hasCloseButton = false;
        DeleteChildren();
    } else if (kind == kTitled) {
        m_hasTitleBar = true;
    } else {
        // A titled picture is asked for its frame after the title bar alone, so a close button may be there already.
        UIBitmapButton* close = FindButton(ButtonId::Close);
        (close ? close : MakeCloseBtn())->Move({Width() - 16, 3});
        m_hasCloseButton = true;
    }
    Invalidate();
}

void UIIllustWnd::Load(std::string_view name)
{
    const CBitmapRes* bitmap = nullptr;
    m_bitmapPath.clear();
    if (IsPlainName(name)) {
        m_bitmapPath = UIPath("Illust\\" + std::string(name));
        bitmap = ResMgr().IsExist(m_bitmapPath) ? LoadBitmap(m_bitmapPath) : nullptr;
        if (!bitmap) {
            m_bitmapPath = UIPath("cardbmp\\" + std::string(name));
            bitmap = LoadBitmap(m_bitmapPath);
        }
    }
    if (bitmap) {
        const int titleHeight = m_hasTitleBar ? PictureSize("basic_interface\\titlebar_left.bmp").height : 0;
        // Compared with the title bar included, so that a titled picture is never cut at the bottom.
        const Size size{bitmap->Width(), bitmap->Height() + titleHeight};
        if (Extent() != size)
            Resize(size);
    }
    Invalidate();
}

void UIIllustWnd::OnDraw()
{
    ClearDC(kTransparent);
    const CBitmapRes* bitmap = LoadBitmap(m_bitmapPath);
    const int top = m_hasTitleBar ? DrawTitleBar({}, false) : 0;
    if (bitmap)
        DrawBitmap({0, top}, bitmap, Blit::Keyed);
}

void UIIllustWnd::OnMouseMove(Point at)
{
    if (m_hasCloseButton)
        UIFrameWnd::OnMouseMove(at);
}
