// The buttons' state machine and their drawing.
#include "ui/controls/UIButton.h"

#include "base/Numeric.h"
#include "core/ClientInfo.h"
#include "core/ModeMgr.h"
#include "core/ModeMsg.h"
#include "core/ResMgr.h"
#include "graphics/CDC.h"
#include "resource/BitmapRes.h"
#include "resource/SprRes.h"
#include "script/CLuaBridge.h"
#include "ui/framework/UIWindowMgr.h"

// Runs a button from press to click and draws its variants. A left press takes the mouse capture,
// moves switch the state while the pointer enters and leaves, and Release decides whether a click
// happened. A click sends the notice that a derived class supplies, or else the ordinary command
// to the parent, or to the mode when there is no parent. Disabling blocks presses and clicks but
// does not itself give up the capture; Release does that.
void UIButton::SetEnabled(bool enabled)
{
    m_isDisabled = !enabled;
    SetState(State::Normal);
}

// Unlike SetEnabled this also shows or hides the button, and it leaves the state as it was.
void UIButton::SetActive(bool active)
{
    m_isDisabled = !active;
    Invalidate();
    InvalidateParent();
    SetShow(active);
}

void UIButton::Place(Point to)
{
    if (to == Position())
        return;
    Move(to);
    InvalidateParent();
}

void UIButton::OnDraw()
{
    // Indexed by the state's number, so the order must follow that of State.
    constexpr std::string_view kPictures[] = {"sml_button_up.bmp", "sml_button_act.bmp", "sml_button_down.bmp"};
    DrawPicture({}, kPictures[Raw(GetState())]);
    TextOut({}, m_text);
}

void UIButton::OnLBtnDown(Point)
{
    if (m_isDisabled)
        return;
    // With the capture, the release arrives here even when the pointer has left the button.
    WindowMgr().SetCapture(this);
    SetState(State::Pressed);
}

// The second press of a double click counts as a normal press, so fast clicking loses no clicks.
void UIButton::OnLBtnDblClk(Point at)
{
    OnLBtnDown(at);
}

void UIButton::OnLBtnUp(Point at)
{
    Release(at, ClickNotice());
}

void UIButton::OnRBtnDown(Point)
{
    // The right button's notice goes out on the press, without taking the capture.
    if (const std::optional<Notice> notice = RightClickNotice(); notice && !m_isDisabled) {
        SendToParent(notice->msg, notice->first, notice->second);
        Invalidate();
    }
}

void UIButton::OnRBtnUp(Point at)
{
    if (const std::optional<Notice> notice = RightClickNotice())
        Release(at, notice);
}

void UIButton::Release(Point at, const std::optional<Notice>& notice)
{
    // Without the capture there was no press to finish. Pressing, dragging off and releasing ends
    // in Normal and sends nothing.
    if (!HasCapture())
        return;
    // A packet may have disabled the button while it was held; it must not keep the mouse then.
    if (m_isDisabled) {
        SetState(State::Normal);
        return WindowMgr().ReleaseCapture();
    }
    // The parent hears of the click while the button still looks released under the pointer and holds the mouse;
    // a box that the parent opens takes the mouse away by itself.
    const BusyScope busy(*this);
    const bool isOver = Contains(at);
    SetState(isOver ? State::Hover : State::Normal);
    if (isOver && notice)
        SendToParent(notice->msg, notice->first, notice->second);
    else if (isOver)
        SendCommand();
    Invalidate();
    WindowMgr().ReleaseCapture();
}

void UIButton::SendCommand()
{
    if (!Parent()) {
        SendToMode(ModeMsg::Command, ControlId(), m_value);
    } else if (WindowMgr().IsReplayRecorded(ReplayKind::Interactive, Parent()->Id())) {
        // The typed texts are recorded before the command goes out, because the parent's handler
        // may change or close its edit fields.
        if (IsOneOf(ControlId(), ButtonId::Ok, ButtonId::Search))
            Parent()->RecordReplayEditTexts();
        SendToParent(WindowMsg::Command, ControlId(), m_value);
    }
}

void UIButton::FollowPointer(Point at)
{
    // While held, the button shows Normal outside and Pressed again once the pointer returns.
    const State state = !Contains(at) ? State::Normal : HasCapture() ? State::Pressed : State::Hover;
    if (state != GetState())
        SetState(state);
}

