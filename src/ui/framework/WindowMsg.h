// The messages that windows and controls send each other.
//
// Each comment lists the arguments in order, then "-> result"; no list means no arguments. An argument is an integer
// unless it is marked `text` or is a pointer, which is only good during the call (layout records excepted). A number
// that means different things to different receivers has one name per meaning.
#pragma once

enum class WindowMsg : int {
    Submit = 0,          // Enter; climbs to the frame. (1 from Esc in a tab's rename edit: abandon the rename)
    Cancel = 1,          // climbs to the frame like Submit
    CheckBoxClicked = 2, // (the box's second id), after its Command
    StepChatHeight = 2,  // chat: (0 grow, else shrink)
    HistoryPageUp = 3,   // chat, sub chat, whisper and chat room windows
    HistoryPageDown = 4,
    Command = 6, // (ButtonId, value, extra, extra2): a control was used; ButtonId.h gives the odd values

    ScrollRows = 7,    // (rows, negative is up) -> rows really moved
    ScrollColumns = 8, // (units, negative is left) -> units really moved
    PageUp = 9,        // -> rows really moved
    PageDown = 10,     // -> rows really moved
    PageLeft = 11,     // -> units really moved
    PageRight = 12,    // -> units really moved

    SetState = 13,        // radio button, slot bitmap: (state); tab strip: (tab)
    SlotPressed = 13,     // slot bitmap to its parent: (slot index), before its Command
    SetCountPurpose = 13, // item count: (purpose, preset count)
    SetAuctionKind = 13,  // auction confirmation: (0 bid, 1 buy now, 2 end, 3 raise bid)
    Resize = 14,          // (edge: 2 top, 3 bottom, 7 bottom right; wanted width, wanted height)
    SetChatLines = 15,    // chat: (history lines)
    RevealChat = 16,      // chat: show at least one history line
    SetProgress = 17,     // loading: (percent)
    KeyUp = 18,
    KeyDown = 19,
    KeyLeft = 20,
    KeyRight = 21,
    TabSelected = 22,  // tab control to its parent: (tab)
    RefreshItems = 23, // copy the session's list again. Vending setup: (removed row + 1); exchange list: (list kind)
    ComboToggled = 23, // combo control to its parent, without a sender
    AddSale = 23,      // sale log: (ITEM_INFO*, other party's character id, time)
    ShowItem = 24,     // item descriptions: (ITEM_INFO*, never toggle closed, unused, skip the comparison)

    ShowNextButton = 25,   // NPC talk
    AddTalkText = 26,      // NPC talk: (text, NPC id, bytes per line or 0)
    AddChoice = 27,        // NPC and warp choice: (text)
    SetSpellListKind = 27, // spell list: (kind)
    SetNpcId = 28,         // NPC windows: (NPC id); shop sign and visited shop: (owner's account id, store id)
    AddText = 29,          // text viewer: (text, bytes per line or 0, break the line, wrap to the width)
    SetCaption = 29,       // amount prompt: (text); item count: (unused, text)
    ShowTip = 29,          // tip of the day, to itself: (std::vector<std::string>* lines)
    ShowPetEggState = 29,  // item description
    FitMenu = 30,          // menu: take the size of its entries
    AddItem = 31,          // menu, drop-down: (text, value)
    AddListIndex = 31,     // identify, card and pet egg lists: (item id text, inventory index)
    AddListId = 31,        // arrow, spell and crafting lists: (item or skill id); refine: (item id, inventory index)
    AddRepairItem = 31,    // repair: (REPAIR_ITEM*)
    AddNavigationRow = 31, // navigation, to itself: (list's control id, text)
    HideAnswerButton = 32, // NPC talk
    DeleteKey = 33,        // character selection

    ApplyLayout = 34,      // (pointer to the window's saved-layout record, which it keeps; may be none)
    SetShopTitle = 34,     // shop sign: (text, font style)
    SetChatRoomInfo = 34,  // chat room, its sign and its change window: (CHAT_ROOM_INFO*, font style)
    SetActor = 34,         // emblem: (actor id, guild id, emblem version); word display: (actor id)
    SetUpImageMenu = 34,   // image menu: (in a row, entry count, text picture stem)
    SetCharacter = 34,     // rename: (CHARACTER_INFO*)
    SetAccount = 34,       // chat-ban list: (account id)
    SetArrowListKind = 34, // arrow list: (kind)
    SetObtainedItem = 34,  // item notice: (ITEM_INFO*)
    SetAuctionEntry = 34,  // auction confirmation: (auction id, text item name, price)
    SetIllustFrame = 34,   // illustration: (-1 bare, -2 title bar, else close button)
    SetMergeItems = 34,    // item merge: (std::vector<int>* inventory indexes)
    SetBanTarget = 34,     // guild ban reason: (guild id, account id, character id)

