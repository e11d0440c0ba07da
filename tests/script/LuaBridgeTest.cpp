// Calls into scripts, script loading and the scripts' view of the disk.
#include "base/Random.h"
#include "effect/CEffectPreviewMgr.h"
#include "script/CLuaBridge.h"
#include "script/CTownInfoMgr.h"
#include "script/SkillInfo.h"
#include "support/ShownBoxes.h"
#include "support/TempFolder.h"

#include <filesystem>

using namespace testing;

namespace {

// Members are destroyed in reverse order, so the script state goes before the box recorder and the
// folder that its scripts use. Tests that expect a failure collect its messages with
// m_boxes.Take(), which also empties the list for the next check.
class Bridge : public Test {
protected:
    Bridge() { m_lua.Open(); }

    // Overwrites the same Script.lua on each call and loads it by a name with another case and no
    // extension. The result is false both when the text does not compile and when it fails while
    // running, so a test can tell the two apart only by the box shown.
    bool Run(std::string_view script)
    {
        m_folder.Write("Script.lua", script);
        return m_lua.LoadFile("script", ScriptPlace::Client);
    }

    TempClientFolder m_folder;
    ShownBoxes m_boxes;
    CLuaBridge m_lua;
};

// "answer = 42" as a 32-bit program compiles it.
Bytes ChunkWithNarrowLengths()
{
    // The header gives the format's widths: 4 bytes for int, 4 for size_t, 4 for an instruction
    // and 8 for a number. The second 4 is the one that a 64-bit build would write as 8, and it
    // makes each text length below a U32.
    ByteWriter chunk;
    chunk.Append("\x1bLuaQ").U8(0).U8(1).U8(4).U8(4).U8(4).U8(8).U8(0);
    // Text lengths count the closing zero, so "=x" is stored with 3 and "answer" below with 7.
    chunk.U32(3).TerminatedText("=x").U32(0).U32(0).U8(0).U8(0).U8(2).U8(2);
    // Bx starts at bit 14, so LOADK with constant 1 is 1 << 14 | 1 = 0x4001. SETGLOBAL then uses
    // constant 0 as the name, which is why "answer" must come before 42 in the constants.
    chunk.U32(3).U32(0x00004001).U32(0x00000007).U32(0x0080001e); // LOADK 0 1, SETGLOBAL 0 0, RETURN
    chunk.U32(2).U8(4).U32(7).TerminatedText("answer").U8(3).F64(42);
    // Four empty lists close the function: nested functions, line numbers, local names and upvalue
    // names.
    return chunk.U32(0).U32(0).U32(0).U32(0).Take();
}

// "local t = {}" with the size of the table's array changed to 15 * 2^27 slots, as one damaged byte can.
Bytes ChunkMakingAHugeTable()
{
    constexpr uint32_t kNewTable = 10;
    // The low three bits of 231 are 7 and the high five are 28, which gives 15 << 27 = 2013265920
    // slots, or 30 GiB at 16 bytes each. The shift by 23 puts the byte into the instruction's B
    // field, the array size.
    constexpr uint32_t kHugeArray = 231 << 23; // a floating-point byte: (8 + 7) << (28 - 1)
    ByteWriter chunk;
    chunk.Append("\x1bLuaQ").U8(0).U8(1).U8(4).U8(4).U8(4).U8(8).U8(0);
    chunk.U32(3).TerminatedText("=x").U32(0).U32(0).U8(0).U8(0).U8(2).U8(2);
    chunk.U32(2).U32(kNewTable | kHugeArray).U32(0x0080001e); // NEWTABLE 0 231 0, RETURN
    // One zero more than in the chunk above, since the list of constants is empty here too.
    return chunk.U32(0).U32(0).U32(0).U32(0).U32(0).Take();
}

} // namespace

