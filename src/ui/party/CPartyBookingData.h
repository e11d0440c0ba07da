// The party-booking store: the calls for party members that the server has found or announced, as rows for the
// search list, and the player's own call.
//
// A call names a wanted level, a map (region and map within it) and up to six jobs. The server sends each one as a
// 48-byte record; the store turns it into texts once, when it arrives. Bookings announced while the server still
// holds further results of the last search wait apart until the player pages on.
#pragma once

#include "base/Bytes.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

// One call as the booking packets carry it.
struct PARTY_BOOKING_RECORD {
    static constexpr size_t kSize = 48;
    static constexpr int kJobCount = 6;

    uint32_t key = 0;
    std::string leaderName;
    uint32_t time = 0; // seconds since 1970
    int16_t level = 0;
    int16_t map = 0; // region (from 1) * 256 + map within the region; 0 for none
    std::array<int16_t, kJobCount> jobs{};

    static PARTY_BOOKING_RECORD Read(ByteView bytes);
};

// One row of the search list.
struct PARTY_BOOKING_INFO {
    std::string time;
    std::string leaderName;
    std::string levelRange;
    std::string location;
    std::string jobs;
    std::string whisperName;
    bool isMoreRow = false; // stands for the further results that the server holds; its texts are empty
};

struct PARTY_BOOKING_MAP {
    std::string name;
    int32_t value = 0; // the script's colour of the name, one byte each, the first in the low byte
};

// The region and map names of the script table "map_list", from one region id on. Region ids count from 1.
struct BookingMapList {
    static constexpr int kMostRegions = 255; // what the high byte of a map field can name
    static constexpr int kMostMaps = 256;

    std::vector<std::string> regionNames;               // regionNames[k] is region firstRegion + k
    std::map<int, std::vector<PARTY_BOOKING_MAP>> maps; // by region id; entry m is map index m
    int firstRegion = 0;

    static BookingMapList Read(int firstRegion);
};

// Jobs are roles (1 to 4) or job classes (from 5), in eight groups.
struct BookingJobGroup {
    int nameMessage;
    int16_t first;
    int count;
};

inline constexpr BookingJobGroup kBookingJobGroups[] = {
    {1755, 1, 4},  {1756, 5, 6},  {1757, 11, 13}, {1758, 24, 6},
    {1759, 30, 7}, {1760, 37, 6}, {1761, 43, 13}, {1762, 56, 8},
};

const std::string& BookingJobName(int code);
// The names of the codes joined by commas; negative codes are empty places.
std::string BookingJobsText(const std::array<int16_t, PARTY_BOOKING_RECORD::kJobCount>& jobs);

// The criteria of a search, 16 bits each as the search request carries them; a value of 0 or less asks for anything.
struct BookingFilter {
    int16_t level = -1;
    int16_t map = -1;
    int16_t job = -1;

    bool Accepts(const PARTY_BOOKING_RECORD& record) const;
};

class CPartyBookingData {
public:
    static constexpr int kLevelSpan = 15;
    static constexpr int kHighestLevel = 175;
    static constexpr int kFlushBatch = 11;
    static constexpr int64_t kMoreRowKey = -1; // no call has it

    // The player's own call, while the server has it.
    bool postedWindowOpen = false;
    uint32_t registeredTick = 0;
    int recruitedLevel = 0;
    std::map<int16_t, bool> recruitedJobs; // the jobs of the call, and whether each is still wanted

    bool alarmOn = false;
    bool searched = false; // from the first result on, the alarm sounds only for calls that match the last search

    void LoadMapList();
    const BookingMapList& MapList() const { return m_mapList; }

    // The row of a record, or nothing when the map list does not know its map.
    std::optional<PARTY_BOOKING_INFO> MakeEntry(const PARTY_BOOKING_RECORD& record) const;

    void AddEntries(std::span<const PARTY_BOOKING_RECORD> records, bool more);
    void AddNewEntry(const PARTY_BOOKING_RECORD& record);
    bool FlushPending(); // true when rows are left waiting
    void UpdateEntry(uint32_t key, const std::array<int16_t, PARTY_BOOKING_RECORD::kJobCount>& jobs);
    void RemoveEntry(uint32_t key);
    void EraseEntry(uint32_t key);
    void EraseMoreRow() { m_hasMoreRow = false; }
    void ShowMoreRow() { m_hasMoreRow = true; }
    void ClearEntries();
    void Reset();

    void SetFilter(const BookingFilter& filter) { m_filter = filter; }
    bool Matches(const PARTY_BOOKING_RECORD& record) const { return m_filter.Accepts(record); }

    // The rows of the search list: the calls in key order, then the further-results row when there is one.
    const std::map<uint32_t, PARTY_BOOKING_INFO>& Entries() const { return m_entries; }
    bool HasMoreRow() const { return m_hasMoreRow; }
    size_t RowCount() const { return m_entries.size() + (m_hasMoreRow ? 1 : 0); }
    // Between a row's place in that order and its key.
    std::optional<int64_t> RowKey(size_t index) const;
    std::optional<size_t> RowIndex(int64_t key) const;
    const PARTY_BOOKING_INFO* FindRow(int64_t key) const;
    const std::map<uint32_t, PARTY_BOOKING_INFO>& Pending() const { return m_pending; }
    bool MoreOnServer() const { return m_moreOnServer; }
    void SetMoreOnServer(bool more) { m_moreOnServer = more; }
    int64_t LastKey() const { return m_lastKey; }

private:
    BookingMapList m_mapList;
    std::map<uint32_t, PARTY_BOOKING_INFO> m_entries;
    std::map<uint32_t, PARTY_BOOKING_INFO> m_pending;
    // Kept apart from the calls, so that no call's key can ever be taken by it.
    bool m_hasMoreRow = false;
    bool m_moreOnServer = true;
    int64_t m_lastKey = -1;
    BookingFilter m_filter;
};

// The further-results row.
const PARTY_BOOKING_INFO& BookingMoreRow();
