/*
 * Feeds requests to a live game mode, as its windows would, and checks what leaves for the server.
 * A test prepares the session, the mode or the windows, sends a GameMsg or submits a chat line,
 * then compares the recorded packets, the chat texts and the state left behind. Sent packets
 * accumulate through a test, so a later count includes earlier requests and an unchanged count
 * proves a refusal. Many tests first try the forbidden case and then lift one obstacle, which
 * shows that the obstacle alone held the request back.
 */
#include "actor/CGameActor.h"
#include "core/File.h"
#include "core/Paths.h"
#include "gamemode/CGameMode.h"
#include "gamemode/GameMsg.h"
#include "replay/CReplayFileList.h"
#include "replay/CReplayMgr.h"
#include "script/Messages.h"
#include "session/CGuildInfo.h"
#include "session/CSession.h"
#include "session/ChatCommands.h"
#include "session/CommandSwitches.h"
#include "support/InGame.h"
#include "ui/framework/UIWindowMgr.h"

#include <filesystem>

namespace {

class Requests : public InGame {
protected:
    // The price matters only to the shop test; the other callers leave it at zero.
    static ITEM_INFO Item(int index, int id, int count, int price = 0)
    {
        ITEM_INFO item;
        item.m_itemIndex = index;
        item.SetItemId(id);
        item.m_count = count;
        item.m_price = price;
        return item;
    }
};

TEST_F(Requests, PlainMessagesPutTheirArgumentsInOrder)
{
    SendToGame(GameMsg::NpcSelect, 2, kNpcId);
    SendToGame(GameMsg::WarpSelect, "tarnwick.gat", 27);
    SendToGame(GameMsg::RemoveAccount, "2000007");
    SendToGame(GameMsg::HomunMenu, 1);
    // The message names the choice before the NPC, while the packet wants the NPC first and the
    // choice as its last byte.
    EXPECT_TRUE(WasSent(Packet(0x00b8).U32(kNpcId).U8(2)));
    EXPECT_TRUE(WasSent(Packet(0x011b).U16(27).Text("tarnwick.gat", 16)));
    // The account comes in as text and goes out as a 32-bit number.
    EXPECT_TRUE(WasSent(Packet(0x0843).U32(2000007)));
    EXPECT_TRUE(WasSent(Packet(0x0361).U16(0).U8(1)));
}

TEST_F(Requests, ANameThatFillsItsTwentyFourBytesGoesOutWhole)
{
    // Exactly as long as the packet field, so no byte is left for a terminating zero. A copy that
    // reserved one would lose the last letter.
    const std::string name(24, 'n');
    SendToGame(GameMsg::ReturnMail, 7, name);
    SendToGame(GameMsg::CheckCharStatus, name);
    SendToGame(GameMsg::MuteByName, name);
    SendToGame(GameMsg::AuctionSearch, 4, name, 1);
    EXPECT_TRUE(WasSent(Packet(0x0273).U32(7).UnterminatedText(name, 24)));
    EXPECT_TRUE(WasSent(Packet(0x0213).UnterminatedText(name, 24)));
    EXPECT_TRUE(WasSent(Packet(0x0212).UnterminatedText(name, 24)));
    // The number after the name in the message follows the name in the packet too; a zero stands
    // between the 4 and the name.
    EXPECT_TRUE(WasSent(Packet(0x0251).U16(4).U32(0).UnterminatedText(name, 24).U16(1)));
}

TEST_F(Requests, ARaiseAskedForWhileDeadDoesNotBlockLaterOnes)
{
    // The refusal must come before the request is marked as outstanding. Otherwise 13 would wait
    // for an answer that never comes, and 14 would be held back as well.
    Mode().m_isPlayerDead = true;
    SendToGame(GameMsg::StatusUp, 13, 1);
    Mode().m_isPlayerDead = false;
    SendToGame(GameMsg::StatusUp, 14, 1);
    SendToGame(GameMsg::StatusUp, 15, 1); // the answer is outstanding
    // Of three requests only 14 went out: 13 was refused by death and 15 by the unanswered 14.
    // Offset 2 is the first field after the packet's id.
    ASSERT_EQ(Sent(0x00bb).size(), 1u);
    EXPECT_EQ(LastSent(0x00bb).U16(2), 14);

    Receive(Packet(0x00bd)); // the whole status answers too
    SendToGame(GameMsg::StatusUp, 15, 1);
    EXPECT_EQ(LastSent(0x00bb).U16(2), 15);
}

TEST_F(Requests, AShopsLengthCountsOnlyTheGoodsWritten)
{
    // Index 0 marks goods that cannot be offered; they are passed over when the packet is written.
    Session().m_items.shopMake.Append(Item(0, 501, 1, 10));
    Session().m_items.shopMake.Append(Item(4, 502, 3, 250));
    SendToGame(GameMsg::OpenStore, "Herbs", 1);
    // One entry of eight bytes follows the name and the flag: index 4, count 3, price 250. Sizing
    // the packet by the two listed goods would make it eight bytes too long.
    EXPECT_TRUE(WasSent(Packet(0x01b2).Text("Herbs", 80).U8(1).U16(4).U16(3).U32(250)));
    // The list is emptied as a whole, including the entry that was not written.
    EXPECT_EQ(Session().GetShopMakeItemCount(), 0);
}

TEST_F(Requests, ItemsAreUsedOneAtATimeAndNotWhileTrading)
{
    Session().AddInventoryItem(Item(2, 501, 5));
    // An open exchange window is what counts as trading here.
    WindowMgr().MakeWindow(WindowId::Exchange);
    SendToGame(GameMsg::UseItem, 2);
    EXPECT_TRUE(Sent(0x0439).empty());
    WindowMgr().DeleteWindow(WindowId::Exchange);
    SendToGame(GameMsg::UseItem, 2);
    SendToGame(GameMsg::UseItem, 2);
    // No answer is received between the two uses, so the second is dropped. The use refused during
    // the trade left nothing outstanding, or this count would be zero.
    EXPECT_EQ(Sent(0x0439).size(), 1u);
}

TEST_F(Requests, ASkillOnOneselfIsUsedAtOnceAndAnotherWaitsForItsTarget)
{
    SKILL_INFO skill;
    skill.m_skillId = 8;
    // Type 4 needs no target: the request leaves at once with the player's own id, level 3 and
    // skill 8.
    skill.m_type = 4;
    SendToGame(GameMsg::UseShortcutSkill, &skill, 3);
    EXPECT_TRUE(WasSent(Packet(0x083c).U16(3).U16(8).U32(kPlayerId)));
    // Type 2 only puts the mode into aiming at the ground, so the count below still holds just the
    // first request.
    skill.m_type = 2;
    SendToGame(GameMsg::UseShortcutSkill, &skill, 3);
    EXPECT_EQ(Mode().m_targeting.clickState, ClickState::Ground);
    EXPECT_EQ(Sent(0x083c).size(), 1u);
}

// Heavy Blow lets the player choose its level, up to the level learnt.
TEST_F(Requests, AnAimedLevelStaysBetweenOneAndTheLevelLearnt)
{
    SKILL_INFO skill;
    skill.m_isValid = true;
    skill.m_skillId = 5;
    skill.m_level = 4;
    Session().AddPlayerSkill(skill, false);
    // Aiming starts at level 3, one below the level learnt.
    SendToGame(GameMsg::SetSkillTarget, static_cast<int>(ClickState::Enemy), &skill, 3);
    // The steps build on each other: 3 + 5 = 8 is held to 4, 4 - 1 = 3, and 3 - 9 = -6 is held to
    // 1.
    for (auto [msg, step, level] :
         {std::tuple{GameMsg::SkillLevelUp, 5, 4}, {GameMsg::SkillLevelDown, 1, 3}, {GameMsg::SkillLevelDown, 9, 1}}) {
        SendToGame(msg, step);
        EXPECT_EQ(SendToGame(GameMsg::GetSkillLevel).Int(), level);
    }
}

TEST_F(Requests, ChangingTheCartWantsSpAndSomethingInTheCart)
{
    constexpr int kChangeCart = 154;
    Session().m_cart.type = 1;
    // Enough SP, but the cart is still empty, so message 660 is the one to expect.
    Session().m_status.sp = 40;
    SendToGame(GameMsg::UseSkill, kChangeCart, kPlayerId, 1);
    EXPECT_EQ(m_chatLines.back(), (ChatLine{GetMsgString(660), kChatRed, ChatKind::SkillFailure}));
    Session().m_cart.count = 1;
    // One point short of the 40 that pass below. With the cart filled, only the SP can be the
    // reason for message 202.
    Session().m_status.sp = 39;
    SendToGame(GameMsg::UseSkill, kChangeCart, kPlayerId, 1);
    EXPECT_EQ(m_chatLines.back(), (ChatLine{GetMsgString(202), kChatRed, ChatKind::SkillFailure}));
    EXPECT_TRUE(Sent(0x083c).empty());
    Session().m_status.sp = 40;
    SendToGame(GameMsg::UseSkill, kChangeCart, kPlayerId, 1);
    EXPECT_EQ(Sent(0x083c).size(), 1u);
}

TEST_F(Requests, TamingAndTheFamilyCallsAreNoSkillsOnTheWire)
{
    SendToGame(GameMsg::UseSkill, kPseudoSkillTaming, kPlayerId);
    EXPECT_TRUE(MessagesTo(WindowId::PetTaming).empty()) << "nobody tames himself";
    SendToGame(GameMsg::UseSkill, kPseudoSkillTaming, kMonsterId);
    // The taming choice goes to its window and not to the server.
    EXPECT_EQ(MessagesTo(WindowId::PetTaming, WindowMsg::SetDrawState).size(), 1u);
    // Each of these calls has a packet of its own that carries only the other player's id.
    SendToGame(GameMsg::UseSkill, kPseudoSkillMarriage, kOtherPlayerId);
    SendToGame(GameMsg::UseSkill, kPseudoSkillAdoption, kOtherPlayerId);
    EXPECT_TRUE(WasSent(Packet(0x01e5).U32(kOtherPlayerId)));
    EXPECT_TRUE(WasSent(Packet(0x01f9).U32(kOtherPlayerId)));
    EXPECT_TRUE(Sent(0x083c).empty());
}

// A pick of no pieces leaves the list before the request is made; one that has no index in the shop is left out of
// the request only.
TEST_F(Requests, APurchaseFromAPlayersShopSendsThePicksOfSomePiecesThatHaveAnIndex)
{
    Session().m_items.vendingPurchase.Append(Item(3, 501, 2));
    Session().m_items.vendingPurchase.Append(Item(5, 503, 0));
    SendToGame(GameMsg::BuyVending, kOtherPlayerId, 9);
    // An entry gives the count before the index: two pieces of index 3.
    EXPECT_TRUE(WasSent(Packet(0x0801).U32(kOtherPlayerId).U32(9).U16(2).U16(3)));
    EXPECT_EQ(Session().m_items.vendingPurchase.Size(), 1);

    Session().m_items.vendingPurchase.Clear();
    Session().m_items.vendingPurchase.Append(Item(5, 503, 0));
    SendToGame(GameMsg::BuyVending, kOtherPlayerId, 9);
    // The one packet is still that of the first purchase.
    EXPECT_EQ(Sent(0x0801).size(), 1u) << "nothing is left to buy";

    Session().m_items.vendingPurchase.Clear();
    // Selling to a buying store reads the same list. The pick has a piece but index 0, so the
    // request goes out with no entries at all.
    Session().m_items.vendingPurchase.Append(Item(0, 502, 1));
    SendToGame(GameMsg::SellToBuyingStore, kOtherPlayerId, 9);
    EXPECT_TRUE(WasSent(Packet(0x0811).U32(kOtherPlayerId).U32(9)));
}

TEST_F(Requests, AnEmptyLimitedPurchaseClosesTheShopAndAnExchangeIsCancelledInTwelveBytes)
{
    WindowMgr().MakeWindow(WindowId::LimitedPurchase);
    WindowMgr().MakeWindow(WindowId::LimitedShop);
    // Nothing was picked, so the request turns into closing both windows.
    SendToGame(GameMsg::BuyLimitedList);
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::LimitedPurchase));
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::LimitedShop));
    EXPECT_TRUE(Sent(0x09d6).empty());

    Session().m_items.sell.Append(Item(2, 501, 1));
    SendToGame(GameMsg::CancelExchangeList, 4);
    EXPECT_TRUE(WasSent(Packet(0x0281).U32(4).U32(0)));
    // Two bytes of id, two of length and two numbers of four: 2 + 2 + 4 + 4 = 12.
    EXPECT_EQ(LastSent(0x0281).U16(2), 12);
    // Cancelling also drops the goods that were picked for the exchange.
    EXPECT_TRUE(Session().m_items.sell.IsEmpty());
}

