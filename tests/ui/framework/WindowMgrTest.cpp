// Making, closing, ordering and snapping windows by id.
#include "ProbeWnd.h"
#include "base/Random.h"
#include "gamemode/GameMsg.h"
#include "graphics/CRenderer.h"
#include "script/CLuaBridge.h"
#include "script/Messages.h"
#include "session/CSession.h"
#include "session/MapPropertyMgr.h"
#include "ui/framework/SendToWindow.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;
using testing::UnorderedElementsAre;
using WindowIds = Probed;
using Id = WindowId;

TEST_F(WindowIds, PlacesFollowTheScreen)
{
    // The screen is 1024 by 768. MakeChar is centred, (1024 - 150) / 2 = 437 and (768 - 286) / 2 =
    // 241, while Candidate sits in the lower right corner at 1024 - 292 = 732 and 768 - 34 = 734.
    const std::pair<Id, Rect> cases[] = {
        {Id::SelectServer, {377, 400, 280, 200}},
        {Id::MakeChar, {437, 241, 150, 286}},
        {Id::Loading, {412, 544, 240, 15}},
        {Id::NotifyJobLevelUp, {0, 725, 43, 43}},
        {Id::Candidate, {732, 734, 292, 34}},
        {Id::SkillNameChange, {377, 324, 280, 48}},
        {Id::Chat, {0, 0, 600, 98}},
        {Id::WorldMap, {0, 0, 1024, 768}},
        {Id::Bank, {212, 159, 280, 153}},
        {Id::SelectCharAfterMerge, {242, 184, 540, 400}},
        {Id::EntryQueueHelp, {0, 0, 100, 100}},
    };
    for (auto [id, bounds] : cases)
        EXPECT_EQ(Make(id)->Bounds(), bounds) << Raw(id);

    // Halved in floating point and then cut: on an odd screen narrower than 600 the window starts at 0, not at -1.
    Renderer().SetSize(599, 449);
    EXPECT_EQ(Make(Id::GuildStorageLog)->Position(), Point{});

    Renderer().SetSize(640, 480);
    const Point pad = Make(Id::SecondPasswordInput)->Position();
    // The place is random, so only its range can be checked: x from 51 to 99 and y from 58 to 114,
    // the far halves of 100 by 115 pixels of room.
    EXPECT_TRUE((Rect{51, 58, 49, 57}.Contains(pad)));
    // 640 - 100 and 480 - 115 give exactly this size, so there is no room left to draw from. The
    // window then has to settle at 0, 0 instead of drawing for ever.
    Renderer().SetSize(540, 365);
    EXPECT_EQ(Make(Id::SecondPasswordEdit)->Position(), Point{});
}

TEST_F(WindowIds, TheSecondPasswordPadDrawsAgainUntilItLandsInTheFarQuarter)
{
    Renderer().SetSize(640, 480); // 100 x 115 pixels of room
    // Rejected: x 30 in the near half, y 57 on the half, x 50 on the half; each costs two more draws.
    const std::vector<int> draws{30, 80, 1, 2, 170, 172, 3, 4, 150, 60, 5, 6, 270, 290, 9};
    size_t next = 0;
    // at() throws when the list runs out, so a loop that draws too often fails here and does not
    // read past the end.
    SetRandSource([&] { return draws.at(next++); });
    EXPECT_EQ(Make(Id::SecondPasswordInput)->Position(), (Point{70, 60}));
    // Three rejected rounds of four draws and one accepted pair make 14. The 9 at the end must
    // stay unused.
    EXPECT_EQ(next, 14u);
    // The source refers to local variables of this test, so it must not stay in place after it.
    SetRandSource({});
}

