// What the world map shows: the groups of the world, each with a picture, the fields drawn on it and the maps inside
// them, the world map's colours and fonts, and the maps marked for the route and for search results.
#pragma once

#include "base/Colour.h"
#include "base/Geometry.h"
#include "base/Singleton.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CLuaBridge;
class CNaviMgr;
class CTexture;

// A rectangle contains a point strictly inside its edges.
struct WorldViewRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int extra = 0;

    bool Contains(Point point) const { return left < point.x && point.x < right && top < point.y && point.y < bottom; }
};

struct WORLDVIEW_MAP_ENTRY {
    WorldViewRect rect;
    std::string name; // as the map table gives it, with ".rsw"
    std::string text1;
    std::string text2;
};

struct WORLDVIEW_FIELD {
    static constexpr int kFirstSearchable = 100; // fields from here on can be searched, selected and marked

    std::string name;
    std::string text;
    int id = 0;
    WorldViewRect rect;
    std::vector<std::unique_ptr<WORLDVIEW_MAP_ENTRY>> maps;

    bool IsSearchable() const { return id >= kFirstSearchable; }
};

struct WORLDVIEW_GROUP {
    std::string name;
    std::string image; // below the interface folder
    const CTexture* texture = nullptr;
    std::vector<std::unique_ptr<WORLDVIEW_FIELD>> fields;
};

// One map, selected, marked, hovered on the world map or holding party members.
struct WORLDVIEW_MAP_INFO {
    int group = 0;
    int field = 0;
    int kind = 0;  // the field's id
    int value = 0; // of a search mark: a level, 10000 and more for an NPC
    std::string name;
    WorldViewRect rect; // the map's
    WorldViewRect area; // the field's
    std::vector<std::string> members;
};

// The world map's display settings, each colour in the order that its drawing wants.
struct WorldViewLook {
    using FontSizes = std::array<int, 4>;
    static constexpr FontSizes kDefaultSizes{10, 10, 10, 10};

    Argb dungeonColour;
    Argb dungeonBackColour;
    Bgr dungeonFontColour{0xFFFFFFFF};
    Bgr dungeonFontOutline{0xFF000000};
    FontSizes dungeonFontSizes = kDefaultSizes;
    Rgb dungeonSelectRgb{0xFFFFFFFF};
    Bgr dungeonSelectBgr{0xFFFFFFFF};
    Bgr monsterColour{0xFFFFFFFF};
    Bgr monsterOutline{0xFF000000};
    FontSizes monsterFontSizes = kDefaultSizes;
    Bgr levelColour{0xFFFFFFFF};
    Bgr levelOutline{0xFF000000};
    FontSizes levelFontSizes = kDefaultSizes;
    Rgb boxLineColour{0x282828};
    std::array<Argb, 16> searchColours = MakeSearchColours(); // by mark picture number
    Argb routeColour;
    Bgr routeFontColour{0xFF000000};
    Bgr routeFontOutline;
    FontSizes routeFontSizes = kDefaultSizes;
    Argb selectBoxColour;

private:
    static std::array<Argb, 16> MakeSearchColours()
    {
        std::array<Argb, 16> colours;
        colours.fill(Argb(0xEEFFFFFF));
        return colours;
    }
};

class CWorldViewData : public Singleton<CWorldViewData> {
public:
    static constexpr int kNpcMarkValue = 10000;
    static constexpr size_t kMarkPictures = 16;

    CWorldViewData();
    ~CWorldViewData();

    // False when a script cannot be run or the last display setting cannot be read.
    bool Load(CLuaBridge& bridge);

    int GetCurrentGroup() const { return m_currentGroup; }
    void SetCurrentGroup(int group) { m_currentGroup = group; }
    const std::vector<std::unique_ptr<WORLDVIEW_GROUP>>& Groups() const { return m_groups; }
    const WorldViewLook& Look() const { return m_look; }
    const std::string& MarkPicture(int number) const;
    int ScreenClass() const { return m_screenClass; }

    // For the window: it clamps the current group and draws its picture.
    void DrawCurrentGroup(int x, int y, int width, int height);
    // The group of the map, of the player's map when none is named; 0 when no group holds it.
    int GroupOfMap(std::string_view mapName = {}) const;
    // When the window opens: the screen class, the pictures, and once in the run the rectangles scaled to the screen.
    void PrepareForDisplay(Size screen);

    WORLDVIEW_MAP_ENTRY* FindMap(int group, std::string_view mapName) const;
    struct FoundMap {
        WORLDVIEW_MAP_ENTRY* map = nullptr;
        int field = -1;
    };
    FoundMap FindMapInGroup(int group, std::string_view mapName) const;
    struct FoundField {
        WORLDVIEW_FIELD* field = nullptr;
        int index = -1;
    };
    FoundField HitTestMap(int group, Point point) const;
    FoundField HitTestAllFields(int group, Point point) const;
    WORLDVIEW_MAP_ENTRY* HitTestArea(int group, Point point) const;

    void ClearSearch();
    bool SearchMap(std::string_view mapName);
    const WORLDVIEW_MAP_INFO& Selection() const { return m_selection; }
    bool SelectMap(std::string_view mapName);
    bool MarkSearchResult(std::string_view mapName, int value);
    void ClearRouteMarks() { m_routeMarks.clear(); }
    void ClearSearchMarks() { m_searchMarks.clear(); }

    int GetMobCount() const { return static_cast<int>(m_routeMarks.size()); }
    const WORLDVIEW_MAP_INFO* GetMobEntry(int n, bool onlyCurrentGroup) const;
    std::optional<WorldViewRect> GetMobInfo(int n, bool onlyCurrentGroup) const;
    int GetMobIconCount() const { return static_cast<int>(m_searchMarks.size()); }
    // The rectangle of search mark n; the picture number starts from the caller's and says which mark is drawn.
    std::optional<WorldViewRect> GetMobIcon(int& picture, int n, bool onlyCurrentGroup) const;

    // From the route guide: the map of its search target, the maps of its steps, the maps of its route.
    void MarkTargetMap(const CNaviMgr& navi);
    void MarkStepMaps(const CNaviMgr& navi);
    void MarkRouteMaps(const CNaviMgr& navi);

private:
    std::optional<WORLDVIEW_MAP_INFO> FindSearchable(std::string_view mapName) const;
    void AddMapEntry(WORLDVIEW_GROUP& group, int fieldId, std::unique_ptr<WORLDVIEW_MAP_ENTRY> map);
    bool ReadLook(CLuaBridge& bridge);
    void ScaleToScreen(Size screen);

    std::vector<WORLDVIEW_MAP_INFO> m_routeMarks;
    std::vector<WORLDVIEW_MAP_INFO> m_searchMarks;
    WORLDVIEW_MAP_INFO m_selection;
    int m_currentGroup = 0;
    int m_screenClass = 0;
    std::vector<std::unique_ptr<WORLDVIEW_GROUP>> m_groups;
    WorldViewLook m_look;
    std::array<std::string, kMarkPictures> m_markPictures;
    bool m_isScaled = false;
};

inline CWorldViewData& WorldViewData()
{
    return CWorldViewData::GetInstance();
}
