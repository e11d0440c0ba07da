// Editing the input line, and the choice of language.
#include "ui/framework/CLanguage.h"

#include "base/Numeric.h"
#include "base/Text.h"
#include "core/ClientInfo.h"
#include "core/File.h"
#include "core/Input.h"
#include "core/ResMgr.h"
#include "graphics/CTextDC.h"
#include "platform/Locale.h"
#include "platform/Window.h"
#include "ui/framework/CThaiLexicon.h"
#include "ui/framework/UIWindowMgr.h"

#include <fmt/format.h>

namespace {

constexpr size_t kLongestImeText = 256;   // a composition or a result, in the input's page
constexpr size_t kLongestCandidate = 255; // with room for its end

struct LanguageFolder {
    LanguageId language;
    std::string_view folder;
};

// The first stands for all other languages.
constexpr LanguageFolder kFolders[] = {
    {LanguageId::English, "english\\"},       {LanguageId::German, "german\\"},   {LanguageId::Italian, "italian\\"},
    {LanguageId::Portuguese, "portuguese\\"}, {LanguageId::Turkish, "turkish\\"},
};

// A language without a row gives the English row, so the constructor then stores English as the
// user language too, and not only its folder.
const LanguageFolder& FolderOf(LanguageId language)
{
    const LanguageFolder* row = FindRow(kFolders, &LanguageFolder::language, PrimaryLanguage(language));
    return row ? *row : kFolders[0];
}

// What the desktop hands in, pasted or composed, in the input's page; it can never pass for the client's own text.
std::string FromDesktop(std::string_view utf8, CodePage page)
{
    return WithoutCharMarks(FromUtf8(utf8, page));
}

std::string FromIme(std::string_view utf8, CodePage page, size_t mostBytes = kLongestImeText)
{
    // Converted first and cut after, so that the limit counts bytes of the input's page and not of
    // UTF-8.
    return std::string(CutToBytes(FromDesktop(utf8, page), mostBytes, page));
}

} // namespace

// The desktop does not tell the keyboard's layout, so the user's language stands in for it.
CLanguage::CLanguage(LanguageId user)
    : m_keyboardLanguage(user), m_userLanguage(FolderOf(user).language), m_folder(FolderOf(user).folder)
{
}

void CLanguage::ResetInput()
{
    CancelComposition();
    // This call is virtual, so a language that keeps key strokes drops them here as well. The
    // empty result adds no text.
    OnEndComposition({});
    m_line.clear();
    m_selection = {};
    m_candidates.clear();
    // No event follows a cancelled composition.
    if (UIWindowMgr::Exists()) {
        WindowMgr().DeleteWindow(WindowId::Candidate);
        WindowMgr().DeleteWindow(WindowId::KeyStroke);
    }
}

// The reset leaves the caret at 0 in an empty line, so the insertion puts it behind the new text:
// "abc" gives anchor and caret 3.
void CLanguage::SetInputText(std::string_view text)
{
    ResetInput();
    InsertText(text);
}

void CLanguage::InsertText(std::string_view text)
{
    DeleteSelection();
    m_line.insert(m_selection.caret, text);
    // The caret already stands where the selection began. With "abcd" and bytes 1 to 3 selected,
    // inserting "X" first leaves "ad" with the caret at 1, then gives "aXd" with anchor and caret
    // at 2.
    m_selection.anchor = m_selection.caret += CountOf(text);
}

void CLanguage::DeleteSelection()
{
    // The caret may lie on either side of the anchor; taking the smaller offset first keeps the
    // count from going negative. An empty selection erases nothing.
    const int start = m_selection.Start();
    m_line.erase(start, m_selection.End() - start);
    m_selection = {start, start};
}

std::string CLanguage::GetInputText() const
{
    // Put into a copy: the line itself gets no composed text until OnEndComposition delivers a
    // result.
    return std::string(m_line).insert(m_selection.caret, m_composition);
}

int CLanguage::SetSelection(int anchor, int caret)
{
    // Offsets are clamped to the line but not moved to the start of a character, so callers must
    // pass character boundaries.
    m_selection = {std::clamp(anchor, 0, CountOf(m_line)), std::clamp(caret, 0, CountOf(m_line))};
    return CountOf(m_line);
}

