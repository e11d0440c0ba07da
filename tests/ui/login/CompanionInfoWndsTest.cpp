/*
 * Plays the windows about a pet, a homunculus, a mercenary and a sensed monster. The fixture's
 * helpers feed the packets that give the player a companion, Open makes its window, and the tests
 * compare the texts shown with the values sent. Commands are then clicked and the packets sent are
 * checked. The companion has to be there before its window is opened, and the answer to a question
 * has to be set before the click that asks it.
 */
#include "ui/login/CompanionInfoWnds.h"
#include "script/Messages.h"
#include "session/CSession.h"
#include "session/SpriteNames.h"
#include "support/InGame.h"
#include "support/WindowPlay.h"
#include "ui/controls/UIEditCtrl.h"
#include "ui/framework/UIWindowMgr.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

constexpr uint32_t kPetId = 3'000'001;
constexpr uint32_t kHomunId = 3'000'002;
constexpr uint32_t kMercenaryId = 3'000'003;
constexpr int kPetJob = 1002;

// The drop-down list and the two skill lists are among the real windows because the info windows
// open them.
class CompanionInfo : public InGame {
protected:
    CompanionInfo()
    {
        m_realWindows = {WindowId::PetInfo,  WindowId::HomunInfo,      WindowId::MerInfo,     WindowId::MonsterInfo,
                         WindowId::ComboBox, WindowId::HomunSkillList, WindowId::MerSkillList};
    }

    // The first packet tells which unit is the pet, the second describes it. The 7 is fixed here
    // and is looked for in the window's texts.
    void HavePet(std::string_view name, bool renamed, int fullness, int intimacy)
    {
        Receive(Packet(0x01a4).U8(0).U32(kPetId).U32(0));
        Receive(
            Packet(0x01a2).Text(name, 24).U8(renamed ? 1 : 0).U16(7).U16(fullness).U16(intimacy).U16(0).U16(kPetJob));
    }

    // The values are mostly different from each other, so that a text found in the window points
    // to one field. The 600 is shown as 140, and the mercenary's 1000 further down as 100; both
    // fit 200 less a tenth of the value.
    void HaveHomunculus(std::string_view name, int fullness, int intimacy)
    {
        Receive(Packet(0x0230).U8(0).U8(0).U32(kHomunId).U32(0));
        Receive(Packet(0x022e)
                    .Text(name, 24)
                    .U8(0)
                    .U16(12)
                    .U16(fullness)
                    .U16(intimacy)
                    .U16(0)
                    .U16(31)
                    .U16(32)
                    .U16(33)
                    .U16(34)
                    .U16(35)
                    .U16(36)
                    .U16(37)
                    .U16(600)
                    .U16(410)
                    .U16(500)
                    .U16(40)
                    .U16(90)
                    .U32(50)
                    .U32(200)
                    .U16(0)
                    .U16(1));
    }

    // Returns the first child that can be edited, or null if there is none. The callers use the
    // result unchecked, and the window must be open.
    static UIEditable* NameEdit(WindowId id)
    {
        for (UIWindow* child : WindowMgr().GetWindow(id)->Children()) {
            if (UIEditable* edit = child->AsEditable())
                return edit;
        }
        return nullptr;
    }

    // A failed ASSERT here returns to the test, which then goes on without the window.
    void Open(WindowId id)
    {
        WindowMgr().MakeWindow(id);
        Frames();
        ASSERT_TRUE(WindowMgr().IsOpen(id));
    }
};

