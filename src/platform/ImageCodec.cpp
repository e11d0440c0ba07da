// The image library allocates whatever a header claims and pads a short file, so each file is sized up first.
#include "platform/ImageCodec.h"

#include "base/Numeric.h"
#include "base/Text.h"

#include <SDL_image.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;
using Stream = std::unique_ptr<SDL_RWops, decltype([](SDL_RWops* stream) { SDL_RWclose(stream); })>;

// SDL keeps buffers for each thread that calls it, and frees them only for the threads that it started itself.
struct ThreadBuffers {
    ~ThreadBuffers() { SDL_TLSCleanup(); }
};

constexpr size_t kTgaHeaderSize = 18;
constexpr int kTgaTrueColour = 2;
constexpr int kTgaRunLengthBit = 8;

// Sides that pass multiply to at most 4096 * 4096, so callers can count pixels in an int.
bool IsSoundSize(int64_t width, int64_t height)
{
    return InRange(width, 1, kMaxImageSide) && InRange(height, 1, kMaxImageSide);
}

uint32_t BigEndian16(ByteView file, size_t offset)
{
    return file.U8(offset) << 8 | file.U8(offset + 1);
}

bool IsSoundBmp(ByteView file)
{
    constexpr uint32_t kShortHeader = 12;
    // The header length at offset 14 tells the old form, with 16-bit sides, from the later ones
    // with 32-bit sides.
    const bool isShort = file.U32(14) == kShortHeader;
    const int64_t width = isShort ? file.U16(18) : file.I32(18);
    // A negative height means that the top row comes first. Widening before std::abs keeps the
    // lowest 32-bit value from overflowing.
    const int64_t height = isShort ? file.U16(20) : std::abs(int64_t{file.I32(22)});
    const int64_t bitsPerPixel = file.U16(isShort ? 24 : 28);
    const bool isRunLength = !isShort && IsOneOf(file.U32(30), 1u, 2u);
    // Run-length data has no fixed length, so only its sides are tested. Other pixels must fit
    // behind the data offset stored at 10: 100 by 50 at 24 bits needs 15000 bytes.
    return IsSoundSize(width, height) && (isRunLength || file.Has(file.U32(10), width * height * bitsPerPixel / 8));
}

bool IsSoundTga(ByteView file)
{
    if (!IsSoundSize(file.U16(12), file.U16(14)))
        return false;
    const size_t pixelSize = (file.U8(16) + 7) / 8;
    // Entry sizes round up to whole bytes: 256 entries of 15 bits take 512 bytes.
    const size_t colourMapSize = file.U8(1) ? file.U16(5) * ((file.U8(7) + 7) / 8) : 0;
    ByteReader reader(file);
    reader.Skip(kTgaHeaderSize + file.U8(0) + colourMapSize);

    int pixelsLeft = file.U16(12) * file.U16(14);
    if (!(file.U8(2) & kTgaRunLengthBit))
        return reader.Ok() && reader.Left() >= pixelsLeft * pixelSize;
    // Walks the packets without decoding them. Each covers at least one pixel, so the loop ends; a
    // last packet that overshoots just leaves the count below zero.
    while (pixelsLeft > 0 && reader.Ok()) {
        const int packet = reader.U8(), length = (packet & 0x7F) + 1;
        // 0x82 announces one stored pixel to repeat three times, 0x02 three stored pixels.
        reader.Skip(packet & 0x80 ? pixelSize : length * pixelSize);
        pixelsLeft -= length;
    }
    return reader.Ok();
}

bool IsSoundJpeg(ByteView file)
{
    // Starts behind the two-byte start marker and hops from segment to segment until a frame
    // header gives the sides.
    for (size_t at = 2; file.U8(at) == 0xFF;) {
        const int marker = file.U8(at + 1);
        const bool startsFrame = InRange(marker, 0xC0, 0xCF) && !IsOneOf(marker, 0xC4, 0xC8, 0xCC);
        if (startsFrame) {
            const bool hasEnd = AsText(file.Span()).find("\xFF\xD9", at) != std::string_view::npos;
            return hasEnd && IsSoundSize(BigEndian16(file, at + 7), BigEndian16(file, at + 5));
        }
        // A segment's length counts its own two bytes but not the marker, so a length of 16 moves
        // on by 18. A second 0xFF is mere filling and moves on by one.
        at += marker == 0xFF ? 1 : 2 + BigEndian16(file, at + 2);
    }
    return false;
}

bool IsSoundPng(ByteView file)
{
    // The sides are 32-bit with the high half first. Once both high halves are zero, the low
    // halves at 18 and 22 are the whole numbers.
    return file.U16(16) == 0 && file.U16(20) == 0 && IsSoundSize(BigEndian16(file, 18), BigEndian16(file, 22));
}

// hasAlpha works both ways: without it DecodeImage forces the pixels opaque and EncodeImage drops
// their alpha.
struct Codec {
    bool (*isSound)(ByteView);
    SDL_Surface* (*load)(SDL_RWops*);
    bool hasAlpha;
};

