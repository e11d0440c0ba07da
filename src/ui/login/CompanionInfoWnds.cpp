// The pet, homunculus and mercenary information windows.
#include "ui/login/CompanionInfoWnds.h"

#include "base/Format.h"
#include "gamemode/ActorMenu.h"
#include "resource/BitmapRes.h"
#include "script/Messages.h"
#include "session/CSession.h"
#include "session/PetTables.h"
#include "session/SpriteNames.h"
#include "ui/controls/UIBarGraph.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UIEditCtrl.h"
#include "ui/framework/ItemDrawing.h"
#include "ui/framework/MessageBoxStyle.h"
#include "ui/framework/Popups.h"
#include "ui/framework/UIPicture.h"
#include "ui/framework/UIWindowMgr.h"

#include <ctime>

namespace {

// Draws the information windows of the pet, the homunculus and the mercenary and sends the
// player's orders to the game. The windows read their companion's state from the session at each
// draw, and the bars are given the addresses of its fields. Pet and homunculus share the naming:
// OnCreate calls MakeNameEdit, Rename asks the player and stores the name, and from then on OnDraw
// paints it in place of the edit. Dismissing a homunculus or mercenary sends the request, deletes
// its windows and then clears the session's state.
constexpr ButtonId kCommands{231};
constexpr ButtonId kHomunSkills{252};
constexpr ButtonId kFeedHomun{253};
constexpr ButtonId kDismissHomun{254};
constexpr ButtonId kMercenarySkills{312};
constexpr ButtonId kEndContract{313};

constexpr int kLongestName = 24; // in bytes, terminator included
// Longer than a name may be, so an overlong one can be typed and Rename then tells the player.
constexpr int kNameEditLength = 50;

constexpr Bgr kGivenName{0x00FF00};
constexpr Bgr kGivenNameShadow{0x1E1E1E};
constexpr TextStyle kNumbers{.height = 14, .font = 1};

constexpr int kMsgName = 407;
constexpr int kMsgLevel = 408;
constexpr int kMsgPetTitle = 584;
constexpr int kMsgFullness = 585;
constexpr int kMsgIntimacy = 586;
// The four texts are numbered 592 to 595 in the order of PetCommand, and OpenCommands counts
// through them.
constexpr int kMsgFirstPetCommand = 592; // feed, perform, back into the egg, take off the accessory
constexpr int kMsgAccessory = 597;
constexpr int kMsgWorn = 598;
constexpr int kMsgNone = 600;
constexpr int kMsgUnknownMood = 676;
constexpr int kMsgHomunTitle = 936;
constexpr int kMsgDismissHomun = 955;
constexpr int kMsgHomunIntimacy = 1019;
constexpr int kMsgContractEnd = 1184; // then faith and calls below it
constexpr int kMsgKills = 1187;
constexpr int kMsgTimeFormat = 1260;
constexpr int kMsgEndContract = 1370;

constexpr UICompanionInfoWnd::RenameTexts kPetRename{.question = 683, .tooLong = 682, .request = GameMsg::RenamePet};
constexpr UICompanionInfoWnd::RenameTexts kHomunRename{
    .question = 939, .tooLong = 938, .request = GameMsg::RenameHomun};

// The pet's commands, in the order of the drop-down list.
enum PetCommand { kFeed, kPerform, kBackToEgg, kTakeOffAccessory };
// Has to match PetCommand, whose values are the positions in the drop-down list.
constexpr int kPetCommandCount = 4;
constexpr Rect kCommandBox{160, 44, 110, 18};
constexpr int kCommandTextCentre = 206; // of the box left of its arrow button
constexpr Size kCommandList{110, 64};

// Numbers sent along with the commands, not positions in the pet's list: perform is entry 1 there
// but is sent as 2, and taking off the accessory is entry 3 but is sent as 4.
constexpr int kFeedCompanion = 1;
constexpr int kPetPerform = 2;
constexpr int kPetTakeOffAccessory = 4;
constexpr int kDismissHomunculus = 2;
constexpr int kDismissMercenary = 2;

// The words of a number that falls into steps, by the highest value of each step.
struct MoodStep {
    // Still belongs to the step; the next one begins a unit higher.
    int upTo;
    int message;
};

// The first step that reaches the value wins, so the steps must be in rising order. A value below
// 0 or above the last step gives the word for an unknown mood.
int WordOf(std::span<const MoodStep> steps, int value)
{
    if (value < 0)
        return kMsgUnknownMood;
    for (const MoodStep& step : steps) {
        if (value <= step.upTo)
            return step.message;
    }
    return kMsgUnknownMood;
}

// Both ends count as riding jobs.
bool IsRidingJob(int job)
{
    return job >= 4050 && job <= 4052;
}

std::string Numbers(int current, int maximum)
{
    return fmt::format("{} / {}", current, maximum);
}

} // namespace

