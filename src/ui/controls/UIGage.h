// The flat gauges that float under actors. The mouse goes through them.
#pragma once

#include "ui/controls/ValueSource.h"
#include "ui/framework/UIWindow.h"

class UIGage : public UIWindow {
public:
    struct Colours {
        Bgr frame{0x9B1914};
        Bgr background{0x444444};
        Bgr first{0x25EA16};
        Bgr second{0xDB651D};
        Bgr firstLow{0x1616EA};
        Bgr third{0xE1E4FF};
        Bgr thirdLow{0x1616EA};
    };

    Colours m_colours;

    bool IsHitTarget() const override { return false; }

protected:
    // The inside of the frame as one of so many rows.
    Rect Row(int index, int count) const;
    void DrawEmptyRows(int count);
    void DrawBar(const Rect& row, int percent, Bgr colour);
    void DrawBar(const Rect& row, int percent, Bgr colour, Bgr lowColour);
};

// The progress of a cast.
class UIRechargeGage : public UIGage {
public:
    void SetValue(int current, int maximum);
    void OnDraw() override;

private:
    GaugeValue m_value{0, 100};
};

// Another character's HP, and SP with two bars.
class UIPcGage : public UIGage {
public:
    void SetHp(int hp, int maxHp);
    void SetSp(int sp, int maxSp);
    const GaugeValue& Hp() const { return m_hp; }
    void SetTwoBars(bool twoBars) { m_hasTwoBars = twoBars; }
    bool HasTwoBars() const { return m_hasTwoBars; }
    void OnDraw() override;

protected:
    GaugeValue m_hp;

private:
    GaugeValue m_sp;
    bool m_hasTwoBars = false;
};

class UIMonsterGage : public UIPcGage {
public:
    UIMonsterGage();

    int m_lowThreshold = kLowPercent; // percent

    void OnDraw() override;
};

// The gauge of the player or a companion. It reads the session's numbers whenever the player's state changes.
class UIPlayerGage : public UIGage {
public:
    enum class Kind { TwoBars = 0, ThirdAlone = 7, ThreeBars = 8 };

    Kind m_kind = Kind::TwoBars;

    void SetHp(const int* hp, const int* maxHp) { m_hp = {hp, maxHp}; }
    void SetSp(const int* sp, const int* maxSp) { m_sp = {sp, maxSp}; }
    void SetThirdSource(const int* value, const int* maximum) { m_third = {value, maximum}; }

    bool IsStatusWnd() const override { return true; }
    void OnDraw() override;

private:
    ValueSource m_hp;
    ValueSource m_sp;
    ValueSource m_third;
};
