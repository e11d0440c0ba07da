// The gauge that an actor keeps under its feet. The window manager owns it.
#pragma once

#include "actor/CGameActor.h"
#include "ui/controls/UIGage.h"
#include "ui/framework/ScreenLayout.h"
#include "ui/framework/UIWindowMgr.h"

constexpr Size kOneBarGaugeSize{60, 5};

// The one that the handle holds, or else a new one.
template <class Gauge> Gauge& OpenFootGauge(Handle<Gauge>& gauge, Size size = kOneBarGaugeSize)
{
    if (!gauge) {
        auto made = std::make_unique<Gauge>();
        made->Create(size);
        gauge = WindowMgr().AddWindowAtBottom(std::move(made));
    }
    return *gauge;
}

template <class Gauge> void CloseFootGauge(Handle<Gauge>& gauge)
{
    if (Gauge* open = std::exchange(gauge, nullptr).Get())
        WindowMgr().PostDeleteWnd(open);
}

// Until the actor's next step places it by its size on the screen, a gauge hangs a fixed distance under the feet.
inline void HangUnderFoot(const CGameActor& actor, UIWindow& gauge)
{
    gauge.Move(actor.m_screenPos + Point{-gauge.Width() / 2, ScaleToScreenHeight(12)});
}

inline void ShowHpUnderFoot(const CGameActor& actor, Handle<UIPcGage>& handle, int hp, int maxHp)
{
    UIPcGage& gauge = OpenFootGauge(handle);
    gauge.SetHp(hp, maxHp);
    gauge.SetSp(0, 0);
    HangUnderFoot(actor, gauge);
}
