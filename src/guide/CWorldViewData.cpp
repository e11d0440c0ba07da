// Loads the world map's data from its scripts, and answers the world map's look-ups, hit tests and marks.
#include "guide/CWorldViewData.h"

#include "base/CodePage.h"
#include "base/Format.h"
#include "base/Numeric.h"
#include "graphics/CTexMgr.h"
#include "graphics/CTexture.h"
#include "guide/CNaviMgr.h"
#include "platform/Dialogs.h"
#include "script/CLuaBridge.h"
#include "script/Messages.h"
#include "session/CSession.h"
#include "session/DataTables.h"
#include "session/MapTables.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace {

// Fills a tree of groups, fields and maps from the scripts in Load, then answers every look-up
// from that tree. Load first builds fields out of the map table, next lets the field table rename
// and resize them, and last reads the display settings. PrepareForDisplay fetches the pictures and
// converts the rectangles to screen coordinates a single time per Load, so hit tests expect points
// in those coordinates after it. Searches and marks go through FindSearchable, which copies what
// it finds into the selection, the route marks or the search marks. The navigator functions at the
// end turn a route guide's state into these marks.
constexpr int kMostRows = 399;
constexpr int kMsgUnknownMap = 187;
constexpr int kTitleBarHeight = 17; // the world map's rectangles start below it
constexpr std::string_view kWorldExtension = ".rsw";

constexpr std::string_view kScripts[] = {
    "Lua Files\\worldviewdata\\worldviewdata_Language", "Lua Files\\worldviewdata\\worldviewdata_list",
    "Lua Files\\worldviewdata\\worldviewdata_table",    "Lua Files\\worldviewdata\\worldviewdata_f",
    "Lua Files\\worldviewdata\\worldviewdata_Info",
};

// Widens the first rectangle to the union of both and leaves extra alone. An empty rectangle at
// 0,0 would pull the union to the origin, so the caller must start from a real one.
void Grow(WorldViewRect& rect, const WorldViewRect& other)
{
    rect.left = std::min(rect.left, other.left);
    rect.top = std::min(rect.top, other.top);
    rect.right = std::max(rect.right, other.right);
    rect.bottom = std::max(rect.bottom, other.bottom);
}

// The added half makes a conversion that drops the fraction round to the nearest number: 10 at a
// factor of 1.25 gives 12.5 + 0.5 = 13.
int Scaled(int value, float factor)
{
    return ToInt(static_cast<float>(value) * factor + 0.5f);
}

// Vertical edges are shifted after scaling, to match a factorY taken from the height below the
// title bar. On a screen 617 high, a picture 1200 high has the factor 600 / 1200 = 0.5, so its
// bottom edge lands at 600 + 17 = 617. Running this twice on one rectangle would scale and shift
// it again.
void Scale(WorldViewRect& rect, float factorX, float factorY)
{
    rect.left = Scaled(rect.left, factorX);
    rect.right = Scaled(rect.right, factorX);
    rect.top = Scaled(rect.top, factorY) + kTitleBarHeight;
    rect.bottom = Scaled(rect.bottom, factorY) + kTitleBarHeight;
}

// The mark picture's number grows with the level of what was found.
int LevelStep(int level)
{
    struct Step {
        int least;
        int step;
    };
    // Rows must stay in falling order, because the first one that the level reaches wins. Level 35
    // misses 100 and 50, reaches 20 and gives step 3.
    constexpr Step kSteps[] = {{100, 5}, {50, 4}, {20, 3}, {5, 2}, {1, 1}};
    for (const Step& row : kSteps)
        if (level >= row.least)
            return row.step;
    // Level 0, as in an NPC mark without monsters, adds nothing to the picture number.
    return 0;
}

// Map entries are compared by their full name with the extension, while the session and the
// navigator give names that need it added.
std::string WorldName(std::string_view mapName)
{
    return std::string(mapName) + std::string(kWorldExtension);
}

} // namespace

