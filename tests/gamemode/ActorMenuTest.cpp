// The menu of a right click on a character or on one of the player's companions.
#include "actor/CGameActor.h"
#include "core/ClientInfo.h"
#include "gamemode/CGameMode.h"
#include "session/ActorOption.h"
#include "session/CSession.h"
#include "support/InGame.h"
#include "ui/framework/ScreenLayout.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/game/UIMenuWnd.h"
#include "world/CWorld.h"

#include <gmock/gmock.h>

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr uint32_t kPetId = 110'005;

// A right click on an actor fills Mode().m_menu with the actor's id and a list of command numbers,
// and sends the matching texts to the menu window as AddItem messages. The tests compare the
// commands, the texts or both. The helpers prepare the actors whose menus are opened.
class ActorMenus : public InGame {
protected:
    // The full name entered in m_names matters here: without it, a click by an ordinary player
    // opens no menu for a character.
    CGameActor& KnownCharacter()
    {
        CGameActor& other = SpawnPc(kOtherPlayerId, kStart + Point{3, 0});
        Name(kOtherPlayerId, "Brann");
        Mode().m_names.actorFullNames[kOtherPlayerId].name = "Brann";
        return other;
    }

    // The pet needs both its object state and its id in the session, which marks it as the
    // player's own.
    CGameActor& OwnPet()
    {
        CGameActor& pet = SpawnMonster(kPetId, kStart + Point{-3, 0});
        pet.m_objectState = kPetObjectState;
        Session().m_pet.id = kPetId;
        return pet;
    }

    // Pressed on the actor and let go a little to the side.
    void RightClickSliding(const CGameActor& actor)
    {
        // The position is taken once, before the press, so that the release is exactly two pixels
        // away from it.
        const Point at = OnScreen(actor);
        MouseDown(at, MouseButton::Right);
        MouseUp(at + Point{2, 0}, MouseButton::Right);
    }

    std::vector<std::string> MenuLines() const
    {
        std::vector<std::string> lines;
        for (const WindowMessage& message : MessagesTo(WindowId::Menu, WindowMsg::AddItem))
            lines.emplace_back(message.args[0].Text());
        return lines;
    }
};

TEST_F(ActorMenus, ACharacterNeedsAClickInPlaceAndACompanionDoesNot)
{
    RightClickSliding(KnownCharacter());
    EXPECT_THAT(Mode().m_menu.commands, IsEmpty());

    RightClickSliding(OwnPet());
    EXPECT_EQ(Mode().m_menu.actorId, kPetId);
    // The order of the commands is part of the check, since it is also the order of the menu's
    // lines.
    EXPECT_THAT(Mode().m_menu.commands, ElementsAre(33, 29, 30, 32, 31));
}

// What may be a companion is asked first; one that is not the player's own is judged as a character.
TEST_F(ActorMenus, TheCompanionLinesComeBeforeTheCharacterLines)
{
    CGameActor& hireling = KnownCharacter();
    hireling.m_objectType = ObjectType::Mercenary;
    Session().m_mercenary.id = kOtherPlayerId;
    // The actor began as a character with a known name, yet only the two companion commands
    // appear.
    RightClick(OnScreen(hireling));
    EXPECT_THAT(Mode().m_menu.commands, ElementsAre(40, 41));

    // Clearing the list makes the emptiness below tell about the second click alone.
    Mode().m_menu.commands.clear();
    hireling.m_objectType = ObjectType::Character;
    hireling.SetJob(30); // neither a character's job nor a companion's
    Session().m_mercenary.id = 0;
    // The id matches the session's m_homun, but with this type and job that is not enough to give
    // the actor companion lines.
    Session().m_homun.id = kOtherPlayerId;
    RightClick(OnScreen(hireling));
    EXPECT_THAT(Mode().m_menu.commands, IsEmpty());
}

TEST_F(ActorMenus, NoMenuWhileTheStorageIsOpen)
{
    const CGameActor& pet = OwnPet();
    // The same pet gets five commands when this window is not open.
    WindowMgr().MakeWindow(WindowId::Storage);
    RightClick(OnScreen(pet));
    EXPECT_THAT(Mode().m_menu.commands, IsEmpty());
}

