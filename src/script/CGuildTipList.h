// The help texts of the guild tip window. The file is read on first use, and only once even when that fails.
#pragma once

#include <string>
#include <vector>

class CGuildTipList {
public:
    using Tip = std::vector<std::string>; // its lines

    bool Load();
    const std::vector<Tip>& GetTips();
    int GetCount() { return static_cast<int>(GetTips().size()); }

private:
    bool m_loaded = false;
    std::vector<Tip> m_tips;
};

CGuildTipList& GuildTips();
