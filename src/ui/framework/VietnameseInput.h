// Composes Vietnamese letters of code page 1258 from a vowel and the mark keys typed after it.
#pragma once

#include "platform/Key.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// A vowel, or d, with its marks.
struct VnLetter {
    enum class Shape { Plain, Circumflex, Breve, Horn, Stroke };
    enum class Tone { Acute, Grave, Hook, Tilde, Dot, None };

    char base = 0; // as typed, in either case
    Shape shape = Shape::Plain;
    Tone tone = Tone::None;

    // The letter's byte of code page 1258, with the tone's byte above it. 0 when the letter cannot take these marks.
    uint16_t Character() const;
};

// A convention for typing the marks.
class CInputMode {
public:
    virtual ~CInputMode() = default;

    virtual bool IsMarkKey(char key, char vowel) const = 0;
    // The letter with the key's mark, whether or not it can take it.
    virtual VnLetter ComposeKey(char key, VnLetter letter) const = 0;
    // False for a mark key that leaves this letter as it is: pressing it again is then no undo.
    virtual bool AppliesMark(char, char) const { return true; }
};

// Letters: s f r x j for the tones, the vowel again for a circumflex, w for a breve or horn.
class TELEXInputMode : public CInputMode {
public:
    bool IsMarkKey(char key, char vowel) const override;
    VnLetter ComposeKey(char key, VnLetter letter) const override;
};

// Digits: 1 to 5 for the tones, 6 circumflex, 7 horn, 8 breve, 9 stroke.
class VNIInputMode : public CInputMode {
public:
    bool IsMarkKey(char key, char vowel) const override;
    VnLetter ComposeKey(char key, VnLetter letter) const override;
    bool AppliesMark(char key, char vowel) const override;
};

class CVnComposer {
public:
    // What to do to the text: take so many bytes back, then type these characters.
    struct Edit {
        int backspaces = 0;
        std::vector<uint16_t> characters;
    };

    Edit Compose(const CInputMode& mode, char key);
    void Reset() { *this = {}; }

private:
    std::optional<VnLetter> m_letter;
    VnLetter m_beforeLastStep;
    char m_lastMarkKey = 0;
};

class CVnInputMgr {
public:
    enum class Method { Vni = 0, Telex = 1, None = -1 };

    static constexpr uint16_t kBackspace = 8;

    // The target gets a character at a time, as a letter's byte with its tone's byte above it, or kBackspace to take
    // one byte back.
    explicit CVnInputMgr(std::function<void(uint16_t)> target) : m_target(std::move(target)) {}

    bool SetMode(Method method); // whether there is a composer now
    void OnChar(char key);
    // Ctrl and Alt, held together and let go, switch composing off and on.
    void OnKeyDown(Key key);
    void OnKeyUp(Key key);

private:
    std::function<void(uint16_t)> m_target;
    Method m_method = Method::None;
    std::unique_ptr<CInputMode> m_mode;
    CVnComposer m_composer;
    bool m_isOn = true;
    bool m_isControlDown = false;
    bool m_isAltDown = false;
};