TEST_F(WindowIds, ANewPurchasePromptClosesTheOldOneAsThePlayerWould)
{
    const std::string closing = std::to_string(Raw(WindowMsg::Closing));
    // No frame runs in this test, so a queued window still exists and its messages can be read
    // after its successor has been made.
    ProbeWnd* oldPrompt = Make(Id::VendingConfirm);
    ProbeWnd* oldSpells = Make(Id::SpellList);
    ProbeWnd* prompt = Make(Id::VendingConfirm);
    ProbeWnd* spells = Make(Id::SpellList);
    EXPECT_NE(prompt, oldPrompt);
    EXPECT_NE(spells, oldSpells);
    EXPECT_THAT(oldPrompt->messages, Contains(closing));
    EXPECT_THAT(oldSpells->messages, Not(Contains(closing))) << "the spell list is only queued";
    // The old windows no longer count as open, although the new ones were made while they were
    // still around.
    EXPECT_THAT(OpenIds(), UnorderedElementsAre(Id::VendingConfirm, Id::SpellList));
    EXPECT_EQ(Get(Id::VendingConfirm), prompt);
}

TEST_F(WindowIds, AnOpenWindowIsTreatedAsItsKindSays)
{
    ProbeWnd* inventory = Make(Id::Inventory);
    inventory->SetShow(false);
    // Making an open inventory again returns the same window and shows it. The single "34" tells
    // that it was not set up a second time.
    EXPECT_EQ(Make(Id::Inventory), inventory);
    EXPECT_TRUE(inventory->GetShow());
    EXPECT_THAT(inventory->messages, ElementsAre("34"));

    Make(Id::VendingLog);
    // For this kind a second call acts as a switch: the window stays in the list but is hidden.
    EXPECT_FALSE(Make(Id::VendingLog)->GetShow());
    for (Id id : {Id::JobList, Id::SeekPartyList}) {
        EXPECT_TRUE(Make(id));
        // Both refuse the second call, yet with different results: in the list below JobList is
        // still open, while SeekPartyList is gone.
        EXPECT_FALSE(Make(id));
    }
    for (Id id : {Id::Wait, Id::SpellList}) {
        // Wait may be open several times, so it appears twice in the list below. A new SpellList
        // takes the place of the old one and appears once.
        const ProbeWnd* first = Make(id);
        EXPECT_NE(Make(id), first);
    }
    EXPECT_FALSE(Make(Id::QuestDisplay));
    EXPECT_TRUE(Get(Id::QuestDisplay)) << "the tracker is reached by its reference, and never takes its id";
    // The None at the front is the quest tracker. It was made last but lies below the windows
    // opened before it.
    EXPECT_THAT(OpenIds(),
                ElementsAre(Id::None, Id::Inventory, Id::VendingLog, Id::JobList, Id::Wait, Id::Wait, Id::SpellList));

    // An id without a factory is refused in the same way as numbers that belong to no window.
    WindowMgr().SetFactory(Id::Bank, nullptr);
    for (Id id : {Id{54}, Id{-1}, Id{9999}, Id::None, Id::Bank})
        EXPECT_FALSE(Make(id)) << Raw(id);

    // This kind is hidden again by each call, whereas the chat window below keeps whatever state
    // it had.
    ProbeWnd* history = Make(Id::SubChatStatus);
    history->SetShow(true);
    EXPECT_EQ(Make(Id::SubChatStatus), history);
    EXPECT_FALSE(history->GetShow()) << "until the chat window shows it";
    ProbeWnd* chat = Make(Id::Chat);
    chat->SetShow(false);
    EXPECT_EQ(Make(Id::Chat), chat);
    EXPECT_FALSE(chat->GetShow());
    EXPECT_THAT(chat->messages, ElementsAre("34", "34")) << "it places itself each time";
}

TEST_F(WindowIds, AWindowOnItsWayOutIsNotHandedOutAgain)
{
    // Held by a handle because the window is destroyed during the test. A plain pointer could not
    // show that, and a new window might even get the same address.
    const Handle<ProbeWnd> old = Make(Id::Menu);
    WindowMgr().PostDeleteWnd(old.Get());
    // Queuing a window twice must not delete it twice.
    WindowMgr().PostDeleteWnd(old.Get());
    ProbeWnd* fresh = Make(Id::Menu);
    EXPECT_THAT(OpenIds(), ElementsAre(Id::Menu));
    // No frame has run, and yet the old window is gone by the time its successor has been made.
    EXPECT_FALSE(old);
    EXPECT_EQ(Get(Id::Menu), fresh);
}