int PetFullnessWord(int fullness)
{
    // A fullness of 25 gives 668, 26 gives 669, and 101 is past the last step and gives the
    // unknown word.
    constexpr MoodStep kSteps[] = {{10, 667}, {25, 668}, {75, 669}, {90, 670}, {100, 671}};
    return WordOf(kSteps, fullness);
}

// A riding owner's pet is shyer for longer.
int PetIntimacyWord(int intimacy, int ownerJobWithMount)
{
    // The two tables differ up to 100 alone: an intimacy of 30 gives 1021 for a riding owner and
    // 672 for another, while 101 gives 673 for both.
    constexpr MoodStep kSteps[] = {{100, 672}, {250, 673}, {750, 669}, {900, 674}, {1000, 675}};
    constexpr MoodStep kRidingSteps[] = {{20, 1022}, {40, 1021}, {100, 672}, {250, 673},
                                         {750, 669}, {900, 674}, {1000, 675}};
    return IsRidingJob(ownerJobWithMount) ? WordOf(kRidingSteps, intimacy) : WordOf(kSteps, intimacy);
}

int HomunHungerWord(int hunger)
{
    // The ends of the steps count: 3 gives 1022 and 4 gives 1021, 910 gives 674 and 911 gives 675.
    constexpr MoodStep kSteps[] = {{3, 1022}, {10, 1021}, {100, 672}, {250, 673}, {750, 669}, {910, 674}, {1000, 675}};
    return WordOf(kSteps, hunger);
}

// Makes the edit even when there is nothing to name and then puts it off the screen, so m_nameEdit
// can be used by Refresh and Rename without a check. A window that does not call this must not use
// m_nameEdit.
void UICompanionInfoWnd::MakeNameEdit(Point editAt, Point renameAt, bool hasCompanion, bool renamed,
                                      std::string_view name)
{
    m_nameEdit = AddChild<UIEditCtrl2>(Rect::Of(renamed || !hasCompanion ? kOffScreen : editAt, {80, 16}),
                                       EditStyle{.maxLength = kNameEditLength, .background = kEditGrey});
    m_nameEdit->SetText(name);
    AddButton({.picture = "btn_rewrite", .id = ButtonId::Ok, .at = renamed ? kOffScreen : renameAt});
}

// Both references point into the session's state, so the new name and the flag outlast the window.
// Once renamed is set, the edit and its button leave the screen and the name cannot be changed
// here again.
void UICompanionInfoWnd::Rename(const RenameTexts& texts, std::string& storedName, bool& renamed)
{
    const std::string name = m_nameEdit->GetText();
    // The limit includes the terminator, so 23 bytes pass and 24 are refused. Bytes are counted,
    // not letters: a letter of several bytes uses up more of them.
    if (name.size() >= kLongestName) {
        TellPlayer(GetMsgString(texts.tooLong));
        return;
    }
    // The window may be deleted while the question is open. The handle is then empty, and the
    // members below must not be touched.
    const Handle<UIWindow> self = this;
    const bool agreed = AskPlayer(FormatMsg(texts.question, name));
    if (!self)
        return;
    if (!agreed) {
        // A refusal brings back the name in use, dropping what was typed.
        m_nameEdit->SetText(storedName);
        InvalidateAll();
        return;
    }
    SendToGame(texts.request, name);
    // Set at once, without waiting for an answer from the game. From here on a refresh leaves the
    // edit alone and OnDraw paints the stored name.
    renamed = true;
    storedName = name;
    m_nameEdit->Move(kOffScreen);
    if (UIWindow* button = FindButton(ButtonId::Ok))
        button->Move(kOffScreen);
    InvalidateAll();
}

