// The second password pads: building, typing, shuffling and the requests.
#include "ui/game/UISecondPasswordWnd.h"

#include "base/Clock.h"
#include "base/Numeric.h"
#include "net/Send.h"
#include "script/Messages.h"
#include "session/CSession.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UIStatic.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/login/LoginPrompts.h"

#include <numeric>

namespace {

constexpr int kMsgTitle = 1899;
constexpr int kMsgWrongLength = 1887;
constexpr int kMsgNotTheSame = 1016;
constexpr int kMsgPinRow = 1012;
constexpr int kMsgNewRow = 1013;
constexpr int kMsgConfirmRow = 1014;
constexpr int kMsgCaption = 1905;
constexpr int kMsgInputCaption = 2566;
constexpr int kMsgHint = 1906;

// The ten digits take 256 to 265 in order, and OnCommand gets the digit back by subtraction. The
// reset button has the next id, so the range cannot grow.
constexpr ButtonId kFirstDigit{256};
constexpr ButtonId kResetButton{266};
constexpr ButtonId kStopUsing{382};

constexpr ButtonEndings kBigButton{".bmp", "_a.bmp", "_b.bmp", "_b.bmp"};
// Change and stop-using are the buttons that are disabled on their own, and they have a fourth
// picture; the other big buttons repeat the third.
constexpr ButtonEndings kBigButtonGreyed{".bmp", "_a.bmp", "_b.bmp", "_c.bmp"};
constexpr ButtonEndings kPadKey{"a.bmp", "b.bmp", "c.bmp"};

constexpr int kBigButtonX = 414;
// Three rows of three, and the tenth key alone at the lower left; the reset key stands to the
// right of it, at (279, 258).
constexpr std::array<Point, 10> kKeyPlaces{{{219, 78},
                                            {279, 78},
                                            {339, 78},
                                            {219, 138},
                                            {279, 138},
                                            {339, 138},
                                            {219, 198},
                                            {279, 198},
                                            {339, 198},
                                            {219, 258}}};

// The boxes of the three rows, and where their stars go.
constexpr std::array<int, 3> kRowTextY{76, 112, 152};
constexpr std::array<int, 3> kRowBoxY{89, 127, 166};
constexpr std::array<int, 3> kRowStarY{91, 130, 168};
constexpr int kBoxX = 414;
constexpr Size kBox{100, 16};
constexpr int kStarStep = 5;

constexpr Bgr kLight{0xF0F0F0};
constexpr Bgr kPale{0xE6E6E6};
constexpr Bgr kShade{0x000000};
constexpr Bgr kFirstRowBox{0xFAC8AA};
constexpr Bgr kActiveRowBox{0xFAE6C8};

void WhiteField(UIWindow& pad, int row)
{
    // One pixel is left on each side, so the box's edge stays visible around the field.
    pad.FillRect({kBoxX + 1, kRowBoxY[row] + 1, kBox.width - 2, kBox.height - 2}, kWhite);
}

bool IsEnteringNew()
{
    return Session().m_pin.enteringNew;
}

} // namespace

std::array<uint8_t, 10> PadLayout(uint32_t seed)
{
    // The layout gives the digit at each place. It starts in order, and each place from 1 up is
    // swapped with one at or below it, so every digit stays in exactly once. With draws of 7 and
    // 9, 7 % 2 = 1 leaves place 1 alone and 9 % 3 = 0 swaps places 2 and 0: the layout begins 2,
    // 1, 0. The typed text depends on this order, so the draws and the remainder must not change.
    std::array<uint8_t, 10> layout{};
    std::iota(layout.begin(), layout.end(), uint8_t{0});
    CSecondPwdRandom random(seed);
    for (uint32_t i = 1; i < layout.size(); ++i)
        std::swap(layout[i], layout[random.Next() % (i + 1)]);
    return layout;
}

UIStorePasswordInputWnd::UIStorePasswordInputWnd()
{
    if (IsEnteringNew())
        m_entry = Entry::NewPin;
}

std::string& UIStorePasswordInputWnd::RowText()
{
    // The PIN asked for at entry and the current PIN before a change share one text, as only one
    // of them is typed at a time.
    switch (m_entry) {
    case Entry::NewPin:
        return m_newText;
    case Entry::ConfirmPin:
        return m_confirmText;
    default:
        return m_currentText;
    }
}

