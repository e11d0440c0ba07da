// The slot machine of a collection item.
#include "ui/party/CUICollectionSystemWnd.h"

#include "base/Clock.h"
#include "core/ResMgr.h"
#include "gamemode/GameMsg.h"
#include "graphics/CDC.h"
#include "resource/ActRes.h"
#include "resource/SprRes.h"
#include "ui/framework/UIWindowMgr.h"

namespace {

// Plays an act animation frame by frame and closes the window after it has rested on a chosen
// frame. A click moves it from action 0 to 1 and sends the draw key, which OnMsg must have set
// before; a later message brings the stop frame. OnDraw advances the frame, while OnProcess asks
// for the next repaint and watches for the stop.
constexpr std::string_view kStem = "collection_slotmachine";
constexpr int kSetKey = 0, kSetStopFrame = 1;

template <class Resource> const Resource* Load(std::string_view extension)
{
    const std::string name = std::string(kStem) + std::string(extension);
    return ResMgr().IsExist(name) ? ResMgr().Get<Resource>(name) : nullptr;
}

} // namespace

CUICollectionSystemWnd::CUICollectionSystemWnd() : m_act(Load<CActRes>(".act")), m_sprite(Load<CSprRes>(".spr")) {}

void CUICollectionSystemWnd::OnLBtnDown(Point)
{
    // Only the first click counts, so one window sends one request.
    if (m_action != 0)
        return;
    m_action = 1;
    SendToGame(GameMsg::DrawCollection, m_drawKey);
}

MsgArg CUICollectionSystemWnd::OnMsg(UIWindow*, WindowMsg msg, const MsgArgs& args)
{
    if (msg != WindowMsg::SetDrawState)
        return {};
    if (args[0].Int() == kSetKey) {
        m_drawKey = args[1].Int();
    } else if (args[0].Int() == kSetStopFrame) {
        m_stopFrame = args[1].Int();
        m_frame = 0;
        m_frameDelay = kResultDelay;
    }
    return {};
}

void CUICollectionSystemWnd::OnProcess()
{
    Invalidate();
    // m_stopFrame starts at -1, which m_frame never is, so the reels cannot stop before the
    // message.
    if (m_frame != m_stopFrame)
        return;
    if (!m_isStopped) {
        m_isStopped = true;
        // From here on m_time is the moment of stopping; OnDraw no longer touches it once
        // m_isStopped is set.
        m_time = Now();
    }
    if (Now() - m_time > kLingerMs)
        WindowMgr().DeleteWindow(WindowId::CollectionSystem);
}

void CUICollectionSystemWnd::OnDraw()
{
    ClearDC();
    DrawReels();
    if (m_isStopped || Now() - m_time <= m_frameDelay)
        return;
    const int motions = m_act ? m_act->GetMotionCount(m_action) : 0;
    // Without an act there are no motions and the frame stays 0.
    m_frame = m_frame + 1 < motions ? m_frame + 1 : 0;
    m_time = Now();
}

void CUICollectionSystemWnd::DrawReels()
{
    if (!m_act || !m_sprite || !Surface())
        return;
    for (const ACT_LAYER& layer : m_act->GetMotion(m_action, m_frame).layers) {
        if (const SPR_IMG* image = m_sprite->GetImage(layer))
            Surface()->DrawImage({Width() / 2 + layer.x, Height() / 2 + layer.y}, *image, m_sprite->Palette(),
                                 layer.isMirrored, layer.colour);
    }
}
