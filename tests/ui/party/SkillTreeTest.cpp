// The skill window: its tabs, planning raises in the tree and in the list, applying and resetting them.
#include "graphics/CDC.h"
#include "resource/ActRes.h"
#include "sample/kit/Writers.h"
#include "session/CSession.h"
#include "session/CUIResourceMgr.h"
#include "support/InGame.h"
#include "support/WindowPlay.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/party/UINewSkillListWnd.h"

#include <algorithm>
#include <ranges>

namespace {

using testing::ElementsAre;

constexpr int kAcolyte = 4;
constexpr int kWayfaring = 1, kMend = 28, kFleetFoot = 29;
constexpr uint16_t kSkillUpPacket = 0x0112;

// The tests start from an acolyte with 5 skill points and three skills: Wayfaring 9, which can't
// be raised, Mend 1 and Fleet Foot 0. A click in the window plans raises in its own lists and
// point count; requests go out only when Apply is answered with Yes. A test that needs another
// starting state changes the session first and then calls Open().
class SkillTree : public InGame {
protected:
    SkillTree() { m_realWindows = {WindowId::SkillTree}; }

    void SetUp() override
    {
        InGame::SetUp();
        Session().m_player.look.job = kAcolyte;
        Session().m_status.skillPoint = 5;
        Receive(Skills({{kWayfaring, 9, false}, {kMend, 1, true}, {kFleetFoot, 0, true}}));
        ClearRecords();
    }

    struct Learned {
        int id, level;
        bool upgradable;
        uint32_t type = 16;
    };
    // Builds the server's skill list, so the skills enter the session the way they do in play.
    // Each entry takes 37 bytes: 2 + 4 + 2 + 2 + 2, a blank name of 24 and 1 for upgradable.
    static Packet Skills(std::initializer_list<Learned> skills)
    {
        Packet packet(0x010f);
        for (const Learned& skill : skills)
            packet.U16(skill.id).U32(skill.type).U16(skill.level).U16(10).U16(9).Text("", 24).U8(skill.upgradable);
        return packet;
    }

    UINewSkillListWnd& Open()
    {
        WindowMgr().MakeWindow(WindowId::SkillTree);
        Frames();
        return Window();
    }
    static UINewSkillListWnd& Window() { return *WindowMgr().GetWindow<UINewSkillListWnd>(WindowId::SkillTree); }
    static Point Cell(int cell) { return Window().GetGlobalCoor(Window().CellIcon(cell) + Point{12, 8}); }

