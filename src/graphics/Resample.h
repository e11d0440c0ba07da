// Copying and resizing blocks of pixels.
#pragma once

#include "base/Image.h"

void CopyRow(const Argb* from, Argb* to, int count, bool skipKey);

// One pixel of `source` as resized to `size`: enlarging repeats pixels and shrinking averages them. The key colour is
// never mixed in: it wins where it covers more than half.
Argb ResampledPixel(const Image& source, Size size, Point at);
Image Resample(const Image& source, Size size);
