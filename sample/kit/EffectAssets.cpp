// Makes the files that the lists of effect assets name. What looks or sounds alike is made once.
#include "sample/kit/EffectAssets.h"

#include "base/Text.h"
#include "platform/ImageCodec.h"
#include "sample/kit/SpriteBuilder.h"

#include <fmt/format.h>

namespace sample {
namespace {

constexpr int kVariants = 4; // the files of a series take turns among so many pictures

// In code page 949, with "{08..10}" spelled out as "08", "09" and "10".
std::vector<std::string> NamesOf(std::string_view pattern)
{
    const size_t open = pattern.find('{'), dots = pattern.find("..", open), close = pattern.find('}', open);
    if (close == std::string_view::npos)
        return {FromUtf8(pattern, CodePage::Korean)};
    std::vector<std::string> names;
    for (int number = ParseInt(pattern.substr(open + 1)); number <= ParseInt(pattern.substr(dots + 2)); ++number) {
        const std::string name =
            fmt::format("{}{:0{}}{}", pattern.substr(0, open), number, dots - open - 1, pattern.substr(close + 1));
        names.push_back(FromUtf8(name, CodePage::Korean));
    }
    return names;
}

// Calls add(name, index in its series) for the names of a row that have no file yet.
template <class Add>
void ForEachMissing(const Folder& folder, std::string_view under, std::string_view pattern, std::string_view extension,
                    Add add)
{
    int index = 0;
    for (const std::string& name : NamesOf(pattern)) {
        if (!folder.Contains(std::string(under) + name + std::string(extension)))
            add(name, index);
        ++index;
    }
}

Size SizeOf(Kind kind, int wanted)
{
    const bool isFine = kind == Kind::MagicCircle || kind == Kind::Ring || kind == Kind::Curtain || kind == Kind::Card;
    const int side = wanted > 0 ? wanted : isFine ? 64 : 32;
    // A label shown flat on the screen is drawn twice as wide as it is high: a square would leave it a thin line.
    return {kind == Kind::Heading ? 2 * side : side, side};
}

class AssetMaker {
public:
    explicit AssetMaker(Folder& folder) : m_folder(folder) {}

    void Add(const EffectTexture& row);
    void Add(const EffectSprite& row);
    void Add(const EffectAnimation& row);
    void Add(const EffectSound& row);

private:
    void AddOnce(const std::string& name, const Picture& picture);

    Folder& m_folder;
    std::map<std::string, Bytes> m_made; // by a description of the content
};

void AssetMaker::AddOnce(const std::string& name, const Picture& picture)
{
    const ImageFormat format = ImageFormatOfName(name);
    Bytes& file = m_made[fmt::format("{} {} {} {} {} {} {}", int(format), int(picture.kind), picture.tint.Packed(),
                                     int(picture.glyph), picture.label, picture.size.width, picture.index)];
    if (file.empty()) {
        const Canvas canvas = Paint(picture);
        const bool isKeyed = format == ImageFormat::Bmp && picture.kind < Kind::Glow;
        file = EncodeImage(format == ImageFormat::Tga ? canvas.ToImage()
                           : isKeyed                  ? canvas.ToKeyedImage()
                                                      : canvas.ToAddableImage(),
                           format);
    }
    if (!m_folder.Contains("texture\\" + name))
        m_folder.Add("texture\\" + name, file);
}

void AssetMaker::Add(const EffectTexture& row)
{
    ForEachMissing(m_folder, "texture\\", row.name, "", [&](const std::string& name, int index) {
        AddOnce(name, {.size = SizeOf(row.kind, row.size),
                       .kind = row.kind,
                       .label = std::string(row.label),
                       .glyph = row.glyph,
                       .tint = row.tint,
                       .index = index % kVariants});
    });
}

// `progress` runs from 0 towards 1.
ACT_LAYER Posed(ACT_LAYER layer, const EffectSprite& row, float scale, float progress)
{
    const float wave = GetSin(static_cast<int>(360 * progress));
    float lift = static_cast<float>(row.lift), alpha = 1;
    switch (row.motion) {
    case Motion::Steady:
        break;
    case Motion::Pulse:
        scale *= 1 + 0.12f * wave;
        break;
    case Motion::Spin:
        layer.angle = static_cast<int>(360 * progress);
        break;
    case Motion::Burst:
        scale *= 0.3f + 0.9f * MathSqrt(progress);
        alpha = 1 - progress * progress;
        break;
    case Motion::Rise:
        lift += row.size * progress;
        alpha = 1 - progress * progress;
        break;
    case Motion::Drop:
        lift += 3 * row.size * std::max(0.0f, 1 - 1.5f * progress);
        break;
    case Motion::Flutter:
        layer.angle = static_cast<int>(30 * wave);
        break;
    }
    layer.scaleX = layer.scaleY = scale;
    layer.y -= static_cast<int>(lift / scale);
    layer.colour = layer.colour.WithAlpha(static_cast<int>(255 * alpha));
    return layer;
}

void AssetMaker::Add(const EffectSprite& row)
{
    ForEachMissing(m_folder, "sprite\\", row.name, ".spr", [&](const std::string& name, int index) {
        const int side = std::clamp(row.size, 16, 48);
        SpriteBuilder sprite;
        const Canvas drawing =
            Paint({.size = {side, side}, .kind = row.kind, .glyph = row.glyph, .tint = row.tint, .index = index});
        const ACT_LAYER layer = sprite.AddImage(drawing, {side / 2, side / 2}, SpriteType::TrueColour);

        ACT_ACTION action;
        for (int frame = 0; frame < row.frames; ++frame)
            action.motions.push_back({{Posed(layer, row, float(row.size) / side, float(frame) / row.frames)}});
        for (int i = 0; i < row.actions; ++i)
            sprite.AddAction(action);
        sprite.AddTo(m_folder, name);
    });
}

void AssetMaker::Add(const EffectAnimation& row)
{
    ForEachMissing(m_folder, "texture\\effect\\", row.name, ".str", [&](const std::string& name, int index) {
        std::vector<Picture> textures;
        m_folder.Add("texture\\effect\\" + name + ".str", WriteStr(ComposeAnimation(row, index, textures)));
        // An animation in a folder of its own takes its textures from there.
        const std::string folder = name.substr(0, name.rfind('\\') + 1);
        for (const Picture& texture : textures)
            AddOnce(EffectFolder() + folder + texture.name, texture);
    });
}

void AssetMaker::Add(const EffectSound& row)
{
    ForEachMissing(m_folder, "wav\\", row.name, "", [&](const std::string& name, int) {
        // Minor thirds are enough to tell sounds apart, and keep the number to be synthesised small.
        const int semitones = row.semitones / 3 * 3;
        Bytes& file = m_made[fmt::format("sound {} {}", int(row.kind), semitones)];
        if (file.empty())
            file = EncodeSound(Synthesise(row.kind, semitones), SoundFormat::AdpcmWave);
        m_folder.Add("wav\\" + name, file);
    });
}

template <class... Rows> void AddListed(Folder& folder)
{
    AssetMaker maker(folder);
    const auto addAll = [&](const auto& rows) {
        for (const auto& row : rows)
            maker.Add(row);
    };
    (addAll(Listed<Rows>::All()), ...);
}

// The name sorts after those of all other areas.
[[maybe_unused]] const bool kRegistered =
    RegisterArea("~EffectAssets", AddListed<EffectTexture, EffectSprite, EffectAnimation, EffectSound>);

} // namespace
} // namespace sample