CWorldViewData::CWorldViewData()
{
    // The position in this list is the picture number that GetMobIcon computes: a level step of 1
    // to 5 picks a Mob picture, 10 is the plain NPC, and 10 plus the step is an NPC with monsters.
    // Numbers 6 to 9 fill the gap between the two runs, so moving an entry changes which mark is
    // drawn.
    constexpr std::string_view kPictureNames[kMarkPictures] = {
        "Map.bmp",      "Mob1.bmp",     "Mob2.bmp",     "Mob3.bmp",     "Mob4.bmp", "Mob5.bmp",
        "NoImage.bmp",  "NoImage.bmp",  "NoImage.bmp",  "NoImage.bmp",  "Npc.bmp",  "Npc_Mob1.bmp",
        "Npc_Mob2.bmp", "Npc_Mob3.bmp", "Npc_Mob4.bmp", "Npc_Mob5.bmp",
    };
    for (size_t i = 0; i < kMarkPictures; ++i)
        m_markPictures[i] = "유저인터페이스\\worldview_interface\\wv_Sreach"_ko + std::string(kPictureNames[i]);
}

CWorldViewData::~CWorldViewData() = default;

// Numbers outside the table are pulled to its nearest end, so -1 gives picture 0 and 20 gives
// picture 15.
const std::string& CWorldViewData::MarkPicture(int number) const
{
    return m_markPictures[static_cast<size_t>(std::clamp(number, 0, static_cast<int>(kMarkPictures) - 1))];
}

bool CWorldViewData::Load(CLuaBridge& bridge)
{
    // The selection and the marks hold group and field indexes, which would point at other entries
    // once the groups are rebuilt. The scaled flag falls too, because freshly read rectangles are
    // in the scripts' own coordinates.
    ClearSearch();
    m_routeMarks.clear();
    m_searchMarks.clear();
    m_groups.clear();
    m_isScaled = false;
    // The bridge itself shows what went wrong inside a script or a call; the loader adds which row it was reading.
    for (std::string_view script : kScripts)
        if (!bridge.LoadFile(script))
            return false;
    const auto failed = [](const std::string& text) { ErrorMsg(text); };

    // Script rows count from 1, and a row without a name ends the table. The limit stops the loop
    // even if a script function never reports an end. A failed call ends the reading too, but the
    // groups read so far stay and the display settings are still read.
    for (int g = 1; g <= kMostRows; ++g) {
        std::optional<std::string> name, mapTable, fieldTable, image;
        if (!bridge.Call("queryWorld_List", {g}, name, mapTable, fieldTable, image)) {
            failed(FormatString("queryWorld_List // Line %d 읽기 실패"_kotext, g));
            break;
        }
        if (!name)
            break;
        auto group = std::make_unique<WORLDVIEW_GROUP>();
        group->name = *name;
        group->image = image.value_or("");

        // The map table comes first because its rows create the fields. A missing or empty table
        // name skips the loop and leaves the group without fields.
        for (int i = 1; mapTable && !mapTable->empty() && i <= kMostRows; ++i) {
            int fieldId = -1, left = -1, top = -1, right = -1, bottom = -1;
            std::optional<std::string> mapName, text1, text2;
            if (!bridge.Call("querymaptable_load", {*mapTable, i}, fieldId, mapName, left, top, right, bottom, text1,
                             text2)) {
                failed(FormatString("querymaptable_load // %s Line %d 읽기 실패"_kotext, *mapTable, g));
                break;
            }
            if (!mapName)
                break;
            // A map whose display name is the message for unknown maps is left out, and reading
            // goes on with the next row.
            if (GetMapDisplayName(*mapName) == GetMsgString(kMsgUnknownMap))
                continue;
            AddMapEntry(*group, fieldId,
                        std::make_unique<WORLDVIEW_MAP_ENTRY>(WORLDVIEW_MAP_ENTRY{
                            {left, top, right, bottom, 0}, *mapName, text1.value_or(""), text2.value_or("")}));
        }

        // Rows here only overwrite fields that the map table created: the name, the text and the
        // rectangle, which until now was the union of the field's maps. A row whose id matches no
        // field has no effect.
        for (int i = 1; fieldTable && !fieldTable->empty() && i <= kMostRows; ++i) {
            int fieldId = -1, left = -1, top = -1, right = -1, bottom = -1;
            std::optional<std::string> fieldName, text;
            if (!bridge.Call("queryfieldtable_load", {*fieldTable, i}, fieldId, left, top, right, bottom, fieldName,
                             text)) {
                failed(FormatString("queryfieldtable_load // %s Line %d 읽기 실패"_kotext, *fieldTable, g));
                break;
            }
            if (!fieldName)
                break;
            for (const auto& field : group->fields)
                if (field->id == fieldId) {
                    field->name = *fieldName;
                    field->text = text.value_or("");
                    field->rect = {left, top, right, bottom, 0};
                }
        }
        m_groups.push_back(std::move(group));
    }
    return ReadLook(bridge);
}

