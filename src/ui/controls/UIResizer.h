// The grip by which a window is resized.
#pragma once

#include "ui/framework/ResizeRule.h"
#include "ui/framework/UIWindow.h"

// While it is dragged it sends the parent Resize with its edge and the size asked for; the parent decides.
class UIResizer : public UIWindow {
public:
    explicit UIResizer(ResizeEdge edge = ResizeEdge::Left, std::string_view picture = {});

    void SetBitmap(std::string_view picture); // takes its size; without one the grip is a line
    void SetEdge(ResizeEdge edge) { m_edge = edge; }
    void SetColors(Bgr line, Bgr background);

    void OnDraw() override;
    void OnLBtnDown(Point at) override;
    void OnLBtnUp(Point at) override;
    void OnMouseMove(Point at) override;
    void OnMouseShape(Point at) override;

private:
    std::string m_picture;
    ResizeEdge m_edge;
    Bgr m_lineColour = kTransparent;
    Bgr m_background = kTransparent;
    Point m_press; // on the screen
    Size m_startSize;
};
