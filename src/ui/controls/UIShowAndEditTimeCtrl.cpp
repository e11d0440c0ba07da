// The minutes and seconds control.
#include "ui/controls/UIShowAndEditTimeCtrl.h"

#include "base/Text.h"
#include "ui/controls/UIEditCtrl.h"

namespace {

constexpr int kLargestValue = 60;

int ValueOf(UIEditCtrl& edit)
{
    return std::min(ParseInt(edit.GetText()), kLargestValue);
}

} // namespace

void UIShowAndEditTimeCtrl::OnCreate(int, int)
{
    m_minutes = AddEdit(0);
    m_seconds = AddEdit(38);
}

UIEditCtrl* UIShowAndEditTimeCtrl::AddEdit(int x)
{
    const EditStyle style{
        .maxLength = 2, .background = kEditGrey, .hasFrame = true, .frameColour = Bgr::Of(192, 192, 192)};
    UIEditCtrl* edit = AddChild<UIEditCtrlVarId>({x, 0, 20, 18}, style);
    edit->SetId(ButtonId::Ok);
    edit->SetText("0");
    return edit;
}

void UIShowAndEditTimeCtrl::SetMinutes(int minutes)
{
    m_minutes->SetText(std::to_string(minutes));
}

void UIShowAndEditTimeCtrl::SetSeconds(int seconds)
{
    m_seconds->SetText(std::to_string(seconds));
}

void UIShowAndEditTimeCtrl::OnDraw()
{
    ClearDC();
    TextOut({22, 3}, "m");
    TextOut({60, 3}, "s");
}

MsgArg UIShowAndEditTimeCtrl::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    auto* edit = dynamic_cast<UIEditCtrl*>(sender);
    if (edit && msg == WindowMsg::Command && args[0].As<ButtonId>() == ButtonId::Ok)
        edit->SetText(std::to_string(ValueOf(*edit)));
    return UIWindow::OnMsg(sender, msg, args);
}