// Adds the map to the field with this id and creates the field on its first map. The field's
// rectangle ends up enclosing all the maps added to it.
void CWorldViewData::AddMapEntry(WORLDVIEW_GROUP& group, int fieldId, std::unique_ptr<WORLDVIEW_MAP_ENTRY> map)
{
    const auto found = std::ranges::find(group.fields, fieldId, [](const auto& field) { return field->id; });
    WORLDVIEW_FIELD* field = found == group.fields.end() ? nullptr : found->get();
    if (!field) {
        // A new field borrows the first map's name and rectangle. Starting from that rectangle
        // rather than from zeros keeps the union tight around the maps.
        group.fields.push_back(std::make_unique<WORLDVIEW_FIELD>(
            WORLDVIEW_FIELD{.name = map->name, .text = map->name, .id = fieldId, .rect = map->rect}));
        field = group.fields.back().get();
    }
    // The rectangle has to be read before the next line moves the map away and leaves the pointer
    // null.
    Grow(field->rect, map->rect);
    field->maps.push_back(std::move(map));
}

namespace {

using LookResults = std::array<int, 7>;

// One display setting: a function of the scripts without arguments, the number of its results, and what they set.
struct LookSetting {
    // The count must be one that CallForInts handles, and apply may read only that many values,
    // since the rest stay 0.
    std::string_view function;
    int results;
    void (*apply)(WorldViewLook& look, const LookResults& r, CLuaBridge& bridge);
};

// A text colour and its outline, three values each.
void SetColours(Bgr& colour, Bgr& outline, const LookResults& r)
{
    colour = Bgr::Of(r[0], r[1], r[2]);
    outline = Bgr::Of(r[3], r[4], r[5]);
}

// Takes the first four results, so a row using it needs a count of at least 4.
void SetSizes(WorldViewLook::FontSizes& sizes, const LookResults& r)
{
    sizes = {r[0], r[1], r[2], r[3]};
}

// The alphas come first; each search colour's red, green and blue are then added to its alpha.
void ReadSearchColours(WorldViewLook& look, const LookResults& alphas, CLuaBridge& bridge)
{
    // Seven alphas go to slots 0 to 5 and 10, so the last one, alphas[6], belongs to slot 10, the
    // plain NPC picture. Setting a slot also zeroes its colour part, which the sum below relies
    // on.
    constexpr size_t kAlphaOwners[] = {0, 1, 2, 3, 4, 5, 10};
    for (size_t i = 0; i < std::size(kAlphaOwners); ++i)
        look.searchColours[kAlphaOwners[i]] = Argb(alphas[i], 0, 0, 0);
    for (int k = 0; k < static_cast<int>(CWorldViewData::kMarkPictures); ++k)
        if (int r = 0, g = 0, b = 0; bridge.Call("Get_Worldview_info_Sreach_Color", {k}, r, g, b))
            look.searchColours[static_cast<size_t>(k)].value += Rgb::Of(r, g, b).value;
    // The marks of NPCs with monsters take the monsters' colours.
    std::copy_n(look.searchColours.begin() + 1, 5, look.searchColours.begin() + 11);
}

// 119 is 0x77, the same alpha as in the fixed background colour, so both dungeon colours are
// equally translucent.
constexpr int kDungeonAlpha = 119;

// Rows run from top to bottom, and ReadLook returns the outcome of the last one, so adding or
// moving a row at the end changes what Load reports.
constexpr LookSetting kLookSettings[] = {
    {"Get_Worldview_info_Dungeon", 4,
     [](WorldViewLook& look, const LookResults& r, CLuaBridge&) {
         look.dungeonColour = Argb(kDungeonAlpha, r[0], r[1], r[2]);
         look.dungeonBackColour = Argb(0x77FFFFFF);
     }},
    {"Get_Worldview_info_Dungeon_FontColor", 6,
     [](WorldViewLook& look, const LookResults& r, CLuaBridge&) {
         SetColours(look.dungeonFontColour, look.dungeonFontOutline, r);
     }},
    {"Get_Worldview_info_Dungeon_FontSize", 4,
     [](WorldViewLook& look, const LookResults& r, CLuaBridge&) { SetSizes(look.dungeonFontSizes, r); }},
    {"Get_Worldview_info_Dungeon_SelectColor", 3,
     [](WorldViewLook& look, const LookResults& r, CLuaBridge&) {
         look.dungeonSelectRgb = Rgb::Of(r[0], r[1], r[2]);
         look.dungeonSelectBgr = Bgr::Of(r[0], r[1], r[2]);
     }},
    {"Get_Worldview_info_Mob_Color", 6,
     [](WorldViewLook& look, const LookResults& r, CLuaBridge&) {
         SetColours(look.monsterColour, look.monsterOutline, r);
     }},
    {"Get_Worldview_info_Mob_font", 4,
     [](WorldViewLook& look, const LookResults& r, CLuaBridge&) { SetSizes(look.monsterFontSizes, r); }},
    {"Get_Worldview_info_MobLv_Color", 6,
     [](WorldViewLook& look, const LookResults& r, CLuaBridge&) {
         SetColours(look.levelColour, look.levelOutline, r);
     }},
    {"Get_Worldview_info_MobLv_font", 4,
     [](WorldViewLook& look, const LookResults& r, CLuaBridge&) { SetSizes(look.levelFontSizes, r); }},
    {"Get_Worldview_info_BoxLine_Color", 3,
     [](WorldViewLook& look, const LookResults& r, CLuaBridge&) { look.boxLineColour = Rgb::Of(r[0], r[1], r[2]); }},
    {"Get_Worldview_info_Sreach_Alpha", 7, ReadSearchColours},
    {"Get_Worldview_info_Run", 4,
     [](WorldViewLook& look, const LookResults& r, CLuaBridge&) { look.routeColour = Argb(r[3], r[0], r[1], r[2]); }},
    {"Get_Worldview_info_Run_fontColor", 6,
     [](WorldViewLook& look, const LookResults& r, CLuaBridge&) {
         SetColours(look.routeFontColour, look.routeFontOutline, r);
     }},
    {"Get_Worldview_info_Run_font", 4,
     [](WorldViewLook& look, const LookResults& r, CLuaBridge&) { SetSizes(look.routeFontSizes, r); }},
    {"Get_Worldview_info_SelectBox_Color", 4,
     [](WorldViewLook& look, const LookResults& r, CLuaBridge&) {
         look.selectBoxColour = Argb(r[3], r[0], r[1], r[2]);
     }},
};

// The bridge takes its result variables as separate arguments, so a count known only at run time
// needs one call for each size. Seven falls to the default case.
bool CallForInts(CLuaBridge& bridge, std::string_view function, int count, LookResults& r)
{
    switch (count) {
    case 3:
        return bridge.Call(function, {}, r[0], r[1], r[2]);
    case 4:
        return bridge.Call(function, {}, r[0], r[1], r[2], r[3]);
    case 6:
        return bridge.Call(function, {}, r[0], r[1], r[2], r[3], r[4], r[5]);
    default:
        return bridge.Call(function, {}, r[0], r[1], r[2], r[3], r[4], r[5], r[6]);
    }
}

} // namespace