    RefreshStatus = 35,    // status: place the raise arrows again
    SwapPlayPause = 35,    // replay control
    SetShopMode = 36,      // NPC shop: (selling, cash shop); purchase list: (cash shop); exchange source: none
    RefreshShopTitle = 36, // own vending shop or buying store
    SetResultHeight = 36,  // limited-stock result: (height)
    SetObtainedText = 36,  // item notice: (is money, amount, text item id)
    AddChatLine = 37,      // (text, colour 0x00BBGGRR, chat kind, text speaker); sub chat: (text, colour, text speaker)
    FinishDrop = 38,       // take what the drag record holds. NPC shop: (0 purchase row, 1 sell row); limited-stock
                           // purchase list: (amount); card window: (x, y)
    ComboSelected = 39,    // drop-down or combo control to its owner: (index)
    Select = 40,           // list, drop-down, server list, replay chooser: (line)
    SetCraftTarget = 40,   // crafting process and result: (item id, failed)
    UseSlot = 41,          // shortcut bar: (column, row); quick slots: (slot)

    ClearMembers = 43,  // chat room
    AddMember = 44,     // chat room: (text name, role: 0 owner, 1 member)
    RemoveMember = 45,  // chat room: (text name)
    SetMemberRole = 46, // chat room: (text name, role)
    SetRoomId = 47,     // chat room password: (room id)
    MenuSelected = 48,  // menu to its owner: (entry); image menu: (entry, the menu's own window id)
    OpenContextMenu = 49,
    SetTradePartner = 50,    // trade and its prompt: (text name, character id, level)
    LockOwnOffer = 51,       // trade
    LockPartnerOffer = 52,   // trade
    ApplyRoomLayout = 53,    // chat room: as ApplyLayout
    FocusChatInput = 54,     // chat
    SetItemTotals = 55,      // storage: (count, limit); cart: none, it reads the session
    SetPartyInvitation = 56, // (party id, text party name)
    ReplaceText = 57,        // message box: (text)
    ShowComboItem = 57,      // combo control: (index), without telling the parent
    UseSkill = 58,           // skill windows, to themselves: (SKILL_INFO*)
    SetWarpSkill = 59,       // warp choice: (skill id)

    Refresh = 60,           // what the window shows has changed
    ShowLetter = 60,        // mail view: (text length, text)
    AuctionResults = 60,    // auction: (results arrived, page count or 0)
    StoreSearchResult = 60, // store search: (0 results changed, 1 status; status code)
    MergeResult = 60,       // item merge: (inventory index, new count)

    ShowSkill = 61,          // skill description: (skill id, can be raised, level, from the skill tree)
    ShowQuest = 61,          // quest detail: (quest id)
    ShowPicture = 62,        // monster display: (text sprite name); card illustration: (text item id, identified)
    ShowCloseButton = 63,    // NPC talk
    CompareItem = 64,        // parameter change: (text item id, identified)
    BargainSaleResult = 64,  // bargain-sale tool: (0 look-up, 1 register, 2 remove; result, item id)
    SetCandidates = 65,      // candidate list: (pointer to the texts, pointer to the page record)
    SetComposition = 66,     // composition: (text)
    SetFormat = 67,          // message box: (text countdown format)
    SetSkill = 68,           // skill rename: (skill id)
    SetGroundSkill = 68,     // talk box and graffiti prompts: (GROUND_SKILL_USE*)
    SwitchGuildPage = 69,    // guild pages: (page)
    RemoveWhisperName = 70,  // chat: (text name)
    AddSeparator = 72,       // menu
    SetGuildInvitation = 73, // (guild id, text guild name)
    SetAllianceRequest = 74, // (requester's id, text guild name)
    Clear = 75,              // NPC talk; identify, card and arrow lists
    ReturnMaterial = 75,     // crafting process: (text item id)
    SetIdentified = 76,      // item notice: (identified)
    SetCard = 77,            // card list: (the card's inventory index)
    LoadIllust = 78,         // illustration: (text file name)
    SetMonsterInfo = 79,     // monster information: (MONSTER_INFO*)

