// The target panel of the navigation window: the texts that describe the search target, and its map picture with a
// marker, or the sprite of an NPC or a monster.
#include "guide/CNaviMgr.h"

#include "base/CodePage.h"
#include "base/Format.h"
#include "base/Text.h"
#include "core/ResMgr.h"
#include "graphics/CTexMgr.h"
#include "graphics/CTexture.h"
#include "resource/ActRes.h"
#include "resource/SprRes.h"
#include "script/Messages.h"
#include "session/SpriteNames.h"

#include <fmt/format.h>

namespace {

// Turns the current search target into what the panel shows: text labels, a background picture,
// and for some targets a marker or a sprite. BuildTargetPanel resets the picture state, has
// BuildTargetLabels refill the label list, and then picks the picture and sprite by the kind of
// target. Each label carries a style, because for an NPC or a monster the texts of the sprite view
// and of the map view lie in one list at the same place. The results go into m_panel; nothing is
// drawn here.
constexpr int kStyleMap = 1;    // shown with the map picture
constexpr int kStyleSprite = 2; // shown with the sprite
constexpr int kPanelX = 7;
constexpr int kPanelY = 38;
constexpr int kPanelSize = 128;
constexpr int kScrollPicture = 5004;
constexpr size_t kMostLabelUnits = 100;
constexpr size_t kUnitsPerLine = 11;
constexpr size_t kMostLineBytes = 40;
constexpr int kLineHeight = 14;

constexpr int kMsgCell = 2292;
constexpr int kMsgBossLevel = 2261;
constexpr int kMsgLevel = 2262;
constexpr int kMsgFirstElement = 2263; // to 2271 for the elements 1 to 9
constexpr int kMsgNoElement = 2272;
constexpr int kMsgSmall = 2273;
constexpr int kMsgMedium = 2274;
constexpr int kMsgLarge = 2275;
constexpr int kMsgFirstRace = 2276; // to 2284 for the races 1 to 9
constexpr int kMsgNoRace = 2285;
constexpr int kMsgScrollTo = 2286;
constexpr int kMsgGoThere = 2287;
constexpr int kMsgByWarp = 2288;
constexpr int kMsgTalkToGo = 2289;
constexpr int kMsgEscortTo = 2290;
constexpr int kMsgWalkOn = 2291;
constexpr int kMsgRank = 2448;
constexpr int kMsgRankHeading = 2453;

std::string Ui(std::string_view path)
{
    return "유저인터페이스\\"_ko + std::string(path);
}

std::string RankText(int high)
{
    struct Rank {
        int least;
        int message;
    };
    // The first row that fits wins, so the rows must stay in falling order: 60 fails 100 and takes
    // 50, message 2450. A number from 1 to 4 fits none and gives an empty text.
    constexpr Rank kRanks[] = {{100, 2449}, {50, 2450}, {20, 2451}, {5, 2452}};
    for (const Rank& rank : kRanks)
        if (high >= rank.least)
            return GetMsgString(rank.message);
    return {};
}

// The view borrows the map's own string, so it must not outlive the map. A null map gives an empty
// text, which spares the label code its null checks.
std::string_view SubNameOf(const CNavi_Map* map)
{
    return map ? std::string_view(map->GetSubName()) : std::string_view();
}

std::string_view NameOf(const CNavi_Map* map)
{
    return map ? std::string_view(map->NaviGetName()) : std::string_view();
}

} // namespace

// Cuts the bracketed text into lines of at most 11 UTF-16 units, 14 pixels apart, and returns how
// many it made. A text of 25 units becomes 26 with the opening bracket and gives lines of 11, 11
// and 4 at y, y + 14 and y + 28.
int CNaviMgr::AddWrappedLabel(int style, int x, int y, std::string_view text)
{
    std::u16string wide = ToUtf16("[" + std::string(text));
    wide.resize(std::min(wide.size(), kMostLabelUnits));
    int lines = 0;
    size_t at = 0;
    // The body runs at least once, so even an empty text yields the label [] and back() below has
    // a label to close.
    do {
        size_t length = std::min(kUnitsPerLine, wide.size() - at);
        // A pair of surrogates stays on one line.
        if (length > 1 && at + length < wide.size() && wide[at + length - 1] >= 0xD800 &&
            wide[at + length - 1] < 0xDC00)
            --length;
        const std::string line = FromUtf16(std::u16string_view(wide).substr(at, length));
        m_panel.labels.push_back({style, x, y + kLineHeight * lines, std::string(CutToBytes(line, kMostLineBytes))});
        at += length;
        ++lines;
    } while (at < wide.size());
    m_panel.labels.back().text += ']';
    return lines;
}

