// The pads on which the character server's second password is typed with the mouse.
//
// The digits never leave the pad as digits: the server's seed places the ten buttons, and each key is sent as the
// place at which that seed put its digit. After every key the buttons are shuffled on the screen by the clock, which
// leaves the encoding alone.
#pragma once

#include "ui/framework/UIFrameWnd.h"

#include <array>

class Packet;
class UIBitmapButton;
class UIStaticText;

// A linear congruential generator; the server shuffles with the same one.
class CSecondPwdRandom {
public:
    explicit CSecondPwdRandom(uint32_t seed) : m_state(seed) {}
    virtual ~CSecondPwdRandom() = default;

    uint32_t Next()
    {
        m_state = m_state * kMultiplier + kIncrement; // modulo 2^32
        return m_state;
    }

private:
    static constexpr uint32_t kMultiplier = 58213;
    static constexpr uint32_t kIncrement = 4302619;

    uint32_t m_state;
};

// The permutation of 0..9 that a seed gives: digit layout[i] stands at place i.
std::array<uint8_t, 10> PadLayout(uint32_t seed);

// What has been typed on the pad's three rows.
class UIStorePasswordInputWnd : public UIFrameWnd {
public:
    enum class Entry { Pin, CurrentPin, NewPin, ConfirmPin };

    UIStorePasswordInputWnd();

protected:
    std::string& RowText();   // of the entry under way
    void ClearRows(bool all); // the new and the confirmation row, or all three
    void StartRow(Entry entry);

    std::string m_currentText; // the PIN, or the present one during a change
    std::string m_newText;
    std::string m_confirmText;
    int m_keyCount = 0; // digit keys on this row, refused ones too
    Entry m_entry = Entry::Pin;
    bool m_isChanging = false; // rows 2 and 3 are active
};

// Window 199: asks for the PIN and can change it.
class UISecondPasswordInputWnd : public UIStorePasswordInputWnd {
public:
    static constexpr int kPinLength = 4;

    explicit UISecondPasswordInputWnd(bool isEditPad = false) : m_isEditPad(isEditPad) {}

    void BuildPad(uint32_t seed);
    void SetMode(int mode); // 0 the input pad, 1 the edit pad
    int IndexOfDigit(int digit) const;
    void Reshuffle();
    void DisableAll();

    void OnOpened() override;
    void OnDraw() override;

protected:
    void OnCommand(ButtonId id, const MsgArgs& args) override;

private:
    void EnterDigit(int digit);
    void ResetRows();
    void StartChange();
    void StepRow();
    bool IsRowComplete() const;
    bool Refuse(int message); // false when the pad is gone meanwhile
    void SendAndWait(const Packet& request);
    void ShowOkOrNext(bool ok);

    bool m_isEditPad;
    std::array<uint8_t, 10> m_layout{};
    std::array<UIBitmapButton*, 10> m_digitButtons{}; // by the place at which BuildPad put them
    UIStaticText* m_caption = nullptr;
};

// Window 200: registers a new PIN, or checks the present one for the character selection.
class UISecondPasswordEditWnd : public UISecondPasswordInputWnd {
public:
    UISecondPasswordEditWnd() : UISecondPasswordInputWnd(true) {}
};