// In the order of ImageFormat.
const Codec kCodecs[] = {
    {IsSoundBmp, IMG_LoadBMP_RW, false},
    {IsSoundTga, IMG_LoadTGA_RW, true},
    {IsSoundJpeg, IMG_LoadJPG_RW, false},
    {IsSoundPng, IMG_LoadPNG_RW, true},
};

// Left to itself the library starts its codecs on first use, without a lock.
void StartLibrary()
{
    // A static local is initialised once, and other threads that arrive meanwhile wait for it.
    [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_JPG | IMG_INIT_PNG);
}

// The library cannot write this one.
Bytes EncodeTga(const Image& image)
{
    constexpr int kTopRowFirstWithAlpha = 0x28;
    ByteWriter header;
    // 2 + 1 + 9 + 2 + 2 + 1 + 1 bytes make up the 18 of kTgaHeaderSize, where the pixels begin.
    header.U16(0).U8(kTgaTrueColour).Zeros(9).U16(image.Width()).U16(image.Height()).U8(32).U8(kTopRowFirstWithAlpha);
    Bytes file = header.Take();
    file.resize(kTgaHeaderSize + image.Pixels().size_bytes());
    // ARGB8888 is a number in the machine's byte order, while BGRA32 fixes the order of bytes in
    // memory, as the file needs.
    SDL_ConvertPixels(image.Width(), image.Height(), SDL_PIXELFORMAT_ARGB8888, image.Row(0), image.Width() * 4,
                      SDL_PIXELFORMAT_BGRA32, &file[kTgaHeaderSize], image.Width() * 4);
    return file;
}

Surface SurfaceOf(const Image& image, bool withAlpha)
{
    // This surface only points at the image's pixels; the conversion below makes a copy that no
    // longer depends on them.
    const Surface borrowed(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Argb*>(image.Row(0)), image.Width(),
                                                              image.Height(), 32, image.Width() * 4,
                                                              SDL_PIXELFORMAT_ARGB8888));
    return Surface(
        SDL_ConvertSurfaceFormat(borrowed.get(), withAlpha ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24, 0));
}

} // namespace

ImageFormat ImageFormatOfName(std::string_view fileName)
{
    // Without a dot, rfind gives npos and adding 1 wraps to 0, so the whole name is taken for the
    // extension.
    const std::string extension = ToLower(fileName.substr(fileName.rfind('.') + 1));
    if (extension == "tga")
        return ImageFormat::Tga;
    if (extension == "png")
        return ImageFormat::Png;
    return IsOneOf(extension, "jpg", "jpeg") ? ImageFormat::Jpeg : ImageFormat::Bmp;
}

std::optional<Image> DecodeImage(ByteView file, ImageFormat format)
{
    const Codec& codec = kCodecs[Raw(format)];
    if (!codec.isSound(file))
        return std::nullopt;
    StartLibrary();
    // Built at a thread's first decoding; its destructor runs when that thread ends.
    thread_local const ThreadBuffers buffers;
    const Stream stream(SDL_RWFromConstMem(file.Span().data(), Saturate(file.Size())));
    const Surface loaded(stream ? codec.load(stream.get()) : nullptr);
    const Surface surface(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0) : nullptr);
    if (!surface)
        return std::nullopt;

    Image image({surface->w, surface->h});
    for (int y = 0; y < image.Height(); ++y) {
        // Rows are copied one by one, since the pitch may be wider than the pixels.
        const auto* row = static_cast<const uint8_t*>(surface->pixels) + size_t(y) * surface->pitch;
        std::memcpy(static_cast<void*>(image.Row(y)), row, image.Width() * sizeof(Argb));
    }
    if (!codec.hasAlpha) {
        for (Argb& pixel : image.Pixels())
            pixel.value |= 0xFF000000;
    }
    return image;
}

Bytes EncodeImage(const Image& image, ImageFormat format, int quality)
{
    if (image.IsEmpty())
        return {};
    if (format == ImageFormat::Tga)
        return EncodeTga(image);

    StartLibrary();
    constexpr size_t kRoomForHeaders = 4096;
    // A memory stream cannot grow, so the room is set beforehand: 100 by 50 pixels get 2 * 20000 +
    // 4096 bytes.
    Bytes file(image.Pixels().size_bytes() * 2 + kRoomForHeaders);
    const Stream stream(SDL_RWFromMem(file.data(), CountOf(file)));
    const Surface surface = SurfaceOf(image, kCodecs[Raw(format)].hasAlpha);
    if (!stream || !surface)
        return {};
    // The 0 leaves the stream open, so that its position can still be read below as the length
    // written.
    const int result = format == ImageFormat::Bmp   ? SDL_SaveBMP_RW(surface.get(), stream.get(), 0)
                       : format == ImageFormat::Png ? IMG_SavePNG_RW(surface.get(), stream.get(), 0)
                                                    : IMG_SaveJPG_RW(surface.get(), stream.get(), 0, quality);
    return Bytes(file.begin(), file.begin() + (result == 0 ? SDL_RWtell(stream.get()) : 0));
}
