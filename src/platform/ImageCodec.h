// Picture files in memory, to pixels and back. Safe on any thread.
#pragma once

#include "base/Bytes.h"
#include "base/Image.h"

#include <optional>
#include <string_view>

enum class ImageFormat { Bmp, Tga, Jpeg, Png };

constexpr int kMaxImageSide = 4096;

// By the extension, in any letter case; Bmp when it is none of the others.
ImageFormat ImageFormatOfName(std::string_view fileName);

// Nothing for a file that is cut off, garbled or too large. Only Tga and Png carry alpha; the others come opaque.
std::optional<Image> DecodeImage(ByteView file, ImageFormat format);

// Empty on failure. The quality, 0 to 100, applies to Jpeg.
Bytes EncodeImage(const Image& image, ImageFormat format, int quality = 90);
