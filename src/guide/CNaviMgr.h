// The route guide: the navigation graph read from the data scripts, the text search over it, the route search across
// maps, and the guide that leads the player along a route, drawn on the ground.
//
//     NaviMgr().Navigate({.name = "tarn_cave", .kind = navi_step::kCell, .quiet = 1, .x = 50, .y = 60});
//
// The manager reaches the world and the windows only through its NaviHost.
#pragma once

#include "base/Bytes.h"
#include "base/Geometry.h"
#include "base/Singleton.h"
#include "guide/NaviHost.h"
#include "guide/NaviObjects.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class C3dGround;
class C3dMatrix;
class CActRes;
class CLuaBridge;
class CPathFinder;
class CSprRes;
class CTexture;
struct CPathInfo;

// One text of the target panel, shown while the panel mode equals its style.
struct NAVI_LABEL {
    int style = 0;
    int x = 0;
    int y = 0;
    std::string text;
};

struct NaviRequest {
    std::string name; // a map name, also tried through the resource name table
    int kind = navi_step::kCell;
    int flags = 0; // bit 0 route option 1, bit 1 option 2, bit 2 option 3
    int quiet = 0; // do not open the navigation window
    int x = -1;    // for a cell its position, for an NPC where it stands
    int y = -1;
    int value = 0; // for a monster its number
};

struct NaviSearchRequest {
    std::string text;
    int kind = 0;
    int quiet = 0;
};

// The outcomes of a guide. ShowResultMessage turns each into its numbered message.
namespace navi_result {
constexpr int kMonsterHere = 2;
constexpr int kMapHere = 3;
constexpr int kScrollFirst = 4;
constexpr int kFollowingLeg = 5;
constexpr int kArrivedOnMap = 6;
constexpr int kGuidingToNpc = 7;
constexpr int kArrivedOnMonsterMap = 8;
constexpr int kGuidingToCell = 9;
constexpr int kAtTarget = 11;
constexpr int kBadRequest = -100;
constexpr int kNotOnThisMap = -99; // only between the steps of a computation
constexpr int kNoPlayer = -95;
constexpr int kUnknownObject = -94;
constexpr int kUnknownMap = -93;
constexpr int kLegAsTarget = -92;
constexpr int kNoRoute = -96;
constexpr int kUnreachable = -97;
constexpr int kNoStart = -98;
} // namespace navi_result

// The route options, the filters of link types.
struct NaviOptions {
    bool paidLinks = false; // option 1: types 204, and with option 4 also 202 and 203
    bool scrolls = false;   // option 2
    bool escorts = false;   // option 3: type 205
    int mode = 0;           // option 4: 2 admits 202, 1 admits 203

    static NaviOptions FromBits(int bits) { return {(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0, 0}; }
    // Options written as three decimal digits, such as 101 for options 1 and 3; each place counts once.
    static int BitsFromDigits(int digits);
};

class CNaviMgr : public Singleton<CNaviMgr> {
public:
    static constexpr int kPictureSize = 126;

    CNaviMgr();
    ~CNaviMgr();

    NaviHost& Host() { return *m_host; }

    // The tables (NaviLoad.cpp); it has no failing result.
    bool Load(CLuaBridge& bridge);

    // The graph (NaviGraph.cpp).
    bool AddMap(std::unique_ptr<CNavi_Map> map);
    bool AddScroll(std::unique_ptr<CNavi_Link> scroll);
    int GetMapCount() const { return static_cast<int>(m_maps.size()); }
    const std::vector<std::unique_ptr<CNavi_Map>>& Maps() const { return m_maps; }
    const std::vector<std::unique_ptr<CNavi_Link>>& Scrolls() const { return m_scrolls; }
    CNavi_Map* FindMap(std::string_view name) const;
    // The name as it stands, else through the resource name table.
    CNavi_Map* FindMapOrReal(std::string_view name) const;
    CNavi_Link* FindScroll(int n, bool byId) const;
    CNavi_Map* GetCurrentMap();
    bool CollectLinksInto(const CNavi_Map* map, std::vector<CNavi_Link*>& links) const;
    bool SetTarget(CNavi_Map* map, int x, int y);
    CNavi_Map* GetTargetMap() const { return m_search.targetMap; }
    Point GetTargetPos() const { return m_search.targetCell; }
    void ClearDepthMarks();
    // Deletes every map and scroll and forgets the route search; the loader calls it before it reads the tables.
    void ClearGraph();

