// The character selection window.
#include "ui/login/UISelectCharWnd.h"

#include "base/CodePage.h"
#include "core/DateTime.h"
#include "core/ModeMgr.h"
#include "core/Mouse.h"
#include "net/CLoginMode.h"
#include "net/LoginSupport.h"
#include "net/Send.h"
#include "platform/SettingsStore.h"
#include "script/Messages.h"
#include "session/CSession.h"
#include "session/CUIResourceMgr.h"
#include "session/JobRules.h"
#include "session/MapTables.h"
#include "session/SpriteNames.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UIStatic.h"
#include "ui/framework/SpriteDrawing.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/login/LoginPrompts.h"

#include <fmt/format.h>

namespace {

constexpr ButtonId kCharge = ButtonId::Rewrite;
constexpr ButtonId kSecondCharge{249};

// Distance between neighbouring columns; boxes, figures and texts are all shifted by it, so the
// second box begins at 56 + 163 = 219.
constexpr int kColumnStep = 163;
constexpr Point kFirstBox{56, 40};
constexpr int kButtonTop = 334;
constexpr std::string_view kSlotSetting = "CURSLOT";
// Bgr keeps red in the lowest byte, so these two read the other way round from the usual RGB
// notation.
constexpr Bgr kRed{0x0000FF};
constexpr Bgr kBlue{0xFF0000};

constexpr int kMsgAskToDelete = 19;
constexpr int kMsgLockedUntil = 823;
constexpr int kMsgPinLabel = 1899;
constexpr int kMsgAskToMove = 2016;
constexpr int kMsgDeleteTime = 2097;
constexpr int kMsgWrongSex = 2420;

// Asks the login mode for the record in a slot, null when the slot is empty. The callers ask again
// each time instead of keeping the pointer, since the list may change while the window is open.
CHARACTER_INFO* CharacterIn(int slot)
{
    return SendToLogin(LoginMsg::FindCharacter, slot).Ptr<CHARACTER_INFO>();
}

// A server that sends no slot counts restricts no slot.
bool IsBelowBound(int slot, int bound)
{
    const CharacterRoster& roster = Session().m_roster;
    return slot < bound || roster.normalSlots + roster.premiumSlots + roster.billingSlots == 0;
}

bool CanCreateIn(int slot)
{
    // Both bounds have to allow the slot: with 9 and 6, new characters fit into slots 0 to 5.
    return IsBelowBound(slot, std::min(Session().m_roster.firstBound, Session().m_roster.secondBound));
}

// Tells the player when it is.
bool IsLocked(const CHARACTER_INFO& character)
{
    const BlockedCharacter* lock = FindRow(Session().m_roster.blocked, &BlockedCharacter::gid, character.gid);
    if (lock)
        TellPlayer(FormatMsg(kMsgLockedUntil, lock->until));
    return lock != nullptr;
}

// While one of these windows is open, OnMsg drops every message to this one, so the selected slot
// cannot change beneath it.
bool IsInputBlocked()
{
    const UIWindowMgr& manager = WindowMgr();
    return manager.IsOpen(WindowId::SecondPasswordInput) || manager.IsOpen(WindowId::SecondPasswordEdit) ||
           manager.IsOpen(WindowId::MakeChar);
}

} // namespace

