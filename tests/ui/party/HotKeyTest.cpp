// The hot-key window: choosing an entry, pressing its new key, the rules and the duplicates, and saving.
#include "core/Paths.h"
#include "script/CLuaBridge.h"
#include "script/Messages.h"
#include "session/HotKeys.h"
#include "support/InGame.h"
#include "support/WindowPlay.h"
#include "ui/controls/UIBalloonText.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/party/UIHotKeyWnd.h"

namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// Chooses entries in the hot-key window, presses keys and checks what the window makes of them. A
// key that passes the rules goes into Pending, a map for each set from entry index to new key; a
// key held by another entry is taken only after a question. Ok saves the keys through the script
// and Cancel drops the changes. The tests follow that path, reading Pending before Ok and
// GetHotKey after a restart.
constexpr int kShortcutSet = 0;
constexpr int kInterfaceSet = 1;
constexpr int kEquipment = 1;    // Alt+Q, in the interface set
constexpr int kTypingEntry = 30; // Enter, which opens the chat line
constexpr int kAlt = 18;
constexpr int kVirtualKeyQ = 'Q';

class HotKeys : public InGame {
protected:
    // Only the hot-key window is named as real; questions are answered from m_boxAnswer and their
    // texts gathered in m_boxTexts.
    HotKeys() { m_realWindows = {WindowId::HotKey}; }

    UIHotKeyWnd& Open()
    {
        WindowMgr().MakeWindow(WindowId::HotKey);
        Frames();
        return Window();
    }
    static UIHotKeyWnd& Window() { return *WindowMgr().GetWindow<UIHotKeyWnd>(WindowId::HotKey); }

    // Selects the entry at a position of the page.
    void Choose(int position)
    {
        // Positions run down the first column and then the second, so the quotient is the column
        // and the remainder the row.
        const int column = position / UIHotKeyWnd::kRowsPerColumn, row = position % UIHotKeyWnd::kRowsPerColumn;
        const int x = column == 0 ? 40 : Window().Width() / 2 + 40;
        // The height is the middle of a 20-pixel row: 17 + 20 + 3 + 10 = 50 for row 0, and 110 for
        // row 3.
        Click(Window().GetGlobalCoor({x, 17 + 20 + 3 + 20 * row + 10}));
    }

    void ChooseSet(int set)
    {
        Window().SendMsg(nullptr, WindowMsg::TabSelected, set);
        Frames();
    }
};

TEST_F(HotKeys, KeyOfAnotherEntryIsTakenAfterAskingAndWorksAfterARestart)
{
    Open();
    ChooseSet(kInterfaceSet);
    Choose(0); // basic information, Alt+V
    m_boxAnswer = ButtonId::Yes;
    Press(Key::Q, {Key::Alt});
    ASSERT_EQ(m_boxTexts.size(), 1u);
    EXPECT_THAT(m_boxTexts[0], HasSubstr("\"Equipment\""));
    // A key of 0 means the entry has none. The loss is itself a pending change, stored beside the
    // new key of entry 0.
    EXPECT_EQ(Window().Pending(kInterfaceSet).at(kEquipment).key, 0) << "the other entry lost it";
    EXPECT_THAT(TextsOf(WindowId::HotKey), Contains("Alt + Q"));

    ClickButton(*this, WindowId::HotKey, ButtonId::Ok);
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::HotKey));
    const std::optional<std::string> saved = FindOnDisk("SaveData\\UserKeys.lua");
    ASSERT_TRUE(saved);
    EXPECT_THAT(ChatTexts().back(), AllOf(HasSubstr(*saved), Not(HasSubstr("\\")))) << "where it lies on disk";

    // Starting again makes the keys come from what was saved, not from the closed window.
    Start();
    EXPECT_EQ(GetHotKey(kInterfaceSet, 0).key, kVirtualKeyQ);
    EXPECT_EQ(GetHotKey(kInterfaceSet, 0).modifier, kAlt);
    EXPECT_EQ(GetHotKey(kInterfaceSet, kEquipment).key, 0);
}