void UICompanionInfoWnd::DrawGivenName(std::string_view name)
{
    TextOut({135, 24}, name, {.colour = kGivenName});
    // Drawn second and a pixel to the right, so the dark letters lie on top and the green shows at
    // their left edge.
    TextOut({136, 24}, name, {.colour = kGivenNameShadow});
}

void UICompanionInfoWnd::DrawCombatColumn(const std::array<int, 7>& combat, int attackDelay)
{
    // The seven values stand at 24, 42 and so on to 132, and the speed follows at 24 + 18 * 7 =
    // 150. An eighth value would land on the speed.
    constexpr int kColumnRight = 79, kTop = 24, kRowHeight = 18, kSpeedRow = 150;
    constexpr int kFastestDelay = 2000; // the delay of the slowest attack, in milliseconds
    for (size_t i = 0; i < combat.size(); ++i)
        TextOutRight({kColumnRight, kTop + kRowHeight * static_cast<int>(i)}, std::to_string(combat[i]), kNumbers);
    // A shorter delay gives a higher number: 500 ms shows as (2000 - 500) / 10 = 150, and 2000 ms
    // as 0.
    TextOutRight({kColumnRight, kSpeedRow}, std::to_string((kFastestDelay - attackDelay) / 10), kNumbers);
}

// --- pet

void UIPetInfoWnd::DrawIllustration(std::string_view name)
{
    // A name without the .bmp ending is not even looked up, and a picture that is not found leaves
    // its place empty.
    if (const CBitmapRes* bitmap = name.ends_with(".bmp") ? FindPicture(name) : nullptr)
        DrawBitmap({5, 21}, bitmap, Blit::Keyed);
}

void UIPetInfoWnd::OnCreate(int, int)
{
    PetState& pet = Session().m_pet;
    MakeCloseBtn();
    // A negative job means there is no pet; the homunculus window goes by the actor id instead.
    const bool hasPet = pet.job >= 0;
    if (hasPet && pet.name.empty())
        pet.name = GetJobSpriteName(pet.job);
    MakeNameEdit({135, 24}, {230, 21}, hasPet, pet.renamed, pet.name);
    // An unseen button over the whole command box. It shares its id with the arrow button, so a
    // click on either opens the list.
    AddChild<UINoneVisibleButton>({150, 44, 120, 18})->SetId(kCommands);
    UIBitmapButton* commands = AddButton(
        {.picture = "basic_interface\\txtbox_btn_", .id = kCommands, .tooltip = "Pet Command", .endings = kLettersABC});
    // Placed after it is made because its width comes from its picture. Its right edge meets that
    // of the command box, 160 + 110 = 270.
    commands->Move({270 - commands->Width(), 44});
    m_enterButton = ButtonId::Close;
}

void UIPetInfoWnd::OnDraw()
{
    const PetState& pet = Session().m_pet;
    ClearDC(BodyColour());
    DrawBodyBg(DrawTitleBar({}, false)); // the title is written where the icon would be
    DrawLowerCorners(Blit::Keyed);
    constexpr int kFirstPetJob = 1000, kLastPetJob = 3998;
    // Outside this range of jobs the window keeps its labels and values, but shows no picture,
    // command box or accessory.
    const bool isKnownPet = pet.job >= kFirstPetJob && pet.job <= kLastPetJob;
    // Until then the edit control shows the name in the same place.
    if (pet.renamed)
        DrawGivenName(pet.name);
    TextOut({5, 2}, GetMsgString(kMsgPetTitle));
    TextOut({100, 24}, GetMsgString(kMsgName));
    TextOut({100, 44}, GetMsgString(kMsgLevel));
    TextOut({100, 69}, GetMsgString(kMsgFullness));
    TextOut({100, 89}, GetMsgString(kMsgIntimacy));
    TextOut({135, 44}, std::to_string(pet.level));
    TextOut({145, 69}, GetMsgString(PetFullnessWord(pet.hunger)));
    TextOut({145, 89}, GetMsgString(PetIntimacyWord(pet.intimacy, Session().GetJobWithMount())));
    if (!isKnownPet)
        return;
    // Drawn after the texts: a wide picture covers those beside it.
    DrawIllustration(GetPetIllustName(pet.job));
    FillRect(kCommandBox, Bgr{0xFAE6E6});
    // The text is centred in a strip as wide as the box but shifted: 206 - 110 / 2 = 151 is its
    // left edge, which puts its middle at 206.
    TextOutCentered({kCommandTextCentre - kCommandBox.width / 2, 48}, "< Command >", kCommandBox.width);
    TextOut({100, 119}, GetMsgString(kMsgAccessory));
    TextOut({100, 139}, GetMsgString(pet.accessory != 0 ? kMsgWorn : kMsgNone));
}