void UISelectCharWnd::OnCreate(int, int)
{
    const CharacterRoster& roster = Session().m_roster;
    const CLoginMode* mode = ModeMgr().GetLoginMode();
    const int granted = roster.normalSlots + roster.premiumSlots + roster.billingSlots;
    // Without granted slots one row is assumed. The total also reaches at least to the last
    // character, so none is out of reach: 9 granted slots and a character in slot 11 make 12.
    m_totalSlots = std::max(granted > 0 ? granted : kColumns, mode ? mode->GetLastCharSlot() + 1 : 0);
    // Covers whole pages, so it may run past m_totalSlots; slots without a character stay zero.
    // CancelDelete takes its id from here.
    m_slotGids.resize(PageCount() * kColumns);
    for (int slot = 0; slot < CountOf(m_slotGids); ++slot) {
        if (CHARACTER_INFO* character = CharacterIn(slot)) {
            m_slotGids[slot] = character->gid;
            // The record keeps the head that is drawn, also for the game it enters.
            character->look.headStyle = ValidHeadStyle(character->look.headStyle);
        }
    }

    for (int column = 0; column < kColumns; ++column) {
        m_boxes[column] = AddChild<UISlotBitmap>({kFirstBox.x + kColumnStep * column, kFirstBox.y}, column,
                                                 "login_interface\\box_select.bmp");
        // All the boxes share this id; which one was pressed comes as the column in the
        // SlotPressed message.
        m_boxes[column]->SetId(ButtonId::Slot);
    }
    if (PageCount() > 1) {
        AddButtons({{.picture = "scroll1left", .id = ButtonId::Minus, .at = {44, 110}, .endings = kOnePicture},
                    {.picture = "scroll1right", .id = ButtonId::Plus, .at = {520, 110}, .endings = kOnePicture}});
    }
    for (int line = 0; line < CountOf(m_status); ++line)
        m_status[line] = AddChild<UIStaticText>({69 + 144 * (line / 6), 206 + 16 * (line % 6), 90, 15});
    AddBottomButtons();
    m_enterButton = ButtonId::Ok;

    // Has to come last, because it blanks boxes, fills status lines and switches buttons made
    // above.
    ShowSlot(LoadCurSlot());
}

// A page that is no longer there becomes the first, keeping the column. The setting is an unsigned double word.
int UISelectCharWnd::LoadCurSlot() const
{
    // As unsigned, a negative setting turns into a huge slot and fails the page test like any
    // other that is too high. With three columns and three pages, 13 would be on page 4, counted
    // from 0, and so becomes 13 % 3 = 1.
    const auto saved = static_cast<uint32_t>(SettingsKey().GetInt(kSlotSetting).value_or(0));
    return static_cast<int>(saved / kColumns < static_cast<uint32_t>(PageCount()) ? saved : saved % kColumns);
}

void UISelectCharWnd::SaveCurSlot() const
{
    SettingsKey().SetInt(kSlotSetting, m_slot);
}

void UISelectCharWnd::AddBottomButtons()
{
    // A button's width is known once it has been made, so it is created first and then moved until
    // its right edge is at the given x.
    const auto addEndingAt = [this](std::string_view picture, ButtonId id, int right) {
        UIBitmapButton* button = AddButton({picture, id});
        button->Move({right - button->Width(), kButtonTop});
    };
    addEndingAt("btn_ok", ButtonId::Ok, 525);
    addEndingAt("btn_make", ButtonId::Make, 525);
    // The cancel button is made within the argument, because its width decides where the charge
    // button ends.
    addEndingAt("btn_charge", kCharge, 397 - AddButton({"btn_cancel", ButtonId::Cancel, {530, kButtonTop}})->Width());
    // The second way to pay shares the first one's place and shows only when it is asked for.
    addEndingAt("btn_charge", kSecondCharge, FindButton(kCharge)->Position().x + FindButton(kCharge)->Width());
    FindButton(kSecondCharge)->SetActive(false);
    // Buttons at the same place are alternatives: Delete and ReserveDelete are switched by
    // UpdateDeleteButtons, the three PIN buttons just below. A change that shows two of them
    // together would stack them.
    AddButtons({{"btn_del", ButtonId::Delete, {5, kButtonTop}},
                {"btn_del_res", ButtonId::ReserveDelete, {5, kButtonTop}},
                {"btn_cancel_res", ButtonId::CancelDelete, {50, kButtonTop}},
                {"btn_make", ButtonId::ChangePin, {200, kButtonTop}},
                {"btn_del", ButtonId::CreatePin, {200, kButtonTop}},
                {"btn_big_used", ButtonId::CheckPin, {200, kButtonTop}}});
    FindButton(ButtonId::Delete)->SetBitmapName("btn_del_dis.bmp", UIBitmapButton::Look::Disabled);
    // Must exist before the loop below, since SetButtonShown lets the label follow the CheckPin
    // button.
    m_pinLabel = AddChild<UIStaticText>({140, 338, 50, 15}, GetMsgString(kMsgPinLabel));
    for (ButtonId id : {ButtonId::ChangePin, ButtonId::CreatePin, ButtonId::CheckPin})
        SetButtonShown(id, id == ButtonId::CheckPin && Session().m_pin.mode == PinMode::SwitchedOff);
}

