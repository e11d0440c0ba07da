// Reading and look-up of the per-map tables.
#include "session/MapTables.h"

#include "base/Numeric.h"
#include "base/Text.h"
#include "core/ClientInfo.h"
#include "core/File.h"
#include "platform/Dialogs.h"
#include "script/Messages.h"
#include "script/TextTable.h"
#include "session/CSession.h"
#include "session/DataTables.h"
#include "session/MapPropertyMgr.h"

#include <charconv>

namespace {

using Record = std::span<const std::string_view>;

MapTables& Maps()
{
    return Session().Tables().maps;
}

// The fields are taken in twos, name then value, and a last field without a partner is passed
// over. emplace keeps the first entry of a repeated name. The table is emptied before the file is
// opened, so a failed load leaves it empty.
bool LoadPairs(std::string_view fileName, MapTables::ByName<std::string>& table)
{
    table.clear();
    const auto fields = LoadTextTable(fileName);
    for (size_t at = 0; fields && at + 1 < fields->size(); at += 2)
        table.emplace((*fields)[at], (*fields)[at + 1]);
    return fields.has_value();
}

// Unlike the other '#' tables, these have no comments. A record cut off by the end of the text is dropped.
template <class Read> void ScanRecords(std::string_view text, size_t width, Read read)
{
    // The fields are views into the text, so a reader must copy whatever it keeps.
    std::vector<std::string_view> fields;
    for (size_t end; (end = text.find_first_of("#\r\n")) != text.npos; text.remove_prefix(end + 1)) {
        // A line break discards the text since the last separator but keeps the fields already
        // gathered, so a record may run over several lines: at width 3, "a#1#", a line break and
        // "2#" give one record of a, 1 and 2.
        if (text[end] != '#')
            continue;
        fields.push_back(text.substr(0, end));
        if (fields.size() == width) {
            read(Record(fields));
            fields.clear();
        }
    }
}

// Records of a name and so many values.
template <class Value>
bool LoadRecords(std::string_view fileName, size_t valueCount, MapTables::ByName<Value>& table,
                 Value (*parse)(Record values))
{
    table.clear();
    // Each record points into this string, so it has to stay alive until the scan is done. The
    // first record of a name wins.
    const auto text = LoadTextFile(fileName);
    if (text)
        ScanRecords(*text, valueCount + 1, [&](Record record) { table.emplace(record[0], parse(record.subspan(1))); });
    return text.has_value();
}

// The target array has nine places and the copy checks no bounds, so the caller must ask for
// records of exactly that many values.
ViewPointInfo ParseViewPoint(Record values)
{
    ViewPointInfo info;
    std::transform(values.begin(), values.end(), info.values.begin(), ParseInt);
    return info;
}

FogParameterInfo ParseFog(Record values)
{
    // The columns are start, end, colour and density, which is why the fourth is read ahead of the
    // third.
    FogParameterInfo info{
        .start = ParseFloat(values[0]), .end = ParseFloat(values[1]), .density = ParseFloat(values[3])};
    // from_chars takes no "0x" prefix, so the first two characters are stepped over. A field of
    // two characters or fewer, or one without hex digits after them, leaves the default colour.
    if (const std::string_view colour = values[2]; colour.size() > 2) // after its "0x"
        std::from_chars(colour.data() + 2, colour.data() + colour.size(), info.colour.value, 16);
    return info;
}

// The number before the first '@'.
size_t GroupCountOf(std::string_view text)
{
    const size_t at = text.find('@');
    if (at == text.npos)
        return 0;
    // With no separator before the '@' the search gives npos, and adding 1 wraps it to 0, the
    // start of the text.
    const size_t start = text.find_last_of("#\r\n", at) + 1;
    // The bounds keep a damaged count from sizing the group list below zero or beyond the number
    // of characters in the text.
    return std::clamp<int64_t>(ParseInt(text.substr(start)), 0, text.size());
}

Rect Union(const Rect& a, const Rect& b)
{
    return Rect::FromEdges(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.Right(), b.Right()),
                           std::max(a.Bottom(), b.Bottom()));
}

// Takes the next value off the text, passing white space and both kinds of comment.
std::optional<int> NextScriptValue(std::string_view& text)
{
    constexpr std::string_view kSpace = " \t\r\n";
    // An npos position means that nothing follows, so the text becomes empty and the loop ends.
    const auto skipTo = [&](size_t at, size_t length = 0) { text = at == text.npos ? "" : text.substr(at + length); };
    while (!text.empty()) {
        if (text.starts_with("//")) {
            skipTo(text.find_first_of("\r\n"));
        } else if (text.starts_with("/*")) {
            skipTo(text.find("*/", 2), 2);
        } else if (text[0] == '/' || kSpace.find(text[0]) != kSpace.npos) {
            skipTo(1);
        } else {
            const int value = ParseInt(text);
            // A value reaches to the next white space, so "12,34" counts as one value, not two.
            skipTo(text.find_first_of(kSpace));
            return value;
        }
    }
    return std::nullopt;
}

