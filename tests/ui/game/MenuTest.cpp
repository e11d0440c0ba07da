// The context menu, the drop-down window and the picture menu.
#include "../controls/Panel.h"
#include "core/ModeMsg.h"
#include "support/WindowPlay.h"
#include "ui/framework/Popups.h"
#include "ui/framework/UIPicture.h"
#include "ui/game/UIMenuWnd.h"

namespace {

struct Menus : Panel {
    static constexpr WindowId kOwner = WindowId::ChatRoomMake;
    ProbeWnd* m_owner = nullptr;

    void SetUp() override
    {
        Panel::SetUp();
        WindowMgr().Register<UIMenuWnd>(WindowId::Menu);
        WindowMgr().Register<UIComboBoxWnd>(WindowId::ComboBox);
        WindowMgr().Register<UIImgMenuWnd>(WindowId::ImgMenu);
        m_owner = Make(kOwner);
        m_owner->messages.clear();
    }
};

TEST_F(Menus, ASeparatorIsNeitherCountedNorChosen)
{
    for (WindowId owner : {kOwner, WindowId::NoOwner}) {
        MoveMouse({600, 50});
        EXPECT_EQ(OpenContextMenu(owner, {"A", "-", "B"})->Bounds(), (Rect{601, 51, 26, 35}));
        Click({610, 51 + 17});
        EXPECT_TRUE(WindowMgr().IsOpen(WindowId::Menu));
        Click({610, 51 + 33});
        EXPECT_FALSE(WindowMgr().IsOpen(WindowId::Menu));
    }
    EXPECT_THAT(m_owner->messages, ElementsAre("48 1"));
    EXPECT_THAT(ModeGot(ModeMsg::MenuSelected), ElementsAre(1));
}

// Only NoOwner hands the choice to the mode: an owner that is not open hears nothing, and the menu still closes. A
// menu made taller than its entries gives the rest of its height to the last one.
TEST_F(Menus, AChoiceForAnOwnerThatIsNotOpenIsDropped)
{
    MoveMouse({600, 50});
    OpenContextMenu(WindowId::Exchange, {"A", "B"})->Resize({40, 60});
    Click({610, 51 + 50});
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::Menu));
    EXPECT_THAT(ModeGot(ModeMsg::MenuSelected), ElementsAre());
    MoveMouse({600, 50});
    OpenContextMenu(WindowId::NoOwner, {"A", "B"})->Resize({40, 60});
    Click({610, 51 + 50});
    EXPECT_THAT(ModeGot(ModeMsg::MenuSelected), ElementsAre(1));
    EXPECT_THAT(m_owner->messages, ElementsAre());
}

// The pointer is followed by 7-pixel entries, two to an item: the lower half of an item paints the menu again, and
// the band stays behind the whole item.
TEST_F(Menus, TheHoverBandCoversTheItemUnderEitherHalf)
{
    MoveMouse({600, 50});
    UIWindow& menu = *OpenContextMenu(kOwner, {"A", "-", "B"});
    const Rect bandOfB{3, 22, menu.Width() - 6, 12};
    MoveMouse(menu.GetGlobalCoor({5, 26}));
    EXPECT_EQ(Painted(menu, GetColorChip(6, 2)), bandOfB);
    const auto toLowerHalf = [&] { MoveMouse(menu.GetGlobalCoor({5, 29})); };
    ExpectPaintedOnlyOnChange(*this, menu, {menu.Width() - 2, 30}, toLowerHalf, "the pointer moved to B's lower half");
    EXPECT_EQ(Painted(menu, GetColorChip(6, 2)), bandOfB);
}

TEST_F(Menus, AtTheEdgeAMenuSlidesOrFlips)
{
    MoveMouse({1014, 50});
    EXPECT_EQ(OpenContextMenu(kOwner, {"A"})->Bounds().Right(), 1024);
    EXPECT_EQ(OpenContextMenu(kOwner, {"A"}, MenuAtEdge::Flips)->Bounds().Right(), 1013);
    EXPECT_EQ(OpenContextMenu(kOwner, {}), nullptr);
}

TEST_F(Menus, ADropDownClosesOnAChoiceOrAClickElsewhere)
{
    const auto open = [] { return OpenDropDown(kOwner, {600, 50, 74, 48}, {"a", "b"}, 1); };
    open();
    Press(Key::Up);
    Press(Key::Return);
    open();
    Click({610, 50 + 40});
    open()->SendMsg(nullptr, WindowMsg::Cancel);
    Click({900, 700});
    EXPECT_THAT(m_owner->messages, ElementsAre("39 0", "39 -1"));
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::ComboBox));
}

TEST_F(Menus, APictureMenuReportsAnEnabledItemWithItsOwnId)
{
    for (const std::optional<int> id : {std::optional(9000), std::optional<int>()}) {
        UIWindow* menu = WindowMgr().MakeWindow(WindowId::ImgMenu);
        menu->SendMsg(nullptr, WindowMsg::SetUpImageMenu, true, 4, "basic_interface\\auction_menu");
        if (id)
            menu->SendMsg(nullptr, WindowMsg::SetImageMenuId, *id);
        menu->SendMsg(nullptr, WindowMsg::SetOwner, kOwner);
        menu->SendMsg(nullptr, WindowMsg::DisableMenuEntry, 1, true);
        menu->Resize({100, 20});
        menu->Move({1000, 50});
        EXPECT_EQ(menu->X(), 1024 - 103 - 10);
        for (int x : {10, 100, 80})
            Click(menu->GetGlobalCoor({x, 5}));
        EXPECT_FALSE(WindowMgr().IsOpen(WindowId::ImgMenu));
    }
    EXPECT_THAT(m_owner->messages, ElementsAre("48 3 9000", "48 3 436")) << "a menu given no id of its own has none";
}

} // namespace