TEST_F(WindowIds, AWindowOnItsWayOutIsDrawnUntilTheQueueIsFlushed)
{
    // Queues itself for deletion from inside its own processing, once for each time the flag is
    // set.
    struct ClosingWnd : ProbeWnd {
        bool closes = false;
        void OnProcess() override
        {
            if (std::exchange(closes, false))
                WindowMgr().PostDeleteWnd(this);
        }
    };
    auto* window = WindowMgr().AddWindow(std::make_unique<ClosingWnd>());
    window->Create({50, 50});
    // Gets the first drawing out of the way, so that the count taken below changes only through
    // the frame under test.
    Frames();
    const Handle<ClosingWnd> watched = window;
    const int draws = window->draws;
    window->closes = true;
    // Asks for a drawing. Without it the count could stay the same whether the window was still
    // there or not.
    window->Invalidate();
    Frames();
    EXPECT_EQ(window->draws, draws + 1) << "closed after the mouse, it is still drawn in that frame";
    // The queue is worked off in the next frame, and only then does the handle become empty.
    Frames();
    EXPECT_FALSE(watched);
}

TEST_F(WindowIds, AQueuedControlStaysWithItsWindowButLetsGoOfTheKeysAndTheMouse)
{
    ProbeWnd* window = Add({0, 0, 50, 50});
    ProbeEdit* edit = window->AddChild<ProbeEdit>({5, 5, 20, 20});
    WindowMgr().SetFocusEdit(edit);
    WindowMgr().SetCapture(edit);
    WindowMgr().PostDeleteWnd(edit);
    Frames();
    // The control is still a child of its window after a frame, although it has been queued. Focus
    // and capture are dropped all the same, so that no input goes to a control on its way out.
    EXPECT_EQ(window->Children().size(), 1u);
    EXPECT_FALSE(WindowMgr().GetFocusEdit());
    EXPECT_FALSE(WindowMgr().GetCapture());
}

TEST_F(WindowIds, SomeIdsStandForAnotherWindow)
{
    WindowMgr().m_layout[LayoutId::Guild].rect = {0, 34, 400, 317};
    WindowMgr().m_layout[LayoutId::Guild].curTab = 3;
    ProbeWnd* page = Make(Id::Guild);
    // The ids of the guild pages lead to the one guild window that is open, which keeps the id it
    // was made with.
    EXPECT_EQ(Get(Id::GuildSkills), page);
    EXPECT_EQ(page->Id(), Id::Guild);
    EXPECT_TRUE(WindowMgr().DeleteWindow(Id::Guild));
    // The page can still be read here, because no frame has run since it was closed. Closing made
    // it store its state once.
    EXPECT_EQ(page->stores, 1);
    EXPECT_FALSE(Get(Id::Guild));

    WindowMgr().m_layout[LayoutId::MessengerGroup].radio = 1;
    // This id is only a request: it returns nothing, but opens the messenger and sends it the
    // saved tab. The saved 1 arrives as 2.
    EXPECT_FALSE(Make(Id::MessengerOnSavedTab));
    EXPECT_THAT(Get(Id::Messenger)->messages, ElementsAre("34", "6 178 2"));
    ProbeWnd* settings = Make(Id::PartyCreate);
    EXPECT_EQ(Make(Id::PartySetting), settings);
    Make(Id::FriendOption);
    // The request id also works for closing. The messenger takes the party setting and friend
    // option windows with it, which leaves the list empty.
    EXPECT_TRUE(WindowMgr().DeleteWindow(Id::MessengerOnSavedTab));
    EXPECT_THAT(OpenIds(), IsEmpty());

    Make(Id::PartySetting);
    EXPECT_TRUE(WindowMgr().DeleteWindow(Id::PartyCreate)) << "either id closes the party setting window";
    EXPECT_THAT(OpenIds(), IsEmpty());
}