// Looks through the characters once the window is open. The first whose job fails the check
// against the account's sex is reported by its slot, counted from 0, and the mode manager is told
// to quit.
void UISelectCharWnd::OnOpened()
{
    constexpr int kErrorNumber = 40001;
    for (int slot = 0; slot < CountOf(m_slotGids); ++slot) {
        if (const CHARACTER_INFO* character = CharacterIn(slot);
            character && IsPairedJob(character->look.job, Session().GetSex())) {
            TellPlayer(FormatMsg(kMsgWrongSex, slot, kErrorNumber));
            return ModeMgr().Quit();
        }
    }
}

// A command's button takes the place of those it stands in for.
void UISelectCharWnd::ShowButton(ButtonId id)
{
    using enum ButtonId;
    SetButtonShown(id, true);
    if (id == Ok || id == Delete)
        SetButtonShown(Make, false);
    if (id == Make) {
        SetButtonShown(Ok, false);
        SetButtonShown(Delete, false);
    }
}

// Cancel and the charge buttons always stay.
void UISelectCharWnd::HideButton(ButtonId id)
{
    using enum ButtonId;
    if (!IsOneOf(id, Cancel, kCharge, kSecondCharge))
        SetButtonShown(id, false);
}

// An id without a button is passed over, so callers need not know which ones were made.
void UISelectCharWnd::SetButtonShown(ButtonId id, bool show)
{
    if (UIBitmapButton* button = FindButton(id))
        button->SetActive(show);
    if (id == ButtonId::CheckPin)
        m_pinLabel->SetShow(show);
    Invalidate();
}

bool UISelectCharWnd::IsActive(ButtonId id) const
{
    // Looks at the disabled flag and does not test the pointer, so it may be asked only about
    // buttons that exist.
    return !FindButton(id)->m_isDisabled;
}

CHARACTER_INFO* UISelectCharWnd::Selected() const
{
    return CharacterIn(m_slot);
}

std::string UISelectCharWnd::StatusText(int line) const
{
    // A line out of range throws, as at() checks the index.
    return m_status.at(line)->GetText();
}

void UISelectCharWnd::ShowSlot(int slot)
{
    // The slot is set here and in the login's choice together, so that both name the same
    // character. It has to precede the updates below, which read it through Selected().
    Login().chosen.slot = m_slot = slot;
    for (int column = 0; column < kColumns; ++column)
        m_boxes[column]->SetBlank(column != slot % kColumns);
    UpdateStatusTexts();
    UpdateButtons();
}

// Only the player's choice is remembered: opening on a slot that had to move keeps the stored one.
void UISelectCharWnd::SelectSlot(int slot)
{
    ShowSlot(slot);
    SaveCurSlot();
}

void UISelectCharWnd::Step(int slots)
{
    // The menu belongs to the slot it was opened on, so it closes even when the step is then
    // refused.
    WindowMgr().DeleteWindow(WindowId::Menu);
    // Goes round over all pages: one step back from slot 0 lands on the last slot of the last
    // page, and the page shown follows the slot.
    if (!m_isBusy && !WindowMgr().IsModalUp())
        SelectSlot(Wrap(m_slot + slots, PageCount() * kColumns));
}

