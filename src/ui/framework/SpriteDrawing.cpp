// Fitting sprites into boxes, and joining a character's body, head and headgear.
#include "ui/framework/SpriteDrawing.h"

#include "base/Clock.h"
#include "base/CodePage.h"
#include "base/Numeric.h"
#include "core/ResMgr.h"
#include "graphics/CDC.h"
#include "resource/SprRes.h"
#include "session/CSession.h"
#include "session/JobRules.h"
#include "session/PlayerState.h"
#include "session/SpriteNames.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>

namespace {

template <class Resource> const Resource* Find(const std::string& name)
{
    return !name.empty() && ResMgr().IsExist(name) ? ResMgr().Get<Resource>(name) : nullptr;
}

std::vector<SpriteLayer> LayersOf(const ACT_MOTION& motion, const CSprRes& sprite)
{
    std::vector<SpriteLayer> layers;
    for (const ACT_LAYER& layer : motion.layers)
        layers.push_back(
            {sprite.GetImage(layer), {layer.x, layer.y}, layer.scaleX, layer.scaleY, layer.colour, layer.isMirrored});
    return layers;
}

Rect BoundsOf(const SpriteLayer& layer)
{
    return {ToInt(layer.offset.x * layer.scaleX), ToInt(layer.offset.y * layer.scaleY),
            ToInt(layer.scaleX * layer.image->DrawnWidth()), ToInt(layer.scaleY * layer.image->DrawnHeight())};
}

// The figures of the equipment window, the skill window and the choice of characters to keep lay each picture at the
// image's own size and offset, whatever its layer's scale.
enum class LayerSize { Scaled, OfImage };

// One sprite of a character in one pose.
struct Part {
    const CSprRes* sprite = nullptr;
    const ACT_MOTION* motion = nullptr;
    Point shift;
    const CActRes* act = nullptr;

    static Part Load(const std::string& actName, const std::string& sprName, int action, int motion = 0)
    {
        const CActRes* act = Find<CActRes>(actName);
        return {Find<CSprRes>(sprName), act ? &act->GetMotion(action, motion) : nullptr, {}, act};
    }

    // Lays its attach point on the other's.
    Part On(const Part& base) const
    {
        Part joined{sprite, motion, base.shift, act};
        if (motion && base.motion && !motion->attachPoints.empty() && !base.motion->attachPoints.empty()) {
            const ACT_ATTACH_POINT& own = motion->attachPoints[0];
            const ACT_ATTACH_POINT& other = base.motion->attachPoints[0];
            if (own.kind == other.kind)
                joined.shift += Point{other.x - own.x, other.y - own.y};
        }
        return joined;
    }