// The drop-down list answers with ComboSelected and the position of the chosen line. Other
// messages, Refresh among them, still go on to the base class.
MsgArg UIPetInfoWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    // Return in the name edit, or anywhere, leaves the window open: its close button is pressed by hand.
    if (msg == WindowMsg::Submit)
        return {};
    if (msg == WindowMsg::ComboSelected) {
        RunCommand(args[0].Int());
        return {};
    }
    // A name the player gave is painted by OnDraw, so the edit follows the session just until
    // then.
    if (msg == WindowMsg::Refresh && !Session().m_pet.renamed)
        m_nameEdit->SetText(Session().m_pet.name);
    return UICompanionInfoWnd::OnMsg(sender, msg, args);
}

void UIPetInfoWnd::OnCommand(ButtonId id, const MsgArgs& args)
{
    // Recorded before acting, because Rename stops for a question and Close deletes the window.
    // Opening the command list is not recorded here.
    if (id == ButtonId::Ok || id == ButtonId::Close)
        RecordReplayMsg(args);
    PetState& pet = Session().m_pet;
    if (id == ButtonId::Ok)
        Rename(kPetRename, pet.name, pet.renamed);
    else if (id == ButtonId::Close)
        WindowMgr().DeleteWindow(WindowId::PetInfo);
    else if (id == kCommands)
        OpenCommands();
}

void UIPetInfoWnd::OpenCommands()
{
    TextLines lines;
    for (int i = 0; i < kPetCommandCount; ++i)
        lines.push_back(GetMsgString(kMsgFirstPetCommand + i));
    // The list is a window of its own, hence the box's corner in global coordinates. The given id
    // is that of this window, where OnMsg takes the choice.
    OpenDropDown(WindowId::PetInfo, Rect::Of(GetGlobalCoor(kCommandBox.Origin()), kCommandList), lines);
}

// The entry is a PetCommand value. Perform and taking off the accessory are sent directly, the
// other two go through helpers, and an unknown entry does nothing.
void UIPetInfoWnd::RunCommand(int entry)
{
    switch (entry) {
    case kFeed:
        return FeedCompanion(GameMsg::PetCommand);
    case kPerform:
        SendToGame(GameMsg::PetCommand, kPetPerform);
        return;
    case kTakeOffAccessory:
        SendToGame(GameMsg::PetCommand, kPetTakeOffAccessory);
        return;
    case kBackToEgg:
        return ReturnPetToEgg();
    default:
        return;
    }
}

// --- homunculus

void UIHomunInfoWnd::OnCreate(int, int)
{
    HomunculusState& homun = Session().m_homun;
    MakeCloseBtn();
    const bool hasHomun = homun.id != kNoActor;
    // As for the pet, a missing name is filled from the job, in the session, before the edit is
    // made.
    if (hasHomun && homun.name.empty())
        homun.name = GetJobSpriteName(homun.job);
    AddButtons({{.picture = "btn_del", .id = kDismissHomun, .at = {187, 44}},
                {.picture = "btn_skill", .id = kHomunSkills, .at = {232, 44}},
                {.picture = "btn_feed", .id = kFeedHomun, .at = {210, 155}}});
    MakeNameEdit({135, 22}, {232, 21}, hasHomun, homun.renamed, homun.name);
    // The bars get the addresses of the session's fields, not their values at this moment, so
    // those fields have to outlast the window.
    AddChild<UIBarGraphPlayerHp>({117, 73, 85, 9}, &homun.hp, &homun.maxHp);
    AddChild<UIBarGraphPlayerSp>({117, 88, 85, 9}, &homun.sp, &homun.maxSp);
    // Static because the bar is given its address: an ordinary local would be gone once this
    // function returns.
    static constexpr int kMostIntimacy = 1000;
    AddChild<UIBarGraph4>({101, 119, 102, 6}, &homun.intimacy, &kMostIntimacy);
    AddChild<UIBarGraph4>({101, 145, 102, 6}, &homun.hunger, &homun.maxHunger)->m_turnsRed = false;
    m_enterButton = ButtonId::Close;
}

