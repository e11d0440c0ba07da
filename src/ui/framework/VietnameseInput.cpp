// The Vietnamese letters and the two ways of typing them.
#include "ui/framework/VietnameseInput.h"

#include "base/Numeric.h"

namespace {

using enum VnLetter::Shape;
using Tone = VnLetter::Tone;

// Lookups match on base and shape together, so a pair without a row, such as e with a horn, is how
// an impossible mark shows itself.
struct ShapedLetter {
    char base;
    VnLetter::Shape shape;
    char upper; // lower case is the same with kLowerCaseBit
};

constexpr char kLowerCaseBit = 0x20;

constexpr ShapedLetter kLetters[] = {
    {'a', Plain, 'A'},         {'a', Circumflex, '\xC2'}, {'a', Breve, '\xC3'}, {'e', Plain, 'E'},
    {'e', Circumflex, '\xCA'}, {'i', Plain, 'I'},         {'o', Plain, 'O'},    {'o', Circumflex, '\xD4'},
    {'o', Horn, '\xD5'},       {'u', Plain, 'U'},         {'u', Horn, '\xDD'},  {'y', Plain, 'Y'},
    {'d', Plain, 'D'},         {'d', Stroke, '\xD0'},
};

// Both in the order of Tone.
constexpr std::string_view kToneMarks = "\xEC\xCC\xD2\xDE\xF2";
// The index found here is cast straight to Tone, so r at 2 is Hook. Capitals are absent: S after a
// vowel is typed as a plain S.
constexpr std::string_view kTelexTones = "sfrxj";

char Lower(char letter)
{
    return letter | kLowerCaseBit;
}

uint16_t Typed(char key)
{
    // Goes through uint8_t because a signed char such as \xE2 would otherwise widen to 0xFFE2 and
    // look like a letter with a tone.
    return static_cast<uint8_t>(key);
}

// A letter with its tone takes two bytes, and so two backspaces.
int BytesOf(uint16_t character)
{
    return character > 0xFF ? 2 : 1;
}

} // namespace

uint16_t VnLetter::Character() const
{
    // The table holds no tones, so a d with one has to be refused before the lookup.
    if (Lower(base) == 'd' && tone != Tone::None)
        return 0;
    for (const ShapedLetter& row : kLetters) {
        if (row.base == Lower(base) && row.shape == shape) {
            const uint16_t mark = tone == Tone::None ? 0 : static_cast<uint8_t>(kToneMarks[Raw(tone)]);
            // The case bit comes from the key as typed. For a with circumflex and acute, 0xC2 |
            // 0x20 gives 0xE2, and the mark 0xEC above it makes 0xECE2.
            return Typed(static_cast<char>(row.upper | (base & kLowerCaseBit))) | mark << 8;
        }
    }
    return 0;
}

bool TELEXInputMode::IsMarkKey(char key, char vowel) const
{
    return key == vowel || Lower(key) == 'w' || kTelexTones.find(key) != kTelexTones.npos;
}

// Sets the tone or the shape and keeps the other, so a, s, a ends with both acute and circumflex.
// An e followed by w gets a horn here, which Character() then turns down.
VnLetter TELEXInputMode::ComposeKey(char key, VnLetter letter) const
{
    if (const size_t tone = kTelexTones.find(key); tone != kTelexTones.npos)
        letter.tone = static_cast<Tone>(tone);
    else if (key == letter.base)
        letter.shape = Lower(key) == 'd' ? Stroke : Circumflex;
    else
        letter.shape = Lower(letter.base) == 'a' ? Breve : Horn;
    return letter;
}

bool VNIInputMode::IsMarkKey(char key, char) const
{
    return InRange(key, '1', '9');
}

VnLetter VNIInputMode::ComposeKey(char key, VnLetter letter) const
{
    // Indexed from '6', so 7 picks entry 1, Horn.
    constexpr VnLetter::Shape kShapes[] = {Circumflex, Horn, Breve, Stroke};
    if (InRange(key, '1', '5'))
        letter.tone = static_cast<Tone>(key - '1');
    else if (InRange(key, '6', '8') || (key == '9' && Lower(letter.base) == 'd'))
        letter.shape = kShapes[key - '6'];
    return letter;
}

// 9 strokes a d; on a vowel it takes the key and changes nothing.
bool VNIInputMode::AppliesMark(char key, char vowel) const
{
    return key != '9' || Lower(vowel) == 'd';
}

// Returns the edit that brings the text in line with the new state. In Telex, a then s gives one
// backspace and 0xEC61; a second s gives two backspaces, then a and s, and composing starts
// afresh.
CVnComposer::Edit CVnComposer::Compose(const CInputMode& mode, char key)
{
    if (!m_letter || !mode.IsMarkKey(key, m_letter->base)) {
        Reset();
        // Only a base letter in plain shape has a Character() here, so other keys pass through and
        // leave nothing to compose on.
        if (const VnLetter letter{.base = key}; letter.Character())
            m_letter = letter;
        return {.characters = {Typed(key)}};
    }

    // Measured before the letter changes, since the backspaces must remove what is on the screen
    // now.
    const int shown = BytesOf(m_letter->Character());
    const bool isUndo = key == m_lastMarkKey;
    const VnLetter marked = mode.ComposeKey(key, *m_letter);
    if (isUndo || !marked.Character()) {
        // The composition ends: the letter is typed again as it stands, then the key as it was typed.
        const uint16_t kept = (isUndo ? m_beforeLastStep : *m_letter).Character();
        Reset();
        return {shown, {kept, Typed(key)}};
    }
    m_beforeLastStep = *m_letter;
    if (mode.AppliesMark(key, m_letter->base))
        m_lastMarkKey = key;
    m_letter = marked;
    return {shown, {marked.Character()}};
}

bool CVnInputMgr::SetMode(Method method)
{
    // Choosing the current method again keeps a half-composed letter.
    if (method != m_method) {
        m_method = method;
        m_composer.Reset();
        m_mode.reset();
        if (method == Method::Vni)
            m_mode = std::make_unique<VNIInputMode>();
        else if (method == Method::Telex)
            m_mode = std::make_unique<TELEXInputMode>();
    }
    return m_mode != nullptr;
}

void CVnInputMgr::OnChar(char key)
{
    if (!m_mode || !m_isOn)
        return m_target(Typed(key));
    const CVnComposer::Edit edit = m_composer.Compose(*m_mode, key);
    for (int i = 0; i < edit.backspaces; ++i)
        m_target(kBackspace);
    for (uint16_t character : edit.characters)
        m_target(character);
}

void CVnInputMgr::OnKeyDown(Key key)
{
    m_isControlDown |= key == Key::Control;
    m_isAltDown |= key == Key::Alt;
}

void CVnInputMgr::OnKeyUp(Key key)
{
    if (!IsOneOf(key, Key::Control, Key::Alt))
        return;
    // The first of the two keys to be released switches; both flags are then cleared, so releasing
    // the second does not switch back.
    if (m_isControlDown && m_isAltDown) {
        m_isOn = !m_isOn;
        m_composer.Reset();
    }
    m_isControlDown = m_isAltDown = false;
}
