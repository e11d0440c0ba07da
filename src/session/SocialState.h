// The session's records of other people and of what passes between them: party, chat, mail, auctions, quests.
#pragma once

#include "base/Colour.h"
#include "script/ItemInfo.h"
#include "session/PlayerState.h"
#include "session/SessionOptions.h"

// A party member or a friend.
struct MEMBER_INFO {
    static constexpr int kLeader = 0;
    static constexpr int kOnline = 0;

    bool m_isValid = false; // false in the record that a failed look-up gives
    uint32_t m_aid = 0;
    uint32_t m_gid = 0; // friends only
    std::string m_characterName;
    std::string m_mapName; // party members only, as a world file name
    int m_role = 0;
    int m_state = 0;
    Argb m_color;
};

// The colour of the member at a position of the party or friend list.
Argb GetPartyMemberColor(int position);

struct PartyState {
    std::vector<MEMBER_INFO> members;
    std::string name;        // also of the party that an open invitation is for
    std::string pendingName; // of the party being founded, until its rules are chosen
    bool joined = false;
    bool isLeader = false;
    int expShare = 0; // 0 each his own, 1 shared, 2 each his own and not to be changed
    int itemPickup = 0;
    int itemShare = 0;
};

struct ChatBanRecord {
    uint32_t targetId = 0;
    uint32_t targetValue = 0; // recognises the target on a later visit
    uint32_t minutes = 0;
    uint32_t date = 0; // year << 16 | month << 8 | day
    uint32_t time = 0; // hour << 16 | minute << 8 | second
    std::string targetName;
    std::string giverName;
};

enum class ChatCommand : int;

struct ChatCommandWord {
    std::string word;
    ChatCommand command;
};

struct ChatState {
    static constexpr int kMaxPendingGreetings = 40;

    // The group a plain line goes to, chosen in the chat window.
    ChatTarget chatMode = ChatTarget::Everybody;
    std::map<int, CHAT_TAB_INFO> chatWndOption; // tabs of the main chat window; keys run from 0 without gaps
    std::map<int, CHAT_TAB_INFO> chatWndList;   // the separate sub-windows; likewise
    bool canDragWnd = false;
    std::vector<ChatCommandWord> commandTable;    // sorted by the bytes of the words
    std::array<std::string, 10> emotionShortcuts; // the macros on Alt+1 to Alt+0
    std::string autoReplyText;
    bool freeWhisper = false; // repeated whispers are not refused
    int pendingGreetings = 0; // whispers to all friends whose answers are not to be shown
    std::vector<uint32_t> blockedIds;
    std::vector<std::string> blockedNames;
    std::vector<ChatBanRecord> banLog;
    uint32_t banTargetValue = 0; // of the actor whose bans were last counted
};

struct MAIL_LIST_ENTRY {
    uint32_t id = 0;
    std::string title;
    bool isRead = false;
    std::string sender;
    uint32_t time = 0; // seconds since 1970
};

struct MAIL_CONTENT {
    uint32_t id = 0;
    std::string title;
    std::string sender;
    uint32_t time = 0;
    uint32_t money = 0;
    ITEM_INFO item; // its id is 0 when nothing is attached
};

struct MailState {
    std::vector<MAIL_LIST_ENTRY> list;
    MAIL_CONTENT opened;
    MAIL_LIST_ENTRY newest; // the last arrival announced
    int attachCount = 0;    // items or money being attached, taken off once the server agrees
    bool sendPending = false;
};

struct AUCTION_ITEM {
    uint32_t id = 0;
    std::string seller;
    ITEM_INFO item;
    uint32_t price = 0;
    uint32_t buyNowPrice = 0;
    std::string buyer;
    uint32_t endTime = 0; // seconds since 1970
};

struct AuctionState {
    std::vector<AUCTION_ITEM> list;
    bool registrationPending = false;
    int searchKind = 0; // the last search, repeated after a bid
    uint32_t searchNumber = 0;
    std::string searchText;
};

struct StoreSearchResult {
    uint32_t storeId = 0;
    uint32_t ownerId = 0;
    std::string storeName;
    uint32_t price = 0;
    int count = 0;
    ITEM_INFO item;
};

struct StoreSearchState {
    std::vector<StoreSearchResult> results;
    bool moreOnServer = false;
    int searchesLeft = 0;
    int kind = 0; // 0 ordinary, 1 cash
    bool windowOpen = false;
    Point storeCell{-1, -1}; // the store being opened, marked on the minimap
    uint32_t storeOwner = kNoActor;
};

struct QuestHunt {
    uint32_t monsterId = 0;
    std::string name;
    int count = 0;
    int needed = 0;
};

// A quest that the player holds.
struct QUEST_INFO {
    uint32_t id = 0;
    uint8_t active = 0; // 1 active, 0 inactive, as the server says; the windows show no other value
    int endYear = 0;    // 1970 when it has no end
    int endMonth = 0;
    int endDay = 0;
    int endHour = 0;
    int endMinute = 0;
    int huntCount = 0;
    std::array<QuestHunt, 3> hunts;
};
