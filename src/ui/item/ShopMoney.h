// What a shop's prices are counted in, and how that is written.
#pragma once

#include <cstdint>
#include <string>

struct ITEM_INFO;

struct Currency {
    std::string mark;      // after a price, where room is short
    std::string word;      // after a price
    std::string totalWord; // after a total
};

// The game's money, or the service's own in the cash-point shop.
Currency CurrencyOf(bool isCashShop);
bool IsPartnerPortalAccount();

// "1,200 Zeny", or "1500 -> 1,200 Zeny" when the price is not the listed one.
std::string PriceText(const ITEM_INFO& item, const std::string& unit);
std::string TotalText(int64_t total, const Currency& currency);