void UISelectCharWnd::UpdateStatusTexts()
{
    TextLines texts;
    if (const CHARACTER_INFO* character = Selected()) {
        texts = {character->name, GetJobSpriteName(character->look.job)};
        for (int value : {character->level, character->exp, character->hp, character->sp})
            texts.push_back(std::to_string(value));
        for (int value : character->stats)
            texts.push_back(std::to_string(value));
    }
    // Pads with empty texts, so an empty slot wipes the lines of the character shown before.
    texts.resize(m_status.size());
    for (size_t line = 0; line < m_status.size(); ++line)
        m_status[line]->SetText(texts[line]);
}

void UISelectCharWnd::UpdateButtons()
{
    const CHARACTER_INFO* character = Selected();
    // Ok and Make exclude each other. An empty slot in which nothing may be created shows neither.
    SetButtonShown(ButtonId::Ok, character);
    SetButtonShown(ButtonId::Make, !character && CanCreateIn(m_slot));
    UpdateDeleteButtons();
}

// Deleting is asked for first; once its time has come, it can be confirmed.
void UISelectCharWnd::UpdateDeleteButtons()
{
    const CHARACTER_INFO* character = Selected();
    // A deletion time of 0 means that none is pending.
    const bool isCondemned = character && character->deleteTime != 0;
    SetButtonShown(ButtonId::ReserveDelete, character && !isCondemned);
    SetButtonShown(ButtonId::CancelDelete, isCondemned);
    SetButtonShown(ButtonId::Delete, isCondemned);
    // Delete appears as soon as a deletion is pending but stays greyed until its time is past.
    // OnProcess calls this again whenever the wall time changes, so the button wakes up without
    // any input.
    FindButton(ButtonId::Delete)->m_isDisabled = !isCondemned || !CDateTime(character->deleteTime).IsPast();
}

void UISelectCharWnd::OnProcess()
{
    // Letting go of the left button closes the menu, wherever the pointer is.
    if (Mouse().Left() == ButtonState::Released)
        WindowMgr().DeleteWindow(WindowId::Menu);
    if (Mouse().Left() != ButtonState::Up)
        Invalidate();
    // A deletion time may pass while the window is open.
    if (std::exchange(m_drawnAt, WallTime()) != WallTime())
        UpdateDeleteButtons();
}

// A snapshot of what the painting depends on. OnDraw keeps one and OnPreDraw compares it with a
// fresh one, so anything new that OnDraw shows and that can change has to be added to Shown, or
// its change will not bring about a repaint here.
UISelectCharWnd::Shown UISelectCharWnd::WhatIsShown() const
{
    const CharacterRoster& roster = Session().m_roster;
    Shown shown{.slot = m_slot,
                .characterCount = roster.characterCount,
                .slotCounts = {roster.normalSlots, roster.premiumSlots, roster.billingSlots, roster.firstBound,
                               roster.secondBound}};
    if (const CHARACTER_INFO* character = Selected())
        shown.mapName = character->mapName;
    for (int column = 0; column < kColumns; ++column) {
        // isDeletionDue is kept beside the time itself: when the moment passes, the time stays the
        // same but its colour changes, and the flag makes the snapshots differ.
        if (const CHARACTER_INFO* character = CharacterIn(FirstShownSlot() + column))
            shown.columns[column] = {.isTaken = true,
                                     .look = character->look,
                                     .hasAddOns = character->movesLeft > 0 || character->renamesLeft > 0,
                                     .deleteTime = character->deleteTime,
                                     .isDeletionDue =
                                         character->deleteTime != 0 && CDateTime(character->deleteTime).IsPast()};
    }
    return shown;
}

void UISelectCharWnd::OnAnimationFrame()
{
    // Just notes the frame; the comparison waits for OnPreDraw.
    m_isAnimationDue = true;
}

// The figures stand in their first pose, so the window is painted again only when something that it shows has
// changed, whether or not anybody asked for the paint; asked when the window is drawn, after the frame's packets.
void UISelectCharWnd::OnPreDraw()
{
    // The flag is cleared even when nothing has changed, and without it the snapshot is not taken
    // at all.
    if (std::exchange(m_isAnimationDue, false) && WhatIsShown() != m_painted)
        Invalidate();
}

