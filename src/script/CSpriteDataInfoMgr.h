// Frame counts that override those of a body's action file.
#pragma once

#include "base/Singleton.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

class CSpriteDataInfoMgr : public Singleton<CSpriteDataInfoMgr> {
public:
    // One count for each action, by the action file's name.
    using Rows = std::map<std::string, std::vector<int>, std::less<>>;

    // The client carries no rows of its own, so by default every action file keeps its own counts.
    bool Load(Rows rows = {});

    // 0 or less: the action file's own count applies.
    int GetMotionCount(std::string_view actName, int action) const;

private:
    Rows m_rows;
};

inline CSpriteDataInfoMgr& SpriteDataInfoMgr()
{
    return CSpriteDataInfoMgr::GetInstance();
}
