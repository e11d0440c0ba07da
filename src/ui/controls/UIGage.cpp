// Drawing the gauges under actors.
#include "ui/controls/UIGage.h"

#include <algorithm>

namespace {

// A value above its maximum fills the bar.
int PercentOf(const ValueSource& source)
{
    const GaugeValue value = source.Read();
    // Raising the maximum to the value turns 150 of 100 into 150 of 150, and the 1 keeps the
    // maximum above zero when both numbers are 0.
    return GaugeValue{value.current, std::max({value.maximum, value.current, 1})}.Percent();
}

} // namespace

Rect UIGage::Row(int index, int count) const
{
    if (count == 1)
        return {1, 1, Width() - 2, Height() - 2};
    // In a gauge 13 high, three rows start at 1, 5 and 9 and are 3 high each, which leaves a line
    // of the frame colour between them.
    const int y = index == 0 ? 1 : Height() / count + (index == 1 ? 1 : 5);
    return {1, y, Width() - 2, (Height() - 3) / count};
}

void UIGage::DrawEmptyRows(int count)
{
    ClearDC(m_colours.frame);
    for (int index = 0; index < count; ++index)
        FillRect(Row(index, count), m_colours.background);
}

void UIGage::DrawBar(const Rect& row, int percent, Bgr colour)
{
    // The percentage is taken of the whole width and the frame's two pixels come off afterwards:
    // at a width of 60, 100 percent is 58 wide and 50 percent is 28.
    FillRect({row.x, row.y, ToInt(1.0 * percent * Width() / 100 - 2), row.height}, colour);
}

void UIGage::DrawBar(const Rect& row, int percent, Bgr colour, Bgr lowColour)
{
    DrawBar(row, percent, percent < kLowPercent ? lowColour : colour);
}

void UIRechargeGage::SetValue(int current, int maximum)
{
    m_value = {current, maximum};
    Invalidate();
}

void UIRechargeGage::OnDraw()
{
    DrawEmptyRows(1);
    DrawBar(Row(0, 1), m_value.Percent(), m_colours.first);
}

void UIPcGage::SetHp(int hp, int maxHp)
{
    m_hp = {hp, maxHp};
    Invalidate();
}

void UIPcGage::SetSp(int sp, int maxSp)
{
    m_sp = {sp, maxSp};
    Invalidate();
}

void UIPcGage::OnDraw()
{
    const int rows = m_hasTwoBars ? 2 : 1;
    DrawEmptyRows(rows);
    // With two bars, both stay empty until HP and SP each have a maximum.
    if (m_hasTwoBars && (m_hp.maximum == 0 || m_sp.maximum == 0))
        return;
    DrawBar(Row(0, rows), m_hp.Percent(), m_colours.first, m_colours.firstLow);
    if (m_hasTwoBars)
        DrawBar(Row(1, rows), m_sp.Percent(), m_colours.second);
}

UIMonsterGage::UIMonsterGage()
{
    // The remaining colours keep their defaults, as this gauge's OnDraw uses only these four.
    m_colours.frame = Bgr(0x9C1810);
    m_colours.background = Bgr(0x424142);
    m_colours.first = Bgr(0xE700FF);
    m_colours.firstLow = Bgr(0x00FFFF);
}

void UIMonsterGage::OnDraw()
{
    DrawEmptyRows(1);
    // Without a maximum the bar has no width. Here the percentage applies to the inside of the
    // frame, so at a width of 60, 50 percent is 29 wide.
    const float percent = m_hp.maximum > 0 ? m_hp.ExactPercent() : 0;
    FillRect({1, 1, ToInt(percent * (Width() - 2) / 100), Height() - 2},
             percent < m_lowThreshold ? m_colours.firstLow : m_colours.first);
}

void UIPlayerGage::OnDraw()
{
    const bool showsOwn = m_kind != Kind::ThirdAlone;
    const bool showsThird = IsOneOf(m_kind, Kind::ThirdAlone, Kind::ThreeBars);
    // Returns before anything is cleared, so the surface keeps its last picture until every source
    // the kind needs is set.
    if ((showsOwn && !(m_hp.IsSet() && m_sp.IsSet())) || (showsThird && !m_third.IsSet()))
        return;

    const int rows = m_kind == Kind::ThreeBars ? 3 : 2;
    DrawEmptyRows(rows);
    if (showsOwn) {
        DrawBar(Row(0, rows), PercentOf(m_hp), m_colours.first, m_colours.firstLow);
        DrawBar(Row(1, rows), PercentOf(m_sp), m_colours.second);
    }
    // Both conditions hold together only for ThreeBars, hence the fixed count of 3.
    if (showsThird)
        DrawBar(showsOwn ? Row(2, 3) : Row(0, 1), PercentOf(m_third), m_colours.third, m_colours.thirdLow);
}
