// Headings, the eight directions and cell fractions. A heading is in degrees: 0 looks towards -z, 90 towards +x.
#pragma once

// Into 0 up to 360, from any value.
float ReduceHeading(float heading);

// The heading from the first ground point to the second.
float AngleBetween(float x1, float z1, float x2, float z2);

// The octant, 0..7, in which the camera sees a heading; rounded, the octants are centred on the eight directions.
// Both answer 0 while there is no camera.
int GetCameraRelativeDir(float heading, bool rounded);
int GetCameraRelativeDegrees(float heading);

// The server's direction, 0..7, and back. The heading is not reduced.
constexpr float DirectionToHeading(int direction)
{
    return static_cast<float>(direction) * 45 + 180;
}
int HeadingToDirection(float heading);

// A distance in cells: whole is the distance rounded, sixteenths those that the distance plus half a cell has beyond
// it. 2.3 gives 2 and 12, 2.7 gives 3 and 3; a distance of 0 or less gives nothing.
struct CellFraction {
    int whole = 0;
    int sixteenths = 0;
};
CellFraction SplitCellFraction(float value);
