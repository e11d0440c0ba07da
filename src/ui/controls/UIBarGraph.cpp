// Drawing the bars inside windows.
#include "ui/controls/UIBarGraph.h"

#include <algorithm>
#include <fmt/format.h>

namespace {

// A value above 100 runs the bar and its right cap out past the end, as one below 0 draws the right cap back over the
// left one. Only the columns that can be seen are drawn, so that no value, however far out, takes long.
void DrawPictureBar(UIWindow& window, float percent)
{
    constexpr int kCap = 4;
    const std::string stem = percent < kLowPercent ? "basic_interface\\gzered" : "basic_interface\\gzeblue";
    const int64_t columns = int64_t{window.Width() - 2 * kCap} * ToInt(percent) / 100;
    const int64_t shown = std::min<int64_t>(columns, window.Width() - kCap);
    const CBitmapRes* column = FindPicture(stem + "_mid.bmp");
    window.DrawPicture({}, stem + "_left.bmp", Blit::Keyed);
    for (int x = 0; x < shown; ++x)
        window.DrawBitmap({kCap + x, 0}, column, Blit::Keyed);
    window.DrawPicture({Saturate(kCap + columns), 0}, stem + "_right.bmp", Blit::Keyed);
}

// The HP and SP bars: the picture bar with both numbers centred on it.
void DrawPlayerBar(UIWindow& window, const ValueSource& source)
{
    const std::optional<GaugeValue> value = source.ReadShowable();
    if (!value)
        return;
    window.DrawPicture({}, "basic_interface\\gze_bg1.bmp");
    if (value->ExactPercent() == 0)
        return;
    DrawPictureBar(window, value->ExactPercent());
    window.TextOutCentered({0, -2}, fmt::format("{:3}  /  {:3}", value->current, value->maximum), window.Width(),
                           {.height = 13, .font = 1});
}

} // namespace

void UIBarGraph::SetValue(float percent)
{
    m_percent = percent;
    Invalidate();
}

void UIBarGraph::OnDraw()
{
    DrawPicture({}, "basic_interface\\gze_bg.bmp");
    if (m_percent != 0)
        DrawPictureBar(*this, m_percent);
}

void UIBarGraph2::OnDraw()
{
    if (m_isVertical) {
        const int height = ToInt(Height() * Value() / 100);
        ClearDC(m_background);
        FillRect({0, Height() - height, Width(), height}, m_barColour);
        return;
    }
    ClearDC(Bgr(0xFFFF00));
    FillRect({1, 1, Width() - 2, Height() - 2}, m_background);
    FillRect({1, 1, ToInt((Width() - 2) * Value() / 100), Height() - 2}, m_barColour);
    TextOut({Width() / 2 - 20, Height() / 2 - 7}, fmt::format("{:3}%", ToInt(Value())), {Bgr(0x00FFFF), 16, 1});
}

void UIBarGraph4::OnDraw()
{
    const std::optional<GaugeValue> value = ShowableValue();
    if (!value)
        return;
    const auto share = static_cast<float>(value->Share());
    ClearDC(GetColorChip(26, 2));
    FillRect({1, 1, Width() - 2, Height() - 2}, GetColorChip(30, 2));
    FillRect({1, 1, ToInt((Width() - 2) * share), Height() - 2},
             m_turnsRed && share * 100 < kLowPercent ? Bgr(0x0000FF) : GetColorChip(2, 6));
}

void UIBarGraph4::OnMouseHover(Point)
{
    if (const std::optional<GaugeValue> value = ShowableValue(); value && value->maximum != 0)
        ShowTooltip(fmt::format("{:.1f} %", ToInt(value->Share() * 1000) * 0.1), {0, -16});
}

void UIBarGraphPlayerHp::OnDraw()
{
    DrawPlayerBar(*this, m_source);
}

void UIBarGraphPlayerSp::OnDraw()
{
    DrawPlayerBar(*this, m_source);
}
