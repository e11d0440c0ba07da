// The candidate, composition and keystroke windows.
#include "ui/framework/ImeWindows.h"

#include "base/Numeric.h"
#include "base/Text.h"
#include "core/ClientInfo.h"
#include "ui/framework/CLanguage.h"

#include <fmt/format.h>

namespace {

constexpr int kLabelGap = 8;
constexpr int kLabelTop = 12;
constexpr int kColumnStep = 20;

Bgr ArrowColour(bool leadsSomewhere)
{
    return leadsSomewhere ? Bgr::Of(112, 159, 255) : Bgr::Of(210, 210, 210);
}

} // namespace

MsgArg UICandidateWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    if (msg != WindowMsg::SetCandidates)
        return UIFrameWnd::OnMsg(sender, msg, args);
    // The arguments go by position, first the texts and then the page record, so a sender must
    // keep to that order.
    SetCandidates(args[0].Record<TextLines>(), args[1].Record<CandidatePage>());
    return {};
}

void UICandidateWnd::SetCandidates(const TextLines& texts, const CandidatePage& page)
{
    constexpr Size kMargins{22, 14};
    const bool isColumn = Config().languageType == LanguageType::Japanese;
    m_page = page;
    m_labels.clear();
    int width = 0;
    for (const std::string& text : texts) {
        // The size is read before the label is added, so the first label gets number 1.
        m_labels.push_back(fmt::format("{} {}", m_labels.size() + 1, text));
        const int labelWidth = GetTextWidth(m_labels.back()) + kLabelGap;
        // A column is as wide as its widest label, a row as wide as all together. Labels of 30 and
        // 40 pixels, each with its gap of 8, give 48 or 86, before the margin of 22.
        width = isColumn ? std::max(width, labelWidth) : width + labelWidth;
    }
    // Only a column grows in height, three labels to 3 * 20 + 14 = 74; a row keeps the height it
    // has.
    Resize({width + kMargins.width, isColumn ? CountOf(m_labels) * kColumnStep + kMargins.height : Height()});
}

void UICandidateWnd::OnDraw()
{
    DrawSysBox();
    // The box is drawn for every language, but the labels only for those named here.
    const LanguageType language = Config().languageType;
    if (language == LanguageType::Korean)
        DrawRow(kBlack);
    else if (language == LanguageType::Japanese)
        DrawColumn();
    else if (IsOneOf(language, LanguageType::SimplifiedChinese, LanguageType::TraditionalChinese))
        DrawRow(Bgr::Of(255, 0, 0));
}

void UICandidateWnd::DrawColumn()
{
    for (int i = 0; i < CountOf(m_labels); ++i) {
        const int y = kLabelTop + i * kColumnStep;
        // The bar reaches two pixels beyond the text on either side and must be drawn first, or it
        // would cover the label.
        if (i == m_page.selection)
            FillRect({8, y - 2, GetTextWidth(m_labels[i]) + 4, 16}, GetColorChip(6, 2));
        TextOut({10, y}, m_labels[i]);
    }
    // Pages are counted from 0 but shown from 1, so page 0 with last page 4 reads "1 / 5".
    TextOutRight({110, 192}, fmt::format("{} / {}", m_page.page + 1, m_page.lastPage + 1));
}

void UICandidateWnd::DrawRow(Bgr selectedColour)
{
    int x = 14;
    for (int i = 0; i < CountOf(m_labels); ++i) {
        TextOut({x, kLabelTop}, m_labels[i], {.colour = i == m_page.selection ? selectedColour : kBlack});
        // This must match the label widths in SetCandidates. If they add up to 86, the window is
        // 108 wide, the last text ends at 92 and the right arrow begins at 94.
        x += GetTextWidth(m_labels[i]) + kLabelGap;
    }
    DrawTriangle({8, 18}, {14, 10}, {14, 26}, ArrowColour(m_page.page > 0));
    DrawTriangle({Width() - 8, 18}, {Width() - 14, 10}, {Width() - 14, 26}, ArrowColour(m_page.page < m_page.lastPage));
}

MsgArg UICompositionWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    constexpr int kMargins = 20;
    constexpr int kWidthStep = 28;
    constexpr int kSide = 34;
    if (msg != WindowMsg::SetComposition)
        return UIFrameWnd::OnMsg(sender, msg, args);
    if (args[0].GetKind() == MsgArg::Kind::Text) {
        m_text = args[0].Text();
        // Rounds up to whole steps, so the box does not change its width with every character: a
        // text of 50 gives 97 / 28 = 3 steps, or 84 pixels. An empty text gives one step, which
        // the minimum raises to 34.
        const int steps = (GetTextWidth(m_text) + kMargins + kWidthStep - 1) / kWidthStep;
        if (const int width = std::max(steps * kWidthStep, kSide); width != Width())
            Resize({width, kSide});
        // A new text can leave the width as it was, and then no resize happens, so the redraw is
        // asked for in any case.
        Invalidate();
    }
    return {};
}

void UICompositionWnd::OnDraw()
{
    DrawSysBox();
    TextOut({10, kLabelTop}, m_text);
}

void UIKeyStrokeWnd::OnDraw()
{
    constexpr int kSlotWidth = 14;
    if (Config().languageType != LanguageType::TraditionalChinese)
        return;
    ClearDC(BodyColour());
    DrawBox(LocalBounds(), GetColorChip(22, 2));
    const std::string slots = Language().GetCompositionStr();
    // Each slot takes two bytes and is cut at a zero byte, so a shorter symbol can be padded. Six
    // bytes make three slots, at x 2, 16 and 30.
    for (int slot = 0; slot < CountOf(slots) / 2; ++slot)
        TextOut({2 + slot * kSlotWidth, 2}, UpToZero(slots.substr(2 * slot, 2)));
}
