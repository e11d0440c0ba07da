// The small boxes that put one question of a merchant, another player or the mode to the player: buy or sell, and
// whether to accept a trade, a party, a guild, a marriage, an adoption, a friend, a star place, a binding item or a
// deal.
#pragma once

#include "ui/framework/UIFrameWnd.h"

class UITextViewer;
struct TaggedChunk;

// Buy from the merchant one talks to, sell to it, or leave it.
class UIChooseSellBuyWnd : public UIFrameWnd {
public:
    void OnCreate(int width, int height) override;
    void OnDraw() override;
    std::vector<uint8_t> GetSaveData() override;

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;
    void OnCommand(ButtonId id, const MsgArgs& args) override;

    // Clears the question and shows another, in lines of the given number of bytes.
    void Ask(std::string_view question, int bytesPerLine);
    void AddQuestionText(std::string_view text, int bytesPerLine);

    uint32_t m_subjectId = 0; // the NPC, party, guild or requester the answer is about
    UITextViewer* m_text = nullptr;
};

// How each accept prompt is filled and answered; see AcceptPrompts.cpp for the rows.
struct AcceptPrompt;

// OK or Cancel to one request. The subclasses differ only in their row.
class UIExchangeAcceptWnd : public UIChooseSellBuyWnd {
public:
    UIExchangeAcceptWnd();

    void OnCreate(int width, int height) override;
    std::vector<uint8_t> GetSaveData() override;

protected:
    explicit UIExchangeAcceptWnd(const AcceptPrompt& row) : m_row(row) {}

    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;
    void OnCommand(ButtonId id, const MsgArgs& args) override;

private:
    void Fill(const MsgArgs& args);
    void FillTrade(const MsgArgs& args);
    void Answer(bool accepted);
    void Restore(const std::vector<uint8_t>& state);
    void RestoreData(const TaggedChunk& chunk);

    const AcceptPrompt& m_row;
    std::string m_name;       // or the party's or the guild's, as the fill message gave it; what the save data holds
    uint32_t m_accountId = 0; // of a friend request
    uint8_t m_kind = 0;       // of a star place: the request's one byte
    int m_itemIndex = 0;      // of the item to wear
    uint32_t m_wearLocation = 0;
};

class UIJoinPartyAcceptWnd : public UIExchangeAcceptWnd {
public:
    UIJoinPartyAcceptWnd();
};

class UIJoinGuildAcceptWnd : public UIExchangeAcceptWnd {
public:
    UIJoinGuildAcceptWnd();
};

class UICoupleAcceptWnd : public UIExchangeAcceptWnd {
public:
    UICoupleAcceptWnd();
};

// Whether the player's guild allies with the one that asks.
class UIAllyGuildAcceptWnd : public UIExchangeAcceptWnd {
public:
    UIAllyGuildAcceptWnd();
};

// The first of two questions before an adoption; OK asks the second.
class UIBabyAcceptWnd : public UIExchangeAcceptWnd {
public:
    UIBabyAcceptWnd();
};

class UIBabyAcceptWnd2 : public UIExchangeAcceptWnd {
public:
    UIBabyAcceptWnd2();
};

class UIJoinFriendAcceptWnd : public UIExchangeAcceptWnd {
public:
    UIJoinFriendAcceptWnd();
};

class UIStarPlaceAcceptWnd : public UIExchangeAcceptWnd {
public:
    UIStarPlaceAcceptWnd();
};

// Before wearing an item that becomes bound to the character.
class UIYourItemWnd : public UIExchangeAcceptWnd {
public:
    UIYourItemWnd();
};

// Before the deal of the second merchant's exchange.
class UIMixAcceptWnd : public UIExchangeAcceptWnd {
public:
    UIMixAcceptWnd();
};
