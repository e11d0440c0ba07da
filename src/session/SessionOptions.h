// The switches that chat commands and option windows set, and the state of the chat and the shortcut bar.
#pragma once

#include <array>
#include <cstdint>
#include <string>

constexpr std::string_view kBasicSkinName = "<Basic Skin>";

struct SessionOptions {
    bool effectOn = true;           // /effect
    bool minEffectChosen = false;   // /mineffect
    bool minEffect = false;         // in force: the player's choice, or forced by a busy map
    bool fog = false;               // /fog
    bool aura = true;               // /aura
    bool makeMissEffect = true;     // /miss
    bool lightMap = true;           // /lightmap
    bool noModelLight = false;      // /objlight
    bool showName = true;           // /showname
    bool showEmblem = true;         // /emblem
    bool stateInfo = true;          // /stateinfo
    bool monsterHp = true;          // /monsterhp
    bool fixedLoadingScreen = true; // /loading
    bool showBattleFieldIcon = true;
    bool showCellCursor = true;
    bool chatBubbles = true;

    bool monsterSnapSkill = true;    // /skillsnap
    bool monsterSnapNoSkill = false; // /snap
    bool monsterSnap = false;        // in force: whichever of the two fits what the cursor is doing
    bool itemSnap = false;           // /itemsnap
    bool windowSnap = false;         // /window
    bool noShift = false;            // /noshift
    bool noCtrl = false;             // /noctrl
    bool quickSpell = false;         // /quickspell
    bool quickSpell2 = false;        // /quickspell2
    bool shopping = false;           // /shopping
    bool mouseExclusive = true;

    bool skillFailMsg = true;  // /skillfail
    bool loginOutMsg = true;   // /loginout
    bool noTalkMsg = false;    // /notalkmsg
    bool noTalkMsg2 = false;   // /notalkmsg2
    bool noTrade = false;      // /notrade
    bool battleChat = false;   // /battlechat
    bool autoSaveChat = false; // /autosavechat
    bool autoReply = false;    // /automsg
    bool equipOpen = false;    // /eqopen; confirmed by the server

    uint8_t refusePartyInvites = 0; // /refuse; the server's byte as it confirmed it, not 0 while refusing

    bool homunUserAI = false; // /hoai
    bool merUserAI = false;   // /merai
    bool traceAI = false;     // /traceai

    bool showWhisperWnd = true;
    bool showWhisperWndForFriends = true;
    bool playWhisperOpenSound = true;
    bool lockMessenger = false; // saved as "LockMouse"
    bool simpleSkillWnd = false;
    bool showSkillDescription = false;
    bool showQuestDisplay = true;
    bool lockItemDrop = false;
    bool compareItems = true;
    bool priceCheckOff = true;
    bool autoOpenDetailIfLowMemory = false;
    int channelCopId = 0;                 // the account site: 0 our own, 1 the partner portal, 2 a third
    std::string skinName{kBasicSkinName}; // the chosen skin
};

struct CameraSetting {
    float latitude = -45.0f; // degrees
    float distance = 300.0f;
};

struct CameraOptions {
    CameraSetting current;
    CameraSetting outdoor;
    CameraSetting indoor;
    float minDistance = 230.0f;
    float maxDistanceIndoor = 300.0f;
    float maxDistanceOutdoor = 400.0f;
    bool fixed = false; // /camera
};

enum class ChatTarget { Everybody, Party, Guild, Clan };

// A tab of the chat window, or a chat window of its own.
struct CHAT_TAB_INFO {
    std::string name;
    std::array<bool, 21> options{}; // which kinds of line it shows
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// The fields are those of the wire record.
struct SHORTCUT_SLOT {
    bool isSkill = false;
    uint32_t id = 0; // 0 for an empty slot
    int level = 0;   // the count, for an item

    bool operator==(const SHORTCUT_SLOT&) const = default;
};

struct ShortcutState {
    static constexpr int kSlotsPerPage = 9;
    static constexpr int kSlotCount = 36;
    static constexpr int kQuickSlotCount = 2;

    int page = 0;
    std::array<SHORTCUT_SLOT, kSlotCount> slots;
    std::array<SHORTCUT_SLOT, kQuickSlotCount> quickSlots; // the server numbers them 36 and 37
    // The bar as kept in the settings: an item's name, "#" and a skill's name, or "nothing"; and the skill levels.
    std::array<std::string, kSlotCount> labels;
    std::array<int, kSlotCount> values{};

    bool letterKeys = false;          // /battlemode: letter keys fire slots
    bool letterKeysSuspended = false; // while a line is being typed
    bool wheelLocked = false;         // the wheel fired a slot, so it must not also step the skill level
};
