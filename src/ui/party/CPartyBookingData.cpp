// The party-booking store: reading the records and the map list, and keeping the rows of the search list.
#include "ui/party/CPartyBookingData.h"

#include "base/Clock.h"
#include "script/CLuaBridge.h"
#include "script/Messages.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/party/UISeekPartyListWnd.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

// Turns booking records into finished text rows and keeps them in two maps ordered by key:
// m_entries, which the list shows, and m_pending, where announced calls wait while m_moreOnServer
// is set. The map list has to be loaded before records arrive, since MakeEntry gives no row for a
// region or map that it cannot name. AddEntries takes a page of results and, once the server holds
// no more, lets waiting calls in; AddNewEntry takes one announcement and chooses between the maps.
// RowKey, RowIndex and FindRow treat the further-results row as one more row after the calls.
constexpr int kLastRoleCode = 4;
constexpr int kMsgRoles = 1711; // + code, for the roles
constexpr int kMsgJobs = 1624;  // + code, for the job classes
constexpr int kNameSize = 24;

// A region's maps are numbered from 1 in the script, from 0 in a map field.
constexpr int kFirstScriptMap = 1;

std::optional<std::string> RegionName(int region)
{
    int number = 0;
    std::optional<std::string> name;
    // A call that succeeds without a name counts as a failure, so the caller sees one kind of end.
    if (!LuaBridge().Call("queryRegionInfo", {region}, number, name) || !name)
        return std::nullopt;
    return name;
}

std::optional<PARTY_BOOKING_MAP> MapOfRegion(int region, int map)
{
    int regionEcho = 0, mapEcho = 0;
    std::optional<std::string> name;
    std::array<int, 3> colour{};
    if (!LuaBridge().Call("queryMapInfo", {region, map}, regionEcho, mapEcho, name, colour[0], colour[1], colour[2]) ||
        !name)
        return std::nullopt;
    // The first component goes into the low byte: 255, 128, 0 becomes 0x0080FF. The masks keep a
    // value above 255 from spilling into its neighbour.
    return PARTY_BOOKING_MAP{.name = *name,
                             .value = (colour[2] & 0xFF) << 16 | (colour[1] & 0xFF) << 8 | (colour[0] & 0xFF)};
}

} // namespace

PARTY_BOOKING_RECORD PARTY_BOOKING_RECORD::Read(ByteView bytes)
{
    // The offsets follow the packet without gaps: the name fills bytes 4 to 27, and the six jobs
    // end at byte 48, which is kSize.
    PARTY_BOOKING_RECORD record{.key = bytes.U32(0),
                                .leaderName = bytes.Text(4, kNameSize),
                                .time = bytes.U32(28),
                                .level = bytes.I16(32),
                                .map = bytes.I16(34)};
    for (size_t job = 0; job < record.jobs.size(); ++job)
        record.jobs[job] = bytes.I16(36 + 2 * job);
    return record;
}

BookingMapList BookingMapList::Read(int firstRegion)
{
    CLuaBridge::Quiet quiet(LuaBridge()); // the lists end where a call finds nothing
    BookingMapList list{.firstRegion = firstRegion};
    // The first region without a name ends the list, so regionNames has no holes and index k stays
    // tied to region firstRegion + k.
    for (int region = firstRegion; region < firstRegion + kMostRegions; ++region) {
        std::optional<std::string> name = RegionName(region);
        if (!name)
            break;
        list.regionNames.push_back(std::move(*name));
    }
    for (int k = 0; k < static_cast<int>(list.regionNames.size()); ++k) {
        // The lookup creates the entry, so a named region without maps still has one, with an
        // empty vector.
        std::vector<PARTY_BOOKING_MAP>& maps = list.maps[firstRegion + k];
        for (int map = kFirstScriptMap; map < kFirstScriptMap + kMostMaps; ++map) {
            std::optional<PARTY_BOOKING_MAP> found = MapOfRegion(firstRegion + k, map);
            if (!found)
                break;
            maps.push_back(std::move(*found));
        }
    }
    return list;
}

