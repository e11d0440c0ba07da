#include "ui/game/PictureWnds.h"

#include "base/Text.h"
#include "core/ResMgr.h"
#include "graphics/CDC.h"
#include "resource/SprRes.h"
#include "script/ItemTables.h"
#include "script/Messages.h"
#include "ui/framework/ItemNameDrawing.h"
#include "ui/framework/UIPicture.h"
#include "ui/framework/UIWindowMgr.h"

#include <algorithm>

MsgArg UIPictureWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    if (msg != WindowMsg::ShowPicture)
        return UIFrameWnd::OnMsg(sender, msg, args);
    if (ShowPicture(args)) {
        Invalidate();
        WindowMgr().BringToTop(this);
    } else {
        Close();
    }
    return {};
}

void UIPictureWnd::OnCommand(ButtonId id, const MsgArgs&)
{
    if (id == ButtonId::Close)
        Close();
}

bool UIMonsterDisplayWnd::ShowPicture(const MsgArgs& args)
{
    m_spriteName = args[0].Text();
    return true;
}

void UIMonsterDisplayWnd::OnDraw()
{
    constexpr Rect kBox{0, 0, 75, 125};
    DrawTitleBar({}, true);
    FillRect({0, kTitleBarHeight, Width(), Height() - 38}, BodyColour());
    // The body leaves the foot of a button bar free; without the bar the world would show through it.
    DrawButtonBar(2);

    const std::string stem = "npc\\" + m_spriteName;
    if (!ResMgr().IsExist(stem + ".act") || !ResMgr().IsExist(stem + ".spr"))
        return;
    const auto* act = ResMgr().Get<CActRes>(stem + ".act");
    const auto* sprite = ResMgr().Get<CSprRes>(stem + ".spr");
    if (!act || !sprite)
        return;

    // The layers that reach farthest left and up are centred in the box, and the others follow.
    std::vector<SpriteLayer> layers;
    Point reach;
    Point margin;
    for (const ACT_LAYER& layer : act->GetMotion(0, 0).layers) {
        const auto* image = sprite->GetImage(layer);
        if (!image)
            continue;
        if (-layer.x > reach.x)
            reach.x = -layer.x, margin.x = (kBox.width - image->DrawnWidth()) / 2;
        if (-layer.y > reach.y)
            reach.y = -layer.y, margin.y = (kBox.height - image->DrawnHeight()) / 2;
        layers.push_back({image, {layer.x, layer.y}, 1, 1, layer.colour, false});
    }
    for (SpriteLayer& layer : layers) {
        const Point at = layer.offset + reach + margin;
        layer.offset = {std::max(at.x, 0), std::max(at.y, 0)};
    }
    Surface()->DrawSpriteCached(kBox, layers, sprite->Palette(), {}, 1);
}

void UICardItemIllustWnd::OnCreate(int width, int height)
{
    constexpr int kMsgNoCard = 527; // names no item, so that the first card asked for is always new
    UIPictureWnd::OnCreate(width, height);
    m_card.m_itemName = GetMsgString(kMsgNoCard);
}

// The card is told apart by the text of its id, as it was asked for.
bool UICardItemIllustWnd::ShowPicture(const MsgArgs& args)
{
    const std::string& cardId = args[0].Text();
    m_card.m_isIdentified = args[1].Bool();
    const int itemId = ParseInt(cardId);
    if (!IsCardItem(itemId) || cardId == m_card.m_itemName)
        return false;
    m_card.m_itemName = cardId;
    m_picture = "cardBmp\\" + GetCardEntry(itemId).illustration + ".bmp";
    return true;
}

void UICardItemIllustWnd::OnDraw()
{
    DrawTitleBar({}, false);
    if (!m_picture.empty())
        DrawPicture({0, kTitleBarHeight}, m_picture);
    DrawItemName(*this, {10, 3}, m_card);
}