TEST_F(Bridge, ValuesKeepTheirTypesBothWays)
{
    Run("function Echo(...) return ... end");
    bool flag = false;
    int whole = 0;
    int fromText = 0;
    double fraction = 0;
    std::string text;
    std::optional<std::string> missing = "kept?";
    // Each result is converted to the type of the variable that receives it: -2.9 is cut towards
    // zero to -2, the text "17" becomes a number and 5 becomes "5". Echo returns five values for
    // six variables, so the optional one is reset rather than left at "kept?".
    ASSERT_TRUE(m_lua.Call("Echo", {true, -2.9, "17", 0.25, 5}, flag, whole, fromText, fraction, text, missing));
    EXPECT_EQ(std::tie(flag, whole, fromText, fraction, text), std::tuple(true, -2, 17, 0.25, "5"));
    EXPECT_EQ(missing, std::nullopt);
}

TEST_F(Bridge, AFailedCallShowsABoxAndKeepsTheResults)
{
    // RGB is a client function, so its complaint about 'red' shows that a bad argument there
    // surfaces as an ordinary script error.
    Run("function Broken() RGB('red', 0, 0) end");
    int result = 7;
    EXPECT_FALSE(m_lua.Call("Missing", {}, result));
    EXPECT_FALSE(m_lua.Call("Broken", {}, result));
    EXPECT_EQ(result, 7);
    EXPECT_THAT(m_boxes.Take(), ElementsAre(StartsWith("Missing: attempt to call"), HasSubstr("bad argument #1")));

    // Each failure is shown, also the same one again.
    for (const char* function : {"Missing", "Missing", "Broken", "Missing"})
        m_lua.Call(function);
    // Four calls give four boxes, the repeated "Missing" among them: equal messages are not
    // merged.
    EXPECT_THAT(m_boxes.Take(), SizeIs(4));

    m_lua.Close();
    // After Close a call fails without a box, and a number reads as 0, not as the -1 that an open
    // bridge gives for a value of the wrong type.
    EXPECT_FALSE(m_lua.Call("Missing"));
    EXPECT_EQ(m_lua.GetGlobalNumber("anything"), 0);
    EXPECT_THAT(m_boxes.Take(), IsEmpty());
}

TEST_F(Bridge, DataScriptsPreferTheCompiledNameAndOnlyFaultsAreShown)
{
    m_folder.Write("data/luafiles514/lua files/a.lub", "from = 'lub'");
    m_folder.Write("data/luafiles514/lua files/a.lua", "from = 'lua'");
    m_folder.Write("data/luafiles514/lua files/b.lua", "this is not Lua");
    EXPECT_TRUE(m_lua.LoadFile("Lua Files\\A"));
    EXPECT_EQ(m_lua.GetGlobalString("from"), "lub");
    // An absent file is only reported by the result. The broken b.lua adds the one box expected
    // below, headed by the name as the caller wrote it.
    EXPECT_FALSE(m_lua.LoadFile("Lua Files\\Absent"));
    EXPECT_FALSE(m_lua.LoadFile("Lua Files\\B"));
    EXPECT_THAT(m_boxes.Take(), ElementsAre(StartsWith("Lua Files\\B: ")));
}

