// The names of the currencies, by service.
#include "ui/item/ShopMoney.h"

#include "base/CodePage.h"
#include "core/ClientInfo.h"
#include "script/Messages.h"
#include "session/CSession.h"

#include <fmt/format.h>

namespace {

// Chooses the currency words by service and formats prices and totals with them.
constexpr int kMsgCash = 1307;
constexpr int kPartnerPortal = 1;

} // namespace

bool IsPartnerPortalAccount()
{
    return IsService(ServiceType::Korea) && Session().m_options.channelCopId == kPartnerPortal;
}

Currency CurrencyOf(bool isCashShop)
{
    // Must come first, as ordinary shops use Zeny on every service.
    if (!isCashShop)
        return {"Z", "Zeny", "Zeny"};
    if (IsService(ServiceType::Indonesia))
        return {"K", "Koin", "Koin"};
    if (!IsService(ServiceType::Korea))
        return {"P", "Point", "Point"};
    // Tested before the general Korean answer below, which would otherwise cover these accounts
    // too.
    if (IsPartnerPortalAccount())
        return {"H", "코인"_kotext, "코인"_kotext};
    return {"C", GetMsgString(kMsgCash), "캐시"_kotext};
}

std::string PriceText(const ITEM_INFO& item, const std::string& unit)
{
    // Equal prices leave this part empty. The listed price is written without commas, unlike the
    // current one.
    const std::string listed = item.m_listPrice != item.m_price ? fmt::format("{} -> ", item.m_listPrice) : "";
    return fmt::format("{}{} {}", listed, MakeCommaNumber(item.m_price), unit);
}

std::string TotalText(int64_t total, const Currency& currency)
{
    return fmt::format("Total : {} {}", MakeCommaNumber(total), currency.totalWord);
}