TEST_F(HotKeys, RefusedOrKeptKeysChangeNothing)
{
    Open();
    ChooseSet(kInterfaceSet);
    Choose(kEquipment);
    m_boxAnswer = ButtonId::No;
    Press(Key::Q, {Key::Alt}); // its own key
    // A modifier alone gets message 1487, while Alt with Tab gets 1488.
    Press(Key::Shift);
    EXPECT_THAT(TextsOf(Window().Prompt()), Contains(GetMsgString(1487)));
    Press(Key::Tab, {Key::Alt});
    EXPECT_THAT(TextsOf(Window().Prompt()), Contains(GetMsgString(1488)));
    Press(Key::V, {Key::Alt}); // another entry's, and the player says no
    // The single question is that of Alt+V; the entry's own key and the two refused presses asked
    // nothing.
    EXPECT_EQ(m_boxTexts.size(), 1u);
    EXPECT_TRUE(Window().Pending(kInterfaceSet).empty());
}

// Here the question is a real modal box, so the tests can see which window receives Return and
// Escape.
struct HotKeysAsking : HotKeys {
    HotKeysAsking() { m_allWindowsReal = true; }
};

TEST_F(HotKeysAsking, ReturnAndEscapeAnswerTheQuestionOfATakenKey)
{
    Open();
    ChooseSet(kInterfaceSet);
    Choose(0);
    // Escape has to reach the box only. If it reached the hot-key window, the entry would be left
    // without a key and Pending would not be empty.
    WhenModal([&] { Press(Key::Escape); });
    Press(Key::Q, {Key::Alt});
    EXPECT_TRUE(Window().Pending(kInterfaceSet).empty());

    // The entry is still chosen after the refusal, so the same key can be pressed again at once.
    WhenModal([&] { Press(Key::Return); });
    Press(Key::Q, {Key::Alt});
    EXPECT_EQ(Window().Pending(kInterfaceSet).at(kEquipment).key, 0) << "the other entry lost it";
    // Pending is keyed by entry index, and GetHotKeyIndex turns the position in the set into that
    // index.
    EXPECT_EQ(Window().Pending(kInterfaceSet).at(GetHotKeyIndex(kInterfaceSet, 0)).key, kVirtualKeyQ);
}

TEST_F(HotKeys, TheKeyThatStartsTypingNeitherTypesNorTakesShiftCtrlOrAlt)
{
    Open();
    ChooseSet(kInterfaceSet);
    Choose(kTypingEntry);
    // A letter, alone or with Shift, and Space with Control get message 1488; Space alone gets
    // 1487.
    const struct {
        Key key;
        Key modifier;
        int refusal;
    } refused[] = {{Key::A, Key::None, 1488},
                   {Key::A, Key::Shift, 1488},
                   {Key::Space, Key::Control, 1488},
                   {Key::Space, Key::None, 1487}};
    for (const auto& [key, modifier, refusal] : refused) {
        modifier == Key::None ? Press(key) : Press(key, {modifier});
        EXPECT_THAT(TextsOf(Window().Prompt()), Contains(GetMsgString(refusal))) << static_cast<int>(key);
    }
    EXPECT_TRUE(Window().Pending(kInterfaceSet).empty());

    Press(Key::CapsLock);
    ASSERT_EQ(Window().Pending(kInterfaceSet).size(), 1u);
    EXPECT_EQ(Window().Pending(kInterfaceSet).begin()->second.keyText, "Caps Lock");

    Choose(0); // any other entry may have a lone letter
    Press(Key::A);
    EXPECT_EQ(Window().Pending(kInterfaceSet).at(GetHotKeyIndex(kInterfaceSet, 0)).keyText, "A");
}

TEST_F(HotKeys, OkTellsWhereTheKeysAreSavedOnlyWhenTheScriptSavedThem)
{
    Open();
    ClickButton(*this, WindowId::HotKey, ButtonId::Ok);
    EXPECT_THAT(ChatTexts(), Contains(HasSubstr("UserKeys.lua"))) << "also with nothing changed";

    // This replaces the script's save function with one that raises an error, so the next Ok
    // cannot save and must leave the chat as it was.
    m_folder.Write("broken.lua", "function SaveUserHotKeys() error('the disk is full') end");
    ASSERT_TRUE(LuaBridge().LoadFile("broken", ScriptPlace::Client));
    const size_t before = ChatTexts().size();
    Open();
    const CLuaBridge::Quiet quiet(LuaBridge());
    ClickButton(*this, WindowId::HotKey, ButtonId::Ok);
    EXPECT_EQ(ChatTexts().size(), before);
}