void UIHomunInfoWnd::OnDraw()
{
    const HomunculusState& homun = Session().m_homun;
    DrawPicture({0, 0}, "basic_interface\\homuninfo_bg.bmp");
    TextOut({5, 2}, GetMsgString(kMsgHomunTitle));
    TextOut({100, 24}, GetMsgString(kMsgName));
    TextOut({100, 47}, GetMsgString(kMsgLevel));
    TextOut({100, 105}, GetMsgString(kMsgHomunIntimacy));
    TextOut({216, 105}, GetMsgString(kMsgAccessory));
    TextOut({100, 131}, GetMsgString(kMsgFullness));
    TextOut({100, 159}, GetMsgString(kMsgIntimacy));
    TextOut({140, 159}, ":");
    DrawCombatColumn(homun.combat, homun.attackDelay);
    if (homun.renamed)
        DrawGivenName(homun.name);
    TextOut({135, 47}, std::to_string(homun.level));
    // Without a homunculus the labels, level and combat values are still drawn, but nothing below.
    if (homun.id == kNoActor)
        return;
    TextOut({218, 70}, Numbers(homun.hp, homun.maxHp), kNumbers);
    TextOut({218, 85}, Numbers(homun.sp, homun.maxSp), kNumbers);
    TextOutRight({200, 104}, std::to_string(homun.intimacy));
    constexpr int kFullestShown = 100; // the text keeps to 100 whatever the bar's scale
    TextOutRight({200, 130}, Numbers(homun.hunger, kFullestShown));
    DrawFood();
    TextOut({150, 159}, GetMsgString(HomunHungerWord(homun.hunger)));
}

void UIHomunInfoWnd::DrawFood()
{
    // The icon is looked up by the number written as text; 0 stands for none and gives a word
    // instead.
    const int food = Session().m_homun.accessory;
    if (food == 0)
        TextOut({220, 130}, GetMsgString(kMsgNone));
    else
        DrawItemIconByName(*this, {235, 122}, std::to_string(food), true);
}

// Return is swallowed as in the pet window, so it does not close this one.
MsgArg UIHomunInfoWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    if (msg == WindowMsg::Submit)
        return {};
    if (msg == WindowMsg::Refresh && !Session().m_homun.renamed)
        m_nameEdit->SetText(Session().m_homun.name);
    return UICompanionInfoWnd::OnMsg(sender, msg, args);
}

void UIHomunInfoWnd::OnCommand(ButtonId id, const MsgArgs& args)
{
    // Recorded for any button, before acting, since closing and dismissing delete the window.
    RecordReplayMsg(args);
    HomunculusState& homun = Session().m_homun;
    if (id == ButtonId::Ok) {
        Rename(kHomunRename, homun.name, homun.renamed);
    } else if (id == ButtonId::Close) {
        WindowMgr().DeleteWindow(WindowId::HomunInfo);
    } else if (id == kHomunSkills) {
        WindowMgr().ToggleWindow(WindowId::HomunSkillList);
    } else if (id == kFeedHomun) {
        FeedCompanion(GameMsg::HomunMenu);
    } else if (id == kDismissHomun) {
        Dismiss();
    }
}

// Nothing is sent or cleared unless the player agrees. Both windows are deleted before the
// session's state is cleared, so neither is left open on an empty homunculus.
void UIHomunInfoWnd::Dismiss()
{
    if (!AskPlayer(GetMsgString(kMsgDismissHomun)))
        return;
    SendToGame(GameMsg::HomunMenu, kDismissHomunculus);
    WindowMgr().DeleteWindow(WindowId::HomunInfo);
    WindowMgr().DeleteWindow(WindowId::HomunSkillList);
    Session().ClearHomunInfo();
}

// --- mercenary

void UIMerInfoWnd::OnCreate(int, int)
{
    // No name edit is made here: a mercenary's name is just drawn, and nothing in this class may
    // use m_nameEdit.
    MercenaryState& mercenary = Session().m_mercenary;
    MakeCloseBtn();
    AddButtons({{.picture = "btn_fired", .id = kEndContract, .at = {187, 44}},
                {.picture = "btn_skill", .id = kMercenarySkills, .at = {232, 44}}});
    AddChild<UIBarGraphPlayerHp>({117, 73, 85, 9}, &mercenary.hp, &mercenary.maxHp);
    AddChild<UIBarGraphPlayerSp>({117, 88, 85, 9}, &mercenary.sp, &mercenary.maxSp);
    m_enterButton = ButtonId::Close;
}

