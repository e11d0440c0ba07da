// The bars inside windows: progress, HP, SP and experience.
#pragma once

#include "ui/controls/ValueSource.h"
#include "ui/framework/UIWindow.h"

// A percentage as a bar of the skin's pictures.
class UIBarGraph : public UIWindow {
public:
    void SetValue(float percent);
    float Value() const { return m_percent; }
    void OnDraw() override;

private:
    float m_percent = 0;
};

// A flat progress bar; a horizontal one also prints its percentage.
class UIBarGraph2 : public UIBarGraph {
public:
    bool m_isVertical = false;
    Bgr m_background = Bgr::Of(142, 142, 142);
    Bgr m_barColour = Bgr::Of(42, 75, 143);

    void OnDraw() override;
};

// The base of the bars that read their numbers at each drawing; the owner invalidates them. While the value exceeds
// its maximum they keep their last picture.
class UIBarGraph3 : public UIWindow {
public:
    explicit UIBarGraph3(const int* current = nullptr, const int* maximum = nullptr) : m_source{current, maximum} {}

    void SetValueSource(const int* current, const int* maximum) { m_source = {current, maximum}; }
    void OnDraw() override = 0;

protected:
    std::optional<GaugeValue> ShowableValue() const { return m_source.ReadShowable(); }

private:
    ValueSource m_source;
};

// A thin bar in the skin's colours, with its percentage as a tooltip.
class UIBarGraph4 : public UIBarGraph3 {
public:
    using UIBarGraph3::UIBarGraph3;

    bool m_turnsRed = true; // when low

    void OnDraw() override;
    void OnMouseHover(Point at) override;
};

// The picture bars of HP and SP with both numbers on them; the two look alike. Like the bars above they read their
// numbers at each drawing and keep their last picture while the value exceeds its maximum.
class UIBarGraphPlayerHp : public UIWindow {
public:
    explicit UIBarGraphPlayerHp(const int* current = nullptr, const int* maximum = nullptr) : m_source{current, maximum}
    {
    }

    void SetValueSource(const int* current, const int* maximum) { m_source = {current, maximum}; }
    void OnDraw() override;

private:
    ValueSource m_source;
};

class UIBarGraphPlayerSp : public UIWindow {
public:
    explicit UIBarGraphPlayerSp(const int* current = nullptr, const int* maximum = nullptr) : m_source{current, maximum}
    {
    }

    void SetValueSource(const int* current, const int* maximum) { m_source = {current, maximum}; }
    void OnDraw() override;

private:
    ValueSource m_source;
};
