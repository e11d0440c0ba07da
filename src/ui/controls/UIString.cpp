// Reading a run's tag, and drawing and following the run.
#include "ui/controls/UIString.h"

#include "base/Numeric.h"
#include "base/Text.h"
#include "core/ModeMgr.h"
#include "script/ItemInfo.h"
#include "session/ItemFiles.h"
#include "ui/framework/UIWindowMgr.h"

#include <cstdlib>

namespace {

constexpr int kIconSide = 24;
constexpr Size kLineBreakSize{5, 5};
constexpr Bgr kLinkColour = Bgr::Of(10, 10, 255);
constexpr std::string_view kBlanks = " \t";

// Only blanks and tabs: a line break is part of the word.
std::string_view TrimmedOf(std::string_view text, std::string_view around = kBlanks)
{
    const size_t first = text.find_first_not_of(around);
    return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(around) + 1 - first);
}

// Takes what stands between the next two delimiters off the text; when one is missing, all of the rest.
std::string_view TakeValue(std::string_view& rest, std::string_view delimiters)
{
    if (const size_t open = rest.find_first_of(delimiters); open != rest.npos)
        rest.remove_prefix(open + 1);
    const std::string_view value = rest.substr(0, rest.find_first_of(delimiters));
    rest.remove_prefix(std::min(value.size() + 1, rest.size()));
    return delimiters == kBlanks ? value : TrimmedOf(value, " \t\"");
}

// A colour component from its two characters, read as strtol reads them: a leading sign is taken, and the digits
// count as far as they are hexadecimal. A negative component would spill into its neighbours, so it counts as 0.
int HexPair(std::string_view value, size_t at)
{
    const std::string pair(value.substr(std::min(at, value.size()), 2));
    return static_cast<int>(std::max(std::strtol(pair.c_str(), nullptr, 16), 0L));
}

} // namespace

void UIString::SetString(int width, int height, std::string_view markup)
{
    Create({width, height});
    if (markup == "\n")
        return SetPlainText(markup);
    ParseMarkup(markup);
    FitToMeasure();
}

void UIString::SetPlainText(std::string_view text)
{
    m_text = text;
    FitToText();
}

void UIString::ParseMarkup(std::string_view markup)
{
    markup.remove_prefix(std::min(markup.find_first_not_of(kBlanks), markup.size()));
    if (!markup.starts_with('<')) {
        m_text = markup;
        return;
    }
    markup.remove_prefix(std::min(markup.find_first_not_of('<'), markup.size()));
    const size_t close = markup.find('>');
    ParseAttributes(markup.substr(0, close));
    const std::string_view after = close == markup.npos ? std::string_view() : markup.substr(close + 1);
    m_text = after.substr(0, after.find('<'));
}

void UIString::FitToText()
{
    if (IsLineBreak())
        return Resize(kLineBreakSize);
    FitToMeasure();
}

// Only a run given as a bare line break is one; a tag before it leaves the run measured.
void UIString::FitToMeasure()
{
    // Measured with its colour codes, as the run's text stands.
    const Size size = GetTextSize(m_text);
    Resize(HasImage() ? Size{size.width + kIconSide, kIconSide} : size);
}

void UIString::ParseAttributes(std::string_view tag)
{
    for (size_t equals = tag.find('='); equals != tag.npos; equals = tag.find('=')) {
        const std::string_view key = TrimmedOf(tag.substr(0, equals));
        tag.remove_prefix(equals + 1);
        if (key.empty())
            return;
        if (key == "image") {
            m_image = TakeValue(tag, "\"");
        } else if (key == "link") {
            m_link = TakeValue(tag, "\"");
            m_colour = kLinkColour;
        } else if (key == "color") {
            const std::string_view digits = TakeValue(tag, kBlanks);
            m_colour = Bgr::Of(HexPair(digits, 0), HexPair(digits, 2), HexPair(digits, 4));
        } else if (key == "font") {
            m_font = TakeValue(tag, "\"");
        } else if (key == "size") {
            m_size = ParseInt(TakeValue(tag, kBlanks));
        }
    }
}

void UIString::OnDraw()
{
    if (m_text.empty())
        return;
    if (!HasImage()) {
        TextOutColor({}, m_text, {.colour = m_colour});
    } else if (const CBitmapRes* icon = FindPicture(GetItemIconName(m_image, true))) {
        DrawBitmap({}, icon, Blit::Keyed);
        TextOutColor({kIconSide, 7}, m_text, {.colour = SplitColorRuns(m_text, m_colour).back().colour});
    }
}

void UIString::OnMouseShape(Point)
{
    if (HasImage() || !m_link.empty())
        SetCursorAction(CursorAction::Hand);
}

void UIString::OnLBtnUp(Point)
{
    if (!m_link.empty()) {
        ShowMonster();
    } else if (HasImage()) {
        ITEM_INFO item; // the description window tells the rest from the id
        item.m_itemName = m_image;
        WindowMgr().MakeAndSend(WindowId::ItemDescription, WindowMsg::ShowItem, &item);
    }
}

void UIString::ShowMonster()
{
    constexpr Point kOffset{100, -60};
    UIWindow* display = WindowMgr().MakeWindow(WindowId::MonsterDisplay);
    if (!display)
        return;
    display->SendMsg(nullptr, WindowMsg::ShowPicture, m_link, 1);
    const UIWindow* quests = WindowMgr().GetWindow(WindowId::Quest);
    display->Move(Position() + (Parent() ? Parent()->Position() : Point()) + (quests ? quests->Position() : Point()) +
                  kOffset);
}