TEST_F(WindowIds, RefusalsMakeNothingAndSomeSayWhy)
{
    // Opened first because the refusal of SeekPartyForm is checked while this window is open.
    Make(Id::SeekParty);
    for (Id id : {Id::PetInfo, Id::HomunInfo, Id::MerInfo, Id::MemorialDungeon, Id::SeekPartyForm})
        EXPECT_FALSE(Make(id)) << Raw(id);
    // Any pet will do for the test; before, there was none and the window was refused.
    Session().m_pet.id = 7;
    EXPECT_TRUE(Make(Id::PetInfo));

    // The cart and the mail windows refuse each other, on a map that allows a cart.
    constexpr int kCartAllowed = 40;
    // The cart depends on a property of the current map, so the test switches it on and later off
    // to see both answers.
    MapPropertyMgr().SetProperty(Session().m_map.type, kCartAllowed, 1);
    Make(Id::MailList);
    EXPECT_FALSE(Make(Id::Cart));
    // The mail list has to go first, as the cart is refused while it is open. Further down it is
    // the cart that has to go.
    WindowMgr().DeleteWindow(Id::MailList);
    EXPECT_TRUE(Make(Id::Cart));
    EXPECT_FALSE(Make(Id::MailView));
    WindowMgr().DeleteWindow(Id::Cart);
    MapPropertyMgr().SetProperty(Session().m_map.type, kCartAllowed, 0);
    EXPECT_FALSE(Make(Id::Cart));
    // Builds the message the chat window receives for a line: number 37, the text and the colour.
    const auto said = [](int message) { return "37 " + GetMsgString(message) + " 255"; };
    // One line for each of the three refusals since the map was changed. Other lines and the order
    // are left open.
    EXPECT_THAT(Get(Id::Chat)->messages, IsSupersetOf({said(1174), said(1173), said(2380)}));
}

TEST_F(WindowIds, ClosingTakesCompanionsAlongAndTellsTheGame)
{
    // VendingSetup brings VendingMirror along and ItemPurchase brings ItemParamChange.
    // NotifyLevelUp is no longer there once the others are open.
    for (Id id : {Id::NotifyLevelUp, Id::Equip, Id::Status, Id::VendingSetup, Id::ItemPurchase, Id::PetEggList})
        Make(id);
    EXPECT_THAT(OpenIds(), ElementsAre(Id::Equip, Id::Status, Id::VendingSetup, Id::VendingMirror, Id::ItemPurchase,
                                       Id::ItemParamChange, Id::PetEggList));
    EXPECT_TRUE(WindowMgr().m_layout[LayoutId::Status].show);

    for (Id id : {Id::Equip, Id::VendingSetup, Id::ItemPurchase, Id::PetEggList}) {
        EXPECT_TRUE(WindowMgr().DeleteWindow(id));
        // The second call finds nothing to close and says so, though companions or messages may
        // have come from the first.
        EXPECT_FALSE(WindowMgr().DeleteWindow(id));
    }
    // Equip took Status with it and VendingSetup its mirror, but ItemParamChange outlives the
    // purchase window that opened it.
    EXPECT_THAT(OpenIds(), ElementsAre(Id::ItemParamChange));
    EXPECT_FALSE(WindowMgr().m_layout[LayoutId::Status].show);
    EXPECT_THAT(ModeGot(GameMsg::LeaveNpcShop), ElementsAre(0));
    // Closing the list without a choice still answers the game, with -1 in place of an egg.
    EXPECT_THAT(ModeGot(GameMsg::SelectPetEgg), ElementsAre(-1));

    Make(Id::KeyStroke);
    // The window does close, as the next line shows, but the call returns false. Escape relies on
    // this result when it decides whether to go on to the menu.
    EXPECT_FALSE(WindowMgr().DeleteWindow(Id::KeyStroke));
    EXPECT_FALSE(Get(Id::KeyStroke));
}