// Each setting keeps its default when its function fails. True when the last one was read.
bool CWorldViewData::ReadLook(CLuaBridge& bridge)
{
    bool read = false;
    for (const LookSetting& setting : kLookSettings) {
        // Fresh zeros for each setting keep one function's values from showing up in the next.
        LookResults r{};
        read = CallForInts(bridge, setting.function, setting.results, r);
        if (read)
            setting.apply(m_look, r, bridge);
    }
    return read;
}

void CWorldViewData::DrawCurrentGroup(int x, int y, int width, int height)
{
    // Without this return the clamp below would get an upper bound of -1, under its lower bound of
    // 0, which std::clamp does not allow.
    if (m_groups.empty())
        return;
    // SetCurrentGroup stores whatever it is given, so the index is brought into range here, before
    // its first use, and the corrected value is kept.
    m_currentGroup = std::clamp(m_currentGroup, 0, static_cast<int>(m_groups.size()) - 1);
    WORLDVIEW_GROUP& group = *m_groups[static_cast<size_t>(m_currentGroup)];
    // The picture is fetched here if PrepareForDisplay has not done so yet.
    if (!group.texture)
        group.texture = TexMgr().GetTexture("유저인터페이스\\"_ko + group.image);
    if (group.texture)
        group.texture->DrawSurfaceStretch(x, y, width, height);
}

