// The look-up of overriding frame counts.
#include "script/CSpriteDataInfoMgr.h"

#include "base/Numeric.h"

// Keeps rows of counts by action name and answers look-ups in them; a name without a row, or an
// action for which the row has no element, yields 0.
bool CSpriteDataInfoMgr::Load(Rows rows)
{
    m_rows = std::move(rows);
    return true;
}

int CSpriteDataInfoMgr::GetMotionCount(std::string_view actName, int action) const
{
    const std::vector<int>* row = FindValue(m_rows, actName);
    const int* count = row ? ElementAt(*row, action) : nullptr;
    return count ? *count : 0;
}