void CLanguage::MoveCaretLeft(int bytes)
{
    // At the start of the line nothing happens at all, and even without Shift the selection stays.
    if (m_selection.caret > 0)
        MoveCaretBy(-bytes);
}

void CLanguage::MoveCaretRight(int bytes)
{
    if (m_selection.caret < CountOf(m_line))
        MoveCaretBy(bytes);
}

void CLanguage::MoveCaretBy(int bytes)
{
    // Widened before adding, so that a large count cannot overflow. A move that would leave the
    // line is refused whole: from caret 2, three bytes to the left leave it at 2, yet without
    // Shift the anchor still joins it.
    if (InRange(int64_t{m_selection.caret} + bytes, 0, CountOf(m_line)))
        m_selection.caret += bytes;
    if (!IsKeyDown(Key::Shift))
        m_selection.anchor = m_selection.caret;
}

void CLanguage::CaretToPrevChar()
{
    // Asks for the start of the character that holds the byte before the caret, so a double-byte
    // character is crossed in one step. The anchor is left to the caller.
    if (m_selection.caret > 0)
        m_selection.caret = static_cast<int>(CharStart(m_line, m_selection.caret - 1, InputCodePage()));
}

void CLanguage::CaretToNextChar()
{
    // There is no check for the end of the line here; this relies on CharLength giving 0 there.
    m_selection.caret += static_cast<int>(CharLength(m_line, m_selection.caret, InputCodePage()));
}

void CLanguage::OnChar(char byte)
{
    if (byte == '\b') {
        // Moving only the caret selects the character before it, which DeleteSelection then
        // removes whole. At the start of the line the selection stays empty and nothing goes.
        if (m_selection.IsEmpty())
            CaretToPrevChar();
        DeleteSelection();
    } else if (static_cast<uint8_t>(byte) >= ' ') {
        // Compared as unsigned, because where char is signed the bytes from 0x80 up are negative
        // and would be dropped with the control characters.
        InsertText({&byte, 1});
    }
}

void CLanguage::OnText(std::string_view utf8)
{
    // A double-byte character arrives as two insertions: the first replaces the selection, the
    // second follows at the caret.
    for (char byte : FromUtf8(utf8, InputCodePage()))
        OnChar(byte);
}

void CLanguage::OnKeyDown(Key key)
{
    const bool isShifted = IsKeyDown(Key::Shift);
    // Control counts only without Shift, so Left with both held still extends the selection by one
    // character.
    if (!isShifted && IsKeyDown(Key::Control))
        return OnControlKey(key);

    switch (key) {
    case Key::End:
        m_selection.caret = CountOf(m_line);
        break;
    case Key::Home:
        m_selection.caret = 0;
        break;
    case Key::Left:
        CaretToPrevChar();
        break;
    case Key::Right:
        CaretToNextChar();
        break;
    case Key::Insert:
        if (isShifted)
            PasteFromClipboard();
        return;
    case Key::Delete:
        if (isShifted)
            return CutToClipboard();
        // As with backspace, the caret's step selects the next character for deletion.
        if (m_selection.IsEmpty())
            CaretToNextChar();
        return DeleteSelection();
    default:
        return;
    }
    // Only the four caret keys get here; the editing keys return earlier, with the selection
    // already settled.
    if (!isShifted)
        m_selection.anchor = m_selection.caret;
}

void CLanguage::OnControlKey(Key key)
{
    if (key == Key::C)
        CopyToClipboard();
    else if (key == Key::V)
        PasteFromClipboard();
    else if (key == Key::X)
        CutToClipboard();
}

void CLanguage::CopyToClipboard() const
{
    if (m_selection.IsEmpty())
        return;
    const size_t length = m_selection.End() - m_selection.Start();
    // One star stands for each byte, so a double-byte character gives two.
    MainWindow().SetClipboardText(m_isPassword ? std::string(length, '*')
                                               : ToUtf8(m_line.substr(m_selection.Start(), length), InputCodePage()));
}

