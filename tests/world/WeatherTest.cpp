// The weather that a map starts around the player, and the daylight that it fades.
#include "actor/CGameActor.h"
#include "core/ClientInfo.h"
#include "resource/WorldRes.h"
#include "session/CSession.h"
#include "support/WithEffects.h"
#include "world/CWeather.h"

#include <gmock/gmock.h>

namespace {

using enum EffectId;

// Checks how weather settings and kind numbers become effects on the player, and how night,
// lightning and ambient light change the daylight. The effect tests start a weather, then look for
// its effect on the player or compare the count of effect objects with the one taken before. The
// light tests set the map's light first, since its 0.8 is the level that the changes start from,
// then step UpdateLight by hand and read the factors back.
class Weathers : public WithEffects {
protected:
    CGameActor& Player() { return *CurrentPlayerActor(); }

    // With no ambient light, the combined factors are the daylight itself.
    C3dVector Daylight() const { return Weather().CombinedFactors(); }

    void Update(int times)
    {
        for (int i = 0; i < times; ++i)
            Weather().UpdateLight();
    }
};

TEST_F(Weathers, AMapStartsEachWeatherThatTheSettingsListForIt)
{
    // The name repeats because one map may have several weathers. "hail" is listed to show that an
    // unknown word starts nothing: three entries for peak.rsw give two new effect objects.
    Config().mapWeather = {{"peak.rsw", "snow"}, {"peak.rsw", "sakura"}, {"peak.rsw", "hail"}, {"vale.rsw", "pokjuk"}};
    const int before = CountEffectObjects();
    Weather().StartByMapName("peak");
    Weather().StartByMapName("PEAK.rsw");
    EXPECT_EQ(CountEffectObjects(), before) << "the name must match as it stands";

    Weather().StartByMapName("peak.rsw");
    EXPECT_TRUE(Player().HasEffect(Snowfall) && Player().HasEffect(CherryPetals));
    EXPECT_EQ(CountEffectObjects(), before + 2);

    // The same call is made with effects off and then on, so the option alone accounts for the
    // difference.
    Session().m_options.effectOn = false;
    Weather().StartByMapName("vale.rsw");
    EXPECT_EQ(CountEffectObjects(), before + 2);
    Session().m_options.effectOn = true;
    Weather().StartByMapName("vale.rsw");
    EXPECT_EQ(CountEffectObjects(), before + 2 + 161) << "a burst of fireworks with its sound";
}

TEST_F(Weathers, EachNumberedKindStartsItsOwnEffect)
{
    // The effect's name does not follow from the number: 4, 8 and 10 start the variants with a
    // "b", and 6 is left out.
    for (const auto& [kind, effect] : {std::pair{0, Weather0},
                                       {1, Weather1},
                                       {2, Weather2},
                                       {3, Weather3},
                                       {4, Weather3b},
                                       {5, Weather5},
                                       {7, Weather7},
                                       {8, Weather7b},
                                       {9, Weather9},
                                       {10, Weather5b}}) {
        Weather().ForgetEffect();
        Weather().StartByKind(kind);
        EXPECT_TRUE(Player().HasEffect(effect)) << kind;
    }
    const int before = CountEffectObjects();
    // A gap inside the table, the number just past its end, and a negative one.
    for (const int kind : {6, 11, -1})
        Weather().StartByKind(kind);
    EXPECT_EQ(CountEffectObjects(), before);
}

TEST_F(Weathers, NightDimsTheRedAndGreenUntilHalfAndDayBringsThemBack)
{
    Weather().SetMapLight({.diffuse = {0.8f, 0.8f, 0.8f}});
    Weather().SetDark();
    Update(100);
    // Fading goes in steps, so the last one may pass 0.5, but by less than 0.006. Blue keeps the
    // map's 0.8.
    EXPECT_THAT(Daylight().x, testing::AllOf(testing::Le(0.5f), testing::Gt(0.494f)));
    EXPECT_FLOAT_EQ(Daylight().y, Daylight().x);
    EXPECT_FLOAT_EQ(Daylight().z, 0.8f);

    Weather().ClearDark();
    Update(100);
    EXPECT_NEAR(Daylight().x, 0.8f, 0.005f);
    EXPECT_LE(Daylight().x, 0.805f) << "no brighter than the map";
}

TEST_F(Weathers, LightningFlashesEveryThreeTicksAndTurnsTheSun)
{
    Weather().SetMapLight({.diffuse = {0.8f, 0.8f, 0.8f}});
    const C3dVector overhead = Weather().GetLightDirection();
    EXPECT_NEAR(overhead.x, 0, 0.01f);
    EXPECT_FLOAT_EQ(overhead.y, -1000);

    Weather().StartLightning();
    std::vector<float> flashes;
    for (int tick = 1; tick <= 7; ++tick) {
        Weather().UpdateLight();
        flashes.push_back(Daylight().x);
    }
    // The level follows the parity of tick / 3: ticks 1 and 2 give 0 and are dim, 3 to 5 give 1
    // and are bright, 6 and 7 give 2 and are dim again.
    EXPECT_THAT(flashes, testing::Pointwise(testing::FloatEq(), {0.2f, 0.2f, 1.0f, 1.0f, 1.0f, 0.2f, 0.2f}));
    EXPECT_FLOAT_EQ(Daylight().z, 0.8f);

    Update(1001 - 7);
    const C3dVector turned = Weather().GetLightDirection(); // 125 degrees on
    // Turning (0, -1000) by 125 degrees gives x = -1000 * sin 125 = -819 and y = -1000 * cos 125 =
    // 574.
    EXPECT_NEAR(turned.x, -819, 1);
    EXPECT_NEAR(turned.y, 574, 1);
    Update(10);
    // By the same parity, 1001 / 3 = 333 is odd, so the storm ends on a bright flash and red stays
    // at 1.
    EXPECT_FLOAT_EQ(Daylight().x, 1) << "the storm is over, and the light does not fall back";
    EXPECT_EQ(Weather().GetLightDirection(), turned);
}

TEST_F(Weathers, AmbientLightLiftsTheDaylight)
{
    // The expected values fit ambient + diffuse - ambient * diffuse: 0.5 + 0.8 - 0.4 = 0.9, which
    // cannot pass 1.
    for (const auto& [ambient, combined] : {std::pair{0.0f, 0.8f}, {0.5f, 0.9f}, {1.0f, 1.0f}}) {
        Weather().SetMapLight({.diffuse = {0.8f, 0.8f, 0.8f}, .ambient = {ambient, ambient, ambient}});
        EXPECT_FLOAT_EQ(Weather().CombinedFactors().x, combined);
        EXPECT_FLOAT_EQ(Weather().BaseFactors().x, ambient);
    }
}

} // namespace
