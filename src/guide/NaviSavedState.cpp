// The guide's state in a replay: the chunk group saved when recording starts, the recorded guide requests, and the
// step lists of route files.
#include "guide/CNaviMgr.h"

#include "base/Chunks.h"
#include "base/Text.h"
#include "replay/CReplayMgr.h"
#include "world/CPathFinder.h"

#include <algorithm>

namespace {

enum Tag : int {
    kGroupStart = 8000,
    kGroupEnd = 8001,
    kOption1 = 8002,
    kOption2 = 8003,
    kOption3 = 8004,
    kOption4 = 8005,
    kStep = 8006,
    kSearchTarget = 8007,
    kGuideTarget = 8008,
    kView1 = 8009,
    kView2 = 8010,
    kViewFlag = 8011,
    kGuideMode = 8012,
    kGuiding = 8013,
    kSearchKind = 8014,
    kSearchText = 8015,
    kPanelMode = 8016,
    kDrawPath = 8017,
    kRouteCost = 8018,
    kFinalApproach = 8019,
    kCurrentLeg = 8020,
    kPathEnds = 8021,
    kLeg = 8022,
    kQuiet = 8023,
};

constexpr int kEventPacket = 2222;
constexpr int kNavigateEvent = 910;
constexpr size_t kNavigateEventSize = 54;
constexpr size_t kEventNameSize = 30;
constexpr size_t kStepNameSize = 20;
constexpr int kFirstNpcType = 100;
constexpr int kLastNpcType = 104;

bool IsObjectType(int type)
{
    return (type >= 100 && type <= 198) || (type >= 300 && type <= 398);
}

bool IsLinkType(int type)
{
    return type >= 199 && type <= 299;
}

std::string_view OwnerName(const CNavi_Object& object)
{
    const CNavi_Map* owner = object.GetOwner();
    return owner ? std::string_view(owner->NaviGetName()) : std::string_view();
}

// Kinds whose readers take the target for an NPC, a monster or a leg: a map in their place would be read as an
// object it is not.
bool KindNamesAnObject(int kind)
{
    return kind == navi_step::kNpc || kind == navi_step::kMonster || kind == navi_step::kLeg;
}

struct ObjectFields {
    int type = 0;
    int value = 0;
    Point pos;
    std::string name;
    std::string subName;
    std::string ownerName;
};

ObjectFields ReadObjectFields(ByteReader& in)
{
    ObjectFields fields;
    fields.type = in.I32();
    fields.value = in.I32();
    fields.pos.x = in.I32();
    fields.pos.y = in.I32();
    fields.name = in.CountedText();
    fields.subName = in.CountedText();
    fields.ownerName = in.CountedText();
    return fields;
}

} // namespace

void CNaviMgr::WriteObjectRecord(ByteWriter& out, const CNavi_Object& object)
{
    out.U32(object.GetType()).U32(object.GetRawValue()).U32(object.GetPos().x).U32(object.GetPos().y);
    out.CountedText(object.GetName()).CountedText(object.GetSubName()).CountedText(OwnerName(object));
}

Bytes CNaviMgr::WriteLinkRecord(const CNavi_Link& link)
{
    ByteWriter out;
    WriteObjectRecord(out, link);
    out.U32(link.GetArrival().x).U32(link.GetArrival().y).CountedText(link.GetDestinationName());
    return out.Take();
}

// A target without an object writes nothing.
Bytes CNaviMgr::WriteTargetRecord(const NAVI_STEP& target)
{
    ByteWriter out;
    if (!target.target)
        return {};
    out.U32(target.kind);
    if (target.kind == navi_step::kCell || target.kind == navi_step::kMap) {
        if (const CNavi_Map* map = target.target.Map())
            out.Append(map->NaviGetName());
    } else if (target.kind == navi_step::kNpc || target.kind == navi_step::kMonster) {
        if (const CNavi_Object* object = target.target.Object())
            WriteObjectRecord(out, *object);
    }
    return out.Take();
}

