// What a monster says in a fight, as the talk document words it.
#include "session/TalkTables.h"
#include "support/InGame.h"

namespace {

using MonsterTalk = InGame;

TEST_F(MonsterTalk, AMonsterSaysTheLineOfItsStateUnderItsName)
{
    constexpr int kGreyWolf = 1005;
    constexpr int kAttack = 0, kHalfHp = 4, kQuarterHp = 5, kNoSuchState = 7;
    EXPECT_EQ(GetMonsterTalk(kGreyWolf, kAttack, 0, kMonsterId), "") << "a monster without a name says nothing";

    Name(kMonsterId, "Wolf");
    using Case = std::pair<int, std::string>;
    for (const auto& [state, line] :
         {Case{kAttack, "Wolf : Grrr!"}, {kQuarterHp, "Wolf : Awooo!"}, {kHalfHp, ""}, {kNoSuchState, ""}}) {
        // The document keeps its lines: asking again gives the same.
        for (int time = 0; time < 2; ++time)
            EXPECT_EQ(GetMonsterTalk(kGreyWolf, state, 0, kMonsterId), line) << state;
    }
    EXPECT_EQ(GetMonsterTalk(1002, kAttack, 0, kMonsterId), "");
}

} // namespace