// The pairs stand at the edges of the steps. A step includes its upper bound: a fullness of 10
// still gives 667 and 11 gives 668. Values outside the scale, such as -1 and 101, give 676.
TEST(CompanionMoods, WordsFollowTheSteps)
{
    for (auto [fullness, word] : {std::pair{-1, 676}, {0, 667}, {10, 667}, {11, 668}, {100, 671}, {101, 676}})
        EXPECT_EQ(PetFullnessWord(fullness), word) << fullness;
    for (auto [intimacy, word] : {std::pair{100, 672}, {101, 673}, {900, 674}, {1000, 675}, {1001, 676}})
        EXPECT_EQ(PetIntimacyWord(intimacy, 0), word) << intimacy;
    // With 4050 as the second argument the low end has words of its own: 20 gives 1022 and 21
    // gives 1021, while 41 is back at the common 672.
    for (auto [intimacy, word] : {std::pair{20, 1022}, {21, 1021}, {41, 672}})
        EXPECT_EQ(PetIntimacyWord(intimacy, 4050), word) << intimacy;
    // Hunger is worded on a scale that goes well past 100: 911 still has a word, and a negative
    // value falls to 676.
    for (auto [hunger, word] : {std::pair{3, 1022}, {4, 1021}, {911, 675}, {-5, 676}})
        EXPECT_EQ(HomunHungerWord(hunger), word) << hunger;
}

TEST_F(CompanionInfo, PetWindowShowsTheServersValues)
{
    HavePet("Pip", false, 100, 500);
    Open(WindowId::PetInfo);
    const auto texts = TextsOf(WindowId::PetInfo);
    EXPECT_THAT(texts, Contains("7"));
    EXPECT_THAT(texts, Contains(GetMsgString(671)));
    // An intimacy of 500 lies between 101 and 900, in a step that the table of words above does
    // not try.
    EXPECT_THAT(texts, Contains(GetMsgString(669)));
    EXPECT_THAT(texts, Contains("< Command >"));
    EXPECT_EQ(NameEdit(WindowId::PetInfo)->GetText(), "Pip");
    Screenshot("/tmp/pet-info.png");
}

TEST_F(CompanionInfo, ReturnLeavesThePetWindowOpenAndEscapeClosesIt)
{
    HavePet("Pip", false, 50, 500);
    Open(WindowId::PetInfo);
    Press(Key::Return);
    // The Cancel message is sent to the window directly, to show that it is ignored as Return is;
    // the Escape key closes the window by another way.
    WindowMgr().GetWindow(WindowId::PetInfo)->SendMsg(nullptr, WindowMsg::Cancel);
    Frames();
    EXPECT_TRUE(WindowMgr().IsOpen(WindowId::PetInfo));
    Press(Key::Escape);
    Frames();
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::PetInfo));
}

TEST_F(CompanionInfo, PetIsRenamedOnlyOnYes)
{
    HavePet("Pip", false, 50, 500);
    Open(WindowId::PetInfo);

    // A name of 24 letters would fill the whole 24-byte field of the rename packet. It is refused
    // by a box before the question is asked, so m_boxAnswer does not matter yet.
    NameEdit(WindowId::PetInfo)->SetText(std::string(24, 'a'));
    ClickButton(*this, WindowId::PetInfo, ButtonId::Ok);
    EXPECT_THAT(m_boxTexts, ElementsAre(GetMsgString(682)));
    EXPECT_THAT(SentIds(), IsEmpty());

    // Both ways of declining put the old name back into the edit, which is why it is typed again
    // in each round.
    for (const ButtonId answer : {ButtonId::No, ButtonId::Cancel}) {
        m_boxAnswer = answer;
        NameEdit(WindowId::PetInfo)->SetText("Bramble");
        ClickButton(*this, WindowId::PetInfo, ButtonId::Ok);
        EXPECT_THAT(SentIds(), IsEmpty());
        EXPECT_EQ(NameEdit(WindowId::PetInfo)->GetText(), "Pip");
    }

    m_boxAnswer = ButtonId::Yes;
    // ElementsAre compares the whole list, so the boxes of the earlier attempts have to go first.
    m_boxTexts.clear();
    NameEdit(WindowId::PetInfo)->SetText("Bramble");
    ClickButton(*this, WindowId::PetInfo, ButtonId::Ok);
    EXPECT_THAT(m_boxTexts, ElementsAre(FormatMsg(683, "Bramble")));
    EXPECT_TRUE(WasSent(Packet(0x01a5).Text("Bramble", 24)));
    // The session marks the pet as renamed at once: no packet has been received since the click.
    EXPECT_TRUE(Session().m_pet.renamed);
    Frames();
    EXPECT_THAT(TextsOf(WindowId::PetInfo), Contains("Bramble"));
    Screenshot("/tmp/pet-renamed.png");
}