    // The text search (NaviSearch.cpp).
    bool SearchText(std::string_view text, int searchKind, std::vector<NAVI_STEP>& results) const;
    static int ClassifySearchWords(std::vector<std::string>& words);

    // The route search (NaviRoute.cpp).
    int ComputeRoute(int x, int y);
    int EvaluateRoute();
    int FindCheapestRoute(std::vector<CNavi_Link*>& legs, bool arrivalEnough, const NaviOptions& options);
    bool FindStartLinks();
    bool FindGoalLinks(int x, int y);
    int TryCurrentMap(int x, int y);
    bool IsAtTarget(int x, int y);
    bool SelectLeg(CNavi_Map* map, Point player);
    bool FindLocalPath(Point from, Point to, bool withPicture);
    void DrawGroundPath(const C3dMatrix& view, const C3dGround* ground);
    bool AttachWorld();
    bool SetTargetFromGuide(int x, int y);
    static Point CellToPicture(const CNavi_Map* map, int x, int y, int size);
    Point GetPicturePos(std::string_view mapName, int x, int y, int size) const;
    std::optional<Point> GetPlayerCell() const { return m_host->PlayerCell(); }

    // The guide (NaviGuide.cpp).
    bool Navigate(const NaviRequest& request);
    bool SetSearch(const NaviSearchRequest& request);
    void ApplySearch();
    void ShowResultMessage(int code, int mode);
    void ResetRoute(bool clearSteps);
    void FinishGuide();
    void OnMapEnter();
    void OnPlayerWalk(int x, int y);
    bool SetGuideMode(int mode);
    void SetOptions(int bits);
    static Point ParseCellText(std::string_view text);
    static bool ParseOptionText(std::string_view text, bool& a, bool& b, bool& c);

    // The lists and the targets, for the windows (NaviGuide.cpp).
    bool SelectStep(int index);
    NAVI_STEP GetResultAsTarget(int index);
    bool SelectResult(int index);
    int AcceptSearchTarget();
    const NAVI_STEP& GetSearchTarget() const { return m_searchTarget; }
    const NAVI_STEP& GetGuideTarget() const { return m_guideTarget; }
    int GetStepCount() const { return static_cast<int>(m_steps.size()); }
    NAVI_STEP GetRouteStep(int index) const;
    void ClearRouteSteps() { m_steps.clear(); }
    std::string GetRouteStepText(int index, int& value) const;
    std::string GetTargetText() const;
    bool IsSearchTargetOnMap(std::string_view name) const;
    int GetResultListSize() const { return static_cast<int>(m_route.legs.size()); }
    CNavi_Link* GetResultEntry(int index) const;
    int GetRouteCost() const { return m_route.cost; }
    int GetCurrentLeg() const { return m_route.currentLeg; }
    bool IsFinalApproach() const { return m_route.finalApproach; }
    bool IsDrawingPath() const { return m_route.drawPath; }
    const CPathInfo& GetLocalPath() const { return *m_localPath; }
    Size GetMapSize(std::string_view name) const;
    bool GetGuideText(std::string& line, size_t size) const;

    // The target panel (NaviPanel.cpp).
    bool BuildTargetPanel();
    bool BuildTargetLabels(const NAVI_STEP& target, int x0, int y0, int size);
    int AddWrappedLabel(int style, int x, int y, std::string_view text);
    void ClearLabels() { m_panel.labels.clear(); }

    // Saved state and replay events (NaviSavedState.cpp).
    void SaveState(Bytes& out) const;
    int RestoreState(ByteView bytes);
    int RecordNavigate(const NaviRequest& request) const;
    void SerializeSteps(Bytes& out) const;
    bool RestoreSteps(ByteView bytes);
    bool AddStepFromTokens(const std::vector<std::string>& words);
    static Bytes MakeNavigateEvent(const NaviRequest& request);
    static NaviRequest ReadNavigateEvent(ByteView event);

