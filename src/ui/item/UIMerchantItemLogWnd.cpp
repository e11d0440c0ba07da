// One row for each trade of the own shop: the goods, the other character, the money and the time.
#include "ui/item/UIMerchantItemLogWnd.h"

#include "base/Clock.h"
#include "base/Format.h"
#include "base/Numeric.h"
#include "base/Text.h"
#include "gamemode/CGameMode.h"
#include "script/Messages.h"
#include "ui/controls/UIButton.h"
#include "ui/framework/ItemDrawing.h"
#include "ui/framework/UIPicture.h"
#include "ui/item/MerchantLists.h"

#include <fmt/format.h>

namespace {

// Collects the trades of the own shop and draws them as a scrolling list, one row each. An AddSale
// message appends the goods to m_itemList and the name and time to m_records; the two are matched
// by position alone, so they must grow together. The kind of store changes only the title.
constexpr int kMsgSalesTitle = 2559;
constexpr int kMsgPurchasesTitle = 2560;
constexpr int kMsgTooltip = 183;
constexpr size_t kNameBytes = 25;

std::string TimeText(int64_t time)
{
    // tm_mon counts from 0, hence the 1 added: 5 January, 9:03:07 local time, reads "01/05 -
    // 09:03:07".
    const std::tm local = LocalTime(static_cast<std::time_t>(time));
    return fmt::format("{:02}/{:02} - {:02}:{:02}:{:02}", local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                       local.tm_sec);
}

} // namespace

void UIMerchantItemLogWnd::OnCreate(int, int)
{
    OutlineTitle(*MakeTitleLabel(GetMsgString(m_isBuyingStore ? kMsgPurchasesTitle : kMsgSalesTitle), 160));
    MakeScrollBarAndGrip();
    AddButton({"btn_close", ButtonId::Close});
    Arrange();
}

ResizeRule UIMerchantItemLogWnd::SizeRule() const
{
    // Only the bottom edge can be dragged, so the columns measured from the right edge keep their
    // places.
    return {.edge = ResizeEdge::Bottom, .height = SideRule{.least = 120, .most = 336}};
}

void UIMerchantItemLogWnd::Arrange()
{
    PlaceScrollBar(14, Height() - kChromeHeight);
    // One column, and the division drops a row that would fit only in part.
    SetGrid(1, (Height() - kChromeHeight) / kCellSize);
    FindButton(ButtonId::Close)->Move({Width() - 61, Height() - 24});
}

MsgArg UIMerchantItemLogWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    if (msg != WindowMsg::AddSale)
        return UIItemBaseWnd::OnMsg(sender, msg, args);
    // A message without an item adds no row. AddSale copies the item, so the sender's own need not
    // last.
    if (const ITEM_INFO* item = args[0].Ptr<const ITEM_INFO>())
        AddSale(*item, args[1].UInt(), args[2].Int64());
    return {};
}

void UIMerchantItemLogWnd::AddSale(const ITEM_INFO& item, uint32_t otherParty, int64_t time)
{
    m_itemList.push_back(item);
    CGameMode* mode = GameMode();
    // Without a game mode the name is empty, but the record is still added; leaving it out would
    // shift every later name and time to the wrong goods.
    m_records.push_back({.name = mode ? mode->GetCharName(otherParty) : "", .time = time});
    Invalidate();
    UpdateScrollBar();
}

void UIMerchantItemLogWnd::OnCommand(ButtonId id, const MsgArgs&)
{
    if (id == ButtonId::Close)
        Close();
}

void UIMerchantItemLogWnd::OnDraw()
{
    DrawTitleBar({}, false);
    if (IsCollapsed())
        return;
    const int w = Width();
    FillRect({0, kTitleBarHeight, w, Height() - kChromeHeight}, BodyColour()); // the whole ground, under the borders
    DrawItemWindowBorders(*this);
    DrawButtonBar(m_altButtonBar);
    DrawCellBacks();
    for (const Cell& cell : ShownCells()) {
        // The position counts through the whole list, not the visible rows, so it also fits
        // m_records after scrolling.
        const ITEM_INFO& item = m_itemList[cell.position];
        const int textTop = cell.at.y + 12;
        DrawItemIconWithCount(*this, cell.at + kIconInset, item);
        if (const lcData* record = ElementAt(m_records, cell.position)) {
            TextOut({w - 370, textTop}, CutToBytes(record->name, kNameBytes));
            TextOut({w - 110, textTop}, TimeText(record->time));
        }
        // The amount is set right in ten characters: 1,234,567 has nine and gets one more blank in
        // front.
        TextOut({w - 220, textTop}, fmt::format(" {:>10} Zeny", MakeCommaNumber(item.m_listPrice)));
    }
}

std::string UIMerchantItemLogWnd::TooltipOf(const ITEM_INFO& item) const
{
    return FormatMsg(kMsgTooltip, item.GetDisplayName(), item.m_count);
}