TEST_F(Requests, AGuildNeedsASoundNameAndAFounderWithoutAClan)
{
    // The space makes the name unsound. The next attempt has a good name but a founder who already
    // has a master.
    SendToGame(GameMsg::MakeGuild, "Two words");
    Player().m_hasMaster = true;
    SendToGame(GameMsg::MakeGuild, "Herons");
    EXPECT_TRUE(Sent(0x0165).empty());
    Player().m_hasMaster = false;
    SendToGame(GameMsg::MakeGuild, "Herons");
    EXPECT_EQ(Sent(0x0165).size(), 1u);
}

TEST_F(Requests, TheThirdIdenticalLineIsRefused)
{
    for (int time = 0; time < 3; ++time)
        SubmitChatLine("hello");
    // The first two are sent; the third is answered with message 49 and stays here.
    EXPECT_EQ(Sent(0x00f3).size(), 2u);
    EXPECT_EQ(ChatTexts().back(), GetMsgString(49));
}

TEST_F(Requests, ElevenLinesInTenSecondsArePunishedButSent)
{
    // The lines differ, so the rule against repetition stays out of it. The check at the top of
    // each round shows that ten lines bring no punishment.
    for (int line = 0; line < 11; ++line) {
        EXPECT_TRUE(Sent(0x0149).empty());
        SubmitChatLine(std::to_string(line));
        Frames(1);
    }
    EXPECT_TRUE(WasSent(Packet(0x0149).U32(kPlayerId).U8(2).U16(10)));
    EXPECT_EQ(Sent(0x00f3).size(), 11u);
}