// All instances of a map ("0012@cave") share the records of one name ("2@cave"), however long it is.
std::string GetMapTableKey(std::string_view mapName)
{
    std::string key(mapName);
    // The four characters before the '@' are the instance number, of which the last stays: in
    // "0012@cave" the '@' is at 4, so three characters go from position 0. With fewer than four
    // before it, as in "2@cave", the name is left whole.
    if (const size_t at = key.rfind('@'); at != key.npos && at >= 4)
        key.erase(at - 4, 3);
    return key;
}

} // namespace

bool LoadMapNameTable()
{
    return LoadPairs("mapNameTable.txt", Maps().displayNames);
}

bool LoadMp3NameTable()
{
    return LoadPairs("mp3NameTable.txt", Maps().bgmNames);
}

bool LoadIndoorRswTable()
{
    const auto names = LoadTextTable("indoorRswTable.txt");
    Maps().indoor.clear();
    if (names)
        Maps().indoor.insert(names->begin(), names->end());
    return names.has_value();
}

bool LoadViewPointTable()
{
    return LoadRecords("ViewPointTable.txt", ViewPointInfo().values.size(), Maps().viewPoints, ParseViewPoint);
}

bool LoadFogParameterTable()
{
    return LoadRecords("fogParameterTable.txt", 4, Maps().fog, ParseFog);
}

bool LoadMapPosTable()
{
    // The reset comes before the file is opened, so no positions of an earlier load survive a
    // failure.
    MapPositions& positions = Session().Tables().mapPositions = {};
    const auto text = LoadTextFile("mapPosTable.txt");
    if (!text)
        return false;

    // The groups are sized once, from the count at the head of the file; the records below do not
    // add any.
    positions.groups.resize(GroupCountOf(*text));
    std::optional<int> group;
    ScanRecords(*text, 6, [&](Record record) {
        // A record holds the group number, the map's name and the left, top, right and bottom
        // edges.
        const Rect rect =
            Rect::FromEdges(ParseInt(record[2]), ParseInt(record[3]), ParseInt(record[4]), ParseInt(record[5]));
        // The first map opens group 0, whatever it says.
        const int number = group ? ParseInt(record[0]) : 0;
        Rect& bounds = positions.groupBounds[number];
        // Neighbouring records of one group widen its bounds, while a change of group starts them
        // anew. With groups 0, 1, 0 in turn, the bounds of group 0 end up as the last rectangle
        // alone. The first record also starts anew, since an empty group equals no number.
        bounds = group == number ? Union(bounds, rect) : rect;
        group = number;

        const std::string name(record[1]);
        // Here a later record of the same map replaces the earlier one, unlike in the tables
        // filled with emplace.
        positions.maps[name] = rect;
        // A number for which no group was sized still gets bounds and an entry in the common list,
        // but no list of its own.
        if (MapPositions::ByName* maps = ElementAt(positions.groups, number))
            (*maps)[name] = rect;
    });
    return true;
}

void LoadMapInfoTable()
{
    constexpr int kMapTypes = 30;
    constexpr int kProperties = 27;

    const auto text = LoadTextFile("MapInfoTable.scp");
    // Without the file, the Korean service reports an error and the others drop all rules.
    if (!text)
        return IsService(ServiceType::Korea) ? ErrorMsg("Load MapInfoTable Failed!") : MapPropertyMgr().Clear();
    std::string_view rest = *text;
    // The values stand row by row, 27 to a kind of map: cell 57 is property 3 of map type 2.
    for (int cell = 0; cell < kMapTypes * kProperties; ++cell) {
        // When the text ends early, the remaining cells keep whatever the manager already holds.
        if (const auto value = NextScriptValue(rest))
            MapPropertyMgr().SetProperty(cell / kProperties, cell % kProperties, *value);
    }
}

std::string GetBaseMapName(std::string_view mapName)
{
    constexpr size_t kMaxMapName = 15;
    // The instance digits go before the cut, so they do not use up any of the 15 characters.
    std::string name = GetMapTableKey(mapName);
    if (name.size() > kMaxMapName)
        name.resize(kMaxMapName);
    return name;
}

std::string GetMapDisplayName(std::string_view mapName)
{
    constexpr int kMsgUnknownArea = 187;
    const std::string* name = FindValue(Maps().displayNames, GetMapTableKey(mapName));
    return name ? *name : GetMsgString(kMsgUnknownArea);
}

std::string GetMapBgmName(std::string_view mapName)
{
    const std::string* name = FindValue(Maps().bgmNames, GetMapTableKey(mapName));
    return name ? *name : "bgm\\01.mp3";
}

bool IsIndoorMap(std::string_view mapName)
{
    return Maps().indoor.contains(GetMapTableKey(mapName));
}

const ViewPointInfo* GetViewPointInfo(std::string_view mapName)
{
    // The pointer leads into the table, so it must not be kept across a reload, which clears the
    // entries.
    return FindValue(Maps().viewPoints, GetMapTableKey(mapName));
}

const FogParameterInfo* GetFogParameterInfo(std::string_view mapName)
{
    return FindValue(Maps().fog, GetMapTableKey(mapName));
}