bool CNaviMgr::BuildTargetLabels(const NAVI_STEP& target, int x0, int y0, int size)
{
    ClearLabels();
    if (!target.target)
        return false;
    const int left = x0 + 1;
    const auto add = [this](int style, int x, int y, std::string text) {
        m_panel.labels.push_back({style, x, y, std::move(text)});
    };
    const CNavi_Object* object = target.target.Object();
    switch (target.kind) {
    case navi_step::kCell: {
        // A negative x marks a step without a cell of its own, and the cell of the current search
        // is used instead. BuildTargetPanel follows the same rule for the marker.
        const Point cell = target.x < 0 ? m_search.targetCell : Point{target.x, target.y};
        AddWrappedLabel(kStyleMap, left, y0 + 3, SubNameOf(target.target.Map()));
        add(kStyleMap, left, y0 + size - 15, FormatString(GetMsgString(kMsgCell), cell.x, cell.y));
        break;
    }
    case navi_step::kMap:
        AddWrappedLabel(kStyleMap, left, y0 + 3, SubNameOf(target.target.Map()));
        break;
    case navi_step::kNpc:
        // The NPC and monster cases use the object at once, so a step of these kinds must hold
        // one.
        AddWrappedLabel(kStyleSprite, left, y0 + 3, object->GetName());
        add(kStyleSprite, x0 + size - 58, y0 + size - 73,
            fmt::format("( {} {} )", object->GetPos().x, object->GetPos().y));
        AddWrappedLabel(kStyleMap, left, y0 + 3, SubNameOf(object->GetOwner()));
        break;
    case navi_step::kMonster:
        AddWrappedLabel(kStyleSprite, left, y0 + 3, object->GetName());
        AddMonsterLabels(*object, x0, y0, size);
        AddWrappedLabel(kStyleMap, left, y0 + 3, SubNameOf(object->GetOwner()));
        break;
    case navi_step::kLeg:
        if (const CNavi_Link* leg = target.target.Link())
            AddLegLabels(*leg, x0, y0, size);
        break;
    default:
        break;
    }
    return true;
}

// A monster's second number packs its element, race and size.
void CNaviMgr::AddMonsterLabels(const CNavi_Object& monster, int x0, int y0, int size)
{
    const int left = x0 + 1;
    // A monster's position is not a cell: x holds the level and y the packed numbers. 0x2B0106
    // reads as element 43, size 1 and race 6.
    const int properties = monster.GetPos().y;
    const auto add = [this](int x, int y, std::string text) {
        m_panel.labels.push_back({kStyleSprite, x, y, std::move(text)});
    };
    const int levelMessage = monster.GetType() == navi_type::kPackedMonster2 ? kMsgBossLevel : kMsgLevel;
    add(left, y0 + size - 15, FormatString(GetMsgString(levelMessage), monster.GetPos().x));

    const int element = properties >> 16 & 0xFF;
    // The last digit picks the element and the division by 20 gives the number put into its text:
    // 43 takes message 2265 with 2. A last digit of 0 takes the message for no element.
    const int elementKind = element % 10;
    const int elementMessage =
        elementKind >= 1 && elementKind <= 9 ? kMsgFirstElement + elementKind - 1 : kMsgNoElement;
    add(x0 + size - 44, y0 + 18, FormatString(GetMsgString(elementMessage), element / 20));

    const int race = properties & 0xFF;
    const int raceMessage = race >= 1 && race <= 9 ? kMsgFirstRace + race - 1 : kMsgNoRace;
    add(x0 + size - 37, y0 + 34, FormatString(GetMsgString(raceMessage), raceMessage));

    const int bodySize = properties >> 8 & 0xFF;
    const int sizeMessage = bodySize == 1 ? kMsgSmall : bodySize == 2 ? kMsgMedium : kMsgLarge;
    add(x0 + size - 25, y0 + 50, FormatString(GetMsgString(sizeMessage), sizeMessage));

    // From 1 to 4 the heading appears without a rank after it, as RankText gives an empty text
    // there.
    if (const int high = monster.GetValueHigh(); high > 0)
        add(left, y0 + size - 30, FormatString(GetMsgString(kMsgRank), GetMsgString(kMsgRankHeading) + RankText(high)));
}

