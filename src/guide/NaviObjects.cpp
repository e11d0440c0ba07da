// The objects of the route guide's graph.
#include "guide/NaviObjects.h"

#include "guide/CNaviMgr.h"

#include <algorithm>

namespace {

// Gives the first match or null; the list keeps ownership. Elements are dereferenced untested,
// which holds because Append lets no null in.
template <class T, class Test> T* FirstWhere(const std::vector<std::unique_ptr<T>>& list, Test test)
{
    const auto found = std::ranges::find_if(list, [&](const std::unique_ptr<T>& element) { return test(*element); });
    return found == list.end() ? nullptr : found->get();
}

// The number is either an id, where the first of several equal ids wins, or a position in the
// list. A negative position or one past the end gives null.
template <class T> T* FindByNumber(const std::vector<std::unique_ptr<T>>& list, int n, bool byId)
{
    if (byId)
        return FirstWhere(list, [n](const T& element) { return element.GetId() == n; });
    return n >= 0 && static_cast<size_t>(n) < list.size() ? list[static_cast<size_t>(n)].get() : nullptr;
}

template <class T> bool Append(std::vector<std::unique_ptr<T>>& list, std::unique_ptr<T> element)
{
    if (!element)
        return false;
    list.push_back(std::move(element));
    return true;
}

bool IsPackedMonster(int type)
{
    return type == navi_type::kPackedMonster || type == navi_type::kPackedMonster2;
}

} // namespace

CNavi_Object::CNavi_Object(int type, int value, std::string_view name, std::string_view subName, Point pos,
                           CNavi_Map* owner)
    : m_type(type), m_value(value), m_name(name), m_subName(subName), m_owner(owner), m_pos(pos)
{
}

// A packed monster keeps two numbers in one value: 0x000503EA gives 0x03EA, or 1002, here and 5
// from GetValueHigh. Other types use the whole value.
int CNavi_Object::GetValue() const
{
    constexpr int kLow16 = 0xFFFF;
    return IsPackedMonster(m_type) ? m_value & kLow16 : m_value;
}

int CNavi_Object::GetValueHigh() const
{
    // Shifting as unsigned keeps the sign bit from spreading: -1 gives 65535, not -1.
    return static_cast<int>(static_cast<uint32_t>(m_value) >> 16);
}

// An id can be given once; a later call returns false and keeps the first.
bool CNavi_Object::SetId(int id)
{
    if (m_id != kNoId)
        return false;
    m_id = id;
    return true;
}

// Ignores the type asked for: a plain object always becomes a bare one. Links have their own
// version that accepts link types.
void CNavi_Object::SetType(int)
{
    StoreType(navi_type::kBareObject);
}

// Later edges move down by one, so positions held by a caller shift. An index past the end does
// nothing.
void CNavi_Object::EraseLink(size_t index)
{
    if (index < m_links.size())
        m_links.erase(m_links.begin() + static_cast<std::ptrdiff_t>(index));
}

CNavi_Object* CNavi_Object::FindLinkByPos(Point pos) const
{
    for (const NAVI_EDGE& edge : m_links)
        if (edge.target && edge.target->GetPos() == pos)
            return edge.target;
    return nullptr;
}

CNavi_Object* CNavi_Object::FindLinkByArrival(Point arrival) const
{
    // Only links have an arrival cell, so the cast passes over edges to other objects and empty
    // ones.
    for (const NAVI_EDGE& edge : m_links)
        if (const auto* link = dynamic_cast<const CNavi_Link*>(edge.target); link && link->GetArrival() == arrival)
            return edge.target;
    return nullptr;
}

CNavi_Link::CNavi_Link(int type, int value, std::string_view name, std::string_view subName, Point pos,
                       CNavi_Map* owner, CNavi_Map* destination, Point arrival)
    : CNavi_Object(type, value, name, subName, pos, owner), m_destination(destination), m_arrival(arrival)
{
}

CNavi_Map* CNavi_Link::GetOwner() const
{
    // A scroll stands on no map of its own and counts as being on the current one. Whether the
    // manager exists is asked first, so the answer without one is null.
    if (IsScroll())
        return CNaviMgr::Exists() ? NaviMgr().GetCurrentMap() : nullptr;
    return CNavi_Object::GetOwner();
}