    std::vector<int> Raised() const
    {
        std::vector<int> ids;
        for (const Bytes& bytes : Sent(kSkillUpPacket))
            ids.push_back(PacketView(bytes).U16(2));
        return ids;
    }
};

TEST_F(SkillTree, EachTabShowsItsOwnTierAndANewTierGoesBeforeTheOtherSkills)
{
    SkillList& first = Session().m_skills.skillTreeList[0];
    // A copy, since first refers to the session's own list, which the next line empties.
    const SkillList kept = first;
    first.Clear();
    Session().m_skills.skillTreeList[2] = kept;
    UINewSkillListWnd& window = Open();
    EXPECT_THAT(window.TabTiers(), ElementsAre(2, UINewSkillListWnd::kOtherSkills));
    EXPECT_EQ(window.GetTabList(0).Size(), kept.Size());

    first = kept;
    window.SendMsg(nullptr, WindowMsg::Refresh);
    EXPECT_THAT(window.TabTiers(), ElementsAre(0, 2, UINewSkillListWnd::kOtherSkills));
    EXPECT_EQ(window.CurrentTab(), 0) << "a tier that gains its tab comes into view";

    window.SendMsg(nullptr, WindowMsg::RefreshItems); // the skill list that follows
    ASSERT_TRUE(Session().m_skills.skillTreeViewList.IsEmpty());
    // The message takes the tab's position, not its tier: position 1 is tier 2 here.
    window.SendMsg(nullptr, WindowMsg::TabSelected, 1);
    window.SendMsg(nullptr, WindowMsg::Refresh);
    EXPECT_EQ(window.CurrentTab(), 1) << "without a new tier the tier in view stays";
    window.SendMsg(nullptr, WindowMsg::TabSelected, 2);
    EXPECT_EQ(window.CurrentTab(), 1) << "an empty tab cannot be chosen";
    // From tab 1 the next one is the empty tab 2, so the key goes on and wraps round to 0.
    Press(Key::Tab);
    EXPECT_EQ(window.CurrentTab(), 0) << "Tab passes over it";
}

TEST_F(SkillTree, ATreeCellIsHitOnItsIconAndTheFirstRowFromTheTopOfTheArea)
{
    const UINewSkillListWnd& window = Open();
    // Cell 0 ends at x 100 and y 58; one pixel further is a miss. {149, 102} lies one column right
    // and one row down and is cell 8, which gives 7 cells to a row. {81, 30} is above the icon,
    // but its negative row offset is cut to 0 and still hits the first row.
    const struct {
        Point at;
        int cell;
    } cases[] = {{{81, 49}, 0},   {{81, 58}, 0}, {{81, 59}, -1}, {{100, 49}, 0}, {{101, 49}, -1},
                 {{149, 102}, 8}, {{81, 30}, 0}, {{75, 49}, -1}, {{505, 49}, -1}};
    for (const auto& [at, cell] : cases) // rows are counted from the icons, with the division cut towards zero
        EXPECT_EQ(window.GetCellAt(at), cell) << at.x << ", " << at.y;
}

TEST_F(SkillTree, ClickPlansTheNeededLevelsFirstAndApplySendsOneRequestPerLevel)
{
    UINewSkillListWnd& window = Open();
    MoveMouse(Cell(8)); // Fleet Foot needs Mend at 3
    Frames();
    Click(Cell(8));
    // Mend goes from 1 to 3 for 2 points and Fleet Foot from 0 to 1 for one more: 5 - 3 = 2. Apply
    // later sends them in that order, the needed levels first.
    EXPECT_EQ(window.FreePoints(), 2);
    EXPECT_EQ(window.GetTabList(0).Copy(kMend).m_level, 3);
    EXPECT_EQ(window.GetTabList(0).Copy(kFleetFoot).m_level, 1);

    m_boxAnswer = ButtonId::No;
    ClickButton(*this, WindowId::SkillTree, ButtonId::Apply);
    EXPECT_THAT(Raised(), testing::IsEmpty()) << "declining keeps the plan";
    EXPECT_EQ(window.FreePoints(), 2);
    m_boxAnswer = ButtonId::Yes;
    ClickButton(*this, WindowId::SkillTree, ButtonId::Apply);
    EXPECT_THAT(Raised(), ElementsAre(kMend, kMend, kFleetFoot));
}

TEST_F(SkillTree, AClickInTheTreeRaisesOnlyASkillThatTheScriptLetsBeClicked)
{
    // Set before the window opens, because the tabs are built from the session's lists.
    Session().m_skills.skillTreeList[0].Find(kFleetFoot)->m_raiseFlag = false;
    UINewSkillListWnd& window = Open();
    MoveMouse(Cell(8));
    Frames();
    Click(Cell(8));
    // The refused click plans nothing at all, not even the levels of Mend that Fleet Foot would
    // need.
    EXPECT_EQ(window.FreePoints(), 5);
    EXPECT_EQ(window.GetTabList(0).Copy(kMend).m_level, 1);
}

// A planned level is not learned yet: without a chosen use level the mode looks the learned one up.
TEST_F(SkillTree, ADoubleClickUsesTheLearnedLevelWhileARaiseIsPlanned)
{
    constexpr uint32_t kOnSelf = 4;
    Receive(Skills({{kWayfaring, 9, false}, {kMend, 1, true}, {kFleetFoot, 1, true, kOnSelf}}));
    UINewSkillListWnd& window = Open();
    MoveMouse(Cell(8));
    Frames();
    DoubleClick(Cell(8)); // each of its clicks plans a raise
    // Two clicks take the plan from 1 to 3, while the packet must carry the learned 1, since no
    // raise has been sent yet.
    ASSERT_EQ(window.GetTabList(0).Copy(kFleetFoot).m_level, 3);
    const std::vector<Bytes> used = Sent(0x083c);
    ASSERT_EQ(used.size(), 1u);
    EXPECT_EQ(PacketView(used[0]).U16(2), 1) << "level";
    EXPECT_EQ(PacketView(used[0]).U16(4), kFleetFoot);
}

TEST_F(SkillTree, ResetPutsBackThePointsAndLevels)
{
    UINewSkillListWnd& window = Open();
    MoveMouse(Cell(1));
    Frames();
    Click(Cell(1));
    ASSERT_EQ(window.FreePoints(), 4);
    ClickButton(*this, WindowId::SkillTree, ButtonId::Reset);
    EXPECT_EQ(window.FreePoints(), 5);
    EXPECT_EQ(window.GetTabList(0).Copy(kMend).m_level, 1);
}

TEST_F(SkillTree, TheArrowsChooseAUseLevelFromOneToTheLearnedLevel)
{
    Receive(Skills({{kWayfaring, 9, false}, {kMend, 3, true}, {kFleetFoot, 0, true}}));
    Open();
    constexpr int kMendCell = 1;
    // The buttons are numbered by cell: the lower arrow has the cell's own number and the higher
    // one 42 more, so Mend's are 1 and 43.
    const ButtonId lower{kMendCell}, higher{42 + kMendCell};
    // The rounds build on one another: up to the learned 3, four times down but stopping at 1,
    // then up to 2.
    for (auto [arrow, times, level] : {std::tuple{higher, 2, 3}, {lower, 4, 1}, {higher, 1, 2}}) {
        for (int time = 0; time < times; ++time)
            ClickButton(*this, WindowId::SkillTree, arrow);
        EXPECT_EQ(Session().GetSkillUseLevel(kMend), level);
    }
}

TEST_F(SkillTree, MinimiseSwitchesToTheListWhoseHeightGoesInRows)
{
    UINewSkillListWnd& window = Open();
    ClickButton(*this, WindowId::SkillTree, ButtonId::Minimize);
    EXPECT_FALSE(window.IsTreeMode());
    EXPECT_EQ(window.Width(), 280);
    // A height of 330 goes to the next whole row, 336, and 500 is held at the limit of 400.
    for (auto [asked, given] : {std::pair{330, 336}, {500, 400}}) {
        window.SendMsg(nullptr, WindowMsg::Resize, ResizeEdge::Bottom, 280, asked);
        EXPECT_EQ(window.Height(), given) << asked;
    }
    // 336 was accepted from the bottom edge just before, so only the edge can be the reason that
    // the height stays at 400.
    window.SendMsg(nullptr, WindowMsg::Resize, ResizeEdge::BottomRight, 280, 336);
    EXPECT_EQ(window.Height(), 400) << "a request from another edge than its grip's";
    ClickButton(*this, WindowId::SkillTree, ButtonId::Minimize);
    EXPECT_EQ(window.Extent(), (Size{560, 400}));
}

TEST_F(SkillTree, ListRaisesOnEveryTabAreSent)
{
    SkillList& first = Session().m_skills.skillTreeList[0];
    SkillList& second = Session().m_skills.skillTreeList[1];
    // Append comes before Remove: Find points into the first list, and the entry must be copied
    // while it is still there.
    second.Append(*first.Find(kMend));
    first.Remove(kMend);
    Session().m_options.simpleSkillWnd = true;
    UINewSkillListWnd& window = Open();
    ASSERT_THAT(window.TabTiers(), ElementsAre(0, 1, UINewSkillListWnd::kOtherSkills));
    window.SendMsg(nullptr, WindowMsg::TabSelected, 0);
    for (int tab : {0, 1}) {
        window.SendMsg(nullptr, WindowMsg::TabSelected, tab);
        const SkillList& list = window.GetTabList(tab);
        for (int row = 0; row < list.Size(); ++row) {
            // The command counts rows of the tab in view. Fleet Foot is raised on tab 0 and Mend
            // on tab 1, and Apply must send both although only tab 1 is in view by then.
            if (list.CopyAt(row).m_upgradable)
                window.SendMsg(nullptr, WindowMsg::Command, ButtonId(static_cast<int>(ButtonId::SkillUp) + row));
        }
    }
    m_boxAnswer = ButtonId::Yes;
    ClickButton(*this, WindowId::SkillTree, ButtonId::Apply);
    // Exactly one of each: a raise from the list doesn't add the Mend levels that a click in the
    // tree would plan for Fleet Foot.
    EXPECT_THAT(Raised(), testing::UnorderedElementsAre(kFleetFoot, kMend));
}

// Between the sitting figure's steps the tree keeps its surface; a new look, or a redraw that waits, paints it again.
TEST_F(SkillTree, TheTreeIsPaintedAgainWhenItsFigureOrItsCellsChange)
{
    UINewSkillListWnd& window = Open();
    Frames();
    CDC& surface = *window.Surface();
    const Rect row{0, 304, window.Width(), 1}; // across the figure's corner
    Argb mark;
    const auto marked = [&] {
        const auto pixels = surface.Pixels().Pixels().subspan(static_cast<size_t>(row.y * window.Width()), row.width);
        return std::ranges::count(pixels, mark);
    };
    for (auto change : std::initializer_list<void (*)()>{
             [] { Session().m_player.look.sex ^= 1; },
             [] { Window().SendMsg(nullptr, WindowMsg::RefreshItems); },
         }) {
        surface.Clear(row, Bgr(0x563412));
        // The mark is painted straight into the surface and lasts until the tree is painted again.
        // Its colour is read back, so the count compares pixels in the form in which the surface
        // holds them.
        mark = surface.Pixels().At(row.Origin());
        ASSERT_EQ(marked(), row.width);
        Frames(2);
        EXPECT_EQ(marked(), row.width) << "painted again unchanged";
        change();
        Frames();
        EXPECT_LT(marked(), row.width) << "not painted after a change";
    }
}

// The sitting figure lays its body's picture at the image's own size and offset from its corner, whatever the scale of
// the picture's layer.
TEST_F(SkillTree, TheFigureKeepsItsImageSizeWhateverItsLayersScale)
{
    constexpr Size kImage{10, 10};
    constexpr Argb kBodyColour{0xFF2C5A7E};
    sample::SpriteData sprite;
    sprite.palette[1] = kBodyColour;
    sprite.paletteImages.push_back({kImage, Bytes(kImage.width * kImage.height, 1)});
    ActData act;
    act.actions.resize(24);
    // The layer asks for double size and an offset of {-5, -10}; its picture is 10 by 10 pixels of
    // palette entry 1, a colour the test can search for.
    act.actions[23].motions = {{.layers = {{.x = -5, .y = -10, .spriteIndex = 0, .scaleX = 2, .scaleY = 2}}}};
    const auto onDisk = [](std::string name) {
        std::ranges::replace(name, '\\', '/');
        return "data/sprite/" + name;
    };
    CharacterLook& look = Session().m_player.look;
    look.headStyle = look.headStyle == 1 ? 2 : 1; // a head the world has not loaded
    m_folder.Write(onDisk(UIResourceMgr().GetBodyPath(SpriteFile::Spr, look.job, look.sex)), sample::WriteSpr(sprite));
    m_folder.Write(onDisk(UIResourceMgr().GetBodyPath(SpriteFile::Act, look.job, look.sex)), sample::WriteAct(act));
    // The same act is used again for the head, so the body's file has to be written before its
    // motion is replaced.
    act.actions[23].motions = {{}}; // and no head over it
    m_folder.Write(onDisk(UIResourceMgr().GetHeadPath(SpriteFile::Act, look.sex, look.headStyle)),
                   sample::WriteAct(act));

    UINewSkillListWnd& window = Open();
    ASSERT_TRUE(window.IsTreeMode());
    const Image& pixels = window.Surface()->Pixels();
    // The box starts inside out, so the first matching pixel sets all four edges; with none it
    // stays so and can't equal the expected one. Right and bottom lie one past the last pixel.
    int left = pixels.Width(), top = pixels.Height(), right = 0, bottom = 0;
    for (int y = 0; y < pixels.Height(); ++y)
        for (int x = 0; x < pixels.Width(); ++x)
            if (pixels.At({x, y}) == kBodyColour) {
                left = std::min(left, x), top = std::min(top, y);
                right = std::max(right, x + 1), bottom = std::max(bottom, y + 1);
            }
    // In a window 400 high this is {43, 365, 10, 10}; with the layer's scale obeyed, the picture
    // would be 20 by 20.
    EXPECT_EQ(Rect::FromEdges(left, top, right, bottom),
              (Rect{48 - 5, window.Height() - 25 - 10, kImage.width, kImage.height}));
}

} // namespace
