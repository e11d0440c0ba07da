// Start-up, and what the application gives every mode.
#include "core/ClientInfo.h"
#include "core/ModeMsg.h"
#include "core/Paths.h"
#include "graphics/CRenderer.h"
#include "platform/ImageCodec.h"
#include "platform/Window.h"
#include "session/CSession.h"
#include "session/CUIResourceMgr.h"
#include "support/Client.h"

#include <sys/wait.h>
#include <unistd.h>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST_F(Client, StartsCleanlyAndRunsUntilTheWindowIsClosed)
{
    // The word after the token is the account, which the pre-login data must hold once the start
    // is over.
    m_setup.arguments = {"-t:token", "alice", "F", "Alice"};
    ASSERT_TRUE(Start());
    EXPECT_EQ(Session().m_preLogin.value().account, "alice");
    EXPECT_TRUE(m_folder.Exists("Replay"));

    const uint32_t start = Now();
    Frames(10);
    // Ten frames move the clock by exactly 160, or 16 a frame, so equality can be asked for
    // without tolerance.
    EXPECT_EQ(ElapsedSince(start), 160u);
    Post({CloseEvent{}});
    EXPECT_FALSE(IsRunning());
    EXPECT_THAT(m_record.nativeBoxes, testing::IsEmpty());
}

TEST_F(Client, StartingRemovesWhatSavesOfAKilledClientLeft)
{
    // The names of temporary files carry a process id. A child that ends at once and is then
    // reaped gives an id that was real but now belongs to no running process.
    const pid_t killed = fork();
    ASSERT_GE(killed, 0);
    if (killed == 0)
        _exit(0);
    waitpid(killed, nullptr, 0);
    const std::string left = fmt::format("savedata/OptionInfo.lua.{}-0.tmp", killed);
    const std::string settings = fmt::format("settings.ini.{}-3.tmp", killed);
    const std::string scriptLines = "savedata/OptionInfo.new"; // which the option scripts write before the save
    Stop();
    for (const std::string& name : {left, settings, scriptLines})
        m_folder.Write(name, "half");
    Start();
    for (const std::string& name : {left, settings, scriptLines})
        EXPECT_FALSE(m_folder.Exists(name)) << name;
}

TEST_F(Client, ABrokenInstallationGivesOneMessage)
{
    Stop();
    // ElementsAre with a single matcher fails on a second box, so a failed start must give exactly
    // one, and none may be carried over from the failure before.
    const auto expectFailure = [this](const char* text) {
        EXPECT_FALSE(Start());
        EXPECT_THAT(m_record.nativeBoxes, ElementsAre(testing::Field(&NativeBox::text, HasSubstr(text))));
    };
    m_setup.arguments = {"/account:other.xml"};
    expectFailure("other.xml");
    m_folder.Write("data/other.xml", "<clientinfo><servicetype>");
    expectFailure("other.xml");
    // The arguments still name the malformed other.xml, yet the one message is about the archive,
    // so the archive is checked first. The savedata folder is made again even though the start
    // fails.
    DeleteFolderTree("savedata");
    DeleteDiskFile("data.zvf");
    expectFailure("data.zvf");
    EXPECT_TRUE(m_folder.Exists("savedata"));
}

TEST_F(Client, AManagerMadeTwiceStopsTheStartAndTheFirstStays)
{
    Stop();
    // An instance made by hand makes the start fail at its own CreateInstance. Clearing up after
    // that failure must not destroy an instance which the start did not make, so the address is
    // compared. Only after DestroyInstance can a start succeed.
    ASSERT_TRUE(CUIResourceMgr::CreateInstance());
    const CUIResourceMgr* first = &UIResourceMgr();
    EXPECT_FALSE(Start());
    EXPECT_THAT(m_record.nativeBoxes, ElementsAre(NativeBox{"ERROR", "CUIResourceMgr::CreateInstance()"}));
    EXPECT_EQ(&UIResourceMgr(), first);
    CUIResourceMgr::DestroyInstance();
    EXPECT_FALSE(CUIResourceMgr::Exists());
    EXPECT_TRUE(Start());
}