// A super novice who has said the three lines of the prayer is heard with the next line, unless too experienced.
TEST_F(Requests, AFullHistoryEndingInThePrayerIsHeardOnlyFromANovice)
{
    // The second verse is complete only with the speaker's own name between its two halves.
    const std::string prayer[] = {GetMsgStringRaw(790), GetMsgStringRaw(791) + " Ansa" + GetMsgStringRaw(792),
                                  GetMsgStringRaw(793)};
    Session().m_player.look.job = 23;
    for (const int level : {98, 99}) {
        Session().m_status.level = level;
        // A fresh history keeps the lines of the first round from counting in the second.
        Mode().m_chat = {};
        // Seven lines and the three verses make ten, a full history with the prayer at its end.
        for (int line = 0; line < 7; ++line) {
            SubmitChatLine(std::to_string(line));
            m_clock.Advance(1100); // slower than the flood rules punish
        }
        for (const std::string& verse : prayer) {
            SubmitChatLine(verse);
            m_clock.Advance(1100);
        }
        SubmitChatLine("so be it");
    }
    EXPECT_EQ(Sent(0x01ed).size(), 1u);
    EXPECT_EQ(ChatTexts().back(), GetMsgString(2015));
    // Each round sends 7 + 3 + 1 = 11 lines, so neither the prayer nor the line after it is
    // withheld.
    EXPECT_EQ(Sent(0x00f3).size(), 22u);
    EXPECT_TRUE(Sent(0x0149).empty());
}