void CNaviMgr::SaveState(Bytes& out) const
{
    ChunkWriter chunks;
    chunks.Mark(kGroupStart)
        .U8(kOption1, m_options.paidLinks)
        .U8(kOption2, m_options.scrolls)
        .U8(kOption3, m_options.escorts)
        .U32(kOption4, m_options.mode);
    for (const CNavi_Link* leg : m_route.legs)
        chunks.Chunk(kLeg, WriteLinkRecord(*leg));
    chunks.U32(kView1, m_view.listMode)
        .U32(kView2, m_view.second)
        .U8(kViewFlag, m_view.docked)
        .U32(kGuiding, m_guiding)
        .U32(kSearchKind, m_searchKind)
        .U32(kPanelMode, m_panel.mode)
        .U8(kDrawPath, m_route.drawPath)
        .U32(kRouteCost, m_route.cost)
        .U8(kFinalApproach, m_route.finalApproach)
        .U32(kCurrentLeg, m_route.currentLeg)
        .U8(kQuiet, m_quiet)
        .U32(kGuideMode, m_guideMode);
    if (!m_searchText.empty())
        chunks.Text(kSearchText, m_searchText);
    for (const NAVI_STEP& step : m_steps)
        if (step.target)
            chunks.Chunk(kStep, WriteTargetRecord(step));
    if (m_searchTarget.target)
        chunks.Chunk(kSearchTarget, WriteTargetRecord(m_searchTarget));
    if (m_guideTarget.target)
        chunks.Chunk(kGuideTarget, WriteTargetRecord(m_guideTarget));
    if (const std::vector<PathStep>& path = m_localPath->steps; path.size() >= 2) {
        ByteWriter ends;
        ends.U32(path.front().cell.x).U32(path.front().cell.y).U32(path.back().cell.x).U32(path.back().cell.y);
        chunks.Chunk(kPathEnds, ends.Data());
    }
    chunks.Mark(kGroupEnd);
    const Bytes& group = chunks.Data();
    out.insert(out.end(), group.begin(), group.end());
}

int CNaviMgr::RestoreState(ByteView bytes)
{
    m_host->CloseNaviWindow();
    ResetRoute(true);
    ChunkReader chunks(bytes);
    if (!chunks.EnterMark(kGroupStart)) {
        // A group cut off inside its opening mark still opens with it: it holds no chunk and ends with the data.
        return bytes.Size() >= 2 && bytes.U16(0) == kGroupStart ? static_cast<int>(bytes.Size()) : -1;
    }
    while (const std::optional<TaggedChunk> chunk = chunks.Next()) {
        if (chunk->tag == kGroupEnd) {
            OnMapEnter();
            return static_cast<int>(chunks.Position());
        }
        ReadStateChunk(chunk->tag, chunk->data);
    }
    return static_cast<int>(bytes.Size());
}

void CNaviMgr::ReadStateChunk(int tag, ByteView data)
{
    const TaggedChunk chunk{tag, data};
    switch (tag) {
    case kOption1:
        m_options.paidLinks = chunk.Bool();
        break;
    case kOption2:
        m_options.scrolls = chunk.Bool();
        break;
    case kOption3:
        m_options.escorts = chunk.Bool();
        break;
    case kOption4:
        m_options.mode = chunk.Int();
        break;
    case kView1:
        m_view.listMode = chunk.Int();
        break;
    case kView2:
        m_view.second = chunk.Int();
        break;
    case kViewFlag:
        m_view.docked = chunk.Bool();
        break;
    case kGuideMode:
        m_guideMode = chunk.Int();
        break;
    case kGuiding:
        m_guiding = chunk.Int();
        break;
    case kSearchKind:
        m_searchKind = chunk.Int();
        break;
    case kPanelMode:
        m_panel.mode = chunk.Int();
        break;
    case kDrawPath:
        m_route.drawPath = chunk.Bool();
        break;
    case kRouteCost:
        m_route.cost = chunk.Int();
        break;
    case kFinalApproach:
        m_route.finalApproach = chunk.Bool();
        break;
    case kCurrentLeg:
        m_route.currentLeg = chunk.Int();
        break;
    case kQuiet:
        m_quiet = chunk.Bool();
        break;
    case kSearchText:
        m_searchText = std::string(UpToZero(chunk.Text()));
        break;
    case kStep:
        if (NAVI_STEP step = ReadTargetRecord(data); step.target)
            m_steps.push_back(std::move(step));
        break;
    case kSearchTarget:
        m_searchTarget = ReadTargetRecord(data);
        break;
    case kGuideTarget:
        m_guideTarget = ReadTargetRecord(data);
        break;
    case kPathEnds:
        SetTargetFromGuide(data.I32(8), data.I32(12));
        AttachWorld();
        break;
    case kLeg:
        if (CNavi_Link* leg = ReadLinkRecord(data))
            m_route.legs.push_back(leg);
        break;
    default:
        break;
    }
}

NAVI_STEP CNaviMgr::ReadTargetRecord(ByteView record) const
{
    const int kind = record.I32(0);
    const ByteView rest = record.Sub(4);
    if (kind == navi_step::kCell || kind == navi_step::kMap) {
        CNavi_Map* map = FindMap(rest.Text(0));
        return map ? NAVI_STEP{.kind = kind, .target = map} : NAVI_STEP::Reset();
    }
    // Kinds that are written alone, such as a route leg, leave nothing to read: they restore without an object.
    CNavi_Object* object = ReadObjectRecord(rest);
    return NAVI_STEP{.kind = kind, .target = object ? NaviTarget(object) : NaviTarget()};
}