const std::string& BookingJobName(int code)
{
    // Code 4 gives message 1715, code 5 gives 1629: the job classes count on from their own base,
    // not from the end of the roles.
    return GetMsgString(code <= kLastRoleCode ? kMsgRoles + code : kMsgJobs + code);
}

std::string BookingJobsText(const std::array<int16_t, PARTY_BOOKING_RECORD::kJobCount>& jobs)
{
    // Each name is followed by a comma, and the last comma goes again once the text is longer than two bytes.
    constexpr size_t kShortest = 2;
    std::string text;
    for (int16_t job : jobs) {
        if (job >= 0)
            text += BookingJobName(job) + ',';
    }
    // The length test also keeps pop_back away from an empty text, which is what six negative
    // codes give.
    if (text.size() > kShortest)
        text.pop_back();
    return text;
}

bool BookingFilter::Accepts(const PARTY_BOOKING_RECORD& record) const
{
    // A wanted level of 50 accepts calls from 50 to 65. The sum is an int, so it cannot overflow
    // the 16-bit level.
    if (level > 0 && (record.level < level || record.level > level + CPartyBookingData::kLevelSpan))
        return false;
    if (map > 0 && record.map != map)
        return false;
    return job <= 0 || std::ranges::find(record.jobs, job) != record.jobs.end();
}

const PARTY_BOOKING_INFO& BookingMoreRow()
{
    static const PARTY_BOOKING_INFO row{.isMoreRow = true};
    return row;
}

void CPartyBookingData::LoadMapList()
{
    constexpr int kFirstRegion = 2; // region 1 of the script stands for "anywhere"
    m_mapList = BookingMapList::Read(kFirstRegion);
}

// A map field's region r is region r + 1 of the script.
std::optional<PARTY_BOOKING_INFO> CPartyBookingData::MakeEntry(const PARTY_BOOKING_RECORD& record) const
{
    // The cast comes before the shift because regions from 128 on make the 16-bit field negative,
    // and the shift would carry the sign along.
    const int region = static_cast<uint16_t>(record.map) >> 8;
    const int map = record.map & 0xFF;
    const size_t regionIndex = region == 0 ? 0 : static_cast<size_t>(region - 1);
    // Map field 0x0203 is region 2, map 3: its name is regionNames[1] and its maps are under id 3,
    // both being script region 3 when the list starts at region 2. A field with region 0 looks for
    // id 1, which such a list does not have, and gets no row.
    const auto maps = m_mapList.maps.find(region + 1);
    if (regionIndex >= m_mapList.regionNames.size() || maps == m_mapList.maps.end() ||
        map >= static_cast<int>(maps->second.size()))
        return std::nullopt;

    const std::tm time = LocalTime(record.time);
    // The upper level is capped: 165 gives "165~175", not 180.
    return PARTY_BOOKING_INFO{
        .time = fmt::format(" {:02} : {:02} ", time.tm_hour, time.tm_min),
        .leaderName = record.leaderName,
        .levelRange = fmt::format("{:02}~{:02}", record.level, std::min(record.level + kLevelSpan, kHighestLevel)),
        .location = m_mapList.regionNames[regionIndex] + ' ' + maps->second[static_cast<size_t>(map)].name,
        .jobs = BookingJobsText(record.jobs),
        .whisperName = record.leaderName,
    };
}

void CPartyBookingData::AddEntries(std::span<const PARTY_BOOKING_RECORD> records, bool more)
{
    m_moreOnServer = more;
    bool rowsLeft = more;
    for (const PARTY_BOOKING_RECORD& record : records) {
        std::optional<PARTY_BOOKING_INFO> row = MakeEntry(record);
        if (!row)
            continue;
        // A key that is already listed keeps its old row, but m_lastKey still moves to it. Records
        // without a row were skipped above and leave m_lastKey alone.
        m_entries.try_emplace(record.key, std::move(*row));
        m_lastKey = record.key;
        // While the server has more pages rowsLeft starts out true and nothing waiting is let in.
        // On the last page a batch follows each row added until one leaves calls behind: with 30
        // waiting, the first row brings in 11, and the further-results row then stands for the
        // other 19.
        if (!rowsLeft)
            rowsLeft = FlushPending();
    }
    if (rowsLeft)
        m_hasMoreRow = true;
}