// A line is like an earlier one that it equals with its last byte or two doubled or dropped; each line that makes three
// alike within half a minute is a burst, and the third burst within a minute and a half is punished.
TEST_F(Requests, TheThirdBurstOfAlikeLinesIsPunished)
{
    // The third, fourth and fifth lines each find two alike before them, which makes three bursts.
    // The wording alternates so that no line equals the one just before it, and none is refused as
    // a repetition.
    for (std::string_view line : {"good day", "good dayy", "good day", "good dayy", "good day"}) {
        EXPECT_TRUE(Sent(0x0149).empty());
        SubmitChatLine(line);
        Frames(1);
    }
    EXPECT_EQ(Sent(0x0149).size(), 1u);
    EXPECT_EQ(Sent(0x00f3).size(), 5u);

    // The same pattern at six bytes. With these the history holds ten lines, one too few for the
    // rule on eleven lines to step in.
    for (std::string_view line : {"hi all", "hi al", "hi all", "hi al", "hi all"}) {
        SubmitChatLine(line);
        Frames(1);
    }
    EXPECT_EQ(Sent(0x0149).size(), 1u) << "six bytes or fewer are never alike";
}

// Once ten lines are on record, the eleventh within ten seconds is punished, even when it also ends a burst.
TEST_F(Requests, AFullHistoryIsWeighedBeforeTheLastBurst)
{
    for (int line = 0; line < 8; ++line) {
        SubmitChatLine(std::to_string(line));
        Frames(1);
    }
    // Eight numbers and these three make eleven, and the last is also the third alike.
    for (std::string_view line : {"good day", "good dayy", "good day"}) {
        SubmitChatLine(line);
        Frames(1);
    }
    EXPECT_TRUE(WasSent(Packet(0x0149).U32(kPlayerId).U8(2).U16(10)));
}