void CLanguage::PasteFromClipboard()
{
    // The desktop ends a line with "\n", the game with "\r\n".
    const std::string text = FromDesktop(MainWindow().ClipboardText(), InputCodePage());
    // Every line end is first brought to "\n"; otherwise the second replacement would turn "\r\n"
    // into "\r\r\n". An empty clipboard leaves the selection alone.
    if (!text.empty())
        InsertText(ReplaceAll(ReplaceAll(text, "\r\n", "\n", InputCodePage()), "\n", "\r\n", InputCodePage()));
}

void CLanguage::CutToClipboard()
{
    CopyToClipboard();
    DeleteSelection();
}

void CLanguage::OnStartComposition()
{
    // The composition is shown at the caret, so the text it replaces goes first. Cancelling does
    // not bring that text back.
    DeleteSelection();
}

void CLanguage::OnComposition(std::string_view utf8, int cursor)
{
    m_composition = FromIme(utf8, InputCodePage());
    m_compositionCursor = cursor;
}

void CLanguage::OnEndComposition(std::string_view utf8Result)
{
    // Cleared before the result goes in, or GetInputText would show the same text twice.
    m_composition.clear();
    if (!utf8Result.empty())
        InsertText(FromIme(utf8Result, InputCodePage()));
}

void CLanguage::OnCandidates(std::span<const std::string> utf8, int selection)
{
    // Kept in UTF-8 and converted in GetCandidate, with the page that holds at that time.
    m_candidates.assign(utf8.begin(), utf8.end());
    m_candidateSelection = selection;
}

std::string CLanguage::GetCandidate(int index) const
{
    const std::string* candidate = ElementAt(m_candidates, index);
    return candidate ? FromIme(*candidate, InputCodePage(), kLongestCandidate) : std::string();
}

CodePage CLanguage::InputCodePage() const
{
    // Asked anew at each use; a change of keyboard language does not convert what the line already
    // holds.
    if (Config().multiLanguage && !IsService(ServiceType::Vietnam))
        return CharsetToCodePage(CharsetFromLangId(m_keyboardLanguage));
    return ServiceCodePage();
}

std::string CLanguage::GetCharsetTag(bool ofUserLanguage) const
{
    if (!Config().multiLanguage)
        return {};
    // Padded to two digits: charset 222 gives "|de", charset 0 gives "|00".
    return fmt::format("|{:02x}", CharsetFromLangId(ofUserLanguage ? m_userLanguage : m_keyboardLanguage));
}

std::string CLanguage::GetLocalizedPath(std::string_view name) const
{
    if (IsService(ServiceType::Korea, ServiceType::Japan))
        return std::string(name);
    // A text counts only as a file on the disk, anything else only inside an archive.
    const std::string path = m_folder + std::string(name);
    const bool isText = name.find(".txt") != name.npos || name.find(".xml") != name.npos;
    const bool exists = isText ? IsFileExist(path, FileRoot::Data, FileSource::Disk)
                               : CResMgr::Exists() && ResMgr().IsExist(path, FileSource::Archive);
    return exists ? path : std::string(name);
}

CLanguageTH::CLanguageTH(LanguageId user) : CLanguage(user), m_lexicon(std::make_unique<CThaiLexicon>())
{
    // A failed load only leaves the flag false; the lexicon object exists either way, so Lexicon()
    // can be called.
    m_isLexiconLoaded = m_lexicon->Load();
}

// Defined here because the header only declares CThaiLexicon, and unique_ptr needs the whole type
// to delete it.
CLanguageTH::~CLanguageTH() = default;

Languages::Languages() : Languages(LanguageOfLocale(UserLocale())) {}

Languages::Languages(LanguageId user) : m_default(user), m_chinese(user), m_thai(user), m_arabic(user) {}

// Each language object has its own line, selection and composition, so after a change of language
// type the typed text does not carry over.
CLanguage& Languages::Current()
{
    switch (Config().languageType) {
    case LanguageType::SimplifiedChinese:
    case LanguageType::TraditionalChinese:
        return m_chinese;
    case LanguageType::Thai:
        return m_thai;
    case LanguageType::Arabic:
        return m_arabic;
    default:
        return m_default;
    }
}
