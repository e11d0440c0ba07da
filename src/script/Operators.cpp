// The fixed list of operator accounts.
#include "script/Operators.h"

#include "base/Numeric.h"
#include "core/ClientInfo.h"

bool IsOperatorJob(uint32_t accountId)
{
    return IsService(ServiceType::Korea) && (InRange(accountId, 2919549, 2919552) || accountId == 2919554);
}