TEST_F(Requests, AWhisperHoldsAtMost221Bytes)
{
    for (const size_t length : {221u, 222u, 300u}) {
        // The texts differ: 221 % 26 = 13 ends the first in 'n', 222 % 26 = 14 ends the second in
        // 'o', and the third, once cut, is nothing but 'a'.
        WindowMgr().SetLastChatLine(std::string(length - 1, 'a') + static_cast<char>('a' + length % 26));
        SendToGame(GameMsg::Whisper, "Brann");
    }
    ASSERT_EQ(Sent(0x0096).size(), 1u);
    // Besides the text, the length counts two bytes of id, two of length, 24 of name and one
    // terminator, 250 in all.
    EXPECT_EQ(LastSent(0x0096).U16(2), 221 + 29);
    EXPECT_EQ(Mode().m_chat.lastWhisperText.size(), 222u) << "the input is cut to 222 bytes first";
    // The last whisper was refused, and the input is cleared all the same.
    EXPECT_EQ(WindowMgr().GetChatInput(), "");
}

// The line is one of those after the file's first.
TEST_F(Requests, ASkillCallsOutALineOfItsFile)
{
    for (const auto& [skill, file] : {std::pair{0, "DC_scream.txt"}, {1, "BA_frostjoke.txt"}}) {
        const std::optional<std::string> lines = LoadTextFile(file);
        ASSERT_TRUE(lines) << file;
        WindowMgr().SetLastChatLine("typed");
        SendToGame(GameMsg::SkillChat, skill);
        // The text starts after the id and the length, two bytes each.
        const std::string said = LastSent(0x00f3).Text(4);
        ASSERT_TRUE(said.starts_with("Ansa : ")) << said;
        const std::string line = said.substr(7);
        EXPECT_FALSE(line.empty());
        // The line breaks on both sides demand a whole line, and the one in front rules out the
        // first line, which has none before it.
        EXPECT_NE(lines->find("\r\n" + line + "\r\n"), std::string::npos) << line;
        EXPECT_EQ(WindowMgr().GetChatInput(), "");
    }
}

TEST_F(Requests, APrefixChoosesTheGroupAndLongLinesAreCut)
{
    Session().AddPartyMember({.m_isValid = true, .m_aid = kPlayerId, .m_characterName = "Ansa", .m_mapName = ""});
    // Without its prefix the line is empty, so nothing is sent.
    SubmitChatLine("%");
    EXPECT_TRUE(Sent(0x0108).empty());
    SubmitChatLine("%" + std::string(250, 'a'));
    // The text is cut to 246 bytes; the id, the length and the terminator add 2 + 2 + 1.
    EXPECT_EQ(LastSent(0x0108).U16(2), 246 + 5);
}

// "Ansa : " and the input: the guild takes a line below 1,020 bytes, cut to 246, and nothing longer.
TEST_F(Requests, AGuildLineIsMeasuredBeforeItIsCut)
{
    g_guildInfo.m_guildId = 7;
    // The name part takes seven bytes: 7 + 1012 = 1019 passes, 7 + 1013 = 1020 does not.
    for (const size_t length : {1012u, 1013u}) {
        WindowMgr().SetLastChatLine(std::string(length, 'a'));
        SendToGame(GameMsg::GuildChat);
    }
    ASSERT_EQ(Sent(0x017e).size(), 1u);
    EXPECT_EQ(LastSent(0x017e).U16(2), 246 + 5);
    EXPECT_EQ(WindowMgr().GetChatInput(), "");
}

TEST_F(Requests, CommandsFlipTheFlagsThatScriptsSee)
{
    // Start from a known state, so that the short form "/nc" is seen to turn the flag on.
    ASSERT_TRUE(SetCmdOnOff("/noctrl", false));
    SubmitChatLine("/nc");
    EXPECT_TRUE(*GetCmdOnOffVar("/noctrl").flag);
    EXPECT_EQ(ChatTexts().back(), GetMsgString(717));
    // A command without a switch behind it is reported as not set.
    EXPECT_FALSE(SetCmdOnOff("/where", true));

    // Makes the last emotion look older, so that the new one is not held back for following too
    // soon.
    Mode().m_requestTimes.emotion -= 2500;
    SubmitChatLine("/heart");
    EXPECT_TRUE(WasSent(Packet(0x00bf).U8(3)));
}