void UIButton::OnMouseMove(Point at)
{
    if (m_isDisabled)
        return;
    FollowPointer(at);
    // These two windows hear of each move, with a value that tells whether the pointer is over the
    // button.
    if (Parent() && IsOneOf(Parent()->Id(), WindowId::BasicInfo, WindowId::ButtonStrip))
        SendToParent(WindowMsg::Command, ButtonId::Hover, GetState() != State::Normal);
}

// The title bar's buttons name the key that opens their window.
void UIButton::UpdateChromeTooltip()
{
    if (!Parent() || !IsOneOf(ControlId(), ButtonId::Close, ButtonId::Minimize) ||
        Parent()->Id() == WindowId::Navigation)
        return;
    // Runs at each hover and overwrites the tooltip set before. Minimize has one only in
    // BasicInfo; the other cases ask the script with the parent's id.
    if (ControlId() == ButtonId::Minimize && Parent()->Id() != WindowId::BasicInfo)
        m_tooltip.clear();
    else
        LuaBridge().Call("GetBeHaviorOfWindow", {Parent()->Id()}, m_tooltip);
}

void UIButton::OnMouseHover(Point at)
{
    UpdateChromeTooltip();
    if (m_isDisabled)
        return;
    OnMouseMove(at);
    if (!m_tooltip.empty())
        ShowTooltip(m_tooltip, {0, -20});
}

void UIButton::OnMouseShape(Point)
{
    SetCursorAction(m_isDisabled ? CursorAction::Normal : CursorAction::Hand);
}

void UIButton::TrackMouseLeave(Point onScreen)
{
    // The area reaches one pixel further right and down than the button's size.
    const bool isOver = Rect{X(), Y(), Width() + 1, Height() + 1}.Contains(onScreen);
    if (!m_isDisabled && !isOver && GetState() != State::Normal)
        SetState(State::Normal);
}

UIColorButton::UIColorButton() : m_hoverColour(GetColorChip(6, 2)), m_normalColour(GetColorChip(18, 2)) {}

void UIColorButton::OnDraw()
{
    ClearDC(GetColorChip(22, 2));
    FillRect({1, 1, Width() - 2, Height() - 2}, GetState() == State::Normal ? m_normalColour : m_hoverColour);
    // A pressed button shifts its text one pixel right and down.
    const int sunk = GetState() == State::Pressed ? 1 : 0;
    TextOutShadow({(Width() - GetTextWidth(GetTextStr())) / 2 + sunk, (Height() - 12) / 2 + sunk}, GetTextStr());
}

void UIBitmapButton::SetBitmapName(std::string_view name, Look look)
{
    // The Korean service sizes a button by its basic picture, whatever skin draws it later; the others by the picture
    // that their language or the skin gives.
    const CBitmapRes* bitmap =
        IsService(ServiceType::Korea) ? ResMgr().Get<CBitmapRes>(UIPath(name)) : FindPicture(name);
    const Size size = bitmap ? bitmap->Extent() : Size{};
    // A missing or empty picture changes neither the size nor the stored name.
    if (size.IsEmpty())
        return;
    // The size only grows, so it covers each look: 60 by 20 followed by 58 by 22 gives 60 by 22.
    m_bitmapSize = {std::max(m_bitmapSize.width, size.width), std::max(m_bitmapSize.height, size.height)};
    // A picture of a look that the button does not have only widens it.
    if (std::string* picture = ElementAt(m_pictures, Raw(look)))
        *picture = name;
}

void UIBitmapButton::SetBitmapNames(std::string_view stem, const ButtonEndings& endings)
{
    const std::pair<Look, std::string_view> looks[] = {{Look::Normal, endings.normal},
                                                       {Look::Hover, endings.hover},
                                                       {Look::Pressed, endings.pressed},
                                                       {Look::Disabled, endings.disabled}};
    for (const auto& [look, ending] : looks) {
        // An empty ending leaves that look's picture as it is.
        if (!ending.empty())
            SetBitmapName(std::string(stem).append(ending), look);
    }
}

void UIBitmapButton::OnDraw()
{
    const std::string& disabled = m_pictures[Raw(Look::Disabled)];
    // A disabled button without a picture for it falls back to that of its state. The state's
    // number indexes the pictures, so Look and State must number their shared entries alike.
    DrawPicture({}, m_isDisabled && !disabled.empty() ? disabled : m_pictures[Raw(GetState())]);
}

