/*
 * Drives the windows through which an NPC talks and asks: the talk itself, the choice menu, the
 * warp list, the number and text prompts and the card picture. Questions arrive as server packets
 * or as messages sent straight to a window, and answers are checked in the packets that go out.
 * The talk drops an answer that follows the last one too soon, so several tests run 25 frames
 * before answering. Where an answer closes a window, a further frame runs before the check. The
 * last two tests change the replay state or link that the windows share, and put it back.
 */
#include "base/Chunks.h"
#include "base/CodePage.h"
#include "base/Numeric.h"
#include "replay/CReplayMgr.h"
#include "script/CForbiddenWordList.h"
#include "script/ItemTables.h"
#include "script/Messages.h"
#include "support/InGame.h"
#include "support/WindowPlay.h"
#include "ui/controls/UIListBox.h"
#include "ui/framework/ReplayLink.h"
#include "ui/framework/UIWindowMgr.h"

using testing::ElementsAre;

namespace {

class NpcTalk : public InGame {
protected:
    NpcTalk()
    {
        m_realWindows = {WindowId::SayDialog,      WindowId::Choose,       WindowId::ChooseWarp,
                         WindowId::NpcNumberInput, WindowId::NpcTextInput, WindowId::CardIllust,
                         WindowId::ItemDescription};
    }

    static UIWindow& Open(WindowId id) { return *WindowMgr().MakeWindow(id); }
    // The list box must be the window's first child. The cast is to a reference, so another type
    // there throws instead of giving a null pointer.
    static std::string Shown(const UIWindow& window)
    {
        return dynamic_cast<UIListBox&>(*window.Children().front()).GetText();
    }
    static std::vector<std::string> LinesOf(WindowId id)
    {
        std::vector<std::string> lines;
        for (const ListLine& line : dynamic_cast<UIListBox&>(*WindowMgr().GetWindow(id)->Children().front()).Lines())
            lines.push_back(line.text);
        return lines;
    }
    // Several buttons can carry the same id, so the children are walked to collect them all. They
    // come in the order in which they were added.
    static std::vector<UIWindow*> AnswerButtons()
    {
        std::vector<UIWindow*> buttons;
        for (UIWindow* child : WindowMgr().GetWindow(WindowId::SayDialog)->Children()) {
            if (child->ControlId() == ButtonId::Next)
                buttons.push_back(child);
        }
        return buttons;
    }
};

TEST_F(NpcTalk, NextStartsANewPageAndAHastySecondAnswerIsDropped)
{
    // Without this wait the first answer could itself count as too soon.
    Frames(25);
    UIWindow& talk = Open(WindowId::SayDialog);
    talk.SendMsg(nullptr, WindowMsg::AddTalkText, "Welcome.", kNpcId);
    talk.SendMsg(nullptr, WindowMsg::ShowNextButton);
    talk.SendMsg(nullptr, WindowMsg::Submit);
    EXPECT_EQ(talk.FindChild(ButtonId::Next), nullptr);

    // The earlier answer makes this text start a new page, so "Farewell." stands alone and not
    // below "Welcome.".
    talk.SendMsg(nullptr, WindowMsg::AddTalkText, "Farewell.", kNpcId);
    talk.SendMsg(nullptr, WindowMsg::ShowNextButton);
    // No frame has run since the first answer, so this one is dropped and only one packet has gone
    // out.
    talk.SendMsg(nullptr, WindowMsg::Submit);
    EXPECT_EQ(Shown(talk), "Farewell.");
    EXPECT_EQ(Sent(0x00b9).size(), 1u);

    // The saved state is taken before the talk is cleared, and restoring it must bring back the
    // page just lost.
    const Bytes state = talk.GetSaveData();
    talk.SendMsg(nullptr, WindowMsg::Clear);
    talk.SendMsg(nullptr, WindowMsg::RestoreState, &state);
    EXPECT_EQ(Shown(talk), "Farewell.");
}

TEST_F(NpcTalk, AHiddenChoiceStillCounts)
{
    Frames(25);
    UIWindow& menu = Open(WindowId::Choose);
    // The middle entry is the message that marks a choice as hidden. It gets no line but keeps its
    // number.
    for (const std::string& choice : {std::string("A"), GetMsgStringRaw(666), std::string("B")})
        menu.SendMsg(nullptr, WindowMsg::AddChoice, choice);
    menu.SendMsg(nullptr, WindowMsg::SetNpcId, kNpcId);
    // One step down leads from A straight to B. The answer is 3, B's place in the full list, and
    // not 2, its visible line.
    menu.SendMsg(nullptr, WindowMsg::KeyDown);
    menu.SendMsg(nullptr, WindowMsg::Submit);
    EXPECT_TRUE(WasSent(Packet(0x00b8).U32(kNpcId).U8(3)));
}

TEST_F(NpcTalk, TheCloseButtonAnswersOnceByMouseAndAlwaysByEnter)
{
    Frames(25);
    Receive(Packet(0x00b4).U32(kNpcId).Append("Goodbye."));
    Receive(Packet(0x00b6).U32(kNpcId));
    ClickButton(*this, WindowId::SayDialog, ButtonId::Next);
    EXPECT_EQ(Sent(0x0146).size(), 1u);
    Frames(1);
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::SayDialog));

    Receive(Packet(0x00b4).U32(kNpcId).Append("Goodbye again."));
    Receive(Packet(0x00b6).U32(kNpcId));
    // Only one frame has passed since the last answer, so the mouse click is refused. Enter right
    // after it is not held back by that wait.
    ClickButton(*this, WindowId::SayDialog, ButtonId::Next);
    EXPECT_EQ(Sent(0x0146).size(), 1u) << "too soon after the last answer";
    Press(Key::Return);
    EXPECT_EQ(Sent(0x0146).size(), 2u);
}