void UISelectCharWnd::OnDraw()
{
    // Taken on every paint, whatever asked for it, so the next comparison is against what is
    // really on the screen.
    m_painted = WhatIsShown();
    DrawPicture({}, "login_interface\\win_select2.bmp");
    DrawPageNumber();
    if (const CHARACTER_INFO* character = Selected())
        TextOut({70, 302}, GetMapDisplayName(character->mapName));
    for (int column = 0; column < kColumns; ++column)
        DrawSlot(column);
}

void UISelectCharWnd::DrawPageNumber()
{
    const std::string label = "(캐릭터/총 슬롯)"_kotext;
    const TextStyle labelStyle{.colour = Bgr(0x5C5C5C), .height = 11};
    // Laid out from the right: the label ends 10 pixels from the window's edge, the counts end 6
    // pixels before the label, and the box starts 10 pixels before the counts. A longer number
    // thus grows to the left.
    const int labelX = Width() - GetTextWidth(label, labelStyle) - 10;
    const std::string counts = fmt::format("{} / {}", Session().m_roster.characterCount, m_totalSlots);
    const int countsX = labelX - GetTextWidth(counts) - 6;
    DrawRoundBox(Rect::FromEdges(countsX - 10, 195, Width() - 5, 215), Bgr(0xE3CFC5));
    TextOut({labelX, 200}, label, labelStyle);
    TextOutOutline({countsX, 199}, counts, {.colour = Bgr(0x996F5A)});

    const std::string page = std::to_string(m_slot / kColumns + 1);
    const std::string pages = fmt::format(" / {}", PageCount());
    // The page and the number of pages differ in colour and are drawn apart, so they are centred
    // by their joint width.
    const int pageX = (Width() - GetTextWidth(page + pages)) / 2;
    TextOutOutline({pageX, 187}, page, {.colour = Bgr(0x7F3CFF)});
    TextOutOutline({pageX + GetTextWidth(page), 187}, pages, {.colour = Bgr(0x666666)});
}

void UISelectCharWnd::DrawSlot(int column)
{
    const int slot = FirstShownSlot() + column;
    const int shift = kColumnStep * column;
    DrawSlotServiceMark(slot, shift);
    if (const CHARACTER_INFO* character = CharacterIn(slot)) {
        if (character->movesLeft > 0 || character->renamesLeft > 0)
            DrawPicture(kFirstBox + Point{shift + 6, 5}, "Add_Ons.bmp", Blit::Keyed);
        DrawCharacter(*this, {124 + shift, 157}, character->look, 0, HeadgearOrder::Selection);
        DrawDeleteTime(*character, shift);
    } else if (!CanCreateIn(slot)) {
        TextOut({82 + shift, 107}, "Not Available", {.height = 18, .font = 1});
    }
}

void UISelectCharWnd::DrawSlotServiceMark(int slot, int shift)
{
    const CharacterRoster& roster = Session().m_roster;
    // Premium slots follow the normal ones and billing slots follow those. With 3 of each, slot 4
    // gives 1, a premium slot, and slot 7 gives 4, a billing slot; slot 10 gives 7, past the last
    // extra slot 5, and has no mark.
    const int extra = slot - roster.normalSlots;
    if (!InRange(extra, 0, roster.premiumSlots + roster.billingSlots - 1))
        return;
    const TextStyle style{.colour = kRed, .height = 15, .font = 1};
    TextOut({136 + shift, 50}, extra < roster.premiumSlots ? "Premium " : "Billing ", style);
    TextOut({142 + shift, 63}, "Service", style);
}

