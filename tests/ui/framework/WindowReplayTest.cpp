// The sections that open a replay: the state of the open windows, the shop option and the reserved section.
#include "ProbeWnd.h"
#include "base/Chunks.h"

namespace {

using testing::ElementsAre;
using WindowSections = Probed;

// Keeps some bytes of its own for the replay, and notes what it gets back.
class KeepingWnd : public ProbeWnd {
public:
    // Handed out by copy, so saving does not use the bytes up and a second save would give the
    // same ones.
    Bytes kept{1, 2, 3};
    std::vector<Bytes> restored;

    std::vector<uint8_t> GetSaveData() override { return kept; }

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override
    {
        // The argument points to bytes held elsewhere, so a copy is stored. The message still goes
        // on to ProbeWnd, which keeps its own record in messages.
        if (msg == WindowMsg::RestoreState)
            restored.push_back(*args[0].Ptr<Bytes>());
        return ProbeWnd::OnMsg(sender, msg, args);
    }
};

// Gives the number of bytes the section took up, closing header included, or -1 when the data does
// not begin with the opening tag 20000.
int Load(std::span<const uint8_t> section)
{
    return WindowMgr().LoadWindowStates(section);
}

TEST_F(WindowSections, TheWindowsWhoseStateIsKeptOpenAgainWithTheirBytes)
{
    WindowMgr().Register<KeepingWnd>(WindowId::Choose);
    WindowMgr().MakeWindow(WindowId::SayDialog);
    WindowMgr().MakeWindow(WindowId::Choose);
    WindowMgr().MakeWindow(WindowId::Inventory); // keeps no state in a replay
    // A mark is a bare header of 6 bytes, and the Choose chunk adds its 3 bytes to such a header,
    // so this section is 6 + 6 + 9 + 6 = 27 bytes long.
    const Bytes section = WindowMgr().SaveWindowStates();
    EXPECT_EQ(section, ChunkWriter().Mark(20000).Mark(20116).Chunk(20117, Bytes{1, 2, 3}).Mark(20001).Take())
        << "a window without bytes still gets its chunk";

    // All windows go first, so the ones found open below can only come from the section.
    WindowMgr().RemoveAllWindows();
    EXPECT_EQ(Load(section), static_cast<int>(section.size()));
    EXPECT_TRUE(WindowMgr().IsOpen(WindowId::SayDialog));
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::Inventory));
    auto* choice = WindowMgr().GetWindow<KeepingWnd>(WindowId::Choose);
    ASSERT_TRUE(choice);
    EXPECT_THAT(choice->restored, ElementsAre(Bytes{1, 2, 3}));
    EXPECT_THAT(WindowMgr().GetWindow<ProbeWnd>(WindowId::SayDialog)->messages, testing::Not(testing::Contains("123")))
        << "nothing to restore from an empty chunk";
}

TEST_F(WindowSections, AChunkOfAnotherTagIsPassedOverWhole)
{
    // Its bytes would read as a chunk that opens the inventory.
    const Bytes inside = ChunkWriter().Mark(20108).Take();
    // The foreign chunk is a 6-byte header with a 6-byte payload, which makes the section 24
    // bytes. A loader that skipped just the header would land on the 20108 chunk and open the
    // inventory.
    const Bytes section = ChunkWriter().Mark(20000).Chunk(30000, inside).Mark(20001).Take();
    EXPECT_EQ(Load(section), static_cast<int>(section.size()));
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::Inventory));

    const Bytes cut = ChunkWriter().Mark(20000).Mark(20116).Take();
    EXPECT_EQ(Load(cut), 12) << "without its closing chunk the section ends with the data";
    EXPECT_TRUE(WindowMgr().IsOpen(WindowId::SayDialog));
}