// Groups are searched in order and the first that lists the map wins. A name passed in must
// already end in ".rsw"; the extension is added just to the session's map name.
int CWorldViewData::GroupOfMap(std::string_view mapName) const
{
    const std::string name = mapName.empty() ? WorldName(Session().m_map.name) : std::string(mapName);
    for (size_t g = 0; g < m_groups.size(); ++g)
        if (FindMap(static_cast<int>(g), name))
            return static_cast<int>(g);
    return 0;
}

void CWorldViewData::PrepareForDisplay(Size screen)
{
    // A screen 640 wide or narrower has no class of its own and keeps the one it had.
    if (screen.width > 640)
        m_screenClass = screen.width > 1024 ? 3 : screen.width > 800 ? 2 : 1;
    // Pictures come before the scaling, which needs their sizes.
    for (const auto& group : m_groups)
        group->texture = TexMgr().GetTexture("유저인터페이스\\"_ko + group->image);
    // The exchange raises the flag and tells whether it was already up. Later calls must skip the
    // scaling, as the factors would be applied on top of scaled rectangles.
    if (!std::exchange(m_isScaled, true)) {
        ScaleToScreen(screen);
        ScaleMapPositions(screen);
    }
}

void CWorldViewData::ScaleToScreen(Size screen)
{
    for (const auto& group : m_groups) {
        const CTexture* picture = group->texture;
        // A picture that did not load is the default texture, and says nothing of the group's size.
        if (!picture || picture == TexMgr().DefaultTexture() || picture->Width() <= 0 || picture->Height() <= 0)
            continue;
        // Each group has its own factors, since its rectangles are measured on its own picture.
        // 1280 across a picture 640 wide doubles every horizontal edge.
        const float factorX = static_cast<float>(screen.width) / static_cast<float>(picture->Width());
        const float factorY =
            static_cast<float>(screen.height - kTitleBarHeight) / static_cast<float>(picture->Height());
        // Both levels are scaled, because hit tests use the field's rectangle in some cases and
        // the maps' rectangles in others.
        for (const auto& field : group->fields) {
            Scale(field->rect, factorX, factorY);
            for (const auto& map : field->maps)
                Scale(map->rect, factorX, factorY);
        }
    }
}

WORLDVIEW_MAP_ENTRY* CWorldViewData::FindMap(int group, std::string_view mapName) const
{
    return FindMapInGroup(group, mapName).map;
}

namespace {

using Fields = std::span<const std::unique_ptr<WORLDVIEW_FIELD>>;

// Empty for a group out of range.
Fields FieldsOf(const std::vector<std::unique_ptr<WORLDVIEW_GROUP>>& groups, int group)
{
    // The sign is tested before the cast, which would turn -1 into a huge index. The returned span
    // is a view of the group's own vector and holds until that vector changes.
    if (group < 0 || static_cast<size_t>(group) >= groups.size())
        return {};
    return groups[static_cast<size_t>(group)]->fields;
}

// A field that lists maps is hit where its first map lies; a searchable region, or a field without maps, by its own
// rectangle.
CWorldViewData::FoundField FirstFieldAt(Fields fields, Point point, bool withSearchable)
{
    // Where fields overlap, the one created first in the group wins.
    for (size_t f = 0; f < fields.size(); ++f) {
        const WORLDVIEW_FIELD& field = *fields[f];
        if (field.IsSearchable() && !withSearchable)
            continue;
        // The test for an empty list also protects front(), which needs at least one map.
        const bool byField = field.IsSearchable() || field.maps.empty();
        if ((byField ? field.rect : field.maps.front()->rect).Contains(point))
            return {fields[f].get(), static_cast<int>(f)};
    }
    return {};
}

} // namespace

