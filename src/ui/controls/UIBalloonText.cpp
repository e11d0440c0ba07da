// Fitting and drawing the balloons.
#include "ui/controls/UIBalloonText.h"

#include "base/Numeric.h"
#include "base/Text.h"
#include "core/ClientInfo.h"
#include "core/ResMgr.h"
#include "resource/BitmapRes.h"

#include <algorithm>

namespace {

// Sizes balloons to their text and draws them. Setting text or names measures the lines and
// resizes the window, and OnDraw later walks the same lines with matching gaps, so a change to a
// margin or step has to be made in both places. Name balloons keep the text length apart from the
// window size, because an emblem adds its own room afterwards. The vertical kind reuses the
// horizontal logic by swapping length and thickness.
constexpr int kLineGap = 4;
constexpr int kTextX = 6;
constexpr int kEmblemSize = 24;
constexpr int kLeastNameLength = 32;

// Finds ".bmp" anywhere in the name, and only in lower case.
bool IsInterfacePicture(std::string_view name)
{
    return name.find(".bmp") != std::string_view::npos;
}

// Whether there is a file for it; whether it can be read shows only when it is drawn. An interface picture must be
// there under its own name: a skin or a language folder may replace it when it is drawn, not add it.
bool HasEmblemFile(const std::string& name)
{
    if (name.empty())
        return false;
    return ResMgr().IsExist(IsInterfacePicture(name) ? UIPath(name) : name);
}

const CBitmapRes* FindEmblem(const std::string& name)
{
    if (!HasEmblemFile(name))
        return nullptr;
    return IsInterfacePicture(name) ? FindPicture(name) : ResMgr().Get<CBitmapRes>(name);
}

} // namespace

// A style outside the table gives font 0; style 1 gives 21 and style 2 gives 20.
int FontOfStyle(int fontStyle)
{
    constexpr int kFonts[] = {0, 21, 20, 22, 23, 24, 25, 26, 27, 28};
    const int* font = ElementAt(kFonts, fontStyle);
    return font ? *font : 0;
}

void UIBalloonText::OnDraw()
{
    const TextStyle style{m_textColour, m_fontHeight};
    ClearDC(kWhite);
    int y = kLineGap;
    for (const std::string& line : m_lines) {
        TextOut({kTextX, y}, line, style);
        y += GetTextHeight(line, style) + kLineGap;
    }
}

// False means that the old lines stay. When the split yields no lines the result is still true,
// but the balloon keeps its size.
bool UITransBalloonText::SetText(std::string_view text, int bytesPerLine)
{
    if (text.empty())
        return false;
    m_lines = SplitTextByBytes(text, bytesPerLine);
    if (!m_lines.empty())
        FitToLines();
    return true;
}

void UITransBalloonText::AddText(std::string_view line)
{
    m_lines.emplace_back(line);
    FitToLines();
}

// Both lists are emptied together because the n-th colour belongs to the n-th line. Lines added
// later without a colour fall back to the text colour.
void UITransBalloonText::SetColorText(std::string_view line, Bgr colour)
{
    m_lines.clear();
    m_lineColours.clear();
    AddColorText(line, colour);
}

void UITransBalloonText::AddColorText(std::string_view line, Bgr colour)
{
    AddText(line);
    m_lineColours.push_back(colour);
}

// With three lines, -1 picks index 2. A line that is empty now is left alone, and the balloon is
// not fitted again, so a longer text may not fit.
void UITransBalloonText::SetLineText(std::string_view line, int index)
{
    std::string* held = ElementAt(m_lines, index == -1 ? CountOf(m_lines) - 1 : index);
    if (!held || held->empty())
        return;
    *held = line;
    Invalidate();
}

void UITransBalloonText::SetFontHeight(int height)
{
    m_fontHeight = height;
    FitToLines();
}

void UITransBalloonText::FitToLines()
{
    constexpr int kTallStyle = 3;
    const int font = FontOfStyle(m_fontStyle);
    Size size{0, kLineGap};
    for (const std::string& line : m_lines) {
        size.width = std::max(size.width, GetTextWidth(line, {.height = m_fontHeight, .font = font}));
        size.height +=
            GetTextHeight(line, {.height = m_fontHeight, .font = m_fontStyle == kTallStyle ? font : 0}) + kLineGap;
    }
    Resize({size.width + 2 * kTextX, size.height});
    Invalidate();
}

Bgr UITransBalloonText::LineColour(size_t index) const
{
    return index < m_lineColours.size() && m_lineColours[index] != kBlack ? m_lineColours[index] : m_textColour;
}

void UITransBalloonText::OnDraw()
{
    ClearDC();
    DrawRoundBox(LocalBounds(), m_frameColour);
    int y = kLineGap;
    for (size_t index = 0; index < m_lines.size(); ++index) {
        const TextStyle style{LineColour(index), m_fontStyle != 0 ? 12 : m_fontHeight, FontOfStyle(m_fontStyle)};
        TextOutShadow({kTextX, y}, m_lines[index], style, m_secondColour);
        y += GetTextHeight(m_lines[index], {.height = m_fontHeight}) + kLineGap;
    }
}

void UIColorTransBalloonText::OnDraw()
{
    ClearDC();
    if (!m_lines.empty())
        TextOutColor({kTextX, kLineGap}, m_lines[0], {.colour = kWhite});
}

