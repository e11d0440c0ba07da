// Sitting in a chat room: its title and members, what a typed line becomes, the grip and the saved state.
#include "base/Chunks.h"
#include "base/CodePage.h"
#include "core/ClientInfo.h"
#include "core/Paths.h"
#include "script/Messages.h"
#include "session/CSession.h"
#include "support/InGame.h"
#include "support/WindowPlay.h"
#include "ui/controls/UIChatEditCtrl.h"
#include "ui/controls/UIChatHisBox.h"
#include "ui/controls/UIResizer.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/game/chat/UIChatRoomWnd.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Pair;

constexpr uint32_t kOwnerId = 2'000'010;
constexpr int kRoomId = 77;

class ChatRoom : public InGame {
protected:
    ChatRoom() { m_realWindows = {WindowId::ChatRoom, WindowId::Menu, WindowId::ChatRoomChange}; }

    // Kim's open room "abc" for 20, with the player and Bo inside.
    void Join()
    {
        SpawnPc(kOwnerId, {kStart.x + 2, kStart.y});
        // The first packet announces the room with its owner, number, limit, count of members,
        // type and title; type 1 is an open room. The second lets the player in and lists the
        // members, each as a role and a name of 24 bytes. Their order, Kim, the player, Bo, is
        // what the line numbers in the tests rely on.
        Receive(Packet(0x00d7).U32(kOwnerId).U32(kRoomId).U16(20).U16(3).U8(1).Append("abc"));
        Receive(Packet(0x00db)
                    .U32(kRoomId)
                    .U32(kOwnerRole)
                    .Text("Kim", 24)
                    .U32(kMemberRole)
                    .Text(kPlayerName, 24)
                    .U32(kMemberRole)
                    .Text("Bo", 24));
        Frames();
        ASSERT_TRUE(WindowMgr().IsOpen(WindowId::ChatRoom));
    }

    // Gives the real room window, so it may be called after Join and while the room is open.
    static UIChatRoomWnd& Room() { return *WindowMgr().GetWindow<UIChatRoomWnd>(WindowId::ChatRoom); }

    // Returns the first child of the wanted class. It throws when there is none, so callers can
    // use the reference without a check.
    template <class Control> static Control& Find()
    {
        for (UIWindow* child : Room().Children()) {
            if (auto* control = dynamic_cast<Control*>(child))
                return *control;
        }
        throw std::logic_error("no such control");
    }

    // Puts the line in the edit and submits it as the Return key would. The records are cleared
    // first, so the checks that follow see just what this line caused, and anything a test wants
    // to keep must be read before.
    void Say(std::string_view line)
    {
        ClearRecords();
        Find<UIChatEditCtrl>().SetText(line);
        Room().SendMsg(nullptr, WindowMsg::Submit);
    }

    // The roles as the packets carry them and as Members() gives them back: Kim has 0, the others
    // 1.
    static constexpr int kOwnerRole = 0, kMemberRole = 1;
};

TEST_F(ChatRoom, EnteringShowsTheTitleWithTheCountAndTheMembersByName)
{
    Join();
    EXPECT_THAT(TextsOf(WindowId::ChatRoom), Contains(GetMsgString(90) + "abc (3/20)"));
    // The members are kept by name, each with a role, while the list box still has them in the
    // order of arrival.
    EXPECT_THAT(Room().Members(), ElementsAre(Pair(std::string(kPlayerName), 1), Pair("Bo", 1), Pair("Kim", 0)));
    // This is a reference to the list's own lines, so the same name shows two lines after Bo has
    // left.
    const auto& lines = Find<UIMemberListBox>().Lines();
    ASSERT_EQ(lines.size(), 3u);
    Receive(Packet(0x00dd).U16(2).Text("Bo", 24).U8(0));
    ASSERT_EQ(lines.size(), 2u);
    // The leaving refills the list by name, so the player now stands before Kim. In the order of
    // arrival Kim would come first.
    EXPECT_EQ(lines[0].text, kPlayerName);
    EXPECT_EQ(lines[1].text, "Kim");
    // The owner's line has a colour of its own and the other members are black, so the colour has
    // to follow the role and not the row.
    EXPECT_EQ(lines[1].colour, Bgr{0x808000});
    EXPECT_EQ(lines[0].colour, kBlack);
    Frames();
    Screenshot("/tmp/chat-room.png");
}

TEST_F(ChatRoom, ALineGoesToTheRoomOrToTheSelectedMember)
{
    Join();
    Say("hello all");
    EXPECT_THAT(SentIds(), Contains(0x00f3));
    EXPECT_EQ(Find<UIChatEditCtrl>().GetText(), "");

    Find<UIMemberListBox>().SetSelection(2); // in the order of arrival: Kim, the player, Bo
    Say("just you");
    // With a member selected the line becomes a whisper: the name in a field of 24 bytes, then the
    // text with its end mark.
    EXPECT_TRUE(WasSent(Packet(0x0096).Text("Bo", 24).TerminatedText("just you")));
}

