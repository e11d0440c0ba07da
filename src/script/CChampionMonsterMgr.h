// The monster jobs that are drawn larger than their sprite, or with an effect around them.
#pragma once

#include "base/Singleton.h"

#include <unordered_map>

class CChampionMonsterMgr : public Singleton<CChampionMonsterMgr> {
public:
    // Runs "System/ChampionMonster.lub", which calls AddChampionMonster(job, size factor, effect id). A client folder
    // without that script has no champions.
    bool Load();
    void AddMonster(int job, float sizeFactor, int effectId);

    bool HasMonster(int job) const { return m_monsters.contains(job); }
    float GetSizeFactor(int job) const; // 1 for other jobs
    int GetEffectId(int job) const;     // -1 for none

private:
    struct Champion {
        float sizeFactor = 1.0f;
        int effectId = -1;
    };

    Champion Find(int job) const;

    std::unordered_map<int, Champion> m_monsters;
};

inline CChampionMonsterMgr& ChampionMonsterMgr()
{
    return CChampionMonsterMgr::GetInstance();
}
