// The line that is being typed, the input method's unfinished text, and the player's language.
//
// There is one input line. The focused edit control loads its text into it and reads it back; the keys edit it here.
#pragma once

#include "base/CodePage.h"
#include "base/Singleton.h"
#include "platform/Key.h"
#include "ui/framework/LanguageIds.h"

#include <algorithm>
#include <memory>
#include <span>
#include <vector>

class CThaiLexicon;

// Byte offsets. The anchor is the end that stays when the caret moves with Shift.
struct TextSelection {
    int anchor = 0;
    int caret = 0;

    int Start() const { return std::min(anchor, caret); }
    int End() const { return std::max(anchor, caret); }
    bool IsEmpty() const { return anchor == caret; }
    bool operator==(const TextSelection&) const = default;
};

class CLanguage {
public:
    explicit CLanguage(LanguageId user);
    virtual ~CLanguage() = default;

    // The input line

    void ResetInput(); // also cancels the composition
    void SetInputText(std::string_view text);
    void InsertText(std::string_view text); // in place of the selection
    void DeleteSelection();
    std::string GetInputText() const; // with the composition at the caret
    const std::string& InputLine() const { return m_line; }

    TextSelection GetSelection() const { return m_selection; }
    int SetSelection(int anchor, int caret); // the length of the line
    void SetPasswordMode(bool on) { m_isPassword = on; }

    // By bytes, and not at all when that would leave the line. Shift extends the selection.
    void MoveCaretLeft(int bytes);
    void MoveCaretRight(int bytes);

    void OnChar(char byte);
    void OnText(std::string_view utf8);
    void OnKeyDown(Key key);

    void CopyToClipboard() const; // a password as stars
    void PasteFromClipboard();
    void CutToClipboard();

    // The input method

    virtual void OnKeyStroke(Key) {}
    void OnStartComposition();
    virtual void OnComposition(std::string_view utf8, int cursor);
    virtual void OnEndComposition(std::string_view utf8Result);
    void OnCandidates(std::span<const std::string> utf8, int selection);

    const std::string& Composition() const { return m_composition; }
    int CompositionCursor() const { return m_compositionCursor; } // in characters
    int CandidateCount() const { return static_cast<int>(m_candidates.size()); }
    int CandidateSelection() const { return m_candidateSelection; }
    std::string GetCandidate(int index) const;

    // What the keystroke window shows.
    virtual std::string GetCompositionStr() const { return {}; }
    virtual int GetCompositionLen() const { return 0; }

    // The language

    CodePage InputCodePage() const;
    void SetKeyboardLanguage(LanguageId language) { m_keyboardLanguage = language; }
    void SetUserLanguage(LanguageId language) { m_userLanguage = language; }
    void SetLanguageFolder(std::string_view folder) { m_folder = folder; } // with its backslash
    const std::string& LanguageFolder() const { return m_folder; }

    // "|" and the charset in two hexadecimal digits; empty outside multi-language mode.
    std::string GetCharsetTag(bool ofUserLanguage = false) const;
    // The name inside the language folder when that file exists, else the name itself.
    std::string GetLocalizedPath(std::string_view name) const;

private:
    void CaretToPrevChar();
    void CaretToNextChar();
    void MoveCaretBy(int bytes);
    void OnControlKey(Key key);

    std::string m_line;
    TextSelection m_selection;
    bool m_isPassword = false;

    std::string m_composition;
    int m_compositionCursor = 0;
    std::vector<std::string> m_candidates;
    int m_candidateSelection = 0;

    LanguageId m_keyboardLanguage;
    LanguageId m_userLanguage;
    std::string m_folder;
};

// Chinese: follows the keys of the phonetic keyboard while the input method composes a syllable.
class CLanguageTC : public CLanguage {
public:
    using CLanguage::CLanguage;

    void OnKeyStroke(Key key) override;
    void OnComposition(std::string_view utf8, int cursor) override;
    void OnEndComposition(std::string_view utf8Result) override;
    // Initial, medial, final and tone, as two Big5 bytes or two zeros each.
    std::string GetCompositionStr() const override;
    int GetCompositionLen() const override;

private:
    std::vector<Key> m_keyStrokes; // at most one of each class
};

class CLanguageTH : public CLanguage {
public:
    explicit CLanguageTH(LanguageId user);
    ~CLanguageTH() override;

    const CThaiLexicon& Lexicon() const { return *m_lexicon; }
    bool IsLexiconLoaded() const { return m_isLexiconLoaded; } // false for a missing or damaged list

private:
    std::unique_ptr<CThaiLexicon> m_lexicon;
    bool m_isLexiconLoaded = false;
};

class CLanguageARB : public CLanguage {
public:
    using CLanguage::CLanguage;
};

// All of them, since choosing a connection can change the service.
class Languages : public Singleton<Languages> {
public:
    Languages();

    CLanguage& Current();

private:
    explicit Languages(LanguageId user);

    CLanguage m_default;
    CLanguageTC m_chinese;
    CLanguageTH m_thai;
    CLanguageARB m_arabic;
};

// The one of the service's language type.
inline CLanguage& Language()
{
    return Languages::GetInstance().Current();
}
