// Headings, the eight directions and cell fractions.
#include "actor/Heading.h"

#include "base/Numeric.h"
#include "graphics/Math3d.h"
#include "world/Scene.h"

namespace {

// Reduces angles to one turn and sorts them into eight steps of 45 degrees, seen either from the
// camera or in the server's numbering.
constexpr int kDirectionCount = 8;
constexpr float kOctant = 45;

} // namespace

float ReduceHeading(float heading)
{
    if (heading >= 0 && heading < 360)
        return heading;
    float reduced = std::fmod(heading, 360.0f);
    // fmod keeps the sign, so -90 is still -90 here and becomes 270.
    if (reduced < 0)
        reduced += 360;
    return reduced < 360 ? reduced : 0; // a tiny negative value rounds up to 360
}

float AngleBetween(float x1, float z1, float x2, float z2)
{
    return ReduceHeading(std::atan2(x2 - x1, -(z2 - z1)) / kPi * 180);
}

int GetCameraRelativeDir(float heading, bool rounded)
{
    if (!CurrentView())
        return 0;
    const float angle = ReduceHeading(-CameraLongitude() - heading);
    // Rounded, 350 becomes 372.5 and falls into octant 8, which the remainder brings back to 0.
    return ToInt((rounded ? angle + kOctant / 2 : angle) / kOctant) % kDirectionCount;
}

int GetCameraRelativeDegrees(float heading)
{
    return CurrentView() ? Wrap(ToInt(-CameraLongitude() - heading), 360) : 0;
}

int HeadingToDirection(float heading)
{
    // Heading 270 gives 450 / 45 = 10, so direction 2. The sum is made in 64 bits so that it
    // cannot overflow.
    return static_cast<int>((int64_t{ToInt(heading)} + 180) / 45 % kDirectionCount);
}

CellFraction SplitCellFraction(float value)
{
    if (value <= 0)
        return {};
    const float rounded = value + 0.5f;
    const int whole = ToInt(rounded);
    return {whole, ToInt((rounded - static_cast<float>(whole)) * 16)};
}