// Compares exact names over all the group's fields, searchable or not, and gives the first match.
// No match leaves a null map and field -1, as does a group out of range.
CWorldViewData::FoundMap CWorldViewData::FindMapInGroup(int group, std::string_view mapName) const
{
    const Fields fields = FieldsOf(m_groups, group);
    for (size_t f = 0; f < fields.size(); ++f)
        for (const auto& map : fields[f]->maps)
            if (map->name == mapName)
                return {map.get(), static_cast<int>(f)};
    return {};
}

// Passes over the searchable regions, so a point inside one can still hit an ordinary field.
CWorldViewData::FoundField CWorldViewData::HitTestMap(int group, Point point) const
{
    return FirstFieldAt(FieldsOf(m_groups, group), point, false);
}

CWorldViewData::FoundField CWorldViewData::HitTestAllFields(int group, Point point) const
{
    return FirstFieldAt(FieldsOf(m_groups, group), point, true);
}

// Picks the field first and then looks among that field's maps alone. A point inside a region but
// between its maps gives null, even if another field has a map there.
WORLDVIEW_MAP_ENTRY* CWorldViewData::HitTestArea(int group, Point point) const
{
    const FoundField found = HitTestAllFields(group, point);
    if (!found.field)
        return nullptr;
    for (const auto& map : found.field->maps)
        if (map->rect.Contains(point))
            return map.get();
    return nullptr;
}

// Goes through all groups but skips fields with an id below 100, so a map listed just in such
// fields can't be selected or marked. The result is a copy with value 0, independent of the tree's
// pointers.
std::optional<WORLDVIEW_MAP_INFO> CWorldViewData::FindSearchable(std::string_view mapName) const
{
    for (size_t g = 0; g < m_groups.size(); ++g) {
        const auto& fields = m_groups[g]->fields;
        for (size_t f = 0; f < fields.size(); ++f) {
            if (!fields[f]->IsSearchable())
                continue;
            for (const auto& map : fields[f]->maps)
                if (map->name == mapName)
                    return WORLDVIEW_MAP_INFO{.group = static_cast<int>(g),
                                              .field = static_cast<int>(f),
                                              .name = map->name,
                                              .rect = map->rect};
        }
    }
    return {};
}

void CWorldViewData::ClearSearch()
{
    m_selection = {};
}

// Drops the old selection before looking, so a failed search leaves an empty one with no name.
bool CWorldViewData::SearchMap(std::string_view mapName)
{
    ClearSearch();
    if (mapName.empty())
        return false;
    const std::optional<WORLDVIEW_MAP_INFO> found = FindSearchable(mapName);
    if (!found)
        return false;
    m_selection = *found;
    return true;
}

// A map that is already marked counts as success and isn't added again, so a route that touches a
// map twice marks it once.
bool CWorldViewData::SelectMap(std::string_view mapName)
{
    if (mapName.empty())
        return false;
    if (std::ranges::find(m_routeMarks, mapName, &WORLDVIEW_MAP_INFO::name) != m_routeMarks.end())
        return true;
    std::optional<WORLDVIEW_MAP_INFO> found = FindSearchable(mapName);
    if (!found)
        return false;
    m_routeMarks.push_back(std::move(*found));
    return true;
}

