// Which docked windows are linked to each other and so to the master.
#include "ProbeWnd.h"
#include "ui/framework/CSnapMgr.h"

namespace {

// Checks which docked windows the snap manager takes as linked, from nothing but where their
// rectangles lie. Place makes a window that the fixture owns, and a test then hands it to the
// manager as the master or as a docked window. TearDown clears the manager before the windows are
// destroyed, so that it holds none that is gone.
class Docking : public Probed {
protected:
    // Outside the manager, so that nothing but the test registers them.
    std::vector<std::unique_ptr<ProbeWnd>> m_windows;

    UIWindow* Place(const Rect& bounds)
    {
        // The reference stays good when the vector grows, because only the pointers move and not
        // the windows.
        ProbeWnd& window = *m_windows.emplace_back(std::make_unique<ProbeWnd>());
        window.Create(bounds.Extent());
        window.Move(bounds.Origin());
        return &window;
    }

    void TearDown() override
    {
        SnapMgr().Clear();
        m_windows.clear();
        Probed::TearDown();
    }
};

TEST_F(Docking, EdgesLinkOnlyWhereTheyMeetExactly)
{
    // The master covers x 100 to 200 and y 100 to 150, so a window at x 200 touches it and one at
    // 201 does not.
    const struct {
        const char* name;
        Rect other;
        bool linked;
    } cases[] = {
        {"side by side", {200, 120, 50, 50}, true},     {"corner to corner", {200, 150, 50, 50}, true},
        {"stacked below", {120, 150, 50, 50}, true},    {"stacked above", {120, 50, 50, 50}, true},
        {"one pixel apart", {201, 100, 50, 50}, false}, {"one pixel past the corner", {200, 151, 50, 50}, false},
    };
    for (const auto& each : cases) {
        // Windows of earlier cases live on in the fixture, but must not take part in this one.
        SnapMgr().Clear();
        UIWindow* master = Place({100, 100, 100, 50});
        UIWindow* other = Place(each.other);
        SnapMgr().SetMaster(master);
        SnapMgr().AddSnapWnd(other);
        EXPECT_EQ(SnapMgr().IsLinked(other), each.linked) << each.name;
        EXPECT_FALSE(SnapMgr().IsLinked(master)) << each.name;
    }
}

TEST_F(Docking, LinksGoThroughChainsAndOutliveTheMaster)
{
    UIWindow* first = Place({200, 100, 50, 50});
    SnapMgr().AddSnapWnd(first);
    UIWindow* master = Place({100, 100, 100, 50});
    SnapMgr().SetMaster(master);
    SnapMgr().SetMaster(first);
    EXPECT_TRUE(SnapMgr().IsMaster(master)) << "a docked window does not become the master";
    EXPECT_FALSE(SnapMgr().IsLinked(first)) << "the master joins without links";
    // The end of a drag works out the links of the moved window, here along x 200.
    SnapMgr().OnEndDrag(master);
    EXPECT_TRUE(SnapMgr().IsLinked(first));

    // Touches the lower edge of the first window at y 150 but starts 10 pixels right of the
    // master, so its only way there is through the first.
    UIWindow* chained = Place({210, 150, 40, 80});
    SnapMgr().AddSnapWnd(chained);
    EXPECT_TRUE(SnapMgr().IsLinked(chained));
    EXPECT_TRUE(SnapMgr().AreLinked(chained, master));
    EXPECT_FALSE(SnapMgr().AreLinked(first, first));

    SnapMgr().RemoveSnapWnd(master);
    EXPECT_FALSE(SnapMgr().IsLinked(first));
    EXPECT_TRUE(SnapMgr().AreLinked(first, chained));
    EXPECT_TRUE(SnapMgr().IsSnapWnd(chained));
}

} // namespace
