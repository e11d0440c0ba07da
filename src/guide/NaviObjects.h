// The graph of the route guide: maps, the NPCs and monsters on them, the warp links between them and the scrolls that
// carry the player anywhere, with the weighted edges that join them.
#pragma once

#include "base/Geometry.h"

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

class CNavi_Link;
class CNavi_Map;
class CNavi_Object;

// One entry of an edge list. Distances are cells walked, in the units of the navigation tables.
struct NAVI_EDGE {
    CNavi_Object* target = nullptr; // not owned
    int distance = 0;
};

// One node of the route search; its index is its place in the search's node list.
struct NAVI_SEARCH_NODE {
    int parent = -1;            // the node it was reached from, -1 for a start node
    CNavi_Link* link = nullptr; // the warp link or scroll reached
    int cost = 0;               // from the player up to this link
};

namespace navi_type {
constexpr int kBareObject = 101;
constexpr int kLink = 200;
constexpr int kWarp = 201;
constexpr int kLinkPartyA = 202; // 202 and 203 are admitted under route option 4
constexpr int kLinkPartyB = 203;
constexpr int kLinkPaid = 204;
constexpr int kLinkEscort = 205;
constexpr int kLastLink = 206;
constexpr int kPackedMonster = 300; // 300 and 301: the value holds two 16-bit numbers
constexpr int kPackedMonster2 = 301;
constexpr int kScroll = 400;
} // namespace navi_type

// An NPC or a monster, and the base of every link.
class CNavi_Object {
public:
    CNavi_Object() = default;
    CNavi_Object(int type, int value, std::string_view name, std::string_view subName, Point pos, CNavi_Map* owner);
    CNavi_Object(const CNavi_Object&) = default; // a short-lived probe, id and edges included
    CNavi_Object& operator=(const CNavi_Object&) = delete;
    virtual ~CNavi_Object() = default;

    int GetId() const { return m_id; }
    int GetType() const { return m_type; }
    // The job or monster number, which names the sprite.
    virtual int GetValue() const;
    int GetValueHigh() const;
    int GetRawValue() const { return m_value; }
    const std::string& GetName() const { return m_name; }
    const std::string& GetSubName() const { return m_subName; }
    Point GetPos() const { return m_pos; }
    virtual CNavi_Map* GetOwner() const { return m_owner; }

    // Only once: a second id is refused.
    bool SetId(int id);
    virtual void SetType(int type);

    // For an NPC the links from whose arrival it is reached; for a warp link the other links of its map.
    const std::vector<NAVI_EDGE>& Links() const { return m_links; }
    int GetLinkCount() const { return static_cast<int>(m_links.size()); }
    void AddLink(NAVI_EDGE edge) { m_links.push_back(edge); }
    void EraseLink(size_t index);
    void ClearLinks() { m_links.clear(); }
    std::vector<NAVI_EDGE> CopyLinks() const { return m_links; }
    CNavi_Object* FindLinkByPos(Point pos) const;
    CNavi_Object* FindLinkByArrival(Point arrival) const;

    bool NameIs(std::string_view text) const { return m_name == text; }

protected:
    void StoreType(int type) { m_type = type; }

private:
    static constexpr int kNoId = -1;

    int m_id = kNoId;
    int m_type = navi_type::kBareObject;
    int m_value = 0;
    std::string m_name;
    std::string m_subName; // a monster's internal name
    CNavi_Map* m_owner = nullptr;
    Point m_pos;
    std::vector<NAVI_EDGE> m_links;
};

// A warp link that stands on its owner map, or a scroll (type 400), which has no owner and stands nowhere.
class CNavi_Link : public CNavi_Object {
public:
    CNavi_Link() : CNavi_Object(navi_type::kLink, 0, {}, {}, {}, nullptr) {}
    CNavi_Link(int type, int value, std::string_view name, std::string_view subName, Point pos, CNavi_Map* owner,
               CNavi_Map* destination, Point arrival);
    CNavi_Link(const CNavi_Link&) = default;

    int GetValue() const override { return GetRawValue(); }
    // A scroll is used where the player stands: its owner is the player's current map.
    CNavi_Map* GetOwner() const override;
    void SetType(int type) override;

    bool IsScroll() const { return GetType() == navi_type::kScroll; }
    CNavi_Map* GetDestination() const { return m_destination; }
    std::string_view GetDestinationName() const;
    Point GetArrival() const { return m_arrival; }

    // The links of the destination map that can be walked to from the arrival cell.
    const std::vector<NAVI_EDGE>& Exits() const { return m_exits; }
    void AddExit(NAVI_EDGE edge) { m_exits.push_back(edge); }
    void ClearExits() { m_exits.clear(); }