TEST_F(WindowIds, OpenWindowsComeBackWithTheBasicWindowOnTheNextMap)
{
    Make(Id::Inventory);
    Make(Id::Equip);
    // Closed by hand before the map change, so it must not come back with the others.
    WindowMgr().DeleteWindow(Id::Equip);
    ProbeWnd* chat = Make(Id::Chat);
    // Without a dungeon name this window is refused.
    Session().m_dungeon.name = "Cellar";
    Make(Id::MemorialDungeon)->Move({40, 50});

    WindowMgr().RemoveAllWindowsExceptChat();
    EXPECT_THAT(OpenIds(), ElementsAre(Id::Chat));
    // Making the basic window is what brings the others back. The chat was never gone, so it is
    // still the same object.
    Make(Id::BasicInfo);
    EXPECT_EQ(Get(Id::Chat), chat);
    EXPECT_TRUE(Get(Id::Inventory));
    EXPECT_FALSE(Get(Id::Equip));
    EXPECT_FALSE(Get(Id::ItemCount)->GetShow());
    EXPECT_EQ(Make(Id::MemorialDungeon)->Position(), (Point{40, 50}));

    WindowMgr().DeleteWindow(Id::MemorialDungeon);
    // Once the player has closed it, the window stays away for this dungeon. A different name lets
    // it open again.
    EXPECT_FALSE(Make(Id::MemorialDungeon));
    Session().m_dungeon.name = "Crypt";
    EXPECT_EQ(Make(Id::MemorialDungeon)->Position(), (Point{40, 50})) << "a closed dungeon's window comes back there";
}

TEST_F(WindowIds, WithoutAChatWindowAMapChangeKeepsNothing)
{
    Session().m_options.windowSnap = true;
    Session().m_dungeon.name = "Cellar";
    Make(Id::MemorialDungeon)->Move({40, 50});
    WindowMgr().RemoveAllWindowsExceptChat();
    // The place at (40, 50) is forgotten because no chat window was open, and the window starts
    // from its usual place.
    EXPECT_EQ(Make(Id::MemorialDungeon)->Position(), (Point{0, 310}));

    Make(Id::Chat);
    UIWindow* subChat = WindowMgr().MakeSubChatWnd(0, {300, 300, 100, 100});
    // Registers the edges of the sub chat window, so that there is something to lose in the map
    // change.
    WindowMgr().UpdateSnapRect(subChat);
    WindowMgr().RemoveAllWindowsExceptChat();
    ASSERT_EQ(WindowMgr().SubChatWnds().at(0), subChat);
    // The window itself was kept, but its edges were not. With them the result would be (6, -5),
    // since 244 + 50 is 6 short of 300 and 305 is 5 below it.
    EXPECT_EQ(WindowMgr().GetSnapOffset(Add({244, 305, 50, 50})), Point{}) << "until the sub chat window moves again";
}

TEST_F(WindowIds, TheScriptPlacesAWindowUnlessItsLastPlaceFits)
{
    ProbeWnd* window = Make(Id::SearchStore);
    ASSERT_TRUE(window);
    // Copied, because the window is deleted and made again in the loop below.
    const Rect scripted = window->Bounds();
    EXPECT_FALSE(scripted.IsEmpty());
    // (5, 6) leaves the window on the screen and is used again. At x 1000 it would stick out of a
    // screen 1024 wide, so the script's place is taken.
    for (auto [left, expected] : {std::pair{Point{5, 6}, Point{5, 6}}, {{1000, 6}, scripted.Origin()}}) {
        Get(Id::SearchStore)->Move(left);
        WindowMgr().DeleteWindow(Id::SearchStore);
        EXPECT_EQ(Make(Id::SearchStore)->Position(), expected);
    }
}