void UIStorePasswordInputWnd::ClearRows(bool all)
{
    // Without all, the current PIN survives, since a change sends it together with the new one at
    // the end.
    if (all)
        m_currentText.clear();
    m_newText.clear();
    m_confirmText.clear();
}

void UIStorePasswordInputWnd::StartRow(Entry entry)
{
    m_entry = entry;
    // The count starts again but the text is not touched, so callers clear the row's text first;
    // otherwise new keys would be added to the old ones.
    m_keyCount = 0;
    Invalidate();
}

void UISecondPasswordInputWnd::OnOpened()
{
    // The pad comes first, because SetMode changes a caption that BuildPad makes.
    BuildPad(Session().m_pin.seed);
    SetMode(m_isEditPad ? 1 : 0);
}

void UISecondPasswordInputWnd::BuildPad(uint32_t seed)
{
    DeleteChildren(); // a pad made again is built afresh with the present seed
    m_layout = PadLayout(seed);

    // OK and Next lie at the same place, and ShowOkOrNext leaves one of them active. Both run
    // StepRow, so the difference is only in what the player sees.
    AddButtons({
        {.picture = "btn_big_ok", .id = ButtonId::Ok, .at = {kBigButtonX, 192}, .endings = kBigButton},
        {.picture = "btn_big_change", .id = ButtonId::Change, .at = {kBigButtonX, 220}, .endings = kBigButtonGreyed},
        {.picture = "btn_big_unused", .id = kStopUsing, .at = {kBigButtonX, 248}, .endings = kBigButtonGreyed},
        {.picture = "btn_big_next", .id = ButtonId::Next, .at = {kBigButtonX, 192}, .endings = kBigButton},
        {.picture = "btn_big_cancel", .id = ButtonId::Cancel, .at = {kBigButtonX, 276}, .endings = kBigButton},
    });
    for (size_t place = 0; place < m_layout.size(); ++place) {
        // Picture and id both come from the digit at this place and stay with the button for good;
        // Reshuffle later changes only where it stands.
        const std::string stem = fmt::format("basic_interface\\{}-", m_layout[place]);
        m_digitButtons[place] = AddButton(
            {.picture = stem, .id = kFirstDigit + m_layout[place], .at = kKeyPlaces[place], .endings = kPadKey});
    }
    AddButton({.picture = "basic_interface\\reset-", .id = kResetButton, .at = {279, 258}, .endings = kPadKey});

    const PinMode mode = Session().m_pin.mode;
    ShowOkOrNext(mode == PinMode::Ask);
    if (IsOneOf(mode, PinMode::AskNew, PinMode::AskNewAgain)) {
        FindButton(ButtonId::Change)->SetEnabled(false);
        FindButton(kStopUsing)->SetEnabled(false);
    }
    // The button is hidden but must remain a child: StartChange looks it up and uses it without a
    // null check.
    FindButton(kStopUsing)->SetActive(false);

    m_caption = AddChild<UIStaticText>({200, 30, 300, 15}, GetMsgString(kMsgCaption));
    AddChild<UIStaticText>({200, 50, 320, 15}, GetMsgString(kMsgHint));
    Invalidate();
}

void UISecondPasswordInputWnd::SetMode(int mode)
{
    // Mode 1, the edit pad, keeps the caption that BuildPad set.
    if (mode == 0 && m_caption)
        m_caption->SetText(GetMsgString(kMsgInputCaption));
}

int UISecondPasswordInputWnd::IndexOfDigit(int digit) const
{
    // This turns the layout round, from a digit to its place. The layout holds all ten digits, so
    // -1 is left for a number outside 0 to 9 or a pad not yet built.
    const auto* found = std::ranges::find(m_layout, digit);
    return found != m_layout.end() ? static_cast<int>(found - m_layout.begin()) : -1;
}