TEST_F(HotKeys, ThePromptGoesWithTheWindowHoweverItIsClosed)
{
    for (ButtonId closing : {ButtonId::Close, ButtonId::Ok}) {
        Open();
        Choose(3);
        // The handle lets the test see that the prompt was destroyed and not merely hidden.
        const Handle<UITransBalloonText> prompt = Window().Prompt();
        ASSERT_TRUE(prompt && prompt->GetShow());
        ClickButton(*this, WindowId::HotKey, closing);
        Frames(2);
        EXPECT_FALSE(prompt) << "the prompt stayed on the screen after " << static_cast<int>(closing);
    }
}

TEST_F(HotKeys, EscapeLeavesTheEntryWithoutAKeyAndCancelForgetsIt)
{
    Open();
    Choose(3);
    Press(Key::Escape);
    ASSERT_EQ(Window().Pending(kShortcutSet).size(), 1u);
    // An entry with key 0 is a change waiting for Ok, unlike an entry missing from Pending, which
    // stays as it was.
    EXPECT_EQ(Window().Pending(kShortcutSet).begin()->second.key, 0);
    EXPECT_THAT(TextsOf(WindowId::HotKey), Contains(GetMsgString(1518)));
    ClickButton(*this, WindowId::HotKey, ButtonId::Cancel);
    // Cancel leaves the window open, so Pending can still be read from it.
    EXPECT_TRUE(Window().Pending(kShortcutSet).empty());
}

TEST_F(HotKeys, TheInterfaceSetHasTwoPagesAndASecondPageEntryIsJudgedAsItself)
{
    Open();
    ChooseSet(kInterfaceSet);
    ASSERT_GT(GetOriginalHotKeyCount(kInterfaceSet), UIHotKeyWnd::kPerPage);
    ClickButton(*this, WindowId::HotKey, ButtonId::NextPage);
    EXPECT_EQ(Window().Page(), 2);
    Choose(0);
    // The first position of page two is kPerPage in the whole set. Its present key is looked up to
    // be pressed again below.
    const HOTKEY_INFO own = GetHotKey(kInterfaceSet, GetHotKeyIndex(kInterfaceSet, UIHotKeyWnd::kPerPage));
    ASSERT_NE(own.key, 0);
    Press(static_cast<Key>(own.key), {static_cast<Key>(own.modifier)});
    // Judged as position 0 of page one, the key would seem to belong to another entry and bring up
    // a question.
    EXPECT_TRUE(m_boxTexts.empty()) << "its own key asks nothing";
    EXPECT_TRUE(Window().Pending(kInterfaceSet).empty());
}

TEST_F(HotKeys, ClickingTheShownSetAgainKeepsItsPageAndArrows)
{
    Open();
    ClickText(*this, WindowId::HotKey, GetMsgString(1492));
    ClickButton(*this, WindowId::HotKey, ButtonId::NextPage);
    // The second click on the same set must not send the page back to 1.
    ClickText(*this, WindowId::HotKey, GetMsgString(1492));
    EXPECT_EQ(Window().Page(), 2);
    // The arrow still has to lead back from page 2, which shows that the click left the arrows in
    // step too.
    ClickButton(*this, WindowId::HotKey, ButtonId::PreviousPage);
    EXPECT_EQ(Window().Page(), 1);
}

TEST_F(HotKeys, ResetAsksThenPutsBackTheDefaults)
{
    Open();
    ChooseSet(kInterfaceSet);
    Choose(0);
    m_boxAnswer = ButtonId::Yes;
    Press(Key::K, {Key::Control});
    // Ok puts Ctrl+K in force first, so that the reset has something to undo in the window opened
    // next.
    ClickButton(*this, WindowId::HotKey, ButtonId::Ok);
    Open();
    ClickButton(*this, WindowId::HotKey, ButtonId::Reset);
    EXPECT_EQ(m_boxTexts.back(), GetMsgString(1490));
    // The reset puts the default into Pending as a change, and entry 0 gets its V back although no
    // set was chosen after reopening.
    ASSERT_EQ(Window().Pending(kInterfaceSet).count(0), 1u);
    EXPECT_EQ(Window().Pending(kInterfaceSet).at(0).key, 'V');
}

} // namespace
