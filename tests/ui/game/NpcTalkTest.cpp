#include "script/Messages.h"
#include "support/InGame.h"
#include "ui/controls/UIListBox.h"
#include "ui/framework/UIWindowMgr.h"

namespace {

class NpcTalk : public InGame {
protected:
    NpcTalk() { m_realWindows = {WindowId::SayDialog, WindowId::Choose, WindowId::NpcNumberInput}; }

    static UIWindow& Open(WindowId id) { return *WindowMgr().MakeWindow(id); }
    static std::string Shown(const UIWindow& window)
    {
        return dynamic_cast<UIListBox&>(*window.Children().front()).GetText();
    }
};

TEST_F(NpcTalk, NextStartsANewPageAndAHastySecondAnswerIsDropped)
{
    Frames(25);
    UIWindow& talk = Open(WindowId::SayDialog);
    talk.SendMsg(nullptr, WindowMsg::AddTalkText, "Welcome.", kNpcId);
    talk.SendMsg(nullptr, WindowMsg::ShowNextButton);
    talk.SendMsg(nullptr, WindowMsg::Submit);
    EXPECT_EQ(talk.FindChild(ButtonId::Next), nullptr);

    talk.SendMsg(nullptr, WindowMsg::AddTalkText, "Farewell.", kNpcId);
    talk.SendMsg(nullptr, WindowMsg::ShowNextButton);
    talk.SendMsg(nullptr, WindowMsg::Submit);
    EXPECT_EQ(Shown(talk), "Farewell.");
    EXPECT_EQ(Sent(0x00b9).size(), 1u);

    const Bytes state = talk.GetSaveData();
    talk.SendMsg(nullptr, WindowMsg::Clear);
    talk.SendMsg(nullptr, WindowMsg::RestoreState, &state);
    EXPECT_EQ(Shown(talk), "Farewell.");
}

TEST_F(NpcTalk, AHiddenChoiceStillCounts)
{
    Frames(25);
    UIWindow& menu = Open(WindowId::Choose);
    for (const std::string& choice : {std::string("A"), GetMsgStringRaw(666), std::string("B")})
        menu.SendMsg(nullptr, WindowMsg::AddChoice, choice);
    menu.SendMsg(nullptr, WindowMsg::SetNpcId, kNpcId);
    menu.SendMsg(nullptr, WindowMsg::KeyDown);
    menu.SendMsg(nullptr, WindowMsg::Submit);
    EXPECT_TRUE(WasSent(Packet(0x00b8).U32(kNpcId).U8(3)));
}

TEST_F(NpcTalk, ANumberBeyondThirtyTwoBitsSaturates)
{
    SpawnNpc(kNpcId, kStart + Point{2, 0});
    UIWindow& prompt = Open(WindowId::NpcNumberInput);
    prompt.SendMsg(nullptr, WindowMsg::SetNpcId, kNpcId);
    prompt.Children().front()->AsEditable()->SetText("999999999999");
    prompt.SendMsg(nullptr, WindowMsg::Submit);
    EXPECT_TRUE(WasSent(Packet(0x0143).U32(kNpcId).U32(INT32_MAX)));
}

} // namespace
