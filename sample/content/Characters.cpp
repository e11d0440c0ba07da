// The layers of the player characters: bodies, heads, headgear, weapons and the rest, all in the same motions.
#include "base/CodePage.h"
#include "base/Numeric.h"
#include "sample/content/People.h"

#include <cmath>
#include <fmt/format.h>
#include <map>

namespace sample {
namespace {

using enum Hue;

// Poses

enum PoseId {
    // The values are indices into kPoses, so this order must match the list in MakePoses.
    // ModelTrail also needs kRaised, kSwing and kStruck to stay neighbours.
    kStand,
    kSit,
    kStoop,
    kReach,
    kGuard,
    kGuardLow,
    kWindUp,
    kRaised,
    kSwing,
    kStruck,
    kRecover,
    kHurt,
    kFallen,
    kGather,
    kCast,
    // The first of the strides; the others have no names and are reached as kStride + 1 to kStride
    // + 7. It must stay last, since MakePoses appends the strides behind the fifteen listed poses.
    kStride
}; // eight strides
constexpr int kStrideCount = 8;

// A pose with both feet planted. Crouching lowers hips and chest alike, and the hips follow 0.4 of
// the chest's lean: Lunge(7, 9, ...) puts the hips at {0, 11, 2.8} and the chest at {0, 25, 7}.
// The hands are absolute positions, so they have to be lowered by hand when the crouch grows.
Pose Lunge(float lean, float crouch, Vec3 rightHand, Vec3 leftHand, Vec3 blade)
{
    return {{0, 20 - crouch, lean * 0.4f}, {0, 34 - crouch, lean}, rightHand, leftHand, {-6, 2, -4}, {6, 2, 5}, blade};
}

Pose Stride(int step)
{
    // A step is an eighth of a turn, so the step after the last would be the first again and the
    // walk loops smoothly.
    const float phase = step * 2 * 3.14159265f / kStrideCount;
    const float swing = std::sin(phase), lift = std::cos(phase);
    // The body is highest as the feet pass each other and lowest when they are furthest apart.
    // Step 0 gives 0.6 with the right foot raised to 6; step 2 gives -1 with the feet at 9 and -9,
    // both on the ground.
    const float bob = std::abs(lift) * 1.6f - 1;
    // Each hand swings against the foot of its own side. A foot is lifted just while it travels
    // forward, because the cosine is positive exactly where the sine rises.
    return {.hips = {0, 20 + bob, 0},
            .chest = {0, 34 + bob, 1},
            .rightHand = {-10.5f, 22 + bob, 1 - 7 * swing},
            .leftHand = {10.5f, 22 + bob, 1 + 7 * swing},
            .rightFoot = {-4, 2 + std::max(lift, 0.0f) * 4, 9 * swing},
            .leftFoot = {4, 2 + std::max(-lift, 0.0f) * 4, -9 * swing}};
}

std::vector<Pose> MakePoses()
{
    // In the order of PoseId. An entry added or moved here without its name there would shift the
    // later poses.
    std::vector<Pose> poses = {
        {},
        {{0, 5, -2}, {0, 19, -2}, {-10, 7, 5}, {10, 7, 5}, {-6, 2, 13}, {6, 2, 13}},
        Lunge(4, 4, {-9, 16, 9}, {11, 19, 2}, {}),
        Lunge(7, 9, {-6, 6, 15}, {11, 15, 4}, {}),
        Lunge(1, 1, {-12, 25, 7}, {10, 26, 8}, {-0.3f, 0.8f, 0.6f}),
        Lunge(1, 2, {-12, 24, 7}, {10, 25, 8}, {-0.3f, 0.75f, 0.65f}),
        Lunge(-1, 1, {-15, 35, 1}, {9, 28, 9}, {-0.3f, 1, -0.1f}),
        Lunge(-3, 0, {-15, 42, -3}, {8, 29, 9}, {-0.3f, 0.7f, -0.7f}),
        Lunge(3, 2, {-11, 36, 13}, {11, 25, 3}, {-0.1f, 0.7f, 0.7f}),
        Lunge(6, 4, {-6, 25, 18}, {12, 24, -2}, {0.15f, -0.25f, 1}),
        Lunge(4, 3, {-7, 21, 14}, {12, 23, 1}, {0.2f, -0.4f, 1}),
        Lunge(-5, 2, {-13, 28, 3}, {13, 28, 3}, {}),
        {.rightHand = {-16, 27, 0},
         .leftHand = {16, 27, 0},
         .rightFoot = {-7, 2, 0},
         .leftFoot = {7, 2, 0},
         .isLying = true},
        Lunge(0, 1, {-3, 30, 11}, {3, 30, 11}, {}),
        Lunge(-1, 0, {-18, 41, 6}, {18, 41, 6}, {}),
    };
    for (int step = 0; step < kStrideCount; ++step)
        poses.push_back(Stride(step));
    return poses;
}

// Layers must hand on references to these elements, not copies: ModelTrail recognises a pose by
// its address and looks at the element before it.
const std::vector<Pose> kPoses = MakePoses();

struct Motion {
    // Indices into kPoses, one for each frame of the action.
    std::vector<int> poses;
    float delay = 4;
    bool turnsHead = false; // its three frames look ahead, right and left
    // Layers that are Shown::WhileArmed have empty frames in the motions without this.
    bool isArmed = false;
};

// A pose named twice is held for two frames. The blow falls in the fifth frame, kSwing, which is
// also where a layer's sound is set off.
const Motion kAttack{{kGuard, kWindUp, kRaised, kRaised, kSwing, kStruck, kStruck, kRecover, kGuard}, 2, false, true};

// In the order of a character's act file, where each takes eight actions.
const Motion kMotions[] = {
    {.poses = {kStand, kStand, kStand}, .turnsHead = true},
    {{kStride, kStride + 1, kStride + 2, kStride + 3, kStride + 4, kStride + 5, kStride + 6, kStride + 7}, 3},
    {.poses = {kSit, kSit, kSit}, .turnsHead = true},
    {{kStoop, kReach, kStoop}},
    {.poses = {kGuard, kGuard, kGuardLow, kGuardLow}, .delay = 7, .isArmed = true},
    {{kWindUp, kRaised, kSwing, kStruck, kRecover}, 3},
    {{kHurt, kHurt, kGuardLow}},
    {{kHurt}},
    {{kFallen}},
    {{kStand}},
    kAttack,
    kAttack,
    {{kGather, kGather, kCast, kCast, kCast, kGather}},
};

// Layers

using AllRound = std::array<ACT_LAYER, 8>;

struct Frame {
    const Motion& motion;
    int index;
    int pose;
    int direction;
};

// Gives a sprite one action per motion and direction, numbered motion * 8 + direction: the guard,
// motion 4, seen from direction 3 is action 35. The layers of a character all go through here,
// which keeps their actions and frame counts in step. For that, show must return a motion for
// every frame, an empty one where nothing is to be seen.
template <class Show> void AddMotions(SpriteBuilder& sprite, Show show)
{
    for (const Motion& motion : kMotions) {
        for (int direction = 0; direction < 8; ++direction) {
            ACT_ACTION action{.delay = motion.delay};
            for (int index = 0; index < CountOf(motion.poses); ++index)
                action.motions.push_back(show(Frame{motion, index, motion.poses[index], direction}));
            sprite.AddAction(std::move(action));
        }
    }
}

// Where the head's centre is drawn, by pose and direction.
ACT_ATTACH_POINT NeckOf(const Frame& frame)
{
    // Kept for the whole run and shared by all layers, since the point depends on nothing but pose
    // and direction.
    static std::map<std::pair<int, int>, Point> known;
    // Directions 5 to 7 mirror 3 to 1, so five directions are enough: 6 becomes 2, while 0 and 4
    // stay themselves.
    const int direction = std::min(frame.direction, 8 - frame.direction);
    const auto [entry, isNew] = known.try_emplace({frame.pose, direction});
    if (isNew) {
        Attitude attitude = kPoses[frame.pose].Stance();
        attitude.direction = direction;
        entry->second = Doll(attitude).Project(kPoses[frame.pose].Head());
    }
    // A folded direction gets its point back with x negated.
    return {direction == frame.direction ? entry->second.x : -entry->second.x, entry->second.y};
}

enum class Shown { Always, WhileArmed };

// A layer that moves with the limbs. The sound is that of the swing.
SpriteBuilder BodyLayer(Ink dye, Shown shown, const std::function<void(Doll&, const Pose&)>& model,
                        const char* sound = nullptr)
{
    SpriteBuilder sprite(DyedPalette(dye));
    // -1 marks a frame without a sound.
    const int swingEvent = sound ? sprite.AddEvent(sound) : -1;
    // The images by pose. A pose that comes up in several motions is drawn once, in all eight
    // directions, and then reused.
    std::map<int, AllRound> images;
    AddMotions(sprite, [&](const Frame& frame) -> ACT_MOTION {
        // The frame still counts although it has no layer, so the action keeps its length.
        // Returning here also keeps the sound out of the unarmed motion that passes through
        // kSwing.
        if (shown == Shown::WhileArmed && !frame.motion.isArmed)
            return {};
        const Pose& pose = kPoses[frame.pose];
        if (!images.contains(frame.pose))
            images[frame.pose] = DrawAllRound(sprite, pose.Stance(), [&](Doll& doll) { model(doll, pose); });
        // The frame carries the neck point of its pose, from the same NeckOf for every layer built
        // here.
        return {{images[frame.pose][frame.direction]}, {NeckOf(frame)}, frame.pose == kSwing ? swingEvent : -1};
    });
    return sprite;
}

// A layer that rides on the neck, modelled about the head's centre. The head itself is a motion's second image.
SpriteBuilder HeadLayer(Ink dye, bool isHead, const std::function<void(Doll&, Face)>& model)
{
    SpriteBuilder sprite(DyedPalette(dye));
    const auto draw = [&](Face face, float tilt) {
        return DrawAllRound(sprite, {.tilt = tilt}, [&](Doll& doll) { model(doll, face); });
    };
    // Three sets of eight images serve all frames; the pose picks the set and the direction the
    // image.
    const AllRound calm = draw(Face::Calm, 8), hurt = draw(Face::Wincing, 20), fallen = draw(Face::Asleep, 70);
    AddMotions(sprite, [&](const Frame& frame) -> ACT_MOTION {
        // Frames 0, 1 and 2 turn by 0, 1 and -1. The sum can leave the range, hence the Wrap
        // below: direction 0 in frame 2 takes image 7.
        const int turn = !frame.motion.turnsHead ? 0 : frame.index == 2 ? -1 : frame.index;
        const AllRound& images = frame.pose == kHurt ? hurt : frame.pose == kFallen ? fallen : calm;
        const ACT_LAYER image = images[Wrap(frame.direction + turn, 8)];
        // The empty first layer makes the head the second image. The attachment point stays at
        // zero because the model is already built about the head's centre.
        return {isHead ? std::vector{ACT_LAYER{}, image} : std::vector{image}, {ACT_ATTACH_POINT{}}};
    });
    return sprite;
}

// Puts an unseen body and head into the doll, so that they cut away the parts of a weapon or
// shield that lie behind them. Call it before modelling the item itself, which MakeUnseen would
// otherwise hide as well.
void HideBehindBearer(Doll& doll, const Pose& pose)
{
    ModelBody(doll, pose, {});
    doll.Ball(pose.Head(), 13.5f, Skin);
    doll.MakeUnseen();
}

// The cast

const std::string kSexes[] = {"여"_ko, "남"_ko};

struct Job {
    // Goes into the file names as it stands, and is what HiredTrade::job is compared with.
    std::string name;
    Ink coat;
    Outfit outfit; // a woman's tunic is a skirt
};

const Job kJobs[] = {
    {"초보자"_ko, Hex(0xD9B77C), {.trim = White, .legs = {Teal, -2}, .trappings = kScarf}},
    {"검사"_ko, ink::kBlue, {.boots = {Steel, -2}, .trappings = kPlates}},
    {"마법사"_ko, ink::kViolet, {.cut = Cut::Robe, .trappings = kCape}},
    {"궁수"_ko, ink::kGreen, {.trim = Sand, .legs = {Wood, -3}, .trappings = kQuiver}},
    {"성직자"_ko, Hex(0xF2EEE4), {.trim = Teal, .cut = Cut::Robe, .trappings = kStole}},
    {"상인"_ko, ink::kOrange, {.trim = Sand, .legs = Pine, .trappings = kPack | kApron}},
    {"도둑"_ko, Hex(0x5A5670), {.trim = {Stone, 1}, .boots = {Night, 1}, .trappings = kScarf}},
};

// The hired fighters: by trade, the job whose clothes they wear, their sex, the name of their body and their weapon.
struct HiredTrade {
    // Job and sex must equal an entry of kJobs and of kSexes, or AddBody finds no match and writes
    // no body for the trade.
    std::string job;
    std::string sex;
    std::string name;
    Weapon weapon;
    std::string weaponName;
};

// HiredHeadgear lists its names in this same order.
const HiredTrade kHiredTrades[] = {
    {"궁수"_ko, "여"_ko, "활용병"_ko, Weapon::Bow, "활용병_활"_ko},
    {"검사"_ko, "남"_ko, "창용병"_ko, Weapon::Spear, "창용병_창"_ko},
    {"검사"_ko, "남"_ko, "검용병"_ko, Weapon::Sword, "검용병_검"_ko},
};

// By palette number, from 1.
constexpr Ink kHairColours[] = {Hex(0xF0CE6A), Hex(0x9A72C8), Hex(0xE58A45), Hex(0x62A86B),
                                Hex(0x5A8AD8), Hex(0xE6E6EE), Hex(0x45405A), Hex(0xD2504C)};
// The colour in the head sprite's own palette; the numbered colours above are written as separate
// palette files.
constexpr Ink kNaturalHair = Hex(0x96603C);
constexpr Ink kCoatColours[] = {ink::kTeal, ink::kRed, ink::kPine, ink::kNight.Lighter(0.2f)};

// The pattern takes the job and the sex.
std::vector<std::string> ForEveryJob(const std::string& pattern)
{
    // Seven jobs and two sexes make fourteen names. The pattern is known only at run time, hence
    // fmt::runtime, and any brace in it is read as a placeholder.
    std::vector<std::string> stems;
    for (const Job& job : kJobs) {
        for (const std::string& sex : kSexes)
            stems.push_back(fmt::format(fmt::runtime(pattern), job.name, sex));
    }
    return stems;
}

void AddBody(Folder& folder, const Job& job)
{
    for (const std::string& sex : kSexes) {
        Outfit outfit = job.outfit;
        // The first of kSexes is the woman, told by address. The loop variable must therefore stay
        // a reference.
        if (&sex == kSexes) {
            outfit.girth = 0.9f;
            // Raises a cut that is ordered before Skirt and leaves a later one as it is, so this
            // rests on the order of the values in Cut.
            outfit.cut = std::max(outfit.cut, Cut::Skirt);
        }
        const auto model = [&](Doll& doll, const Pose& pose) { ModelBody(doll, pose, outfit); };
        std::vector<std::string> stems = {"인간족\\몸통\\"_ko + sex + "\\" + job.name + "_" + sex};
        for (const HiredTrade& trade : kHiredTrades) {
            // A hired fighter's body is the same sprite under a second name.
            if (trade.job == job.name && trade.sex == sex)
                stems.push_back("인간족\\몸통\\"_ko + sex + "\\" + trade.name);
        }
        BodyLayer(job.coat, Shown::Always, model).AddToEach(folder, stems);
        // The file numbers start at 1, the array at 0.
        for (int number = 1; number <= CountOf(kCoatColours); ++number) {
            folder.Add("palette\\몸\\"_ko + fmt::format("{}_{}_{}.pal", job.name, sex, number),
                       WritePal(DyedPalette(kCoatColours[number - 1])));
        }
    }
}

// These heads are so large that they are always in front.
void AddLayerOrders(Folder& folder)
{
    // Two layers, each with a list per action and in it a value per frame. The sizes come from
    // kMotions, eight directions to a motion, and so match the actions that AddMotions makes.
    ImfData layers(2);
    for (const Motion& motion : kMotions) {
        layers[0].insert(layers[0].end(), 8, std::vector<uint8_t>(motion.poses.size(), 1));
        layers[1].insert(layers[1].end(), 8, std::vector<uint8_t>(motion.poses.size(), 0));
    }
    const Bytes imf = WriteImf(layers);
    for (const std::string& name : ForEveryJob("imf\\{}_{}.imf"))
        folder.Add(name, imf);
}

SpriteBuilder Head(const HeadLook& look)
{
    return HeadLayer(kNaturalHair, true, [&](Doll& doll, Face face) {
        doll.Rod({0, -19, 0}, {0, -40, 0}, 7, Skin); // long hair falls behind the shoulders
        doll.MakeUnseen();
        ModelHead(doll, {}, look, face);
    });
}

// A few styles take turns through all the numbers.
void AddHeads(Folder& folder, const std::string& sex, const std::vector<Hair>& styles)
{
    constexpr int kLastNumber = 29;
    // With five styles, the second goes to the numbers 2, 7, 12, 17, 22 and 27; the drawing is
    // made once and stored under all of them.
    for (int first = 1; first <= CountOf(styles); ++first) {
        std::vector<std::string> stems;
        for (int number = first; number <= kLastNumber; number += CountOf(styles))
            stems.push_back("인간족\\머리통\\"_ko + fmt::format("{0}\\{1}_{0}", sex, number));
        // The lashes depend on the address too, so callers must pass an element of kSexes itself;
        // an equal string would give none.
        Head({.hair = styles[first - 1], .hasLashes = &sex == kSexes}).AddToEach(folder, stems);
    }
    for (int colour = 1; colour <= CountOf(kHairColours); ++colour) {
        const Bytes palette = WritePal(DyedPalette(kHairColours[colour - 1]));
        for (int number = 1; number <= kLastNumber; ++number)
            folder.Add("palette\\머리\\머리"_ko + fmt::format("{}_{}_{}.pal", number, sex, colour), palette);
    }
}

// What the hired fighters wear on their heads: by sex, the names of the ten ranks of each trade, and of what the
// highest rank wears besides, which all sit on the eyes.
std::map<Hat, std::vector<std::string>> HiredHeadgear()
{
    // One list for each of kHiredTrades, in its order.
    const std::vector<std::string> ranks[] = {
        {"털모자"_ko, "골든헤드기어"_ko, "대형금방울"_ko, "엘리스모자"_ko, "가부키가면"_ko, "여왕의투구"_ko,
         "지르타스가면"_ko, "실버티아라"_ko, "고양이모자"_ko, "예쁜리본"_ko},
        {"간호모"_ko, "검은눈가리개"_ko, "고블린가면4호"_ko, "양모자"_ko, "귀찮은너구리"_ko, "돈잃은자의마음"_ko,
         "마리오넷모자"_ko, "라이온마스크"_ko, "클로스헬멧"_ko, "로드카호의뿔"_ko},
        {"반창고"_ko, "분노입"_ko, "코끼리모자"_ko, "야구모자"_ko, "장례건"_ko, "부용"_ko, "타이거마스크"_ko,
         "초승달투구"_ko, "엔젤링모자"_ko, "태양신의모자"_ko},
    };
    const std::vector<std::string> finery[] = {
        {"꽃잎"_ko, "요정의귀"_ko, "미스틱로즈"_ko},
        {"토스트"_ko, "요정의귀"_ko, "타키우스눈가리개"_ko},
        {"사이클롭스아이"_ko}, // and the lancers' ears
    };
    // Ten ranks share five shapes, so the shapes come round twice: ranks 2 and 7 both get the
    // WardenHelm.
    constexpr Hat kByRank[] = {Hat::Straw, Hat::ScoutCap, Hat::WardenHelm, Hat::Pointed, Hat::Kerchief};

    std::map<Hat, std::vector<std::string>> names;
    for (int trade = 0; trade < CountOf(kHiredTrades); ++trade) {
        const std::string stem = "악세사리\\"_ko + kHiredTrades[trade].sex + "\\" + kHiredTrades[trade].sex + "_";
        for (int rank = 0; rank < CountOf(ranks[trade]); ++rank)
            names[kByRank[rank % CountOf(kByRank)]].push_back(stem + ranks[trade][rank]);
        for (const std::string& name : finery[trade])
            names[Hat::Glasses].push_back(stem + name);
    }
    return names;
}

void AddHeadgear(Folder& folder)
{
    // Without a name the shape is worn by the hired fighters alone. A shape that HiredHeadgear
    // uses must be listed here, or its files are not written.
    constexpr std::pair<Hat, const char*> kHats[] = {{Hat::Straw, "_straw_hat"},        {Hat::ScoutCap, "_scout_cap"},
                                                     {Hat::WardenHelm, "_warden_helm"}, {Hat::Glasses, "_glasses"},
                                                     {Hat::Pointed, nullptr},           {Hat::Kerchief, nullptr}};
    std::map<Hat, std::vector<std::string>> stems = HiredHeadgear();
    for (const auto& [hat, name] : kHats) {
        if (name) {
            stems[hat].push_back("악세사리\\여\\여"_ko + name);
            stems[hat].push_back("악세사리\\남\\남"_ko + name);
        }
        const auto model = [hat](Doll& doll, Face) {
            // An unseen head hides the far side of the hat. It is slightly smaller for the
            // glasses, so that it covers less of what sits close to the face.
            doll.Egg({0, 0, -0.5f}, hat == Hat::Glasses ? Vec3{13, 12, 12} : Vec3{13.5f, 13, 13}, Skin);
            doll.MakeUnseen();
            ModelHat(doll, {}, hat);
        };
        HeadLayer(ink::kOrange, false, model).AddToEach(folder, stems[hat]);
    }
}

// The streak that a tip leaves on its way from one pose to the next.
void ModelTrail(Doll& doll, const Pose& pose, float reach)
{
    // Other poses leave no streak, just the hidden bearer.
    if (&pose != &kPoses[kSwing] && &pose != &kPoses[kStruck])
        return;
    // The pose before in kPoses: kRaised for kSwing, and kSwing for kStruck.
    const Pose& before = (&pose)[-1];
    // The balls grow from 0.6 to nearly 1.9 towards the new pose, and stop short of its tip.
    for (float share = 0; share <= 0.9f; share += 0.02f) {
        const Vec3 way = before.blade.Towards(pose.blade, share);
        // The blade vectors are not of unit length, so they are scaled to the reach: kRaised's is
        // about 1.03 long.
        const Vec3 tip = before.rightHand.Towards(pose.rightHand, share) + way * (reach / way.Length());
        doll.Ball(tip, 0.6f + 1.4f * share, Tone(Sky, 4).Glowing());
    }
}

// The sound also chooses the model: with one the layer is the streak, without one it is the weapon
// itself.
SpriteBuilder WeaponLayer(Weapon weapon, const char* sound = nullptr)
{
    const auto model = [&](Doll& doll, const Pose& pose) {
        HideBehindBearer(doll, pose);
        sound ? ModelTrail(doll, pose, ReachOf(weapon)) : ModelWeapon(doll, pose, weapon);
    };
    return BodyLayer(ink::kOrange, Shown::WhileArmed, model, sound);
}

void AddArms(Folder& folder)
{
    constexpr struct {
        Weapon weapon;
        const char* name;
        const char* swing = nullptr; // only those that leave a trail are heard
    } kWeapons[] = {
        {Weapon::Dagger, "_dagger", "_attack_sword.wav"},
        {Weapon::Sword, "_sword", "_attack_sword.wav"},
        {Weapon::Spear, "_spear", "_attack_spear.wav"},
        {Weapon::Axe, "_axe", "_attack_axe.wav"},
        {Weapon::Mace, "_mace"},
        {Weapon::Staff, "_staff"},
        {Weapon::Bow, "_bow"},
    };
    for (const auto& [weapon, name, swing] : kWeapons) {
        // The name is joined on before formatting; {0} is the job and {1} the sex.
        const std::string pattern = "인간족\\{0}\\{0}_{1}"_ko + name;
        std::vector<std::string> stems = ForEveryJob(pattern);
        std::vector<std::string> trails = ForEveryJob(pattern + "_검광"_ko);
        for (const HiredTrade& trade : kHiredTrades) {
            if (trade.weapon == weapon) {
                const std::string stem = "인간족\\용병\\"_ko + trade.weaponName;
                stems.push_back(stem);
                trails.push_back(stem + "_검광"_ko);
            }
        }
        WeaponLayer(weapon).AddToEach(folder, stems);
        // Without a swing sound the names in trails go unused.
        if (swing)
            WeaponLayer(weapon, swing).AddToEach(folder, trails);
    }

    // Name ending, tone and height.
    const std::tuple<std::string, Tone, float> kShields[] = {{"_가드"_ko, Wood, 7.5f}, {"_버클러"_ko, Blue, 10}};
    for (const auto& [name, face, height] : kShields) {
        BodyLayer(ink::kOrange, Shown::WhileArmed, [&](Doll& doll, const Pose& pose) {
            HideBehindBearer(doll, pose);
            ModelShield(doll, pose, face, height);
        }).AddToEach(folder, ForEveryJob("방패\\{0}\\{0}_{1}"_ko + name));
    }
}

void AddShadow(Folder& folder)
{
    Canvas canvas(36, 18);
    canvas.Shade([](Vec at) {
        // 0 at the centre and 1 on the rim of the ellipse. The shade is even for two thirds of the
        // way and then fades: at 5/6 its alpha is 0.2, half of the full 0.4.
        const float fromCentre = std::hypot((at.x - 18) / 18, (at.y - 9) / 9);
        return ink::kNight.Darker(0.5f).Alpha(0.4f * std::clamp((1 - fromCentre) * 3, 0.0f, 1.0f));
    });
    SpriteBuilder sprite;
    sprite.AddAction({{{{sprite.AddImage(canvas, {18, 9}, SpriteType::TrueColour)}}}});
    sprite.AddTo(folder, "shadow");
}

} // namespace

SAMPLE_AREA(Characters)
{
    for (const Job& job : kJobs)
        AddBody(folder, job);
    AddLayerOrders(folder);
    AddHeads(folder, kSexes[0], {Hair::Ponytail, Hair::Bob, Hair::Bun, Hair::Long, Hair::Bunches});
    AddHeads(folder, kSexes[1], {Hair::Spiky, Hair::Tousled, Hair::Parted, Hair::Tied});
    AddHeadgear(folder);
    AddArms(folder);
    AddShadow(folder);

    // Modelled in the Dye tone, so its colour comes from the palette that BodyLayer makes of
    // ink::kPine.
    const auto cloak = [](Doll& doll, const Pose& pose) { ModelCloak(doll, pose, Dye); };
    BodyLayer(ink::kPine, Shown::Always, cloak).AddToEach(folder, ForEveryJob("로브\\rain_cloak\\{1}\\{0}_{1}"_ko));
    Head({.hair = Hair::Spiky, .hairTone = Night, .skin = {Green, -1}}).AddTo(folder, "이팩트\\orcface"_ko);

    // A lord knight on foot, and in the saddle: the body that its mount shows.
    AddBody(folder, {"로드나이트"_ko, ink::kRed, {.trim = Steel, .boots = {Steel, -2}, .trappings = kPlates}});
    AddBody(folder, {"로드페코"_ko, ink::kRed, {.trim = Gold, .boots = {Gold, -1}, .trappings = kPlates | kCape}});

    // The game masters' uniform and sword.
    AddBody(folder, {"운영자"_ko, ink::kWhite, {.legs = White, .boots = Gold, .trappings = kPlates | kCape}});
    // This job is not in kJobs, so AddArms does not cover it and both file names are spelt out.
    WeaponLayer(Weapon::Sword)
        .AddToEach(folder, {"인간족\\운영자\\운영자_여_검"_ko, "인간족\\운영자\\운영자_남_검"_ko});
}

} // namespace sample