TEST_F(Bridge, ChunksOfEitherWidthLoadAndCutOnesAreRefused)
{
    const Bytes chunk = ChunkWithNarrowLengths();
    // Cuts the chunk at every length short of the whole. It starts at 1 because an empty file is a
    // valid, empty Lua text.
    for (size_t length = 1; length < chunk.size(); ++length)
        EXPECT_FALSE(Run(AsText(chunk).substr(0, length))) << length;
    ASSERT_TRUE(Run(AsText(chunk)));
    EXPECT_EQ(m_lua.GetGlobalNumber("answer"), 42);

    // string.dump writes the widths of the running build, so this covers the native format. The
    // inner function with its upvalue makes the file hold a nested function as well; 2 * 3 gives
    // the 6 read below.
    ASSERT_TRUE(Run(R"(
        local file = io.open("wide.lub", "wb")
        file:write(string.dump(function() local up = 2; answer = (function() return up * 3 end)() end))
        file:close())"));
    ASSERT_TRUE(m_lua.LoadFile("wide", ScriptPlace::Client));
    EXPECT_EQ(m_lua.GetGlobalNumber("answer"), 6);
}

TEST_F(Bridge, AChunkThatAsksForGigabytesFailsWithoutThem)
{
    EXPECT_FALSE(Run(AsText(ChunkMakingAHugeTable())));
    EXPECT_THAT(m_boxes.Take(), ElementsAre(HasSubstr("not enough memory")));
    // The same state must still serve a reasonable request after the refused one, here a text of a
    // million bytes.
    EXPECT_TRUE(Run("answer = #string.rep('x', 1000000)"));
    EXPECT_EQ(m_lua.GetGlobalNumber("answer"), 1000000);
}

TEST_F(Bridge, GlobalsAndTablesAreReadWithoutGrowingTheStack)
{
    Run("Jobs = {4, 'x', deep = {name = 'moss'}}  Text = 'word'");
    // Lua promises only a small number of free stack slots, so a read that left even one value
    // behind would run past them well within 100 rounds.
    for (int round = 0; round < 100; ++round)
        ASSERT_EQ(m_lua.GetGlobalTableInt("Jobs", 1), 4);
    EXPECT_EQ(m_lua.GetGlobalTableInt("Jobs", 2), -1);
    // Text is a string, not a table, and gives the same -1 as an entry of the wrong type.
    EXPECT_EQ(m_lua.GetGlobalTableInt("Text", 1), -1);
    EXPECT_EQ(m_lua.GetGlobalTableString("Jobs", 2), "x");
    EXPECT_EQ(m_lua.GetGlobalNumber("Text"), -1);

    std::string name;
    // The order matters: each step works on the table chosen by the one before, and && stops at
    // the first that is missing.
    EXPECT_TRUE(m_lua.GetGlobalTable("Jobs") && m_lua.GetTableField("deep") && m_lua.GetTableValue("name", name));
    EXPECT_EQ(name, "moss");
}

TEST_F(Bridge, ScriptsUseGameNamesAndStayInsideTheClientFolder)
{
    m_folder.Write("savedata/old.txt", "kept");
    m_folder.Write("ai/util.lua", "fromModule = 1");
    // The C++ string is raw, so Lua itself turns each double backslash into a single one. The
    // script mixes case and separators on purpose; any failed assert makes Run return false.
    EXPECT_TRUE(Run(R"(
        local file = assert(io.open("SaveData\\New.txt", "w"))
        file:write("written")
        file:close()
        assert(io.lines("SAVEDATA/new.txt")() == "written")
        assert(not io.open("..\\outside.txt", "w") and not io.open("/etc/passwd"))
        require "AI.Util"
        assert(fromModule == 1)
        c_ChangeDirectoryOfDatas("Old.txt", "SaveData", "Moved\\Here"))"));
    EXPECT_THAT(m_boxes.Take(), IsEmpty());
    // The file was moved, not copied, and the missing folders of the target were made on the way.
    EXPECT_EQ(m_folder.Read("Moved/Here/Old.txt"), "kept");
    EXPECT_FALSE(m_folder.Exists("savedata/old.txt"));
}

// A link inside the client folder may lead anywhere; a script reaches only what really lies inside.
TEST_F(Bridge, AScriptDoesNotGoThroughALinkOutOfTheClientFolder)
{
    const TempFolder outside;
    outside.Write("secret.txt", "kept");
    outside.Write("code.lua", "ranOutside = 1");
    outside.Write("util.lua", "ranOutside = 1");
    m_folder.Write("savedata/inner.txt", "inner");
    // "nowhere.txt" points to a file that does not exist yet, so opening it for writing would
    // create one outside. "near" is the counterpart whose target lies inside.
    for (auto [link, target] : {std::pair{"far", outside.Path()},
                                {"far.txt", outside.PathOf("secret.txt")},
                                {"far.lua", outside.PathOf("code.lua")},
                                {"nowhere.txt", outside.PathOf("new.txt")},
                                {"near", m_folder.PathOf("savedata")}})
        std::filesystem::create_symlink(target, m_folder.PathOf(link));

    // refuse tests only the first value it is given, which is nil or false for a failed call, both
    // from io.open and from pcall. It notes the calls that succeeded, so an empty "through" means
    // that every one was turned down, and otherwise the text names the culprits.
    EXPECT_TRUE(Run(R"(
        local refused = {}
        local function refuse(what, ...) if ... then refused[#refused + 1] = what end end
        refuse("read", io.open("far\\secret.txt"))
        refuse("read a linked file", io.open("FAR.TXT"))
        refuse("write", io.open("far\\secret.txt", "w"))
        refuse("append", io.open("far.txt", "a"))
        refuse("create", io.open("far\\new.txt", "w"))
        refuse("create through a link to nothing", io.open("nowhere.txt", "w"))
        refuse("lines", pcall(io.lines, "far\\secret.txt"))
        refuse("output", pcall(io.output, "far\\secret.txt"))
        refuse("remove", os.remove("far\\secret.txt"))
        refuse("rename out", os.rename("savedata\\inner.txt", "far\\moved.txt"))
        refuse("rename in", os.rename("far\\secret.txt", "savedata\\taken.txt"))
        refuse("dofile", pcall(dofile, "far\\code.lua"))
        refuse("loadfile", loadfile("far.lua"))
        refuse("require", pcall(require, "far.util"))
        c_ChangeDirectoryOfDatas("secret.txt", "far", "savedata")
        c_ChangeDirectoryOfDatas("inner.txt", "savedata", "far\\sub")
        through = table.concat(refused, ", ")
        ran = tostring(ranOutside)
        inside = io.open("near\\inner.txt"):read("*a"))"));
    EXPECT_EQ(m_lua.GetGlobalString("through"), "");
    EXPECT_EQ(m_lua.GetGlobalString("inside"), "inner") << "a link that stays inside is followed";
    EXPECT_EQ(m_lua.GetGlobalString("ran"), "nil") << "no outside code ran";
    EXPECT_EQ(outside.Read("secret.txt"), "kept");
    // These are the names that the writes, the rename and the move to "far\\sub" would have left
    // outside.
    for (const char* made : {"new.txt", "moved.txt", "sub", "inner.txt"})
        EXPECT_FALSE(outside.Exists(made)) << made;
    EXPECT_EQ(m_folder.Read("savedata/inner.txt"), "inner");
    EXPECT_FALSE(m_folder.Exists("savedata/taken.txt"));
    EXPECT_FALSE(m_folder.Exists("savedata/secret.txt"));
}

TEST_F(Bridge, ScriptsRunNoProgramAndLoadNoNativeCode)
{
    m_folder.Write("ai/util.lua", "fromModule = 1");
    // Entries 3 and 4 of package.loaders are Lua's searchers for native libraries. load gets its
    // source in pieces, "answer = " and "8", until table.remove returns nil. The dumped function
    // is refused by loadstring and load alike, yet accepted from a file by dofile.
    ASSERT_TRUE(Run(R"(
        seen = table.concat({type(os.execute), type(io.popen), type(io.tmpfile), type(os.getenv), type(os.exit),
                             type(package.loadlib), type(package.loaders[3]), type(package.loaders[4]),
                             type(os.time), type(os.difftime), type(string.rep), type(table.sort)}, " ")
        local dumped = string.dump(function() end)
        local pieces = {"answer = ", "8"}
        fromSource = assert(load(function() return table.remove(pieces, 1) end))
        fromText = tostring(loadstring(dumped)) .. " " ..
                   tostring(load(function() local piece = dumped; dumped = nil; return piece end)) .. " " ..
                   select(2, load(function() error("torn", 0) end))
        local file = io.open("dumped.lub", "wb")
        file:write(string.dump(function() fromFile = 1 end))
        file:close()
        dofile("dumped.lub")
        require "ai.util")"));
    EXPECT_EQ(m_lua.GetGlobalString("seen"), "nil nil nil nil nil nil nil nil function function function function");
    // The two nils are the refused binary chunks; "torn" is the error raised by the reader
    // function, handed back as load's second result.
    EXPECT_EQ(m_lua.GetGlobalString("fromText"), "nil nil torn");
    EXPECT_TRUE(m_lua.Call("fromSource"));
    EXPECT_EQ(m_lua.GetGlobalNumber("answer"), 8);
    EXPECT_EQ(m_lua.GetGlobalNumber("fromFile"), 1) << "a data script may load the client's precompiled files";
    EXPECT_EQ(m_lua.GetGlobalNumber("fromModule"), 1);
}

// A script that catches the limit's error, or runs where it cannot be caught, is stopped all the same, wherever the
// client runs it.
TEST_F(Bridge, NoScriptOutlastsTheStepLimit)
{
    ASSERT_TRUE(
        Run("assert(('ab'):rep(3) == 'ababab' and string.rep('x', 0) == '' and #string.rep('x', 2^20) == 2^20)"));
    // The bodies cover a plain loop, errors caught by pcall or xpcall, loops inside coroutines and
    // error handlers, endless nesting, and long work within a single library call.
    const char* const kBodies[] = {
        "while true do end",
        "while true do pcall(function() while true do end end) end",
        "while true do coroutine.resume(coroutine.create(function() while true do end end)) end",
        "coroutine.wrap(function() while true do pcall(function() while true do end end) end end)()",
        "while true do xpcall(function() while true do end end, function() return 1 end) end",
        "while true do xpcall(function() while true do end end, function() while true do end end) end",
        "local function go() while true do coroutine.resume(coroutine.create(go)) end end go()",
        "local function go() while true do pcall(coroutine.wrap(go)) end end go()",
        "while true do pcall(string.rep, 'x', 2^40) end",
        "while true do local text = string.rep('x', 2^20) end",
    };
    // Both managers run scripts of their own, so each body is tried at three places and must give
    // one box at each.
    CTownInfoMgr towns;
    CEffectPreviewMgr preview;
    for (const char* body : kBodies) {
        SCOPED_TRACE(body);
        EXPECT_FALSE(Run(body));
        // The body takes the place of the {} inside main, so the file itself loads and the limit
        // strikes only when the client calls the function.
        m_folder.Write("System/Towninfo.lub", fmt::format("function main() {} end", body));
        EXPECT_FALSE(towns.Load());
        m_folder.Write("System/Exclude_Effect.lua", fmt::format("function GetExcludeEffect() {} end", body));
        EXPECT_FALSE(preview.LoadExcludeList());
        const std::vector<std::string> boxes = m_boxes.Take();
        ASSERT_EQ(boxes.size(), 3u);
        for (const std::string& box : boxes)
            EXPECT_THAT(box, HasSubstr("ran too long"));
    }
    EXPECT_TRUE(Run("answer = 1")) << "the next run has its whole limit";
    // The collector runs finalisers where no limit reaches, so a script can set none.
    EXPECT_TRUE(Run("assert(newproxy == nil and getmetatable(io.stdout) == false)"));
}

// Raising and catching an error, or repeating a text, costs far more than a step of the machine.
TEST_F(Bridge, CaughtErrorsAndRepeatedTextsCountForMore)
{
    struct Counted {
        const char* body;
        // An upper bound, not an exact count. For string.rep, 10 rounds of 2^20 bytes allow at
        // most 10 MiB of text in one run.
        int most; // rounds in one run
    };
    const Counted kCounted[] = {
        {"while true do pcall(error) count = count + 1 end", 10'000},
        {"while true do xpcall(error, tostring) count = count + 1 end", 10'000},
        {"while true do coroutine.resume(coroutine.create(function() error() end)) count = count + 1 end", 10'000},
        {"while true do load(error) count = count + 1 end", 10'000},
        {"while true do local text = string.rep('x', 2^20) count = count + 1 end", 10},
    };
    for (const auto& [body, most] : kCounted) {
        SCOPED_TRACE(body);
        EXPECT_FALSE(Run(fmt::format("count = 0 {}", body)));
        // count is read after the run was stopped: globals set before the stop survive it.
        EXPECT_LE(m_lua.GetGlobalNumber("count"), most);
    }
    // Drops the boxes of the stopped runs; their wording is checked in the test above.
    m_boxes.Take();
    // The counting must not change what these functions return. pcall(error), for instance, still
    // gives two values, false and nil.
    EXPECT_TRUE(Run("assert(pcall(function(...) return ... end, 1, 2) and select('#', pcall(error)) == 2 and "
                    "select(2, xpcall(error, function(e) return 'handled' end)) == 'handled' and "
                    "select(2, coroutine.resume(coroutine.create(function(a) return a end), 3)) == 3 and "
                    "coroutine.wrap(function(a) return a + 1 end)(4) == 5)"));
}

TEST_F(Bridge, ColoursDiceAndTraces)
{
    int value = 0;
    m_lua.Call("RGB", {255, 128, 257}, value);
    // Red sits in the lowest byte and blue in the highest, and each part keeps only its low eight
    // bits: 255 is ff, 128 is 80 and 257 wraps to 01.
    EXPECT_EQ(value, 0x0180ff);
    std::string traced;
    m_lua.Call("TraceValue", {"here"}, traced);
    EXPECT_EQ(traced, "here");
    EXPECT_THAT(m_boxes.Take(), ElementsAre("Lua error: here"));

    // With every roll fixed at 13, the emotions 58 and 81 come out as 59 and 87, while 3 and -1
    // pass through unchanged.
    SetRandSource([] { return 13; });
    for (auto [asked, shown] : {std::pair{58, 59}, {81, 87}, {3, 3}, {-1, -1}}) {
        m_lua.Call("c_ReqEmotion", {asked}, value);
        EXPECT_EQ(value, shown);
    }
}

TEST_F(Bridge, SkillLookUpsFallBackWhenTheScriptHasNoAnswer)
{
    const SKILL_INFO skill{.m_skillId = 5};
    // No script is loaded yet, so the level itself is the answer. Once the script below is there,
    // the same call gives 5 * 3 = 15.
    EXPECT_EQ(skill.GetLevelUseSpAmount(3), 3);
    // GetSkillIdName exists but returns nothing, and GetSkillName returns nil for any id but 5.
    // Both count as no answer and lead to the fixed texts below.
    Run("function GetSkillName(id) return id == 5 and 'Blow' or nil end  function GetSkillIdName() end "
        "function GetLevelUseSpAmount(id, level) return id * level end "
        "function IsLevelUseSkill(id) if id == 5 then return true end end");
    EXPECT_EQ(skill.GetName(), "Blow");
    EXPECT_EQ(skill.GetLevelUseSpAmount(3), 15);
    EXPECT_EQ(GetSkillName(6), "Unknown-Skill");
    EXPECT_EQ(skill.GetIdName(), "Zero Skill");
    EXPECT_TRUE(IsLevelUseSkill(5));
    EXPECT_FALSE(IsLevelUseSkill(6)) << "nil";
}

TEST(SkillSets, HaveTheirSizes)
{
    int shiftTarget = 0;
    int withoutCasterEffect = 0;
    // Starts at -1 and runs to 10999, past the highest ids probed below, so that an id wrongly
    // added anywhere in between changes a total.
    for (int id = -1; id < 11000; ++id) {
        shiftTarget += IsShiftTargetSkill(id);
        withoutCasterEffect += !IsCasterEffectSkill(id);
    }
    EXPECT_EQ(shiftTarget, 116);
    EXPECT_EQ(withoutCasterEffect, 26);

    // The ends of the ranges.
    for (int id : {28, 458, 8226, 8240})
        EXPECT_TRUE(IsShiftTargetSkill(id)) << id;
    // 27, 459, 8225 and 8241 are the direct neighbours of the ids above; 444 and 8232 are gaps
    // between them.
    for (int id : {27, 444, 459, 8225, 8232, 8241})
        EXPECT_FALSE(IsShiftTargetSkill(id)) << id;
    for (int id : {11, 21, 2533, 2536, 5004})
        EXPECT_FALSE(IsCasterEffectSkill(id)) << id;
    // 10 and 22 enclose the pair 11 and 21, 2535 lies between two excluded ids, and 5003 comes
    // just before 5004.
    for (int id : {10, 22, 2535, 5003})
        EXPECT_TRUE(IsCasterEffectSkill(id)) << id;
}

TEST_F(Bridge, TheTownScriptAddsFacilitiesUntilItFails)
{
    CTownInfoMgr towns;
    // The first call shows the conversions: "12" is taken as a number and 7.9 is cut to 7. The
    // second has a type without a picture, and the third lacks its type, the third number after
    // the two texts. main returns what that call gave, which is how the message reaches Load.
    m_folder.Write("System/Towninfo.lub", R"(function main()
        AddTownInfo("town", "Gate", "12", 7.9, 6)
        AddTownInfo("town", "Odd", 1, 1, 99)
        return AddTownInfo("town", "Inn", 1, 2)
    end)");
    EXPECT_FALSE(towns.Load());
    EXPECT_THAT(m_boxes.Take(), ElementsAre("CTownInfoMgr: error found :3th argment is must number"));
    // The facilities added before the failure stay. The map name is cut at its first dot, so
    // "town.old.rsw" finds "town".
    EXPECT_THAT(towns.GetTownInfo("town.old.rsw", 0), FieldsAre("Gate", 12, 7, EndsWith("\\tulve.bmp")));
    EXPECT_EQ(towns.GetTownInfo("town", 1).icon, "");
    // An index past the last facility gives an empty entry at -1, -1 instead of a failure.
    EXPECT_THAT(towns.GetTownInfo("town", 2), FieldsAre("", -1, -1, ""));

    // Three stages can fail: main returns no text as its second value, main does not exist, or the
    // file does not compile.
    for (auto [script, fault] : {std::pair{"function main() return true end", "second return value is not string"},
                                 {"x = 1", "attempt to call"},
                                 {"function (", "Towninfo.lub:1"}}) {
        m_folder.Write("System/Towninfo.lub", script);
        EXPECT_FALSE(towns.Load());
        EXPECT_THAT(m_boxes.Take(), ElementsAre(HasSubstr(fault)));
    }
}

TEST_F(Bridge, AGlobalIsReadOnlyWithItsOwnType)
{
    Run("Digits = '12'  Jobs = {'7', 5}  Three = 3");
    // Unlike the results of Call, where "17" became 17, globals and table entries are not
    // converted: a text of digits read as a number gives -1, and a number read as text gives an
    // empty one.
    EXPECT_EQ(m_lua.GetGlobalNumber("Digits"), -1);
    EXPECT_EQ(m_lua.GetGlobalNumber("Three"), 3);
    EXPECT_EQ(m_lua.GetGlobalString("Three"), "");
    EXPECT_EQ(m_lua.GetGlobalTableInt("Jobs", 1), -1);
    EXPECT_EQ(m_lua.GetGlobalTableInt("Jobs", 2), 5);
    EXPECT_EQ(m_lua.GetGlobalTableString("Jobs", 2), "");
}
