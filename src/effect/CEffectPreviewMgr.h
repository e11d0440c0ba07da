// A developer's look at the effects one by one: shows the current id on the player, names it in the chat window, and
// steps through the ids 0 to 1084, skipping those that an exclude script lists. A host that wants it makes it.
#pragma once

#include "base/Singleton.h"

#include <vector>

class CEffectPreviewMgr : public Singleton<CEffectPreviewMgr> {
public:
    static constexpr int kLastId = 1084;

    // Runs "System/Exclude_Effect.lua" from the disk in a state of its own; a failure is shown in a box.
    bool LoadExcludeList();
    void AddExclude(int id);
    const std::vector<int>& ExcludeIds() const { return m_excludeIds; }

    // These need the in-game mode with a player.
    void ShowCurrent();
    void StopCurrent();
    // The new current id. With every id excluded, the current one stays and nothing is shown.
    int ShowNext();
    int ShowPrev();

    int CurrentId() const { return m_currentId; }

private:
    int Step(int direction);
    bool IsExcluded(int id) const;

    std::vector<int> m_excludeIds; // without duplicates, in the order added
    int m_currentId = 0;
};

inline CEffectPreviewMgr& EffectPreviewMgr()
{
    return CEffectPreviewMgr::GetInstance();
}