TEST_F(NpcTalk, AnItemNamedInTheTalkOpensItsDescription)
{
    // The link's markup is removed and only its name stays in the line, while the colour codes
    // remain part of the text. The number 501 inside the link picks the description that opens.
    Receive(Packet(0x00b4).U32(kNpcId).Append("^FF0000Mind^000000 the <ITEMLINK>Tonic<INFO>501,0</INFO></ITEMLINK>."));
    EXPECT_THAT(LinesOf(WindowId::SayDialog), ElementsAre("^FF0000Mind^000000 the Tonic."));
    ClickText(*this, WindowId::SayDialog, "Tonic");
    ASSERT_TRUE(WindowMgr().IsOpen(WindowId::ItemDescription));
    EXPECT_THAT(TextsOf(WindowId::ItemDescription), testing::Contains(GetItemDesc(501).identified.name));
}

TEST_F(NpcTalk, AnswerButtonsLineUpFromTheRightAndAreRemovedFirstFirst)
{
    UIWindow& talk = Open(WindowId::SayDialog);
    talk.SendMsg(nullptr, WindowMsg::ShowNextButton);
    talk.SendMsg(nullptr, WindowMsg::ShowNextButton);
    const std::vector<UIWindow*> shown = AnswerButtons();
    ASSERT_EQ(shown.size(), 2u);
    // The first button ends 4 pixels from the right edge, and the next one ends 4 pixels to the
    // left of the first.
    EXPECT_EQ(shown[0]->X() + shown[0]->Width(), talk.Width() - 4);
    EXPECT_EQ(shown[1]->X() + shown[1]->Width(), shown[0]->X() - 4);
    EXPECT_EQ(shown[0]->Y(), talk.Height() - 24);

    // One message removes one button, the oldest. Only the pointers are compared afterwards, as
    // the removed button must no longer be used.
    talk.SendMsg(nullptr, WindowMsg::HideAnswerButton);
    Frames(1);
    EXPECT_THAT(AnswerButtons(), ElementsAre(shown[1]));
}

TEST_F(NpcTalk, MenuLinesNameLinkedItemsAndAnAllHiddenMenuCancels)
{
    const std::string hidden = GetMsgStringRaw(666);
    // Colons separate the entries. An item link takes the whole line for the item's name, so " for
    // you" is lost, and item 0 gives an empty line that still counts as one.
    Receive(Packet(0x00b7).U32(kNpcId).TerminatedText("^nItemID^0:^nItemID^501 for you:Plain"));
    EXPECT_THAT(LinesOf(WindowId::Choose), ElementsAre("", GetItemDesc(501).identified.name, "Plain"));

    Frames(25);
    // The hidden mark works at the end or the start of an entry, so neither of the two gets a
    // line. With nothing to choose, Enter answers 255, the cancel value.
    Receive(Packet(0x00b7).U32(kNpcId).TerminatedText("a" + hidden + ":" + hidden + "b"));
    EXPECT_THAT(LinesOf(WindowId::Choose), ElementsAre());
    Press(Key::Return);
    EXPECT_TRUE(WasSent(Packet(0x00b8).U32(kNpcId).U8(255)));
    Frames(1);
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::Choose));
}