TEST_F(Requests, ARightClickOnAKnownCharacterOffersATrade)
{
    const CGameActor& other = SpawnPc(kOtherPlayerId, kStart + Point{3, 0});
    Name(kOtherPlayerId, "Brann");
    Mode().m_names.actorFullNames[kOtherPlayerId].name = "Brann";
    RightClick(OnScreen(other));
    // The menu must have a second line, because the choice below is an index from zero.
    ASSERT_GE(Mode().m_menu.commands.size(), 2u);
    SendToGame(GameMsg::MenuCommand, 1);
    EXPECT_TRUE(WasSent(Packet(0x00e4).U32(kOtherPlayerId)));
    // An index past the end of the menu has nothing to choose and must simply return.
    SendToGame(GameMsg::MenuCommand, 99);
}

TEST_F(Requests, TheMenuStaysAndDoesNothingWhileTheStorageIsOpen)
{
    SendToGame(GameMsg::SetWhisperMenu, "Brann");
    WindowMgr().MakeWindow(WindowId::Menu);
    WindowMgr().MakeWindow(WindowId::Storage);
    // The choice is ignored completely: the menu stays open, so the same line can be chosen again
    // once the storage is closed.
    SendToGame(GameMsg::MenuCommand, 1);
    EXPECT_TRUE(WindowMgr().IsOpen(WindowId::Menu));
    EXPECT_TRUE(Sent(0x023b).empty());

    WindowMgr().DeleteWindow(WindowId::Storage);
    SendToGame(GameMsg::MenuCommand, 1);
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::Menu));
    EXPECT_TRUE(WasSent(Packet(0x023b).Text("Brann", 24)));
}

TEST_F(Requests, OnlyAPlayerCharacterHasACodeToCopy)
{
    SpawnMonster(kMonsterId, kStart + Point{2, 0});
    SpawnPc(kOtherPlayerId, kStart + Point{3, 0});
    for (const uint32_t id : {kMonsterId, kOtherPlayerId}) {
        Mode().m_menu = {.actorId = id, .commands = {6, 57}};
        WindowMgr().MakeWindow(WindowId::Menu);
        SendToGame(GameMsg::MenuCommand, 0);
        EXPECT_FALSE(WindowMgr().IsOpen(WindowId::Menu)) << "a line without a command closes the menu too";
        SendToGame(GameMsg::MenuCommand, 1);
    }
    // The texts of both rounds are counted together, so a copy made for the monster would give
    // two.
    EXPECT_EQ(std::ranges::count(ChatTexts(), "C-Code copied to clipboard"), 1);
}

TEST_F(Requests, StoppingTellsWhereTheFileWentOnlyAfterARecording)
{
    // Message 1991 follows the path in the chat line, so its text at the end identifies the lines
    // that tell of a saved file.
    const auto toldSaved = [this] {
        std::vector<std::string> told;
        std::ranges::copy_if(ChatTexts(), std::back_inserter(told),
                             [](const std::string& text) { return text.ends_with(GetMsgString(1991)); });
        return told;
    };
    SendToGame(GameMsg::ReplayStop);
    EXPECT_THAT(toldSaved(), testing::IsEmpty());

    ReplayFileList().m_userDefinedName = false;
    SendToGame(GameMsg::ReplayRecord);
    ASSERT_EQ(ReplayMgr().State(), kReplayRecording);
    SendToGame(GameMsg::ReplayStop);
    EXPECT_EQ(ReplayMgr().State(), kReplayIdle);
    // The path that the player reads is the file on this disk, not the game's name with its backslashes.
    const std::vector<std::string> told = toldSaved();
    ASSERT_EQ(told.size(), 1u);
    // Cutting the message off the end leaves the bare path.
    const std::string path = told[0].substr(0, told[0].size() - GetMsgString(1991).size());
    EXPECT_EQ(path, FindOnDisk(ReplayFileList().Path()));
    EXPECT_TRUE(std::filesystem::is_regular_file(path)) << path;
}

} // namespace