TEST_F(CompanionInfo, PetCommandsGoThroughTheDropDown)
{
    HavePet("Pip", false, 50, 500);
    Open(WindowId::PetInfo);
    // Each pair is the message shown in the list and the packet its choice sends. Message 594 is
    // left for last because choosing it closes the pet window, which the other rounds still need.
    const std::pair<int, std::optional<Packet>> cases[] = {
        {593, Packet(0x01a1).U8(2)}, {595, Packet(0x01a1).U8(4)}, {592, Packet(0x01a1).U8(1)}};
    m_boxAnswer = ButtonId::Yes;
    for (const auto& [command, sent] : cases) {
        // Clearing in every round keeps a packet of an earlier command from passing for this one.
        ClearRecords();
        ClickButton(*this, WindowId::PetInfo, ButtonId{231});
        Frames();
        ASSERT_TRUE(WindowMgr().IsOpen(WindowId::ComboBox));
        ClickText(*this, WindowId::ComboBox, GetMsgString(command));
        Frames();
        EXPECT_TRUE(WasSent(*sent)) << command;
    }

    ClearRecords();
    ClickButton(*this, WindowId::PetInfo, ButtonId{231});
    Frames();
    Screenshot("/tmp/pet-commands.png");
    ClickText(*this, WindowId::ComboBox, GetMsgString(594));
    Frames();
    EXPECT_TRUE(WasSent(Packet(0x01a1).U8(3)));
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::PetInfo));
}

TEST_F(CompanionInfo, HomunculusWindowShowsItsNumbersAndIsDismissedOnYes)
{
    HaveHomunculus("Lif", 3, 40);
    Open(WindowId::HomunInfo);
    const auto texts = TextsOf(WindowId::HomunInfo);
    for (const std::string_view shown : {"31", "37", "140", "410 / 500", "40 / 90", "3 / 100", "40", "12"})
        EXPECT_THAT(texts, Contains(std::string(shown)));
    // 3 is the last value with this word; a hunger of 4 already gives 1021.
    EXPECT_THAT(texts, Contains(GetMsgString(1022))) << "the word of its hunger";
    Screenshot("/tmp/homun-info.png");

    // The skill list is opened first so that the dismissal can be seen to close it along with the
    // info window.
    ClickButton(*this, WindowId::HomunInfo, ButtonId{252});
    Frames();
    EXPECT_TRUE(WindowMgr().IsOpen(WindowId::HomunSkillList));

    m_boxAnswer = ButtonId::No;
    ClickButton(*this, WindowId::HomunInfo, ButtonId{254});
    // The other packets sent so far do not matter here, so this looks for the one id instead of an
    // empty list.
    EXPECT_THAT(SentIds(), Not(Contains(0x0361)));
    m_boxAnswer = ButtonId::Yes;
    ClickButton(*this, WindowId::HomunInfo, ButtonId{254});
    EXPECT_TRUE(WasSent(Packet(0x0361).U16(0).U8(2)));
    Frames();
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::HomunInfo));
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::HomunSkillList));
}