TEST_F(WindowIds, TheScriptIsAskedEveryTimeAndWithoutItsAnswerThereIsNoWindow)
{
    m_folder.Write("probe.lua", "asked = '' keys = ''\n"
                                "function GetWindowInfo(id) asked = asked .. id .. ' ' return 100, 50, 512, 384 end\n"
                                "function l_GetOptionValue(key) keys = keys .. '[' .. key .. ']' return -1 end");
    ASSERT_TRUE(LuaBridge().LoadFile("probe", ScriptPlace::Client));
    ProbeWnd* quickSlots = Make(Id::QuickSlot);
    ASSERT_TRUE(quickSlots);
    // The script returns width and height first and then the place: 100, 50, 512, 384.
    EXPECT_EQ(quickSlots->Bounds(), (Rect{512, 384, 100, 50}));
    EXPECT_EQ(Make(Id::QuickSlot), quickSlots);
    // Two calls, two questions, although the second one only returned the open window.
    EXPECT_EQ(LuaBridge().GetGlobalString("asked"), "159 159 ");
    EXPECT_EQ(LuaBridge().GetGlobalString("keys"), "[][]") << "the option reader is asked for the place, unnamed";

    // Replaces the function of the first script, so the next question ends in an error and gives
    // no answer.
    m_folder.Write("broken.lua", "function GetWindowInfo() error('no such window') end");
    ASSERT_TRUE(LuaBridge().LoadFile("broken", ScriptPlace::Client));
    const CLuaBridge::Quiet quiet(LuaBridge());
    EXPECT_FALSE(Make(Id::QuickSlot)) << "also while it is open";
}

TEST_F(WindowIds, RaisingKeepsCompanionsAndTheWorldMapInOrder)
{
    for (Id id : {Id::ItemComparison, Id::ItemDescription, Id::Navigation, Id::Inventory})
        Make(id);
    // The comparison window moves up with the description and stays right below it.
    WindowMgr().BringToTop(Get(Id::ItemDescription));
    Make(Id::WorldMap);
    // While the world map is open this changes nothing: the inventory stays at the bottom, and
    // navigation stays above the map.
    WindowMgr().BringToTop(Get(Id::Inventory));
    EXPECT_THAT(OpenIds(),
                ElementsAre(Id::Inventory, Id::ItemComparison, Id::ItemDescription, Id::WorldMap, Id::Navigation));
}

TEST_F(WindowIds, TheHideKeyClosesThenHidesThenShows)
{
    ProbeWnd* chat = Make(Id::Chat);
    Make(Id::Inventory);
    // The first presses close what can be closed. The chat is not closed by them and is still
    // shown after the second.
    WindowMgr().ToggleHideWindows();
    WindowMgr().ToggleHideWindows();
    EXPECT_THAT(OpenIds(), ElementsAre(Id::Chat));
    EXPECT_TRUE(chat->GetShow());
    WindowMgr().ToggleHideWindows();
    // Nothing is left to close, so the third press hides the chat but keeps the window.
    EXPECT_FALSE(chat->GetShow());
    EXPECT_TRUE(WindowMgr().AreWindowsHidden());

    Add({0, 0, 8, 8}); // a balloon that came up meanwhile
    // A new window in between must not make the key start over: the next press still shows what
    // was hidden.
    WindowMgr().ToggleHideWindows();
    EXPECT_TRUE(chat->GetShow());
    // It was not in the list before the hiding, so it is opened when the windows are shown again.
    EXPECT_TRUE(Get(Id::MinimapZoom));
}

TEST_F(WindowIds, ChatLinesAreFilteredAndDefaultToWhite)
{
    // There is no chat window yet. The line is dropped, not kept for later.
    SendToWindowMgr(WindowMgrMsg::AddChatLine, "lost");
    ProbeWnd* chat = Make(Id::Chat);
    chat->messages.clear();
    SendToWindowMgr(WindowMgrMsg::AddChatLine, "NO MSG");
    // The colour 0 stands for none given and becomes 16777215, which is 0xFFFFFF or white.
    SendToWindowMgr(WindowMgrMsg::AddChatLine, "hello", 0, 3, "Ann");
    LoadPlayback();
    // During a playback a line that comes from outside the recording does not reach the chat.
    SendToWindowMgr(WindowMgrMsg::AddChatLine, "not recorded");
    EXPECT_THAT(chat->messages, ElementsAre("37 hello 16777215 3 Ann"));
}