    SetReplyMsg = 80,  // notice, NPC talk, amount prompt: (mode message sent on OK); server list: also (text setting)
    SetDrawState = 80, // pet taming, collection: (0, target id or draw key) or (1, frame to stop at)
    ReplayLineClicked = 80, // replay list to its parent
    SetAmount = 81,         // amount prompt: (starting amount)
    SetOwner = 83,          // menu, image menu, drop-down: (WindowId that hears the choice)
    AddButton = 85,         // NPC talk: (ButtonId, text picture)
    RemoveButton = 86,      // NPC talk: (ButtonId)
    RememberPosition = 87,  // replay recording control, before a map change
    ShowCancelButton = 88,  // log-in, wait
    ShowExitButton = 89,    // server list, replay chooser

    SetMarriageRequest = 90, // (character id, text name)
    SetAdoptionRequest = 91, // first prompt: (character id, text name); second prompt: none
    SetStarPlaceKind = 91,   // (kind)
    SetWearRequest = 91,     // wear confirmation: (inventory index, wear location)
    ShowMixQuestion = 91,
    ShowPage = 92,         // book: (page, 0 for the bookmark)
    ReadAloud = 93,        // book: (page, 0 for the bookmark)
    OpenBook = 94,         // book: (text item id, ButtonId Read or ReadAloud, page)
    SetFriendRequest = 95, // (account id, character id, text name)

    // From the rows of a tree view the first argument is the node and the pointer position follows.
    TextDoubleClicked = 97, // (node*, x, y)
    TextClicked = 98,       // text button: (control id, item value)
    TextRightClicked = 99,  // text button: (control id, item value)
    IconClicked = 100,      // (control id)
    IconRightClicked = 101, // (control id)

    SetImageMenuId = 102,   // image menu: (its own window id, reported with MenuSelected)
    WriteMail = 103,        // mail list: (text recipient, or none)
    DetachMailItem = 104,   // mail list
    ShiftMenuEntry = 105,   // image menu: (entry counted from 1, shifted)
    DisableMenuEntry = 106, // image menu: (entry counted from 1, disabled)
    NodePressed = 107,      // tree view: (node*)
    NodeEntered = 108,      // tree view: (node*)
    NodeDropped = 109,      // tree view: (node*); to its parent: (moved node*, new parent*, old parent*)
    EditNodeName = 110,     // tree view: (node*, 0 begin, else end); to its parent: (text, length + 1)
    CloseBook = 114,
    AddIgnoredLine = 115,   // chat: as AddChatLine, never shown
    ChildRedrawn = 116,     // tab control or chat history to its parent; after a rename: (text, tab, old width or 0)
    UpdateRecordTime = 116, // replay recording control, every frame
    DetachTab = 117,        // tab control to its parent: (tab)
    AttachSubChat = 118,    // chat; the sender is the sub chat window
    SetMoneyLimit = 119,    // buying store: (money)
    OpenCashShop = 120,     // (cash, points)
    ResetCashShopPages = 121,
    SetCashBalance = 122,     // cash shop: (cash, points)
    RestoreState = 123,       // (std::vector<uint8_t>* that GetSaveData gave)
    ComboDoubleClicked = 124, // combo control to its parent: (index)
    QueueRowSelected = 135,   // entry queue: (list's control id, line)
    RebuildQuestTab = 136,    // quest: (tab)
    UnsortStorage = 209,      // storage to its category and search windows
    RawKey = 256,             // focused control: (key code, key parameter) -> kKeyConsumed when it took the key
    SortStorage = 327,        // storage to its category and search windows
    FilterStorage = 328,      // storage search

    // From the window manager to one class of window.
    GetChatEdit = 1000,    // chat: (0 the line, 1 the whisper name) -> UIWindow*
    UpdateInputLine,       // chat: lay the input line out for the typing mode
    ToggleInputLine,       // chat: the typing-mode hot key
    SaveLog,               // chat, chat room: write the history to a file
    HotKeyInput,           // hot-key window: (KeyClass); the key itself is the manager's LastKey and LastModifier
    ToggleDetails,         // basic information: flip the display switch of hot key 132; a Refresh follows
    Closing,               // any window, when DeleteWindow is about to close it
    StorageCategoryClosed, // storage: (category)
    FillRouteList,         // navigation: the list again from the route guide's step list
    UpdateGuideText,       // navigation: (guide mode) its two guide lines
    ShowQueueState,        // entry-queue stand-by: (queue name, total, queue value)
    GetQueueState,         // entry-queue stand-by: (0 the queue name, 1 the total, 2 the queue value)
    GetQueueLine,          // entry queue: -> the list's selected line, -1 for none
};

constexpr int kKeyConsumed = 3;