// The same room on an American client. The service type is put into the setup in the constructor,
// which GoogleTest runs before SetUp.
struct AmericanChatRoom : ChatRoom {
    AmericanChatRoom()
    {
        m_setup.configure = [](ClientInfo& config) { config.serviceType = ServiceType::America; };
    }
};

TEST_F(AmericanChatRoom, ALineOfOtherLettersIsRefusedAndKept)
{
    Join();
    // The last letter is a single byte above 0x7F, which is enough to refuse the whole line.
    // Nothing is sent, a red notice appears, and the text stays in the edit to be corrected.
    const std::string line = "caf\xE9";
    Say(line);
    EXPECT_THAT(m_chatLines, Contains(ChatLine{GetMsgString(190), Bgr{0x0000FF}}));
    EXPECT_THAT(SentIds(), testing::IsEmpty());
    EXPECT_EQ(Find<UIChatEditCtrl>().GetText(), line);
}

TEST_F(ChatRoom, TheGripResizesInStepsOf32)
{
    Join();
    EXPECT_EQ(Find<UIResizer>().Extent(), (Size{16, 16})); // whatever the size of its picture
    // Sizes go down to the last full step from 280 by 120. 300 is less than one step more and
    // gives 280, 313 gives 280 + 32 = 312, and 600 by 500 stops at the largest size, 280 + 7 * 32
    // = 504 by 120 + 8 * 32 = 376.
    for (auto [asked, got] : {std::pair{Size{300, 130}, Size{280, 120}},
                              {Size{313, 153}, Size{312, 152}},
                              {Size{600, 500}, Size{504, 376}}}) {
        Room().SendMsg(nullptr, WindowMsg::Resize, ResizeEdge::BottomRight, asked.width, asked.height);
        EXPECT_EQ(Room().Extent(), got);
    }
    // The controls follow the last size. The edit stays 30 narrower than the room, and the member
    // list keeps its share of 56 in 280, which gives 100 after rounding down.
    EXPECT_EQ(Find<UIChatEditCtrl>().Width(), 504 - 30);
    EXPECT_EQ(Find<UIMemberListBox>().Width(), 504 * 56 / 280);
}

TEST(ChatRoomSpeaker, IsTakenFromTheLine)
{
    // Notices of entering and leaving have the name in brackets, spoken lines have it before " :
    // ". The player's own lines, a missing name and a plain notice all give an empty string.
    const std::pair<std::string, std::string> cases[] = {
        {"(Kim)님이 입장 하였습니다."_ko, "Kim"},
        {"(Kim)님이 퇴장 하였습니다."_ko, "Kim"},
        {"Bo : hi there", "Bo"},
        {"Ansa : my own words", ""},
        {" : no name", ""},
        {"plain notice", ""},
    };
    for (const auto& [line, speaker] : cases)
        EXPECT_EQ(UIChatRoomWnd::SpeakerOf(line, "Ansa"), speaker) << line;
}

TEST_F(ChatRoom, SavingTwiceWritesANumberedLog)
{
    Join();
    Room().SendMsg(nullptr, WindowMsg::AddChatLine, "Kim : welcome", kBlack);
    // The first save takes the room's title as the file name. The second finds abc.txt already
    // there and adds 001 instead of writing over it.
    Room().SendMsg(nullptr, WindowMsg::SaveLog);
    Say("/savechat"); // typed in the room, it saves the room's history
    EXPECT_TRUE(IsDiskFile("Chat\\abc.txt"));
    EXPECT_TRUE(IsDiskFile("Chat\\abc001.txt"));
}

