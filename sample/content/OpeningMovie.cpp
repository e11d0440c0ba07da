// The opening movie: dawn comes up over the hills and the title appears. It is a Motion JPEG AVI, which the client
// recognises by its content, whatever its name.
#include "platform/ImageCodec.h"
#include "sample/generator/Folder.h"
#include "sample/kit/Canvas.h"
#include "sample/kit/Painter.h"
#include "sample/kit/Synth.h"

namespace sample {
namespace {

constexpr int kWidth = 400;
constexpr int kHeight = 224;
constexpr int kFramesPerSecond = 10;
constexpr int kDawnFrames = 16;
constexpr int kFrameCount = 30;

// Both lights use the same shapes in the same places, so a fade between the two pictures changes
// colours without moving an edge. Sun and title show only by day and therefore appear with the
// light.
Image PaintHills(bool isDay)
{
    const auto lit = [&](Ink ink) { return isDay ? ink : ink.Mix(ink::kNight, 0.9f); };
    Canvas canvas(kWidth, kHeight);
    canvas.Fill(Shape::Box(0, 0, kWidth, kHeight), Brush::Vertical(0, lit(ink::kTeal), 170, lit(ink::kSand)));
    canvas.Fill(Shape::Circle({280, 160}, 30), lit(ink::kGold).Alpha(isDay ? 1 : 0));
    canvas.Fill(Shape::Ellipse({70, 230}, 220, 85), lit(ink::kGreen));
    canvas.Fill(Shape::Ellipse({350, 250}, 240, 85), lit(ink::kPine));
    if (isDay)
        canvas.Text("Vornakel", {kWidth / 2, 72},
                    {.height = 52, .ink = ink::kPaper, .bold = true, .outline = ink::kNight});
    return canvas.ToImageOn(ink::kBlack);
}

// Works on its own copy of the first picture and returns it. The second must have at least as many
// pixels, stored row after row without gaps, because one pointer runs through it from the first
// row. Step 0 gives the first picture and the last step exactly the second; from 20 to 220, step 4
// of 16 gives 70.
Image CrossFade(Image from, const Image& to, int step, int steps)
{
    const auto mix = [&](int a, int b) { return a + (b - a) * step / steps; };
    const Argb* target = to.Row(0);
    for (Argb& pixel : from.Pixels()) {
        pixel = Argb(255, mix(pixel.R(), target->R()), mix(pixel.G(), target->G()), mix(pixel.B(), target->B()));
        ++target;
    }
    return from;
}

Bytes Fanfare()
{
    std::vector<Note> notes;
    // The first value of each note comes from the number of notes already in the list, giving 0,
    // 0.3, 0.6, 0.9 and 1.2.
    for (int semitones : {-7, -3, 0, 5, 9})
        notes.push_back({0.3f * notes.size(), 1.7f, Pitch(semitones), Timbre::Bell, 0.2f});
    ByteWriter pcm;
    for (int16_t level : Synthesise(notes))
        pcm.U16(level);
    return pcm.Take();
}

Bytes Chunk(std::string_view tag, ByteSpan body)
{
    // RIFF chunks start at even offsets, but the padding is not counted in the size. A body of 5
    // bytes states 5 and takes 14 with its tag, size and one zero.
    return ByteWriter().Append(tag).U32(body.size()).Append(body).Zeros(body.size() % 2).Take();
}

Bytes List(std::string_view tag, std::string_view kind, const std::vector<Bytes>& chunks)
{
    ByteWriter body;
    // The kind is part of the body, so its four bytes count toward the size of the list.
    body.Append(kind);
    for (const Bytes& chunk : chunks)
        body.Append(chunk);
    return Chunk(tag, body.Data());
}

// `rate` units a second, `length` of them in all, of `unitSize` bytes each or 0 where they differ.
Bytes StreamList(std::string_view type, int rate, size_t length, int unitSize, const ByteWriter& format)
{
    ByteWriter header;
    // The 1 is the scale that divides the rate, so the length is counted in the same units as the
    // rate: frames for the picture, samples for the sound.
    header.Append(type).Zeros(16).U32(1).U32(rate).U32(0).U32(length).Zeros(8).U32(unitSize).Zeros(8);
    return List("LIST", "strl", {Chunk("strh", header.Data()), Chunk("strf", format.Data())});
}

Bytes Headers(size_t soundSamples)
{
    ByteWriter main, picture, sound;
    main.U32(1'000'000 / kFramesPerSecond).Zeros(12).U32(kFrameCount).U32(0).U32(2).U32(0);
    main.U32(kWidth).U32(kHeight).Zeros(16);
    picture.U32(40).U32(kWidth).U32(kHeight).U16(1).U16(24).Append("MJPG").Zeros(20);
    sound.U16(1).U16(1).U32(kSoundRate).U32(2 * kSoundRate).U16(2).U16(16);
    // The order of the streams numbers them. The picture is stream 0 and the sound stream 1, which
    // the tags 00dc and 01wb of the movie's chunks rely on.
    return List("LIST", "hdrl",
                {Chunk("avih", main.Data()), StreamList("vids", kFramesPerSecond, kFrameCount, 0, picture),
                 StreamList("auds", kSoundRate, soundSamples, 2, sound)});
}

} // namespace

SAMPLE_AREA(FadeLogo)
{
    AddPictures(folder, InterfaceFolder(), {{"fade_logo.bmp", {240, 64}, Kind::Heading, "Vornakel"}});
}

SAMPLE_AREA(OpeningMovie)
{
    const Image night = PaintHills(false);
    const Image day = PaintHills(true);
    const Bytes sound = Fanfare();
    // Bytes, not samples: each mono sample takes two.
    constexpr size_t kSoundPerFrame = 2 * kSoundRate / kFramesPerSecond;

    std::vector<Bytes> chunks;
    Bytes picture;
    for (int frame = 0; frame < kFrameCount; ++frame) {
        // The picture outlives the loop's body, so once full day is reached at frame 16 the last
        // encoded image is repeated for frames 17 to 29.
        if (frame <= kDawnFrames)
            picture = EncodeImage(CrossFade(night, day, frame, kDawnFrames), ImageFormat::Jpeg);
        chunks.push_back(Chunk("00dc", picture));
        chunks.push_back(Chunk("01wb", ByteView(sound).Sub(frame * kSoundPerFrame, kSoundPerFrame).Span()));
    }
    folder.AddLoose("openning.bik", List("RIFF", "AVI ", {Headers(sound.size() / 2), List("LIST", "movi", chunks)}));
}

} // namespace sample
