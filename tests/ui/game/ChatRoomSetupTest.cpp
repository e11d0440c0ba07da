// Opening a chat room and changing its settings.
#include "support/InGame.h"
#include "support/WindowPlay.h"
#include "ui/controls/UICheckBox.h"
#include "ui/controls/UIEditCtrl.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/framework/WindowRecords.h"

namespace {

using testing::Contains;
using testing::IsEmpty;

class ChatRoomSetup : public InGame {
protected:
    ChatRoomSetup()
    {
        m_realWindows = {WindowId::ChatRoomMake, WindowId::ChatRoomChange, WindowId::ComboBox};
        m_allWindowsReal = false;
    }

    static UIWindow& Open(WindowId id) { return *WindowMgr().MakeWindow(id); }

    // Gathers the children of one class in the order in which the window holds them. Callers pick
    // controls by index, so that order matters to them. The pointers belong to the window and must
    // not be used once it is gone.
    template <class Control> static std::vector<Control*> ChildrenOf(WindowId id)
    {
        std::vector<Control*> found;
        for (UIWindow* child : WindowMgr().GetWindow(id)->Children()) {
            if (auto* control = dynamic_cast<Control*>(child))
                found.push_back(control);
        }
        return found;
    }

    // The title, then the password.
    static void Fill(WindowId id, std::string_view title, std::string_view password)
    {
        // The title has to be the first edit of the window and the password the second. With fewer
        // than two edits, at() throws instead of writing to a wrong place.
        const auto edits = ChildrenOf<UIEditCtrl>(id);
        edits.at(0)->SetText(title);
        edits.at(1)->SetText(password);
    }

    // The second radio button makes the room closed. The point 4, 5 lies inside the button, near
    // its upper left corner.
    void ChooseClosed(WindowId id)
    {
        Frames();
        Click(ChildrenOf<UIRadioBtn>(id).at(1)->GetGlobalCoor({4, 5}));
    }
};

TEST_F(ChatRoomSetup, AClosedRoomNeedsFourCharactersOfPassword)
{
    struct Case {
        std::string password;
        std::string refusal; // empty: accepted
    };
    // Three characters are one too few and four are just enough. An empty password gets a message
    // of its own.
    const Case cases[] = {
        {"", "Enter the password."}, {"abc", "The password needs at least four characters."}, {"abcd", ""}};
    for (const Case& each : cases) {
        Open(WindowId::ChatRoomMake);
        Fill(WindowId::ChatRoomMake, "Tea time", each.password);
        ChooseClosed(WindowId::ChatRoomMake);
        // Messages of the round before would otherwise be found again, and the accepted case
        // expects none at all.
        m_boxTexts.clear();
        ClickButton(*this, WindowId::ChatRoomMake, ButtonId::Ok);
        if (each.refusal.empty()) {
            EXPECT_THAT(m_boxTexts, IsEmpty());
            // 20 is the limit when none is chosen and 0 stands for a closed room. The password
            // fills a field of eight bytes without needing an end mark, and the title takes the
            // rest of the packet.
            EXPECT_TRUE(WasSent(Packet(0x00d5).U16(20).U8(0).UnterminatedText("abcd", 8).Append("Tea time")));
            EXPECT_FALSE(WindowMgr().IsOpen(WindowId::ChatRoomMake));
        } else {
            EXPECT_THAT(m_boxTexts, Contains(testing::HasSubstr(each.refusal))) << each.password;
            EXPECT_TRUE(WindowMgr().IsOpen(WindowId::ChatRoomMake));
            // A refused window stays open with its entries, so it is removed here to let the next
            // case start with a new one.
            WindowMgr().DeleteWindow(WindowId::ChatRoomMake);
            Frames();
        }
    }
}

TEST_F(ChatRoomSetup, APublicRoomTakesTheChosenLimitAndAWholeTitle)
{
    Open(WindowId::ChatRoomMake);
    Frames();
    // This button drops down the list of limits, which must be open before an entry can be
    // clicked.
    ClickButton(*this, WindowId::ChatRoomMake, ButtonId{191});
    UIWindow* list = WindowMgr().GetWindow(WindowId::ComboBox);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->Height(), 48);
    ClickText(*this, WindowId::ComboBox, "5 people");
    const std::string title(36, 't');
    Fill(WindowId::ChatRoomMake, title, "");
    EXPECT_THAT(TextsOf(WindowId::ChatRoomMake), Contains("5 people"));
    ClickButton(*this, WindowId::ChatRoomMake, ButtonId::Ok);
    const PacketView sent = LastSent(0x00d5);
    // Nothing of the 36 characters may be cut: 2 bytes of packet number, 2 of length, 2 of limit,
    // 1 of type, 8 of password and 36 of title make 51.
    EXPECT_EQ(sent.Size(), 51u);
    EXPECT_EQ(sent.U16(4), 5);
    // The radio buttons were not touched, so the room is public, which is type 1, and the empty
    // password is accepted.
    EXPECT_EQ(sent.U8(6), 1);

    Open(WindowId::ChatRoomMake);
    Frames();
    ClickButton(*this, WindowId::ChatRoomMake, ButtonId{192});
    ASSERT_TRUE(WindowMgr().GetWindow(WindowId::ComboBox));
    EXPECT_EQ(WindowMgr().GetWindow(WindowId::ComboBox)->Height(), 16);
}

TEST_F(ChatRoomSetup, TheChangeWindowShowsTheRoomWithItsOwnLimit)
{
    Open(WindowId::ChatRoomMake); // the room window is a stand-in, so the change goes out
    WindowMgr().MakeWindow(WindowId::ChatRoom);
    // Type 0 is a closed room, so the second radio button must come up checked, and the limit of 7
    // must be shown as it is.
    const CHAT_ROOM_INFO room{.title = "Tea", .password = "leaf", .type = 0, .userLimit = 7};
    WindowMgr().MakeAndSend(WindowId::ChatRoomChange, WindowMsg::SetChatRoomInfo, &room);
    EXPECT_THAT(TextsOf(WindowId::ChatRoomChange), Contains("7 people"));
    EXPECT_EQ(ChildrenOf<UIRadioBtn>(WindowId::ChatRoomChange).at(1)->IsChecked(), true);
    Frames();
    ClickButton(*this, WindowId::ChatRoomChange, ButtonId::Ok);
    // Ok without an edit sends back just what the record held, password included, so each of its
    // values must have reached a control.
    EXPECT_TRUE(WasSent(Packet(0x00de).U16(7).U8(0).UnterminatedText("leaf", 8).Append("Tea")));
}

} // namespace