// The opening chunk holds nothing: whatever length a writer gave it, the section's chunks follow its header.
TEST_F(WindowSections, TheChunksFollowTheOpeningHeaderWhateverItsLength)
{
    const Bytes inner = ChunkWriter().Mark(20108).Take();
    // The 6 bytes claimed by the opening chunk are read as the next chunk, the opposite of how an
    // unknown tag is treated. All 18 bytes count as used.
    const Bytes section = ChunkWriter().Chunk(20000, inner).Mark(20001).Take();
    EXPECT_EQ(Load(section), static_cast<int>(section.size()));
    EXPECT_TRUE(WindowMgr().IsOpen(WindowId::Inventory));

    const Bytes options = ChunkWriter().Chunk(25000, ChunkWriter().U32(25010, 7).Take()).Mark(25001).Take();
    EXPECT_EQ(WindowMgr().LoadUiOptions(options), static_cast<int>(options.size()));
    EXPECT_EQ(WindowMgr().m_layout.dragAll, 7);
}

// The closing chunk holds nothing too: the section ends right after its header, whatever length it claims.
TEST_F(WindowSections, TheSectionEndsAtTheClosingHeaderWhateverItsLength)
{
    UIWindowMgr& manager = WindowMgr();
    const Bytes claimed{1, 2, 3};
    // Three bytes follow each closing header, 15 in all, yet each loader reports 12, two headers
    // of 6. A caller that moves on by the result would stand on those three bytes.
    EXPECT_EQ(Load(ChunkWriter().Mark(20000).Chunk(20001, claimed).Take()), 12);
    EXPECT_EQ(manager.LoadUiOptions(ChunkWriter().Mark(25000).Chunk(25001, claimed).Take()), 12);
    EXPECT_EQ(manager.LoadReservedSection(ChunkWriter().Mark(26000).Chunk(26001, claimed).Take()), 12);
}

TEST_F(WindowSections, EachSectionIsKnownByItsOpeningTag)
{
    UIWindowMgr& manager = WindowMgr();
    // No data and a section that starts with its closing tag both give -1, while an opening
    // followed at once by a closing is valid.
    EXPECT_EQ(Load({}), -1);
    EXPECT_EQ(Load(ChunkWriter().Mark(20001).Take()), -1);
    EXPECT_EQ(Load(ChunkWriter().Mark(20000).Mark(20001).Take()), 12);

    manager.m_layout.dragAll = 1;
    EXPECT_EQ(manager.SaveUiOptions(), ChunkWriter().Mark(25000).U32(25010, 1).Mark(25001).Take());
    const Bytes options = ChunkWriter().Mark(25000).U32(25010, 9).Mark(25001).Take();
    EXPECT_EQ(options.size(), 22u);
    // Reset to 0 so that the 9 saved afterwards must have come from the loaded section.
    manager.m_layout.dragAll = 0;
    EXPECT_EQ(manager.LoadUiOptions(options), 22);
    EXPECT_EQ(manager.SaveUiOptions(), options) << "the recorded value comes back as it was";
    EXPECT_EQ(manager.LoadUiOptions(manager.SaveReservedSection()), -1);

    const Bytes reserved = manager.SaveReservedSection();
    EXPECT_EQ(reserved.size(), 12u);
    EXPECT_EQ(manager.LoadReservedSection(reserved), 12);
    // Tag 7 is skipped by its length: 6 + (6 + 2) + 6 = 20.
    EXPECT_EQ(manager.LoadReservedSection(ChunkWriter().Mark(26000).Chunk(7, Bytes{26, 1}).Mark(26001).Take()), 20);
}

TEST_F(WindowSections, TheTableSaysWhichWindowsTakePart)
{
    const auto count = [](ReplayKind kind) {
        int ids = 0;
        for (int id = 0; id < 300; ++id)
            ids += WindowMgr().IsReplayRecorded(kind, static_cast<WindowId>(id));
        return ids;
    };
    EXPECT_EQ(count(ReplayKind::Interactive), 300) << "outside playback every window answers";
    // Loading a playback changes the answer to the same query: for Interactive the count falls
    // from 300 to 240.
    LoadPlayback();
    EXPECT_EQ(count(ReplayKind::Interactive), 284 - 44);
    EXPECT_EQ(count(ReplayKind::Drops), 18);
    EXPECT_EQ(count(ReplayKind::EditTexts), 27);
    EXPECT_EQ(count(ReplayKind::State), 37);
}

} // namespace
