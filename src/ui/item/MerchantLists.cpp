// The texts that the windows of players' shops share.
#include "ui/item/MerchantLists.h"

#include "base/Format.h"
#include "script/Messages.h"

namespace {

constexpr int kMsgLimit = 1735;

} // namespace

// The message is always given the amount as a text, commas and all, whatever the amount's source.
std::string MoneyLimitText(int64_t limit)
{
    return FormatMsg(kMsgLimit, GroupDigits(limit));
}