// Types from kLink to kLastLink, both included, are kept; any other becomes kLink.
void CNavi_Link::SetType(int type)
{
    StoreType(type >= navi_type::kLink && type <= navi_type::kLastLink ? type : navi_type::kLink);
}

std::string_view CNavi_Link::GetDestinationName() const
{
    return m_destination ? std::string_view(m_destination->NaviGetName()) : std::string_view();
}

bool CNavi_Link::IsSameLink(const CNavi_Link& other) const
{
    // The map a link stands on: a scroll stands on none, wherever the player is.
    const CNavi_Map* owner = CNavi_Object::GetOwner();
    const CNavi_Map* otherOwner = other.CNavi_Object::GetOwner();
    // Without a map on both ends there is no match, so a scroll, built without an owner, does not
    // even equal itself.
    if (!owner || !m_destination || !otherOwner || !other.m_destination)
        return false;
    // Maps are compared by name, not by address, so a link can match one held by another map
    // object of the same name.
    return GetPos() == other.GetPos() && m_arrival == other.m_arrival && owner->NameIs(otherOwner->NaviGetName()) &&
           GetDestinationName() == other.GetDestinationName();
}

CNavi_Map* NaviTarget::Map() const
{
    const auto* map = std::get_if<CNavi_Map*>(&m_target);
    return map ? *map : nullptr;
}

CNavi_Object* NaviTarget::Object() const
{
    const auto* object = std::get_if<CNavi_Object*>(&m_target);
    return object ? *object : nullptr;
}

// Null for a map, for an empty target and for an object that is not a link, as the cast passes
// null through.
CNavi_Link* NaviTarget::Link() const
{
    return dynamic_cast<CNavi_Link*>(Object());
}

// An object answers with its owner, which can be null; a map answers with itself.
CNavi_Map* NaviTarget::MapOf() const
{
    if (CNavi_Object* object = Object())
        return object->GetOwner();
    return Map();
}

CNavi_Map::CNavi_Map(int index, std::string_view name, std::string_view subName, int width, int height, int kind)
    : m_index(index), m_name(name), m_subName(subName), m_width(width), m_height(height), m_kind(kind)
{
}

bool CNavi_Map::AddNpc(std::unique_ptr<CNavi_Object> npc)
{
    return Append(m_npcs, std::move(npc));
}

bool CNavi_Map::AddMob(std::unique_ptr<CNavi_Object> mob)
{
    return Append(m_mobs, std::move(mob));
}

bool CNavi_Map::AddLink(std::unique_ptr<CNavi_Link> link)
{
    return Append(m_links, std::move(link));
}

CNavi_Object* CNavi_Map::FindNpc(int n, bool byId) const
{
    return FindByNumber(m_npcs, n, byId);
}

CNavi_Object* CNavi_Map::FindMob(int n, bool byId) const
{
    return FindByNumber(m_mobs, n, byId);
}

CNavi_Link* CNavi_Map::FindLink(int n, bool byId) const
{
    return FindByNumber(m_links, n, byId);
}

CNavi_Object* CNavi_Map::FindNpcByPos(Point pos) const
{
    return FirstWhere(m_npcs, [pos](const CNavi_Object& npc) { return npc.GetPos() == pos; });
}

CNavi_Object* CNavi_Map::FindMobByValue(int value) const
{
    // Compares through GetValue, so a packed monster is found by its low 16 bits alone.
    return FirstWhere(m_mobs, [value](const CNavi_Object& mob) { return mob.GetValue() == value; });
}

CNavi_Object* CNavi_Map::FindMobByName(std::string_view name) const
{
    return FirstWhere(m_mobs, [name](const CNavi_Object& mob) { return mob.NameIs(name); });
}

// Returns this map's own link that equals the given one in cell, arrival and map names, which need
// not be the same object.
CNavi_Link* CNavi_Map::FindSameLink(const CNavi_Link& link) const
{
    const CNavi_Link probe(link);
    return FirstWhere(m_links, [&probe](const CNavi_Link& own) { return own.IsSameLink(probe); });
}
