// The phonetic keyboard of the Chinese services.
#include "base/Numeric.h"
#include "ui/framework/CLanguage.h"

namespace {

// The order matters: the first four values number the slots of GetCompositionStr, and None, being
// last, is also their count.
enum class Sound { Initial, Medial, Final, Tone, None };
using enum Sound;

struct PhoneticKey {
    Key key;
    Sound sound;
    uint8_t symbol; // the second Big5 byte
};

constexpr char kSymbolLead = '\xA3';

constexpr PhoneticKey kPhoneticKeys[] = {
    {Key::Digit1, Initial, 0x74}, {Key::Digit2, Initial, 0x78},  {Key::Digit3, Tone, 0xBE}, {Key::Digit4, Tone, 0xBF},
    {Key::Digit5, Initial, 0xA4}, {Key::Digit6, Tone, 0xBD},     {Key::Digit7, Tone, 0xBB}, {Key::Digit8, Final, 0xAB},
    {Key::Digit9, Final, 0xAF},   {Key::Digit0, Final, 0xB3},    {Key::A, Initial, 0x76},   {Key::B, Initial, 0xA7},
    {Key::C, Initial, 0x7E},      {Key::D, Initial, 0x7D},       {Key::E, Initial, 0x7C},   {Key::F, Initial, 0xA2},
    {Key::G, Initial, 0xA6},      {Key::H, Initial, 0xA9},       {Key::I, Final, 0xAC},     {Key::J, Medial, 0xB9},
    {Key::K, Final, 0xAD},        {Key::L, Final, 0xB1},         {Key::M, Medial, 0xBA},    {Key::N, Initial, 0xAA},
    {Key::O, Final, 0xB0},        {Key::P, Final, 0xB4},         {Key::Q, Initial, 0x75},   {Key::R, Initial, 0xA1},
    {Key::S, Initial, 0x7A},      {Key::T, Initial, 0xA5},       {Key::U, Medial, 0xB8},    {Key::V, Initial, 0xA3},
    {Key::W, Initial, 0x79},      {Key::X, Initial, 0x7B},       {Key::Y, Initial, 0xA8},   {Key::Z, Initial, 0x77},
    {Key::Minus, Final, 0xB7},    {Key::Semicolon, Final, 0xB5}, {Key::Comma, Final, 0xAE}, {Key::Period, Final, 0xB2},
    {Key::Slash, Final, 0xB6},
};

Sound SoundOf(Key key)
{
    const PhoneticKey* row = FindRow(kPhoneticKeys, &PhoneticKey::key, key);
    return row ? row->sound : None;
}

} // namespace

void CLanguageTC::OnKeyStroke(Key key)
{
    if (key != Key::Backspace) {
        // A new key takes the place of the earlier one of its class and goes to the end. After A
        // and J, pressing B leaves J and B, and Backspace then leaves J without bringing A back.
        // Keys outside the table share the class None, so at most one of them is kept.
        std::erase_if(m_keyStrokes, [key](Key earlier) { return SoundOf(earlier) == SoundOf(key); });
        m_keyStrokes.push_back(key);
    } else if (!m_keyStrokes.empty()) {
        m_keyStrokes.pop_back();
    }
}

// A changed composition means that the syllable before the last key is done.
void CLanguageTC::OnComposition(std::string_view utf8, int cursor)
{
    CLanguage::OnComposition(utf8, cursor);
    const Key last = m_keyStrokes.empty() ? Key::None : m_keyStrokes.back();
    // Keeps the last key alone if it has a sound, else nothing: A, J, Digit3 becomes Digit3. An
    // empty list gives Key::None, which has no row in the table, and so stays empty.
    m_keyStrokes.assign(SoundOf(last) == None ? 0 : 1, last);
}

void CLanguageTC::OnEndComposition(std::string_view utf8Result)
{
    m_keyStrokes.clear();
    CLanguage::OnEndComposition(utf8Result);
}

std::string CLanguageTC::GetCompositionStr() const
{
    // Eight zero bytes, two for each slot. A and J fill the first two slots, giving A3 76 A3 B9
    // and four zeros, so the text must be read by its size and not up to the first zero.
    std::string slots(2 * Raw(None), '\0');
    for (Key key : m_keyStrokes) {
        if (const PhoneticKey* row = FindRow(kPhoneticKeys, &PhoneticKey::key, key))
            slots.replace(2 * Raw(row->sound), 2, {kSymbolLead, static_cast<char>(row->symbol)});
    }
    return slots;
}

int CLanguageTC::GetCompositionLen() const
{
    // A lone key without a sound counts as nothing, but beside another key it is counted too.
    return m_keyStrokes.size() == 1 && SoundOf(m_keyStrokes[0]) == None ? 0 : CountOf(m_keyStrokes);
}
