// The resource cache, with a type that holds its file's text.
#include "core/ResMgr.h"

#include "base/Report.h"
#include "support/SteppedClock.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <thread>

using testing::ElementsAre;

namespace {

// "bad" is refused; "needs NAME" holds another resource, as a model holds its textures.
struct TextRes : CRes {
    // Counts refused files too. A "needs" file acquires the other one from within its own load, so
    // the manager must allow loads to nest.
    bool Load(ByteView bytes) override
    {
        ++loads;
        text = bytes.Text(0);
        if (text.starts_with("needs "))
            needed = ResMgr().Acquire<TextRes>(text.substr(6));
        return text != "bad";
    }

    // Shared by all objects, and atomic because two threads load in the last test.
    static inline std::atomic<int> loads = 0;
    std::string text;
    // Keeps the other resource locked for as long as this one lives.
    ResRef<TextRes> needed;
};

struct OtherRes : CRes {
    bool Load(ByteView) override { return true; }
};

// Two extensions share TextRes and its Texts folder, while gat belongs to another type and has no
// folder of its own. The manager is declared last, so it is destroyed before the clock and the
// folder.
class Resources : public testing::Test {
protected:
    Resources()
    {
        for (const char* extension : {"txt", "ini"})
            m_resources.RegisterType<TextRes>(extension, "Texts\\");
        m_resources.RegisterType<OtherRes>("gat");
        m_folder.Write("data/texts/a.txt", "A");
        m_folder.Write("data/texts/b.txt", "needs a.txt");
        m_folder.Write("data/town.gat", "");
    }

    SteppedClock m_clock;
    TempClientFolder m_folder;
    CResMgr m_resources;
};

TEST_F(Resources, EverySpellingSharesOneLoad)
{
    TextRes* first = ResMgr().Get<TextRes>("A.TXT");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->GetName(), "a.txt");
    // The type's folder may be written out or left out, and ".." is folded away. All these
    // spellings lead to the one object, stored as a.txt.
    EXPECT_EQ(ResMgr().Get("texts/a.txt"), first);
    EXPECT_EQ(ResMgr().Get("sub\\..\\a.txt"), first);
    EXPECT_EQ(TextRes::loads, 1);

    // Asking for the wrong type gives nothing and must not leave a lock behind, or the resource
    // could not expire.
    EXPECT_FALSE(ResMgr().Acquire<OtherRes>("a.txt"));
    EXPECT_FALSE(first->IsLocked());

    m_folder.Write("skin/blue/a.txt", "skinned");
    // Two steps up lead from data/texts to the client folder. The file has the same last name as
    // the cached a.txt but must not be mistaken for it.
    EXPECT_EQ(ResMgr().Get<TextRes>("..\\..\\skin\\blue\\a.txt")->text, "skinned");
}

TEST_F(Resources, FaultsAreReportedOnceAndALateFileIsFound)
{
    std::vector<std::string> reports;
    SetReportSink([&](std::string_view line) { reports.emplace_back(line); });
    m_folder.Write("data/texts/bad.txt", "bad");
    // Asking again in each frame must not repeat a report. The empty name, the unknown extension
    // and IsExist report nothing at all.
    for (int frame = 0; frame < 3; ++frame) {
        for (const char* name : {"late.txt", "bad.txt", "", "a.unknown"})
            EXPECT_FALSE(ResMgr().Get(name));
        EXPECT_FALSE(ResMgr().IsExist("quiet.txt"));
    }
    SetReportSink({});
    EXPECT_THAT(reports,
                ElementsAre("ResourceError : Can't find file late.txt", "ResourceError : Can't read file bad.txt"));
    // The refusal of bad.txt is remembered, so it is not loaded again in later frames.
    EXPECT_EQ(TextRes::loads, 1);

    // A missing file, by contrast, is looked for again, though it was reported only once.
    m_folder.Write("data/texts/late.txt", "here");
    EXPECT_TRUE(ResMgr().Get("late.txt"));
}

TEST_F(Resources, TheNameTableStandsInForMissingFiles)
{
    m_folder.Write("data/resNameTable.txt",
                   "// Copy.gat#wrong.gat#\r\nCopy.gat#Town.gat#\r\nalias.txt#a.txt#\nb.txt#a.txt#");
    ASSERT_TRUE(ResMgr().ReadNameTable("resNameTable.txt"));
    EXPECT_TRUE(ResMgr().IsExist("copy.gat"));
    EXPECT_EQ(ResMgr().Get<TextRes>("alias.txt")->text, "A");
    // b.txt exists, so its own file wins over its line in the table.
    EXPECT_EQ(ResMgr().Get<TextRes>("b.txt")->text, "needs a.txt");
    // Maps are looked up by their gat name, with or without an extension. The answer keeps the
    // form of the question, and a name not in the table comes back unchanged.
    EXPECT_EQ(ResMgr().GetRealMapName("copy"), "town");
    EXPECT_EQ(ResMgr().GetRealMapName("COPY.rsw"), "town.rsw");
    EXPECT_EQ(ResMgr().GetRealMapName("Field"), "Field");
}