// Read from the settings at each call, so measuring and drawing share one source.
TextStyle UINameBalloonText::NameStyle() const
{
    return {.colour = m_textColour, .height = Config().nameText.fontHeight, .bold = Config().nameText.fontFlag};
}

int UINameBalloonText::Measure(std::string_view line) const
{
    // The 8 leaves 4 on each side of the text, which OnDraw starts at 4 when there is no emblem.
    return GetTextWidth(line, NameStyle()) + 8;
}

bool UINameBalloonText::UsesCornerBrackets() const
{
    return IsService(ServiceType::Korea);
}

bool UINameBalloonText::SetName(std::string_view name)
{
    // Only the first line is compared, so further lines from SetNameInfo stay when it matches.
    if (!m_lines.empty() && m_lines[0] == name)
        return false;
    m_lines = {std::string(name)};
    m_textLength = std::max(Measure(name), kLeastNameLength);
    Resize(SizeFor(m_textLength, NameStyle().height + 8));
    Invalidate();
    return true;
}

// The title layout puts the title above the name and leaves out party and guild. Otherwise Ann of
// party Red, guild Oak, title Chief gives "Ann (Red)" and "Oak [Chief]", and without a guild the
// title is dropped.
TextLines UINameBalloonText::ComposeLines(const BalloonNames& names, std::string_view name) const
{
    const std::string own(name);
    if (Config().nameText.titleLayout)
        return names.title.empty() ? TextLines{own} : TextLines{names.title, own};

    const auto join = [this](const std::string& first, const std::string& second, const char* open, char close) {
        return UsesCornerBrackets() ? first + "『"_ko + second + "』"_ko : first + open + second + close;
    };
    TextLines lines{names.party.empty() ? own : join(own, names.party, " (", ')')};
    if (!names.guild.empty())
        lines.push_back(join(names.guild, names.title, " [", ']'));
    return lines;
}

void UINameBalloonText::SetNameInfo(const BalloonNames& names, bool cutAtHash)
{
    const std::string_view name = names.name;
    m_lines = ComposeLines(names, cutAtHash ? name.substr(0, FindText(name, "#")) : name);
    // In the title layout a name without a title gets no least length, so the balloon is as narrow
    // as the name.
    m_textLength = Config().nameText.titleLayout && names.title.empty() ? 0 : kLeastNameLength;
    for (const std::string& line : m_lines)
        m_textLength = std::max(m_textLength, Measure(line));
    // Two lines at font height 12 give 2 * 14 + 6 = 34 across.
    Resize(SizeFor(m_textLength, CountOf(m_lines) * (NameStyle().height + 2) + 6));
    Invalidate();
}

void UINameBalloonText::SetEmblem(std::string_view fileName)
{
    // Cleared first, so a name without a file removes the old emblem. The size is not taken back
    // then.
    m_emblem.clear();
    if (!HasEmblemFile(std::string(fileName)))
        return;
    m_emblem = fileName;
    // Counted from the text length and not from the present width, so that repeated calls do not
    // widen the balloon. A length of 60 gives 85; its 52 of text start at 32 and end at 84.
    Resize({m_textLength + kEmblemSize + 1, std::max(Height(), kEmblemSize)});
    Invalidate();
}

void UINameBalloonText::OnDraw()
{
    ClearDC();
    const CBitmapRes* emblem = FindEmblem(m_emblem);
    DrawBitmap({4, (Height() - kEmblemSize) / 2}, emblem, Blit::Keyed);
    // The text moves right only if the emblem could be loaded, even when room was made for it.
    Point at{emblem ? 32 : 4, 4};
    for (const std::string& line : m_lines) {
        TextOutOutline(at, line, NameStyle(), m_secondColour);
        at.y += NameStyle().height + 2;
    }
}

int UIVerticalNameBalloonText::Measure(std::string_view line) const
{
    return GetVerticalTextHeight(line, NameStyle()) + 8;
}

// Unlike the horizontal kind, an empty name keeps the old emblem, and room is made without looking
// for the file. The text length runs downwards here, so the emblem adds to the height.
void UIVerticalNameBalloonText::SetEmblem(std::string_view fileName)
{
    if (fileName.empty())
        return;
    m_emblem = fileName;
    Resize({std::max(Width(), kEmblemSize), m_textLength + kEmblemSize + 1});
    Invalidate();
}

void UIVerticalNameBalloonText::OnDraw()
{
    ClearDC();
    // An interface picture is not drawn here, and the text then starts at the top.
    const CBitmapRes* emblem = IsInterfacePicture(m_emblem) ? nullptr : FindEmblem(m_emblem);
    DrawBitmap({(Width() - kEmblemSize) / 2, 0}, emblem, Blit::Keyed);
    Point at{4, emblem ? 28 : 4};
    TextStyle outline = NameStyle();
    outline.colour = m_secondColour;
    for (const std::string& line : m_lines) {
        // Four copies shifted by one pixel form the outline; the text goes last so that it covers
        // their middle.
        for (const Point offset : {Point{-1, 0}, {1, 0}, {0, -1}, {0, 1}})
            TextOutVertical(at + offset, line, outline);
        TextOutVertical(at, line, NameStyle());
        at.x += NameStyle().height + 2;
    }
}