CNavi_Object* CNaviMgr::ReadObjectRecord(ByteView record) const
{
    ByteReader in(record);
    const ObjectFields fields = ReadObjectFields(in);
    if (!in.Ok() || !IsObjectType(fields.type))
        return nullptr;
    const CNavi_Map* owner = FindMap(fields.ownerName);
    if (!owner)
        return nullptr;
    if (fields.type >= kFirstNpcType && fields.type <= kLastNpcType) {
        CNavi_Object* npc = owner->FindNpcByPos(fields.pos);
        return npc && npc->NameIs(fields.name) ? npc : nullptr;
    }
    return owner->FindMobByName(fields.name);
}

CNavi_Link* CNaviMgr::ReadLinkRecord(ByteView record) const
{
    ByteReader in(record);
    const ObjectFields fields = ReadObjectFields(in);
    const Point arrival{in.I32(), in.I32()};
    const std::string destinationName = in.CountedText();
    if (!in.Ok() || !IsLinkType(fields.type))
        return nullptr;
    CNavi_Map* owner = FindMap(fields.ownerName);
    CNavi_Map* destination = FindMap(destinationName);
    if (!owner || !destination)
        return nullptr;
    const CNavi_Link probe(fields.type, fields.value, fields.name, fields.subName, fields.pos, owner, destination,
                           arrival);
    return owner->FindSameLink(probe);
}

Bytes CNaviMgr::MakeNavigateEvent(const NaviRequest& request)
{
    ByteWriter event;
    event.U16(kEventPacket).U16(kNavigateEvent).U16(kNavigateEventSize);
    event.UnterminatedText(request.name, kEventNameSize);
    event.U32(request.kind).U8(request.flags).U8(request.quiet).U32(request.x).U32(request.y).U32(request.value);
    return event.Take();
}

NaviRequest CNaviMgr::ReadNavigateEvent(ByteView event)
{
    constexpr size_t kFields = 6 + kEventNameSize;
    return {.name = event.Text(6, kEventNameSize),
            .kind = event.I32(kFields),
            .flags = event.U8(kFields + 4),
            .quiet = event.U8(kFields + 5),
            .x = event.I32(kFields + 6),
            .y = event.I32(kFields + 10),
            .value = event.I32(kFields + 14)};
}

int CNaviMgr::RecordNavigate(const NaviRequest& request) const
{
    if (!CReplayMgr::Exists() || ReplayMgr().State() != kReplayRecording)
        return 0;
    // Untimed, so that a playback guides at once.
    ReplayMgr().RecordPacket(MakeNavigateEvent(request), kRecordUntimed);
    return static_cast<int>(kNavigateEventSize);
}

void CNaviMgr::SerializeSteps(Bytes& out) const
{
    out.clear();
    if (m_steps.empty())
        return;
    ByteWriter steps;
    // Only entries with an object are written, so only they are counted.
    steps.U32(std::ranges::count_if(m_steps, [](const NAVI_STEP& step) { return static_cast<bool>(step.target); }));
    for (const NAVI_STEP& step : m_steps) {
        const CNavi_Map* map = step.target.MapOf();
        if (!step.target)
            continue;
        steps.U32(step.kind).UnterminatedText(map ? std::string_view(map->NaviGetName()) : "", kStepNameSize);
        steps.U32(step.x).U32(step.y).U32(step.text.size()).Append(step.text);
    }
    out = steps.Take();
}

bool CNaviMgr::RestoreSteps(ByteView bytes)
{
    constexpr size_t kLeastEntry = 4 + kStepNameSize + 12;
    if (bytes.IsEmpty())
        return false;
    ByteReader in(bytes);
    const size_t count = in.Count(kLeastEntry);
    m_steps.clear();
    for (size_t i = 0; i < count && in.Ok(); ++i) {
        const int kind = in.I32();
        const std::string name = in.Text(kStepNameSize);
        const int x = in.I32();
        const int y = in.I32();
        const size_t length = in.CheckCount(in.U32(), 1);
        std::string text(AsText(in.Take(length).Span()));
        CNavi_Map* map = FindMap(name);
        if (in.Ok() && map && !KindNamesAnObject(kind))
            m_steps.push_back({.kind = kind, .target = map, .x = x, .y = y, .text = std::move(text)});
    }
    return true;
}

bool CNaviMgr::AddStepFromTokens(const std::vector<std::string>& words)
{
    if (words.size() < 2)
        return false;
    CNavi_Map* map = FindMap(words[0]);
    if (!map)
        return false;
    const Point cell = ParseCellText(words[1]);
    if (cell.x == -1 || cell.y == -1)
        return false;
    std::string text;
    for (size_t i = 2; i < words.size(); ++i)
        text += ' ' + words[i];
    m_steps.push_back({.kind = navi_step::kCell, .target = map, .x = cell.x, .y = cell.y, .text = std::move(text)});
    return true;
}
