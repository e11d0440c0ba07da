// The session's start-up, and item look-ups, with tables of a real service's size.
#include "benchmarks/Stopwatch.h"
#include "core/ClientInfo.h"
#include "core/FileMgr.h"
#include "platform/DiskFile.h"
#include "script/ItemTables.h"
#include "session/CSession.h"
#include "support/Harness.h"

#include <benchmark/benchmark.h>

namespace {

// Writes generated tables into a temporary client folder and times the session on them. A
// TableFolder has to exist before a session's Init, since it writes the files, adds the archive
// and sets the configuration. ItemLookUp divides the time of a million look-ups among 20,000 items
// by that among 200, so a cost that does not depend on the table's size gives about 1. TablesLoad
// takes the median of five start-ups, each with a session of its own.
constexpr int kManyItems = 20000;
constexpr int kFewItems = 200;
constexpr int kFirstItemId = 501;

void WriteItemScript(const TempFolder& folder, int count)
{
    std::string script = "items = {\n";
    for (int id = kFirstItemId; id < kFirstItemId + count; ++id) {
        // Doubled braces come out of the formatting as single ones. Id 501 gives an entry with
        // 'Item number 501', 'picture_501' and a nested list of three lines, the last of them
        // 'Weight: 1' (501 % 50).
        script += fmt::format("[{0}] = {{'Item number {0}', 'picture_{0}', {{'What item {0} is, at some length.', "
                              "'Class: Loot', 'Weight: {1}'}}}},\n",
                              id, id % 50);
    }
    // The leading brace closes the items table begun above. The script's main then hands over each
    // entry, with its description lines added one by one.
    folder.Write("System/iteminfo.lub", script + R"(}
        function main()
            for id, item in pairs(items) do
                AddItem(id, "Something", item[2], item[1], item[2], id % 5, 0)
                AddItemUnidentifiedDesc(id, "Not yet identified.")
                for _, line in ipairs(item[3]) do AddItemIdentifiedDesc(id, line) end
            end
            return true, "good"
        end)");
}

// A name for every job, headgear and map.
void WriteFullNameTables(const TempFolder& folder)
{
    // For a size of 2 this returns a table with [1] = 'name_1' and [2] = 'name_2'; the ids start
    // at 1.
    const auto table = [](std::string_view name, int size) {
        std::string script = fmt::format("{} = {{\n", name);
        for (int id = 1; id <= size; ++id)
            script += fmt::format("[{0}] = 'name_{0}',\n", id);
        return script + "}\n";
    };
    folder.Write("data/LuaFiles514/Lua Files/DataInfo/jobName.lua", table("JobNameTable", 20000));
    folder.Write("data/LuaFiles514/Lua Files/DataInfo/accName.lua", table("AccNameTable", 2000));

    std::string maps;
    for (int number = 0; number < 1000; ++number)
        maps += fmt::format("map{0}.rsw#Map number {0}#\r\n", number);
    folder.Write("data/mapNameTable.txt", maps);
}

// The sample world with a larger item script, and nothing of the client but its files.
class TableFolder : public TempClientFolder {
public:
    explicit TableFolder(int itemCount)
    {
        Write("data.zvf", ReadWholeFile(SampleWorldFolder() + "/data.zvf").value_or(Bytes()));
        Write("System/LuaFiles514/OptionInfo.lua", "OptionInfoList = {} CmdOnOffList = {}");
        WriteItemScript(*this, itemCount);
        WriteFullNameTables(*this);
        std::string error;
        m_files.AddArchive("data.zvf", error);
        // This assigns the whole configuration, so settings not named here do not carry over from
        // before.
        Config() = {.serviceType = ServiceType::America, .readFolder = true};
    }

private:
    // As a member it is destroyed before the base class, so the file manager is gone by the time
    // the folder's own destructor runs.
    CFileMgr m_files;
};

double LookUpMilliseconds(int itemCount)
{
    const TableFolder folder(itemCount);
    CSession session;
    session.Init();
    // A bagful of different items, spread over the whole table.
    return MedianMillisecondsOf(9, [&] {
        // Both sizes look up 200 different ids. With 20,000 items the step is 100, so the ids run
        // 501, 601 and on to 20401; with 200 items the step is 1 and they run from 501 to 700.
        for (int lookUp = 0; lookUp < 1'000'000; ++lookUp)
            benchmark::DoNotOptimize(
                GetItemDesc(kFirstItemId + lookUp % kFewItems * (itemCount / kFewItems)).slotCount);
    });
}

void ItemLookUp(benchmark::State& state)
{
    for (auto _ : state)
        state.counters["item_lookup_growth"] = LookUpMilliseconds(kManyItems) / LookUpMilliseconds(kFewItems);
}

void TablesLoad(benchmark::State& state)
{
    const TableFolder folder(kManyItems);
    for (auto _ : state) {
        std::vector<double> times;
        for (int run = 0; run < 5; ++run) {
            CSession session;
            // The session is made and destroyed outside the timed lambda, so that only Reset and
            // Init count.
            times.push_back(MillisecondsOf([&] {
                session.Reset();
                session.Init();
            }));
        }
        std::sort(times.begin(), times.end());
        state.counters["tables_load_ms"] = times[times.size() / 2];
    }
}

} // namespace

BENCHMARK(ItemLookUp)->Iterations(1);
BENCHMARK(TablesLoad)->Iterations(1);
