// Effects that the server plays on the player leave the town around him in sight.
#include "sample/server/Reply.h"
#include "session/CSession.h"
#include "support/Online.h"

namespace {

struct EffectLook : Online {
    // The share of the view around and above the player that has turned white.
    float WhiteShare()
    {
        constexpr int kBright = 245, kStep = 4;
        const Image frame = Pixels();
        int white = 0, all = 0;
        for (int y = 40; y < 380; y += kStep) {
            for (int x = 256; x < 768; x += kStep, ++all) {
                const Argb pixel = frame.At({x, y});
                white += pixel.R() >= kBright && pixel.G() >= kBright && pixel.B() >= kBright;
            }
        }
        return float(white) / float(all);
    }

    // The share once the effect has had time to grow.
    float WhiteShareWith(int effect, uint32_t after)
    {
        EnterWorld();
        EXPECT_LT(WhiteShare(), 0.01f);
        ServerSide().Send(sample::Reply(0x01f3, 10).U32(2, Session().m_account.aid).U32(6, effect));
        Play(after);
        return WhiteShare();
    }
};

TEST_F(EffectLook, TheOrbPlatesLeaveTheGroundInSight)
{
    constexpr int kOrbPlates = 681;
    EXPECT_LT(WhiteShareWith(kOrbPlates, 1000), 0.15f);
}

TEST_F(EffectLook, TheDustLeavesThePlayerInSight)
{
    constexpr int kDust = 1021;
    EXPECT_LT(WhiteShareWith(kDust, 1800), 0.15f);
}

} // namespace