    int GetDepthMark() const { return m_depthMark; }
    void SetDepthMark(int level) { m_depthMark = level; }

    // Equal cell, arrival cell, owner name and destination name.
    bool IsSameLink(const CNavi_Link& other) const;

private:
    CNavi_Map* m_destination = nullptr;
    Point m_arrival;
    int m_depthMark = 0; // the search level at which the current search first met it, 0 when not yet
    std::vector<NAVI_EDGE> m_exits;
};

// What a step, a search result or a target points at: a map, or an NPC, monster, link or scroll.
class NaviTarget {
public:
    NaviTarget() = default;
    NaviTarget(CNavi_Map* map) : m_target(map) {}
    NaviTarget(CNavi_Object* object) : m_target(object) {}

    explicit operator bool() const { return Map() || Object(); }
    bool operator==(const NaviTarget&) const = default;
    CNavi_Map* Map() const;
    CNavi_Object* Object() const;
    CNavi_Link* Link() const;
    // The map itself, or the map the object stands on.
    CNavi_Map* MapOf() const;

private:
    std::variant<std::monostate, CNavi_Map*, CNavi_Object*> m_target;
};

namespace navi_step {
constexpr int kEmpty = -1;
constexpr int kCell = 0;
constexpr int kMap = 1;
constexpr int kNpc = 2;
constexpr int kMonster = 3;
constexpr int kLeg = 6; // a leg of the found route
} // namespace navi_step

// An entry of the navigation window's list, and the shape of the search target and the guide target.
struct NAVI_STEP {
    int kind = navi_step::kEmpty;
    NaviTarget target;
    int x = -1;
    int y = -1;
    std::string text;

    // A target that has been reset: a cell of no map.
    static NAVI_STEP Reset() { return {.kind = navi_step::kCell}; }
    void Clear() { *this = {}; }
};

// A map of the tables with what stands on it.
class CNavi_Map {
public:
    static constexpr int kKindWithPicture = 5001;

    CNavi_Map(int index, std::string_view name, std::string_view subName, int width, int height, int kind);

    int GetIndex() const { return m_index; }
    int GetKind() const { return m_kind; }
    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    const std::string& NaviGetName() const { return m_name; }
    const std::string& GetSubName() const { return m_subName; }
    int GetNameLength() const { return static_cast<int>(m_name.size()); }
    bool NameIs(std::string_view text) const { return m_name == text; }
    bool NameEquals(const std::string& name) const { return m_name == name; }

    bool AddNpc(std::unique_ptr<CNavi_Object> npc);
    bool AddMob(std::unique_ptr<CNavi_Object> mob);
    bool AddLink(std::unique_ptr<CNavi_Link> link);

    const std::vector<std::unique_ptr<CNavi_Object>>& Npcs() const { return m_npcs; }
    const std::vector<std::unique_ptr<CNavi_Object>>& Mobs() const { return m_mobs; }
    const std::vector<std::unique_ptr<CNavi_Link>>& Links() const { return m_links; }
    int GetLinkCount() const { return static_cast<int>(m_links.size()); }

    // With byId the first whose id is n, else the one at index n.
    CNavi_Object* FindNpc(int n, bool byId) const;
    CNavi_Object* FindMob(int n, bool byId) const;
    CNavi_Link* FindLink(int n, bool byId) const;
    CNavi_Object* FindNpcByPos(Point pos) const;
    CNavi_Object* FindMobByValue(int value) const;
    CNavi_Object* FindMobByName(std::string_view name) const;
    CNavi_Link* FindSameLink(const CNavi_Link& link) const;

    // The text searches: each appends its results to the list (NaviSearch.cpp).
    void SearchAll(int searchKind, std::vector<NAVI_STEP>& results);
    void SearchMobLevel(int least, int most, std::vector<NAVI_STEP>& results);
    void SearchMobDbName(std::string_view word, std::vector<NAVI_STEP>& results);
    void SearchWords(int searchKind, const std::vector<std::u16string>& words, std::vector<NAVI_STEP>& results);

private:
    int m_index;
    std::string m_name;    // the file name without extension, the key of every look-up
    std::string m_subName; // shown to the player
    int m_width;
    int m_height;
    int m_kind;
    std::vector<std::unique_ptr<CNavi_Object>> m_npcs;
    std::vector<std::unique_ptr<CNavi_Object>> m_mobs;
    std::vector<std::unique_ptr<CNavi_Link>> m_links;
};