void UISelectCharWnd::DrawDeleteTime(const CHARACTER_INFO& character, int shift)
{
    if (character.deleteTime == 0)
        return;
    const CDateTime time(character.deleteTime);
    const DateParts at = time.GetParts();
    // Red while the time is still to come, blue once the deletion can be confirmed.
    TextOutCentered({64 + shift, 80}, FormatMsg(kMsgDeleteTime, at.month, at.day, at.hour, at.minute, at.second), 126,
                    {.colour = time.IsPast() ? kBlue : kRed, .height = 11});
}

MsgArg UISelectCharWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    // Everything is swallowed here, commands included, not just the keys.
    if (IsInputBlocked())
        return {};
    if (msg == WindowMsg::SlotPressed && !WindowMgr().IsModalUp())
        SelectSlot(FirstShownSlot() + Wrap(args[0].Int(), kColumns));
    else if (msg == WindowMsg::KeyLeft || msg == WindowMsg::KeyRight)
        Step(msg == WindowMsg::KeyLeft ? -1 : 1);
    else if (msg == WindowMsg::DeleteKey)
        DeleteSelected();
    // The messages handled above also go on to the base class, so none of the branches returns.
    return UIFrameWnd::OnMsg(sender, msg, args);
}

void UISelectCharWnd::OnCommand(ButtonId id, const MsgArgs& args)
{
    using enum ButtonId;
    const CHARACTER_INFO* character = Selected();
    // Ok is also what the Enter key sends. When that button is not active, the next branch takes
    // the same id, so Enter on an empty slot opens the creation window.
    if (id == Ok && IsActive(Ok)) {
        if (character) // a list changed under the button may have left no one to play
            Play();
    } else if ((id == Ok || id == Make) && IsActive(Make) && !character) {
        WindowMgr().MakeWindow(WindowId::MakeChar);
    } else if (id == Cancel && AskToQuit()) {
        UIFrameWnd::Close();
    } else if (id == Slot && args[1].As<ButtonId>() == Left) {
        OpenMenu();
    } else if (id == Delete) {
        DeleteSelected();
    } else if ((id == Plus || id == Minus) && !m_isBusy) {
        // The arrows move by one slot, like the keys, and not by a page; the page turns when the
        // step crosses its edge.
        Step(id == Plus ? 1 : -1);
    } else if (id == kCharge || id == kSecondCharge) {
        std::string text;
        SendToLogin(LoginMsg::GetBillingText, &text);
        TellPlayer(text);
    } else if (id == ReserveDelete && character) {
        // Just the request goes out; the record is not touched here, and the buttons follow its
        // deletion time.
        SendPacket(Packet(0x0827).U32(character->gid));
    } else if (const uint32_t* gid = ElementAt(m_slotGids, m_slot); gid && id == CancelDelete) {
        // Uses the id noted for the slot when the window was created, so it does not depend on the
        // record found now.
        SendPacket(Packet(0x082B).U32(*gid));
    } else if (id == MarkSlot) {
        m_markedSlot = m_slot;
    } else if (InRange(id - MarkFirstSlot, 0, kColumns - 1)) {
        // The ids run on from MarkFirstSlot, one for each column. On a page that starts at slot 3,
        // the second one marks slot 4 and selects it too.
        SelectSlot(m_markedSlot = FirstShownSlot() + (id - MarkFirstSlot));
    } else if (id == MoveToSlot) {
        MoveMarkedCharacter();
    } else if (id == Rename || id == RenameDone) {
        OnRenameCommand(id);
    } else if (IsOneOf(id, ChangePin, CreatePin, CheckPin)) {
        OnPinCommand(id);
    }
}

void UISelectCharWnd::OpenMenu()
{
    const CHARACTER_INFO* character = Selected();
    std::vector<ButtonId> entries;
    // Moving makes sense only away from the marked slot. The slots that merely fill up the last
    // page, at m_totalSlots and beyond, offer it only if someone stands there. With no mark set,
    // kNoSlot differs from any selected slot, so a first mark can still be offered.
    if (m_markedSlot != m_slot && (m_slot < m_totalSlots || character)) {
        if (m_markedSlot != kNoSlot)
            entries.push_back(ButtonId::MoveToSlot);
        if (character && character->movesLeft > 0)
            entries.push_back(ButtonId::MarkSlot);
    }
    // Renaming has nothing to do with the mark, so it is offered on the marked slot as well.
    if (character && character->renamesLeft > 0)
        entries.push_back(ButtonId::Rename);
    if (CLoginMode* mode = ModeMgr().GetLoginMode())
        mode->ShowCharSelectWnd(entries);
}