TEST_F(Resources, ABorrowedFileIsReadForTheCallAloneUnlessItIsCached)
{
    {
        const auto loan = ResMgr().Borrow<TextRes>("a.txt");
        ASSERT_TRUE(loan.Get());
        EXPECT_EQ(loan.Get()->text, "A");
        // The loan owns what it loaded, and nothing enters the cache.
        EXPECT_EQ(ResMgr().CachedCount(), 0u);
    }
    EXPECT_FALSE(ResMgr().Borrow<TextRes>("missing.txt").Get());
    EXPECT_FALSE(ResMgr().Borrow<OtherRes>("a.txt").Get()) << "of another type";

    TextRes* cached = ResMgr().Get<TextRes>("a.txt");
    const int loads = TextRes::loads;
    // Now that the file is cached, the loan lends that same object without loading, and locks it
    // against unloading.
    const auto loan = ResMgr().Borrow<TextRes>("A.TXT");
    EXPECT_EQ(loan.Get(), cached);
    EXPECT_EQ(TextRes::loads, loads);
    ResMgr().UnloadUnlocked();
    EXPECT_EQ(ResMgr().CachedCount(), 1u) << "held while it is borrowed";
}

TEST_F(Resources, OnlyUnlockedAndUnusedOnesExpire)
{
    ResRef<TextRes> held = ResMgr().Get<TextRes>("a.txt");
    ResMgr().Get("town.gat");
    const auto countAfter = [&](uint32_t milliseconds) {
        m_clock.Advance(milliseconds);
        ResMgr().UnloadExpired();
        return ResMgr().CachedCount();
    };
    EXPECT_EQ(countAfter(14999), 2u);
    // Merely asking whether it exists counts as a use, so town.gat survives another 14999 ms and
    // goes at 15000. The text is older still but stays, because it is held.
    ResMgr().IsExist("town.gat");
    EXPECT_EQ(countAfter(14999), 2u);
    EXPECT_EQ(countAfter(1), 1u);

    // Neither unloading by name of the object nor by extension removes a resource that is locked.
    ResMgr().Unload(held.Get());
    ResMgr().UnloadByExt("txt");
    EXPECT_EQ(held->text, "A");
    // Letting go starts the 15000 ms afresh, although the text was last asked for long before.
    held = {};
    EXPECT_EQ(countAfter(14999), 1u) << "unlocking counts as a use";
    EXPECT_EQ(countAfter(1), 0u);
}

TEST_F(Resources, AnExtensionUnloadsItsWholeType)
{
    m_folder.Write("data/texts/c.ini", "C");
    ResMgr().Get("town.gat");
    ResMgr().Get("a.txt");
    ResMgr().Get("c.ini");
    // The extension only selects the type. Both ini and txt belong to TextRes, so a.txt goes as
    // well and town.gat is left.
    ResMgr().UnloadByExt("INI");
    EXPECT_EQ(ResMgr().CachedCount(), 1u) << "a.txt is of the same type";
    ResMgr().UnloadByExt("png");
    EXPECT_EQ(ResMgr().CachedCount(), 1u);
}

TEST_F(Resources, HoldersAreDroppedBeforeWhatTheyHold)
{
    ResMgr().Get("town.gat");
    ResMgr().Get("b.txt");
    ResMgr().UnloadByExt("GAT");
    // Loading b.txt brought in a.txt, so two remain without the map.
    EXPECT_EQ(ResMgr().CachedCount(), 2u);
    // At first a.txt is locked by b.txt. One call must remove both, so dropping the holder has to
    // free what it held within the same call.
    ResMgr().UnloadUnlocked();
    EXPECT_EQ(ResMgr().CachedCount(), 0u);

    // Locked for good: the sanitizer watches the order in which the manager's end deletes this chain.
    for (int link = 0; link < 8; ++link)
        m_folder.Write(fmt::format("data/texts/{}.txt", link), link ? fmt::format("needs {}.txt", link - 1) : "end");
    // Loading 7 pulls in the links down to 0, each holding the next lower one.
    ResMgr().Get("7.txt")->Lock();
}

TEST_F(Resources, TheLoadingThreadKeepsWhatItAcquires)
{
    std::atomic<bool> done = false;
    std::thread loader([&] {
        // The reference from Acquire lasts to the end of the expression and keeps b.txt, which in
        // turn keeps a.txt, while the main thread unloads all that is unlocked.
        for (int round = 0; round < 300; ++round)
            EXPECT_EQ(ResMgr().Acquire<TextRes>("b.txt")->needed->text, "A");
        done = true;
    });
    while (!done) {
        EXPECT_EQ(ResMgr().Acquire<TextRes>("a.txt")->text, "A");
        ResMgr().UnloadUnlocked();
    }
    loader.join();
}

} // namespace
