// A client with one window to put controls in, which notes what they tell it.
#pragma once

#include "../framework/ProbeWnd.h"
#include "core/ClientInfo.h"
#include "graphics/CDC.h"

using testing::ElementsAre;
using testing::IsEmpty;

class Panel : public Probed {
protected:
    ProbeWnd* m_panel = nullptr;

    Panel()
    {
        m_setup.configure = [this](ClientInfo& config) { config.serviceType = m_service; };
    }

    void SetUp() override
    {
        Probed::SetUp();
        m_panel = Add({100, 100, 400, 300});
        m_panel->onDraw = [this] { m_panel->ClearDC(kWhite); };
    }

    void RestartAs(ServiceType service)
    {
        m_service = service;
        SetUp();
    }

    // The box around a window's pixels of one colour; empty when there are none.
    Rect Painted(UIWindow& window, Bgr colour)
    {
        Frames();
        const Image& pixels = window.Surface()->GetDC();
        Point first{window.Width(), window.Height()};
        Point last;
        for (int y = 0; y < window.Height(); ++y) {
            for (int x = 0; x < window.Width(); ++x) {
                if (ToBgr(pixels.At({x, y})) == colour) {
                    first = {std::min(first.x, x), std::min(first.y, y)};
                    last = {std::max(last.x, x + 1), y + 1};
                }
            }
        }
        return last == Point() ? Rect() : Rect::FromEdges(first.x, first.y, last.x, last.y);
    }

private:
    ServiceType m_service = ServiceType::Korea;
};
