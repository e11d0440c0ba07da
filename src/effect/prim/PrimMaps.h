// What the primitives know about particular maps.
#pragma once

// On one map the drifting fog lies thinner and wider than elsewhere.
bool IsOnThinFogMap();