TEST_F(Client, TheMainWindowReturnsWhereItWasUnlessThatIsOffTheDesktop)
{
    // The offscreen desktop is 1024 x 768, so an 800 x 600 window is centred at (112, 84).
    const struct {
        // The two axes are judged apart. The last x that fits is 1024 - 800 = 224 and the last y
        // is 768 - 600 = 168; 225 and 169 fall back to the centre on their own axis. An x of -1 is
        // centred too, but a y of -20 becomes 0.
        const char* place;
        Point expected;
    } cases[] = {
        {"", {112, 84}},
        {"Window_XPos = 224, Window_YPos = 168,", {224, 168}},
        {"Window_XPos = 225, Window_YPos = -20,", {112, 0}},
        {"Window_XPos = -1, Window_YPos = 169,", {112, 84}},
    };
    for (const auto& row : cases) {
        Stop();
        m_folder.Write("savedata/OptionInfo.lua",
                       fmt::format("OptionInfoList = {{{} WIDTH = 800, HEIGHT = 600}}", row.place));
        ASSERT_TRUE(Start());
        EXPECT_EQ(MainWindow().Area(), Rect::Of(row.expected, {800, 600})) << row.place;
    }
}

TEST_F(Client, QuittingTheIndianServiceOpensItsHomePage)
{
    Config().homePage = "https://example.org/";
    Config().serviceType = ServiceType::India;
    SendToMode(ModeMsg::Quit);
    Frames();
    EXPECT_FALSE(IsRunning());
    EXPECT_THAT(m_record.openedAddresses, ElementsAre("https://example.org/"));
}

TEST_F(Client, TheScreenFadesOutOverTheLastFrameAndInAgain)
{
    constexpr Point kCorner{5, 5};
    EXPECT_EQ(PixelAt(kCorner), StageMode::kBackground);
    Renderer().SetRasterising(true);
    Stage().FadeOut();
    // No frame is stepped between the fade and this reading, so the screen must be black when
    // FadeOut returns.
    EXPECT_EQ(PixelAt(kCorner), Argb(0xFF000000));

    Renderer().SetRasterising(false);
    Frames(9);
    // Nine frames later the scene is about half way back, so blue is near half its value; the 3
    // allows for rounding.
    EXPECT_NEAR(PixelAt(kCorner).B(), StageMode::kBackground.B() / 2, 3);
}

TEST_F(Client, TheCursorFollowsTheMouseAndPlaysItsAction)
{
    // The cursor is the last primitive drawn, which keeps it above the rest of the screen.
    const auto cursor = [this] { return Drawn().back(); };
    MoveMouse({100, 100});
    const QueuedPrimitive arrow = cursor();
    Stage().SetCursorOffset({5, 0});
    MoveMouse({200, 300});
    // The mouse moved 100 to the right and the offset adds 5, hence 105; downwards it is 300 - 100
    // = 200 with no offset.
    EXPECT_EQ(cursor().vertices[0].x, arrow.vertices[0].x + 105);
    EXPECT_EQ(cursor().vertices[0].y, arrow.vertices[0].y + 200);

    // Asking for the running action again, as hovering does every frame, must not rewind it.
    // Sprite pictures share pages, so a picture is its page and its place there.
    const auto pictureOf = [](const QueuedPrimitive& drawn) {
        return std::tuple(drawn.texture, drawn.vertices[0].u, drawn.vertices[0].v);
    };
    std::set<std::tuple<const CTexture*, float, float>> pictures;
    for (int frame = 0; frame < 7; ++frame) {
        SetCursorAction(CursorAction::Attack);
        Frames();
        pictures.insert(pictureOf(cursor()));
    }
    // Seven frames cover two pictures of the action. If each request rewound it, the set would
    // hold only the first.
    EXPECT_EQ(pictures.size(), 2u);
    EXPECT_FALSE(pictures.contains(pictureOf(arrow)));
}

TEST_F(Client, ScreenshotsAreNumberedAndStayInTheirFolder)
{
    // The slash would point into another folder, so it becomes an underscore in the file name.
    Session().SetPlayerName("a/b");
    for (const char* caption : {"", "A fair trade"}) {
        SendToMode(ModeMsg::Screenshot, caption);
        Frames(2);
    }
    ASSERT_THAT(ListFiles("ScreenShot"), ElementsAre("screena_b000.jpg", "screena_b001.jpg"));

    const auto load = [this](const char* name) {
        return DecodeImage(AsBytes(m_folder.Read(name)), ImageFormat::Jpeg).value();
    };
    const Image plain = load("ScreenShot/screena_b000.jpg");
    EXPECT_EQ(plain.Extent(), Renderer().ScreenSize());
    EXPECT_NEAR(plain.At({5, 5}).B(), StageMode::kBackground.B(), 3);
    // Both shots show the same scene, so only the caption can make the decoded pictures differ.
    EXPECT_TRUE(plain != load("ScreenShot/screena_b001.jpg")) << "the caption is missing";
}

} // namespace
