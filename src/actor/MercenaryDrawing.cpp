// Draws a mercenary: its body, with the head, the weapon and the headgear that belong to its job.
#include "actor/CRenderObject.h"
#include "base/CodePage.h"
#include "base/Numeric.h"
#include "core/ResMgr.h"
#include "graphics/Primitives.h"
#include "resource/SprRes.h"

#include <fmt/format.h>

namespace {

// Ten archers, who are women, then ten lancers and ten swordsmen. The last of each ten wears more.
constexpr int kFirstJob = 6017;
constexpr int kRanks = 10;
// Stands in the order of the job numbers: a trade is found by dividing the row by kRanks, and the
// hats, finery and weapons are laid out in the same order.
enum Trade { kArcher, kLancer, kSwordsman, kTradeCount };

// Also the order of drawing. The body must come before the head, and the head before the
// accessories, because each hangs on a motion noted earlier in the loop. Slots 4 to 7 are
// accessories: one hat and up to three pieces of finery.
enum Part { kBody, kHead, kWeapon, kWeaponGlow, kFirstAccessory, kPartCount = 8 };

// File names without their extension; empty for the body, which is the object's own, and for a missing part.
using PartStems = std::array<std::string, kPartCount>;

// Expects a job from 6017 to 6046, since the row indexes the tables unchecked; GetPartStems passes
// no other.
PartStems MakePartStems(int job)
{
    static const std::string_view hats[kTradeCount * kRanks] = {
        "털모자"_ko,         "골든헤드기어"_ko, "대형금방울"_ko,    "엘리스모자"_ko, "가부키가면"_ko,
        "여왕의투구"_ko,     "지르타스가면"_ko, "실버티아라"_ko,    "고양이모자"_ko, "예쁜리본"_ko,
        "간호모"_ko,         "검은눈가리개"_ko, "고블린가면4호"_ko, "양모자"_ko,     "귀찮은너구리"_ko,
        "돈잃은자의마음"_ko, "마리오넷모자"_ko, "라이온마스크"_ko,  "클로스헬멧"_ko, "로드카호의뿔"_ko,
        "반창고"_ko,         "분노입"_ko,       "코끼리모자"_ko,    "야구모자"_ko,   "장례건"_ko,
        "부용"_ko,           "타이거마스크"_ko, "초승달투구"_ko,    "엔젤링모자"_ko, "태양신의모자"_ko,
    };
    static const std::string_view finery[kTradeCount][3] = {
        {"꽃잎"_ko, "요정의귀"_ko, "미스틱로즈"_ko},
        {"토스트"_ko, "요정의귀"_ko, "타키우스눈가리개"_ko},
        {{}, "요정의귀"_ko, "사이클롭스아이"_ko},
    };
    static const std::string_view weapons[kTradeCount] = {"활용병_활"_ko, "창용병_창"_ko, "검용병_검"_ko};

    // Job 6029 is row 12: trade 1, a lancer, wearing the thirteenth hat.
    const int row = job - kFirstJob;
    const int trade = row / kRanks;
    const std::string& sex = trade == kArcher ? "여"_ko : "남"_ko;
    // An empty name gives an empty stem, which the drawing loop takes as a part to skip. The sex
    // serves twice, as folder and as file prefix.
    const auto accessory = [&](std::string_view name) {
        return name.empty() ? std::string() : fmt::format("{0}\\{1}\\{1}_{2}", "악세사리"_ko, sex, name);
    };

    PartStems stems;
    // Spreads the jobs over heads 1 to 23; job 6017 leaves 14 and gets head 15.
    stems[kHead] = fmt::format("{0}\\{1}\\{2}_{1}", "인간족\\머리통"_ko, sex, job % 23 + 1);
    stems[kWeapon] = "인간족\\용병\\"_ko + std::string(weapons[trade]);
    if (trade != kArcher)
        stems[kWeaponGlow] = stems[kWeapon] + "_검광"_ko;
    stems[kFirstAccessory] = accessory(hats[row]);
    // Rows 9, 19 and 29. The swordsman's first piece is empty, so his slot 5 stays unused while 6
    // and 7 are filled.
    if (row % kRanks == kRanks - 1) {
        for (int extra = 0; extra < CountOf(finery[trade]); ++extra)
            stems[kFirstAccessory + 1 + extra] = accessory(finery[trade][extra]);
    }
    return stems;
}

const PartStems& GetPartStems(int job)
{
    // Built on the first call and kept for the rest of the program, so the references handed out
    // stay valid.
    static const auto table = [] {
        std::array<PartStems, kTradeCount * kRanks> rows;
        for (int row = 0; row < CountOf(rows); ++row)
            rows[row] = MakePartStems(kFirstJob + row);
        return rows;
    }();
    static const PartStems bodyOnly;
    // Widened before subtracting, so that an extreme job number cannot overflow. A job outside the
    // table gets bodyOnly, whose empty stems leave just the body to draw.
    const PartStems* stems = ElementAt(table, int64_t{job} - kFirstJob);
    return stems ? *stems : bodyOnly;
}

} // namespace