namespace {

// Archers, lancers and swordsmen come in ten grades each.
int MercenaryTitle(int job)
{
    // Like the mood steps, but a job past the last step falls back to 1367 and not to the unknown
    // word: 6017 to 6026 give 1181, 6027 to 6036 give 1183, and 6047 gives 1367 again.
    constexpr MoodStep kKinds[] = {{6016, 1367}, {6026, 1181}, {6036, 1183}, {6046, 1182}};
    for (const MoodStep& kind : kKinds) {
        if (job <= kind.upTo)
            return kind.message;
    }
    return 1367;
}

// Turns seconds since 1970 into the player's local time. localtime_r fills the struct given to it
// and returns null when it fails, which gives an empty text.
std::string LocalTime(uint32_t seconds, std::string_view format)
{
    const std::time_t time = seconds;
    std::tm local{};
    return localtime_r(&time, &local) ? FormatTime(format, local) : std::string();
}

} // namespace

void UIMerInfoWnd::OnDraw()
{
    const MercenaryState& mercenary = Session().m_mercenary;
    DrawPicture({0, 0}, "basic_interface\\homuninfo_bg.bmp");
    TextOut({5, 2}, GetMsgString(MercenaryTitle(mercenary.job)));
    TextOut({100, 24}, GetMsgString(kMsgName));
    TextOut({100, 47}, GetMsgString(kMsgLevel));
    // Three messages in a row, 1184 to 1186, at heights 111, 135 and 159.
    for (int i = 0; i < 3; ++i)
        TextOut({100, 111 + 24 * i}, GetMsgString(kMsgContractEnd + i));
    TextOut({230, 133}, GetMsgString(kMsgKills));
    DrawCombatColumn(mercenary.combat, mercenary.attackDelay);
    // The grey copy comes first so that the name lies over it, the reverse of DrawGivenName, where
    // the darker copy is on top.
    TextOut({136, 24}, mercenary.name, {.colour = Bgr{0x646464}});
    TextOut({135, 24}, mercenary.name);
    TextOut({135, 47}, std::to_string(mercenary.level));
    // Without a mercenary the labels and the combat column stay, while its points, contract and
    // counts are left out.
    if (mercenary.id == kNoActor)
        return;
    // In the window's usual letters, unlike the homunculus' numbers at the same place.
    TextOut({218, 70}, Numbers(mercenary.hp, mercenary.maxHp));
    TextOut({218, 85}, Numbers(mercenary.sp, mercenary.maxSp));
    TextOut({155, 111}, LocalTime(mercenary.contractEnd, GetMsgString(kMsgTimeFormat)), {.colour = Bgr{0x0000FF}});
    TextOut({170, 133}, std::to_string(mercenary.faith));
    TextOut({170, 157}, std::to_string(mercenary.summonCount));
    TextOut({245, 157}, std::to_string(mercenary.killCount));
}

MsgArg UIMerInfoWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    if (msg == WindowMsg::Submit)
        return {};
    return UICompanionInfoWnd::OnMsg(sender, msg, args);
}

// Unlike the other two windows, this one records nothing for a replay, and its Ok merely repaints.
void UIMerInfoWnd::OnCommand(ButtonId id, const MsgArgs&)
{
    if (id == ButtonId::Ok)
        Invalidate();
    else if (id == ButtonId::Close)
        WindowMgr().DeleteWindow(WindowId::MerInfo);
    else if (id == kMercenarySkills)
        WindowMgr().ToggleWindow(WindowId::MerSkillList);
    else if (id == kEndContract)
        EndContract();
}

// Follows the same order as the homunculus' Dismiss: ask, send, delete both windows, and clear the
// session's state last.
void UIMerInfoWnd::EndContract()
{
    if (!AskPlayer(GetMsgString(kMsgEndContract)))
        return;
    SendToGame(GameMsg::MercenaryCommand, kDismissMercenary);
    WindowMgr().DeleteWindow(WindowId::MerInfo);
    WindowMgr().DeleteWindow(WindowId::MerSkillList);
    Session().ClearMerInfo();
}