TEST_F(WindowIds, EdgesSnapWithinTenPixels)
{
    Session().m_options.windowSnap = true;
    WindowMgr().UpdateSnapRect(Add({300, 300, 100, 100}));
    ProbeWnd* moving = Add({0, 0, 50, 50});
    // The standing window covers 300 to 400 on both axes. At (970, 712) the moving one ends at
    // 1020 and 762, so it needs 4 and 6 to reach the screen's edges. At (353, 245) it ends at 403
    // and 295, which gives -3 and 5. At (244, 500) it is 6 away sideways but lies wholly below the
    // other window, so it does not snap.
    const std::pair<Point, Point> cases[] = {
        {{7, 200}, {-7, 0}},   {{11, 200}, {0, 0}},   {{970, 712}, {4, 6}}, {{244, 305}, {6, -5}},
        {{320, 408}, {0, -8}}, {{353, 245}, {-3, 5}}, {{244, 500}, {0, 0}},
    };
    for (auto [at, step] : cases) {
        moving->Move(at);
        EXPECT_EQ(WindowMgr().GetSnapOffset(moving), step) << at.x << "," << at.y;
    }
    // The edges are still registered, but with the option off they are not used.
    Session().m_options.windowSnap = false;
    moving->Move({244, 305});
    EXPECT_EQ(WindowMgr().GetSnapOffset(moving), Point{});
}

TEST_F(WindowIds, AWindowTakenOutOfTheEdgesWhileSnappingIsOffStaysOut)
{
    Session().m_options.windowSnap = true;
    ProbeWnd* hidden = Add({300, 300, 100, 100});
    WindowMgr().UpdateSnapRect(hidden);
    // Edges must be removable in this state too. Otherwise the window below would still get (6,
    // -5) when the option comes back on.
    Session().m_options.windowSnap = false;
    WindowMgr().RemoveSnapRect(hidden); // as the chat window does when it is hidden
    Session().m_options.windowSnap = true;
    EXPECT_EQ(WindowMgr().GetSnapOffset(Add({244, 305, 50, 50})), Point{}) << "no edge of a window that is not there";
}

TEST(NumberTexts, CountersKeepTheirLastDigitsAndAmountsTheirSign)
{
    // The number is written with ten digits, a minus in front if it is negative, and then only the
    // last `width` characters are kept. So -42 is "-0000000042": at width 4 the sign is lost, at
    // 11 it all fits, and more changes nothing. Width 0 gives the plain number.
    for (auto [value, width, text] : {std::tuple{42, 3, "042"},
                                      {42, 0, "42"},
                                      {123456, 3, "456"},
                                      {-42, 4, "0042"},
                                      {-42, 11, "-0000000042"},
                                      {-42, 20, "-0000000042"}})
        EXPECT_EQ(UIWindowMgr::IntToStr(value, width), text) << value << ' ' << width;
    // The plus goes only before numbers above zero, and only together with the commas, as the 1000
    // without either shows. INT32_MIN is there because its positive value does not fit in 32 bits,
    // so the sign cannot simply be turned round.
    for (auto [value, commas, plus, text] : {std::tuple{1234567, true, false, "1,234,567"},
                                             {-1000, true, false, "-1,000"},
                                             {0, true, true, "0"},
                                             {5, true, true, "+5"},
                                             {-5, true, true, "-5"},
                                             {999, true, false, "999"},
                                             {1000, false, true, "1000"},
                                             {INT32_MIN, true, false, "-2,147,483,648"}})
        EXPECT_EQ(UIWindowMgr::IntToStrWithCommas(value, commas, plus), text) << value;
}