void CNaviMgr::AddLegLabels(const CNavi_Link& leg, int x0, int y0, int size)
{
    const int left = x0 + 1;
    const auto add = [&](int y, std::string text) { m_panel.labels.push_back({kStyleMap, left, y, std::move(text)}); };
    const CNavi_Map* destination = leg.GetDestination();
    // A scroll stands nowhere, and GetOwner would give the player's map, so it is described by its
    // destination alone and returns before the owner is read.
    if (leg.IsScroll()) {
        add(y0 + 3, FormatString(GetMsgString(kMsgScrollTo), SubNameOf(destination)));
        add(y0 + size - 15, std::string(SubNameOf(destination)));
        add(y0 + size - 45, GetMsgString(kMsgGoThere));
        add(y0 + size - 30, GetMsgString(kMsgByWarp));
        return;
    }
    const CNavi_Map* owner = leg.GetOwner();
    AddWrappedLabel(kStyleMap, left, y0 + 3, SubNameOf(owner));
    add(y0 + size - 15, fmt::format("{} ({} {})", NameOf(owner), leg.GetPos().x, leg.GetPos().y));
    // With y0 38 and size 128 the bottom rows lie at y 121, 136 and 151. The name and cell have
    // taken the last; the cases fill the others, and a plain link fills only the first.
    switch (leg.GetType()) {
    case navi_type::kWarp:
        add(y0 + size - 45, GetMsgString(kMsgGoThere));
        add(y0 + size - 30, GetMsgString(kMsgByWarp));
        break;
    case navi_type::kLinkPartyA:
    case navi_type::kLinkPartyB:
    case navi_type::kLinkPaid:
        add(y0 + size - 45, GetMsgString(kMsgGoThere));
        add(y0 + size - 30, FormatString(GetMsgString(kMsgTalkToGo), NameOf(destination)));
        break;
    case navi_type::kLinkEscort:
        add(y0 + size - 45, GetMsgString(kMsgEscortTo));
        add(y0 + size - 30, FormatString(GetMsgString(kMsgTalkToGo), SubNameOf(destination)));
        break;
    default:
        add(y0 + size - 45, GetMsgString(kMsgWalkOn));
        break;
    }
}

// Looks first in the folder that suits the kind and then in the other, and takes the first that
// has both files, so that the sprite and its action data belong together. If neither has them,
// m_panel keeps the nulls set by BuildTargetPanel.
void CNaviMgr::LoadPanelSprite(int kind, int value)
{
    const std::string& sprite = GetJobSpriteName(value);
    const std::string npc = "npc\\" + sprite;
    const std::string monster = "몬스터\\"_ko + sprite;
    for (const std::string& name : kind == navi_step::kNpc ? std::array{npc, monster} : std::array{monster, npc}) {
        if (ResMgr().IsExist(name + ".spr") && ResMgr().IsExist(name + ".act")) {
            m_panel.sprite = ResMgr().Get<CSprRes>(name + ".spr");
            m_panel.act = ResMgr().Get<CActRes>(name + ".act");
            return;
        }
    }
}

bool CNaviMgr::BuildTargetPanel()
{
    const NAVI_STEP& target = m_searchTarget;
    if (!target.target)
        return false;
    // The old pointers and marker must go first, since the branches below set only what their kind
    // of target needs; (-1, -1) stands for no marker.
    m_panel.marker = {-1, -1};
    m_panel.act = nullptr;
    m_panel.sprite = nullptr;
    m_panel.texture = nullptr;
    if (!BuildTargetLabels(target, kPanelX, kPanelY, kPanelSize))
        return false;
    m_panel.mode = 1;

    const CNavi_Map* map = nullptr;
    int picture = 0;
    if (target.kind == navi_step::kCell || target.kind == navi_step::kMap) {
        map = target.target.Map();
        picture = map ? map->GetKind() : 0;
    } else if (target.kind == navi_step::kLeg && target.target.Link() && target.target.Link()->IsScroll()) {
        // A scroll has no cell to mark, so it gets a fixed picture and map stays null.
        picture = kScrollPicture;
    } else if (target.kind == navi_step::kLeg) {
        map = target.target.MapOf();
        picture = map ? map->GetKind() : 0;
    } else if (const CNavi_Object* object = target.target.Object()) {
        map = object->GetOwner();
        picture = map ? map->GetKind() : 0;
        // A negative value loads no sprite, but the panel still goes into mode 2.
        if (object->GetValue() >= 0 && (target.kind == navi_step::kNpc || target.kind == navi_step::kMonster))
            LoadPanelSprite(target.kind, object->GetValue());
        m_panel.mode = 2;
    }

    if (picture == kScrollPicture) {
        m_panel.texture = TexMgr().GetTexture(Ui("collection\\불의주문서.bmp"_ko));
    } else if (picture == CNavi_Map::kKindWithPicture && map) {
        m_panel.texture = TexMgr().GetTexture(Ui(fmt::format("map\\{}.bmp", map->NaviGetName())));
        // A monster gets no marker, because its position holds the level and packed numbers rather
        // than a cell.
        if (target.kind == navi_step::kCell)
            m_panel.marker = target.x < 0 ? CellToPicture(m_search.targetMap, m_search.targetCell.x,
                                                          m_search.targetCell.y, kPictureSize)
                                          : CellToPicture(map, target.x, target.y, kPictureSize);
        else if (target.kind == navi_step::kNpc || target.kind == navi_step::kLeg)
            m_panel.marker = CellToPicture(map, target.target.Object()->GetPos().x, target.target.Object()->GetPos().y,
                                           kPictureSize);
    } else {
        m_panel.texture = TexMgr().GetTexture(Ui("navigation_interface\\Interior.bmp"));
    }
    if (!m_panel.texture || m_panel.texture->Width() <= 1)
        m_panel.texture = TexMgr().GetTexture(Ui("navigation_interface\\NoImage.bmp"));
    return true;
}