TEST_F(ActorMenus, AtTheRightEdgeTheMenuOpensLeftOfThePointer)
{
    // A real menu window is registered because this test reads its position and width.
    WindowMgr().Register<UIMenuWnd>(WindowId::Menu);
    const int screenWidth = ScreenSize().width;
    std::optional<Point> nearEdge;
    // Searches the cells up to twelve steps away along both axes for one that appears between 5
    // and 40 pixels from the right edge: still on screen, but too near for the menu to fit beside
    // it.
    for (int step = -12; step <= 12 && !nearEdge; ++step) {
        for (Point cell : {kStart + Point{step, 0}, kStart + Point{0, step}}) {
            if (const int x = OnScreen(cell).x; x > screenWidth - 40 && x < screenWidth - 5)
                nearEdge = cell;
        }
    }
    ASSERT_TRUE(nearEdge);
    CGameActor& pet = SpawnMonster(kPetId, *nearEdge);
    pet.m_objectState = kPetObjectState;
    Session().m_pet.id = kPetId;
    const Point pointer = OnScreen(pet);
    RightClick(pointer);
    const UIWindow* menu = WindowMgr().GetWindow(WindowId::Menu);
    ASSERT_TRUE(menu);
    // With the pointer at 1000 and a width of 100 the menu starts at 899, so its right side ends
    // just left of the pointer.
    EXPECT_EQ(menu->X(), pointer.x + 1 - menu->Width() - 2);
}

TEST_F(ActorMenus, ACharacterWhoseNameHasNotArrivedHasAMenuOnlyForAnAdministrator)
{
    const CGameActor& other = SpawnPc(kOtherPlayerId, kStart + Point{3, 0});
    RightClick(OnScreen(other));
    EXPECT_THAT(Mode().m_menu.commands, IsEmpty());

    // Administrators are recognised by account id, so listing the player's own id is enough.
    Config().connection.adminAids = {kPlayerId};
    RightClick(OnScreen(other));
    EXPECT_EQ(Mode().m_menu.actorId, kOtherPlayerId);
    EXPECT_EQ(Mode().m_menu.commands.front(), 28);
}

TEST_F(ActorMenus, WherePlayersFightAHidingCharacterIsNamedWithQuestionMarks)
{
    Config().connection.adminAids = {kPlayerId};
    CGameActor& other = KnownCharacter();
    // The hidden name depends on the world's flag together with the hiding option. The
    // administrator's rights are there to bring up command 34, whose line carries the name.
    Mode().World().m_pvpFlag = 1;
    other.m_option = kOptionHiding;
    RightClick(OnScreen(other));
    ASSERT_THAT(Mode().m_menu.commands, Contains(34));
    EXPECT_THAT(MenuLines(), Contains(HasSubstr("(GID) : ??????")));
    EXPECT_THAT(MenuLines(), Not(Contains(HasSubstr("Brann"))));
}

TEST_F(ActorMenus, ABanIsRecordedOnlyWhileItsTargetIsInTheWorld)
{
    Session().SetPlayerName("Warden");
    KnownCharacter();
    // The ban message takes its target from the menu's actor id, so the test sets the id directly
    // instead of opening a menu.
    Mode().m_menu.actorId = kOtherPlayerId;
    Mode().SendMsg(GameMsg::ChatBanAdd, 30);
    Mode().World().RemoveActor(kOtherPlayerId);
    Mode().SendMsg(GameMsg::ChatBanAdd, 60);

    // Both bans are sent to the server, but only the one of 30 minutes reaches the log, as the
    // target was gone by the second.
    EXPECT_THAT(Sent(0x0149), testing::SizeIs(2));
    ASSERT_THAT(Session().m_chat.banLog, testing::SizeIs(1));
    EXPECT_EQ(Session().m_chat.banLog[0].targetName, "Brann");
    EXPECT_EQ(Session().m_chat.banLog[0].minutes, 30u);
}

} // namespace