    void Draw(UIWindow& window, Point feet, float scale, const CPaletteRes* palette = nullptr,
              std::optional<size_t> onlyLayer = {}, LayerSize size = LayerSize::Scaled) const
    {
        if (!sprite || !motion || !window.Surface())
            return;
        std::vector<SpriteLayer> layers = LayersOf(*motion, *sprite);
        if (onlyLayer) {
            if (*onlyLayer >= layers.size())
                return;
            layers = {layers[*onlyLayer]};
        }
        if (size == LayerSize::OfImage) {
            for (SpriteLayer& layer : layers)
                layer.scaleX = layer.scaleY = 1;
        }
        window.Surface()->DrawSpriteCached(window.LocalBounds(), layers,
                                           palette ? palette->Palette() : sprite->Palette(),
                                           feet + Point{ToInt(shift.x * scale), ToInt(shift.y * scale)}, scale);
    }
};

enum class HeadSlot { Lower, Middle, Upper };

struct Headgear {
    int view;
    HeadSlot slot;
};

// The paper doll and the character choice tie these looks to a slot each, not the same one; the other figures go by
// the view alone.
bool IsIn(const Headgear& gear, HeadSlot onPaperDoll, HeadSlot inSelection, HeadgearOrder order)
{
    if (order == HeadgearOrder::PaperDoll)
        return gear.slot == onPaperDoll;
    return order != HeadgearOrder::Selection || gear.slot == inSelection;
}

// A few headgears come with a second sprite.
std::string_view ExtraPartOf(const Headgear& gear, HeadgearOrder order)
{
    if (order == HeadgearOrder::Record) // the choice of characters to keep draws the three headgears alone
        return {};
    if (IsOneOf(gear.view, 288, 289) && IsIn(gear, HeadSlot::Lower, HeadSlot::Middle, order))
        return "_요정의귀"_ko;
    if (IsOneOf(gear.view, 290, 291) && IsIn(gear, HeadSlot::Middle, HeadSlot::Upper, order))
        return "_헬름"_ko;
    return IsOneOf(gear.view, 292, 293) && IsIn(gear, HeadSlot::Lower, HeadSlot::Middle, order) ? "_눈가리개"_ko
                                                                                                : std::string_view();
}

// Two tall hats sit higher. In a character record's order and in the character choice only the second headgear is
// lifted, not a first or third of the same look.
bool IsTallHat(const Headgear& gear, HeadgearOrder order)
{
    if (!IsOneOf(gear.view, 181, 197))
        return false;
    if (order == HeadgearOrder::Record || order == HeadgearOrder::Selection)
        return gear.slot == HeadSlot::Upper;
    return IsIn(gear, HeadSlot::Middle, HeadSlot::Middle, order);
}

// The three headgears, the lowest layer first.
std::array<Headgear, 3> HeadgearsInOrder(const CharacterLook& look, HeadgearOrder order)
{
    const Headgear lower{look.accessory, HeadSlot::Lower};
    const Headgear upper{look.accessory2, HeadSlot::Upper};
    const Headgear middle{look.accessory3, HeadSlot::Middle};
    switch (order) {
    case HeadgearOrder::PaperDoll:
        return {lower, middle, upper};
    case HeadgearOrder::Record:
        return {lower, upper, middle};
    case HeadgearOrder::World:
    case HeadgearOrder::Selection:
        break;
    }
    return {middle, upper, lower};
}

Part LoadBody(const CharacterLook& look, int action, int motion)
{
    return Part::Load(Session().GetBodyActName(look.job, look.sex), Session().GetBodySprName(look.job, look.sex),
                      action, motion);
}

// Corrects the style that it is given.
Part LoadHead(int job, int sex, int& style, int action, int motion)
{
    const std::string act = Session().GetHeadActName(job, sex, style);
    return Part::Load(act, Session().GetHeadSprName(job, sex, style), action, motion);
}

// The headgear parts of the newer folder are loaded by the session, which tells of a missing file.
Part LoadExtraPart(int sex, std::string_view name, int action, int motion)
{
    const CActRes* act = Session().GetNewAccessoryAct(sex, name);
    return {Session().GetNewAccessorySpr(sex, name), act ? &act->GetMotion(action, motion) : nullptr, {}, act};
}

const CPaletteRes* BodyPaletteOf(const CharacterLook& look)
{
    return look.bodyPalette != 0 ? Find<CPaletteRes>(Session().GetBodyPaletteName(look.job, look.sex, look.bodyPalette))
                                 : nullptr;
}

const CPaletteRes* HairPaletteOf(const CharacterLook& look, int style)
{
    return look.headPalette != 0
               ? Find<CPaletteRes>(Session().GetHairPaletteName(style, look.job, look.sex, look.headPalette))
               : nullptr;
}

// Only the first layer of a robe's motion is its picture.
void DrawRobe(UIWindow& window, Point feet, const CharacterLook& look, int action, int motion, float scale,
              LayerSize size = LayerSize::Scaled)
{
    if (look.robe <= 0)
        return;
    const std::string spr = Session().GetRobeSprName(look.job, look.sex, look.robe, false);
    const std::string act = Session().GetRobeActName(look.job, look.sex, look.robe, false);
    // Neither file is loaded unless both are there.
    for (const std::string* name : {&spr, &act})
        if (name->empty() || !ResMgr().IsExist(*name))
            return;
    Part::Load(act, spr, action, motion).Draw(window, feet, scale, nullptr, 0, size);
}

} // namespace

int GetAnimFrameByTime(int count, int periodMs)
{
    if (periodMs <= 0)
        return 0;
    const uint32_t t = Now() % static_cast<uint32_t>(periodMs);
    // In single precision, so a frame can turn a millisecond late at an exact boundary.
    int index = ToInt(static_cast<float>(count) / static_cast<float>(periodMs) * static_cast<float>(t));
    if (index < 0)
        index = 0;
    if (index >= count)
        index = count - 1;
    return index;
}

std::optional<SpriteFit> FitSprFrame(const ACT_MOTION& motion, const CSprRes& sprite, Size box)
{
    const std::vector<SpriteLayer> layers = LayersOf(motion, sprite);
    if (box.width == 0 || box.height == 0 || layers.empty() || !layers[0].image)
        return {};
    // Edges as the layers give them: a negative scale puts the right edge left of the left one.
    const auto edgesOf = [](const SpriteLayer& layer) {
        const Rect one = BoundsOf(layer);
        return std::array{one.x, one.x + one.width, one.y, one.y + one.height};
    };
    auto [left, right, top, bottom] = edgesOf(layers[0]);
    for (size_t i = 1; i < layers.size(); ++i) {
        if (!layers[i].image)
            continue;
        const auto [l, r, t, b] = edgesOf(layers[i]);
        left = std::min(left, l);
        right = std::max(right, r);
        top = std::min(top, t);
        bottom = std::max(bottom, b);
    }
    const int boxWidth = std::abs(left - right);
    const int boxHeight = std::abs(top - bottom);

    // The picture's longer side alone decides; it is never enlarged.
    const bool isTall = boxWidth < boxHeight;
    const int length = isTall ? boxHeight : boxWidth;
    const int room = isTall ? box.height : box.width;
    const float scale = room < length ? static_cast<float>(room) / static_cast<float>(length) : 1;
    if (scale == 1)
        return SpriteFit{{-left + (box.width - boxWidth) / 2, -top + (box.height - boxHeight) / 2}, 1};
    Point offset{ToInt(scale * static_cast<float>(-left)), ToInt(scale * static_cast<float>(-top))};
    if (isTall)
        offset.x += ToInt((static_cast<float>(box.width) - static_cast<float>(boxWidth) * scale) / 2);
    else
        offset.y += ToInt((static_cast<float>(box.height) - static_cast<float>(boxHeight) * scale) / 2);
    return SpriteFit{offset, scale};
}