void SetUpButton(UIBitmapButton& button, const ButtonRow& row)
{
    // The pictures come first, since Create takes the size that they produce.
    button.SetBitmapNames(row.picture, row.endings);
    button.Create(button.BitmapSize());
    button.Move(row.at);
    button.SetId(row.id);
    button.SetToolTip(row.tooltip);
    button.m_value = row.value;
}

void UIBitmapButton2::DragAndDrop(Point at, const DRAG_INFO& drag)
{
    // While the exchange window is open, the drop gets the default handling instead of going to
    // the parent.
    if (Parent() && !WindowMgr().IsOpen(WindowId::Exchange))
        Parent()->DragAndDrop(at, drag);
    else
        UIWindow::DragAndDrop(at, drag);
}

std::optional<UIButton::Notice> UIBitmapButton2::ClickNotice() const
{
    // Having a notice keeps Release from sending the ordinary command, so m_value is not sent.
    return Notice{WindowMsg::IconClicked, Raw(ControlId())};
}

std::optional<UIButton::Notice> UIBitmapButton2::RightClickNotice() const
{
    return Notice{WindowMsg::IconRightClicked, Raw(ControlId())};
}

void UISpriteButton::SetSprite(std::string_view fileName)
{
    // Drops the last three characters and keeps the dot: "icon.spr" gives "icon.spr" and
    // "icon.act". The minimum guards names shorter than three.
    const std::string stem(fileName.substr(0, fileName.size() - std::min<size_t>(fileName.size(), 3)));
    m_sprName = stem + "spr";
    m_actName = stem + "act";
}

// Measures the motion's first layer; a missing file or image gives an empty size.
Size UISpriteButton::ImageSize(int action, int motion) const
{
    const auto* act = ResMgr().Get<CActRes>(m_actName);
    const auto* spr = ResMgr().Get<CSprRes>(m_sprName);
    const SPR_IMG* image = act && spr ? spr->GetImage(act->GetMotion(action, motion).GetLayer(0)) : nullptr;
    return image ? Size{image->DrawnWidth(), image->DrawnHeight()} : Size{};
}

void UISpriteButton::OnDraw()
{
    const auto* act = ResMgr().Get<CActRes>(m_actName);
    const auto* spr = ResMgr().Get<CSprRes>(m_sprName);
    if (!act || !spr || !Surface())
        return;

    // The first image is centred, and the others keep their place beside it.
    ClearDC();
    const ACT_MOTION& motion = act->GetMotion(m_action, m_motion);
    const Size first = ImageSize(m_action, m_motion);
    // Layer 0's own offset is taken out here, as the loop adds it again. In a width of 100, an
    // image 40 wide with x -10 gives 50 - 20 + 10 = 40 and is drawn at 30.
    const Point origin{Width() / 2 - first.width / 2 - motion.GetLayer(0).x,
                       Height() / 2 - first.height / 2 - motion.GetLayer(0).y};
    for (const ACT_LAYER& layer : motion.layers) {
        const SPR_IMG* image = spr->GetImage(layer);
        // The first layer without an image ends the drawing, so later layers are skipped too.
        if (!image)
            break;
        Surface()->DrawImage(origin + Point{layer.x, layer.y}, *image, spr->Palette(), layer.isMirrored);
    }

    // The animation advances by one motion per drawing, not by time. Three motions run 0, 1, 2, 0;
    // an action past the last resets both numbers.
    if (m_isAnimated && m_action >= act->GetActionCount())
        m_action = m_motion = 0;
    else if (m_isAnimated && ++m_motion >= act->GetMotionCount(m_action))
        m_motion = 0;
}

void UISpriteButton::OnLBtnDown(Point at)
{
    UIButton::OnLBtnDown(at);
    // The root hears of the press even when the button is disabled. Adding the position gives
    // coordinates in the parent, which are the root's own when the parent is the root.
    if (Parent())
        GetRootWnd()->OnLBtnDown(at + Position());
}

void UISpriteButton::OnLBtnDblClk(Point at)
{
    // The root gets a press first and then the double click.
    OnLBtnDown(at);
    if (Parent())
        GetRootWnd()->OnLBtnDblClk(at + Position());
}

// Replaces the base's tracking, so moves do not set the hover state. The base's OnMouseHover also
// ends up here.
void UISpriteButton::OnMouseMove(Point at)
{
    if (Parent())
        GetRootWnd()->OnMouseMove(at + Position());
}