TEST_F(ChatRoom, SaveDataListsTheOwnerFirstAndKeepsNoPassword)
{
    Join();
    // The password is set in the mode's record and handed to the window, so the save below really
    // has one to leave out.
    Mode().m_chatRoomInfo.password = "secret";
    Room().SendMsg(nullptr, WindowMsg::SetChatRoomInfo, &Mode().m_chatRoomInfo);
    const Bytes state = Room().GetSaveData();
    std::vector<std::pair<int, std::string>> chunks;
    ChunkReader reader{ByteView(state)};
    while (const auto chunk = reader.Next())
        chunks.emplace_back(chunk->tag, chunk->Text());
    ASSERT_GE(chunks.size(), 12u);
    // The marks 20500 and 20501 enclose the state. The password's chunk is still written between
    // them, but it is empty.
    EXPECT_EQ(chunks.front().first, 20500);
    EXPECT_EQ(chunks.back().first, 20501);
    EXPECT_THAT(chunks, Contains(Pair(20504, "")));
    EXPECT_THAT(chunks, Contains(Pair(20503, "abc")));
    // Finds the first chunk with each tag, 20510 for the owner and 20511 for a member. Comparing
    // the two places shows that the owner is written first, although Kim comes last by name.
    const auto owner = std::ranges::find(chunks, 20510, &std::pair<int, std::string>::first);
    const auto member = std::ranges::find(chunks, 20511, &std::pair<int, std::string>::first);
    ASSERT_NE(owner, chunks.end());
    EXPECT_EQ(owner->second, "Kim");
    EXPECT_LT(owner, member);

    // An older recording may hold one; it is still read.
    const Bytes older = ChunkWriter()
                            .Mark(20500)
                            .Text(20503, "tea")
                            .Text(20504, "pass")
                            .U32(20505, 0)
                            .U32(20506, 2)
                            .U32(20507, 5)
                            .U32(20508, 9)
                            .Text(20510, "Lu")
                            .Text(20511, "Ma")
                            .Mark(20501)
                            .Take();
    // Restoring fills the mode's record as well as the window. Type 0 makes the room closed, which
    // is why the title starts with message 89 and not with 90 as in an open room, and 2/5 is the
    // count and the limit from the data.
    Room().SendMsg(nullptr, WindowMsg::RestoreState, &older);
    EXPECT_EQ(Mode().m_chatRoomInfo.password, "pass");
    EXPECT_EQ(Mode().m_chatRoomInfo.roomId, 9);
    EXPECT_THAT(Room().Members(), ElementsAre(Pair("Lu", 0), Pair("Ma", 1)));
    EXPECT_THAT(TextsOf(WindowId::ChatRoom), Contains(GetMsgString(89) + "tea (2/5)"));

    // A setting missing from the data is the mode's, which the window takes.
    Mode().m_chatRoomInfo.title = "kept";
    // This state has a room number but no title. The window still held "tea", so finding "kept"
    // shows that the missing title came from the mode.
    const Bytes untitled = ChunkWriter().Mark(20500).U32(20508, 10).Mark(20501).Take();
    Room().SendMsg(nullptr, WindowMsg::RestoreState, &untitled);
    EXPECT_EQ(Room().Room().title, "kept");
    EXPECT_EQ(Mode().m_chatRoomInfo.roomId, 10);
}

TEST_F(ChatRoom, TheOwnersMenuSendsOutAMember)
{
    Join();
    Receive(Packet(0x00e1).U32(0).Text(kPlayerName, 24));
    Find<UIMemberListBox>().SetSelection(1); // refilled by name: the player, Bo, Kim
    Room().SendMsg(nullptr, WindowMsg::OpenContextMenu);
    Frames();
    ASSERT_TRUE(WindowMgr().IsOpen(WindowId::Menu));
    // Clears the packets so far, so that the one checked below can have come from the menu alone.
    ClearRecords();
    ClickText(*this, WindowId::Menu, GetMsgString(127));
    EXPECT_TRUE(WasSent(Packet(0x00e2).Text("Bo", 24)));
}

TEST_F(ChatRoom, TheMenuOffersWhatThePlayersRoleAllows)
{
    Join();
    // Selects a line, opens the menu on it and returns its texts. With kNone no member is
    // selected, and the menu holds the entries for the room itself.
    const auto menuFor = [&](int line) {
        Find<UIMemberListBox>().SetSelection(line);
        Room().SendMsg(nullptr, WindowMsg::OpenContextMenu);
        Frames();
        return TextsOf(WindowId::Menu);
    };
    // Turns message numbers into the texts of a menu. The lists are compared whole, so a missing,
    // extra or misplaced entry fails.
    const auto entries = [](std::initializer_list<int> messages) {
        std::vector<std::string> texts;
        for (int message : messages)
            texts.push_back(GetMsgString(message));
        return texts;
    };
    constexpr int kNone = UIMemberListBox::kNoLine;
    // In the order of arrival: Kim, the player, Bo.
    EXPECT_EQ(menuFor(kNone), entries({312}));
    // Before the player owns the room, another member's line offers 129 and 358, and the player's
    // own line offers 129 alone.
    EXPECT_EQ(menuFor(2), entries({129, 358}));
    EXPECT_EQ(menuFor(1), entries({129}));

    MEMBER_INFO friendKim;
    friendKim.m_characterName = "Kim";
    Session().AddFriend(friendKim); // a friend's name that looks like Bo's does not make Bo one
    EXPECT_EQ(menuFor(2), entries({129, 358}));

    Receive(Packet(0x00e1).U32(0).Text(kPlayerName, 24)); // refilled by name: the player, Bo, Kim
    // As owner, the player gets 126 in every menu. Bo's line also gains 127, which sends a member
    // out, and 128, while the player's own line gains neither.
    EXPECT_EQ(menuFor(kNone), entries({126, 312}));
    EXPECT_EQ(menuFor(0), entries({129, 126}));
    EXPECT_EQ(menuFor(1), entries({127, 128, 129, 358, 126}));
}

} // namespace
