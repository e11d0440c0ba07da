// The resize grip.
#include "ui/controls/UIResizer.h"

#include "base/Numeric.h"
#include "core/ModeMgr.h"
#include "ui/framework/UIWindowMgr.h"

UIResizer::UIResizer(ResizeEdge edge, std::string_view picture) : m_edge(edge)
{
    SetBitmap(picture);
}

void UIResizer::SetBitmap(std::string_view picture)
{
    m_picture = picture;
    if (const Size size = PictureSize(picture); !size.IsEmpty())
        Resize(size);
}

void UIResizer::SetColors(Bgr line, Bgr background)
{
    m_lineColour = line;
    m_background = background;
    Invalidate();
}

// A grip with a picture is only its picture; the colours are for the line look.
void UIResizer::OnDraw()
{
    if (!m_picture.empty()) {
        DrawPicture({}, m_picture);
        return;
    }
    ClearDC(m_background);
    FillRect({0, 0, Width(), 2}, m_lineColour);
}

void UIResizer::OnLBtnDown(Point at)
{
    WindowMgr().SetCapture(this);
    m_press = GetGlobalCoor(at);
    m_startSize = Parent() ? Parent()->Extent() : Size{};
}

void UIResizer::OnLBtnUp(Point)
{
    if (!HasCapture())
        return;
    if (Parent())
        Parent()->AdjustPos();
    WindowMgr().ReleaseCapture();
}

void UIResizer::OnMouseMove(Point at)
{
    // By edge: which way a move of the pointer counts.
    constexpr Point kSigns[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
    const Point* sign = ElementAt(kSigns, Raw(m_edge));
    if (!HasCapture() || !sign)
        return;
    const Point moved = GetGlobalCoor(at) - m_press;
    SendToParent(WindowMsg::Resize, m_edge, m_startSize.width + sign->x * moved.x,
                 m_startSize.height + sign->y * moved.y);
}

void UIResizer::OnMouseShape(Point at)
{
    // The row just under the grip counts as on it.
    const bool isOver = InRange(at.x, 0, Width() - 1) && InRange(at.y, 0, Height());
    SetCursorAction(HasCapture() || isOver ? CursorAction::Hand : CursorAction::Normal);
}
