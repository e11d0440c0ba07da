// The control ids that WindowMsg::Command carries, and the answers of message boxes. Replays store these numbers.
// Ids that never leave one window are named there: `constexpr ButtonId kZoomIn{179};`.
#pragma once

enum class ButtonId : int {
    PartyHp = 34, // messenger, not a control: (account id, hp, max hp)
    Ok = 147,
    Cancel = 148,
    Connect = 149,
    Yes = 150,
    No = 151,
    GuideView = 152,  // navigation
    ResultView = 153, // navigation
    Open = 155,       // notice icons and call buttons; the basic window takes it as Equip
    Option = 156,     // to the battle message options: (key, attached, 0 open / 1 removed / 2 reload)
    Inventory = 157,
    Equip = 158,
    Skills = 159,
    FollowChat = 160, // mini chat, not a control: (the chat window's right, bottom)
    Messenger = 162,
    Base = 163, // the ornament at the left of a title bar
    Close = 164,
    Minimize = 165,
    Make = 166,
    Slot = 167, // slot bitmap: the value is ButtonId::Left for a secondary press
    Delete = 174,
    ChatHeight = 175,
    CheckBox = 176, // the value is the new state
    ChatRoom = 177,
    Radio = 178, // to the messenger the value 1 or 2 picks the friend or party tab
    Plus = 179,
    Minus = 180,
    Next = 181,
    WorldMap = 182,
    Restart = 183,
    Exit = 184,
    CloseAll = 185, // basic window: close the play windows
    Sell = 186,
    Buy = 187,
    WhisperList = 188,
    Left = 189,
    Right = 190,
    FirstDropDown = 191,
    SecondDropDown = 192,
    Exchange = 193,
    ChatMode = 201,
    SkillUp = 202, // of the first row; the other rows follow
    Back = 209,
    Cart = 210,
    View = 213,
    Quit = 214,
    SelectChar = 215,
    Combo = 231,
    DetailLevel = 233,
    Apply = 234,
    Hover = 234, // buttons of the basic window and its strip, on every pointer move: (lit)
    DropButton = 236,
    Rewrite = 247,
    Read = 250,
    ReadAloud = 251,
    Change = 255,
    Send = 268,
    PreviousPage = 279,
    NextPage = 280,
    Search = 284,
    QuestTracker = 288,
    Help = 306,
    SpeakerName = 310, // chat history: (text name)
    Rename = 314,
    RenameDone = 315,
    Revive = 316,
    AttachChat = 320,
    DetachChat = 321,
    Quest = 324,
    Reset = 326,
    Sort = 327,
    Find = 328,
    Guild = 336,
    Battlefield = 339,
    PartyBooking = 342,
    Record = 362,
    ReplayStart = 364,
    ReplayPause = 365,
    ReplayStop = 366,
    ReplayEnd = 367,
    ReplayFaster = 368,
    ReplaySlower = 369,
    ReserveDelete = 370, // character selection
    CancelDelete = 371,
    ChangePin = 379,
    CreatePin = 380,
    CheckPin = 381,
    Navigation = 393,
    MarkSlot = 395,
    MoveToSlot = 396,
    MarkFirstSlot = 397, // the second and third slot of the page follow
    ShowMapMark = 416,   // minimap, not a control: (facility index, screen x, screen y)
    HideMapMark = 418,   // minimap, not a control: (facility index)
    Bank = 424,
    None = 436,
};

// For the ids that come in runs, one for each row or digit.
constexpr ButtonId operator+(ButtonId first, int offset)
{
    return static_cast<ButtonId>(static_cast<int>(first) + offset);
}

constexpr int operator-(ButtonId id, ButtonId first)
{
    return static_cast<int>(id) - static_cast<int>(first);
}