    // What the navigation window keeps here, so that a replay saves it.
    struct ViewState {
        int listMode = -1;   // 1 while the guide list is shown, else the result list
        int second = -1;     // saved with the state, unused by the window
        bool docked = false; // the window is a strip and the world map holds its search bar
    };
    struct Panel {
        int mode = 0; // 0 none, 1 picture, 2 sprite
        const CTexture* texture = nullptr;
        Point marker{-1, -1};
        std::vector<Point> picturePath;
        CActRes* act = nullptr;
        CSprRes* sprite = nullptr;
        std::vector<NAVI_LABEL> labels;
    };

    ViewState m_view;
    NaviOptions m_options;
    Panel m_panel;
    int m_guideMode = 0; // 0 idle, 1 target shown, 2 guiding
    int m_guiding = 0;   // 1 while a guide started by Navigate runs
    int m_searchKind = 0;
    std::string m_searchText;
    bool m_quiet = false;           // a search opens no navigation window
    std::vector<NAVI_STEP> m_steps; // search results or the steps of a route file

private:
    // The state of one route search; only the route target outlives it.
    struct Search {
        CNavi_Map* targetMap = nullptr;
        Point targetCell;
        int bestCost = kNoCost;
        std::vector<NAVI_SEARCH_NODE> nodes;
        std::vector<NAVI_EDGE> startEdges;
        std::vector<NAVI_EDGE> goalEdges;
    };
    // The route found, and how far the guide has followed it.
    struct Route {
        int cost = 0;
        std::vector<CNavi_Link*> legs; // first leg first
        bool finalApproach = false;
        int currentLeg = -1;
        bool drawPath = false;
    };

    static constexpr int kNoCost = 50000;

    // The graph's life: empty at construction, deleted and released at destruction.
    void InitGraph();
    void FreeGraph();
    bool PassesFilter(const CNavi_Object* object, const NaviOptions& options) const;
    int PathLength(Point from, Point to);
    void UseWorldGrid();
    CNavi_Map* PlayerMap();
    void EnterGuiding();
    const CNavi_Map* SearchTargetMap() const;
    void TellHowToUseLeg(const CNavi_Link& leg);
    void MarkWorldMap(bool target, bool steps, bool route);
    void LoadPanelSprite(int kind, int value);
    void AddMonsterLabels(const CNavi_Object& monster, int x0, int y0, int size);
    void AddLegLabels(const CNavi_Link& leg, int x0, int y0, int size);
    void ReadStateChunk(int tag, ByteView data);
    static Bytes WriteTargetRecord(const NAVI_STEP& target);
    static void WriteObjectRecord(ByteWriter& out, const CNavi_Object& object);
    static Bytes WriteLinkRecord(const CNavi_Link& link);
    NAVI_STEP ReadTargetRecord(ByteView record) const;
    CNavi_Object* ReadObjectRecord(ByteView record) const;
    CNavi_Link* ReadLinkRecord(ByteView record) const;

    std::unique_ptr<NaviHost> m_host;
    std::vector<std::unique_ptr<CNavi_Map>> m_maps;
    std::vector<std::unique_ptr<CNavi_Link>> m_scrolls;
    Search m_search;
    // Held by pointer so that the guide's header needs nothing of the world. Never null.
    std::unique_ptr<CPathFinder> m_pathFinder;
    std::unique_ptr<CPathInfo> m_localPath; // the walk to the next leg, drawn on the ground
    NAVI_STEP m_searchTarget = NAVI_STEP::Reset();
    NAVI_STEP m_guideTarget = NAVI_STEP::Reset();
    Route m_route;
    std::array<std::string, 8> m_gridTextures;
    CNavi_Map* m_currentMap = nullptr;
};

inline CNaviMgr& NaviMgr()
{
    return CNaviMgr::GetInstance();
}