void DrawSprFrame(UIWindow& window, const CSprRes* sprite, const CActRes* act, const Rect& box, int periodMs)
{
    if (!sprite || !act || !window.Surface())
        return;
    // Fitted by its first frame, so that it keeps its place while it moves.
    if (const std::optional<SpriteFit> fit = FitSprFrame(act->GetMotion(0, 0), *sprite, box.Extent())) {
        const ACT_MOTION& motion = act->GetMotion(0, GetAnimFrameByTime(act->GetMotionCount(0), periodMs));
        window.Surface()->DrawSpriteCached(box, LayersOf(motion, *sprite), sprite->Palette(),
                                           box.Origin() + fit->offset, fit->scale);
    }
}

void DrawRobeSprite(UIWindow& window, Point feet, const CharacterLook& look, int action, int motion)
{
    DrawRobe(window, feet, look, action, motion, 1, LayerSize::OfImage);
}

void DrawBodyAndHead(UIWindow& window, Point anchor, const CharacterLook& look, int action, int motion)
{
    const int sex = look.sex;
    int style = look.headStyle; // a copy: the head's look-up corrects it, the caller's look stays
    const Part body = LoadBody(look, action, motion);
    const Part head = LoadHead(look.job, sex, style, action, motion).On(body);
    body.Draw(window, anchor, 1, BodyPaletteOf(look), 0, LayerSize::OfImage);
    head.Draw(window, anchor, 1, HairPaletteOf(look, style), 1, LayerSize::OfImage);
}

void DrawCharacter(UIWindow& window, Point feet, const CharacterLook& look, int action, HeadgearOrder order, int motion,
                   std::optional<uint32_t> animatedSince)
{
    constexpr int kTallHatLift = 7;
    const int sex = look.sex;
    int style = look.headStyle; // a copy: the head's look-up corrects it, the caller's look stays
    // The paper doll lays each picture at the image's own size and offset, a baby's too, whatever its layer's scale,
    // and so does the choice of characters to keep.
    const bool isPaperDoll = order == HeadgearOrder::PaperDoll;
    const bool isOnePictureEach = isPaperDoll || order == HeadgearOrder::Record;
    const float scale = isOnePictureEach ? 1 : GetBabyJobScale(look.job);
    const Part body = LoadBody(look, action, motion);
    const Part head = LoadHead(look.job, sex, style, action, motion).On(body);

    // These take one picture of each part: a head's own is its second layer.
    const auto layer = [isOnePictureEach](size_t index) {
        return isOnePictureEach ? std::optional(index) : std::nullopt;
    };

    const LayerSize size = isOnePictureEach ? LayerSize::OfImage : LayerSize::Scaled;
    if (isOnePictureEach)
        DrawRobeSprite(window, feet, look, action, motion);
    else
        DrawRobe(window, feet, look, action, motion, scale, size);
    body.Draw(window, feet, scale, BodyPaletteOf(look), layer(0), size);
    head.Draw(window, feet, scale, HairPaletteOf(look, style), layer(1), size);
    const std::array gears = HeadgearsInOrder(look, order);
    std::optional<Part> lowerExtra; // the paper doll lays it last
    for (const Headgear& headgear : gears) {
        const int accessory = headgear.view;
        if (accessory == 0)
            continue;
        Part gear = Part::Load(Session().GetAccessoryActName(look.job, sex, style, accessory),
                               Session().GetAccessorySprName(look.job, sex, style, accessory), action, motion);
        if (int frame = motion; animatedSince && head.act && gear.act) {
            const ACT_MOTION* own = GetAccessoryMotion(*head.act, *gear.act, action, motion, *animatedSince, frame);
            if (own && frame != motion)
                gear.motion = own;
        }
        gear = gear.On(head);
        gear.shift.y -= IsTallHat(headgear, order) ? kTallHatLift : 0;
        gear.Draw(window, feet, scale, nullptr, layer(0), size);
        if (const std::string_view extraName = ExtraPartOf(headgear, order); !extraName.empty()) {
            const Part extra = LoadExtraPart(sex, extraName, action, motion).On(head);
            if (isPaperDoll && headgear.slot == HeadSlot::Lower)
                lowerExtra = extra;
            else
                extra.Draw(window, feet, scale, nullptr, layer(0), size);
        }
    }
    if (lowerExtra)
        lowerExtra->Draw(window, feet, scale, nullptr, layer(0), size);
}