// Keeps one mark per map and merges later values into it. The value holds two facts: 10000 for an
// NPC plus the highest monster level. Level 35, then an NPC, then level 60 go from 35 to 10035 to
// 10060.
bool CWorldViewData::MarkSearchResult(std::string_view mapName, int value)
{
    const auto mark = std::ranges::find(m_searchMarks, mapName, &WORLDVIEW_MAP_INFO::name);
    if (mark == m_searchMarks.end()) {
        std::optional<WORLDVIEW_MAP_INFO> found = FindSearchable(mapName);
        if (!found)
            return false;
        found->value = value;
        m_searchMarks.push_back(std::move(*found));
        return true;
    }
    int& marked = mark->value;
    if (value == 0)
        return true;
    if (value == kNpcMarkValue) {
        // The NPC part is added once; a second NPC on the map would otherwise raise 10035 to
        // 20035.
        if (marked < kNpcMarkValue)
            marked += kNpcMarkValue;
    } else if (marked < kNpcMarkValue) {
        // No NPC on this map yet, so the mark is a plain level and the higher one stays.
        marked = std::max(marked, value);
    } else if (marked - kNpcMarkValue < value) {
        // With an NPC, the levels are compared without the 10000 and it is put back afterwards:
        // 10035 with 60 compares 35 to 60 and becomes 10060, while 20 changes nothing.
        marked = value + kNpcMarkValue;
    }
    return true;
}

// Null means either no such mark or, when asked for the current group only, a mark in another
// group, so a loop up to GetMobCount has to skip nulls rather than stop. The pointer leads into
// the vector and may dangle after the next SelectMap or ClearRouteMarks.
const WORLDVIEW_MAP_INFO* CWorldViewData::GetMobEntry(int n, bool onlyCurrentGroup) const
{
    if (n < 0 || static_cast<size_t>(n) >= m_routeMarks.size())
        return nullptr;
    const WORLDVIEW_MAP_INFO& mark = m_routeMarks[static_cast<size_t>(n)];
    return onlyCurrentGroup && mark.group != m_currentGroup ? nullptr : &mark;
}

std::optional<WorldViewRect> CWorldViewData::GetMobInfo(int n, bool onlyCurrentGroup) const
{
    const WORLDVIEW_MAP_INFO* mark = GetMobEntry(n, onlyCurrentGroup);
    return mark ? std::optional(mark->rect) : std::nullopt;
}

// Leaves the caller's picture number untouched when it returns nothing.
std::optional<WorldViewRect> CWorldViewData::GetMobIcon(int& picture, int n, bool onlyCurrentGroup) const
{
    if (n < 0 || static_cast<size_t>(n) >= m_searchMarks.size())
        return {};
    const WORLDVIEW_MAP_INFO& mark = m_searchMarks[static_cast<size_t>(n)];
    if (onlyCurrentGroup && mark.group != m_currentGroup)
        return {};
    constexpr int kNpcPicture = 10;
    if (mark.value >= kNpcMarkValue)
        picture = kNpcPicture;
    // The remainder drops the NPC part: 10035 gives 10 + 3 = 13, the NPC picture with the third
    // monster step. A plain 35 adds 3 to the caller's number.
    picture += LevelStep(mark.value % kNpcMarkValue);
    return mark.rect;
}

// Replaces the selection even when the target's map is not found, which leaves nothing selected.
void CWorldViewData::MarkTargetMap(const CNaviMgr& navi)
{
    SearchMap(WorldName(navi.GetTargetText()));
}

// Rebuilds the search marks from scratch. Several steps on one map merge into a single mark
// through MarkSearchResult.
void CWorldViewData::MarkStepMaps(const CNaviMgr& navi)
{
    ClearSearchMarks();
    for (int i = 0; i < navi.GetStepCount(); ++i) {
        int value = 0;
        // Value is reset for every step, so a step that does not set it passes 0 and adds no
        // level.
        const std::string name = navi.GetRouteStepText(i, value);
        if (!name.empty())
            MarkSearchResult(WorldName(name), value);
    }
}

void CWorldViewData::MarkRouteMaps(const CNaviMgr& navi)
{
    // Old marks go before the mode is tested, so in any other mode the world map shows no route.
    ClearRouteMarks();
    if (navi.m_guideMode != 2)
        return;
    for (int i = 0; i < navi.GetResultListSize(); ++i)
        if (const CNavi_Map* owner = navi.GetResultEntry(i)->GetOwner())
            SelectMap(WorldName(owner->NaviGetName()));
    // The target is added after the entries' owners; if it is among them already, SelectMap keeps
    // the one mark.
    if (const CNavi_Map* target = navi.GetTargetMap())
        SelectMap(WorldName(target->NaviGetName()));
}