void UISecondPasswordInputWnd::Reshuffle()
{
    // The clock seeds a second layout that serves only as a list of places. m_layout stays as the
    // session's seed made it, so a digit gives the same character wherever its key has moved. No
    // place occurs twice, so no two keys overlap.
    const std::array<uint8_t, 10> places = PadLayout(Now());
    for (size_t built = 0; built < m_digitButtons.size(); ++built) {
        if (m_digitButtons[built])
            m_digitButtons[built]->Place(kKeyPlaces[places[built]]);
    }
    Invalidate();
}

void UISecondPasswordInputWnd::DisableAll()
{
    for (UIWindow* child : Children()) {
        if (auto* button = dynamic_cast<UIBitmapButton*>(child))
            button->SetEnabled(false);
    }
}

void UISecondPasswordInputWnd::ShowOkOrNext(bool ok)
{
    FindButton(ButtonId::Ok)->SetActive(ok);
    FindButton(ButtonId::Next)->SetActive(!ok);
}

void UISecondPasswordInputWnd::OnCommand(ButtonId id, const MsgArgs&)
{
    // Digits are recognised by their range of ids before the single buttons are compared. For
    // Cancel, the pad is asked whether it is retired only after the question has been answered,
    // because it may have been closed meanwhile.
    if (InRange(id - kFirstDigit, 0, 9))
        EnterDigit(id - kFirstDigit);
    else if (id == kResetButton)
        ResetRows();
    else if (id == ButtonId::Change)
        StartChange();
    else if (IsOneOf(id, ButtonId::Ok, ButtonId::Next))
        StepRow();
    else if (id == ButtonId::Cancel && AskToQuit() && !IsRetired())
        Close();
}

void UISecondPasswordInputWnd::EnterDigit(int digit)
{
    // The key beyond the full length is refused and not added. The count stays over the limit, so
    // further keys are refused too until StartRow sets it back.
    if (++m_keyCount > kPinLength)
        return TellPlayer(GetMsgString(kMsgWrongLength));
    // The text holds places, not the digits on the keys: if the layout begins 2, 1, 0, a press on
    // the key 2 adds the character 0. The keys move after each digit.
    RowText() += static_cast<char>('0' + IndexOfDigit(digit));
    Reshuffle();
}

void UISecondPasswordInputWnd::ResetRows()
{
    ClearRows(true);
    if (m_entry == Entry::Pin) {
        StartRow(Entry::Pin);
        ShowOkOrNext(true);
    } else {
        // A reset during a change goes back to its first row, whichever row was being typed: the
        // new PIN if there is no current one to give, otherwise the current PIN.
        StartRow(IsEnteringNew() ? Entry::NewPin : Entry::CurrentPin);
        ShowOkOrNext(IsEnteringNew());
    }
    Reshuffle();
}

void UISecondPasswordInputWnd::StartChange()
{
    // OnDraw lights up the two lower rows by this flag, even while the current PIN is still being
    // typed.
    m_isChanging = true;
    ClearRows(true);
    StartRow(Entry::CurrentPin);
    ShowOkOrNext(false);
    FindButton(ButtonId::Change)->SetEnabled(false);
    FindButton(kStopUsing)->SetEnabled(false);
}

bool UISecondPasswordInputWnd::IsRowComplete() const
{
    // The same choice of row as in RowText, which is not const and so cannot be called here.
    const std::string& text = m_entry == Entry::NewPin       ? m_newText
                              : m_entry == Entry::ConfirmPin ? m_confirmText
                                                             : m_currentText;
    return text.size() == kPinLength;
}

void UISecondPasswordInputWnd::SendAndWait(const Packet& request)
{
    SendPacket(request);
    // With the buttons off, no second request can be sent from the pad while the answer is
    // awaited.
    DisableAll();
}

// The box runs frames, in which the server's answer may have closed the pad.
bool UISecondPasswordInputWnd::Refuse(int message)
{
    TellPlayer(GetMsgString(message));
    // On false the caller must return at once and leave the rows and buttons alone.
    return !IsRetired();
}