// A homunculus that the server has not named goes by its kind, and its fullness is told out of 100 whatever the
// scale of its bar.
TEST_F(CompanionInfo, UnnamedHomunculusShowsItsKind)
{
    HaveHomunculus("", 30, 40);
    // The packets of HaveHomunculus carry no kind, so it is written into the session before the
    // window reads it.
    Session().m_homun.job = 6001;
    // With a maximum of 90 the text must still read "30 / 100", not "30 / 90".
    Session().m_homun.maxHunger = 90;
    Open(WindowId::HomunInfo);
    EXPECT_EQ(NameEdit(WindowId::HomunInfo)->GetText(), GetJobSpriteName(6001));
    EXPECT_THAT(TextsOf(WindowId::HomunInfo), Contains("30 / 100"));
}

TEST_F(CompanionInfo, MercenaryWindowShowsTheContractAndEndsIt)
{
    Receive(Packet(0x029b)
                .U32(kMercenaryId)
                .U16(51)
                .U16(52)
                .U16(53)
                .U16(54)
                .U16(55)
                .U16(56)
                .U16(57)
                .U16(1000)
                .Text("Halvard", 24)
                .U16(9)
                .U32(700)
                .U32(800)
                .U32(20)
                .U32(30)
                .U32(0)
                .U16(4)
                .U32(2)
                .U32(17)
                .U16(1));
    Open(WindowId::MerInfo);
    const auto texts = TextsOf(WindowId::MerInfo);
    // The last text, "100", comes from the 1000 sent before the name; the rest are shown as they
    // were sent.
    for (const std::string_view shown : {"Halvard", "700 / 800", "20 / 30", "4", "2", "17", "100"})
        EXPECT_THAT(texts, Contains(std::string(shown)));
    Screenshot("/tmp/mer-info.png");

    m_boxAnswer = ButtonId::Yes;
    ClickButton(*this, WindowId::MerInfo, ButtonId{313});
    EXPECT_TRUE(WasSent(Packet(0x029f).U8(2)));
    // The window closes without an answer from the server.
    Frames();
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::MerInfo));
}

TEST_F(CompanionInfo, SensedMonsterShowsItsElementByTheUnits)
{
    // The twin stands one cell from the player and the sensed monster three, so a lookup by
    // distance would give the wrong name.
    constexpr uint32_t kNearerTwin = kMonsterId + 1;
    constexpr int kSense = 93;
    SpawnMonster(kMonsterId, {kStart.x + 3, kStart.y});
    // The "#7" is not shown: the window is expected to have plain "Mossling".
    Name(kMonsterId, "Mossling#7");
    SpawnMonster(kNearerTwin, {kStart.x + 1, kStart.y});
    Name(kNearerTwin, "Moss Twin#8");
    // The packet below names the kind, 1002, but not the unit. The skill has to be used first, so
    // that the window can tell which monster was meant.
    SendToGame(GameMsg::UseSkill, kSense, kMonsterId, 1);
    // The nine bytes at the end are one value per element. The 150 is found again behind the word
    // of message 417, which also stands alone as the monster's own element.
    Receive(Packet(0x018c)
                .U16(1002)
                .U16(18)
                .U16(1)
                .U32(900)
                .U16(14)
                .U16(2)
                .U16(2)
                .U16(23)
                .U8(100)
                .U8(90)
                .U8(150)
                .U8(25)
                .U8(100)
                .U8(100)
                .U8(100)
                .U8(100)
                .U8(100));
    Frames();
    ASSERT_TRUE(WindowMgr().IsOpen(WindowId::MonsterInfo));
    const auto texts = TextsOf(WindowId::MonsterInfo);
    for (const std::string& shown :
         {std::string("Mossling"), std::string("18"), std::string("900"), std::string("14"), GetMsgString(444),
          std::string("Animal"), GetMsgString(417), GetMsgString(417) + ":150"})
        EXPECT_THAT(texts, Contains(shown));
    EXPECT_THAT(texts, Not(Contains("Moss Twin"))) << "the sensed one is named, not the nearest of its kind";
    Screenshot("/tmp/monster-info.png");
    ClickButton(*this, WindowId::MonsterInfo, ButtonId::Ok);
    Frames();
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::MonsterInfo));
}

} // namespace