bool CPartyBookingData::FlushPending()
{
    for (int moved = 0; moved < kFlushBatch; ++moved) {
        if (m_pending.empty())
            return false;
        auto node = m_pending.extract(m_pending.begin());
        // The node moves over without copying its texts. If the key is already listed the
        // insertion fails and the waiting row is dropped with its node.
        m_entries.insert(std::move(node));
    }
    return !m_pending.empty();
}

void CPartyBookingData::AddNewEntry(const PARTY_BOOKING_RECORD& record)
{
    auto* list = dynamic_cast<UISeekPartyListWnd*>(WindowMgr().GetWindow(WindowId::SeekPartyList));
    // Without the list window nothing is stored; the call can only sound the alarm.
    if (!list) {
        if (searched && !Matches(record))
            return;
        if (alarmOn)
            UISeekPartyListWnd::SoundAlarm();
        return;
    }
    if (!list->MatchesFilter(record))
        return;
    if (m_moreOnServer) {
        std::optional<PARTY_BOOKING_INFO> row = MakeEntry(record);
        if (!row)
            return; // a call on a map that the list does not know is neither kept nor announced
        m_pending.try_emplace(record.key, std::move(*row));
    } else {
        AddEntries({&record, 1}, false);
    }
    list->PlayNewEntryAlarm();
}

void CPartyBookingData::UpdateEntry(uint32_t key, const std::array<int16_t, PARTY_BOOKING_RECORD::kJobCount>& jobs)
{
    auto row = m_entries.find(key);
    if (row == m_entries.end()) {
        row = m_pending.find(key);
        if (row == m_pending.end())
            return;
    }
    row->second.jobs = BookingJobsText(jobs);
}

void CPartyBookingData::RemoveEntry(uint32_t key)
{
    // The key may be in either map, so both are cleared of it; EraseEntry leaves a waiting row in
    // place.
    m_entries.erase(key);
    m_pending.erase(key);
}

void CPartyBookingData::EraseEntry(uint32_t key)
{
    m_entries.erase(key);
}

void CPartyBookingData::ClearEntries()
{
    m_entries.clear();
    m_pending.clear();
    m_hasMoreRow = false;
}

std::optional<int64_t> CPartyBookingData::RowKey(size_t index) const
{
    // With five calls, indexes 0 to 4 are calls and 5 is the further-results row, if shown. The
    // map is walked node by node, so the cost grows with the index.
    if (index < m_entries.size())
        return std::next(m_entries.begin(), static_cast<ptrdiff_t>(index))->first;
    if (index == m_entries.size() && m_hasMoreRow)
        return kMoreRowKey;
    return std::nullopt;
}

std::optional<size_t> CPartyBookingData::RowIndex(int64_t key) const
{
    // This test must precede the cast, which would turn -1 into 4294967295, a key that a call
    // could have.
    if (key == kMoreRowKey)
        return m_hasMoreRow ? std::optional(m_entries.size()) : std::nullopt;
    const auto found = m_entries.find(static_cast<uint32_t>(key));
    if (found == m_entries.end())
        return std::nullopt;
    return static_cast<size_t>(std::distance(m_entries.begin(), found));
}

const PARTY_BOOKING_INFO* CPartyBookingData::FindRow(int64_t key) const
{
    if (key == kMoreRowKey)
        return m_hasMoreRow ? &BookingMoreRow() : nullptr;
    const auto found = m_entries.find(static_cast<uint32_t>(key));
    return found != m_entries.end() ? &found->second : nullptr;
}

void CPartyBookingData::Reset()
{
    ClearEntries();
    // Announcements wait again until a result page says that nothing more is held.
    m_moreOnServer = true;
    m_lastKey = -1;
    postedWindowOpen = false;
}