TEST_F(NpcTalk, OnlyARestoredMenuTakesTheTalksAnswerButtonAway)
{
    UIWindow& talk = Open(WindowId::SayDialog);
    talk.SendMsg(nullptr, WindowMsg::ShowNextButton);
    UIWindow& menu = Open(WindowId::Choose);
    // This data lacks the menu's own marks, so restoring it must leave the talk and its button
    // untouched.
    const Bytes notAMenu = ChunkWriter().Mark(22500).Mark(22501).Take();
    menu.SendMsg(nullptr, WindowMsg::RestoreState, &notAMenu);
    EXPECT_NE(talk.FindChild(ButtonId::Next), nullptr);

    // The choice stands between the marks 21900 and 21901, which makes this a menu. Restoring it
    // fills the list and takes the button from the talk.
    const Bytes aMenu = ChunkWriter().Mark(21900).Text(21903, "Yes").Mark(21901).Take();
    menu.SendMsg(nullptr, WindowMsg::RestoreState, &aMenu);
    EXPECT_THAT(LinesOf(WindowId::Choose), ElementsAre("Yes"));
    EXPECT_EQ(talk.FindChild(ButtonId::Next), nullptr);
}

TEST_F(NpcTalk, AWarpDestinationGoesOutInSixteenBytes)
{
    const std::string sixteen = "abcdefghijklmnop";
    // Offers four names of 16 bytes each. The third fills its field without a closing zero, and
    // the fourth is empty and gets no line.
    const auto offer = [&] {
        Receive(Packet(0x011c).U16(27).Text("Random", 16).Text("random", 16).UnterminatedText(sixteen, 16).Zeros(16));
    };
    offer();
    // Only "Random" with a capital has a text of its own; "random" gets the same line as the third
    // name. The last line is not in the packet but added by the window.
    EXPECT_THAT(LinesOf(WindowId::ChooseWarp),
                ElementsAre(GetMsgString(212), GetMsgString(187), GetMsgString(187), GetMsgString(218)));
    // Two steps down reach the third name. It must come back with all sixteen characters: 2 bytes
    // of packet id, 2 for the skill and 16 for the name make 20.
    Press(Key::Down);
    Press(Key::Down);
    Press(Key::Return);
    EXPECT_TRUE(WasSent(Packet(0x011b).U16(27).UnterminatedText(sixteen, 16)));
    EXPECT_EQ(LastSent(0x011b).Size(), 20u);
    Frames(1);
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::ChooseWarp));

    offer();
    ClickButton(*this, WindowId::ChooseWarp, ButtonId::Cancel);
    EXPECT_TRUE(WasSent(Packet(0x011b).U16(27).Text("cancel", 16)));
}

TEST_F(NpcTalk, ANumberBeyondThirtyTwoBitsSaturates)
{
    // The prompt answers only for an NPC that exists, so one is placed near the player first.
    SpawnNpc(kNpcId, kStart + Point{2, 0});
    UIWindow& prompt = Open(WindowId::NpcNumberInput);
    prompt.SendMsg(nullptr, WindowMsg::SetNpcId, kNpcId);
    // The number is far above 2,147,483,647 and must end at that limit instead of wrapping round
    // to some other value.
    prompt.Children().front()->AsEditable()->SetText("999999999999");
    prompt.SendMsg(nullptr, WindowMsg::Submit);
    EXPECT_TRUE(WasSent(Packet(0x0143).U32(kNpcId).U32(INT32_MAX)));
}

TEST_F(NpcTalk, TheNumberIsWhatItsFirstDigitsMake)
{
    SpawnNpc(kNpcId, kStart + Point{2, 0});
    // Reading stops at the first character that is no digit, so "12abc" gives 12 and "abc" gives
    // 0. A leading minus counts, and -7 goes out as the unsigned 32-bit value 4,294,967,289.
    for (auto [typed, value] : {std::pair{"12abc", 12}, {"abc", 0}, {"-7", -7}}) {
        Receive(Packet(0x0142).U32(kNpcId));
        WindowMgr().GetWindow(WindowId::NpcNumberInput)->Children().front()->AsEditable()->SetText(typed);
        Press(Key::Return);
        EXPECT_TRUE(WasSent(Packet(0x0143).U32(kNpcId).U32(value))) << typed;
        Frames(1);
    }
    // This prompt was never given an NPC, so its answer must not add a fourth packet to the three
    // from the loop.
    UIWindow& unasked = Open(WindowId::NpcNumberInput);
    unasked.SendMsg(nullptr, WindowMsg::Submit);
    EXPECT_EQ(Sent(0x0143).size(), 3u) << "no NPC has the id -1";
}

TEST_F(NpcTalk, ATextWithAForbiddenWordCanBeMendedInPlace)
{
    ForbiddenWords().AddWord("grumble");
    Receive(Packet(0x01d4).U32(0));
    // The refused text leaves the prompt open, so this reference stays valid for the second try.
    UIEditable& line = *WindowMgr().GetWindow(WindowId::NpcTextInput)->Children().front()->AsEditable();
    line.SetText("no grumble");
    Press(Key::Return);
    EXPECT_THAT(m_chatLines, ElementsAre(ChatLine{GetMsgString(14), kChatRed}));
    EXPECT_TRUE(Sent(0x01d5).empty());

    line.SetText(std::string(70, 'a'));
    Press(Key::Return);
    EXPECT_TRUE(WasSent(Packet(0x01d5).U32(0).TerminatedText(std::string(70, 'a'))));
    // The length field at offset 2 counts the whole packet: 2 for the id, 2 for the length, 4 for
    // the NPC, 70 characters and a closing zero make 79.
    EXPECT_EQ(LastSent(0x01d5).U16(2), 79);
}

