// Puts the names of the files of monsters, NPCs and companions together.
#include "session/SpritePaths.h"

#include "base/CodePage.h"
#include "base/Numeric.h"
#include "core/ResMgr.h"
#include "session/JobRules.h"
#include "session/SpriteNames.h"

namespace {

// Builds sprite file names by putting a folder in front of the stem that GetJobSpriteName gives.
// The two monster getters also ask the resource manager for the finished name and return an empty
// one if it is absent, whereas GetNpcSpriteStem returns its stem unchecked.
std::string MonsterFileIfAny(std::string_view extension, int job)
{
    std::string name = "몬스터\\"_ko + fmt::format("{}.{}", GetJobSpriteName(job), extension);
    return ResMgr().IsExist(name) ? name : std::string();
}

} // namespace

std::string GetNpcSpriteStem(int job)
{
    const std::string& name = GetJobSpriteName(job);
    if (IsNpcJob(job))
        return "NPC\\" + name;
    if (IsHiredFighterJob(job))
        return "인간족\\몸통\\"_ko + name;
    // Reached only when both tests above have failed, so those win for an id that would fit more
    // than one.
    return InRange(job, 6001, 6052) ? "homun\\" + name : "몬스터\\"_ko + name;
}

std::string GetMonsterActName(int job)
{
    return MonsterFileIfAny("act", job);
}

std::string GetMonsterSprName(int job)
{
    return MonsterFileIfAny("spr", job);
}