void UISelectCharWnd::Play()
{
    // Needs a selected character, which OnCommand has checked. It is a copy, so its fields stay
    // readable whatever the calls below do to the list.
    const CHARACTER_INFO character = *Selected();
    // A character waiting for its deletion cannot enter the game; the deletion has to be cancelled
    // first.
    if (character.deleteTime > 0)
        return;
    Session().SetPlayerName(character.name);
    if (IsLocked(character))
        return;
    // Left set on purpose of the step check: from here on Step refuses keys and arrows, so they
    // cannot move the choice while the login is under way.
    m_isBusy = true;
    PlayButtonSound();
    SendToLogin(LoginMsg::Command, LoginCommand::Play);
}

// Only the button waits, greyed, for the deletion's time; asked by message, this goes on as soon as one is pending,
// and the server decides whether the time has come.
void UISelectCharWnd::DeleteSelected()
{
    // The order matters: IsLocked follows the pointer that the test before it has checked, and it
    // tells the player itself. The question comes last, so nobody is asked about a deletion that
    // cannot go ahead.
    if (!FindButton(ButtonId::Delete)->GetShow() || !Selected() || IsLocked(*Selected()) ||
        !AskPlayer(GetMsgString(kMsgAskToDelete)))
        return;
    // Keeps Step from moving to another slot while the address is asked for, so the character
    // deleted is the one the player agreed to.
    m_isBusy = true;
    if (WindowMgr().OpenEmailAddressWnd() == ButtonId::Ok) {
        SendToLogin(LoginMsg::Command, LoginCommand::DeleteChar);
        Close();
    }
    m_isBusy = false;
}

void UISelectCharWnd::MoveMarkedCharacter()
{
    // The mark is gone even if the player then says no; another try starts with marking again.
    const int from = std::exchange(m_markedSlot, kNoSlot);
    if (!AskPlayer(GetMsgString(kMsgAskToMove)))
        return;
    // If the marked slot has become empty, nothing is sent. The packet names the old slot, the
    // selected one and the moves left.
    if (const CHARACTER_INFO* character = CharacterIn(from))
        SendPacket(Packet(0x08D4).U16(from).U16(m_slot).U16(character->movesLeft));
}

void UISelectCharWnd::OnRenameCommand(ButtonId id)
{
    CHARACTER_INFO* character = Selected();
    if (character && id == ButtonId::Rename) {
        // An open window is closed first, so the new one starts afresh with this character.
        WindowMgr().DeleteWindow(WindowId::ChangeName);
        WindowMgr().MakeAndSend(WindowId::ChangeName, WindowMsg::SetCharacter, character);
    } else if (character && character->gid == Session().m_roster.renameGid) {
        character->name = Session().m_roster.renameName;
        UpdateStatusTexts();
    }
}

void UISelectCharWnd::OnPinCommand(ButtonId id)
{
    // Checking needs no input, so the request goes out with the account's id and no pad is opened.
    if (id == ButtonId::CheckPin)
        return SendPacket(Packet(0x08C5).U32(Session().m_account.aid));
    if (UIWindow* pad = WindowMgr().MakeWindow(WindowId::SecondPasswordEdit); pad && id == ButtonId::ChangePin) {
        // To change a PIN, the pad gets two commands as if its buttons had been pressed, first
        // Change and then Ok with a 1. For a new PIN it is left as it opens.
        pad->SendMsg(nullptr, WindowMsg::Command, ButtonId::Change);
        pad->SendMsg(nullptr, WindowMsg::Command, ButtonId::Ok, 1);
    }
}