void UISecondPasswordInputWnd::StepRow()
{
    const uint32_t account = Session().m_pin.aid;
    // Taken before any message box opens. Entry::Pin sends its row directly; a change goes from
    // CurrentPin to NewPin to ConfirmPin, and only the last sends.
    const bool isComplete = IsRowComplete();
    switch (m_entry) {
    case Entry::Pin:
        if (isComplete)
            return SendAndWait(Packet(m_isEditPad ? 0x08BC : 0x08B8).U32(account).UnterminatedText(m_currentText, 4));
        if (!Refuse(kMsgWrongLength))
            return;
        ClearRows(true);
        StartRow(Entry::Pin);
        return ShowOkOrNext(false);
    case Entry::CurrentPin:
        // The edit pad goes on even with an incomplete row, because its request at the end carries
        // only the new PIN.
        if (isComplete || m_isEditPad) {
            ClearRows(false);
            return StartRow(Entry::NewPin);
        }
        if (!Refuse(kMsgWrongLength))
            return;
        ClearRows(true);
        return StartRow(Entry::CurrentPin);
    case Entry::NewPin:
        if (!isComplete) {
            if (!Refuse(kMsgWrongLength))
                return;
            ClearRows(false);
            return StartRow(Entry::NewPin);
        }
        // The new PIN stays, to be compared with the repeat.
        m_confirmText.clear();
        StartRow(Entry::ConfirmPin);
        return ShowOkOrNext(true);
    case Entry::ConfirmPin:
        if (!isComplete) {
            if (!Refuse(kMsgWrongLength))
                return;
            // Only the repeat is typed again; the new PIN was complete and remains.
            m_confirmText.clear();
            return StartRow(Entry::ConfirmPin);
        }
        if (m_confirmText != m_newText) {
            if (!Refuse(kMsgNotTheSame))
                return;
            // It cannot be told which of the two was mistyped, so both go. The current PIN stays
            // for the request.
            ClearRows(false);
            StartRow(Entry::NewPin);
            return ShowOkOrNext(false);
        }
        // The edit pad sends the new PIN alone; otherwise the current one goes before it, in that
        // order.
        if (m_isEditPad)
            return SendAndWait(Packet(0x08BA).U32(account).UnterminatedText(m_newText, 4));
        return SendAndWait(
            Packet(0x08BE).U32(account).UnterminatedText(m_currentText, 4).UnterminatedText(m_newText, 4));
    }
}

void UISecondPasswordInputWnd::OnDraw()
{
    constexpr int kBodyWidth = 540;
    constexpr int kButtonBarStyle = 2;
    ClearDC();
    DrawBodyBg(DrawTitleBar(GetMsgString(kMsgTitle), false), kBodyWidth, "basic_interface\\2ndpassword_bg.bmp");
    DrawButtonBar(kButtonBarStyle);

    const bool isNew = IsEnteringNew();
    TextOutBold({kBoxX, kRowTextY[0]}, GetMsgString(kMsgPinRow), {.colour = isNew ? kLight : kPale},
                isNew ? kPale : kShade);
    DrawBox(Rect::Of({kBoxX, kRowBoxY[0]}, kBox), isNew ? kPale : kFirstRowBox);
    WhiteField(*this, 0);

    // The lower rows are lit as soon as a new PIN is due, while the white fields below show how
    // far the player has come.
    const bool isLaterActive = isNew || m_isChanging;
    for (int row : {1, 2}) {
        const int message = row == 1 ? kMsgNewRow : kMsgConfirmRow;
        TextOutBold({kBoxX, kRowTextY[row]}, GetMsgString(message), {.colour = isLaterActive ? kPale : kLight},
                    isLaterActive ? kShade : kPale);
        DrawBox(Rect::Of({kBoxX, kRowBoxY[row]}, kBox), isLaterActive ? kActiveRowBox : kPale);
    }
    if (isNew || IsOneOf(m_entry, Entry::NewPin, Entry::ConfirmPin))
        WhiteField(*this, 1);
    if (m_entry == Entry::ConfirmPin)
        WhiteField(*this, 2);

    // The stars come last, over the white fields. Each row gets one for each character, 5 pixels
    // apart from 416: four stand at 416, 421, 426 and 431.
    const std::array<const std::string*, 3> rows{&m_currentText, &m_newText, &m_confirmText};
    for (size_t row = 0; row < rows.size(); ++row) {
        for (size_t star = 0; star < rows[row]->size(); ++star)
            TextOut({416 + kStarStep * static_cast<int>(star), kRowStarY[row]}, "*", {.colour = kBlack});
    }
}