void CRenderObject::RenderMercenary(const C3dMatrix& view, int job)
{
    const SpriteAnchor anchor = ProjectAnchor(view);
    const PartStems& stems = GetPartStems(job);
    const int frame = m_curAction < kPcWalk ? 0 : m_curMotion; // a standing figure's frames are head directions
    ScreenBox box = ScreenBox::Empty(anchor.depth);
    bool anyDrawn = false;
    const ACT_MOTION* bodyMotion = nullptr;
    const ACT_MOTION* headMotion = nullptr;
    // A reference to the member, so that when no body motion is found the head and its accessories
    // keep the offset of an earlier drawing.
    C2dVector& headOffset = m_mercenaryHeadOffset;

    for (int part = kBody; part < kPartCount; ++part) {
        // The body's stem is empty by design, so it must be exempt from this test.
        if (part != kBody && stems[part].empty())
            continue;
        const CActRes* act = part == kBody ? GetAct() : ResMgr().Get<CActRes>(stems[part] + ".act");
        const CSprRes* spr = part == kBody ? GetSpr() : ResMgr().Get<CSprRes>(stems[part] + ".spr");
        if (!act || !spr)
            continue;

        const ACT_MOTION& motion = act->GetMotion(m_curAction, frame);
        C2dVector offset;
        if (part == kBody) {
            bodyMotion = &motion;
        } else if (part == kHead) {
            headMotion = &motion;
            if (bodyMotion)
                GetAttachOffset(*bodyMotion, motion, headOffset);
            offset = headOffset;
        } else if (part >= kFirstAccessory) {
            // An accessory hangs on the head, and the head on the body, so the two offsets add up:
            // (1, -5) on a head at (2, -30) gives (3, -35). The weapon and its glow keep a zero
            // offset.
            if (headMotion)
                GetAttachOffset(*headMotion, motion, offset);
            offset = offset + headOffset;
        }

        const SpritePalette& palette = part == kBody ? GetBodyPalette(*spr) : spr->Palette();
        for (int index = 0; index < motion.LayerCount(); ++index) {
            const SPR_IMG* image = spr->GetImage(motion.layers[index]);
            const LayerPlacement placement{.index = index, .depthOrder = index, .offset = offset};
            std::optional<SPRITE_QUAD> quad =
                image ? RenderSprite(anchor, motion.layers[index], *image, placement) : std::nullopt;
            if (!quad)
                continue;
            anyDrawn = true;
            box.Grow(*quad);
            if (part <= kHead)
                RenderSwell(*quad, palette);
            // Spaces the accessories in depth, from 0.0001 for the hat to 0.00022 for the last
            // piece, so that later ones lie over earlier ones.
            if (part >= kFirstAccessory)
                *quad = quad->Nearer((part - kFirstAccessory) * 0.00004f + 0.0001f);
            // A body, head or weapon that is partly transparent has to go the blended way too, as
            // the accessories do.
            const bool isSolid = part < kFirstAccessory && quad->colour.A() == 255;
            QueueSprite(*quad, palette, isSolid ? RenderFlags::kBody : RenderFlags::kAlpha, anchor);
        }
    }
    FinishDrawing(anchor, box, anyDrawn);
}