TEST_F(NpcTalk, AskingForTheCardShownClosesItsPicture)
{
    UIWindow& picture = Open(WindowId::CardIllust);
    // A second, different card replaces the picture. Only a repeated request for the card now
    // shown closes the window.
    picture.SendMsg(nullptr, WindowMsg::ShowPicture, "4001", 1);
    picture.SendMsg(nullptr, WindowMsg::ShowPicture, "4002", 1);
    EXPECT_THAT(PicturesOf(WindowId::CardIllust), testing::Contains("card_beetle.bmp"));
    EXPECT_THAT(TextsOf(WindowId::CardIllust), testing::Contains(GetItemDesc(4002).identified.name));
    picture.SendMsg(nullptr, WindowMsg::ShowPicture, "4002", 1);
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::CardIllust));

    Frames(1);
    UIWindow& again = Open(WindowId::CardIllust);
    // Both texts give the number 4002, but the comparison is made on the text, so the second
    // request counts as another card.
    again.SendMsg(nullptr, WindowMsg::ShowPicture, "04002", 1);
    again.SendMsg(nullptr, WindowMsg::ShowPicture, "4002", 1);
    EXPECT_TRUE(WindowMgr().IsOpen(WindowId::CardIllust)) << "another text names another card";

    Frames(1);
    Open(WindowId::CardIllust).SendMsg(nullptr, WindowMsg::ShowPicture, "501", 1);
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::CardIllust)) << "not a card";
}

} // namespace

namespace {

TEST_F(NpcTalk, OnlyARunningPlaybackPutsThePlaceholderInTheTextLine)
{
    Receive(Packet(0x01d4).U32(0));
    UIWindow& prompt = *WindowMgr().GetWindow(WindowId::NpcTextInput);
    UIEditable& line = *prompt.Children().front()->AsEditable();
    for (auto [state, shown] : {std::pair<int, std::string_view>{kReplayLoaded, "typed"},
                                {kReplayPlaying, "임시"_ko},
                                {kReplayPlayingHeld, "typed"}}) {
        // The line is set afresh in each round, so a placeholder from the round before cannot pass
        // for a new one.
        line.SetText("typed");
        ReplayMgr().SetState(state);
        prompt.SendMsg(nullptr, WindowMsg::Command, ButtonId::Close);
        // The playback state is shared by the whole client, so it goes back to idle before the
        // result is checked.
        ReplayMgr().SetState(kReplayIdle);
        EXPECT_EQ(line.GetText(), shown) << state;
    }
}

// With no answer offered, Enter presses no button: the talk only records the press for a replay.
TEST_F(NpcTalk, EnterWithoutAnAnswerIsRecordedAndAnswersNothing)
{
    struct Recorder : ReplayLink {
        bool IsRecording() const override { return true; }
        void Record(std::span<const uint8_t> packet, bool) override
        {
            // The span is only a view of the caller's packet, so the bytes are copied to be read
            // after the key press.
            records.emplace_back(packet.begin(), packet.end());
        }
        std::vector<Bytes> records;
    } recorder;
    Frames(25);
    Receive(Packet(0x00b4).U32(kNpcId).Append("Hello."));
    ASSERT_TRUE(AnswerButtons().empty());
    // The recorder is a local variable. The former link is put back right after the key press, so
    // that the window manager keeps no pointer to the recorder once the test ends.
    ReplayLink& previous = WindowMgr().Replay();
    WindowMgr().SetReplayLink(&recorder);
    Press(Key::Return);
    WindowMgr().SetReplayLink(&previous);

    std::vector<int> pressed;
    for (const Bytes& record : recorder.records) {
        // A record has its event at offset 2, the window at 6 and the button at 10. Filtering on
        // the first two leaves the talk's own commands, and there must be exactly one, with no
        // button.
        if (ByteView(record).U16(2) == Raw(UiEvent::Command) && ByteView(record).U32(6) == Raw(WindowId::SayDialog))
            pressed.push_back(static_cast<int>(ByteView(record).U32(10)));
    }
    EXPECT_THAT(pressed, ElementsAre(Raw(ButtonId::None)));
    EXPECT_TRUE(Sent(0x00b9).empty());
    EXPECT_TRUE(Sent(0x0146).empty());
}

} // namespace
