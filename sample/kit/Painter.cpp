// Turns rows into files.
#include "sample/kit/Painter.h"

#include "base/CodePage.h"
#include "base/Numeric.h"
#include "platform/ImageCodec.h"
#include "sample/kit/Painting.h"

#include <stdexcept>

namespace sample {
namespace {

// Paints rows of pictures and stores them in a folder as encoded textures. AddPictures hands each
// row to AddPicture, which settles the file names and states; AddFile then has Paint draw the row
// with its parts, and the two AddTexture overloads turn the canvas into an image and encode it.
// The extension of the name decides both how transparency is kept and which format is written.
Area AreaOf(const Picture& picture)
{
    constexpr float kBeyond = 64;
    // A side without its edge bit lies 64 pixels outside the canvas, which puts its border out of
    // sight. A 100 by 20 picture with kRowMiddle gets x -64, y 0, width 228 and height 20.
    const auto overhang = [&](Edges edge) { return picture.edges & edge ? 0 : kBeyond; };
    return {-overhang(kLeftEdge), -overhang(kTopEdge),
            float(picture.size.width) + overhang(kLeftEdge) + overhang(kRightEdge),
            float(picture.size.height) + overhang(kTopEdge) + overhang(kBottomEdge)};
}

void AddFile(Folder& folder, const std::string& name, const Picture& picture)
{
    if (picture.size.IsEmpty())
        throw std::invalid_argument("the picture " + ToUtf8(name) + " has no size");
    const Canvas canvas = Paint(picture);
    // Relies on the order of Kind: everything from Glow on counts as an effect, so a kind that is
    // not one must be declared before it.
    if (picture.kind >= Kind::Glow && ImageFormatOfName(name) != ImageFormat::Tga)
        AddTexture(folder, name, canvas.ToAddableImage());
    else
        AddTexture(folder, name, canvas);
}

} // namespace

Picture Part(Rect area, Kind kind, std::string label, Glyph glyph, Ink tint)
{
    return {.size = area.Extent(),
            .kind = kind,
            .label = std::move(label),
            .glyph = glyph,
            .tint = tint,
            .at = area.Origin()};
}

Picture Caption(Point at, std::string text)
{
    // Counted before the text is moved from in the next statement.
    const int roomyWidth = 10 * CountOf(text);
    return Part({at.x, at.y, roomyWidth, 14}, Kind::Caption, std::move(text));
}

std::string InterfaceFolder(std::string_view subfolder)
{
    return "유저인터페이스\\"_ko + std::string(subfolder) + (subfolder.empty() ? "" : "\\");
}

std::string EffectFolder()
{
    return "effect\\";
}

Canvas Paint(const Picture& picture)
{
    Canvas canvas(picture.size.width, picture.size.height);
    for (const auto painters : {SkinPainters(), ArtPainters(), EffectPainters()}) {
        if (const KindPainter* painter = FindRow(painters, &KindPainter::kind, picture.kind))
            painter->paint(canvas, AreaOf(picture), picture);
    }
    // Parts come after the picture's own painters, so they lie on top. Each is painted on a canvas
    // of its own size, which cuts it off there, and may have parts in turn.
    for (const Picture& part : picture.parts)
        canvas.Draw(Paint(part), part.at.x, part.at.y);
    return canvas;
}

void AddPicture(Folder& folder, std::string_view under, const Picture& picture)
{
    const std::string name = std::string(under) + picture.name;
    if (picture.name.find('.') != std::string::npos) {
        AddFile(folder, name, picture);
        return;
    }
    Picture variant = picture;
    for (int state = 0; state < CountOf(picture.endings); ++state) {
        // The position in `endings` is the state, so the fourth of kFourStates, "_dis.bmp", is
        // painted as Disabled.
        variant.state = State{state};
        AddFile(folder, name + picture.endings[state], variant);
    }
}

void AddPictures(Folder& folder, std::string_view under, const std::vector<Picture>& pictures)
{
    for (const Picture& picture : pictures)
        AddPicture(folder, under, picture);
}

void AddTexture(Folder& folder, std::string_view name, const Canvas& canvas)
{
    const ImageFormat format = ImageFormatOfName(name);
    AddTexture(folder, name,
               format == ImageFormat::Bmp    ? canvas.ToKeyedImage()
               : format == ImageFormat::Jpeg ? canvas.ToImageOn(ink::kBlack)
                                             : canvas.ToImage());
}

void AddTexture(Folder& folder, std::string_view name, const Image& image)
{
    folder.Add("texture\\" + std::string(name), EncodeImage(image, ImageFormatOfName(name)));
}

} // namespace sample
